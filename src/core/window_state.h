#pragma once
#include <array>
#include <string>

#include "core/app_state.h"
#include "record/KUVOBluetoothDeviceData.h"

// The main window's frame (main buttons, device panel, tab header and list,
// menus, shortcut captions) as a function of the controller's state. The
// controller applies the result to the widgets; tests check it directly.
namespace vl {

struct WindowInputs {
    int mode = 0;
    int language = 0;
    bool recognized = false;
    bool onProcessing = false;
    bool showShortcuts = false;
    bool listTabsOpened = false;
    int usbStatus = 0;
    int deviceTarget = 0;
    KUVOBluetoothDeviceData record;
    TabModel tabs;         // the controller's model
    TabModel restoreTabs;  // the restore page's model
    bool restorePossible = false;
    bool restartDFU = false;  // a restart-DFU firmware file is pending
    // Restart firmware version: secondary type, secondary, major, minor.
    std::array<int, 4> restartVersion{0, 0, 0, 0};
};

struct ControlState {
    bool enabled = false;
    bool hidden = false;
    std::string text;
    bool operator==(const ControlState&) const = default;
};

struct MainButtonState {
    bool on = false;
    bool enabled = false;
    bool hidden = false;
    int slot = 0;  // position in the button column
    std::string title;
    bool titleWhite = false;
    bool operator==(const MainButtonState&) const = default;
};

enum class PanelPicture { Emblem, Padlock, Product };

struct WindowState {
    std::string title;
    std::string detailTitle;
    // Selection, recognition, update, restore, settings.
    std::array<MainButtonState, 5> mainButtons;
    ControlState about, close, status, language;
    std::string languageImage;
    struct {
        bool shown = false;
        std::string firstText, secondText;
        bool firstSelected = true;
        bool firstButtonShown = false, secondButtonShown = false;
    } header;
    struct {
        bool open = false;
        int count = 0;
        std::array<std::string, 3> titles;
        int selected = 0;
    } tabList;
    struct {
        PanelPicture picture = PanelPicture::Emblem;
        int productCode = 0;
        std::string imageName;  // picture resource for PanelPicture::Product ("" none)
        std::string product, version;
    } panel;
    struct {
        std::string help, about, hideThis, hideOthers, showAll, quit, onlineHelp, managerLanguage, diagnosticLog,
            showPrecaution, keyboardShortcuts;
        bool onlineHelpHidden = true, bluetoothKextHidden = true, showPrecautionHidden = true;
    } menus;
    bool shortcutsKeysShown = false;
};

enum MainButtonIndex { kBtnSelection = 0, kBtnRecognition, kBtnUpdate, kBtnRestore, kBtnSettings };

WindowState computeWindowState(const WindowInputs& in);

// Index in the tab model of the tab that shows mode 7, 8 or 9; -1 otherwise.
int GetTabIndexWith(const TabModel& model, int mode);
// Page mode of a tab id (1 main settings 7, 2 speed dial 9, 3 FM radio 8); 0 otherwise.
int modeOfTab(int tabId);

// Flag picture of an interface language.
std::string languageImageName(int language);

}  // namespace vl
