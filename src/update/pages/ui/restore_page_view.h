#pragma once
#include <array>
#include <cstddef>

class QFrame;
class QLabel;
class QWidget;

namespace vl {

class ElidedLabel;
class FirmwareDownload;
class RestorePreviewView;
class UpdatePageHost;
struct RestoreLayout;
struct TabModel;
struct UpdatePageControls;
struct UpdatePageFields;

// The restore page on screen: the settings backup read on every refresh
// (setControlsFirmwareRestore), its rows and preview table, and the layout
// chosen for them drawn in whatever size the page box gives. The rows and the
// table exist only on the instance built as the restore page; the other
// instance's refresh sets the controls both pages share.
class RestorePageView {
public:
    RestorePageView(QWidget* page, UpdatePageHost& host, UpdatePageFields& fields, UpdatePageControls& ui,
                    const TabModel& tabModel, const FirmwareDownload& download);

    void buildRestoreLayout();
    void setControlsFirmwareRestore();
    // The frames again, after the page changed size.
    void relayout();

    // The rows (index 0 to 5 for rows 1 to 6; none outside) and the table.
    QLabel* lblRestoredData(int index) const;
    QLabel* tfRestoredData(int index) const;
    RestorePreviewView* tableViewRestore() const { return tableViewRestore_; }
    QFrame* scrollViewRestore() const { return scrollViewRestore_; }

private:
    int restoreSelectedTab() const;
    // setBackupInfo: reads the backup; a refused one clears restorePossible.
    void readBackup();
    void writeBackupRows();
    void applyRestoreLayout(const RestoreLayout& layout);
    void placeRestoreFrames();
    void reloadRestoreTable();

    QWidget* page_;
    UpdatePageHost& host_;
    UpdatePageFields& fields_;
    UpdatePageControls& ui_;
    const TabModel& tabModel_;
    const FirmwareDownload& download_;

    std::array<QLabel*, 6> lblRestoredData_{};
    std::array<ElidedLabel*, 6> tfRestoredData_{};
    QFrame* scrollViewRestore_ = nullptr;
    RestorePreviewView* tableViewRestore_ = nullptr;
    int restoreLayoutIndex_ = 0;
    bool restoreInformationShown_ = false;
    bool restoreCancelShown_ = false;  // the spinner shares its row with the download's Cancel
};

}  // namespace vl
