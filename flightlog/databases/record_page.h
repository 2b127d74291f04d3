#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/station/station.h"
#include "toolkit/tables/table.h"

namespace kova {

/// A place on the screen, and the field of the record that is shown there.
struct RecordField {
    int row = 0;
    int col = 0;
    TextField place;
    FieldType type = FieldKind::Text;
    int length = place.width;
};

/// One entry screen of a record, as data.
struct PageLayout {
    ScreenId screenId = ScreenId::None;
    std::span<const RecordField> fields;
    std::span<const RecordField> captions;  ///< shown and never typed, such as whose record it is
    std::string_view keyLine;
    std::string_view keyMask;
};

inline constexpr std::string_view onlyPageKeys = "F1=Save     F10=Cancel/Quit";
inline constexpr std::string_view firstPageKeys = "F1=Continue     F2=Help     F10=Cancel/Quit";
inline constexpr std::string_view firstPageMask = "0XXXXXXXX02";
inline constexpr std::string_view laterPageMask = "0X0XXXXXX02";

/// One entry screen of a database's record. Beside the list it shows the current record.
class RecordPage : public FormHooks {
public:
    RecordPage(Station& station, const PageLayout& layout);
    RecordPage(const RecordPage&) = delete;
    RecordPage& operator=(const RecordPage&) = delete;

    /// Draws the frames and labels.
    virtual void drawBackground();
    /// Draws what the screen says while its list is browsed.
    void drawListScreen();
    /// Shows a record that is not being edited.
    virtual void preview(std::string_view record);
    /// Lets the user work on `draft`, which began as `original`. Returns the key that left the page.
    virtual Key edit(std::string& draft, std::string_view original);
    /// Copies into the record as it stands now those of the page's fields in which the draft differs from the
    /// original, so that what another station has written into the others is kept.
    virtual void applyChanges(std::string_view original, std::string_view draft, std::string& record) const;

protected:
    /// Copy between a record and the form's fields.
    virtual void recToFields(std::string_view record);
    virtual void fieldsToRec(std::string& record);

    void showCaptions(std::string_view record);
    /// Shows a field of a record between two blanks.
    void showCaption(const RecordField& field, std::string_view record);

    Station& station_;
    Form form_;

private:
    std::vector<RecordField> fields_;
    std::span<const RecordField> captions_;
};

/// A record's first page, whose first field is the table's key. A key must be there, and be no other
/// record's.
class KeyPage : public RecordPage {
public:
    static constexpr int keyField = 1;

    KeyPage(Station& station, const PageLayout& layout, Table& table);

    Key edit(std::string& draft, std::string_view original) override;
    Verdict fldValidate(Form& form, const CheckedField& field) override;

protected:
    /// The key of the record that a typed key would be taken for.
    virtual std::optional<std::string> keyFound(const std::string& key);
    /// The page's own rule for a key that is new and free.
    virtual Verdict checkNewKey(const std::string& /*key*/) { return Verdict::Accepted; }

    /// The key with which the editing began; blank for a new record.
    const std::string& formerKey() const { return formerKey_; }

private:
    Table& table_;
    std::string formerKey_;
};

}  // namespace kova
