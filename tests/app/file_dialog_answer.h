#pragma once
// Answers the next file dialog that a click opens, as a user picking `path`
// would: a timer finds the dialog once it shows, selects the file and accepts.
// It gives up after ten seconds, so a dialog that never shows cannot hang.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QTimer>

#include <filesystem>

namespace vl::test {

// Clicks `button` and picks `path` in the dialog it opens; true when one was shown.
inline bool clickAndPickFile(QAbstractButton* button, const std::filesystem::path& path) {
    bool answered = false;
    QTimer answer;
    QElapsedTimer since;
    since.start();
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                dialog->selectFile(QString::fromStdString(path.string()));
                static_cast<QDialog*>(dialog)->accept();
                answered = true;
            }
        }
        if (answered || since.elapsed() > 10'000) answer.stop();
    });
    answer.start();
    button->click();
    return answered;
}

}  // namespace vl::test
