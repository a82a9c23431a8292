// The image checks' own cost: the CRC-32 of a DFU file and the CRC-16 of the
// HID block writes, over a buffer the size of a large firmware section.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "update/engine/image_checks.h"

namespace {

std::vector<uint8_t> firmwareLike(std::size_t n) {
    std::vector<uint8_t> v(n);
    uint32_t x = 0x12345678;
    for (auto& b : v) {
        x = x * 1103515245u + 12345u;
        b = static_cast<uint8_t>(x >> 16);
    }
    return v;
}

void BM_Crc32(benchmark::State& state) {
    const auto data = firmwareLike(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fw_crc32(data.data(), data.size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Crc32)->Arg(4 << 10)->Arg(1 << 20);

void BM_Crc16(benchmark::State& state) {
    const auto data = firmwareLike(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fw_crc16_ccitt(data.data(), data.size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Crc16)->Arg(1 << 20);

}  // namespace
