#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dormant/bootloader_port.h"
#include "dormant/stm32_bootloader.h"
#include "sim/virtual_clock.h"
#include "stm32_sim.h"

namespace vl::sim {

using Bytes = std::vector<uint8_t>;

// A target of its own on its own simulated line, for tables of cases: the
// port is probed at once; connect() (or stm32_connect by hand) gives the handle.
struct LocalTarget {
    static constexpr const char* kPath = "/dev/ttyX";
    explicit LocalTarget(Stm32BootSim::Config config = {}) : target(std::make_shared<Stm32BootSim>(std::move(config))) {
        line = backend.add(kPath, target);
        port_settings s;
        s.device = kPath;
        if (port_probe_open(s, &port) != PORT_ERR_OK) ADD_FAILURE() << "probe failed";
    }
    ~LocalTarget() {
        stm32_disconnect(handle);
        port_close(port);
    }
    stm32_handle* connect() {
        handle = stm32_connect(port, true);
        if (!handle) ADD_FAILURE() << "connect failed";
        line->written.clear();
        return handle;
    }
    SimSerialBackend backend;
    std::shared_ptr<Stm32BootSim> target;
    std::shared_ptr<SimSerialLine> line;
    port_driver* port = nullptr;
    stm32_handle* handle = nullptr;
};

// A target on a simulated serial line, a probed port and (after connect()) a handle.
class Stm32Fixture : public ::testing::Test {
protected:
    static constexpr const char* kPath = "/dev/ttySIM0";

    void start(Stm32BootSim::Config config = {}) {
        target = std::make_shared<Stm32BootSim>(std::move(config));
        line = backend.add(kPath, target);
        port_settings s;
        s.device = kPath;
        ASSERT_EQ(port_probe_open(s, &port), PORT_ERR_OK);
    }
    void connect(bool init = true) {
        handle = stm32_connect(port, init);
        ASSERT_NE(handle, nullptr);
        line->written.clear();
    }
    void TearDown() override {
        stm32_disconnect(handle);
        port_close(port);
    }
    uint64_t now() { return clock->nowMs(); }

    ScopedVirtualClock clock;
    SimSerialBackend backend;
    std::shared_ptr<Stm32BootSim> target;
    std::shared_ptr<SimSerialLine> line;
    port_driver* port = nullptr;
    stm32_handle* handle = nullptr;
};

}  // namespace vl::sim
