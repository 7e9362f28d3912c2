/*
 * Turns a launch's arguments into items, then either sends them as one JSON line to the process
 * already listening on a local socket or listens there itself. claim() makes that choice by
 * connecting first and listening second. On the listening side acceptConnections() gives each
 * connection a buffer and an idle timer, readFrom() gathers bytes up to the first newline, and the
 * decoded items go to deliver(). m_buffers and m_arrivals together record the connections still
 * being read, and forget() takes a socket out of both, after which its late signals have no effect
 * on deliveries.
 */
#include "os/linux_shared_content_intake.h"

#include "core/json.h"
#include "core/logging.h"
#include "os/scheme_redirect.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace kestrum::platform {

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 3000;
// An activation token is a short opaque text; a longer one is no token.
constexpr qsizetype kMaxTokenLength = 512;

// Too long a token becomes empty instead of being cut: 512 characters pass, 513 give an empty
// string. Sent and received tokens both go through here.
QString boundedToken(QString token)
{
    return token.size() > kMaxTokenLength ? QString() : token;
}

const char *kindText(SharedItem::Kind kind)
{
    switch (kind) {
    case SharedItem::Kind::File:
        return "file";
    case SharedItem::Kind::Url:
        return "url";
    case SharedItem::Kind::Text:
        return "text";
    }
    return "file";
}

// The reverse of kindText(). An unknown word counts as a file, so it does not make the delivery
// fail.
SharedItem::Kind kindOf(const std::string &text)
{
    if (text == "url")
        return SharedItem::Kind::Url;
    if (text == "text")
        return SharedItem::Kind::Text;
    return SharedItem::Kind::File;
}

bool isWebAddress(const QString &argument)
{
    return argument.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || argument.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// A web address with its scheme in lower case ("HTTPS://a/B" becomes
// "https://a/B"), the form the rest of the application recognises; anything
// else unchanged.
QString withLowerCaseScheme(const QString &value)
{
    if (!isWebAddress(value))
        return value;
    // The colon is certain to be there after the check above. Only the part before it changes,
    // because the case of a path can matter.
    const qsizetype schemeEnd = value.indexOf(QLatin1Char(':'));
    return value.left(schemeEnd).toLower() + value.mid(schemeEnd);
}

} // namespace

LinuxSharedContentIntake::LinuxSharedContentIntake(QString socketName, QStringList arguments,
                                                   QString workingDirectory, QObject *parent)
    : SharedContentIntake(parent)
    , m_socketName(std::move(socketName))
    , m_initialItems(itemsFromArguments(arguments, workingDirectory))
{
    connect(&m_server, &QLocalServer::newConnection, this, &LinuxSharedContentIntake::acceptConnections);
}

LinuxSharedContentIntake::~LinuxSharedContentIntake()
{
    m_server.close();
}

QString LinuxSharedContentIntake::defaultSocketName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The user id keeps users apart where the folder is the shared temporary one: user 1000 gets
    // "kestrum-1000.intake".
    return QDir(folder).filePath(QStringLiteral("kestrum-%1.intake").arg(::geteuid()));
}

QList<SharedItem> LinuxSharedContentIntake::itemsFromArguments(const QStringList &arguments,
                                                                const QString &workingDirectory)
{
    QList<SharedItem> items;
    bool optionsEnded = false;
    const QDir base(workingDirectory);
    for (const QString &argument : arguments) {
        if (argument.isEmpty())
            continue;
        // Only the first "--" is swallowed. With the arguments "-v", "--", "-a.txt" the first is
        // skipped as an option and the last becomes a file named "-a.txt".
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.startsWith(QLatin1Char('-')))
            continue;
        // Addresses are tested before the final branch, which takes whatever is left as a file
        // path.
        if (isAppSchemeAddress(argument)) {
            items.append({argument.trimmed(), SharedItem::Kind::Url});
        } else if (isWebAddress(argument)) {
            items.append({withLowerCaseScheme(argument), SharedItem::Kind::Url});
        } else if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
            const QString path = QUrl(argument).toLocalFile();
            if (!path.isEmpty())
                items.append({QDir::cleanPath(path), SharedItem::Kind::File});
        } else {
            // Made absolute here because the process that receives the item may run in another
            // folder. From "/home/u/docs", "../a.txt" becomes "/home/u/a.txt"; an absolute path
            // keeps its place.
            items.append({QDir::cleanPath(base.absoluteFilePath(argument)), SharedItem::Kind::File});
        }
    }
    return items;
}

