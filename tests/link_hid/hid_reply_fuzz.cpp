// Arbitrary headset replies against every exchange shape: whatever a headset
// sends, an exchange ends (1 or 0) without reading or writing outside the
// reports and the caller's buffers.
//
// Input: [shape/exchange selector] [chunk size] then replies, each as
// [flags] [length] [bytes...]; flags bit 0 makes the first chunk of a 62-byte
// reply claim the length in the next byte instead of its own.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "link/hid_link.h"
#include "sim/hid_sim.h"
#include "sim/virtual_clock.h"

namespace {

struct Scripted : vl::sim::HidSimDevice {
    using HidSimDevice::HidSimDevice;
    struct Reply {
        std::vector<uint8_t> bytes;
        int claimedLength = -1;
    };
    std::vector<Reply> replies;
    size_t next = 0;
    void handleCommand(const vl::sim::HidSimRequest&, vl::sim::HidSimReply& reply) override {
        // One command may draw several replies (busy, then the answer).
        while (next < replies.size()) {
            const Reply& r = replies[next++];
            reply.raw(r.bytes);
            reply.messages().back().chunkLengthOverride = r.claimedLength;
            if (r.bytes.size() < 3 || r.bytes[shape == vl::sim::HidShape::Report62 ? 1 : 2] != 1) break;
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int selector = data[0] % 7;
    const vl::sim::HidShape shape = selector < 3   ? vl::sim::HidShape::Report1023
                                    : selector < 6 ? vl::sim::HidShape::Report62
                                                   : vl::sim::HidShape::Report65;
    vl::LinkSession session;  // one input is one worker's use of the link
    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    auto device = hub.emplace<Scripted>(0x5623, shape);
    device->latencyMs = 0;
    device->logRequests = false;
    device->chunkSize = 1 + data[1] % 60;
    for (size_t i = 2; i + 1 < size;) {
        Scripted::Reply r;
        const uint8_t flags = data[i++];
        if ((flags & 1) && i < size) r.claimedLength = data[i++];
        const size_t n = i < size ? data[i++] : 0;
        const size_t take = n < size - i ? n : size - i;
        r.bytes.assign(data + i, data + i + take);
        i += take;
        device->replies.push_back(std::move(r));
    }

    int code = 0;
    char text[kBtHidTextSize];
    if (bt_hid_open(&code, text, sizeof text) != 0) return 0;
    switch (selector) {
    case 0: {
        bt_hid_command_report command{};
        command[0] = 1;
        command[1] = 0x03;
        command[2] = 0x1D;
        bt_hid_status_report status{};
        if (bt_hid_exchange(0, command, status) == 1) {
            bt_hid_swap_status_words(status);
            uint16_t words[31];
            vl::hidKeyReadWords(status, words, 31);
        }
        break;
    }
    case 1: {
        bt_hid_command_report command{};
        command[0] = 1;
        command[1] = 0x06;
        bt_hid_send_command(0, command);
        bt_hid_wait_status(0);
        break;
    }
    case 2: {
        bt_hid_command_report command{};
        command[0] = 1;
        command[1] = 0x01;
        bt_hid_status_report status{};
        bt_hid_exchange_retry(0, command, status, 3);
        break;
    }
    case 3: {
        bt_hid_command_report_62 command{};
        command[0] = 1;
        command[2] = 0x01;
        bt_hid_reply_62 reply{};
        bt_hid_request_62(0, command, reply);
        break;
    }
    case 4: {
        bt_hid_command_report_62 command{};
        command[0] = 1;
        command[2] = 0x05;
        bt_hid_reply_62 reply{};
        reply[1] = static_cast<uint8_t>(size);
        bt_hid_exchange_62(0, command, reply, 50);
        break;
    }
    case 5: {
        bt_hid_command_report_62 command{};
        command[0] = 1;
        command[2] = 0x03;
        bt_hid_send_command_62(0, command);
        bt_hid_reply_62 reply{};
        reply[1] = 255;
        bt_hid_read_reply_62(0, reply, 30);
        break;
    }
    default: {
        bt_hid_command_report_65 command{};
        command[0] = 1;
        command[1] = 0x01;
        bt_hid_status_report_65 status{};
        bt_hid_exchange_65(0, command, status);
        break;
    }
    }
    bt_hid_close();
    return 0;
}
