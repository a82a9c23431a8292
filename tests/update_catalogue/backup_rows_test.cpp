// The restore page's setting rows as a table over display family, selected
// tab and backup firmware, with the captions and values each case writes in
// English and in French; then the value rules that a table row cannot show.
#include "update/pages/backup_rows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>

#include "core/settings_tab_model.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/pages/restore_value_text.h"

namespace vl {
namespace {

using Record = KUVOBluetoothDeviceData;

// These are the language indexes handed to the display functions. The two kept texts below pass 0
// and 1 directly to restoreKeptText, so those literals must stay in step with these constants.
constexpr int kEnglish = 0;
constexpr int kFrench = 1;

// A row as written; nothing for a field the refresh leaves as it was.
struct Row {
    // An absent optional is a different expectation from an empty string: absent requires that the
    // display left the field unset, while an empty string would require it to write a blank text.
    std::optional<std::string> caption;
    std::optional<std::string> value;
};
// Both fields are absent. The table test falls back to this row past the end of a case's list, and
// the six-preset FM case uses it for rows in the middle.
const Row kKept{};
// What a row shows for a value the restore does not write (the headset keeps its own).
const std::string kHeadsetKeeps(restoreKeptText(0));
// The expected text comes from the same function family as the page, not from a literal, so these
// tests check where the kept text appears and not how it is worded.
const std::string kHeadsetKeepsFr(restoreKeptText(1));

// One line of the table: the inputs product, tab, firmware and language, a function that fills the
// backup, and the rows that must come out. The cases use positional aggregate initialisation, so
// reordering or inserting a field shifts the arguments of every case below.
struct RowsCase {
    const char* name;
    std::int32_t product;
    int tab;
    int major;
    int minor;
    int language;
    // This may be left empty, in which case backupOf returns a record with only its product and
    // version set.
    std::function<void(Record&)> settings;
    std::vector<Row> rows;  // rows 1..n as written; rows past n are kept
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of RowsCase. Without it a failing case would be printed as raw bytes instead of by its name.
void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

// The settings function runs last, so it sees a record that already has its product and version
// and anything it writes wins. Settings a case does not touch keep the record's defaults, which
// some expectations rely on: the French station guide case never sets Hushwell and expects it to
// read as on.
Record backupOf(const RowsCase& c) {
    Record r;
    r.setDeviceRecognized(c.product);
    r.setDeviceVersionMajor(c.major);
    r.setDeviceVersionMinor(c.minor);
    if (c.settings) c.settings(r);
    return r;
}

// Every switch of the plain rows on, every inverted one on as well (0).
void switchesOn(Record& r) {
    r.setHandsfreeVOX(1);
    r.setIntercomVOX(1);
    // EDR is stored inverted: 0 here is the value that rows show as Enabled, and switchesOff
    // writes 1 to get Disabled. The same holds for the last three setters of this function.
    r.setEdr(0);
    r.setPlc(1);
    r.setBitpoolRate(1);
    r.setSidetone(1);
    r.setMicrophoneBoost(1);
    r.setHushwellControl(0);
    r.setAudioBoost(0);
    r.setAutoGainControl(0);
}

// The opposite of switchesOn, for the normal and the inverted sense.
void switchesOff(Record& r) {
    r.setHandsfreeVOX(0);
    r.setIntercomVOX(0);
    // A 1 means off for the inverted settings, so writing 0 to every field here would produce a
    // mix of Enabled and Disabled rows instead of all Disabled.
    r.setEdr(1);
    r.setPlc(0);
    r.setBitpoolRate(0);
    r.setSidetone(0);
    r.setMicrophoneBoost(0);
    r.setHushwellControl(1);
    r.setAudioBoost(1);
    r.setAutoGainControl(1);
}

// Fills all ten presets in hundredths of a MHz, so 8750 reads 87.5 MHz and 10790 reads 107.9 MHz.
// A 0 is an unset preset and reads Empty; the zeros sit at presets 3, 7 and 8 so that both the
// left and the right column show one.
void presets(Record& r) {
    const std::int32_t f[10] = {8750, 10800, 0, 9000, 10790, 7600, 0, 0, 8800, 9010};
    for (int i = 0; i < 10; ++i) r.setFmRadioPresetsAt_with(i, f[i]);
    // Region 4 is what the FM cases expect to read as Europe in the date row, and the RDS value 1
    // is what they expect as Enabled in row 6.
    r.setFmRadioRegion(4);
    r.setFmRadioRDS(1);
}

// Covers three states with two calls: digits in the first slot, an empty string in the second, and
// a third slot that is never set. The cases that show values expect Empty for both of the last
// two.
void speedDials(Record& r) {
    r.setSpeedDialAt_with(0, std::string("0123"));
    r.setSpeedDialAt_with(1, std::string());
}

// Twenty blanks that stand before every left-column preset. This must be defined above
// kTenPresets, because that vector is built during static initialisation through presetCaption,
// and objects of one source file are initialised in the order they are defined.
const std::string kIndent(20, ' ');

class BackupRows : public ::testing::TestWithParam<RowsCase> {};

// Builds the backup from the case, asks for the rows once and compares every caption and value by
// position. A setting that moves to another row therefore fails even if its text is right.
TEST_P(BackupRows, WritesTheFamilysRowsForTheTabAndFirmware) {
    const RowsCase& c = GetParam();
    const Record backup = backupOf(c);
    const BackupRowsDisplay shown = backupRowsDisplay(c.product, c.tab, backup, c.language);
    for (std::size_t i = 0; i < 6; ++i) {
        // A case lists only its leading rows; the remaining ones up to six are compared with
        // kKept. An empty list thus demands that nothing is written at all, and an unexpected
        // extra row fails the test instead of passing unseen.
        const Row& want = i < c.rows.size() ? c.rows[i] : kKept;
        EXPECT_EQ(shown.captions[i], want.caption) << "caption of row " << i + 1;
        EXPECT_EQ(shown.values[i], want.value) << "value of row " << i + 1;
    }
    // These two checks hold for every case in this table, including the two that select the FM
    // radio tab for products without preset rows. Alignment and date row follow from the FM block
    // being written, not from the selected tab alone; cases that do write it belong in
    // BackupFmRows.
    EXPECT_FALSE(shown.captionsLeftAligned) << "only the FM radio tab aligns captions left";
    EXPECT_FALSE(shown.dateCaption.has_value()) << "only the FM radio tab writes the date row";
}

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique within the suite, so a new case must follow that or the test program stops at start-up.
std::string rowsCaseName(const ::testing::TestParamInfo<RowsCase>& info) { return info.param.name; }

// Firmware steps are tested from both sides, since a version can add, drop or shift rows. For
// 0x2020 version 1.0 gives five rows and 1.1 adds Hushwell as the sixth. For the 0x4D10 group PLC
// is present at 4.0 and 4.1 and gone at 4.2, and at 5.0 Sidetone takes row five and pushes the
// microphone row to six.
INSTANTIATE_TEST_SUITE_P(
    FamiliesTabsAndFirmware, BackupRows,
    // clang-format off
    ::testing::Values(
        // D1 and D4 and D19 write their rows on every tab, the empty model's too.
        RowsCase{"D1_SpeedDialTab", 0x2010, kTabSpeedDial, 1, 0, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"}, {"High Quality A2DP:", "Enabled"}}},
        RowsCase{"D1_Off_French", 0x4030, kTabMain, 1, 0, kFrench, switchesOff,
                 {{"VOX téléphone:", "Désactivé"}, {"EDR (Enhanced Data Rate):", "Désactivé"},
                  {"A2DP haute qualité:", "Désactivé"}}},
        RowsCase{"D4_FmTab", 0x4021, kTabFmRadio, 1, 0, kEnglish, switchesOn, {{"VOX Phone:", "Enabled"}}},
        RowsCase{"D19_EmptyModel", 0x5210, kTabNone, 1, 0, kEnglish,
                 [](Record& r) {
                     // A gain of 12 is expected as Low, and the French case below uses 17 for the
                     // high level. The values between and outside are covered by the transmit gain
                     // test further down.
                     r.setRadioTransmitGain(12);
                     r.setAudioChannelTimeout(30);
                 },
                 {{"Radio Transmit Gain:", "Low"}, {"Audio Channel Timeout:", "30 seconds"}}},
        RowsCase{"D19_French", 0x5210, kTabMain, 1, 0, kFrench,
                 [](Record& r) {
                     r.setRadioTransmitGain(17);
                     r.setAudioChannelTimeout(3);
                 },
                 {{"Gain d'émission radio:", "Élevé"}, {"Délai du canal audio:", "3 secondes"}}},
        RowsCase{"D2_Below11", 0x2020, kTabMain, 1, 0, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"VOX Intercom:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"},
                  {"High Quality A2DP:", "Enabled"}, {"Sidetone:", "Enabled"}}},
        RowsCase{"D2_From11", 0x2020, kTabMain, 1, 1, kEnglish, switchesOff,
                 {{"VOX Phone:", "Disabled"}, {"VOX Intercom:", "Disabled"}, {"EDR (Enhanced Data Rate):", "Disabled"},
                  {"High Quality A2DP:", "Disabled"}, {"Sidetone:", "Disabled"}, {"Hushwell Control™:", "Disabled"}}},
        RowsCase{"D3_TenWordSettings", 0x4310, kTabMain, 1, 0, kEnglish,
                 [](Record& r) {
                     // The words get differing values on purpose: all six rows still show the same
                     // kept text, which proves that the stored value does not leak into a row that
                     // the restore cannot write.
                     r.setBasicSetting82TVOXPhone(1);
                     r.setBasicSetting82TSidetone(0);
                     r.setBasicSetting82TMotionSensorSensitivity(1);
                     r.setBasicSetting82TAudioConcurra(1);
                     r.setBasicSetting82TAudioConcurraSensitivity(3);
                     r.setBasicSetting82TNavigationAppOverlay(0);
                 },
                 // The second unit, which holds these words, is never open: kept.
                 {{"VOX Phone:", kHeadsetKeeps}, {"Sidetone:", kHeadsetKeeps},
                  {"Motion Sensor Sensitivity:", kHeadsetKeeps}, {"Audio Concurra™:", kHeadsetKeeps},
                  {"Intercom-audio Velunde Sensi...:", kHeadsetKeeps}, {"Navigation App Support:", kHeadsetKeeps}}},
        RowsCase{"D5_StationGuideTwo", 0x3030, kTabMain, 1, 0, kEnglish,
                 [](Record& r) {
                     // The kept text is decided row by row. The station guide value is not one a
                     // restore can write, so its row says the headset keeps its own, while
                     // Hushwell in the same backup still shows its stored state, 1 for Disabled.
                     r.setFmStationGuide(2);
                     r.setHushwellControl(1);
                 },
                 // A station guide of 2 is no switch setting: the headset keeps its own.
                 {{"FM Station Guide:", kHeadsetKeeps}, {"Hushwell Control™:", "Disabled"}}},
        RowsCase{"D5_StationGuideOne_French", 0x3060, kTabMain, 1, 0, kFrench,
                 [](Record& r) { r.setFmStationGuide(1); },
                 {{"Guide des stations FM:", "Activé"}, {"Hushwell Control™:", "Activé"}}},
        RowsCase{"D6_MainTabWritesNothing", 0x5410, kTabMain, 1, 0, kEnglish, switchesOn, {}},
        RowsCase{"D6_OtherTabWritesNothing", 0x6A85, kTabNone, 1, 0, kEnglish, switchesOn, {}},
        RowsCase{"D7_BoostOffHushwellOn", 0x5623, kTabMain, 2, 0, kEnglish,
                 [](Record& r) {
                     // The call has to come first because switchesOn writes 0, meaning on, to the
                     // audio boost; the 1 after it turns just that row to Disabled while the other
                     // five stay Enabled. This catches a display that reads one inverted setting
                     // in place of another.
                     switchesOn(r);
                     r.setAudioBoost(1);
                     r.setHushwellControl(0);
                 },
                 {{"Audio Boost:", "Disabled"}, {"VOX Phone:", "Enabled"}, {"VOX Intercom:", "Enabled"},
                  {"High Quality A2DP:", "Enabled"}, {"Sidetone:", "Enabled"}, {"Hushwell Control™:", "Enabled"}}},
        RowsCase{"D7_French", 0x5623, kTabMain, 1, 0, kFrench, switchesOff,
                 {{"Amplification audio:", "Désactivé"}, {"VOX téléphone:", "Désactivé"},
                  {"VOX intercom:", "Désactivé"}, {"A2DP haute qualité:", "Désactivé"},
                  {"Retour de voix:", "Désactivé"}, {"Hushwell Control™:", "Désactivé"}}},
        // The mesh headset's write-back brings back its FM block and speed
        // dials only: these switches stay as the headset has them.
        RowsCase{"D7_FmOnlyWriteBack_French", 0x3217, kTabMain, 1, 0, kFrench, switchesOff,
                 {{"Amplification audio:", kHeadsetKeepsFr}, {"VOX téléphone:", kHeadsetKeepsFr},
                  {"VOX intercom:", kHeadsetKeepsFr}, {"A2DP haute qualité:", kHeadsetKeepsFr},
                  {"Retour de voix:", kHeadsetKeepsFr}, {"Hushwell Control™:", kHeadsetKeepsFr}}},
        RowsCase{"D7_OtherTabWritesNothing", 0x5623, kTabNone, 1, 0, kEnglish, switchesOn, {}},
        RowsCase{"D8_MainTab", 0x4040, kTabMain, 1, 0, kEnglish, switchesOn, {{"Sidetone:", "Enabled"}}},
        RowsCase{"D8_SpeedDialTabWritesNothing", 0x4040, kTabSpeedDial, 1, 0, kEnglish, speedDials, {}},
        RowsCase{"D9", 0x4112, kTabMain, 1, 0, kEnglish, switchesOff,
                 {{"EDR (Enhanced Data Rate):", "Disabled"}, {"High Quality A2DP:", "Disabled"}}},
        RowsCase{"D10", 0x4120, kTabMain, 1, 0, kEnglish, switchesOff,
                 {{"EDR (Enhanced Data Rate):", "Disabled"}, {"High Quality A2DP:", "Disabled"}, {"Sidetone:", "Disabled"},
                  {"Hushwell Control™:", "Disabled"}, {"Auto Gain Control:", "Disabled"}}},
        RowsCase{"D11_Below11", 0x4210, kTabMain, 1, 0, kEnglish,
                 [](Record& r) {
                     // At firmware 1.0 this product has four rows, without motion sensor and
                     // navigation support, and the concurra rows move up to three and four. The
                     // case after it runs 1.1 and expects all six.
                     r.setBasicSetting82TVOXPhone(0);
                     r.setBasicSetting82TSidetone(1);
                     r.setBasicSetting82TAudioConcurra(0);
                     r.setBasicSetting82TAudioConcurraSensitivity(11);
                 },
                 {{"VOX Phone:", kHeadsetKeeps}, {"Sidetone:", kHeadsetKeeps}, {"Audio Concurra™:", kHeadsetKeeps},
                  {"Intercom-audio Velunde Sensi...:", kHeadsetKeeps}}},
        RowsCase{"D11_From11", 0x4210, kTabMain, 1, 1, kEnglish,
                 [](Record& r) { r.setBasicSetting82TMotionSensorSensitivity(3); },
                 {{"VOX Phone:", kHeadsetKeeps}, {"Sidetone:", kHeadsetKeeps},
                  {"Motion Sensor Sensitivity:", kHeadsetKeeps}, {"Audio Concurra™:", kHeadsetKeeps},
                  {"Intercom-audio Velunde Sensi...:", kHeadsetKeeps}, {"Navigation App Support:", kHeadsetKeeps}}},
        RowsCase{"D12_Below12", 0x4D05, kTabMain, 1, 1, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"},
                  {"PLC (Packet Loss Concealment):", "Enabled"}}},
        RowsCase{"D12_From12", 0x4D55, kTabMain, 1, 9, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"}, {"High Quality A2DP:", "Enabled"}}},
        RowsCase{"D12_From20", 0x4D65, kTabMain, 2, 0, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"}, {"High Quality A2DP:", "Enabled"},
                  {"Sidetone:", "Enabled"}}},
        // Below 4.0 the write-back sends the two VOX keys only: EDR is kept.
        RowsCase{"D13_Below40_EdrOff", 0x4D10, kTabMain, 3, 5, kEnglish, [](Record& r) { r.setEdr(1); },
                 {{"VOX Phone:", "Disabled"}, {"VOX Intercom:", "Disabled"}, {"EDR (Enhanced Data Rate):", kHeadsetKeeps}}},
        RowsCase{"D13_Below40_VoxOn", 0x4D10, kTabMain, 3, 5, kEnglish,
                 [](Record& r) {
                     // Turns on the two settings that are written back below 4.0. EDR stays at its
                     // default here and is 1 in the case before, yet both expect the same kept
                     // text, so that row cannot depend on the stored value.
                     r.setHandsfreeVOX(1);
                     r.setIntercomVOX(1);
                 },
                 {{"VOX Phone:", "Enabled"}, {"VOX Intercom:", "Enabled"}, {"EDR (Enhanced Data Rate):", kHeadsetKeeps}}},
        RowsCase{"D13_At40", 0x4D30, kTabMain, 4, 0, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"VOX Intercom:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"},
                  {"PLC (Packet Loss Concealment):", "Enabled"}}},
        RowsCase{"D13_At41", 0x4D40, kTabMain, 4, 1, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"VOX Intercom:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"},
                  {"PLC (Packet Loss Concealment):", "Enabled"}, {"High Quality A2DP:", "Enabled"},
                  {"Microphone Boosting:", "Enabled"}}},
        RowsCase{"D13_At42", 0x4D10, kTabMain, 4, 2, kEnglish, switchesOff,
                 {{"VOX Phone:", "Disabled"}, {"VOX Intercom:", "Disabled"}, {"EDR (Enhanced Data Rate):", "Disabled"},
                  {"High Quality A2DP:", "Disabled"}, {"Microphone Boosting:", "Disabled"}}},
        RowsCase{"D13_At49", 0x4D10, kTabMain, 4, 9, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"VOX Intercom:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"},
                  {"High Quality A2DP:", "Enabled"}, {"Microphone Boosting:", "Enabled"}}},
        RowsCase{"D13_From50_French", 0x4D10, kTabMain, 5, 0, kFrench, switchesOn,
                 {{"VOX téléphone:", "Activé"}, {"VOX intercom:", "Activé"}, {"EDR (Enhanced Data Rate):", "Activé"},
                  {"A2DP haute qualité:", "Activé"}, {"Retour de voix:", "Activé"},
                  {"Amplification du micro:", "Activé"}}},
        RowsCase{"D14_At41", 0x5060, kTabMain, 4, 1, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"VOX Intercom:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"},
                  {"PLC (Packet Loss Concealment):", "Enabled"}, {"High Quality A2DP:", "Enabled"}}},
        RowsCase{"D14_At42", 0x4D20, kTabMain, 4, 2, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"VOX Intercom:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"},
                  {"High Quality A2DP:", "Enabled"}}},
        RowsCase{"D14_From50", 0x5080, kTabMain, 5, 1, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"VOX Intercom:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"},
                  {"High Quality A2DP:", "Enabled"}, {"Sidetone:", "Enabled"}}},
        RowsCase{"D15", 0x4D21, kTabMain, 1, 0, kEnglish, switchesOn, {{"Sidetone:", "Enabled"}}},
        RowsCase{"D16", 0x5011, kTabMain, 1, 0, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"VOX Intercom:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"},
                  {"High Quality A2DP:", "Enabled"}, {"Sidetone:", "Enabled"}}},
        RowsCase{"D17", 0x4D85, kTabMain, 1, 0, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"}, {"High Quality A2DP:", "Enabled"},
                  {"Sidetone:", "Enabled"}}},
        RowsCase{"D18_At41", 0x5020, kTabMain, 4, 1, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"VOX Intercom:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"},
                  {"PLC (Packet Loss Concealment):", "Enabled"}, {"High Quality A2DP:", "Enabled"}}},
        RowsCase{"D18_From50HasNoSidetone", 0x5070, kTabMain, 5, 0, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"VOX Intercom:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"},
                  {"High Quality A2DP:", "Enabled"}}},
        RowsCase{"D20", 0x5536, kTabMain, 1, 0, kEnglish, switchesOff,
                 {{"Audio Boost:", "Disabled"}, {"High Quality A2DP:", "Disabled"}, {"Hushwell Control™:", "Disabled"}}},
        RowsCase{"D21", 0x6000, kTabMain, 1, 0, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"}, {"High Quality A2DP:", "Enabled"},
                  {"Sidetone:", "Enabled"}}},
        RowsCase{"D22", 0x6036, kTabMain, 1, 0, kEnglish, switchesOn,
                 {{"Audio Boost:", "Enabled"}, {"VOX Phone:", "Enabled"}, {"VOX Intercom:", "Enabled"},
                  {"High Quality A2DP:", "Enabled"}, {"Sidetone:", "Enabled"}, {"Hushwell Control™:", "Enabled"}}},
        RowsCase{"D23", 0x6121, kTabMain, 1, 0, kEnglish, switchesOn,
                 {{"EDR (Enhanced Data Rate):", "Enabled"}, {"High Quality A2DP:", "Enabled"}, {"Sidetone:", "Enabled"},
                  {"Hushwell Control™:", "Enabled"}}},
        RowsCase{"D24", 0x6490, kTabMain, 1, 0, kEnglish, switchesOn,
                 {{"VOX Phone:", "Enabled"}, {"EDR (Enhanced Data Rate):", "Enabled"}}},
        RowsCase{"D25", 0x6430, kTabMain, 1, 0, kEnglish, switchesOn, {{"VOX Phone:", "Enabled"}}},
        RowsCase{"D26_UnknownCode", 0x1234, kTabMain, 1, 0, kEnglish, switchesOn, {}},
        RowsCase{"D26_TableOnlyCode", 0x3500, kTabSpeedDial, 1, 0, kEnglish, speedDials, {}},
        // Speed dial: the digits, an empty text and a missing one.
        RowsCase{"SpeedDial", 0x5623, kTabSpeedDial, 1, 0, kEnglish, speedDials,
                 {{"Speed Dial 1: ", "0123"}, {"Speed Dial 2: ", "Empty"}, {"Speed Dial 3: ", "Empty"}}},
        RowsCase{"SpeedDial_French", 0x3110, kTabSpeedDial, 1, 0, kFrench, speedDials,
                 {{"Appel Rapide 1: ", "0123"}, {"Appel Rapide 2: ", "Vide"}, {"Appel Rapide 3: ", "Vide"}}},
        // A CSR unit gets no speed dials back: each stays as the unit has it.
        RowsCase{"SpeedDial_Csr_French", 0x4D10, kTabSpeedDial, 5, 0, kFrench, speedDials,
                 {{"Appel Rapide 1: ", kHeadsetKeepsFr}, {"Appel Rapide 2: ", kHeadsetKeepsFr},
                  {"Appel Rapide 3: ", kHeadsetKeepsFr}}},
        RowsCase{"SpeedDial_D2", 0x2020, kTabSpeedDial, 1, 0, kEnglish,
                 [](Record& r) { r.setSpeedDialAt_with(2, std::string("+4930*#")); },
                 {{"Speed Dial 1: ", kHeadsetKeeps}, {"Speed Dial 2: ", kHeadsetKeeps}, {"Speed Dial 3: ", kHeadsetKeeps}}},
        RowsCase{"SpeedDial_Signs", 0x5412, kTabSpeedDial, 1, 0, kEnglish,
                 [](Record& r) { r.setSpeedDialAt_with(2, std::string("+4930*#")); },
                 {{"Speed Dial 1: ", "Empty"}, {"Speed Dial 2: ", "Empty"}, {"Speed Dial 3: ", "+4930*#"}}},
        RowsCase{"FmTabOfAFamilyWithoutRadio", 0x4120, kTabFmRadio, 1, 0, kEnglish, presets, {}}),
    // clang-format on
    rowsCaseName);

