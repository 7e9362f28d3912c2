// The secret store against a real Secret Service: gnome-keyring on a
// session bus of its own, in a throw-away home. Skipped, with the reason,
// where gnome-keyring cannot start. The other tests use the in-memory store.

#include "app/routes/app_route.h"
#include "app/storage/cache_auth.h"
#include "core/web_origin.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "harness/event_loop.h"
#include "harness/sign_in_fixtures.h"
#include "harness/standin_fixture.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"
#include "keyring/keychain_secret_store.h"
#include "os/keyring_module.h"
#include "os/platform_services.h"
#include "os/preference_store.h"

#include <QCoro/QCoroTask>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <vector>

using namespace kestrum;
using platform::KeychainSecretStore;
using platform::SecretStatus;

namespace {

using namespace std::chrono_literals;

const QString kSecrets = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString kLogin = QStringLiteral("/org/freedesktop/secrets/collection/login");
const QByteArray kPassword = "kestrum-test-keyring";
// The entries of these tests live under a service name of their own.
const QString kService = QStringLiteral("KestrumKeyringTest");
constexpr auto kStartLimit = 10s;

// A session bus that starts nothing by itself: no service is activatable,
// so gnome-keyring's prompter never starts and "no Secret Service" is real.
// With `serviceDir`, what that folder names can start (the prompter).
QByteArray busConfig(const QString &serviceDir = QString())
{
    QByteArray config = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
)";
    if (!serviceDir.isEmpty())
        config += "  <servicedir>" + serviceDir.toUtf8() + "</servicedir>\n";
    return config + "</busconfig>\n";
}

