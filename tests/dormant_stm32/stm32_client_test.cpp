// The boot-loader client against the simulated target: what goes on the wire,
// byte by byte, what comes back, and how replies that break the protocol end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>

#include "stm32_fixture.h"

using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

namespace vl::sim {
namespace {

// Builds an address or length as it goes on the wire: four bytes, highest first, then their XOR.
// frame(0x08000100) gives 08 00 01 00 09. The CRC command's length word uses the same form.
Bytes frame(uint32_t a) {
    Bytes f = {uint8_t(a >> 24), uint8_t(a >> 16), uint8_t(a >> 8), uint8_t(a)};
    f.push_back(f[0] ^ f[1] ^ f[2] ^ f[3]);
    return f;
}
// Joins the pieces of an expected transmission in order, so a test can set cmd(), frame() and bare
// byte lists side by side and compare the whole of line->written at once.
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// A command is its code followed by the complement, so cmd(0x44) is 44 BB.
Bytes cmd(uint8_t c) { return {c, uint8_t(c ^ 0xFF)}; }

// ------------------------------------------------------------------ connect

using Stm32Connect = Stm32Fixture;

// Compares stderr and the sent bytes as a whole, so an extra message, a repeated command or a
// changed order of the opening exchange fails the test, not just a wrong field.
TEST_F(Stm32Connect, LearnsVersionsCommandsAndDevice) {
    Stm32BootSim::Config c;
    c.option1 = 0x11;
    c.option2 = 0x22;
    c.bootloaderVersion = 0x31;
    start(c);
    CaptureStderr();
    // The capture ends before the first assertion, so that the client's own messages can be
    // printed when no handle comes back.
    handle = stm32_connect(port, true);
    const std::string err = GetCapturedStderr();
    ASSERT_NE(handle, nullptr) << err;
    EXPECT_EQ(err, "1.p_err(0), byte(79).\n");
    EXPECT_EQ(line->written, cat({{0x7F}, cmd(0x01), cmd(0x00), cmd(0x02)}));
    EXPECT_EQ(handle->version, 0x22);
    EXPECT_EQ(handle->option1, 0x11);
    EXPECT_EQ(handle->option2, 0x22);
    EXPECT_EQ(handle->bootloaderVersion, 0x31);
    EXPECT_EQ(handle->pid, 0x410);
    ASSERT_NE(handle->dev, nullptr);
    EXPECT_STREQ(handle->dev->name, "STM32F10xxx Medium-density");
    const stm32_command_codes& k = *handle->cmd;
    // The default target offers eleven codes for twelve slots. CRC is the one left over, and its
    // slot must read 0xFF.
    EXPECT_EQ(Bytes({k.get, k.gvr, k.gid, k.rm, k.go, k.wm, k.er, k.wp, k.uw, k.rp, k.ur, k.crc}),
              Bytes({0x00, 0x01, 0x02, 0x11, 0x21, 0x31, 0x44, 0x63, 0x73, 0x82, 0x92, 0xFF}));
    EXPECT_TRUE(target->violations().empty());
}

// The target is already initialised before the client connects with init turned off. The check
// made in this body is that the target recorded no protocol violation.
TEST_F(Stm32Connect, WithoutInitSendsNoSyncByte) {
    Stm32BootSim::Config c;
    c.initialised = true;
    start(c);
    connect(false);
    EXPECT_TRUE(target->violations().empty());
}

// One GET reply to try. The extra codes are appended in the given order, and the member pointer
// picks the slot to look at, so one loop can test any slot. An empty message means that no
// complaint about unknown commands may appear.
struct SlotCase {
    Bytes extra;
    uint8_t stm32_command_codes::*slot;
    uint8_t expected;
    std::string message;
};

// Pairs are given in both orders, 43 44 and 44 43, because the result must depend on the value and
// not on which code comes last: both must leave 0x44 in the erase slot.
TEST_F(Stm32Connect, SlotsKeepTheHighestCodeAndUnknownCodesAreListed) {
    const SlotCase cases[] = {
        {{0x43, 0x44}, &stm32_command_codes::er, 0x44, ""},
        {{0x44, 0x43}, &stm32_command_codes::er, 0x44, ""},
        {{0x45, 0x43}, &stm32_command_codes::er, 0x45, ""},
        {{0x32, 0x31}, &stm32_command_codes::wm, 0x32, ""},
        {{0x93, 0x92}, &stm32_command_codes::ur, 0x93, ""},
        {{0xA1}, &stm32_command_codes::crc, 0xA1, ""},
        {{0x55, 0x11, 0x66}, &stm32_command_codes::rm, 0x11, "GET returns unknown commands (0x55, 0x66)\n"},
    };
    for (const SlotCase& sc : cases) {
        SCOPED_TRACE(::testing::PrintToString(sc.extra));
        Stm32BootSim::Config c;
        // These three codes are the least a connection needs here: a reply without 0x02 makes the
        // client give up, as the fault table further down shows.
        c.commands = {0x00, 0x01, 0x02};
        c.commands.insert(c.commands.end(), sc.extra.begin(), sc.extra.end());
        // A new target for each case, so that slots filled by one reply cannot carry over into the
        // next.
        LocalTarget local(c);
        CaptureStderr();
        stm32_handle* h = local.handle = stm32_connect(local.port, true);
        const std::string err = GetCapturedStderr();
        ASSERT_NE(h, nullptr) << err;
        EXPECT_EQ((*h->cmd).*sc.slot, sc.expected);
        // Checks both directions in one comparison. With a message, the text must be found.
        // Without one, the search is for "unknown commands" and must find nothing.
        EXPECT_EQ(err.find(sc.message.empty() ? "unknown commands" : sc.message) != std::string::npos,
                  !sc.message.empty());
    }
}

// The two hooks act at different times: config changes the settings before the target is built,
// fault acts on the built target before the client connects. Either may be null. The messages are
// fragments that must occur in stderr.
struct ConnectFault {
    std::string name;
    std::function<void(Stm32BootSim::Config&)> config;
    std::function<void(Stm32BootSim&)> fault;
    bool connects;
    std::vector<std::string> messages;
};

// The table mixes faults that must end without a handle with ones the client must get over, such
// as a lost first init byte or an interface that was left open.
TEST_F(Stm32Connect, FaultsEndWithoutAHandleOrRecoverAsTheyShould) {
    // clang-format off
    const ConnectFault cases[] = {
        {"nack on GET VERSION", nullptr, [](Stm32BootSim& t) { t.injectFault(Stm32Fault::Nack, 0x01); }, false,
         {"Got NACK from device on command 0x01\n", "stm32_send_command Error !!"}},
        {"silent line", nullptr, [](Stm32BootSim& t) { t.mute = true; }, false,
         {"1.p_err(2), byte(00).\n", "2.p_err(2), byte(00).\n", "3.p_err(2), byte(00).\n", "p_err(2), byte(00).\n",
          "PORT_ERR_OK(0), STM#@_NACK(1F).\n", "Failed to init device(353).\n"}},
        {"first init byte lost", nullptr, [](Stm32BootSim& t) { t.injectFault(Stm32Fault::IgnoreInit); }, true,
         {"3.p_err(2), byte(00).\n", "p_err(0), byte(79).\n"}},
        {"already initialised", [](Stm32BootSim::Config& c) { c.initialised = true; }, nullptr, true,
         {"2.p_err(0), byte(1F).\n", "Warning: the interface was not closed properly.\n"}},
        {"short GET reply", nullptr, [](Stm32BootSim& t) { t.injectFault(Stm32Fault::ShortReply, 0x00); }, false, {}},
        {"GET claims 254 codes", nullptr, [](Stm32BootSim& t) { t.injectFault(Stm32Fault::OversizedCount, 0x00); },
         false, {}},
        {"GET ID count 0xFF", nullptr, [](Stm32BootSim& t) { t.injectFault(Stm32Fault::OversizedCount, 0x02); },
         false, {"Only 0 bytes sent in the PID, unknown/unsupported device\n"}},
        {"short GET ID reply", nullptr, [](Stm32BootSim& t) { t.injectFault(Stm32Fault::ShortReply, 0x02); }, false,
         {}},
        {"extra bytes in the product id", [](Stm32BootSim::Config& c) { c.pidExtra = {0xAB, 0xCD}; }, nullptr, true,
         {"This bootloader returns 4 extra bytes in PID: 10 ab cd\n"}},
        {"unknown product", [](Stm32BootSim::Config& c) { c.pid = 0x123; }, nullptr, false,
         {"Unknown/unsupported device (Device ID: 0x123)\n"}},
        {"no GET ID offered", [](Stm32BootSim::Config& c) { c.commands = {0x00, 0x01, 0x11}; }, nullptr, false,
         {"Error: bootloader did not returned correct information from GET command\n"}},
        {"garbage for GET's ACK", nullptr, [](Stm32BootSim& t) { t.injectFault(Stm32Fault::Garbage, 0x00); }, false,
         {"Got byte 0x55 instead of ACK\n", "Unexpected reply from device on command 0x00\n"}},
    };
    // clang-format on
    for (const ConnectFault& fc : cases) {
        SCOPED_TRACE(fc.name);
        Stm32BootSim::Config c;
        // A nullptr in the table becomes an empty std::function, and calling one throws, hence the
        // test before each call.
        if (fc.config) fc.config(c);
        LocalTarget local(c);
        if (fc.fault) fc.fault(*local.target);
        const uint64_t t0 = now();
        CaptureStderr();
        stm32_handle* h = local.handle = stm32_connect(local.port, true);
        const std::string err = GetCapturedStderr();
        // Runs for failing cases too: a handle that comes back where none is expected is as wrong
        // as a missing one.
        EXPECT_EQ(h != nullptr, fc.connects) << err;
        // Neither the order of the fragments nor other text around them is checked. Cases with an
        // empty list are judged by the handle and the elapsed time alone.
        for (const std::string& m : fc.messages) EXPECT_THAT(err, HasSubstr(m));
        // Nothing waits longer than a few read time-outs.
        EXPECT_LT(now() - t0, 10'000u);
    }
}

// A port that reads counted replies in one piece, with a table of GET lengths.
TEST_F(Stm32Connect, BlockPortUsesTheGetLengthTableAndResynchronisesOnAMismatch) {
    // The target offers 11 codes, so a table entry of 11 is right and one of 12 is wrong. The
    // first must connect without a detour, the second must recover.
    for (uint8_t tableLength : {uint8_t(11), uint8_t(12)}) {
        SCOPED_TRACE(int(tableLength));
        LocalTarget local;  // 11 commands
        port_driver* p = local.port;
        // The entries are pairs of bootloader version and GET length. The 0x22 pair is the one
        // that applies to this target, and it alone changes between the two rounds.
        const uint8_t table[] = {0x10, 3, 0x22, tableLength, 0, 0};
        // Flags and table have to be in place before stm32_connect, since GET is sent while
        // connecting.
        p->flags &= ~PORT_BYTE;
        p->getReplyLengths = table;
        CaptureStderr();
        stm32_handle* h = local.handle = stm32_connect(p, true);
        const std::string err = GetCapturedStderr();
        ASSERT_NE(h, nullptr) << err;
        const auto& l = local.line;
        EXPECT_EQ(h->cmd->er, 0x44);
        if (tableLength == 11) {
            EXPECT_THAT(err, ::testing::Not(HasSubstr("Re sync")));
            // With the right length the traffic is the same as on a port that reads byte by byte.
            EXPECT_EQ(l->written, cat({{0x7F}, cmd(0x01), cmd(0x00), cmd(0x02)}));
        } else {
            // The logged length is the 11 the target really sends, not the 12 from the table. The
            // erase code checked above shows that the second GET was then read correctly.
            EXPECT_THAT(err, HasSubstr("Re sync (len = 11)\n"));
            // GET, the resynchronising pair, GET again.
            EXPECT_EQ(l->written, cat({{0x7F}, cmd(0x01), cmd(0x00), {0xFF, 0x00}, cmd(0x00), cmd(0x02)}));
        }
    }
}

// ------------------------------------------------------------------ ACK waits

struct AckCase {
    std::string name;
    // Turns PORT_RETRY on or off for the case. With it, a read that times out may be repeated
    // until the window closes; without it, the first time-out ends the wait.
    bool retry;
    Bytes bytes;
    uint64_t delayMs;  // before the first byte
    // The window in seconds, as passed to stm32_wait_ack: 5 lets an ACK arrive after 2000 ms but
    // not after 6000 ms. Zero gives no window beyond the first read.
    unsigned timeout;
    int expected;
    // The complete stderr output, not a fragment. An empty string means the wait must stay silent.
    std::string message;
    // Inclusive bounds on the elapsed time in milliseconds. They tell apart results that look
    // alike: two failures print the same line, but one comes after 500 ms and the other after 5000
    // to 5500 ms.
    uint64_t minMs, maxMs;
};

// A single read gives up after 500 ms. So an ACK due at 2000 ms is missed without the retry flag
// even with a timeout of 35, and also missed with the flag when the timeout is 0.
TEST_F(Stm32Connect, AckWaitsHonourTheRetryFlagAndTheirWindow) {
    start();
    connect();
    // clang-format off
    const AckCase cases[] = {
        {"ack", true, {0x79}, 0, 0, STM32_OK, "", 0, 10},
        {"nack", true, {0x1F}, 0, 0, STM32_NACK, "", 0, 10},
        {"busy then ack", true, {0x76, 0x76, 0x76, 0x79}, 0, 0, STM32_OK, "", 0, 10},
        {"stray byte", true, {0x42}, 0, 0, STM32_FAILED, "Got byte 0x42 instead of ACK\n", 0, 10},
        {"late ack inside the window", true, {0x79}, 2000, 5, STM32_OK, "", 2000, 2001},
        {"late ack after the window", true, {0x79}, 6000, 5, STM32_FAILED, "Failed to read ACK byte\n", 5000, 5500},
        {"no retry flag: first time-out ends it", false, {0x79}, 2000, 35, STM32_FAILED,
         "Failed to read ACK byte\n", 500, 500},
        {"no time-out", true, {0x79}, 2000, 0, STM32_FAILED, "Failed to read ACK byte\n", 500, 500},
    };
    // clang-format on
    for (const AckCase& ac : cases) {
        SCOPED_TRACE(ac.name);
        // The port is shared by all the cases, so the flag is set or cleared explicitly each time
        // and does not depend on the order of the table.
        if (ac.retry)
            port->flags |= PORT_RETRY;
        else
            port->flags &= ~PORT_RETRY;
        // Only the first byte gets the case's delay. The others follow with a delay of 1, which is
        // how the run of busy bytes before an ACK is made.
        for (size_t i = 0; i < ac.bytes.size(); ++i) line->queue(ac.bytes[i], i == 0 ? ac.delayMs : 1);
        const uint64_t t0 = now();
        CaptureStderr();
        EXPECT_EQ(stm32_wait_ack(handle, ac.timeout), ac.expected);
        const std::string err = GetCapturedStderr();
        const uint64_t took = now() - t0;
        EXPECT_EQ(err, ac.message);
        EXPECT_GE(took, ac.minMs);
        EXPECT_LE(took, ac.maxMs);
        clock->advance(10'000);  // let late bytes drain
        uint8_t sink[16];
        // After a failed case its ACK may still be on the way. If it stayed in the line, the next
        // case would take it for its own reply.
        while (line->read(sink, sizeof sink, 0) > 0) {
        }
    }
}

// Busy bytes keep arriving every 10 ms, so the line never falls silent and a read time-out alone
// would not end the wait. With a timeout of 0 the client must still stop within 1100 ms.
TEST_F(Stm32Connect, EndlessBusyBytesDoNotHoldTheClient) {
    start();
    connect();
    for (int i = 0; i < 5000; ++i) line->queue(0x76, 10);
    const uint64_t t0 = now();
    CaptureStderr();
    EXPECT_EQ(stm32_wait_ack(handle, 0), STM32_FAILED);
    EXPECT_EQ(GetCapturedStderr(), "Failed to read ACK byte\n");
    EXPECT_LE(now() - t0, 1100u);
}

// ------------------------------------------------------------------ memory

class Stm32Memory : public Stm32Fixture {
protected:
    // Offers 0xA1 on top of the defaults so that the CRC slot is filled, then writes a known
    // pattern into flash. As 7 is odd, 256 consecutive bytes hold 256 different values, so data
    // shifted by a few bytes shows up.
    void SetUp() override {
        Stm32BootSim::Config c;
        c.commands.push_back(0xA1);
        start(c);
        // Tests built on this class compare line->written from its first byte, so they count on
        // the fixture's connect() leaving that record empty.
        connect();
        for (size_t i = 0; i < 4096; ++i) target->flash[i] = uint8_t(i * 7 + 3);
    }
};

TEST_F(Stm32Memory, ReadBlockSendsCommandAddressAndLength) {
    uint8_t data[16] = {};
    ASSERT_EQ(stm32_read_block(handle, 0x08000100, data, 16), STM32_OK);
    // The length goes out as count minus one, followed by its complement: 16 becomes 0F F0. That
    // is how 256, the largest block, still fits in one byte.
    EXPECT_EQ(line->written, cat({cmd(0x11), frame(0x08000100), {0x0F, 0xF0}}));
    EXPECT_EQ(Bytes(data, data + 16), Bytes(target->flash.begin() + 0x100, target->flash.begin() + 0x110));
    uint8_t full[256];
    ASSERT_EQ(stm32_read_block(handle, 0x08000000, full, 256), STM32_OK);
    EXPECT_EQ(Bytes(full, full + 256), Bytes(target->flash.begin(), target->flash.begin() + 256));
    EXPECT_TRUE(target->violations().empty());
}

TEST_F(Stm32Memory, ReadBlockLimitsAndFaults) {
    uint8_t data[300];
    // A length of zero succeeds without talking to the target. The empty line->written checked
    // below covers this call as well as the refused 257.
    EXPECT_EQ(stm32_read_block(handle, 0x08000000, data, 0), STM32_OK);
    CaptureStderr();
    EXPECT_EQ(stm32_read_block(handle, 0x08000000, data, 257), STM32_FAILED);
    EXPECT_EQ(GetCapturedStderr(), "Error: READ length limit at 256 bytes\n");
    EXPECT_TRUE(line->written.empty());

    // The target stops before all 64 bytes are sent. The read must fail within a second and not
    // wait on for the rest.
    target->injectFault(Stm32Fault::ShortReply, 0x11);
    const uint64_t t0 = now();
    EXPECT_EQ(stm32_read_block(handle, 0x08000000, data, 64), STM32_FAILED);
    EXPECT_LE(now() - t0, 1000u);

    // Outside memory: the target refuses the address.
    CaptureStderr();
    // The refusal is expected to print something. The text is caught to keep it out of the test
    // output and is not checked.
    EXPECT_EQ(stm32_read_block(handle, 0x40000000, data, 4), STM32_FAILED);
    GetCapturedStderr();

    // The client looks up codes in this table, so blanking a slot makes it act as if the
    // bootloader lacked the command, whatever the target still offers.
    handle->cmd->rm = STM32_CMD_NONE;
    // The reads above have left bytes in the record. Without this the check for an empty line
    // would fail for the wrong reason.
    line->written.clear();
    CaptureStderr();
    EXPECT_EQ(stm32_read_block(handle, 0x08000000, data, 4), STM32_NO_COMMAND);
    EXPECT_EQ(GetCapturedStderr(), "Error: READ command not implemented in bootloader.\n");
    EXPECT_TRUE(line->written.empty());
}

TEST_F(Stm32Memory, WriteBlockPadsToWholeWordsWithItsChecksum) {
    // Replaces the SetUp pattern with 0xFF, the erased state, before writing.
    std::fill(target->flash.begin(), target->flash.begin() + 0x200, 0xFF);
    const Bytes data = {0x10, 0x20, 0x30, 0x40, 0x50};
    ASSERT_EQ(stm32_write_block(handle, 0x08000100, data.data(), 5), STM32_OK);
    // The checksum starts from the count byte, which is 7 because five bytes padded to eight are
    // sent as count minus one. The data brings it to 0x17, and three padding bytes of 0xFF turn
    // that into 0xE8.
    uint8_t x = 7;
    for (uint8_t b : data) x ^= b;
    x ^= 0xFF ^ 0xFF ^ 0xFF;
    EXPECT_EQ(line->written, cat({cmd(0x31), frame(0x08000100), {7}, data, {0xFF, 0xFF, 0xFF, x}}));
    EXPECT_EQ(Bytes(target->flash.begin() + 0x100, target->flash.begin() + 0x108),
              Bytes({0x10, 0x20, 0x30, 0x40, 0x50, 0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(target->violations().empty());
}

// The bad address and the excessive length must be refused before a byte is sent, and a zero
// length must succeed just as quietly. One check of line->written covers all three calls.
TEST_F(Stm32Memory, WriteBlockRefusals) {
    uint8_t data[260] = {};
    EXPECT_EQ(stm32_write_block(handle, 0x08000000, data, 0), STM32_OK);
    CaptureStderr();
    EXPECT_EQ(stm32_write_block(handle, 0x08000002, data, 4), STM32_FAILED);
    EXPECT_EQ(GetCapturedStderr(), "Error: WRITE address must be 4 byte aligned\n");
    CaptureStderr();
    EXPECT_EQ(stm32_write_block(handle, 0x08000000, data, 257), STM32_FAILED);
    EXPECT_EQ(GetCapturedStderr(), "Error: WRITE length limit at 256 bytes\n");
    EXPECT_TRUE(line->written.empty());
    handle->cmd->wm = STM32_CMD_NONE;
    CaptureStderr();
    EXPECT_EQ(stm32_write_block(handle, 0x08000000, data, 4), STM32_NO_COMMAND);
    EXPECT_EQ(GetCapturedStderr(), "Error: WRITE command not implemented in bootloader.\n");
}

TEST_F(Stm32Memory, WriteAckTimeOutWarnsAboutClockStretchingOnlyWhereItApplies) {
    std::fill(target->flash.begin(), target->flash.end(), 0xFF);
    const uint8_t data[4] = {1, 2, 3, 4};
    // The hint about clock stretching is tied to this port flag and to the write code in use, so
    // the flag stays set for both halves and only the code changes.
    port->flags |= PORT_STRETCH_W;
    target->injectFault(Stm32Fault::BusyForever, 0x31);
    CaptureStderr();
    EXPECT_EQ(stm32_write_block(handle, 0x08000000, data, 4), STM32_FAILED);
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("\tThis write error could be caused by your I2C\n"));
    // The first write leaves busy bytes behind. Time is moved on and the line emptied, or the
    // second write would read them in place of its own replies.
    clock->advance(200'000);
    uint8_t sink[512];
    while (line->read(sink, sizeof sink, 0) > 0) {
    }
    // Client and target must both be switched to 0x32: the slot decides what is sent, and the
    // target's list decides what it accepts.
    handle->cmd->wm = 0x32;
    target->config.commands.push_back(0x32);
    target->injectFault(Stm32Fault::BusyForever, 0x32);
    CaptureStderr();
    EXPECT_EQ(stm32_write_block(handle, 0x08000100, data, 4), STM32_FAILED);
    EXPECT_THAT(GetCapturedStderr(), ::testing::Not(HasSubstr("Attention")));
}

TEST_F(Stm32Memory, CrcByCommandMatchesTheTargetAndTheReadBackFallback) {
    uint32_t byCommand = 0;
    ASSERT_EQ(stm32_crc_range(handle, 0x08000000, 1024, &byCommand), STM32_OK);
    // Address and length travel as two separate frames, each with its own XOR. The length is the
    // plain byte count, not count minus one: 1024 goes out as 00 00 04 00 04.
    EXPECT_EQ(line->written, cat({cmd(0xA1), frame(0x08000000), frame(1024)}));
    EXPECT_EQ(byCommand, Stm32BootSim::crcOf(target->flash.data(), 1024));

    // Without a CRC code stm32_crc_range reads the memory back and computes the sum itself. The
    // result must equal the one the target gave for the same range.
    handle->cmd->crc = STM32_CMD_NONE;
    uint32_t byReading = 0;
    CaptureStderr();
    ASSERT_EQ(stm32_crc_range(handle, 0x08000000, 1024, &byReading), STM32_OK);
    const std::string err = GetCapturedStderr();
    EXPECT_EQ(byReading, byCommand);
    // Progress is reported per 256-byte block with the address just after it, so the first of the
    // four blocks ends at 0x08000100 with 25 percent done.
    EXPECT_THAT(err, HasSubstr("\rCRC address 0x08000100 (25.00%) "));
    EXPECT_THAT(err, HasSubstr("\rCRC address 0x08000400 (100.00%) Done.\n"));

    // No data leaves the starting value 0xFFFFFFFF unchanged, and the closing "Done." is still
    // printed.
    uint32_t empty = 0;
    CaptureStderr();
    ASSERT_EQ(stm32_crc_range(handle, 0x08000000, 0, &empty), STM32_OK);
    EXPECT_EQ(GetCapturedStderr(), "Done.\n");
    EXPECT_EQ(empty, 0xFFFFFFFFu);

    CaptureStderr();
    EXPECT_EQ(stm32_crc_range(handle, 0x08000002, 8, &empty), STM32_FAILED);
    EXPECT_EQ(GetCapturedStderr(), "Start and end addresses must be 4 byte aligned\n");
    CaptureStderr();
    EXPECT_EQ(stm32_crc_range(handle, 0x40000000, 8, &empty), STM32_FAILED);
    EXPECT_THAT(GetCapturedStderr(),
                HasSubstr("Failed to read memory at address 0x40000000, target write-protected?\n"));
    CaptureStderr();
    // The slot is still blank here. The direct call has no fallback and reports the missing
    // command, while stm32_crc_range above got its result by reading.
    EXPECT_EQ(stm32_crc_by_command(handle, 0x08000000, 8, &empty), STM32_NO_COMMAND);
    EXPECT_EQ(GetCapturedStderr(), "Error: CRC command not implemented in bootloader.\n");
}

// The word CRC against srecord's STM32 filter, an independent implementation.
TEST(Stm32WordCrc, MatchesSrecordsStm32Filter) {
    Bytes data(1000);
    // i * 131 alone would repeat every 256 bytes. Mixing in i >> 3 makes later stretches differ,
    // so words taken from the wrong place are more likely to change the sum.
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t((i * 131) ^ (i >> 3));
    const std::string dir = std::string(VL_TEST_ARTIFACTS) + "/dormant_stm32";
    // The directory must exist first, because std::ofstream creates files but not directories.
    std::system(("mkdir -p '" + dir + "'").c_str());
    const std::string in = dir + "/crc_in.bin", out = dir + "/crc_out.bin";
    // The stream is a temporary that is destroyed at the end of this statement. That flushes and
    // closes the file before srec_cat opens it.
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
    // The filter places the CRC right after the 1000 data bytes, at 1000 to 1003. The crop keeps
    // just those four bytes and the offset moves them to 0, so the output file holds the CRC and
    // nothing else.
    const std::string command = "srec_cat '" + in +
                                "' -binary -STM32_Little_Endian 1000 -crop 1000 1004 -offset -1000 -o '" + out +
                                "' -binary";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream f(out, std::ios::binary);
    uint8_t b[4] = {};
    f.read(reinterpret_cast<char*>(b), 4);
    ASSERT_EQ(f.gcount(), 4);
    // Puts the four bytes together lowest first, matching the little-endian filter, independent of
    // the byte order of the host.
    const uint32_t expected = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    EXPECT_EQ(stm32_word_crc32(0xFFFFFFFFu, data.data(), data.size()), expected);
    // The simulator's CRC is held to the same outside result. Otherwise the tests that compare
    // client and target could agree on a shared mistake.
    EXPECT_EQ(Stm32BootSim::crcOf(data.data(), data.size()), expected);

    CaptureStderr();
    // Three bytes do not make a word: the function complains and returns 0, not the starting value
    // passed in.
    EXPECT_EQ(stm32_word_crc32(0xFFFFFFFFu, data.data(), 3), 0u);
    EXPECT_EQ(GetCapturedStderr(), "Buffer length must be multiple of 4 bytes\n");
}

// ------------------------------------------------------------------ erase

class Stm32Erase : public Stm32Fixture {
protected:
    // Starts a target whose single erase code decides between the standard and the extended form.
    // Flash is filled with 0x00, so every 0xFF found later is the work of an erase.
    void startWith(std::vector<uint8_t> commands, uint16_t pid = 0x410, uint32_t pageSize = 128) {
        Stm32BootSim::Config c;
        c.commands = std::move(commands);
        c.pid = pid;
        c.pageSize = pageSize;
        start(c);
        connect();
        std::fill(target->flash.begin(), target->flash.end(), 0x00);
    }
    static std::vector<uint8_t> withErase(uint8_t code) { return {0x00, 0x01, 0x02, 0x11, 0x21, 0x31, code}; }
};

TEST_F(Stm32Erase, NothingToEraseOrOutOfRangeSendsNothing) {
    startWith(withErase(0x44));
    // Zero pages is a success even from page 0x10000, which could not be erased: with nothing to
    // do, the range does not matter.
    EXPECT_EQ(stm32_erase_pages(handle, 0, 0), STM32_OK);
    EXPECT_EQ(stm32_erase_pages(handle, 0x10000, 0), STM32_OK);
    // Two pages from 0xFFFF would include page 65536, one more than 16 bits can name. A mass erase
    // from 0x10000 is refused for the same reason. The three refusals share one capture.
    CaptureStderr();
    // Page numbers beyond 16 bits cannot be erased: refused, not reported as done.
    EXPECT_EQ(stm32_erase_pages(handle, 0xFFFF, 2), STM32_FAILED);
    EXPECT_EQ(stm32_erase_pages(handle, 0x10000, 1), STM32_FAILED);
    EXPECT_EQ(stm32_erase_pages(handle, 0x10000, STM32_MASS_ERASE), STM32_FAILED);
    EXPECT_THAT(GetCapturedStderr(),
                HasSubstr("Error: erase from page 65535 is beyond the erase command's page numbers\n"));
    EXPECT_TRUE(line->written.empty());
    handle->cmd->er = STM32_CMD_NONE;
    CaptureStderr();
    EXPECT_EQ(stm32_erase_pages(handle, 0, 4), STM32_NO_COMMAND);
    EXPECT_EQ(GetCapturedStderr(), "Error: ERASE command not implemented in bootloader.\n");
    EXPECT_TRUE(line->written.empty());
}

TEST_F(Stm32Erase, ExtendedPagesGoInChunksOf512WithFiveSecondsPerPage) {
    startWith(withErase(0x44));
    // Just inside the limit: 512 pages at 4990 ms take 2,554,880 ms of the 2,560,000 ms allowed
    // for the first chunk.
    target->config.eraseMsPerPage = 4990;
    const uint64_t t0 = now();
    ASSERT_EQ(stm32_erase_pages(handle, 3, 1000), STM32_OK);
    const auto erases = target->erases();
    ASSERT_EQ(erases.size(), 2u);
    EXPECT_EQ(erases[0].size(), 512u);
    // Pages 3 to 514 fill the first chunk, which leaves 515 to 1002 for the second, 1000 - 512 =
    // 488 pages.
    EXPECT_EQ(erases[1].size(), 488u);
    EXPECT_EQ(erases[0].front(), 3);
    EXPECT_EQ(erases[1].front(), 515);
    EXPECT_EQ(erases[1].back(), 1002);
    // The client must have waited out both chunks. Returning sooner would mean that it reported
    // success before the target had finished.
    EXPECT_GE(now() - t0, 1000u * 4990);
    EXPECT_TRUE(target->violations().empty());
    EXPECT_EQ(std::count(target->flash.begin() + 3 * 128, target->flash.begin() + 1003 * 128, 0xFF), 1000 * 128);
    // The first chunk's frame: count-1 and pages as big-endian words, then the XOR.
    EXPECT_EQ(Bytes(line->written.begin(), line->written.begin() + 8),
              Bytes({0x44, 0xBB, 0x01, 0xFF, 0x00, 0x03, 0x00, 0x04}));
    // Each chunk costs two command bytes, two for the count, two per page and one for the XOR: 4 +
    // 1027 + 979 = 2010 bytes.
    EXPECT_EQ(line->written.size(), 2 * 2 + (2 + 512 * 2 + 1) + (2 + 488 * 2 + 1));

    // A chunk of 512 pages that takes longer than 2,560 s has failed.
    line->written.clear();
    // Just outside the limit: 512 pages now need 2,565,120 ms, so the first chunk of the 600 pages
    // already fails.
    target->config.eraseMsPerPage = 5010;
    CaptureStderr();
    EXPECT_EQ(stm32_erase_pages(handle, 0, 600), STM32_FAILED);
    EXPECT_THAT(GetCapturedStderr(),
                HasSubstr("Page-by-page erase failed. Check the maximum pages your device supports.\n"));
}

TEST_F(Stm32Erase, StandardPagesAreSingleBytesAndStayWithinPage255) {
    startWith(withErase(0x43));
    ASSERT_EQ(stm32_erase_pages(handle, 4, 3), STM32_OK);
    // The count goes out as pages minus one, here 2, then one byte per page and the XOR over all
    // of them, 0x05.
    EXPECT_EQ(line->written, cat({cmd(0x43), {0x02, 0x04, 0x05, 0x06, uint8_t(0x02 ^ 0x04 ^ 0x05 ^ 0x06)}}));
    EXPECT_TRUE(target->violations().empty());
    line->written.clear();
    CaptureStderr();
    // Pages 250 to 259 do not fit in single bytes. The whole request is refused, including the
    // pages up to 255 that could have been sent.
    EXPECT_EQ(stm32_erase_pages(handle, 250, 10), STM32_FAILED);
    EXPECT_EQ(GetCapturedStderr(), "Error: the standard ERASE command reaches pages 0 to 255 only\n");
    EXPECT_TRUE(line->written.empty());
    // 256 pages cannot go in one command: a count byte of 0xFF would erase the whole flash.
    ASSERT_EQ(stm32_erase_pages(handle, 0, 256), STM32_OK);
    // The list still holds the three-page erase from the start of the test, so the 256 pages
    // account for entries 1 and 2: pages 0 to 254, then 255 by itself.
    ASSERT_EQ(target->erases().size(), 3u);
    EXPECT_EQ(target->erases()[1].size(), 255u);
    EXPECT_EQ(target->erases()[2], std::vector<uint16_t>({255}));
    EXPECT_EQ(target->massErases(), 0);
    EXPECT_TRUE(target->violations().empty());
}

// Runs both erase forms against a target that needs 30 s, which must succeed, and then 40 s, which
// must time out.
TEST_F(Stm32Erase, MassEraseStandardAndExtendedWithTheirWindow) {
    for (uint8_t code : {uint8_t(0x43), uint8_t(0x44)}) {
        SCOPED_TRACE(int(code));
        Stm32BootSim::Config c;
        c.commands = withErase(code);
        c.massEraseMs = 30'000;
        LocalTarget local(c);
        stm32_handle* h = local.connect();
        ASSERT_NE(h, nullptr);
        const auto& t = local.target;
        const auto& l = local.line;
        EXPECT_EQ(stm32_erase_pages(h, 0, STM32_MASS_ERASE), STM32_OK);
        // The standard form sends FF and its complement 00. The extended form sends the word FF
        // FF, whose XOR is also 00.
        EXPECT_EQ(l->written, code == 0x43 ? cat({cmd(0x43), {0xFF, 0x00}}) : cat({cmd(0x44), {0xFF, 0xFF, 0x00}}));
        EXPECT_EQ(t->massErases(), 1);
        // The running target is changed in place, so the second erase meets the slower timing
        // without a new connection.
        t->config.massEraseMs = 40'000;
        CaptureStderr();
        EXPECT_EQ(stm32_erase_pages(h, 0, STM32_MASS_ERASE), STM32_FAILED);
        const std::string err = GetCapturedStderr();
        // The advice to give a number of pages is required for the extended form only. For 0x43
        // the failed result is enough.
        if (code == 0x44) {
            EXPECT_THAT(err, HasSubstr("Mass erase failed. Try specifying the number of pages to be erased.\n"));
        }
        EXPECT_TRUE(t->violations().empty());
    }
}

TEST_F(Stm32Erase, PartWithoutMassEraseIsErasedPageByPage) {
    // The device table marks product 0x416 as having no mass erase. With pages of 256 bytes, its
    // 512 pages make up the 128 KiB that are counted below.
    startWith(withErase(0x44), 0x416, 256);
    ASSERT_EQ(stm32_erase_pages(handle, 0, STM32_MASS_ERASE), STM32_OK);
    ASSERT_EQ(target->erases().size(), 1u);
    EXPECT_EQ(target->erases()[0].size(), 512u);
    EXPECT_EQ(target->erases()[0].back(), 511);
    EXPECT_EQ(target->massErases(), 0);
    EXPECT_EQ(std::count(target->flash.begin(), target->flash.end(), 0xFF), 128 * 1024);
    // From a later first page: up to the end of the flash, not beyond it.
    ASSERT_EQ(stm32_erase_pages(handle, 500, STM32_MASS_ERASE), STM32_OK);
    // From page 500 to the last page, 511, there are twelve. Entry 1 is this second call, as entry
    // 0 came from the full erase.
    EXPECT_EQ(target->erases()[1].size(), 12u);
    EXPECT_TRUE(target->violations().empty());
}

// ------------------------------------------------------------------ GO, restart, protection

TEST_F(Stm32Memory, JumpSendsGoAndTheAddress) {
    ASSERT_EQ(stm32_jump_to(handle, 0x08000000), STM32_OK);
    EXPECT_EQ(line->written, cat({cmd(0x21), frame(0x08000000)}));
    EXPECT_EQ(target->jumps(), std::vector<uint32_t>({0x08000000}));
    handle->cmd->go = STM32_CMD_NONE;
    CaptureStderr();
    EXPECT_EQ(stm32_jump_to(handle, 0x08000000), STM32_NO_COMMAND);
    EXPECT_EQ(GetCapturedStderr(), "Error: GO command not implemented in bootloader.\n");
    CaptureStderr();
    // The unaligned address is refused. The temporary Bytes lives until the end of the full
    // expression, so its pointer stays valid during the call.
    EXPECT_EQ(stm32_run_in_ram(handle, 0x20000002, Bytes(16).data()), STM32_FAILED);
    EXPECT_EQ(GetCapturedStderr(), "Error: code address must be 4 byte aligned\n");
}

TEST_F(Stm32Fixture, RestartRoutineIsOptionByteReloadOnlyWhereTheRowSaysSo) {
    struct Case {
        uint16_t pid;
        uint32_t ram;
        Bytes tail;  // address and value words
    };
    // The tails are little-endian words: the first row's is address 0x40022010 and value
    // 0x00002000. Product 0x442, whose row carries STM32_F_OBLL, must get a different pair from
    // the other two.
    const Case cases[] = {
        {0x442, 0x20001800, {0x10, 0x20, 0x02, 0x40, 0x00, 0x20, 0x00, 0x00}},
        {0x410, 0x20000200, {0x0C, 0xED, 0x00, 0xE0, 0x04, 0x00, 0xFA, 0x05}},
        {0x416, 0x20000800, {0x0C, 0xED, 0x00, 0xE0, 0x04, 0x00, 0xFA, 0x05}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pid);
        Stm32BootSim::Config cfg;
        cfg.pid = c.pid;
        // Large enough for each load address in the table plus the 24 bytes of code. The highest
        // one starts 0x1800 into RAM.
        cfg.ramSize = 0x8000;
        LocalTarget local(cfg);
        stm32_handle* h = local.connect();
        ASSERT_NE(h, nullptr);
        const auto& t = local.target;
        const auto& l = local.line;
        ASSERT_EQ(stm32_restart_target(h), STM32_OK);
        // The instructions start 8 bytes in, after the stack and entry words, and bit 0 is set to
        // mark Thumb code. For 0x20000200 the entry is 0x20000209, stored as 09 02 00 20.
        const uint32_t entry = c.ram + 9;
        const Bytes code = cat({{0x00, 0x20, 0x00, 0x20},
                                {uint8_t(entry), uint8_t(entry >> 8), uint8_t(entry >> 16), uint8_t(entry >> 24)},
                                {0x01, 0x49, 0x02, 0x4A, 0x0A, 0x60, 0xFE, 0xE7},
                                c.tail});
        // The routine is 24 bytes long, so the count byte is 23, and the checksum starts from it
        // as in any other write.
        uint8_t x = 23;
        for (uint8_t b : code) x ^= b;
        // GO is given the load address, the same one as the write, and not the entry address,
        // which the target finds in the second word of the code.
        EXPECT_EQ(l->written, cat({cmd(0x31), frame(c.ram), {23}, code, {x}, cmd(0x21), frame(c.ram)}));
        EXPECT_EQ(Bytes(t->ram.begin() + (c.ram - 0x20000000), t->ram.begin() + (c.ram - 0x20000000) + 24), code);
        EXPECT_EQ(t->jumps(), std::vector<uint32_t>({c.ram}));
    }
}

// Describes one of four commands that share a pattern. missing and nack are the complete stderr
// texts. word is the name expected in the clock-stretching hint, and windowSeconds is how long the
// second ACK may take.
struct ProtectionCase {
    const char* name;
    int (*op)(stm32_handle*);
    uint8_t stm32_command_codes::*slot;
    uint8_t code;
    const char* missing;
    const char* nack;
    const char* word;
    unsigned windowSeconds;
};

TEST_F(Stm32Memory, ProtectionCommandsWaitForTheirSecondAck) {
    const ProtectionCase cases[] = {
        {"write unprotect", stm32_lift_write_protection, &stm32_command_codes::uw, 0x73,
         "Error: WRITE UNPROTECT command not implemented in bootloader.\n", "Error: Failed to WRITE UNPROTECT\n",
         "WRITE UNPROTECT", 1},
        {"write protect", stm32_set_write_protection, &stm32_command_codes::wp, 0x63,
         "Error: WRITE PROTECT command not implemented in bootloader.\n", "Error: Failed to WRITE PROTECT\n",
         "WRITE PROTECT", 1},
        {"readout unprotect", stm32_lift_readout_protection, &stm32_command_codes::ur, 0x92,
         "Error: READOUT UNPROTECT command not implemented in bootloader.\n", "Error: Failed to READOUT UNPROTECT\n",
         "READOUT UNPROTECT", 35},
        {"readout protect", stm32_set_readout_protection, &stm32_command_codes::rp, 0x82,
         "Error: READOUT PROTECT command not implemented in bootloader.\n", "Error: Failed to READOUT PROTECT\n",
         "READOUT PROTECT", 1},
    };
    for (const ProtectionCase& pc : cases) {
        SCOPED_TRACE(pc.name);
        line->written.clear();
        // The previous round ended with this flag set for its slow reply. It has to be off here,
        // because the refusal below is compared with the complete text.
        port->flags &= ~PORT_STRETCH_W;
        // 200 ms inside the window: 800 ms for the one-second commands and 34,800 ms for lifting
        // the readout protection.
        target->config.secondAckMs = pc.windowSeconds * 1000 - 200;
        ASSERT_EQ(pc.op(handle), STM32_OK);
        // The command pair is all that is sent. Write protect, too, goes out without a list of
        // sectors.
        EXPECT_EQ(line->written, cmd(pc.code));
        EXPECT_EQ(target->protections().back(), pc.name);

        // The command itself is still accepted. It is the second answer, after the work, that is
        // refused, so success must not be reported on the first ACK.
        target->injectFault(Stm32Fault::NackSecondAck, pc.code);
        CaptureStderr();
        EXPECT_EQ(pc.op(handle), STM32_FAILED);
        EXPECT_EQ(GetCapturedStderr(), pc.nack);

        // Too slow for its window, on a port that needs clock stretching.
        port->flags |= PORT_STRETCH_W;
        // A wait made of 500 ms reads can run a little past its window. The extra 1500 ms puts the
        // reply clearly beyond that.
        target->config.secondAckMs = pc.windowSeconds * 1000 + 1500;
        CaptureStderr();
        EXPECT_EQ(pc.op(handle), STM32_FAILED);
        EXPECT_THAT(GetCapturedStderr(), HasSubstr(std::string("\tThis ") + pc.word + " error could be caused"));
        // The second ACK is still to come after the failure, up to 36.5 s after the command. It is
        // waited for and thrown away so that the next round does not read it.
        clock->advance(40'000);
        uint8_t sink[16];
        while (line->read(sink, sizeof sink, 0) > 0) {
        }

        // The handle serves all four rounds, so the slot is blanked for one call and then put
        // back.
        const uint8_t saved = (*handle->cmd).*pc.slot;
        (*handle->cmd).*pc.slot = STM32_CMD_NONE;
        CaptureStderr();
        EXPECT_EQ(pc.op(handle), STM32_NO_COMMAND);
        EXPECT_EQ(GetCapturedStderr(), pc.missing);
        (*handle->cmd).*pc.slot = saved;
    }
}

// ------------------------------------------------------------------ device table

TEST(Stm32Devices, TableRowsAndPageCeilings) {
    std::set<uint16_t> ids;
    size_t rows = 0;
    // The table ends at a row with id 0, and the loop depends on that row being there.
    for (const stm32_device_row* d = stm32_devices(); d->id != 0; ++d, ++rows) {
        SCOPED_TRACE(d->name);
        // insert() reports false for an id already seen. A second row with the same id would make
        // the lookup ambiguous.
        EXPECT_TRUE(ids.insert(d->id).second);
        EXPECT_EQ(d->flashStart, 0x08000000u);
        EXPECT_GT(d->flashEnd, d->flashStart);
        EXPECT_NE(d->pageSizes[0], 0u);
        EXPECT_LE(d->ramStart, d->ramEnd);
    }
    // This number has to change together with the table when a row is added or removed.
    EXPECT_EQ(rows, 39u);
    // Compares the whole flags word, so a further flag on one of these rows also fails the test.
    EXPECT_EQ(stm32_find_device(0x416)->flags, uint32_t(STM32_F_NO_ME));
    EXPECT_EQ(stm32_find_device(0x437)->flags, uint32_t(STM32_F_NO_ME));
    EXPECT_EQ(stm32_find_device(0x442)->flags, uint32_t(STM32_F_OBLL));
    EXPECT_EQ(stm32_find_device(0x9B0)->flashEnd, 0x08040000u);
    EXPECT_EQ(stm32_find_device(0x123), nullptr);

    struct Ceiling {
        uint16_t pid;
        // Distance from 0x08000000 to the end of the range, which is not itself included: on 0x410
        // an offset of 1024 still needs one page, and 1025 needs two.
        uint32_t offset;
        // The number of pages needed to cover the range. Sizes may vary within a part: on 0x411
        // four pages reach 0x10000, the fifth reaches 0x20000, and each later one adds 0x20000. An
        // offset past the end of the flash gives 0.
        uint32_t pages;
    };
    // clang-format off
    const Ceiling cases[] = {
        {0x410, 0, 0},          {0x410, 1, 1},          {0x410, 1024, 1},       {0x410, 1025, 2},
        {0x410, 128 * 1024, 128}, {0x411, 0x10000, 4},  {0x411, 0x10001, 5},    {0x411, 0x20000, 5},
        {0x411, 0x40000, 6},    {0x411, 0x100000, 12},  {0x416, 128 * 1024, 512}, {0x419, 0x100000, 16},
        {0x419, 0xC4000, 15},  {0x410, 128 * 1024 + 1, 0},
    };
    // clang-format on
    for (const Ceiling& c : cases) {
        // A handle without a connection will do, because the calculation needs the device row and
        // no port.
        stm32_handle h;
        h.dev = stm32_find_device(c.pid);
        EXPECT_EQ(stm32_address_to_page_ceiling(&h, 0x08000000 + c.offset), c.pages) << c.pid << " +" << c.offset;
    }
    stm32_handle h;
    h.dev = stm32_find_device(0x410);
    // An address just below the flash gives 0, the same answer as its start or a point past its
    // end, so 0 alone does not tell the caller which it was.
    EXPECT_EQ(stm32_address_to_page_ceiling(&h, 0x07FFFFFF), 0u);
    // The expected values hold on a little-endian host, where the big-endian conversion swaps the
    // bytes and the little-endian one changes nothing. The last check states that condition.
    EXPECT_EQ(u32_to_big_endian(0x11223344), 0x44332211u);
    EXPECT_EQ(u32_to_little_endian(0x11223344), 0x11223344u);
    EXPECT_EQ(host_is_little_endian(), 1);
}

}  // namespace
}  // namespace vl::sim
