#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The one message sheet of the main window: picture, message, Cancel and OK.
// A button without a caption is transparent and disabled. Window-modal and
// shown without a nested event loop; the controller acts on the answers.
class VIDADedozurezEreraraMessageBox : public QDialog {
    Q_OBJECT
public:
    explicit VIDADedozurezEreraraMessageBox(QWidget* parent);

    void configure(const QString& message, bool warning, const QString& cancelCaption, const QString& okCaption,
                   int width, int height);

    QLabel* tfMessageBox() const { return tfMessageBox_; }
    QLabel* imgMessageBox() const { return imgMessageBox_; }
    QWidget* tfBackGround() const { return tfBackGround_; }
    QPushButton* btnMessageBoxOK() const { return btnOK_; }
    QPushButton* btnMessageBoxCancel() const { return btnCancel_; }
    bool isWarning() const { return warning_; }

signals:
    void okPressed();
    void cancelPressed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Escape and the window's close button must not end the sheet behind the
    // controller's back: only the buttons (or the controller) close it.
    void reject() override {}

private:
    void layoutContents();

    QLabel* imgMessageBox_;
    QLabel* tfMessageBox_;
    QWidget* tfBackGround_;
    QPushButton* btnOK_;
    QPushButton* btnCancel_;
    bool warning_ = false;
};