// The secret of gnome-keyring's master-password call: (session, parameters, value, content type).
struct PlainSecret {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

QDBusArgument &operator<<(QDBusArgument &argument, const PlainSecret &secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PlainSecret &secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(PlainSecret)

namespace {

// A private session bus (dbus-run-session) whose one program is `program`,
// started in a throw-away home; the program's stdin gets `input`.
class PrivateBus {
public:
    ~PrivateBus() { stop(); }

    // False, with the reason, when the bus or the program did not start in time.
    // With `display`, gnome-keyring's prompter can start on the bus and shows
    // its windows on that X display.
    bool start(const QString &program, const QByteArray &input, QString *why, const QString &display = QString())
    {
        const QString runSession = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        if (runSession.isEmpty()) {
            *why = QStringLiteral("dbus-run-session is not installed");
            return false;
        }
        QString serviceDir;
        if (!display.isEmpty()) {
            const QString prompter = QStandardPaths::locate(
                QStandardPaths::GenericDataLocation, QStringLiteral("dbus-1/services/org.gnome.keyring.SystemPrompter.service"));
            serviceDir = m_home.filePath(QStringLiteral("services"));
            if (prompter.isEmpty() || !QDir().mkpath(serviceDir)
                || !QFile::copy(prompter, serviceDir + QStringLiteral("/org.gnome.keyring.SystemPrompter.service"))) {
                *why = QStringLiteral("gnome-keyring's prompter is not installed (gcr)");
                return false;
            }
        }
        QFile config(m_home.filePath(QStringLiteral("bus.conf")));
        if (!m_home.isValid() || !config.open(QIODevice::WriteOnly) || config.write(busConfig(serviceDir)) < 0) {
            *why = QStringLiteral("no temporary folder for the bus");
            return false;
        }
        config.close();
        QDir(m_home.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(m_home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "GNOME_KEYRING_CONTROL"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
        if (!display.isEmpty()) {
            environment.insert(QStringLiteral("DISPLAY"), display);
            environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1")); // no accessibility bus
        }
        m_process.setProcessEnvironment(environment);
        // The bus address and the program's pid (exec keeps it) come first.
        m_process.start(runSession, {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--"),
                                     QStringLiteral("sh"), QStringLiteral("-c"),
                                     QStringLiteral("printf '%s\\n%s\\n' \"$DBUS_SESSION_BUS_ADDRESS\" \"$$\"; exec ") + program});
        if (!m_process.waitForStarted(5000)) {
            *why = QStringLiteral("dbus-run-session did not start: ") + m_process.errorString();
            return false;
        }
        m_process.write(input);
        m_process.closeWriteChannel();

        const QDeadlineTimer deadline(kStartLimit);
        while (m_process.peek(4096).count('\n') < 2) {
            if (deadline.hasExpired() || m_process.state() != QProcess::Running) {
                *why = QStringLiteral("the session bus did not start: ")
                    + QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed();
                return false;
            }
            m_process.waitForReadyRead(100);
        }
        m_address = QString::fromUtf8(m_process.readLine()).trimmed();
        m_pid = QString::fromUtf8(m_process.readLine()).trimmed().toLongLong();
        m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(m_address, connectionName()));
        if (m_address.isEmpty() || m_pid <= 0 || !m_bus->isConnected()) {
            *why = QStringLiteral("the private session bus cannot be reached");
            return false;
        }
        return true;
    }

    // Waits (bounded) until `name` has an owner on the bus.
    bool waitForOwner(const QString &name, QString *why)
    {
        const bool owned = QTest::qWaitFor(
            [&] {
                return m_process.state() != QProcess::Running || m_bus->interface()->isServiceRegistered(name);
            },
            int(std::chrono::milliseconds(kStartLimit).count()));
        if (owned && m_process.state() == QProcess::Running)
            return true;
        *why = name + QStringLiteral(" did not appear on the bus: ")
            + QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed().left(400);
        return false;
    }

    void stop()
    {
        if (m_bus) {
            m_bus.reset();
            QDBusConnection::disconnectFromBus(connectionName());
        }
        if (m_pid > 0)
            ::kill(pid_t(m_pid), SIGTERM);
        m_pid = 0;
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    QString address() const { return m_address; }
    QDBusConnection &bus() { return *m_bus; }
    // What the bus and the programs it started (the keyring, its prompter)
    // wrote to their error output so far.
    QString errors()
    {
        m_errors += QString::fromLocal8Bit(m_process.readAllStandardError());
        return m_errors.right(2000);
    }

private:
    QString connectionName() const { return QStringLiteral("keyring-test-") + QString::number(quintptr(this), 16); }

    QTemporaryDir m_home;
    QProcess m_process;
    QString m_errors;
    QString m_address;
    qint64 m_pid = 0;
    std::unique_ptr<QDBusConnection> m_bus;
};

// Sets DBUS_SESSION_BUS_ADDRESS for a scope.
class BusAddressScope {
public:
    explicit BusAddressScope(const QByteArray &address)
        : m_had(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        , m_old(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    }
    ~BusAddressScope()
    {
        if (m_had)
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_old);
        else
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

private:
    bool m_had;
    QByteArray m_old;
};

std::unique_ptr<KeychainSecretStore> makeStore()
{
    return std::make_unique<KeychainSecretStore>(kService, 5s, 5s);
}

// gnome-keyring on a private bus, with a new login keyring made and unlocked
// with kPassword; with an X display, its own prompter asks there. While it
// runs, this process's session bus is that one.
class RealKeyring {
public:
    // False, with the reason, where gnome-keyring cannot start.
    bool start(QString *why, const QString &display = QString())
    {
        qDBusRegisterMetaType<QMap<QString, QString>>();
        qDBusRegisterMetaType<PlainSecret>();
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (daemon.isEmpty()) {
            *why = QStringLiteral("gnome-keyring-daemon is not installed: no real keyring to test against");
            return false;
        }
        if (m_bus.start(daemon + QStringLiteral(" --foreground --unlock --components=secrets"), kPassword, why, display)
            && m_bus.waitForOwner(kSecrets, why)) {
            m_scope = std::make_unique<BusAddressScope>(m_bus.address().toUtf8());
            return true;
        }
        *why = QStringLiteral("gnome-keyring could not start: ") + *why;
        return false;
    }

    QDBusMessage callService(const QString &method, const QVariantList &arguments,
                             const QString &interface = kServiceInterface)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kSecrets, kServicePath, interface, method);
        message.setArguments(arguments);
        return m_bus.bus().call(message, QDBus::Block, 5000);
    }

    // The entries under `key`: {unlocked, locked}.
    std::pair<int, int> itemsUnder(const QString &key)
    {
        const QDBusMessage reply = callService(
            QStringLiteral("SearchItems"),
            {QVariant::fromValue(QMap<QString, QString>{{QStringLiteral("server"), kService}, {QStringLiteral("user"), key}})});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {-1, -1};
        return {int(qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(0)).size()),
                int(qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1)).size())};
    }

    bool lock()
    {
        const QDBusMessage reply =
            callService(QStringLiteral("Lock"), {QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(kLogin)})});
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    QString errors() { return m_bus.errors(); }

