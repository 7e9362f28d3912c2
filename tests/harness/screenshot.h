#pragma once

#include <QString>

class QQuickWindow;

namespace kestrum::testing {

// Renders `window` and saves it as <screenshot dir>/<name>.png (the folder
// in KESTRUM_SCREENSHOT_DIR, else "screenshots" in the current folder). Returns the path, or
// an empty text when the grab failed.
QString grabScreenshot(QQuickWindow &window, const QString &name);

} // namespace kestrum::testing
