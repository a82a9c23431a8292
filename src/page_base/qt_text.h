#pragma once
// The system's texts are UTF-8; the widgets take them through this one door.
#include <QString>
#include <string_view>

namespace vl {

inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vl
