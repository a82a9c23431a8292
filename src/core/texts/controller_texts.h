#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/texts/text_table.h"

// The application controller's texts in the thirteen interface languages.
//
// Every operation takes the language index explicitly (0 English ... 12 Polish)
// and returns the English text for 0 and for any index outside 1 to 12; no
// table is ever read out of bounds. The operations hold no state and may be
// called from any thread. Plain texts come back as views of static UTF-8
// literals (NUL-terminated, never freed); formatted texts are new strings.
// "No text" (a page mode without a failure text, a product without an update
// instruction) is std::nullopt.
//
// The Qt controller forwards its class operations of the same names here.
// Selector parts that already begin with '_' are joined without another one
// (`tavk_status_default:_usb:_in:` is tavk_status_default_usb_in), which keeps
// names free of the reserved double underscore. The controller's instance texts
// (menu captions, save prompt, update instructions) read its current language
// and device target; here those are arguments.
namespace vl {

class TavkTexts {
public:
    // ---- Button captions and words -------------------------------------------------
    static std::string_view tavk_string_ok_in(int language);
    static std::string_view tavk_string_cancel_in(int language);
    static std::string_view tavk_string_yes_in(int language);
    static std::string_view tavk_string_no_in(int language);
    static std::string_view tavk_string_update_in(int language);
    static std::string_view tavk_string_back_in(int language);
    static std::string_view tavk_string_next_in(int language);
    static std::string_view tavk_string_new_device_in(int language);
    static std::string_view tavk_string_sendemail_in(int language);
    static std::string_view tavk_string_enable_in(int language);
    static std::string_view tavk_string_disable_in(int language);
    static std::string_view tavk_string_enabled_in(int language);
    static std::string_view tavk_string_disabled_in(int language);
    static std::string_view tavk_string_seconds_in(int language);
    static std::string_view tavk_string_version_in(int language);
    static std::string_view tavk_string_firmware_in(int language);
    // A Unicode date pattern ("MM/dd/yyyy HH:mm:ss") for the settings backup's date.
    static std::string_view tavk_string_date_format_in(int language);

    // ---- Names of headset controls -------------------------------------------------
    static std::string_view tavk_string_jog_dial_in(int language);
    static std::string_view tavk_string_phone_button_in(int language);
    static std::string_view tavk_string_center_button_in(int language);
    static std::string_view tavk_string_plus_button_in(int language);
    static std::string_view tavk_string_minus_button_in(int language);
    static std::string_view tavk_string_left_button_in(int language);
    static std::string_view tavk_string_right_button_in(int language);
    static std::string_view tavk_string_ptt_button_in(int language);
    static std::string_view tavk_string_pairing_button_in(int language);

    // ---- Status and message fragments ----------------------------------------------
    static std::string_view tavk_string_cannot_open_usb_in(int language);
    static std::string_view tavk_string_firmware_management_mode_in(int language);
    static std::string_view tavk_string_not_recognized_device_in(int language);
    static std::string_view tavk_string_cannot_make_backup_firmware_in(int language);
    static std::string_view tavk_string_try_again_in(int language);
    static std::string_view tavk_string_camera_update_fail_in(int language);
    static std::string_view tavk_string_check_sd_card_in(int language);
    static std::string_view tavk_string_recognized_device_not_selected_in(int language);
    static std::string_view tavk_cannot_update_82tevo(int language);

    // Group captions of the recognition page (translated for 1 to 10 only).
    static std::string_view tavk_string_kuvo_product_in(int language);
    static std::string_view tavk_string_oem_product_in(int language);

    // Window title; both arguments are ignored.
    static std::string tavk_title_in(int ignored, int language);

    // "Manager Software Language".
    static std::string_view tavk_string_language_manager_in(int language);
    // "Apply To Firmware Language", the language sheet's check box.
    static std::string_view stringApplyToFirmwareLanguage(int language);

    // ---- Voice-prompt language names (indexes 0 to 35) -----------------------------
    // Name of voice-prompt language i written in language n; for i outside 1 to 35
    // the word for "English" of language n.
    static std::string_view tavk_string_language_in(int i, int language);
    // Stored English name of language i (the key kept in the configuration archive).
    static std::string_view tavk_language_manager(int i);
    // Index 0..35 whose stored name equals name ignoring case (0 wins over 21);
    // no match gives 0 with withDefault, else -1. A null name gives 0.
    static int tavk_language_manager_index_with_default(std::optional<std::string_view> name, bool withDefault);
    // A stored English name written in language n; an unknown name comes back unchanged.
    static std::string tavk_language_manager_from_language_in(std::string_view name, int language);