    // Unlocks the login keyring with its password, as the desktop's prompt
    // would once the person typed it.
    bool unlockWithPassword()
    {
        const QDBusMessage session =
            callService(QStringLiteral("OpenSession"), {QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString()))});
        if (session.type() != QDBusMessage::ReplyMessage || session.arguments().size() < 2)
            return false;
        const PlainSecret master{qdbus_cast<QDBusObjectPath>(session.arguments().at(1)), QByteArray(), kPassword,
                                 QStringLiteral("text/plain")};
        const QDBusMessage reply =
            callService(QStringLiteral("UnlockWithMasterPassword"), {QVariant::fromValue(QDBusObjectPath(kLogin)), QVariant::fromValue(master)},
                        QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"));
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    // Another program asks to unlock the login keyring: the keyring shows
    // its own prompt.
    bool askToUnlock()
    {
        const QDBusMessage reply =
            callService(QStringLiteral("Unlock"), {QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(kLogin)})});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
            return false;
        const QString prompt = qdbus_cast<QDBusObjectPath>(reply.arguments().at(1)).path();
        QDBusMessage show = QDBusMessage::createMethodCall(kSecrets, prompt, QStringLiteral("org.freedesktop.Secret.Prompt"),
                                                           QStringLiteral("Prompt"));
        show << QString();
        return m_bus.bus().call(show, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
    }

private:
    PrivateBus m_bus;
    std::unique_ptr<BusAddressScope> m_scope;
};

// A virtual X server of its own (Xvfb) for the keyring's prompter, driven as
// a person would with xdotool.
class VirtualDisplay {
public:
    ~VirtualDisplay()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000))
                m_server.kill();
            m_server.waitForFinished(2000);
        }
    }

    bool start(QString *why)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xvfb.isEmpty() || m_xdotool.isEmpty()) {
            *why = QStringLiteral("Xvfb and xdotool are needed for the keyring's prompter");
            return false;
        }
        // The server writes the number of the display it took. It is never
        // reset: by default an X server resets once its last client leaves,
        // and a client connecting meanwhile is turned away. Here the last
        // client is often a short xdotool looking for the prompt, just as the
        // prompter the bus starts on demand connects: the prompter would exit
        // before it could ask, and the keyring end the unlock as dismissed.
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        const QDeadlineTimer deadline(kStartLimit);
        while (!m_server.canReadLine() && m_server.state() != QProcess::NotRunning && !deadline.hasExpired())
            m_server.waitForReadyRead(100);
        const QString number = QString::fromUtf8(m_server.readLine()).trimmed();
        if (number.isEmpty()) {
            *why = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(m_server.readAllStandardError()).left(400);
            return false;
        }
        m_name = QLatin1Char(':') + number;
        return true;
    }

    QString name() const { return m_name; }

    // The prompter's window, when one shows.
    QString promptWindow() const
    {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                        QStringLiteral("gcr-prompter")})
            .section(QLatin1Char('\n'), 0, 0);
    }

    // Waits for the prompter's window and types the password into it.
    // With `ended`: stops waiting for a window once that says the unlock
    // came to an end without one.
    bool answerPrompt(const QByteArray &password, const std::function<bool()> &ended = {}) const
    {
        QString window;
        if (!QTest::qWaitFor([&] { return !(window = promptWindow()).isEmpty() || (ended && ended()); }, 15000)
            || window.isEmpty())
            return false;
        // A prompt that has just mapped may not take keys yet, and what was
        // typed then is lost: type again until the prompt goes away.
        for (int attempt = 0; attempt < 4; ++attempt) {
            xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
            xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QString::fromUtf8(password)});
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            if (QTest::qWaitFor([&] { return promptWindow() != window; }, 5000))
                return true;
        }
        return false;
    }

