/*
 * Downloads an image into memory and hands back its bytes only after the image check for the
 * requested product accepts them. The address is joined first, then fetched under the request's
 * time limits and a size bound. Each way out before the end leaves the bytes empty, so a caller
 * reads the error first.
 */
#include "update/engine/qcc_intermediate_image.h"

#include <array>

#include "core/net/https_client.h"
#include "update/engine/image_checks.h"

namespace vl {
namespace {

IntermediateImageError errorOf(net::FetchError e) {
    switch (e) {
    case net::FetchError::None: return IntermediateImageError::None;
    case net::FetchError::Connect:
    case net::FetchError::Certificate:
    case net::FetchError::Timeout:
    case net::FetchError::Cancelled: return IntermediateImageError::Unreachable;
    // Any other fetch error, including one added to the enum later, ends as Refused, so none can
    // pass for success.
    default: return IntermediateImageError::Refused;
    }
}

}  // namespace

IntermediateImage fetchIntermediateImage(const IntermediateImageRequest& request) {
    IntermediateImage out;
    const auto url = net::joinBaseAndPath(request.base, request.fileName);
    if (!url) {
        // The error is not set here because a new result already starts as Refused.
        out.message = "no address under the base for " + std::string(request.fileName);
        return out;
    }
    net::RequestOptions options;
    options.idleTimeoutMs = request.idleMs;
    options.totalTimeoutMs = request.totalMs;
    options.maxBodyBytes = kFwMaxFileSize;
    options.cache = net::CachePolicy::UseCacheElseLoad;
    options.stayUnder = request.base;
    net::FetchResult fetched = net::fetch(*url, options);
    out.error = errorOf(fetched.error);
    out.message = *url + ": " + (fetched.ok() ? std::string("fetched") : fetched.message);
    if (out.error != IntermediateImageError::None) return out;
    if (fetched.body.empty()) {
        out.error = IntermediateImageError::Refused;
        out.message = *url + ": empty body";
        return out;
    }

    out.bytes.assign(fetched.body.begin(), fetched.body.end());
    std::array<char, kFwMessageSize> message{};
    if (fw_image_check_loaded(out.bytes.data(), out.bytes.size(), message.data(), request.product) == 0) {
        // The message is read as a C string below, so its last byte is forced to zero to bound
        // that read.
        message.back() = 0;
        out.error = IntermediateImageError::Damaged;
        out.message = message.data();
        out.bytes.clear();
    }
    return out;
}

}  // namespace vl