QList<SharedItem> LinuxSharedContentIntake::initialItems() const
{
    // Forwarded items already went to the other instance and must not be opened here too. Before
    // claim() the role is unset, which differs from Forwarded, so the items are returned.
    return m_role == Role::Forwarded ? QList<SharedItem>() : m_initialItems;
}

QByteArray LinuxSharedContentIntake::encode(const QList<SharedItem> &items, const QString &activationToken)
{
    // Explicitly an array, so that a launch without items still sends a list, which decode()
    // requires.
    json::Json list = json::Json::array();
    for (const SharedItem &item : items)
        list.push_back({{"value", item.value.toStdString()}, {"kind", kindText(item.kind)}});
    json::Json delivery{{"items", list}};
    if (!activationToken.isEmpty())
        delivery["activation"] = activationToken.toStdString();
    // The newline marks the end of the delivery for readFrom(). JSON escapes line breaks inside
    // strings, so a file name holding one cannot end it early.
    return json::dump(delivery) + '\n';
}

QString LinuxSharedContentIntake::activationTokenOf(const QByteArray &line)
{
    // The token is optional, so unreadable input gives an empty one here, while decode() reports
    // the error.
    try {
        const json::Json document = json::parse(line);
        if (document.is_object() && document.contains("activation") && document["activation"].is_string())
            return boundedToken(json::toQString(document["activation"].get<std::string>()));
    } catch (const std::exception &) {
    }
    return {};
}

QString LinuxSharedContentIntake::handOverNotice(qsizetype items)
{
    if (items == 0)
        return QStringLiteral("Kestrum is already running for this user: its window is brought to the front.");
    return QStringLiteral("Kestrum is already running for this user: handed %1 %2 to its window.")
        .arg(items)
        .arg(items == 1 ? QStringLiteral("file or address") : QStringLiteral("files and addresses"));
}

QString LinuxSharedContentIntake::launchActivationToken()
{
    return boundedToken(qEnvironmentVariable("XDG_ACTIVATION_TOKEN"));
}

QList<SharedItem> LinuxSharedContentIntake::decode(const QByteArray &line)
{
    json::Json document;
    try {
        document = json::parse(line);
    } catch (const std::exception &) {
        throw std::runtime_error("a shared-content delivery is not JSON");
    }
    if (!document.is_object() || !document.contains("items") || !document["items"].is_array())
        throw std::runtime_error("a shared-content delivery has no list of items");
    QList<SharedItem> items;
    for (const json::Json &entry : document["items"]) {
        // A malformed entry is skipped by itself; the others in the list still arrive.
        if (!entry.is_object() || !entry.contains("value") || !entry["value"].is_string())
            continue;
        const std::string kind = entry.contains("kind") && entry["kind"].is_string() ? entry["kind"].get<std::string>()
                                                                                    : std::string("file");
        items.append({withLowerCaseScheme(json::toQString(entry["value"].get<std::string>())), kindOf(kind)});
    }
    return items;
}

LinuxSharedContentIntake::Role LinuxSharedContentIntake::claim()
{
    if (m_role)
        return *m_role;
    // Forwarding has to come first: listen() may remove an existing socket of this name, which is
    // meant for the case where nobody answered on it.
    if (forward())
        m_role = Role::Forwarded;
    else if (listen())
        m_role = Role::Primary;
    else
        m_role = Role::Standalone;
    return *m_role;
}

bool LinuxSharedContentIntake::forward()
{
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    // Sent even when there are no items, since the delivery also asks the running instance to come
    // forward. The waits around it block, so no event loop is needed yet.
    socket.write(encode(m_initialItems, launchActivationToken()));
    // A false result alone is no failure: the bytes may already have left, so what is still unsent
    // is checked as well.
    if (!socket.waitForBytesWritten(kWriteTimeoutMs) && socket.bytesToWrite() > 0) {
        qCWarning(lcApp) << "the running instance did not take the shared items; this one starts on its own";
        return false;
    }
    socket.disconnectFromServer();
    // The disconnect may already be complete, and waiting is only valid on a socket that is still
    // connected or closing.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectTimeoutMs);
    // Said on the terminal whatever the logging rules: this launch ends here.
    std::fprintf(stderr, "%s\n", qPrintable(handOverNotice(m_initialItems.size())));
    return true;
}

