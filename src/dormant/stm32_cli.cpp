/*
 * Turns the program's argument vector into one settings struct and reports bad usage through a
 * replaceable message sink. The reader walks the words from left to right, passes each known
 * option letter to one handler that checks and stores it, and keeps the other words for a device
 * check at the end. A handler that returns 1 stops the walk, and what was stored so far stays in
 * the struct. Flags in the struct record which options were seen, so clashes are found in either
 * order. Nothing is reset at the start: a second read into the same struct builds on the first.
 */
#include "dormant/stm32_cli.h"

#include <syslog.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dormant/bootloader_port.h"

namespace {

// As in getopt, a ':' after a letter means that the option takes a value. A letter added here also
// needs a case in option(), whose default accepts it and does nothing.
constexpr const char* kOptions = "a:b:m:r:w:e:vn:g:jkfcChuos:S:F:i:R";
// For -F the two defaults have a double role: they replace a given 0 and they are the ceiling for
// larger values.
constexpr uint32_t kRxDefault = 256;
constexpr uint32_t kTxDefault = 258;
// Lower bounds for -F, tested after 0 has become the default, so an RX of 0 is accepted while 19
// is refused.
constexpr long long kRxMin = 20;
constexpr long long kTxMin = 6;

// Null selects the system log. The pointer is atomic so that a sink can be installed while another
// thread logs.
std::atomic<stm32_log_sink> g_sink{nullptr};

// Takes finished text. The log call passes it as an argument of "%s", so a '%' in a file name is
// not read as a format.
void logText(const std::string& text) {
    // One load serves both the test and the call, so a sink removed in between cannot lead to a
    // call through null.
    if (stm32_log_sink sink = g_sink.load())
        sink(text.c_str());
    else
        syslog(LOG_USER | LOG_NOTICE, "%s", text.c_str());
}

// Formats into a fixed buffer and cuts a message after 1023 characters; longer text has to go to
// logText() directly.
[[gnu::format(printf, 1, 2)]] void logf(const char* format, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    logText(buf);
}

// A whole unsigned number with base detection (0x hexadecimal, leading 0
// octal); `rest` (if given) receives where it stopped, else the text must end there.
bool parseNumber(const char* text, uint32_t& out, const char** rest = nullptr) {
    // strtoull() would accept a minus sign and wrap the value round, so signs are refused before
    // the call.
    if (!text || *text == '\0' || *text == '-' || *text == '+' || *text == ' ') return false;
    // strtoull() sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text, &end, 0);
    // No digits leave `end` at the start. The last test keeps the value within 32 bits: 0xFFFFFFFF
    // passes, 0x100000000 does not.
    if (end == text || errno == ERANGE || v > 0xFFFFFFFFull) return false;
    if (rest)
        *rest = end;
    else if (*end != '\0')
        return false;
    // Written only after every check, so `out` keeps its old value on failure.
    out = uint32_t(v);
    return true;
}

// As a signed number, for -F (negative values are refused with their own message).
bool parseSigned(const char* text, long long& out, const char** rest) {
    // Unlike in parseNumber(), `rest` must not be null, and judging the text after the number is
    // left to the caller.
    if (!text || *text == '\0') return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 0);
    if (end == text || errno == ERANGE) return false;
    *rest = end;
    out = v;
    return true;
}

// Returns 1 so that a case can log and fail in one statement.
int badNumber(char option, const char* text) {
    logf("ERROR: Invalid number \"%s\" for option -%c\n", text ? text : "", option);
    return 1;
}

// Allows one action per run. Even a repeated one is refused, so `-r a -r b` fails and the first
// action stays stored.
int chooseAction(stm32_cli_settings& s, int action) {
    if (s.action != STM32_ACT_NONE) {
        stm32_report_action_conflict(s, action);
        return 1;
    }
    s.action = action;
    return 0;
}

