#pragma once
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

class QBoxLayout;
class QLabel;
class QProgressBar;

// How the pages fill the window's page box. Every page keeps the same margins
// inside the box and ends with its row of page buttons along the bottom edge,
// so that the rows of all pages lie on one line.
namespace vl::ui {

inline constexpr QMargins kPageMargins{24, 18, 24, 18};

// Gives a page's top-level layout the page margins.
void setPageMargins(QBoxLayout* layout);

// A page's centred, bold title label, larger than the body text.
QLabel* makePageTitle(QWidget* page);

// A page's thin processing bar, without text, shown while the page's worker runs.
QProgressBar* makeProcessingBar(QWidget* page);

// The height of the page buttons' row: the style's push button height.
int pageButtonRowHeight();

// A frame as the pages' refresh gives it: points on a design canvas, the
// origin at the canvas's bottom left.
struct CanvasFrame {
    int x = 0, yFromBottom = 0, width = 0, height = 0;
};

// Where a canvas frame goes in a page of `page` size. The canvas is centred
// across the page's width inside the page margins and everything keeps its
// distance from the canvas's top edge, except the frames near the canvas's
// bottom edge: the page buttons go to the page's bottom row at the row's
// height, from the left margin, the centre or the right margin, and the notes
// just above them keep their distance above that row.
QRect frameInPage(const CanvasFrame& frame, QSize canvas, QSize page, int rowHeight);

// Places a page's widgets by canvas frames and places them again whenever
// the page (the widget given) changes size. Not owning anything.
class PageCanvas {
public:
    // Keeps `page` at least as big as the canvas and the page margins.
    PageCanvas(QWidget* page, QSize canvas);
    void place(QWidget* widget, const CanvasFrame& frame);
    // Call from the page's resize event.
    void relayout();
    QSize canvas() const { return canvas_; }

private:
    struct Placed {
        QPointer<QWidget> widget;
        CanvasFrame frame;
    };
    QWidget* page_;
    QSize canvas_;
    std::vector<Placed> placed_;
};

}  // namespace vl::ui
