#pragma once

// The system version the settings pages' gates compare with. Those gates were
// written against macOS release numbers ("10.7 or later" for the toolkit
// features they guard); on Linux every such feature is there with Qt 6 and no
// system number is on that scale, so the manager stands as a 10.9.0 system,
// the value the gates have always been given here.
namespace vl {

struct SystemVersion {
    int primary = 10;
    int secondary = 9;
    int minor = 0;
    bool operator==(const SystemVersion&) const = default;
};

inline constexpr SystemVersion kToolkitGateSystemVersion{10, 9, 0};

}  // namespace vl
