/*
 * Plays the target's side of the boot-loader protocol in memory, together with the serial line to
 * it. Bytes written to a line pass under its lock into receive(), a state machine that checks each
 * frame, acts on the simulated flash and RAM, and appends reply bytes with delays. The line turns
 * those delays into due times on the shared clock, and read() hands bytes out once they are due.
 * Breaches of the protocol are recorded as violations for tests to inspect, and a planted fault is
 * used up when it strikes. The backend must exist, and the path be added, before a port is opened.
 */
#include "stm32_sim.h"

#include <algorithm>
#include <cstdio>

#include "link/clock.h"

namespace vl::sim {

namespace {
uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
std::string hex(unsigned v) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%02x", v);
    return b;
}
}  // namespace

Stm32BootSim::Stm32BootSim(Config c) : config(std::move(c)) {
    // Flash starts out erased, so a test can write without erasing first. A target configured as
    // initialised skips the wait for 0x7F.
    flash.assign(config.flashSize, 0xFF);
    ram.assign(config.ramSize, 0x00);
    state_ = config.initialised ? State::Idle : State::WaitInit;
}

uint32_t Stm32BootSim::crcOf(const uint8_t* data, size_t length) {
    // Byte-fed MSB first, each little-endian word taken from its top byte down.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t w = 0; w + 4 <= length; w += 4) {
        for (int k = 3; k >= 0; --k) {
            // Memory bytes 01 02 03 04 form the word 0x04030201 and are fed as 04, 03, 02, 01. Up
            // to three bytes after the last whole word are left out of the sum.
            crc ^= uint32_t(data[w + k]) << 24;
            for (int i = 0; i < 8; ++i) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
    }
    return crc;
}

void Stm32BootSim::violation(const std::string& what) { violations_.push_back(what); }

// Hands out the planted fault if the caller can act on it and clears it, so it strikes once. A
// fault not among kinds stays planted for a later stage of the command. A negative faultCommand_
// matches any command; otherwise only that command sets the fault off.
Stm32Fault Stm32BootSim::takeFault(std::initializer_list<Stm32Fault> kinds) {
    if (faultCommand_ >= 0 && faultCommand_ != cmd_) return Stm32Fault::None;
    for (Stm32Fault k : kinds) {
        if (fault_ == k) {
            fault_ = Stm32Fault::None;
            return k;
        }
    }
    return Stm32Fault::None;
}

void Stm32BootSim::ack(std::vector<Out>& out, uint64_t delay) { out.push_back({0x79, delay}); }
void Stm32BootSim::nack(std::vector<Out>& out, uint64_t delay) { out.push_back({0x1F, delay}); }

void Stm32BootSim::finalAck(std::vector<Out>& out, uint64_t delay) {
    if (takeFault({Stm32Fault::BusyForever}) != Stm32Fault::None) {
        // The first busy byte comes after the normal delay and the rest 10 ms apart, which makes
        // about 120 seconds of 0x76 with no ACK at the end.
        for (int i = 0; i < 12000; ++i) out.push_back({0x76, i == 0 ? delay : 10});
        return;
    }
    ack(out, delay);
}

// Gives a pointer only if the whole range lies in flash or the whole range lies in RAM; null makes
// the callers answer NACK. The end is computed in 64 bits, since an address near 0xFFFFFFFF plus a
// length would wrap and look valid.
uint8_t* Stm32BootSim::at(uint32_t address, uint32_t length) {
    const uint64_t end = uint64_t(address) + length;
    if (address >= config.flashBase && end <= uint64_t(config.flashBase) + config.flashSize)
        return flash.data() + (address - config.flashBase);
    if (address >= config.ramBase && end <= uint64_t(config.ramBase) + config.ramSize)
        return ram.data() + (address - config.ramBase);
    return nullptr;
}

