// The worker frame apart from any one procedure: which procedure serves a
// product code, the prologue's lines, every procedure of the table built,
// and the texts of the loader messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "update/engine/procedure_unit_language.h"
#include "update/engine/update_worker.h"
#include "update_run_fixture.h"

namespace vl::test {
namespace {

TEST(UpdateProcedureTable, FirstRowHoldingTheCodeWins) {
    const struct {
        int code;
        UpdateProcedure procedure;
        // clang-format off
    } cases[] = {
        {0x4210, UpdateProcedure::TwoModuleTableA},      {0x3341, UpdateProcedure::QccIntermediate},
        {0x5597, UpdateProcedure::QccSinglePassStage90}, {0x6043, UpdateProcedure::QccSinglePassStage4},
        {0x5443, UpdateProcedure::QccOnly},              {0x6A0E, UpdateProcedure::AirohaBlock},
        {0x6A10, UpdateProcedure::AirohaCamera},         {0x6835, UpdateProcedure::CameraModuleProduct},
        {0x6836, UpdateProcedure::AirohaBlockSecondForm}, {0x6807, UpdateProcedure::CsrUsbDfu},
        // Row 12 lists these too; rows 10 and 11 take them first.
        {0x5630, UpdateProcedure::MeshModulePlusBt},     {0x5553, UpdateProcedure::MeshModulePlusBt},
        {0x3161, UpdateProcedure::QccMesh},              {0x321C, UpdateProcedure::AirohaMeshThenBt},
        {0x321D, UpdateProcedure::SingleModule},         {0x3233, UpdateProcedure::CameraMeshIm501Bt},
        {0x3143, UpdateProcedure::MeshBtVoicePrompt},    {0x2030, UpdateProcedure::TwoModuleTableB},
        {0x6400, UpdateProcedure::SingleModule},         {0x5623, UpdateProcedure::SingleModule},
        {0x6036, UpdateProcedure::DownloadModeEntry},    {0x6022, UpdateProcedure::DownloadModeProducts},
        {0x5310, UpdateProcedure::CsrUsbDfu},            {0, UpdateProcedure::CsrUsbDfu},
        {0xD623, UpdateProcedure::CsrUsbDfu},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(updateProcedureFor(c.code), c.procedure) << std::hex << c.code;
}

TEST(UpdateProcedureTable, RowSizesMatchTheProductLists) {
    std::map<UpdateProcedure, int> sizes;
    for (int c = 0; c < 0x10000; ++c) ++sizes[updateProcedureFor(c)];
    EXPECT_EQ(sizes[UpdateProcedure::QccOnly], 46);
    EXPECT_EQ(sizes[UpdateProcedure::AirohaBlock], 23);
    EXPECT_EQ(sizes[UpdateProcedure::AirohaBlockSecondForm], 49);
    EXPECT_EQ(sizes[UpdateProcedure::SingleModule], 59);
    EXPECT_EQ(sizes[UpdateProcedure::DownloadModeEntry], 17);
    EXPECT_EQ(sizes[UpdateProcedure::MeshModulePlusBt], 4);
    EXPECT_EQ(sizes[UpdateProcedure::QccMesh], 4);
}

// Every procedure of the table is built: a run of each one's first product
// gets past the dispatch (here it ends at its missing image or at the open),
// never at the "Cannot use device" line of a procedure this build lacks.
TEST(UpdateWorkerFrame, EveryProcedureOfTheTableIsBuilt) {
    std::map<UpdateProcedure, int> first;
    for (int c = 0xFFFF; c >= 0; --c) first[updateProcedureFor(c)] = c;
    for (const auto& [procedure, code] : first) {
        if (procedure == UpdateProcedure::CsrUsbDfu) continue;  // the USB road; its own tests run it whole
        SCOPED_TRACE(updateProcedureName(procedure));
        UpdateRun r;
        r.prepare(0x5622);
        r.app.state().deviceTarget = code;
        r.run(r.dir / "none.img");
        EXPECT_TRUE(r.shared.updateFinished.load());
        EXPECT_NE(r.shared.updateRestoreError.load(), kUpdateSuccess);
        EXPECT_NE(r.status()[0], r.englishFailure("Cannot use device"));
        EXPECT_EQ(r.count(0x05), 0) << "nothing erased without an image";
    }
}

// The formats the procedures share, in all thirteen languages: a text alone,
// and the three-part failure of a device that did not appear, tag appended
// as it stands.
TEST(UpdateWorkerFrame, SingleTextAndTryAgainFormats) {
    UpdateRun r;
    r.prepare(0x5623, kModeFirmwareRestore);
    UpdateWorker w(r.app, r.shared, std::string());
    w.writeText([](int i) { return "text %@ " + std::to_string(i); });
    for (int i = 0; i < kLanguageCount; ++i)
        EXPECT_EQ(r.shared.status()[std::size_t(i)], "text %@ " + std::to_string(i));
    w.writeFailureTryAgain("[8]%d");
    for (int i = 0; i < kLanguageCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.shared.status()[std::size_t(i)],
                  std::string(TavkTexts::tavk_status_failure_usb_in(kModeFirmwareRestore, 0x5623, i).value_or("")) +
                      ". Cannot get status. " + std::string(TavkTexts::tavk_string_try_again_in(i)) + ".[8]%d");
    }
}

TEST(UpdateWorkerFrame, PrologueLinesNameTheFirmwareOrTheBackupFirmware) {
    for (int mode : {kModeFirmwareUpdate, kModeFirmwareRestore}) {
        SCOPED_TRACE(mode);
        UpdateRun r;
        r.prepare(0x5623, mode);
        StatusLines first{};
        bool seen = false;
        r.unit->onCommand = [&](const vl::sim::HidSimRequest&) {
            if (!seen) first = r.shared.status();
            seen = true;
        };
        r.run(r.dir / "none.img");  // the version read comes before the image
        ASSERT_TRUE(seen);
        const std::string step = mode == kModeFirmwareUpdate ? "Checking firmware" : "Checking backup firmware";
        for (int i = 0; i < kLanguageCount; ++i)
            EXPECT_EQ(first[std::size_t(i)],
                      std::string(TavkTexts::tavk_status_processing_usb_in(mode, 0x5623, i).value_or("")) + " " + step);
        EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateImageRejected);
        EXPECT_EQ(r.count(0x05), 0);
    }
}

// The link's calls that open a device or send to one are the frame's alone:
// the HID opens, the reports of the section write and of the exchanges, the
// USB opens, the DFU searches, the DFU blocks and the persistent-store keys
// in its steps over plain USB. A procedure reaches a headset only through
// the frame, which compares whatever answers an open with what the run
// writes to and lets a write step through only in the writing phase. (The
// unit-language writes are link-level operations of their own file, which
// the frame's step calls; the detach and status requests of the DFU road
// carry no data.) No other file
// of the engine makes one of these calls (comments aside).
TEST(UpdateWorkerFrame, OnlyTheFrameOpensAndSendsToADevice) {
    const std::vector<std::string> reports = {"update_worker_section_write.cpp", "update_worker_exchanges.cpp",
                                              "procedure_unit_language.cpp"};
    const std::vector<std::string> usb = {"update_worker_usb.cpp"};
    const struct {
        const char* call;  // this function, or with `prefix` every one whose name goes on from it
        bool prefix;
        std::vector<std::string> onlyIn;
    } calls[] = {
        {"bt_hid_open", true, {"update_worker_opens.cpp"}},
        {"bt_usb_open", true, usb},
        {"bt_dfu_open", false, usb},
        {"bt_dfu_enumerate", false, usb},
        {"bt_dfu_download", false, usb},
        {"bt_csr_ps_key_write", false, usb},
        {"bt_hid_exchange", true, reports},
        {"bt_hid_send_command", true, reports},
        {"bt_hid_request_62", false, reports},
        {"bt_set_unit_language",
         true,
         {"update_worker_exchanges.cpp", "procedure_unit_language.cpp", "procedure_unit_language.h"}},
    };
    const auto callsOf = [](const std::filesystem::path& file, const std::string& call, bool prefix) {
        const std::regex pattern("\\b" + call + (prefix ? "" : "\\b"));
        std::ifstream in(file);
        std::vector<std::string> found;
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            line.erase(std::min(line.size(), line.find("//")));
            if (std::regex_search(line, pattern)) found.push_back(std::to_string(n) + ": " + line);
        }
        return found;
    };
    const std::filesystem::path engine = std::filesystem::path(VL_SOURCE_DIR) / "src" / "update" / "engine";
    for (const auto& c : calls) {
        SCOPED_TRACE(c.call);
        // The reader finds the frame's own calls: it reads the real sources.
        bool seen = false;
        for (const std::string& file : c.onlyIn) seen |= !callsOf(engine / file, c.call, c.prefix).empty();
        ASSERT_TRUE(seen);
        for (const auto& entry : std::filesystem::directory_iterator(engine)) {
            const auto& path = entry.path();
            if (path.extension() != ".cpp" && path.extension() != ".h") continue;
            if (std::find(c.onlyIn.begin(), c.onlyIn.end(), path.filename().string()) != c.onlyIn.end()) continue;
            for (const std::string& call : callsOf(path, c.call, c.prefix))
                ADD_FAILURE() << path.filename().string() << ":" << call;
        }
    }
}