// The FM radio tab: region in the date row, presets in two columns, RDS in row 6.
struct FmCase {
    // A case names only product, tab, language and expected texts. The backup is the same for all
    // of them, the one that presets fills, so differences between cases come from the product, the
    // tab and the language.
    const char* name;
    std::int32_t product;
    int tab;
    int language;
    // Compared exactly, including a trailing blank: some products are expected to write "Radio
    // Region: " and others "Radio Region:". Trimming either form breaks the match.
    std::string dateCaption;
    std::string region;
    // Must hold exactly six rows. The FM test indexes this list directly and does not pad it as
    // the table test does, so a shorter list would be read past its end; rows that stay untouched
    // are spelled out as kKept.
    std::vector<Row> rows;  // rows 1..6 as written
};
// Lives beside FmCase for the same lookup reason as the overload for RowsCase, and makes a failure
// name its case.
void PrintTo(const FmCase& c, std::ostream* os) { *os << c.name; }

// An odd-numbered preset is written whole into the caption field, number and frequency together,
// and its even neighbour goes into the value field of the same row. For preset 1 this gives twenty
// blanks followed by "  1:   87.5 MHz". The number is passed already padded.
std::string presetCaption(const char* number, const std::string& value) { return kIndent + number + ": " + value; }

class BackupFmRows : public ::testing::TestWithParam<FmCase> {};