// States that act on a single byte are handled and left in the first switch. The others gather
// bytes in frame_ until need_ is reached, and the second switch then handles the whole frame.
void Stm32BootSim::receive(uint8_t byte, std::vector<Out>& out) {
    if (mute) return;
    switch (state_) {
    case State::WaitInit:
        // Swallows one byte, whatever it is, and is then used up: a repeated 0x7F gets its ACK.
        if (fault_ == Stm32Fault::IgnoreInit) {
            fault_ = Stm32Fault::None;
            return;
        }
        if (byte == 0x7F) {
            ack(out);
            state_ = State::Idle;
        } else {
            violation("expected 0x7F before anything, got " + hex(byte));
        }
        return;
    case State::Idle:
        if (byte == 0x7F) {  // a second init byte is no command
            nack(out);
            return;
        }
        cmd_ = byte;
        state_ = State::Complement;
        return;
    case State::Complement: {
        // Going idle first means that a refused or faulted command leaves the target ready for the
        // next one; dispatch() sets another state when more bytes are to follow.
        state_ = State::Idle;
        // Command 0x31, for example, must be followed by 0xCE.
        if (byte != uint8_t(cmd_ ^ 0xFF)) {
            violation("command " + hex(cmd_) + " with complement " + hex(byte));
            nack(out);
            return;
        }
        const bool offered = std::find(config.commands.begin(), config.commands.end(), cmd_) != config.commands.end();
        if (!offered) {
            // The pair 0xFF 0x00 is refused like any command not offered, but is not held against
            // the client.
            if (cmd_ != 0xFF) violation("command " + hex(cmd_) + " not offered");
            nack(out);
            return;
        }
        // Logged before the faults are applied, so a command that is then met with silence or a
        // NACK still shows up in the log.
        commands_.push_back(cmd_);
        switch (takeFault({Stm32Fault::Silence, Stm32Fault::Nack, Stm32Fault::Garbage})) {
        case Stm32Fault::Silence: return;
        case Stm32Fault::Nack: nack(out); return;
        case Stm32Fault::Garbage: out.push_back({0x55, 0}); return;
        default: break;
        }
        dispatch(out);
        return;
    }
    case State::Ignore: return;  // silenced: everything after goes unheard
    default: break;
    }

    frame_.push_back(byte);
    // need_ is the length of the whole frame, checksum included, and is set together with the
    // state that collects it.
    if (frame_.size() < need_) return;
    const State s = state_;
    // Idle is the default outcome, so an error return needs no clean-up. Cases that expect more
    // bytes set the state again, and the swap leaves frame_ empty for them.
    state_ = State::Idle;
    std::vector<uint8_t> f;
    f.swap(frame_);
    uint8_t x = 0;
    // XOR of all bytes but the last: address 0x08000000 is sent as 08 00 00 00 with checksum 08.
    // For the count frames, which have no checksum of their own yet, sumOk means nothing and is
    // not looked at.
    for (size_t i = 0; i + 1 < f.size(); ++i) x ^= f[i];
    const bool sumOk = x == f.back();

    switch (s) {
    case State::Address:
        if (!sumOk) {
            violation("address frame checksum");
            nack(out);
            return;
        }
        address_ = be32(f.data());
        afterAddress(out);
        return;
    case State::CrcLength: {
        if (!sumOk) {
            violation("CRC length frame checksum");
            nack(out);
            return;
        }
        const uint32_t length = be32(f.data());
        uint8_t* mem = at(address_, length);
        if (!mem || length % 4) {
            nack(out);
            return;
        }
        // One ACK answers the length frame, the second announces the result. The CRC follows top
        // byte first, with the XOR of its four bytes as checksum.
        ack(out);
        ack(out);
        const uint32_t crc = crcOf(mem, length);
        const uint8_t b[4] = {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)};
        for (uint8_t v : b) out.push_back({v, 0});
        out.push_back({uint8_t(b[0] ^ b[1] ^ b[2] ^ b[3]), 0});
        return;
    }
    case State::Length: {
        // With two bytes the check is a complement, not the XOR sum: a count of 0xFF, meaning 256
        // bytes, comes with 0x00.
        if (f[1] != uint8_t(f[0] ^ 0xFF)) {
            violation("read length without its complement");
            nack(out);
            return;
        }
        const uint32_t n = uint32_t(f[0]) + 1;
        uint8_t* mem = at(address_, n);
        if (!mem) {
            nack(out);
            return;
        }
        ack(out);
        // The ACK is already out, so the client is left waiting for the missing half. A one-byte
        // read then gets no data at all.
        const uint32_t send = takeFault({Stm32Fault::ShortReply}) != Stm32Fault::None ? n / 2 : n;
        for (uint32_t i = 0; i < send; ++i) out.push_back({mem[i], 0});
        return;
    }
    case State::WriteCount:
        // The count byte goes back into frame_ because the final checksum covers it too. need_ is
        // a total: a count of 3 means 1 count byte, 4 data bytes and 1 checksum, so 6.
        frame_ = f;
        need_ = size_t(f[0]) + 1 + 2;
        state_ = State::WriteData;
        // Noted only; the data is still collected and written.
        if ((size_t(f[0]) + 1) % 4) violation("write of a length that is not a multiple of 4");
        return;
    case State::WriteData: {
        if (!sumOk) {
            violation("write frame checksum");
            nack(out);
            return;
        }
        const uint32_t n = uint32_t(f[0]) + 1;
        uint8_t* mem = at(address_, n);
        if (!mem) {
            nack(out);
            return;
        }
        const bool inFlash = mem >= flash.data() && mem < flash.data() + flash.size();
        // Flash programming can only clear bits, so old and new are ANDed: 0xF0 onto 0x3C leaves
        // 0x30. Writing 0xFF over anything changes nothing and is no violation. RAM simply takes
        // the new byte.
        for (uint32_t i = 0; i < n; ++i) {
            if (inFlash && mem[i] != 0xFF && f[1 + i] != 0xFF) violation("write onto unerased flash");
            mem[i] = inFlash ? uint8_t(mem[i] & f[1 + i]) : f[1 + i];
        }
        finalAck(out, 1);
        return;
    }
    case State::EraseCount:
        frame_ = f;
        // 0xFF is the mass erase and needs only its complement after it. Otherwise the count is
        // pages minus one: 0 means one page, for a frame of 3 bytes.
        need_ = f[0] == 0xFF ? 2 : size_t(f[0]) + 1 + 2;
        state_ = State::EraseData;
        return;
    case State::EeCount: {
        frame_ = f;
        const unsigned n = unsigned(f[0]) << 8 | f[1];
        // Count and page numbers are two bytes each, high byte first: a count of 1 means two pages
        // and 2 + 4 + 1 = 7 bytes. Values from 0xFFF0 up are special codes with no page list, just
        // the code and its checksum.
        need_ = n >= 0xFFF0 ? 3 : 2 + (size_t(n) + 1) * 2 + 1;
        state_ = State::EeData;
        return;
    }
    case State::EraseData:
    case State::EeData: {
        const bool extended = s == State::EeData;
        bool mass;
        std::vector<uint16_t> pages;
        if (!extended) {
            mass = f[0] == 0xFF;
            // The one-byte mass erase is closed by the complement 0x00; an XOR sum over the lone
            // 0xFF would want 0xFF instead.
            if (mass ? f[1] != 0x00 : !sumOk) {
                violation("erase frame checksum");
                nack(out);
                return;
            }
            if (!mass)
                for (size_t i = 1; i + 1 < f.size(); ++i) pages.push_back(f[i]);
        } else {
            const unsigned n = unsigned(f[0]) << 8 | f[1];
            mass = n == 0xFFFF;
            if (!sumOk) {
                violation("extended erase frame checksum");
                nack(out);
                return;
            }
            if (n >= 0xFFF0 && !mass) {
                nack(out);  // bank erases: not on this part
                return;
            }
            if (!mass)
                for (size_t i = 2; i + 1 < f.size(); i += 2) pages.push_back(uint16_t(f[i] << 8 | f[i + 1]));
        }
        if (mass) {
            std::fill(flash.begin(), flash.end(), 0xFF);
            ++massErases_;
            // A mass erase appears in the log as a single entry 0xFFFF, in the place of a page
            // list.
            erases_.push_back({0xFFFF});
            finalAck(out, config.massEraseMs);
            return;
        }
        // The whole list is checked before anything is erased, so one page out of range leaves the
        // flash untouched.
        const uint32_t count = config.flashSize / config.pageSize;
        for (uint16_t p : pages) {
            if (p >= count) {
                violation("erase of page " + std::to_string(p) + " beyond the flash");
                nack(out);
                return;
            }
        }
        for (uint16_t p : pages)
            std::fill_n(flash.begin() + size_t(p) * config.pageSize, config.pageSize, uint8_t(0xFF));
        erases_.push_back(pages);
        // The wait grows with the length of the list, and a page named twice counts twice.
        finalAck(out, config.eraseMsPerPage * pages.size());
        return;
    }
    default: return;
    }
}

