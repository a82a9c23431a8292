/*
 * Exchanges command and status reports with a simulated headset and compares both directions with
 * hand-built bytes, first for the default shape and at the end for the 65-byte one.
 * bt_hid_exchange writes a command and reads until a reply other than busy comes or a time limit
 * ends it; the send and wait pair does this in two steps, and the retry form writes the command
 * again after a given number of busy replies. Key values travel as 16-bit words, most significant
 * byte first, so the swap helpers convert them in place between wire and host order.
 */
#include "hid_test_fixture.h"
#include "link/hid_catalogue.h"

using vl::sim::HidShape;
using vl::sim::HidSimDevice;
namespace cmd = vl::hid::cmd;
namespace key = vl::hid::key;

namespace {

// A status report as the headset lays it out: id, echo, status, data from [3].
bt_hid_status_report statusReport(uint8_t echo, uint8_t status, std::vector<uint8_t> data) {
    bt_hid_status_report r{};
    r[0] = 1;
    r[1] = echo;
    r[2] = status;
    std::copy(data.begin(), data.end(), r.begin() + 3);
    return r;
}

class HidExchangeTest : public HidLinkTest {
protected:
    // exchangeCases spells out these values as reply bytes; the two have to change together.
    void SetUp() override {
        HidLinkTest::SetUp();
        headset = plugAndOpen(0x5623);
        headset->version[0] = 2;
        headset->version[1] = 7;
        headset->version[2] = 3;
        headset->version[3] = 9;
        headset->build = 0x11;
        headset->languagePack[0] = 4;
        headset->languagePack[1] = 1;
        headset->languagePack[2] = 2;
        headset->setKeyWords(key::kVoxSensitivity, {0x0103, 0xA0B0});
        headset->setKeyText(key::kDeviceName, "RIDER");
    }
    std::shared_ptr<HidSimDevice> headset;
};

struct ExchangeCase {
    const char* name;
    bt_hid_command_report command;
    int result;
    // Checked on failure too: a refused key read returns 0, yet the status report with its code 2
    // is still handed to the caller.
    bt_hid_status_report expected;
};

// Key data is the key, a word count, then the words. Vox sensitivity 0x0103, 0xA0B0 comes as 2, 01
// 03 A0 B0; the name comes as 6 words, a zero word and five letters of one word each.
std::vector<ExchangeCase> exchangeCases() {
    return {
        {"version", makeCommand(cmd::kVersion), 1, statusReport(0x01, 0, {2, 7, 3, 9, 0x11, 4, 1, 2})},
        {"address", makeCommand(cmd::kBdAddress), 1, statusReport(0x02, 0, {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F})},
        {"vox key read", makeCommand(cmd::kKeyRead, {key::kVoxSensitivity, 2}), 1,
         statusReport(0x03, 0, {key::kVoxSensitivity, 2, 0x01, 0x03, 0xA0, 0xB0})},
        {"name key read", makeCommand(cmd::kKeyRead, {key::kDeviceName}), 1,
         statusReport(0x03, 0, {key::kDeviceName, 6, 0, 0, 0, 'R', 0, 'I', 0, 'D', 0, 'E', 0, 'R'})},
        {"missing key", makeCommand(cmd::kKeyRead, {0x44}), 0, statusReport(0x03, 2, {})},
        {"key write", makeCommand(cmd::kKeyWrite, {key::kSmartVolume, 1, 0x00, 0x05}), 1, statusReport(0x04, 0, {})},
        {"mode query", makeCommand(cmd::kModeQuery), 1, statusReport(0x12, 0, {})},
    };
}

TEST_F(HidExchangeTest, ReportsByteForByte) {
    for (ExchangeCase& c : exchangeCases()) {
        SCOPED_TRACE(c.name);
        headset->clearRequests();
        bt_hid_status_report status;
        // Stale filler, so that a byte the link failed to write or clear would break the
        // comparison.
        status.fill(0xCC);
        EXPECT_EQ(bt_hid_exchange(0, c.command, status), c.result);
        EXPECT_EQ(status, c.expected);
        const auto writes = headset->writes();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].bytes.size(), kBtHidCommandReportSize);
        EXPECT_TRUE(std::equal(c.command.begin(), c.command.end(), writes[0].bytes.begin()));
        char line[64];
        std::snprintf(line, sizeof line, "com[%d] lsatcom[%d] status[%d]\n", c.command[1], c.expected[1],
                      c.expected[2]);
        EXPECT_TRUE(logged(line)) << line;
    }
    EXPECT_EQ(headset->keyWords(key::kSmartVolume), std::vector<uint16_t>{0x0005});
}

