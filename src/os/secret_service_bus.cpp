/*
 * Talks to the Secret Service over a D-Bus connection of its own and turns the replies into
 * SecretStatus values. Operations go through connect(), which opens the connection or replaces a
 * dropped one, and send their messages through call(), so a silent service ends in a time-out
 * rather than an endless wait. unlock() builds on lookUp(): it collects what is locked, sends
 * Unlock, follows the desktop's prompt if there is one, and looks again for the final verdict.
 * probe() and unlock() use members after they suspend, so the object must outlive them.
 */
#include "os/secret_service_bus.h"

#include "core/logging.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QMap>

#include <atomic>

namespace kestrum::platform {

namespace {

const QString kSecrets = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString kPromptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");
// The path "/" stands for "no object" in Secret Service replies: no default collection, or no
// prompt needed.
const QString kNoObject = QStringLiteral("/");

using Attributes = QMap<QString, QString>;

// The answer to one call; an error message when it failed or got no answer.
QCoro::Task<QDBusMessage> call(QDBusConnection bus, QDBusMessage message, std::chrono::milliseconds timeout)
{
    QDBusPendingCallWatcher watcher(bus.asyncCall(message, int(timeout.count())));
    // The watcher reports even a call that ended at once (queued), and the
    // bus ends every call by its time-out; the second limit is a safety net.
    if (!watcher.isFinished())
        co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished, timeout + std::chrono::seconds(1));
    // Shaped as a bus error of type Timeout, so statusOfError() maps it to TimedOut like any other
    // late call.
    if (!watcher.isFinished())
        co_return message.createErrorReply(QDBusError::Timeout, QStringLiteral("no answer"));
    co_return watcher.reply();
}

// Sorts a failed reply by error type first, then by name, since IsLocked is the service's own
// error and Qt has no type for it. A reply that is no error at all, such as one with too few
// arguments, ends as Failed.
SecretStatus statusOfError(const QDBusMessage &reply)
{
    const QDBusError error(reply);
    switch (error.type()) {
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return SecretStatus::TimedOut;
    case QDBusError::ServiceUnknown:
    case QDBusError::Disconnected:
        return SecretStatus::Unavailable;
    default:
        break;
    }
    if (error.name() == QLatin1String("org.freedesktop.Secret.Error.IsLocked"))
        return SecretStatus::Denied;
    return SecretStatus::Failed;
}

QStringList pathsOf(const QVariant &argument)
{
    QStringList paths;
    for (const QDBusObjectPath &path : qdbus_cast<QList<QDBusObjectPath>>(argument))
        paths << path.path();
    return paths;
}

QList<QDBusObjectPath> objectPaths(const QStringList &paths)
{
    QList<QDBusObjectPath> objects;
    for (const QString &path : paths)
        objects << QDBusObjectPath(path);
    return objects;
}

} // namespace

// Waits for the one signal of a prompt: Completed(dismissed, result).
class SecretServicePrompt : public QObject {
    Q_OBJECT
public:
    bool completed = false;
    // Starts as true so that only a Completed signal saying otherwise counts as consent.
    bool dismissed = true;

public Q_SLOTS:
    void onCompleted(bool wasDismissed, const QDBusVariant &)
    {
        completed = true;
        dismissed = wasDismissed;
        Q_EMIT ended();
    }

Q_SIGNALS:
    void ended();
};

// Hears the Secret Service's CollectionChanged signal.
class SecretServiceWatcher : public QObject {
    Q_OBJECT
public:
    explicit SecretServiceWatcher(std::function<void()> onChange)
        : m_onChange(std::move(onChange))
    {
    }

public Q_SLOTS:
    void onCollectionChanged(const QDBusObjectPath &)
    {
        m_onChange();
    }

private:
    std::function<void()> m_onChange;
};

SecretServiceBus::SecretServiceBus(QString service, std::chrono::milliseconds timeout)
    : m_service(std::move(service))
    , m_timeout(timeout)
{
    // Qt keeps connections by name for the whole process, so each object takes a fresh name,
    // "kestrum-secret-service-1" first, and closing it touches no other object's connection.
    static std::atomic<int> counter{0};
    m_connectionName = QStringLiteral("kestrum-secret-service-%1").arg(++counter);
}

SecretServiceBus::~SecretServiceBus()
{
    m_watcher.reset();
    if (m_connected)
        QDBusConnection::disconnectFromBus(m_connectionName);
}

