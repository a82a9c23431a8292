// One table over every road of the procedure table, keyed by the table's
// rows (a row without its case fails here), each road run whole with a
// representative product against its simulated headset:
//  - the clean run leaves in every module exactly the records the road
//    writes, from the table it reads;
//  - one byte changed in any record the road writes, whichever table it
//    comes from, refuses the image ("Firmware corrupted", result 3) before
//    anything is erased or backed up;
//  - a headset that comes back as another product at any of the road's
//    opens (over HID, and over USB for the DFU road) ends the run with
//    result 2 and the not-recognised line, and nothing more reaches any
//    device;
//  - the settings backup refused (the user answers No to going on without
//    one) ends the run with the cannot-make-backup line, and nothing reaches
//    any device after the answer; a road whose procedure makes no backup
//    asks nothing and runs whole;
//  - on every road that backs up, the backup is written whole before the
//    first erase (or key or DFU block) reaches the headset; a road exempt by
//    the procedure table writes none;
//  - in the checked trees, a run whose image check does not count (as for a
//    procedure that wrote before its image step) aborts at its first write
//    step, before anything reaches any device;
//  - the check a downloaded file is given before it replaces the one in
//    place refuses exactly the files the road's run refuses when it loads
//    them, with the run's message.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>

#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "image_checks/image_builder.h"
#include "route_run.h"
#include "update/engine/firmware_file_check.h"
#include "update/engine/update_worker.h"

