#pragma once
// The update page with its dialogs and worker start replaced: the save panel
// answers with `saveTo`, the open panel with `chosenFile`, and a started run
// is only counted (the test plays the worker through shared()).
#include <QApplication>

#include "fake_controller.h"
#include "update/pages/ui/update_page.h"

namespace vl::test {

inline void ensureQApplication() {
    static int argc = 1;
    static char name[] = "vl_update_pages_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
}

class TestPage : public UpdateViewController {
public:
    using UpdateViewController::UpdateViewController;
    std::optional<std::filesystem::path> saveTo;
    std::optional<std::filesystem::path> chosenFile;
    int workerStarts = 0;
    std::vector<std::string> workerFiles;

protected:
    std::optional<std::filesystem::path> chooseSaveLocation(const QString&) override { return saveTo; }
    std::optional<std::filesystem::path> chooseFirmwareFile() override { return chosenFile; }
    void startUpdateWorker() override {
        ++workerStarts;
        workerFiles.push_back(firmwareFile());
        // The fields a real run's prologue sets.
        shared().updateFinished = false;
        shared().updateProcessed = 0;
        shared().addUpdateProcessed = 0;
        shared().updateRestoreError = kUpdateFailed;
    }
};

}  // namespace vl::test
