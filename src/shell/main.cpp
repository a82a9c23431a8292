// The device manager's entry: one window, no command-line options.
#include <QApplication>

#include "config/install_names.h"
#include "core/shell_texts.h"
#include "shell/app_delegate.h"
#include "shell/images.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(vl::shell_texts::title()));
    // The desktop matches the window to the installed entry (and its icon) by this id.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(vl::kDesktopAppId));
    QApplication::setWindowIcon(vl::ui::applicationIcon());
    VIDADedozurezEreraraAppDelegate delegate;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                     &VIDADedozurezEreraraAppDelegate::applicationWillTerminate);
    delegate.applicationDidFinishLaunching();
    return app.exec();
}
