// The USB road after a failed HID search (not built yet: a clear failure).
#include "recognition/recognition_usb_path.h"

#include "app/texts/format_text.h"
#include "recognition/recognition_texts.h"

namespace vl {

int recognizeOverUsb(AppServices& /*app*/, RecognitionRun& run, const RecognitionRequest& /*request*/,
                     int hidOpenCode) {
    for (int n = 0; n < kLanguageCount; ++n)
        run.strStatusThreadRecognize[static_cast<size_t>(n)] =
            formatText("%@ [%d]", {RecognitionTexts::deviceNotAvailable(n), decimalText(hidOpenCode)});
    run.doWarnThreadRecognize = true;
    return kRecognitionFailed;
}

}  // namespace vl
