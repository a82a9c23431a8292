#pragma once
// Whether the texts a window shows fit where they are shown: every visible
// label's and button's text fits its width (or, wrapped, its height) and no
// other visible widget lies over it.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>
#include <string>
#include <vector>

#include "shell/main_button.h"

namespace vl::test {

struct TextProblem {
    std::string widget;  // object name (or class) and the path of parents
    std::string text;
    std::string why;
};

inline std::string describe(const QWidget* w) {
    std::string out;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QString name =
            p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName();
        out = name.toStdString() + (out.empty() ? "" : "/" + out);
    }
    return out;
}

// Width of the widest line, and the number of lines.
inline int widestLine(const QFontMetrics& fm, const QString& text, int* lines = nullptr) {
    const QStringList parts = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& part : parts) widest = std::max(widest, fm.horizontalAdvance(part));
    if (lines) *lines = static_cast<int>(parts.size());
    return widest;
}

// The room a label gives its text: its contents less margin and indent, as
// QLabel draws.
inline QRect labelTextRoom(const QLabel* label) {
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0) indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (a & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (a & Qt::AlignRight) room.setRight(room.right() - indent);
    }
    return room;
}

// Where the label's text is drawn (in the label's coordinates), or an empty
// rectangle and a reason when it does not fit.
inline QRect labelText(const QLabel* label, std::string* why) {
    const QRect room = labelTextRoom(label);
    const QFontMetrics fm = label->fontMetrics();
    const QString text = label->text();
    if (Qt::mightBeRichText(text) && label->textFormat() != Qt::PlainText) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (label->wordWrap()) doc.setTextWidth(room.width());
        const QSizeF size = doc.size();
        if (size.width() > room.width() + 1 || size.height() > room.height() + 1) {
            *why = "rich text needs " + std::to_string(int(size.width())) + "x" + std::to_string(int(size.height())) +
                   ", has " + std::to_string(room.width()) + "x" + std::to_string(room.height());
            return {};
        }
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size.toSize(), room);
    }
    if (label->wordWrap()) {
        const QRect needed = fm.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), text);
        if (needed.width() > room.width()) {
            *why = "a word needs " + std::to_string(needed.width()) + " px, has " + std::to_string(room.width());
            return {};
        }
        if (needed.height() > room.height() + 1) {
            *why = "wrapped it needs " + std::to_string(needed.height()) + " px, has " + std::to_string(room.height());
            return {};
        }
        return needed.intersected(room);
    }
    int lines = 1;
    const int widest = widestLine(fm, text, &lines);
    const int height = lines * fm.lineSpacing() - fm.leading();
    if (widest > room.width()) {
        *why = "needs " + std::to_string(widest) + " px, has " + std::to_string(room.width());
        return {};
    }
    if (height > room.height() + 2) {
        *why = std::to_string(lines) + " lines need " + std::to_string(height) + " px, has " +
               std::to_string(room.height());
        return {};
    }
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), QSize(widest, height), room);
}

// Where a button's caption is drawn, or an empty rectangle and a reason.
inline QRect buttonText(const QAbstractButton* button, std::string* why) {
    QFont font = button->font();
    if (qobject_cast<const KUVOBluetoothMainButton*>(button)) font.setBold(true);  // drawn bold
    const QFontMetrics fm(font);
    int lines = 1;
    const int widest = widestLine(fm, button->text(), &lines);
    const int height = lines * fm.lineSpacing() - fm.leading();
    int room = button->width();
    if (qobject_cast<const QPushButton*>(button)) {
        room -= 2 * 4;  // the frame and a little air on each side
        if (!button->icon().isNull()) room -= button->iconSize().width() + 4;
    } else {
        // Radio buttons and check boxes: the indicator and its spacing first.
        const QSize hint = button->sizeHint();
        room -= hint.width() - fm.horizontalAdvance(button->text());
    }
    if (widest > room) {
        *why = "needs " + std::to_string(widest) + " px, has " + std::to_string(room);
        return {};
    }
    if (height > button->height()) {
        *why = std::to_string(lines) + " lines need " + std::to_string(height) + " px, has " +
               std::to_string(button->height());
        return {};
    }
    const int x = qobject_cast<const QPushButton*>(button) ? (button->width() - widest) / 2 : button->width() - room;
    return QRect(x, (button->height() - height) / 2, widest, height);
}

// A sibling that may lie under text without hiding it: an empty label below
// it (a background) or an invisible click area.
inline bool transparentOver(const QWidget* sibling, const QWidget* textWidget) {
    if (auto* label = qobject_cast<const QLabel*>(sibling);
        label && label->text().isEmpty() && label->pixmap().isNull()) {
        const QObjectList& kids = textWidget->parentWidget()->children();
        return kids.indexOf(const_cast<QWidget*>(sibling)) < kids.indexOf(const_cast<QWidget*>(textWidget));
    }
    if (auto* button = qobject_cast<const QPushButton*>(sibling))
        return button->isFlat() && button->text().isEmpty() && button->icon().isNull();
    return false;
}

// What a sibling paints over (in its parent's coordinates): a label without a
// background only its text, any other widget its whole frame.
inline QRect paintedArea(const QWidget* sibling) {
    if (auto* label = qobject_cast<const QLabel*>(sibling);
        label && !label->autoFillBackground() && label->pixmap().isNull() && label->frameWidth() == 0) {
        std::string ignored;
        return labelText(label, &ignored).translated(label->pos());
    }
    return sibling->geometry();
}

// Every visible label and button under `root` whose text does not fit or is covered.
inline std::vector<TextProblem> textProblems(QWidget* root) {
    std::vector<TextProblem> problems;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(root) || w->width() <= 0) continue;
        QString text;
        QRect drawn;
        std::string why;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            if (text.isEmpty()) continue;
            drawn = labelText(label, &why);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
            if (text.isEmpty()) continue;
            drawn = buttonText(button, &why);
        } else {
            continue;
        }
        if (!why.empty()) {
            problems.push_back({describe(w), text.toStdString(), why});
            continue;
        }
        QWidget* parent = w->parentWidget();
        if (!parent) continue;
        const QRect onParent = drawn.translated(w->pos());
        for (QObject* o : parent->children()) {
            auto* sibling = qobject_cast<QWidget*>(o);
            if (!sibling || sibling == w || !sibling->isVisibleTo(root) || sibling->isWindow()) continue;
            if (!paintedArea(sibling).intersects(onParent) || transparentOver(sibling, w)) continue;
            problems.push_back({describe(w), text.toStdString(), "covered by " + describe(sibling)});
        }
    }
    return problems;
}

}  // namespace vl::test
