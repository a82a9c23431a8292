// Arbitrary boot-loader replies against the client: connect, then every
// operation. Nothing may overrun, and every wait ends (virtual time).
#include <cstdint>
#include <cstring>

#include "dormant/bootloader_port.h"
#include "dormant/stm32_bootloader.h"
#include "sim/virtual_clock.h"

namespace {

// The fuzz input after its four control bytes, served as the target's replies. pos never passes
// size, so size - pos cannot wrap.
struct Replies {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

// A read is all or nothing: if fewer than n bytes are left, they are dropped and the read times
// out. The sleep moves virtual time on, so a client loop that waits for a deadline does reach it.
int fuzzRead(port_driver* port, uint8_t* out, size_t n) {
    auto* r = static_cast<Replies*>(port->state);
    if (r->size - r->pos < n) {
        r->pos = r->size;
        vl::clock().sleepMs(500);
        return PORT_ERR_TIMED_OUT;
    }
    std::memcpy(out, r->data + r->pos, n);
    r->pos += n;
    return PORT_ERR_OK;
}
int fuzzWrite(port_driver*, const uint8_t*, size_t) { return PORT_ERR_OK; }
int fuzzGpio(port_driver*, int, int) { return PORT_ERR_OK; }

}  // namespace

// Byte 0 sets the port flags, the reply table and the init choice, byte 1 picks the operation, and
// bytes 2 and 3 give its length and its address or page.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    vl::sim::VirtualClock clock;
    vl::setClock(&clock);
    static const uint8_t table[] = {0x22, 11, 0x31, 12, 0, 0};
    Replies replies{data + 4, size - 4, 0};
    port_driver port;
    port.name = "fuzz";
    port.flags = data[0] & 0x1F;
    port.read = fuzzRead;
    port.write = fuzzWrite;
    port.gpio = fuzzGpio;
    port.getReplyLengths = (data[0] & 0x20) ? table : nullptr;
    port.state = &replies;

    FILE* saved = stderr;
    stderr = std::fopen("/dev/null", "w");
    if (stm32_handle* h = stm32_connect(&port, (data[0] & 0x40) != 0)) {
        uint8_t buf[256] = {};
        // The range is 1 to 256, so a read or write of len bytes fits buf exactly at its largest.
        const unsigned len = 1u + data[2];
        const uint32_t address = 0x08000000u + 4u * data[3];
        switch (data[1] % 8) {
        case 0: stm32_read_block(h, address, buf, len); break;
        case 1: stm32_write_block(h, address, buf, len); break;
        // 0xFF asks for a mass erase; other values give 1 to 763 pages, well past what a single
        // count byte can hold.
        case 2: stm32_erase_pages(h, data[3], data[2] == 0xFF ? STM32_MASS_ERASE : 1u + data[2] * 3u); break;
        case 3: {
            uint32_t crc = 0;
            stm32_crc_range(h, address, 4u * len, &crc);
            break;
        }
        case 4: stm32_restart_target(h); break;
        case 5:
            stm32_lift_write_protection(h);
            stm32_set_readout_protection(h);
            break;
        case 6: gpio_leave_bootloader(h, &port, nullptr); break;
        default: stm32_jump_to(h, address); break;
        }
        stm32_disconnect(h);
    }
    std::fclose(stderr);
    stderr = saved;
    // The clock is a local of this call, so the global pointer to it must be dropped before
    // returning.
    vl::setClock(nullptr);
    return 0;
}