// clang-format off
void Stm32BootSim::dispatch(std::vector<Out>& out) {
    const Config& c = config;
    // Known commands are ACKed first. They then either reply in full here or set state_ and need_
    // for the frame that comes next.
    switch (cmd_) {
    case 0x00: {
        ack(out);
        const Stm32Fault f = takeFault({Stm32Fault::ShortReply, Stm32Fault::OversizedCount});
        // The count on the wire is one less than the bytes that follow it. The version byte comes
        // on top of the commands, so their plain number is right: 11 commands give count 11 and 12
        // bytes. An override of 0 means no override.
        uint8_t count = uint8_t(c.commands.size());
        if (c.getCountOverride) count = c.getCountOverride;
        // Claims 255 bytes to come while the list sent keeps its real length, which tests a client
        // that trusts the count.
        if (f == Stm32Fault::OversizedCount) count = 254;
        out.push_back({count, 0});
        out.push_back({c.bootloaderVersion, 0});
        const size_t n = f == Stm32Fault::ShortReply ? c.commands.size() / 2 : c.commands.size();
        for (size_t i = 0; i < n; ++i) out.push_back({c.commands[i], 0});
        // A short reply breaks off without its closing ACK, so the client runs into its timeout.
        if (f != Stm32Fault::ShortReply) ack(out);
        return;
    }
    case 0x01:
        ack(out);
        out.push_back({c.version, 0});
        out.push_back({c.option1, 0});
        out.push_back({c.option2, 0});
        ack(out);
        return;
    case 0x02: {
        ack(out);
        const Stm32Fault f = takeFault({Stm32Fault::ShortReply, Stm32Fault::OversizedCount});
        // Again one less than the bytes to come: 0x01 stands for the two bytes of the product ID,
        // plus one for each extra byte.
        out.push_back({uint8_t(f == Stm32Fault::OversizedCount ? 0xFF : 0x01 + c.pidExtra.size()), 0});
        out.push_back({uint8_t(c.pid >> 8), 0});
        if (f == Stm32Fault::ShortReply) return;
        out.push_back({uint8_t(c.pid), 0});
        for (uint8_t b : c.pidExtra) out.push_back({b, 0});
        ack(out);
        return;
    }
    // What follows for these commands is a frame of four address bytes and a checksum;
    // afterAddress() tells them apart again by cmd_.
    case 0x11: case 0x21: case 0x31: case 0x32: case 0xA1:
        ack(out);
        state_ = State::Address;
        need_ = 5;
        return;
    case 0x43:
        ack(out);
        state_ = State::EraseCount;
        need_ = 1;
        return;
    case 0x44: case 0x45:
        ack(out);
        state_ = State::EeCount;
        need_ = 2;
        return;
    case 0x63: case 0x64: case 0x73: case 0x74: case 0x82: case 0x83: case 0x92: case 0x93: {
        ack(out);
        static const std::map<uint8_t, std::string> names = {
            {0x63, "write protect"}, {0x64, "write protect"}, {0x73, "write unprotect"}, {0x74, "write unprotect"},
            {0x82, "readout protect"}, {0x83, "readout protect"}, {0x92, "readout unprotect"},
            {0x93, "readout unprotect"}};
        // The command itself was accepted with the first ACK; this fault refuses the operation
        // afterwards, and nothing is logged as done.
        if (takeFault({Stm32Fault::NackSecondAck}) != Stm32Fault::None) {
            nack(out, c.secondAckMs);
            return;
        }
        // Only the log changes. The simulated memory keeps its contents, and later reads and
        // writes are not restricted.
        protections_.push_back(names.at(cmd_));
        finalAck(out, c.secondAckMs);
        return;
    }
    default:
        nack(out);
        return;
    }
}
// clang-format on