// Sets no firmware version, so every case runs at the record's default one. Unlike the table test
// it requires the left alignment and the date row, which carries the region here instead of a
// date.
TEST_P(BackupFmRows, WritesRegionPresetsAndRds) {
    const FmCase& c = GetParam();
    Record backup;
    backup.setDeviceRecognized(c.product);
    presets(backup);
    const BackupRowsDisplay shown = backupRowsDisplay(c.product, c.tab, backup, c.language);
    EXPECT_TRUE(shown.captionsLeftAligned);
    EXPECT_EQ(shown.dateCaption, c.dateCaption);
    EXPECT_EQ(shown.dateValue, c.region);
    for (std::size_t i = 0; i < 6; ++i) {
        // Direct indexing is valid only because every FM case supplies six rows; see the rule at
        // FmCase.
        EXPECT_EQ(shown.captions[i], c.rows[i].caption) << "caption of row " << i + 1;
        EXPECT_EQ(shown.values[i], c.rows[i].value) << "value of row " << i + 1;
    }
}

// The texts that the values in presets lead to, two presets per row. Frequencies under 100 MHz
// carry two extra blanks so that they line up with the longer ones: 9000 gives "  90.0 MHz" and
// 10800 gives "108.0 MHz". The six-preset case picks entries 0, 1, 2 and 5 by index, so the order
// matters.
const std::vector<Row> kTenPresets = {
    {presetCaption("  1", "  87.5 MHz"), "  2: 108.0 MHz"}, {presetCaption("  3", "Empty"), "  4:   90.0 MHz"},
    {presetCaption("  5", "107.9 MHz"), "  6:   76.0 MHz"}, {presetCaption("  7", "Empty"), "  8: Empty"},
    {presetCaption("  9", "  88.0 MHz"), "10:   90.1 MHz"}, {"RDS AF (Alternative Frequencies):", "Enabled"},
};