namespace vl::test {
namespace {

constexpr ImageTable A = ImageTable::First;
constexpr ImageTable B = ImageTable::Extended;

// A record the road writes and what takes it, in each holder's erase order.
struct Landing {
    RecordRef record;
    Holder holder;
};

struct RouteCase {
    int row;  // of the procedure table
    const char* name;
    uint16_t code;
    std::vector<RouteRecord> records;
    std::vector<Landing> landings;
    std::optional<RecordRef> camera = std::nullopt;  // the block the camera takes from its card
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

RouteRecord rec(uint32_t type, uint32_t id, std::size_t length = 300,
                std::array<uint32_t, 5> versions = {1, 2, 3, 4, 5}) {
    return {type, id, length, versions};
}

Landing at(ImageTable t, int index, Holder h = Holder::Headset) { return {{t, index}, h}; }

// The roads, one representative product each. Where a road's products differ
// in the table the loader reads, the product chosen writes from the other one.
// clang-format off
const RouteCase kRoutes[] = {
    {1, "TwoModuleTableA_4210", 0x4210, {rec(0, 0x10, 1100), rec(1, 0x21)}, {at(A, 0), at(A, 1, Holder::Module02)}},
    {2, "QccIntermediate_3340", 0x3340, {rec(0, 1, 1100), rec(1, 2)}, {at(B, 0), at(B, 1)}},
    {3, "QccStage90_6042", 0x6042, {rec(0, 1), rec(1, 2)}, {at(B, 0), at(B, 1)}},
    {4, "QccStage4_6043", 0x6043, {rec(0, 1), rec(1, 2)}, {at(B, 0), at(B, 1)}},
    {5, "QccOnly_3052", 0x3052, {rec(2, 9, 1100), rec(0, 1)}, {at(A, 0)}},
    {6, "AirohaBlock_6A01", 0x6A01, {rec(1, 0, 130), rec(4, 0)}, {at(B, 0), at(B, 1)}},
    {7, "AirohaCamera_6A09", 0x6A09, {rec(0, 0), rec(2, 1, 700, {2, 5, 9, 9, 9}), rec(1, 0)},
     {at(B, 0), at(B, 1, Holder::Card), at(B, 2)}, RecordRef{B, 1}},
    {8, "CameraModule_6835", 0x6835, {rec(0, 0), rec(2, 0, 700, {3, 1, 0, 0, 0}), rec(1, 0)},
     {at(B, 0), at(B, 1, Holder::Card), at(B, 2)}, RecordRef{B, 1}},
    {9, "AirohaSecondForm_6806", 0x6806, {rec(1, 0, 130), rec(4, 0)}, {at(B, 0), at(B, 1)}},
    {10, "MeshPlusBtC_5630", 0x5630, {rec(1, 2), rec(0, 1), rec(7, 1)},
     {at(B, 2, Holder::Module), at(B, 0), at(B, 1)}},
    {11, "MeshPlusBtD_5552", 0x5552, {rec(0, 1, 1100), rec(7, 1)}, {at(B, 1, Holder::Module), at(A, 0)}},
    {12, "QccMesh_6510", 0x6510, {rec(0, 1, 1100), rec(4, 4, 130)}, {at(A, 1, Holder::Module), at(A, 0)}},
    {13, "AirohaMeshThenBt_321C", 0x321C, {rec(0, 1), rec(2, 2), rec(7, 1)},
     {at(B, 2, Holder::Module), at(B, 0), at(B, 1)}},
    {14, "CameraMeshIm501Bt_3900", 0x3900, {rec(0, 1), rec(2, 2), rec(4, 4), rec(5, 5, 130)},
     {at(B, 2, Holder::Module), at(B, 3, Holder::Module), at(B, 0), at(B, 1)}},
    {15, "MeshBtVoicePrompt_3110", 0x3110, {rec(0, 1), rec(2, 2), rec(4, 4)},
     {at(B, 2, Holder::Module), at(B, 0), at(B, 1)}},
    {16, "TwoModuleTableB_4310", 0x4310, {rec(0, 0x10), rec(1, 0x21, 1100)}, {at(B, 0), at(B, 1, Holder::Module02)}},
    {17, "SingleModule_3050", 0x3050, {rec(0, 0x11, 1100), rec(1, 0x22)}, {at(B, 0), at(B, 1)}},
    {18, "DownloadModeEntry_5410", 0x5410, {rec(0, 0x11), rec(1, 0x22, 1100)}, {at(B, 0), at(B, 1)}},
};
// clang-format on

// The rows of the USB DFU road. Their file is a DFU file, written whole to
// the headset's loader; after the download-mode products' HID open, the
// road opens the headset over USB only.
struct UsbRouteCase {
    int row;
    const char* name;
    uint16_t code;
};

void PrintTo(const UsbRouteCase& c, std::ostream* os) { *os << c.name; }

const UsbRouteCase kUsbRoutes[] = {
    {19, "DownloadModeProducts_6020", 0x6020},
    {20, "CsrUsbDfu_4D10", 0x4D10},
};

TEST(UpdateRoutes, EveryRowOfTheProcedureTableHasItsCase) {
    std::map<int, int> firstCodeOfRow;
    for (int c = 0xFFFF; c >= 0; --c) firstCodeOfRow[updateProcedureRow(c)] = c;
    std::map<int, const RouteCase*> cases;
    for (const RouteCase& c : kRoutes) {
        EXPECT_TRUE(cases.emplace(c.row, &c).second) << "two cases for row " << c.row;
        EXPECT_EQ(updateProcedureRow(c.code), c.row) << c.name << " is not a product of its row";
    }
    for (const UsbRouteCase& c : kUsbRoutes) {
        EXPECT_TRUE(cases.emplace(c.row, nullptr).second) << "two cases for row " << c.row;
        EXPECT_EQ(updateProcedureRow(c.code), c.row) << c.name << " is not a product of its row";
    }
    for (const auto& [row, code] : firstCodeOfRow)
        EXPECT_TRUE(cases.count(row)) << "row " << row << " (0x" << std::hex << code << ", "
                                      << updateProcedureName(updateProcedureFor(code)) << ") has no case";
    EXPECT_EQ(cases.size(), firstCodeOfRow.size()) << "a case for a row the table does not have";
}

class UpdateRoute : public ::testing::TestWithParam<RouteCase> {
protected:
    RouteImage image(std::optional<RecordRef> damaged = std::nullopt) const {
        return buildRouteImage(GetParam().code, GetParam().records, damaged);
    }
    std::unique_ptr<RouteRun> plugged() const {
        return std::make_unique<RouteRun>(GetParam().code, image(), GetParam().camera);
    }
    // The clean run's opens of the headset.
    int opensOfACleanRun() const {
        auto r = plugged();
        r->run(image());
        return r->headset().opens();
    }
};

TEST_P(UpdateRoute, CleanRunLeavesEveryModuleHoldingItsRecords) {
    const RouteCase& c = GetParam();
    const RouteImage clean = image();
    auto r = plugged();
    r->run(clean);
    EXPECT_TRUE(r->shared.updateFinished.load());
    EXPECT_EQ(r->shared.updateRestoreError.load(), kUpdateSuccess) << r->english();
    EXPECT_EQ(r->shared.updateProcessed.load(), 100);
    std::map<Holder, std::vector<RouteRun::Taken>> expected;
    for (const Landing& l : c.landings) expected[l.holder].push_back({clean.data.at({l.record.table, l.record.index})});
    EXPECT_EQ(r->holdings(), expected);
    EXPECT_EQ(r->hub.openHandles(), 0);
}

TEST_P(UpdateRoute, OneChangedByteInAWrittenRecordRefusesTheImageBeforeAnythingIsErased) {
    for (const Landing& l : GetParam().landings) {
        SCOPED_TRACE(testing::Message() << (l.record.table == A ? "first" : "extended") << " table, record "
                                        << l.record.index);
        auto r = plugged();
        r->run(image(l.record));
        EXPECT_TRUE(r->shared.updateFinished.load());
        EXPECT_EQ(r->shared.updateRestoreError.load(), kUpdateImageRejected);
        EXPECT_EQ(r->english(), r->failureWith("Firmware corrupted"));
        EXPECT_TRUE(r->holdings().empty()) << "erased or written";
        EXPECT_FALSE(r->backupWritten());
        EXPECT_EQ(r->hub.openHandles(), 0);
    }
}

TEST_P(UpdateRoute, HeadsetBackAsAnotherProductAtAnyOpenGetsNothingMore) {
    const int opens = opensOfACleanRun();
    ASSERT_GT(opens, 0);
    const std::string notRecognized = std::string(TavkTexts::tavk_string_not_recognized_device_in(0));
    for (int before = 0; before < opens; ++before) {
        SCOPED_TRACE(testing::Message() << "another product from open " << before + 1 << " of " << opens);
        auto r = plugged();
        r->headset().listAsAfterOpens(before, kOtherProduct);
        r->run(image());
        EXPECT_TRUE(r->shared.updateFinished.load());
        EXPECT_EQ(r->shared.updateRestoreError.load(), kUpdateNotRecognized) << r->english();
        EXPECT_EQ(r->english().rfind(r->failureWith(notRecognized), 0), 0u) << r->english();
        EXPECT_NE(r->shared.updateProcessed.load(), 100);
        const auto seenAsOther = r->headset().openedAsOtherAtMs();
        ASSERT_TRUE(seenAsOther.has_value());
        EXPECT_EQ(r->writesSince(*seenAsOther), 0) << "sent after the open that found another product";
        EXPECT_EQ(r->hub.openHandles(), 0);
    }
}

// A file a server could send in place of the road's image or DFU file.
struct Sent {
    const char* name;
    std::vector<uint8_t> bytes;
};

std::vector<uint8_t> errorPage() {
    const std::string page = "<html><body><h1>Service temporarily unavailable</h1></body></html>\n";
    return {page.begin(), page.end()};
}

// The download's verdict on `bytes` for `code`, and whether the run refused the
// same file at its load (result 3) with the verdict's message.
void expectTheCheckAgreesWithTheRun(int code, const std::vector<uint8_t>& bytes, const std::filesystem::path& folder,
                                    const UpdateWorkerShared& shared, const std::string& line,
                                    const std::function<std::string(const std::string&)>& failureWith) {
    const auto path = folder / "download.part";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    const FirmwareFileVerdict verdict = checkFirmwareFileForUpdate(path, code, code);
    EXPECT_EQ(verdict.accepted, shared.updateRestoreError.load() != kUpdateImageRejected) << line;
    if (!verdict.accepted) {
        EXPECT_EQ(line, failureWith(UpdateWorkerTexts()
                                        .tavk_string_message_for_in(verdict.message.c_str(), code, 0)
                                        .value_or("(no text for " + verdict.message + ")")));
    }
}

TEST_P(UpdateRoute, TheDownloadsCheckRefusesWhatTheRunRefusesAtItsLoad) {
    const RouteCase& c = GetParam();
    const RouteImage clean = image();
    const std::vector<Sent> files = {
        {"the road's image", clean.bytes},
        {"a changed byte", image(c.landings.front().record).bytes},
        {"an error page", errorPage()},
        {"another product's image", buildRouteImage(kOtherProduct, c.records).bytes},
    };
    for (const Sent& f : files) {
        SCOPED_TRACE(f.name);
        auto r = plugged();
        RouteImage sent = clean;
        sent.bytes = f.bytes;
        r->run(sent);
        expectTheCheckAgreesWithTheRun(c.code, f.bytes, r->scratch.path(), r->shared, r->english(),
                                       [&](const std::string& reason) { return r->failureWith(reason); });
    }
}

bool backsUp(uint16_t code) {
    return updateBackupExemption(updateProcedureFor(code)) != BackupExemption::ProcedureMakesNone;
}

std::string cannotMakeBackup() { return std::string(TavkTexts::tavk_string_cannot_make_backup_firmware_in(0)); }

TEST_P(UpdateRoute, RefusedBackupEndsTheRunWithNothingSentAfterTheAnswer) {
    const RouteCase& c = GetParam();
    auto r = plugged();
    RefusedBackup refusal(r->scratch, r->app, *r->clock);
    r->run(image());
    EXPECT_TRUE(r->shared.updateFinished.load());
    if (!backsUp(c.code)) {
        EXPECT_FALSE(refusal.answeredAtMs().has_value()) << "asked about a backup the road does not make";
        EXPECT_EQ(r->shared.updateRestoreError.load(), kUpdateSuccess) << r->english();
        return;
    }
    ASSERT_TRUE(refusal.answeredAtMs().has_value()) << "the backup question was never asked: " << r->english();
    EXPECT_EQ(r->shared.updateRestoreError.load(), kUpdateFailed);
    EXPECT_EQ(r->english(), r->failureWith(cannotMakeBackup()));
    EXPECT_NE(r->shared.updateProcessed.load(), 100);
    EXPECT_TRUE(r->holdings().empty()) << "erased or written";
    EXPECT_EQ(r->writesSince(*refusal.answeredAtMs()), 0) << "sent after the refusal";
}

TEST_P(UpdateRoute, BackupIsWholeBeforeTheFirstErase) {
    const RouteCase& c = GetParam();
    auto r = plugged();
    std::optional<bool> wholeAtFirstErase;
    r->onFirstErase([&] { wholeAtFirstErase = backupHoldsTheRecord(c.code); });
    r->run(image());
    EXPECT_EQ(r->shared.updateRestoreError.load(), kUpdateSuccess) << r->english();
    ASSERT_TRUE(wholeAtFirstErase.has_value()) << "nothing erased";
    if (backsUp(c.code)) {
        EXPECT_TRUE(*wholeAtFirstErase) << "erased before the settings backup was written whole";
    } else {
        EXPECT_FALSE(r->backupWritten()) << "a backup the road's procedure does not make";
    }
}

#ifdef VL_RUN_PHASE_CHECK

// What the checked trees must say at the first write step of a run whose
// image check did not count; and what a write that slipped past it prints,
// ending the child with status 0 (which no death test takes).
constexpr const char* kWriteBeforeTheImageCheck = "a write step in the identified phase";
[[noreturn]] void slippedPast() {
    std::fputs("a device was written before any abort\n", stderr);
    std::fflush(stderr);
    std::_Exit(0);
}

TEST_P(UpdateRoute, WriteStepBeforeTheImageCheckAbortsBeforeAnythingIsWritten) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto r = plugged();
            r->onFirstErase(slippedPast);
            r->run(image(), true);
        },
        kWriteBeforeTheImageCheck);
}

