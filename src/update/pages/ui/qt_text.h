#pragma once
#include <QString>
#include <string_view>

namespace vl {

// A text of the pages' tables (UTF-8) as a Qt string.
inline QString qtText(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace vl
