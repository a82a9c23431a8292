// Write-back of a settings backup after a restore: the requests in order and
// what the headset's key store holds afterwards.
#include <gmock/gmock.h>

#include "link/link_log.h"
#include "recognition/recognition_fixture.h"
#include "recognition/recognition_texts.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Builds the record that the tests pass to recognize() as the backup. The words differ from one
// another where order matters, so a swapped or shifted index shows up in the key store.
std::shared_ptr<KUVOBluetoothDeviceData> backupOf(int code, int major, int minor) {
    auto b = std::make_shared<KUVOBluetoothDeviceData>();
    b->setDeviceRecognized(code);
    b->setDeviceVersionMajor_Minor(major, minor);
    b->setHandsfreeVOX(0);
    b->setIntercomVOX(1);
    b->setEdr(1);
    b->setSidetone(1);
    // Ten different words, 0x2000 to 0x2009. A product that takes only some of them shows which
    // ones it was sent.
    for (int i = 0; i < 10; ++i) b->setBasicSetting82At_with(i, 0x2000 + i);
    b->setBasicSettingVK1SmartVolumeControl_with(0, 3);
    b->setBasicSetting46VVOXSensitivity_with(0, 7);
    b->setFmRadioMagicCode(0x1234);  // never sent: the block always carries 0x66E9
    b->setFmRadioCurrentFrequency(10150);
    b->setFmRadioCurrentPreset(4);
    for (int i = 0; i < 10; ++i) b->setFmRadioPresetsAt_with(i, 8800 + 100 * i);
    b->setFmRadioRDS(0);
    b->setFmRadioRegion(3);
    b->setSpeedDialAt_with(0, std::string("555123"));
    b->setSpeedDialAt_with(1, std::string());
    // The three numbers cover an ordinary one, an empty one, and one of 25 digits, which is more
    // than a key takes: it arrives as 20.
    b->setSpeedDialAt_with(2, std::string(25, '9'));
    return b;
}

// The words key 0x15 must hold after a write: the fixed first word, frequency, current preset, ten
// presets from 8800 to 9700, RDS and region. That makes 3 + 10 + 2 = 15 words, the count the byte
// check below also expects.
std::vector<uint16_t> expectedFmBlock() {
    std::vector<uint16_t> block{0x66E9, 10150, 4};
    for (int i = 0; i < 10; ++i) block.push_back(static_cast<uint16_t>(8800 + 100 * i));
    block.push_back(0);
    block.push_back(3);
    return block;
}

// Follows one headset through the whole run. The plugged product, the selected target and the
// backup all carry code 0x5622, and both versions are 2.3.
TEST_F(RecognitionTest, WriteBackOfASwitchWordHeadset) {
    auto headset = vl::sim::addHidHeadset(hub, 0x5622, {2, 3});
    auto backup = backupOf(0x5622, 2, 3);
    app.state().deviceTarget = 0x5622;
    ASSERT_EQ(recognize(vl::kModeFirmwareRestore, backup), vl::kRecognitionRecognized);
    // An entry is the command, then the key where there is one: 04 writes a key and 03 reads it.
    // The writes come after the first two requests and before the settings are read, so the record
    // ends up with the restored values and not the old ones.
    EXPECT_THAT(trace(*headset),
                ElementsAre("03:1D", "01", "04:04", "04:03", "04:14", "04:15", "04:5A", "04:5B", "04:5C", "02", "03:04",
                            "03:03", "03:14", "03:15", "03:5A", "03:5B", "03:5C"));
    // The key store holds the backup's values ...
    EXPECT_THAT(headset->keyWords(0x04), ElementsAre(backup->getSettings40(), backup->getSettings40Second()));
    // The 3 comes from the smart volume setting and the 7 from the VOX sensitivity, each sent as a
    // single word.
    EXPECT_THAT(headset->keyWords(0x03), ElementsAre(3));
    EXPECT_THAT(headset->keyWords(0x14), ElementsAre(7));
    EXPECT_THAT(headset->keyWords(0x15), ElementsAreArray(expectedFmBlock()));
    EXPECT_THAT(headset->keyWords(0x5A), ElementsAreArray(vl::sim::speedDialWords("555123")));
    EXPECT_THAT(headset->keyWords(0x5B), ElementsAre(0));  // an empty number is one zero word
    EXPECT_THAT(headset->keyWords(0x5C), ElementsAreArray(vl::sim::speedDialWords(std::string(20, '9'))));
    // ... and the read that follows brings them into the record.
    EXPECT_EQ(run.record.intercomVOX(), 1);
    EXPECT_EQ(run.record.edr(), 1);
    EXPECT_EQ(run.record.sidetone(), 1);
    EXPECT_EQ(run.record.handsfreeVOX(), 0);
    EXPECT_EQ(run.record.fmRadioCurrentFrequency(), 10150);
    EXPECT_EQ(run.record.fmRadioRegion(), 3);
    EXPECT_EQ(run.record.speedDialAt(0), std::string("555123"));
    EXPECT_EQ(run.record.speedDialAt(1), std::string());
    EXPECT_EQ(run.record.basicSettingVK1SmartVolumeControlAt(0), 3);
    EXPECT_EQ(run.record.basicSetting46VVOXSensitivityAt(0), 7);
}