#endif

INSTANTIATE_TEST_SUITE_P(Roads, UpdateRoute, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

class UsbDfuRoute : public ::testing::TestWithParam<UsbRouteCase> {};

TEST_P(UsbDfuRoute, CleanRunLeavesTheWholeFileInTheLoader) {
    UsbRouteRun r(GetParam().code);
    const auto file = r.dfuFile();
    r.run(file);
    EXPECT_TRUE(r.shared.updateFinished.load());
    EXPECT_EQ(r.shared.updateProcessed.load(), 100) << r.english();
    EXPECT_EQ(r.csr->installedImage(), std::vector<uint8_t>(file.begin(), file.end() - 16));
}

TEST_P(UsbDfuRoute, OneChangedByteRefusesTheFileBeforeAnythingIsSent) {
    UsbRouteRun r(GetParam().code);
    auto file = r.dfuFile();
    file[file.size() / 2] ^= 0x40;
    r.run(file);
    EXPECT_TRUE(r.shared.updateFinished.load());
    EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateImageRejected);
    EXPECT_EQ(r.english(), r.failureWith("Firmware corrupted"));
    EXPECT_EQ(r.tap->blocksSeen(), 0);
    EXPECT_TRUE(r.csr->installedImage().empty());
    EXPECT_FALSE(r.backupWritten());
}

