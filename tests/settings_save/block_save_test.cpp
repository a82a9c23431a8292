// The FM radio and speed-dial save workers: the block and the numbers as
// each path sends them, what the simulated headset holds afterwards, and
// their failures.
#include "save_fixture.h"
#include "settings/fm_radio_save_worker.h"
#include "settings/save_result_timer.h"
#include "settings/speed_dial_save_worker.h"
#include "sim/hid_families.h"

namespace {

using vl::sim::HidShape;
using Words = std::vector<uint16_t>;

// Renders each word as four lower-case hex digits with nothing between words. With bigEndian the
// high byte comes first, so 0x56E9 gives "56e9"; without it the same word gives "e956".
std::string wordsHex(const Words& words, bool bigEndian) {
    std::string s;
    char x[8];
    for (uint16_t w : words) {
        if (bigEndian)
            std::snprintf(x, sizeof x, "%02x%02x", w >> 8, w & 0xFF);
        else
            std::snprintf(x, sizeof x, "%02x%02x", w & 0xFF, w >> 8);
        s += x;
    }
    return s;
}
// Builds the trace entry expected for a key write: command 04, the key in upper-case hex, then the
// words high byte first. An empty list must leave no trailing space, so write(0x5B, {}) is just
// "04:5B".
std::string write(int key, const Words& w) {
    char h[16];
    std::snprintf(h, sizeof h, "04:%02X", key);
    return w.empty() ? std::string(h) : std::string(h) + " " + wordsHex(w, true);
}
// The trace entry for command 11 shows its words low byte first, the reverse of write(), so the
// two helpers cannot share one byte order even when they describe the same block.
std::string commit(int key, const Words& w) {
    char h[16];
    std::snprintf(h, sizeof h, "11:%02X", key);
    return std::string(h) + " " + wordsHex(w, false);
}

class BlockSaveTest : public SaveTest {
protected:
    // Changes dataCurrent only and leaves request.data alone; the persistent store test relies on
    // that difference to get a write. The values must stay in step with fm15(), which spells out
    // the same settings as words.
    void fillFm() {
        auto& c = request.dataCurrent;
        c.setFmRadioCurrentFrequency(10110);
        c.setFmRadioCurrentPreset(2);
        for (int i = 0; i < 10; ++i) c.setFmRadioPresetsAt_with(i, 8800 + 100 * i);
        c.setFmRadioRDS(1);
        c.setFmRadioRegion(2);
    }
    // The full block is 15 words: tag, frequency, current preset, ten presets from 8800 to 9700,
    // RDS and region. Only the tag varies between products here.
    static Words fm15(uint16_t tag) {
        Words b{tag, 10110, 2};
        for (int i = 0; i < 10; ++i) b.push_back(static_cast<uint16_t>(8800 + 100 * i));
        b.push_back(1);
        b.push_back(2);
        return b;
    }
    // Each call uses a fresh SaveRun, so one test can save several times without seeing an earlier
    // result. The result is read as soon as the worker returns, and elapsedMs holds the time that
    // passed on the fixture's clock.
    int saveFm() {
        vl::SaveRun r;
        const uint64_t start = clock->nowMs();
        vl::threadMethodSaveFmRadio(r, request);
        elapsedMs = clock->nowMs() - start;
        return r.result();
    }
    int saveDials() {
        vl::SaveRun r;
        const uint64_t start = clock->nowMs();
        vl::threadMethodSaveSpeedDial(r, request);
        elapsedMs = clock->nowMs() - start;
        return r.result();
    }
    // An entry can be missing (nullopt) or present but empty; the tests below use both, because
    // each has to end up as a defined write.
    void dials(vl::RecordText a, vl::RecordText b, vl::RecordText c) {
        request.dataCurrent.setSpeedDialAt_with(0, a);
        request.dataCurrent.setSpeedDialAt_with(1, b);
        request.dataCurrent.setSpeedDialAt_with(2, c);
    }
    // Widens each character to one word, so "112" becomes 0031 0031 0032. This suits the plain
    // ASCII dial strings used here.
    static Words units(const std::string& s) { return Words(s.begin(), s.end()); }
};

// ------------------------------------------------------------------ FM radio

TEST_F(BlockSaveTest, FmSixPresetBlockWithCommit) {
    auto headset = plugHid(0x6010, {1, 0});
    fillFm();
    headset->refuseCommand(0x11);  // a failing commit still saves
    ASSERT_EQ(saveFm(), vl::kBlockSaveOK);
    // This product takes 11 words: only the first six of the ten presets go out, followed directly
    // by RDS and region. The presets 9400 to 9700 set by fillFm() must not appear.
    const Words block{0x56E9, 10110, 2, 8800, 8900, 9000, 9100, 9200, 9300, 1, 2};
    EXPECT_EQ(headset->keyWords(0x15), block);
    EXPECT_EQ(trace(*headset), (std::vector<std::string>{"01", write(0x15, block), commit(0x15, block)}));
    // Write 0 is the "01" query, so the block is write 1. Byte 3 of the report carries the number
    // of words, not of bytes.
    EXPECT_EQ(headset->writes()[1].bytes[3], 11);
}

TEST_F(BlockSaveTest, FmTagsAndCommitsByProduct) {
    struct Row {
        uint16_t code;
        uint16_t tag;
        bool commit;
        uint8_t key;
        bool versionQuery, readyQuery;
    };
    const Row rows[] = {
        {0x5416, 0x56E9, true, 0x15, true, false},  {0x5424, 0x66E9, false, 0x15, true, false},
        {0x5623, 0x66E9, false, 0x15, true, false}, {0x3400, 0x66E9, false, 0x44, false, false},
        {0x6510, 0x66E9, false, 0x44, false, true}, {0x4D16, 0x66E9, false, 0x44, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        auto headset = plugHid(r.code, {1, 1});
        fillFm();
        ASSERT_EQ(saveFm(), vl::kBlockSaveOK);
        // The expected trace is built in sending order: version query, ready query, block, commit.
        // For 0x5416 that is "01", the write and the commit; for 0x6510 it is "12" and the write;
        // for 0x3400 the write alone.
        std::vector<std::string> expected;
        if (r.versionQuery) expected.push_back("01");
        if (r.readyQuery) expected.push_back("12");
        expected.push_back(write(r.key, fm15(r.tag)));
        if (r.commit) expected.push_back(commit(r.key, fm15(r.tag)));
        EXPECT_EQ(trace(*headset), expected);
        EXPECT_EQ(headset->keyWords(r.key), fm15(r.tag)) << "read back from the headset";
        // The headset has to leave the hub before the next row plugs in another product.
        hub.remove(*headset);
    }
}

TEST_F(BlockSaveTest, FmVersionQuadrupleByProduct) {
    // 0x3110 compares chip 01, 0x3310 the main version.
    for (uint16_t code : {uint16_t{0x3110}, uint16_t{0x3310}}) {
        SCOPED_TRACE(code);
        auto headset = plugHid(code, {3, 1});
        // The first save has a wrong value in the version field this product ignores and must
        // still pass; the second spoils the field it compares. Both fields are 7 when a pass ends,
        // so the next pass depends on plugHid() setting the record right again.
        if (code == 0x3110)
            request.data.setDeviceVersionMajor(7);
        else
            request.data.setDeviceVersionMajor01(7);
        EXPECT_EQ(saveFm(), vl::kBlockSaveOK);
        if (code == 0x3110)
            request.data.setDeviceVersionMajor01(7);
        else
            request.data.setDeviceVersionMajor(7);
        EXPECT_EQ(saveFm(), vl::kBlockSaveNotRecognized);
        hub.remove(*headset);
    }
}

TEST_F(BlockSaveTest, FmNotReadyWritesNothing) {
    auto headset = plugHid(0x6510, {1, 0});
    // A ready byte of 1 makes the save stop after its "12" query, so the trace must hold no 04
    // entry.
    headset->readyByte = 1;
    EXPECT_EQ(saveFm(), vl::kBlockSaveWriteFailed);
    EXPECT_EQ(trace(*headset), (std::vector<std::string>{"12"}));
}

TEST_F(BlockSaveTest, FmSixtyTwoByteReport) {
    auto headset = plugHid(0x6806, {1, 0}, HidShape::Report62);
    fillFm();
    ASSERT_EQ(saveFm(), vl::kBlockSaveOK);
    const auto writes = headset->writes();
    ASSERT_EQ(writes.size(), 1u);
    // Starting from zeros makes the comparison also check that everything behind the 4 header
    // bytes and 30 block bytes is zero.
    std::vector<uint8_t> expected(kBtHidReport62Size, 0);
    expected[0] = 1;
    expected[1] = 0x3C;
    expected[2] = 0x04;
    expected[3] = 0x08;
    const Words block = fm15(0x66E9);
    // Words travel low byte first in this report: 10110 is 0x277E, so byte 6 is 7E and byte 7 is
    // 27.
    for (size_t i = 0; i < block.size(); ++i) {
        expected[4 + 2 * i] = uint8_t(block[i] & 0xFF);
        expected[5 + 2 * i] = uint8_t(block[i] >> 8);
    }
    EXPECT_EQ(writes[0].bytes, expected);
    // No reply at all fails.
    headset->injectFault(vl::sim::HidFault::NoReply, 1);
    EXPECT_EQ(saveFm(), vl::kBlockSaveWriteFailed);
    EXPECT_LE(elapsedMs, 11'000u);
}

TEST_F(BlockSaveTest, FmTwoModuleUnitNeedsItsSecondModule) {
    auto headset = plugHid(0x4210, {1, 2});
    EXPECT_EQ(saveFm(), vl::kBlockSaveNotRecognized);
    // Only the request's record gains a second module here; the headset stays as plugged. The save
    // therefore gets past recognition and fails later, at the write.
    recordFor(0x4210, {1, 2}, {1, 0, 0, 0});
    EXPECT_EQ(saveFm(), vl::kBlockSaveWriteFailed);  // the write to the empty slot fails
    EXPECT_FALSE(headset->hasKey(0x15));
}

TEST_F(BlockSaveTest, FmPersistentStore) {
    struct Row {
        uint16_t code;
        bool writes;
    };
    for (const Row& r : {Row{0x4D10, false}, Row{0x5040, true}, Row{0x4D85, true}}) {
        SCOPED_TRACE(r.code);
        // Each row gets its own bus, so a headset from an earlier row cannot be found. It replaces
        // the fixture's bus until the install() after the loop.
        vl::sim::UsbSimBus own{&*clock};
        own.install();
        vl::sim::CsrHeadsetSpec spec;
        spec.usbCode = r.code;
        auto csr = vl::sim::makeCsrHeadset(spec);
        vl::sim::CsrHeadset::plug(own, csr);
        recordFor(r.code, {4, 3, 0, 0}, {});
        // Unchanged: nothing to write.
        EXPECT_EQ(saveFm(), vl::kBlockSaveOK);
        EXPECT_TRUE(csr->writes().empty());
        fillFm();
        EXPECT_EQ(saveFm(), vl::kBlockSaveOK);
        // For 0x4D10 the save reports OK although the FM settings differ, and nothing is written.
        if (r.writes) {
            ASSERT_EQ(csr->writes().size(), 1u);
            EXPECT_EQ(csr->key(0x029F), fm15(0x66E9));
        } else {
            EXPECT_TRUE(csr->writes().empty());
        }
        if (r.writes) {
            // The settings still differ from the record after the successful save, so this save
            // tries to write again and meets the failure instead of returning OK early.
            csr->failWrites(true);
            EXPECT_EQ(saveFm(), vl::kBlockSaveWriteFailed);
        }
        EXPECT_EQ(usbHandlesOpen(), 0);
    }
    // The last row's bus has gone out of scope, so the fixture's own bus must be put back.
    bus.install();
}

TEST_F(BlockSaveTest, FmPersistentStoreFailures) {
    // 0x6A05 has no HID path: nothing on the USB bus.
    request.deviceTarget = request.usbStatus = 0x6A05;
    EXPECT_EQ(saveFm(), vl::kBlockSaveCannotOpenUsb);
    auto csr = std::make_shared<vl::sim::CsrHeadset>(vl::sim::csrManagementCode(0x5040));
    vl::sim::CsrHeadset::plug(bus, csr);
    // The request still names 0x6A05 from the first half, so it has to be pointed at 0x5040 before
    // the second save.
    recordFor(0x5040, {4, 3, 0, 0}, {});
    EXPECT_EQ(saveFm(), vl::kBlockSaveManagementMode);
    EXPECT_EQ(usbHandlesOpen(), 0);
}

TEST_F(BlockSaveTest, FmSilentHeadsetFailsBounded) {
    auto headset = plugHid(0x5623, {1, 1});
    // Command 1, the version query, is still answered; the block write is command 2 and gets no
    // reply. The time limit below allows one read timeout plus a second.
    headset->silentFromCommand = 2;
    EXPECT_EQ(saveFm(), vl::kBlockSaveWriteFailed);
    EXPECT_LE(elapsedMs, uint64_t{kBtHidReadTimeoutMs} + 1000);
    EXPECT_EQ(hub.openHandles(), 0);
}

// ------------------------------------------------------------------ speed dials

TEST_F(BlockSaveTest, DialsKeyWritesWithVersionCheck) {
    auto headset = plugHid(0x3110, {3, 5});
    dials(std::string("112"), std::nullopt, std::string("12345678"));
    ASSERT_EQ(saveDials(), vl::kBlockSaveOK);
    // A missing entry is sent as a single zero word, which overwrites the old number. The first
    // entry is spelled out by hand, so it does not depend on the write() helper.
    EXPECT_EQ(trace(*headset),
              (std::vector<std::string>{"01", "04:5A 003100310032", write(0x5B, {0}), write(0x5C, units("12345678"))}));
    const auto w = headset->writes();
    EXPECT_EQ(w[1].bytes[3], 3);
    EXPECT_EQ(w[2].bytes[3], 1);
    EXPECT_EQ(w[3].bytes[3], 8);
    EXPECT_EQ(headset->keyWords(0x5A), units("112"));
    EXPECT_EQ(headset->keyWords(0x5B), Words{0});
    EXPECT_EQ(headset->keyWords(0x5C), units("12345678"));
}

TEST_F(BlockSaveTest, DialsTwentyCharacters) {
    auto headset = plugHid(0x5623, {1, 1});
    const std::string twenty = "+*#01234567890123456";
    ASSERT_EQ(twenty.size(), 20u);
    // An empty string must give the same single zero word as a missing entry does.
    dials(twenty, std::string(""), std::string("#"));
    ASSERT_EQ(saveDials(), vl::kBlockSaveOK);
    EXPECT_EQ(headset->writes()[1].bytes[3], 20);
    EXPECT_EQ(headset->keyWords(0x5A), units(twenty));
    EXPECT_EQ(headset->keyWords(0x5B), Words{0});
    EXPECT_EQ(headset->keyWords(0x5C), units("#"));
}

TEST_F(BlockSaveTest, DialsTwoModuleSendsNoUnitForAnEmptyEntry) {
    auto headset = plugHid(0x4210, {1, 2}, HidShape::Report1023, {1, 0, 0, 0});
    dials(std::string("112"), std::string(""), std::string("9"));
    ASSERT_EQ(saveDials(), vl::kBlockSaveOK);
    // Here the empty entry is still written, but with a word count of 0 and no data, unlike the
    // single zero word sent to 0x3110 and 0x5623.
    EXPECT_EQ(trace(*headset),
              (std::vector<std::string>{"01", write(0x5A, units("112")), write(0x5B, {}), write(0x5C, units("9"))}));
    EXPECT_EQ(headset->writes()[2].bytes[3], 0);
}

TEST_F(BlockSaveTest, DialsPlainKeysWithoutVersionCheck) {
    auto headset = plugHid(0x3400, {1, 0});
    request.data.setDeviceVersionMajor(9);  // not looked at
    dials(std::string("1"), std::string("22"), std::string("333"));
    ASSERT_EQ(saveDials(), vl::kBlockSaveOK);
    EXPECT_EQ(trace(*headset),
              (std::vector<std::string>{write(0x37, units("1")), write(0x38, units("22")), write(0x39, units("333"))}));
}

TEST_F(BlockSaveTest, DialsSixtyTwoByteText) {
    auto headset = plugHid(0x6806, {1, 0}, HidShape::Report62);
    dials(std::string("0123456789"), std::string("+4412"), std::nullopt);
    ASSERT_EQ(saveDials(), vl::kBlockSaveOK);
    const auto w = headset->writes();
    ASSERT_EQ(w.size(), 3u);
    std::vector<uint8_t> second(kBtHidReport62Size, 0);
    // In this report byte 3 names the entry (5, 6 and 7 for the three dials) rather than a length,
    // and the text follows as one byte per character, ended by a zero.
    const uint8_t head[] = {1, 0x3C, 0x04, 6, '+', '4', '4', '1', '2', 0};
    std::copy(std::begin(head), std::end(head), second.begin());
    EXPECT_EQ(w[1].bytes, second);
    EXPECT_EQ(w[0].bytes[3], 5);
    EXPECT_EQ(w[2].bytes[3], 7);
    EXPECT_EQ(w[2].bytes[4], 0);
    const auto stored = headset->keyBytes62(6);
    EXPECT_EQ(std::string(stored.begin(), stored.begin() + 5), "+4412");
}

TEST_F(BlockSaveTest, DialsEveryEntryIsTriedAfterAFailure) {
    auto headset = plugHid(0x3110, {3, 5});
    headset->refuseWritesOf(0x5A);
    dials(std::string("1"), std::string("2"), std::string("3"));
    // One refused key makes the whole save fail, even though the two later entries are stored.
    EXPECT_EQ(saveDials(), vl::kBlockSaveWriteFailed);
    EXPECT_EQ(headset->keyWords(0x5B), units("2"));
    EXPECT_EQ(headset->keyWords(0x5C), units("3"));
}

TEST_F(BlockSaveTest, DialsHeadsetUnpluggedMidWrite) {
    auto headset = plugHid(0x3110, {3, 5});
    // Command 1 is the version query and command 2 the write of 0x5A, so the first number is
    // stored and 0x5B is never reached.
    headset->unplugAfterCommand = 2;  // after the first entry
    dials(std::string("1"), std::string("2"), std::string("3"));
    EXPECT_EQ(saveDials(), vl::kBlockSaveWriteFailed);
    EXPECT_LE(elapsedMs, 1000u);
    EXPECT_EQ(headset->keyWords(0x5A), units("1"));
    EXPECT_FALSE(headset->hasKey(0x5B));
}

TEST_F(BlockSaveTest, DialsIdentityAndFirmware) {
    auto headset = plugHid(0x3110, {3, 5});
    request.usbStatus = 0x3112;
    EXPECT_EQ(saveDials(), vl::kBlockSaveNotRecognized);
    request.usbStatus = 0x3110;
    request.data.setDeviceSecondaryVersion01(4);
    EXPECT_EQ(saveDials(), vl::kBlockSaveNotRecognized);
    // One "01" for two saves: the mismatched USB code is rejected before anything is sent, and the
    // wrong secondary version is found by the query, before any dial is written.
    EXPECT_EQ(trace(*headset), (std::vector<std::string>{"01"}));
}

TEST_F(BlockSaveTest, DialsPersistentStore) {
    vl::sim::CsrHeadsetSpec spec;  // holds "0123456789", "112" and nothing
    auto csr = plugCsr(spec);
    // The record is first made equal to what the headset holds and then copied to dataCurrent, so
    // only the entries changed by dials() count as different.
    for (int i = 0; i < 3; ++i) request.data.setSpeedDialAt_with(i, spec.speedDials[static_cast<size_t>(i)]);
    request.dataCurrent = request.data;
    // Only what differs from the application's record is written; an entry
    // that is written always fills its 20 words.
    dials(std::string("0123456789+*#0123456"), std::string(""), std::string("0123456789"));
    ASSERT_EQ(saveDials(), vl::kBlockSaveOK);
    Words first = units("0123456789+*#0123456");
    Words empty(20, 0);
    Words third = units("0123456789");
    // Ten digits are followed by ten zero words; the empty entry above is twenty zeros.
    third.resize(20, 0);
    EXPECT_EQ(csr->writes(),
              (std::vector<vl::sim::CsrHeadset::PsWrite>{{0x2280, first}, {0x2281, empty}, {0x2282, third}}));
    EXPECT_EQ(csr->key(0x2281), empty);
    EXPECT_EQ(csr->key(0x2280), first);

    // A refused second key stops the save before the third.
    vl::sim::UsbSimBus own{&*clock};
    own.install();
    auto other = vl::sim::makeCsrHeadset(spec);
    vl::sim::CsrHeadset::plug(own, other);
    other->failWritesOf(0x2281);
    request.data.setSpeedDialAt_with(2, std::string("9"));  // entry 3 differs too
    EXPECT_EQ(saveDials(), vl::kBlockSaveWriteFailed);
    // Only 0x2280 was stored: 0x2281 was refused and 0x2282 never tried. The HID path differs, as
    // it goes on to the remaining entries after a refusal.
    ASSERT_EQ(other->writes().size(), 1u);
    EXPECT_EQ(other->writes()[0].key, 0x2280);
    EXPECT_EQ(usbHandlesOpen(), 0);
    bus.install();
}

}  // namespace

// The recognition engineers' model of the seven HID headsets: a save of the
// FM block and the speed dials, read back through the link's key reads.
namespace {

// Sends a key read (command 03) over the link, which the caller must have opened. A failed
// exchange or a count of zero or less gives an empty vector, so the caller's comparison fails
// instead of seeing stale words.
std::vector<uint16_t> readKey(uint8_t key, size_t words) {
    bt_hid_command_report command{};
    command[0] = 1;
    command[1] = 0x03;
    command[2] = key;
    command[3] = static_cast<uint8_t>(words);
    bt_hid_status_report status{};
    if (bt_hid_exchange(0, command, status) != 1) return {};
    // Room for 32 words covers the longest read made here, the 20 of a full speed dial; the result
    // is then cut to the count actually returned.
    std::vector<uint16_t> out(32);
    const int n = vl::hidKeyReadWords(status, out.data(), out.size());
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

TEST_F(BlockSaveTest, FamilyHeadsetReadsBackWhatWasSaved) {
    for (uint16_t code : vl::sim::hidHeadsetCodes()) {
        SCOPED_TRACE(code);
        auto headset = vl::sim::addHidHeadset(hub, code, {1, 1});
        recordFor(code, {1, 1, 0, 0}, {});  // main and chip 01 both the headset's own version
        fillFm();
        dials(std::string("+*#01234567890123456"), std::nullopt, std::string("112"));
        ASSERT_EQ(saveFm(), vl::kBlockSaveOK);
        ASSERT_EQ(saveDials(), vl::kBlockSaveOK);

        vl::LinkSession session;  // the read-back uses the link as the next worker would
        int product = 0;
        char text[kBtHidTextSize];
        // Success is 0 here, whereas bt_hid_exchange() reports it as 1. The link must be open
        // before the first readKey() and closed again before the headset is removed.
        ASSERT_EQ(bt_hid_open(&product, text, sizeof text), 0);
        // All the family's headsets are expected to take the full 15-word block with tag 0x66E9 at
        // key 0x15, and the dials at 0x5A to 0x5C.
        EXPECT_EQ(readKey(0x15, 15), fm15(0x66E9));
        EXPECT_EQ(readKey(0x5A, 20), units("+*#01234567890123456"));
        EXPECT_EQ(readKey(0x5B, 1), Words{0});
        EXPECT_EQ(readKey(0x5C, 3), units("112"));
        bt_hid_close();
        hub.remove(*headset);
    }
}

}  // namespace
