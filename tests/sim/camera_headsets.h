#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sim/camera_volume_sim.h"
#include "sim/update_airoha.h"
#include "sim/update_single_module.h"

// The cameras built into the simulated headsets, and the headsets that carry
// them: each family's command hook (handleBlockCommand of the block-writer
// base) answers the camera commands (switch on 0x20, off 0x21, state 0x22)
// and hands every other command to the family it derives from.
//
//   vl::sim::CameraVolumeSim volumes;
//   auto camera = std::make_shared<vl::sim::SimCamera>(volumes.addCard(0x5510));
//   camera->acceptFirmware(block, 2, 5);       // the file it takes, and the version it then runs
//   auto unit = hub.emplace<vl::sim::CameraSingleModuleHeadset>(0x5510, camera);
//
// A camera switched on starts (its state reads on after `startMs`) and its
// card mounts after the card's delay; switched off, its card unmounts. On a
// start after having been off it takes the file under its final name when
// that file holds the firmware it accepts: it then runs the new version,
// which its card's version file and its version reply show.
namespace vl::sim {

class SimCamera {
public:
    explicit SimCamera(std::shared_ptr<CameraCard> card);

    CameraCard& card() { return *card_; }
    std::shared_ptr<CameraCard> cardPtr() const { return card_; }

    // ---- behaviour
    uint64_t startMs = 2000;          // from switch-on to the state reading on
    bool neverStarts = false;         // stays off whatever it is told
    bool ignoresOff = false;          // acknowledges "off" and stays on
    uint64_t selfOffAfterTakeMs = 0;  // goes off by itself that long after taking a file (0: never)
    // True refuses the command (a status error): the test's own fault plan.
    std::function<bool(uint8_t command)> refuse;

    // The version it runs, shown in its card's version file (when the product has one).
    void setVersion(int major, int minor);
    int major() const;
    int minor() const;
    // The file it takes from its card, and the version that file carries.
    void acceptFirmware(std::string finalName, std::vector<uint8_t> bytes, int major, int minor);

    // ---- the HID side (the families call these)
    void switchOn();
    void switchOff();
    bool on();       // switched on (a self-off that fell due applied)
    bool started();  // on, and the start time has passed
    bool refuses(uint8_t command);

    // ---- what happened
    std::vector<std::vector<uint8_t>> taken() const;  // files taken, in order
    int switchOns() const;
    int switchOffs() const;

private:
    void applySelfOff();  // under m_
    void writeVersionFile();

    mutable std::mutex m_;
    std::shared_ptr<CameraCard> card_;
    bool on_ = false;
    uint64_t onAtMs_ = 0;
    uint64_t selfOffAtMs_ = 0;
    int major_ = 1, minor_ = 0;
    std::string acceptedName_;
    std::vector<uint8_t> accepted_;
    int acceptedMajor_ = 0, acceptedMinor_ = 0;
    std::vector<std::vector<uint8_t>> taken_;
    int ons_ = 0, offs_ = 0;
};

// The camera commands of the 1023-byte families: switch on 0x20, off 0x21,
// state 0x22 with [3] 1 on (started), 0 off. False for any other command.
bool answerCameraCommand(SimCamera& camera, const HidSimRequest& request, HidSimReply& reply);

// A single-module headset with a camera (1023-byte reports): state reply [3]
// 1 on (started), 0 off.
class CameraSingleModuleHeadset : public SingleModuleHeadset {
public:
    CameraSingleModuleHeadset(uint16_t productId, std::shared_ptr<SimCamera> camera);
    SimCamera& camera() { return *camera_; }

protected:
    void handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) override;

private:
    std::shared_ptr<SimCamera> camera_;
};

// An Airoha headset with a camera whose block of type 2 goes to the card
// (62-byte reports): state reply [4] 1 while the camera is starting; the
// version query of type 2 answers the camera's major and minor in [4][5].
class CameraAirohaHeadset : public AirohaHeadset {
public:
    CameraAirohaHeadset(uint16_t productId, std::shared_ptr<SimCamera> camera);
    SimCamera& camera() { return *camera_; }

protected:
    void handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) override;

private:
    std::shared_ptr<SimCamera> camera_;
};

// The Airoha headset with a camera module (62-byte reports): state reply [4]
// 1 once the camera is ready; switching the camera off makes the headset
// leave the bus and come back `cameraOffReturnMs` later; the loader after the
// camera block reports DFU result 1 only when the camera took its file.
class CameraModuleHeadset : public AirohaHeadset {
public:
    CameraModuleHeadset(uint16_t productId, std::shared_ptr<SimCamera> camera);
    SimCamera& camera() { return *camera_; }
    uint64_t cameraOffReturnMs = 2000;

protected:
    void handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) override;

private:
    std::shared_ptr<SimCamera> camera_;
    std::size_t takenAtLastLoader_ = 0;
    std::size_t blocksAtLastLoader_ = 0;
};

}  // namespace vl::sim
