/*
 * Checks the row lists of the mesh units over firmware, speaker type and FM flag, then how single
 * rows read and write packed words and affect each other. Two tables of expected lists run through
 * one shared loop. The other tests attach a unit through a fixture and then compare the item
 * shown, the stored value and the enabled state after each change. Some rows depend on the working
 * record as well as on the attached headset, so items and texts are fetched again after a write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "record/KUVOBluetoothDeviceData.h"
#include "row_list_check.h"
#include "settings/all/all_settings_rows.h"
#include "w62_tokens.h"

namespace {

using vl::AllSettingsRow;
using vl::RowChoiceInputs;
using vl::test::headsetOf;

// One expected list. The row string comes last because it is the result of the values before it.
struct MeshListCase {
    int code;
    int major, minor, secondary;
    // Where the type matters, 0 to 7 select one list, while 8 and -1 select the one with the
    // accessory rows. Units such as 0x3215 give the same list for 0 and -1.
    int speakerType;
    // In these tables 4 removes FMG from the 0x3211 lists, but 0x3215, 0x3217, 0x3218, 0x321A and
    // 0x3264 keep it at 4.
    int fm;  // fmRadioShowAndHide
    const char* rows;
};

// The block of rows shared by many lists. The variants differ by one row: COMMON_VA inserts VA
// after HDV, and NO_FM leaves out FMG. As literals they join with the text around them, so the
// spaces in the tables are needed to keep tokens apart.
#define COMMON "VPh VIc BIAC HDI HDV VPr ST HC FMG VS SVC AVVM IAVS"
#define COMMON_VA "VPh VIc BIAC HDI HDV VA VPr ST HC FMG VS SVC AVVM IAVS"
#define NO_FM "VPh VIc BIAC HDI HDV VPr ST HC VS SVC AVVM IAVS"
#define ACCESSORIES "MIC SPK EQ6"

// Every list and row count of the mesh units with accessory lists.
const MeshListCase kAccessoryLists[] = {
    {0x3215, 1, 0, 0, 0, 3, "HL AB HDSA EQ6 VPh VIc BIAC HDI VPr ST HC FMG VS SVC AVVM IAVS"},
    {0x3215, 9, 9, 0, -1, 4, "HL AB HDSA EQ6 VPh VIc BIAC HDI VPr ST HC FMG VS SVC AVVM IAVS"},
    {0x3211, 1, 2, 0, 0, 4, "HL EQ6 " NO_FM},
    {0x3211, 1, 3, 0, 7, 4, "HL EQ6 " NO_FM " MRO"},
    {0x3211, 4, 3, 0, 0, 4, "HL EQ6 " NO_FM " MRO AB2"},
    {0x3211, 4, 2, 0, -1, 4, "HL " ACCESSORIES " " NO_FM " MRO"},
    {0x3211, 4, 3, 5, 8, 4, "HL " ACCESSORIES " " NO_FM " MRO -"},  // 4.3.x counts as 4.3
    {0x3211, 1, 0, 0, 0, 3, "HL EQ6 " COMMON},
    {0x3211, 4, 3, 0, 0, 3, "HL EQ6 " COMMON " MRO AB2"},
    {0x3211, 1, 0, 0, 8, 3, "HL " ACCESSORIES " " COMMON},
    {0x3211, 4, 3, 0, 8, 3, "HL " ACCESSORIES " " COMMON " MRO -"},
    {0x3132, 1, 0, 0, 0, 3, "ULh EQ4 " COMMON},
    {0x3134, 1, 0, 0, 9, 3, "ULh EQ4 " COMMON},
    {0x3132, 1, 1, 0, 0, 3, "UL EQ6 AB2o " COMMON_VA " MRO"},
    {0x3132, 1, 3, 0, 0, 3, "UL EQ6 AB2o " COMMON_VA " MRO AB2"},
    {0x3132, 1, 4, 0, 0, 3, "UL EQ6 AB2 " COMMON_VA " MRO AB2 -"},
    {0x3132, 1, 1, 0, 8, 3, "UL " ACCESSORIES " AB2o " COMMON_VA},
    {0x3134, 1, 3, 0, 8, 3, "UL " ACCESSORIES " AB2o " COMMON_VA " MRO"},
    {0x3134, 1, 4, 0, 8, 3, "UL " ACCESSORIES " AB2 " COMMON_VA " MRO -"},
    {0x3210, 1, 0, 0, 0, 3, "ULh EQ4 " COMMON},
    {0x3210, 1, 1, 0, 0, 3, "UL EQ6 AB " COMMON_VA " MRO"},
    {0x321C, 2, 2, 0, 0, 3, "UL EQ6 AB " COMMON_VA " MRO -"},
    {0x3218, 2, 1, 0, 8, 3, "UL " ACCESSORIES " AB " COMMON_VA},
    {0x3218, 2, 2, 0, 8, 4, "UL " ACCESSORIES " AB " COMMON_VA " MRO"},
    {0x3900, 1, 0, 0, 0, 3, "ULh EQ4 " COMMON},
    {0x3900, 3, 0, 0, 0, 3, "UL EQ6 AB " COMMON_VA " MRO"},
    {0x3900, 3, 0, 0, 8, 3, "UL " ACCESSORIES " AB " COMMON_VA},
    {0x3223, 1, 0, 0, 0, 4, "UL SPK EQ6 AB VPh VIc BIAC HDI HDV VA VPr ST HC VS SVC AVVM IAVS MRO"},
    {0x3214, 2, 4, 0, 0, 3, "HL EQ6 " COMMON},
    {0x3214, 2, 5, 0, 0, 3, "HL EQ6 " COMMON " VA MRO"},
    {0x3214, 2, 4, 0, 8, 3, "HLu " ACCESSORIES " " COMMON},
    {0x3214, 2, 5, 0, 8, 3, "HLu " ACCESSORIES " " COMMON " VA MRO"},
};

// Every list and row count of the remaining mesh units.
const MeshListCase kRemainingLists[] = {
    {0x3217, 2, 0, 0, 0, 3, "HL EQ6 " COMMON " MROw SPK"},
    {0x3217, 2, 1, 0, 0, 3, "HL EQ6 " COMMON " MROw"},
    {0x3217, 2, 4, 0, 0, 3, "HL EQ6 " COMMON " MROw"},
    {0x3217, 2, 5, 0, 7, 3, "HL EQ6 " COMMON " MROw SPK"},
    {0x3217, 2, 0, 0, 8, 3, "HLu " ACCESSORIES " " COMMON " MROw -"},
    {0x3217, 2, 1, 0, -1, 3, "HLu " ACCESSORIES " " COMMON " MROw"},
    {0x3217, 3, 0, 0, 8, 4, "HLu " ACCESSORIES " " COMMON " MROw"},
    {0x3212, 1, 1, 0, 0, 3, "UL EQ6 AB " COMMON_VA " MRO"},
    {0x3216, 1, 2, 0, 0, 3, "UL EQ6 AB " COMMON_VA " MRO -"},
    {0x3212, 1, 1, 0, 8, 3, "UL " ACCESSORIES " AB " COMMON_VA},
    {0x3216, 1, 2, 0, 8, 3, "UL " ACCESSORIES " AB " COMMON_VA " MRO"},
    {0x3219, 1, 0, 0, 0, 3, "UL EQ6 AB " COMMON_VA " MRO -"},
    {0x3219, 1, 0, 0, 8, 3, "UL " ACCESSORIES " AB " COMMON_VA " MRO"},
    {0x321A, 1, 1, 0, 0, 3, "HLt HELM2 EQTZ AB " COMMON_VA " MRO"},
    {0x321A, 1, 2, 0, 8, 4, "HLt HELM3 EQTZ AB " COMMON_VA " MRO"},
    {0x3232, 1, 0, 0, 0, 3, "HLt EQTZ AB " COMMON_VA " MRO"},
    {0x3233, 1, 0, 0, 8, 3, "HLt EQTZ AB " COMMON_VA " MRO"},
    {0x3264, 2, 0, 0, 0, 4, "HLt EQTZ AB " COMMON_VA " MRO"},
    {0x3154, 1, 1, 0, 0, 3, "ULh EQ4 AB " COMMON_VA " MRO"},
    {0x3148, 1, 2, 0, 8, 3, "ULh EQ4 AB " COMMON_VA " MRO -"},
    {0x3260, 1, 0, 0, 0, 3, "HL EQ4 VPh VIc HDI HDV VPr ST HC FMG VS SVC AVVM IAVS"},
    {0x321D, 1, 0, 0, 8, 3, "HL EQ4 VPh VIc HDI HDV VPr ST FMG VS"},
    {0x3170, 1, 1, 0, 0, 3, "ULh EQ4 " COMMON},
    {0x3170, 1, 2, 0, 0, 3, "ULh EQ4 " COMMON " MRO"},
    {0x3170, 1, 5, 0, 8, 3, "ULh EQ4 " COMMON " MRO"},
    {0x3170, 1, 6, 3, 0, 3, "ULh EQ4 " COMMON " MRO SPK"},
};

// Takes a half-open pointer range so that tables of different length can share it; end is not
// read.
void expectMeshLists(const MeshListCase* begin, const MeshListCase* end) {
    for (const MeshListCase* c = begin; c != end; ++c) {
        // The record lives for one pass of the loop, which is long enough because the inputs
        // pointing at it are used within the same pass.
        const KUVOBluetoothDeviceData data = headsetOf(c->code, c->major, c->minor, c->secondary);
        RowChoiceInputs in{
            .deviceTarget = c->code, .data = &data, .fmRadioShowAndHide = c->fm, .device74SpeakerType = c->speakerType};
        // The numbers of the case are added to any failure below, since all cases fail at the same
        // source line.
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << c->code << std::dec << " " << c->major << "." << c->minor
                                        << "." << c->secondary << " speaker type " << c->speakerType << " fm "
                                        << c->fm);
        vl::test::expectRows(in, vl::test::w62Tokens(), c->rows);
    }
}

TEST(MeshLists, AccessoryListsByProductFirmwareSpeakerTypeAndFmFlag) {
    expectMeshLists(std::begin(kAccessoryLists), std::end(kAccessoryLists));
}

TEST(MeshLists, RemainingUnitsByProductFirmwareAndSpeakerType) {
    expectMeshLists(std::begin(kRemainingLists), std::end(kRemainingLists));
}

using MeshRows = vl::test::W62Rows;

TEST_F(MeshRows, LanguageListOfThe3217FollowsTheWorkingRecordsFirmware) {
    attach(0x3217, 2, 5);
    // The attached headset says 2.5 but the working record says 2.3, and the list must follow the
    // latter.
    current.setDeviceVersionMajor_Minor(2, 3);
    const auto older = items(0);
    EXPECT_EQ(older.at(6), "Russian");
    EXPECT_EQ(older.at(10), "Brazilian Portuguese");
    EXPECT_EQ(std::count(older.begin(), older.end(), "Polish"), 0);
    // Czech is stored as code 11 by the older firmware and reads back as item 9.
    change(0, 9);
    // The language takes the low four bits of word 3, so the rest is masked off. Item and code
    // differ: item 9 is stored as 11.
    EXPECT_EQ(current.basicSetting82T(3) & 0xF, 11);
    EXPECT_EQ(shown(0), 9);

    current.setDeviceVersionMajor_Minor(2, 4);
    const auto newer = items(0);
    EXPECT_EQ(newer.at(10), "Polish");
    EXPECT_EQ(std::count(newer.begin(), newer.end(), "Russian"), 0);
    change(0, 10);
    EXPECT_EQ(shown(0), 10);
    // The same position was Russian in the older list, so a fixed table from item to code would
    // store the wrong language here.
    change(0, 6);  // Chinese, stored as the newer firmware's code 7
    EXPECT_EQ(current.basicSetting82T(3) & 0xF, 7);
    // If nothing were selected, -1 would become a huge index and at() would throw, so the test
    // fails instead of reading out of range.
    EXPECT_EQ(newer.at(static_cast<std::size_t>(shown(0))), "Chinese");
}

TEST_F(MeshRows, LanguageOfThe3217AccessoryListReachesTheHeadsetAsChosen) {
    attach(0x3217, 2, 4, 8);
    ASSERT_EQ(vl::labelFor(*at(0).kind, vl::kEnglish), "Headset Language");
    // The label is the same as in the other list, but speaker type 8 gives the row its own
    // information text.
    EXPECT_EQ(at(0).kind->info.op, "stringInformationUnitLanguage");
    const auto names = items(0);
    // Each item is written and read back, which catches two languages sharing a code or a code
    // without an item.
    for (int item = 0; item < static_cast<int>(names.size()); ++item) {
        change(0, item);
        EXPECT_EQ(shown(0), item) << names[static_cast<std::size_t>(item)];
    }
    current.setDeviceVersionMajor_Minor(2, 3);
    EXPECT_EQ(items(0).at(9), "Czech");
    change(0, 9);
    EXPECT_EQ(current.basicSetting82T(3) & 0xF, 11);
}

TEST_F(MeshRows, SpeakerWordBitOf3170SetsAndClearsBitZeroOfWordFour) {
    attach(0x3170, 1, 6);
    // Two rows, the 13 of COMMON at 2 to 14 and MRO at 15 come first, so the speaker row that
    // firmware 1.6 adds is at 16.
    const int speakers = 16;
    ASSERT_EQ(items(speakers), (std::vector<std::string>{"KUVO HD Speakers", "Tessaro Vimm Speakers"}));
    // 0x120 has bits set above the selection field and zero within it. The checks that follow show
    // that a change touches bit 0 and keeps the others.
    current.setBasicSetting82At_with(4, 0x120);
    EXPECT_EQ(shown(speakers), 0);
    EXPECT_TRUE(change(speakers, 1)) << "the table reloads";
    EXPECT_EQ(current.basicSetting82T(4), 0x121);
    EXPECT_EQ(shown(speakers), 1);
    // With Tessaro Vimm chosen the equalizer offers the music presets and their text.
    EXPECT_EQ(items(1).front(), "Music Balance");
    EXPECT_EQ(vl::informationFor(at(1), vl::kEnglish).boxSize, 6);
    EXPECT_EQ(at(1).kind->info.op, "stringInformationAudioEqualizerTZ");
    EXPECT_TRUE(change(speakers, 0));
    EXPECT_EQ(current.basicSetting82T(4), 0x120);
    EXPECT_EQ(items(1).front(), "Off");
    EXPECT_EQ(vl::informationFor(at(1), vl::kEnglish).boxSize, 4);
    // Other bits of the selection field stay; the row then shows item 0.
    current.setBasicSetting82At_with(4, 0x4);
    change(speakers, 1);
    // Setting bit 0 of 4 gives 5. The row shows item 1 when the whole field equals 1, so 5 still
    // reads as item 0.
    EXPECT_EQ(current.basicSetting82T(4), 0x5);
    EXPECT_EQ(shown(speakers), 0);
    EXPECT_FALSE(change(speakers, -1)) << "no selection writes nothing";
    EXPECT_EQ(current.basicSetting82T(4), 0x5);
}

TEST_F(MeshRows, EqualizerOf3170BelowFirmware16StaysPlain) {
    attach(0x3170, 1, 5);
    // The selection is 1, which brings the music presets from 1.6 on. At 1.5 there is no speaker
    // row and the value is ignored.
    current.setBasicSetting82At_with(4, 1);
    EXPECT_EQ(items(1).front(), "Off");
    EXPECT_EQ(at(1).kind->info.op, "stringInformationAudioEqualizer");
}

TEST_F(MeshRows, HelmetOf321AGainsAThirdItemFromFirmware12) {
    attach(0x321A, 1, 1);
    // The setter adds 8 to its argument: 0, 1 and 2 are stored as 8, 9 and 10.
    current.SetBasicSetting74SpeakerAccessorySelect(2);  // stored as 10
    ASSERT_EQ(current.GetBasicSetting74SpeakerAccessorySelect(), 10);
    EXPECT_EQ(items(1).size(), 2u);
    // Two items end at index 1, so a stored 10 maps past the end of the list and no item is
    // marked.
    EXPECT_GE(shown(1), static_cast<int>(items(1).size())) << "10 selects nothing below 1.2";
    EXPECT_FALSE(change(1, 1)) << "no reload";
    // Choosing item 1 stores 9, which replaces the value that had no item.
    EXPECT_EQ(current.GetBasicSetting74SpeakerAccessorySelect(), 9);
    EXPECT_EQ(shown(1), 1);
    attach(0x321A, 1, 2);
    current.SetBasicSetting74SpeakerAccessorySelect(2);
    EXPECT_EQ(items(1).back(), "R.SKYMARCH / R.SKYFIELD");
    // The same stored 10 now has an item: the third one, at index 2.
    EXPECT_EQ(shown(1), 2);
}

TEST_F(MeshRows, HdIntercomOf321DLeavesAudioVelundeAlone) {
    attach(0x321D, 1, 0);
    // Starts at 1 so that an unwanted clear by either HD row would be noticed.
    current.SetBasicSetting62WAudioVelunde(1);
    EXPECT_FALSE(change(4, 0)) << "HD Intercom does not reload";
    EXPECT_EQ(current.GetBasicSetting62WHDIntercom(), 1);
    EXPECT_EQ(current.GetBasicSetting62WAudioVelunde(), 1);
    EXPECT_FALSE(change(5, 0));
    EXPECT_EQ(current.GetBasicSetting74THDVoice(), 1);
    EXPECT_EQ(current.GetBasicSetting62WAudioVelunde(), 1);
}

TEST_F(MeshRows, HdRowsOf3260ClearAudioVelundeWithoutAConcurraRow) {
    attach(0x3260, 1, 0);
    // Rows 4 and 5 are HD Intercom and HD Voice. The value is set back to 1 before each, as the
    // first row clears it.
    for (int row : {4, 5}) {
        current.SetBasicSetting62WAudioVelunde(1);
        EXPECT_TRUE(change(row, 0)) << row;
        EXPECT_EQ(current.GetBasicSetting62WAudioVelunde(), 0) << row;
    }
    current.SetBasicSetting62WAudioVelunde(1);
    EXPECT_TRUE(change(4, 1)) << "switched off it still reloads";
    // Only switching an HD row on clears the value; switching it off leaves the 1 in place.
    EXPECT_EQ(current.GetBasicSetting62WAudioVelunde(), 1);
}

TEST_F(MeshRows, ConcurraSwitchesBothHdRowsOff) {
    attach(0x3132, 1, 1);
    // Both HD rows start on, so the Disable shown below is the work of the Concurra change.
    current.SetBasicSetting62WHDIntercom(1);
    current.SetBasicSetting74THDVoice(1);
    EXPECT_TRUE(change(5, 0));
    EXPECT_EQ(current.GetBasicSetting62WAudioVelunde(), 1);
    EXPECT_EQ(shown(6), 1) << "HD Intercom shows Disable";
    EXPECT_EQ(shown(7), 1) << "HD Voice shows Disable";
    EXPECT_TRUE(change(5, 1));
    EXPECT_EQ(current.GetBasicSetting62WHDIntercom(), 0) << "switching it off brings nothing back";
}

TEST_F(MeshRows, HdSpeakerAccessoryOf3215RulesAudioBoostAndEqualizer) {
    attach(0x3215, 1, 0);
    // This list has Audio Boost, HD Speaker Accessory and Audio Equalizer right after the language
    // row, and no HD Voice row.
    const int boost = 1, accessory = 2, equalizer = 3;
    EXPECT_TRUE(enabled(boost));
    EXPECT_FALSE(enabled(equalizer));
    EXPECT_TRUE(change(accessory, 0)) << "the accessory reloads the table";
    EXPECT_FALSE(enabled(boost));
    EXPECT_TRUE(enabled(equalizer));
    // A status other than 0 locks the accessory row itself; setting it back to 0 frees the row
    // again.
    in.deviceInfoStatus = 3;
    EXPECT_FALSE(enabled(accessory));
    in.deviceInfoStatus = 0;
    EXPECT_TRUE(enabled(accessory));
    // HD Voice shares the accessory's bit: Concurra on switches the accessory off.
    EXPECT_TRUE(change(6, 0));
    EXPECT_EQ(shown(accessory), 1);
    EXPECT_TRUE(enabled(boost));
    EXPECT_FALSE(enabled(equalizer));
}

TEST_F(MeshRows, AccessoryRowsMapTheStoredSelections) {
    attach(0x3211, 1, 3, 8);
    // Speaker type 8 puts the microphone and speaker rows before the equalizer, which moves it
    // from 1 to 3.
    const int mic = 1, speakers = 2, equalizer = 3;
    current.SetBasicSetting74MicAccessorySelect(0);  // stored 8
    // The microphone row runs against the stored order: 8 is item 1 and 9 is item 0. The speaker
    // row below runs with it, 8 being item 0 and 9 item 1.
    EXPECT_EQ(shown(mic), 1);
    current.SetBasicSetting74MicAccessorySelect(1);  // stored 9
    EXPECT_EQ(shown(mic), 0);
    // Word 4 holds the speaker selection in its lowest bits and the microphone selection from bit
    // 4, so 0x30 is microphone 3 with speaker 0.
    current.setBasicSetting82At_with(4, 0x30);  // 3 in the microphone field
    EXPECT_EQ(shown(mic), 0) << "any selection but 8 is the accessory";
    change(mic, 1);
    EXPECT_EQ(current.GetBasicSetting74MicAccessorySelect(), 8);

    EXPECT_TRUE(change(speakers, 1));
    EXPECT_EQ(current.GetBasicSetting74SpeakerAccessorySelect(), 9);
    EXPECT_EQ(items(equalizer).front(), "Music Balance") << "the accessory list's music presets follow 9";
    EXPECT_EQ(shown(speakers), 1);
    change(speakers, 0);
    EXPECT_EQ(current.GetBasicSetting74SpeakerAccessorySelect(), 8);
    EXPECT_EQ(shown(speakers), 0);
    EXPECT_EQ(items(equalizer).front(), "Off");
    // The type 0-7 lists take the music presets for the selection 1, not 9.
    attach(0x3211, 1, 3, 0);
    // Written to the word directly because the setter adds 8 and could not store a plain 1.
    current.setBasicSetting82At_with(4, 9);
    EXPECT_EQ(items(1).front(), "Off");
    current.setBasicSetting82At_with(4, 1);
    EXPECT_EQ(items(1).front(), "Music Balance");
}

TEST_F(MeshRows, AudioBoostOf3132FollowsSpeaker8AndFirmware14) {
    attach(0x3132, 1, 3, 8);
    // With type 8 the list begins UL MIC SPK EQ6, which puts Audio Boost at 4.
    const int boost = 4;
    current.SetBasicSetting74SpeakerAccessorySelect(0);  // stored 8
    // Below 1.4 a speaker selection of 8 disables Audio Boost; the same selection leaves it
    // enabled at 1.4.
    EXPECT_FALSE(enabled(boost));
    EXPECT_EQ(at(boost).kind->info.op, "stringInformationAudioBoost2_old");
    attach(0x3132, 1, 4, 8);
    current.SetBasicSetting74SpeakerAccessorySelect(0);
    EXPECT_TRUE(enabled(boost));
    EXPECT_EQ(at(boost).kind->info.op, "stringInformationAudioBoost2");
    current.setBasicSetting82At_with(4, 1);
    EXPECT_EQ(at(boost).kind->info.op, "stringInformationAudioBoost2_old") << "the selection 1 keeps the old text";
    // The second Audio Boost of the type 0-7 list is off while the selection is 8.
    attach(0x3132, 1, 3, 0);
    current.SetBasicSetting74SpeakerAccessorySelect(0);
    // 18 is the Audio Boost after MRO: three rows, the 14 of COMMON_VA and MRO come before it.
    // Position 2 holds the first one.
    EXPECT_FALSE(enabled(18));
    current.SetBasicSetting74SpeakerAccessorySelect(1);
    EXPECT_TRUE(enabled(18));
}

TEST_F(MeshRows, InformationTextsTakeTheirFillIns) {
    // Stands in for the real texts so that the result shows just the fill-ins. Operations other
    // than these two get an empty text.
    vl::setInformationTextSource([](std::string_view op, int, const KUVOBluetoothDeviceData&) -> std::string {
        if (op == "stringInformationVOXIntercom") return "[%@] %@";
        if (op == "stringInformationHDIntercom") return "[%@]";
        return {};
    });
    attach(0x3217, 2, 5);
    // Each placeholder receives the row's label, and a text with two of them gets it twice.
    EXPECT_EQ(vl::informationFor(at(3), vl::kEnglish).text, "[VOX Intercom] VOX Intercom");
    EXPECT_EQ(vl::informationFor(at(3), vl::kEnglish).boxSize, 4);
    // The label filled in follows the language asked for, not the one of the text.
    EXPECT_EQ(vl::informationFor(at(5), vl::kJapanese).text, "[HDインターコム]");
    EXPECT_EQ(vl::informationFor(at(15), vl::kEnglish).boxSize, 4) << "the wide Mesh Reach-Out box";
    // The source is shared beyond this fixture, so it is reset for later tests. The checks above
    // are EXPECTs, which let a failing run still get here.
    vl::setInformationTextSource(nullptr);
}

}  // namespace
