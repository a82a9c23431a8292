// The two-module update run whole against a simulated two-module headset:
// module 01 is the product's HID device, module 02 a HID device of its own
// that the link's opens never pick. The production open leaves slot 1 empty
// (the run must then end before anything is erased); at the seam a fixture
// opens module 02 into slot 1 so the procedure's own steps run: sections
// routed by type, the loader marks, the wait for the return.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>

#include "core/texts/controller_texts.h"
#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "update/engine/procedure_two_module.h"
#include "update_run_fixture.h"

namespace vl::test {
namespace {

namespace cmd = vl::hid::cmd;
using vl::sim::SingleModuleHeadset;
using Flash = std::map<uint8_t, std::vector<uint8_t>>;

// Module 02's own code: no open of the link lists it.
constexpr uint16_t kModule02Code = 0x4211;

struct TwoModuleRun : UpdateRun {
    // The unit `code` with module 01 at 1.1.0.0 and module 02 at 1.2.0.0, both
    // recorded so at recognition.
    void prepareUnit(uint16_t c, int mode = kModeFirmwareUpdate) {
        prepare(c, mode);
        module02 = hub.emplace<SingleModuleHeadset>(kModule02Code);
        module02->version[0] = 1;
        module02->version[1] = 2;
        module02->onCommand = unit->onCommand;
        app.updateData([](KUVOBluetoothDeviceData& d) {
            d.setDeviceVersionMajor01(1);
            d.setDeviceVersionMinor01(1);
            d.setDeviceVersionMajor02(1);
            d.setDeviceVersionMinor02(2);
        });
    }
    // What the unit's own open does: module 02 into the link's slot 1.
    void openModule02() {
        std::vector<HidDeviceInfo> list;
        ASSERT_EQ(hub.enumerate(list), 0);
        for (const auto& e : list)
            if (e.productId == kModule02Code) bt_link_state.hid_slots[1] = hub.openPath(e.path);
        ASSERT_NE(bt_link_state.hid_slots[1], nullptr);
    }
    // Sections: 0 (loader of module 01), 1 (loader of module 02), 2 (module
    // 01, no loader), 5 (module 02, no loader).
    std::vector<SectionSpec> fourSections() const {
        return {SectionSpec(pattern(1019, 1), 0, 0x10), SectionSpec(pattern(1500, 2), 1, 0x21),
                SectionSpec(pattern(300, 3), 2, 0x32), SectionSpec(pattern(2100, 4), 5, 0x45)};
    }
    std::filesystem::path image(const std::vector<SectionSpec>& sections, const std::string& name = "image.img") {
        // The table-B products' images carry both tables; the loader checks the first.
        return writeImage(code, sections, name);
    }
    int sent(const SingleModuleHeadset& m, int command) const {
        int n = 0;
        for (const auto& r : m.writes()) n += r.command == command;
        return n;
    }
    void expectNothingErased() {
        EXPECT_EQ(sent(*unit, cmd::kErase), 0);
        EXPECT_EQ(sent(*module02, cmd::kErase), 0);
        EXPECT_TRUE(unit->flash().empty());
        EXPECT_TRUE(module02->flash().empty());
        EXPECT_FALSE(std::filesystem::exists(backupPath())) << "backup made for a run that writes nothing";
    }
    void expectFinished(int result) {
        EXPECT_TRUE(shared.updateFinished.load());
        EXPECT_EQ(shared.updateRestoreError.load(), result) << status()[0];
        EXPECT_EQ(hub.openHandles(), 0) << "the link is left open";
    }