bool LinuxSharedContentIntake::listen()
{
    // Only this user may connect.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(m_socketName))
        return true;
    // Only an occupied name is worth a second try; other errors go straight to the warning, and
    // claim() settles on Standalone.
    if (m_server.serverError() == QAbstractSocket::AddressInUseError) {
        // Left behind by an instance that ended without closing it (nobody
        // answered on it above).
        QLocalServer::removeServer(m_socketName);
        if (m_server.listen(m_socketName))
            return true;
    }
    qCWarning(lcApp) << "no single-instance socket:" << m_server.errorString();
    return false;
}

void LinuxSharedContentIntake::acceptConnections()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        // Room is made before the new socket is added, so with eight being read a ninth pushes out
        // the first.
        if (m_arrivals.size() >= kMaxConnections)
            drop(m_arrivals.first(), QStringLiteral("too many shared-content deliveries at once; the oldest is ignored"));
        m_buffers.insert(socket, QByteArray());
        m_arrivals.append(socket);
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->setInterval(m_idleTimeout);
        // The timer belongs to the socket and may still fire after a whole delivery was read;
        // drop() then finds nothing to forget and reports nothing.
        connect(idle, &QTimer::timeout, this, [this, socket] {
            drop(socket, QStringLiteral("a shared-content delivery stopped arriving and is ignored"));
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, idle] {
            // Restarted whenever bytes come, so the limit measures silence and not the length of
            // the whole delivery.
            idle->start();
            readFrom(socket);
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            // A sender may write and close at once, so the remaining bytes are read before the
            // connection is forgotten. Deletion is deferred because the socket is still emitting
            // this signal.
            readFrom(socket);
            forget(socket);
            socket->deleteLater();
        });
        idle->start();
        // Bytes that came before readyRead was connected may bring no further signal, so they are
        // read now.
        readFrom(socket);
    }
}

bool LinuxSharedContentIntake::forget(QLocalSocket *socket)
{
    m_arrivals.removeOne(socket);
    return m_buffers.remove(socket) > 0;
}

void LinuxSharedContentIntake::drop(QLocalSocket *socket, const QString &reason)
{
    // Forgetting comes before abort(), which can emit disconnected at once: that handler then
    // finds no buffer and only schedules the deletion.
    if (!forget(socket))
        return;
    socket->abort();
    Q_EMIT intakeError(reason);
}

void LinuxSharedContentIntake::readFrom(QLocalSocket *socket)
{
    auto buffer = m_buffers.find(socket);
    if (buffer == m_buffers.end())
        return;
    buffer->append(socket->readAll());
    const qsizetype end = buffer->indexOf('\n');
    if (end < 0) {
        // Checked while no newline has come: exactly 1048576 bytes may still wait for more, one
        // byte more is dropped. drop() removes the buffer, so the iterator must not be used
        // afterwards.
        if (buffer->size() > kMaxDeliveryBytes)
            drop(socket, QStringLiteral("a shared-content delivery was too large and is ignored"));
        return;
    }
    // Copied out before forget() destroys the buffer. Bytes after the newline are ignored.
    const QByteArray line = buffer->left(end);
    forget(socket); // one delivery per connection
    socket->disconnectFromServer();
    try {
        // Decoded first, so a bad delivery throws before the token changes or a signal goes out.
        // The token is stored before activationRequested so that a handler can take it; a delivery
        // without one clears the previous token.
        const QList<SharedItem> items = decode(line);
        m_activationToken = activationTokenOf(line);
        Q_EMIT activationRequested();
        deliver(items);
    } catch (const std::exception &error) {
        // Caught here because exceptions must not travel back through Qt's signal delivery.
        Q_EMIT intakeError(QString::fromUtf8(error.what()));
    }
}

} // namespace kestrum::platform
