#pragma once
#include <QImage>
#include <QSize>

// The language button's flags, one per interface language (0 English, 1 French,
// 2 German, 3 Italian, 4 Japanese, 5 Korean, 6 Spanish, 7 Dutch, 8 Russian,
// 9 Chinese, 10 Finnish, 11 Czech, 12 Polish): simplified national flags drawn
// from their geometry, all at one size with a thin frame so that the white
// ones stand out on a light button. Build-time drawing only.
namespace vl::pictures {

QImage languageFlag(int language, QSize size);

}  // namespace vl::pictures
