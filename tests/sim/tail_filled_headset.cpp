/*
 * Answers a key read with a hand-built raw report; short requests and other commands go to
 * HidSimDevice, and a missing key gets status 2.
 */
#include "sim/tail_filled_headset.h"

#include <algorithm>
#include <vector>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"

namespace vl::sim {

void TailFilledHeadset::handleCommand(const HidSimRequest& request, HidSimReply& reply) {
    if (request.command != hid::cmd::kKeyRead || request.bytes.size() < 3) {
        HidSimDevice::handleCommand(request, reply);
        return;
    }
    const uint8_t key = request.bytes[2];
    if (!hasKey(key)) {
        reply.status(2);
        return;
    }
    std::vector<uint16_t> words = keyWords(key);
    // Keeps the words inside the report after its five leading bytes: 67 bytes leave room for (67
    // - 5) / 2 = 31 words.
    words.resize(std::min<size_t>(words.size(), (kBtHidStatusReportSize - 5) / 2));
    std::vector<uint8_t> report(kBtHidStatusReportSize, fill);
    report[0] = statusReportId;
    report[1] = uint8_t(request.command);
    report[2] = 0;
    report[3] = key;
    // A claimed count changes only this byte, not how many words follow.
    report[4] = claimedCount.value_or(uint8_t(words.size()));
    for (size_t i = 0; i < words.size(); ++i) {
        report[5 + 2 * i] = uint8_t(words[i] >> 8);
        report[6 + 2 * i] = uint8_t(words[i] & 0xFF);
    }
    reply.raw(std::move(report));
}

}  // namespace vl::sim