void Stm32BootSim::afterAddress(std::vector<Out>& out) {
    // The length is not known yet, so the address is checked only for the first byte or word. The
    // full range is checked once the count has arrived.
    switch (cmd_) {
    case 0x11:
        if (!at(address_, 1)) {
            nack(out);
            return;
        }
        ack(out);
        state_ = State::Length;
        need_ = 2;
        return;
    case 0x21:
        if (!at(address_, 4)) {
            nack(out);
            return;
        }
        // The jump is only recorded. The state stays idle, so the target goes on taking commands.
        jumps_.push_back(address_);
        ack(out);
        return;
    case 0x31:
    case 0x32:
        if (!at(address_, 4) || address_ % 4) {
            nack(out);
            return;
        }
        ack(out);
        state_ = State::WriteCount;
        need_ = 1;
        return;
    // No address is refused at this point; the CRC length step checks address and length together.
    case 0xA1:
        ack(out);
        state_ = State::CrcLength;
        need_ = 5;
        return;
    default: nack(out); return;
    }
}

// ------------------------------------------------------------------ the line

int SimSerialLine::write(const uint8_t* data, size_t length) {
    // The target runs under this lock as well, so bytes from concurrent writes cannot mix inside
    // its frames.
    std::lock_guard lock(mutex_);
    if (!open || failWrites) return -1;
    const uint64_t now = clock().nowMs();
    std::vector<Stm32BootSim::Out> out;
    for (size_t i = 0; i < length; ++i) {
        written.push_back(data[i]);
        target_->receive(data[i], out);
    }
    // Replies queue behind whatever is still pending, so due times never run backwards and the
    // front of the queue is the earliest. Latency is added once per write: at time 100 with
    // latency 2, an ACK without delay is due at 102, and a following byte with delay 30 at 132.
    uint64_t due = std::max(now, pending_.empty() ? 0 : pending_.back().first);
    for (size_t i = 0; i < out.size(); ++i) {
        due += out[i].delayMs + (i == 0 ? latencyMs : 0);
        pending_.emplace_back(due, out[i].byte);
    }
    return static_cast<int>(length);
}

