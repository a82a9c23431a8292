/*
 * Answers questions about a product code, some of them depending on its firmware, and builds the
 * name and version texts shown for a device. The firmware-dependent rules go through
 * inFirmwareBoundSet(), which looks the product up in a table and compares versions. Texts are
 * built from the caller's arguments or record, and no state is kept between calls.
 */
#include "core/product_rules.h"

#include <cstdio>

#include "products/app_products.h"
#include "products/camera_products.h"
#include "products/common_products.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

std::string printf3(const char* fmt, int a, int b, int c) {
    // Three ints take at most 11 characters each, so the formats used here fit. Two-number formats
    // pass 0 for `c`, which snprintf ignores.
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

}  // namespace

bool inFirmwareBoundSet(std::span<const FirmwareBoundProduct> set, int product, int major, int minor, int secondary) {
    for (const FirmwareBoundProduct& p : set) {
        if (p.product != product) continue;
        // A negative secondary in the entry means its bound is only major.minor, and the caller's
        // secondary is ignored.
        const int cmp =
            p.secondary < 0
                ? KUVOBluetoothDeviceData::compareVersionUpToMinorMajor_Minor_WithMajor_Minor(major, minor, p.major,
                                                                                              p.minor)
                : KUVOBluetoothDeviceData::compareVersionUpToMinorMajor_Minor_Minor2nd_WithMajor_Minor_Minor2nd(
                      major, minor, secondary, p.major, p.minor, p.secondary);
        // The first entry for the product decides, so a later entry for the same product is never
        // reached. A comparison of 0 is in the set only when `before` is false.
        return p.before ? cmp < 0 : cmp >= 0;
    }
    return false;
}

bool inFirmwareBoundSet(std::span<const FirmwareBoundProduct> set, int product, const KUVOBluetoothDeviceData& r) {
    return inFirmwareBoundSet(set, product, r.deviceVersionMajor(), r.deviceVersionMinor(), r.deviceSecondaryVersion());
}

bool isSettingsLessProduct(int target, int major, int minor) {
    // Callers give no secondary version, so an entry that has one is compared as if the unit were
    // at major.minor.0.
    return isSettingsLessAtEveryFirmwareProduct(target) ||
           inFirmwareBoundSet(kSettingsLessBeforeFirmwareProducts, target, major, minor, 0);
}

int firstSettingsPage(int target, int major, int minor) {
    // Tested first, so a product without settings pages gets 0 even if it is also in a
    // speed-dial-first list.
    if (isSettingsLessProduct(target, major, minor)) return 0;
    if (isSpeedDialFirstProduct(target) ||
        inFirmwareBoundSet(kSpeedDialFirstBeforeFirmwareProducts, target, major, minor, 0))
        return 9;
    return 7;
}

bool isDeviceTargetSameAs(int target, int code) {
    // Lets a product without a case below match itself. Target 0x4D05 accepts 0x4D35, but target
    // 0x4D35 reaches the default and accepts only itself.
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
    return isSettingsButtonOffOnFirmwarePagesProduct(p) ||
           inFirmwareBoundSet(kSettingsButtonOffOnFirmwarePagesByFirmware, p, r);
}

std::string devicePanelName(int product, const std::string& name) {
    if (product == 0x4112) return "Kettrel! Audio CORVEL2.0";
    if (name.find('.') == std::string::npos) return name;
    // A dot anywhere triggers the cut: "AB 10 V1.2" becomes "AB 10". A dotted name without a blank
    // stays whole.
    auto blank = name.rfind(' ');
    return blank == std::string::npos ? name : name.substr(0, blank);
}

std::string formatVersion(int major, int minor, int type, int secondary) {
    // For 1.4, type 2 with secondary 3 gives "v1.4.3" and type 1 gives "v1.4rc3"; a secondary of 0
    // drops the last number. Any other type ignores the secondary.
    if (type == 2)
        return secondary == 0 ? printf3("v%d.%d", major, minor, 0) : printf3("v%d.%d.%d", major, minor, secondary);
    if (type == 1)
        return secondary == 0 ? printf3("v%d.%drc", major, minor, 0) : printf3("v%d.%drc%d", major, minor, secondary);
    return printf3("v%d.%d", major, minor, 0);
}

std::string devicePanelVersion(int product, const KUVOBluetoothDeviceData& r) {
    const bool chip01 = showsChip01VersionInDevicePanel(product);
    const int major = chip01 ? r.deviceVersionMajor01() : r.deviceVersionMajor();
    const int minor = chip01 ? r.deviceVersionMinor01() : r.deviceVersionMinor();
    const int type = chip01 ? r.deviceSecondaryVersionType01() : r.deviceSecondaryVersionType();
    const int secondary = chip01 ? r.deviceSecondaryVersion01() : r.deviceSecondaryVersion();
    if (product == kTarnelProductCode) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "v%d.%d.%d.%d", type, secondary, major, minor);
        return buf;
    }
    // This form always prints the secondary, even 0, and ignores its type: 1.4.0 with an 02
    // version of 1.4.1 reads "v1.4.0 / v1.4.1".
    if (showsSecondaryVersion(product)) {
        std::string text = printf3("v%d.%d.%d", major, minor, secondary);
        if (r.deviceVersionMajor02() != major || r.deviceVersionMinor02() != minor ||
            r.deviceSecondaryVersion02() != secondary)
            text += " / " + printf3("v%d.%d.%d", r.deviceVersionMajor02(), r.deviceVersionMinor02(),
                                    r.deviceSecondaryVersion02());
        return text;
    }
    std::string text = formatVersion(major, minor, type, secondary);
    if (isTwoModuleProduct(product)) {
        // The type is compared too, because "v1.4.1" and "v1.4rc1" differ in nothing else. Equal
        // versions are shown once.
        if (r.deviceVersionMajor02() != major || r.deviceVersionMinor02() != minor ||
            r.deviceSecondaryVersionType02() != type || r.deviceSecondaryVersion02() != secondary)
            text += " / " + formatVersion(r.deviceVersionMajor02(), r.deviceVersionMinor02(),
                                          r.deviceSecondaryVersionType02(), r.deviceSecondaryVersion02());
    }
    return text;
}

}  // namespace vl
