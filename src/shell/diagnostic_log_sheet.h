#pragma once
#include <QObject>
#include <QString>

class VIDADedozurezEreraraAppController;
class QFileDialog;

// The menu item "Diagnostic Log": a save panel on the main window proposing
// "<local time>_DiagnosticLog.tavkdlog" in the user's documents folder (the
// home folder when there is none); Save writes the log there and the status
// line tells where it went, or, as a warning, that it could not be written.
class VIDADedozurezEreraraDiagnosticLogSheet : public QObject {
    Q_OBJECT
public:
    explicit VIDADedozurezEreraraDiagnosticLogSheet(VIDADedozurezEreraraAppController* controller);

    // The menu item's action: refused while a long operation runs.
    void logStatus();
    // The save panel's completion: writes the log when the user pressed Save.
    // False when nothing was written.
    bool savePanelDidEnd(bool saved, const QString& path);
    // The folder the panel opens in.
    static QString startFolder();
    // The panel while it is open (tests drive it).
    QFileDialog* savePanel() const { return panel_; }

private:
    VIDADedozurezEreraraAppController* controller_;
    QFileDialog* panel_ = nullptr;
};

namespace vl {
// Creates the sheet for the controller's window and makes it what the menu item opens.
VIDADedozurezEreraraDiagnosticLogSheet* installDiagnosticLogSheet(VIDADedozurezEreraraAppController& controller);
}  // namespace vl