// One product and the writes it must get. The code is used for the headset, the target and the
// backup alike, while the version belongs to the backup alone; the headset in the test is fixed at
// 1.1.
struct WriteBackCase {
    uint16_t code;
    int backupMajor, backupMinor;
    std::vector<std::string> writes;  // the write requests, in order
    size_t emptySpeedDialWords;       // what an empty number is sent as
};

class WriteBackTableTest : public RecognitionTest, public ::testing::WithParamInterface<WriteBackCase> {};

// Runs a restore for one row, then checks it at three levels: the order of the write requests, the
// words left in the key store, and the raw bytes of each write report.
TEST_P(WriteBackTableTest, WritesInOrder) {
    const WriteBackCase& c = GetParam();
    auto headset = vl::sim::addHidHeadset(hub, c.code, {1, 1});
    auto backup = backupOf(c.code, c.backupMajor, c.backupMinor);
    app.state().deviceTarget = c.code;
    ASSERT_EQ(recognize(vl::kModeFirmwareRestore, backup), vl::kRecognitionRecognized);
    std::vector<std::string> writes;
    // Searching backwards from position 0 can match only at the start, so this keeps the write
    // requests and drops the reads around them.
    for (const auto& t : trace(*headset))
        if (t.rfind("04:", 0) == 0) writes.push_back(t);
    EXPECT_THAT(writes, ElementsAreArray(c.writes));
    // A product that gets no writes keeps its own key values, so there is nothing from the backup
    // to compare.
    if (!c.writes.empty()) {
        EXPECT_THAT(headset->keyWords(0x15), ElementsAreArray(expectedFmBlock()));
        EXPECT_EQ(headset->keyWords(0x5B).size(), c.emptySpeedDialWords);
    }
    // This product takes the first five of the backup's ten words, in index order.
    if (c.code == 0x3170) {
        EXPECT_THAT(headset->keyWords(0x04), ElementsAre(0x2000, 0x2001, 0x2002, 0x2003, 0x2004));
    }
    // Byte layout of the writes: count in byte 3, words most significant
    // byte first from byte 4, nothing after them.
    for (const auto& r : headset->writes()) {
        if (r.command != 0x04) continue;
        // Stops here on a wrong size, because the checks below index into the report.
        ASSERT_EQ(r.bytes.size(), kBtHidCommandReportSize);
        EXPECT_EQ(r.bytes[0], 1);
        const size_t n = r.bytes[3];
        // Byte 2 is the key. Word 0 of the block fills bytes 4 and 5, and word 1, the frequency,
        // fills bytes 6 and 7: 10150 is 0x27A6, so they hold 0x27 and 0xA6.
        if (r.bytes[2] == 0x15) {
            EXPECT_EQ(n, 15u);
            EXPECT_EQ(r.bytes[4], 0x66);
            EXPECT_EQ(r.bytes[5], 0xE9);
            EXPECT_EQ(r.bytes[6], 10150 >> 8);
            EXPECT_EQ(r.bytes[7], 10150 & 0xFF);
        }
        if (r.bytes[2] == 0x5B) {
            EXPECT_EQ(n, c.emptySpeedDialWords);
        }
        // The first unused byte follows the last word: byte 34 for the 15-word block, byte 4 for
        // an empty number sent without words, byte 6 when it is sent as one.
        for (size_t i = 4 + 2 * n; i < r.bytes.size(); ++i) ASSERT_EQ(r.bytes[i], 0) << "byte " << i;
    }
}

const std::vector<std::string> kDials{"04:5A", "04:5B", "04:5C"};
// Appends the three speed-dial writes, which come last for every product in the table that is
// written to. The argument is taken by value, so the shared list stays unchanged.
std::vector<std::string> with(std::vector<std::string> head) {
    head.insert(head.end(), kDials.begin(), kDials.end());
    return head;
}