// Adds a byte the target never sent, behind those already pending and without the latency.
void SimSerialLine::queue(uint8_t byte, uint64_t delayMs) {
    std::lock_guard lock(mutex_);
    const uint64_t now = clock().nowMs();
    const uint64_t base = std::max(now, pending_.empty() ? 0 : pending_.back().first);
    pending_.emplace_back(base + delayMs, byte);
}

int SimSerialLine::read(uint8_t* data, size_t length, int timeoutMs) {
    uint64_t wait = 0;
    {
        std::lock_guard lock(mutex_);
        if (!open) return -1;
        const uint64_t now = clock().nowMs();
        // If nothing falls due within the timeout, the whole timeout is slept; otherwise only the
        // time up to the first byte.
        if (pending_.empty() || pending_.front().first > now + uint64_t(timeoutMs)) {
            wait = uint64_t(timeoutMs);
        } else if (pending_.front().first > now) {
            wait = pending_.front().first - now;
        }
    }
    // Slept without the lock, so others can write or queue meanwhile. The queue and the time are
    // therefore looked at afresh below.
    if (wait) clock().sleepMs(wait);
    std::lock_guard lock(mutex_);
    const uint64_t now = clock().nowMs();
    size_t n = 0;
    // Takes only what is due, so the result may be shorter than asked for, and 0 means the time
    // ran out.
    while (n < length && !pending_.empty() && pending_.front().first <= now) {
        data[n++] = pending_.front().second;
        pending_.pop_front();
    }
    return static_cast<int>(n);
}

