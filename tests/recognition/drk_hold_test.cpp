// The hold probe of the two-module unit against the simulated modules: the
// hold command on both slots, the debug lines, and the slots closed after
// each tick whether the unit was there or not.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "link/hid_link.h"
#include "link/link_log.h"
#include "recognition/drk_hold.h"
#include "sim/hid_sim.h"
#include "sim/virtual_clock.h"

namespace {

using ::testing::ElementsAre;
using vl::sim::HidFault;
using vl::sim::HidSimDevice;

class DrkHold : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the probe's own lines; the exchanges write theirs too.
        vl::setLinkLogSink([this](const std::string& line) {
            if (line.find("DRK") != std::string::npos) lines.push_back(line);
        });
    }
    void TearDown() override {
        bt_hid_close();
        vl::setLinkLogSink({});
    }
    // The hold commands a module received: report id 1, command 0x30, every other byte 0.
    static int holdsReceived(const HidSimDevice& module) {
        int holds = 0;
        for (const auto& w : module.writes()) {
            EXPECT_EQ(w.command, vl::kDrkHoldCommand);
            EXPECT_EQ(w.bytes.size(), kBtHidCommandReportSize);
            if (w.bytes.empty()) continue;
            EXPECT_EQ(w.bytes[0], kBtHidReportId);
            EXPECT_TRUE(std::all_of(w.bytes.begin() + 2, w.bytes.end(), [](uint8_t b) { return b == 0; }));
            ++holds;
        }
        return holds;
    }

    vl::LinkSession session;  // the probe's caller holds the link for it
    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    std::vector<std::string> lines;
};

struct HoldCase {
    const char* name;
    HidFault firstFault;
    HidFault secondFault;
    std::vector<std::string> lines;
};

class DrkHoldBoth : public DrkHold, public ::testing::WithParamInterface<HoldCase> {};

// Both modules present: each gets one hold, and the probe succeeds whatever
// the modules answered.
TEST_P(DrkHoldBoth, HoldsBothModulesAndSucceeds) {
    const HoldCase& c = GetParam();
    auto first = hub.emplace<HidSimDevice>(0x5345);
    auto second = hub.emplace<HidSimDevice>(0x5346);
    if (c.firstFault != HidFault::None) first->injectFault(c.firstFault);
    if (c.secondFault != HidFault::None) second->injectFault(c.secondFault);
    EXPECT_TRUE(vl::recognizeDRK());
    EXPECT_EQ(holdsReceived(*first), 1);
    EXPECT_EQ(holdsReceived(*second), 1);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(hub.openHandles(), 2) << "the probe leaves the unit open for its caller";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrkHoldBoth,
    ::testing::Values(
        HoldCase{"answered", HidFault::None, HidFault::None, {"4. DRK FOUND OK\n", "7. DRK HOLD SUCCESS\n"}},
        HoldCase{"first refuses",
                 HidFault::FailWrite,
                 HidFault::None,
                 {"4. DRK FOUND OK\n", "5. DRK HOLD FAIL\n", "7. DRK HOLD SUCCESS\n"}},
        HoldCase{"second silent",
                 HidFault::None,
                 HidFault::NoReply,
                 {"4. DRK FOUND OK\n", "6. DRK HOLD FAIL\n", "7. DRK HOLD SUCCESS\n"}},
        HoldCase{"both refuse",
                 HidFault::FailWrite,
                 HidFault::FailWrite,
                 {"4. DRK FOUND OK\n", "5. DRK HOLD FAIL\n", "6. DRK HOLD FAIL\n", "7. DRK HOLD SUCCESS\n"}}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(DrkHold, TickAfterASuccessfulHoldClosesTheUnit) {
    auto first = hub.emplace<HidSimDevice>(0x5345);
    auto second = hub.emplace<HidSimDevice>(0x5346);
    EXPECT_TRUE(vl::drkRecognizeTick());
    EXPECT_EQ(hub.openHandles(), 0);
    EXPECT_EQ(bt_link_state.hid_slots[0], nullptr);
    EXPECT_EQ(bt_link_state.hid_slots[1], nullptr);
    EXPECT_EQ(holdsReceived(*first), 1);
    EXPECT_EQ(holdsReceived(*second), 1);
    EXPECT_THAT(lines, ElementsAre("4. DRK FOUND OK\n", "7. DRK HOLD SUCCESS\n", "2. DRK HOLD OK\n"));
}

// Only one module of the pair: no command at all, and the tick closes the
// slot the open filled.
TEST_F(DrkHold, OneModuleOnlySendsNothingAndTheTickClosesItsSlot) {
    for (uint16_t code : {0x5345, 0x5346}) {
        SCOPED_TRACE(code);
        lines.clear();
        auto module = hub.emplace<HidSimDevice>(code);
        EXPECT_FALSE(vl::recognizeDRK());
        EXPECT_EQ(hub.openHandles(), 1) << "the open filled one slot";
        EXPECT_TRUE(lines.empty());
        EXPECT_FALSE(vl::drkRecognizeTick());
        EXPECT_EQ(hub.openHandles(), 0);
        EXPECT_EQ(bt_link_state.hid_slots[0], nullptr);
        EXPECT_TRUE(module->writes().empty());
        EXPECT_THAT(lines, ElementsAre("3. DRK HOLD FAIL\n"));
        hub.remove(*module);
    }
}

TEST_F(DrkHold, NoUnitOrAnotherHeadsetFails) {
    EXPECT_FALSE(vl::drkRecognizeTick());
    auto other = hub.emplace<HidSimDevice>(0x5623);
    EXPECT_FALSE(vl::drkRecognizeTick());
    EXPECT_TRUE(other->writes().empty());
    EXPECT_EQ(hub.openHandles(), 0);
    EXPECT_THAT(lines, ElementsAre("3. DRK HOLD FAIL\n", "3. DRK HOLD FAIL\n"));
}

}  // namespace
