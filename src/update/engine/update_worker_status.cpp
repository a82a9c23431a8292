// The update worker's status lines: every language gets its line, filled
// from the application's processing and failure statuses and the page's texts.
#include <functional>
#include <string>
#include <string_view>

#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/engine/update_worker.h"

namespace vl {

// All languages are filled in a local copy and stored with one locked call, so the page's timer
// cannot read a mix of old and new lines.
void UpdateWorker::writeLines(const std::function<std::string(int)>& line) {
    StatusLines lines;
    for (int i = 0; i < kLanguageCount; ++i) lines[std::size_t(i)] = line(i);
    shared_.setStatus(lines);
}

void UpdateWorker::writeProcessing(const std::function<std::string(int)>& step) {
    // Read once before the loop, so every language describes the same mode and product even if
    // usbStatus changes meanwhile.
    const int m = mode(), usb = app_.state().usbStatus.load();
    writeLines([&](int i) {
        return formatText("%@ %@", {optionalText(TavkTexts::tavk_status_processing_usb_in(m, usb, i)), step(i)});
    });
}

// Both write entries call this to replace the line of the step before with the bare processing
// status.
void UpdateWorker::writeProcessingAlone() {
    const int m = mode(), usb = app_.state().usbStatus.load();
    writeLines([&](int i) { return optionalText(TavkTexts::tavk_status_processing_usb_in(m, usb, i)); });
}

// The tag follows the reason with nothing between, so the caller supplies any space: status A,
// reason B and tag " (2)" give "A. B (2)".
void UpdateWorker::writeFailure(const std::function<std::string(int)>& reason, std::string_view tag) {
    const int m = mode(), usb = app_.state().usbStatus.load();
    writeLines([&](int i) {
        // The tag is appended as text, never read as a pattern.
        return formatText("%@. %@", {optionalText(TavkTexts::tavk_status_failure_usb_in(m, usb, i)), reason(i)}) +
               std::string(tag);
    });
}

void UpdateWorker::writeFailureCannotGetStatus(std::string_view tag) {
    writeFailure([this](int i) { return texts_->tavk_string_cannot_get_status_in(i); }, tag);
}

// Here the tag stands inside the sentence, before the advice: status A, reason B, tag T and advice
// C give "A. B T. C."
void UpdateWorker::writeTaggedFailureTryAgain(const std::function<std::string(int)>& reason, std::string_view tag) {
    const int m = mode(), usb = app_.state().usbStatus.load();
    writeLines([&](int i) {
        return formatText("%@. %@", {optionalText(TavkTexts::tavk_status_failure_usb_in(m, usb, i)), reason(i)}) + " " +
               std::string(tag) + ". " + std::string(TavkTexts::tavk_string_try_again_in(i)) + ".";
    });
}

void UpdateWorker::writeCheckSdCard() {
    writeFailure([](int i) { return std::string(TavkTexts::tavk_string_check_sd_card_in(i)); });
}

// Unlike writeTaggedFailureTryAgain, the reason is fixed and the tag comes after the final full
// stop: "A. B. C." and then the tag.
void UpdateWorker::writeFailureTryAgain(std::string_view tag) {
    const int m = mode(), usb = app_.state().usbStatus.load();
    writeLines([&](int i) {
        return formatText("%@. %@. %@.", {optionalText(TavkTexts::tavk_status_failure_usb_in(m, usb, i)),
                                          texts_->tavk_string_cannot_get_status_in(i),
                                          std::string(TavkTexts::tavk_string_try_again_in(i))}) +
               std::string(tag);
    });
}

void UpdateWorker::writeText(const std::function<std::string(int)>& text) {
    // The text goes in as an argument, not as the pattern, so a percent sign in it is not taken
    // for a placeholder.
    writeLines([&](int i) { return formatText("%@", {text(i)}); });
}

// The message is the key for each language's text, and it is used only before this returns, so a
// caller's buffer such as message_ will do.
void UpdateWorker::writeLoaderMessage(const char* message) {
    // Taken once, which avoids copying the whole device record for every language.
    const int recognized = app_.dataCopy().deviceRecognized();
    writeFailure([this, message, recognized](int i) {
        // A message with no text in a language leaves the reason empty, and the line still shows
        // the failure status.
        return texts_->tavk_string_message_for_in(message, recognized, i).value_or(std::string());
    });
}

// openDevice passes its caller's tag through to here, while openAndIdentify gives none when no
// headset answers.
void UpdateWorker::writeNotRecognized(std::string_view tag) {
    writeFailure([](int i) { return std::string(TavkTexts::tavk_string_not_recognized_device_in(i)); }, tag);
}

}  // namespace vl
