// The update page driven end to end for a mesh headset (0x3217): the user
// selects the headset, it is recognised, a local image is picked with the
// page's file dialog and written by the update worker against the simulated
// main unit and Airoha mesh module; the progress bar moves while it runs,
// and the headset is recognised again afterwards. Screenshots mid-run and of
// the end state land in the test artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <fstream>

#include "app/file_dialog_answer.h"
#include "app/whole_app_fixture.h"
#include "app_fakes/worker_gate.h"
#include "core/shell_texts.h"
#include "image_checks/image_builder.h"
#include "link/hid_catalogue.h"
#include "recognition/ui/device_recognition_page.h"
#include "shell/app_delegate.h"
#include "shell/device_selection_page.h"
#include "shell/main_window.h"
#include "sim/mesh_headset.h"
#include "update/engine/image_checks.h"
#include "update/pages/ui/update_page.h"

namespace {

std::vector<uint8_t> bytes(std::size_t n, uint8_t seed) {
    std::vector<uint8_t> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = uint8_t(i * 7 + seed);
    return out;
}

class Vk50UpdatePage : public vl::test::WholeApp {
protected:
    void SetUp() override {
        WholeApp::SetUp();
        recognition()->setTimerIntervalMs(20);
    }
    void TearDown() override {
        gate.open();
        WholeApp::TearDown();
    }

    DeviceRecognitionViewController* recognition() {
        return static_cast<DeviceRecognitionViewController*>(c()->pages().deviceRecognition);
    }

    // Device selection, Next, then recognition's Next: the update page, idle.
    void selectAndRecognise() {
        auto* selection = qobject_cast<DeviceSelectionViewController*>(c()->window()->shownPage());
        ASSERT_NE(selection, nullptr);
        selection->btnNext()->click();
        ASSERT_EQ(c()->mode(), vl::kModeDeviceRecognition);
        recognition()->btnNext()->click();
        ASSERT_TRUE(waitFor([&] { return idleOnTheUpdatePage(); })) << "recognised and on the update page";
    }