// Returns 0 to go on and 1 to stop. `arg` is null for letters without a ':' in kOptions, so only
// cases that take a value may read it.
int option(stm32_cli_settings& s, char c, const char* arg, const char* program) {
    uint32_t n = 0;
    switch (c) {
    case 'a':
        if (!parseNumber(arg, n)) return badNumber(c, arg);
        s.busAddress = n;
        return 0;
    case 'b': {
        // Text that is no number gets the out-of-range index, so it shares the error path of an
        // unknown rate and its list of valid ones.
        const int index = parseNumber(arg, n) ? serial_baud_index(n) : kSerialBaudCount;
        if (index >= kSerialBaudCount) {
            logf("Invalid baud rate, valid options are:\n");
            for (int i = 0; i < kSerialBaudCount; ++i) logf(" %d\n", int(serial_baud_rate(i)));
            return 1;
        }
        s.baudIndex = index;
        return 0;
    }
    case 'm':
        // The length is tested first, so the lookups run only on text of exactly three characters,
        // such as 8e1.
        if (std::strlen(arg) != 3 || serial_mode_bits_code(arg) > 3 || serial_mode_parity_code(arg) > 2 ||
            serial_mode_stop_code(arg) > 1) {
            logf("Invalid serial mode\n");
            return 1;
        }
        s.serialMode = arg;
        return 0;
    case 'r':
    case 'w':
        if (chooseAction(s, c == 'r' ? STM32_ACT_READ : STM32_ACT_WRITE)) return 1;
        s.fileName = arg;
        if (arg[0] == '-') s.forceBinary = true;
        return 0;
    case 'u': return chooseAction(s, STM32_ACT_WRITE_UNPROTECT);
    case 'j': return chooseAction(s, STM32_ACT_READ_PROTECT);
    case 'k': return chooseAction(s, STM32_ACT_READ_UNPROTECT);
    case 'o': return chooseAction(s, STM32_ACT_ERASE_ONLY);
    case 'C': return chooseAction(s, STM32_ACT_CRC);
    case 'e':
        // Page options and -S exclude each other. Both sides test the other's flag, so the clash
        // is found whichever comes first.
        if (s.rangeGiven) {
            logf("ERROR: Invalid options, can't specify start page / num pages and start address/length\n");
            return 1;
        }
        if (!parseNumber(arg, n)) return badNumber(c, arg);
        if (n >= 256) {
            logf("ERROR: You need to specify a page count between 0 and 255");
            return 1;
        }
        s.pageCount = n;
        s.pageCountGiven = true;
        // A count of 0 asks for no erase at all; pageCountGiven tells it from the default 0.
        if (n == 0) s.noErase = true;
        return 0;
    case 's':
        if (s.rangeGiven) {
            logf("ERROR: Invalid options, can't specify start page / num pages and start address/length\n");
            return 1;
        }
        if (!parseNumber(arg, n)) return badNumber(c, arg);
        s.startPage = n;
        s.startPageGiven = true;
        return 0;
    case 'S': {
        if (s.pageCountGiven || s.startPageGiven) {
            logf("ERROR: Invalid options, can't specify start page / num pages and start address/length\n");
            return 1;
        }
        const char* rest = nullptr;
        // For 0x1000:100 this gives 4096 and leaves `rest` at ":100", from which the second parse
        // takes 100.
        if (!parseNumber(arg, n, &rest) || (*rest != '\0' && *rest != ':')) return badNumber(c, arg);
        s.startAddress = n;
        s.rangeGiven = true;
        if (*rest == ':') {
            uint32_t len = 0;
            if (!parseNumber(rest + 1, len)) return badNumber(c, arg);
            // 0 is what `length` holds when none was given, so it cannot also be a requested
            // length.
            if (len == 0) {
                logf("ERROR: Invalid options, can't specify zero length\n");
                return 1;
            }
            s.length = len;
        }
        return 0;
    }
    case 'g':
        if (!parseNumber(arg, n)) return badNumber(c, arg);
        // The flag is needed because 0 is a valid address for -g.
        s.execute = true;
        s.executeAddress = n;
        if (n % 4) {
            logf("ERROR: Execution address must be word-aligned\n");
            return 1;
        }
        return 0;
    case 'n':
        if (!parseNumber(arg, n)) return badNumber(c, arg);
        s.retries = n;
        return 0;
    case 'c': s.sendInit = false; return 0;
    case 'f': s.forceBinary = true; return 0;
    case 'v': s.verify = true; return 0;
    case 'R': s.resetAtExit = true; return 0;
    case 'i': s.gpio = arg; return 0;
    case 'F': {
        // TX starts from the current setting, so `-F 128` changes RX alone and TX stays at 258 by
        // default.
        long long rx = 0, tx = s.txFrameMax;
        const char* rest = nullptr;
        if (!parseSigned(arg, rx, &rest) || (*rest != '\0' && *rest != ':')) return badNumber(c, arg);
        if (*rest == ':') {
            const char* end = nullptr;
            if (!parseSigned(rest + 1, tx, &end) || *end != '\0') return badNumber(c, arg);
        }
        if (rx < 0 || tx < 0) {
            logf("ERROR: Invalid negative value for option -F\n");
            return 1;
        }
        // Zero is replaced first, then the minimum is tested, then the ceiling applied: `-F 0:300`
        // ends as 256 and 258, with a warning for TX only.
        if (rx == 0) rx = kRxDefault;
        if (tx == 0) tx = kTxDefault;
        if (rx < kRxMin || tx < kTxMin) {
            logf("ERROR: current code cannot work with small frames.\n");
            logf("min(RX) = %lld, min(TX) = %lld\n", kRxMin, kTxMin);
            return 1;
        }
        if (rx > kRxDefault) {
            logf("WARNING: Ignore RX length in option -F\n");
            rx = kRxDefault;
        }
        if (tx > kTxDefault) {
            logf("WARNING: Ignore TX length in option -F\n");
            tx = kTxDefault;
        }
        s.rxFrameMax = uint32_t(rx);
        s.txFrameMax = uint32_t(tx);
        return 0;
    }
    // Ends the process from inside the parser, so words after -h are not looked at.
    case 'h': stm32_print_usage(program); std::exit(0);
    default: return 0;
    }
}

}  // namespace

