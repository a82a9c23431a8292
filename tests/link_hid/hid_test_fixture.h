#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/hid_link.h"
#include "link/link_log.h"
#include "sim/hid_sim.h"
#include "sim/virtual_clock.h"

// A virtual clock, a simulated hub installed as the HID backend, and the
// link's debug lines captured. The case uses the link as a worker does,
// holding the link session on its own thread; a case that starts workers of
// its own lets it go first.
class HidLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        vl::setLinkLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        if (!session) session.emplace();
        bt_hid_close();
        vl::setLinkLogSink({});
        vl::resetHidOpenCodes();
    }

    // Plugs a headset in and opens it into slot 0.
    template <class Device = vl::sim::HidSimDevice>
    std::shared_ptr<Device> plugAndOpen(uint16_t productId, vl::sim::HidShape shape = vl::sim::HidShape::Report1023) {
        auto device = hub.emplace<Device>(productId, shape);
        int code = 0;
        char text[kBtHidTextSize] = {};
        EXPECT_EQ(bt_hid_open_any(code, text), 0);
        return device;
    }

    // Opens whatever the widened open set finds.
    int bt_hid_open_any(int& code, char* text) {
        std::vector<uint16_t> all;
        for (const auto& e : enumerate()) all.push_back(e.productId);
        vl::setHidOpenCodes(all.data(), all.size());
        const int r = bt_hid_open(&code, text, kBtHidTextSize);
        vl::resetHidOpenCodes();
        return r;
    }

    std::vector<vl::HidDeviceInfo> enumerate() {
        std::vector<vl::HidDeviceInfo> list;
        hub.enumerate(list);
        return list;
    }

    bool logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    uint64_t now() { return clock->nowMs(); }

    std::optional<vl::LinkSession> session{std::in_place};
    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    std::vector<std::string> lines;
};

inline bt_hid_command_report makeCommand(uint8_t command, std::initializer_list<uint8_t> args = {}) {
    bt_hid_command_report report{};
    report[0] = kBtHidReportId;
    report[1] = command;
    std::copy(args.begin(), args.end(), report.begin() + 2);
    return report;
}

inline bt_hid_command_report_62 makeCommand62(uint8_t command, std::initializer_list<uint8_t> args = {}) {
    bt_hid_command_report_62 report{};
    report[0] = kBtHidReportId;
    report[2] = command;
    std::copy(args.begin(), args.end(), report.begin() + 3);
    return report;
}

inline bt_hid_command_report_65 makeCommand65(uint8_t command, std::initializer_list<uint8_t> args = {}) {
    bt_hid_command_report_65 report{};
    report[0] = kBtHidReportId;
    report[1] = command;
    std::copy(args.begin(), args.end(), report.begin() + 2);
    return report;
}
