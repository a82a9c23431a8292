/*
 * Models a camera that takes firmware from its card when it starts, and headsets that turn HID
 * commands into calls on it. A camera command meets the refusal hook first, then switches or
 * queries the shared SimCamera; other commands go on to the base family. Camera state sits behind
 * m_, and a due self-off is applied when a call looks at the state, not by a timer. acceptFirmware
 * has to come before the switch-on that should take the file.
 */
#include "sim/camera_headsets.h"

#include "link/clock.h"
#include "link/hid_catalogue.h"
#include "products/camera_products.h"

namespace vl::sim {
namespace {

constexpr uint8_t kRefused = 2;
constexpr uint8_t kCameraBlockType = 2;

}  // namespace

// ------------------------------------------------------------------ camera

SimCamera::SimCamera(std::shared_ptr<CameraCard> card) : card_(std::move(card)) { writeVersionFile(); }

void SimCamera::setVersion(int major, int minor) {
    {
        std::lock_guard l(m_);
        major_ = major;
        minor_ = minor;
    }
    // Runs after the lock is released, because writeVersionFile locks m_ itself and std::mutex is
    // not recursive.
    writeVersionFile();
}

int SimCamera::major() const {
    std::lock_guard l(m_);
    return major_;
}
int SimCamera::minor() const {
    std::lock_guard l(m_);
    return minor_;
}

// Only records what to look for; the card is not read until the next switch-on from off. An empty
// name means no file is taken.
void SimCamera::acceptFirmware(std::string finalName, std::vector<uint8_t> bytes, int major, int minor) {
    std::lock_guard l(m_);
    acceptedName_ = std::move(finalName);
    accepted_ = std::move(bytes);
    acceptedMajor_ = major;
    acceptedMinor_ = minor;
}

void SimCamera::writeVersionFile() {
    int major = 0, minor = 0;
    {
        std::lock_guard l(m_);
        major = major_;
        minor = minor_;
    }
    // Version 2.5 is written as the line "2.5.7"; a product without an entry gets no file.
    if (const auto* files = vl::cameraFirmwareFilesFor(card_->product()))
        card_->writeText(std::string(files->versionFile), std::to_string(major) + "." + std::to_string(minor) + ".7\n");
}

// Takes the card's mutex while m_ is held, so card code must not call back into the camera. A
// deadline of 0 means none is pending.
void SimCamera::applySelfOff() {
    if (selfOffAtMs_ != 0 && vl::clock().nowMs() >= selfOffAtMs_) {
        selfOffAtMs_ = 0;
        on_ = false;
        card_->unmount();
    }
}

void SimCamera::switchOn() {
    bool tookFile = false;
    {
        std::lock_guard l(m_);
        // Has to run before on_ is tested: with a self-off already due, on_ would still be true
        // and this switch-on would be dropped as a repeat.
        applySelfOff();
        if (neverStarts || on_) return;
        on_ = true;
        ++ons_;
        onAtMs_ = vl::clock().nowMs();
        // Starting, it takes a new firmware file it finds under its name.
        const bool newer = acceptedMajor_ != major_ || acceptedMinor_ != minor_;
        // Tests for a different version, not a higher one. Once the file is taken the versions
        // match, so later starts don't take it again.
        if (!acceptedName_.empty() && newer) {
            const auto file = card_->readFile(acceptedName_);
            // The whole content must match, so a truncated or altered copy is ignored and the old
            // version keeps running.
            if (file && *file == accepted_) {
                taken_.push_back(*file);
                major_ = acceptedMajor_;
                minor_ = acceptedMinor_;
                tookFile = true;
                // Counted from the switch-on: on at 10000 with a delay of 5000 goes off at 15000.
                if (selfOffAfterTakeMs != 0) selfOffAtMs_ = onAtMs_ + selfOffAfterTakeMs;
            }
        }
    }
    // Written before the mount is requested, so a volume that appears through this call already
    // shows the new version.
    if (tookFile) writeVersionFile();
    card_->mountAfter(card_->mountDelayMs);
}

void SimCamera::switchOff() {
    std::lock_guard l(m_);
    // Counts every request, even an ignored one or one that finds the camera off, whereas ons_
    // counts only real starts.
    ++offs_;
    if (ignoresOff) return;
    on_ = false;
    // A deadline left standing here could switch off the next run.
    selfOffAtMs_ = 0;
    card_->unmount();
}

bool SimCamera::on() {
    std::lock_guard l(m_);
    applySelfOff();
    return on_;
}

bool SimCamera::started() {
    std::lock_guard l(m_);
    applySelfOff();
    // Switched on at 5000 with startMs 2000, it reads as started from 7000 on.
    return on_ && vl::clock().nowMs() >= onAtMs_ + startMs;
}

bool SimCamera::refuses(uint8_t command) { return refuse && refuse(command); }

std::vector<std::vector<uint8_t>> SimCamera::taken() const {
    std::lock_guard l(m_);
    return taken_;
}
int SimCamera::switchOns() const {
    std::lock_guard l(m_);
    return ons_;
}
int SimCamera::switchOffs() const {
    std::lock_guard l(m_);
    return offs_;
}

// ------------------------------------------------------------------ 1023-byte family

CameraSingleModuleHeadset::CameraSingleModuleHeadset(uint16_t productId, std::shared_ptr<SimCamera> camera)
    : SingleModuleHeadset(productId), camera_(std::move(camera)) {}

bool answerCameraCommand(SimCamera& camera, const HidSimRequest& request, HidSimReply& reply) {
    const int command = request.command;
    if (command != hid::cmd::kCameraOn && command != hid::cmd::kCameraOff && command != hid::cmd::kCameraStatus)
        return false;
    const uint8_t state = camera.started() ? 1 : 0;
    // A refused state query still carries a state byte: a host must not read it.
    if (camera.refuses(uint8_t(command))) {
        reply.status(kRefused,
                     command == hid::cmd::kCameraStatus ? std::vector<uint8_t>{state} : std::vector<uint8_t>{});
        return true;
    }
    if (command == hid::cmd::kCameraOn) camera.switchOn();
    if (command == hid::cmd::kCameraOff) camera.switchOff();
    if (command == hid::cmd::kCameraStatus)
        reply.ok({state});
    else
        reply.ok();
    return true;
}

void CameraSingleModuleHeadset::handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) {
    // When the helper returns false it has not touched the reply, so the base class can still fill
    // it in.
    if (!answerCameraCommand(*camera_, request, reply)) SingleModuleHeadset::handleBlockCommand(request, reply);
}

