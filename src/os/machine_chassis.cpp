#include "os/machine_chassis.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>

namespace kestrum::platform {

namespace {

// The hostname service is started on demand; it answers in a few
// milliseconds. A bus that never answers must not hold up the start.
constexpr int kBusTimeoutMs = 500;
// A machine-info file is a few lines; anything larger is not one.
constexpr qint64 kMachineInfoLimit = 64 * 1024;

QString chassisFromBus()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return {};
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.hostname1"), QStringLiteral("/org/freedesktop/hostname1"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.freedesktop.hostname1") << QStringLiteral("Chassis");
    const QDBusMessage answer = bus.call(call, QDBus::Block, kBusTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return {};
    return answer.arguments().constFirst().value<QDBusVariant>().variant().toString().trimmed().toLower();
}

} // namespace

QString chassisFromMachineInfo(const QByteArray &text)
{
    QString found;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (!line.startsWith("CHASSIS="))
            continue;
        QByteArray value = line.mid(8).trimmed();
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        // The last assignment wins, as in the shell.
        found = QString::fromUtf8(value).trimmed().toLower();
    }
    return found;
}

QString machineChassis()
{
    const QString fromBus = chassisFromBus();
    if (!fromBus.isEmpty())
        return fromBus;
    QFile file(QStringLiteral("/etc/machine-info"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return chassisFromMachineInfo(file.read(kMachineInfoLimit));
}

} // namespace kestrum::platform
