// The sheet offscreen for the products with the longest labels (camera,
// QCC, Airoha and 0x54xx lists) in the interface languages: every label,
// switch caption and pop-up item is shown whole. Screenshots go to the test
// artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>

#include "app/qt_test_env.h"
#include "app_fakes/recording_app_services.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/ui/all_settings_sheet.h"

namespace {

// A host for display only: one record serves as working copy and default, nothing ever counts as
// changed, and refresh and save do nothing.
struct Host : vl::AllSettingsHost {
    vl::test::RecordingAppServices app;
    KUVOBluetoothDeviceData current;
    vl::AppServices* allSettingsApp() override { return &app; }
    KUVOBluetoothDeviceData& allSettingsWorkingCopy() override { return current; }
    const KUVOBluetoothDeviceData& allSettingsDefaultRecord() const override { return current; }
    bool allSettingsChanged() const override { return false; }
    void allSettingsRefresh(bool) override {}
    void allSettingsStartSave() override {}
};

// The code selects the product, the two numbers go into the record as its firmware version, and
// the name only tags messages and screenshots.
struct Product {
    int code, major, minor;
    const char* name;
};
const Product kProducts[] = {{0x5510, 3, 0, "5510"}, {0x5580, 2, 6, "5580"}, {0x3340, 1, 0, "3340"},
                             {0x6038, 1, 0, "6038"}, {0x6821, 1, 0, "6821"}, {0x6808, 1, 0, "6808"},
                             {0x5424, 1, 0, "5424"}, {0x3161, 1, 0, "3161"}};
// `index` is the value given to languageManager; `name` appears in the trace and the file names.
struct Language {
    int index;
    const char* name;
};
const Language kLanguages[] = {{vl::kEnglish, "en"}, {vl::kFrench, "fr"},  {vl::kGerman, "de"},  {vl::kJapanese, "ja"},
                               {vl::kKorean, "ko"},  {vl::kRussian, "ru"}, {vl::kFinnish, "fi"}, {vl::kPolish, "pl"}};

// Text shown whole in a widget whose content is `room` pixels wide.
void expectFits(const QWidget& w, const QString& text, int room, const char* what) {
    // Measures the text as a single line in the widget's own font: a text 121 pixels wide fails in
    // a room of 120.
    const int needed = QFontMetrics(w.font()).horizontalAdvance(text);
    EXPECT_LE(needed, room) << what << " \"" << text.toStdString() << "\"";
}

TEST(SheetLabelsFit, EveryTextOfTheLongestListsIsShownWhole) {
    vl::test::qtApp();
    for (const Product& p : kProducts) {
        for (const Language& l : kLanguages) {
            SCOPED_TRACE(testing::Message() << p.name << " " << l.name);
            // Host and sheet are made anew for each product and language, so no scroll position or
            // state carries over. The host comes first because the sheet refers to it until it is
            // destroyed.
            Host host;
            KUVOBluetoothDeviceData data;
            data.setDeviceVersionMajor(p.major);
            data.setDeviceVersionMinor(p.minor);
            host.app.setData(data);
            host.app.state().deviceTarget = p.code;
            // Set before the sheet opens, so the rows are built in this language from the start.
            host.app.state().languageManager = l.index;
            host.current = data;
            vl::AllSettingsSheet sheet(host);
            sheet.moveToAllSettins();
            // Lets the layouts run; widths read before this would not be the final ones.
            QApplication::processEvents();
            QTableWidget* table = sheet.table();
            // An empty table would make the loop below pass without checking a single text.
            ASSERT_GT(table->rowCount(), 0);
            for (int r = 0; r < table->rowCount(); ++r) {
                QWidget* cell = table->cellWidget(r, 0);
                if (cell == nullptr) continue;
                auto* label = cell->findChild<QLabel*>(QStringLiteral("textField"));
                ASSERT_NE(label, nullptr);
                // contentsRect leaves out frame and margins, which the text cannot use.
                expectFits(*label, label->text(), label->contentsRect().width(), "label");
                // The size hint covers the indicator and spacing as well as the caption, so the
                // whole button is compared and not just its text.
                for (auto* radio : cell->findChildren<QRadioButton*>())
                    EXPECT_GE(radio->width(), radio->sizeHint().width()) << radio->text().toStdString();
                if (auto* popUp = cell->findChild<QComboBox*>(QStringLiteral("popUpBtn"))) {
                    // Whichever item is chosen, the closed box shows it whole.
                    QStyleOptionComboBox option;
                    // The option carries the pop-up's size, font and state to the style, which
                    // then tells how much is left for text beside the arrow.
                    option.initFrom(popUp);
                    const QRect field = popUp->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                       QStyle::SC_ComboBoxEditField, popUp);
                    // Goes over all items, as a long one that is not selected now would be cut off
                    // once chosen.
                    for (int i = 0; i < popUp->count(); ++i)
                        expectFits(*popUp, popUp->itemText(i), field.width(), "item");
                }
            }
            // Named by product and language, for example all_settings_sheet_5510_en.png.
            sheet.grab().toImage().save(QStringLiteral(VL_TEST_ARTIFACTS "/all_settings_sheet_%1_%2.png")
                                            .arg(QString::fromLatin1(p.name), QString::fromLatin1(l.name)));
            // The last rows too, for the lists longer than the sheet.
            table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
            // The scrolled rows have to be laid out before the grab. If the list fits without
            // scrolling, the maximum is 0 and this picture shows the same rows as the first.
            QApplication::processEvents();
            sheet.grab().toImage().save(QStringLiteral(VL_TEST_ARTIFACTS "/all_settings_sheet_%1_%2_end.png")
                                            .arg(QString::fromLatin1(p.name), QString::fromLatin1(l.name)));
        }
    }
}

}  // namespace
