// The "Diagnostic Log" menu item on the offscreen main window: save panel, file written.
#include "app/ui/diagnostic_log_sheet.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <fstream>
#include <sstream>

#include "app/page_fakes.h"
#include "app/qt_test_env.h"
#include "app/ui/app_controller.h"
#include "app/ui/main_window.h"

namespace vl {
namespace {

class DiagnosticLogSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::qtApp(); }
    void SetUp() override {
        controller_ = std::make_unique<VIDADedozurezEreraraAppController>(pages_.factory());
        controller_->awakeFromNib();
        sheet_ = installDiagnosticLogSheet(*controller_);
        controller_->window()->show();
        test::processEvents();
    }
    test::ScopedDataFolder folder_;
    test::FakePages pages_;
    std::unique_ptr<VIDADedozurezEreraraAppController> controller_;
    VIDADedozurezEreraraDiagnosticLogSheet* sheet_ = nullptr;
};

TEST_F(DiagnosticLogSheetTest, SaveWritesTheLogWithTheStatusLine) {
    controller_->setStatus_withWarning("Shown status", false);
    controller_->state().deviceTarget = 0x4D10;
    test::processEvents();
    controller_->window()->menuItemDiagnosticLog->trigger();
    test::processEvents();
    QFileDialog* panel = sheet_->savePanel();
    ASSERT_NE(panel, nullptr);
    const QString proposed = panel->selectedFiles().value(0);
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("_DiagnosticLog.tavkdlog"))) << proposed.toStdString();

    const auto path = folder_.path() / "support.tavkdlog";
    // Typed into the panel's name field, as the user would.
    auto* name = panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(path.string()));
    ASSERT_EQ(panel->selectedFiles().value(0).toStdString(), path.string());
    static_cast<QDialog*>(panel)->accept();  // as the Save button does
    test::processEvents();
    EXPECT_EQ(sheet_->savePanel(), nullptr);
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str().rfind("[Manager Information]\nStatus: Shown status\nVersion: 1.6.2\n", 0), 0u) << s.str();
    EXPECT_NE(s.str().find("Target Device: 4D10\n"), std::string::npos);
    EXPECT_NE(s.str().find("[/usr/sbin/kextstat]"), std::string::npos);
}

TEST_F(DiagnosticLogSheetTest, CancelWritesNothingAndProcessingRefuses) {
    EXPECT_FALSE(sheet_->savePanelDidEnd(false, QString::fromStdString((folder_.path() / "x").string())));
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "x"));
    controller_->state().onProcessing = true;
    controller_->window()->menuItemDiagnosticLog->trigger();
    EXPECT_EQ(sheet_->savePanel(), nullptr);
    controller_->state().onProcessing = false;
}

}  // namespace
}  // namespace vl
