/*
 * Runs 62-byte report exchanges against a simulated module and compares what goes out and what
 * comes back with hand-built reports. bt_hid_request_62 looks up the expected reply length in a
 * table; bt_hid_exchange_62 and the separate send and read calls take it from reply[1], which the
 * caller fills in beforehand. The simulator can split a reply into chunks, answer busy or stay
 * silent, and the tests count polls and virtual milliseconds to see how the link copes.
 */
#include <cstring>

#include "hid_test_fixture.h"
#include "link/hid_catalogue.h"

using vl::sim::HidShape;
using vl::sim::HidSimDevice;
using vl::sim::HidSimReply;
using vl::sim::HidSimRequest;
namespace cmd62 = vl::hid::cmd62;

namespace {

class Hid62Test : public HidLinkTest {
protected:
    // The version, build and name set here are the payload bytes that RequestsByteForByte expects
    // back, so a change in one place needs the same change in the other.
    void SetUp() override {
        HidLinkTest::SetUp();
        module = plugAndOpen(0x3220, HidShape::Report62);
        module->version[0] = 1;
        module->version[1] = 4;
        module->version[2] = 2;
        module->version[3] = 6;
        module->build = 0x33;
        module->latencyMs = 0;
        std::vector<uint8_t> name{'R', 'I', 'D', 'E', 'R'};
        module->setKeyBytes62(vl::hid::key62::kName, name);
    }
    std::shared_ptr<HidSimDevice> module;
};

// The assembled reply: id 2, total length, echo, status, payload.
bt_hid_reply_62 reply62(uint8_t echo, uint8_t status, std::vector<uint8_t> payload) {
    // The unused tail has to be zero because the tests compare the whole array. The length byte
    // counts echo and status but neither the id nor itself: a six-byte address gives 8, the
    // 58-byte name gives 60.
    bt_hid_reply_62 r{};
    r[0] = 2;
    r[1] = static_cast<uint8_t>(payload.size() + 2);
    r[2] = echo;
    r[3] = status;
    std::copy(payload.begin(), payload.end(), r.begin() + 4);
    return r;
}

struct Case62 {
    const char* name;
    bt_hid_command_report_62 command;
    bt_hid_reply_62 expected;
};

std::vector<uint8_t> padded(std::vector<uint8_t> v, size_t n) {
    v.resize(n, 0);
    return v;
}

TEST_F(Hid62Test, RequestsByteForByte) {
    const std::vector<Case62> cases = {
        {"firmware version", makeCommand62(cmd62::kVersion, {0}), reply62(0x01, 0, {1, 4, 2, 6, 0x33})},
        {"address", makeCommand62(cmd62::kBdAddress), reply62(0x02, 0, {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F})},
        {"name", makeCommand62(cmd62::kKeyRead, {vl::hid::key62::kName}),
         reply62(0x03, 0, padded({'R', 'I', 'D', 'E', 'R'}, 58))},
        {"key write", makeCommand62(cmd62::kKeyWrite, {3, 0x34, 0x12}), reply62(0x04, 0, {})},
        // CRC-16 of 01 02 03 04 (0x0D03, by Python's binascii.crc_hqx), low byte first.
        {"chunk", makeCommand62(cmd62::kWriteChunk, {4, 1, 2, 3, 4}), reply62(0x06, 0, {0x03, 0x0D})},
        {"dfu result", makeCommand62(cmd62::kDfuResult, {0}), reply62(0x0A, 0, {1})},
        {"verify", makeCommand62(cmd62::kVerifyBlock, {0, 2, 0x03, 0x0D}), reply62(0x5B, 0, {})},
    };
    for (Case62 c : cases) {
        SCOPED_TRACE(c.name);
        module->clearRequests();
        bt_hid_command_report_62 sent = c.command;
        bt_hid_reply_62 reply;
        // Filled with a non-zero byte so that the comparison also shows whether the link cleared
        // the part of the buffer the reply does not reach.
        reply.fill(0xCC);
        ASSERT_EQ(bt_hid_request_62(0, sent, reply), 1);
        EXPECT_EQ(reply, c.expected);
        const auto writes = module->writes();
        ASSERT_EQ(writes.size(), 1u);
        // The link stamps 0x3C into byte 1 as it sends, so the expected wire image is made from
        // the untouched c.command, not from sent.
        bt_hid_command_report_62 wire = c.command;
        wire[1] = 0x3C;
        EXPECT_EQ(writes[0].bytes, std::vector<uint8_t>(wire.begin(), wire.end()));
    }
    EXPECT_EQ(module->keyBytes62(3).at(0), 0x34);
}

// Lengths include echo and status, as in reply[1]: 0x02 gives 8 for six address bytes, and 2 means
// a reply without payload. A command the table lacks gives 0, and bt_hid_request_62 then fails
// before it writes.
TEST(HidReplyLengthTable, LengthsAsListed) {
    EXPECT_EQ(bt_hid_reply_length_table.size(), 27u);
    EXPECT_EQ(bt_hid_reply_length_62(0x03), 60);
    EXPECT_EQ(bt_hid_reply_length_62(0x01), 7);  // the first of its two entries
    EXPECT_EQ(bt_hid_reply_length_62(0x02), 8);
    EXPECT_EQ(bt_hid_reply_length_62(0x06), 4);
    EXPECT_EQ(bt_hid_reply_length_62(0x0A), 3);
    EXPECT_EQ(bt_hid_reply_length_62(0x04), 2);
    EXPECT_EQ(bt_hid_reply_length_62(0x55), 2);
    EXPECT_EQ(bt_hid_reply_length_62(0x0E), 0);
    EXPECT_EQ(bt_hid_reply_length_62(0x5C), 0);
}

TEST_F(Hid62Test, RequestNotInTheTableSendsNothing) {
    bt_hid_command_report_62 command = makeCommand62(0x0E);
    bt_hid_reply_62 reply{};
    EXPECT_EQ(bt_hid_request_62(0, command, reply), 0);
    EXPECT_TRUE(module->requests().empty());
}

// Answers command 0x01 with eight version bytes, the longer of its two forms.
struct LongVersion : HidSimDevice {
    using HidSimDevice::HidSimDevice;
    void handleCommand(const HidSimRequest& request, HidSimReply& reply) override {
        if (request.command == 0x01)
            reply.ok({1, 2, 3, 4, 5, 6, 7, 8});
        else
            HidSimDevice::handleCommand(request, reply);
    }
};

// The table's first entry for 0x01 is 7, but ten bytes arrive (echo, status, eight version bytes),
// three too many, hence the -3 in the log. The link then writes the command again and expects 10,
// so there are two writes, and the eighth version byte lands at index 4 + 7 = 11.
TEST_F(HidLinkTest, RequestTriesTheNextTableLengthAfterTooMuchData) {
    auto module = plugAndOpen<LongVersion>(0x3220, HidShape::Report62);
    bt_hid_command_report_62 command = makeCommand62(0x01, {0});
    bt_hid_reply_62 reply{};
    EXPECT_EQ(bt_hid_request_62(0, command, reply), 1);
    EXPECT_EQ(module->writes().size(), 2u);
    EXPECT_EQ(reply[1], 10);
    EXPECT_EQ(reply[11], 8);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "read input report: rest of data length abnormal(cmd[0x01] data_length[7:10:-3:10])\n"),
              1);
}

