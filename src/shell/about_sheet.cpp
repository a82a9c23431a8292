/*
 * Shows a small fixed-size information sheet over the main window. The first call to about()
 * builds the dialog with its picture, text and button; later calls refill the texts in the
 * language given and show the same dialog again. Pressing OK just hides it, so the widgets stay
 * ready for the next opening.
 */
#include "shell/about_sheet.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "config/manager_version.h"
#include "core/shell_texts.h"
#include "page_base/qt_text.h"
#include "shell/dialog_frame.h"
#include "shell/images.h"

using vl::qtText;

void AboutSheet::build() {
    sheet_ = new QDialog(&window_);
    vl::ui::useDialogFrame(sheet_);
    sheet_->setObjectName(QStringLiteral("sheetAbout"));
    sheet_->setWindowModality(Qt::WindowModal);
    sheet_->setFixedSize(540, 150);
    auto* picture = new QLabel(sheet_);
    picture->setGeometry(20, 35, 72, 72);
    picture->setAlignment(Qt::AlignCenter);
    QPixmap emblem = vl::ui::loadImage(QStringLiteral("vostrelin.icns"));
    // Without the image the label stays empty and the rest of the sheet still works.
    if (!emblem.isNull()) picture->setPixmap(emblem.scaled(72, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    text_ = new QLabel(sheet_);
    text_->setObjectName(QStringLiteral("tfAbout"));
    // Qt counts y from the top, so the top edge is 150 - 57 - 51 = 42.
    text_->setGeometry(105, 150 - 57 - 51, 430, 51);  // x 105, y 57 from the bottom, 430 x 51
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    okButton_ = new QPushButton(sheet_);
    // The button starts at x 430, y 110, which leaves 14 pixels to its right and 10 below it.
    okButton_->setGeometry(540 - 110, 150 - 40, 96, 30);
    okButton_->setDefault(true);
    QObject::connect(okButton_, &QPushButton::clicked, sheet_, [this] { aboutOK(); });
}

void AboutSheet::about(int language) {
    if (!sheet_) build();
    text_->setText(QStringLiteral("%1 %2 %3\n© Vostrelin. %4")
                       .arg(qtText(vl::shell_texts::title()), qtText(vl::shell_texts::version(language)),
                            QLatin1String(vl::kManagerVersionText), qtText(vl::shell_texts::aboutLine(language))));
    okButton_->setText(qtText(vl::shell_texts::ok(language)));
    sheet_->setWindowTitle(qtText(vl::shell_texts::menuAbout(language)));
    sheet_->show();
    sheet_->raise();
}

void AboutSheet::aboutOK() {
    if (sheet_) sheet_->hide();
}
