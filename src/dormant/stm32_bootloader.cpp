/*
 * Drives the boot loader of an STM32 chip through the read and write functions of a port driver.
 * Connecting asks for the version, the command codes and the chip ID, in that order, and keeps the
 * answers in a handle; the later operations take their opcodes and device limits from it, so a
 * successful connect must come first. An operation sends an opcode with its complement, waits for
 * an ACK, then exchanges address, count or data frames. Replies must be read to their last ACK,
 * because a leftover byte would be taken as the answer to the next command.
 */
#include "dormant/stm32_bootloader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "link/clock.h"

namespace {

// A counted reply holds a count byte and at most 256 bytes after it.
constexpr size_t kReplyCapacity = 1 + 256;
// The count byte assumed for GET when the port has no length for the boot loader's version; it
// makes the first attempt a read of 17 + 2 = 19 bytes.
constexpr unsigned kDefaultGetLength = 17;
constexpr uint64_t kResyncMs = 35'000;
constexpr unsigned kMassEraseSeconds = 35;
// Erase time grows with the page count, so the ACK wait does too: a full extended chunk of 512
// pages may take 512 * 5 = 2560 seconds on a port with PORT_RETRY.
constexpr unsigned kSecondsPerPage = 5;
constexpr uint32_t kExtendedChunk = 512;
// The standard erase carries one byte per page number and for the count less
// one, and a count byte of 0xFF asks for a mass erase: 255 pages at most.
constexpr uint32_t kStandardChunk = 255;
// The standard erase sends a page number as one byte; page 256 would wrap to 0 and erase the wrong
// page.
constexpr uint32_t kStandardLastPage = 255;

uint64_t nowMs() { return vl::clock().nowMs(); }

int portRead(stm32_handle* h, uint8_t* data, size_t n) { return h->port->read(h->port, data, n); }
int portWrite(stm32_handle* h, const uint8_t* data, size_t n) { return h->port->write(h->port, data, n); }
bool portHas(const stm32_handle* h, uint32_t flag) { return (h->port->flags & flag) != 0; }

// Four address bytes, most significant first, their XOR, then one ACK.
int sendAddressFrame(stm32_handle* h, uint32_t address) {
    // For 0x08000100 the frame is 08 00 01 00 and the checksum 09. The CRC command sends its
    // length through this same frame.
    uint8_t frame[5] = {uint8_t(address >> 24), uint8_t(address >> 16), uint8_t(address >> 8), uint8_t(address), 0};
    frame[4] = frame[0] ^ frame[1] ^ frame[2] ^ frame[3];
    if (portWrite(h, frame, sizeof frame) != PORT_ERR_OK) {
        std::fprintf(stderr, "Failed to send address\n");
        return STM32_FAILED;
    }
    // A NACK is folded into STM32_FAILED here, so callers need to test for STM32_OK alone.
    return stm32_wait_ack(h, 0) == STM32_OK ? STM32_OK : STM32_FAILED;
}

// clang-format off
uint8_t* slotFor(stm32_command_codes& c, uint8_t code) {
    // Variants of one operation share a slot, and connect keeps the highest code the target lists.
    // The erase and protection code later looks at which variant was kept to choose the frame
    // format or to decide on the clock-stretching warning.
    switch (code) {
    case 0x00: return &c.get;
    case 0x01: return &c.gvr;
    case 0x02: return &c.gid;
    case 0x11: return &c.rm;
    case 0x21: return &c.go;
    case 0x31: case 0x32: return &c.wm;
    case 0x43: case 0x44: case 0x45: return &c.er;
    case 0x63: case 0x64: return &c.wp;
    case 0x73: case 0x74: return &c.uw;
    case 0x82: case 0x83: return &c.rp;
    case 0x92: case 0x93: return &c.ur;
    case 0xA1: return &c.crc;
    default: return nullptr;
    }
}
// clang-format on

// The 0x7F that lets the boot loader measure the baud rate.
bool sendInit(stm32_handle* h) {
    const uint8_t init = STM32_INIT;
    if (portWrite(h, &init, 1) != PORT_ERR_OK) {
        std::fprintf(stderr, "Failed to send init to device\n");
        return false;
    }
    uint8_t byte = 0;
    int p = portRead(h, &byte, 1);
    std::fprintf(stderr, "1.p_err(%d), byte(%02X).\n", p, byte);
    if (p == PORT_ERR_OK && byte == STM32_ACK) return true;
    std::fprintf(stderr, "2.p_err(%d), byte(%02X).\n", p, byte);
    if (p == PORT_ERR_OK && byte == STM32_NACK_BYTE) {
        // Already initialised: it took this 0x7F as a command.
        std::fprintf(stderr, "Warning: the interface was not closed properly.\n");
        return true;
    }
    std::fprintf(stderr, "3.p_err(%d), byte(%02X).\n", p, byte);
    // Only silence earns a second 0x7F. If the target had taken the first one as an opcode, the
    // second arrives as its complement; that would have to be 0x80, so the target answers with a
    // NACK and both sides are back at a command boundary. A wrong byte or a port failure ends the
    // attempt.
    if (p != PORT_ERR_TIMED_OUT) {
        std::fprintf(stderr, "2. Failed to init device(%d).\n", 336);
        return false;
    }
    if (portWrite(h, &init, 1) != PORT_ERR_OK) {
        std::fprintf(stderr, "Failed to send init to device\n");
        return false;
    }
    byte = 0;
    p = portRead(h, &byte, 1);
    std::fprintf(stderr, "p_err(%d), byte(%02X).\n", p, byte);
    std::fprintf(stderr, "PORT_ERR_OK(%d), STM#@_NACK(%02X).\n", PORT_ERR_OK, STM32_NACK_BYTE);
    // A NACK: the first byte was taken after all. An ACK: the target came up
    // late and measured the second byte.
    if (p == PORT_ERR_OK && (byte == STM32_NACK_BYTE || byte == STM32_ACK)) return true;
    std::fprintf(stderr, "Failed to init device(%d).\n", 353);
    return false;
}

void le32(uint8_t* out, uint32_t v) {
    out[0] = uint8_t(v);
    out[1] = uint8_t(v >> 8);
    out[2] = uint8_t(v >> 16);
    out[3] = uint8_t(v >> 24);
}

// Shared body of the four protection commands, which are acknowledged twice: once for the opcode
// and once when the operation is done. A NACK at the second ACK prints the command's own message,
// while silence or an odd byte on a port with PORT_STRETCH_W may bring the clock-stretching hint.
// `noStretchCode` is the variant for which that hint is left out.
int protectionCommand(stm32_handle* h, uint8_t code, const char* missing, unsigned secondAckSeconds, const char* onNack,
                      const char* word, uint8_t noStretchCode) {
    if (code == STM32_CMD_NONE) {
        std::fputs(missing, stderr);
        return STM32_NO_COMMAND;
    }
    if (stm32_send_command(h, code, 0) != STM32_OK) return STM32_FAILED;
    const int r = stm32_wait_ack(h, secondAckSeconds);
    if (r == STM32_NACK) {
        std::fputs(onNack, stderr);
        return STM32_FAILED;
    }
    if (r != STM32_OK) {
        if (portHas(h, PORT_STRETCH_W) && code != noStretchCode) stm32_warn_clock_stretching(word);
        return STM32_FAILED;
    }
    return STM32_OK;
}

}  // namespace

