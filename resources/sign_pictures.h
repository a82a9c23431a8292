#pragma once
#include <QImage>

// The window's two signs: the locked padlock of the device panel (a unit in
// firmware management mode) and the caution sign of a warning box. Drawn at
// 256 x 256 pixels on a transparent ground. Build-time drawing only.
namespace vl::pictures {

QImage lockedPadlock();
QImage cautionSign();

}  // namespace vl::pictures