    // ---- Status texts by page mode (2 to 9) and USB state ---------------------------
    // Name of mode m; "MODE NOT AVAILABLE" outside 2 to 9.
    static std::string_view tavk_string_mode_in(int mode, int language);
    static std::optional<std::string_view> tavk_status_processing_usb_in(int mode, int usb, int language);
    // Modes 3 and 4 give two-argument patterns ("%@ selected. %@", "%@. %@").
    static std::optional<std::string_view> tavk_status_success_usb_in(int mode, int usb, int language);
    // No text for mode 3.
    static std::optional<std::string_view> tavk_status_failure_usb_in(int mode, int usb, int language);
    // The ready text of mode m; usb of 0x8000 or more adds the backup warning in
    // modes 5 and 6. No text for modes below 2 and above 9.
    static std::optional<std::string> tavk_status_default_usb_in(int mode, int usb, int language);
    static std::string tavk_string_continue_the_firmware_update_or_restore_in(int mode, int language);

    // ---- Menu captions --------------------------------------------------------------
    static std::string_view stringMenuHelp(int language);
    static std::string stringMenuItemAbout(int language);
    static std::string stringMenuItemHideThis(int language);
    static std::string_view stringMenuItemHideOthers(int language);
    static std::string_view stringMenuItemShowAll(int language);
    static std::string stringMenuItemQuit(int language);
    static std::string_view stringMenuItemOnlineHelp(int language);
    static std::string_view stringMenuItemManagerLanguage(int language);
    static std::string_view stringMenuItemDiagnosticLog(int language);
    static std::string stringMenuItemKeyboradShortcuts(bool showShortcuts, int language);
    static std::string_view stringMenuItemShowPrecaution(int language);

    // "Would you like to save DEVICE SETTING changes?"
    static std::string stringPromptSave(int language);

    // ---- Update instructions for a device target ------------------------------------
    // No text for a product without the step.
    static std::optional<std::string> getMessageBoxFirstButton(int deviceTarget, int language);
    static std::optional<std::string> getMessageBoxFailureFirstButton(int deviceTarget, int language);
    // productName is the target's display name, used by the products that are
    // switched off and on instead of having buttons pressed.
    static std::optional<std::string> getMessageBoxSecondButton(int deviceTarget, int language,
                                                                std::string_view productName);

    // The message shown when the settings backup file cannot be written; webSite
    // is the maker's web site address (inserted as text, never as a pattern).
    static std::string getMessageBoxFileCreationFailed(int language, std::string_view webSite);
    // The same with the site address of the site settings.
    static std::string getMessageBoxFileCreationFailed(int language);

    // ---- Device-conversion texts (shown nowhere; kept for completeness) -------------
    static std::string_view stringDeviceConversionUnplugUSBCableFromMac(int language);
    static std::string stringDeviceConversion1UnplugUSBCableFromMac(int language);
    static std::string_view stringDeviceConversionPlugUSBCableToMac(int language);
    static std::string stringDeviceConversion2PlugUSBCableToMacAgain(int language);
    static std::string_view stringDeviceConversionUnplugUSBCableFromMacOrForceMacToRestart(int language);
    static std::string_view stringDeviceConversionUnPlugAndPlugUSBCableToMac(int language);
    static std::string_view stringDeviceConversionConnectAndTurnOn(int language);
    static std::string_view stringDeviceConversionDeviceIsNotFound(int language);
    static std::string_view stringDeviceConversionFailedToOpenUSB(int language);
    static std::string_view stringDeviceConversionDeviceIsInModeOfUpdating(int language);
    static std::string_view stringDeviceConversionDeviceIsSafe(int language);
    static std::string_view stringDeviceConversionDeviceIsActivated(int language);
    static std::string_view stringDeviceConversionActivatingDevice(int language);
    static std::string_view stringDeviceConversionInvalidPasswordWithhaveAlternativeInputDevices(
        bool haveAlternativeInputDevices, int language);
    // Filled with the given support e-mail address.
    static std::string stringDeviceConversionFailedBluetoothOff(int language, std::string_view supportMail);
    // The same with the support address of the site settings.
    static std::string stringDeviceConversionFailedBluetoothOff(int language);
};

}  // namespace vl
