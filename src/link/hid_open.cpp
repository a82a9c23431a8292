// Finding and opening a headset's HID interface, and closing it again.
#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

#include "config/vendor.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "link/link_session.h"
#include "link/open_refusal.h"

// The exchanges reach their device through this object's hid_slots. A slot owns its handle, so
// resetting one destroys the handle, which closes the device.
bt_link_state_t bt_link_state;

namespace vl {
namespace {

// Built on first use from kBtHidOpenCodes. The reference lets the two setters below change what
// the next bt_hid_open accepts; assigning may move the storage, so a span over it must not be kept
// across a change.
std::vector<uint16_t>& openCodes() {
    static std::vector<uint16_t> codes(std::begin(kBtHidOpenCodes), std::end(kBtHidOpenCodes));
    return codes;
}

// Either output may be null, and a zero text_size writes no text. snprintf cuts the text to fit: a
// text_size of 7 gives "Device" and the terminator.
void writeResult(int* product_code, int code, char* text, size_t text_size) {
    if (product_code) *product_code = code;
    if (text && text_size > 0) std::snprintf(text, text_size, "%s", kBtHidTextRecognized);
}

bool contains(std::span<const uint16_t> codes, uint16_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// How one open differs from the next. The span does not own its codes, so the array behind it must
// outlive the openSingle call.
struct SingleOpen {
    std::span<const uint16_t> codes;
    const char* entryLine;  // debug line per entry of the maker, or nullptr
    bool logFirstEntry;     // "devs =[%04X]" with the list's first entry
    bool vendorUsageOnly;   // only the entry on usage page 0xFF00, usage 1
};

// Opens into slot 0 the first listed entry of the maker that passes the rule.
// Whatever slot 0 held is closed first, so a caller that did not close does
// not leak the earlier device (and a failed open leaves slot 0 empty).
int openSingle(const SingleOpen& rule, int* product_code, char* text, size_t text_size) {
    bt_link_state.hid_slots[0].reset();
    HidBackend& backend = hidBackend();
    std::vector<HidDeviceInfo> list;
    // A failed listing, an empty one and a list without a match all give -2. The empty check also
    // keeps front() below valid.
    if (backend.enumerate(list) != 0 || list.empty()) return -2;
    if (rule.logFirstEntry) linkLog("devs =[%04X]\n", list.front().productId);
    for (const HidDeviceInfo& entry : list) {
        if (entry.vendorId != kMakerVendorId) continue;
        // entryLine is itself the format string and must hold exactly one conversion, for the
        // product code. It is logged before the code check, so the maker's other devices show up
        // too.
        if (rule.entryLine) linkLog(rule.entryLine, entry.productId);
        if (!contains(rule.codes, entry.productId)) continue;
        // hidapi can list one device several times, once per usage, all with the same product
        // code; this keeps only the vendor-defined collection.
        if (rule.vendorUsageOnly && (entry.usagePage != kBtHidVendorUsagePage || entry.usage != kBtHidVendorUsage))
            continue;
        std::unique_ptr<HidHandle> handle = backend.openPath(entry.path);
        // A refused open does not end the search: the reason is noted and a later entry that
        // matches can still succeed.
        if (!handle) {
            noteOpenFailure(backend.lastOpenError(), entry.path);
            continue;
        }
        bt_link_state.hid_slots[0] = std::move(handle);
        writeResult(product_code, entry.productId, text, text_size);
        return 0;
    }
    return -2;
}

}  // namespace

// Copies the codes. A count of 0 makes bt_hid_open find nothing and return -2.
void setHidOpenCodes(const uint16_t* codes, size_t count) { openCodes().assign(codes, codes + count); }

void resetHidOpenCodes() { openCodes().assign(std::begin(kBtHidOpenCodes), std::end(kBtHidOpenCodes)); }

bool hidSlotOpen(int slot) {
    VL_REQUIRE_LINK_SESSION();
    return (slot == 0 || slot == 1) && bt_link_state.hid_slots[slot] != nullptr;
}

bool hidSlotGone(int slot) {
    VL_REQUIRE_LINK_SESSION();
    return hidSlotOpen(slot) && bt_link_state.hid_slots[slot]->gone();
}

}  // namespace vl

void bt_hid_close() {
    VL_REQUIRE_LINK_SESSION();
    // Handles go before exit(): with hidapi, hid_exit() ends the library their hid_close() belongs
    // to.
    for (auto& slot : bt_link_state.hid_slots) slot.reset();
    vl::hidBackend().exit();
}

int bt_hid_open(int* product_code, char* text, size_t text_size) {
    VL_REQUIRE_LINK_SESSION();
    return vl::openSingle({vl::openCodes(), nullptr, true, false}, product_code, text, text_size);
}

int bt_hid_open_mesh_3120(int* product_code, char* text, size_t text_size) {
    VL_REQUIRE_LINK_SESSION();
    static constexpr uint16_t codes[] = {kBtHidMesh3120Code};
    return vl::openSingle({codes, "62wmesh pid[%04X]\n", false, false}, product_code, text, text_size);
}

int bt_hid_open_qcc_mesh(int* product_code, char* text, size_t text_size) {
    VL_REQUIRE_LINK_SESSION();
    return vl::openSingle({vl::kBtHidQccMeshCodes, "qcc mesh pid[%04X]\n", false, false}, product_code, text,
                          text_size);
}

int bt_hid_open_airoha_mesh_3220(int* product_code, char* text, size_t text_size) {
    VL_REQUIRE_LINK_SESSION();
    static constexpr uint16_t codes[] = {kBtHidAirohaMesh3220Code};
    return vl::openSingle({codes, "airoha mesh pid[%04X]\n", false, true}, product_code, text, text_size);
}

int bt_hid_open_airoha_mesh_33f0(int* product_code, char* text, size_t text_size) {
    VL_REQUIRE_LINK_SESSION();
    static constexpr uint16_t codes[] = {kBtHidAirohaMesh33F0Code};
    return vl::openSingle({codes, "airoha mesh pid[%04X]\n", false, true}, product_code, text, text_size);
}

int bt_hid_open_pair(int product_codes[2], char* text, size_t text_size, int unit_type) {
    VL_REQUIRE_LINK_SESSION();
    auto& slots = bt_link_state.hid_slots;
    // Both slots are about to be filled: close what they hold instead of leaking it.
    slots[0].reset();
    slots[1].reset();
    vl::HidBackend& backend = vl::hidBackend();
    std::vector<vl::HidDeviceInfo> list;
    if (backend.enumerate(list) != 0 || list.empty()) return -2;
    // Any other unit type skips the search, yet both slots are already closed by then, and the
    // result is -2.
    if (unit_type == 2 || unit_type == 3) {
        for (const vl::HidDeviceInfo& entry : list) {
            if (entry.vendorId != vl::kMakerVendorId) continue;
            if (!vl::contains(vl::kBtHidPairCodes, entry.productId)) continue;
            std::unique_ptr<vl::HidHandle> handle = backend.openPath(entry.path);
            if (!handle) {
                vl::noteOpenFailure(backend.lastOpenError(), entry.path);
                continue;
            }
            (slots[0] ? slots[1] : slots[0]) = std::move(handle);
            if (slots[0] && slots[1]) {
                if (product_codes) {
                    product_codes[0] = vl::kBtHidPairCodes[0];
                    product_codes[1] = vl::kBtHidPairCodes[1];
                }
                if (text && text_size > 0) std::snprintf(text, text_size, "%s", kBtHidTextRecognized);
                break;
            }
        }
    }
    // Slot 1 is filled only once slot 0 holds a handle, so two opens give 1 + 1 - 2 = 0, one gives
    // 1 + 0 - 2 = -1 and none gives -2.
    return (slots[0] ? 1 : 0) + (slots[1] ? 1 : 0) - 2;
}
