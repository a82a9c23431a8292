// The update page driven end to end for a TVQ5 QCC headset (0x4D06), whose
// update goes the button road: the page shows the box that asks for the
// first button while the worker waits for the headset to report the press,
// then the one that asks for the second button once the new firmware runs.
// Screenshots of the page under each box land in the test artifacts, in
// English, French, German, Japanese and Korean.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <climits>
#include <fstream>

#include "app/file_dialog_answer.h"
#include "app/whole_app_fixture.h"
#include "app_fakes/worker_gate.h"
#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "image_checks/image_builder.h"
#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "sim/update_qcc.h"
#include "update/engine/image_checks.h"
#include "update/pages/ui/update_page.h"

namespace {

constexpr uint16_t kCode = 0x4D06;

std::vector<uint8_t> bytes(std::size_t n, uint8_t seed) {
    std::vector<uint8_t> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = uint8_t(i * 11 + seed);
    return out;
}

class Tvq5UpdatePage : public vl::test::WholeApp {
protected:
    void SetUp() override {
        WholeApp::SetUp();
        const uint16_t codes[] = {kCode};
        vl::setHidOpenCodes(codes, 1);
        unit = vl::sim::addQccHeadset(hub, kCode);
        unit->buttonRoad = true;
        unit->updateModeRequired = true;
        unit->readyAfterPolls = INT_MAX;  // the user has not pressed yet
        unit->onCommand = [this](const vl::sim::HidSimRequest& q) {
            if (q.command == vl::hid::cmd::kButtonState && !gate.reached()) gate.hold();
        };
    }
    void TearDown() override {
        gate.open();
        WholeApp::TearDown();
        vl::resetHidOpenCodes();
    }

    // The headset as recognition leaves it, then the update page, idle.
    void recognisedOnTheUpdatePage() {
        c()->state().deviceTarget = kCode;
        c()->state().usbStatus = kCode;
        c()->state().recognized = true;
        KUVOBluetoothDeviceData record;
        record.setDeviceRecognized(kCode);
        record.setDeviceName(std::string("TVQ5"));
        record.setDeviceVersionMajor(1);
        record.setDeviceVersionMinor(1);
        c()->setData(record);
        c()->setFirmwareUpdateWithStatus(true);
        ASSERT_TRUE(waitFor([&] { return idleOnTheUpdatePage(); }));
    }