TEST_F(HidExchangeTest, KeyWordsSwapToHostOrderAndBack) {
    bt_hid_status_report status{};
    ASSERT_EQ(bt_hid_exchange(0, makeCommand(cmd::kKeyRead, {key::kVoxSensitivity, 2}), status), 1);
    uint16_t words[4] = {};
    EXPECT_EQ(vl::hidKeyReadWords(status, words, 4), 2);
    EXPECT_EQ(words[0], 0x0103);
    EXPECT_EQ(words[1], 0xA0B0);
    EXPECT_EQ(vl::hidKeyReadWords(status, words, 1), 1);  // cut to the caller's room

    // The count at [4] is 2, so bytes 5 to 8 are swapped in pairs and byte 9 is left alone.
    bt_hid_swap_status_words(status);
    EXPECT_EQ(status[5], 0x03);
    EXPECT_EQ(status[6], 0x01);
    EXPECT_EQ(status[7], 0xB0);
    EXPECT_EQ(status[8], 0xA0);
    EXPECT_EQ(status[9], 0x00);

    // A write built in host order goes out most significant byte first.
    bt_hid_command_report write = makeCommand(cmd::kKeyWrite, {key::kVoxSensitivity, 2, 0x34, 0x12, 0x78, 0x56});
    // A command has no status byte, so its count is at [3] and its words start at [4], one place
    // earlier than in a status report.
    bt_hid_swap_command_words(write);
    EXPECT_EQ(write[4], 0x12);
    EXPECT_EQ(write[5], 0x34);
    EXPECT_EQ(write[6], 0x56);
    EXPECT_EQ(write[7], 0x78);
    EXPECT_EQ(write[8], 0x00);
    ASSERT_EQ(bt_hid_exchange(0, write, status), 1);
    EXPECT_EQ(headset->keyWords(key::kVoxSensitivity), (std::vector<uint16_t>{0x1234, 0x5678}));
}

TEST(HidWordSwaps, CountsAreBoundedByTheReport) {
    bt_hid_status_report status{};
    for (size_t i = 0; i < status.size(); ++i) status[i] = static_cast<uint8_t>(i);
    const bt_hid_status_report original = status;
    status[4] = 0;
    bt_hid_status_report zero = original;
    zero[4] = 0;
    bt_hid_swap_status_words(status);
    EXPECT_EQ(status, zero);  // count 0 changes nothing

    status = original;
    // The words start at [5] of 67 bytes: (67 - 5) / 2 = 31, and the last one starts at 5 + 2 * 30
    // = 65.
    status[4] = 200;  // more words than the report holds: the 31 it holds are swapped
    bt_hid_swap_status_words(status);
    EXPECT_EQ(status[5], original[6]);
    EXPECT_EQ(status[65], original[66]);  // last whole word: bytes 65 and 66
    EXPECT_EQ(status[66], original[65]);
    EXPECT_EQ(vl::hidKeyReadWords(status, nullptr, 0), -1);

    bt_hid_command_report command{};
    command[3] = 255;
    command[4] = 1;
    command[5] = 2;
    bt_hid_swap_command_words(command);
    EXPECT_EQ(command[4], 2);
    EXPECT_EQ(command[5], 1);

    uint16_t words[3] = {0x1234, 0xABCD, 0x00FF};
    bt_swap_words(2, words);
    EXPECT_EQ(words[0], 0x3412);
    EXPECT_EQ(words[1], 0xCDAB);
    EXPECT_EQ(words[2], 0x00FF);
    // A negative count is treated like zero.
    bt_swap_words(-1, words);
    EXPECT_EQ(words[0], 0x3412);
}

TEST_F(HidExchangeTest, StatusTwoFailsAfterItsLine) {
    struct Refusing : HidSimDevice {
        using HidSimDevice::HidSimDevice;
        void handleCommand(const vl::sim::HidSimRequest&, vl::sim::HidSimReply& reply) override { reply.status(2); }
    };
    // SetUp has already opened a headset in slot 0; it is closed and taken off the bus so that the
    // exchange reaches the refusing one.
    bt_hid_close();
    hub.remove(*headset);
    auto refusing = plugAndOpen<Refusing>(0x3217);
    bt_hid_status_report status{};
    EXPECT_EQ(bt_hid_exchange(0, makeCommand(cmd::kErase, {3}), status), 0);
    EXPECT_EQ(status[2], 2);
    EXPECT_TRUE(logged("com[5] lsatcom[5] status[2]\n"));
}