    // Writes the image and picks it with the page's Browse and its file dialog.
    void pickImage(const std::vector<vl::test::SectionSpec>& records) {
        const auto image = vl::test::buildImage("VK50 v1.2", 0x3217, true, records, [](const std::vector<uint8_t>& d) {
            std::array<uint8_t, 16> out{};
            vl::fw_md5(d.data(), d.size(), out.data());
            return out;
        });
        const std::filesystem::path path = folder.path() / "VK50-v1.2.img";
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), long(image.size()));
        // The dialog runs its own loop; the answer comes from a timer.
        ASSERT_TRUE(vl::test::clickAndPickFile(updatePage()->btnBrowse(), path)) << "the file dialog was shown";
        EXPECT_EQ(updatePage()->firmwareFile(), path.string());
        ASSERT_TRUE(updatePage()->btnUpdate()->isEnabled());
    }

    const std::vector<vl::test::SectionSpec> records = {vl::test::SectionSpec(bytes(40'000, 1), 0, 1),
                                                        vl::test::SectionSpec(bytes(9000, 2), 2, 2),
                                                        vl::test::SectionSpec(bytes(3000, 3), 7, 1)};

    vl::test::WorkerGate gate;
};

TEST_F(Vk50UpdatePage, SelectRecognisePickALocalImageAndUpdate) {
    auto unit = vl::sim::addMeshHeadset(hub, 0x3217, vl::sim::MeshModuleKind::Airoha3220, {1, 1, 0, 0});
    unit->versionAfterLoader = std::array<uint8_t, 4>{1, 2, 0, 0};

    selectAndRecognise();
    EXPECT_EQ(c()->state().usbStatus.load(), 0x3217);
    EXPECT_EQ(c()->dataCopy().deviceVersionMajor01(), 1);
    EXPECT_EQ(c()->dataCopy().deviceVersionMinor01(), 1);
    EXPECT_EQ(c()->dataCopy().deviceVersionMajor02(), 2) << "the mesh module's version";
    pickImage(records);

    // Update; the worker is held at the main unit's first chunk.
    unit->onCommand = [this](const vl::sim::HidSimRequest& q) {
        if (q.command == vl::hid::cmd::kWriteChunk && !gate.reached()) gate.hold();
    };
    updatePage()->btnUpdate()->click();
    EXPECT_EQ(updatePage()->state(), UpdateViewController::kUpdating);
    ASSERT_TRUE(waitFor([&] { return gate.reached(); }));
    EXPECT_TRUE(c()->state().onProcessing.load());
    EXPECT_EQ(updatePage()->shared().addUpdateProcessed.load(), vl::kStageWriting);
    // The mesh block is written; the bar moves with the page's ticks.
    EXPECT_TRUE(unit->airohaMesh()->flash().count(0));
    updatePage()->timerMethodUpdate();
    QProgressBar* bar = updatePage()->piProcessing();
    const int early = bar->value();
    for (int tick = 0; tick < 20; ++tick) updatePage()->timerMethodUpdate();
    vl::test::processEvents();
    EXPECT_TRUE(bar->isVisibleTo(updatePage()));
    EXPECT_GE(early, 4);
    EXPECT_GT(bar->value(), early) << "the progress moves";
    EXPECT_LT(bar->value(), 86);
    screenshot("update_page_vk50_writing.png");

    // The run goes on, ends, and the headset is recognised again.
    gate.open();
    ASSERT_TRUE(waitFor([&] { return unit->loaderStarts() == 1; }));
    ASSERT_TRUE(waitFor([&] { return idleOnTheUpdatePage() && c()->state().recognized.load(); }));
    EXPECT_EQ(unit->flash().at(1), records[0].data);
    EXPECT_EQ(unit->flash().at(2), records[1].data);
    EXPECT_EQ(unit->airohaMesh()->flash().at(0), records[2].data);
    EXPECT_EQ(c()->dataCopy().deviceVersionMinor01(), 2) << "recognised again with the new firmware";
    EXPECT_TRUE(c()->window()->lblVersion->text().contains(QStringLiteral("1.2")))
        << c()->window()->lblVersion->text().toStdString();
    EXPECT_FALSE(c()->statusWithWarning()) << c()->window()->tfStatus->text().toStdString();
    screenshot("update_page_vk50_done.png");
}

// A mesh module that never shows: the run ends with the three-part status
// line and its step number, in the interface language (the mesh products
// show their status lines without the warning colour).
TEST_F(Vk50UpdatePage, MeshModuleThatNeverShowsEndsWithItsStatusInEachLanguage) {
    auto unit = vl::sim::addMeshHeadset(hub, 0x3217, vl::sim::MeshModuleKind::Airoha3220, {1, 1, 0, 0});
    selectAndRecognise();
    pickImage(records);
    // Recognition brought the module up; now it is gone and stays away.
    hub.unplug(*unit->module());
    unit->meshNeverAppears = true;
    for (const auto& l : vl::test::kShotLanguages) {
        SCOPED_TRACE(l.name);
        showInLanguage(l);
        updatePage()->btnUpdate()->click();
        ASSERT_TRUE(waitFor([&] { return updatePage()->state() == UpdateViewController::kIdle; }));
        vl::test::processEvents();
        EXPECT_EQ(updatePage()->shared().updateRestoreError.load(), vl::kUpdateFailed);
        const std::string line = updatePage()->shared().status()[std::size_t(l.language)];
        EXPECT_EQ(c()->window()->tfStatus->text().toStdString(), line);
        EXPECT_TRUE(line.size() > 4 && line.compare(line.size() - 4, 4, ".[8]") == 0) << line;
        EXPECT_TRUE(unit->flash().empty()) << "nothing written to the main unit";
        screenshot(std::string("update_page_vk50_no_mesh_module_") + l.shot + ".png");
    }
    c()->state().languageManager = 0;
}

// The window's close button in the middle of the firmware write: the window
// stays and the status line says, in the interface language, that the manager
// closes when the operation ends; once the update and the recognition after it
// are over the window closes and the manager ends by itself.
TEST_F(Vk50UpdatePage, CloseButtonDuringTheWriteClosesOnlyWhenTheUpdateIsOver) {
    auto unit = vl::sim::addMeshHeadset(hub, 0x3217, vl::sim::MeshModuleKind::Airoha3220, {1, 1, 0, 0});
    unit->versionAfterLoader = std::array<uint8_t, 4>{1, 2, 0, 0};
    selectAndRecognise();
    pickImage(records);
    int quits = 0;
    c()->setQuitHook([&] { ++quits; });
    unit->onCommand = [this](const vl::sim::HidSimRequest& q) {
        if (q.command == vl::hid::cmd::kWriteChunk && !gate.reached()) gate.hold();
    };
    updatePage()->btnUpdate()->click();
    ASSERT_TRUE(waitFor([&] { return gate.reached(); }));
    auto* w = c()->window();
    EXPECT_FALSE(w->close());
    for (const auto& l : vl::test::kShotLanguages) {
        SCOPED_TRACE(l.name);
        c()->setLanguageManager(l.language);
        updatePage()->timerMethodUpdate();  // the page's own line comes in meanwhile
        const QString notice = QString::fromStdString(vl::shell_texts::closesWhenOperationEnds(l.language));
        EXPECT_TRUE(waitFor([&] { return w->tfStatus->text() == notice; })) << w->tfStatus->text().toStdString();
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->statusIsWarning());
        screenshot(std::string("close_during_update_") + l.shot + ".png");
    }
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(c()->state().onProcessing.load());

    gate.open();
    ASSERT_TRUE(waitFor([&] { return !w->isVisible(); })) << w->tfStatus->text().toStdString();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(c()->state().onProcessing.load());
    EXPECT_EQ(unit->flash().at(1), records[0].data) << "the whole image was written first";
    EXPECT_EQ(unit->airohaMesh()->flash().at(0), records[2].data);
    EXPECT_TRUE(c()->state().recognized.load()) << "and the headset recognised again";
    c()->setLanguageManager(0);
}

}  // namespace