// The FM rows of a product whose write-back sends no FM block: every preset,
// the region and RDS stay as the headset has them.
std::vector<Row> keptPresets(const std::string& kept, const std::string& rds) {
    // The backup still holds real frequencies when these rows are expected, so the kept text has
    // to replace all of them, unset presets included. The RDS caption is a parameter because it
    // changes with the language, while the preset numbers do not.
    return {{presetCaption("  1", kept), "  2: " + kept}, {presetCaption("  3", kept), "  4: " + kept},
            {presetCaption("  5", kept), "  6: " + kept}, {presetCaption("  7", kept), "  8: " + kept},
            {presetCaption("  9", kept), "10: " + kept},  {rds, kept}};
}

// Pairs products that get their FM block back with ones that do not. 0x5060 and 0x5050 share the
// caption with the trailing blank, but only the second shows the stored presets. Two cases use
// kTabNone and still expect the full block, so a selected FM tab is not a precondition for every
// product.
INSTANTIATE_TEST_SUITE_P(
    TenAndSixPresets, BackupFmRows,
    ::testing::Values(FmCase{"D7", 0x5623, kTabFmRadio, kEnglish, "Radio Region:", "Europe", kTenPresets},
                      // These CSR units get no FM block back.
                      FmCase{"D13_BlankAfterColon", 0x4D10, kTabFmRadio, kEnglish, "Radio Region: ", kHeadsetKeeps,
                             keptPresets(kHeadsetKeeps, "RDS AF (Alternative Frequencies):")},
                      FmCase{"D14_BlankAfterColon", 0x5060, kTabFmRadio, kEnglish, "Radio Region: ", kHeadsetKeeps,
                             keptPresets(kHeadsetKeeps, "RDS AF (Alternative Frequencies):")},
                      FmCase{"D14_WithItsBlock", 0x5050, kTabFmRadio, kEnglish, "Radio Region: ", "Europe",
                             kTenPresets},
                      // The families that write the presets on an empty tab model too.
                      FmCase{"D12_EmptyModel", 0x4D15, kTabNone, kEnglish, "Radio Region:", "Europe", kTenPresets},
                      FmCase{"D17_EmptyModel", 0x4D85, kTabNone, kEnglish, "Radio Region:", "Europe", kTenPresets},
                      // The second unit holds the block; it is never open.
                      FmCase{"D3_French", 0x2030, kTabFmRadio, kFrench, "Région Radio:", kHeadsetKeepsFr,
                             keptPresets(kHeadsetKeepsFr, "RDS AF (fréquences alternatives):")},
                      FmCase{"D7_French",
                             0x5623,
                             kTabFmRadio,
                             kFrench,
                             "Région Radio:",
                             "Europe",
                             {{presetCaption("  1", "  87.5 MHz"), "  2: 108.0 MHz"},
                              {presetCaption("  3", "Vide"), "  4:   90.0 MHz"},
                              {presetCaption("  5", "107.9 MHz"), "  6:   76.0 MHz"},
                              {presetCaption("  7", "Vide"), "  8: Vide"},
                              {presetCaption("  9", "  88.0 MHz"), "10:   90.1 MHz"},
                              {"RDS AF (fréquences alternatives):", "Activé"}}},
                      // Six presets: rows 4 and 5 are left as they were.
                      FmCase{"D22_SixPresets",
                             0x6010,
                             kTabFmRadio,
                             kEnglish,
                             "Radio Region:",
                             "Europe",
                             {kTenPresets[0], kTenPresets[1], kTenPresets[2], kKept, kKept, kTenPresets[5]}}),
    [](const ::testing::TestParamInfo<FmCase>& info) { return std::string(info.param.name); });

