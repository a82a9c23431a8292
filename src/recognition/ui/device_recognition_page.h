#pragma once
#include <QPointer>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "core/app_services.h"
#include "page_base/page_roles.h"

class QIODevice;
class QLabel;
class QLineEdit;
class QProcess;
class QProgressBar;
class QPushButton;
class QTextBrowser;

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

    // ---- Kept for the activation and recovery roads; nothing in the flow above
    // reaches them.
    std::string stringInstructionNormalActivated() const;
    std::string stringInstructionPressNextButtonAt(int n) const;
    std::string stringNODeviceSelected() const;
    std::string stringInstructionPressNextButtonAtWZR(int n) const;
    std::string stringInstructionRestartToRecover() const;  // for the controller's target
    std::string stringInstructionNormalActivation() const;
    std::string stringInstructionNormalActivatedWZR() const;
    std::string stringMessageNotSupportKuvoManagerForYQ82T() const;
    std::string stringMessageDeviceActivatedManagerRestart() const;
    std::string stringMessageDeviceActivatedFollowInstruction() const;
    std::string stringMessageCannotOpenUSBActivate() const;
    std::string stringMessageCannotOpenUSBRestart() const;
    std::string stringKuvoProduct() const;
    std::string stringOEMProduct() const;
    static std::string tavk_string_mac_will_restart_in(int language);
    static std::string tavk_string_cannot_activate_device_in(int language);
    static std::string tavk_string_device_activated_in(int language);

    // The web addresses and e-mail addresses a text holds, in UTF-16 positions
    // of the text, with the address each link goes to.
    struct LinkRange {
        int start = 0;
        int length = 0;
        QUrl url;
    };
    static std::vector<LinkRange> detectLinks(const QString& text);
    // The text with every detected address carrying its link over its range.
    static QTextDocumentFragment autoLinkURLs(const QString& text);
    // The whole text as one link to `url`: blue, single underline.
    static QTextDocumentFragment hyperlinkFromString_withURL(const QString& text, const QUrl& url);
    // Replaces the view's content with one link to the camera's download page.
    static void setHyperlinkWithTextView(QTextBrowser* view);

    // The product-list buttons' actions: the list in the message box.
    void kuvoProductBtn();
    void oemProductBtn();

    // The hidden web view's delegate: a link that asks for a new window (not
    // the main frame) opens in the desktop's browser; no view is created.
    QTextBrowser* webView_createWebViewWithRequest(const QUrl& url, bool mainFrame);

    // The hold timer of the two-module unit, kept in recognitionTimer. Each
    // tick runs the hold probe and closes the HID slots; a successful hold
    // stops the timer. A tick while another worker holds the link does nothing.
    void timerMethodDRKRecognize();
    bool recognizeDRK();

    // Properties no part of the manager sets; they stay empty.
    std::shared_ptr<QProcess> task() const { return task_.load(); }
    void setTask(std::shared_ptr<QProcess> task) { task_.store(std::move(task)); }
    std::shared_ptr<QIODevice> outPipe() const { return outPipe_.load(); }
    void setOutPipe(std::shared_ptr<QIODevice> pipe) { outPipe_.store(std::move(pipe)); }
    std::shared_ptr<QIODevice> inPipe() const { return inPipe_.load(); }
    void setInPipe(std::shared_ptr<QIODevice> pipe) { inPipe_.store(std::move(pipe)); }
    QTimer* recognitionTimer() const { return recognitionTimer_; }
    void setRecognitionTimer(QTimer* timer) { recognitionTimer_ = timer; }

    QPushButton* btnNext() const { return btnNext_; }
    QPushButton* btnBack() const { return btnBack_; }
    QProgressBar* piProcessing() const { return piProcessing_; }
    QTextBrowser* tvInstruction() const { return tvInstruction_; }
    QTextBrowser* webView() const { return webView_; }
    QLineEdit* tfInstruction() const { return tfInstruction_; }
    QLineEdit* tfHIDInstruction() const { return tfHIDInstruction_; }
    QPushButton* btnKuvoProduct() const { return btnKuvoProduct_; }
    QPushButton* btnOEMProduct() const { return btnOEMProduct_; }
    bool timerRunning() const;
    // Test seam: the poll interval (1000 ms in the application).
    void setTimerIntervalMs(int ms);

private:
    void showInstruction();
    void hideUnusedControls();
    void finishWorker();
    void openProductList(const std::string& text, int size);

    struct Worker;
    std::unique_ptr<Worker> worker_;
    bool isFirst_ = true;
    uint64_t runsStarted_ = 0;
    QLabel* lblTitle_;
    QTextBrowser* tvInstruction_;
    QProgressBar* piProcessing_;
    QPushButton* btnNext_;
    QPushButton* btnBack_;
    QPushButton* btnKuvoProduct_;
    QPushButton* btnOEMProduct_;
    QLineEdit* tfInstruction_;
    QLineEdit* tfHIDInstruction_;
    QTextBrowser* webView_;
    QTimer* timer_;
    std::atomic<std::shared_ptr<QProcess>> task_;
    std::atomic<std::shared_ptr<QIODevice>> outPipe_;
    std::atomic<std::shared_ptr<QIODevice>> inPipe_;
    QPointer<QTimer> recognitionTimer_;
};
