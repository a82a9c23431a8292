#pragma once
// Answers the next file dialog that a click opens, as a user picking `path`
// would: a timer finds the dialog once it shows (on a loaded machine that can
// take a while), types the path into its name field and accepts. A dialog
// still open after a minute is cancelled, so the test fails instead of hanging.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>

namespace vl::test {

// Clicks `button` and picks `path` in the dialog it opens; true when one was
// shown and answered.
inline bool clickAndPickFile(QAbstractButton* button, const std::filesystem::path& path) {
    constexpr qint64 kGiveUpMs = 60'000;
    bool answered = false;
    QTimer answer;
    QElapsedTimer since;
    since.start();
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            if (since.elapsed() > kGiveUpMs) {
                static_cast<QDialog*>(dialog)->reject();
            } else if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                // Typed into the name field, as the user would: selectFile()
                // leaves the field alone while it has the focus.
                name->setText(QString::fromStdString(path.string()));
                static_cast<QDialog*>(dialog)->accept();
                answered = true;
            }
        }
    });
    // The timer lives as long as the dialog's loop may; without a dialog the
    // click returns at once, and so does this.
    answer.start();
    button->click();
    answer.stop();
    return answered;
}

}  // namespace vl::test