// ------------------------------------------------------------------ byte order

int host_is_little_endian() { return 1; }
// The host counts as little-endian throughout, so this is a plain swap: 0x12345678 becomes
// 0x78563412, whose bytes lie in memory as 12 34 56 78.
uint32_t u32_to_big_endian(uint32_t v) { return __builtin_bswap32(v); }
uint32_t u32_to_little_endian(uint32_t v) { return v; }

// ------------------------------------------------------------------ ACK and commands

int stm32_wait_ack(stm32_handle* h, unsigned timeoutSeconds) {
    // Without PORT_RETRY the requested wait is dropped and one silent read ends the call; how long
    // that read lasts is then up to the port.
    if (!portHas(h, PORT_RETRY)) timeoutSeconds = 0;
    const uint64_t start = nowMs();
    const uint64_t windowMs = uint64_t(timeoutSeconds) * 1000;
    // Busy bytes are skipped within the window, and for at most a second
    // without one, so a target that only ever says busy cannot hold the client.
    const uint64_t busyWindowMs = std::max<uint64_t>(windowMs, 1000);
    for (;;) {
        uint8_t byte = 0;
        const int r = portRead(h, &byte, 1);
        const uint64_t elapsed = nowMs() - start;
        // The time is taken after the read, so the last read may run past the window by its own
        // timeout. A port failure other than a timeout is not retried.
        if (r == PORT_ERR_TIMED_OUT && timeoutSeconds != 0 && elapsed < windowMs) continue;
        if (r != PORT_ERR_OK) {
            std::fprintf(stderr, "Failed to read ACK byte\n");
            return STM32_FAILED;
        }
        if (byte == STM32_ACK) return STM32_OK;
        // A NACK is returned apart from STM32_FAILED because the target has answered and refused;
        // the protection commands and stm32_send_command report it differently from silence.
        if (byte == STM32_NACK_BYTE) return STM32_NACK;
        if (byte == STM32_BUSY) {
            if (elapsed < busyWindowMs) continue;
            std::fprintf(stderr, "Failed to read ACK byte\n");
            return STM32_FAILED;
        }
        std::fprintf(stderr, "Got byte 0x%02x instead of ACK\n", byte);
        return STM32_FAILED;
    }
}

