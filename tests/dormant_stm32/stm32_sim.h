#pragma once
#include <termios.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "dormant/serial_device.h"

// A simulated STM32 system-memory boot loader, as the USART protocol has it:
// 0x7F auto-baud, command and complement, ACK/NACK, address frames and data
// frames with XOR checksums. It checks every byte the host sends and notes
// each departure from the protocol in violations().
namespace vl::sim {

enum class Stm32Fault {
    None,
    Nack,            // the next command is refused
    Silence,         // the next command gets no answer at all
    ShortReply,      // the next counted reply (GET, GET ID, READ) stops half-way
    OversizedCount,  // the next GET claims 254 codes / GET ID a count of 0xFF
    Garbage,         // the next command's ACK is 0x55
    BusyForever,     // the next command's final ACK is replaced by busy bytes every 10 ms for 120 s
    NackSecondAck,   // a protection command's second ACK is a NACK
    IgnoreInit,      // the first 0x7F goes unheard
};

class Stm32BootSim {
public:
    struct Config {
        uint16_t pid = 0x410;
        uint8_t version = 0x22;  // GET VERSION
        uint8_t option1 = 0x00, option2 = 0x00;
        uint8_t bootloaderVersion = 0x22;  // GET
        std::vector<uint8_t> commands = {0x00, 0x01, 0x02, 0x11, 0x21, 0x31, 0x44, 0x63, 0x73, 0x82, 0x92};
        bool initialised = false;  // already auto-bauded (a 0x7F is then a NACKed command)
        uint32_t flashBase = 0x08000000;
        uint32_t flashSize = 128 * 1024;
        uint32_t pageSize = 1024;
        uint32_t ramBase = 0x20000000;
        uint32_t ramSize = 20 * 1024;
        uint64_t eraseMsPerPage = 0;  // ACK delay of an erase, per page
        uint64_t massEraseMs = 0;
        uint64_t secondAckMs = 0;       // protection commands
        uint8_t getCountOverride = 0;   // != 0: the GET count byte claims this
        std::vector<uint8_t> pidExtra;  // bytes GET ID sends after the id
    };

    // One output byte and how long after the previous one it is due.
    struct Out {
        uint8_t byte;
        uint64_t delayMs;
    };

    Stm32BootSim() : Stm32BootSim(Config{}) {}
    explicit Stm32BootSim(Config config);

    Config config;
    std::vector<uint8_t> flash;
    std::vector<uint8_t> ram;

    // The fault hits the next command (or the next one with code `onCommand`).
    void injectFault(Stm32Fault f, int onCommand = -1) {
        fault_ = f;
        faultCommand_ = onCommand;
    }
    bool mute = false;  // nothing on the line answers
    // Feeds one host byte; the answer bytes (if any) are appended to `out`.
    void receive(uint8_t byte, std::vector<Out>& out);

    // What happened.
    const std::vector<std::string>& violations() const { return violations_; }
    std::vector<uint8_t> commandsSeen() const { return commands_; }
    std::vector<uint32_t> jumps() const { return jumps_; }
    std::vector<std::vector<uint16_t>> erases() const { return erases_; }  // page lists, {0xFFFF} for mass
    int massErases() const { return massErases_; }
    std::vector<std::string> protections() const { return protections_; }
    // The STM32 CRC unit over memory (word-fed, polynomial 0x04C11DB7).
    static uint32_t crcOf(const uint8_t* data, size_t length);

    // clang-format off
private:
    enum class State { WaitInit, Idle, Complement, Address, Length, WriteCount, WriteData, EraseCount, EraseData,
                       EeCount, EeData, CrcLength, Ignore };
    void ack(std::vector<Out>& out, uint64_t delay = 0);
    void nack(std::vector<Out>& out, uint64_t delay = 0);
    void finalAck(std::vector<Out>& out, uint64_t delay);
    void dispatch(std::vector<Out>& out);
    void afterAddress(std::vector<Out>& out);
    uint8_t* at(uint32_t address, uint32_t length);
    void violation(const std::string& what);
    Stm32Fault takeFault(std::initializer_list<Stm32Fault> kinds);

    State state_ = State::WaitInit;
    uint8_t cmd_ = 0;
    std::vector<uint8_t> frame_;
    size_t need_ = 0;
    uint32_t address_ = 0;
    Stm32Fault fault_ = Stm32Fault::None;
    int faultCommand_ = -1;
    std::vector<std::string> violations_;
    std::vector<uint8_t> commands_;
    std::vector<uint32_t> jumps_;
    std::vector<std::vector<uint16_t>> erases_;
    std::vector<std::string> protections_;
    int massErases_ = 0;
};
// clang-format on

// The boot loader on a simulated serial line behind the serial seam, on vl::clock().
class SimSerialLine {
public:
    explicit SimSerialLine(std::shared_ptr<Stm32BootSim> target) : target_(std::move(target)) {}
    std::shared_ptr<Stm32BootSim> target() const { return target_; }

    // Line state as the host left it.
    termios attributes{};
    termios attributesAtOpen{};  // what getAttributes answers before any set
    std::vector<termios> attributesSet;
    int modemLines = 0;
    int breaks = 0;
    int flushes = 0;
    bool terminal = true;
    bool open = false;
    // Host-side failures.
    bool failSetAttributes = false;
    bool failModemLines = false;
    bool failWrites = false;
    uint64_t latencyMs = 1;  // per answer

    // Every byte the host wrote, in order.
    std::vector<uint8_t> written;
    // Modem-line changes with their times: (time, bits).
    std::vector<std::pair<uint64_t, int>> lineLog;

    // SerialDevice behaviour.
    int read(uint8_t* data, size_t length, int timeoutMs);
    int write(const uint8_t* data, size_t length);
    // Puts a byte on the line from the target's side, `delayMs` after the last one queued (or now).
    void queue(uint8_t byte, uint64_t delayMs);

private:
    std::mutex mutex_;
    std::shared_ptr<Stm32BootSim> target_;
    std::deque<std::pair<uint64_t, uint8_t>> pending_;  // (due time, byte)
};

// Installs itself as the serial backend; opens of a registered path reach its line.
class SimSerialBackend final : public SerialBackend {
public:
    SimSerialBackend();
    ~SimSerialBackend() override;
    std::shared_ptr<SimSerialLine> add(const std::string& path, std::shared_ptr<Stm32BootSim> target);
    std::unique_ptr<SerialDevice> open(const std::string& path) override;
    int opens = 0;

private:
    std::map<std::string, std::shared_ptr<SimSerialLine>> lines_;
};

}  // namespace vl::sim
