// Arbitrary key stores of a CSR headset against the whole plain-USB road:
// whatever the keys hold, claim or refuse, a run ends with 1, 2 or 3, the
// link is closed, and a recognised run carries its record.
//
// Input: [product index] [flags] then keys, each as [key lo] [key hi]
// [word count] [words, little-endian...]. Flags: bit 0 a backup record to
// write back, bit 1 key writes refused, bit 2 the size query of the next key
// claims the count byte instead of the words given, bit 3 a first run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app_fakes/recording_app_services.h"
#include "link/hid_link.h"
#include "link/usb_link.h"
#include "recognition/recognition_worker.h"
#include "sim/csr_headset.h"
#include "sim/hid_sim.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"

namespace {

constexpr uint16_t kProducts[] = {0x4D10, 0x4D35, 0x4D85, 0x5040, 0x5210, 0x5310, 0x6120, 0x2020,
                                  0x4D21, 0x6430, 0x3010, 0x4120, 0xCD10, 0x4021, 0x4D15, 0x5061};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static vl::sim::ScopedVirtualClock clock;
    static vl::sim::HidSimHub hub;
    const uint16_t code = kProducts[data[0] % std::size(kProducts)];
    const uint8_t flags = data[1];

    auto headset = std::make_shared<vl::sim::CsrHeadset>(code);
    size_t at = 2;
    while (at + 3 <= size) {
        const uint16_t key = static_cast<uint16_t>(data[at] | data[at + 1] << 8);
        const size_t count = data[at + 2];
        at += 3;
        std::vector<uint16_t> words;
        for (size_t i = 0; i < count && at + 2 <= size; ++i, at += 2)
            words.push_back(static_cast<uint16_t>(data[at] | data[at + 1] << 8));
        if (flags & 4) headset->claimKeySize(key, static_cast<uint16_t>(count));
        headset->setKey(key, std::move(words));
    }
    if (flags & 2) headset->failWrites(true);

    vl::sim::UsbSimBus bus(&*clock);
    bus.install();
    vl::sim::CsrHeadset::plug(bus, headset);
    if (code == 0x5310) vl::sim::CsrHeadset::plug(bus, headset);

    vl::test::RecordingAppServices app;
    app.state().mode = vl::kModeDeviceRecognition;
    vl::RecognitionRun run;
    vl::RecognitionRequest request;
    request.isFirst = (flags & 8) != 0;
    if (flags & 1) {
        auto backup = std::make_shared<KUVOBluetoothDeviceData>();
        backup->setDeviceRecognized(code);
        backup->setAudioChannelTimeout(30);
        request.backup = backup;
    }
    vl::threadMethodRecognize(app, run, request);

    vl::LinkSession session;  // the run is over: the link as its next user finds it
    const int result = run.result();
    if (result < vl::kRecognitionOtherProduct || result > vl::kRecognitionFailed) std::abort();
    if (result == vl::kRecognitionRecognized && !run.recordComplete) std::abort();
    if (bt_usb_handle_count() != 0) std::abort();
    for (const auto& line : run.strStatusThreadRecognize)
        if (result != vl::kRecognitionOtherProduct && line.empty()) std::abort();
    bt_usb_compat_close();
    return 0;
}
