#include "update/pages/catalogue_worker.h"

#include <iostream>

#include "core/net/server_base.h"
#include "core/texts/product_catalogue.h"

namespace vl {

CatalogueOutcome decideCatalogue(const CatalogueRequest& request, const std::optional<std::string>& reply,
                                 const std::string& base) {
    CatalogueOutcome out;
    out.replied = reply.has_value();
    out.base = base;

    CatalogueQuery query;
    query.deviceTarget = request.deviceTarget;
    query.productName = std::string(productInternalName(request.deviceTarget).value_or(std::string_view{}));
    query.base = base;
    query.languageFirmware = request.languageFirmware;
    query.languageManager = request.languageManager;
    query.applyToLanguageFirmware = request.applyToLanguageFirmware;
    query.uiLanguage = request.uiLanguage;

    if (request.mode == kCatalogueModeUpdate) {
        // No reply leaves the latest version at 0 and no file.
        if (reply) out.lookup = readFirmwareCatalogue(*reply, query);
        if (request.checkNewUpdate) {
            out.addressInSettingsKeyRange =
                changePSKeyYQWBZ10With(request.deviceTarget, request.device.lastSixBDAddress().value_or(""));
            // Nothing listed is nothing newer (a version of 0.0 would pass for
            // newer than a pre-release build of 0.0); the address message of
            // 0x5060 does not depend on the catalogue.
            out.newUpdateFound = (out.lookup.found || out.addressInSettingsKeyRange) &&
                                 haveNewUpdate(request.deviceTarget, request.device, out.lookup.version);
        }
        out.checkNewUpdate = true;
        return out;
    }

    // Without a backup record there is no revision to look for.
    if (reply && request.backup) out.lookup = readRevisionsCatalogue(*reply, query, *request.backup);
    out.restorePossible = out.lookup.found;
    return out;
}

CatalogueWorker::~CatalogueWorker() {
    cancel();
    wait();
}

bool CatalogueWorker::start(CatalogueRequest request, Options options, EndFlags flags) {
    if (thread_.joinable() && !finished()) return false;
    wait();
    cancel_.store(false, std::memory_order_relaxed);
    finished_.store(false, std::memory_order_relaxed);
    thread_ = std::thread(
        [this, request = std::move(request), options, flags] { threadMethodReadLatest(request, options, flags); });
    return true;
}

CatalogueOutcome CatalogueWorker::outcome() const {
    std::lock_guard lock(mutex_);
    return outcome_;
}

void CatalogueWorker::wait() {
    if (thread_.joinable()) thread_.join();
}

void CatalogueWorker::threadMethodReadLatest(const CatalogueRequest& request, const Options& options,
                                             const EndFlags& flags) {
    finished_.store(false, std::memory_order_relaxed);
    const bool updatePage = request.mode == kCatalogueModeUpdate;
    const std::string base = net::serverBase();
    const std::string address = base + std::string(updatePage ? kFirmwareCatalogueName : kRevisionsCatalogueName);

    net::RequestOptions fetchOptions;
    fetchOptions.idleTimeoutMs = options.idleTimeoutMs;
    fetchOptions.totalTimeoutMs = options.totalTimeoutMs;
    fetchOptions.maxBodyBytes = options.maxBodyBytes;
    fetchOptions.cache = net::CachePolicy::IgnoreLocalCache;
    // A redirect may not take the catalogue away from the server's folder.
    fetchOptions.stayUnder = base;
    fetchOptions.cancel = &cancel_;
    net::FetchResult reply = net::fetch(address, fetchOptions);

    // Only a complete 2xx body is a catalogue: an error page, a cut-off or an
    // oversized reply is no reply at all.
    std::optional<std::string> text;
    if (reply.ok()) {
        text = std::move(reply.body);
    } else {
        std::clog << "firmware catalogue " << address << ": " << net::fetchErrorName(reply.error) << " ("
                  << reply.message << ")\n";
    }
    CatalogueOutcome out = decideCatalogue(request, text, base);
    out.error = reply.error;
    out.httpStatus = reply.httpStatus;
    {
        std::lock_guard lock(mutex_);
        outcome_ = std::move(out);
    }
    finished_.store(true, std::memory_order_release);
    if (updatePage) {
        if (flags.state) flags.state->store(0, std::memory_order_release);
    } else if (flags.updateFinished) {
        flags.updateFinished->store(true, std::memory_order_release);
    }
}

}  // namespace vl
