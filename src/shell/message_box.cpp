/*
 * Builds one message sheet whose widgets are created once and filled anew by each configure call.
 * That call sets the text, picture, background and captions, then fixes the size and places the
 * children by hand, as no Qt layout is used. Button clicks are only passed on as signals, and
 * nothing here closes the sheet.
 */
#include "shell/message_box.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "core/texts/product_images.h"
#include "shell/images.h"

namespace {
// Background behind a warning.
const QColor kWarningColour(255, 165, 0);

// An empty caption makes the button fully transparent and also disables it, since opacity alone
// would leave it open to clicks and keys. The effect is created on the first call, then belongs to
// the button and is reused.
void setButton(QPushButton* b, const QString& caption) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(b->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(b);
        b->setGraphicsEffect(effect);
    }
    const bool shown = !caption.isEmpty();
    effect->setOpacity(shown ? 1.0 : 0.0);
    b->setEnabled(shown);
    b->setText(caption);
}
}  // namespace

VIDADedozurezEreraraMessageBox::VIDADedozurezEreraraMessageBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("sheetMessageBox"));
    setWindowModality(Qt::WindowModal);
    tfBackGround_ = new QWidget(this);
    tfBackGround_->setObjectName(QStringLiteral("tfBackGround"));
    // A plain child widget does not paint its palette's window colour unless this is set.
    tfBackGround_->setAutoFillBackground(true);
    QPalette pal = tfBackGround_->palette();
    pal.setColor(QPalette::Window, kWarningColour);
    tfBackGround_->setPalette(pal);
    imgMessageBox_ = new QLabel(this);
    imgMessageBox_->setObjectName(QStringLiteral("imgMessageBox"));
    imgMessageBox_->setAlignment(Qt::AlignCenter);
    tfMessageBox_ = new QLabel(this);
    tfMessageBox_->setObjectName(QStringLiteral("tfMessageBox"));
    tfMessageBox_->setWordWrap(true);
    tfMessageBox_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tfMessageBox_->setTextFormat(Qt::PlainText);
    btnCancel_ = new QPushButton(this);
    btnCancel_->setObjectName(QStringLiteral("btnMessageBoxCancel"));
    btnOK_ = new QPushButton(this);
    btnOK_->setObjectName(QStringLiteral("btnMessageBoxOK"));
    btnOK_->setDefault(true);
    connect(btnOK_, &QPushButton::clicked, this, &VIDADedozurezEreraraMessageBox::okPressed);
    connect(btnCancel_, &QPushButton::clicked, this, &VIDADedozurezEreraraMessageBox::cancelPressed);
}

void VIDADedozurezEreraraMessageBox::configure(const QString& message, bool warning, const QString& cancelCaption,
                                               const QString& okCaption, int width, int height) {
    tfMessageBox_->setText(message);
    warning_ = warning;
    const std::string_view name = warning ? vl::kCautionImageName : vl::kEmblemImageName;
    // A string_view need not end in a zero byte, so its length is passed along.
    QPixmap picture = vl::ui::loadImage(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (picture.isNull())  // the desktop's own picture when ours is missing
        picture = style()
                      ->standardIcon(warning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation)
                      .pixmap(64, 64);
    // The longer side becomes 64 and the other follows: 128 by 96 turns into 64 by 48, which the
    // label centres.
    imgMessageBox_->setPixmap(picture.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    tfBackGround_->setVisible(warning);
    setButton(btnCancel_, cancelCaption);
    setButton(btnOK_, okCaption);
    setFixedSize(width, height);
    // Called directly because setFixedSize brings no resize event when the size stays the same.
    layoutContents();
}

void VIDADedozurezEreraraMessageBox::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutContents();
}

void VIDADedozurezEreraraMessageBox::layoutContents() {
    const int w = width(), h = height();
    tfBackGround_->setGeometry(0, 0, 90, h);
    tfBackGround_->lower();
    imgMessageBox_->setGeometry(13, 12, 64, 64);
    const int buttonsTop = h - 40;
    // With a sheet of 420 by 150, buttonsTop is 110 and the text is 306 wide and 94 high, ending 6
    // above the buttons. OK spans 306 to 406 and Cancel 198 to 298, which leaves a gap of 8 and a
    // right margin of 14 shared with the text. qMax keeps the text size from going negative on a
    // very small sheet.
    tfMessageBox_->setGeometry(100, 10, qMax(0, w - 114), qMax(0, buttonsTop - 16));
    btnOK_->setGeometry(w - 114, buttonsTop, 100, 30);
    btnCancel_->setGeometry(w - 222, buttonsTop, 100, 30);
}