void SecretServiceBus::watchCollections(std::function<void()> onChange)
{
    const QString signal = QStringLiteral("CollectionChanged");
    if (m_watcher) {
        QDBusConnection(m_connectionName)
            .disconnect(kSecrets, kServicePath, kServiceInterface, signal, m_watcher.get(),
                        SLOT(onCollectionChanged(QDBusObjectPath)));
        // It may be the watcher whose call is running now.
        m_watcher.release()->deleteLater();
    }
    // The old subscription is already gone here, so an empty function, or a bus that cannot be
    // reached, leaves nothing listening.
    if (!onChange || !connect())
        return;
    m_watcher = std::make_unique<SecretServiceWatcher>(std::move(onChange));
    if (!QDBusConnection(m_connectionName)
             .connect(kSecrets, kServicePath, kServiceInterface, signal, m_watcher.get(),
                      SLOT(onCollectionChanged(QDBusObjectPath)))) {
        qCWarning(lcApp) << "secret store: the keyring's changes cannot be followed";
        m_watcher.reset();
    }
}

// Makes sure the named connection is live. m_connected only says that the name has been taken up;
// whether the link still stands is asked of the connection itself.
bool SecretServiceBus::connect()
{
    if (m_connected && QDBusConnection(m_connectionName).isConnected())
        return true;
    if (m_connected)
        QDBusConnection::disconnectFromBus(m_connectionName); // the bus went away: try a new one
    // Needed before a map of strings can travel as a D-Bus argument in lookUp(); repeating it does
    // no harm.
    qDBusRegisterMetaType<Attributes>();
    // A connection of our own, to the bus of the environment as it is now.
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    QDBusConnection bus = address.isEmpty()
        ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName)
        : QDBusConnection::connectToBus(QString::fromUtf8(address), m_connectionName);
    // Set even if the attempt failed, so the next call drops this name and connects afresh instead
    // of getting the dead connection back.
    m_connected = true;
    if (!bus.isConnected()) {
        qCWarning(lcApp) << "secret store: no session bus:" << bus.lastError().message();
        return false;
    }
    return true;
}

// Puts its questions to the bus daemon, not to the Secret Service, so probing does not itself
// start the service.
QCoro::Task<SecretStatus> SecretServiceBus::probe()
{
    if (!connect())
        co_return SecretStatus::Unavailable;
    const QDBusConnection bus(m_connectionName);
    const QString busName = QStringLiteral("org.freedesktop.DBus");
    const QString busPath = QStringLiteral("/org/freedesktop/DBus");

    QDBusMessage owner = QDBusMessage::createMethodCall(busName, busPath, busName, QStringLiteral("NameHasOwner"));
    owner << kSecrets;
    const QDBusMessage hasOwner = co_await call(bus, owner, m_timeout);
    // Only a time-out keeps its own status; any other error here means the bus is of no use, hence
    // Unavailable.
    if (hasOwner.type() != QDBusMessage::ReplyMessage)
        co_return statusOfError(hasOwner) == SecretStatus::TimedOut ? SecretStatus::TimedOut : SecretStatus::Unavailable;
    if (hasOwner.arguments().value(0).toBool())
        co_return SecretStatus::Ok;

    // Not running: the bus may start it on the first call.
    const QDBusMessage activatable = co_await call(
        bus, QDBusMessage::createMethodCall(busName, busPath, busName, QStringLiteral("ListActivatableNames")), m_timeout);
    if (activatable.type() == QDBusMessage::ReplyMessage && activatable.arguments().value(0).toStringList().contains(kSecrets))
        co_return SecretStatus::Ok;
    qCWarning(lcApp) << "secret store: no Secret Service on the session bus";
    co_return SecretStatus::Unavailable;
}

QCoro::Task<SecretServiceLookup> SecretServiceBus::lookUp(QString key)
{
    SecretServiceLookup lookup;
    if (!connect()) {
        lookup.status = SecretStatus::Unavailable;
        co_return lookup;
    }
    QDBusMessage search = QDBusMessage::createMethodCall(kSecrets, kServicePath, kServiceInterface, QStringLiteral("SearchItems"));
    search << QVariant::fromValue(Attributes{{QStringLiteral("server"), m_service}, {QStringLiteral("user"), key}});
    const QDBusMessage reply = co_await call(QDBusConnection(m_connectionName), search, m_timeout);
    // Both lists must be there before at(0) and at(1) are read. A reply that is merely too short
    // carries no error, so statusOfError() gives Failed.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2) {
        lookup.status = statusOfError(reply);
        qCWarning(lcApp) << "secret store: searching the keyring failed:" << QDBusError(reply).message();
        co_return lookup;
    }
    lookup.status = SecretStatus::Ok;
    lookup.unlocked = pathsOf(reply.arguments().at(0));
    lookup.locked = pathsOf(reply.arguments().at(1));
    co_return lookup;
}

