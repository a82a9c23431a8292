#pragma once

class KUVOBluetoothDeviceData;
class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace vl {

struct CatalogueVersion;

// The sheet that offers newer firmware after the update catalogue's read:
// the headset's version and the new one, the voice-prompt language when the
// firmware has more than one, YES and NO (the page answers them).
class NewFirmwareSheet {
public:
    explicit NewFirmwareSheet(QWidget* page);

    // Fills the sheet for the headset and the catalogue's version, takes the
    // page's language variants and their selection over, and shows it.
    void show(int target, const CatalogueVersion& latest, const KUVOBluetoothDeviceData& device,
              const QComboBox& popUpLanguageFirmware, int language);
    void hide();
    bool shown() const;
    int selectedVariant() const;
    void selectVariant(int index);

    // The sheet and its controls, in the order they stack.
    QDialog* const sheetNewUpdateFound;
    QLabel* const imgNewUpdate;
    QLabel* const lblNewUpdateInformation;
    QLabel* const lblCurrentVersion;
    QLabel* const tfCurrentVersion;
    QLabel* const lblNewVersion;
    QLabel* const tfNewVersion;
    QLabel* const lblNewUpdateFoundLanguageVoicePrompt;
    QComboBox* const popUpLanguageFirmwareSheet;
    QPushButton* const btnYes;
    QPushButton* const btnNo;

private:
    // The sheet's fixed texts and picture.
    void setControlsNewUpdateFound(int language);
};

}  // namespace vl
