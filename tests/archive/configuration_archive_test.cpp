// The configuration archive: keys and write order, the restart group, the
// defaults, and damaged files.
#include <gtest/gtest.h>

#include "archive_test_support.h"
#include "config/data_paths.h"
#include "core/configuration_archive.h"
#include "record/keyed_archive.h"

namespace vl {
namespace {

using keyed::ArchiveWriter;

// Keys written whether or not a restart is pending, in write order. The tests compare this vector
// with the result of keysOf by plain equality, so a renamed, reordered, missing or extra key fails
// them. Changing the order here means changing what is expected of the archive on disk.
const std::vector<std::string> kFirstEight = {
    "keyEncrypted",    "keyStrManagerVersion", "keyStrLanguageManager",   "keyApplyToLanguageFirmware",
    "keyDeviceTarget", "keyRestartToRecover",  "keyModeRestartToRecover", "keyStrLanguageFirmware"};
// Follows kFirstEight when a restart is pending, which makes 8 + 6 = 14 keys. The restart flag and
// its mode belong to the first eight, so an archive without this group still carries both.
const std::vector<std::string> kRestartSix = {"keyStrRestartDFUFirmwareFile",
                                              "keyIndexRestartDFUFirmwareLanguage",
                                              "keyDeviceVersionMajorRestartDFU",
                                              "keyDeviceVersionMinorRestartDFU",
                                              "keyDeviceSecondaryVersionTypeRestartDFU",
                                              "keyDeviceSecondaryVersionRestartDFU"};

// Lists the root object's keys in stored order. Bytes that do not parse, or a root of another
// class, give an empty list, so such a failure shows up as a mismatch with the expected keys and
// not as access to an empty optional.
std::vector<std::string> keysOf(const std::vector<uint8_t>& bytes) {
    auto a = keyed::Archive::parse(bytes);
    if (!a) return {};
    auto root = a->rootOfClass(kConfigurationArchiveClassName);
    return root ? root->keys() : std::vector<std::string>{};
}

// An archive written key by key, as the controller's coder does, so tests
// can leave keys out or store a value of the wrong kind.
struct Shape {
    // False leaves out keyEncrypted and changes nothing else in the archive.
    bool encrypted = true;
    void (*tweak)(ArchiveWriter&) = nullptr;  // runs after the good keys: replaces one in place
};
// Writes the fourteen keys in the order of kFirstEight and then kRestartSix. Unlike
// archiveConfiguration, it stores the restart group whatever restartToRecover says, so the caller
// picks a configuration that suits the test.
std::vector<uint8_t> handWritten(const ConfigurationValues& v, Shape shape) {
    ArchiveWriter w(kConfigurationArchiveClassName);
    if (shape.encrypted) w.encodeBool("keyEncrypted", true);
    w.encodeString("keyStrManagerVersion", v.strManagerVersion);
    w.encodeString("keyStrLanguageManager", v.strLanguageManager);
    w.encodeBool("keyApplyToLanguageFirmware", v.applyToLanguageFirmware);
    w.encodeInt32("keyDeviceTarget", v.deviceTarget);
    w.encodeBool("keyRestartToRecover", v.restartToRecover);
    w.encodeInt32("keyModeRestartToRecover", v.modeRestartToRecover);
    w.encodeString("keyStrLanguageFirmware", v.strLanguageFirmware);
    w.encodeString("keyStrRestartDFUFirmwareFile", v.strRestartDFUFirmwareFile);
    w.encodeInt32("keyIndexRestartDFUFirmwareLanguage", v.indexRestartDFUFirmwareLanguage);
    w.encodeInt32("keyDeviceVersionMajorRestartDFU", v.deviceVersionMajorRestartDFU);
    w.encodeInt32("keyDeviceVersionMinorRestartDFU", v.deviceVersionMinorRestartDFU);
    w.encodeInt32("keyDeviceSecondaryVersionTypeRestartDFU", v.deviceSecondaryVersionTypeRestartDFU);
    w.encodeInt32("keyDeviceSecondaryVersionRestartDFU", v.deviceSecondaryVersionRestartDFU);
    // The replacement has to come after the good keys and before finish. Run any earlier, the good
    // value would be encoded last and take the place of the bad one.
    if (shape.tweak) shape.tweak(w);
    return w.finish();
}

TEST(ConfigurationArchive, WithoutRestartHoldsTheFirstEightKeysOnly) {
    const auto v = test::sampleConfiguration(false);
    const auto bytes = archiveConfiguration(v);
    EXPECT_EQ(keysOf(bytes), kFirstEight);
    const ConfigurationRead read = unarchiveConfiguration(bytes);
    EXPECT_EQ(read.status, ConfigurationReadStatus::read);
    // Six fields were not stored, yet the values must equal v. That holds only while the sample
    // without a restart keeps those fields at what the reader gives for absent keys.
    EXPECT_EQ(read.values, v);
}

TEST(ConfigurationArchive, WithRestartHoldsAllFourteenAndReadsThemBack) {
    const auto v = test::sampleConfiguration(true);
    const auto bytes = archiveConfiguration(v);
    auto expected = kFirstEight;
    expected.insert(expected.end(), kRestartSix.begin(), kRestartSix.end());
    EXPECT_EQ(keysOf(bytes), expected);
    const ConfigurationRead read = unarchiveConfiguration(bytes);
    EXPECT_EQ(read.status, ConfigurationReadStatus::read);
    EXPECT_EQ(read.values, v);
    // Comparing with v would still pass if the sample itself changed. These literals pin it to
    // restart version 1.2 with secondary type 1 and secondary version 0.
    EXPECT_EQ(read.values.deviceVersionMajorRestartDFU, 1);
    EXPECT_EQ(read.values.deviceVersionMinorRestartDFU, 2);
    EXPECT_EQ(read.values.deviceSecondaryVersionTypeRestartDFU, 1);
    EXPECT_EQ(read.values.deviceSecondaryVersionRestartDFU, 0);
}

TEST(ConfigurationArchive, LanguageNameMatchesIgnoringCase) {
    struct Case {
        const char* stored;
        int32_t index;
    };
    // The whole name has to match, with case ignored: "GERMAN" gives 2 and "polish" gives 12, but
    // the shorter "Germa" and the longer "Germans" both give 0. Unknown and empty names also give
    // 0, which is the index of English, so the index alone cannot tell a recognised English from a
    // name that was not found.
    const Case cases[] = {{"GERMAN", 2},  {"polish", 12}, {"Chinese", 9}, {"english", 0},
                          {"Klingon", 0}, {"Germa", 0},   {"Germans", 0}, {"", 0}};
    for (const auto& c : cases) {
        ConfigurationValues v;
        v.strLanguageManager = c.stored;
        const ConfigurationRead read = unarchiveConfiguration(archiveConfiguration(v));
        EXPECT_EQ(read.values.languageManager, c.index) << c.stored;
        EXPECT_EQ(read.values.strLanguageManager, c.stored);  // kept as stored
    }
}

TEST(ConfigurationArchive, KeyEncryptedIsOptional) {
    const auto v = test::sampleConfiguration(true);
    const ConfigurationRead with = unarchiveConfiguration(handWritten(v, {}));
    // Leaving this key out must not lower the status to partial, whereas a language stored without
    // its apply flag does.
    const ConfigurationRead without = unarchiveConfiguration(handWritten(v, {false, nullptr}));
    EXPECT_EQ(with.values, v);
    EXPECT_EQ(without.values, v);
    EXPECT_EQ(without.status, ConfigurationReadStatus::read);
}

TEST(ConfigurationArchive, MissingFileGivesDefaults) {
    // No test here writes a file of this name. The result is missing, which is kept apart from
    // unreadable, the status for bytes that are there but cannot be used.
    const ConfigurationRead read =
        readConfigurationArchive(std::filesystem::path(VL_TEST_ARTIFACTS) / "no-such.tavkconf");
    EXPECT_EQ(read.status, ConfigurationReadStatus::missing);
    // The comparison with a default-constructed object would hold whatever the defaults were, so
    // the literals that follow pin the defaults themselves.
    const ConfigurationValues d;
    EXPECT_EQ(read.values, d);
    EXPECT_EQ(d.strManagerVersion, "v1.0");
    EXPECT_EQ(d.strLanguageManager, "English");
    EXPECT_EQ(d.strLanguageFirmware, "English");
    EXPECT_TRUE(d.applyToLanguageFirmware);
    EXPECT_EQ(d.deviceTarget, 0);
    EXPECT_FALSE(d.restartToRecover);
}

TEST(ConfigurationArchive, NullTextsFallBackToTheirDefaults) {
    ArchiveWriter w(kConfigurationArchiveClassName);
    // A nullopt stores the key with a reference to null. The key is therefore present but has no
    // text, which is a different case from a key that was left out.
    w.encodeString("keyStrManagerVersion", std::nullopt);
    w.encodeString("keyStrLanguageManager", std::nullopt);
    w.encodeBool("keyApplyToLanguageFirmware", false);  // ignored without a language
    // This number sits between null texts, so reading it back shows that a null does not stop the
    // keys after it from being read.
    w.encodeInt32("keyDeviceTarget", 0x3170);
    w.encodeString("keyStrLanguageFirmware", std::nullopt);
    const ConfigurationRead read = unarchiveConfiguration(w.finish());
    EXPECT_EQ(read.values.strManagerVersion, "v1.0");
    EXPECT_EQ(read.values.strLanguageManager, "English");
    EXPECT_TRUE(read.values.applyToLanguageFirmware);
    EXPECT_EQ(read.values.strLanguageFirmware, "English");
    EXPECT_EQ(read.values.deviceTarget, 0x3170);
}

// Puts the whole restart state back to its defaults: the flag and mode from the first eight keys
// plus the six fields of the restart group. A new restart field has to be reset here too, or the
// damaged-restart cases would expect its stored value to survive.
void clearRestart(ConfigurationValues& v) {
    const ConfigurationValues d;
    v.restartToRecover = d.restartToRecover;
    v.modeRestartToRecover = d.modeRestartToRecover;
    v.strRestartDFUFirmwareFile = d.strRestartDFUFirmwareFile;
    v.indexRestartDFUFirmwareLanguage = d.indexRestartDFUFirmwareLanguage;
    v.deviceVersionMajorRestartDFU = d.deviceVersionMajorRestartDFU;
    v.deviceVersionMinorRestartDFU = d.deviceVersionMinorRestartDFU;
    v.deviceSecondaryVersionTypeRestartDFU = d.deviceSecondaryVersionTypeRestartDFU;
    v.deviceSecondaryVersionRestartDFU = d.deviceSecondaryVersionRestartDFU;
}

// The apply flag depends on the language. With a language stored and no flag it reads false,
// although the default is true; with a null language a stored false is ignored and it reads true.
TEST(ConfigurationArchive, LanguageWithoutApplyFlagReadsNo) {
    ArchiveWriter w(kConfigurationArchiveClassName);
    w.encodeString("keyStrLanguageManager", std::string("Finnish"));
    const ConfigurationRead read = unarchiveConfiguration(w.finish());
    EXPECT_EQ(read.values.languageManager, 10);
    EXPECT_FALSE(read.values.applyToLanguageFirmware);
    EXPECT_EQ(read.status, ConfigurationReadStatus::partial);
}

// A wrong kind under one key costs that field only; a damaged restart value
// cancels the whole pending restart.
TEST(ConfigurationArchive, WrongKindUnderAKeyKeepsThatFieldsDefault) {
    // A pending restart is needed here, because otherwise the cases expecting clearRestart would
    // have nothing to cancel.
    const auto good = test::sampleConfiguration(true);
    struct Case {
        const char* what;
        void (*tweak)(ArchiveWriter&);
        void (*expect)(ConfigurationValues&);  // turns good into what must be read
    };
    // Texts are not converted, so "NO" and "0x5622" leave the defaults in place. The wide target,
    // 1 shifted left by 40, would also be 0 if cut to 32 bits, so in that case it is the partial
    // status that shows the value was refused.
    const Case cases[] = {
        {"manager version as number", [](ArchiveWriter& w) { w.encodeInt32("keyStrManagerVersion", 7); },
         [](ConfigurationValues& v) { v.strManagerVersion = "v1.0"; }},
        {"language as number", [](ArchiveWriter& w) { w.encodeInt32("keyStrLanguageManager", 2); },
         [](ConfigurationValues& v) {
             // An unreadable language takes its index and the apply flag with it: the flag goes to
             // its default of true even though its own key is intact.
             v.strLanguageManager = "English";
             v.languageManager = 0;
             v.applyToLanguageFirmware = true;
         }},
        {"apply flag as text",
         [](ArchiveWriter& w) { w.encodeString("keyApplyToLanguageFirmware", std::string("NO")); },
         [](ConfigurationValues& v) { v.applyToLanguageFirmware = true; }},
        {"target as text", [](ArchiveWriter& w) { w.encodeString("keyDeviceTarget", std::string("0x5622")); },
         [](ConfigurationValues& v) { v.deviceTarget = 0; }},
        {"target too wide", [](ArchiveWriter& w) { w.encodeInt64("keyDeviceTarget", 1LL << 40); },
         [](ConfigurationValues& v) { v.deviceTarget = 0; }},
        {"firmware language as date",
         [](ArchiveWriter& w) { w.encodeDate("keyStrLanguageFirmware", test::sampleDate()); },
         [](ConfigurationValues& v) { v.strLanguageFirmware = "English"; }},
        {"restart flag as text", [](ArchiveWriter& w) { w.encodeString("keyRestartToRecover", std::string("YES")); },
         clearRestart},
        {"restart file as number", [](ArchiveWriter& w) { w.encodeInt32("keyStrRestartDFUFirmwareFile", 1); },
         clearRestart},
        {"restart version as text",
         [](ArchiveWriter& w) { w.encodeString("keyDeviceVersionMinorRestartDFU", std::string("2")); }, clearRestart},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one expectation from carrying over into the next.
        ConfigurationValues expected = good;
        c.expect(expected);
        const ConfigurationRead read = unarchiveConfiguration(handWritten(good, {true, c.tweak}));
        EXPECT_EQ(read.status, ConfigurationReadStatus::partial) << c.what;
        EXPECT_EQ(read.values, expected) << c.what;
    }
}

TEST(ConfigurationArchive, TruncatedGarbageAndForeignArchivesGiveDefaults) {
    const auto good = archiveConfiguration(test::sampleConfiguration(true));
    const ConfigurationValues defaults;
    // Lengths run from 0 to one byte short of the full archive. ASSERT stops at the first length
    // that fails instead of reporting hundreds of them.
    for (std::size_t len = 0; len < good.size(); ++len) {
        const ConfigurationRead read = unarchiveConfiguration(std::vector<uint8_t>(good.begin(), good.begin() + len));
        ASSERT_EQ(read.status, ConfigurationReadStatus::unreadable) << len;
        ASSERT_EQ(read.values, defaults) << len;
    }
    // Every single-byte change reads safely (refused, or read as the
    // archive it turned into).
    for (std::size_t i = 0; i < good.size(); ++i) {
        auto bytes = good;
        // XOR with a non-zero mask changes the byte whatever it was. What the archive turns into
        // is not predicted, so the checks hold the language index to its range of 0 to 12 and ask
        // for no particular status.
        bytes[i] ^= 0x5A;
        const ConfigurationRead read = unarchiveConfiguration(bytes);
        EXPECT_GE(read.values.languageManager, 0);
        EXPECT_LE(read.values.languageManager, 12);
    }
    // A settings backup is not a configuration archive.
    ArchiveWriter other("KUVOBluetoothDeviceData");
    // The key and its value are valid for a configuration, so the class name of the root is what
    // causes the refusal. Without that check the language would read as German.
    other.encodeString("keyStrLanguageManager", std::string("German"));
    const ConfigurationRead foreign = unarchiveConfiguration(other.finish());
    EXPECT_EQ(foreign.status, ConfigurationReadStatus::unreadable);
    EXPECT_EQ(foreign.values, defaults);
}

TEST(ConfigurationArchive, WritesTheFileInTheArchiveFolder) {
    const auto dir = std::filesystem::path(VL_TEST_ARTIFACTS) / "configuration-file";
    // Clears what an earlier run left. The test does not create the folder again, so the write has
    // to succeed starting from a folder that does not exist.
    std::filesystem::remove_all(dir);
    setAppDataFolderOverride(dir);
    const auto v = test::sampleConfiguration(true);
    EXPECT_TRUE(writeConfigurationArchive(v));
    const auto path = dir / kArchiveFolderName / kConfigurationFileName;
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    // Called without a path, the reader has to find the same file through the folder override; the
    // later read names the path directly.
    EXPECT_EQ(readConfigurationArchive().values, v);
    // Written again without the restart: the six keys are gone.
    EXPECT_TRUE(writeConfigurationArchive(test::sampleConfiguration(false)));
    const ConfigurationRead again = readConfigurationArchive(path);
    EXPECT_EQ(again.values, test::sampleConfiguration(false));
    // The second write replaces the file and does not merge into it, so no restart key from the
    // first write is left behind.
    EXPECT_EQ(keysOf(test::readBytes(path)), kFirstEight);
    // An empty path lifts the override, which would otherwise still apply to later tests in the
    // same process. The checks above are EXPECTs, which do not return early, so this line is
    // reached even when one of them fails.
    setAppDataFolderOverride({});
}

}  // namespace
}  // namespace vl
