#pragma once
#include "products/code_ranges.h"

// Product-code sets of the firmware update page's progress timer.
namespace vl {

// After a finished update or restore, these products ask the user to clear the
// phone's pairing and set the headset up again.
constexpr bool isReconfigurePromptProduct(int code) {
    return inCodes(code, {0x4D10, 0x4D30, 0x4D40, 0x5010, 0x5011, 0x5020, 0x5060, 0x5061, 0x5070});
}

// Stage-scaled products that keep the warning colour off the status line while
// the run is handed over: the stage-scaled pace excepting these codes.
constexpr bool isPlainStatusExceptionProduct(int code) {
    return inCodes(code, {0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x6700, 0x6849});
}

}  // namespace vl
