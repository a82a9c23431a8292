/*
 * Derives the whole look of the main window from one WindowInputs value and keeps nothing between
 * calls. computeWindowState sets defaults for buttons and controls, lets the mode switch disable
 * buttons and show the tab header, and finally writes menus, captions and the drop-down list. The
 * order matters: the switch only overrides defaults set before it, captions copy the pressed flag,
 * and the list reads an open flag that processing may have cleared. The tab helpers translate
 * between tab ids, positions in a TabModel and page modes, with id 0 meaning no tab.
 */
#include "core/window_state.h"

#include <algorithm>
#include <cstdio>

#include "core/product_rules.h"
#include "core/shell_texts.h"
#include "core/texts/product_images.h"
#include "products/camera_products.h"

namespace vl {
namespace {

// Which main button is shown pressed, by mode 3 to 9.
constexpr int kPressed[5][7] = {
    {1, 0, 0, 0, 0, 0, 0},  // selection
    {0, 1, 0, 0, 0, 0, 0},  // recognition
    {0, 0, 1, 0, 0, 0, 0},  // update
    {0, 0, 0, 1, 0, 0, 0},  // restore
    {0, 0, 0, 0, 1, 1, 1},  // settings
};

std::string tabText(int tabId, bool shortcut, int language) { return tabTitle(tabId, shortcut, language); }

// Tab id at a position, or 0 outside 0 to 2, so a selected index of -1 never reaches the array.
int tabAt(const TabModel& m, int index) {
    if (index < 0 || index >= 3) return 0;
    return m.tabs[static_cast<size_t>(index)];
}

void fillHeader(WindowState& s, const TabModel& m) {
    s.header.shown = true;
    // Only with two tabs can the second label be the selected one. Any index other than 1,
    // including -1, counts as the first.
    if (m.tabCount == 2) {
        s.header.firstSelected = m.tabIndexSelected != 1;
    } else {
        s.header.firstSelected = true;
    }
    // The button over the unselected label moves there (with three tabs, the
    // second one opens the drop-down list).
    s.header.firstButtonShown = !s.header.firstSelected;
    s.header.secondButtonShown = s.header.firstSelected;
}

void fillHeaderTexts(WindowState& s, const TabModel& m, const WindowInputs& in) {
    // Shortcut hints replace the titles whatever the tab count, so this test comes before the
    // model is looked at.
    if (in.showShortcuts) {
        s.header.firstText = "[C]-1";
        s.header.secondText = "[C]-2";
        return;
    }
    if (m.tabCount == 2) {
        s.header.firstText = tabText(tabAt(m, 0), false, in.language);
        s.header.secondText = tabText(tabAt(m, 1), false, in.language);
    } else if (m.tabCount == 3) {
        // With three tabs the first label follows the selection: index 2 puts the third tab's
        // title there, while the second label stays the entry to the list.
        s.header.firstText = tabText(tabAt(m, m.tabIndexSelected), false, in.language);
        s.header.secondText = shell_texts::more(in.language);
    }
}

// Picks the panel's picture and two text lines by priority: no recognised device, then firmware
// management, then the normal product view. Each earlier case returns, so the order of the tests
// decides which one wins.
void fillPanel(WindowState& s, const WindowInputs& in) {
    const int lang = in.language;
    const int product = in.deviceTarget;
    s.panel.productCode = product;
    // Code and image name are set before the early returns, so they are filled in even when the
    // emblem or padlock is shown. A product without an image gets an empty name.
    s.panel.imageName =
        std::string(productImageName(product, in.record.division82TevoValue()).value_or(std::string_view{}));
    if (!in.recognized) {
        s.panel.picture = PanelPicture::Emblem;
        s.panel.product = shell_texts::noDeviceLine1(lang);
        s.panel.version = shell_texts::noDeviceLine2(lang);
        return;
    }
    const std::string name = in.record.deviceName().value_or(std::string{});
    if (in.usbStatus >= kFirmwareManagementBit) {
        // In firmware management the padlock gives way to the product picture once a restart-DFU
        // file is pending, because the version then comes from that file and not from the device
        // record.
        if (!in.restartDFU) {
            s.panel.picture = PanelPicture::Padlock;
            s.panel.product = shell_texts::firmwareManagementLine1(lang);
            s.panel.version = shell_texts::firmwareManagementLine2(lang);
            return;
        }
        s.panel.picture = PanelPicture::Product;
        if (product == kTarnelProductCode) {
            char buf[80];
            // Four ints of up to 11 characters, the v, three dots and the terminator need 49
            // bytes, so the buffer is large enough for any values.
            std::snprintf(buf, sizeof buf, "v%d.%d.%d.%d", in.restartVersion[0], in.restartVersion[1],
                          in.restartVersion[2], in.restartVersion[3]);
            s.panel.product = "Kuvo Tarnel";
            s.panel.version = buf;
        } else {
            s.panel.product = devicePanelName(product, name);
            s.panel.version.clear();
        }
        return;
    }
    s.panel.picture = PanelPicture::Product;
    s.panel.product = devicePanelName(product, name);
    s.panel.version = devicePanelVersion(product, in.record);
}

}  // namespace

int modeOfTab(int tabId) {
    switch (tabId) {
    case 1: return kModeDeviceSettings;
    case 2: return kModeDeviceSettingsSpeedDial;
    case 3: return kModeDeviceSettingsSecond;
    default: return 0;
    }
}

// Reverse of modeOfTab followed by a search: mode 8 becomes id 3, and with tabs {1, 3} the result
// is 1. At most three positions are searched, even if tabCount is larger.
int GetTabIndexWith(const TabModel& m, int mode) {
    int id = mode == kModeDeviceSettings            ? 1
             : mode == kModeDeviceSettingsSecond    ? 3
             : mode == kModeDeviceSettingsSpeedDial ? 2
                                                    : 0;
    if (id == 0 || m.tabCount <= 0) return -1;
    for (int i = 0; i < m.tabCount && i < 3; ++i)
        if (m.tabs[static_cast<size_t>(i)] == id) return i;
    return -1;
}

std::string languageImageName(int language) {
    static const char* names[kLanguageCount] = {
        "english.png", "french.png",  "german.png",  "italian.png", "japanese.png", "korean.png", "spanish.png",
        "dutch.png",   "russian.png", "chinese.png", "finland.png", "czech.png",    "poland.png"};
    // An unknown language falls back to index 0, the English picture, which matches the English
    // fallback of the text tables.
    if (language < 0 || language >= kLanguageCount) language = 0;
    return names[language];
}

// Builds the state from scratch on each call, so a flag not set here has its default from
// WindowState and never a value from the previous call.
WindowState computeWindowState(const WindowInputs& in) {
    WindowState s;
    const int lang = in.language;
    const int mode = in.mode;
    const int major = in.record.deviceVersionMajor();
    const int minor = in.record.deviceVersionMinor();
    const bool settingsLess = isSettingsLessProduct(in.deviceTarget, major, minor);

    s.title = shell_texts::title();
    s.detailTitle.clear();

    for (int b = 0; b < 5; ++b) {
        auto& btn = s.mainButtons[static_cast<size_t>(b)];
        // The range test guards the column index mode - 3. Mode 8 reads column 5, where only the
        // settings row holds 1, so just that button is pressed.
        btn.on = mode >= 3 && mode <= 9 && kPressed[b][mode - 3] == 1;
        btn.enabled = true;
        btn.slot = b;
    }
    // The restore button stays hidden; settings takes its place.
    s.mainButtons[kBtnRestore].hidden = true;
    // Must follow the loop that hands out the slots: settings moves from slot 4 to slot 3, which
    // closes the gap left by the hidden button.
    s.mainButtons[kBtnSettings].slot = s.mainButtons[kBtnRestore].slot;

    // The braces hold enabled, hidden and text. Status starts disabled and hidden, and nothing
    // below shows it again.
    s.about = {true, false, {}};
    s.close = {true, false, {}};
    s.status = {false, true, {}};
    s.language = {true, false, {}};
    s.tabList.open = in.listTabsOpened;

    auto disable = [&](int b) { s.mainButtons[static_cast<size_t>(b)].enabled = false; };
    // While processing, everything is disabled and the mode switch is skipped, so the panel and
    // the header's shown flag keep their defaults.
    if (in.onProcessing) {
        s.about.enabled = s.close.enabled = s.status.enabled = s.language.enabled = false;
        for (int b = 0; b < 5; ++b) disable(b);
        s.tabList.open = false;
    } else {
        fillPanel(s, in);
        switch (mode) {
        case 0:
        case 2:
        case 3:
            // Before a device has been selected only the selection button stays usable.
            for (int b : {kBtnRecognition, kBtnUpdate, kBtnRestore, kBtnSettings}) disable(b);
            break;
        case 4:
            // Without a recognised device the user can only select or recognise. With one, just
            // settings is withheld, and only from products that have none.
            if (!in.recognized) {
                for (int b : {kBtnUpdate, kBtnRestore, kBtnSettings}) disable(b);
            } else if (settingsLess) {
                disable(kBtnSettings);
            }
            break;
        case 5:
        case 6:
            if (in.usbStatus >= kFirmwareManagementBit || settingsLess) disable(kBtnSettings);
            // The restore page shows its own tabs, and a single tab needs no header.
            if (mode == 6 && in.restorePossible && in.restoreTabs.tabCount > 1) fillHeader(s, in.restoreTabs);
            if (settingsButtonOffOnFirmwarePages(in.deviceTarget, in.record)) disable(kBtnSettings);
            break;
        case 7:
        case 8:
        case 9:
            if (in.tabs.tabCount >= 2) fillHeader(s, in.tabs);
            break;
        default: break;
        }
    }

    s.menus.help = shell_texts::menuHelp(lang);
    s.menus.about = shell_texts::menuAbout(lang);
    s.menus.hideThis = shell_texts::menuHide(lang);
    s.menus.hideOthers = shell_texts::menuHideOthers(lang);
    s.menus.showAll = shell_texts::menuShowAll(lang);
    s.menus.quit = shell_texts::menuQuit(lang);
    s.menus.onlineHelp = shell_texts::menuOnlineHelp(lang);
    s.menus.managerLanguage = shell_texts::menuManagerLanguage(lang);
    s.menus.diagnosticLog = shell_texts::menuDiagnosticLog(lang);
    s.menus.showPrecaution = shell_texts::menuShowPrecaution(lang);
    s.menus.keyboardShortcuts = shell_texts::menuKeyboardShortcuts(lang, in.showShortcuts);

    s.languageImage = languageImageName(lang);

    // Captions or shortcut hints.
    static const char* hints[5] = {"[C]-S", "[C]-R", "[C]-U", "[C]-E", "[C]-T"};
    s.shortcutsKeysShown = in.showShortcuts;
    for (int b = 0; b < 5; ++b) {
        auto& btn = s.mainButtons[static_cast<size_t>(b)];
        // Button b takes the name of the mode b places after kModeDeviceSelection, so the button
        // order has to match the order of those modes.
        btn.title = in.showShortcuts ? hints[b] : shell_texts::modeName(kModeDeviceSelection + b, lang);
        btn.titleWhite = btn.on;
    }
    // The restore page has its own tab model. The header texts and the list below must choose the
    // same one, or their titles would disagree.
    const TabModel& headerModel = mode == kModeFirmwareRestore ? in.restoreTabs : in.tabs;
    if (mode == kModeFirmwareRestore || (mode >= kModeDeviceSettings && mode <= kModeDeviceSettingsSpeedDial) ||
        in.showShortcuts)
        fillHeaderTexts(s, headerModel, in);

    // Drop-down list contents (shown only while open).
    const TabModel& listModel = mode == kModeFirmwareRestore ? in.restoreTabs : in.tabs;
    // A closed list counts zero entries, so no titles are written. The clamp keeps an odd tabCount
    // within the three title slots: 5 becomes 3 and -1 becomes 0.
    s.tabList.count = s.tabList.open ? std::clamp(listModel.tabCount, 0, 3) : 0;
    s.tabList.selected = listModel.tabIndexSelected;
    for (int i = 0; i < s.tabList.count; ++i)
        s.tabList.titles[static_cast<size_t>(i)] = tabText(tabAt(listModel, i), in.showShortcuts, lang);
    return s;
}

}  // namespace vl
