#pragma once

class QTimer;
class QWidget;

namespace vl {

class NewFirmwareSheet;
class UpdatePageCatalogue;
class UpdatePageHost;
struct UpdatePageControls;
struct UpdatePageFields;

// The page's repeating 1-second timer (timerMethodUpdate:). On the main thread
// it reads what the workers wrote and finishes each phase: the new-firmware
// offer after the update catalogue, a run's progress and its hand-over, and
// the end of the restore catalogue.
class UpdatePageTimer {
public:
    UpdatePageTimer(QWidget* page, UpdatePageHost& host, UpdatePageFields& fields, const UpdatePageControls& ui,
                    UpdatePageCatalogue& catalogue, NewFirmwareSheet& sheet);

    void start();
    void stop();
    bool active() const;

    // One tick (tests call it directly, one call a tick).
    void timerMethodUpdate();

private:
    // The update catalogue has ended: the sheet when newer firmware was found.
    void offerNewFirmware();
    // A run's tick: its progress step and status lines, and its end.
    void runStep();
    // The run has ended: its boxes, and the recognition after a success.
    void handOver();
    void endRestoreCatalogue();

    QTimer* timer_ = nullptr;
    UpdatePageHost& host_;
    UpdatePageFields& fields_;
    const UpdatePageControls& ui_;
    UpdatePageCatalogue& catalogue_;
    NewFirmwareSheet& sheet_;
};

}  // namespace vl
