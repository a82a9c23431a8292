// The settings backup archive: the record's keys, order and types, the
// fallbacks for older managers, and what a damaged backup gives.
#include <gtest/gtest.h>

#include "archive_test_support.h"
#include "config/data_paths.h"
#include "record/record_archive.h"

namespace vl {
namespace {

using keyed::Archive;
using keyed::ArchiveWriter;

// Writes and reads in memory, so the tests using it cover the archive format without any file
// handling.
BackupRead roundTrip(const KUVOBluetoothDeviceData& record) {
    return unarchiveRecordFromData(archivedDataWithRootRecord(record));
}

TEST(RecordArchive, RoundTripKeepsEveryArchivedFieldAndDropsTheRest) {
    const KUVOBluetoothDeviceData original = test::fullRecord();
    const BackupRead read = roundTrip(original);
    ASSERT_TRUE(read.ok());
    // The comparison is with archivedPart and not with the original, because fields that are not
    // archived read back as 0 or absent and would make the records differ.
    EXPECT_EQ(read.record.fields(), test::archivedPart(original).fields());
    // Spot checks of what the comparison covers.
    EXPECT_EQ(read.record.deviceName(), original.deviceName());
    EXPECT_EQ(read.record.dateArchived(), test::sampleDate());
    // The lowest 32-bit value shows that neither the sign nor the range is lost on the way.
    EXPECT_EQ(read.record.autoOnOff(), INT32_MIN);
    EXPECT_EQ(read.record.basicSetting46QCameraAt(1), original.basicSetting46QCameraAt(1));
    // The sample holds a non-zero value here, so the 0 shows that this element is dropped while
    // element 1 of the same array is kept.
    EXPECT_EQ(read.record.basicSetting46QCameraAt(2), 0);
    EXPECT_EQ(read.record.speedDialAt(2), std::optional<std::string>(""));  // empty stays empty
    EXPECT_FALSE(read.record.bdAddress());
}

TEST(RecordArchive, AbsentTextsAndDateStayAbsent) {
    DeviceRecordFields f = test::fullRecord().fields();
    f.deviceName.reset();
    f.dateArchived.reset();
    // With a set entry between two absent ones, a reader that skipped absent entries and closed
    // the gap would put "5" in the wrong place.
    f.speedDial = {std::nullopt, RecordText("5"), std::nullopt};
    const BackupRead read = roundTrip(KUVOBluetoothDeviceData(f));
    ASSERT_TRUE(read.ok());
    EXPECT_FALSE(read.record.deviceName());
    EXPECT_FALSE(read.record.dateArchived());
    EXPECT_FALSE(read.record.speedDialAt(0));
    EXPECT_EQ(read.record.speedDialAt(1), RecordText("5"));
    EXPECT_FALSE(read.record.speedDialAt(2));
}

TEST(RecordArchive, KeysInTableOrderWithTheirKinds) {
    auto archive = Archive::parse(archivedDataWithRootRecord(test::fullRecord()));
    ASSERT_TRUE(archive);
    auto root = archive->rootOfClass(kRecordArchiveClassName);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->className(), "KUVOBluetoothDeviceData");
    const auto expected = test::recordKeysInOrder();
    // Checks the expected list itself, so a key lost from both that list and the archive would
    // still be noticed.
    ASSERT_EQ(expected.size(), 67u);
    EXPECT_EQ(root->keys(), expected);
    for (const auto& key : expected) {
        // The name, the date and the speed dial entries are stored as references to objects; the
        // other keys hold integers in the record itself. Searching backwards from position 0 makes
        // rfind a test for a prefix.
        const bool object = key == "keyDeviceName" || key == "keyDateArchived" || key.rfind("keySpeedDial", 0) == 0;
        std::optional<keyed::ArchivedObject> ref;
        int32_t value = 0;
        if (object) {
            EXPECT_EQ(root->decodeObject(key, ref), keyed::DecodeStatus::ok) << key;
        } else {
            EXPECT_EQ(root->decodeInt32(key, value), keyed::DecodeStatus::ok) << key;
            // A number must not pass as a reference, which shows that the integers are stored
            // directly and not as separate objects.
            EXPECT_EQ(root->decodeObject(key, ref), keyed::DecodeStatus::wrongType) << key;
        }
    }
}

TEST(RecordArchive, ArchivesOfOlderManagersKeepOneNumberVersions) {
    struct Case {
        double manager, device;
        int32_t managerMajor, managerMinor, deviceMajor, deviceMinor;
    };
    // The number is first formatted and then split at the point, so rounding can carry into the
    // major part: 0.96 becomes "1.0" and gives 1 and 0, and 10.05 becomes "10.1" and gives 10 and
    // 1.
    const Case cases[] = {
        {1.5, 2.0, 1, 5, 2, 0}, {1.2, 3.4, 1, 2, 3, 4}, {0.96, 10.05, 1, 0, 10, 1},  // "%0.1f" rounds to one decimal
    };
    for (const auto& c : cases) {
        ArchiveWriter w(kRecordArchiveClassName);
        // Older archives hold one real for each version and have no major and minor keys, and it
        // is their absence that brings in the fallback.
        w.encodeDouble("keyManagerVersion", c.manager);
        w.encodeInt32("keyDeviceRecognized", 0x4D55);
        w.encodeDouble("keyDeviceVersion", c.device);
        w.encodeInt32("keyEDR", 1);
        const BackupRead read = unarchiveRecordFromData(w.finish());
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.record.managerVersionMajor(), c.managerMajor) << c.manager;
        EXPECT_EQ(read.record.managerVersionMinor(), c.managerMinor) << c.manager;
        EXPECT_EQ(read.record.deviceVersionMajor(), c.deviceMajor) << c.device;
        EXPECT_EQ(read.record.deviceVersionMinor(), c.deviceMinor) << c.device;
        EXPECT_EQ(read.record.edr(), 1);
        // Keys the old archive does not have read 0 or absent.
        EXPECT_EQ(read.record.fmRadioPresetsAt(9), 0);
        EXPECT_FALSE(read.record.speedDialAt(0));
    }
}

