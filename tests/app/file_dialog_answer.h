#pragma once
// Answers the next file dialog that a click opens, as a user picking `path`
// would: a timer finds the dialog once it shows (on a loaded machine that can
// take a while), selects the file and accepts. A dialog still not shown after
// two minutes is rejected, so a test can never hang in it.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QTimer>

#include <filesystem>

namespace vl::test {

// Clicks `button` and picks `path` in the dialog it opens; true when one was
// shown and answered.
inline bool clickAndPickFile(QAbstractButton* button, const std::filesystem::path& path) {
    constexpr qint64 kGiveUpMs = 120'000;
    bool answered = false;
    QTimer answer;
    QElapsedTimer since;
    since.start();
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog) continue;
            if (dialog->isVisible()) {
                dialog->selectFile(QString::fromStdString(path.string()));
                static_cast<QDialog*>(dialog)->accept();
                answered = true;
            } else if (since.elapsed() > kGiveUpMs) {
                static_cast<QDialog*>(dialog)->reject();
            }
        }
        if (answered) answer.stop();
    });
    // The timer lives only while the click runs: without a dialog the click
    // returns at once, and so does this.
    answer.start();
    button->click();
    return answered;
}

}  // namespace vl::test