// Calls backupRowValue directly, because the table cases for this setting show only the kept text
// and so never reach its wording. Values 1 to 3 have words; others such as 0 and 5 appear as plain
// numbers.
TEST(BackupRowValues, MotionSensorShowsDisableLevelWordsOrTheNumber) {
    const std::pair<std::int32_t, std::string> cases[] = {{1, "Disable"}, {2, "Low"}, {3, "High"}, {0, "0"}, {5, "5"}};
    for (const auto& [value, text] : cases) {
        Record r;
        r.setBasicSetting82TMotionSensorSensitivity(value);
        EXPECT_EQ(backupRowValue(BackupRowKind::MS8, r, kEnglish), text) << value;
    }
    Record r;
    r.setBasicSetting82TMotionSensorSensitivity(1);
    // The expected word is the verb form, as "Disable" is in English, and not the Désactivé that
    // the switch rows use. Sharing one text between the two would fail here.
    EXPECT_EQ(backupRowValue(BackupRowKind::MS8, r, kFrench), "Désactiver");
}

// The table cases pin 12 as Low and 17 as High. Both an in-between value and a negative one are
// expected as Medium, so this row, unlike the motion sensor's, never falls back to showing the
// number for them.
TEST(BackupRowValues, TransmitGainOutsideTheThreeLevelsReadsMedium) {
    Record r;
    r.setRadioTransmitGain(15);
    EXPECT_EQ(backupRowValue(BackupRowKind::RTG, r, kEnglish), "Medium");
    r.setRadioTransmitGain(-3);
    EXPECT_EQ(backupRowValue(BackupRowKind::RTG, r, kEnglish), "Medium");
}

