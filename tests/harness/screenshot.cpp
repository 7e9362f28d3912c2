#include "harness/screenshot.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>

namespace kestrum::testing {

QString grabScreenshot(QQuickWindow &window, const QString &name)
{
    QString dir = qEnvironmentVariable("KESTRUM_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::current().filePath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    const QImage image = window.grabWindow();
    if (image.isNull())
        return {};
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    return image.save(path) ? path : QString();
}

} // namespace kestrum::testing