// ------------------------------------------------------------------ 62-byte families

CameraAirohaHeadset::CameraAirohaHeadset(uint16_t productId, std::shared_ptr<SimCamera> camera)
    : AirohaHeadset(productId), camera_(std::move(camera)) {}

void CameraAirohaHeadset::handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) {
    const int command = request.command;
    // A request too short to carry a parameter counts as type 0, so its version query goes to the
    // base family and not to the camera.
    const uint8_t parameter = request.bytes.size() > 3 ? request.bytes[3] : 0;
    const bool cameraVersion = command == hid::cmd62::kVersion && parameter == kCameraBlockType;
    if (command != hid::cmd62::kCameraOn && command != hid::cmd62::kCameraOff && command != hid::cmd62::kCameraState &&
        !cameraVersion)
        return AirohaHeadset::handleBlockCommand(request, reply);
    if (camera_->refuses(uint8_t(command))) return reply.status(kRefused);
    if (command == hid::cmd62::kCameraOn) camera_->switchOn();
    if (command == hid::cmd62::kCameraOff) camera_->switchOff();
    if (command == hid::cmd62::kCameraState) {
        // True only between switch-on and startMs, so 0 stands for both off and ready.
        const bool starting = camera_->on() && !camera_->started();
        return reply.ok({uint8_t(starting ? 1 : 0)});
    }
    if (cameraVersion) return reply.ok({uint8_t(camera_->major()), uint8_t(camera_->minor()), 0, 0, 0});
    reply.ok();
}

CameraModuleHeadset::CameraModuleHeadset(uint16_t productId, std::shared_ptr<SimCamera> camera)
    : AirohaHeadset(productId), camera_(std::move(camera)) {}

void CameraModuleHeadset::handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) {
    const int command = request.command;
    if (command == hid::cmd62::kStartLoader) {
        // The loader reports success for a block written since the last one,
        // or for the camera's file once the camera took it.
        const std::size_t taken = camera_->taken().size(), blocksNow = blocks().size();
        const bool cameraTook = taken > takenAtLastLoader_;
        // A count above the mark means the list has at least one block, which makes back() valid.
        // Only the latest block's verified flag is looked at.
        const bool blockWritten = blocksNow > blocksAtLastLoader_ && blocks().back().verified;
        dfuResult = (cameraTook || blockWritten) ? 1 : 0;
        // Both marks move on every loader command, whatever its result, so a file or block counts
        // once: a second loader command with nothing new in between gets 0.
        takenAtLastLoader_ = taken;
        blocksAtLastLoader_ = blocksNow;
        return AirohaHeadset::handleBlockCommand(request, reply);
    }
    if (command != hid::cmd62::kCameraOn && command != hid::cmd62::kCameraOff && command != hid::cmd62::kCameraState)
        return AirohaHeadset::handleBlockCommand(request, reply);
    if (camera_->refuses(uint8_t(command))) return reply.status(kRefused);
    if (command == hid::cmd62::kCameraState) return reply.ok({uint8_t(camera_->started() ? 1 : 0)});
    if (command == hid::cmd62::kCameraOn) {
        camera_->switchOn();
        return reply.ok();
    }
    camera_->switchOff();
    reply.ok();
    // Copied now, so changing cameraOffReturnMs later does not affect this return.
    // shared_from_this requires the headset to be owned by a shared_ptr.
    const uint64_t back = cameraOffReturnMs;
    reply.thenRun([this, back] { hub()->reenumerate(shared_from_this(), productId(), back); });
}

}  // namespace vl::sim
