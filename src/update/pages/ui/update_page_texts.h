#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "update/engine/update_worker.h"

// Texts of the firmware update and restore pages and of the update worker's
// status lines, in the thirteen interface languages (0 English ... 12 Polish).
// Every operation reads constant tables only, so the worker calls them from its
// own thread. Any language index outside 1 to 12 gives the English text.
namespace vl {

class UpdatePageTexts {
public:
    // ---- Simple texts ----------------------------------------------------------------
    static std::string_view tavk_string_no_backup_firmware_in(int language);
    static std::string_view tavk_string_checking_firmware_in(int language);
    static std::string_view tavk_string_checking_backup_firmware_in(int language);
    static std::string_view tavk_string_cannot_access_firmware_in(int language);
    static std::string_view tavk_string_cannot_allocate_file_buffer_in(int language);
    static std::string_view tavk_string_cannot_open_firmware_in(int language);
    static std::string_view tavk_string_cannot_load_firmware_in(int language);
    static std::string_view tavk_string_firmware_corrupted_in(int language);
    static std::string_view tavk_string_finished_checking_firmware_in(int language);
    static std::string_view tavk_string_without_backup_firmware_in(int language);
    static std::string_view tavk_string_about_to_make_backup_firmware_in(int language);
    static std::string_view tavk_string_cannot_get_device_in(int language);
    static std::string_view tavk_string_cannot_open_device_in(int language);
    static std::string_view tavk_string_cannot_claim_device_in(int language);
    static std::string_view tavk_string_cannot_get_status_in(int language);
    static std::string_view tavk_string_cannot_clear_status_in(int language);
    static std::string_view tavk_string_cannot_abort_previous_action_in(int language);
    static std::string_view tavk_string_cannot_detach_device_in(int language);
    static std::string_view tavk_string_cannot_identify_device_in(int language);
    static std::string_view tavk_string_cannot_use_device_in(int language);
    static std::string_view tavk_string_aborting_in(int language);
    static std::string_view tavk_string_cannot_update_next_block_in(int language);
    static std::string_view tavk_string_cannot_send_final_block_in(int language);
    static std::string_view tavk_string_cannot_connect_to_the_server_in(int language);
    static std::string_view tavk_string_update_in(int language);
    static std::string_view tavk_string_restore_in(int language);
    static std::string_view tavk_string_press_x_button_in(int language);  // pattern, one "%@"
    static std::string_view tavk_string_failed_to_download_latest_firmware_in(int language);
    static std::string_view tavk_string_cannot_create_file_in(int language);
    static std::string_view tavk_string_cannot_get_backup_firmware_in(int language);
    static std::string_view tavk_string_cannot_open_file_in(int language);
    static std::string_view tavk_string_about_to_download_latest_firmware_in(int language);
    static std::string_view tavk_string_about_to_download_backup_firmware_in(int language);
    static std::string_view tavk_string_about_to_restore_in(int language);
    static std::string_view tavk_string_cannot_download_firmware_in(int language);
    static std::string_view tavk_string_cannot_download_backup_firmware_in(int language);
    // Why a download ended without its file: the user's Cancel, its time bound
    // or the server's silence, a file the update's checks refuse.
    static std::string_view tavk_string_download_cancelled_in(int language);
    static std::string_view tavk_string_download_timed_out_in(int language);
    static std::string_view tavk_string_not_a_firmware_image_in(int language);

    // ---- Composite texts ---------------------------------------------------------------
    // "Firmware not for <display name of product>".
    static std::string tavk_string_firmware_not_for_in(int product, int language);
    static std::string tavk_string_cannot_detach_device_not_idle_in(int language);
    static std::string tavk_string_cannot_detach_device_try_again_in(int language);
    static std::string tavk_string_press_restore_button_in(int language);
    static std::string tavk_string_press_restore_button_after_selecting_in(int language);
    static std::string tavk_string_press_update_button_in(int language);

    // The English result message of the firmware file checks in `language`;
    // nothing for a message that is none of theirs (or a null one).
    static std::optional<std::string> tavk_string_message_for_in(const char* message, int product, int language);

    // ---- Page texts (the page passes the interface language) ---------------------------
    static std::string_view stringUPDATE(int language) { return tavk_string_update_in(language); }
    static std::string_view stringRESTORE(int language) { return tavk_string_restore_in(language); }
    static std::string_view stringBrowse(int language);
    static std::string_view stringDownload(int language);
    static std::string_view stringMessageReconfigure(int language);
    // Patterns: status text and product name; product name; status text and window title.
    static std::string_view stringMessagePowerOnPowerOff(int language);
    static std::string_view stringMessageSWitchOnSwitchOff(int language);
    static std::string_view stringMessageManagerRestart(int language);
    static std::string_view stringLatestVersion(int language);
    static std::string_view stringFirmwareToUpdate(int language);
    static std::string_view stringBackupFirmwareInformation(int language);
    static std::string_view stringNewUpdateFoundInformation(int language);
    static std::string_view stringNewUpdateFoundCurrentVersion(int language);
    static std::string_view stringNewUpdateFoundNewVersion(int language);
    static std::string_view stringMessageWBZ10ToYQWBZ10ForYorvane(int language);
    static std::string_view stringVoicePromptInformation(int language);
    static std::string_view stringVoicePromptInformationForValdrin(int language);
    // The two halves of the "NO backup firmware" rows.
    static std::string_view stringNoBackupHalf1(int language);
    static std::string_view stringNoBackupHalf2(int language);

    // "Voice Prompt", indexed by the interface language itself (English first).
    // An index outside 0 to 12 gives English.
    static std::string_view voicePromptCaption(int language);
};

// The page's texts for the update worker's status lines.
class UpdatePageWorkerTexts : public UpdateWorkerTexts {
public:
    std::string tavk_string_checking_firmware_in(int language) const override;
    std::string tavk_string_checking_backup_firmware_in(int language) const override;
    std::string tavk_string_about_to_make_backup_firmware_in(int language) const override;
    std::string tavk_string_cannot_get_status_in(int language) const override;
    std::string tavk_string_cannot_use_device_in(int language) const override;
    std::string tavk_string_cannot_get_device_in(int language) const override;
    std::string tavk_string_cannot_open_device_in(int language) const override;
    std::string tavk_string_cannot_claim_device_in(int language) const override;
    std::string tavk_string_cannot_clear_status_in(int language) const override;
    std::string tavk_string_cannot_abort_previous_action_in(int language) const override;
    std::string tavk_string_cannot_detach_device_in(int language) const override;
    std::string tavk_string_cannot_detach_device_not_idle_in(int language) const override;
    std::string tavk_string_cannot_detach_device_try_again_in(int language) const override;
    std::string tavk_string_cannot_identify_device_in(int language) const override;
    std::string tavk_string_aborting_in(int language) const override;
    std::string tavk_string_cannot_update_next_block_in(int language) const override;
    std::string tavk_string_cannot_send_final_block_in(int language) const override;
    std::string tavk_string_without_backup_firmware_in(int language) const override;
    std::string tavk_string_cannot_connect_to_the_server_in(int language) const override;
    std::string tavk_string_cannot_download_firmware_in(int language) const override;
    std::optional<std::string> tavk_string_message_for_in(const char* message, int product,
                                                          int language) const override;
};

}  // namespace vl
