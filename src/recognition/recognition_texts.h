#pragma once
#include <optional>
#include <string>
#include <string_view>

// Texts of the recognition page and its worker in the thirteen interface
// languages (index 0 English ... 12 Polish; any other index gives English).
// Stateless, callable from any thread.
namespace vl::RecognitionTexts {

// "1. Power off ...", "2. Follow the instruction ...", then step 3 (Next).
std::string stringInstructionNormalActivated(int language);
inline std::string stringInstruction(int language) { return stringInstructionNormalActivated(language); }
// "%d. Press the [%@ >] button." with n and the Next caption.
std::string stringInstructionPressNextButtonAt(int n, int language);
// Pattern with one "%@": the selected product's display name.
std::string_view stringMessageDeviceOtherThan(int language);
// Pattern with two "%@": the manager's title twice.
std::string_view stringMessageRestartingManager(int language);
std::string_view stringNODeviceSelected(int language);

// tavk_string_for_status:_in: — the link's English result text in language n;
// nothing for a text the link does not write.
std::optional<std::string> tavk_string_for_status_in(std::string_view linkText, int language);

// tavk_string_cannot_restore:_in: — "Cannot restore %@" with the name of the
// setting that persistent-store key `key` holds (239 EDR, 654 Device Setting,
// 664 VOX Intercom, 665 VOX Phone, 671 FM Radio Setting, 682 Audio Channel
// Timeout, 684 Radio Transmit Gain); another key is named by its number.
std::string tavk_string_cannot_restore_in(int key, int language);

// Line n of a recognised headset: the success pattern of `mode` filled with
// the localized link text and the ready text of the next mode.
std::string recognizedStatusLine(int mode, int usb, std::string_view linkText, int language);

// The link text for a HID search that found nothing ("Device not available").
std::string_view deviceNotAvailable(int language);
// A headset that stopped answering while it was being read.
std::string_view deviceStoppedResponding(int language);
// A headset found but refused by the system (no udev rule): names the rule to install.
std::string noPermissionToOpen(int language);
// Put in front of the recognised line when a write of the settings backup
// failed or was refused after an update or restore (first, so that the
// status line's width shows it).
std::string_view writeBackIncomplete(int language);

// ---- Texts of the activation and recovery roads (not shown by the page's
// current flow; kept with their translations).
std::string_view tavk_string_mac_will_restart_in(int language);
std::string_view tavk_string_cannot_activate_device_in(int language);
std::string_view tavk_string_device_activated_in(int language);
// "  %d) Press the [%@ >] button.\n\n" with n and the Next caption.
std::string stringInstructionPressNextButtonAtWZR(int n, int language);
// Connect, start the product's recovery (two controls at once, or power on)
// and Next; "NO Device Selected" for a target without a recovery start.
std::string stringInstructionRestartToRecover(int deviceTarget, int language);
std::string stringInstructionNormalActivation(int language);
std::string stringInstructionNormalActivatedWZR(int language);
// Names the partner's own manager and its page on the OEM site.
std::string stringMessageNotSupportKuvoManagerForYQ82T(int language);
// Pattern with one "%@": the manager's title.
std::string_view stringMessageDeviceActivatedManagerRestart(int language);
// Pattern with one "%@": the instruction to follow.
std::string_view stringMessageDeviceActivatedFollowInstruction(int language);
// Pattern with one "%@" (the Next caption), the support address already in it.
std::string stringMessageCannotOpenUSBActivate(int language);
// Pattern with one "%@": the support address.
std::string_view stringMessageCannotOpenUSBRestart(int language);

// The product-list texts: how to prepare a standard product (then Next), and
// the OEM products with their preparation.
std::string stringKuvoProduct(int language);
std::string_view stringOEMProduct(int language);

}  // namespace vl::RecognitionTexts