TEST(RecordArchive, MajorMinorKeysWinOverTheOldOnes) {
    ArchiveWriter w(kRecordArchiveClassName);
    // On its own this would give minor version 1, so reading 6 below shows that the newer keys
    // were used.
    w.encodeDouble("keyManagerVersion", 1.1);
    w.encodeInt32("keyManagerVersionMajor", 1);
    w.encodeInt32("keyManagerVersionMinor", 6);
    const BackupRead read = unarchiveRecordFromData(w.finish());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.record.managerVersionMinor(), 6);
}

TEST(RecordArchive, RegionOutsideTheTableReadsZero) {
    // Each pair is the stored and the expected value. The edge lies between 5, which is kept, and
    // 6, which reads 0, as negative values do. The backup as a whole still counts as good.
    for (auto [stored, read] : {std::pair{9, 0}, {6, 0}, {-1, 0}, {5, 5}, {0, 0}, {3, 3}}) {
        ArchiveWriter w(kRecordArchiveClassName);
        w.encodeInt32("keyFMRadioRegion", stored);
        const BackupRead r = unarchiveRecordFromData(w.finish());
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.record.fmRadioRegion(), read) << stored;
    }
}

TEST(RecordArchive, DamagedBackupsAreRefusedWhole) {
    struct Case {
        const char* what;
        void (*build)(ArchiveWriter&);
    };
    // Unlike the configuration archive, which falls back field by field, one value of the wrong
    // kind or range refuses the whole backup. That includes the old version key, although it is
    // only a fallback.
    const Case cases[] = {
        {"text under an integer key", [](ArchiveWriter& w) { w.encodeString("keyEDR", std::string("1")); }},
        {"integer under a text key", [](ArchiveWriter& w) { w.encodeInt32("keyDeviceName", 3); }},
        {"number too wide for 32 bits", [](ArchiveWriter& w) { w.encodeInt64("keyFMRadioPreset03", 1LL << 33); }},
        {"date key holding a text", [](ArchiveWriter& w) { w.encodeString("keyDateArchived", std::string("x")); }},
        {"old version as text", [](ArchiveWriter& w) { w.encodeString("keyManagerVersion", std::string("1.5")); }},
    };
    for (const auto& c : cases) {
        ArchiveWriter w(kRecordArchiveClassName);
        // A good value goes in first, so the result shows that valid fields do not rescue a
        // damaged backup.
        w.encodeInt32("keyDeviceRecognized", 0x5622);
        c.build(w);
        EXPECT_EQ(unarchiveRecordFromData(w.finish()).result, BackupReadResult::damaged) << c.what;
    }
}

