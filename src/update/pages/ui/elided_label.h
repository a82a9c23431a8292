#pragma once
#include <QLabel>

namespace vl {

// A one-line plain-text label that shows its text whole when it fits and
// otherwise cut at the right with "…" by the label's width in its own font,
// again after every resize or font change. Texts from a backup file (a
// damaged speed dial) can be of any length and script.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    void setFullText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();
    QString full_;
};

}  // namespace vl