TEST_F(Hid62Test, SplitFormCollectsTheKeyReplyInChunks) {
    module->chunkSize = 20;
    bt_hid_command_report_62 command = makeCommand62(cmd62::kKeyRead, {vl::hid::key62::kName});
    ASSERT_EQ(bt_hid_send_command_62(0, command), 1);
    EXPECT_EQ(module->writes().at(0).bytes[1], 0x3C);
    // Sixty bytes in chunks of 20 need three polls, well inside the limit of 10 given to the read.
    bt_hid_reply_62 reply{};
    reply[1] = 60;  // echo, status and the 58-byte text
    EXPECT_EQ(bt_hid_read_reply_62(0, reply, 10), 1);
    EXPECT_EQ(module->inputReportPolls(), 3u);
    EXPECT_EQ(reply[1], 60);
    EXPECT_EQ(std::memcmp(reply.data() + 4, "RIDER", 5), 0);
}

// Answers with a reply stream of exactly `length` bytes.
struct SizedReply : HidSimDevice {
    using HidSimDevice::HidSimDevice;
    size_t length = 58;
    void handleCommand(const HidSimRequest& request, HidSimReply& reply) override {
        reply.ok(std::vector<uint8_t>(length - 2, 0x5A));
        (void)request;
    }
};

TEST_F(HidLinkTest, ReadReplyAssemblesChunksUpToTheExpectedLength) {
    auto module = plugAndOpen<SizedReply>(0x3220, HidShape::Report62);
    module->latencyMs = 0;
    module->chunkSize = 20;
    bt_hid_command_report_62 command = makeCommand62(0x03, {2});
    ASSERT_EQ(bt_hid_send_command_62(0, command), 1);
    bt_hid_reply_62 reply{};
    reply[1] = 58;
    EXPECT_EQ(bt_hid_read_reply_62(0, reply, 100), 1);
    EXPECT_EQ(module->inputReportPolls(), 3u);  // 20 + 20 + 18
    EXPECT_EQ(reply[1], 58);
    // The stream starts at index 2, so 58 bytes end at 59 and index 60 keeps its zero.
    EXPECT_EQ(reply[59], 0x5A);
    EXPECT_EQ(reply[60], 0);

    reply.fill(0);
    EXPECT_EQ(bt_hid_read_reply_62(0, reply, 0), 0);
    EXPECT_TRUE(logged("hid read input report timeout(0:0)\n"));
    reply[1] = 58;
    EXPECT_EQ(bt_hid_read_reply_62(0, reply, 25), 0);  // nothing was asked: nothing comes
    EXPECT_TRUE(logged("hid read input report timeout(25:25)\n"));
}

