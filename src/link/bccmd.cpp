/*
 * Sends BCCMD requests to a CSR headset by USB control transfer, collects the answers from the
 * interrupt endpoint, and builds key access, product detection and version detection on top. A key
 * read takes two transactions, the size and then the data. Get and set requests draw sequence
 * numbers from the shared link state, which also holds the USB handle that must be open
 * beforehand. Failures travel up as negative results; the byte-count wrappers turn them into 0,
 * and the detection functions fall back on the device name or fixed version numbers.
 */
#include "link/bccmd.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "link/link_session.h"
#include "link/usb_link.h"
#include "link/usb_state.h"
#include "products/camera_products.h"

namespace {

constexpr uint8_t kChannelBccmd = 0xC2;  // BCCMD channel, first and last fragment
constexpr uint8_t kVendorEvent = 0xFF;
constexpr uint8_t kClassOut = 0x20;  // class request, host to device, device
constexpr unsigned kControlTimeoutMs = 1000;
constexpr unsigned kDrainTimeoutMs = 2;
constexpr unsigned kReplyTimeoutMs = 10;

// Stores byte by byte, so host byte order and alignment do not matter: 0x3006 becomes 06 30.
void put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>(v >> 8);
}

uint16_t get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Each byte is widened before its shift; p[3] << 24 as a plain int could run into the sign bit.
uint32_t get32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// libusb-1.0 error codes as errno values.
int errnoFromUsb(int rc) {
    switch (rc) {
    case -4: return ENODEV;  // no device
    case -5: return ENOENT;  // not found
    case -6: return EBUSY;
    case -7: return ETIMEDOUT;
    case -8: return EOVERFLOW;
    case -9: return EPIPE;
    case -3: return EACCES;
    default: return EIO;
    }
}

// Waiting for a reply to these variables would turn a delivered request into EIO.
bool sentWithoutReply(uint16_t varid) { return varid >= 0x4001 && varid <= 0x4004; }

int fail(int err) {
    errno = err;
    return -1;
}

}  // namespace

size_t bt_bccmd_build_packet(uint8_t* packet, uint16_t type, uint16_t seq, uint16_t varid, const uint8_t* payload,
                             size_t length) {
    if (!packet || length > kBccmdMaxPayload || (length > 0 && !payload)) return 0;
    std::memset(packet, 0, kBccmdPacketSize);
    // Counts 16-bit words: five of header plus the payload rounded up, and at least 9. A 7-byte
    // payload gives 9 words and a 22-byte packet, zero-padded by the memset; 240 bytes give 125
    // words and 254 bytes, whose length byte of 251 still fits.
    const uint16_t words = length < 8 ? 9 : static_cast<uint16_t>((length + 1) / 2 + 5);
    packet[0] = 0x00;  // HCI opcode 0xFC00, little-endian
    packet[1] = 0xFC;
    packet[2] = static_cast<uint8_t>(2 * words + 1);
    packet[3] = kChannelBccmd;
    put16(packet + 4, type);
    put16(packet + 6, words);
    put16(packet + 8, seq);
    put16(packet + 10, varid);
    put16(packet + 12, 0);
    if (length > 0) std::memcpy(packet + 14, payload, length);
    return 2u * words + 4u;
}