    // Writes the image and picks it with the page's Browse and its file dialog.
    void pickImage() {
        const auto image = vl::test::buildImage("TVQ5 v2.0", kCode, true, records, [](const std::vector<uint8_t>& d) {
            std::array<uint8_t, 16> out{};
            vl::fw_md5(d.data(), d.size(), out.data());
            return out;
        });
        const std::filesystem::path path = folder.path() / "TVQ5-v2.0.img";
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), long(image.size()));
        ASSERT_TRUE(vl::test::clickAndPickFile(updatePage()->btnBrowse(), path)) << "the file dialog was shown";
        ASSERT_TRUE(updatePage()->btnUpdate()->isEnabled());
    }

    // Update; the worker is held at its first poll for the press, with the
    // first box up.
    void updateUntilTheFirstBox(int language) {
        gate.rearm();
        updatePage()->btnUpdate()->click();
        ASSERT_TRUE(waitFor([&] { return gate.reached(); }));
        ASSERT_TRUE(waitFor([&] { return box()->isVisible(); }));
        for (int tick = 0; tick < 3; ++tick) updatePage()->timerMethodUpdate();
        vl::test::processEvents();
        EXPECT_EQ(box()->tfMessageBox()->text().toStdString(),
                  vl::TavkTexts::getMessageBoxFirstButton(kCode, language).value());
        EXPECT_TRUE(box()->isWarning());
        EXPECT_FALSE(box()->btnMessageBoxOK()->isEnabled()) << "the headset ends the wait, not a button";
        EXPECT_FALSE(box()->btnMessageBoxCancel()->isEnabled());
        EXPECT_TRUE(updatePage()->shared().openedMessageBox.load());
        EXPECT_TRUE(updatePage()->piProcessing()->isVisibleTo(updatePage()));
        EXPECT_TRUE(unit->blocks().empty()) << "nothing written before the press";
    }

    const std::vector<vl::test::SectionSpec> records = {vl::test::SectionSpec(bytes(30'000, 1), 0, 1),
                                                        vl::test::SectionSpec(bytes(4000, 2), 1, 2)};

    std::shared_ptr<vl::sim::QccHeadset> unit;
    vl::test::WorkerGate gate;
};

// In each language: the first box while the worker waits for the press; a
// press that never comes ends the run after its bound with the step's tag,
// the box down and nothing written.
TEST_F(Tvq5UpdatePage, FirstButtonBoxInEachLanguage) {
    recognisedOnTheUpdatePage();
    pickImage();
    for (const auto& l : vl::test::kShotLanguages) {
        SCOPED_TRACE(l.name);
        showInLanguage(l);
        updateUntilTheFirstBox(l.language);
        screenshot(std::string("update_page_tvq5_first_button_") + l.shot + ".png");

        gate.open();
        ASSERT_TRUE(waitFor([&] { return idleOnTheUpdatePage(); }));
        EXPECT_FALSE(box()->isVisible());
        EXPECT_EQ(updatePage()->shared().updateRestoreError.load(), vl::kUpdateFailed);
        const std::string line = updatePage()->shared().status()[std::size_t(l.language)];
        EXPECT_EQ(c()->window()->tfStatus->text().toStdString(), line);
        EXPECT_TRUE(line.size() > 6 && line.compare(line.size() - 6, 6, "[B][8]") == 0) << line;
        EXPECT_TRUE(unit->blocks().empty());
        screenshot(std::string("update_page_tvq5_no_press_") + l.shot + ".png");
    }
    c()->state().languageManager = 0;
}

// The whole road: the press comes, the section is written, and the second
// box stays up until the headset reports the update complete.
TEST_F(Tvq5UpdatePage, WholeButtonRoad) {
    recognisedOnTheUpdatePage();
    pickImage();
    updateUntilTheFirstBox(0);
    screenshot("update_page_tvq5_first_button.png");

    // The user presses; the worker is held again at the first completion poll.
    vl::test::WorkerGate second;
    unit->onCommand = [&second](const vl::sim::HidSimRequest& q) {
        if (q.command == vl::hid::cmd::kModeQuery && !second.reached()) second.hold();
    };
    unit->readyAfterPolls = 2;
    gate.open();
    ASSERT_TRUE(waitFor([&] { return second.reached(); }));
    ASSERT_TRUE(waitFor([&] { return box()->isVisible(); }));
    for (int tick = 0; tick < 3; ++tick) updatePage()->timerMethodUpdate();
    vl::test::processEvents();
    EXPECT_EQ(box()->tfMessageBox()->text().toStdString(),
              vl::TavkTexts::getMessageBoxSecondButton(kCode, 0, vl::productDisplayName(kCode).value_or("")).value());
    EXPECT_EQ(unit->flash().at(0), records[0].data) << "section 0 is written before the second box";
    EXPECT_EQ(unit->flash().size(), 1u);
    screenshot("update_page_tvq5_second_button.png");

    // The run ends, the headset is recognised again and the page is back.
    second.open();
    ASSERT_TRUE(waitFor([&] {
        return unit->completionPolls() > unit->completionAfterPolls && idleOnTheUpdatePage() &&
               c()->state().recognized.load();
    }));
    EXPECT_FALSE(box()->isVisible());
    EXPECT_FALSE(c()->statusWithWarning()) << c()->window()->tfStatus->text().toStdString();
    EXPECT_EQ(unit->loaderStarts(), 1);
    EXPECT_EQ(unit->updateModeRequests(), 1);
    EXPECT_EQ(unit->flash().at(0), records[0].data);
    screenshot("update_page_tvq5_done.png");
}

}  // namespace