int stm32_send_command(stm32_handle* h, uint8_t command, unsigned timeoutSeconds) {
    // The complement lets the target check the opcode: 0x31 goes out as 31 CE. Other code uses the
    // same pair to send a count with its check byte.
    const uint8_t pair[2] = {command, uint8_t(command ^ 0xFF)};
    if (portWrite(h, pair, 2) != PORT_ERR_OK) {
        std::fprintf(stderr, "Failed to send command\n");
        return STM32_FAILED;
    }
    const int r = stm32_wait_ack(h, timeoutSeconds);
    if (r == STM32_OK) return STM32_OK;
    if (r == STM32_NACK)
        std::fprintf(stderr, "Got NACK from device on command 0x%02x\n", command);
    else
        std::fprintf(stderr, "Unexpected reply from device on command 0x%02x\n", command);
    return STM32_FAILED;
}

// Brings both sides back to the start of a command when part of a reply may still be on its way.
// Bytes other than a NACK are thrown away, and the pair is sent again after each of them or after
// a timeout, until kResyncMs has passed.
int stm32_resynchronise(stm32_handle* h) {
    const uint64_t start = nowMs();
    while (nowMs() - start < kResyncMs) {
        // 0xFF with the complement 0x00 is a command no boot loader offers: its NACK marks a command boundary.
        const uint8_t pair[2] = {0xFF, 0x00};
        if (portWrite(h, pair, 2) != PORT_ERR_OK) {
            // A refused write may return at once, so the pause keeps this loop from spinning until
            // the time is up.
            vl::clock().sleepMs(500);
            continue;
        }
        uint8_t byte = 0;
        const int r = portRead(h, &byte, 1);
        // A hard port failure will not be cured by sending more, unlike a timeout, which just
        // leads to another round.
        if (r == PORT_ERR_FAILED) return STM32_FAILED;
        if (r == PORT_ERR_OK && byte == STM32_NACK_BYTE) return STM32_OK;
    }
    return STM32_FAILED;
}

// Sends a command whose reply is a count byte N followed by N + 1 bytes, and leaves the whole
// reply in `buffer`, count included. The ACK that closes the reply is not read here: the caller
// must fetch it with stm32_wait_ack, or the next command would mistake it for its own. `received`
// may be null and stays 0 on failure.
int stm32_query_counted_reply(stm32_handle* h, uint8_t command, uint8_t* buffer, size_t capacity, unsigned expected,
                              size_t* received) {
    size_t dummy = 0;
    if (!received) received = &dummy;
    *received = 0;
    if (!buffer || capacity < 1) return STM32_FAILED;
    if (stm32_send_command(h, command, 0) != STM32_OK) return STM32_FAILED;
    // A port that can read byte by byte learns the length from the count itself, so `expected`
    // plays no part on this path.
    if (portHas(h, PORT_BYTE)) {
        if (portRead(h, buffer, 1) != PORT_ERR_OK) return STM32_FAILED;
        // N+1 bytes follow, counted in one byte as on the wire (N = 0xFF: none).
        const size_t len = uint8_t(buffer[0] + 1);
        if (1 + len > capacity) return STM32_FAILED;
        if (portRead(h, buffer + 1, len) != PORT_ERR_OK) return STM32_FAILED;
        *received = 1 + len;
        return STM32_OK;
    }
    // Other ports must fetch the reply in a single read of known size, so the length is guessed
    // first. GET ID expects 1 and reads 1 + 2 = 3 bytes: the count and two ID bytes.
    size_t len = size_t(expected) + 2;
    if (len > capacity) return STM32_FAILED;
    const int r = portRead(h, buffer, len);
    // The guess holds only if the count byte agrees with it; otherwise the read was too short or
    // too long for this reply.
    if (r == PORT_ERR_OK && buffer[0] == expected) {
        *received = len;
        return STM32_OK;
    }
    // A failed read leaves nothing to rely on, so the command is repeated just to fetch the count
    // byte. When the read worked but the guess was wrong, the count is already in buffer[0] and
    // this step is skipped.
    if (r != PORT_ERR_OK) {
        if (stm32_resynchronise(h) != STM32_OK) return STM32_FAILED;
        if (stm32_send_command(h, command, 0) != STM32_OK) return STM32_FAILED;
        if (portRead(h, buffer, 1) != PORT_ERR_OK) return STM32_FAILED;
    }
    const uint8_t count = buffer[0];
    std::fprintf(stderr, "Re sync (len = %d)\n", count);
    // The exchange so far has not ended cleanly, so the boundary is restored before the command is
    // sent a last time with the right length.
    if (stm32_resynchronise(h) != STM32_OK) return STM32_FAILED;
    if (stm32_send_command(h, command, 0) != STM32_OK) return STM32_FAILED;
    len = size_t(count) + 2;
    if (len > capacity) return STM32_FAILED;
    if (portRead(h, buffer, len) != PORT_ERR_OK) return STM32_FAILED;
    *received = len;
    return STM32_OK;
}

