#pragma once
#include <cstddef>
#include <cstdint>

#include "dormant/bootloader_port.h"

// A client for the boot loader in the system memory of STM32 parts, over a
// byte port (bootloader_port.h): connect, learn the offered commands and the
// device, then read, write, erase, protect, checksum and start the target.
// Every wait goes through vl::clock(); every reply is bounded.

enum stm32_error {
    STM32_OK = 0,
    STM32_FAILED = 1,
    STM32_NACK = 2,
    STM32_NO_COMMAND = 3,
};

constexpr uint8_t STM32_ACK = 0x79;
constexpr uint8_t STM32_NACK_BYTE = 0x1F;
constexpr uint8_t STM32_BUSY = 0x76;
constexpr uint8_t STM32_INIT = 0x7F;
constexpr uint8_t STM32_CMD_NONE = 0xFF;
// A page count that asks for the whole flash.
constexpr uint32_t STM32_MASS_ERASE = 0x100000;
// Longest READ / WRITE payload of one command.
constexpr uint32_t STM32_MAX_RW = 256;

// Offered command codes; STM32_CMD_NONE while not offered.
struct stm32_command_codes {
    uint8_t get = STM32_CMD_NONE;
    uint8_t gvr = STM32_CMD_NONE;
    uint8_t gid = STM32_CMD_NONE;
    uint8_t rm = STM32_CMD_NONE;
    uint8_t go = STM32_CMD_NONE;
    uint8_t wm = STM32_CMD_NONE;
    uint8_t er = STM32_CMD_NONE;
    uint8_t wp = STM32_CMD_NONE;
    uint8_t uw = STM32_CMD_NONE;
    uint8_t rp = STM32_CMD_NONE;
    uint8_t ur = STM32_CMD_NONE;
    uint8_t crc = STM32_CMD_NONE;
};

enum stm32_device_flag : uint32_t {
    STM32_F_NO_ME = 1u << 0,  // no mass erase: erase the flash page by page
    STM32_F_OBLL = 1u << 1,   // restart by option-byte reload instead of a system reset
};

struct stm32_device_row {
    uint16_t id;
    const char* name;
    uint32_t ramStart, ramEnd;
    uint32_t flashStart, flashEnd;  // end exclusive
    uint16_t pagesPerSector;
    const uint32_t* pageSizes;  // ended by 0; the last size repeats
    uint32_t optionStart, optionEnd;
    uint32_t memStart, memEnd;
    uint32_t flags;
};

// The built-in device table, ended by a row with id 0.
const stm32_device_row* stm32_devices();
const stm32_device_row* stm32_find_device(uint16_t id);

struct stm32_handle {
    port_driver* port = nullptr;    // not owned: closed by its owner
    uint8_t bootloaderVersion = 0;  // from GET
    uint8_t version = 0;            // from GET VERSION
    uint8_t option1 = 0, option2 = 0;
    uint16_t pid = 0;
    stm32_command_codes* cmd = nullptr;  // owned
    const stm32_device_row* dev = nullptr;
};

// A new handle (release with stm32_disconnect), or nullptr.
stm32_handle* stm32_connect(port_driver* port, bool sendInit);
void stm32_disconnect(stm32_handle* handle);

int stm32_send_command(stm32_handle* h, uint8_t command, unsigned timeoutSeconds);
int stm32_wait_ack(stm32_handle* h, unsigned timeoutSeconds);
// Sends `command` and reads its counted reply (count N, then N+1 bytes) into
// `buffer` of `capacity` bytes; *received holds the bytes stored (count byte included).
int stm32_query_counted_reply(stm32_handle* h, uint8_t command, uint8_t* buffer, size_t capacity, unsigned expected,
                              size_t* received);
int stm32_resynchronise(stm32_handle* h);

int stm32_read_block(stm32_handle* h, uint32_t address, uint8_t* data, unsigned length);
int stm32_write_block(stm32_handle* h, uint32_t address, const uint8_t* data, unsigned length);
int stm32_erase_pages(stm32_handle* h, uint32_t firstPage, uint32_t count);
int stm32_jump_to(stm32_handle* h, uint32_t address);
int stm32_restart_target(stm32_handle* h);
int stm32_run_in_ram(stm32_handle* h, uint32_t address, const uint8_t routine[16]);
int stm32_lift_write_protection(stm32_handle* h);
int stm32_set_write_protection(stm32_handle* h);
int stm32_lift_readout_protection(stm32_handle* h);
int stm32_set_readout_protection(stm32_handle* h);
int stm32_crc_by_command(stm32_handle* h, uint32_t address, uint32_t length, uint32_t* crc);
int stm32_crc_range(stm32_handle* h, uint32_t address, uint32_t length, uint32_t* crc);
uint32_t stm32_word_crc32(uint32_t crc, const uint8_t* data, size_t length);
uint32_t stm32_address_to_page_ceiling(const stm32_handle* h, uint32_t address);
void stm32_warn_clock_stretching(const char* operation);

int host_is_little_endian();
uint32_t u32_to_big_endian(uint32_t v);
uint32_t u32_to_little_endian(uint32_t v);
