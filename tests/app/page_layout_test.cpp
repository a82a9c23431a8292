// Pages placed from their design canvas into the window's page box.
#include <gtest/gtest.h>

#include <QWidget>

#include "page_base/page_layout.h"
#include "qt_test_env.h"

namespace {

struct FrameCase {
    const char* name;
    vl::ui::CanvasFrame frame;
    QRect expected;
};

// The main settings canvas (520 x 270) in a 652 x 414 page box, buttons 24 high:
// the canvas is centred (66 px in), the page buttons sit in the bottom row at
// the page margins (24 at the sides, 18 under them), the note keeps its
// distance above that row.
TEST(PageLayout, CanvasFramesInThePageBox) {
    const QSize canvas(520, 270), page(652, 414);
    const FrameCase cases[] = {
        {"backAtTheLeftMargin", {7, 7, 140, 19}, {24, 372, 140, 24}},
        {"saveInTheMiddle", {185, 7, 155, 19}, {251, 372, 155, 24}},
        {"newDeviceAtTheRightMargin", {375, 7, 140, 19}, {488, 372, 140, 24}},
        {"topRowFromTheTop", {50, 226, 207, 17}, {116, 40, 207, 17}},
        {"defaultButtonFromTheTop", {282, 243, 109, 19}, {348, 21, 109, 19}},
        {"noteAboveTheButtons", {50, 58, 424, 17}, {116, 323, 424, 17}},
        {"rowJustAboveTheNoteStaysAtTheTop", {50, 65, 207, 17}, {116, 201, 207, 17}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vl::ui::frameInPage(c.frame, canvas, page, 24), c.expected);
    }
}

// Frames placed once follow the page when it changes size.
TEST(PageLayout, PlacedFramesFollowThePage) {
    vl::test::qtApp();
    QWidget page;
    auto* child = new QWidget(&page);
    vl::ui::PageCanvas canvas(&page, QSize(525, 260));
    EXPECT_EQ(page.minimumSize(), QSize(525 + 48, 260 + 36)) << "never smaller than its design";
    page.resize(100, 100);
    EXPECT_EQ(page.size(), QSize(573, 296));
    canvas.place(child, {7, 8, 140, 19});
    const int row = vl::ui::pageButtonRowHeight();
    EXPECT_EQ(child->geometry(), QRect(24, 296 - 18 - row, 140, row));
    page.resize(652, 414);
    canvas.relayout();
    EXPECT_EQ(child->geometry(), QRect(24, 414 - 18 - row, 140, row));
    // Placing again replaces the widget's frame; a right-hand button keeps its
    // distance from the canvas's right margin (3 points here).
    canvas.place(child, {375, 8, 140, 19});
    page.resize(700, 414);
    canvas.relayout();
    EXPECT_EQ(child->geometry().right(), 700 - 24 - 3 - 1);
}

}  // namespace