// ------------------------------------------------------------------ connect

void stm32_disconnect(stm32_handle* h) {
    // Null is accepted. The port belongs to the caller and is neither closed nor freed.
    if (!h) return;
    delete h->cmd;
    delete h;
}

// Returns a handle that the caller releases with stm32_disconnect, or null after freeing what was
// built so far. The handle keeps the `port` pointer, so the port must outlive it.
stm32_handle* stm32_connect(port_driver* port, bool sendInitByte) {
    if (!port || !port->read || !port->write) return nullptr;
    auto* h = new stm32_handle;
    h->port = port;
    h->cmd = new stm32_command_codes;
    auto fail = [h]() -> stm32_handle* {
        stm32_disconnect(h);
        return nullptr;
    };

    // Both the caller and the port must want the init byte; a caller picking up a running session
    // passes false, since 0x7F would then be read as a command.
    if (sendInitByte && portHas(h, PORT_CMD_INIT) && !sendInit(h)) return fail();

    // GET VERSION
    if (stm32_send_command(h, 0x01, 0) != STM32_OK) {
        std::fprintf(stderr, "stm32_send_command Error !!");
        return fail();
    }
    uint8_t buf[kReplyCapacity] = {};
    // Ports with PORT_GVR_ETX get two option bytes after the version. Reading just one there would
    // leave an option byte where the ACK is expected.
    const size_t versionLength = portHas(h, PORT_GVR_ETX) ? 3 : 1;
    if (portRead(h, buf, versionLength) != PORT_ERR_OK) return fail();
    h->version = buf[0];
    h->option1 = versionLength == 3 ? buf[1] : 0;
    h->option2 = versionLength == 3 ? buf[2] : 0;
    if (stm32_wait_ack(h, 0) != STM32_OK) return fail();

    // GET
    unsigned expected = kDefaultGetLength;
    if (port->getReplyLengths) {
        // The table holds pairs of version and GET count, and a count of 0 ends it. The first
        // match wins; with no match the default stays.
        for (const uint8_t* p = port->getReplyLengths; p[1] != 0; p += 2) {
            if (p[0] == h->version) {
                expected = p[1];
                break;
            }
        }
    }
    size_t got = 0;
    if (stm32_query_counted_reply(h, 0x00, buf, sizeof buf, expected, &got) != STM32_OK) return fail();
    if (got >= 2) h->bootloaderVersion = buf[1];
    // The reply is count, boot loader version, then the codes. With a count of 11, 13 bytes arrive
    // and 13 - 2 = 11 codes follow; the smaller of the two figures keeps the loop inside the bytes
    // received.
    const size_t codes = got >= 2 ? std::min<size_t>(buf[0], got - 2) : 0;
    bool unknown = false;
    for (size_t i = 0; i < codes; ++i) {
        const uint8_t code = buf[2 + i];
        uint8_t* slot = slotFor(*h->cmd, code);
        if (slot) {
            // The highest code of a family wins whatever the order in the reply: 0x43 followed by
            // 0x44 leaves 0x44 in the erase slot.
            if (*slot == STM32_CMD_NONE || code > *slot) *slot = code;
            continue;
        }
        std::fprintf(stderr, unknown ? ", 0x%2x" : "GET returns unknown commands (0x%2x", code);
        unknown = true;
    }
    if (unknown) std::fprintf(stderr, ")\n");
    if (stm32_wait_ack(h, 0) != STM32_OK) return fail();

    // These three are mandatory; a list without them means the reply was not a proper GET answer,
    // and the next step needs the GET ID code.
    if (h->cmd->get == STM32_CMD_NONE || h->cmd->gvr == STM32_CMD_NONE || h->cmd->gid == STM32_CMD_NONE) {
        std::fprintf(stderr, "Error: bootloader did not returned correct information from GET command\n");
        return fail();
    }

    // GET ID
    if (stm32_query_counted_reply(h, h->cmd->gid, buf, sizeof buf, 1, &got) != STM32_OK) return fail();
    // A count byte of 1 means two ID bytes, the least that can form a PID. A count of 0xFF wraps
    // to 0 and is refused by the same test.
    const int idLength = uint8_t(buf[0] + 1);
    if (idLength < 2 || got < size_t(1 + idLength)) {
        std::fprintf(stderr, "Only %d bytes sent in the PID, unknown/unsupported device\n", idLength);
        return fail();
    }
    // The ID comes most significant byte first: 04 13 gives 0x0413.
    h->pid = uint16_t((buf[1] << 8) | buf[2]);
    if (idLength > 2) {
        std::fprintf(stderr, "This bootloader returns %d extra bytes in PID:", idLength);
        for (int i = 2; i <= idLength; ++i) std::fprintf(stderr, " %02x", buf[i]);
        std::fprintf(stderr, "\n");
    }
    if (stm32_wait_ack(h, 0) != STM32_OK) return fail();

    // The device row supplies the flash bounds, page sizes and RAM start used by erase and
    // restart, so a chip without one is refused here and later code need not test `dev`.
    h->dev = stm32_find_device(h->pid);
    if (!h->dev) {
        std::fprintf(stderr, "Unknown/unsupported device (Device ID: 0x%03x)\n", h->pid);
        return fail();
    }
    return h;
}

