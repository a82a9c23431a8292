#pragma once
// The phase of one update run, held by the worker frame and moved on only by
// its shared steps, in this order:
//
//   start -> identified -> image checked -> backup settled -> writing
//
//  - identified: the open (over HID or plain USB) found the recognised
//    headset;
//  - image checked: the image (or DFU file) passed its checks; loading it
//    again starts the phase over from here;
//  - backup settled: the settings backup was written, or the user chose to
//    go on without it, or the run needs none (a restore, or a road whose
//    exemption the procedure table names);
//  - writing: the write entry.
//
// Every write step of the frame (an erase, a chunk, a verify, a loader
// start, a DFU block, a persistent-store key, a camera file) asks for the
// writing phase. One asked for in any other phase is a procedure that broke
// the order: the checked trees (the sanitizer and fuzz builds, where
// VL_RUN_PHASE_CHECK is defined) abort naming the step, as the link session's
// check does; the other builds refuse the step, which then fails as a failed
// exchange does, and send nothing.
namespace vl {

enum class RunPhase { Start, Identified, ImageChecked, BackupSettled, Writing };

const char* runPhaseName(RunPhase phase);

// Why a road of the procedure table writes an update without a settings
// backup first. A restore never makes one, on any road: it writes back the
// firmware that the backup it restores was made with.
enum class BackupExemption {
    None,  // the settings are backed up before the first write of every update
    // The procedure of the 58T Airoha family and its camera forms makes no
    // settings backup, in an update as in a restore.
    ProcedureMakesNone,
    // A unit recognised in firmware management mode answers only in its
    // loader: it has no settings to back up. In normal mode the road backs up.
    InFirmwareManagementMode,
};

const char* backupExemptionReason(BackupExemption exemption);

// True when `phase` allows a write. Otherwise the checked trees abort with
// "<step>: a write step in the <phase> phase"; the other builds log that line
// and return false.
bool runPhaseAllowsWrite(RunPhase phase, const char* step);

}  // namespace vl
