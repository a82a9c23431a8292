#pragma once

namespace vl {
// Interface languages: 0 English, 1 French, 2 German, 3 Italian, 4 Japanese,
// 5 Korean, 6 Spanish, 7 Dutch, 8 Russian, 9 Chinese, 10 Finnish, 11 Czech, 12 Polish.
inline constexpr int kUiLanguageCount = 13;
}  // namespace vl