// ------------------------------------------------------------------ memory

int stm32_read_block(stm32_handle* h, uint32_t address, uint8_t* data, unsigned length) {
    // An empty read must stop here: the count is sent less one, and 0 - 1 would go out as 0xFF, a
    // request for 256 bytes.
    if (length == 0) return STM32_OK;
    if (length > STM32_MAX_RW) {
        std::fprintf(stderr, "Error: READ length limit at 256 bytes\n");
        return STM32_FAILED;
    }
    if (h->cmd->rm == STM32_CMD_NONE) {
        std::fprintf(stderr, "Error: READ command not implemented in bootloader.\n");
        return STM32_NO_COMMAND;
    }
    if (stm32_send_command(h, h->cmd->rm, 0) != STM32_OK) return STM32_FAILED;
    if (sendAddressFrame(h, address) != STM32_OK) return STM32_FAILED;
    // The count travels as a command pair, since the number and its complement have the same form:
    // 256 bytes are requested as FF 00.
    if (stm32_send_command(h, uint8_t(length - 1), 0) != STM32_OK) return STM32_FAILED;
    return portRead(h, data, length) == PORT_ERR_OK ? STM32_OK : STM32_FAILED;
}

int stm32_write_block(stm32_handle* h, uint32_t address, const uint8_t* data, unsigned length) {
    if (length == 0) return STM32_OK;
    if (length > STM32_MAX_RW) {
        std::fprintf(stderr, "Error: WRITE length limit at 256 bytes\n");
        return STM32_FAILED;
    }
    if (address & 3) {
        std::fprintf(stderr, "Error: WRITE address must be 4 byte aligned\n");
        return STM32_FAILED;
    }
    if (h->cmd->wm == STM32_CMD_NONE) {
        std::fprintf(stderr, "Error: WRITE command not implemented in bootloader.\n");
        return STM32_NO_COMMAND;
    }
    if (stm32_send_command(h, h->cmd->wm, 0) != STM32_OK) return STM32_FAILED;
    if (sendAddressFrame(h, address) != STM32_OK) return STM32_FAILED;

    // The length is rounded up to whole words and the gap filled with 0xFF. Five bytes become 8:
    // the count byte is 7, three bytes of filler follow the data, and 10 bytes go out in all.
    const unsigned padded = (length + 3) & ~3u;
    uint8_t frame[STM32_MAX_RW + 2];
    frame[0] = uint8_t(padded - 1);
    std::memcpy(frame + 1, data, length);
    std::memset(frame + 1 + length, 0xFF, padded - length);
    uint8_t cs = 0;
    // The `<=` is intended: the checksum covers the count byte in frame[0] as well as the padded
    // data.
    for (unsigned i = 0; i <= padded; ++i) cs ^= frame[i];
    frame[padded + 1] = cs;
    if (portWrite(h, frame, padded + 2) != PORT_ERR_OK) return STM32_FAILED;
    if (stm32_wait_ack(h, 1) != STM32_OK) {
        if (portHas(h, PORT_STRETCH_W) && h->cmd->wm != 0x32) stm32_warn_clock_stretching("write");
        return STM32_FAILED;
    }
    return STM32_OK;
}

