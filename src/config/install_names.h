#pragma once

// Names of the files the manager installs beside its program; packaging/
// reads them from here, so the texts that name them and the files agree.
namespace vl {
// The udev rule that lets the logged-in user open the maker's headsets.
inline constexpr char kUdevRuleFileName[] = "60-vostrelin-headset.rules";
// The desktop entry's id (reverse domain of the partner's made-up site): the
// .desktop file and the icon are named after it.
inline constexpr char kDesktopAppId[] = "example.vostrelin.DeviceManager";
}  // namespace vl
