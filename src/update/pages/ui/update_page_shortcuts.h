#pragma once

class KUVOBluetoothDeviceData;
class QWidget;

namespace vl {

class UpdatePageHost;
struct UpdatePageControls;

// The captions of both pages' buttons and their keys: the words of the
// interface language or, with the controller's shortcut hints on, the keys
// ("[C]-U"); and the keyboard equivalents Ctrl with U, E, B, D and L, the
// page's own main button on Alt+Ctrl.
class UpdatePageShortcuts {
public:
    // Sets the keys of the page built for `pageMode` and adds Ctrl+L, which
    // opens the language pop-up.
    UpdatePageShortcuts(QWidget* page, int pageMode, const UpdatePageHost& host, UpdatePageControls& controls);

    // Next and Back, then the captions of the page the controller shows.
    void setShortcuts();
    void setShortcutsFirmwareUpdate();
    void setShortcutsFirmwareRestore();

    // The new-device caption rule, shared by Next's caption and its action.
    static bool isNewDeviceCaptionProduct(int usbStatus, int deviceTarget, const KUVOBluetoothDeviceData& record);

private:
    // Set after every caption change, as a button's caption replaces its shortcut.
    void applyKeyEquivalents();

    const bool updatePage_;  // built as the update page: Update is its main button
    const UpdatePageHost& host_;
    UpdatePageControls& ui_;
};

}  // namespace vl