int stm32_erase_pages(stm32_handle* h, uint32_t firstPage, uint32_t count) {
    if (count == 0) return STM32_OK;
    // The sum is made in 64 bits so that a huge count cannot wrap past the test. The mass-erase
    // value is exempt because it is a marker, not a number of pages.
    if (firstPage > 0xFFFF || (count != STM32_MASS_ERASE && uint64_t(firstPage) + count > 0xFFFF)) {
        // Page numbers travel as 16-bit values: such a request cannot be
        // carried out, and saying it was would leave the flash unerased.
        std::fprintf(stderr, "Error: erase from page %u is beyond the erase command's page numbers\n", firstPage);
        return STM32_FAILED;
    }
    const uint8_t code = h->cmd->er;
    if (code == STM32_CMD_NONE) {
        std::fprintf(stderr, "Error: ERASE command not implemented in bootloader.\n");
        return STM32_NO_COMMAND;
    }
    const bool stretch = portHas(h, PORT_STRETCH_W);

    // A true mass erase clears the whole flash, so `firstPage` has no effect here, unlike in the
    // page-by-page substitute below.
    if (count == STM32_MASS_ERASE && !(h->dev->flags & STM32_F_NO_ME)) {
        if (stm32_send_command(h, code, 0) != STM32_OK) {
            std::fprintf(stderr, "Can't initiate chip mass erase!\n");
            return STM32_FAILED;
        }
        if (code == 0x43) {
            // For the standard erase, the count 0xFF and its check byte 0x00 happen to form a
            // command pair, so stm32_send_command sends both and waits for the end of the erase.
            if (stm32_send_command(h, 0xFF, kMassEraseSeconds) != STM32_OK) {
                if (stretch) stm32_warn_clock_stretching("mass erase");
                return STM32_FAILED;
            }
            return STM32_OK;
        }
        // The extended form takes the 16-bit count 0xFFFF and the XOR of its two bytes, which is
        // 0.
        const uint8_t mass[3] = {0xFF, 0xFF, 0x00};
        if (portWrite(h, mass, 3) != PORT_ERR_OK) {
            std::fprintf(stderr, "Mass erase error.\n");
            return STM32_FAILED;
        }
        if (stm32_wait_ack(h, kMassEraseSeconds) != STM32_OK) {
            std::fprintf(stderr, "Mass erase failed. Try specifying the number of pages to be erased.\n");
            if (stretch && code != 0x45) stm32_warn_clock_stretching("mass erase");
            return STM32_FAILED;
        }
        return STM32_OK;
    }

    if (count == STM32_MASS_ERASE) {
        // No mass erase on this part: every page from the first to the end of the flash.
        const uint32_t pages = stm32_address_to_page_ceiling(h, h->dev->flashEnd);
        count = pages > firstPage ? pages - firstPage : 0;
        if (count == 0) return STM32_OK;
    }

    const bool standard = code == 0x43;
    // The last page counts, not the number of pages: first page 200 with 56 pages ends at 255 and
    // passes, with 57 it is refused.
    if (standard && uint64_t(firstPage) + count - 1 > kStandardLastPage) {
        std::fprintf(stderr, "Error: the standard ERASE command reaches pages 0 to 255 only\n");
        return STM32_FAILED;
    }
    const uint32_t chunk = standard ? kStandardChunk : kExtendedChunk;
    std::vector<uint8_t> frame;
    uint32_t page = firstPage;
    uint32_t left = count;
    while (left > 0) {
        // Larger requests are split, each chunk being a complete erase command. All 256 pages of
        // the standard range go as 255 and then 1, since a count byte of 0xFF would mean a mass
        // erase.
        const uint32_t n = std::min(left, chunk);
        if (stm32_send_command(h, code, 0) != STM32_OK) {
            std::fprintf(stderr, "Can't initiate chip mass erase!\n");
            return STM32_FAILED;
        }
        frame.clear();
        if (standard) {
            // Counts are sent less one. For 512 pages the extended form sends 511 as 01 FF and
            // then two bytes per page number, high byte first.
            frame.push_back(uint8_t(n - 1));
            for (uint32_t i = 0; i < n; ++i) frame.push_back(uint8_t(page + i));
        } else {
            frame.push_back(uint8_t((n - 1) >> 8));
            frame.push_back(uint8_t(n - 1));
            for (uint32_t i = 0; i < n; ++i) {
                frame.push_back(uint8_t((page + i) >> 8));
                frame.push_back(uint8_t(page + i));
            }
        }
        uint8_t cs = 0;
        for (uint8_t b : frame) cs ^= b;
        frame.push_back(cs);
        if (portWrite(h, frame.data(), frame.size()) != PORT_ERR_OK) {
            std::fprintf(stderr, standard ? "Erase failed.\n" : "Page-by-page erase error.\n");
            return STM32_FAILED;
        }
        if (stm32_wait_ack(h, kSecondsPerPage * n) != STM32_OK) {
            if (!standard)
                std::fprintf(stderr, "Page-by-page erase failed. Check the maximum pages your device supports.\n");
            if (stretch && (standard || code != 0x45)) stm32_warn_clock_stretching("erase");
            return STM32_FAILED;
        }
        // Reached only after the chunk's ACK, so a failure in a later chunk leaves the earlier
        // ones erased.
        page += n;
        left -= n;
    }
    return STM32_OK;
}

