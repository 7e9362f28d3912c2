#pragma once

#include <QString>

class QWindow;

namespace kestrum::platform {

// Brings a shown window to the front for another launch of the program:
// out of the minimised state, raised and asked for the focus. A Wayland
// compositor grants the focus only with an activation token, the one that
// launch was given (empty: none; a window not shown yet is left alone).
void bringToFront(QWindow &window, const QString &activationToken);

} // namespace kestrum::platform
