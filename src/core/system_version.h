#pragma once

// The system version the settings pages' gates compare with. The gates count
// in the numbering of the system the settings pages were first laid out on
// ("10.7 or later" for the toolkit features they guard); on Linux every such
// feature is there with Qt 6 and no system number is on that scale, so the
// manager stands as a 10.9.0 system, the value the gates have always been
// given here. It is a constant, not a reading of the running system.
namespace vl {

struct SystemVersion {
    int primary = 10;
    int secondary = 9;
    int minor = 0;
    bool operator==(const SystemVersion&) const = default;
};

inline constexpr SystemVersion kToolkitGateSystemVersion{10, 9, 0};

}  // namespace vl
