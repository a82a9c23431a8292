/*
 * Checks how the record behind the Default button is prepared. makeDefaultDataWithSource() builds
 * a factory record for the headset's product, and prepareDefaultRecord() then edits it in place,
 * carrying over chosen words of the headset's own record according to product and firmware. The
 * headsets used here mostly hold words that differ from the factory ones, so a copied word can be
 * told from an untouched one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/link_log.h"
#include "record_fixture.h"
#include "settings/settings_default_record.h"

namespace {

// The headset's record differs from the factory one in every packed word.
KUVOBluetoothDeviceData headsetFor(int product, int major, int minor) {
    // Each mask is nonzero, from 0x1111 for word 0 to 0xAAAA for word 9, and XOR with a nonzero
    // mask always changes the value.
    auto r = recordFor(product, major, minor);
    for (int w = 0; w < 10; ++w) r.setBasicSetting82At_with(w, r.basicSetting82T(w) ^ (0x1111 * (w + 1)));
    return r;
}

TEST(DefaultRecord, CopiesTheHeadsetsWordsByFirmware) {
    for (auto [major, minor, assistant] : {std::tuple{2, 4, false}, std::tuple{2, 5, true}}) {
        const auto headset = headsetFor(0x3214, major, minor);
        const auto factory = KUVOBluetoothDeviceData::makeDefaultDataWithSource(headset);
        auto d = factory;
        ASSERT_TRUE(vl::prepareDefaultRecord(0x3214, headset, d));
        EXPECT_EQ(d.basicSetting82T(3), headset.basicSetting82T(3));
        if (!assistant) {
            // Comparing all fields with a factory record that has only word 3 replaced also
            // catches a stray write elsewhere.
            EXPECT_TRUE(d.fields() ==
                        [&] {
                            auto expected = factory;
                            expected.setBasicSetting82At_with(3, headset.basicSetting82T(3));
                            return expected;
                        }()
                            .fields())
                << "2.4 copies word 3 and changes nothing else";
        } else {
            // Both switches on: voice assistant is bit 8 of word 4, mesh reach-out bit 9
            // stored inverted.
            EXPECT_EQ((d.basicSetting82T(4) >> 8) & 1, 1);
            EXPECT_EQ((d.basicSetting82T(4) >> 9) & 1, 0);
        }
        // The prepared record is fed back in, so an edit that toggled or accumulated would show.
        auto again = d;
        vl::prepareDefaultRecord(0x3214, headset, again);
        EXPECT_TRUE(again.fields() == d.fields()) << "a second press gives the same record";
    }
}

// For 0x6A05 the call returns false and the record must stay as it was. 0x6A04, one code lower,
// returns true and takes word 2, so the two cannot be treated as one range.
TEST(DefaultRecord, ProductsThatKeepTheirWorkingCopy) {
    const auto headset = headsetFor(0x6A05, 1, 0);
    auto d = KUVOBluetoothDeviceData::makeDefaultDataWithSource(headset);
    const auto before = d.fields();
    EXPECT_FALSE(vl::prepareDefaultRecord(0x6A05, headset, d));
    EXPECT_TRUE(d.fields() == before);

    const auto h04 = headsetFor(0x6A04, 1, 0);
    auto d04 = KUVOBluetoothDeviceData::makeDefaultDataWithSource(h04);
    EXPECT_TRUE(vl::prepareDefaultRecord(0x6A04, h04, d04));
    EXPECT_EQ(d04.basicSetting82T(2), h04.basicSetting82T(2));
}

// On 2.9 the result is true although nothing is edited, so true does not mean that the record was
// altered.
TEST(DefaultRecord, Old3112FirmwareTakesTheFactoryRecordAsBuilt) {
    const auto headset = headsetFor(0x3112, 2, 9);
    auto d = KUVOBluetoothDeviceData::makeDefaultDataWithSource(headset);
    const auto before = d.fields();
    EXPECT_TRUE(vl::prepareDefaultRecord(0x3112, headset, d));
    EXPECT_TRUE(d.fields() == before);
    const auto newer = headsetFor(0x3112, 3, 0);
    auto n = KUVOBluetoothDeviceData::makeDefaultDataWithSource(newer);
    vl::prepareDefaultRecord(0x3112, newer, n);
    // headsetFor() changed word 3 with the mask 0x4444, so a copied word shows as a difference
    // from the factory one.
    EXPECT_NE(n.basicSetting82T(3), KUVOBluetoothDeviceData::makeDefaultDataWithSource(newer).basicSetting82T(3))
        << "from 3.0 word 3 comes from the headset";
    EXPECT_EQ(n.GetBasicSetting62WHDSpeakerAccessory(), 0);
}

// The headset's words go in first and the defaults are written over them, so these four settings
// read as fixed values. Reversing the two steps would let the headset's values through.
TEST(DefaultRecord, PackedFamilyTakesWords0And1ThenItsDefaults) {
    const auto headset = headsetFor(0x4D76, 1, 0);
    auto d = KUVOBluetoothDeviceData::makeDefaultDataWithSource(headset);
    vl::prepareDefaultRecord(0x4D76, headset, d);
    EXPECT_EQ(d.GetBasicSetting62WVOXPhone(), 1);
    EXPECT_EQ(d.GetBasicSettingEDR(), 0);
    EXPECT_EQ(d.GetBasicSetting62WHighQulityA2DP(), 1);
    EXPECT_EQ(d.GetBasicSetting62WSidetone(), 0);
}

TEST(DefaultRecord, SpeakerAccessoryFieldOf321AIsTheHeadsets) {
    auto headset = headsetFor(0x321A, 1, 0);
    headset.SetBasicSetting74SpeakerAccessorySelect(2);
    auto d = KUVOBluetoothDeviceData::makeDefaultDataWithSource(headset);
    vl::prepareDefaultRecord(0x321A, headset, d);
    EXPECT_EQ(d.GetBasicSetting74SpeakerAccessorySelect(), headset.GetBasicSetting74SpeakerAccessorySelect());
}

// 0x5595, 0x5596 and 0x5598 leave the headset's words 0 and 1 in the debug
// log; no other product writes a line.
TEST(DefaultRecord, ArabicUnitsLogTheirFirstTwoWords) {
    std::vector<std::string> lines;
    vl::setLinkLogSink([&lines](const std::string& line) { lines.push_back(line); });
    for (int product : {0x5595, 0x5596, 0x5598, 0x5597, 0x5594, 0x3214}) {
        SCOPED_TRACE(product);
        // Cleared per product, so each expectation sees only that product's output. The silent
        // codes include the close neighbours 0x5594 and 0x5597.
        lines.clear();
        auto headset = recordFor(product, 1, 0);
        // The words are printed in hex without padding: 0x00C0 appears as C0.
        headset.setBasicSetting82At_with(0, 0x12AB);
        headset.setBasicSetting82At_with(1, 0x00C0);
        auto d = KUVOBluetoothDeviceData::makeDefaultDataWithSource(headset);
        vl::prepareDefaultRecord(product, headset, d);
        if (product == 0x5595 || product == 0x5596 || product == 0x5598)
            EXPECT_EQ(lines, (std::vector<std::string>{"ARABIC 12AB C0\n"}));
        else
            EXPECT_TRUE(lines.empty());
    }
    // The sink refers to the local vector, so it has to be removed before the test returns; a
    // later log call would otherwise write into a destroyed object.
    vl::setLinkLogSink({});
}

}  // namespace
