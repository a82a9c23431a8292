// The QCC updates' own rules: the report around a chunk, the chunk lengths at
// their bounds, images without sections, the mesh module found late, the
// button road's boxes, procedure D's second backup, and the bar the page
// shows for each family while a run goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "products/update_qcc_products.h"
#include "qcc_run_fixture.h"
#include "update/pages/update_progress.h"

namespace vl::test {
namespace {

namespace cmd = vl::hid::cmd;
namespace cmd65 = vl::hid::cmd65;

void expectSuccess(const QccRun& r) {
    EXPECT_TRUE(r.shared.updateFinished.load());
    EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateSuccess) << r.shared.status()[0];
    EXPECT_EQ(r.shared.updateProcessed.load(), 100);
}

// The commands of one device that carry chunks, as they reached it.
std::vector<vl::sim::HidSimRequest> chunkWrites(const vl::sim::HidSimDevice& d) {
    std::vector<vl::sim::HidSimRequest> out;
    for (const auto& q : d.writes())
        if (q.command == cmd::kWriteChunk || q.command == cmd::kWriteLastChunk) out.push_back(q);
    return out;
}

// ---- chunks

// The report is cleared before every chunk: a short last chunk after a full
// one carries zeros where the full one had data, and its length in [2][3]
// high byte first.
TEST(QccRules, ShortLastChunkLeavesNothingOfTheChunkBefore) {
    QccRun r;
    r.prepare(0x3342, kModeFirmwareRestore);
    const std::vector<uint8_t> data = qccPattern(1019 + 300, 9);
    r.run(r.writeImage(0x3342, {SectionSpec(data, 0, 3)}));
    expectSuccess(r);
    const auto chunks = chunkWrites(*r.unit);
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].command, cmd::kWriteChunk);
    EXPECT_EQ(chunks[1].command, cmd::kWriteLastChunk);
    const auto& last = chunks[1].bytes;
    ASSERT_EQ(last.size(), 1023u);
    EXPECT_EQ(last[2], 300 >> 8);
    EXPECT_EQ(last[3], 300 & 0xFF);
    EXPECT_TRUE(std::equal(data.begin() + 1019, data.end(), last.begin() + 4));
    EXPECT_TRUE(std::all_of(last.begin() + 4 + 300, last.end(), [](uint8_t b) { return b == 0; }));
    // The verify and the loader carry nothing but their command.
    for (const auto& q : r.unit->writes()) {
        if (q.command == cmd::kVerify || q.command == cmd::kStartLoader || q.command == cmd::kUpdateResult) {
            EXPECT_TRUE(std::all_of(q.bytes.begin() + 2, q.bytes.end(), [](uint8_t b) { return b == 0; }))
                << "command 0x" << std::hex << q.command;
        }
    }
}

// A Bluetooth block of exactly 1019 bytes is one 0x0E; 1020 bytes are 0x06
// with 1019 and 0x0E with 1.
TEST(QccRules, BluetoothBlockAtTheChunkBound) {
    for (const std::size_t size : {std::size_t(1019), std::size_t(1020)}) {
        SCOPED_TRACE(size);
        QccRun r;
        r.prepare(0x5552, kModeFirmwareRestore);
        const std::vector<SectionSpec> records = {SectionSpec(qccPattern(size, 1), 0, 1),
                                                  SectionSpec(qccPattern(120, 3), 7, 1)};
        r.run(r.writeImage(0x5552, records));
        expectSuccess(r);
        const auto chunks = chunkWrites(*r.unit);
        const std::vector<int> expected = size == 1019 ? std::vector<int>{cmd::kWriteLastChunk}
                                                       : std::vector<int>{cmd::kWriteChunk, cmd::kWriteLastChunk};
        std::vector<int> seen;
        for (const auto& q : chunks) seen.push_back(q.command);
        EXPECT_EQ(seen, expected);
        const std::vector<size_t> lengths = size == 1019 ? std::vector<size_t>{1019} : std::vector<size_t>{1019, 1};
        EXPECT_EQ(r.unit->chunkLengths(), lengths);
        EXPECT_EQ(QccRun::blocksOf(*r.unit), (std::vector<ExpectedBlock>{{0, records[0].data}}));
    }
}