private:
    QString xdotool(const QStringList &arguments) const
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_name);
        tool.setProcessEnvironment(environment);
        tool.start(m_xdotool, arguments);
        tool.waitForFinished(10000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    QProcess m_server;
    QString m_xdotool;
    QString m_name;
};

} // namespace

// Where no Secret Service can be reached, every operation says so. These run
// before anything talks to a keyring (the keyring library keeps the first bus
// it connects to).
class TestSecretStoreWithoutService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyOperationIsUnavailable_data()
    {
        QTest::addColumn<QString>("bus");
        QTest::newRow("no session bus") << "none";
        QTest::newRow("a session bus without a Secret Service") << "empty";
    }

    void everyOperationIsUnavailable()
    {
        QFETCH(QString, bus);
        PrivateBus empty;
        QByteArray address = "unix:path=/nonexistent/kestrum-no-bus";
        if (bus == QLatin1String("empty")) {
            QString why;
            if (!empty.start(QStringLiteral("sleep 60"), QByteArray(), &why))
                QSKIP(qPrintable(why));
            address = empty.address().toUtf8();
        }
        BusAddressScope scope(address);
        auto store = makeStore();
        QElapsedTimer took;
        took.start();
        QCOMPARE(QCoro::waitFor(store->read(QStringLiteral("token"))).status, SecretStatus::Unavailable);
        QCOMPARE(QCoro::waitFor(store->write(QStringLiteral("token"), QStringLiteral("secret"))), SecretStatus::Unavailable);
        QCOMPARE(QCoro::waitFor(store->remove(QStringLiteral("token"))), SecretStatus::Unavailable);
        QCOMPARE(QCoro::waitFor(store->unlock(QStringLiteral("token"))), SecretStatus::Unavailable);
        QVERIFY2(took.elapsed() < 5000, "an absent service must be told at once");
    }
};

KESTRUM_REGISTER_TEST(TestSecretStoreWithoutService)

class TestKeychainSecretStore : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<RealKeyring> m_keyring;

    std::pair<int, int> itemsUnder(const QString &key) { return m_keyring->itemsUnder(key); }
    bool lockKeyring() { return m_keyring->lock(); }
    bool unlockKeyring() { return m_keyring->unlockWithPassword(); }

