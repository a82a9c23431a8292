#pragma once
#include <memory>
#include <string>

#include "app/app_services.h"
#include "app/ui/page_base/page_roles.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QTimer;

namespace vl {
struct RecognitionRun;
}

// The recognition page (mode 4): tells the rider how to connect the headset,
// starts the recognition worker on Next (or at once when another page asked
// for the recognition), polls it once a second and, when it is done, hands
// over to the page that asked or reports why it failed.
class DeviceRecognitionViewController : public vl::DeviceRecognitionPage {
    Q_OBJECT
public:
    explicit DeviceRecognitionViewController(QWidget* parent = nullptr);
    // Waits for a running worker (its every wait is bounded).
    ~DeviceRecognitionViewController() override;

    void initializeObject() override;
    void setControls() override;
    void setShortcuts() override;
    void doRecognize(std::shared_ptr<const KUVOBluetoothDeviceData> record) override;
    uint64_t recognitionRunsStarted() const override { return runsStarted_; }

    // The 1-second poll of the worker's result.
    void timerMethodRecognize();
    // Hand-over to the page that asked for the recognition.
    void moveToCaller_withWarning(const std::string& status, bool warning);

    // Result fields of the last run (main thread).
    int resultThreadRecognize() const;
    vl::StatusLines strStatusThreadRecognize() const;
    bool doWarnThreadRecognize() const;
    bool isFirst() const { return isFirst_; }

    // Texts of the page in the controller's current language.
    std::string stringInstruction() const;
    std::string stringMessageDeviceOtherThan() const;
    std::string stringMessageRestartingManager() const;

    QPushButton* btnNext() const { return btnNext_; }
    QPushButton* btnBack() const { return btnBack_; }
    QProgressBar* piProcessing() const { return piProcessing_; }
    QTextBrowser* tvInstruction() const { return tvInstruction_; }
    bool timerRunning() const;
    // Test seam: the poll interval (1000 ms in the application).
    void setTimerIntervalMs(int ms);

private:
    void showInstruction();
    void finishWorker();

    struct Worker;
    std::unique_ptr<Worker> worker_;
    bool isFirst_ = true;
    uint64_t runsStarted_ = 0;
    QLabel* lblTitle_;
    QTextBrowser* tvInstruction_;
    QProgressBar* piProcessing_;
    QPushButton* btnNext_;
    QPushButton* btnBack_;
    QTimer* timer_;
};