// Success means that the target accepted the address; nothing is read back from the started code.
// The boot loader is left behind, so the handle is of no use until it is entered again.
int stm32_jump_to(stm32_handle* h, uint32_t address) {
    if (h->cmd->go == STM32_CMD_NONE) {
        std::fprintf(stderr, "Error: GO command not implemented in bootloader.\n");
        return STM32_NO_COMMAND;
    }
    if (stm32_send_command(h, h->cmd->go, 0) != STM32_OK) return STM32_FAILED;
    return sendAddressFrame(h, address);
}

// Writes 24 bytes at `address`, overwriting what is there, and jumps to them. The address must be
// writable RAM outside the boot loader's own working area.
int stm32_run_in_ram(stm32_handle* h, uint32_t address, const uint8_t routine[16]) {
    if (address & 3) {
        std::fprintf(stderr, "Error: code address must be 4 byte aligned\n");
        return STM32_FAILED;
    }
    // A vector table of two words (stack pointer, Thumb entry 8 bytes in), then the routine.
    uint8_t code[24];
    le32(code, 0x20002000);
    // The second word is the entry address. The routine starts 8 bytes in, and bit 0 must be set
    // for Thumb code, hence + 9: loaded at 0x20001000, it starts with 0x20001009.
    le32(code + 4, address + 9);
    std::memcpy(code + 8, routine, 16);
    const int r = stm32_write_block(h, address, code, sizeof code);
    if (r != STM32_OK) return r;
    return stm32_jump_to(h, address);
}

int stm32_restart_target(stm32_handle* h) {
    // ldr r1,[pc,#4]; ldr r2,[pc,#8]; str r2,[r1]; b . ; then the address and the value.
    uint8_t routine[16] = {0x01, 0x49, 0x02, 0x4A, 0x0A, 0x60, 0xFE, 0xE7};
    const bool reload = (h->dev->flags & STM32_F_OBLL) != 0;
    le32(routine + 8, reload ? 0x40022010u : 0xE000ED0Cu);   // FLASH_CR / AIRCR
    le32(routine + 12, reload ? 0x00002000u : 0x05FA0004u);  // OBL_LAUNCH / SYSRESETREQ with its key
    return stm32_run_in_ram(h, h->dev->ramStart, routine);
}

int stm32_lift_write_protection(stm32_handle* h) {
    return protectionCommand(h, h->cmd->uw, "Error: WRITE UNPROTECT command not implemented in bootloader.\n", 1,
                             "Error: Failed to WRITE UNPROTECT\n", "WRITE UNPROTECT", 0x74);
}

int stm32_set_write_protection(stm32_handle* h) {
    return protectionCommand(h, h->cmd->wp, "Error: WRITE PROTECT command not implemented in bootloader.\n", 1,
                             "Error: Failed to WRITE PROTECT\n", "WRITE PROTECT", 0x64);
}

// The long second wait matches the mass-erase time, because lifting readout protection makes the
// chip erase its flash first.
int stm32_lift_readout_protection(stm32_handle* h) {
    return protectionCommand(h, h->cmd->ur, "Error: READOUT UNPROTECT command not implemented in bootloader.\n", 35,
                             "Error: Failed to READOUT UNPROTECT\n", "READOUT UNPROTECT", 0x93);
}

int stm32_set_readout_protection(stm32_handle* h) {
    return protectionCommand(h, h->cmd->rp, "Error: READOUT PROTECT command not implemented in bootloader.\n", 1,
                             "Error: Failed to READOUT PROTECT\n", "READOUT PROTECT", 0x83);
}

// ------------------------------------------------------------------ CRC