QCoro::Task<SecretStatus> SecretServiceBus::unlock(QString key, std::chrono::milliseconds promptTimeout)
{
    const SecretServiceLookup before = co_await lookUp(key);
    if (before.status != SecretStatus::Ok)
        co_return before.status;
    const QDBusConnection bus(m_connectionName);

    // Item and collection paths go into one list, as Unlock takes both. With one locked item and a
    // default collection, two paths are sent; a failed ReadAlias just leaves the collection out.
    QStringList objects = before.locked;
    QDBusMessage alias = QDBusMessage::createMethodCall(kSecrets, kServicePath, kServiceInterface, QStringLiteral("ReadAlias"));
    alias << QStringLiteral("default");
    const QDBusMessage defaultCollection = co_await call(bus, alias, m_timeout);
    if (defaultCollection.type() == QDBusMessage::ReplyMessage) {
        const QString path = qdbus_cast<QDBusObjectPath>(defaultCollection.arguments().value(0)).path();
        if (!path.isEmpty() && path != kNoObject)
            objects << path;
    }
    if (objects.isEmpty())
        co_return SecretStatus::Ok; // nothing there to unlock

    QDBusMessage unlocking = QDBusMessage::createMethodCall(kSecrets, kServicePath, kServiceInterface, QStringLiteral("Unlock"));
    unlocking << QVariant::fromValue(objectPaths(objects));
    const QDBusMessage reply = co_await call(bus, unlocking, m_timeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2) {
        qCWarning(lcApp) << "secret store: unlocking failed:" << QDBusError(reply).message();
        co_return statusOfError(reply);
    }
    // The second value is the prompt's path; "/" means no prompt is needed, and control goes
    // straight to the final look-up.
    const QString promptPath = qdbus_cast<QDBusObjectPath>(reply.arguments().at(1)).path();
    if (!promptPath.isEmpty() && promptPath != kNoObject) {
        // The desktop's own prompt: listen before showing it.
        SecretServicePrompt prompt;
        // A second handle to the same connection, since connect() and disconnect() are not const
        // and `bus` is.
        QDBusConnection listening(m_connectionName);
        if (!listening.connect(kSecrets, promptPath, kPromptInterface, QStringLiteral("Completed"), &prompt,
                               SLOT(onCompleted(bool, QDBusVariant)))) {
            qCWarning(lcApp) << "secret store: the unlock prompt cannot be followed";
            co_return SecretStatus::Failed;
        }
        QDBusMessage show = QDBusMessage::createMethodCall(kSecrets, promptPath, kPromptInterface, QStringLiteral("Prompt"));
        show << QString(); // no parent window id
        const QDBusMessage shown = co_await call(bus, show, m_timeout);
        // The prompt may complete while the Prompt call is still being answered. Waiting for
        // ended() then would last the full promptTimeout, as the signal has already gone by.
        if (shown.type() == QDBusMessage::ReplyMessage && !prompt.completed)
            co_await qCoro(&prompt, &SecretServicePrompt::ended, promptTimeout);
        listening.disconnect(kSecrets, promptPath, kPromptInterface, QStringLiteral("Completed"), &prompt,
                             SLOT(onCompleted(bool, QDBusVariant)));
        // Any failure to show the prompt counts as Denied, even a time-out, which statusOfError()
        // would report as TimedOut.
        if (shown.type() != QDBusMessage::ReplyMessage) {
            qCWarning(lcApp) << "secret store: the unlock prompt could not be shown:" << QDBusError(shown).message();
            co_return SecretStatus::Denied;
        }
        // The wait ends on the signal and on the time limit alike; the flag tells which it was.
        // The answer to Dismiss is not looked at, as the result is TimedOut either way.
        if (!prompt.completed) {
            qCWarning(lcApp) << "secret store: the unlock prompt got no answer in time";
            const QDBusMessage dismiss =
                QDBusMessage::createMethodCall(kSecrets, promptPath, kPromptInterface, QStringLiteral("Dismiss"));
            co_await call(bus, dismiss, m_timeout);
            co_return SecretStatus::TimedOut;
        }
        if (prompt.dismissed) {
            qCInfo(lcApp) << "secret store: the keyring stays locked (prompt dismissed or not shown)";
            co_return SecretStatus::Denied;
        }
    }

    // Trust the keyring's state, not the prompt's word.
    const SecretServiceLookup after = co_await lookUp(key);
    if (after.status != SecretStatus::Ok)
        co_return after.status;
    // Only items under the key decide: a default collection that stays locked still gives Ok when
    // the key has no locked item.
    co_return after.locked.isEmpty() ? SecretStatus::Ok : SecretStatus::Denied;
}

} // namespace kestrum::platform

#include "secret_service_bus.moc"
