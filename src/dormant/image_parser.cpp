/*
 * Puts raw binary and Intel HEX files behind two tables of the same operations, from which
 * image_parser_for picks by name and direction. The binary side passes bytes to and from a file
 * descriptor as they are asked for. The HEX side does its work at open: it reads the whole text,
 * hex_parse turns it into one contiguous image, and later reads copy from memory. The state
 * travels as an untyped pointer, so it must go back to functions of the table that created it.
 */
#include "dormant/image_parser.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ---- raw binary -----------------------------------------------------------

struct BinaryState {
    // Stays -1 until an open succeeds; read and write refuse that value and close skips it.
    int fd = -1;
    bool forWriting = false;
    bool standardStream = false;  // standard input or output: never closed here
    uint32_t size = 0;            // file size at open; bytes written when writing
};

// ---- Intel HEX -------------------------------------------------------------

struct HexState {
    vl::HexImage image;
    // Offset of the next read within image.bytes, not a device address: image.base plays no part
    // in it.
    std::size_t readPosition = 0;
};

int hexDigit(uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strict two-digit hex: no blanks, signs or "0x" as a scanf would take.
bool readHexByte(const uint8_t* text, std::size_t length, std::size_t& at, uint8_t& out) {
    // Callers keep `at` no greater than `length`, so the unsigned difference cannot wrap. On
    // failure `at` and `out` stay as they were.
    if (length - at < 2) return false;
    const int hi = hexDigit(text[at]), lo = hexDigit(text[at + 1]);
    if (hi < 0 || lo < 0) return false;
    out = uint8_t(hi << 4 | lo);
    at += 2;
    return true;
}

// One past the last 32-bit address, in 64 bits so that the sums compared with it do not wrap.
constexpr uint64_t kHexAddressSpaceEnd = uint64_t(1) << 32;

// Grows the image to `newSize` with 0xFF, refusing past the limit.
bool padTo(std::vector<uint8_t>& bytes, uint64_t newSize) {
    if (newSize > vl::kHexMaxImageSize) return false;
    // Never shrinks the image, so an extended address that points inside bytes already placed
    // leaves them alone.
    if (newSize > bytes.size()) bytes.resize(std::size_t(newSize), 0xFF);
    return true;
}

}  // namespace

namespace vl {

// Stops with success at an end record, ignoring what follows, or at the end of the text, so an end
// record is not required and empty text gives an empty image. After a failure the image may hold
// the records placed so far and must not be used.
parser_err hex_parse(const uint8_t* text, std::size_t length, HexImage& image) {
    image = HexImage{};
    // Where address 0 of the current segment lies in the image. Records are
    // placed by address; one that would land on bytes already placed (out of
    // order or overlapping) is refused. A record may run past the end of its
    // 64K segment, and the next extended address then points inside it, as
    // srec_cat writes long records.
    uint64_t segmentStart = 0;
    std::size_t at = 0;
    while (at < length) {
        const uint8_t c = text[at++];
        if (c == '\r' || c == '\n') continue;
        // Line ends alone may stand between records; a space after a checksum makes the file bad.
        if (c != ':') return PARSER_BAD_FILE;

        uint8_t count = 0, addrHi = 0, addrLo = 0, type = 0;
        if (!readHexByte(text, length, at, count) || !readHexByte(text, length, at, addrHi) ||
            !readHexByte(text, length, at, addrLo) || !readHexByte(text, length, at, type))
            return PARSER_BAD_FILE;
        const uint32_t address = uint32_t(addrHi) << 8 | addrLo;
        unsigned sum = count + addrHi + addrLo + type;

        std::size_t dataAt = 0;
        if (type == 0) {
            const uint64_t position = segmentStart + address;
            // The size includes fill, so a later record cannot go back into a gap that was padded.
            if (position < image.bytes.size()) return PARSER_BAD_FILE;
            // A 32-bit address space: bytes past 0xFFFFFFFF would wrap to 0.
            if (image.base + position + count > kHexAddressSpaceEnd) return PARSER_BAD_FILE;
            dataAt = std::size_t(position);
            // Room for the whole record is made before its data is read, so the loop below can
            // store by index.
            if (!padTo(image.bytes, position + count)) return PARSER_BAD_FILE;
        }
        uint32_t value = 0;
        for (unsigned i = 0; i < count; ++i) {
            uint8_t b = 0;
            if (!readHexByte(text, length, at, b)) return PARSER_BAD_FILE;
            sum += b;
            if (type == 0)
                image.bytes[dataAt + i] = b;
            else if (type == 2 || type == 4)
                value = (value << 8 | b) & 0xFFFF;
        }
        uint8_t checksum = 0;
        if (!readHexByte(text, length, at, checksum)) return PARSER_BAD_FILE;
        // All bytes after the colon, checksum included, must add up to 0 in the low 8 bits. For
        // :020000040800F2 the sum is 0x0E, and 0x0E + 0xF2 = 0x100 passes.
        if (((sum + checksum) & 0xFF) != 0) return PARSER_BAD_FILE;

        if (type == 1) return PARSER_OK;
        if (type == 2 || type == 4) {
            // An address record carries exactly one 16-bit value.
            if (count != 2) return PARSER_BAD_FILE;
            // Type 2 counts in units of 16 bytes, type 4 in units of 64K: 0x1000 in type 2 gives
            // 0x10000, 0x0800 in type 4 gives 0x08000000.
            const uint64_t newAddress = type == 2 ? uint64_t(value) * 16 : uint64_t(value) * 65536;
            // An address record ahead of all data sets the base, so an image at 0x08000000 begins
            // at bytes[0] and not behind 128 MB of fill, which padTo would refuse. Later ones
            // count from that base: 0x08010000 then gives a segmentStart of 0x10000. If data comes
            // first, the base stays 0.
            if (image.bytes.empty() && !image.baseSet) {
                image.base = uint32_t(newAddress);
                image.baseSet = true;
            } else {
                if (newAddress < image.base) return PARSER_BAD_FILE;
                segmentStart = newAddress - image.base;
                // Fill is added at once, so an address record past the image's end enlarges the
                // image even when no data follows.
                if (!padTo(image.bytes, segmentStart)) return PARSER_BAD_FILE;
            }
        }
        // Types 0, 3, 5 and unknown types go on to the next record.
    }
    return PARSER_OK;
}

}  // namespace vl

