#pragma once
#include <string_view>

class KUVOBluetoothDeviceData;

// The FM radio page's rules over the working copy, as plain functions: which
// products the page serves, how many presets they keep, what a ticked check
// box or a new region does to the presets, what a typed frequency becomes,
// and the change test of the leave check. Frequencies in 10 kHz (8750 is
// 87.5 MHz); 0 is an empty preset.
namespace vl {

// The page shows and saves the FM block of this product.
bool fmRadioPageServes(int product);
// 6 for the six-preset family, else 10.
int fmRadioPresetCount(int product);

// A preset counts as set when the region accepts it (in range, on the grid).
bool fmPresetIsSet(int region, int preset);

// The value a preset takes when its check box is ticked: the nearest
// non-empty preset below it, else above it, else the region's lowest frequency.
int fmPresetForTick(const KUVOBluetoothDeviceData& record, int index, int presetCount);

// Region change: the region is stored, and each of the product's presets
// the new region rejects is emptied.
void fmChangeRegion(KUVOBluetoothDeviceData& record, int region, int presetCount);

// A typed frequency in MHz as the 10 kHz value the page checks: the text's
// leading number (0 when it has none) times 100 in single precision,
// truncated, then rounded to a multiple of 10 (87.54 -> 8750, 87.55 -> 8760).
int fmPresetFromEntry(std::string_view text);

// The FM fields of the two records differ (region, block tag, current
// frequency and preset, the product's presets, RDS); false for a product
// the page does not serve.
bool fmRadioSettingsChanged(int product, const KUVOBluetoothDeviceData& current,
                            const KUVOBluetoothDeviceData& original);

}  // namespace vl
