#pragma once
#include <QString>
#include <memory>

#include "core/manager_update_worker.h"
#include "page_base/detail_view_controller.h"

class QButtonGroup;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace vl {
class PrecautionOperations;
}

// The start-up precaution page: warns that some headsets can turn off the
// computer's built-in Bluetooth and with it a Bluetooth keyboard and mouse,
// asks whether those are the only input devices and, when they are, takes the
// current user's password twice for a later device conversion ("Activation").
// Then it runs the manager's self-update check once and goes on to device
// selection or to the manager update page.
//
// The password fields never echo, their text is never logged, and after OK
// they are emptied; the password goes to the PrecautionOperations keeper
// (plain in memory, and its encrypted form).
class PrecautionViewController : public DetailViewController {
    Q_OBJECT
public:
    explicit PrecautionViewController(QWidget* parent = nullptr);
    ~PrecautionViewController() override;

    // The keeper of the page's values; the page does not own it.
    void setPrecautionOperations(vl::PrecautionOperations* operations) { operations_ = operations; }

    QString stringPrecaution() const;
    QString stringMakeSafe() const;
    QString stringEnterPassword() const;
    QString stringConfirmPassword() const;
    QString stringNote() const;
    QString stringShowPrecaution() const;
    QString stringMore() const;
    QString stringErrorMessageEmptyPassword() const;
    QString stringErrorMessageConfirmPassword() const;
    QString stringAboutDeviceConversionPrecaution() const;
    QString stringAboutDeviceConversionNote() const;

    void setControls() override;
    void setShortcuts() override;
    // Enter is OK.
    void nextAction() override { closePrecaution(); }

    // The yes cell (no other input device) is selected.
    bool needDeviceConversion() const;

    void initializeObjectOnStartUp(bool flag);
    void checkManagerUpdate();
    void timerMethodCheckManagerUpdate();

    // Actions.
    void closePrecaution();
    void changeResponse();
    void showAboutConvertDevice();
    void closeAboutConvertDevice();

    // Tests shorten the check's time-outs.
    void setManagerUpdateOptions(const vl::ManagerUpdateCheck::Options& options) { checkOptions_ = options; }
    bool checkRunning() const;

    QCheckBox* btnShowPrecaution() const { return btnShowPrecaution_; }
    QPushButton* btnOK() const { return btnOK_; }
    QProgressBar* piProcessing() const { return piProcessing_; }
    QButtonGroup* radioInput() const { return radioInput_; }
    QRadioButton* yesInput() const { return yesInput_; }
    QRadioButton* noInput() const { return noInput_; }
    QLabel* tfPrecaution() const { return tfPrecaution_; }
    QLabel* tfMakeSafe() const { return tfMakeSafe_; }
    QLabel* tfEnterPassword() const { return tfEnterPassword_; }
    QLabel* tfConfirmPassword() const { return tfConfirmPassword_; }
    QLineEdit* tfPassword() const { return tfPassword_; }
    QLineEdit* tfPasswordConfirm() const { return tfPasswordConfirm_; }
    QLabel* tfNote() const { return tfNote_; }
    QPushButton* btnMore() const { return btnMore_; }
    QDialog* sheetAboutDeviceConversion() const { return sheetAboutDeviceConversion_; }
    QLabel* tfAboutDeviceConversionPrecaution() const { return tfAboutDeviceConversionPrecaution_; }
    QLabel* tfAboutDeviceConversionNote() const { return tfAboutDeviceConversionNote_; }
    QPushButton* btnAboutDeviceConversionOK() const { return btnAboutDeviceConversionOK_; }

private:
    bool processing() const;
    void refreshAfterCheck();
    void showPasswordError(const QString& message);
    void buildSheet();

    QCheckBox* btnShowPrecaution_;
    QPushButton* btnOK_;
    QProgressBar* piProcessing_;
    QButtonGroup* radioInput_;
    QRadioButton* yesInput_;
    QRadioButton* noInput_;
    QLabel* tfPrecaution_;
    QLabel* tfMakeSafe_;
    QLabel* tfEnterPassword_;
    QLabel* tfConfirmPassword_;
    QLineEdit* tfPassword_;
    QLineEdit* tfPasswordConfirm_;
    QLabel* tfNote_;
    QPushButton* btnMore_;
    QDialog* sheetAboutDeviceConversion_ = nullptr;
    QLabel* tfAboutDeviceConversionPrecaution_ = nullptr;
    QLabel* tfAboutDeviceConversionNote_ = nullptr;
    QPushButton* btnAboutDeviceConversionOK_ = nullptr;

    vl::PrecautionOperations* operations_ = nullptr;
    QTimer* timer_;
    std::unique_ptr<vl::ManagerUpdateCheck> check_;
    vl::ManagerUpdateCheck::Options checkOptions_;
    bool goManagerUpdate_ = false;
};
