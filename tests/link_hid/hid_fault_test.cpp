// Every fault a headset can show ends the exchange in its failure result,
// within the link's bounds on virtual time, without touching memory beyond
// the reports (the sanitizer build checks that part).
#include "hid_test_fixture.h"
#include "link/hid_busy_allowance.h"

using vl::sim::HidFault;
using vl::sim::HidShape;
using vl::sim::HidSimDevice;

namespace {

struct FaultCase {
    const char* name;
    HidShape shape;
    HidFault fault;
    int result;
    uint64_t minMs;  // virtual time the exchange may take
    uint64_t maxMs;
};

constexpr uint64_t kRead = kBtHidReadTimeoutMs;
constexpr uint64_t kBusy = kBtHidBusyLimitMs;
constexpr uint64_t kPolls62 = 10'000;  // the 1 ms polls of a 62-byte request

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class HidFaultTest : public HidLinkTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    // One exchange of the case's shape on slot 0.
    int exchange() {
        switch (GetParam().shape) {
        case HidShape::Report1023: {
            bt_hid_status_report status{};
            return bt_hid_exchange(0, makeCommand(0x03, {0x14, 2}), status);
        }
        case HidShape::Report65: {
            bt_hid_status_report_65 status{};
            return bt_hid_exchange_65(0, makeCommand65(0x01), status);
        }
        case HidShape::Report62: {
            bt_hid_command_report_62 command = makeCommand62(0x02);  // the address: one chunk
            bt_hid_reply_62 reply{};
            return bt_hid_request_62(0, command, reply);
        }
        }
        return -1;
    }
};

