/*
 * Checks how a stored settings backup is found, read, judged and turned into display text. Most
 * tests write a record or raw bytes to the path derived from a product code and then call
 * setBackupInfo; readSettingsBackup is used where the test names the file itself. The results show
 * the order of the checks: the file must decode, then name a manager version, then fit the product
 * and the attached headset, and only an accepted backup gets a version text. The time zone and the
 * data folder are process-wide, so the fixture sets both before each of its tests and puts them
 * back afterwards.
 */
#include "update/pages/backup_reading.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "config/data_paths.h"
#include "core/texts/product_catalogue.h"

namespace vl {
namespace {

using std::chrono::seconds;
using std::chrono::system_clock;

// 2023-03-08 20:26:40 UTC.
const system_clock::time_point kArchived = system_clock::from_time_t(1678307200);

// Default product of these tests. The compatibility table below accepts even version 0.1 for it,
// so tests about other rules can choose versions freely.
constexpr int32_t kTarget = 0x4D10;

// Passed as a callback to the failure status. Answering differently for language 2 shows that the
// language index reaches it.
std::string_view noBackupFirmware(int language) { return language == 2 ? "KEINE Sicherung" : "NO backup firmware"; }

// A record that passes the manager-version check, since 1.6 is not 0.0. Tests change single fields
// of it to provoke one refusal at a time.
KUVOBluetoothDeviceData backupOf(int32_t product, int32_t major, int32_t minor, int32_t type = 0,
                                 int32_t secondary = 0) {
    KUVOBluetoothDeviceData r;
    r.setManagerVersionMajor(1);
    r.setManagerVersionMinor(6);
    r.setDeviceRecognized(product);
    r.setDeviceVersionMajor(major);
    r.setDeviceVersionMinor(minor);
    r.setDeviceSecondaryVersionType(type);
    r.setDeviceSecondaryVersion(secondary);
    r.setDateArchived(kArchived);
    return r;
}

class BackupReading : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copied at once, because the setenv below may invalidate the pointer that getenv
        // returned.
        if (tz) savedTz_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
        // One folder per test name, emptied before use because TearDown leaves the files in place.
        // Without the cleaning, a backup from an earlier run could satisfy a test that expects
        // none.
        dir_ = std::filesystem::path(VL_TEST_ARTIFACTS) / "backup-reading" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        setAppDataFolderOverride(dir_);
    }
    void TearDown() override {
        setAppDataFolderOverride({});
        // An unset TZ is restored as unset, which differs from an empty value. tzset must follow
        // either change for the C library's time conversion to pick it up.
        if (savedTz_)
            setenv("TZ", savedTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::filesystem::path backupPath(int32_t target = kTarget) const {
        // The name is dereferenced unchecked, so target must be a product that has an internal
        // name; 0x0001, for example, may not be passed.
        return settingsBackupFilePath(std::string(*productInternalName(target)));
    }
    // target chooses the file and record its content, so the two can disagree on purpose. A failed
    // ASSERT leaves only this helper, not the calling test.
    void writeBackup(const KUVOBluetoothDeviceData& record, int32_t target = kTarget) const {
        std::error_code ec;
        ASSERT_TRUE(archiveRecordToFile(record, backupPath(target), ec)) << ec.message();
    }
    void writeBytes(const std::filesystem::path& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string readBytes(const std::filesystem::path& path) {
        std::ifstream f(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    std::filesystem::path dir_;
    std::optional<std::string> savedTz_;
};

TEST_F(BackupReading, BackupWrittenByAnUpdateIsShown) {
    writeBackup(backupOf(kTarget, 3, 2));
    // The first argument selects the file and the product it must belong to, the second is the
    // attached headset, and the third is the language index.
    const SettingsBackupInfo info = setBackupInfo(kTarget, kTarget, 0);
    ASSERT_TRUE(info.ok()) << backupReadingReason(info.outcome);
    EXPECT_EQ(info.path, dir_ / kArchiveFolderName / (std::string(*productInternalName(kTarget)) + ".tavkarch"));
    ASSERT_TRUE(info.record.has_value());
    EXPECT_EQ(info.record->deviceVersionMinor(), 2);
    EXPECT_EQ(info.versionText, "v3.2");
    EXPECT_EQ(info.dateCaption, "Date: ");
    EXPECT_EQ(info.dateText, "03/08/2023 20:26:40");

    const SettingsBackupInfo german = setBackupInfo(kTarget, kTarget, 2);
    EXPECT_EQ(german.dateCaption, "Datum: ");
    EXPECT_EQ(german.dateText, "08.03.2023 20:26:40");
    EXPECT_EQ(setBackupInfo(kTarget, kTarget, 4).dateText, "2023/03/08 20:26:40");
    EXPECT_EQ(setBackupInfo(kTarget, kTarget, 4).dateCaption, "日付: ");
}

// Guards against caching: the same call must follow the file from absent to version 3.2 and on to
// 3.3.
TEST_F(BackupReading, EachRefreshReadsTheFileAgain) {
    EXPECT_EQ(setBackupInfo(kTarget, kTarget, 0).outcome, BackupReadingOutcome::noFileToUnarchive);
    writeBackup(backupOf(kTarget, 3, 2));
    EXPECT_EQ(setBackupInfo(kTarget, kTarget, 0).versionText, "v3.2");
    writeBackup(backupOf(kTarget, 3, 3));
    EXPECT_EQ(setBackupInfo(kTarget, kTarget, 0).versionText, "v3.3");
}

TEST_F(BackupReading, UnusableFilesAreNoFileToUnarchive) {
    // The lambda writes the backup before it returns the path, so the file exists when readBytes
    // opens it. These valid bytes are the source of the two shortened cases.
    const std::string good = readBytes([&] {
        writeBackup(backupOf(kTarget, 3, 2));
        return backupPath();
    }());
    ASSERT_FALSE(good.empty());
    struct Case {
        const char* name;
        // A missing value and an empty string differ: the first leaves no file, the second writes
        // one of zero bytes.
        std::optional<std::string> bytes;  // nothing: no file
        BackupReadResult read;
    };
    const Case cases[] = {
        {"missing", std::nullopt, BackupReadResult::missing},
        {"empty", std::string{}, BackupReadResult::damaged},
        {"truncated", good.substr(0, good.size() / 2), BackupReadResult::damaged},
        {"one byte short", good.substr(0, good.size() - 1), BackupReadResult::damaged},
        {"text", std::string("KUVOBluetoothDeviceData keyDeviceVersionMajor=3\n"), BackupReadResult::damaged},
        {"header only", std::string("bplist00"), BackupReadResult::damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file of the previous case, and in the first round the good one written
        // above; otherwise "missing" would find a readable backup.
        std::filesystem::remove(backupPath());
        if (c.bytes) writeBytes(backupPath(), *c.bytes);
        const SettingsBackupInfo info = setBackupInfo(kTarget, kTarget, 0);
        EXPECT_EQ(info.outcome, BackupReadingOutcome::noFileToUnarchive);
        EXPECT_EQ(backupReadingReason(info.outcome), "No File To Unarchive");
        EXPECT_EQ(backupReadingExceptionName(info.outcome), "NoUnarchiveException");
        // The outcome is the same for all the cases, so readResult is what tells an absent file
        // from a damaged one.
        EXPECT_EQ(info.readResult, c.read);
        EXPECT_FALSE(info.record.has_value());
        EXPECT_TRUE(info.versionText.empty());
        EXPECT_TRUE(info.dateText.empty());
    }
    // A folder where the file should be cannot be read either.
    std::filesystem::remove(backupPath());
    std::filesystem::create_directories(backupPath());
    EXPECT_EQ(setBackupInfo(kTarget, kTarget, 0).outcome, BackupReadingOutcome::noFileToUnarchive);
}

TEST_F(BackupReading, ArchiveOfNoManagerVersionIsLikeAMissingFile) {
    KUVOBluetoothDeviceData r = backupOf(kTarget, 3, 2);
    // Only 0.0 counts as no manager version. The second half of the test sets the minor to 1 while
    // the major stays 0, and the backup is accepted.
    r.setManagerVersionMajor(0);
    r.setManagerVersionMinor(0);
    writeBackup(r);
    const SettingsBackupInfo info = setBackupInfo(kTarget, kTarget, 0);
    EXPECT_EQ(info.outcome, BackupReadingOutcome::noFileToUnarchive);
    // Decoding succeeded, so readResult is ok although the outcome is a refusal; callers have to
    // test the outcome.
    EXPECT_EQ(info.readResult, BackupReadResult::ok);
    ASSERT_TRUE(info.record.has_value());  // dataToUnarchive keeps what was decoded
    EXPECT_EQ(info.record->deviceVersionMajor(), 3);
    EXPECT_TRUE(info.versionText.empty());

    r.setManagerVersionMinor(1);  // any other manager version passes
    writeBackup(r);
    EXPECT_TRUE(setBackupInfo(kTarget, kTarget, 0).ok());
}

TEST_F(BackupReading, CompatibilityWithTheAttachedHeadset) {
    struct Case {
        int32_t attached;
        int32_t major, minor, secondary;
        bool accepted;
    };
    // Some headsets need a minimum version. 0x4D55 refuses 1.1 and takes 1.2. For 0x5061 a
    // secondary of 9 does not lift 4.1 over the limit. 0x5080 takes 5.0 although its minor is
    // below that of the refused 4.1, so the major decides first. 0x6829 has no minimum and takes
    // even 0.0.
    const Case cases[] = {
        {0x4D55, 1, 1, 0, false}, {0x4D55, 1, 2, 0, true},  {0x4D35, 0, 9, 0, false}, {0x4D35, 2, 0, 0, true},
        {0x5061, 4, 1, 9, false}, {0x5061, 4, 2, 0, true},  {0x4D30, 4, 1, 0, false}, {0x4D40, 3, 9, 0, false},
        {0x5060, 4, 1, 0, false}, {0x5070, 4, 1, 0, false}, {0x5080, 4, 1, 0, false}, {0x5080, 5, 0, 0, true},
        {0x4D10, 3, 0, 0, true},  {0x4D10, 0, 1, 0, true},  {0x6829, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSettingsBackupCompatible(c.attached, backupOf(c.attached, c.major, c.minor, 0, c.secondary)),
                  c.accepted)
            << std::hex << c.attached << std::dec << " " << c.major << "." << c.minor;
    }

    // Through the file: keyed on the attached headset, not on the page's target.
    writeBackup(backupOf(0x4D55, 1, 1), 0x4D55);
    SettingsBackupInfo info = setBackupInfo(0x4D55, 0x4D55, 0);
    EXPECT_EQ(info.outcome, BackupReadingOutcome::fileNotCompatible);
    EXPECT_EQ(backupReadingReason(info.outcome), "File Not Compatible");
    EXPECT_EQ(backupReadingExceptionName(info.outcome), "NotCompatibleException");
    // The record is kept here, because it does belong to the target product and is merely too old
    // for the attached headset.
    EXPECT_TRUE(info.record.has_value());
    EXPECT_TRUE(info.versionText.empty());
    // The same 1.1 file passes once 0x4D10 is attached, since that headset sets no such minimum.
    EXPECT_TRUE(setBackupInfo(0x4D55, 0x4D10, 0).ok());
}

TEST_F(BackupReading, ARecordOfAnotherProductIsNotCompatible) {
    struct Case {
        int32_t target, recorded;
        bool same;
    };
    // Equivalence works in both directions, as the 0x4D10 and 0x4D30 rows show, yet 0x4D10 and
    // 0x4D20 stay apart. 0xCD10 is 0x4D10 with the top bit of 16 set and must not be masked down
    // to it. In the last row two different codes must not match, although 0x0001 has no internal
    // name.
    const Case cases[] = {
        {0x4D10, 0x4D10, true}, {0x4D10, 0x4D30, true},  {0x4D10, 0x4D40, true},  // listed equivalents
        {0x4D30, 0x4D10, true}, {0x4D20, 0x4D50, true},  {0x5040, 0x5050, true},  // one catalogue entry
        {0x3142, 0x3143, true}, {0x4D10, 0x5623, false}, {0x4D10, 0x4D20, false}, {0x5010, 0x5020, false},
        {0x4D10, 0, false},     {0x4D10, 0xCD10, false}, {0x4D10, -1, false},     {0x0001, 0x0002, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isBackupOfProduct(c.target, c.recorded), c.same) << std::hex << c.target << " " << c.recorded;

    // 0x4D10's file holding a 0x5623 record: refused, and nothing of it kept.
    writeBackup(backupOf(0x5623, 2, 0));
    SettingsBackupInfo info = setBackupInfo(kTarget, kTarget, 0);
    EXPECT_EQ(info.outcome, BackupReadingOutcome::fileNotCompatible);
    EXPECT_EQ(info.readResult, BackupReadResult::ok);
    // Unlike a backup that is too old for the headset, a foreign product's record is dropped, so
    // its settings cannot be used by mistake.
    EXPECT_FALSE(info.record.has_value());
    EXPECT_TRUE(info.versionText.empty());
    writeBackup(backupOf(0x4D40, 4, 2));
    info = setBackupInfo(kTarget, kTarget, 0);
    EXPECT_TRUE(info.ok());
    // An equivalent product's record is accepted as it stands: it keeps its own code and is not
    // rewritten to the target's.
    EXPECT_EQ(info.record->deviceRecognized(), 0x4D40);

    // Another product's record that names manager version 0.0 as well: the
    // manager-version check refuses it first, and still nothing of it is kept.
    KUVOBluetoothDeviceData other = backupOf(0x5623, 2, 0);
    other.setManagerVersionMajor(0);
    other.setManagerVersionMinor(0);
    writeBackup(other);
    info = setBackupInfo(kTarget, kTarget, 0);
    EXPECT_EQ(info.outcome, BackupReadingOutcome::noFileToUnarchive);
    EXPECT_FALSE(info.record.has_value());
}

TEST_F(BackupReading, VersionTextByProduct) {
    struct Case {
        int32_t target;
        KUVOBluetoothDeviceData backup;
        const char* text;
    };
    // 0x3020 shows four numbers, with the secondary 5 in second place and the minor 0 last. 0x5345
    // appends its secondary as a third number. 0x4D10 shows major and minor only, even with a type
    // of 2 and a secondary of 7. The last row shows that extreme values are printed without
    // clamping.
    const Case cases[] = {
        {0x3020, backupOf(0x3020, 1, 0, 1, 5), "v1.5.1.0"},
        {0x5345, backupOf(0x5345, 1, 2, 0, 7), "v1.2.7"},
        {0x4D10, backupOf(0x4D10, 3, 0, 2, 7), "v3.0"},
        {0x4D10, backupOf(0x4D10, -1, 2147483647), "v-1.2147483647"},
    };
    for (const auto& c : cases) EXPECT_EQ(settingsBackupVersionText(c.target, c.backup), c.text);

    writeBackup(backupOf(0x3020, 1, 0, 1, 5), 0x3020);
    EXPECT_EQ(setBackupInfo(0x3020, 0x3020, 0).versionText, "v1.5.1.0");
}

TEST_F(BackupReading, ProductWithoutAnInternalNameHasNoBackup) {
    // The rest of the test rests on this: if 0x0001 ever gets a name, the test stops here instead
    // of checking the wrong case.
    ASSERT_FALSE(productInternalName(0x0001).has_value());
    const SettingsBackupInfo info = setBackupInfo(0x0001, 0x0001, 0);
    EXPECT_EQ(info.outcome, BackupReadingOutcome::noFileToUnarchive);
    // Without a name there is no path to build, so the result carries an empty one instead of a
    // guess.
    EXPECT_TRUE(info.path.empty());
    EXPECT_EQ(setBackupInfo(0, 0, 0).outcome, BackupReadingOutcome::noFileToUnarchive);
}

TEST_F(BackupReading, FilesOfOtherWritersAndClasses) {
    // Our reader against archives that Python's plistlib wrote.
    const auto out = dir_ / "plistlib";
    // The single quotes keep paths with spaces together in the shell. The test needs python3 with
    // plistlib, and a non-zero exit status ends it before any file is read.
    const std::string command =
        "python3 '" VL_SOURCE_DIR "/tests/update_catalogue/write_backups_with_plistlib.py' '" + out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    // Reads a path given by the test, so the product code plays no part in finding the file but
    // still counts in the compatibility checks.
    SettingsBackupInfo info = readSettingsBackup(out / "record.tavkarch", kTarget, kTarget, 0);
    ASSERT_TRUE(info.ok()) << static_cast<int>(info.readResult);
    EXPECT_EQ(info.versionText, "v3.2");
    EXPECT_EQ(info.record->deviceSecondaryVersion(), 4);
    EXPECT_EQ(info.dateText, "03/08/2023 20:26:40");

    info = readSettingsBackup(out / "other_class.tavkarch", kTarget, kTarget, 0);
    EXPECT_EQ(info.outcome, BackupReadingOutcome::noFileToUnarchive);
    // A well-formed archive of another class is notARecord rather than damaged, though the outcome
    // is the same as for a missing file.
    EXPECT_EQ(info.readResult, BackupReadResult::notARecord);
    EXPECT_FALSE(info.record.has_value());

    info = readSettingsBackup(out / "no_manager.tavkarch", kTarget, kTarget, 0);
    EXPECT_EQ(info.outcome, BackupReadingOutcome::noFileToUnarchive);
    EXPECT_TRUE(info.record.has_value());

    // Property lists of other programs (written by plistlib at build time).
    const std::filesystem::path samples = VL_PLISTLIB_SAMPLES;
    for (const char* name : {"simple_archive.plist", "class_chains_archive.plist", "top_past_end_archive.plist",
                             "no_top_archive.plist", "circular_archive.plist", "utf16_short.plist", "int64.plist"}) {
        // An absent sample would give the very outcome expected below, so its existence has to be
        // proved first or the check would pass without reading anything.
        ASSERT_TRUE(std::filesystem::exists(samples / name)) << "missing plistlib sample " << name;
        info = readSettingsBackup(samples / name, kTarget, kTarget, 0);
        EXPECT_EQ(info.outcome, BackupReadingOutcome::noFileToUnarchive) << name;
        EXPECT_FALSE(info.record.has_value()) << name;
    }
}

TEST(BackupDate, PatternsAndMissingDates) {
    // This test does not use the fixture, so it must set the zone itself; the expected hours are
    // those of UTC.
    setenv("TZ", "UTC", 1);
    tzset();
    const RecordDate date = kArchived + seconds(0);
    struct Case {
        const char* pattern;
        const char* text;
    };
    // Single letters print without padding, and h with a turns hour 20 into 8 PM. Quotes enclose
    // literal text, a doubled quote stands for one apostrophe, and a quote left open runs to the
    // end of the pattern.
    const Case cases[] = {
        {"MM/dd/yyyy HH:mm:ss", "03/08/2023 20:26:40"},
        {"dd.MM.yyyy HH:mm:ss", "08.03.2023 20:26:40"},
        {"yyyy/MM/dd HH:mm:ss", "2023/03/08 20:26:40"},
        {"yy-M-d h:mm a", "23-3-8 8:26 PM"},
        {"'at' HH 'o''clock'", "at 20 o'clock"},
        {"''", "'"},
        {"'unterminated", "unterminated"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(formatArchivedDate(date, c.pattern), c.text) << c.pattern;
    // A record may lack its date, which gives an empty text even with a valid pattern.
    EXPECT_EQ(formatArchivedDate(std::nullopt, "MM/dd/yyyy"), "");
    unsetenv("TZ");
    tzset();
}

TEST(BackupStatus, FailureTextInEveryLanguage) {
    const auto texts = settingsBackupFailureStatus(6, 0x4D10, noBackupFirmware);
    EXPECT_EQ(texts[0], "Failed to restore firmware. NO backup firmware");
    EXPECT_NE(texts[2].find(". KEINE Sicherung"), std::string::npos);
    // rfind from position 0 returns 0 only if the text starts with the English words, so this
    // demands a different opening in German.
    EXPECT_NE(texts[2].rfind("Failed to restore firmware", 0), 0u);  // the shell's German failure text
    for (const auto& t : texts) EXPECT_FALSE(t.empty());
    // 13 and -1 both give the English word, so an index like -1 is tolerated. The caption comes
    // bare here, while the dateCaption of setBackupInfo ends in a colon and a space.
    EXPECT_EQ(settingsBackupDateCaption(13), "Date");
    EXPECT_EQ(settingsBackupDateCaption(-1), "Date");
    EXPECT_EQ(settingsBackupDateCaption(10), "Päivämäärä");
}

}  // namespace
}  // namespace vl
