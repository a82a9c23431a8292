/*
 * Takes one save of the diagnostic log from the menu item to the status line.
 * installDiagnosticLogSheet hooks logStatus into the controller; logStatus opens the dialog and
 * returns at once, and the dialog's finished signal later leads to savePanelDidEnd, which collects
 * the state, writes the file and reports the outcome. panel_ is set just while a dialog is open,
 * which keeps a second one from opening.
 */
#include "shell/diagnostic_log_sheet.h"

#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QSplitter>
#include <QStandardPaths>
#include <chrono>

#include "core/diagnostic_log.h"
#include "core/shell_texts.h"
#include "core/texts/format_text.h"
#include "shell/app_controller.h"
#include "shell/main_window.h"

namespace {

// The path as the status line shows it: the home folder as "~".
std::string shownPath(const QString& path) {
    const QString home = QDir::homePath();
    const QString clean = QDir::cleanPath(path);
    // The slash belongs to the test: with the home /home/user, /home/user/a.log becomes ~/a.log,
    // while /home/user2/a.log stays whole.
    if (!home.isEmpty() && home != QStringLiteral("/") && clean.startsWith(home + QLatin1Char('/')))
        return (QStringLiteral("~") + clean.mid(home.size())).toStdString();
    return clean.toStdString();
}

// Qt's file dialog gives its list of places a fixed width that cuts the longer
// names of some languages (the Japanese "コンピューター"): the list is widened to
// its widest name, the file list keeps the rest.
void fitPlacesList(QFileDialog& panel) {
    auto* places = panel.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = panel.findChild<QSplitter*>(QStringLiteral("splitter"));
    // Both names belong to widgets inside Qt's own dialog. Where they are not found, as with a
    // native dialog, the layout stays as it is.
    if (places == nullptr || splitter == nullptr || splitter->count() != 2) return;
    const int needed = places->sizeHintForColumn(0) + 2 * places->frameWidth() + places->spacing() * 2 + 8;
    const QList<int> sizes = splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    // Widths of 100 and 500 with 140 needed become 140 and 460, so the dialog itself does not
    // grow. Nothing changes if the list is wide enough or if the file list would be left without
    // room.
    if (sizes.value(0) >= needed || total <= needed) return;
    splitter->setSizes({needed, total - needed});
}

}  // namespace

// The window is the parent and deletes the sheet; the controller is borrowed and must stay alive
// as long as the sheet is used.
VIDADedozurezEreraraDiagnosticLogSheet::VIDADedozurezEreraraDiagnosticLogSheet(
    VIDADedozurezEreraraAppController* controller)
    : QObject(controller->window()), controller_(controller) {}

QString VIDADedozurezEreraraDiagnosticLogSheet::startFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation can name a folder that does not exist, hence the second test.
    if (!documents.isEmpty() && QDir(documents).exists()) return documents;
    return QDir::homePath();
}

void VIDADedozurezEreraraDiagnosticLogSheet::logStatus() {
    if (controller_->state().onProcessing.load() || panel_ != nullptr) return;
    controller_->closeListTabs();
    const QString name = QString::fromStdString(vl::diagnosticLogFileName(std::chrono::system_clock::now()));
    const QString folder = startFolder();
    panel_ = new QFileDialog(controller_->window());
    panel_->setObjectName(QStringLiteral("savePanelDiagnosticLog"));
    panel_->setAcceptMode(QFileDialog::AcceptSave);
    panel_->setFileMode(QFileDialog::AnyFile);
    panel_->setWindowModality(Qt::WindowModal);
    panel_->setDirectory(folder);
    panel_->selectFile(QDir(folder).filePath(name));
    panel_->setAttribute(Qt::WA_DeleteOnClose);
    connect(panel_, &QFileDialog::finished, this, [this](int result) {
        // The selection is read while panel_ still points to the dialog. Clearing panel_ lets
        // logStatus open a new one, as the closed dialog deletes itself. With no selection,
        // value(0) is an empty path, which savePanelDidEnd refuses.
        const QStringList files = panel_->selectedFiles();
        panel_ = nullptr;
        savePanelDidEnd(result == QDialog::Accepted, files.value(0));
    });
    panel_->open();
    // Follows open() because the splitter has real widths to share out once the dialog is laid
    // out.
    fitPlacesList(*panel_);
}

bool VIDADedozurezEreraraDiagnosticLogSheet::savePanelDidEnd(bool saved, const QString& path) {
    if (!saved || path.isEmpty()) return false;
    const auto& st = controller_->state();
    vl::DiagnosticLogState state;
    state.statusText = controller_->window()->tfStatus->text().toStdString();
    state.recognized = st.recognized.load();
    state.deviceTarget = st.deviceTarget.load();
    state.usbStatus = st.usbStatus.load();
    const bool written = vl::writeDiagnosticLog(path.toStdString(), state, controller_->dataCopy());
    // The status line tells where the log went, or that it went nowhere.
    const std::string where = shownPath(path);
    vl::StatusLines lines;
    // The message is built in every language, so the controller can show it in whichever one is
    // current.
    for (int n = 0; n < vl::kLanguageCount; ++n) {
        const std::string pattern =
            written ? vl::shell_texts::diagnosticLogSaved(n) : vl::shell_texts::diagnosticLogNotSaved(n);
        lines[static_cast<size_t>(n)] = vl::formatText(pattern, {where});
    }
    controller_->setStatusLines_withWarning(lines, !written);
    return written;
}

namespace vl {

VIDADedozurezEreraraDiagnosticLogSheet* installDiagnosticLogSheet(VIDADedozurezEreraraAppController& controller) {
    auto* sheet = new VIDADedozurezEreraraDiagnosticLogSheet(&controller);
    controller.setDiagnosticLogHandler([sheet] { sheet->logStatus(); });
    return sheet;
}

}  // namespace vl
