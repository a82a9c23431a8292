// A whole 0x3217 update (Airoha mesh block, then the main unit's two records)
// on the virtual clock: the real time one simulated update takes, and the
// data rate in simulated time against what the report shape can carry at
// most (one 64-byte report per 1 ms USB frame).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "link/hid_catalogue.h"
#include "mesh_run_fixture.h"

namespace {

using vl::test::MeshDevice;
using vl::test::meshPattern;
using vl::test::MeshRun;
using vl::test::SectionSpec;

constexpr double kReportShapeLimitBytesPerMs = 64.0;

// Simulated milliseconds from the first to the last chunk to `device`.
double writingMs(const MeshRun& r, MeshDevice device, int chunkCommand) {
    uint64_t first = 0, last = 0;
    for (const auto& e : r.events) {
        if (e.device != device || e.command != chunkCommand) continue;
        if (first == 0) first = e.timeMs;
        last = e.timeMs;
    }
    return double(std::max<uint64_t>(last - first, 1));
}

void BM_WholeVk50Update(benchmark::State& state) {
    const std::vector<SectionSpec> records = {SectionSpec(meshPattern(512 * 1024, 1), 0, 1),
                                              SectionSpec(meshPattern(128 * 1024, 2), 2, 2),
                                              SectionSpec(meshPattern(96 * 1024, 3), 7, 1)};
    const double btBytes = double(records[0].data.size() + records[1].data.size());
    const double meshBytes = double(records[2].data.size());
    double simulatedMs = 0, btMs = 0, meshMs = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto r = std::make_unique<MeshRun>();
        r->prepare(0x3217, vl::kModeFirmwareRestore);
        r->unit->logRequests = false;
        r->module().logRequests = false;
        const auto image = r->writeImage(0x3217, records);
        state.ResumeTiming();
        r->run(image);
        state.PauseTiming();
        if (r->shared.updateRestoreError.load() != vl::kUpdateSuccess) state.SkipWithError("the update failed");
        simulatedMs += double(r->endMs - r->startMs);
        btMs += writingMs(*r, MeshDevice::MainUnit, vl::hid::cmd::kWriteChunk);
        meshMs += writingMs(*r, MeshDevice::Module, vl::hid::cmd62::kWriteChunk);
        ++runs;
        r.reset();
        state.ResumeTiming();
    }
    if (runs == 0) return;
    state.counters["simulated_s_per_update"] = simulatedMs / double(runs) / 1000.0;
    state.counters["image_bytes"] = btBytes + meshBytes;
    state.counters["bytes_per_simulated_s"] = (btBytes + meshBytes) / (simulatedMs / double(runs) / 1000.0);
    state.counters["bt_bytes_per_simulated_ms"] = btBytes / (btMs / double(runs));
    state.counters["mesh_bytes_per_simulated_ms"] = meshBytes / (meshMs / double(runs));
    state.counters["limit_bytes_per_ms"] = kReportShapeLimitBytesPerMs;
    // Above 1: the simulator delivers faster than a full-speed cable could
    // (it does not model the transfer time of a report).
    state.counters["bt_share_of_limit"] = state.counters["bt_bytes_per_simulated_ms"] / kReportShapeLimitBytesPerMs;
    state.counters["mesh_share_of_limit"] = state.counters["mesh_bytes_per_simulated_ms"] / kReportShapeLimitBytesPerMs;
}
BENCHMARK(BM_WholeVk50Update)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