stm32_cli_settings& stm32_cli() {
    static stm32_cli_settings settings;
    return settings;
}

void stm32_cli_set_log_sink(stm32_log_sink sink) { g_sink.store(sink); }

const char* stm32_action_name(int action) {
    // Indexed by stm32_cli_action: the order here and the bound 7 below must follow that enum.
    static const char* const names[] = {
        "",          "memory read", "memory write", "write unprotect", "read protect", "read unprotect", "flash erase",
        "memory crc"};
    return action >= 0 && action <= 7 ? names[action] : "";
}

// Must run before the new action is stored, because the old name is read from the settings.
void stm32_report_action_conflict(const stm32_cli_settings& s, int newAction) {
    logf("ERROR: Invalid options !\n\tCan't execute \"%s\" and \"%s\" at the same time.\n", stm32_action_name(s.action),
         stm32_action_name(newAction));
}

void stm32_report_action_conflict(int newAction) { stm32_report_action_conflict(stm32_cli(), newAction); }

void stm32_print_usage(const char* programName) {
    static const char kUsage[] =
        "Usage: %s [-bvngfhc] [-[rw] filename] [tty_device | i2c_device]\n"
        "\t-a bus_address\tBus address (e.g. for I2C port)\n"
        "\t-b rate\t\tBaud rate (default 57600)\n"
        "\t-m mode\t\tSerial port mode (default 8e1)\n"
        "\t-r filename\tRead flash to file (or - stdout)\n"
        "\t-w filename\tWrite flash from file (or - stdout)\n"
        "\t-C\t\tCompute CRC of flash content\n"
        "\t-u\t\tDisable the flash write-protection\n"
        "\t-j\t\tEnable the flash read-protection\n"
        "\t-k\t\tDisable the flash read-protection\n"
        "\t-o\t\tErase only\n"
        "\t-e n\t\tOnly erase n pages before writing the flash\n"
        "\t-v\t\tVerify writes\n"
        "\t-n count\tRetry failed writes up to count times (default 10)\n"
        "\t-g address\tStart execution at specified address (0 = flash start)\n"
        "\t-S address[:length]\tSpecify start address and optionally length for\n"
        "\t                   \tread/write/erase operations\n"
        "\t-F RX_length[:TX_length]  Specify the max length of RX and TX frame\n"
        "\t-s start_page\tFlash at specified page (0 = flash start)\n"
        "\t-f\t\tForce binary parser\n"
        "\t-h\t\tShow this help\n"
        "\t-c\t\tResume the connection (don't send initial INIT)\n"
        "\t\t\t*Baud rate must be kept the same as the first init*\n"
        "\t\t\tThis is useful if the reset fails\n"
        "\t-i GPIO_string\tGPIO sequence to enter/exit bootloader mode\n"
        "\t\t\tGPIO_string=[entry_seq][:[exit_seq]]\n"
        "\t\t\tsequence=[-]n[,sequence]\n"
        "\t-R\t\tReset device at exit.\n"
        "\n"
        "Examples:\n"
        "\tGet device information:\n"
        "\t\t%s /dev/ttyS0\n"
        "\t  or:\n"
        "\t\t%s /dev/i2c-0\n"
        "\n"
        "\tWrite with verify and then start execution:\n"
        "\t\t%s -w filename -v -g 0x0 /dev/ttyS0\n"
        "\n"
        "\tRead flash to file:\n"
        "\t\t%s -r filename /dev/ttyS0\n"
        "\n"
        "\tRead 100 bytes of flash from 0x1000 to stdout:\n"
        "\t\t%s -r - -S 0x1000:100 /dev/ttyS0\n"
        "\n"
        "\tStart execution:\n"
        "\t\t%s -g 0x0 /dev/ttyS0\n"
        "\n"
        "\tGPIO sequence:\n"
        "\t- entry sequence: GPIO_3=low, GPIO_2=low, GPIO_2=high\n"
        "\t- exit sequence: GPIO_3=high, GPIO_2=low, GPIO_2=high\n"
        "\t\t%s -R -i -3,-2,2:3,-2,2 /dev/ttyS0\n";
    // The name goes in as text, never as part of a format.
    const std::string name = programName ? programName : "";
    // Replaces each "%s" by hand. The inserted name is not scanned again, so a program called
    // "a%s" appears unchanged.
    std::string text;
    for (const char* p = kUsage; *p;) {
        if (p[0] == '%' && p[1] == 's') {
            text += name;
            p += 2;
        } else {
            text += *p++;
        }
    }
    // Bypasses logf(), whose buffer is too small for this text.
    logText(text);
}

