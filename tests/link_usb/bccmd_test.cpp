// BCCMD packets and PS-key traffic, byte for byte, against the simulated CSR headset.
#include <array>
#include <cstring>

#include "usb_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The expected data stage with the sequence number patched in (bytes 8-9).
Bytes withSeq(Bytes b, uint16_t seq) {
    // The table row is copied in, so patching leaves the shared parameter alone. The request must
    // already have at least ten bytes. The low byte goes first: 0x1234 becomes 0x34, 0x12.
    b[8] = static_cast<uint8_t>(seq & 0xFF);
    b[9] = static_cast<uint8_t>(seq >> 8);
    return b;
}

// W counts five header words plus the payload rounded up to whole words, and is at least 9. A
// 9-byte payload takes 5 words, so W is 10 and 24 bytes are sent; 26 bytes give 5 + 13 = 18 and 40
// bytes.
struct PacketCase {
    const char* name;
    uint16_t type, seq, varid;
    Bytes payload;
    size_t sendLength;  // 2*W + 4
    uint16_t words;
};

class BccmdPacket : public ::testing::TestWithParam<PacketCase> {};

TEST_P(BccmdPacket, LayoutAndLength) {
    const PacketCase& c = GetParam();
    std::array<uint8_t, kBccmdPacketSize> p;
    // A non-zero fill makes the zero check at the end meaningful: a byte the builder failed to
    // clear would still read 0xEE.
    p.fill(0xEE);
    ASSERT_EQ(bt_bccmd_build_packet(p.data(), c.type, c.seq, c.varid, c.payload.data(), c.payload.size()),
              c.sendLength);
    EXPECT_EQ(p[0], 0x00);
    EXPECT_EQ(p[1], 0xFC);
    // The length byte covers 2*W + 1 bytes. For the largest payload that is 2*125 + 1 = 251, which
    // still fits in one byte.
    EXPECT_EQ(p[2], 2 * c.words + 1);
    EXPECT_EQ(p[3], 0xC2);
    // Shift binds tighter than OR, so each of these pairs reads as a 16-bit value with its low
    // byte first.
    EXPECT_EQ(p[4] | p[5] << 8, c.type);
    EXPECT_EQ(p[6] | p[7] << 8, c.words);
    EXPECT_EQ(p[8] | p[9] << 8, c.seq);
    EXPECT_EQ(p[10] | p[11] << 8, c.varid);
    EXPECT_EQ(p[12] | p[13] << 8, 0);
    EXPECT_TRUE(std::equal(c.payload.begin(), c.payload.end(), p.begin() + 14));
    // The rest of the 256-byte region is zero-filled.
    for (size_t i = 14 + c.payload.size(); i < p.size(); ++i) ASSERT_EQ(p[i], 0) << "byte " << i;
}

// Payloads of 0, 6 and 8 bytes share the 22-byte minimum, and 9 is the first size that grows the
// packet. An odd size also shows that the spare half word is zero and counted.
INSTANTIATE_TEST_SUITE_P(Table, BccmdPacket,
                         ::testing::Values(PacketCase{"empty", 0, 1, 0x3006, {}, 22, 9},
                                           PacketCase{"six", 0, 0x1234, 0x7003, Bytes(6, 0xA5), 22, 9},
                                           PacketCase{"eight", 0, 7, 0x3006, Bytes(8, 1), 22, 9},
                                           PacketCase{"nine", 2, 8, 0x7003, Bytes(9, 2), 24, 10},
                                           PacketCase{"twentysix", 2, 0xFFFF, 0x7003, Bytes(26, 3), 40, 18},
                                           PacketCase{"max", 2, 0, 0x7003, Bytes(240, 4), 254, 125}),
                         [](const auto& info) { return std::string(info.param.name); });

// One byte above the largest accepted payload. A returned length of 0 is how the builder reports
// refusal, so a caller has to test for it before sending.
TEST(BccmdPacketLimit, PayloadOver240BytesIsNotBuilt) {
    std::array<uint8_t, kBccmdPacketSize> p{};
    Bytes payload(241, 0);
    EXPECT_EQ(bt_bccmd_build_packet(p.data(), 0, 0, 0x7003, payload.data(), payload.size()), 0u);
}

// Key reads: the data stages sent and the bytes returned.
struct ReadCase {
    // Both requests are written with zero in bytes 8-9, because the sequence number is known only
    // at run time and withSeq fills it in. The value lists each key word low byte first, so 0x4D10
    // is expected as 0x10, 0x4D.
    const char* name;
    uint16_t key;
    std::vector<uint16_t> words;
    Bytes sizeRequest, valueRequest, value;
};

// UsbLinkTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class PsKeyRead : public UsbLinkTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(PsKeyRead, ByteForByte) {
    const ReadCase& c = GetParam();
    auto h = plugHeadset(0x4D10);
    h->setKey(c.key, c.words);
    openOk();
    // Taken before the read, since the read advances the counter once for the size request and
    // once for the value request.
    const uint16_t seq = vl::usbLinkState().bccmd_seq;
    std::array<uint8_t, 256> out{};
    int count = -1;
    ASSERT_EQ(bt_csr_ps_key_read(c.key, out.data(), out.size(), &count), 0);
    // This has to stop the test on a mismatch, because count is used next as an offset into out.
    ASSERT_EQ(count, static_cast<int>(c.value.size()));
    EXPECT_EQ(Bytes(out.begin(), out.begin() + count), c.value);
    auto packets = h->packets();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0], withSeq(c.sizeRequest, seq));
    // The cast brings the sum back to 16 bits, so a start of 0xFFFF would expect 0 here and not
    // 0x10000.
    EXPECT_EQ(packets[1], withSeq(c.valueRequest, static_cast<uint16_t>(seq + 1)));
    EXPECT_TRUE(h->writes().empty());
}

// A size request carries 8 payload bytes, hence 9 words and length byte 0x13. A value request
// carries the key, its word count, a zero word and room for the value: for bdaddr 3 + 4 = 7 words,
// so W is 5 + 7 = 0x0C and the length byte is 2*12 + 1 = 0x19. The one-word product key gives 3 +
// 1 = 4 words, which just fills the minimum packet.
INSTANTIATE_TEST_SUITE_P(
    Table, PsKeyRead,
    ::testing::Values(
        ReadCase{"name",
                 0x0108,
                 {0x41, 0x42},
                 {0x00, 0xFC, 0x13, 0xC2, 0, 0, 0x09, 0, 0, 0, 0x06, 0x30, 0, 0, 0x08, 0x01, 0, 0, 0, 0, 0, 0},
                 {0x00, 0xFC, 0x15, 0xC2, 0, 0, 0x0A, 0, 0, 0, 0x03, 0x70, 0, 0, 0x08, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0},
                 {0x41, 0, 0x42, 0}},
        ReadCase{"bdaddr",
                 0x0001,
                 {0x1122, 0x3344, 0x5566, 0x7788},
                 {0x00, 0xFC, 0x13, 0xC2, 0, 0, 0x09, 0, 0, 0, 0x06, 0x30, 0, 0, 0x01, 0x00, 0, 0, 0, 0, 0, 0},
                 {0x00, 0xFC, 0x19, 0xC2, 0, 0, 0x0C, 0, 0, 0, 0x03, 0x70, 0, 0,
                  0x01, 0x00, 0x04, 0,    0, 0, 0,    0, 0, 0, 0,    0,    0, 0},
                 {0x22, 0x11, 0x44, 0x33, 0x66, 0x55, 0x88, 0x77}},
        ReadCase{"product",
                 0x02A3,
                 {0x4D10},
                 {0x00, 0xFC, 0x13, 0xC2, 0, 0, 0x09, 0, 0, 0, 0x06, 0x30, 0, 0, 0xA3, 0x02, 0, 0, 0, 0, 0, 0},
                 {0x00, 0xFC, 0x13, 0xC2, 0, 0, 0x09, 0, 0, 0, 0x03, 0x70, 0, 0, 0xA3, 0x02, 0x01, 0, 0, 0, 0, 0},
                 {0x10, 0x4D}}),
    [](const auto& info) { return std::string(info.param.name); });

// As in the read table, bytes 8-9 of the request stay zero until withSeq patches them. The words
// are given as numbers and appear in the request low byte first.
struct WriteCase {
    const char* name;
    uint16_t key;
    std::vector<uint16_t> words;
    Bytes request;
};

