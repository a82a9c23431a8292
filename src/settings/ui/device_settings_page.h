#pragma once
#include <array>
#include <memory>
#include <thread>

#include "page_base/page_layout.h"
#include "page_base/page_roles.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/ui/all_settings_sheet.h"
#include "settings/settings_controls_model.h"
#include "settings/settings_save_worker.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

// The main settings page (mode 7): the basic settings rows of the recognised
// headset, edited in a working copy `dataCurrent` and written by Save. What
// rows a product shows, their states and the change handlers' writes are
// decided in plain code (settings_controls_model.h, settings_change_*.h);
// this class only carries those answers out on the widgets.
class DeviceSettingsViewController : public vl::SettingsPage, public vl::AllSettingsHost {
    Q_OBJECT
public:
    explicit DeviceSettingsViewController(QWidget* parent = nullptr);
    ~DeviceSettingsViewController() override;

    void initializeObject() override;
    void setControls() override;
    void setShortcuts() override;
    int checkNeedToSave() override;
    bool checkACT() override;
    void save() override;
    void moveToModeToGo() override;
    void moveToSettingToSetting() override;
    void callTableviewReloadDataForOutsideClass() override;
    // The all-settings sheet (created when first opened).
    void moveToAllSettins();
    void closeAllSettingsSheet() override;
    vl::AllSettingsSheet* allSettingsSheet() const { return sheet_; }
    // What the sheet asks of the page.
    vl::AppServices* allSettingsApp() override;
    KUVOBluetoothDeviceData& allSettingsWorkingCopy() override { return dataCurrent_; }
    const KUVOBluetoothDeviceData& allSettingsDefaultRecord() const override { return dataDefault_; }
    bool allSettingsChanged() const override { return isSettingsChanged(); }
    void allSettingsRefresh(bool withData) override;
    void allSettingsCloseTabList() override;
    void allSettingsStartSave() override;

    void setControlsWithData();
    bool isSettingsChanged() const;
    void changeToOriginal();
    void changeToDefault();
    void enableOldControlsEnable_hidden(bool enable, bool hidden);

    // Change handlers: the selected column of a row's matrix, or the index
    // of its pop-up.
    void changeOnOff(vl::BasicRow row, int selectedColumn);
    void changeMotionSensorSensitivity(int index);
    void changeAudioConcurraSensitivity(int index);
    void changeRTG(int selectedColumn);
    // Information buttons.
    void displayInformationRadioTransmitGain(QPushButton* sender);
    void displayNoteApply();

    const KUVOBluetoothDeviceData& dataCurrent() const { return dataCurrent_; }
    const KUVOBluetoothDeviceData& dataDefault() const { return dataDefault_; }
    int rcThreadSave() const { return run_ ? run_->result() : rcThreadSave_; }
    // Tests run the one-second result timer faster.
    void setSaveTimerIntervalMs(int ms);

    // The widgets of a basic row (absent parts are null).
    struct Row {
        QLabel* label = nullptr;
        QPushButton* info = nullptr;
        QWidget* control = nullptr;
        QButtonGroup* group = nullptr;
        std::array<QRadioButton*, 3> cells{};
        QComboBox* popUp = nullptr;
    };
    const Row& row(vl::BasicRow r) const { return rows_[static_cast<int>(r)]; }
    QLineEdit* tfACT() const { return tfACT_; }
    QSpinBox* stepperACT() const { return stepperACT_; }
    QPushButton* btnSave() const { return btnSave_; }
    QPushButton* btnCancel() const { return btnCancel_; }
    QPushButton* btnDefault() const { return btnDefault_; }
    QPushButton* btnAllSettings() const { return btnAllSettings_; }
    QPushButton* btnNoteApply() const { return btnNoteApply_; }
    QLabel* lblNoteApply() const { return lblNoteApply_; }

private:
    int language() const;
    int deviceTarget() const;
    void timerMethodSave();
    void joinWorker();
    void place(QWidget* w, const vl::Frame& f);
    void layoutCells(const Row& row);
    void resizeEvent(QResizeEvent* event) override;
    void buildRows();
    void selectColumn(vl::BasicRow r, int column);

    KUVOBluetoothDeviceData dataCurrent_;
    KUVOBluetoothDeviceData dataDefault_;
    int rcThreadSave_ = -1;
    std::shared_ptr<vl::SaveRun> run_;
    std::thread worker_;
    QTimer* timerSave_ = nullptr;

    QWidget* canvas_ = nullptr;
    std::unique_ptr<vl::ui::PageCanvas> frames_;
    std::array<Row, vl::kBasicRowCount> rows_{};
    QLabel* lblNoteEDR_ = nullptr;
    QLabel* lblNoteApply_ = nullptr;
    QLabel* lblACTUnit_ = nullptr;
    QLineEdit* tfACT_ = nullptr;
    QSpinBox* stepperACT_ = nullptr;
    QPushButton* btnNoteApply_ = nullptr;
    QPushButton *btnBack_ = nullptr, *btnNewDevice_ = nullptr, *btnDefault_ = nullptr, *btnCancel_ = nullptr,
                *btnSave_ = nullptr, *btnAllSettings_ = nullptr;
    vl::RowSet shown_{};
    vl::AllSettingsSheet* sheet_ = nullptr;
    bool saveFromSheet_ = false;  // the sheet's Save skips the channel time-out check
};
