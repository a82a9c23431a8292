/*
 * Decides whether a rendering has a text of its own for a backed-up value. Each rendering maps to
 * a constant list of the values it names, and the check searches that list. Plain number
 * renderings return an empty list, which stands for no restriction, not for nothing allowed.
 */
#include "core/restore_value_renderings.h"

#include <algorithm>

namespace vl {
namespace {

using R = RestoreValueRendering;

// ---- What each rendering names ----------------------------------------------------
constexpr std::int32_t kOnOff[] = {0, 1};
constexpr std::int32_t kZeroToTwo[] = {0, 1, 2};
constexpr std::int32_t kZeroToThree[] = {0, 1, 2, 3};
constexpr std::int32_t kOneToThree[] = {1, 2, 3};
constexpr std::int32_t kZeroToFour[] = {0, 1, 2, 3, 4};
constexpr std::int32_t kZeroToTen[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::int32_t kZeroToThirteen[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
// Skips 9 and 10, so the check refuses them for kLangD although kLangA names both.
constexpr std::int32_t kLanguagesD[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12};
constexpr std::int32_t kChannels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

}  // namespace

std::span<const std::int32_t> restoreRenderingValues(RestoreValueRendering rendering) {
    switch (rendering) {
    case R::kSwitch:
    case R::kSwitch1Off:
    case R::kSwitch0On:
    case R::kSource:
    case R::kPhoto:
    case R::kVideoMode:
    case R::kTimelapse: return kOnOff;
    case R::kNum:
    case R::kNumPlus1:
    case R::kNumMinus1:
    case R::kNumMinus7:
    case R::kElevenMinusNum: return {};
    case R::kLevel:
    case R::kEssMode: return kZeroToThree;
    case R::kMotion:
    case R::kEssLevel: return kOneToThree;
    case R::kGain:
    case R::kResolution:
    case R::kInterval: return kZeroToTwo;
    case R::kEq:
    case R::kEqMusic: return kZeroToFour;
    case R::kLangA:
    case R::kLangC: return kZeroToTen;
    case R::kLangB: return kZeroToThirteen;
    case R::kLangD: return kLanguagesD;
    case R::kChannel: return kChannels;
    }
    return {};
}

bool restoreRenderingNames(RestoreValueRendering rendering, std::int32_t v) {
    const std::span<const std::int32_t> named = restoreRenderingValues(rendering);
    // The empty test must stay, since a search of an empty list finds nothing and would refuse
    // every number. For kSwitch, 1 passes and 2 does not.
    return named.empty() || std::find(named.begin(), named.end(), v) != named.end();
}

}  // namespace vl
