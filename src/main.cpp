// The device manager's entry: one window, no command-line options.
#include <QApplication>

#include "app/shell_texts.h"
#include "app/ui/app_delegate.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(vl::shell_texts::title()));
    // Declared after the QApplication, which Qt needs before any widget, and therefore destroyed
    // before it.
    VIDADedozurezEreraraAppDelegate delegate;
    // aboutToQuit comes as the event loop ends, before exec() returns.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                     &VIDADedozurezEreraraAppDelegate::applicationWillTerminate);
    delegate.applicationDidFinishLaunching();
    return app.exec();
}
