/*
 * Checks how versions are ordered and how they are read from text. A comparison returns a number
 * whose sign gives the order. Normally major and minor come first, then type and secondary
 * version; under the flag, type and secondary come before major and minor. The instance
 * comparisons take the left side from the record's main version, and its product code decides
 * which order applies. The parsers write their outputs only when the text has the right number of
 * parts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "record/KUVOBluetoothDeviceData.h"

namespace {

using R = KUVOBluetoothDeviceData;

// Some steps return a real difference such as -8 and others just 1 or -1, so the table compares
// directions alone.
int sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The fields stand in the order in which the comparisons take their arguments.
struct Quad {
    int major, minor, type, secondary;
};

int full(const Quad& a, const Quad& b, bool tarnel) {
    return R::
        compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_ForTarnel(
            a.major, a.minor, a.type, a.secondary, b.major, b.minor, b.type, b.secondary, tarnel);
}

// Numbers are compared as numbers, not as text: 1.2 against 1.10 gives 2 - 10 = -8. A difference
// in major hides the minor, so 2.0 against 1.9 gives 1. The last row would overflow in plain
// 32-bit subtraction, which could flip the sign.
TEST(RecordVersions, UpToMinorReturnsFirstDifference) {
    struct Case {
        int a1, a2, b1, b2, expected;
    } cases[] = {
        {2, 0, 1, 9, 1}, {1, 2, 1, 10, -8}, {1, 10, 1, 2, 8},
        {3, 5, 3, 5, 0}, {0, 0, 1, 0, -1},  {INT32_MIN, 0, INT32_MAX, 0, INT32_MIN},  // saturated, the sign stays right
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::compareVersionUpToMinorMajor_Minor_WithMajor_Minor(c.a1, c.a2, c.b1, c.b2), c.expected)
            << c.a1 << "." << c.a2 << " vs " << c.b1 << "." << c.b2;
}

// The third number counts only when the first two tie: 1.5.0 is above 1.4.3 although 0 is below 3.
TEST(RecordVersions, UpToMinorWithThirdNumber) {
    EXPECT_EQ(R::compareVersionUpToMinorMajor_Minor_Minor2nd_WithMajor_Minor_Minor2nd(1, 4, 2, 1, 4, 3), -1);
    EXPECT_EQ(R::compareVersionUpToMinorMajor_Minor_Minor2nd_WithMajor_Minor_Minor2nd(1, 4, 3, 1, 4, 3), 0);
    EXPECT_EQ(R::compareVersionUpToMinorMajor_Minor_Minor2nd_WithMajor_Minor_Minor2nd(1, 5, 0, 1, 4, 3), 1);
    EXPECT_EQ(R::compareVersionUpToMinorMajor_Minor_Minor2nd_WithMajor_Minor_Minor2nd(2, 0, 0, 1, 4, 3), 1);
}

// Without the flag, type 1 ranks below type 0 and shares its rank with -1; otherwise the higher
// type wins. With the flag, types compare as plain numbers, and major and minor break the ties
// left by type and secondary.
TEST(RecordVersions, FullComparisonTable) {
    struct Case {
        Quad a, b;
        bool tarnel;
        int expectedSign;
        const char* what;
    } cases[] = {
        {{1, 2, 0, 0}, {1, 1, 5, 9}, false, 1, "minor decides before the type"},
        {{1, 2, 1, 0}, {1, 2, 0, 0}, false, -1, "type 1 ranks below type 0"},
        {{1, 2, 0, 0}, {1, 2, 1, 0}, false, 1, "type 0 above type 1"},
        {{1, 2, 2, 0}, {1, 2, 3, 9}, false, -1, "higher type wins"},
        {{1, 2, 1, 7}, {1, 2, -1, 3}, false, 1, "types 1 and -1 tie, secondary decides"},
        {{1, 2, 1, 3}, {1, 2, -1, 3}, false, 0, "types 1 and -1 tie and equal secondary"},
        {{1, 2, 2, 4}, {1, 2, 2, 5}, false, -1, "same type, secondary decides"},
        {{1, 2, 2, 5}, {1, 2, 2, 5}, false, 0, "equal"},
        {{1, 0, 2, 0}, {2, 0, 1, 5}, false, -1, "major decides without the flag"},
        {{1, 0, 2, 0}, {2, 0, 1, 5}, true, 1, "type decides with the flag"},
        {{5, 0, 2, 3}, {1, 0, 2, 4}, true, -1, "secondary before major with the flag"},
        {{1, 0, 1, 0}, {1, 0, 0, 0}, true, 1, "no special rank of type 1 with the flag"},
        {{1, 3, 2, 4}, {1, 2, 2, 4}, true, 1, "versions decide when type and secondary tie"},
        {{1, 2, 2, 4}, {1, 2, 2, 4}, true, 0, "equal with the flag"},
    };
    for (const auto& c : cases) EXPECT_EQ(sign(full(c.a, c.b, c.tarnel)), c.expectedSign) << c.what;
    // The type step and the secondary step answer 1 or -1 exactly.
    EXPECT_EQ(full({1, 2, 0, 0}, {1, 2, 1, 0}, false), 1);
    // Secondary 10 against 1 gives 1 and not 9, so the size of a result here says nothing about
    // how far apart the versions are.
    EXPECT_EQ(full({1, 2, 2, 10}, {1, 2, 2, 1}, false), 1);
    // The form without the flag must follow the rule for false, where type 1 ranks below type 0.
    EXPECT_EQ(
        R::compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
            1, 2, 1, 0, 1, 2, 0, 0),
        -1);
}

// Major and minor still come first: 1.6 stays below 1.7 although its secondary is higher. The
// secondary step returns the plain difference here, 9 - 5 = 4, unlike the full comparison.
TEST(RecordVersions, DowngradeComparisonIgnoresTypes) {
    auto cmp = [](Quad a, Quad b) {
        return R::
            downGrade82TEVOCompareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
                a.major, a.minor, a.type, a.secondary, b.major, b.minor, b.type, b.secondary);
    };
    EXPECT_EQ(cmp({1, 7, 2, 5}, {1, 7, 0, 5}), 0);
    EXPECT_EQ(cmp({1, 7, 1, 9}, {1, 7, 0, 5}), 4);
    EXPECT_EQ(cmp({1, 6, 0, 9}, {1, 7, 0, 5}), -1);
}

TEST(RecordVersions, InstanceComparisonsUseMainVersion) {
    R r;
    r.setDeviceVersionMajor_Minor(1, 4);
    r.setDeviceSecondaryVersionType(2);
    r.setDeviceSecondaryVersion(3);
    // A decoy: a comparison that read this pair instead of the main version would answer 8 instead
    // of 3 below.
    r.setDeviceVersion01Major_Minor(9, 9);
    EXPECT_EQ(r.compareVersionUpToMinorWithMajor_Minor(1, 1), 3);
    EXPECT_EQ(r.compareVersionUpToMinorWithMajor_Minor(2, 0), -1);
    // The record's secondary version, 3, serves as the third number.
    EXPECT_EQ(r.compareVersionUpToMinor2ndWithMajor2nd_Minor_Minor2nd(1, 4, 3), 0);
    EXPECT_LT(r.compareVersionUpToMinor2ndWithMajor2nd_Minor_Minor2nd(1, 4, 4), 0);
    // The pair setter leaves type and secondary alone.
    EXPECT_EQ(r.deviceSecondaryVersionType(), 2);
    EXPECT_EQ(r.deviceSecondaryVersion(), 3);
    EXPECT_EQ(r.deviceVersionMajor01(), 9);
    EXPECT_EQ(r.deviceVersionMajor(), 1);
}

// The same two versions are compared under three product codes. The record has the lower major, 1
// against 2, but the higher type, 2 against 1, so the sign shows which order was used.
TEST(RecordVersions, CameraProductUsesItsOwnRule) {
    R r;
    r.setDeviceVersionMajor_Minor(1, 0);
    r.setDeviceSecondaryVersionType(2);
    r.setDeviceSecondaryVersion(0);
    r.setDeviceRecognized(0x3020);
    EXPECT_GT(r.compareVersionWithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(2, 0, 1, 5), 0);
    r.setDeviceRecognized(0x3010);
    EXPECT_LT(r.compareVersionWithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(2, 0, 1, 5), 0);
    // The extra bit gives 0xB020, which gets the normal order: the product code is matched whole,
    // without masking.
    r.setDeviceRecognized(0x3020 | 0x8000);
    EXPECT_LT(r.compareVersionWithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(2, 0, 1, 5), 0);
}

// The text must have exactly one dot. Each part is read as a leading number with optional spaces
// and sign; trailing characters are ignored, and a part without a number counts as 0. Leading
// zeros do not matter, so 1.02 equals 1.2, and values out of range are held at the 32-bit limits.
TEST(RecordVersions, TwoPartParser) {
    struct Case {
        const char* text;
        bool ok;
        int major, minor;
        // clang-format off
    } cases[] = {
            {"1.2", true, 1, 2},       {"1.02", true, 1, 2},     {"1.", true, 1, 0},
            {"A1.5", true, 0, 5},      {" 3.-4", true, 3, -4},   {"+2.7x", true, 2, 7},
            {".", true, 0, 0},         {"1.2.3", false, 0, 0},   {"12", false, 0, 0},
            {"", false, 0, 0},         {"99999999999.1", true, INT32_MAX, 1},
            {"-99999999999.1", true, INT32_MIN, 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Start values that no row expects, so a refused text can be seen to leave both outputs
        // alone.
        int32_t major = -77, minor = -88;
        EXPECT_EQ(R::getVersionFromString_ToMajor_Minor(c.text, major, minor), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(major, c.major) << c.text;
            EXPECT_EQ(minor, c.minor) << c.text;
        } else {
            EXPECT_EQ(major, -77) << c.text;
            EXPECT_EQ(minor, -88) << c.text;
        }
    }
}

// The text puts type and secondary before major and minor, unlike the comparisons, which take
// major and minor first.
TEST(RecordVersions, FourPartParserOrder) {
    int32_t type = -1, secondary = -1, major = -1, minor = -1;
    ASSERT_TRUE(
        R::getVersionFromString_ToSecondaryType_Secondary_Major_Minor("2.15.1.3", type, secondary, major, minor));
    EXPECT_EQ(type, 2);
    EXPECT_EQ(secondary, 15);
    EXPECT_EQ(major, 1);
    EXPECT_EQ(minor, 3);
    for (const char* bad : {"1.2.3", "1.2.3.4.5", "", "7"}) {
        // The start values add up to 26, so one sum checks that a refused text changed none of
        // them.
        int32_t t = 5, s = 6, ma = 7, mi = 8;
        EXPECT_FALSE(R::getVersionFromString_ToSecondaryType_Secondary_Major_Minor(bad, t, s, ma, mi)) << bad;
        EXPECT_EQ(t + s + ma + mi, 26) << bad;
    }
    // Three dots make four parts, which is enough to be accepted. A part without digits reads as
    // 0, replacing the 2, 15, 1 and 3 left from the first call.
    ASSERT_TRUE(R::getVersionFromString_ToSecondaryType_Secondary_Major_Minor("x...", type, secondary, major, minor));
    EXPECT_EQ(type + secondary + major + minor, 0);
}

}  // namespace
