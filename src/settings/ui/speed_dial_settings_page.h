#pragma once
#include <array>

#include "settings/ui/block_settings_page.h"

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// The speed-dial settings page (mode 9): the headset's three speed-dial
// numbers as buttons that open an edit sheet; Save hands a copy of the
// working copy to the speed-dial save worker.
class DeviceSettingsSpeedDialViewController : public vl::BlockSettingsPage {
    Q_OBJECT
public:
    static constexpr int kEntries = 3;

    explicit DeviceSettingsSpeedDialViewController(QWidget* parent = nullptr);

    void initializeObject() override;
    void setControls() override;
    void setShortcuts() override;
    void setControlsWithData() override;
    bool isSettingsChanged() const override;

    // Control actions (index 0-2 is entry 1-3).
    void openSpeedDialEdit(int index);
    void okSpeedDialEdit();
    void cancelSpeedDialEdit();
    bool isSpeedDialValid();

    int indexSelectedSpeedDialEdit() const { return indexSelectedSpeedDialEdit_; }
    QDialog* sheetSpeedDialEdit() const { return sheetSpeedDialEdit_; }

private:
    std::array<QLabel*, kEntries> lblSpeedDials_{};
    std::array<QPushButton*, kEntries> btnSpeedDials_{};
    QDialog* sheetSpeedDialEdit_ = nullptr;
    QLabel* lblSpeedDialEditTitle_ = nullptr;  // what the sheet edits: "Speed Dial"
    QLabel* lblSpeedDialEditNumber_ = nullptr;
    QLineEdit* tfSpeedDialEdit_ = nullptr;
    QPushButton *btnSpeedDialEditOK_ = nullptr, *btnSpeedDialEditCancel_ = nullptr;
    int indexSelectedSpeedDialEdit_ = -1;
};