// The mesh module takes 61 bytes a chunk: 122 bytes are two chunks of 61, 62
// bytes are 61 and 1, each with [2] 0 and its length in [3].
TEST(QccRules, MeshChunksOfSixtyOne) {
    for (const std::size_t size : {std::size_t(122), std::size_t(62)}) {
        SCOPED_TRACE(size);
        QccRun r;
        r.prepare(0x3161, kModeFirmwareRestore);
        const std::vector<SectionSpec> records = {SectionSpec(qccPattern(900, 1), 0, 1),
                                                  SectionSpec(qccPattern(size, 4), 4, 4)};
        r.run(r.writeImage(0x3161, records));
        expectSuccess(r);
        const std::vector<size_t> lengths = size == 122 ? std::vector<size_t>{61, 61} : std::vector<size_t>{61, 1};
        EXPECT_EQ(r.module().chunkLengths(), lengths);
        EXPECT_EQ(QccRun::blocksOf(r.module()), (std::vector<ExpectedBlock>{{0, records[1].data}}));
        for (const auto& q : chunkWrites(r.module())) {
            ASSERT_EQ(q.bytes.size(), 65u);
            EXPECT_EQ(q.bytes[2], 0);
        }
    }
}

// ---- images

// A single-pass image without sections sends nothing after the first pause
// and ends in success.
TEST(QccRules, ImageWithoutSectionsWritesNothing) {
    for (const uint16_t code : {uint16_t(0x6042), uint16_t(0x6043), uint16_t(0x3341)}) {
        SCOPED_TRACE(code);
        QccRun r;
        r.prepare(code, kModeFirmwareUpdate);
        r.run(r.writeImage(code, {}));
        expectSuccess(r);
        EXPECT_TRUE(r.unit->writes().empty());
        EXPECT_TRUE(std::filesystem::exists(r.backupPath()));
    }
}

// Only section 0 of the first table goes to a QCC-only headset, however many
// sections the image has.
TEST(QccRules, QccOnlyWritesSectionZeroAlone) {
    QccRun r;
    r.prepare(0x6910, kModeFirmwareRestore);
    const std::vector<SectionSpec> records = {SectionSpec(qccPattern(700, 1), 2, 9),
                                              SectionSpec(qccPattern(500, 2), 0, 1),
                                              SectionSpec(qccPattern(400, 3), 1, 2)};
    r.run(r.writeImage(0x6910, records));
    expectSuccess(r);
    EXPECT_EQ(QccRun::blocksOf(*r.unit), (std::vector<ExpectedBlock>{{0, records[0].data}}));
}

// An image that lacks a record the procedure writes is refused before
// anything reaches the headset.
TEST(QccRules, MissingRecordIsRefusedBeforeAnyCommand) {
    const struct {
        uint16_t code;
        std::size_t records;
    } cases[] = {{0x5630, 2}, {0x5553, 1}, {0x3150, 1}, {0x4D16, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        QccRun r;
        r.prepare(c.code, kModeFirmwareUpdate);
        std::vector<SectionSpec> records;
        for (std::size_t i = 0; i < c.records; ++i) records.emplace_back(qccPattern(200, uint8_t(i)), 0, 1);
        r.run(r.writeImage(c.code, records));
        EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateImageRejected);
        EXPECT_EQ(r.shared.status()[0], r.withReason("Firmware corrupted"));
        // At most the opening's version request reached the headset.
        for (const auto& q : r.unit->writes()) EXPECT_EQ(q.command, cmd::kVersion);
        EXPECT_TRUE(r.app.boxCalls().empty());
        EXPECT_FALSE(std::filesystem::exists(r.backupPath())) << "refused before the backup";
    }
}

