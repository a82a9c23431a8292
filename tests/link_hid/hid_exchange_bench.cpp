// One exchange through the link against a simulator that answers at once.
#include <benchmark/benchmark.h>

#include "link/hid_link.h"
#include "sim/hid_sim.h"
#include "sim/virtual_clock.h"

namespace {

template <vl::sim::HidShape Shape>
struct Bench {
    // Members are destroyed in reverse order after the destructor has closed the link, so the hub
    // and the clock are still there when bt_hid_close runs.
    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    std::shared_ptr<vl::sim::HidSimDevice> headset;
    Bench() {
        headset = hub.emplace<vl::sim::HidSimDevice>(Shape == vl::sim::HidShape::Report62 ? 0x5623 : 0x5622, Shape);
        // No simulated delay, so what is timed is the work of the link and the simulator.
        headset->latencyMs = 0;
        headset->logRequests = false;
        int code = 0;
        char text[kBtHidTextSize];
        // The result is not checked: without an open device the first exchange fails and reports
        // it through SkipWithError.
        bt_hid_open(&code, text, sizeof text);
    }
    ~Bench() { bt_hid_close(); }
};

void BM_Exchange1023(benchmark::State& state) {
    Bench<vl::sim::HidShape::Report1023> b;
    bt_hid_command_report command{};
    command[0] = 1;
    command[1] = 0x01;
    bt_hid_status_report status{};
    for (auto _ : state) {
        if (bt_hid_exchange(0, command, status) != 1) state.SkipWithError("exchange failed");
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(BM_Exchange1023);

void BM_Request62(benchmark::State& state) {
    Bench<vl::sim::HidShape::Report62> b;
    bt_hid_command_report_62 command{};
    // Byte 1 stays 0 because the link fills it in when it sends.
    command[0] = 1;
    command[2] = 0x03;
    command[3] = 2;
    bt_hid_reply_62 reply{};
    for (auto _ : state) {
        if (bt_hid_request_62(0, command, reply) != 1) state.SkipWithError("request failed");
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(BM_Request62);

}  // namespace
