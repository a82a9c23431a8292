/*
 * Owns the controller and takes it through launch and termination. Construction installs the sheet
 * handlers and the information texts, so they are in place before the window can be used. Launch
 * shows the window and then runs the controller's start-up; termination saves, shuts the USB link
 * down and may start a new instance.
 */
#include "shell/app_delegate.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>

#include "link/usb_backend.h"
#include "settings/all/all_settings_rows.h"
#include "shell/diagnostic_log_sheet.h"
#include "shell/language_sheet.h"
#include "shell/main_window.h"

bool VIDADedozurezEreraraAppDelegate::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

VIDADedozurezEreraraAppDelegate::VIDADedozurezEreraraAppDelegate(const vl::PageFactory& pages, Relauncher relauncher,
                                                                 QObject* parent)
    : QObject(parent),
      appController_(std::make_unique<VIDADedozurezEreraraAppController>(pages)),
      relauncher_(std::move(relauncher)) {
    vl::installLanguageSheet(*appController_);
    vl::installDiagnosticLogSheet(*appController_);
    // Every information button of the all-settings sheet shows its setting's text.
    vl::installPageInformationTexts();
}

VIDADedozurezEreraraAppDelegate::~VIDADedozurezEreraraAppDelegate() = default;

void VIDADedozurezEreraraAppDelegate::applicationDidFinishLaunching() {
    appController_->window()->show();
    appController_->awakeFromNib();
}

void VIDADedozurezEreraraAppDelegate::applicationWillTerminate() {
    // The flag is set before any work, so a repeated call neither writes the archive again nor
    // starts a second instance.
    if (terminated_) return;
    terminated_ = true;
    appController_->saveConfiguration();
    vl::usbLinkShutdown();
    if (appController_->state().restartToRecover.load() && relauncher_) {
        // The new instance reads the archive just written and resumes the recovery.
        const QString program = QCoreApplication::applicationFilePath();
        // A failed start is just logged, as this process is already ending.
        if (!relauncher_(program, {}))
            std::fprintf(stderr, "relaunch failed [%s]\n", program.toLocal8Bit().constData());
    }
}