// The payload buffer works in both directions: it supplies the request data and is overwritten by
// the matching reply, for a set as well as a get. It stays unchanged on failure and for variables
// that get no reply.
int bt_csr_bccmd(uint16_t type, uint16_t seq, uint16_t varid, uint8_t* payload, size_t length) {
    VL_REQUIRE_LINK_SESSION();
    std::array<uint8_t, kBccmdPacketSize> packet{};
    const size_t sendLength = bt_bccmd_build_packet(packet.data(), type, seq, varid, payload, length);
    if (sendLength == 0) return fail(EINVAL);

    auto& st = vl::usbLinkState();
    vl::Usb1DeviceHandle* h = st.usb_handles[st.usb_current & 1].get();
    if (!h) return fail(ENODEV);

    // Whatever an earlier transaction left on the endpoint is read and dropped
    // here; it is never judged as this request's reply.
    std::array<uint8_t, kBccmdReplySize> drain{};
    // The result is ignored because an empty endpoint is no error here.
    bt_usb_interrupt_read(drain.data(), static_cast<int>(drain.size()), kDrainTimeoutMs);

    int rc =
        h->controlTransfer(kClassOut, 0, 0, 0, packet.data(), static_cast<uint16_t>(sendLength), kControlTimeoutMs);
    if (rc < 0) return fail(errnoFromUsb(rc));
    if (static_cast<size_t>(rc) != sendLength) return fail(EIO);
    if (sentWithoutReply(varid)) return 0;

    std::array<uint8_t, kBccmdReplySize> reply{};
    size_t got = 0;
    // A reply may come in several pieces, so they are joined until a read brings nothing or the
    // buffer is full. A normal transaction therefore ends with one empty wait of up to 10 ms.
    while (got < reply.size()) {
        int n = bt_usb_interrupt_read(reply.data() + got, static_cast<int>(reply.size() - got), kReplyTimeoutMs);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }

    // Walk the events received; the reply is the one that answers this
    // request's sequence number and variable, complete to the payload asked for.
    for (size_t at = 0; at + 2 <= got;) {
        const uint8_t* ev = reply.data() + at;
        const size_t evLength = 2u + ev[1];
        const size_t avail = std::min(evLength, got - at);
        // The length test stands before the read of ev[2] and covers the fields up to ev[12]. It
        // also means evLength is at least 13 here, so the walk moves forward.
        if (ev[0] != kVendorEvent || avail < kBccmdReplyHeader || ev[2] != kChannelBccmd) return fail(EIO);
        // Reply fields sit one byte lower than in the request, because an event header has 2 bytes
        // and a command header 3: the sequence number is at 7 instead of 8.
        if (get16(ev + 7) == seq && get16(ev + 9) == varid) {
            if (avail < kBccmdReplyHeader + length) return fail(EIO);
            if (get16(ev + 11) != 0) return fail(ENXIO);
            if (length > 0) std::memcpy(payload, ev + kBccmdReplyHeader, length);
            return 0;
        }
        at += evLength;
    }
    return fail(EIO);
}

int bt_csr_bccmd_get(uint16_t varid, uint8_t* payload, size_t length) {
    VL_REQUIRE_LINK_SESSION();
    // Gets and sets share this counter, and it advances even when the request fails, so a late
    // reply does not match the next request.
    return bt_csr_bccmd(BT_BCCMD_GET, vl::usbLinkState().bccmd_seq++, varid, payload, length);
}

int bt_csr_bccmd_set(uint16_t varid, uint8_t* payload, size_t length) {
    VL_REQUIRE_LINK_SESSION();
    return bt_csr_bccmd(BT_BCCMD_SET, vl::usbLinkState().bccmd_seq++, varid, payload, length);
}

// The size is asked for first because the data request must name the word count. The count is
// cleared before anything can fail, so a caller never sees an old value.
int bt_csr_ps_key_read(uint16_t key, uint8_t* out, size_t out_size, int* count) {
    VL_REQUIRE_LINK_SESSION();
    if (count) *count = 0;
    std::array<uint8_t, kBccmdMaxPayload> p{};
    put16(p.data(), key);
    if (bt_csr_bccmd_get(BT_VARID_PS_SIZE, p.data(), 8) != 0) return -1;
    const int size = get16(p.data() + 2);
    if (size > kPsKeyMaxWords) return -5;
    // The headset's claimed size never decides how much lands in `out`.
    if (static_cast<size_t>(2 * size) > out_size || (size > 0 && !out)) {
        errno = EMSGSIZE;
        return -5;
    }
    p.fill(0);
    put16(p.data(), key);
    put16(p.data() + 2, static_cast<uint16_t>(size));
    put16(p.data() + 4, 0x0000);
    // Three words (key, size, 0) come before the data, hence the 6 extra bytes: a 2-word key asks
    // for 10. An empty key still makes this request and succeeds with a count of 0.
    if (bt_csr_bccmd_get(BT_VARID_PS, p.data(), 2 * static_cast<size_t>(size) + 6) != 0) return -1;
    if (size > 0) std::memcpy(out, p.data() + 6, 2 * static_cast<size_t>(size));
    if (count) *count = 2 * size;
    return 0;
}

int bt_csr_ps_key_write(uint16_t key, const uint16_t* words, int count) {
    VL_REQUIRE_LINK_SESSION();
    // The three leading words and the data share 240 bytes, so at most 117 words can be written: 2
    // * 117 + 6 = 240.
    if (count < 0 || 2 * static_cast<size_t>(count) + 6 > kBccmdMaxPayload || (count > 0 && !words))
        return fail(EINVAL);
    std::array<uint8_t, kBccmdMaxPayload> p{};
    put16(p.data(), key);
    put16(p.data() + 2, static_cast<uint16_t>(count));
    put16(p.data() + 4, 0x0001);
    // The words go out in host memory order, which equals the put16 layout on a little-endian
    // machine.
    if (count > 0) std::memcpy(p.data() + 6, words, 2 * static_cast<size_t>(count));
    return bt_csr_bccmd_set(BT_VARID_PS, p.data(), 2 * static_cast<size_t>(count) + 6);
}

