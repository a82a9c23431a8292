/*
 * Turns version numbers into display text. A catalogue version goes through one shared formatter,
 * where a flag decides whether a secondary number of 0 is still written. The headset's own version
 * is built separately from its record, since there the secondary type also affects the text.
 */
#include "update/pages/firmware_version_text.h"

#include "core/texts/format_text.h"
#include "products/common_products.h"

namespace vl {

namespace {

std::string dec(long long v) { return decimalText(v); }

std::string secondarySuffix(int secondary, bool always) {
    return (always || secondary != 0) ? formatText(".%@", {dec(secondary)}) : std::string();
}

// With major 1, minor 2 and secondary 0 this gives "v1.2", or "v1.2.0" when secondaryAlways is
// set. Outside the four-part product, secondaryType is left out.
std::string catalogueVersionText(int32_t target, const CatalogueVersion& v, bool secondaryAlways) {
    if (target == kTarnelProductCode) {
        return formatText("v%@.%@.%@.%@", {dec(v.secondaryType), dec(v.secondary), dec(v.major), dec(v.minor)});
    }
    return formatText("v%@.%@%@", {dec(v.major), dec(v.minor), secondarySuffix(v.secondary, secondaryAlways)});
}

}  // namespace

std::string latestVersionText(int32_t target, const CatalogueVersion& v) {
    return catalogueVersionText(target, v, false);
}

std::string newVersionText(int32_t target, const CatalogueVersion& v) {
    return catalogueVersionText(target, v, showsSecondaryVersion(target));
}

std::string currentVersionText(int32_t target, const KUVOBluetoothDeviceData& d) {
    if (target == kTarnelProductCode) {
        return formatText("v%@.%@.%@.%@", {dec(d.deviceSecondaryVersionType()), dec(d.deviceSecondaryVersion()),
                                           dec(d.deviceVersionMajor()), dec(d.deviceVersionMinor())});
    }
    const std::string base = formatText("v%@.%@", {dec(d.deviceVersionMajor()), dec(d.deviceVersionMinor())});
    if (showsSecondaryVersion(target)) {
        return formatText("%@.%@", {base, dec(d.deviceSecondaryVersion())});
    }
    // Type 1 gives "v1.2rc3", or "v1.2rc" when the number is 0. Types other than 1 and 2 drop the
    // secondary number.
    if (d.deviceSecondaryVersionType() == 1) {
        return base + "rc" + (d.deviceSecondaryVersion() != 0 ? dec(d.deviceSecondaryVersion()) : std::string());
    }
    if (d.deviceSecondaryVersionType() == 2) return base + secondarySuffix(d.deviceSecondaryVersion(), false);
    return base;
}

}  // namespace vl
