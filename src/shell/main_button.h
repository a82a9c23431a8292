#pragma once
#include <QColor>
#include <QPushButton>

// The five main buttons of the window. Drawn from one of three looks by state:
// on (pressed page group), off, disabled; the title white when on, black when
// off and greyed when disabled.
class KUVOBluetoothMainButton : public QPushButton {
    Q_OBJECT
public:
    enum class Look { On, Off, Disabled };
    explicit KUVOBluetoothMainButton(QWidget* parent = nullptr);

    bool isOn() const { return on_; }
    void setOn(bool on);
    Look look() const;
    // Image resource name of a look.
    static QString imageName(Look look);
    static QColor titleColour(Look look);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool on_ = false;
};
