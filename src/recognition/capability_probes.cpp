// Capability probes: key reads on slot 0 with their own reports.
#include "recognition/capability_probes.h"

#include <algorithm>
#include <initializer_list>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "products/code_ranges.h"

namespace vl {
namespace {

// Reads `words` words of `key` (0: its full length) into `status`, swapped.
bool readKey(uint8_t key, uint8_t words, bt_hid_status_report& status) {
    bt_hid_command_report command{};
    command[0] = kBtHidReportId;
    command[1] = hid::cmd::kKeyRead;
    command[2] = key;
    command[3] = words;
    // Callers reuse one status buffer for several reads, so the clear keeps words of an earlier
    // reply from showing through a short one.
    status.fill(0);
    if (!bt_hid_exchange(0, command, status)) return false;
    bt_hid_swap_status_words(status);
    return true;
}

// Low byte of word k of a swapped key reply (inside the report by construction).
uint8_t lowByte(const bt_hid_status_report& status, int k) { return status[static_cast<size_t>(5 + 2 * k)]; }

}  // namespace

int get_device_info_for_fm_radio_with_pskey(int productCode) {
    if (!inCodes(productCode, {0x3032, 0x3050, 0x3070, 0x3124, 0x3126, 0x3128, 0x3144})) return kFmRadioShown;
    bt_hid_status_report status{};
    if (!readKey(hid::key::kHardwareVersion, 2, status)) {
        linkLog("Fail Read pskey 6\n");
        return kFmRadioShown;
    }
    if (status[4] == 2) {
        linkLog("len = %d hardware version v%1d.%1d\n", 2, lowByte(status, 0), lowByte(status, 1));
        if (lowByte(status, 0) == 2) return kFmRadioHidden;
    }
    return kFmRadioShown;
}

int get_device_info_for_hd_speaker_with_pskey(int productCode) {
    bt_hid_status_report status{};
    if (productCode == 0x3110 || productCode == 0x5570) {
        if (!readKey(hid::key::kHardwareVersion, 4, status)) {
            linkLog("Fail Read pskey 18\n");
            return 0;
        }
        // A two-word reply has no third word to judge, so it gives 0 like a third word whose low
        // byte is zero.
        return status[4] != 2 && lowByte(status, 2) != 0 ? 2 : 0;
    }
    if (productCode != 0x4210) return 0;
    // A failed variant read is not final: the second key still decides. Only 0x0B and 0x1B end
    // here, without the second read.
    if (readKey(hid::key::kHardwareVariant, 0, status)) {
        const uint8_t b = lowByte(status, 0);
        linkLog("2.user5=[%d]\n", b);
        if (b == 0x0B || b == 0x1B) return 1;
    }
    if (!readKey(hid::key::kHdSpeakerProbe, 2, status)) {
        linkLog("Fail Read pskey 18\n");
        return 0;
    }
    if (status[4] == 0) return 0;
    const uint8_t b = lowByte(status, 0);
    const uint8_t c = lowByte(status, 1);
    // With low bytes b and c, 3 and 1 give 7, 0 and 1 give 6, 0 and 5 give 2, and 0 and 0 give 0.
    if (b != 0) return c == 1 ? 7 : 2;
    if (c == 0) return 0;
    return c == 1 ? 6 : 2;
}

}  // namespace vl
