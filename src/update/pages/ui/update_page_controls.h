#pragma once
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace vl {

// The design canvas of both pages, in points: the refresh gives its frames
// from the canvas's bottom edge.
inline constexpr int kUpdatePageWidth = 525;
inline constexpr int kUpdatePageHeight = 260;

// The controls the update page and the restore page share. Each instance of
// the page has all of them and shows its own; they are created on the page
// in the order they stack, with the look they keep whatever the refresh does.
// The restore page's rows and table and the sheet's controls are their own
// parts'.
struct UpdatePageControls {
    // `languageMenuWillOpen` runs when the language pop-up's list is about to open.
    UpdatePageControls(QWidget* page, std::function<void()> languageMenuWillOpen);

    QLabel* lblFirmwareFile = nullptr;
    QLineEdit* tfFirmwareFile = nullptr;
    QPushButton* btnBrowse = nullptr;
    QPushButton* btnDownload = nullptr;
    QComboBox* popUpLanguageFirmware = nullptr;
    QLabel* tfLatestVersion = nullptr;
    QLabel* lblUpdateLanguageVoicePrompt = nullptr;
    QLabel* lblRestoreLanguageVoicePrompt = nullptr;
    QLabel* lblUpdateVoicePromptInformation = nullptr;
    QLabel* lblBackupFirmwareInformation = nullptr;
    QLabel* lblRestoredVersion = nullptr;
    QLabel* tfRestoredVersion = nullptr;
    QLabel* lblRestoredDate = nullptr;
    QLabel* tfRestoredDate = nullptr;
    QProgressBar* piProcessingCircular = nullptr;
    QProgressBar* piProcessing = nullptr;
    QLabel* tfProcessing = nullptr;
    QLabel* tfPercent = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnRestore = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnBack = nullptr;
    // Shown while a firmware download runs; it stops the download.
    QPushButton* btnCancelDownload = nullptr;
};

}  // namespace vl
