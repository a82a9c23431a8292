// Firmware version comparisons and the version-text parsers. Every result
// is a signed difference; callers use only its sign.
#include <cctype>
#include <climits>
#include <vector>

#include "products/camera_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "record/record_bits.h"

namespace {

// Secondary type 1 (a pre-release build) ranks below every other type.
int32_t rankOfSecondaryType(int32_t type) { return type == 1 ? -1 : type; }

// Callers subtract in int64_t, so the difference of two int32_t values cannot overflow before its
// sign is taken.
int32_t signOf(int64_t d) { return d > 0 ? 1 : (d < 0 ? -1 : 0); }

// Differences saturate so that extreme values keep the right sign.
using vl::record_bits::saturatedDifference;
int32_t difference(int32_t a, int32_t b) { return saturatedDifference(a, b); }

// Leading white space, optional sign, decimal digits up to the first other
// character; 0 when there is no number; saturates at the 32-bit range.
int32_t integerValueOf(std::string_view part) {
    size_t i = 0;
    while (i < part.size() && std::isspace(static_cast<unsigned char>(part[i]))) ++i;
    bool negative = false;
    if (i < part.size() && (part[i] == '+' || part[i] == '-')) {
        negative = part[i] == '-';
        ++i;
    }
    // Digits accumulate in 64 bits because 2147483648, the magnitude of INT32_MIN, does not fit in
    // int32_t until the sign has been applied.
    int64_t value = 0;
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i) {
        value = value * 10 + (part[i] - '0');
        // Before another digit is added, value is at most 2147483648, so one more step gives at
        // most 21474836489, well inside 64 bits.
        if (value > int64_t{INT32_MAX} + 1) break;  // saturated either way
    }
    // "-2147483648" passes the loop unbroken and becomes exactly INT32_MIN here, while the same
    // digits without the sign are clamped to INT32_MAX below.
    if (negative) value = -value;
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Gives one part more than there are dots and keeps empty parts: "" yields one empty part, "1..2"
// yields three. The parts are views into text, so they must not outlive its buffer.
std::vector<std::string_view> splitAtDots(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t dot = text.find('.', start);
        if (dot == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, dot - start));
        // After a trailing dot, start equals text.size(), which substr accepts, so "5." ends with
        // an empty part.
        start = dot + 1;
    }
}

}  // namespace

// The major numbers decide and the minor numbers break a tie: 2.1 against 1.9 is positive although
// 1 is less than 9.
int32_t KUVOBluetoothDeviceData::compareVersionUpToMinorMajor_Minor_WithMajor_Minor(int32_t major1, int32_t minor1,
                                                                                    int32_t major2, int32_t minor2) {
    if (major1 != major2) return difference(major1, major2);
    return difference(minor1, minor2);
}

// Same order as the two-part comparison, with the third number deciding only when major and minor
// are both equal.
int32_t KUVOBluetoothDeviceData::compareVersionUpToMinorMajor_Minor_Minor2nd_WithMajor_Minor_Minor2nd(
    int32_t major1, int32_t minor1, int32_t third1, int32_t major2, int32_t minor2, int32_t third2) {
    if (major1 != major2) return difference(major1, major2);
    if (minor1 != minor2) return difference(minor1, minor2);
    return difference(third1, third2);
}

// The flag chooses which pair leads. With type 0, secondary 5, version 1.0 against type 0,
// secondary 4, version 9.9, the Tarnel order is positive (5 over 4) and the ordinary order
// negative (1 under 9).
int32_t KUVOBluetoothDeviceData::
    compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_ForTarnel(
        int32_t major1, int32_t minor1, int32_t type1, int32_t secondary1, int32_t major2, int32_t minor2,
        int32_t type2, int32_t secondary2, bool forTarnel) {
    if (forTarnel) {
        // The camera product's versions lead with their build type and number.
        const int32_t r = compareVersionUpToMinorMajor_Minor_WithMajor_Minor(type1, secondary1, type2, secondary2);
        if (r != 0) return r;
        return compareVersionUpToMinorMajor_Minor_WithMajor_Minor(major1, minor1, major2, minor2);
    }
    const int32_t r = compareVersionUpToMinorMajor_Minor_WithMajor_Minor(major1, minor1, major2, minor2);
    if (r != 0) return r;
    // Type 1 becomes rank -1, so at equal major and minor, type 1 with secondary 7 is below type 0
    // with secondary 1. Types 1 and -1 share a rank and fall through to the secondary numbers.
    if (type1 != type2) {
        const int32_t rank1 = rankOfSecondaryType(type1);
        const int32_t rank2 = rankOfSecondaryType(type2);
        if (rank1 != rank2) return signOf(int64_t{rank1} - rank2);
    }
    return signOf(int64_t{secondary1} - secondary2);
}

