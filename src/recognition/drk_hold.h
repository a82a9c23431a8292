#pragma once

// The hold probe of the two-module unit (0x5345 with 0x5346): opens both
// modules and sends each the hold command (0x30), so the unit stays in the
// state it is in while the manager works on it. Plain C++, no Qt; the caller
// holds the link (a vl::LinkSession) for the call.
namespace vl {

inline constexpr int kDrkUnitType = 3;
inline constexpr int kDrkHoldCommand = 0x30;

// recognizeDRK: false when the unit could not be opened with both modules
// (nothing is sent then); true once both modules were sent the hold, whatever
// they answered. Leaves what it opened open.
bool recognizeDRK();

// One tick of the hold timer: the probe, then both HID slots closed. True when
// the probe succeeded and the timer is to stop.
bool drkRecognizeTick();

}  // namespace vl
