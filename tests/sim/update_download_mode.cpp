/*
 * Models two ways into download mode over HID. DownloadEntryHeadset stays a HID device and gates
 * its flash commands with a flag that the entry command sets and the loader clears;
 * DownloadModeHidHeadset leaves the hub and, after a delay on the virtual clock, plugs a DFU tap
 * into the USB bus. Both queue the switch with thenRun, so that a reply can go out first, and keep
 * their counters under a mutex.
 */
#include "sim/update_download_mode.h"

#include "link/hid_catalogue.h"

namespace vl::sim {

DownloadEntryHeadset::DownloadEntryHeadset(uint16_t productId) : SingleModuleHeadset(productId) {}

bool DownloadEntryHeadset::inDownloadMode() const {
    std::lock_guard l(m_);
    return downloadMode_;
}

int DownloadEntryHeadset::entryCommands() const {
    std::lock_guard l(m_);
    return entries_;
}

int DownloadEntryHeadset::refusedOutsideDownloadMode() const {
    std::lock_guard l(m_);
    return refused_;
}

void DownloadEntryHeadset::handleBlockCommand(const HidSimRequest& request, HidSimReply& reply) {
    bool downloadMode = false;
    {
        std::lock_guard l(m_);
        // Copied so that the base handler below runs without the lock. In download mode an entry
        // command is not counted and goes to the base as well.
        downloadMode = downloadMode_;
        if (!downloadMode && request.command == hid::cmd::kEnterDownloadMode) ++entries_;
    }
    if (!downloadMode) {
        switch (request.command) {
        case hid::cmd::kEnterDownloadMode:
            if (answersEntry || !entersDownloadMode) reply.ok();
            if (!entersDownloadMode) return;
            reply.thenRun([this] {
                {
                    std::lock_guard l(m_);
                    // Set before re-enumeration, so the headset already accepts flash commands
                    // when it returns.
                    downloadMode_ = true;
                }
                if (hub())
                    hub()->reenumerate(shared_from_this(), downloadModeCode != 0 ? downloadModeCode : productId(),
                                       entryMs);
            });
            return;
        case hid::cmd::kErase:
        case hid::cmd::kWriteChunk:
        case hid::cmd::kVerify:
        case hid::cmd::kStartLoader: {
            std::lock_guard l(m_);
            ++refused_;
            reply.status(2);
            return;
        }
        default: break;
        }
    }
    SingleModuleHeadset::handleBlockCommand(request, reply);
}

void DownloadEntryHeadset::restartAfterLoader() {
    {
        std::lock_guard l(m_);
        // Cleared before the restart, so the headset comes back refusing flash commands until the
        // next entry.
        downloadMode_ = false;
    }
    SingleModuleHeadset::restartAfterLoader();
}

DownloadModeHidHeadset::DownloadModeHidHeadset(uint16_t productId, VirtualClock& clock, UsbSimBus& bus,
                                               std::shared_ptr<DfuTap> downloadMode)
    : HidSimDevice(productId), clock_(clock), bus_(bus), downloadMode_(std::move(downloadMode)) {}

int DownloadModeHidHeadset::switchCommands() const {
    std::lock_guard l(m_);
    return switches_;
}

int DownloadModeHidHeadset::downloadModeId() const {
    std::lock_guard l(m_);
    return downloadModeId_;
}

void DownloadModeHidHeadset::handleCommand(const HidSimRequest& request, HidSimReply& reply) {
    if (request.command != hid::cmd::kEnterDownloadMode) return HidSimDevice::handleCommand(request, reply);
    {
        std::lock_guard l(m_);
        ++switches_;
    }
    if (answersSwitch || !switches) reply.ok();
    if (!switches) return;
    reply.thenRun([this] {
        if (hub()) hub()->unplug(*this);
        // The callback holds a plain this, so the headset must still exist when the clock reaches
        // this time.
        clock_.schedule(appearAfterMs, [this] {
            const int id = DfuTap::plug(bus_, downloadMode_);
            // Taken only after plugging, so the bus is not called under the lock.
            std::lock_guard l(m_);
            downloadModeId_ = id;
        });
    });
}

}  // namespace vl::sim
