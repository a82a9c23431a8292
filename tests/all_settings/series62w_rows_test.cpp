/*
 * Checks the row lists of the 0x31xx, 0x33xx and 0x38xx units, then the rules between rows: which
 * switch disables, clears or reloads what, and how stored values map to items. The list table runs
 * through expectLists with the tokens from w62Tokens. The other tests use the W62Rows fixture:
 * attach picks a device and firmware, after which rows are changed and queried by index through
 * its helpers. Those indices follow the lists in the table and have to be moved with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/link_log.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "row_list_check.h"
#include "settings/all/all_settings_rows.h"
#include "w62_tokens.h"

namespace {

using vl::AllSettingsRow;
using vl::RowChoiceInputs;

// HD_HEAD leaves out AB and FMG. Its lists carry AB after TAIL, and they name FMG separately
// because 0x3110 drops it with flag 4 while 0x3146 keeps it. CLASSIC_CONCURRA includes FMG for
// either flag value.
#define TAIL "VS SVC AVVM IAVS VC"
#define CLASSIC_CONCURRA "AB VPh VIc BIAC HDI VPr HQ ST HC FMG"
#define HD_HEAD "VPh VIc BIAC HDI VPr HQ ST HC"

// The 62W series, the DMESTA units and the small 62W-family units.
const vl::test::ListCase kLists[] = {
    {0x3110, 1, 0, 3, "AB VPh VIc HDI VPr HQ ST HC FMG GM " TAIL},
    {0x3112, 1, 0, 3, "AB VPh VIc HDI VPr HQ ST HC FMG GM " TAIL},
    {0x3114, 0, 9, 3, "AB VPh VIc HDI VPr HQ ST HC FMG GM " TAIL},
    {0x3110, 1, 1, 3, CLASSIC_CONCURRA " GM " TAIL},
    {0x3112, 2, 9, 3, CLASSIC_CONCURRA " GM " TAIL},
    {0x3114, 1, 1, 4, CLASSIC_CONCURRA " GM " TAIL},
    {0x3112, 3, 0, 3, CLASSIC_CONCURRA " " TAIL},
    {0x3114, 5, 0, 3, CLASSIC_CONCURRA " " TAIL},
    {0x3110, 2, 1, 3, "UL " CLASSIC_CONCURRA " GM " TAIL},
    {0x3116, 1, 9, 3, "UL " CLASSIC_CONCURRA " GM " TAIL},
    {0x3110, 3, 0, 4, "UL " CLASSIC_CONCURRA " " TAIL},
    {0x3116, 2, 0, 3, "UL " CLASSIC_CONCURRA " " TAIL},
    {0x3140, 1, 0, 3, "UL " CLASSIC_CONCURRA " " TAIL},
    {0x3118, 1, 0, 3, "UL AB VPh HDI VPr HC FMG VS AVVM IAVS"},
    {0x3110, 3, 4, 3, "UL " HD_HEAD " FMG " TAIL " AB HDSA EQ4 MROw"},
    {0x3110, 3, 4, 4, "UL " HD_HEAD " " TAIL " AB HDSA EQ4 MROw"},
    {0x3110, 3, 3, 3, "UL " HD_HEAD " FMG " TAIL " AB HDSA EQ4"},
    {0x3110, 3, 1, 4, "UL " HD_HEAD " " TAIL " AB HDSA EQ4"},
    {0x3146, 1, 0, 4, "UL " HD_HEAD " FMG " TAIL " AB HDSA EQ4"},
    {0x3112, 3, 1, 4, HD_HEAD " FMG " TAIL " AB HDSA EQ6"},
    {0x3112, 3, 3, 4, HD_HEAD " FMG " TAIL " AB SPK3 EQ6"},
    {0x3320, 1, 0, 3, "UL EQ4 VPh VIc BIAC HDI HDV VPr ST HC FMG VS SVC AVVM IAVS UIL"},
    {0x3310, 1, 0, 3, "UL10 HDSA EQ4 VPh VIc BIAC HDI HDV VPr ST HC FMG VS SVC AVVM IAVS UIL", 0, 2},
    {0x3330, 9, 0, 4, "UL10 HDSA EQ4 VPh VIc BIAC HDI HDV VPr ST HC FMG VS SVC AVVM IAVS UIL", 0, 1},
    {0x3136, 1, 0, 4, "UL VPr ST FMG AVVM IAVS"},
    {0x3802, 1, 0, 3, "UL VPr ST FMG AVVM IAVS"},
    {0x3800, 1, 0, 3, "UL VPr ST FMG MIVS MRO"},
    {0x3142, 1, 0, 3, "UL ST FMG ACVM MST FMR SPC"},
    {0x3143, 2, 0, 4, "UL ST FMG ACVM MST FMR SPC"},
    {0x3124, 1, 0, 3, "UL VPr ST FMG VC"},
    {0x3124, 1, 0, 4, "UL VPr ST VC"},
    {0x3144, 1, 0, 3, "UL VPr ST FMG VC"},
    {0x3126, 1, 0, 4, "UL VPr ST VC"},
    {0x3152, 1, 0, 3, "UL VPr ST VC"},
    {0x3128, 1, 0, 3, "CHS VPr ST HC FMG"},
    {0x3128, 1, 0, 4, "CHS VPr ST HC"},
};

// The two extra numbers in the 0x3310 and 0x3330 entries are the secondary version and the
// language-pack type: packs 1 and 2 give UL10, while 0x3320 with pack 0 gives UL.
TEST(Series62WLists, ByProductFirmwareFmFlagAndLanguagePack) { vl::test::expectLists(kLists, vl::test::w62Tokens()); }

using Rows62W = vl::test::W62Rows;

TEST_F(Rows62W, ConcurraOnlyDisablesHdIntercom) {
    // The 1.1 list begins AB VPh VIc BIAC HDI, so the Concurra switch is row 3 and HD Intercom row
    // 4.
    attach(0x3110, 1, 1);
    const int concurra = 3, hdIntercom = 4;
    current.SetBasicSetting62WHDIntercom(1);
    EXPECT_TRUE(enabled(hdIntercom));
    EXPECT_TRUE(change(concurra, 0)) << "the table reloads";
    EXPECT_FALSE(enabled(hdIntercom));
    EXPECT_EQ(current.GetBasicSetting62WHDIntercom(), 1) << "no rule clears HD Intercom here";
    EXPECT_FALSE(change(hdIntercom, 1)) << "HD Intercom reloads nothing";
    EXPECT_EQ(current.GetBasicSetting62WAudioVelunde(), 1);
}

TEST_F(Rows62W, HdSpeakerAccessoryOf3110) {
    attach(0x3110, 3, 4);
    // These positions count UL and FMG; in the flag 4 list, which lacks FMG, each would be one
    // lower.
    const int boost = 15, accessory = 16, equalizer = 17;
    EXPECT_TRUE(enabled(boost));
    EXPECT_FALSE(enabled(equalizer));
    EXPECT_TRUE(change(accessory, 0));
    EXPECT_EQ(current.GetBasicSetting62WHDSpeakerAccessory(), 1);
    EXPECT_FALSE(enabled(boost));
    EXPECT_TRUE(enabled(equalizer));
    in.deviceInfoStatus = 5;
    EXPECT_FALSE(enabled(accessory)) << "0x3110 follows deviceInfoStatus";
    attach(0x3146, 1, 0);
    // The 0x3146 list has the same rows up to the accessory, so index 16 still fits. The status is
    // set again after attach to repeat the condition that disabled the row on 0x3110.
    in.deviceInfoStatus = 5;
    EXPECT_TRUE(enabled(accessory)) << "0x3146 does not";
}

TEST_F(Rows62W, SpeakerChoiceOf3112From33) {
    attach(0x3112, 3, 3);
    const int boost = 14, speakers = 15, equalizer = 16;
    EXPECT_EQ(items(speakers), (std::vector<std::string>{"Basic Speakers", "Y-Q Audio J6 Spkrs", "KUVO HD Speakers"}));
    struct Expect {
        int selection;
        bool boostEnabled, equalizerEnabled;
        const char* firstItem;
        const char* text;
    };
    // Basic speakers allow boost and no equalizer; both other choices reverse that. Choice 1 also
    // replaces the equalizer's items and text, so its first item is Music Balance instead of Off.
    for (const Expect e : {Expect{0, true, false, "Off", "stringInformationAudioEqualizer"},
                           Expect{1, false, true, "Music Balance", "stringInformationAudioEqualizerTZ"},
                           Expect{2, false, true, "Off", "stringInformationAudioEqualizer"}}) {
        EXPECT_TRUE(change(speakers, e.selection)) << "the speaker choice reloads";
        EXPECT_EQ(shown(speakers), e.selection);
        EXPECT_EQ(enabled(boost), e.boostEnabled) << e.selection;
        EXPECT_EQ(enabled(equalizer), e.equalizerEnabled) << e.selection;
        EXPECT_EQ(items(equalizer).front(), e.firstItem) << e.selection;
        // The row is fetched anew after each change because its kind depends on the speaker
        // choice; one kept from before could describe the old choice.
        EXPECT_EQ(at(equalizer).kind->info.op, e.text) << e.selection;
        EXPECT_EQ(vl::informationFor(at(equalizer), vl::kEnglish).boxSize, 6);
    }
}

TEST_F(Rows62W, OffFlagSettingsShowZeroAsEnable) {
    attach(0x3110, 1, 0);
    for (int row : {0, 4, 7}) {  // Audio Boost, Voice Prompt, Hushwell Control
        change(row, 0);
        // 0x608 is bits 3, 9 and 10; all three have to be clear after each change to item 0.
        EXPECT_EQ(current.basicSetting82T(0) & 0x608, 0) << row;
        EXPECT_EQ(shown(row), 0) << row;
    }
    current.SetBasicSetting62WVoicePrompt(1);
    EXPECT_EQ(shown(4), 1);
    current.SetBasicSetting62WVoxSensitivity(0);
    EXPECT_LT(shown(10), 0) << "a sensitivity of 0 selects nothing";
}

TEST_F(Rows62W, DmestaLanguageItemsFollowTheLanguagePack) {
    struct Pack {
        int type;
        std::vector<std::string> names;
    };
    const std::vector<std::string> tail = {"Danish",    "Norwegian",           "Swedish", "Polish", "Turkish",
                                           "Hungarian", "European Portuguese", "Hebrew",  "Greek"};
    auto with = [&](const char* first) {
        std::vector<std::string> v{first};
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    };
    // Packs 1 and 7 expect the same ten names, and pack 2 differs from them only in its first,
    // Russian. Pack 0 has its own eleven names.
    const Pack packs[] = {
        {0,
         {"English", "French", "Spanish", "Italian", "German", "Dutch", "Chinese", "Korean", "Japanese", "Finnish",
          "Czech"}},
        {2, with("Russian")},
        {1, with("English")},
        {7, with("English")},
    };
    for (int code : {0x3310, 0x3320, 0x3330}) {
        for (const Pack& p : packs) {
            attach(code, 1, 0);
            // Both records get the type after attach, so texts and selection work from the same
            // pack whichever record they read.
            data.setDevicelanguagePackType(p.type);
            current.setDevicelanguagePackType(p.type);
            EXPECT_EQ(items(0), p.names) << std::hex << code << " pack " << p.type;
            // Each item is stored so that it reads back as chosen.
            for (int item = 0; item < static_cast<int>(p.names.size()); ++item) {
                change(0, item);
                EXPECT_EQ(shown(0), item) << std::hex << code << " pack " << std::dec << p.type << " item " << item;
            }
        }
    }
}

TEST_F(Rows62W, DmestaVelundeRuleAndHdSpeakerEqualizer) {
    attach(0x3310, 1, 0);
    // The 0x3310 list holds HDSA, EQ4, VPh, VIc, BIAC, HDI and HDV at 1 to 7.
    const int accessory = 1, equalizer = 2, concurra = 5, hdIntercom = 6, hdVoice = 7;
    EXPECT_FALSE(enabled(equalizer));
    EXPECT_TRUE(change(accessory, 0));
    EXPECT_TRUE(enabled(equalizer));
    current.SetBasicSetting62WHDIntercom(1);
    current.SetBasicSetting74THDVoice(1);
    // Switching Concurra on turns both HD rows off: they were set to 1 and now show item 1. The
    // exclusion runs both ways, as switching HD Voice on sets Concurra back to 0.
    EXPECT_TRUE(change(concurra, 0));
    EXPECT_EQ(shown(hdIntercom), 1);
    EXPECT_EQ(shown(hdVoice), 1);
    EXPECT_TRUE(enabled(hdIntercom)) << "HD rows are never disabled here";
    EXPECT_TRUE(change(hdVoice, 0));
    EXPECT_EQ(current.GetBasicSetting62WAudioVelunde(), 0);
    // Set to 1 again so that the next change would be seen to clear it.
    current.SetBasicSetting62WAudioVelunde(1);
    EXPECT_TRUE(change(hdIntercom, 1)) << "switched off it reloads and clears nothing";
    EXPECT_EQ(current.GetBasicSetting62WAudioVelunde(), 1);
    attach(0x3320, 1, 0);
    EXPECT_TRUE(enabled(1)) << "the 0x3320 equalizer has no accessory to wait for";
}

TEST_F(Rows62W, ChannelSettingAndTheTwoVolumeManagementPolarities) {
    attach(0x3128, 1, 0);
    const auto channels = items(0);
    ASSERT_EQ(channels.size(), 9u);
    EXPECT_EQ(channels.front(), "CH 1 (Common)");
    EXPECT_EQ(channels.back(), "CH 9");
    EXPECT_EQ(vl::itemTextsFor(*at(0).kind, vl::kJapanese).front(), "CH 1 (共通)");
    // Channels are stored from 1 and items counted from 0: stored 9 shows item 8, and item 0
    // stores 1.
    current.SetBasicSettingQ7PinwaMeshPublicChannel(9);
    EXPECT_EQ(shown(0), 8);
    change(0, 0);
    EXPECT_EQ(current.GetBasicSettingQ7PinwaMeshPublicChannel(), 1);

    attach(0x3142, 1, 0);
    current.SetBasicSetting62WAudioVelundeVolumeManagement(0);
    // The setter's argument and the getter's result are opposites here: setting 0 reads back as 1.
    // The checks after it rest on that, so the test stops if it fails.
    ASSERT_EQ(current.GetBasicSetting62WAudioVelundeVolumeManagement(), 1);
    EXPECT_EQ(shown(3), 1) << "the forestry units show a stored 1 as Disable";
    attach(0x3136, 1, 0);
    current.SetBasicSetting62WAudioVelundeVolumeManagement(0);
    EXPECT_EQ(shown(4), 0) << "the other units show it as Enable";
}

TEST_F(Rows62W, ForestryRadioRowsWriteTheirDebugLines) {
    std::vector<std::string> lines;
    // The sink holds a reference to `lines`, so it has to be replaced before the vector goes out
    // of scope.
    vl::setLinkLogSink([&](const std::string& line) { lines.push_back(line); });
    attach(0x3142, 1, 0);
    data.setTROLKFMRadio(1);
    // `data` and `current` get different values so that a line reading the wrong record would
    // show: the first line of each pair comes from `data`, the second from `current`.
    current.setTROLKFMRadio(0);
    current.setTROLKSmartphoneConnet(1);
    // Rows 5 and 6 are FMR and SPC, and row 4 is MST.
    vl::traceCellBuilt(*at(5).kind, data, current);
    vl::traceCellBuilt(*at(6).kind, data, current);
    vl::traceCellBuilt(*at(4).kind, data, current);  // no lines for the other rows
    vl::setLinkLogSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"appController TROLKFMRadio [1]\n", "dataCurrent TROLKFMRadio [0]\n",
                                               "appController TROLKSmartphoneConnet [0]\n",
                                               "dataCurrent TROLKSmartphoneConnet [1]\n"}));
}

}  // namespace