// ---- raw binary -------------------------------------------------------------

void* binary_parser_create() { return new BinaryState(); }

parser_err binary_parser_open(void* state, const char* path, bool forWriting) {
    auto* st = static_cast<BinaryState*>(state);
    if (!st || !path) return PARSER_SYSTEM_ERROR;
    st->forWriting = forWriting;
    st->size = 0;
    // The first character decides, so any name beginning with '-' means the stream. For input the
    // size stays 0, as its length is not known.
    if (path[0] == '-') {
        st->fd = forWriting ? STDOUT_FILENO : STDIN_FILENO;
        st->standardStream = true;
        return PARSER_OK;
    }
    if (forWriting) {
        st->fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return st->fd < 0 ? PARSER_SYSTEM_ERROR : PARSER_OK;
    }
    struct stat info {};
    // A path that stat cannot reach counts as a bad file; one that is found but cannot be opened
    // is a system error.
    if (::stat(path, &info) != 0) return PARSER_BAD_FILE;
    // Sizes are 32-bit; a larger file is not an image for this client.
    if (info.st_size < 0 || uint64_t(info.st_size) > UINT32_MAX) return PARSER_BAD_FILE;
    st->fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (st->fd < 0) return PARSER_SYSTEM_ERROR;
    st->size = uint32_t(info.st_size);
    return PARSER_OK;
}

// Takes null and a state whose open failed. The state is freed here and must not be used again.
parser_err binary_parser_close(void* state) {
    auto* st = static_cast<BinaryState*>(state);
    if (!st) return PARSER_OK;
    if (st->fd >= 0 && !st->standardStream) ::close(st->fd);
    delete st;
    return PARSER_OK;
}

unsigned int binary_parser_size(void* state) {
    const auto* st = static_cast<const BinaryState*>(state);
    return st ? st->size : 0;
}

// `length` is the wanted count on entry and the count read on return. A pipe may give less than
// asked, hence the loop; a count of 0 for a non-empty request means the end of the input. On an
// error `length` is left unchanged.
parser_err binary_parser_read(void* state, void* buffer, unsigned int* length) {
    auto* st = static_cast<BinaryState*>(state);
    if (!st || !length) return PARSER_SYSTEM_ERROR;
    if (st->forWriting) return PARSER_WRITE_ONLY;
    if (st->fd < 0) return PARSER_SYSTEM_ERROR;
    auto* out = static_cast<uint8_t*>(buffer);
    unsigned int got = 0;
    while (got < *length) {
        const ssize_t r = ::read(st->fd, out + got, *length - got);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return PARSER_SYSTEM_ERROR;
        if (r == 0) break;
        got += unsigned(r);
    }
    // The end of the input after some bytes gives the bytes there were: a
    // stream of unknown size ends in a part block.
    *length = got;
    return PARSER_OK;
}