// The link's general open admits none of these products: with it as it ships,
// every road ends at the open, before anything is loaded or sent.
TEST(QccRules, GeneralOpenAdmitsNoneOfTheseProducts) {
    for (const uint16_t code : {uint16_t(0x3340), uint16_t(0x6042), uint16_t(0x6043), uint16_t(0x5443),
                                uint16_t(0x4D06), uint16_t(0x6510), uint16_t(0x5630), uint16_t(0x5552)}) {
        SCOPED_TRACE(code);
        QccRun r;
        r.prepare(code, kModeFirmwareUpdate);
        resetHidOpenCodes();
        r.run(r.writeImage(code, typicalQccImage(code).records));
        EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateNotRecognized);
        EXPECT_EQ(r.shared.status()[0], r.notRecognized());
        EXPECT_EQ(r.shared.addUpdateProcessed.load(), kStageStart) << "ended before the image was loaded";
        EXPECT_TRUE(r.unit->writes().empty());
        EXPECT_FALSE(std::filesystem::exists(r.backupPath()));
    }
}

// ---- mesh modules found late

// A module that opens only on the 20th attempt is still updated.
TEST(QccRules, ModuleFoundOnTheLastAttemptIsUpdated) {
    for (const uint16_t code : {uint16_t(0x6500), uint16_t(0x5632)}) {
        SCOPED_TRACE(code);
        QccRun r;
        r.prepare(code, kModeFirmwareRestore);
        // The first attempt comes 2 s after the switch, the 20th 19 s later.
        r.unit->meshDelayMs = 2000 + 18 * 1000 + 500;
        const QccImage image = typicalQccImage(code);
        r.run(r.writeImage(code, image.records));
        expectSuccess(r);
        EXPECT_EQ(QccRun::blocksOf(r.module()), image.module);
    }
}

// One that never opens ends the QCC mesh update after about 22 seconds.
TEST(QccRules, ModuleNeverFoundEndsAfterItsAttempts) {
    QccRun r;
    r.prepare(0x6510, kModeFirmwareRestore);
    r.unit->meshNeverAppears = true;
    r.run(r.writeImage(0x6510, typicalQccImage(0x6510).records));
    EXPECT_EQ(r.shared.status()[0], r.failure("[4]"));
    const auto expose = std::find_if(r.events.begin(), r.events.end(),
                                     [](const QccEvent& e) { return e.command == cmd::kExposeMeshModule; });
    ASSERT_NE(expose, r.events.end());
    EXPECT_GE(r.endMs - expose->timeMs, 21'000u);
    EXPECT_LE(r.endMs - expose->timeMs, 24'000u);
}

// ---- the button road

// A box already flagged open when the first press is awaited stays the one
// shown: no second box comes, the flag is down once the press came, and the
// second box follows as usual.
TEST(QccRules, BoxAlreadyFlaggedOpenIsNotOpenedAgain) {
    QccRun r;
    r.prepare(0x4D76, kModeFirmwareUpdate);
    r.app.onDataCopy = [&r] { r.shared.openedMessageBox.store(true); };  // during the backup
    r.run(r.writeImage(0x4D76, typicalQccImage(0x4D76).records));
    expectSuccess(r);
    const auto boxes = r.app.boxCalls();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message,
              TavkTexts::getMessageBoxSecondButton(0x4D76, 0, productDisplayName(0x4D76).value_or("")).value_or("?"));
    EXPECT_FALSE(r.shared.openedMessageBox.load());
    const auto mode = std::find_if(r.events.begin(), r.events.end(),
                                   [](const QccEvent& e) { return e.command == cmd::kQccUpdateMode; });
    ASSERT_NE(mode, r.events.end());
    EXPECT_FALSE(mode->boxOpen);
}

// The plain road never opens a box and reports stage 90 from before the
// update mode to the end.
TEST(QccRules, PlainRoadReportsStage90Throughout) {
    QccRun r;
    r.prepare(0x3701, kModeFirmwareRestore);
    r.run(r.writeImage(0x3701, typicalQccImage(0x3701).records));
    expectSuccess(r);
    EXPECT_TRUE(r.app.boxCalls().empty());
    ASSERT_FALSE(r.events.empty());
    for (const auto& e : r.events) EXPECT_EQ(e.stage, kStageQccWriting) << "command 0x" << std::hex << e.command;
}

// ---- procedure D's second image load and backup

// On an update the settings backup is written again before the Bluetooth
// section; a refused second backup ends the run with the mesh module written
// and the headset untouched, left open.
TEST(QccRules, ProcedureDSecondBackupRefusedEndsBeforeTheBluetoothSection) {
    QccRun r;
    r.prepare(0x5553, kModeFirmwareUpdate);
    int backups = 0;
    r.app.onDataCopy = [&r, &backups] {
        // The opening's version check reads the record too; the backups are
        // the reads once the mesh module has its block.
        if (r.module().loaderStarts() == 0) return;
        if (++backups == 1) {
            // The backup file's place taken by a folder: the write fails.
            std::filesystem::remove(r.backupPath());
            std::filesystem::create_directories(r.backupPath() / "x");
            (*r.clock).schedule(3000, [&r] { r.app.answerOpenBox(MessageBoxAnswer::Cancel); });
        }
    };
    r.run(r.writeImage(0x5553, typicalQccImage(0x5553).records));
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateFailed);
    EXPECT_EQ(r.shared.status()[0],
              r.withReason(std::string(TavkTexts::tavk_string_cannot_make_backup_firmware_in(0))));
    EXPECT_EQ(QccRun::blocksOf(r.module()), typicalQccImage(0x5553).module);
    EXPECT_TRUE(r.unit->blocks().empty());
    EXPECT_EQ(r.hub.openHandles(), 1);
    ASSERT_EQ(r.app.boxCalls().size(), 1u);
    EXPECT_EQ(r.app.boxCalls()[0].purpose, kPurposeSkipSettingsBackup);
}

