#pragma once
#include <QObject>
#include <QString>

class VIDADedozurezEreraraAppController;
class QFileDialog;

// The menu item "Diagnostic Log": a save panel on the main window proposing
// "<local time>_DiagnosticLog.tavkdlog"; Save writes the log there.
class VIDADedozurezEreraraDiagnosticLogSheet : public QObject {
    Q_OBJECT
public:
    explicit VIDADedozurezEreraraDiagnosticLogSheet(VIDADedozurezEreraraAppController* controller);

    // The menu item's action: refused while a long operation runs.
    void logStatus();
    // The save panel's completion: writes the log when the user pressed Save.
    // False when nothing was written.
    bool savePanelDidEnd(bool saved, const QString& path);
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