TEST(BackupRowValues, ExtremeWordsOfADamagedBackupDoNotOverflow) {
    Record r;
    // The expected text is 11 minus the stored word: 11 - (-2147483648) = 2147483659. That does
    // not fit in 32 bits, so the subtraction has to be done in a wider type, as signed overflow is
    // undefined behaviour in C++.
    r.setBasicSetting82TAudioConcurraSensitivity(INT32_MIN);
    EXPECT_EQ(backupRowValue(BackupRowKind::IV8, r, kEnglish), "2147483659");
    // The timeout is shown as stored, sign included. The smallest 32-bit value has no positive
    // counterpart in the same type, so this also guards against formatting that negates the number
    // first.
    r.setAudioChannelTimeout(INT32_MIN);
    EXPECT_EQ(backupRowValue(BackupRowKind::ACT, r, kEnglish), "-2147483648 seconds");
}

// The table checks the text function alone. Each control character or separator becomes one blank,
// so "\r\n" gives two, and each stray byte becomes one replacement character. The length limit
// counts characters and not bytes: a text of limit minus one x's plus "ä" fits although "ä" takes
// two bytes, and only the newline after it brings the ellipsis.
TEST(BackupRowValues, ASpeedDialIsOneLineAndLeftWholeForTheFieldToElide) {
    // Twenty characters but sixty bytes in UTF-8, so any cut or count by bytes would shorten it.
    // It serves twice: the text function returns it whole, and the row check below refuses it
    // because full-width digits are not dial characters.
    const std::string fullWidth20 = "０１２３４５６７８９０１２３４５６７８９";
    // clang-format off
    const std::pair<std::string, std::string> cases[] = {
        {std::string(200, '7'), std::string(200, '7')},
        {"ää" + std::string(30, '1'), "ää" + std::string(30, '1')},
        {fullWidth20, fullWidth20},
        {"😀+4930", "😀+4930"},
        {"+49\n30", "+49 30"},
        {"12\r\n34\t5", "12  34 5"},
        {"1\u20282\u20293\u00854\x7f" "5", "1 2 3 4 5"},  // line and paragraph separators, NEL, DEL
        {std::string(300, '9'), std::string(kBackupSpeedDialLongestText, '9') + "…"},
        {std::string(kBackupSpeedDialLongestText - 1, 'x') + "ä\n", std::string(kBackupSpeedDialLongestText - 1, 'x') + "ä…"},
        // Stray bytes, a sequence broken by a plain character, one cut at the end.
        {std::string("1\xff\x80" "2\xe3" "A" "\xe3\x80"), "1\uFFFD\uFFFD" "2\uFFFD" "A\uFFFD\uFFFD"},
    };
    // clang-format on
    for (const auto& [stored, shown] : cases) EXPECT_EQ(backupSpeedDialText(stored), shown) << stored;

    // What the speed-dial page would refuse stays as the headset has it; a
    // longer number of dial characters is cut to the twenty the headset holds.
    Record r;
    r.setSpeedDialAt_with(0, std::string("+49\n30"));
    r.setSpeedDialAt_with(1, fullWidth20);
    // Twenty-five plain digits are acceptable apart from their length, so the row shows the first
    // twenty, without an ellipsis, to match what the restore leaves in the headset.
    r.setSpeedDialAt_with(2, std::string(25, '9'));
    // This product shows stored speed dials in the table above. With one such as 0x4D10 every row
    // would read as kept whatever the backup holds, and the first two checks would prove nothing.
    const BackupRowsDisplay rows = backupRowsDisplay(0x5623, kTabSpeedDial, r, kEnglish);
    EXPECT_EQ(rows.values[0], kHeadsetKeeps);
    EXPECT_EQ(rows.values[1], kHeadsetKeeps);
    EXPECT_EQ(rows.values[2], std::string(20, '9'));
}

