#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "products/restore_products.h"

class KUVOBluetoothDeviceData;

// The setting rows of the restore page (the second half of setBackupInfo): up
// to six caption/value rows written from an accepted settings backup, chosen by
// the display family of the product worked on, the restore page's selected
// settings tab and, for some families, the backup's firmware (major.minor).
// Tab 1 shows switches and levels, tab 2 the three speed-dial numbers, tab 3
// the radio region (in the date row), the presets in two columns and RDS.
// Which rows are visible is the page layout's business; this only writes texts.
// Pure functions of their arguments, every text in the given interface language.
namespace vl {

// What a main-tab row shows (caption table, getter and value rule).
enum class BackupRowKind {
    VP,   // VOX Phone
    VI,   // VOX Intercom
    EDR,  // EDR, 1 when switched off
    PLC,
    HQ,   // High Quality A2DP
    ST,   // Sidetone
    MB,   // Microphone Boosting
    HC,   // Hushwell Control, 1 when switched off
    AB,   // Audio Boost, 1 when switched off
    FS,   // FM Station Guide, on only for 1
    AGC,  // Auto Gain Control, 1 when switched off
    VP8,  // the ten-word settings' VOX phone, sidetone, motion sensor, Audio
    ST8,  // Concurra, its sensitivity and navigation app support
    MS8,
    AC8,
    IV8,
    NA8,
    RTG,  // Radio Transmit Gain as its level word
    ACT,  // Audio Channel Timeout in seconds
};

// "%@:" of the row kind's caption.
std::string backupRowCaption(BackupRowKind kind, int language);
// The value a row kind reads from a record, and how the row writes a value.
std::int32_t backupRowValueOf(BackupRowKind kind, const KUVOBluetoothDeviceData& record);
std::string backupRowText(BackupRowKind kind, std::int32_t value, int language);
// A record's own value as the row words it (a record read from a headset);
// the rows of a backup come from backupRowsDisplay, which words what the
// restore writes.
std::string backupRowValue(BackupRowKind kind, const KUVOBluetoothDeviceData& record, int language);

// The main-tab rows of a family for a backup's firmware, in row order (at most six).
std::vector<BackupRowKind> backupMainTabRows(BackupRowsFamily family, const KUVOBluetoothDeviceData& backup);

// One text field of the page; nothing means the refresh leaves it as it was.
using BackupRowText = std::optional<std::string>;

struct BackupRowsDisplay {
    std::array<BackupRowText, 6> captions;  // lblRestoredData1..6
    std::array<BackupRowText, 6> values;    // tfRestoredData1..6
    // The FM radio tab writes the radio region into the date row.
    BackupRowText dateCaption;
    BackupRowText dateValue;
    // Captions of rows 1 to 5 are right-aligned, except on the FM radio tab.
    bool captionsLeftAligned = false;
};

// The rows of an accepted backup for `deviceTarget` on `selectedTab` (the
// SettingsTab value at the tab model's selected index; any other value is
// what an empty tab model gives). Each value is the one the write-back after
// the restore puts into the headset (core/restore_decoding.h, with the
// controller's FM flag as the preview table takes it), or the kept text where
// the headset keeps its own.
BackupRowsDisplay backupRowsDisplay(std::int32_t deviceTarget, int selectedTab, const KUVOBluetoothDeviceData& backup,
                                    int language, std::int32_t fmRadioShowAndHide = 0);

// The FM radio tab's text of preset i (1-based) holding `frequency` (10 kHz
// units, 0 empty): odd presets go to a caption field, even ones to a value field.
std::string backupPresetText(int i, std::int32_t frequency, int language);

// Speed-dial and FM captions of the rows, in the interface language.
std::string_view backupSpeedDialCaption(int language);    // "Speed Dial"
std::string_view backupEmptyEntryText(int language);      // "Empty"
std::string_view backupRadioRegionCaption(int language);  // "Radio Region"

// A backed-up speed-dial number as one line of valid UTF-8: line breaks and
// other control characters become blanks, stray bytes U+FFFD. The page elides it by its field's width; only a
// text far longer than any field (a damaged file; the headset holds 20) is cut
// here first, after this many characters, with "…".
inline constexpr std::size_t kBackupSpeedDialLongestText = 256;
std::string backupSpeedDialText(const std::string& number);

}  // namespace vl
