#pragma once
#include <span>
#include <string>

#include "products/app_products.h"

class KUVOBluetoothDeviceData;

// Per-product rules of the application shell: which products have settings
// pages and which page comes first, product equivalence, and the device
// panel's name and version texts.
namespace vl {

// `product` at firmware major.minor.secondary is held by a set of
// firmware-bound products (products/app_products.h).
bool inFirmwareBoundSet(std::span<const FirmwareBoundProduct> set, int product, int major, int minor, int secondary);
bool inFirmwareBoundSet(std::span<const FirmwareBoundProduct> set, int product, const KUVOBluetoothDeviceData& record);

// Products whose settings pages the manager does not offer (firmware major.minor).
bool isSettingsLessProduct(int deviceTarget, int major, int minor);

// The first settings page of a product: 7 main settings, 9 speed dial, 0 none.
int firstSettingsPage(int deviceTarget, int major, int minor);

// `code` is `deviceTarget` or one of its listed equivalents (one direction only).
bool isDeviceTargetSameAs(int deviceTarget, int code);

// Settings tab caption (tab 1 main, 2 speed dial, 3 FM radio) or its shortcut
// hint; "" for another tab or language.
std::string tabTitle(int tab, bool shortcut, int language);

// On the firmware pages the settings button is also off for these products.
bool settingsButtonOffOnFirmwarePages(int product, const KUVOBluetoothDeviceData& record);

// Device panel product label: a name with a '.' is cut at its last blank.
std::string devicePanelName(int product, const std::string& deviceName);

// Device panel version label of a recognised unit in normal mode.
std::string devicePanelVersion(int product, const KUVOBluetoothDeviceData& record);

// "v%d.%d", "v%d.%d.%d", "v%d.%drc%d" or "v%d.%drc" by secondary version type.
std::string formatVersion(int major, int minor, int secondaryType, int secondary);

}  // namespace vl
