/*
 * Fills simulated CSR headsets with numbered keys from a spec, boils their recorded packets down
 * to a read/write trace, and wraps a headset so that it drops off the USB bus part-way through.
 * VanishingCsr forwards transfers until its countdown ends; plug has to come first, as it stores
 * the id that is unplugged then.
 */
#include "sim/csr_families.h"

#include <cerrno>
#include <cstdio>

namespace vl::sim {

namespace {
// Low byte first: 03 70 gives 0x7003.
uint16_t get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
constexpr uint16_t kVaridPs = 0x7003;
constexpr uint16_t kVaridPsSize = 0x3006;
}  // namespace

std::array<uint16_t, 15> standardFmBlock() {
    return {0x56E9, 9350, 2, 8750, 8850, 8950, 9050, 9150, 9250, 9350, 9450, 9550, 9650, 1, 2};
}

std::vector<uint16_t> csrAddressKey(uint64_t a) {
    // Address 0x001122334455 becomes the words 0x0033, 0x4455, 0x0022, 0x0011.
    auto byteAt = [a](int bit) { return static_cast<uint16_t>((a >> bit) & 0xFF); };
    // Byte 0: bits 16-23; bytes 2-3: bits 0-15; byte 4: bits 24-31; bytes 6-7: bits 32-47.
    return {byteAt(16), static_cast<uint16_t>(a & 0xFFFF), byteAt(24), static_cast<uint16_t>((a >> 32) & 0xFFFF)};
}

std::shared_ptr<CsrHeadset> makeCsrHeadset(const CsrHeadsetSpec& s) {
    auto h = std::make_shared<CsrHeadset>(s.usbCode);
    if (!s.productKeyAbsent) h->setKey(0x02A3, {s.productKey.value_or(s.usbCode)});
    // Version 2.5 is stored as 25, so minor has to stay below 10 to remain distinct. Secondary 3
    // of type 1 gives the second word 0x0103.
    h->setKey(0x02A4, {static_cast<uint16_t>(s.major * 10 + s.minor),
                       static_cast<uint16_t>(s.secondary | s.secondaryType << 8)});
    if (s.name) h->setKeyText(0x0108, *s.name);
    h->setKey(0x0001, csrAddressKey(s.address));
    if (s.settingsWord) h->setKey(0x028E, {*s.settingsWord, 0});
    h->setKey(0x0298, {s.intercomVoxKey});
    h->setKey(0x0299, {s.handsfreeVoxKey});
    if (s.edrFeaturesClear)
        h->setKey(0x00EF, {0xFEFF, 0xF88F, 0x1E18, 0x8359});
    else
        h->setKey(0x00EF, {0xFEFF, 0xFE8F, 0xFF98, 0x8359});
    const auto fm = s.fmBlock.value_or(standardFmBlock());
    h->setKey(0x029F, std::vector<uint16_t>(fm.begin(), fm.end()));
    for (size_t i = 0; i < s.speedDials.size(); ++i) {
        // An empty entry leaves its key unset without shifting the others: index 2 is still
        // 0x2282.
        if (s.speedDials[i].empty()) continue;
        std::vector<uint16_t> units;
        // One character per word; the cast stops characters above 0x7F from being sign-extended.
        for (char c : s.speedDials[i]) units.push_back(static_cast<uint8_t>(c));
        h->setKey(static_cast<uint16_t>(0x2280 + i), units);
    }
    h->setKey(0x02AC, {s.radioTransmitGain});
    h->setKey(0x02AA, {s.audioChannelTimeoutMs});
    return h;
}

std::vector<std::string> csrTrace(const CsrHeadset& headset) {
    std::vector<std::string> out;
    for (const auto& p : headset.packets()) {
        // The last field read is at bytes 14 and 15, so a shorter packet cannot be decoded.
        if (p.size() < 16) continue;
        const uint16_t varid = get16(p.data() + 10);
        const bool set = get16(p.data() + 4) == 2;
        // A read starts with its size query; a write is one value request.
        const bool read = varid == kVaridPsSize && !set;
        const bool write = varid == kVaridPs && set;
        // Skipping the value request that follows a size query lists a read once: reading key
        // 0x02A4 gives R:02A4.
        if (!read && !write) continue;
        char item[16];
        std::snprintf(item, sizeof item, "%c:%04X", write ? 'W' : 'R', get16(p.data() + 14));
        out.emplace_back(item);
    }
    return out;
}

int VanishingCsr::plug(UsbSimBus& bus, const std::shared_ptr<VanishingCsr>& fn) {
    fn->gone_ = false;
    fn->id_ = bus.plug(fn->headset_->descriptor(), fn->headset_->configs(), fn);
    return fn->id_;
}

int VanishingCsr::control(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                          uint16_t length) {
    if (gone_) return -ENODEV;
    // Only this kind of request counts down. With left_ at 3, two get through and the third is
    // lost with the device, never reaching the headset.
    if (requestType == 0x20 && request == 0 && --left_ <= 0) {
        // Set before the unplug, so a transfer that arrives during it already fails.
        gone_ = true;
        bus_.unplug(id_);
        return -ENODEV;
    }
    return headset_->control(requestType, request, value, index, data, length);
}

int VanishingCsr::interruptIn(uint8_t endpoint, uint8_t* buffer, int length) {
    if (gone_) return -ENODEV;
    return headset_->interruptIn(endpoint, buffer, length);
}

}  // namespace vl::sim
