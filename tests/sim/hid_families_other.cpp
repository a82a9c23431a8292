/*
 * Models further headsets whose report shape, key numbers and mode answer come from the caller's
 * OtherHidTraits rather than from the product code. The constructor stores the same name, speed
 * dials and FM block either as bytes, for the 62-byte shape, or as 16-bit words. handleCommand()
 * answers a few commands itself and passes the rest to HidSimDevice. The headset has to be in a
 * hub before command 0x0F can bring up its mesh module, since that path does nothing without
 * hub().
 */
#include "sim/hid_families_other.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace vl::sim {

// The code is padded to four upper-case hex digits, so 0x6A02 gives "Rider 6A02", well within the
// buffer.
std::string otherHidFactoryName(uint16_t code) {
    char name[24];
    std::snprintf(name, sizeof name, "Rider %04X", code);
    return name;
}

std::string otherHidFactorySpeedDial(int index) {
    static const char* const dials[3] = {"0123456789", "+4930123", "112"};
    // An index outside 0 to 2 takes the nearest entry: 5 gives "112".
    return dials[std::clamp(index, 0, 2)];
}

HidOtherFamilyHeadset::HidOtherFamilyHeadset(uint16_t code, const OtherHidTraits& traits, HidFirmware firmware)
    : HidSimDevice(code, traits.shape) {
    version[0] = firmware.major;
    version[1] = firmware.minor;
    version[2] = firmware.secondaryType;
    version[3] = firmware.secondary;
    languagePack[0] = 4;
    languagePack[1] = 5;
    languagePack[2] = 6;
    modeAnswer = traits.modeAnswer;
    if (shape == HidShape::Report62) {
        const std::string name = otherHidFactoryName(code);
        setKeyBytes62(traits.nameKey, std::vector<uint8_t>(name.begin(), name.end()));
        for (int i = 0; i < 3; ++i) {
            const std::string dial = otherHidFactorySpeedDial(i);
            setKeyBytes62(static_cast<uint8_t>(traits.speedDialKey + i),
                          std::vector<uint8_t>(dial.begin(), dial.end()));
        }
        std::vector<uint8_t> fm;
        // Words are split low byte first here, so 0x66E9 is stored as E9 66. The word keys of the
        // larger reports travel high byte first.
        for (uint16_t w : hidFactoryFmBlock()) {
            fm.push_back(static_cast<uint8_t>(w & 0xFF));
            fm.push_back(static_cast<uint8_t>(w >> 8));
        }
        setKeyBytes62(traits.fmKey, fm);
        // The 62-byte shape ends here, so qccMesh has no effect on it.
        return;
    }
    setKeyText(traits.nameKey, otherHidFactoryName(code));
    setKeyWords(traits.fmKey, hidFactoryFmBlock());
    for (int i = 0; i < 3; ++i) {
        const auto words = speedDialWords(otherHidFactorySpeedDial(i));
        setKeyWords(static_cast<uint8_t>(traits.speedDialKey + i), words);
    }
    if (traits.qccMesh) {
        mesh_ = std::make_shared<HidSimDevice>(0x3160, HidShape::Report65);
        const uint8_t meshVersion[4] = {3, 2, 1, 9};
        std::copy(std::begin(meshVersion), std::end(meshVersion), mesh_->version);
    }
}

void HidOtherFamilyHeadset::handleCommand(const HidSimRequest& request, HidSimReply& reply) {
    if (shape == HidShape::Report1023) {
        switch (request.command) {
        case 0x12: reply.ok({modeAnswer}); return;
        case 0x1A: reply.ok({fmAnswer}); return;
        case 0x1B: reply.ok({motionAnswer}); return;
        case 0x0F:
            if (mesh_ && !meshNeverAppears && hub() && !mesh_->plugged()) {
                meshExposed_ = true;
                hub()->replug(mesh_, meshDelayMs);
            }
            reply.ok();
            // The order matters: thenRun() ties the unplug to the last queued message, so the host
            // can still read the answer. Called before ok(), it would run as soon as the write
            // ends.
            if (leavesWithModule && hub()) reply.thenRun([this] { hub()->unplug(*this); });
            return;
        default: break;
        }
    }
    // Works once: the key is reset to -1, which no byte equals, so a repeated read is answered
    // normally.
    if (shape == HidShape::Report62 && request.command == 0x03 && request.bytes.size() > 3 &&
        request.bytes[3] == silentKey62) {
        silentKey62 = -1;
        return;  // nothing queued: the host's poll runs out
    }
    HidSimDevice::handleCommand(request, reply);
}

std::shared_ptr<HidOtherFamilyHeadset> addOtherHidHeadset(HidSimHub& hub, uint16_t code, const OtherHidTraits& traits,
                                                          HidFirmware firmware) {
    auto headset = std::make_shared<HidOtherFamilyHeadset>(code, traits, firmware);
    hub.add(headset);
    if (headset->meshModule()) {
        hub.add(headset->meshModule());
        hub.unplug(*headset->meshModule());
    }
    return headset;
}

}  // namespace vl::sim
