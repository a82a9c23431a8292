#include "page_base/page_layout.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace vl::ui {
namespace {

// Frames whose bottom lies this close to the canvas's bottom edge are the page
// buttons; frames lying wholly a little higher (their top below the foot line)
// are notes that go with them and keep their distance above the buttons' row.
constexpr int kButtonBand = 30;
constexpr int kFootLine = 80;
// The top of the canvas's page buttons.
constexpr int kCanvasRowTop = 26;
// The canvas's own margins (above its topmost frames, beside its page
// buttons), dropped in the page: the page margins take their place.
constexpr int kCanvasTopInset = 5;
constexpr int kCanvasSideInset = 7;

// A page button's x in the bottom row: like every page's row, buttons in the
// canvas's left third keep their place from the left margin, those in its
// right third from the right margin, the others from the centre.
int rowX(const CanvasFrame& f, int canvasWidth, const QRect& inner) {
    const int centre = f.x + f.width / 2;
    if (centre < canvasWidth / 3) return inner.left() + f.x - kCanvasSideInset;
    if (centre > canvasWidth * 2 / 3)
        return inner.right() + 1 - f.width - std::max(0, canvasWidth - kCanvasSideInset - f.x - f.width);
    return inner.left() + inner.width() / 2 + (f.x - canvasWidth / 2);
}

}  // namespace

void setPageMargins(QBoxLayout* layout) { layout->setContentsMargins(kPageMargins); }

QLabel* makePageTitle(QWidget* page) {
    auto* title = new QLabel(page);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    title->setFont(font);
    return title;
}

QProgressBar* makeProcessingBar(QWidget* page) {
    auto* bar = new QProgressBar(page);
    bar->setObjectName(QStringLiteral("piProcessing"));
    bar->setTextVisible(false);
    bar->setFixedHeight(8);
    return bar;
}

int pageButtonRowHeight() {
    static const int height = QPushButton(QStringLiteral("X")).sizeHint().height();
    return height;
}

QRect frameInPage(const CanvasFrame& f, QSize canvas, QSize page, int rowHeight) {
    const QRect inner = QRect(QPoint(0, 0), page).marginsRemoved(kPageMargins);
    const int left = inner.left() + (inner.width() - canvas.width()) / 2;
    const int rowTop = inner.bottom() + 1 - rowHeight;
    if (f.yFromBottom < kButtonBand) return QRect(rowX(f, canvas.width(), inner), rowTop, f.width, rowHeight);
    if (f.yFromBottom + f.height < kFootLine) {
        const int gap = std::max(0, f.yFromBottom - kCanvasRowTop);
        return QRect(left + f.x, rowTop - gap - f.height, f.width, f.height);
    }
    const int fromTop = canvas.height() - f.yFromBottom - f.height - kCanvasTopInset;
    return QRect(left + f.x, inner.top() + std::max(0, fromTop), f.width, f.height);
}

PageCanvas::PageCanvas(QWidget* page, QSize canvas) : page_(page), canvas_(canvas) {
    // Never smaller than the design it places.
    page->setMinimumSize(canvas.grownBy(kPageMargins));
}

void PageCanvas::place(QWidget* widget, const CanvasFrame& frame) {
    if (!widget) return;
    auto it = std::find_if(placed_.begin(), placed_.end(), [widget](const Placed& p) { return p.widget == widget; });
    if (it == placed_.end()) {
        placed_.push_back({widget, frame});
    } else {
        it->frame = frame;
    }
    widget->setGeometry(frameInPage(frame, canvas_, page_->size(), pageButtonRowHeight()));
}

void PageCanvas::relayout() {
    const int row = pageButtonRowHeight();
    for (const Placed& p : placed_)
        if (p.widget) p.widget->setGeometry(frameInPage(p.frame, canvas_, page_->size(), row));
}

}  // namespace vl::ui
