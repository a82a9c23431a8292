#pragma once

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// The About sheet on the main window: the emblem, the title with the
// manager's version and the partner's line, and an OK button. Made on first
// use; main thread only.
class AboutSheet {
public:
    explicit AboutSheet(QWidget& window) : window_(window) {}

    // Opens the sheet with its texts in interface language `language`.
    void about(int language);
    void aboutOK();
    QDialog* sheet() const { return sheet_; }

private:
    void build();

    QWidget& window_;
    QDialog* sheet_ = nullptr;  // a child of the window
    QLabel* text_ = nullptr;
    QPushButton* okButton_ = nullptr;
};
