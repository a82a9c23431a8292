#pragma once
#include <cstdint>
#include <string>

// The command-line options of the STM32 boot-loader client. Messages, the
// usage text and a trace of the free arguments go to the system log (or to
// the sink a caller installs). Nothing here runs a program or a shell: the
// file and device names are only stored, for the parsers and the port to open.

enum stm32_cli_action {
    STM32_ACT_NONE = 0,
    STM32_ACT_READ = 1,
    STM32_ACT_WRITE = 2,
    STM32_ACT_WRITE_UNPROTECT = 3,
    STM32_ACT_READ_PROTECT = 4,
    STM32_ACT_READ_UNPROTECT = 5,
    STM32_ACT_ERASE_ONLY = 6,
    STM32_ACT_CRC = 7,
};

struct stm32_cli_settings {
    std::string device;  // empty: none given
    int baudIndex = 8;   // 115200
    std::string serialMode = "8e1";
    uint32_t busAddress = 0;
    uint32_t rxFrameMax = 256;
    uint32_t txFrameMax = 258;
    uint32_t retries = 10;
    bool sendInit = true;
    int action = STM32_ACT_NONE;
    std::string fileName;  // "-": standard input or output
    bool forceBinary = false;
    uint32_t startAddress = 0;
    uint32_t length = 0;
    bool rangeGiven = false;  // -S seen
    uint32_t startPage = 0;
    bool startPageGiven = false;  // -s seen
    uint32_t pageCount = 0;
    bool pageCountGiven = false;  // -e seen
    bool noErase = false;
    bool execute = false;
    uint32_t executeAddress = 0;
    bool verify = false;
    bool resetAtExit = false;
    std::string gpio;  // empty: none given
};

// The process-wide settings.
stm32_cli_settings& stm32_cli();

// 0: the settings are complete; 1: the caller must stop (a message was logged).
// -h logs the usage text and ends the process with status 0.
int stm32_read_command_line(int argc, char** argv);
int stm32_read_command_line(int argc, char** argv, stm32_cli_settings& settings);

void stm32_report_action_conflict(int newAction);
void stm32_report_action_conflict(const stm32_cli_settings& settings, int newAction);
void stm32_print_usage(const char* programName);
const char* stm32_action_name(int action);

// Where messages go: the system log unless a sink is installed (nullptr: back to it).
using stm32_log_sink = void (*)(const char* message);
void stm32_cli_set_log_sink(stm32_log_sink sink);