private Q_SLOTS:
    void initTestCase()
    {
        m_keyring = std::make_unique<RealKeyring>();
        QString why;
        if (!m_keyring->start(&why)) {
            m_keyring.reset();
            QSKIP(qPrintable(why));
        }
    }

    void cleanupTestCase() { m_keyring.reset(); }

    void init()
    {
        // Every test starts with the keyring unlocked.
        QVERIFY(unlockKeyring());
    }

    void storesReplacesAndDeletesOneEntry()
    {
        const QString key = QStringLiteral("plain");
        auto store = makeStore();
        QCOMPARE(QCoro::waitFor(store->write(key, QStringLiteral("first"))), SecretStatus::Ok);
        QCOMPARE(QCoro::waitFor(store->write(key, QStringLiteral("second"))), SecretStatus::Ok);
        QCOMPARE(itemsUnder(key), std::make_pair(1, 0)); // replaced, not added

        // A new store instance (a new run) reads it back.
        store = makeStore();
        const auto read = QCoro::waitFor(store->read(key));
        QCOMPARE(read.status, SecretStatus::Ok);
        QCOMPARE(read.secret, QStringLiteral("second"));

        QCOMPARE(QCoro::waitFor(store->remove(key)), SecretStatus::Ok);
        QCOMPARE(itemsUnder(key), std::make_pair(0, 0));
        QCOMPARE(QCoro::waitFor(store->read(key)).status, SecretStatus::NotFound);
        QCOMPARE(QCoro::waitFor(store->remove(key)), SecretStatus::NotFound);
        // Unlocking what is not locked asks nothing.
        QCOMPARE(QCoro::waitFor(store->unlock(key)), SecretStatus::Ok);
    }

    // The program's store loads the keyring module with its first operation
    // and reaches the same entries through it.
    void theProgramsStoreGoesThroughItsModule()
    {
        const QString key = QStringLiteral("through-the-module");
        auto store = platform::keyring::secretStore(kService);
        QCOMPARE(QCoro::waitFor(store->write(key, QStringLiteral("secret"))), SecretStatus::Ok);
        QCOMPARE(QCoro::waitFor(makeStore()->read(key)).secret, QStringLiteral("secret"));
        QCOMPARE(QCoro::waitFor(store->read(key)).secret, QStringLiteral("secret"));
        QCOMPARE(QCoro::waitFor(store->remove(key)), SecretStatus::Ok);
        QCOMPARE(itemsUnder(key), std::make_pair(0, 0));
    }

    void aLockedKeyringIsDeniedNotAbsent()
    {
        const QString key = QStringLiteral("locked");
        auto store = makeStore();
        QCOMPARE(QCoro::waitFor(store->write(key, QStringLiteral("secret"))), SecretStatus::Ok);
        QVERIFY(lockKeyring());

        const auto read = QCoro::waitFor(store->read(key));
        QCOMPARE(read.status, SecretStatus::Denied);
        QCOMPARE(read.secret, QString());
        QCOMPARE(QCoro::waitFor(store->remove(key)), SecretStatus::Denied);
        QCOMPARE(QCoro::waitFor(store->write(key, QStringLiteral("other"))), SecretStatus::Denied);
        QCOMPARE(itemsUnder(key), std::make_pair(0, 1)); // still there
        // A key without an entry is still "no entry" while locked.
        QCOMPARE(QCoro::waitFor(store->read(QStringLiteral("never-written"))).status, SecretStatus::NotFound);
        QCOMPARE(QCoro::waitFor(store->remove(QStringLiteral("never-written"))), SecretStatus::NotFound);
        // No prompt can be shown here: the unlock is refused, promptly.
        QElapsedTimer took;
        took.start();
        QCOMPARE(QCoro::waitFor(store->unlock(key)), SecretStatus::Denied);
        QVERIFY(took.elapsed() < 5000);

        QVERIFY(unlockKeyring());
        QCOMPARE(QCoro::waitFor(store->read(key)).secret, QStringLiteral("secret"));
        QCOMPARE(QCoro::waitFor(store->remove(key)), SecretStatus::Ok);
        QCOMPARE(itemsUnder(key), std::make_pair(0, 0));
    }

    // Every call ends, however the event loop turns: also where the objects
    // deleted later are deleted between its turns (as QTest::qWait and the
    // render loops do), which can come before a queued call to them.
    void callsEndWhereDeferredDeletesAreFlushed()
    {
        const QString key = QStringLiteral("flushed");
        auto store = makeStore();
        QCOMPARE(QCoro::waitFor(store->write(key, QStringLiteral("value"))), SecretStatus::Ok);
        for (int round = 0; round < 30; ++round) {
            bool ended = false;
            const auto readOnce = [](platform::SecretStore &from, QString entry, bool *done) -> QCoro::Task<void> {
                co_await from.read(std::move(entry));
                *done = true;
            };
            QCoro::Task<void> reading = readOnce(*store, key, &ended);
            const QDeadlineTimer deadline(15s);
            while (!ended && !deadline.hasExpired()) {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            QVERIFY2(ended, qPrintable(QStringLiteral("read %1 never ended").arg(round + 1)));
        }
        QCOMPARE(QCoro::waitFor(store->remove(key)), SecretStatus::Ok);
    }

    // Calls made one right after the other, none awaited first, complete in
    // that order: a delete after a write finds the written entry, a write
    // after a delete is not deleted by it.
    void callsCompleteInCallOrder_data()
    {
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("kept");
        QTest::newRow("write, then delete") << QStringList{"write", "delete"} << "" << 0;
        QTest::newRow("delete, then write") << QStringList{"delete", "write"} << "old" << 1;
    }

    void callsCompleteInCallOrder()
    {
        QFETCH(QStringList, calls);
        QFETCH(QString, before);
        QFETCH(int, kept);
        const QString key = QStringLiteral("order ") + QString::fromUtf8(QTest::currentDataTag());
        auto store = makeStore();
        if (!before.isEmpty())
            QCOMPARE(QCoro::waitFor(store->write(key, before)), SecretStatus::Ok);

        QStringList ended;
        const auto noteEnd = [](QCoro::Task<SecretStatus> call, QString name, QStringList *into) -> QCoro::Task<void> {
            const SecretStatus status = co_await std::move(call);
            into->append(name + QLatin1Char(' ') + QString::fromLatin1(platform::SecretStore::describe(status)));
        };
        std::vector<QCoro::Task<void>> running;
        for (const QString &call : calls) {
            running.push_back(noteEnd(call == QLatin1String("write") ? store->write(key, QStringLiteral("new"))
                                                                      : store->remove(key),
                                      call, &ended));
        }
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 15000);
        QCOMPARE(ended, (QStringList{calls.at(0) + QStringLiteral(" ok"), calls.at(1) + QStringLiteral(" ok")}));
        QCOMPARE(itemsUnder(key), std::make_pair(kept, 0));
        if (kept)
            QCOMPARE(QCoro::waitFor(store->read(key)).secret, QStringLiteral("new"));
        QCoro::waitFor(store->remove(key));
    }

    // The whole road: a sign-out while the keyring is locked keeps the token,
    // says so, and the next start deletes it once the keyring is unlocked.
    void signOutWithALockedKeyringDeletesTheTokenAtTheNextStart()
    {
        QTemporaryDir dir;
        platform::PlatformServices platform;
        platform.add<platform::SecretStore>(makeStore());
        platform.add(std::make_unique<platform::PreferenceStore>(dir.filePath(QStringLiteral("p.ini"))));
        auto preferences = platform::openPreferences(platform);
        const auto run = [&](auto &&steps) {
            core::Container container;
            container.setPlatform(&platform);
            CacheAuth &auth = container.get<CacheAuth>();
            QCoro::waitFor(auth.getAuth(preferences.get()));
            auth.getAutoLogin(preferences.get());
            steps(auth);
            QVERIFY(QCoro::waitFor(auth.settled(10s)));
        };
        const QString entry = CacheAuth::kAccessTokenEntry;

        run([](CacheAuth &auth) { auth.saveAuth(testing::signInRecord(QStringLiteral("tok-real-keyring"))); });
        QCOMPARE(itemsUnder(entry), std::make_pair(1, 0));

        QVERIFY(lockKeyring());
        run([&](CacheAuth &auth) {
            QVERIFY(!auth.isLogged());
            QCOMPARE(auth.keyringNotice(), CacheAuth::KeyringNotice::LockedAtStart);
            auth.logout();
            QVERIFY(QCoro::waitFor(auth.settled(10s)));
            QCOMPARE(auth.keyringNotice(), CacheAuth::KeyringNotice::TokenKept);
            QVERIFY(auth.tokenDeletionPending());
        });
        QCOMPARE(itemsUnder(entry), std::make_pair(0, 1));

        QVERIFY(unlockKeyring());
        run([](CacheAuth &auth) {
            QVERIFY(!auth.isLogged());
            QVERIFY(!auth.tokenDeletionPending());
            QCOMPARE(auth.keyringNotice(), CacheAuth::KeyringNotice::None);
        });
        QCOMPARE(itemsUnder(entry), std::make_pair(0, 0));
        preferences->sync();
        QVERIFY(!preferences->contains(CacheAuth::kTokenDeletionPendingKey));
    }
};