INSTANTIATE_TEST_SUITE_P(Products, WriteBackTableTest,
                         ::testing::Values(WriteBackCase{0x321D, 1, 1, {}, 0},
                                           WriteBackCase{0x3217, 1, 1, with({"04:15"}), 0},
                                           WriteBackCase{0x3170, 1, 1, with({"04:04", "04:15"}), 0},
                                           WriteBackCase{0x5623, 1, 0, with({"04:04", "04:15"}), 1},
                                           WriteBackCase{0x5623, 1, 1, with({"04:04", "04:14", "04:15"}), 1},
                                           WriteBackCase{0x5624, 1, 0, with({"04:04", "04:03", "04:15"}), 1},
                                           WriteBackCase{0x6400, 1, 0, with({"04:04", "04:14", "04:15"}), 1}),
                         [](const auto& info) {
                             // The version is part of the name because a code can occur twice and
                             // test names must be unique. A name such as p5623_backup_v1_0 has 17
                             // characters and fits the buffer.
                             char name[32];
                             std::snprintf(name, sizeof name, "p%04X_backup_v%d_%d", info.param.code,
                                           info.param.backupMajor, info.param.backupMinor);
                             return std::string(name);
                         });

// Without a record nothing is written: the address read follows the versions.
TEST_F(RecognitionTest, NoWriteBackWithoutARecord) {
    auto headset = vl::sim::addHidHeadset(hub, 0x6400);
    ASSERT_EQ(recognize(vl::kModeFirmwareRestore), vl::kRecognitionRecognized);
    const auto t = trace(*headset);
    // Guards the index below. Entry 2 is where the first write would stand if there were a backup.
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[2], "02");
}

// A headset that refuses every write still gets every write, and the run ends as usual.
TEST_F(RecognitionTest, RefusedWritesAreAllSent) {
    // Answers a write with status 3 and returns before the base class sees it, so the key store
    // keeps its values. Other commands behave as usual, which lets the run go on to its reads.
    struct RefusesWrites : vl::sim::HidFamilyHeadset {
        using HidFamilyHeadset::HidFamilyHeadset;
        void handleCommand(const vl::sim::HidSimRequest& request, vl::sim::HidSimReply& reply) override {
            if (request.command == 0x04) {
                reply.status(3);
                return;
            }
            HidFamilyHeadset::handleCommand(request, reply);
        }
    };
    auto headset = hub.emplace<RefusesWrites>(0x6400, vl::sim::HidFirmware{});
    app.state().deviceTarget = 0x6400;
    std::vector<std::string> log;
    vl::setLinkLogSink([&log](const std::string& line) { log.push_back(line); });
    ASSERT_EQ(recognize(vl::kModeFirmwareRestore, backupOf(0x6400, 1, 0)), vl::kRecognitionRecognized);
    vl::setLinkLogSink({});
    size_t writes = 0;
    for (const auto& t : trace(*headset)) writes += t.rfind("04:", 0) == 0;
    // The same six keys as in the 0x6400 row of the table: one refusal does not cut the sequence
    // short.
    EXPECT_EQ(writes, 6u);
    EXPECT_EQ(run.record.fmRadioCurrentFrequency(), 9510);  // the headset kept its block
    // ... but the loss is shown: the recognised line of every language
    // starts with the check-your-settings warning, in the warning colour,
    // and the debug log names the refused keys.
    for (int n = 0; n < vl::kLanguageCount; ++n) {
        const std::string& line = run.strStatusThreadRecognize[static_cast<size_t>(n)];
        const std::string warning(vl::RecognitionTexts::writeBackIncomplete(n));
        // The warning goes in front of the ordinary line, separated by one space, so the usual
        // text is still there in full.
        EXPECT_EQ(line, warning + " " +
                            vl::RecognitionTexts::recognizedStatusLine(app.state().mode.load(), 0x6400,
                                                                       kBtHidTextRecognized, n))
            << n;
    }
    EXPECT_TRUE(run.doWarnThreadRecognize);
    // The refused keys are gathered into a single line, in the order they were sent.
    EXPECT_THAT(log, ::testing::Contains("write-back: not written: key 0x04, key 0x14, key 0x15, key 0x5A, key 0x5B, "
                                         "key 0x5C\n"));
}

// A write-back that went through leaves the recognised line as it is.
TEST_F(RecognitionTest, CompleteWriteBackShowsNoWarning) {
    // Same product and backup as in the refused case, but this headset accepts the writes, so any
    // difference in the lines or the flag comes from the refusal.
    vl::sim::addHidHeadset(hub, 0x6400);
    app.state().deviceTarget = 0x6400;
    ASSERT_EQ(recognize(vl::kModeFirmwareRestore, backupOf(0x6400, 1, 0)), vl::kRecognitionRecognized);
    for (int n = 0; n < vl::kLanguageCount; ++n) {
        EXPECT_EQ(run.strStatusThreadRecognize[static_cast<size_t>(n)],
                  vl::RecognitionTexts::recognizedStatusLine(app.state().mode.load(), 0x6400, kBtHidTextRecognized, n))
            << n;
    }
    EXPECT_FALSE(run.doWarnThreadRecognize);
}

}  // namespace
