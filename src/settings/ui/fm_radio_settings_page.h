#pragma once
#include <array>

#include "settings/ui/block_settings_page.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The FM radio settings page (mode 8): the region, up to ten preset
// frequencies (check box, value button opening the edit sheet, stepper) and
// the RDS AF switch. Edits go into the working copy; Save hands a copy of it
// to the FM radio save worker.
class DeviceSettingsSecondViewController : public vl::BlockSettingsPage {
    Q_OBJECT
public:
    static constexpr int kPresetSlots = 10;

    explicit DeviceSettingsSecondViewController(QWidget* parent = nullptr);

    void initializeObject() override;
    void setControls() override;
    void setShortcuts() override;
    void setControlsWithData() override;
    bool isSettingsChanged() const override;

    // Control actions (index 0-9 is preset 1-10).
    void changeFMRadioRegion(int region);
    void checkFMRadioPreset(int index);
    void changeFMRadioPreset(int index);
    void openFMRadioPresetEdit(int index);
    void okFMRadioPresetEdit();
    void cancelFMRadioPresetEdit();
    void warnFMRadioPresetEdit();
    bool isFMRadioPresetValid();
    void changeFMRadioRDS();
    void displayInformation();
    void menuWillOpen();

    int indexSelectedForFMRadioEdit() const { return indexSelectedForFMRadioEdit_; }
    QDialog* sheetFMRadioPresetEdit() const { return sheetFMRadioPresetEdit_; }

private:
    int presetCount() const;
    bool served() const;
    void buildSheet();

    QLabel *lblFMRadioRegion_ = nullptr, *lblFMRadioPresets_ = nullptr, *lblFMRadioRDS_ = nullptr;
    QComboBox* popUpFMRadioRegion_ = nullptr;
    std::array<QCheckBox*, kPresetSlots> cbFMRadioPresets_{};
    std::array<QPushButton*, kPresetSlots> btnFMRadioPresets_{};
    std::array<QSpinBox*, kPresetSlots> stepperFMRadioPresets_{};
    std::array<QLabel*, kPresetSlots> lblFMRadioPresetUnits_{};
    QPushButton* btnFMRadioRDS_ = nullptr;
    QButtonGroup* radioFMRadioRDS_ = nullptr;
    QRadioButton *enableFMRadioRDS_ = nullptr, *disableFMRadioRDS_ = nullptr;

    QDialog* sheetFMRadioPresetEdit_ = nullptr;
    QLabel *lblFMRadioPresetEditNumber_ = nullptr, *lblFMRadioPresetEditUnit_ = nullptr,
           *lblFMRadioPresetEditRange_ = nullptr;
    QLineEdit* tfFMRadioPresetEdit_ = nullptr;
    QPushButton *btnFMRadioPresetEditOK_ = nullptr, *btnFMRadioPresetEditCancel_ = nullptr,
                *btnFMRAdioPresetEditWarning_ = nullptr;

    int indexSelectedForFMRadioEdit_ = -1;
    bool filling_ = false;  // controls being set from the record: their signals change nothing
};