uint32_t stm32_word_crc32(uint32_t crc, const uint8_t* data, size_t length) {
    if (length % 4) {
        std::fprintf(stderr, "Buffer length must be multiple of 4 bytes\n");
        return 0;
    }
    for (size_t i = 0; i < length; i += 4) {
        crc ^=
            uint32_t(data[i]) | uint32_t(data[i + 1]) << 8 | uint32_t(data[i + 2]) << 16 | uint32_t(data[i + 3]) << 24;
        for (int bit = 0; bit < 32; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

int stm32_crc_by_command(stm32_handle* h, uint32_t address, uint32_t length, uint32_t* crc) {
    if ((address & 3) || (length & 3)) {
        std::fprintf(stderr, "Start and end addresses must be 4 byte aligned\n");
        return STM32_FAILED;
    }
    if (h->cmd->crc == STM32_CMD_NONE) {
        std::fprintf(stderr, "Error: CRC command not implemented in bootloader.\n");
        return STM32_NO_COMMAND;
    }
    if (stm32_send_command(h, h->cmd->crc, 0) != STM32_OK) return STM32_FAILED;
    if (sendAddressFrame(h, address) != STM32_OK) return STM32_FAILED;
    if (sendAddressFrame(h, length) != STM32_OK) return STM32_FAILED;
    // The address and length frames have had their own ACKs; this further one announces that the
    // sum is ready, and skipping it would shift the five reply bytes by one.
    if (stm32_wait_ack(h, 0) != STM32_OK) return STM32_FAILED;
    uint8_t reply[5];
    if (portRead(h, reply, sizeof reply) != PORT_ERR_OK) return STM32_FAILED;
    if (reply[4] != (reply[0] ^ reply[1] ^ reply[2] ^ reply[3])) {
        std::fprintf(stderr, "CRC reply checksum mismatch\n");
        return STM32_FAILED;
    }
    if (crc) *crc = uint32_t(reply[0]) << 24 | uint32_t(reply[1]) << 16 | uint32_t(reply[2]) << 8 | reply[3];
    return STM32_OK;
}

// Uses the chip's CRC command when it has one, otherwise reads the memory back and computes the
// sum here. An empty range on the second path reads nothing and yields the start value 0xFFFFFFFF.
int stm32_crc_range(stm32_handle* h, uint32_t address, uint32_t length, uint32_t* crc) {
    if ((address & 3) || (length & 3)) {
        std::fprintf(stderr, "Start and end addresses must be 4 byte aligned\n");
        return STM32_FAILED;
    }
    if (h->cmd->crc != STM32_CMD_NONE) return stm32_crc_by_command(h, address, length, crc);
    uint32_t value = 0xFFFFFFFFu;
    uint8_t block[STM32_MAX_RW];
    uint32_t done = 0;
    while (done < length) {
        // The length is a multiple of 4 and so is a full block, which leaves the last, shorter
        // block a multiple of 4 too, as stm32_word_crc32 requires.
        const uint32_t n = std::min<uint32_t>(STM32_MAX_RW, length - done);
        if (stm32_read_block(h, address + done, block, n) != STM32_OK) {
            std::fprintf(stderr, "Failed to read memory at address 0x%08x, target write-protected?\n", address + done);
            return STM32_FAILED;
        }
        value = stm32_word_crc32(value, block, n);
        done += n;
        std::fprintf(stderr, "\rCRC address 0x%08x (%.2f%%) ", address + done, double(done) * 100.0 / length);
        std::fflush(stderr);
    }
    std::fprintf(stderr, "Done.\n");
    if (crc) *crc = value;
    return STM32_OK;
}

// Counts the pages from the start of flash up to `address`, a partly covered page counting as
// whole. flashEnd itself is accepted and gives the total number of pages, which the erase without
// mass erase depends on. Addresses outside the flash give 0, as does its first address.
uint32_t stm32_address_to_page_ceiling(const stm32_handle* h, uint32_t address) {
    const stm32_device_row* d = h ? h->dev : nullptr;
    if (!d || address < d->flashStart || address > d->flashEnd) return 0;
    uint32_t rest = address - d->flashStart;
    uint32_t pages = 0;
    size_t i = 0;
    while (d->pageSizes[i] != 0 && rest >= d->pageSizes[i]) {
        rest -= d->pageSizes[i];
        ++pages;
        // The last size before the terminating 0 repeats for the rest of the flash. With sizes
        // 0x4000, 0x10000, 0 and an offset of 0x18000, the walk takes 0x4000 and 0x10000, leaves
        // 0x4000 and returns 2 + 1 = 3.
        if (d->pageSizes[i + 1] != 0) ++i;
    }
    return rest ? pages + 1 : pages;
}

void stm32_warn_clock_stretching(const char* operation) {
    std::fprintf(stderr, "Attention !!!\n");
    std::fprintf(stderr, "\tThis %s error could be caused by your I2C\n", operation);
    std::fprintf(stderr, "\tcontroller not accepting \"clock stretching\"\n");
    std::fprintf(stderr, "\tas required by bootloader.\n");
    std::fprintf(stderr, "\tSee the notes on I2C in the boot-loader client's source.\n");
}
