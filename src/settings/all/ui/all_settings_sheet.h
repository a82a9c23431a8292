#pragma once
#include <QDialog>

#include "settings/all/all_settings_rows.h"

class KUVOBluetoothDeviceData;
class QPushButton;
class QTableWidget;

namespace vl {

class AppServices;

// What the sheet needs of the main settings page that owns it: the sheet
// edits the page's working copy, so the page and the sheet always show one
// record, and saving, refreshing and the change test stay the page's.
class AllSettingsHost {
public:
    virtual ~AllSettingsHost() = default;
    virtual AppServices* allSettingsApp() = 0;
    // dataCurrent and dataDefault of the page.
    virtual KUVOBluetoothDeviceData& allSettingsWorkingCopy() = 0;
    virtual const KUVOBluetoothDeviceData& allSettingsDefaultRecord() const = 0;
    // isSettingsChanged of the page.
    virtual bool allSettingsChanged() const = 0;
    // setControlsWithData (when `withData`) and then setControls of the page.
    virtual void allSettingsRefresh(bool withData) = 0;
    // Closes the settings tab list when it is open.
    virtual void allSettingsCloseTabList() {}
    // The save started from the sheet: processing status shown, processing
    // set, controls refreshed, the page's save worker and its one-second
    // timer started. Unlike the page's own Save there is no audio channel
    // timeout check.
    virtual void allSettingsStartSave() = 0;
};

// The all-settings sheet: every setting of the attached product as one row
// (label, Enable/Disable pair or pop-up, information button), chosen afresh
// from the catalogue on every reload by product code, firmware class and the
// flags recognition left in the application state.
class AllSettingsSheet : public QDialog {
    Q_OBJECT
public:
    explicit AllSettingsSheet(AllSettingsHost& host, QWidget* parent = nullptr);

    // The five actions of the sheet.
    void moveToAllSettins();
    void saveToAllSettins();
    void changeToDefaultAllSettins();
    void ChangeToOtiginalAllSettins();
    void closeAllSettins();
    // Ends the sheet (the answer to the close question, after a save).
    void endSheet();
    // Rebuilds every row; the page sends it on entry and after a change of
    // the interface language.
    void callTableviewReloadDataForOutsideClass();

    // Row actions, also reached by the rows' widgets.
    void allSettingsChange(int row, int selection);
    void allSettingsInformation(int row);

    QTableWidget* table() const { return table_; }
    QPushButton* btnSave() const { return btnSave_; }
    QPushButton* btnDefault() const { return btnDefault_; }
    QPushButton* btnOriginal() const { return btnOriginal_; }
    QPushButton* btnClose() const { return btnClose_; }

private:
    RowChoiceInputs choice(const KUVOBluetoothDeviceData& data) const;
    int language() const;
    bool processing() const;
    void fillRow(int row, const std::optional<AllSettingsRow>& entry);
    // One width for the controls of every row, so the information buttons line up.
    void alignControls();
    void setCaptions();

    AllSettingsHost& host_;
    QTableWidget* table_ = nullptr;
    QPushButton *btnSave_ = nullptr, *btnDefault_ = nullptr, *btnOriginal_ = nullptr, *btnClose_ = nullptr;
};

}  // namespace vl