TEST_P(UsbDfuRoute, TheDownloadsCheckRefusesWhatTheRunRefusesAtItsLoad) {
    const int code = GetParam().code;
    const std::vector<uint8_t> clean = UsbRouteRun(code).dfuFile();
    std::vector<uint8_t> changed = clean;
    changed[changed.size() / 2] ^= 0x40;
    const std::vector<uint8_t> other =
        test::buildDfuFile(std::string(*productInternalName(0x4D20)) + "#4D20", std::vector<uint8_t>(3000, 0x5A));
    const std::vector<Sent> files = {
        {"the road's DFU file", clean},
        {"a changed byte", changed},
        {"an error page", errorPage()},
        {"another product's DFU file", other},
    };
    for (const Sent& f : files) {
        SCOPED_TRACE(f.name);
        UsbRouteRun r(code);
        r.run(f.bytes);
        expectTheCheckAgreesWithTheRun(code, f.bytes, r.scratch.path(), r.shared, r.english(),
                                       [&](const std::string& reason) { return r.failureWith(reason); });
    }
}

// The USB opens of the road after the first (the DFU stage's search, the
// loader found after the detach, the headset's return after the download
// and the open that reads its new version), each in turn finding another
// product: result 2 and the not-recognised line, and nothing reaches the
// device once it is listed as the other product. The clean run's opens give
// the cases, so an open added to the road gets its own.
TEST_P(UsbDfuRoute, HeadsetBackAsAnotherProductAtAnyUsbOpenGetsNothingMore) {
    const int opens = [&] {
        UsbRouteRun clean(GetParam().code);
        clean.run(clean.dfuFile());
        EXPECT_EQ(clean.shared.updateProcessed.load(), 100) << clean.english();
        return clean.bus.opens(clean.tap->id());
    }();
    ASSERT_GT(opens, 0);
    const std::string notRecognized = std::string(TavkTexts::tavk_string_not_recognized_device_in(0));
    for (int before = 0; before < opens; ++before) {
        SCOPED_TRACE(testing::Message() << "another product from USB open " << before + 1 << " of " << opens);
        UsbRouteRun r(GetParam().code);
        r.tap->listAsAfterOpens(before, kOtherUsbProduct);
        r.run(r.dfuFile());
        const int id = r.tap->id();
        EXPECT_TRUE(r.shared.updateFinished.load());
        EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateNotRecognized) << r.english();
        EXPECT_EQ(r.english().rfind(r.failureWith(notRecognized), 0), 0u) << r.english();
        EXPECT_NE(r.shared.updateProcessed.load(), 100);
        ASSERT_TRUE(r.bus.listedAsOther(id)) << "the headset never came back as another product";
        EXPECT_EQ(r.bus.trafficAsOther(id), 0) << "sent after the open that found another product";
        EXPECT_EQ(r.bus.openHandles(id), 0);
        EXPECT_EQ(r.hub.openHandles(), 0);
    }
}