TEST_F(HidExchangeTest, BusyRepliesAreReadAgainUntilTheAnswer) {
    headset->busyRepliesPerCommand = 3;
    headset->busyIntervalMs = 50;
    headset->clearRequests();
    const uint64_t start = now();
    bt_hid_status_report status{};
    EXPECT_EQ(bt_hid_exchange(0, makeCommand(cmd::kVerify), status), 1);
    // Three busy replies and the answer make four reads for one write; the command is not sent
    // again while the headset is busy.
    EXPECT_EQ(headset->reportsRead(), 4u);
    EXPECT_EQ(headset->writes().size(), 1u);
    EXPECT_EQ(now() - start, headset->latencyMs + 3 * 50);
    EXPECT_TRUE(logged("com[7] lsatcom[7] status[0]\n"));
}

TEST_F(HidExchangeTest, SplitFormWritesThenWaits) {
    headset->busyRepliesPerCommand = 2;
    headset->clearRequests();
    bt_hid_command_report chunk = makeCommand(cmd::kWriteChunk, {0x00, 0x04, 1, 2, 3, 4});
    EXPECT_EQ(bt_hid_send_command(0, chunk), 1);
    // Sending alone reads nothing; the two busy replies and the answer are left for
    // bt_hid_wait_status, which makes three reads.
    EXPECT_EQ(headset->reportsRead(), 0u);
    EXPECT_EQ(bt_hid_wait_status(0), 1);
    EXPECT_EQ(headset->reportsRead(), 3u);
    EXPECT_EQ(bt_hid_send_command(1, chunk), 0);
    EXPECT_EQ(bt_hid_wait_status(1), 0);
}

TEST_F(HidExchangeTest, RetryFormRewritesAfterCountBusyReplies) {
    headset->busyRepliesPerCommand = 3;
    headset->clearRequests();
    bt_hid_status_report status{};
    // With a count of 2 and three busy replies, the limit is reached before the answer, so the
    // command goes out a second time.
    EXPECT_EQ(bt_hid_exchange_retry(0, makeCommand(cmd::kVersion), status, 2), 1);
    EXPECT_TRUE(logged("count off\n"));
    EXPECT_TRUE(logged("count on 2\n"));
    EXPECT_GE(headset->writes().size(), 2u);

    // Reopen: the replies to the rewritten commands are not for the next exchange.
    bt_hid_close();
    int code = 0;
    char text[kBtHidTextSize];
    ASSERT_EQ(bt_hid_open_any(code, text), 0);
    headset->injectFault(vl::sim::HidFault::NoReply);
    const uint64_t start = now();
    // With no reply the last argument shows up as elapsed virtual time, 300 ms, and the line
    // carries status 255 although no report arrived.
    EXPECT_EQ(bt_hid_exchange_retry(0, makeCommand(cmd::kVersion), status, 300), 0);
    EXPECT_EQ(now() - start, 300u);
    EXPECT_TRUE(logged("com[1] lsatcom[1] status[255] timeout\n"));
}

// ---------------------------------------------------------------- 65 shape

TEST_F(HidLinkTest, Shape65ByteForByte) {
    auto module = plugAndOpen(0x6501, HidShape::Report65);
    module->version[0] = 3;
    module->version[1] = 1;
    module->version[2] = 2;
    module->version[3] = 8;
    bt_hid_command_report_65 command = makeCommand65(vl::hid::cmd65::kVersion);
    bt_hid_status_report_65 status;
    status.fill(0xCC);
    ASSERT_EQ(bt_hid_exchange_65(0, command, status), 1);
    // The 65 shape also keeps the echo at [1], the status at [2] and data from [3], but its
    // version reply is four bytes, without build or language pack.
    bt_hid_status_report_65 expected{};
    expected[0] = 1;
    expected[1] = 0x01;
    expected[3] = 3;
    expected[4] = 1;
    expected[5] = 2;
    expected[6] = 8;
    EXPECT_EQ(status, expected);
    auto writes = module->writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].bytes, std::vector<uint8_t>(command.begin(), command.end()));

    bt_hid_command_report_65 chunk = makeCommand65(vl::hid::cmd65::kWriteChunk, {0, 3, 9, 9, 9});
    // One busy reply makes the wait read past it before it returns 1.
    module->busyRepliesPerCommand = 1;
    EXPECT_EQ(bt_hid_send_command_65(0, chunk), 1);
    EXPECT_EQ(bt_hid_wait_status_65(0), 1);
    EXPECT_EQ(bt_hid_exchange_65(1, command, status), 0);
    EXPECT_EQ(bt_hid_send_command_65(1, chunk), 0);
    EXPECT_EQ(bt_hid_wait_status_65(1), 0);
}

}  // namespace
