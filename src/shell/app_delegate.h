#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "shell/app_controller.h"

// Brings the application up and down: creates the controller (and with it
// the window and the pages), shows the window, and at termination writes the
// configuration archive, closes the USB libraries and, when a restart to
// recover is pending, starts the program again.
class VIDADedozurezEreraraAppDelegate : public QObject {
    Q_OBJECT
public:
    // Starts `program` detached with `arguments`, no shell; true when it started.
    using Relauncher = std::function<bool(const QString& program, const QStringList& arguments)>;
    static bool startDetached(const QString& program, const QStringList& arguments);

    explicit VIDADedozurezEreraraAppDelegate(const vl::PageFactory& pages = vl::makeApplicationPages,
                                             Relauncher relauncher = &startDetached, QObject* parent = nullptr);
    ~VIDADedozurezEreraraAppDelegate() override;

    VIDADedozurezEreraraAppController* appController() const { return appController_.get(); }

    // Shows the window and runs the controller's start-up.
    void applicationDidFinishLaunching();
    // Termination work; runs once.
    void applicationWillTerminate();

private:
    std::unique_ptr<VIDADedozurezEreraraAppController> appController_;
    Relauncher relauncher_;
    bool terminated_ = false;
};
