#pragma once
// One run of the CSR-era USB DFU procedure, whose stages stand in files of
// their own: procedure_csr_dfu.cpp (the run, its exits and lines, the open and
// identity, the backup and write entry, the key fix-ups, the device helpers),
// procedure_csr_dfu_image.cpp (the DFU file), procedure_csr_dfu_detach.cpp
// (the DFU stage: every device of the unit into its loader),
// procedure_csr_dfu_download.cpp (the blocks, the settling and the final
// block) and procedure_csr_dfu_return.cpp (the reboot and the headset's
// return).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "link/clock.h"
#include "link/dfu.h"
#include "update/engine/procedure_csr_dfu.h"
#include "update/engine/update_worker.h"

namespace vl::csr_dfu {

// The USB DFU states a GETSTATUS reply names (bState).
enum : uint8_t {
    kAppIdle = 0,
    kAppDetach = 1,
    kDfuIdle = 2,
    kDfuDnBusy = 4,
    kDfuDnloadIdle = 5,
    kDfuManifestSync = 6,
    kDfuManifest = 7,
    kDfuManifestWaitReset = 8,
    kDfuError = 10,
};

// The 6-byte GETSTATUS reply.
struct DfuStatus {
    std::array<uint8_t, 6> bytes{};
    uint8_t bStatus() const { return bytes[0]; }
    uint32_t pollMs() const { return uint32_t(bytes[1]) | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]) << 16; }
    uint8_t bState() const { return bytes[4]; }
};

struct DfuDevice {
    bt_dfu_device device;
    bt_dfu_handle handle;
    int interface = -1;
    DfuStatus status;
    bool idle = false;
    int blocks = 0;
};

// A status line's tag with its numbers filled in.
std::string tag(const char* format, int a);
std::string tag(const char* format, int a, int b);
std::string tag(const char* format, int a, int b, int c);

class CsrDfuRun {
public:
    CsrDfuRun(UpdateWorker& w, std::string path, const CsrDfuLimits& limits)
        : w_(w), s_(w.shared()), path_(std::move(path)), limits_(limits), target_(w.deviceTarget()) {}
    ~CsrDfuRun();

    void run();

private:
    enum class Exit { FailureExit, Finish, ReleasePasses };

    // ---------------------------------------------------------------- exits and lines

    bool end(Exit how);
    bool fail(const std::function<std::string(int)>& text, const std::string& t, Exit how);

    // A text of the page, in every language of the status lines.
    using TextOp = std::string (UpdateWorkerTexts::*)(int) const;
    std::function<std::string(int)> text(TextOp op) const {
        return [this, op](int i) { return (w_.texts().*op)(i); };
    }

    int language() const { return w_.app().state().languageManager.load(); }

    void openBox(const std::optional<std::string>& message, int size);
    bool boxOpen();
    void closeBox();

    static void sleepMs(uint64_t ms) { clock().sleepMs(ms); }

    // ---------------------------------------------------------------- A. open and identify

    bool identify();

    // ---------------------------------------------------------------- B. image

    std::size_t tryLoad(int recognized, int code);
    bool rejectImage(const char* message);
    bool splitCameraContainer();
    bool loadImage();

    // ---------------------------------------------------------------- C. backup and write entry

    bool backupAndEnter();

    // ---------------------------------------------------------------- D. key fix-ups

    void fixKeysAndHandOver();

    // ---------------------------------------------------------------- constants by target

    bool twoDevices() const { return target_ == kCsrDfuTwoDeviceUnit; }
    int base() const { return twoDevices() ? 8 : 5; }
    int span() const { return twoDevices() ? 16 : 11; }
    int endOfDownload() const { return twoDevices() ? 24 : 16; }
    int settleSpan() const { return twoDevices() ? 76 : 84; }
    int ceiling() const { return twoDevices() ? 90 : 99; }

    // ---------------------------------------------------------------- device helpers

    bool getStatus(DfuDevice& d, int interface);
    uint32_t pollMs(const DfuDevice& d) const { return std::min(d.status.pollMs(), limits_.maxPollMs); }
    void closeHandle(DfuDevice& d);
    void dropAll();
    bool releaseResetClose(DfuDevice& d, int interface);
    void releasePasses();

    // ---------------------------------------------------------------- E. DFU stage

    bool countDfuDevices(std::vector<bt_dfu_device>& list);
    bool enumerate();
    bool dfuStage();
    int openAndPrepare();

    // ---------------------------------------------------------------- F. detach and wait for DFU mode

    int detachAndWait();
    int waitForDfuMode(uint16_t vendor, std::vector<bt_dfu_device>& collected);
    int openReturned(const std::vector<bt_dfu_device>& collected);

    // ---------------------------------------------------------------- G. download

    bool pollWhile(DfuDevice& d, std::initializer_list<uint8_t> passing, bool& requestFailed);
    bool waitNotBusy(DfuDevice& d, bool& requestFailed);
    bool download();

    // ---------------------------------------------------------------- H. settling and final block

    bool settleAndFinalBlock();

    // ---------------------------------------------------------------- I. time-based stage and reboot

    void rebootDevices();

    // ---------------------------------------------------------------- J. the headset's return

    int openAndReset(int mode, bool request7);
    void waitForCameraProductReturn();
    void waitForReturn();
    bool readReturnedVersion();

    UpdateWorker& w_;
    UpdateWorkerShared& s_;
    std::string path_;  // the camera product's DFU part once split
    const CsrDfuLimits limits_;
    const int target_;
    int n_ = 0;
    int firstCode_ = 0;
    // The code the accepted DFU file is named for.
    int fileCode_ = 0;
    std::size_t size_ = 0;  // the DFU file's bytes to send, in the frame's image
    std::vector<DfuDevice> devices_;
    uint64_t boxTicket_ = 0;
    bool cameraHandedOver_ = false;
    // Claims of returned DFU devices that failed in this run: a third one
    // ends it. An earlier run's failures say nothing of this headset.
    int claimFailures_ = 0;
};

}  // namespace vl::csr_dfu
