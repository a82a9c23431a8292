#include "settings/fm_radio_presets.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/settings_tab_model.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

// FM products whose page is not offered through a firmware-dependent FM tab
// of the tab model but still keep an FM block (the Airoha and later units).
constexpr CodeRange kAlsoServed[] = {
    {0x4D15, 0x4D15}, {0x4D45, 0x4D45}, {0x4D65, 0x4D65}, {0x4D85, 0x4D85}, {0x5040, 0x5040}, {0x5050, 0x5050},
    {0x6800, 0x6800}, {0x6804, 0x6805}, {0x6808, 0x6808}, {0x6810, 0x6812}, {0x6814, 0x6815}, {0x6817, 0x6817},
    {0x6821, 0x6823}, {0x6825, 0x6825}, {0x6828, 0x6829}, {0x6834, 0x683A}, {0x6840, 0x6843}, {0x6846, 0x6850},
    {0x6852, 0x6853}, {0x6856, 0x6856}, {0x6A01, 0x6A07}, {0x6A09, 0x6A0A}, {0x6A0C, 0x6A11}, {0x6A13, 0x6A15},
    {0x6A18, 0x6A19}, {0x6A1D, 0x6A1D}, {0x6A82, 0x6A83}, {0x6A85, 0x6A86}};

// The tab model offers an FM tab for the product on some firmware.
bool tabModelHasFm(int product) {
    SettingsTabModel m;
    resetTabModel(m);
    fillTabModel(m, product, 99, 99, 0);
    return std::find(std::begin(m.tabs), std::begin(m.tabs) + std::clamp(m.tabCount, 0, 3), kTabFmRadio) !=
           std::begin(m.tabs) + std::clamp(m.tabCount, 0, 3);
}

int lowestOf(int region) {
    const int r = region >= 0 && region < kFmRegionCount ? region : 0;
    return kFmRegionBands[static_cast<size_t>(r)].lowest;
}

}  // namespace

bool fmRadioPageServes(int product) { return inCodes(product, kAlsoServed) || tabModelHasFm(product); }

int fmRadioPresetCount(int product) { return isSixPresetProduct(product) ? 6 : 10; }

bool fmPresetIsSet(int region, int preset) {
    return KUVOBluetoothDeviceData::checkFMPresetValidWithRegion_FMRadioPreset(region, preset) == 0;
}

int fmPresetForTick(const KUVOBluetoothDeviceData& record, int index, int presetCount) {
    const int count = std::clamp(presetCount, 0, 10);
    for (int i = index - 1; i >= 0; --i)
        if (record.fmRadioPresetsAt(i) > 0) return record.fmRadioPresetsAt(i);
    for (int i = index + 1; i < count; ++i)
        if (record.fmRadioPresetsAt(i) > 0) return record.fmRadioPresetsAt(i);
    return lowestOf(record.fmRadioRegion());
}

void fmChangeRegion(KUVOBluetoothDeviceData& record, int region, int presetCount) {
    record.setFmRadioRegion(region);
    const int count = std::clamp(presetCount, 0, 10);
    for (int i = 0; i < count; ++i)
        if (!fmPresetIsSet(record.fmRadioRegion(), record.fmRadioPresetsAt(i))) record.setFmRadioPresetsAt_with(i, 0);
}

int fmPresetFromEntry(std::string_view text) {
    // Leading number as a float (blanks first; no number reads as 0), with
    // '.' as the decimal mark whatever the process locale says.
    size_t at = text.find_first_not_of(" \t\n");
    if (at == std::string_view::npos) return 0;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') negative = text[at++] == '-';
    float mhz = 0.0f;
    std::from_chars(text.data() + at, text.data() + text.size(), mhz, std::chars_format::general);
    if (negative) mhz = -mhz;
    const float scaled = mhz * 100.0f;
    // Out-of-range or non-finite input stays outside every band instead of
    // overflowing the conversion.
    if (!std::isfinite(scaled) || scaled > 1.0e8f || scaled < -1.0e8f) return -1;
    const int v = static_cast<int>(scaled);
    return v / 10 * 10 + (v % 10 >= 5 ? 10 : 0);
}

bool fmRadioSettingsChanged(int product, const KUVOBluetoothDeviceData& c, const KUVOBluetoothDeviceData& o) {
    if (!fmRadioPageServes(product)) return false;
    if (c.fmRadioRegion() != o.fmRadioRegion() || c.fmRadioMagicCode() != o.fmRadioMagicCode() ||
        c.fmRadioCurrentFrequency() != o.fmRadioCurrentFrequency() ||
        c.fmRadioCurrentPreset() != o.fmRadioCurrentPreset() || c.fmRadioRDS() != o.fmRadioRDS())
        return true;
    const int count = fmRadioPresetCount(product);
    for (int i = 0; i < count; ++i)
        if (c.fmRadioPresetsAt(i) != o.fmRadioPresetsAt(i)) return true;
    return false;
}

}  // namespace vl
