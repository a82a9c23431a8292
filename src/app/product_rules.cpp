/*
 * Answers questions about a product from its numeric code and firmware version: whether it has
 * settings, which settings page comes first, which codes count as the same device, and what name
 * and version the device panel shows. The functions keep no state, and a code that no list names
 * gets the function's default answer. firstSettingsPage() builds on isSettingsLessProduct() and
 * devicePanelVersion() on formatVersion(), so a change to the inner function also changes the
 * outer one.
 */
#include "app/product_rules.h"

#include <cstdio>

#include "products/app_products.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

// Strict: only a negative comparison counts as older, so the wanted version itself already gets
// the newer behaviour.
bool olderThan(int major, int minor, int wantMajor, int wantMinor) {
    return KUVOBluetoothDeviceData::compareVersionUpToMinorMajor_Minor_WithMajor_Minor(major, minor, wantMajor,
                                                                                       wantMinor) < 0;
}

// Takes three numbers whatever the format: printf ignores surplus arguments, so a two-number
// format is simply given a dummy 0. With 32-bit ints the longest format used here needs 38 bytes,
// terminator included.
std::string printf3(const char* fmt, int a, int b, int c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

}  // namespace

bool isSettingsLessProduct(int target, int major, int minor) {
    if (inCodes(target, {0x3010, 0x3020, 0x3550, 0x5310, 0x5320, 0x5330, 0x5345})) return true;
    if (inCodes(target, {0x3560, 0x3570})) return olderThan(major, minor, 1, 1);
    if (target == 0x3500) return olderThan(major, minor, 2, 2);
    return false;
}

int firstSettingsPage(int target, int major, int minor) {
    // 0 means no settings page. Without this check such a product would fall through to 7.
    if (isSettingsLessProduct(target, major, minor)) return 0;
    if (inCodes(target, {0x4111, 0x4112, 0x6600, 0x6610, 0x6700})) return 9;
    // For example, 0x6460 starts at page 9 with version 2.0 and at page 7 from 2.1 on.
    if (inCodes(target, {0x6460, 0x6461})) return olderThan(major, minor, 2, 1) ? 9 : 7;
    if (inCodes(target, {0x6480, 0x6481, 0x6490, 0x6491, 0x6620})) return olderThan(major, minor, 1, 1) ? 9 : 7;
    return 7;
}

// Not symmetric: target 0x5020 accepts code 0x5070, but target 0x5070 accepts only itself, so the
// two arguments must not be swapped.
bool isDeviceTargetSameAs(int target, int code) {
    if (code == target) return true;
    switch (target) {
        case 0x4D05: return inCodes(code, {0x4D35, 0x4D55});
        case 0x4D15: return inCodes(code, {0x4D45, 0x4D65});
        case 0x4D10: return inCodes(code, {0x4D30, 0x4D40});
        case 0x5010: return inCodes(code, {0x5060, 0x5061});
        case 0x5020: return code == 0x5070;
        case 0x5030: return code == 0x5080;
        case 0x5040: return code == 0x5050;
        default: return false;
    }
}

std::string tabTitle(int tab, bool shortcut, int language) {
    return KUVOBluetoothDeviceData::getTabText_With_In_SetEquivalentTo(tab, shortcut, language, nullptr)
        .value_or(std::string{});
}

bool settingsButtonOffOnFirmwarePages(int p, const KUVOBluetoothDeviceData& r) {
    if (inCodes(p, {0x3451, 0x683A, 0x6841, 0x6846, 0x6847, 0x6848, 0x6851, 0x6A01, 0x6A02, 0x6A04, 0x6A05,
               0x6A06, 0x6A07, 0x6A09, 0x6A0A, 0x6A0C, 0x6A0D, 0x6A0E, 0x6A0F, 0x6A10, 0x6A11, 0x6A13,
               0x6A14, 0x6A15, 0x6A18, 0x6A19, 0x6A1D, 0x6A82, 0x6A83, 0x6A86}))
        return true;
    // The two version limits point in opposite directions: 0x6829 answers true from its limit
    // upwards, 0x6A85 only below its own.
    if (p == 0x6829) return r.compareVersionUpToMinorWithMajor_Minor(1, 5) >= 0;
    if (p == 0x6A85) return r.compareVersionUpToMinor2ndWithMajor2nd_Minor_Minor2nd(0, 8, 5) < 0;
    return false;
}

std::string devicePanelName(int product, const std::string& name) {
    if (product == 0x4112) return "Kettrel! Audio CORVEL2.0";
    // A dot marks a name that carries a version, and the last word is then cut off: "Model 2.0"
    // becomes "Model". "Model2.0" has no blank and stays whole.
    if (name.find('.') == std::string::npos) return name;
    auto blank = name.rfind(' ');
    return blank == std::string::npos ? name : name.substr(0, blank);
}

// The type decides how the secondary number is shown. With 1, 2 and secondary 3, type 2 gives
// "v1.2.3", type 1 gives "v1.2rc3" and any other type gives "v1.2". A secondary of 0 is left out,
// so type 1 then ends in a bare "rc".
std::string formatVersion(int major, int minor, int type, int secondary) {
    if (type == 2) return secondary == 0 ? printf3("v%d.%d", major, minor, 0)
                                         : printf3("v%d.%d.%d", major, minor, secondary);
    if (type == 1) return secondary == 0 ? printf3("v%d.%drc", major, minor, 0)
                                         : printf3("v%d.%drc%d", major, minor, secondary);
    return printf3("v%d.%d", major, minor, 0);
}

std::string devicePanelVersion(int product, const KUVOBluetoothDeviceData& r) {
    // Chosen once for all four numbers, so that the text never mixes fields of the two sets.
    const bool chip01 = showsChip01VersionInDevicePanel(product);
    const int major = chip01 ? r.deviceVersionMajor01() : r.deviceVersionMajor();
    const int minor = chip01 ? r.deviceVersionMinor01() : r.deviceVersionMinor();
    const int type = chip01 ? r.deviceSecondaryVersionType01() : r.deviceSecondaryVersionType();
    const int secondary = chip01 ? r.deviceSecondaryVersion01() : r.deviceSecondaryVersion();
    if (product == 0x3020) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "v%d.%d.%d.%d", type, secondary, major, minor);
        return buf;
    }
    if (product == 0x5345) {
        // Three numbers even when the last is 0, and the type is ignored. The second version is
        // appended only if it differs, as in "v1.0.2 / v1.0.3".
        std::string text = printf3("v%d.%d.%d", major, minor, secondary);
        if (r.deviceVersionMajor02() != major || r.deviceVersionMinor02() != minor ||
            r.deviceSecondaryVersion02() != secondary)
            text += " / " + printf3("v%d.%d.%d", r.deviceVersionMajor02(), r.deviceVersionMinor02(),
                                    r.deviceSecondaryVersion02());
        return text;
    }
    std::string text = formatVersion(major, minor, type, secondary);
    if (isTwoModuleProduct(product)) {
        // The type is compared as well, because 1.2.3 and 1.2rc3 differ in nothing else.
        if (r.deviceVersionMajor02() != major || r.deviceVersionMinor02() != minor ||
            r.deviceSecondaryVersionType02() != type || r.deviceSecondaryVersion02() != secondary)
            text += " / " + formatVersion(r.deviceVersionMajor02(), r.deviceVersionMinor02(),
                                          r.deviceSecondaryVersionType02(), r.deviceSecondaryVersion02());
    }
    return text;
}

}  // namespace vl