class PsKeyWrite : public UsbLinkTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(PsKeyWrite, ByteForByte) {
    const WriteCase& c = GetParam();
    auto h = plugHeadset(0x5010);
    openOk();
    const uint16_t seq = vl::usbLinkState().bccmd_seq;
    // The last argument counts words, not bytes.
    ASSERT_EQ(bt_csr_ps_key_write(c.key, c.words.data(), static_cast<int>(c.words.size())), 0);
    auto packets = h->packets();
    // A write is a single transaction with no size request before it, so one packet is all that
    // may be seen.
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0], withSeq(c.request, seq));
    ASSERT_EQ(h->writes().size(), 1u);
    // The extra parentheses keep the commas of the braced initialiser from being read as further
    // macro arguments.
    EXPECT_EQ(h->writes()[0], (vl::sim::CsrHeadset::PsWrite{c.key, c.words}));
    EXPECT_EQ(h->key(c.key), c.words);
}

// Writes have type 2 in byte 4, and the third payload word is 1 where reads have 0. Two value
// words give 3 + 2 = 5 payload words, so W is 0x0A. An empty write has only three payload words
// and is padded with one zero word up to the 9-word minimum, still stating a word count of 0.
INSTANTIATE_TEST_SUITE_P(
    Table, PsKeyWrite,
    ::testing::Values(WriteCase{"settings", 0x028E, {0x1234, 0x0001}, {0x00, 0xFC, 0x15, 0xC2, 0x02, 0,    0x0A, 0,
                                                                       0,    0,    0x03, 0x70, 0,    0,    0x8E, 0x02,
                                                                       0x02, 0,    0x01, 0,    0x34, 0x12, 0x01, 0}},
                      WriteCase{"clear", 0x02A4, {0, 0}, {0x00, 0xFC, 0x15, 0xC2, 0x02, 0, 0x0A, 0, 0, 0, 0x03, 0x70,
                                                          0,    0,    0xA4, 0x02, 0x02, 0, 0x01, 0, 0, 0, 0,    0}},
                      WriteCase{"empty", 0x0108, {}, {0x00, 0xFC, 0x13, 0xC2, 0x02, 0, 0x09, 0,    0, 0, 0x03,
                                                      0x70, 0,    0,    0x08, 0x01, 0, 0,    0x01, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UsbLinkTest, SequenceNumberRunsOnAcrossTransactions) {
    auto h = plugHeadset(0x4D10);
    h->setKey(0x02A3, {0x4D10});
    openOk();
    // Set after opening so that the next transaction starts from the last 16-bit value. The size
    // request then uses 0xFFFF, the value request 0, and 1 is left for whatever follows.
    vl::usbLinkState().bccmd_seq = 0xFFFF;
    std::array<uint8_t, 8> out{};
    int count = 0;
    ASSERT_EQ(bt_csr_ps_key_read(0x02A3, out.data(), out.size(), &count), 0);
    auto packets = h->packets();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0][8] | packets[0][9] << 8, 0xFFFF);
    EXPECT_EQ(packets[1][8] | packets[1][9] << 8, 0x0000);  // wraps at 16 bits
    EXPECT_EQ(vl::usbLinkState().bccmd_seq, 1);
}

// The three words in front of the value count against the 240-byte payload limit: 117 words make 2
// * (3 + 117) = 240 bytes and pass, while 118 make 242. The refusal comes before anything reaches
// the headset, so a key is never partly written.
TEST_F(UsbLinkTest, WriteOfMoreThan117WordsIsNotSent) {
    auto h = plugHeadset(0x4D10);
    openOk();
    std::vector<uint16_t> words(118, 7);
    EXPECT_EQ(bt_csr_ps_key_write(0x0200, words.data(), 118), -1);
    EXPECT_TRUE(h->packets().empty());
    words.resize(117);
    EXPECT_EQ(bt_csr_ps_key_write(0x0200, words.data(), 117), 0);
    EXPECT_EQ(h->key(0x0200), words);
}

TEST_F(UsbLinkTest, ResetVaridsAreSentWithoutWaitingForAReply) {
    auto h = plugHeadset(0x4D10);
    openOk();
    uint8_t payload[8] = {};
    // Elapsed time is what tells the two paths apart: success alone would not show that the call
    // skipped the wait for a reply.
    const uint64_t before = clock->nowMs();
    EXPECT_EQ(bt_csr_bccmd_set(0x4002, payload, sizeof payload), 0);
    EXPECT_EQ(h->packets().size(), 1u);
    EXPECT_EQ(clock->nowMs() - before, 2u);  // only the drain's wait
}

// ------------------------------------------------------------------ faults

struct ReplyFault {
    // The byte count matters only with the Short mode; the other rows pass 0.
    const char* name;
    vl::sim::CsrHeadset::Reply mode;
    size_t shortBytes;
    bool staleBefore;  // a reply of an earlier request is waiting on the endpoint
};

class BccmdReplyFault : public UsbLinkTest, public ::testing::WithParamInterface<ReplyFault> {};

// A reply that does not come, or comes incomplete, is a failure: nothing
// earlier on the endpoint is taken for it and the caller's buffer is untouched.
TEST_P(BccmdReplyFault, FailsWithEio) {
    const ReplyFault& c = GetParam();
    auto h = plugHeadset(0x4D10);
    h->setKey(0x02A3, {0x4D10});
    openOk();
    // clang-format off
    if (c.staleBefore) {
        // What a successful size reply for this very key would look like.
        const uint16_t seq = vl::usbLinkState().bccmd_seq;
        // Sequence number, variable and key all fit the request about to be made, so comparing
        // them could not tell this reply from a real one. The row passes only if leftovers are
        // gone before the request is sent. Reply fields sit one byte earlier than in a request,
        // which puts the sequence number at bytes 7-8.
        Bytes stale = {0xFF, 0x13, 0xC2, 0x01, 0, 0x09, 0, static_cast<uint8_t>(seq), static_cast<uint8_t>(seq >> 8),
                       0x06, 0x30, 0, 0, 0xA3, 0x02, 0x01, 0, 0, 0, 0, 0};
        h->queueInterrupt(stale);
    }
    // clang-format on
    h->setReplyMode(c.mode, c.shortBytes);
    std::array<uint8_t, 16> out;
    // The fill and the count of 99 are values the call would not produce here, so an untouched
    // buffer and a count reset to 0 can both be seen.
    out.fill(0x5A);
    int count = 99;
    // Cleared so that an error left by an earlier call cannot satisfy the EIO check.
    errno = 0;
    EXPECT_EQ(bt_csr_ps_key_read(0x02A3, out.data(), out.size(), &count), -1);
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(count, 0);
    for (uint8_t b : out) ASSERT_EQ(b, 0x5A);
}

// A full size reply for this key is 21 bytes. Cut to 10 it ends in the middle of the variable at
// bytes 9-10; cut to 16 it keeps the whole header and key but only the low byte of the size. The
// second cut shows that a matching header is not enough for success.
INSTANTIATE_TEST_SUITE_P(Table, BccmdReplyFault,
                         ::testing::Values(ReplyFault{"none", vl::sim::CsrHeadset::Reply::None, 0, false},
                                           ReplyFault{"noneAfterLeftover", vl::sim::CsrHeadset::Reply::None, 0, true},
                                           ReplyFault{"lateReply", vl::sim::CsrHeadset::Reply::Late, 0, false},
                                           ReplyFault{"headerCut", vl::sim::CsrHeadset::Reply::Short, 10, false},
                                           ReplyFault{"payloadCut", vl::sim::CsrHeadset::Reply::Short, 16, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first two requests ask for the same key and differ only in sequence number, so that number
// is the only thing that can reject the first reply when it turns up during the second wait.
TEST_F(UsbLinkTest, LateRepliesAreNeverMatchedToTheNextRequest) {
    auto h = plugHeadset(0x4D10);
    h->setKey(0x02A3, {0x4D10});
    openOk();
    h->setReplyMode(vl::sim::CsrHeadset::Reply::Late);
    uint8_t p1[8] = {0xA3, 0x02};
    EXPECT_EQ(bt_csr_bccmd_get(0x3006, p1, sizeof p1), -1);
    // The first reply now arrives while the second request waits for its own.
    uint8_t p2[8] = {0xA3, 0x02};
    EXPECT_EQ(bt_csr_bccmd_get(0x3006, p2, sizeof p2), -1);
    EXPECT_EQ(errno, EIO);
    h->setReplyMode(vl::sim::CsrHeadset::Reply::Normal);
    uint8_t p3[8] = {0xA3, 0x02};
    // The payload buffer works both ways: it goes in holding the key and comes back holding the
    // reply, where byte 2 is the low byte of the key's size, one word here. A fresh buffer per
    // call keeps the earlier failures from influencing this result.
    EXPECT_EQ(bt_csr_bccmd_get(0x3006, p3, sizeof p3), 0);
    EXPECT_EQ(p3[2], 1);
}

TEST_F(UsbLinkTest, NonZeroStatusIsEnxio) {
    auto h = plugHeadset(0x4D10);
    openOk();
    // No such key: the headset answers status "no value".
    std::array<uint8_t, 16> out{};
    int count = 0;
    errno = 0;
    EXPECT_EQ(bt_csr_ps_key_read(0x0222, out.data(), out.size(), &count), -1);
    EXPECT_EQ(errno, ENXIO);
    h->setKey(0x0222, {1});
    // With the key present the size request succeeds and status 8 hits the value request, so both
    // steps of a key read are shown to map a bad status to ENXIO.
    h->failVarid(0x7003, 8);
    EXPECT_EQ(bt_csr_ps_key_read(0x0222, out.data(), out.size(), &count), -1);
    EXPECT_EQ(errno, ENXIO);
}

// The claimed size is in words and the buffer in bytes. One packet sent means the read stopped
// after the size reply; two mean that the value was requested as well.
struct SizeCase {
    const char* name;
    uint16_t claimedWords;
    size_t buffer;
    int result;
    size_t packetsSent;
};

class PsKeyClaimedSize : public UsbLinkTest, public ::testing::WithParamInterface<SizeCase> {};

// Whatever size the headset claims, no more than the caller's buffer is written.
TEST_P(PsKeyClaimedSize, BoundsTheCopy) {
    const SizeCase& c = GetParam();
    auto h = plugHeadset(0x4D10);
    h->setKey(0x0108, std::vector<uint16_t>(c.claimedWords, 0x4141));
    h->claimKeySize(0x0108, c.claimedWords);
    openOk();
    // The call is told only c.buffer bytes, so the extra eight reveal a copy that runs past the
    // end.
    std::vector<uint8_t> out(c.buffer + 8, 0x5A);  // 8 guard bytes after the buffer
    int count = 99;
    EXPECT_EQ(bt_csr_ps_key_read(0x0108, out.data(), c.buffer, &count), c.result);
    EXPECT_EQ(h->packets().size(), c.packetsSent);
    if (c.result != 0) {
        EXPECT_EQ(count, 0);
        for (uint8_t b : out) ASSERT_EQ(b, 0x5A);
    } else {
        EXPECT_EQ(count, 2 * c.claimedWords);
        for (size_t i = c.buffer; i < out.size(); ++i) ASSERT_EQ(out[i], 0x5A);
    }
}

// Eight words fill 16 bytes exactly. 100 words need 200 bytes and give -5, and 123 words give -5
// although 246 bytes would fit in 512. 118 words pass both size checks, but the value request
// would need 6 + 236 = 242 payload bytes, over the 240 limit, so it fails with -1 unsent. 117
// words need exactly 240.
INSTANTIATE_TEST_SUITE_P(Table, PsKeyClaimedSize,
                         ::testing::Values(SizeCase{"fits", 8, 16, 0, 2}, SizeCase{"largerThanBuffer", 100, 16, -5, 1},
                                           SizeCase{"over122Words", 123, 512, -5, 1},
                                           SizeCase{"passesSizeButTooLongToAsk", 118, 512, -1, 1},
                                           SizeCase{"largestAskable", 117, 512, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first read proves that the handle worked, so the later ENODEV comes from the unplugging. The
// product id call has no error code for this and reports 0, the same as for an unreadable key.
TEST_F(UsbLinkTest, DeviceGoneBetweenRequests) {
    int id = 0;
    auto h = plugHeadset(0x4D10, &id);
    h->setKey(0x02A3, {0x4D10});
    openOk();
    std::array<uint8_t, 8> out{};
    int count = 0;
    ASSERT_EQ(bt_csr_ps_key_read(0x02A3, out.data(), out.size(), &count), 0);
    bus.unplug(id);
    errno = 0;
    EXPECT_EQ(bt_csr_ps_key_read(0x02A3, out.data(), out.size(), &count), -1);
    EXPECT_EQ(errno, ENODEV);
    EXPECT_EQ(bt_csr_read_product_id(), 0);
    bt_usb_close();  // closing handles of a vanished device is harmless
    EXPECT_EQ(bt_usb_handle_count(), 0);
}

// Without a handle a transaction reports ENODEV, as it does for a vanished device, while the raw
// interrupt read just returns 0 bytes.
TEST_F(UsbLinkTest, NoOpenHandleFails) {
    uint8_t payload[8] = {};
    errno = 0;
    EXPECT_EQ(bt_csr_bccmd_get(0x3006, payload, sizeof payload), -1);
    EXPECT_EQ(errno, ENODEV);
    uint8_t buf[4];
    EXPECT_EQ(bt_usb_interrupt_read(buf, 4, 10), 0);
}

}  // namespace