#ifdef VL_RUN_PHASE_CHECK
// The unit-language write after the images is a write step like the others:
// before the writing phase the checked trees abort naming it, before the
// settings block is read or written.
TEST(UpdateWorkerFrame, UnitLanguageWriteBeforeTheWritingPhaseAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const UnitLanguageForm form : {UnitLanguageForm::Plain, UnitLanguageForm::Dmesta}) {
        EXPECT_DEATH(
            {
                UpdateRun r;
                r.prepare(0x5623, kModeFirmwareUpdate);
                UpdateWorker w(r.app, r.shared, std::string());
                w.writeUnitLanguage(form, 3);
                std::fputs("the unit language was written\n", stderr);
                std::_Exit(0);
            },
            "unitLanguage: a write step in the start phase");
    }
}
#endif

TEST(UpdateWorkerTexts, LoaderMessagesMapToTheirTexts) {
    UpdateWorkerTexts texts;
    EXPECT_EQ(texts.tavk_string_message_for_in("Firmware corrupted", 0x5623, 0), "Firmware corrupted");
    EXPECT_EQ(texts.tavk_string_message_for_in("Cannot open firmware", 0x5623, 3), "Cannot open firmware");
    EXPECT_EQ(texts.tavk_string_message_for_in("Firmware not for VK46Y", 0x5623, 0),
              "Firmware not for " + std::string(productDisplayName(0x5623).value_or("")));
    EXPECT_EQ(texts.tavk_string_message_for_in("Something else", 0x5623, 0), std::nullopt);
    EXPECT_EQ(texts.tavk_string_message_for_in(nullptr, 0x5623, 0), std::nullopt);
    // A product name with a pattern in it is inserted as text.
    EXPECT_EQ(texts.tavk_string_message_for_in("Firmware not for", 0x7FFF, 0), "Firmware not for ");
}

}  // namespace
}  // namespace vl::test