int32_t KUVOBluetoothDeviceData::
    compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
        int32_t major1, int32_t minor1, int32_t type1, int32_t secondary1, int32_t major2, int32_t minor2,
        int32_t type2, int32_t secondary2) {
    return compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_ForTarnel(
        major1, minor1, type1, secondary1, major2, minor2, type2, secondary2, false);
}

// The build types are ignored, so a type 1 and a type 0 build with the same three numbers compare
// as equal here, unlike in the ordinary comparison.
int32_t KUVOBluetoothDeviceData::
    downGrade82TEVOCompareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
        int32_t major1, int32_t minor1, int32_t /*type1*/, int32_t secondary1, int32_t major2, int32_t minor2,
        int32_t /*type2*/, int32_t secondary2) {
    const int32_t r = compareVersionUpToMinorMajor_Minor_WithMajor_Minor(major1, minor1, major2, minor2);
    if (r != 0) return r;
    return difference(secondary1, secondary2);
}

bool KUVOBluetoothDeviceData::getVersionFromString_ToMajor_Minor(std::string_view text, int32_t& major,
                                                                 int32_t& minor) {
    const auto parts = splitAtDots(text);
    // Exactly one dot is required, and on failure the outputs keep their old values. The parts
    // themselves are not checked: "1.x" succeeds with major 1 and minor 0.
    if (parts.size() != 2) return false;
    major = integerValueOf(parts[0]);
    minor = integerValueOf(parts[1]);
    return true;
}

bool KUVOBluetoothDeviceData::getVersionFromString_ToSecondaryType_Secondary_Major_Minor(
    std::string_view text, int32_t& type, int32_t& secondary, int32_t& major, int32_t& minor) {
    const auto parts = splitAtDots(text);
    if (parts.size() != 4) return false;
    type = integerValueOf(parts[0]);
    secondary = integerValueOf(parts[1]);
    major = integerValueOf(parts[2]);
    minor = integerValueOf(parts[3]);
    return true;
}

// The record's own version is the left operand, so a negative result means the device is older
// than the given version.
int32_t KUVOBluetoothDeviceData::compareVersionUpToMinorWithMajor_Minor(int32_t major, int32_t minor) const {
    return compareVersionUpToMinorMajor_Minor_WithMajor_Minor(f_.deviceVersionMajor, f_.deviceVersionMinor, major,
                                                              minor);
}

int32_t KUVOBluetoothDeviceData::compareVersionUpToMinor2ndWithMajor2nd_Minor_Minor2nd(int32_t major, int32_t minor,
                                                                                       int32_t secondary) const {
    // The device's secondary version serves as the third number; its build type plays no part.
    return compareVersionUpToMinorMajor_Minor_Minor2nd_WithMajor_Minor_Minor2nd(
        f_.deviceVersionMajor, f_.deviceVersionMinor, f_.deviceSecondaryVersion, major, minor, secondary);
}

int32_t KUVOBluetoothDeviceData::compareVersionWithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
    int32_t major, int32_t minor, int32_t type, int32_t secondary) const {
    // The product code in the record, not the caller, decides whether build type and number lead
    // the comparison.
    return compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_ForTarnel(
        f_.deviceVersionMajor, f_.deviceVersionMinor, f_.deviceSecondaryVersionType, f_.deviceSecondaryVersion, major,
        minor, type, secondary, f_.deviceRecognized == vl::kTarnelProductCode);
}