parser_err binary_parser_write(void* state, const void* data, unsigned int length) {
    auto* st = static_cast<BinaryState*>(state);
    if (!st) return PARSER_SYSTEM_ERROR;
    if (!st->forWriting) return PARSER_READ_ONLY;
    if (st->fd < 0) return PARSER_SYSTEM_ERROR;
    const auto* in = static_cast<const uint8_t*>(data);
    unsigned int done = 0;
    while (done < length) {
        const ssize_t r = ::write(st->fd, in + done, length - done);
        if (r < 0 && errno == EINTR) continue;
        // No progress counts as failure, since trying again could loop for ever. Bytes written
        // before the failure are already in `size`.
        if (r <= 0) return PARSER_SYSTEM_ERROR;
        done += unsigned(r);
        st->size += unsigned(r);
    }
    return PARSER_OK;
}

// ---- Intel HEX ----------------------------------------------------------------

void* hex_parser_create() { return new HexState(); }

parser_err hex_parser_open(void* state, const char* path, bool forWriting) {
    auto* st = static_cast<HexState*>(state);
    if (forWriting) return PARSER_READ_ONLY;
    if (!st || !path) return PARSER_SYSTEM_ERROR;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return PARSER_SYSTEM_ERROR;
    // The text is read whole (bounded), then parsed; the file is closed on
    // every outcome.
    std::vector<uint8_t> text;
    uint8_t chunk[65536];
    parser_err result = PARSER_OK;
    for (;;) {
        const ssize_t r = ::read(fd, chunk, sizeof chunk);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            result = PARSER_SYSTEM_ERROR;
            break;
        }
        if (r == 0) break;
        // Tested before the append, so `text` does not grow past the limit.
        if (text.size() + std::size_t(r) > vl::kHexMaxFileSize) {
            result = PARSER_BAD_FILE;
            break;
        }
        text.insert(text.end(), chunk, chunk + r);
    }
    ::close(fd);
    if (result != PARSER_OK) return result;
    // Each successful reading of a file starts from the front again; hex_parse clears the old
    // image itself.
    st->readPosition = 0;
    return vl::hex_parse(text.data(), text.size(), st->image);
}

parser_err hex_parser_close(void* state) {
    delete static_cast<HexState*>(state);
    return PARSER_OK;
}

unsigned int hex_parser_size(void* state) {
    const auto* st = static_cast<const HexState*>(state);
    return st ? unsigned(st->image.bytes.size()) : 0;
}

// Gives what is left when less remains than asked: an image of 10 bytes read 8 at a time yields 8,
// 2 and then 0, each with PARSER_OK.
parser_err hex_parser_read(void* state, void* buffer, unsigned int* length) {
    auto* st = static_cast<HexState*>(state);
    if (!st || !length) return PARSER_SYSTEM_ERROR;
    const std::size_t left = st->image.bytes.size() - std::min(st->readPosition, st->image.bytes.size());
    const std::size_t n = std::min<std::size_t>(*length, left);
    // An empty vector may have a null data pointer, which memcpy must not be given even for no
    // bytes.
    if (n) std::memcpy(buffer, st->image.bytes.data() + st->readPosition, n);
    st->readPosition += n;
    *length = unsigned(n);
    return PARSER_OK;
}

parser_err hex_parser_write(void*, const void*, unsigned int) { return PARSER_READ_ONLY; }

const image_parser binary_parser = {
    "Raw BINARY",       binary_parser_create, binary_parser_open,  binary_parser_close,
    binary_parser_size, binary_parser_read,   binary_parser_write,
};

const image_parser hex_parser = {
    "Intel HEX",     hex_parser_create, hex_parser_open,  hex_parser_close,
    hex_parser_size, hex_parser_read,   hex_parser_write,
};

const image_parser* image_parser_for(const char* path, bool forceBinary, bool forWriting) {
    // The choice goes by the name, without opening the file. A null path gets the binary parser,
    // whose open refuses it.
    if (!path || forceBinary || forWriting || path[0] == '-') return &binary_parser;
    const std::string_view name(path);
    auto endsWith = [&](std::string_view ext) {
        if (name.size() < ext.size()) return false;
        // The name's side alone is folded, so `ext` must be in lower case. The cast keeps tolower
        // defined for bytes above 0x7F.
        for (std::size_t i = 0; i < ext.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(name[name.size() - ext.size() + i])) != ext[i]) return false;
        return true;
    };
    return (endsWith(".hex") || endsWith(".ihx")) ? &hex_parser : &binary_parser;
}