// The road's one HID open (the download-mode products') finds another
// product: nothing is sent to it, and nothing reaches the USB.
TEST(UsbDfuRoutes, HeadsetAnsweringAsAnotherProductOverHidGetsNothing) {
    UsbRouteRun r(0x6020);
    r.hidHeadset->listAsAfterOpens(0, kOtherProduct);
    r.run(r.dfuFile());
    EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateNotRecognized);
    EXPECT_EQ(r.english(), r.failureWith(std::string(TavkTexts::tavk_string_not_recognized_device_in(0))));
    EXPECT_TRUE(r.hidHeadset->writes().empty());
    EXPECT_EQ(r.tap->blocksSeen(), 0);
    EXPECT_EQ(r.hub.openHandles(), 0);
}

TEST_P(UsbDfuRoute, RefusedBackupEndsTheRunWithNothingSentAfterTheAnswer) {
    UsbRouteRun r(GetParam().code);
    RefusedBackup refusal(r.scratch, r.app, *r.clock);
    std::optional<uint64_t> firstWriteMs;
    r.onFirstWrite([&] { firstWriteMs = r.clock->nowMs(); });
    r.run(r.dfuFile());
    EXPECT_TRUE(r.shared.updateFinished.load());
    ASSERT_TRUE(refusal.answeredAtMs().has_value()) << "the backup question was never asked: " << r.english();
    EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateFailed);
    EXPECT_EQ(r.english(), r.failureWith(cannotMakeBackup()));
    EXPECT_NE(r.shared.updateProcessed.load(), 100);
    EXPECT_FALSE(firstWriteMs.has_value()) << "a key or a block written";
    EXPECT_EQ(r.csr->dfu().requestCount(), 0) << "a DFU request after the refusal";
    EXPECT_FALSE(r.csr->inManagementMode());
    if (r.hidHeadset) {
        for (const auto& w : r.hidHeadset->writes())
            EXPECT_LT(w.timeMs, *refusal.answeredAtMs()) << "sent over HID after the refusal";
    }
}

TEST_P(UsbDfuRoute, BackupIsWholeBeforeTheFirstKeyOrBlock) {
    UsbRouteRun r(GetParam().code);
    std::optional<bool> wholeAtFirstWrite;
    r.onFirstWrite([&] { wholeAtFirstWrite = backupHoldsTheRecord(r.code); });
    r.run(r.dfuFile());
    EXPECT_EQ(r.shared.updateProcessed.load(), 100) << r.english();
    ASSERT_TRUE(wholeAtFirstWrite.has_value()) << "nothing written";
    EXPECT_TRUE(*wholeAtFirstWrite) << "written before the settings backup was whole";
}

#ifdef VL_RUN_PHASE_CHECK

TEST_P(UsbDfuRoute, WriteStepBeforeTheImageCheckAbortsBeforeAnythingIsWritten) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            UsbRouteRun r(GetParam().code);
            r.onFirstWrite(slippedPast);
            r.run(r.dfuFile(), true);
        },
        kWriteBeforeTheImageCheck);
}

#endif

INSTANTIATE_TEST_SUITE_P(Roads, UsbDfuRoute, ::testing::ValuesIn(kUsbRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl::test
