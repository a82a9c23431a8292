#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "link/hid_backend.h"

// A HID device that takes a DFU download in feature reports: report 1
// carries DNLOAD blocks, report 2 answers GETSTATUS, report 3 carries
// CLRSTATUS (0x04) and request 0xFF. It checks block numbers and lengths,
// keeps what it was sent, and can be told to misbehave. One thread only.
namespace vl::sim {

class HidFeatureDfuDevice final : public HidHandle {
public:
    struct Sent {
        uint64_t timeMs;
        std::vector<uint8_t> bytes;
    };

    // ---- behaviour
    uint32_t pollTimeoutMs = 5;    // in every status report
    int busyPollsPerBlock = 1;     // dfuDNBUSY answers after each block before dfuDNLOAD-IDLE
    uint8_t initialStatus = 0;     // 10: errFIRMWARE until a CLRSTATUS
    bool clearStatusWorks = true;  // false: the error survives CLRSTATUS
    int errorAfterBlock = -1;      // status 10 once this block is in
    int failGetStatus = 0;         // so many status gets fail (-1: all)...
    int healthyGetsFirst = 0;      // ...after this many have succeeded
    int failSendAtBlock = -1;      // the send of this block fails (-1: none)
    bool failClearSend = false;
    bool shortStatus = false;     // status reports of 5 bytes
    uint8_t stateAfterClose = 2;  // dfuIDLE once the empty block is in

    // ---- what the host did
    std::vector<Sent> sent;  // every feature report sent (refused ones too)
    int statusGets = 0;
    std::vector<uint8_t> image;  // data of the blocks, in order
    std::vector<std::string> violations;
    bool closed = false;  // the empty block arrived

    // ---- output/input reports for the exchange (hid_dfu_exchange)
    std::vector<std::vector<uint8_t>> writes;
    std::deque<std::vector<uint8_t>> replies;  // handed out one per read, as due
    uint64_t replyDelayMs = 1;

    // HidHandle
    int write(const uint8_t* data, size_t length) override;
    int read(uint8_t* data, size_t length, int timeoutMs) override;
    int getInputReport(uint8_t*, size_t) override { return -1; }
    int getFeatureReport(uint8_t* data, size_t length) override;
    int sendFeatureReport(const uint8_t* data, size_t length) override;

private:
    uint8_t status_ = 0;
    uint8_t state_ = 2;
    int busyLeft_ = 0;
    int nextBlock_ = 0;
    bool started_ = false;
};

}  // namespace vl::sim
