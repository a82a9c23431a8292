#pragma once
#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class VIDADedozurezEreraraAppController;

// The language sheet of the main window: the thirteen interface languages as
// one radio group and the option "Apply To Firmware Language". The sheet shows
// its own texts in the language selected in it; OK applies the choice to the
// whole window at once, Cancel leaves everything as it was.
class VIDADedozurezEreraraLanguageSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 13;

    VIDADedozurezEreraraLanguageSheet(VIDADedozurezEreraraAppController* controller, QWidget* parent);

    // The row of the sheet for a language index, and back. Indexes and rows
    // outside 1 to 12 map to 0 (English).
    static int languageManagerFromButtonCellIndex(int row);
    static int buttonCellIndexFromLanguageManager(int language);

    // The menu item's action: refused while a long operation runs.
    void openLanguageManager();
    // The sheet's texts in the previewed language.
    void setControlsLanguageManager();
    // A language button was pressed: preview row `row`.
    void changeLanguageManager(int row);
    void languageManagerOK();
    void languageManagerCancel();

    // The selected row, 0 when none.
    int selectedRow() const;
    QGroupBox* boxLanguageManager() const { return boxLanguageManager_; }
    QRadioButton* languageButton(int row) const { return buttons_.at(static_cast<size_t>(row)); }
    QCheckBox* cbApplyToFirmwareLanguage() const { return cbApplyToFirmwareLanguage_; }
    QPushButton* btnOK() const { return btnOK_; }
    QPushButton* btnCancel() const { return btnCancel_; }

protected:
    void reject() override { languageManagerCancel(); }

private:
    VIDADedozurezEreraraAppController* controller_;
    QGroupBox* boxLanguageManager_;
    QButtonGroup* radioLanguageManager_;
    std::array<QRadioButton*, kRows> buttons_{};
    QCheckBox* cbApplyToFirmwareLanguage_;
    QPushButton* btnOK_;
    QPushButton* btnCancel_;
};

namespace vl {
// Creates the controller's language sheet on its window and makes it what the
// menu item "Manager Software Language" and the status line's language button open.
VIDADedozurezEreraraLanguageSheet* installLanguageSheet(VIDADedozurezEreraraAppController& controller);
}  // namespace vl
