#include "os/device_info.h"

#include "core/env_config.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

namespace kestrum::platform {

QString DeviceInfo::appVersion() const
{
    return QString::fromLatin1(config::kAppVersion);
}

QString DeviceInfo::operatingSystem() const
{
    return QSysInfo::prettyProductName();
}

QString DeviceInfo::deviceModel() const
{
    return QSysInfo::currentCpuArchitecture();
}

namespace {
// A line of the firmware's description of the machine ("LENOVO",
// "ThinkPad X1"), or `fallback` where the system does not give it.
QString firmwareText(const char *file, const QString &fallback)
{
    QFile source(QStringLiteral("/sys/class/dmi/id/") + QLatin1String(file));
    if (!source.open(QIODevice::ReadOnly))
        return fallback;
    const QString text = QString::fromUtf8(source.readLine(256)).trimmed();
    return text.isEmpty() ? fallback : text;
}
} // namespace

// "<package>/<version> (<os> <os version>; <device>; build:<build>)
//  oem/<manufacturer> model/<model> screen/<width>*<height>/<pixel ratio>"
// (one line), the screen in physical pixels. The device is named by its
// kind and processor, never by the machine's host name.
QString DeviceInfo::userAgent() const
{
    const QString package = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("kestrum")
                                                                          : QCoreApplication::applicationName();
    const QString version = appVersion();
    const QString build = version.section(QLatin1Char('.'), -1);
    const QString device = QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::currentCpuArchitecture();
    qint64 width = 0;
    qint64 height = 0;
    double ratio = 1.0;
    if (const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
            ? QGuiApplication::primaryScreen()
            : nullptr) {
        ratio = screen->devicePixelRatio();
        width = qint64(screen->size().width() * ratio);
        height = qint64(screen->size().height() * ratio);
    }
    // A decimal number as such: 1.0, 1.25.
    QString pixelRatio = QString::number(ratio, 'g', 12);
    if (!pixelRatio.contains(QLatin1Char('.')))
        pixelRatio += QStringLiteral(".0");
    return package + QLatin1Char('/') + version + QStringLiteral(" (") + QSysInfo::productType() + QLatin1Char(' ')
        + QSysInfo::productVersion() + QStringLiteral("; ") + device + QStringLiteral("; build:") + build
        + QStringLiteral(") oem/") + firmwareText("sys_vendor", QStringLiteral("unknown")) + QStringLiteral(" model/")
        + firmwareText("product_name", deviceModel()) + QStringLiteral(" screen/") + QString::number(width)
        + QLatin1Char('*') + QString::number(height) + QLatin1Char('/') + pixelRatio;
}

} // namespace kestrum::platform
