#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sim/hid_sim.h"

// The seven HID headsets the manager opens, modelled by family on top of
// HidSimDevice: what their key store holds out of the factory and how the two
// mesh products expose their mesh module.
//
//   vl::sim::HidSimHub hub;
//   auto vk46 = vl::sim::addHidHeadset(hub, 0x5623, {1, 1});
//   ... recognition ... vk46->keyWords(0x15) is the FM block the headset holds.
//
// Keys (command 0x03 reads, 0x04 writes, 16-bit words):
//   0x1D name (word 0 = 0, then one character per word)     every product
//   0x04 settings words: ten for the word-list products (0x3170, 0x3217,
//        0x321D; word 4 bits 0-3 the speaker accessory of 0x3217), two for
//        the switch-word products (0x5622, 0x5623, 0x5624, 0x6400)
//   0x03 smart volume, two words                             0x5622, 0x5624
//   0x14 VOX sensitivity, two words              0x6400; the others from 1.1
//   0x15 FM radio block, 15 words                            every product
//   0x5A-0x5C speed dials, one character per word from word 0
// Command 0x50 on 0x3170 / 0x3217 plugs in the mesh module (0x3120 with
// 1023/67 reports, 0x3220 with 62-byte reports on usage page 0xFF00) after
// `meshDelayMs`; the main unit stays on the bus.
namespace vl::sim {

enum class HidFamily {
    WordList,             // 0x3170, 0x321D
    WordListSpeakerType,  // 0x3217
    SwitchWord,           // 0x5622, 0x5623, 0x5624, 0x6400
};

struct HidFirmware {
    uint8_t major = 1;
    uint8_t minor = 1;
    uint8_t secondaryType = 0;
    uint8_t secondary = 0;
};

// The seven codes, in the order of the link's open set.
const std::vector<uint16_t>& hidHeadsetCodes();
HidFamily hidFamilyOf(uint16_t code);
// What the headset's name key holds out of the factory (not the manager's
// default name, so a test can tell a read name from a default one).
std::string hidFactoryName(uint16_t code);
// The FM block the headsets hold out of the factory.
std::vector<uint16_t> hidFactoryFmBlock();
// Puts what a headset of `code` holds out of the factory into `device`:
// versions, language pack, Bluetooth address and the keys above. A code
// outside the seven gets the word-list keys.
void setHidFactoryState(HidSimDevice& device, uint16_t code, HidFirmware firmware);

class HidFamilyHeadset : public HidSimDevice {
public:
    HidFamilyHeadset(uint16_t code, HidFirmware firmware);

    HidFamily family() const { return family_; }
    // The mesh module of 0x3170 / 0x3217 (null for the others); its version
    // is what the recognition reads as chip 02.
    const std::shared_ptr<HidSimDevice>& meshModule() const { return mesh_; }
    bool meshExposed() const { return meshExposed_.load(); }
    // 0x50 answers but never brings the module up.
    bool meshNeverAppears = false;
    uint64_t meshDelayMs = 500;

    void handleCommand(const HidSimRequest& request, HidSimReply& reply) override;

private:
    HidFamily family_;
    std::shared_ptr<HidSimDevice> mesh_;
    std::atomic<bool> meshExposed_{false};
};

// Plugs a headset of `code` with `firmware` into the hub.
std::shared_ptr<HidFamilyHeadset> addHidHeadset(HidSimHub& hub, uint16_t code, HidFirmware firmware = {});

// The words of a text as a speed-dial key holds it (one character per word).
std::vector<uint16_t> speedDialWords(const std::string& text);

}  // namespace vl::sim
