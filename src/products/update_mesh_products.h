#pragma once
// Product-code sets of the mesh headsets' firmware updates: which record is
// the mesh block, which records the main unit takes, and which unit-language
// write ends the run.
#include "products/code_ranges.h"

namespace vl {

// ---- camera, mesh, iM501 and BT update
// Products that also carry a camera: camera block = record 2, mesh block =
// record 3, iM501 block = record 4 (the others: mesh 2, iM501 3).
constexpr bool isMeshIm501CameraProduct(int code) { return inCodes(code, {0x3232, 0x3233, 0x3240}); }
// The main unit gets every record of the image, with the voice-prompt mount
// check after a record of type 1.
constexpr bool isMeshIm501AllBtRecordsProduct(int code) { return inCodes(code, {0x3148, 0x3154}); }
// No unit-language write at the end.
constexpr bool isMeshIm501NoUnitLanguageProduct(int code) { return inCodes(code, {0x3170, 0x3260}); }
// The unit language written with the D-MESTA operations.
constexpr bool isMeshIm501DmestaLanguageProduct(int code) { return inCodes(code, {0x3320}); }

// ---- mesh and BT update with voice-prompt language
// Mesh block = record 1 and the main unit takes record 0 only (the others:
// mesh block = record 2, the main unit takes records 0 and 1).
constexpr bool isMeshVoicePromptSingleBtBlockProduct(int code) {
    return inCodes(code, {0x3500, 0x3540, 0x3550, 0x3560, 0x3570});
}
// The unit language set to the user's choice at the end.
constexpr bool isMeshVoicePromptLanguageWriteProduct(int code) {
    return inCodes(code, {0x3116, 0x3118, 0x3124, 0x3126, 0x3136, 0x3140, 0x3144, 0x3152, 0x3800, 0x3802});
}
// The same, only when the headset reports firmware 2.1 or later.
constexpr bool isMeshVoicePromptVersionedLanguageWriteProduct(int code) { return inCodes(code, {0x3110}); }

}  // namespace vl