KESTRUM_REGISTER_TEST(TestKeychainSecretStore)

// The whole start with a real gnome-keyring that is locked, and its own
// prompter asking on a virtual display: a person signed in before (the
// token in the keyring) comes back. The window shows at once with the
// keyring notice and nothing asks for the password before the person does;
// once the keyring is unlocked, by the notice's button or by the keyring's
// own prompt (another program asked), the stored sign-in is read and the
// home opens with it.
class TestLockedKeyringAtStart : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<VirtualDisplay> m_display;
    std::unique_ptr<RealKeyring> m_keyring;

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        m_display = std::make_unique<VirtualDisplay>();
        if (!m_display->start(&why))
            QSKIP(qPrintable(why));
        m_keyring = std::make_unique<RealKeyring>();
        if (!m_keyring->start(&why, m_display->name())) {
            m_keyring.reset();
            QSKIP(qPrintable(why));
        }
    }

    void cleanupTestCase()
    {
        m_keyring.reset();
        m_display.reset();
    }

    void theStoredSignInComesBackOnceUnlocked_data()
    {
        QTest::addColumn<bool>("byTheNotice");
        QTest::newRow("the notice's button") << true;
        QTest::newRow("the keyring's own prompt") << false;
    }

    void theStoredSignInComesBackOnceUnlocked()
    {
        QFETCH(bool, byTheNotice);
        const QString token = QStringLiteral("standin-access-minji");
        QVERIFY(m_keyring->unlockWithPassword());
        auto writer = makeStore();
        QCOMPARE(QCoro::waitFor(writer->write(CacheAuth::kAccessTokenEntry, token)), SecretStatus::Ok);

        testing::StandinFixture standin;
        testing::TestApp app;
        testing::StandinEnvScope env(standin, app.container());
        // The prompt waits for the person (here xdotool) as long as it needs.
        app.platform().add<platform::SecretStore>(std::make_unique<KeychainSecretStore>(kService, 5s, 30s));
        {
            QSettings preferences(app.preferencesPath(), QSettings::IniFormat);
            preferences.setValue(CacheAuth::kSavedKey, models::verifyEmailResponseToStoredJson(testing::signInRecord(
                                                           token, QStringLiteral("minji.kim@kestrum-labs.example"))));
            // Issued by the stand-in.
            preferences.setValue(CacheAuth::kServiceOriginKey, core::originOf(standin.baseUrl()));
            preferences.setValue(CacheAuth::kOriginalWorkspaceKey,
                                 models::orgInviteResponseToJson(testing::workspaceRecord(
                                     QStringLiteral("org_01HX40A1KL"), QStringLiteral("Kestrum Labs"))));
        }
        QVERIFY(m_keyring->lock());

        app.start();
        QQuickItem *notice = app.find(QStringLiteral("keyringNotice"));
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(app.find(QStringLiteral("keyringNoticeText"))->property("text").toString(),
                 S::current().keyring_locked_message());
        QVERIFY2(m_display->promptWindow().isEmpty(), "the keyring asks for its password before the person does");
        AppRoute &routes = app.container().get<AppRoute>();
        app.clock().advance(3000);
        testing::drainEvents();
        QCOMPARE(routes.routeNames(), QStringList{AppRoute::kSplashScreen});

        if (byTheNotice) {
            QQuickItem *unlock = app.find(QStringLiteral("keyringNoticeUnlock"));
            QVERIFY(unlock);
            CacheAuth &auth = app.container().get<CacheAuth>();
            QTRY_VERIFY(unlock->isEnabled());
            QTest::mouseClick(&app.window(), Qt::LeftButton, {},
                              unlock->mapToScene(QPointF(unlock->width() / 2, unlock->height() / 2)).toPoint());
            QVERIFY(auth.keyringBusy());
            // One press: its prompt shows and takes the password.
            QVERIFY2(m_display->answerPrompt(kPassword, [&] { return !auth.keyringBusy(); }),
                     qPrintable(QStringLiteral("the keyring's prompt did not show or did not take the password; the keyring said: ")
                                + m_keyring->errors()));
        } else {
            QVERIFY(m_keyring->askToUnlock());
            QVERIFY2(m_display->answerPrompt(kPassword),
                     qPrintable(QStringLiteral("the keyring's prompt did not show or did not take the password; the keyring said: ")
                                + m_keyring->errors()));
        }
        QTRY_COMPARE_WITH_TIMEOUT(routes.currentRoute(), AppRoute::kHome, 15000);
        QTRY_VERIFY(!notice->isVisible());
        QTRY_VERIFY(!standin->requests("GET", QStringLiteral("/v1/auth/me")).isEmpty());
        QCOMPARE(standin->requests("GET", QStringLiteral("/v1/auth/me")).first().header("Authorization"),
                 QByteArray("Bearer ") + token.toUtf8());
        QCOMPARE(m_keyring->itemsUnder(CacheAuth::kAccessTokenEntry), std::make_pair(1, 0));
        QCOMPARE(QCoro::waitFor(writer->remove(CacheAuth::kAccessTokenEntry)), SecretStatus::Ok);
    }
};

KESTRUM_REGISTER_TEST(TestLockedKeyringAtStart)
#include "tst_keychain_secret_store.moc"
