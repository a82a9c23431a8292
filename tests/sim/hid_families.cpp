/*
 * Builds simulated headsets in two key layouts, word-list and switch-word, and loads them with
 * fixed starting data. addHidHeadset() constructs a HidFamilyHeadset, whose constructor fills the
 * key store through setHidFactoryState() and creates a second device for the two codes with a mesh
 * module. Both join the hub, the module unplugged. From then on command 0x50 replugs the module
 * after meshDelayMs, while other commands go on to HidSimDevice.
 */
#include "sim/hid_families.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace vl::sim {

const std::vector<uint16_t>& hidHeadsetCodes() {
    static const std::vector<uint16_t> codes{0x3170, 0x3217, 0x321D, 0x5622, 0x5623, 0x5624, 0x6400};
    return codes;
}

HidFamily hidFamilyOf(uint16_t code) {
    switch (code) {
    case 0x3170:
    case 0x321D: return HidFamily::WordList;
    case 0x3217: return HidFamily::WordListSpeakerType;
    case 0x5622:
    case 0x5623:
    case 0x5624:
    case 0x6400: return HidFamily::SwitchWord;
    default: throw std::invalid_argument("not a HID headset code");
    }
}

std::string hidFactoryName(uint16_t code) {
    switch (code) {
    case 0x3170: return "VK2 Mesh";
    case 0x3217: return "VK2 Mesh A";
    case 0x321D: return "VK2 Std";
    case 0x5622: return "VK1A Rider";
    case 0x5623: return "VK46Y Rider";
    case 0x5624: return "VK1S Rider";
    case 0x6400: return "VK1M Rider";
    default: return {};
    }
}

std::vector<uint16_t> hidFactoryFmBlock() {
    // Tag, 95.10 MHz, preset 2, presets 87.50 and 90.00 MHz, RDS on, region 2.
    return {0x66E9, 9510, 2, 8750, 9000, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2};
}

// Unlike setKeyText(), this puts no zero word in front: "112" becomes {0x31, 0x31, 0x32}.
std::vector<uint16_t> speedDialWords(const std::string& text) {
    std::vector<uint16_t> words;
    for (unsigned char c : text) words.push_back(c);
    return words;
}

void setHidFactoryState(HidSimDevice& device, uint16_t code, HidFirmware firmware) {
    const auto& codes = hidHeadsetCodes();
    // hidFamilyOf() throws for a code outside the list, so membership is tested first and such a
    // code falls back to the word-list keys.
    const HidFamily family =
        std::find(codes.begin(), codes.end(), code) != codes.end() ? hidFamilyOf(code) : HidFamily::WordList;
    device.version[0] = firmware.major;
    device.version[1] = firmware.minor;
    device.version[2] = firmware.secondaryType;
    device.version[3] = firmware.secondary;
    device.languagePack[0] = 1;
    device.languagePack[1] = 2;
    device.languagePack[2] = 3;
    const uint8_t low = static_cast<uint8_t>(code & 0xFF);
    // The last two bytes are the product code, so headsets of different codes get different
    // addresses: 0x5623 ends in 56 23.
    const uint8_t address[6] = {0x00, 0x1A, 0x7D, 0xDA, static_cast<uint8_t>(code >> 8), low};
    std::copy(std::begin(address), std::end(address), device.bdAddress);

    device.setKeyText(0x1D, hidFactoryName(code));
    device.setKeyWords(0x15, hidFactoryFmBlock());
    device.setKeyWords(0x5A, speedDialWords("0123456789"));
    device.setKeyWords(0x5B, speedDialWords("+4930123"));
    device.setKeyWords(0x5C, speedDialWords("112"));
    // Firmware 1.1 and 2.0 pass, 1.0 does not.
    const bool fromVersion11 = firmware.major > 1 || (firmware.major == 1 && firmware.minor >= 1);
    switch (family) {
    case HidFamily::WordList:
    case HidFamily::WordListSpeakerType:
        // Word 4 bits 0-3: speaker accessory 2.
        device.setKeyWords(0x04, {0x1C21, 0x0583, 0x0011, 0x0022, 0x0032, 0x0044, 0x0055, 0x0066, 0x0077, 0x0088});
        break;
    case HidFamily::SwitchWord:
        // Handsfree VOX, voice prompt, PLC, audio boost, HD intercom; second word 3.
        device.setKeyWords(0x04, {0x0C19, 0x0003});
        if (code == 0x5622 || code == 0x5624) device.setKeyWords(0x03, {2, 1});
        // On 1.0 firmware the other switch-word products lack this key, and reading it is answered
        // with status 2.
        if (code == 0x6400 || fromVersion11) device.setKeyWords(0x14, {5, 1});
        break;
    }
}

// hidFamilyOf() throws here for an unknown code, so the word-list fallback of setHidFactoryState()
// is not reachable through this class.
HidFamilyHeadset::HidFamilyHeadset(uint16_t code, HidFirmware firmware)
    : HidSimDevice(code, HidShape::Report1023), family_(hidFamilyOf(code)) {
    setHidFactoryState(*this, code, firmware);
    if (code == 0x3170) {
        mesh_ = std::make_shared<HidSimDevice>(0x3120, HidShape::Report1023);
    } else if (code == 0x3217) {
        mesh_ = std::make_shared<HidSimDevice>(0x3220, HidShape::Report62);
        mesh_->interfaces = {Interface{0x0001, 0x0006}, Interface{0xFF00, 1}};
    }
    if (mesh_) {
        const uint8_t meshVersion[4] = {2, 4, 1, 7};
        std::copy(std::begin(meshVersion), std::end(meshVersion), mesh_->version);
    }
}

void HidFamilyHeadset::handleCommand(const HidSimRequest& request, HidSimReply& reply) {
    // The answer is the same whether or not the module is brought up, so a host can't tell from
    // the reply that meshNeverAppears is set. A product without a module leaves 0x50 to the base
    // class.
    if (request.command == 0x50 && mesh_) {
        // The module comes up whenever it is off the bus (again after the
        // whole headset was unplugged and plugged in).
        if (!meshNeverAppears && hub() && !mesh_->plugged()) {
            meshExposed_ = true;
            hub()->replug(mesh_, meshDelayMs);
        }
        reply.ok();
        return;
    }
    HidSimDevice::handleCommand(request, reply);
}

std::shared_ptr<HidFamilyHeadset> addHidHeadset(HidSimHub& hub, uint16_t code, HidFirmware firmware) {
    auto headset = std::make_shared<HidFamilyHeadset>(code, firmware);
    hub.add(headset);
    // The module is unplugged right after it is listed, so the first 0x50 finds it off the bus and
    // replugs it.
    if (headset->meshModule()) {
        hub.add(headset->meshModule());
        hub.unplug(*headset->meshModule());
    }
    return headset;
}

}  // namespace vl::sim