TEST_P(HidFaultTest, EndsInTheFailureResultWithinItsBound) {
    const FaultCase& c = GetParam();
    auto headset = plugAndOpen(c.shape == HidShape::Report62 ? 0x3220 : 0x5623, c.shape);
    headset->setKeyWords(0x14, {1, 2});
    headset->setKeyBytes62(2, {'A', 'B'});
    headset->injectFault(c.fault);
    const uint64_t start = now();
    EXPECT_EQ(exchange(), c.result);
    const uint64_t took = now() - start;
    EXPECT_GE(took, c.minMs);
    EXPECT_LE(took, c.maxMs);
    // The fault was one command long: unless the headset went away, the next
    // exchange works again.
    if (c.fault != HidFault::Unplug) {
        bt_hid_close();
        int code = 0;
        char text[kBtHidTextSize];
        ASSERT_EQ(bt_hid_open_any(code, text), 0);
        EXPECT_EQ(exchange(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, HidFaultTest,
    ::testing::Values(
        FaultCase{"silent", HidShape::Report1023, HidFault::NoReply, 0, kRead, kRead},
        FaultCase{"short", HidShape::Report1023, HidFault::ShortReply, 0, 0, 10},
        // hidapi hands over at most the buffer: the report's first 67 bytes are a good reply.
        FaultCase{"overlong", HidShape::Report1023, HidFault::OverlongReply, 1, 0, 10},
        FaultCase{"word count beyond the report", HidShape::Report1023, HidFault::OversizedCount, 0, 0, 10},
        FaultCase{"busy forever", HidShape::Report1023, HidFault::BusyForever, 0, kBusy, kBusy + 20},
        FaultCase{"unplugged mid-exchange", HidShape::Report1023, HidFault::Unplug, 0, 0, 0},
        FaultCase{"write refused", HidShape::Report1023, HidFault::FailWrite, 0, 0, 0},
        FaultCase{"silent 65", HidShape::Report65, HidFault::NoReply, 0, kRead, kRead},
        FaultCase{"short 65", HidShape::Report65, HidFault::ShortReply, 0, 0, 10},
        FaultCase{"busy forever 65", HidShape::Report65, HidFault::BusyForever, 0, kBusy, kBusy + 20},
        FaultCase{"unplugged 65", HidShape::Report65, HidFault::Unplug, 0, 0, 0},
        FaultCase{"silent 62", HidShape::Report62, HidFault::NoReply, 0, kPolls62, kPolls62 + 1},
        FaultCase{"short 62", HidShape::Report62, HidFault::ShortReply, 0, kPolls62, kPolls62 + 10},
        FaultCase{"too much 62", HidShape::Report62, HidFault::OverlongReply, 0, 0, 10},
        FaultCase{"chunk length beyond the report 62", HidShape::Report62, HidFault::OversizedCount, 0, 0, 10},
        FaultCase{"unplugged 62", HidShape::Report62, HidFault::Unplug, 0, kPolls62, kPolls62 + 1},
        FaultCase{"write refused 62", HidShape::Report62, HidFault::FailWrite, 0, 0, 0}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(HidLinkTest, BusyForeverIn62ByteExchangeGivesUpAfterTheBusyBound) {
    auto module = plugAndOpen(0x3220, HidShape::Report62);
    module->injectFault(HidFault::BusyForever);
    module->busyIntervalMs = 1000;
    bt_hid_command_report_62 command = makeCommand62(0x05, {1});
    bt_hid_reply_62 reply{};
    reply[1] = 2;
    const uint64_t start = now();
    EXPECT_EQ(bt_hid_exchange_62(0, command, reply, 500), 0);
    EXPECT_GE(now() - start, static_cast<uint64_t>(kBtHidBusyLimitMs));
    EXPECT_LE(now() - start, static_cast<uint64_t>(kBtHidBusyLimitMs) + 2000);
}

// A run's allowance: the busy waiting of every exchange is drawn from one
// limit; without one each exchange has the limit to itself.
TEST_F(HidLinkTest, BusyAllowanceIsSharedByTheExchangesOfARun) {
    auto headset = plugAndOpen(0x5623);
    headset->setKeyWords(0x14, {1, 2});
    headset->busyIntervalMs = 1000;
    headset->busyRepliesPerCommand = 200;  // 200 s busy before every answer
    bt_hid_status_report status{};
    const auto read = [&] { return bt_hid_exchange(0, makeCommand(0x03, {0x14}), status); };
    {
        vl::HidBusyAllowance allowance;
        EXPECT_EQ(read(), 1);
        EXPECT_NEAR(static_cast<double>(allowance.leftMs()), 100'000.0, 2'000.0);
        const uint64_t start = now();
        EXPECT_EQ(read(), 0);
        EXPECT_EQ(status[2], BT_HID_STATUS_BUSY);
        EXPECT_LE(now() - start, 102'000u);
        EXPECT_EQ(allowance.leftMs(), 0u);
    }
    // A fresh open drops the replies the abandoned exchange left queued.
    bt_hid_close();
    int code = 0;
    char text[kBtHidTextSize];
    ASSERT_EQ(bt_hid_open_any(code, text), 0);
    EXPECT_EQ(read(), 1);
    EXPECT_EQ(read(), 1);
}

TEST_F(HidLinkTest, BusyAllowanceBounds62ByteExchanges) {
    auto module = plugAndOpen(0x3220, HidShape::Report62);
    module->injectFault(HidFault::BusyForever);
    module->busyIntervalMs = 1000;
    vl::HidBusyAllowance allowance(100'000);
    bt_hid_command_report_62 command = makeCommand62(0x05, {1});
    bt_hid_reply_62 reply{};
    reply[1] = 2;
    const uint64_t start = now();
    EXPECT_EQ(bt_hid_exchange_62(0, command, reply, 500), 0);
    EXPECT_EQ(reply[3], BT_HID_STATUS_BUSY);
    EXPECT_GE(now() - start, 100'000u);
    EXPECT_LE(now() - start, 102'000u);
    EXPECT_EQ(allowance.leftMs(), 0u);
}

// A handle whose headset left the bus is dead for good, even once the
// headset is back under a handle of its own.
TEST_F(HidLinkTest, AHeadsetGoneFromTheBusLeavesItsSlotGone) {
    EXPECT_FALSE(vl::hidSlotGone(0));
    auto headset = plugAndOpen(0x5623);
    EXPECT_FALSE(vl::hidSlotGone(0));
    EXPECT_FALSE(vl::hidSlotGone(1));
    hub.unplug(*headset);
    hub.replug(headset);
    EXPECT_TRUE(vl::hidSlotGone(0));
}

TEST_F(HidLinkTest, OversizedChunkInTheSplitReadFails) {
    auto module = plugAndOpen(0x3220, HidShape::Report62);
    module->injectFault(HidFault::OversizedCount);
    bt_hid_command_report_62 command = makeCommand62(0x03, {2});
    ASSERT_EQ(bt_hid_send_command_62(0, command), 1);
    bt_hid_reply_62 reply{};
    reply[1] = 255;  // even the largest expected length cannot make room for a 200-byte chunk claim
    EXPECT_EQ(bt_hid_read_reply_62(0, reply, 100), 0);
    EXPECT_TRUE(logged("read input report: chunk length abnormal(cmd[0x00] chunk_length[200])\n"));
}

TEST_F(HidLinkTest, UnpluggedDuringTheBusyWaitFails) {
    auto headset = plugAndOpen(0x5623);
    headset->injectFault(HidFault::BusyForever);
    vl::sim::HidSimHub* h = &hub;
    clock->schedule(5000, [h, headset] { h->unplug(*headset); });
    bt_hid_status_report status{};
    const uint64_t start = now();
    EXPECT_EQ(bt_hid_exchange(0, makeCommand(0x08), status), 0);
    EXPECT_LE(now() - start, 5100u);
    EXPECT_TRUE(logged("com[8] lsatcom[8] status[255]\n"));
}

}  // namespace
