/*
 * Decides whether QT_IM_MODULE has to change before Qt picks its input context.
 * chooseWaylandInputContext() works out the compositor's socket, opens a short connection of its
 * own and asks for the registry's interface names, which WaylandRegistryReply gathers from
 * whatever pieces arrive. When text input is offered without a seat, the variable becomes
 * "compose". A failure while asking gives an empty list, which leaves the setting as it was.
 */
#include "os/wayland_input_context.h"

#include "core/logging.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kestrum::platform {

namespace {

// The wire protocol's message header: the object, then the message's size
// (high half, header included) and opcode (low half), in host byte order.
constexpr quint32 kDisplay = 1, kRegistry = 2, kCallback = 3;
// Opcodes are numbered per interface, and separately for requests and events, so the three zeros
// here do not clash: the object a message names tells them apart.
constexpr quint32 kGetRegistry = 1, kSync = 0, kGlobal = 0, kDone = 0;
// A registry holds a few dozen globals; more than this is no compositor.
constexpr qsizetype kMaxReply = 256 * 1024;

// Owns the descriptor, so that every early return in waylandGlobals() closes the connection. A
// copy would close it twice, hence no copying.
class Socket {
public:
    explicit Socket(int fd) : m_fd(fd) {}
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Copies the bytes because the offset need not be aligned for a quint32. The caller must make sure
// that four bytes are there.
quint32 wordAt(const QByteArray &data, qsizetype offset)
{
    quint32 word = 0;
    std::memcpy(&word, data.constData() + offset, sizeof word);
    return word;
}

void appendWord(QByteArray &data, quint32 word)
{
    data.append(reinterpret_cast<const char *>(&word), sizeof word);
}

// The interface named by a wl_registry.global event's arguments.
QString globalInterface(const QByteArray &message)
{
    // name (uint), interface (string: its length with the terminating NUL,
    // then the bytes padded to four), version (uint)
    if (message.size() < 8 + 12)
        return {};
    const quint32 length = wordAt(message, 12);
    // The name starts after 16 bytes: header 8, name 4, length 4. For "wl_seat" the length is 8
    // with its NUL, so the message must hold at least 24 bytes and 7 characters are returned.
    // Widening to qsizetype keeps a huge length from wrapping round in the sum.
    if (length == 0 || 16 + qsizetype(length) > message.size())
        return {};
    return QString::fromLatin1(message.constData() + 16, qsizetype(length) - 1);
}

} // namespace

QStringList waylandGlobals(const QString &socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    // The path must be shorter than the array, as one byte is needed for the terminating NUL that
    // the zeroed address supplies.
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0 || ::connect(socket.fd(), reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return {};

    // wl_display.get_registry(new registry), then wl_display.sync(new
    // callback): the callback's done event follows every global.
    QByteArray request;
    for (const auto &[opcode, id] : std::array<std::pair<quint32, quint32>, 2>{{{kGetRegistry, kRegistry}, {kSync, kCallback}}}) {
        appendWord(request, kDisplay);
        // Both requests are three words long, 12 bytes. For get_registry this word is 12 << 16 |
        // 1, or 0x000C0001.
        appendWord(request, (12u << 16) | opcode);
        appendWord(request, id);
    }
    // Without MSG_NOSIGNAL a compositor that has hung up would end this process with SIGPIPE. A
    // partial send counts as a failure.
    if (::send(socket.fd(), request.constData(), size_t(request.size()), MSG_NOSIGNAL) != request.size())
        return {};

    WaylandRegistryReply reply;
    std::array<char, 4096> chunk{};
    for (;;) {
        pollfd ready{socket.fd(), POLLIN, 0};
        // A timeout or an error drops the names read so far, because a partial list could lack a
        // seat that was still to come.
        if (::poll(&ready, 1, 1000) <= 0)
            return {};
        const ssize_t got = ::recv(socket.fd(), chunk.data(), chunk.size(), 0);
        if (got <= 0)
            return {};
        switch (reply.feed(QByteArrayView(chunk.data(), got))) {
        case WaylandRegistryReply::Status::More:
            break;
        case WaylandRegistryReply::Status::Done:
            return reply.globals();
        case WaylandRegistryReply::Status::Failed:
            return {};
        }
    }
}

WaylandRegistryReply::Status WaylandRegistryReply::feed(QByteArrayView bytes)
{
    // Done and Failed are final: later bytes change nothing.
    if (m_status != Status::More)
        return m_status;
    // Tested before the append, so the buffer itself never grows past the limit.
    if (m_pending.size() + bytes.size() > kMaxReply)
        return m_status = Status::Failed;
    m_pending.append(bytes.data(), bytes.size());
    qsizetype at = 0;
    while (m_pending.size() - at >= 8) {
        const quint32 object = wordAt(m_pending, at);
        const quint32 sizeAndOpcode = wordAt(m_pending, at + 4);
        // 0x001C0000 gives a size of 28 and opcode 0. The size moves the loop forward, so zero
        // must be refused or the loop would never end.
        const qsizetype size = qsizetype(sizeAndOpcode >> 16);
        // A message is whole words, its header included.
        if (size < 8 || size % 4 != 0)
            return m_status = Status::Failed;
        // The rest of this message has not arrived yet; its beginning stays in m_pending for the
        // next call.
        if (m_pending.size() - at < size)
            break;
        const quint32 opcode = sizeAndOpcode & 0xffff;
        if (object == kRegistry && opcode == kGlobal) {
            const QString interface = globalInterface(m_pending.sliced(at, size));
            if (!interface.isEmpty())
                m_globals.append(interface);
        } else if (object == kCallback && opcode == kDone) {
            m_pending.clear();
            return m_status = Status::Done;
        } else if (object == kDisplay && opcode == 0) {
            return m_status = Status::Failed; // wl_display.error
        }
        // Events not handled above, such as wl_display.delete_id, are stepped over by their size.
        at += size;
    }
    // Drops the messages read and keeps an unfinished tail, so the next call starts at a header
    // again.
    m_pending.remove(0, at);
    return m_status;
}

QString waylandSocketPath()
{
    // WAYLAND_SOCKET names an already open connection meant for one client; asking over it would
    // use it up before Qt can.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return {};
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // An explicit platform outweighs the session type: "wayland-egl" counts as Wayland, "xcb" does
    // not, even in a Wayland session.
    const bool wayland = platform.isEmpty()
                             ? qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
                             : platform.startsWith(QLatin1String("wayland"));
    if (!wayland)
        return {};
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = QStringLiteral("wayland-0");
    // An absolute WAYLAND_DISPLAY is the socket itself; a plain name such as "wayland-1" is looked
    // up in XDG_RUNTIME_DIR.
    if (QDir::isAbsolutePath(display))
        return display;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : QDir(runtime).filePath(display);
}

bool waylandTextInputNeedsSeat(const QStringList &globals)
{
    const bool textInput = std::ranges::any_of(globals, [](const QString &name) {
        return name.startsWith(QLatin1String("zwp_text_input_manager_v"))
               || name == QLatin1String("qt_text_input_method_manager_v1");
    });
    // An empty list gives false, so a compositor that did not answer is treated as one that works.
    return textInput && !globals.contains(QLatin1String("wl_seat"));
}

namespace {

// The names that give Qt's Wayland input context: none, or its own.
bool selectsWaylandInput(const QByteArray &requested)
{
    return requested.isEmpty() || requested == "wayland";
}

} // namespace

QByteArray waylandInputModule(const QByteArray &requested, const QStringList &globals)
{
    if (selectsWaylandInput(requested) && waylandTextInputNeedsSeat(globals))
        return QByteArrayLiteral("compose");
    return requested;
}

void chooseWaylandInputContext()
{
    const QByteArray requested = qgetenv("QT_IM_MODULE");
    // Tested first so that another input module chosen by the person costs no connection to the
    // compositor.
    if (!selectsWaylandInput(requested))
        return;
    const QString socket = waylandSocketPath();
    if (socket.isEmpty())
        return;
    const QByteArray module = waylandInputModule(requested, waylandGlobals(socket));
    if (module == requested)
        return;
    if (requested.isEmpty())
        qCInfo(lcStartup) << "the Wayland compositor offers text input without a seat: text fields use Qt's own input";
    else
        qCWarning(lcStartup).noquote() << "QT_IM_MODULE=" + QString::fromLatin1(requested)
                                              + " would end the program here: the Wayland compositor offers text"
                                                " input without a seat; text fields use Qt's own input";
    // Qt reads the variable when it creates its input context, so a later change would come too
    // late. Programs started from here inherit it.
    qputenv("QT_IM_MODULE", module);
}

} // namespace kestrum::platform