namespace {

// One opening of a line. The line itself is shared and outlives the device, so tests can still
// look at its bytes, attributes and logs after the port has been closed.
class SimSerialDevice final : public SerialDevice {
public:
    explicit SimSerialDevice(std::shared_ptr<SimSerialLine> line) : line_(std::move(line)) { line_->open = true; }
    ~SimSerialDevice() override { close(); }
    bool isTerminal() override { return line_->terminal; }
    int getAttributes(termios& out) override {
        if (!live() || !line_->terminal) return -1;
        out = line_->attributes;
        return 0;
    }
    int setAttributes(const termios& in) override {
        if (!live() || !line_->terminal || line_->failSetAttributes) return -1;
        line_->attributes = in;
        // Each accepted setting is kept in order; a refused one changes neither the current
        // attributes nor this history.
        line_->attributesSet.push_back(in);
        return 0;
    }
    int flushInput() override {
        if (!live()) return -1;
        // Counted only: reply bytes already pending stay in the queue.
        ++line_->flushes;
        return 0;
    }
    int read(uint8_t* data, size_t length, int timeoutMs) override {
        return live() ? line_->read(data, length, timeoutMs) : -1;
    }
    int write(const uint8_t* data, size_t length) override { return live() ? line_->write(data, length) : -1; }
    int getModemLines(int& bits) override {
        if (!live() || line_->failModemLines) return -1;
        bits = line_->modemLines;
        return 0;
    }
    int setModemLines(int bits) override {
        if (!live() || line_->failModemLines) return -1;
        line_->modemLines = bits;
        // The time stamp lets a test check the order and spacing of line changes on the virtual
        // clock.
        line_->lineLog.emplace_back(clock().nowMs(), bits);
        return 0;
    }
    int sendBreak(int) override {
        if (!live()) return -1;
        ++line_->breaks;
        return 0;
    }
    void close() override {
        // Called directly and again from the destructor. The flag makes the second call do
        // nothing, so destroying an old device cannot mark as closed a line that has been opened
        // again since.
        if (closed_) return;
        closed_ = true;
        line_->open = false;
    }

private:
    bool live() const { return !closed_; }
    std::shared_ptr<SimSerialLine> line_;
    bool closed_ = false;
};

}  // namespace

// Registers itself for the whole process, so the backend constructed last is the one in use. The
// destructor clears the registration, which would otherwise point at a dead object.
SimSerialBackend::SimSerialBackend() { setSerialBackend(this); }
SimSerialBackend::~SimSerialBackend() { setSerialBackend(nullptr); }

std::shared_ptr<SimSerialLine> SimSerialBackend::add(const std::string& path, std::shared_ptr<Stm32BootSim> target) {
    auto line = std::make_shared<SimSerialLine>(std::move(target));
    // A line as a fresh tty comes up: cooked, echoing, 9600.
    termios t{};
    t.c_iflag = ICRNL | IXON;
    t.c_oflag = OPOST | ONLCR;
    t.c_cflag = CS8 | CREAD | HUPCL;
    t.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | ECHOCTL | ECHOKE;
    cfsetispeed(&t, B9600);
    cfsetospeed(&t, B9600);
    line->attributes = t;
    // A second copy that setAttributes() leaves alone, so a test can compare what a closed port
    // left behind with what it found.
    line->attributesAtOpen = t;
    lines_[path] = line;
    return line;
}

std::unique_ptr<SerialDevice> SimSerialBackend::open(const std::string& path) {
    // Failed attempts count too.
    ++opens;
    auto it = lines_.find(path);
    if (it == lines_.end()) return nullptr;
    // Each opening gets a new device on the same line, so attributes and pending bytes carry over
    // from the one before.
    return std::make_unique<SimSerialDevice>(it->second);
}

}  // namespace vl::sim