int stm32_read_command_line(int argc, char** argv) { return stm32_read_command_line(argc, argv, stm32_cli()); }

int stm32_read_command_line(int argc, char** argv, stm32_cli_settings& s) {
    const char* program = argc > 0 && argv[0] ? argv[0] : "";
    // Positions are kept until all options are read, so options may also follow the device name.
    std::vector<int> free;
    bool optionsOver = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!arg) break;
        // A lone "-" counts as a free word, as does everything after "--".
        if (optionsOver || arg[0] != '-' || arg[1] == '\0') {
            free.push_back(i);
            continue;
        }
        if (std::strcmp(arg, "--") == 0) {
            optionsOver = true;
            continue;
        }
        // Letters can share a word: in `-vg 0x0` the v is stored first, then g takes the next
        // word.
        for (size_t j = 1; arg[j] != '\0'; ++j) {
            const char c = arg[j];
            // ':' is excluded because strchr() would find the markers in kOptions.
            const char* spec = c == ':' ? nullptr : std::strchr(kOptions, c);
            if (!spec) continue;  // not an option of ours: passed over
            if (spec[1] != ':') {
                if (option(s, c, nullptr, program)) return 1;
                continue;
            }
            // The value is the rest of the word or else the next word, so -b9600 and -b 9600 are
            // equal. The next word may begin with '-', which lets `-r -` work.
            const char* value = nullptr;
            if (arg[j + 1] != '\0')
                value = arg + j + 1;
            else if (i + 1 < argc && argv[i + 1])
                value = argv[++i];
            if (value && option(s, c, value, program)) return 1;
            break;  // the rest of this word was the value
        }
    }
    bool haveDevice = false;
    for (int index : free) {
        logf("---------------%d.argv[c] = [%s]", index, argv[index]);
        if (argv[index][0] == '\0') continue;  // an empty word names no device
        if (haveDevice) {
            logf("ERROR: Invalid parameter specified\n");
            return 1;
        }
        s.device = argv[index];
        haveDevice = true;
    }
    // Tested only now because -v may come before -w on the line.
    if (haveDevice && (s.action == STM32_ACT_WRITE || !s.verify)) return 0;
    if (haveDevice)
        logf("ERROR: Invalid usage, -v is only valid when writing\n");
    else
        logf("ERROR: Device not specified\n");
    stm32_print_usage(program);
    return 1;
}
