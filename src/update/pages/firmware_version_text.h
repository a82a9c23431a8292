#pragma once
#include <cstdint>
#include <string>

#include "record/KUVOBluetoothDeviceData.h"
#include "update/pages/firmware_catalogue.h"

// Firmware versions as the update page and its new-firmware sheet show them:
// "v1.2", with ".3" for a secondary version, and the camera product's four
// parts ("vTYPE.SECONDARY.MAJOR.MINOR").
namespace vl {

// The catalogue's version on the update page's latest-version line.
std::string latestVersionText(int32_t target, const CatalogueVersion& v);

// The catalogue's version on the sheet: as on the line, but a product whose
// headset shows its secondary version always shows it here too.
std::string newVersionText(int32_t target, const CatalogueVersion& v);

// The headset's own version, beside the new one on the sheet.
std::string currentVersionText(int32_t target, const KUVOBluetoothDeviceData& d);

}  // namespace vl
