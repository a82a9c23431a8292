// The Airoha block updates run whole: what reaches the headset's flash and
// how each chunk and block is checked, the stages and percentages the page's
// timer reads, the blocks the second form skips, and the faults that must
// stop the run before a block that is not proven written is started.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "airoha_run_fixture.h"
#include "config/data_paths.h"
#include "core/texts/controller_texts.h"
#include "link/clock.h"
#include "link/hid_catalogue.h"
#include "sim/update_single_module.h"
#include "update/engine/procedure_airoha_block.h"

namespace vl::test {
namespace {

namespace cmd = vl::hid::cmd62;

constexpr uint16_t kFirstFormCode = 0x6A01;
constexpr uint16_t kSecondFormCode = 0x6836;

// Three blocks: two full chunks and a short one, exactly one chunk, none.
std::vector<SectionSpec> threeBlocks() {
    return {SectionSpec(airohaPattern(130, 1), 1, 0), SectionSpec(airohaPattern(58, 2), 2, 0), SectionSpec({}, 5, 0)};
}

struct AirohaBlockRun : AirohaRun {
    void expectNothingWritten() {
        EXPECT_EQ(count(cmd::kErase), 0);
        EXPECT_EQ(count(cmd::kWriteChunk), 0);
        EXPECT_EQ(count(cmd::kStartLoader), 0);
        EXPECT_TRUE(unit->blocks().empty());
    }
    void expectFinished(int result) {
        EXPECT_TRUE(shared.updateFinished.load());
        EXPECT_EQ(shared.updateRestoreError.load(), result);
    }
    // No loader was ever started on a block the headset had not verified.
    void expectNoUnverifiedStart() { EXPECT_EQ(unit->loaderOnUnverified(), 0); }
};

// ------------------------------------------------------------------ CRC

// The chunk and block CRC against an independent implementation: Python's
// binascii.crc_hqx (CRC-16/XMODEM parameters, start 0).
TEST(AirohaBlockCrc, MatchesPythonCrcHqxAndTheCheckValue) {
    const std::string digits = "123456789";
    EXPECT_EQ(airohaBlockCrc(reinterpret_cast<const uint8_t*>(digits.data()), digits.size()), 0x31C3);

    const auto vector = airohaPattern(58, 7);
    std::string hex;
    for (uint8_t b : vector) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    const std::string command =
        "python3 -c \"import binascii;print(binascii.crc_hqx(bytes.fromhex('" + hex + "'),0))\" 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_TRUE(pipe);
    char line[32] = {};
    // scripts/test installs python3: a missing one is a failure, not a skip.
    ASSERT_TRUE(std::fgets(line, sizeof line, pipe.get())) << "python3 gave no answer";
    const unsigned long python = std::strtoul(line, nullptr, 10);
    EXPECT_EQ(airohaBlockCrc(vector.data(), vector.size()), python);
    EXPECT_EQ(vl::sim::referenceCrc16Xmodem(vector), python);
    // Carried over two pieces it equals the CRC of the whole.
    const uint16_t half = airohaBlockCrc(vector.data(), 20);
    EXPECT_EQ(airohaBlockCrc(vector.data() + 20, vector.size() - 20, half), python);
}

// ------------------------------------------------------------------ whole runs

struct WholeCase {
    const char* name;
    uint16_t code;
    int mode;
    bool firstForm;
};

void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.name; }

class AirohaWholeUpdate : public ::testing::TestWithParam<WholeCase> {};

TEST_P(AirohaWholeUpdate, FlashEqualsTheImageEveryChunkAndBlockChecked) {
    const WholeCase tc = GetParam();
    AirohaBlockRun r;
    r.prepare(tc.code, tc.mode);
    const auto blocks = threeBlocks();
    r.run(r.writeImage(tc.code, blocks));

    r.expectFinished(kUpdateSuccess);
    EXPECT_EQ(r.shared.addUpdateProcessed.load(), kStageFinishing);
    EXPECT_EQ(r.shared.updateProcessed.load(), 100);

    // The headset holds each block as the image has it, each verified.
    const auto held = r.unit->blocks();
    ASSERT_EQ(held.size(), blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(held[i].data, blocks[i].data);
        EXPECT_TRUE(held[i].verified);
        // The first form names the block type in the erase; the second sends 0.
        EXPECT_EQ(held[i].selector, tc.firstForm ? uint8_t(blocks[i].type) : 0);
    }
    EXPECT_EQ(r.unit->loaderSelectors(), tc.firstForm ? std::vector<uint8_t>({1, 2, 5}) : std::vector<uint8_t>(3, 0));
    r.expectNoUnverifiedStart();
    EXPECT_EQ(r.unit->badChunks(), 0);
    EXPECT_EQ(r.unit->badVerifies(), 0);

    // 58-byte chunks, the last one shorter; an empty block sends none and
    // verifies with CRC 0.
    EXPECT_EQ(r.unit->chunkLengths(), (std::vector<size_t>{58, 58, 14, 58}));
    const auto& a = blocks[0].data;
    const std::vector<std::vector<uint8_t>> chunks = {
        {a.begin(), a.begin() + 58}, {a.begin() + 58, a.begin() + 116}, {a.begin() + 116, a.end()}, blocks[1].data};
    const auto answered = r.unit->answeredCrcs();
    ASSERT_EQ(answered.size(), chunks.size());
    for (std::size_t i = 0; i < chunks.size(); ++i)
        EXPECT_EQ(answered[i], airohaBlockCrc(chunks[i].data(), chunks[i].size())) << "chunk " << i;
    EXPECT_EQ(r.unit->verifyCrcs(), (std::vector<uint16_t>{vl::sim::referenceCrc16Xmodem(blocks[0].data),
                                                           vl::sim::referenceCrc16Xmodem(blocks[1].data), 0}));
    EXPECT_EQ(r.count(cmd::kDfuResult), 3);

    // Progress only grows; nothing is erased before the writing stage; the
    // backup comes first on the second form's update, never on the first form.
    int last = 0;
    bool erased = false;
    for (const auto& s : r.samples) {
        EXPECT_GE(s.percent, last);
        last = s.percent;
        if (s.command == cmd::kErase && !erased) {
            erased = true;
            EXPECT_EQ(s.stage, kStageWriting);
            EXPECT_EQ(s.backupExists, !tc.firstForm && tc.mode == kModeFirmwareUpdate);
        }
    }
    EXPECT_GT(last, 0);
    EXPECT_EQ(std::filesystem::exists(r.backupPath()), !tc.firstForm && tc.mode == kModeFirmwareUpdate);
}

INSTANTIATE_TEST_SUITE_P(Forms, AirohaWholeUpdate,
                         ::testing::Values(WholeCase{"FirstFormUpdate", kFirstFormCode, kModeFirmwareUpdate, true},
                                           WholeCase{"FirstFormRestore", 0x6A86, kModeFirmwareRestore, true},
                                           WholeCase{"SecondFormUpdate", kSecondFormCode, kModeFirmwareUpdate, false},
                                           WholeCase{"SecondFormRestore", 0x6800, kModeFirmwareRestore, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AirohaBlockCases, NoBlocksWritesNothingAndSucceeds) {
    for (uint16_t code : {kFirstFormCode, kSecondFormCode}) {
        for (int32_t count : {0, -3}) {
            SCOPED_TRACE(testing::Message() << std::hex << code << " count " << count);
            AirohaBlockRun r;
            r.prepare(code, kModeFirmwareRestore);
            r.run(r.writeImage(code, {}, count));
            r.expectFinished(kUpdateSuccess);
            r.expectNothingWritten();
        }
    }
}

// ------------------------------------------------------------------ faults

TEST(AirohaBlockCases, ImageForAnotherProductWritesNothing) {
    for (uint16_t code : {kFirstFormCode, kSecondFormCode}) {
        AirohaBlockRun r;
        r.prepare(code, kModeFirmwareRestore);
        r.run(r.writeImage(0x6A02, threeBlocks()));
        if (code == 0x6A02) continue;
        r.expectFinished(kUpdateImageRejected);
        r.expectNothingWritten();
        EXPECT_EQ(r.count(cmd::kVersion), 0);
    }
}

struct FaultCase {
    const char* name;
    uint16_t code;
    std::function<void(vl::sim::AirohaHeadset&)> arm;
    std::string tag;
    std::size_t blocksVerified;  // blocks the headset holds verified at the end
    std::size_t loaderStarts;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class AirohaFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(AirohaFault, FailsBoundedWithItsStatusAndStartsNoUnprovenBlock) {
    const FaultCase& tc = GetParam();
    AirohaBlockRun r;
    r.prepare(tc.code, kModeFirmwareRestore);
    tc.arm(*r.unit);
    UpdateWorkerLimits limits;
    limits.reopenMs = 60'000;
    const uint64_t start = vl::clock().nowMs();
    r.run(r.writeImage(tc.code, threeBlocks()), limits);

    r.expectFinished(kUpdateFailed);
    EXPECT_EQ(r.shared.status()[0], r.failure(tc.tag));
    std::size_t verified = 0;
    for (const auto& b : r.unit->blocks()) verified += b.verified;
    EXPECT_EQ(verified, tc.blocksVerified);
    EXPECT_EQ(r.unit->loaderSelectors().size(), tc.loaderStarts);
    r.expectNoUnverifiedStart();
    EXPECT_NE(r.shared.updateProcessed.load(), 100);
    // Bounded on the virtual clock: well under the link's longest busy bound.
    EXPECT_LT(vl::clock().nowMs() - start, 400'000u);
    EXPECT_EQ(r.hub.openHandles(), 0);
}

const FaultCase kFaults[] = {
    {"FirstWrongChunkCrc", kFirstFormCode, [](auto& u) { u.wrongCrcAtChunk = 1; }, "[58][crc][1]_Write CRC Check Fail",
     0, 0},
    {"SecondWrongChunkCrc", kSecondFormCode, [](auto& u) { u.wrongCrcAtChunk = 3; }, "[1][ai][2]_Write CRC Check Fail",
     1, 1},
    {"FirstCrcHighByteFirst", kFirstFormCode, [](auto& u) { u.crcHighByteFirst = true; },
     "[58][crc][1]_Write CRC Check Fail", 0, 0},
    {"FirstUnplugAtSecondErase", kFirstFormCode, [](auto& u) { u.unplugAtErase = 1; }, "[58][erase][2]", 1, 1},
    {"SecondUnplugAtThirdErase", kSecondFormCode, [](auto& u) { u.unplugAtErase = 2; }, "[0][ai][5]", 2, 2},
    {"FirstNeverReturns", kFirstFormCode, [](auto& u) { u.neverReturn = true; }, "[58][open][1]", 1, 1},
    {"SecondNeverReturns", kSecondFormCode, [](auto& u) { u.neverReturn = true; }, "[5][ai][1]", 1, 1},
    {"FirstVerifyRefused", kFirstFormCode, [](auto& u) { u.refuseVerifyAt = 1; }, "[58][verify][2]_Verify All Fail", 1,
     1},
    {"SecondVerifyRefused", kSecondFormCode, [](auto& u) { u.refuseVerifyAt = 0; }, "[1][ai][1]_Verify All Fail", 0, 0},
    {"FirstSilent", kFirstFormCode, [](auto& u) { u.injectFault(vl::sim::HidFault::NoReply, -1); }, "[58][vertion][1]",
     0, 0},
    {"SecondSilent", kSecondFormCode, [](auto& u) { u.injectFault(vl::sim::HidFault::NoReply, -1); }, "[0][ai][1]", 0,
     0},
};

INSTANTIATE_TEST_SUITE_P(Faults, AirohaFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ form rules

// The QCC module's block: its version comes from the module's own device;
// without the module the block fails before anything is erased.
TEST(AirohaBlockCases, QccBlockNeedsTheModule) {
    for (bool module : {false, true}) {
        SCOPED_TRACE(module);
        AirohaBlockRun r;
        r.prepare(kFirstFormCode, kModeFirmwareRestore);
        std::shared_ptr<vl::sim::HidSimDevice> qcc;
        if (module) qcc = r.hub.emplace<vl::sim::HidSimDevice>(kBtHidAirohaMesh33F0Code);
        const std::vector<SectionSpec> blocks = {SectionSpec(airohaPattern(70, 3), kAirohaQccBlockType, 0)};
        r.run(r.writeImage(kFirstFormCode, blocks));
        if (!module) {
            r.expectFinished(kUpdateFailed);
            EXPECT_EQ(r.shared.status()[0], r.failure("[58][qccver][3]"));
            r.expectNothingWritten();
            continue;
        }
        r.expectFinished(kUpdateSuccess);
        ASSERT_EQ(qcc->writes().size(), 1u);
        EXPECT_EQ(qcc->writes()[0].command, vl::hid::cmd::kVersion);
        ASSERT_EQ(r.unit->blocks().size(), 1u);
        EXPECT_EQ(r.unit->blocks()[0].data, blocks[0].data);
        EXPECT_EQ(r.count(cmd::kVersion), 0) << "the type-3 version is the module's";
    }
}

// The first form reads every block's version and writes every block, even
// when the headset already reports the image's versions.
TEST(AirohaBlockCases, FirstFormWritesBlocksAtTheirVersion) {
    AirohaBlockRun r;
    r.prepare(kFirstFormCode, kModeFirmwareRestore);
    r.unit->blockVersions[1] = {1, 2, 3, 4, 5};
    r.run(r.writeImage(kFirstFormCode, {SectionSpec(airohaPattern(60, 1), 1, 1)}));
    r.expectFinished(kUpdateSuccess);
    EXPECT_EQ(r.count(cmd::kVersion), 1);
    EXPECT_EQ(r.unit->blocks().size(), 1u);
}

// The second form skips a block with id 1 that the headset reports at the
// image's five version words (the builder writes 1, 2, 3, 4, 5); one with
// another id, or another reported version, is written.
TEST(AirohaBlockCases, SecondFormSkipsBlocksAlreadyAtTheirVersion) {
    AirohaBlockRun r;
    r.prepare(kSecondFormCode, kModeFirmwareRestore);
    r.unit->blockVersions[1] = {1, 2, 3, 4, 5};
    r.unit->blockVersions[2] = {1, 2, 3, 4, 6};
    r.unit->blockVersions[4] = {1, 2, 3, 4, 5};
    const std::vector<SectionSpec> blocks = {SectionSpec(airohaPattern(60, 1), 1, 1),
                                             SectionSpec(airohaPattern(61, 2), 2, 1),
                                             SectionSpec(airohaPattern(62, 3), 4, 7)};
    r.run(r.writeImage(kSecondFormCode, blocks));
    r.expectFinished(kUpdateSuccess);
    EXPECT_EQ(r.count(cmd::kVersion), 2) << "only blocks with id 1 are asked";
    const auto held = r.unit->blocks();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].data, blocks[1].data);
    EXPECT_EQ(held[1].data, blocks[2].data);
    // The skipped block is followed by the next version query at once.
    const auto writes = r.unit->writes();
    ASSERT_GE(writes.size(), 2u);
    EXPECT_EQ(writes[0].command, cmd::kVersion);
    EXPECT_EQ(writes[1].command, cmd::kVersion);
    EXPECT_EQ(r.shared.updateProcessed.load(), 100);
}

// A version word above 255 never equals a reported byte, even when its low
// byte does: the block is written.
TEST(AirohaBlockCases, SecondFormVersionWordAboveAByteIsAlwaysWritten) {
    AirohaBlockRun r;
    r.prepare(kSecondFormCode, kModeFirmwareRestore);
    r.unit->blockVersions[1] = {1, 2, 3, 4, 5};
    const std::vector<SectionSpec> blocks = {SectionSpec(airohaPattern(60, 1), 1, 1)};
    const auto path = r.writeImage(kSecondFormCode, blocks);
    {
        // Word 0 of the block's record (after the 36-byte header and one
        // 32-byte record of the first table) becomes 0x101.
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(36 + 32 + 16);
        const char word[4] = {1, 1, 0, 0};
        f.write(word, 4);
    }
    r.run(path);
    r.expectFinished(kUpdateSuccess);
    ASSERT_EQ(r.unit->blocks().size(), 1u);
    EXPECT_EQ(r.unit->blocks()[0].data, blocks[0].data);
}

// The second form's update stops before the first block when the settings
// backup is refused; its restore makes no backup at all.
TEST(AirohaBlockCases, SecondFormRefusedBackupWritesNothing) {
    AirohaBlockRun r;
    r.prepare(kSecondFormCode, kModeFirmwareUpdate);
    std::ofstream(r.dir / "blocker") << "x";
    setAppDataFolderOverride(r.dir / "blocker" / "data");
    UpdateWorkerLimits limits;
    limits.backupBoxAnswerMs = 60'000;
    r.run(r.writeImage(kSecondFormCode, threeBlocks()), limits);
    r.expectFinished(kUpdateFailed);
    r.expectNothingWritten();
    EXPECT_EQ(r.shared.status()[0],
              std::string(TavkTexts::tavk_status_failure_usb_in(kModeFirmwareUpdate, kSecondFormCode, 0).value_or("")) +
                  ". " + std::string(TavkTexts::tavk_string_cannot_make_backup_firmware_in(0)));
}

// The headset that comes back between blocks must still be the recognised
// product: one that returns as another product gets nothing more, in either
// form, not even the DFU result read.
TEST(AirohaBlockCases, HeadsetBackAsAnotherProductGetsNoFurtherBlock) {
    for (uint16_t code : {kFirstFormCode, kSecondFormCode}) {
        SCOPED_TRACE(testing::Message() << std::hex << code);
        AirohaBlockRun r;
        r.prepare(code, kModeFirmwareRestore);
        const uint16_t codes[] = {code, 0x6A02};
        setHidOpenCodes(codes, 2);
        r.unit->returnAs = 0x6A02;
        r.run(r.writeImage(code, threeBlocks()));
        r.expectFinished(kUpdateNotRecognized);
        EXPECT_EQ(r.shared.status()[0],
                  std::string(TavkTexts::tavk_status_failure_usb_in(kModeFirmwareRestore, code, 0).value_or("")) +
                      ". " + std::string(TavkTexts::tavk_string_not_recognized_device_in(0)));
        EXPECT_EQ(r.count(cmd::kErase), 1);
        EXPECT_EQ(r.count(cmd::kWriteChunk), 3) << "the first block's chunks only";
        EXPECT_EQ(r.count(cmd::kStartLoader), 1);
        EXPECT_EQ(r.count(cmd::kDfuResult), 0);
        EXPECT_EQ(r.unit->blocks().size(), 1u);
        r.expectNoUnverifiedStart();
        EXPECT_EQ(r.hub.openHandles(), 0);
    }
}

}  // namespace
}  // namespace vl::test
