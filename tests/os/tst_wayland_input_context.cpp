// What the app reads of a Wayland compositor before it starts: the globals
// of its registry, whole or in pieces, and whether Qt's Wayland input
// context may be used with them.
#include "harness/test_registry.h"
#include "os/wayland_input_context.h"

#include <QTest>

#include <algorithm>

using namespace kestrum;
using platform::WaylandRegistryReply;

namespace {

// The wire protocol's words are in the host's byte order.
void putWord(QByteArray &out, quint32 word)
{
    out.append(reinterpret_cast<const char *>(&word), sizeof word);
}

QByteArray message(quint32 object, quint32 opcode, const QByteArray &payload)
{
    QByteArray out;
    putWord(out, object);
    // The second header word holds the size in its upper 16 bits and the opcode in its lower 16.
    // The size counts the 8 header bytes too, so a payload of 20 bytes gives 28 << 16.
    putWord(out, quint32((8 + payload.size()) << 16) | opcode);
    return out + payload;
}

QByteArray global(quint32 name, const QByteArray &interface)
{
    QByteArray payload;
    putWord(payload, name);
    // The length counts the closing NUL but not the padding: wl_shm is written as 7. With the two
    // words before it that makes 15 bytes, padded to 16 so that the version word starts on a
    // 4-byte boundary.
    putWord(payload, quint32(interface.size() + 1));
    payload += interface + '\0';
    while (payload.size() % 4)
        payload += '\0';
    putWord(payload, 1);
    return message(2, 0, payload);
}

// The end of the list: an event of object 3, the callback, where the globals come from object 2,
// the registry. Object and opcode are what tell the two apart, since both use opcode 0. No row
// compares the serial.
QByteArray done()
{
    QByteArray serial;
    putWord(serial, 7);
    return message(3, 0, serial);
}

} // namespace

// Lets a Status travel through addColumn and QFETCH. The macro specialises a template of Qt's, so
// it stands at global scope, outside the unnamed namespace and ahead of its first use.
Q_DECLARE_METATYPE(WaylandRegistryReply::Status)

class TestWaylandInputContext : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheRegistry_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<WaylandRegistryReply::Status>("status");
        QTest::addColumn<QStringList>("globals");
        QTest::addColumn<bool>("needsSeat");
        const QByteArray textInput = global(3, "zwp_text_input_manager_v1");
        QTest::newRow("seat and text input") << global(1, "wl_compositor") + global(2, "wl_seat") + textInput + done()
                                             << WaylandRegistryReply::Status::Done
                                             << QStringList{"wl_compositor", "wl_seat", "zwp_text_input_manager_v1"} << false;
        QTest::newRow("text input, no seat") << global(1, "wl_compositor") + textInput + done()
                                             << WaylandRegistryReply::Status::Done
                                             << QStringList{"wl_compositor", "zwp_text_input_manager_v1"} << true;
        QTest::newRow("neither") << global(1, "wl_compositor") + done() << WaylandRegistryReply::Status::Done
                                 << QStringList{"wl_compositor"} << false;
        // Six of the 12 bytes of the closing message do not even fill its header. The global
        // before it is already listed, and the reader asks for more.
        QTest::newRow("cut before its end") << global(1, "wl_shm") + done().left(6) << WaylandRegistryReply::Status::More
                                            << QStringList{"wl_shm"} << false;
        QByteArray error;
        putWord(error, 1);
        putWord(error, 1);
        // Object 1 is the display itself. Its error ends the reading as failed, but the globals
        // read before it stay listed.
        QTest::newRow("the display's error") << global(1, "wl_seat") + message(1, 0, error)
                                             << WaylandRegistryReply::Status::Failed << QStringList{"wl_seat"} << false;
        QByteArray tooShort;
        putWord(tooShort, 2);
        putWord(tooShort, 4u << 16);
        // A size counts its own 8-byte header, so 4 can be true of no message; the reply fails
        // instead of waiting for more.
        QTest::newRow("a size below its header") << tooShort << WaylandRegistryReply::Status::Failed << QStringList() << false;
        // The name's length word says 500 (0xf4 + 256) where the whole payload has 16 bytes. The
        // message is complete by its header, so it is passed over without a global, and the reader
        // still waits for the end.
        QTest::newRow("a name past its message") << message(2, 0, QByteArray("\1\0\0\0\xf4\1\0\0wl_seat\0", 16))
                                                 << WaylandRegistryReply::Status::More << QStringList() << false;
        QTest::newRow("past the cap") << QByteArray(300 * 1024, '\0') << WaylandRegistryReply::Status::Failed
                                      << QStringList() << false;
    }
    void readsTheRegistry()
    {
        QFETCH(QByteArray, reply);
        QFETCH(WaylandRegistryReply::Status, status);
        QFETCH(QStringList, globals);
        QFETCH(bool, needsSeat);
        WaylandRegistryReply whole;
        QCOMPARE(whole.feed(reply), status);
        QCOMPARE(whole.globals(), globals);
        QCOMPARE(platform::waylandTextInputNeedsSeat(whole.globals()), needsSeat);
        // Only the row of 300 KiB is this long; it is checked whole and not in pieces.
        if (reply.size() > 4096)
            return;
        // As the socket hands it over, a few bytes at a time.
        WaylandRegistryReply pieces;
        // Five bytes never hold a whole 8-byte header, so each header arrives split and the reader
        // has to keep what it has between calls. The last piece is shortened because sliced() must
        // stay within the reply.
        for (qsizetype at = 0; at < reply.size(); at += 5)
            pieces.feed(QByteArrayView(reply).sliced(at, std::min<qsizetype>(5, reply.size() - at)));
        QCOMPARE(pieces.status(), status);
        QCOMPARE(pieces.globals(), globals);
    }

    // The person's QT_IM_MODULE stays wherever it works; where Qt's Wayland
    // input context would end the program, Qt's plain one takes its place.
    void choosesTheInputModule_data()
    {
        QTest::addColumn<QByteArray>("requested");
        QTest::addColumn<QStringList>("globals");
        QTest::addColumn<QByteArray>("module");
        const QStringList seatless{"wl_compositor", "zwp_text_input_manager_v1"};
        const QStringList seated{"wl_compositor", "wl_seat", "zwp_text_input_manager_v1"};
        QTest::newRow("none, no seat") << QByteArray() << seatless << QByteArray("compose");
        QTest::newRow("wayland, no seat") << QByteArray("wayland") << seatless << QByteArray("compose");
        // The other text input global counts as well: without a seat it also rules out the wayland
        // module.
        QTest::newRow("wayland, the input method's protocol and no seat")
            << QByteArray("wayland") << QStringList{"wl_compositor", "qt_text_input_method_manager_v1"}
            << QByteArray("compose");
        QTest::newRow("wayland, a seat") << QByteArray("wayland") << seated << QByteArray("wayland");
        QTest::newRow("wayland, no text input") << QByteArray("wayland") << QStringList{"wl_compositor"}
                                                << QByteArray("wayland");
        // With a seat nothing needs replacing, so an empty request comes back empty and no module
        // is forced.
        QTest::newRow("none, a seat") << QByteArray() << seated << QByteArray();
        QTest::newRow("another input method, no seat") << QByteArray("ibus") << seatless << QByteArray("ibus");
    }
    void choosesTheInputModule()
    {
        QFETCH(QByteArray, requested);
        QFETCH(QStringList, globals);
        QFETCH(QByteArray, module);
        QCOMPARE(platform::waylandInputModule(requested, globals), module);
    }
};

KESTRUM_REGISTER_TEST(TestWaylandInputContext)
#include "tst_wayland_input_context.moc"
