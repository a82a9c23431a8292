#pragma once
#include <memory>

class QWidget;

namespace vl {

namespace ui {
class PageCanvas;
}

class FirmwareDownload;
class UpdatePageCatalogue;
class UpdatePageHost;
struct UpdatePageControls;
struct UpdatePageFields;

// The update page on screen: its frames on the design canvas and its refresh
// (setControlsFirmwareUpdate) from the page's fields, the catalogue's latest
// version and the download's progress.
class UpdatePageView {
public:
    UpdatePageView(QWidget* page, const UpdatePageHost& host, const UpdatePageFields& fields, UpdatePageControls& ui,
                   const UpdatePageCatalogue& catalogue, const FirmwareDownload& download);
    ~UpdatePageView();

    // The update page fills the page box, its frames placed from the canvas;
    // the restore page hides this page's controls.
    void buildUpdateLayout();
    void setControlsFirmwareUpdate();
    // The canvas's frames again, after the page changed size.
    void relayout();

private:
    // Sets a frame given from the canvas's bottom edge (x, y, width, height).
    void place(QWidget* w, int x, int yFromBottom, int width, int height);

    QWidget* page_;
    const UpdatePageHost& host_;
    const UpdatePageFields& fields_;
    UpdatePageControls& ui_;
    const UpdatePageCatalogue& catalogue_;
    const FirmwareDownload& download_;
    std::unique_ptr<ui::PageCanvas> canvas_;  // only on the instance built as the update page
};

}  // namespace vl
