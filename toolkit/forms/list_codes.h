#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/forms/form.h"
#include "toolkit/screen/menus.h"

namespace kova {

/// Codes from a short list whose items begin with their code: "B   Block Hour".
class ListCodes : public CodeSource {
public:
    /// Gives the pick window for a field; the item highlighted first is the one that the field holds.
    using Placement = std::function<PickList(const Field&)>;

    ListCodes(std::vector<std::string> items, Placement placement);

    bool codeLookup(Form& form, Field& field) override;
    std::optional<std::string> helpPick(Form& form, const Field& field) override;

private:
    /// Items count from 1.
    std::string codeAt(int item, const Field& field) const;
    std::optional<int> itemOf(const Field& field) const;

    std::vector<std::string> items_;
    Placement placement_;
};

}  // namespace kova
