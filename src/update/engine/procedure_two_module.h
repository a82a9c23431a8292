#pragma once
// The update of the headsets built from two modules, each its own HID
// device: module 01 in HID slot 0, module 02 in slot 1. Both modules must
// still run the firmware recorded at recognition; each section of the image
// goes to the module its type names, the loader of each module that got a
// type-0 or type-1 section is started, and the worker waits for the headset
// to come back. Two forms, an update and a restore alike:
//  - table A (0x4210): the sections of the image's first table, and on the
//    hardware whose key 5 marks it, a refusal of images named for a firmware
//    older than 1.7.5;
//  - table B: the sections of the extended table, each checked to lie inside
//    the image before anything is sent for it.
//
// The link's general open fills slot 0 only. A run whose image has sections
// for module 02 while slot 1 holds no open module ends before the settings
// backup and before any erase: one module written and the other not would
// leave the headset with firmware that does not fit together.
#include <optional>
#include <string_view>

namespace vl {

class UpdateWorker;
struct ImageRecordsRead;

// The version in an image's file name, as the table-A form reads it: the
// last path component without its first ".img" and without a three-character
// tail holding "_" or "-", then the text after its first "v" split at ".":
// two parts give major.minor.0, three major.minor.secondary, any other count
// 0.0.0. Nothing when the name holds no "v" (no check is made then).
struct FirmwareNameVersion {
    int major = 0, minor = 0, secondary = 0;
    bool operator==(const FirmwareNameVersion&) const = default;
};
std::optional<FirmwareNameVersion> firmwareNameVersion(std::string_view path);

// The refusal of the table-A form: a name version below 1.7.5 (secondary
// type 2) on the marked hardware.
bool firmwareNameRefusedOnMarkedHardware(const FirmwareNameVersion& version);

// Every section of the image, from its first table (table A) or its extended one (B).
ImageRecordsRead twoModuleRecordsRead(bool tableB, int blockCount);

void runTwoModuleTableAProcedure(UpdateWorker& worker);
void runTwoModuleTableBProcedure(UpdateWorker& worker);

}  // namespace vl