TEST_F(Hid62Test, ExchangePollsEveryFiveMillisecondsForTheTimeOut) {
    module->injectFault(vl::sim::HidFault::NoReply);
    bt_hid_command_report_62 command = makeCommand62(cmd62::kErase, {1});
    bt_hid_reply_62 reply{};
    reply[1] = 2;
    const uint64_t start = now();
    // The time-out is divided by the 5 ms poll interval: 500 gives 100 polls, and the 4 further
    // down gives none, so that exchange times out without reading.
    EXPECT_EQ(bt_hid_exchange_62(0, command, reply, 500), 0);
    EXPECT_EQ(module->inputReportPolls(), 100u);
    EXPECT_EQ(now() - start, 505u);
    EXPECT_TRUE(logged("hid read input report timeout(100:100)\n"));

    module->clearRequests();
    reply[1] = 2;
    EXPECT_EQ(bt_hid_exchange_62(0, command, reply, 4), 0);
    EXPECT_EQ(module->inputReportPolls(), 0u);
    EXPECT_TRUE(logged("hid read input report timeout(0:0)\n"));
}

TEST_F(Hid62Test, ExchangeChecksEchoAndStatusAndWaitsOutBusy) {
    bt_hid_command_report_62 command = makeCommand62(cmd62::kErase, {1});
    bt_hid_reply_62 reply{};
    reply[1] = 2;
    EXPECT_EQ(bt_hid_exchange_62(0, command, reply, 500), 1);
    EXPECT_EQ(reply[2], cmd62::kErase);

    module->busyRepliesPerCommand = 2;
    module->busyIntervalMs = 1000;
    reply[1] = 2;
    EXPECT_EQ(bt_hid_exchange_62(0, command, reply, 500), 1);  // busy outlasts the 500 ms: new waits
}

struct WrongEcho : HidSimDevice {
    using HidSimDevice::HidSimDevice;
    // raw sets the echo itself; the status is 0, so the mismatch of 7 against 5 is all that makes
    // the exchange fail.
    void handleCommand(const HidSimRequest&, HidSimReply& reply) override { reply.raw({0x07, 0}); }
};

TEST_F(HidLinkTest, ExchangeRejectsAnotherCommandsEcho) {
    plugAndOpen<WrongEcho>(0x3220, HidShape::Report62);
    bt_hid_command_report_62 command = makeCommand62(0x05, {1});
    bt_hid_reply_62 reply{};
    reply[1] = 2;
    EXPECT_EQ(bt_hid_exchange_62(0, command, reply, 500), 0);
    EXPECT_TRUE(logged("Invalid command (command_report->command: 5, status_response->last_command: 7) \n"));
}

// Only slot 0 was opened. A call on slot 1 has to return 0 and must not fall back to the module in
// slot 0, which is why its request list is checked.
TEST_F(Hid62Test, EmptySlotDoesNothing) {
    bt_hid_command_report_62 command = makeCommand62(cmd62::kVersion);
    bt_hid_reply_62 reply{};
    reply[1] = 7;
    module->clearRequests();
    EXPECT_EQ(bt_hid_send_command_62(1, command), 0);
    EXPECT_EQ(bt_hid_read_reply_62(1, reply, 10), 0);
    EXPECT_EQ(bt_hid_exchange_62(1, command, reply, 500), 0);
    EXPECT_EQ(bt_hid_request_62(1, command, reply), 0);
    EXPECT_TRUE(module->requests().empty());
}

}  // namespace
