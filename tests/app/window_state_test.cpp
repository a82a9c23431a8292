// The window refresh as a function of the controller's state.
#include <gtest/gtest.h>

#include "core/window_state.h"

namespace {

using vl::WindowInputs;

KUVOBluetoothDeviceData record(const char* name, int major, int minor, int type = 0, int secondary = 0) {
    KUVOBluetoothDeviceData r;
    r.setDeviceName(std::string(name));
    r.setDeviceVersionMajor(major);
    r.setDeviceVersionMinor(minor);
    r.setDeviceSecondaryVersionType(type);
    r.setDeviceSecondaryVersion(secondary);
    return r;
}

// The restore button has no field because it is expected to be hidden in every case.
struct Expect {
    bool selection, recognition, update, settings;  // enabled
};

// One controller state and the window expected from it. The table fills the fields by position, so
// a new field or a changed order must be carried through every row.
struct RefreshCase {
    const char* name;
    int mode;
    bool processing;
    bool recognized;
    int target;
    // Not always equal to the target: 0xCD10 is target 0x4D10 with bit 0x8000 set, and the panel
    // then reads "Firmware" / "Management" and not the record's name and version.
    int usb;
    KUVOBluetoothDeviceData rec;
    Expect enabled;
    const char* product;  // device panel ("" skip)
    const char* version;
};

// Some rows come in pairs on either side of a version limit for the settings button: 0x6A85 has it
// disabled at 0.8.4 and enabled at 0.8.5, while 0x6829 has it enabled at 1.4 and disabled from
// 1.5. A version at the end of the device name is cut from the product, so "VK46Y 1.2" shows as
// "VK46Y".
std::vector<RefreshCase> cases() {
    // clang-format off
    return {
        {"selection", 3, false, false, 0, 0, {}, {true, false, false, false}, "No device", "recognized"},
        {"recognition_before_recognised", 4, false, false, 0x5623, 0, {}, {true, true, false, false}, "No device",
         "recognized"},
        {"recognition_recognised", 4, false, true, 0x5623, 0x5623, record("VK46Y 1.2", 1, 2),
         {true, true, true, true}, "VK46Y", "v1.2"},
        {"recognition_settings_less", 4, false, true, 0x5310, 0x5310, record("Cam", 1, 0),
         {true, true, true, false}, "Cam", "v1.0"},
        {"processing_disables_everything", 5, true, true, 0x5623, 0x5623, record("VK46Y", 1, 2),
         {false, false, false, false}, "", ""},
        {"update_6A85_084", 5, false, true, 0x6A85, 0x6A85, record("Q 0.8", 0, 8, 2, 4), {true, true, true, false},
         "Q", "v0.8.4"},
        {"update_6A85_085", 5, false, true, 0x6A85, 0x6A85, record("Q 0.8", 0, 8, 2, 5), {true, true, true, true}, "Q",
         "v0.8.5"},
        {"update_firmware_management", 5, false, true, 0x4D10, 0xCD10, record("X", 1, 0), {true, true, true, false},
         "Firmware", "Management"},
        {"restore_listed_product", 6, false, true, 0x6A01, 0x6A01, record("R", 1, 0), {true, true, true, false}, "R",
         "v1.0"},
        {"update_6829_from_1_5", 5, false, true, 0x6829, 0x6829, record("S", 1, 5), {true, true, true, false}, "S",
         "v1.5"},
        {"update_6829_before_1_5", 5, false, true, 0x6829, 0x6829, record("S", 1, 4), {true, true, true, true}, "S",
         "v1.4"},
        {"settings_rc_version", 7, false, true, 0x5623, 0x5623, record("VK46Y", 2, 0, 1, 3), {true, true, true, true},
         "VK46Y", "v2.0rc3"},
        {"manager_update", 2, false, true, 0x5623, 0, record("VK46Y", 1, 0), {true, false, false, false}, "", ""},
    };
    // clang-format on
}

TEST(WindowRefresh, ButtonsAndDevicePanelByState) {
    for (const auto& c : cases()) {
        // Fresh inputs for each row, so nothing carries over from the row before.
        WindowInputs in;
        in.mode = c.mode;
        in.onProcessing = c.processing;
        in.recognized = c.recognized;
        in.deviceTarget = c.target;
        in.usbStatus = c.usb;
        in.record = c.rec;
        vl::WindowState s = vl::computeWindowState(in);
        const auto& b = s.mainButtons;
        EXPECT_EQ(b[vl::kBtnSelection].enabled, c.enabled.selection) << c.name;
        EXPECT_EQ(b[vl::kBtnRecognition].enabled, c.enabled.recognition) << c.name;
        EXPECT_EQ(b[vl::kBtnUpdate].enabled, c.enabled.update) << c.name;
        EXPECT_EQ(b[vl::kBtnSettings].enabled, c.enabled.settings) << c.name;
        EXPECT_TRUE(b[vl::kBtnRestore].hidden) << c.name;
        // Both buttons share one slot, which works only while one of them is hidden.
        EXPECT_EQ(b[vl::kBtnSettings].slot, b[vl::kBtnRestore].slot) << "settings takes the restore frame";
        EXPECT_EQ(s.about.enabled, !c.processing) << c.name;
        EXPECT_EQ(s.close.enabled, !c.processing) << c.name;
        EXPECT_EQ(s.language.enabled, !c.processing) << c.name;
        EXPECT_TRUE(s.status.hidden);
        // An empty string has a zero first character, so the rows that give "" leave the panel
        // text unchecked.
        if (*c.product) {
            EXPECT_EQ(s.panel.product, c.product) << c.name;
        }
        if (*c.version) {
            EXPECT_EQ(s.panel.version, c.version) << c.name;
        }
        for (int i = 0; i < 5; ++i) {
            // Modes 3 to 6 press buttons 0 to 3, and the settings modes 7 to 9 all press button 4.
            // Mode 2 presses none.
            const bool pressed = (c.mode == 3 && i == 0) || (c.mode == 4 && i == 1) || (c.mode == 5 && i == 2) ||
                                 (c.mode == 6 && i == 3) || (c.mode >= 7 && c.mode <= 9 && i == 4);
            EXPECT_EQ(b[static_cast<size_t>(i)].on, pressed) << c.name << " button " << i;
            EXPECT_EQ(b[static_cast<size_t>(i)].titleWhite, pressed);
        }
    }
}

// The steps change one set of inputs in turn, so each expectation also depends on the values set
// before it.
TEST(WindowRefresh, TwoChipVersionsAndPanelPictures) {
    WindowInputs in;
    in.mode = 5;
    in.recognized = true;
    in.deviceTarget = 0x4210;
    in.usbStatus = 0x4210;
    in.record.setDeviceName(std::string("Duo 2.1"));
    in.record.setDeviceVersionMajor01(2);
    in.record.setDeviceVersionMinor01(1);
    in.record.setDeviceVersionMajor02(2);
    in.record.setDeviceVersionMinor02(0);
    // Only the second chip gets a secondary version, so only its half carries the suffix: "v2.1 /
    // v2.0rc3".
    in.record.setDeviceSecondaryVersionType02(1);
    in.record.setDeviceSecondaryVersion02(3);
    vl::WindowState s = vl::computeWindowState(in);
    EXPECT_EQ(s.panel.version, "v2.1 / v2.0rc3");
    EXPECT_EQ(s.panel.product, "Duo");
    EXPECT_EQ(s.panel.picture, vl::PanelPicture::Product);

    // The target 0x4210 with bit 0x8000 set; this alone turns the product picture into the
    // padlock.
    in.usbStatus = 0xC210;
    EXPECT_EQ(vl::computeWindowState(in).panel.picture, vl::PanelPicture::Padlock);
    in.deviceTarget = 0x3020;
    // With a restart pending, the version comes from these four numbers and the product from the
    // target, although the record still holds "Duo 2.1".
    in.restartDFU = true;
    in.restartVersion = {1, 2, 3, 4};
    s = vl::computeWindowState(in);
    EXPECT_EQ(s.panel.product, "Kuvo Tarnel");
    EXPECT_EQ(s.panel.version, "v1.2.3.4");
    // An unrecognised device outranks the pending restart, which is still set.
    in.recognized = false;
    EXPECT_EQ(vl::computeWindowState(in).panel.picture, vl::PanelPicture::Emblem);
    in.language = 2;
    EXPECT_EQ(vl::computeWindowState(in).panel.product, "Kein Gerät");
    EXPECT_EQ(vl::computeWindowState(in).languageImage, "german.png");
}

TEST(WindowRefresh, TabHeaderAndList) {
    WindowInputs in;
    in.mode = 8;
    in.recognized = true;
    in.deviceTarget = 0x5623;
    // The number of tabs, their ids and the selected position. Position 1 holds id 3, "FM Radio";
    // the last id lies beyond the count of 2.
    in.tabs = {2, {1, 3, 0}, 1};
    vl::WindowState s = vl::computeWindowState(in);
    EXPECT_TRUE(s.header.shown);
    EXPECT_FALSE(s.header.firstSelected);
    EXPECT_TRUE(s.header.firstButtonShown);
    EXPECT_EQ(s.header.firstText, "Basic");
    EXPECT_EQ(s.header.secondText, "FM Radio");
    EXPECT_EQ(vl::GetTabIndexWith(in.tabs, 8), 1);
    // -1 stands for a mode that has no tab in the model, and an empty model gives it as well.
    EXPECT_EQ(vl::GetTabIndexWith(in.tabs, 9), -1);
    EXPECT_EQ(vl::GetTabIndexWith(vl::TabModel{}, 7), -1);

    // With three tabs the header shows the selected one first, here position 2 with id 3, and
    // "More..." second; the list still has all three in model order.
    in.tabs = {3, {1, 2, 3}, 2};
    in.listTabsOpened = true;
    s = vl::computeWindowState(in);
    EXPECT_TRUE(s.header.firstSelected) << "with three tabs the first label counts as selected";
    EXPECT_EQ(s.header.firstText, "FM Radio");
    EXPECT_EQ(s.header.secondText, "More...");
    EXPECT_TRUE(s.tabList.open);
    EXPECT_EQ(s.tabList.count, 3);
    EXPECT_EQ(s.tabList.titles[1], "Speed Dial");

    // listTabsOpened stays true, so it is processing that overrides it.
    in.onProcessing = true;
    EXPECT_FALSE(vl::computeWindowState(in).tabList.open) << "processing closes the list";

    in.onProcessing = false;
    in.showShortcuts = true;
    s = vl::computeWindowState(in);
    EXPECT_EQ(s.header.firstText, "[C]-1");
    EXPECT_EQ(s.mainButtons[vl::kBtnSelection].title, "[C]-S");
    EXPECT_EQ(s.mainButtons[vl::kBtnSettings].title, "[C]-T");
    EXPECT_EQ(s.tabList.titles[0], "[S][C]-B");
    EXPECT_TRUE(s.shortcutsKeysShown);

    in.mode = 6;
    in.showShortcuts = false;
    in.restorePossible = true;
    // Differs from in.tabs, which still holds three tabs: a header built from the wrong model
    // would show "More..." as its second text and not "Speed Dial".
    in.restoreTabs = {2, {1, 2, 0}, 0};
    s = vl::computeWindowState(in);
    EXPECT_TRUE(s.header.shown) << "restore page header from its own model";
    EXPECT_EQ(s.header.secondText, "Speed Dial");
    // The restore model still has two tabs, so this flag alone hides the header.
    in.restorePossible = false;
    EXPECT_FALSE(vl::computeWindowState(in).header.shown);
}

// Only the mode is set, so the titles are those of the default language, without shortcut texts.
TEST(WindowRefresh, MenusAndTitles) {
    WindowInputs in;
    in.mode = 3;
    vl::WindowState s = vl::computeWindowState(in);
    EXPECT_EQ(s.title, "VOSTRELIN Bluetooth Device Manager");
    EXPECT_EQ(s.mainButtons[vl::kBtnSelection].title, "WELCOME");
    EXPECT_EQ(s.mainButtons[vl::kBtnSettings].title, "DEVICE SETTING");
    EXPECT_TRUE(s.menus.onlineHelpHidden);
    EXPECT_TRUE(s.menus.showPrecautionHidden);
    EXPECT_TRUE(s.menus.bluetoothKextHidden);
    // Checks only that there is a text, not its wording.
    EXPECT_FALSE(s.menus.quit.empty());
}

}  // namespace