// A failed read and an empty key both give 0; bt_csr_ps_key_read tells them apart.
uint16_t bt_csr_ps_key_get(uint16_t key, uint8_t* out, size_t out_size) {
    VL_REQUIRE_LINK_SESSION();
    int count = 0;
    if (bt_csr_ps_key_read(key, out, out_size, &count) != 0) return 0;
    return static_cast<uint16_t>(count);
}

uint32_t bt_csr_ps_key_get_int(uint16_t key, uint8_t* out, size_t out_size) {
    VL_REQUIRE_LINK_SESSION();
    int count = 0;
    if (bt_csr_ps_key_read(key, out, out_size, &count) != 0) return 0;
    return static_cast<uint32_t>(count);
}

int bt_csr_read_device_name(uint8_t* out, size_t out_size) {
    VL_REQUIRE_LINK_SESSION();
    return bt_csr_ps_key_get(BT_PS_KEY_DEVICE_NAME, out, out_size);
}

int bt_csr_read_bd_address(uint8_t* out, size_t out_size) {
    VL_REQUIRE_LINK_SESSION();
    return bt_csr_ps_key_get(BT_PS_KEY_BDADDR, out, out_size);
}

namespace {

constexpr std::array<uint16_t, 61> kKnownProductIds = {
    0x2010, 0x2011, 0x2020, 0x2110, 0x2120, 0x2210, 0x2310, 0x3010, 0x3020, 0x4010, 0x4020, 0x4021, 0x4030,
    0x4040, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D10, 0x4D15, 0x4D20, 0x4D21, 0x4D30, 0x4D35,
    0x4D40, 0x4D45, 0x4D50, 0x4D55, 0x4D65, 0x4D75, 0x4D85, 0x5010, 0x5011, 0x5020, 0x5030, 0x5040, 0x5050,
    0x5060, 0x5061, 0x5070, 0x5080, 0x5210, 0x5310, 0x6000, 0x6020, 0x6022, 0x6024, 0x6110, 0x6111, 0x6120,
    0x6121, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490};

// Works on counted bytes because a name read from a key gets no terminator. A failed name read
// gives n = 0 and so no match.
bool contains(const uint8_t* data, int n, const char* needle) {
    const size_t len = std::strlen(needle);
    if (n <= 0 || static_cast<size_t>(n) < len) return false;
    return std::search(data, data + n, needle, needle + len) != data + n;
}

// Version numbers of firmware that does not carry key 0x02A4.
// clang-format off
int fallbackVersionNumber(int product) {
    // The tens are the major version and the last digit the minor one, so 42 means 4.2. 0 means
    // that no version is known.
    switch (product) {
    case 0x2020: case 0x4040: case 0x4D21: case 0x6000:
    case 0x2010: case 0x2110: case 0x2120: case 0x2310: case 0x3010: case 0x4010: case 0x4020: case 0x4030:
    case 0x4110: case 0x4111: case 0x4112: case 0x4113: case 0x4120: case 0x4D05: case 0x4D75: case 0x4D85:
    case 0x5011: case 0x5210: case 0x5310: case 0x6110: case 0x6111: case 0x6120: case 0x6121: case 0x6420:
    case 0x6430: case 0x6440: case 0x6450: case 0x6460: case 0x6470: case 0x6480: case 0x6490:
        return 10;
    case 0x4D20: return 42;
    case 0x4D50: return 50;
    case 0x4021: return 11;
    case 0x2011: case 0x2210: case 0x4D15: case 0x4D35: case 0x4D45: return 12;
    case 0x4D55: case 0x4D65: return 20;
    case 0x5010: return 32;
    case 0x5020: return 33;
    case 0x5030: return 41;
    case 0x5040: case 0x5050: case 0x5060: case 0x5070: case 0x5080: return 42;
    case 0x5061: return 52;
    default: return 0;
    }
}
// clang-format on

bool isOldVersionKeyProduct(int p) { return p == 0x4D10 || p == 0x4D30 || p == 0x4D40; }

// Key 0x0293 as one 32-bit value; false unless it holds exactly two words.
bool readOldVersion(uint32_t& v) {
    std::array<uint8_t, 256> b{};
    int count = 0;
    if (bt_csr_ps_key_read(BT_PS_KEY_OLD_FIRMWARE_VERSION, b.data(), b.size(), &count) != 0 || count != 4) return false;
    v = get32(b.data());
    return true;
}

// The key keeps its two-word length, so the next version read still finds 4 bytes but takes the
// number 0 as no version.
int clearVersionKey() {
    const uint16_t zeros[2] = {0, 0};
    return bt_csr_ps_key_write(BT_PS_KEY_FIRMWARE_VERSION, zeros, 2);
}

}  // namespace