TEST(BackupRowValues, PresetsAboveTenThousandAndNegativeOnesAreWrittenWhole) {
    // The padding is chosen from the stored number, with the step at 10000. At 10000 there are no
    // extra blanks. Even presets have no indent either.
    EXPECT_EQ(backupPresetText(2, 10000, kEnglish), "  2: 100.0 MHz");
    // 99.99 rounds to 100.0 but is still below the step, so the two blanks stay and the text is
    // wider than that of 10000. The check records this, as well as the indent that an odd preset
    // gets.
    EXPECT_EQ(backupPresetText(1, 9999, kEnglish), kIndent + "  1:   100.0 MHz");
    // -5 is -0.05 MHz, which rounds to -0.1 and is padded like other values under the step. The
    // number 10 fills its column with a single digit more than the others, so it has no blank pair
    // in front.
    EXPECT_EQ(backupPresetText(10, -5, kEnglish), "10:   -0.1 MHz");
}

// Walks every code of every listed range into one set, so an overlap shows up both between two
// families and inside a single one.
TEST(BackupRowsFamilies, EveryCodeBelongsToOneFamilyAtMost) {
    std::set<int> seen;
    for (const BackupRowsFamilyCodes& family : kBackupRowsFamilyCodes) {
        for (const CodeRange& range : family.codes) {
            // A range with its ends swapped would make the loop below run zero times and hide its
            // codes from the duplicate check, so the test stops here instead of going on.
            ASSERT_LE(range.lo, range.hi);
            // The counter is an int, so it can step past 0xFFFF and the loop still ends for a
            // range that reaches the top of the 16-bit codes.
            for (int code = range.lo; code <= range.hi; ++code) {
                EXPECT_TRUE(seen.insert(code).second) << std::hex << "0x" << code << " is listed twice";
            }
        }
    }
    // The table-only products are no family's.
    for (const CodeRange& r : kRestoreLaidOutLikeD6Codes) EXPECT_EQ(seen.count(r.lo), 0u) << std::hex << r.lo;
    // As in the loop before, only the first code of each range is looked up, so a range that
    // starts outside the families but runs into one would not be noticed here.
    for (const CodeRange& r : kRestoreTableWithEveryRowCodes) EXPECT_EQ(seen.count(r.lo), 0u) << std::hex << r.lo;
    // The lookup itself is tested on neighbouring codes where the answer changes: 0x321A against
    // 0x321B and 0x6A0B against 0x6A0C. Moving either edge by one code in the tables makes one of
    // these four fail.
    EXPECT_EQ(backupRowsFamily(0x321B), BackupRowsFamily::D6);
    EXPECT_EQ(backupRowsFamily(0x321A), BackupRowsFamily::D7);
    EXPECT_EQ(backupRowsFamily(0x6A0B), BackupRowsFamily::D26);
    EXPECT_EQ(backupRowsFamily(0x6A0C), BackupRowsFamily::D6);
}

}  // namespace
}  // namespace vl
