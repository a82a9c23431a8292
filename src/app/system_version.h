#pragma once
#include <string>

// The running system's version as three numbers. Features that the toolkit
// offers from "10.7" on are gated by it; 10.9.0 stands when nothing parses.
namespace vl {

struct SystemVersion {
    int primary = 10;
    int secondary = 9;
    int minor = 0;
    bool operator==(const SystemVersion&) const = default;
};

// Splits `text` at blanks; the first piece that splits at '.' into 2 or 3 parts
// whose first part is a non-zero integer gives the version (minor 0 for two
// parts). Otherwise the defaults stay.
SystemVersion parseSystemVersion(const std::string& text);

// The human-readable system name on Linux: the NAME entry of os-release
// ("Debian GNU/Linux", "Ubuntu"). Distribution numbers are not on the scale
// the gates were written for, so the name, which carries none, is read.
std::string readSystemVersionString(const std::string& osReleasePath = "/etc/os-release");

}  // namespace vl