    std::shared_ptr<SingleModuleHeadset> module02;
};

Flash flashOf(std::initializer_list<const SectionSpec*> sections) {
    Flash out;
    for (const SectionSpec* s : sections) out[uint8_t(s->id)] = s->data;
    return out;
}

struct TwoModuleUpdate : ::testing::Test, TwoModuleRun {};

TEST_F(TwoModuleUpdate, SectionsGoToTheModuleTheirTypeNamesAndOnlyMarkedLoadersStart) {
    prepareUnit(0x4210);
    openModule02();
    int stageAfterLoaders = -1;
    unit->onCommand = [this, &stageAfterLoaders](const vl::sim::HidSimRequest& r) {
        samples.push_back({r.command, shared.addUpdateProcessed.load(), shared.updateProcessed.load(),
                           std::filesystem::exists(backupPath())});
        if (r.command == cmd::kStartLoader)
            clock->schedule(3000, [&] { stageAfterLoaders = shared.addUpdateProcessed.load(); });
    };
    const auto s = fourSections();
    run(image(s));

    expectFinished(kUpdateSuccess);
    EXPECT_EQ(shared.addUpdateProcessed.load(), kStageFinishing);
    EXPECT_EQ(shared.updateProcessed.load(), 100);
    EXPECT_EQ(stageAfterLoaders, kStageLoaderStarted);
    EXPECT_EQ(unit->flash(), flashOf({&s[0], &s[2]}));
    EXPECT_EQ(module02->flash(), flashOf({&s[1], &s[3]}));
    EXPECT_EQ(unit->eraseOrder(), (std::vector<uint8_t>{0x10, 0x32}));
    EXPECT_EQ(module02->eraseOrder(), (std::vector<uint8_t>{0x21, 0x45}));
    EXPECT_EQ(module02->chunkLengths(), (std::vector<size_t>{1019, 481, 1019, 1019, 62}));
    EXPECT_EQ(unit->badChunks() + module02->badChunks(), 0);
    EXPECT_EQ(unit->loaderStarts(), 1);
    EXPECT_EQ(module02->loaderStarts(), 1);
    EXPECT_EQ(unit->loaderOnUnverified() + module02->loaderOnUnverified(), 0);

    // The chunks all carry 0x06; the verify keeps the last chunk's length.
    const auto w = module02->writes();
    const auto verify = std::find_if(w.begin(), w.end(), [](const auto& r) { return r.command == cmd::kVerify; });
    ASSERT_NE(verify, w.end());
    EXPECT_EQ(verify->bytes[2], 481 >> 8);
    EXPECT_EQ(verify->bytes[3], 481 & 0xFF);
    EXPECT_EQ(sent(*unit, cmd::kWriteLastChunk) + sent(*module02, cmd::kWriteLastChunk), 0);

    // The settings backup is made before the first erase.
    const auto erase =
        std::find_if(samples.begin(), samples.end(), [](const Sample& x) { return x.command == cmd::kErase; });
    ASSERT_NE(erase, samples.end());
    EXPECT_TRUE(erase->backupExists);
    EXPECT_EQ(erase->stage, kStageWriting);
}

// The table each form reads: the images carry different ids in their two
// tables, and each form erases by its own.
TEST(TwoModuleUpdateCases, EachFormReadsItsOwnTable) {
    const struct {
        uint16_t code;
        std::vector<uint8_t> module01Erases, module02Erases;
    } cases[] = {
        {0x4210, {0xA0}, {0xA1}},  // table A
        {0x4310, {0x10}, {0x21}},  // table B
        {0x2030, {0x10}, {0x21}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::to_string(tc.code));
        TwoModuleRun r;
        r.prepareUnit(tc.code);
        r.openModule02();
        const std::vector<SectionSpec> s = {SectionSpec(pattern(700, 5), 0, 0x10),
                                            SectionSpec(pattern(900, 6), 1, 0x21)};
        auto bytes = buildImage("two tables", tc.code, true, s, [](const std::vector<uint8_t>& d) {
            std::array<uint8_t, 16> out{};
            vl::fw_md5(d.data(), d.size(), out.data());
            return out;
        });
        putLe32(bytes, 36 + 4, 0xA0);       // table A, record 0: id
        putLe32(bytes, 36 + 32 + 4, 0xA1);  // table A, record 1: id
        const auto path = r.dir / "two_tables.img";
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        r.run(path);
        r.expectFinished(kUpdateSuccess);
        EXPECT_EQ(r.unit->eraseOrder(), tc.module01Erases);
        EXPECT_EQ(r.module02->eraseOrder(), tc.module02Erases);
        EXPECT_EQ(r.unit->flash().begin()->second, s[0].data);
        EXPECT_EQ(r.module02->flash().begin()->second, s[1].data);
    }
}

// Slot 1 as the production open leaves it: empty. A run with sections for
// module 02 ends before the backup and before any erase.
TEST(TwoModuleUpdateCases, EmptySecondSlotEndsTheRunBeforeAnythingIsErased) {
    struct Case {
        const char* name;
        int recordedMajor02, recordedMinor02;  // what recognition stored for module 02
        std::vector<SectionSpec> sections;
        int result;
        std::string reason;
    };
    const std::string notRecognized(TavkTexts::tavk_string_not_recognized_device_in(0));
    const std::vector<SectionSpec> both = {SectionSpec(pattern(500, 1), 0, 0x10),
                                           SectionSpec(pattern(500, 2), 1, 0x21)};
    const std::vector<Case> cases = {
        // Recognition read nothing from slot 1 either: 0.0.0.0 against the 1.0.0.0 taken here.
        {"recorded as recognition leaves it", 0, 0, both, kUpdateNotRecognized, notRecognized},
        // A record holding 1.0.0.0 passes the version check; the sections for
        // module 02 stop the run.
        {"recorded as the stand-in version", 1, 0, both, kUpdateFailed, "Cannot use device"},
        {"a type 3 section only", 1, 0, {SectionSpec(pattern(64, 3), 3, 0x33)}, kUpdateFailed, "Cannot use device"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        TwoModuleRun r;
        r.prepareUnit(0x4310);
        r.app.updateData([&](KUVOBluetoothDeviceData& d) {
            d.setDeviceVersionMajor02(tc.recordedMajor02);
            d.setDeviceVersionMinor02(tc.recordedMinor02);
        });
        r.run(r.image(tc.sections));
        r.expectFinished(tc.result);
        EXPECT_EQ(r.status()[0], r.englishFailure(tc.reason));
        r.expectNothingErased();
        EXPECT_TRUE(r.module02->writes().empty()) << "module 02 was reached through an empty slot";
    }
}

// With slot 1 empty, an image that has nothing for module 02 is still written.
TEST_F(TwoModuleUpdate, EmptySecondSlotStillTakesAnImageForModule01Only) {
    prepareUnit(0x4430);
    app.updateData([](KUVOBluetoothDeviceData& d) {
        d.setDeviceVersionMajor02(1);
        d.setDeviceVersionMinor02(0);
    });
    const std::vector<SectionSpec> s = {SectionSpec(pattern(800, 1), 0, 0x10), SectionSpec(pattern(90, 2), 2, 0x32)};
    run(image(s));
    expectFinished(kUpdateSuccess);
    EXPECT_EQ(unit->flash(), flashOf({&s[0], &s[1]}));
    EXPECT_EQ(unit->loaderStarts(), 1);
    EXPECT_TRUE(module02->writes().empty());
}

// Routing by section type, and the loader starts that follow: types 0 and 2
// go to module 01, 1 and 3 or higher to module 02, and only a type 0 or 1
// section starts its module's loader; an image without sections writes nothing.
TEST(TwoModuleUpdateCases, LoadersStartOnlyForModulesThatGotATypeZeroOrOneSection) {
    struct Case {
        const char* name;
        std::vector<SectionSpec> sections;
        int loaders01, loaders02;
        std::size_t flash01, flash02;
    };
    const std::vector<Case> cases = {
        {"all type 2", {SectionSpec(pattern(100, 1), 2, 1), SectionSpec(pattern(200, 2), 2, 2)}, 0, 0, 2, 0},
        {"type 3 and higher", {SectionSpec(pattern(100, 1), 3, 1), SectionSpec(pattern(200, 2), 9, 2)}, 0, 0, 0, 2},
        {"type 1 only", {SectionSpec(pattern(100, 1), 1, 1)}, 0, 1, 0, 1},
        {"no sections", {}, 0, 0, 0, 0},
        {"an empty section", {SectionSpec({}, 0, 7)}, 1, 0, 1, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        TwoModuleRun r;
        r.prepareUnit(0x4210, kModeFirmwareRestore);
        r.openModule02();
        r.run(r.image(tc.sections));
        r.expectFinished(kUpdateSuccess);
        EXPECT_EQ(r.unit->loaderStarts(), tc.loaders01);
        EXPECT_EQ(r.module02->loaderStarts(), tc.loaders02);
        EXPECT_EQ(r.unit->flash().size(), tc.flash01);
        EXPECT_EQ(r.module02->flash().size(), tc.flash02);
        if (tc.sections.empty()) {
            EXPECT_EQ(r.sent(*r.unit, cmd::kErase) + r.sent(*r.unit, cmd::kWriteChunk), 0);
            EXPECT_EQ(r.sent(*r.module02, cmd::kErase), 0);
        }
        EXPECT_FALSE(std::filesystem::exists(r.backupPath())) << "a restore makes no backup";
    }
}

// Module versions against the record; a module that does not answer counts
// as 1.0.0.0.
TEST(TwoModuleUpdateCases, BothModulesMustRunTheRecordedFirmware) {
    struct Case {
        const char* name;
        std::function<void(TwoModuleRun&)> arrange;
        int result;
    };
    const std::vector<Case> cases = {
        {"module 02 at another version", [](TwoModuleRun& r) { r.module02->version[1] = 3; }, kUpdateNotRecognized},
        {"module 01 at another version", [](TwoModuleRun& r) { r.unit->version[0] = 2; }, kUpdateNotRecognized},
        {"module 01 silent, recorded 1.1", [](TwoModuleRun& r) { r.unit->injectFault(vl::sim::HidFault::NoReply); },
         kUpdateNotRecognized},
        {"module 01 silent, recorded 1.0.0.0",
         [](TwoModuleRun& r) {
             r.unit->injectFault(vl::sim::HidFault::NoReply);
             r.app.updateData([](KUVOBluetoothDeviceData& d) { d.setDeviceVersionMinor01(0); });
         },
         kUpdateSuccess},
        {"another product answers", [](TwoModuleRun& r) { r.app.state().usbStatus = 0x4310; }, kUpdateNotRecognized},
        {"the link's general open admits no two-module product", [](TwoModuleRun&) { resetHidOpenCodes(); },
         kUpdateNotRecognized},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        TwoModuleRun r;
        r.prepareUnit(0x4210);
        r.openModule02();
        tc.arrange(r);
        r.run(r.image(r.fourSections()));
        r.expectFinished(tc.result);
        if (tc.result == kUpdateNotRecognized) {
            EXPECT_EQ(r.status()[0], r.englishFailure(TavkTexts::tavk_string_not_recognized_device_in(0)));
            r.expectNothingErased();
            EXPECT_EQ(r.shared.addUpdateProcessed.load(), kStageStart) << "no image loaded";
        } else {
            EXPECT_EQ(r.unit->flash().size() + r.module02->flash().size(), 4u);
        }
    }
}

// Table A: key 5 of module 01 marks the hardware on which an image named for
// a firmware older than 1.7.5 is refused.
TEST(TwoModuleUpdateCases, MarkedHardwareRefusesImagesNamedForOlderFirmware) {
    struct Case {
        const char* name;
        uint16_t code;
        std::optional<uint16_t> key5;  // none: the key read fails
        std::string file;
        bool refused;
        int key5Reads;
    };
    const std::vector<Case> cases = {
        {"0x1B and 1.7.4", 0x4210, 0x001B, "82TE_v1.7.4.img", true, 1},
        {"0x1B and 1.7.5", 0x4210, 0x001B, "82TE_v1.7.5.img", false, 1},
        {"0x10 and 1.6 with a language tail", 0x4210, 0x0010, "82TE_v1.6-fr.img", true, 1},
        {"0x10 and 1.8 with a language tail", 0x4210, 0x0010, "82TE_v1.8_de.img", false, 1},
        {"no dot after v counts as 0.0.0", 0x4210, 0x001B, "82TEv2.img", true, 1},
        {"no v: no check", 0x4210, 0x001B, "82TE_1.0.img", false, 1},
        {"other hardware", 0x4210, 0x0020, "82TE_v1.0.0.img", false, 1},
        {"only the low byte marks", 0x4210, 0x1B00, "82TE_v1.0.0.img", false, 1},
        {"key 5 read fails twice: no check", 0x4210, std::nullopt, "82TE_v1.0.0.img", false, 2},
        {"table B never asks", 0x4510, 0x001B, "82TE_v1.0.0.img", false, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        TwoModuleRun r;
        r.prepareUnit(tc.code);
        r.openModule02();
        if (tc.key5) r.unit->setKeyWords(5, {*tc.key5});
        r.run(r.image(r.fourSections(), tc.file));
        int key5Reads = 0;
        for (const auto& q : r.unit->writes()) key5Reads += q.command == cmd::kKeyRead && q.bytes[2] == 5;
        EXPECT_EQ(key5Reads, tc.key5Reads);
        EXPECT_EQ(r.module02->writes().size(), 1u + (tc.refused ? 0 : 10))
            << "its version, then its sections and loader";
        if (tc.refused) {
            r.expectFinished(kUpdateFailed);
            for (int i = 0; i < kLanguageCount; ++i)
                EXPECT_EQ(r.status()[std::size_t(i)], std::string(TavkTexts::tavk_cannot_update_82tevo(i)));
            r.expectNothingErased();
        } else {
            r.expectFinished(kUpdateSuccess);
        }
    }
}

TEST(TwoModuleNames, VersionInTheFileName) {
    const struct {
        const char* path;
        std::optional<FirmwareNameVersion> version;
    } cases[] = {
        {"/home/u/82TEVO_v1.7.4.img", FirmwareNameVersion{1, 7, 4}},
        {"82TE_v1.7.img", FirmwareNameVersion{1, 7, 0}},
        {"82TE_v1.7.5-fr.img", FirmwareNameVersion{1, 7, 5}},  // "-fr" dropped
        {"82TE_v1.7.5_d.img", FirmwareNameVersion{1, 7, 0}},   // "5_d" dropped with the tail
        {"82TEv2.img", FirmwareNameVersion{0, 0, 0}},          // one part
        {"82TE_v2.img", std::nullopt},                         // the tail "_v2" goes, and the v with it
        {"82TE_v1.2.3.4.img", FirmwareNameVersion{0, 0, 0}},   // four parts
        {"v1.9x.2", FirmwareNameVersion{1, 9, 2}},             // leading digits of each part
        {"82TE_1.7.4.img", std::nullopt},
        {"dir_v1.2/82TE_1.7.4.img", std::nullopt},              // the last component only
        {"82TE_v1.7.4.img.img", FirmwareNameVersion{0, 0, 0}},  // only the first ".img" goes: four parts
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(firmwareNameVersion(c.path), c.version) << c.path;
    EXPECT_TRUE(firmwareNameRefusedOnMarkedHardware({1, 7, 4}));
    EXPECT_FALSE(firmwareNameRefusedOnMarkedHardware({1, 7, 5}));
    EXPECT_FALSE(firmwareNameRefusedOnMarkedHardware({1, 8, 0}));
    EXPECT_TRUE(firmwareNameRefusedOnMarkedHardware({1, 6, 9}));
    EXPECT_FALSE(firmwareNameRefusedOnMarkedHardware({2, 0, 0}));
}

// The extended table of a table-B product is checked before anything is sent.
TEST_F(TwoModuleUpdate, ExtendedTableOutsideTheImageIsRefusedBeforeTheBackup) {
    prepareUnit(0x4310);
    openModule02();
    auto bytes = buildImage("first table only", 0x4310, false, fourSections(), [](const std::vector<uint8_t>& d) {
        std::array<uint8_t, 16> out{};
        vl::fw_md5(d.data(), d.size(), out.data());
        return out;
    });
    const auto path = dir / "first_table_only.img";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    run(path);
    expectFinished(kUpdateImageRejected);
    EXPECT_EQ(status()[0], englishFailure("Firmware corrupted"));
    expectNothingErased();
}

// Faults while writing end the run as a failure, without a loader start, bounded.
TEST(TwoModuleUpdateCases, FaultsWhileWritingEndTheRunWithoutALoader) {
    struct Case {
        const char* name;
        std::function<void(TwoModuleRun&)> arrange;
        int loaders;
    };
    const std::vector<Case> cases = {
        {"module 02 unplugged at its erase", [](TwoModuleRun& r) { r.module02->unplugAtErase = 0; }, 0},
        {"module 01 verify mismatch", [](TwoModuleRun& r) { r.unit->verifyFailAt = 0; }, 0},
        {"module 02 chunk refused", [](TwoModuleRun& r) { r.module02->unplugAtCommand(cmd::kWriteChunk, 1); }, 0},
        {"module 02 loader lost", [](TwoModuleRun& r) { r.module02->unplugAtCommand(cmd::kStartLoader); }, 1},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        TwoModuleRun r;
        r.prepareUnit(0x4210);
        r.openModule02();
        tc.arrange(r);
        const uint64_t start = r.clock->nowMs();
        r.run(r.image(r.fourSections()));
        r.expectFinished(kUpdateFailed);
        EXPECT_EQ(r.status()[0], r.englishFailure("Cannot get status"));
        EXPECT_EQ(r.unit->loaderStarts() + r.module02->loaderStarts(), tc.loaders);
        EXPECT_LT(r.clock->nowMs() - start, 10ull * 60 * 1000);
    }
}

TEST_F(TwoModuleUpdate, HeadsetNeverComingBackEndsBoundedWithTheFailure) {
    prepareUnit(0x4610);
    openModule02();
    unit->neverReturn = true;
    UpdateWorkerLimits limits;
    limits.reopenMs = 90'000;
    const uint64_t start = clock->nowMs();
    run(image(fourSections()), limits);
    expectFinished(kUpdateFailed);
    EXPECT_EQ(shared.addUpdateProcessed.load(), kStageLoaderStarted);
    EXPECT_EQ(status()[0], englishFailure("Cannot get status"));
    const uint64_t took = clock->nowMs() - start;
    EXPECT_GE(took, 5'000u + 90'000u);
    EXPECT_LT(took, 5'000u + 90'000u + 60'000u);
}

}  // namespace
}  // namespace vl::test