TEST(RecordArchive, RootOfAnotherClassIsNotARecord) {
    ArchiveWriter w("VIDADedozurezEreraraAppController");
    // This key is valid for a record, so the refusal comes from the class of the root. The result
    // is notARecord, kept apart from damaged.
    w.encodeInt32("keyDeviceRecognized", 0x5622);
    EXPECT_EQ(unarchiveRecordFromData(w.finish()).result, BackupReadResult::notARecord);
    // A subclass whose chain names the record class decodes as a record.
    ArchiveWriter sub("VostrelinDeviceData", {"VostrelinDeviceData", kRecordArchiveClassName, "NSObject"});
    sub.encodeInt32("keyDeviceRecognized", 0x5622);
    const BackupRead read = unarchiveRecordFromData(sub.finish());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.record.deviceRecognized(), 0x5622);
}

class BackupFile : public ::testing::Test {
protected:
    // Each test has its own empty folder, and the override makes settingsBackupFilePath resolve
    // below it. It has to be in place before a test asks for a path.
    void SetUp() override {
        dir_ = std::filesystem::path(VL_TEST_ARTIFACTS) / "backup-file" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        setAppDataFolderOverride(dir_);
    }
    // The framework runs this even after a fatal ASSERT, so the override does not reach later
    // tests.
    void TearDown() override { setAppDataFolderOverride({}); }
    std::filesystem::path dir_;
};

TEST_F(BackupFile, WrittenBackupReadsBack) {
    const auto path = settingsBackupFilePath("Q7");
    EXPECT_EQ(path, dir_ / kArchiveFolderName / "Q7.tavkarch");
    std::error_code ec;
    ASSERT_TRUE(archiveRecordToFile(test::fullRecord(), path, ec)) << ec.message();
    const BackupRead read = unarchiveRecordFromFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.record, test::archivedPart(test::fullRecord()));
}

TEST_F(BackupFile, MissingTruncatedAndGarbageFiles) {
    const auto path = settingsBackupFilePath("Q7");
    // Has to come before the first write, while there is no file at this path.
    EXPECT_EQ(unarchiveRecordFromFile(path).result, BackupReadResult::missing);

    std::error_code ec;
    const keyed::Bytes good = archivedDataWithRootRecord(test::fullRecord());
    // The lengths are an empty file, the 8-byte signature alone, half the archive and all but its
    // last byte. An empty file exists, so it is damaged and not missing.
    for (std::size_t len : {std::size_t{0}, std::size_t{8}, good.size() / 2, good.size() - 1}) {
        ASSERT_TRUE(keyed::writeFileAtomically(path, std::span(good.data(), len), ec));
        EXPECT_EQ(unarchiveRecordFromFile(path).result, BackupReadResult::damaged) << len;
    }
    keyed::Bytes garbage(good.size());
    // A fixed pattern starting 11, 48, 85 keeps the test repeatable. It does not begin with the
    // signature, and it is as long as the good archive, so its size is not what gets it refused.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 37 + 11);
    ASSERT_TRUE(keyed::writeFileAtomically(path, garbage, ec));
    EXPECT_EQ(unarchiveRecordFromFile(path).result, BackupReadResult::damaged);
}

}  // namespace
}  // namespace vl
