// The restore preview table widget: rows, empty rows and a reload after a
// change of language or backup.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "record/KUVOBluetoothDeviceData.h"
#include "update/pages/ui/restore_preview_view.h"

namespace vl {
namespace {

class RestorePreviewViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Kept for the whole run: tearing QApplication down at exit races Qt's
        // own static clean-up.
        static int argc = 1;
        static char name[] = "restore_preview_view_test";
        static char* argv[] = {name, nullptr};
        static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
        (void)app;
    }
};

TEST_F(RestorePreviewViewTest, ShowsTheCountedRowsAndReloadsOnChange) {
    KUVOBluetoothDeviceData backup;
    backup.setDeviceRecognized(0x5410);
    backup.setDeviceVersionMajor(1);
    backup.setDeviceVersionMinor(0);
    backup.setHandsfreeVOX(1);
    backup.setBasicSettingVK1SmartVolumeControl_with(0, 2);
    backup.setBasicSetting46VVOXSensitivity_with(0, 3);

    RestorePreviewView view;
    EXPECT_EQ(view.objectName(), "tableViewRestore");
    view.reload({0x5410, 0, 0, &backup});
    ASSERT_EQ(view.rowCount(), 7);
    EXPECT_EQ(view.settingNameText(1), "Smart Volume Control");
    EXPECT_EQ(view.settingValueText(1), "Medium");
    EXPECT_EQ(view.settingNameText(2), "VOX Phone");
    EXPECT_EQ(view.settingValueText(2), "Enabled");
    EXPECT_EQ(view.settingNameText(4), "VOX Sensitivity");
    EXPECT_EQ(view.settingValueText(4), "3");

    // A reload in French re-reads every text.
    view.reload({0x5410, 1, 0, &backup});
    EXPECT_EQ(view.settingNameText(2), "VOX téléphone");
    EXPECT_EQ(view.settingValueText(2), "Activé");

    // A newer backup of the same product: more rows, nothing left from before.
    backup.setDeviceVersionMajor(2);
    view.reload({0x5410, 0, 0, &backup});
    EXPECT_EQ(view.rowCount(), 12);
    EXPECT_EQ(view.settingNameText(0), "Audio Boost");

    view.resize(420, 480);
    view.show();
    QApplication::processEvents();
    QDir().mkpath(VL_TEST_ARTIFACTS);
    EXPECT_TRUE(view.grab().save(QDir(VL_TEST_ARTIFACTS).filePath("restore_preview_5410.png")));

    // Counted rows past the list stay empty; an unknown product empties the table.
    view.reload({0x3032, 0, 0, &backup});
    ASSERT_EQ(view.rowCount(), 3);
    EXPECT_EQ(view.settingNameText(1), "FM Station Guide");
    EXPECT_EQ(view.settingNameText(2), "");
    EXPECT_EQ(view.settingValueText(2), "");
    view.reload({0x5345, 0, 0, &backup});
    EXPECT_EQ(view.rowCount(), 0);
}

}  // namespace
}  // namespace vl