int bt_csr_read_product_id() {
    VL_REQUIRE_LINK_SESSION();
    std::array<uint8_t, 256> b{};
    int count = 0;
    int fallback;
    if (bt_csr_ps_key_read(BT_PS_KEY_PRODUCT_ID, b.data(), b.size(), &count) != 0) {
        fallback = 0;
    } else if (count != 2) {
        fallback = -1;
    } else {
        const uint16_t v = get16(b.data());
        if (std::find(kKnownProductIds.begin(), kKnownProductIds.end(), v) != kKnownProductIds.end()) return v;
        fallback = -2;
    }
    // Reached when the stored code is unreadable, of the wrong length or not in the list. A known
    // name then settles the product; otherwise the fallback tells which of the three it was.
    std::array<uint8_t, 256> name{};
    const int n = bt_csr_read_device_name(name.data(), name.size());
    if (contains(name.data(), n, "TVQ10")) return 0x4D10;
    if (contains(name.data(), n, "WBZ10")) return 0x5010;
    return fallback;
}

int bt_csr_read_firmware_version(int product, int* major, int* minor, int* secondary_type, int* secondary) {
    VL_REQUIRE_LINK_SESSION();
    int ma = 0, mi = 0, stype = 0, sec = 0;
    // Every exit goes through here, so the outputs are filled even when the result is 1, and null
    // pointers are skipped. With n = 0 the major and minor values already set are kept.
    auto finish = [&](int n, int result) {
        if (n > 0) {
            ma = n / 10;
            mi = n % 10;
        }
        if (major) *major = ma;
        if (minor) *minor = mi;
        if (secondary_type) *secondary_type = stype;
        if (secondary) *secondary = sec;
        return result;
    };

    std::array<uint8_t, 256> b{};
    int count = 0;
    const bool four = bt_csr_ps_key_read(BT_PS_KEY_FIRMWARE_VERSION, b.data(), b.size(), &count) == 0 && count == 4;
    if (four) {
        if (product == vl::kTarnelProductCode) {
            ma = b[3];
            mi = b[2];
            stype = b[1];
            sec = b[0];
            return finish(0, 0);
        }
        // The low word is the decimal version number and the high word holds the secondary pair:
        // bytes 2A 00 03 01 give version 4.2, secondary type 1, secondary 3.
        int n = get16(b.data());
        stype = b[3];
        sec = b[2];
        if (isOldVersionKeyProduct(product)) {
            uint32_t v = 0;
            if (readOldVersion(v)) {
                stype = 0;
                sec = 0;
                // Older firmware keeps its version in 0x0293; 0x02A4 is cleared
                // so the two keys do not disagree.
                if (n != 32 && v >= 4 && v <= 31 && clearVersionKey() == 0) n = static_cast<int>(v);
            }
        }
        // A zero number, as clearVersionKey leaves it, falls through to the defaults below.
        if (n != 0) return finish(n, 0);
    }

    if (product == vl::kTarnelProductCode) {
        ma = 1;
        mi = 0;
        stype = 1;
        sec = 0;
        return finish(0, 1);
    }
    int n;
    if (isOldVersionKeyProduct(product)) {
        std::array<uint8_t, 256> o{};
        int oc = 0;
        if (bt_csr_ps_key_read(BT_PS_KEY_OLD_FIRMWARE_VERSION, o.data(), o.size(), &oc) != 0) {
            n = 30;
        } else if (oc == 4) {
            const uint32_t v = get32(o.data());
            if (v >= 4 && v <= 31) clearVersionKey();
            // Capped because n is an int; a larger value would turn negative and be skipped by
            // finish.
            n = v > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(v);
        } else {
            n = product == 0x4D10 ? 30 : product == 0x4D30 ? 42 : 50;
        }
    } else {
        n = fallbackVersionNumber(product);
    }
    if (n == 0) return finish(0, 1);
    return finish(n, 0);
}
