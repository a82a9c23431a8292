/*
 * Exercises the record's static helpers: transmit gain levels, FM preset checks, tab titles with
 * their shortcuts, speed dial conversion and the search for a volume by its marker file. Most
 * tests are plain input and output tables without shared state. The speed dial tests feed the
 * units made by one direction into the other, so the two conversions are checked against each
 * other. The volume tests build real directories and swap in their own volume lister, which has to
 * be put back afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "record/KUVOBluetoothDeviceData.h"
#include "record/record_volumes.h"
#include "volumes/mounted_volumes.h"

namespace {

using R = KUVOBluetoothDeviceData;

// Gains 12, 15 and 17 give index 0, 1 and 2, while an unknown gain such as 0 gives the middle
// index 1. The text lookup takes the raw gain, not the index, followed by the language.
TEST(RecordUtilities, TransmitGainLevels) {
    EXPECT_EQ(R::getIndexFromRTG(12), 0);
    EXPECT_EQ(R::getIndexFromRTG(15), 1);
    EXPECT_EQ(R::getIndexFromRTG(0), 1);
    EXPECT_EQ(R::getIndexFromRTG(17), 2);
    EXPECT_EQ(R::getRTGStringFromRTG_In(17, 2), "Hoch");
    EXPECT_EQ(R::getRTGStringFromRTG_In(12, 0), "Low");
    EXPECT_EQ(R::getRTGStringFromRTG_In(15, 8), "Средний");
    EXPECT_EQ(R::getRTGStringFromRTG_In(17, 12), "Wysokie");
    EXPECT_EQ(R::getRTGStringFromRTG_In(12, 11), "Nízká");
    // Outside the thirteen languages: English, never past the table.
    EXPECT_EQ(R::getRTGStringFromRTG_In(17, 13), "High");
    EXPECT_EQ(R::getRTGStringFromRTG_In(12, -1), "Low");
    // Walks the whole table, so an empty text is also found for gain and language pairs not tried
    // above.
    for (const char* text : vl::kRadioTransmitGainTexts) EXPECT_NE(std::string(text), "");
}

// The answer is 0 for a usable preset, 1 for one outside the band or for an unknown region, and 2
// for one inside the band but off the tuning grid. In region 1 the step is 20: 10790 lies 2040, or
// 102 whole steps, above 8750 and passes, while 8760 lies half a step above it and gives 2.
TEST(RecordUtilities, FmPresetAgainstRegionBand) {
    struct Case {
        int region, preset, expected;
    } cases[] = {
        {1, 8750, 0}, {1, 10790, 0}, {1, 8760, 2},  {1, 10800, 1}, {1, 0, 1},    {0, 7600, 0},
        {0, 8770, 0}, {0, 7599, 1},  {0, 10801, 1}, {5, 9500, 0},  {5, 9510, 1}, {5, 7605, 2},
        {3, 8770, 0}, {3, 8780, 2},  {2, 8760, 0},  {4, 10800, 0}, {6, 8750, 1}, {-1, 8750, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::checkFMPresetValidWithRegion_FMRadioPreset(c.region, c.preset), c.expected)
            << "region " << c.region << " preset " << c.preset;
    // These two table cells explain cases above: the step of 20 makes 8760 miss the grid in region
    // 1, and the upper limit of 9500 puts 9510 out of band in region 5.
    EXPECT_EQ(vl::kFmRegionBands[1].step, 20);
    EXPECT_EQ(vl::kFmRegionBands[5].highest, 9500);
}

// Records what the helper writes. The key starts as a word no tab uses, so a button that was left
// alone can be told from one that was given an empty key.
struct FakeButton : vl::KeyEquivalentTarget {
    uint32_t mask = 0;
    std::string key = "untouched";
    void setKeyEquivalentModifierMask(uint32_t m) override { mask = m; }
    void setKeyEquivalent(const std::string& k) override { key = k; }
};

// The helper returns a text and, as a side effect, sets the shortcut on the button. The flag
// chooses between the translated title (false) and the shortcut label (true).
TEST(RecordUtilities, TabTextsAndShortcuts) {
    FakeButton b;
    EXPECT_EQ(R::getTabText_With_In_SetEquivalentTo(2, false, 7, &b), std::string("Snelkeuze"));
    EXPECT_EQ(b.key, "S");
    // Two modifier bits together: 0x100000 and 0x020000.
    EXPECT_EQ(b.mask, 0x120000u);

    // One button goes through four refused calls, so its start values at the end show that none of
    // them wrote to it. Unlike the gain texts, a language outside 0 to 12 gives no text here
    // instead of English.
    FakeButton untouched;
    EXPECT_FALSE(R::getTabText_With_In_SetEquivalentTo(2, false, 13, &untouched).has_value());
    EXPECT_FALSE(R::getTabText_With_In_SetEquivalentTo(1, false, -1, &untouched).has_value());
    EXPECT_FALSE(R::getTabText_With_In_SetEquivalentTo(4, false, 0, &untouched).has_value());
    EXPECT_FALSE(R::getTabText_With_In_SetEquivalentTo(0, true, 0, &untouched).has_value());
    EXPECT_EQ(untouched.key, "untouched");
    EXPECT_EQ(untouched.mask, 0u);

    // Asking for the label still sets the button, whose key changes from S to F.
    EXPECT_EQ(R::getTabText_With_In_SetEquivalentTo(3, true, 4, &b), std::string("[S][C]-F"));
    EXPECT_EQ(b.key, "F");
    // The button is optional: with a null pointer the text is still returned.
    EXPECT_EQ(R::getTabText_With_In_SetEquivalentTo(1, true, 0, nullptr), std::string("[S][C]-B"));
    struct Case {
        int tab, language;
        const char* title;
    } titles[] = {
        {1, 0, "Basic"},     {1, 1, "Basique"}, {1, 12, "Podstawowe"}, {2, 4, "Speedダイヤル"},    {2, 9, "快速拨号"},
        {3, 2, "UKW-Radio"}, {3, 10, "Radio"},  {3, 8, "FM-радио"},    {2, 11, "Rychlé vytáčení"}, {1, 6, "Básico"}};
    for (const auto& t : titles)
        EXPECT_EQ(R::getTabText_With_In_SetEquivalentTo(t.tab, false, t.language, nullptr), std::string(t.title))
            << t.tab << "/" << t.language;
}

// Covers a single digit, a number with a plus sign and one of 20 digits that fills the array.
// Writing returns bytes, two per unit, while reading returns characters: "+4930123456" gives 22
// one way and 11 the other.
TEST(RecordUtilities, SpeedDialToUnitsAndBack) {
    for (std::string number : {"1", "+4930123456", "01234567890123456789"}) {
        vl::SpeedDialUnits units;
        // Starting from a non-zero pattern shows that the conversion itself clears the units
        // behind the number.
        units.fill(0xAAAA);
        EXPECT_EQ(R::getSpeedDialArray_FromString(units, number), static_cast<int>(number.size() * 2)) << number;
        for (size_t i = 0; i < units.size(); ++i)
            EXPECT_EQ(units[i], i < number.size() ? static_cast<uint16_t>(number[i]) : 0) << number << " unit " << i;
        vl::RecordText back;
        EXPECT_EQ(R::getSpeedDialString_FromArray(back, units), static_cast<int>(number.size()));
        EXPECT_EQ(back, number);
    }
}

TEST(RecordUtilities, SpeedDialEdgeCases) {
    vl::SpeedDialUnits units;
    units.fill(0x1234);
    // A missing and an empty number both return 0 without touching the array, so neither can be
    // used to clear an earlier number.
    EXPECT_EQ(R::getSpeedDialArray_FromString(units, std::nullopt), 0);
    EXPECT_EQ(R::getSpeedDialArray_FromString(units, std::string()), 0);
    for (uint16_t u : units) EXPECT_EQ(u, 0x1234);  // left as they were

    // 25 digits: 20 units, 40 bytes.
    EXPECT_EQ(R::getSpeedDialArray_FromString(units, std::string("1234567890123456789012345")), 40);
    vl::RecordText back;
    // With all 20 units in use there is no zero to end the text, so reading has to stop at the end
    // of the array.
    EXPECT_EQ(R::getSpeedDialString_FromArray(back, units), 20);
    EXPECT_EQ(back, std::string("12345678901234567890"));

    // Only the low byte counts; the text ends at the first zero byte.
    vl::SpeedDialUnits raw{};
    raw[0] = 0x0131;
    raw[1] = 0xFF32;
    raw[2] = 0x0100;  // low byte zero ends the text
    // Would show up as a "3" if reading went on past the zero.
    raw[3] = 0x0033;
    EXPECT_EQ(R::getSpeedDialString_FromArray(back, raw), 2);
    EXPECT_EQ(back, std::string("12"));

    vl::SpeedDialUnits empty{};
    // Units that are all zero give an empty text that is present, unlike malformed bytes, which
    // give no text at all.
    EXPECT_EQ(R::getSpeedDialString_FromArray(back, empty), 0);
    EXPECT_EQ(back, std::string());

    // Bytes that are not UTF-8: no text.
    vl::SpeedDialUnits bad{};
    bad[0] = 0x31;
    bad[1] = 0xC3;  // lead byte without its continuation
    // The old text must be gone after a failed read, so a caller cannot mistake it for the new
    // result.
    back = std::string("old");
    EXPECT_EQ(R::getSpeedDialString_FromArray(back, bad), 0);
    EXPECT_FALSE(back.has_value());
    // C0 AF has the shape of a two-byte character but encodes 0x2F, which fits in one byte, so it
    // is refused.
    bad[1] = 0xC0;  // overlong
    bad[2] = 0xAF;
    EXPECT_EQ(R::getSpeedDialString_FromArray(back, bad), 0);

    // UTF-8 text: length counts characters; units carry sign-widened bytes.
    const std::string e_acute = "\xC3\xA9";
    vl::SpeedDialUnits accent{};
    // The accent is one character but two bytes, hence two units and 4 bytes. Each byte is widened
    // with its sign, so C3 becomes FFC3; reading takes the low byte and gets C3 back.
    EXPECT_EQ(R::getSpeedDialArray_FromString(accent, e_acute), 4);
    EXPECT_EQ(accent[0], 0xFFC3);
    EXPECT_EQ(accent[1], 0xFFA9);
    EXPECT_EQ(R::getSpeedDialString_FromArray(back, accent), 1);
    EXPECT_EQ(back, e_acute);

    // The units end on a character boundary: a character that would not fit
    // whole is left out, so that the number reads back (cut) instead of empty.
    struct Cut {
        // The full text before cutting; it may be longer than the array can hold.
        std::string text;
        int bytes;
    };
    // Six characters of three bytes fill 18 units, or 36 bytes, and a seventh would need 21 units.
    // In the last row 4 + 17 bytes make 21, so just the final digit is dropped.
    const Cut cuts[] = {
        {std::string(19, '1') + e_acute, 38},  // the accent would be bytes 20 and 21
        {std::string(18, '1') + e_acute, 40},  // ends exactly at 20 bytes
        {"\xEF\xBC\x90\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94\xEF\xBC\x95\xEF\xBC\x96", 36},  // six of seven
        {"\xF0\x9F\x98\x80" + std::string(17, '2'), 40},  // a 4-byte character first
    };
    for (const Cut& c : cuts) {
        vl::SpeedDialUnits cut{};
        EXPECT_EQ(R::getSpeedDialArray_FromString(cut, c.text), c.bytes) << c.text;
        EXPECT_GT(R::getSpeedDialString_FromArray(back, cut), 0) << c.text;
        ASSERT_TRUE(back.has_value()) << c.text;
        // Half the returned size is the number of source bytes kept: 38 means the first 19, so the
        // accent is cut off whole.
        EXPECT_EQ(*back, c.text.substr(0, static_cast<size_t>(c.bytes / 2)));
    }

    // A shorter buffer is never overrun.
    std::array<uint16_t, 4> small{};
    // The limit comes from the array passed in: four units take "1234" and return 8 bytes.
    EXPECT_EQ(R::getSpeedDialArray_FromString(small, std::string("123456")), 8);
    EXPECT_EQ(small[3], '4');
    EXPECT_EQ(R::getSpeedDialString_FromArray(back, small), 4);
    EXPECT_EQ(back, std::string("1234"));
}

// Sets up three volumes under a temporary directory: a fixed one with a marker, a removable one
// without, and a removable one with markers. The last is the one a search should pick.
class TarnelVolumes : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs that overlap in time out of each other's directories.
        root_ = std::filesystem::temp_directory_path() / ("vl_record_volumes_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "cam" / "MISC");
        std::filesystem::create_directories(root_ / "dcim" / "DCIM");
        std::filesystem::create_directories(root_ / "fixed");
        std::ofstream(root_ / "cam" / "46Q.VER") << "1";
        // The same marker as on the cam volume, and this volume is listed first, so a search that
        // ignored the removable flag would return it.
        std::ofstream(root_ / "fixed" / "46Q.VER") << "1";
        std::ofstream(root_ / "cam" / "MISC" / "version.conf") << "1";
        // The lister captures this fixture, so it must not stay installed once the fixture is
        // gone; the previous one is kept for TearDown.
        previous_ = vl::setMountedVolumeLister([this] {
            return std::vector<vl::MountedVolume>{
                {(root_ / "fixed").string(), false, true, false},  // not removable: skipped
                {(root_ / "dcim").string(), true, true, true},
                {(root_ / "cam").string(), true, true, true},
            };
        });
    }
    void TearDown() override {
        vl::setMountedVolumeLister(previous_);
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
    vl::MountedVolumeLister previous_;
};

// The product code selects a marker, and the passed-in search looks for a volume that carries it.
// The path comes back with a slash at its end, ready for a file name to be appended. A product
// without a marker and a marker found on no volume both give no path.
TEST_F(TarnelVolumes, MarkerPicksTheVolume) {
    EXPECT_EQ(R::getTarnelDiskPathWithDevice(0x5510, vl::volumeCarrying), (root_ / "cam").string() + "/");
    EXPECT_EQ(R::getTarnelDiskPathWithDevice(0x5576, vl::volumeCarrying), (root_ / "cam").string() + "/");
    EXPECT_FALSE(R::getTarnelDiskPathWithDevice(0x6A10, vl::volumeCarrying).has_value());  // no marker for it here
    EXPECT_FALSE(R::getTarnelDiskPathWithDevice(0x3232, vl::volumeCarrying).has_value());
    EXPECT_FALSE(R::getTarnelDiskPathWithDevice(0x3020, vl::volumeCarrying).has_value());  // marker absent
    EXPECT_STREQ(vl::tarnelVolumeMarker(0x3040), "Z5ura.bin");
    EXPECT_STREQ(vl::tarnelVolumeMarker(0x5580), "46dari.bin");
    // A product without a marker gives null, so the result must be checked before it is used as a
    // string.
    EXPECT_EQ(vl::tarnelVolumeMarker(0x6835), nullptr);
}

// Reads the real mount table of the machine, so nothing beyond its not being empty can be
// expected.
TEST(RecordUtilitiesSystem, SystemVolumeListIsReadable) {
    // The container's mount table lists at least the root file system.
    const auto volumes = vl::systemMountedVolumes();
    EXPECT_FALSE(volumes.empty());
}

}  // namespace
