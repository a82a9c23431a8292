#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "sim/hid_families.h"
#include "sim/hid_sim.h"

// The HID headsets of the families beyond the seven the manager opens, as
// far as recognition sees them (tests reach them by widening the link's open
// set with vl::setHidOpenCodes).
//
//   vl::sim::HidSimHub hub;
//   auto h = vl::sim::addOtherHidHeadset(hub, 0x6A02, {HidShape::Report62, 0x02, 0x05}, {2, 3});
//   const uint16_t codes[] = {0x6A02};
//   vl::setHidOpenCodes(codes, 1);
//
// By report shape: 62-byte products keep name and speed dials as payload
// text, 1023/67 products one character per word. Command 0x12 answers `modeAnswer` in status byte 3, 0x1A
//    `fmAnswer`, 0x1B `motionAnswer`. Command 0x0F on the QCC mesh products
//    plugs in their 65-byte mesh module (0x3160) after `meshDelayMs`.
namespace vl::sim {

// What the name key holds out of the factory (never the manager's default).
std::string otherHidFactoryName(uint16_t code);
// The factory speed dials (index 0..2).
std::string otherHidFactorySpeedDial(int index);
// How a product keeps what recognition reads, as the test states it (the
// model does not take it from the code under test).
struct OtherHidTraits {
    HidShape shape = HidShape::Report1023;
    uint8_t nameKey = 0x1D;       // 1023/67: 0x3C or 0x1D; 62-byte: 0x02
    uint8_t speedDialKey = 0x5A;  // first of three: 0x37, 0x5A or (62-byte) 0x05
    uint8_t modeAnswer = 0;       // command 0x12, status byte 3
    bool qccMesh = false;         // command 0x0F plugs in a 65-byte module 0x3160
    uint8_t fmKey = 0x15;         // the FM block (hidFactoryFmBlock): 0x15, 0x44 or (62-byte) 0x08
};

class HidOtherFamilyHeadset : public HidSimDevice {
public:
    HidOtherFamilyHeadset(uint16_t code, const OtherHidTraits& traits, HidFirmware firmware);

    uint8_t modeAnswer = 0;
    uint8_t fmAnswer = 1;
    uint8_t motionAnswer = 1;
    // The QCC mesh module (null for other products); its version is chip 02.
    const std::shared_ptr<HidSimDevice>& meshModule() const { return mesh_; }
    bool meshNeverAppears = false;
    // The main unit leaves the bus once it has answered 0x0F (and never returns).
    bool leavesWithModule = false;
    // 62-byte shape: the next read of this key is never answered (-1: none).
    int silentKey62 = -1;
    uint64_t meshDelayMs = 500;
    bool meshExposed() const { return meshExposed_.load(); }

    void handleCommand(const HidSimRequest& request, HidSimReply& reply) override;

private:
    std::shared_ptr<HidSimDevice> mesh_;
    std::atomic<bool> meshExposed_{false};
};

// Plugs a headset of `code` into the hub (its mesh module listed, unplugged).
std::shared_ptr<HidOtherFamilyHeadset> addOtherHidHeadset(HidSimHub& hub, uint16_t code, const OtherHidTraits& traits,
                                                          HidFirmware firmware = {});

}  // namespace vl::sim
