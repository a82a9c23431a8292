#pragma once
// The update page's texts that the update worker's status lines use, with
// English defaults.
#include <optional>
#include <string>
#include <string_view>

namespace vl {

// The update page's texts that the worker's status lines use, one operation
// per text taking the interface language index (0 English ... 12 Polish).
// The page supplies its translated tables; the defaults give English for
// every index.
class UpdateWorkerTexts {
public:
    virtual ~UpdateWorkerTexts() = default;
    virtual std::string tavk_string_checking_firmware_in(int language) const;
    virtual std::string tavk_string_checking_backup_firmware_in(int language) const;
    virtual std::string tavk_string_about_to_make_backup_firmware_in(int language) const;
    virtual std::string tavk_string_cannot_get_status_in(int language) const;
    virtual std::string tavk_string_cannot_use_device_in(int language) const;
    // The USB DFU road's failure and step texts.
    virtual std::string tavk_string_cannot_get_device_in(int language) const;
    virtual std::string tavk_string_cannot_open_device_in(int language) const;
    virtual std::string tavk_string_cannot_claim_device_in(int language) const;
    virtual std::string tavk_string_cannot_clear_status_in(int language) const;
    virtual std::string tavk_string_cannot_abort_previous_action_in(int language) const;
    virtual std::string tavk_string_cannot_detach_device_in(int language) const;
    virtual std::string tavk_string_cannot_detach_device_not_idle_in(int language) const;
    virtual std::string tavk_string_cannot_detach_device_try_again_in(int language) const;
    virtual std::string tavk_string_cannot_identify_device_in(int language) const;
    virtual std::string tavk_string_aborting_in(int language) const;
    virtual std::string tavk_string_cannot_update_next_block_in(int language) const;
    virtual std::string tavk_string_cannot_send_final_block_in(int language) const;
    virtual std::string tavk_string_without_backup_firmware_in(int language) const;
    // A firmware file the run fetches itself (the QCC intermediate image).
    virtual std::string tavk_string_cannot_connect_to_the_server_in(int language) const;
    virtual std::string tavk_string_cannot_download_firmware_in(int language) const;
    // The localized form of a loader message; "Firmware not for ..." names the
    // product's display name. Nothing for a message that is not a loader's.
    virtual std::optional<std::string> tavk_string_message_for_in(const char* message, int product, int language) const;
};

// The text of a table entry that may be missing (empty then).
std::string optionalText(const std::optional<std::string_view>& text);

}  // namespace vl