namespace vl::test {
namespace {

// The reopen wait the procedures use after a reboot: bounded, and the
// headset is kept open when it came back.
TEST(UpdateWorkerFrame, ReopenWaitKeepsTheReturnedHeadsetOrFailsBounded) {
    for (bool comesBack : {true, false}) {
        SCOPED_TRACE(comesBack);
        UpdateRun r;
        r.prepare(0x5623);
        r.hub.unplug(*r.unit);
        if (comesBack) r.hub.replug(r.unit, 9000);
        UpdateWorkerLimits limits;
        limits.reopenMs = 30'000;
        UpdateWorker worker(r.app, r.shared, std::string(), nullptr, limits);
        vl::LinkSession session;  // the frame's step runs inside the worker's session
        const uint64_t start = r.clock->nowMs();
        EXPECT_EQ(worker.reopenWait(6, "[6]") == OpenOutcome::Opened, comesBack);
        const uint64_t took = r.clock->nowMs() - start;
        if (comesBack) {
            EXPECT_EQ(r.hub.openHandles(), 1);
            EXPECT_LT(took, 12'000u);
            bt_hid_close();
        } else {
            EXPECT_EQ(r.status()[0], r.englishFailure("Cannot get status") + "[6]");
            EXPECT_GE(took, 36'000u);
            EXPECT_LT(took, 40'000u);
        }
    }
}

}  // namespace
}  // namespace vl::test
