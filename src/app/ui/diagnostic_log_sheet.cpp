/*
 * Asks where to save a diagnostic log and writes it there. The handler installed on the controller
 * calls logStatus, which opens a save panel without blocking; when the panel finishes, its result
 * and chosen path go to savePanelDidEnd, which gathers the state and writes the file.
 */
#include "app/ui/diagnostic_log_sheet.h"

#include <QFileDialog>
#include <chrono>

#include "app/diagnostic_log.h"
#include "app/ui/app_controller.h"
#include "app/ui/main_window.h"

VIDADedozurezEreraraDiagnosticLogSheet::VIDADedozurezEreraraDiagnosticLogSheet(
    VIDADedozurezEreraraAppController* controller)
    : QObject(controller->window()), controller_(controller) {}

void VIDADedozurezEreraraDiagnosticLogSheet::logStatus() {
    // While a panel is open panel_ is non-null, so a second request does nothing.
    if (controller_->state().onProcessing.load() || panel_ != nullptr) return;
    controller_->closeListTabs();
    const QString name = QString::fromStdString(vl::diagnosticLogFileName(std::chrono::system_clock::now()));
    panel_ = new QFileDialog(controller_->window());
    panel_->setObjectName(QStringLiteral("savePanelDiagnosticLog"));
    panel_->setAcceptMode(QFileDialog::AcceptSave);
    panel_->setFileMode(QFileDialog::AnyFile);
    panel_->setWindowModality(Qt::WindowModal);
    panel_->selectFile(name);
    panel_->setAttribute(Qt::WA_DeleteOnClose);
    connect(panel_, &QFileDialog::finished, this, [this](int result) {
        // Read the selection before panel_ is cleared; clearing it lets the next request open a
        // new panel.
        const QStringList files = panel_->selectedFiles();
        panel_ = nullptr;
        // value(0) gives an empty string for an empty list, which savePanelDidEnd treats like a
        // cancel.
        savePanelDidEnd(result == QDialog::Accepted, files.value(0));
    });
    panel_->open();
}

bool VIDADedozurezEreraraDiagnosticLogSheet::savePanelDidEnd(bool saved, const QString& path) {
    if (!saved || path.isEmpty()) return false;
    const auto& st = controller_->state();
    vl::DiagnosticLogState state;
    // Reads a widget, so this must run on the GUI thread.
    state.statusText = controller_->window()->tfStatus->text().toStdString();
    state.recognized = st.recognized.load();
    state.deviceTarget = st.deviceTarget.load();
    state.usbStatus = st.usbStatus.load();
    // A file that cannot be written ends the request silently, as a cancel would.
    return vl::writeDiagnosticLog(path.toStdString(), state, controller_->dataCopy());
}

namespace vl {

VIDADedozurezEreraraDiagnosticLogSheet* installDiagnosticLogSheet(VIDADedozurezEreraraAppController& controller) {
    // The window, as QObject parent, deletes the sheet.
    auto* sheet = new VIDADedozurezEreraraDiagnosticLogSheet(&controller);
    controller.setDiagnosticLogHandler([sheet] { sheet->logStatus(); });
    return sheet;
}

}  // namespace vl
