/*
 * Works out distances on a sphere from coordinates in degrees: gcDistance() gives the great circle
 * by the law of cosines, and distCalc() adds the company's allowance for a leg of that length.
 */
#include "flightlog/charging/distance.h"

#include <cmath>

namespace kova {
namespace {

constexpr double degreesPerRadian = 57.29578;
// One nautical mile to each minute of arc.
constexpr double milesPerDegree = 60;
/// Coordinates are single precision. Without this, a distance of whole miles could be cut to one less.
constexpr double coordinateError = 0.001;
constexpr float longestShortLeg = 250;

}  // namespace

float gcDistance(Coordinates from, Coordinates to) {
    const auto colatitude = [](Coordinates place) { return (90.0 - place.latitude) / degreesPerRadian; };
    const double first = colatitude(from);
    const double second = colatitude(to);
    const double apart = (double{from.longitude} - to.longitude) / degreesPerRadian;
    const double cosine =
        std::cos(first) * std::cos(second) + std::sin(first) * std::sin(second) * std::cos(apart);
    // For two equal places rounding can carry the cosine past 1, where acos has no result.
    if (std::abs(cosine) >= 1) return 0;
    const double miles = std::acos(cosine) * degreesPerRadian * milesPerDegree;
    return static_cast<float>(std::floor(miles + coordinateError));
}

float distCalc(Coordinates from, Coordinates to, const Company& company) {
    const float direct = gcDistance(from, to);
    // The great circle alone decides: 250 miles take shortLegAdd, 251 take longLegAdd.
    return direct + (direct <= longestShortLeg ? company.shortLegAdd : company.longLegAdd);
}

}  // namespace kova
