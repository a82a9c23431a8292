#include "sheet_in_page_fixture.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <string>

#include "core/texts/controller_texts.h"
#include "settings/all/all_settings_rows.h"
#include "shell/message_box.h"

namespace vl {
namespace {

using test::SheetInPageTest;

// 0x3217 with the speaker type 0-7 and firmware 2.5: its seventeen rows.
constexpr int kLanguageRow = 0, kVoxPhoneRow = 2, kVoxIntercomRow = 3, kVoxSensitivityRow = 11, kSpeakersRow = 16;

class Mesh3217Sheet : public SheetInPageTest {
public:
    std::shared_ptr<sim::SettingsHidHeadset> plug3217() {
        auto headset = plugHid(0x3217, {2, 5});
        auto& d = request.data;
        d.setBasicSetting82At_with(0, 0x0000);
        d.setBasicSetting82At_with(1, 0x0083);  // VOX sensitivity 3, intercom-audio sensitivity 1
        d.setBasicSetting82At_with(2, 0x0000);
        d.setBasicSetting82At_with(3, 0x0001);  // French
        d.setBasicSetting82At_with(4, 0x0080);  // no microphone accessory, speaker bit clear
        request.dataCurrent = d;
        headset->setKeyWords(0x04, {0x0000, 0x0083, 0x0000, 0x0001, 0x0080});
        return headset;
    }
    AllSettingsSheet* openSheet() {
        page->moveToAllSettins();
        test::processEvents();
        return page->allSettingsSheet();
    }
};

TEST_F(Mesh3217Sheet, SavesTheSheetsChangesIntoTheHeadsetsKeyStore) {
    auto headset = plug3217();
    // English whatever language a stored configuration brought in.
    controller_->setLanguageManager(kEnglish);
    enter();
    EXPECT_TRUE(page->btnAllSettings()->isVisible()) << "the page leads to the sheet";
    AllSettingsSheet* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->table()->rowCount(), 17);
    auto* language = control<QComboBox>(kLanguageRow, "popUpBtn");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->count(), 11);
    EXPECT_EQ(language->currentText(), "French");
    EXPECT_EQ(language->itemText(10), "Polish") << "firmware 2.5 has the newer language list";

    radio(kVoxPhoneRow, "enablebtn")->click();
    pick(kLanguageRow, 10);
    pick(kVoxSensitivityRow, 4);
    pick(kSpeakersRow, 1);
    EXPECT_EQ(control<QComboBox>(kSpeakersRow, "popUpBtn")->currentIndex(), 1) << "the reloaded row shows the choice";
    EXPECT_EQ(control<QComboBox>(1, "popUpBtn")->itemText(0), "Music Balance") << "the equalizer follows it";
    EXPECT_TRUE(page->isSettingsChanged());

    sheet->btnSave()->click();
    EXPECT_FALSE(sheet->isVisible());
    waitWhileProcessing();
    ASSERT_EQ(page->rcThreadSave(), kSettingsSaveOK);
    // VOX Phone is bit 0 of word 0, the VOX sensitivity bits 0-2 of word 1,
    // Polish the newer firmware's language code 13, the speaker bit 0 of word 4.
    const std::vector<uint16_t> expected = {0x0001, 0x0085, 0x0000, 0x000D, 0x0081};
    EXPECT_EQ(headset->keyWords(0x04), expected);
    EXPECT_EQ(hub.openHandles(), 0) << "the worker closes the link";
}

// The main settings page and the sheet with an information box open, in the
// interface languages whose texts and glyphs differ most.
class Mesh3217Screens : public Mesh3217Sheet, public testing::WithParamInterface<int> {};

QImage sheetWithBox(QWidget* sheet, QWidget* box) {
    const QImage under = sheet->grab().toImage();
    const QImage over = box->grab().toImage();
    QImage shot(std::max(under.width(), over.width()) + 40, std::max(under.height(), over.height()) + 40,
                QImage::Format_ARGB32);
    shot.fill(Qt::darkGray);
    QPainter p(&shot);
    p.drawImage(20, 20, under);
    p.drawImage((shot.width() - over.width()) / 2, (shot.height() - over.height()) / 2, over);
    return shot;
}

TEST_P(Mesh3217Screens, MainPageAndSheetWithAnInformationBox) {
    const int language = GetParam();
    const std::string tag = std::string("_") + std::to_string(language) + ".png";
    auto artifact = [&](const char* name) { return QStringLiteral(VL_TEST_ARTIFACTS "/") + name + tag.c_str(); };
    plug3217();
    // The program's own information texts, as the application installs them at start-up.
    installPageInformationTexts();
    struct Uninstall {
        ~Uninstall() { setInformationTextSource(nullptr); }
    } uninstall;
    controller_->setLanguageManager(language);
    enter();
    test::processEvents();
    ASSERT_TRUE(controller_->window()->grab().toImage().save(artifact("main_settings_3217")));

    AllSettingsSheet* sheet = [&] {
        page->moveToAllSettins();
        test::processEvents();
        return page->allSettingsSheet();
    }();
    ASSERT_EQ(sheet->table()->rowCount(), 17);
    ASSERT_TRUE(sheet->grab().toImage().save(artifact("all_settings_sheet_3217_top")));
    auto* info = control<QPushButton>(kVoxIntercomRow, "infoOnOffBtn");
    ASSERT_NE(info, nullptr);
    info->click();
    test::processEvents();
    auto* box = controller_->window()->sheetMessageBox;
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(controller_->messageBoxStatus(), kPurposeAllSettingsInformation);
    // The box shows the VOX Intercom row's information, its label filled in.
    KUVOBluetoothDeviceData data = controller_->dataCopy();
    RowChoiceInputs in{.deviceTarget = 0x3217, .data = &data, .current = &page->dataCurrent()};
    const InformationBox expected = informationFor(allSettingsRowAt(in, kVoxIntercomRow), language);
    ASSERT_FALSE(expected.text.empty());
    const std::string label(labelFor(*allSettingsRowAt(in, kVoxIntercomRow)->kind, language));
    // The help text opens with the label as its heading and goes on beyond it.
    EXPECT_GT(expected.text.size(), 3 * label.size() + 2) << "the help text, not the label alone: " << expected.text;
    EXPECT_EQ(box->tfMessageBox()->text().toStdString(), expected.text);
    EXPECT_EQ(box->btnMessageBoxOK()->text().toStdString(), TavkTexts::tavk_string_ok_in(language));
    ASSERT_TRUE(sheetWithBox(sheet, box).save(artifact("all_settings_sheet_3217_info")));
    box->btnMessageBoxOK()->click();
    test::processEvents();
    EXPECT_FALSE(box->isVisible());

    // The rows below the first screenful.
    sheet->table()->verticalScrollBar()->setValue(sheet->table()->verticalScrollBar()->maximum());
    test::processEvents();
    ASSERT_TRUE(sheet->grab().toImage().save(artifact("all_settings_sheet_3217_end")));
}

// English, French, German, Japanese, Korean.
INSTANTIATE_TEST_SUITE_P(Languages, Mesh3217Screens, testing::Values(0, 1, 2, 4, 5));

}  // namespace
}  // namespace vl