// ---- the bar the page shows

// With the page's timer ticking through the run: the bar never goes back,
// ends at 100, moves while the sections are written, and on the button road
// stands still while a box waits for the user.
TEST(QccProgress, BarFollowsEachFamilysRule) {
    for (const uint16_t code : {uint16_t(0x3340), uint16_t(0x3343), uint16_t(0x6043), uint16_t(0x5590),
                                uint16_t(0x4D16), uint16_t(0x6510), uint16_t(0x5630)}) {
        SCOPED_TRACE(code);
        QccRun r;
        r.prepare(code, kModeFirmwareRestore);
        r.unit->readyAfterPolls = 40;  // the user takes a while to press
        r.unit->completionAfterPolls = 30;
        r.unit->rebootMs = 60'000;  // long enough for the slowest rule to move the bar
        r.tickLikeThePage();
        r.run(r.writeImage(code, typicalQccImage(code).records));
        expectSuccess(r);
        ASSERT_GT(r.ticks.size(), 20u);
        int last = 0, most = 0, restarts = 0;
        for (const auto& t : r.ticks) {
            if (t.percent < last) {
                // Procedure C starts the stage afresh for each of its
                // Bluetooth blocks: the bar begins again at 4.
                EXPECT_TRUE(isMeshPlusBtProcedureCProduct(code)) << "at " << t.timeMs;
                EXPECT_EQ(t.percent, 4);
                ++restarts;
            }
            last = t.percent;
            if (t.stage != kStageFinishing && t.stage != 100) most = std::max(most, t.percent);
        }
        if (isMeshPlusBtProcedureCProduct(code)) {
            EXPECT_GE(restarts, 1);
            EXPECT_LE(restarts, 2);
        }
        EXPECT_GT(most, 4) << "the bar moved while writing";
        EXPECT_LE(most, updateProgressFamilyOf(code) == UpdateProgressFamily::Stepped ? 90 : 85);
        if (r.unit->buttonRoad) {
            for (std::size_t i = 1; i < r.ticks.size(); ++i) {
                if (r.ticks[i].boxOpen && r.ticks[i - 1].boxOpen) {
                    EXPECT_EQ(r.ticks[i].percent, r.ticks[i - 1].percent) << "frozen while a box is open";
                }
            }
        }
    }
}

}  // namespace
}  // namespace vl::test
