#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace kestrum::platform {

// The compositor's answer to wl_display.get_registry (object 2) and
// wl_display.sync (object 3), read as it arrives in pieces: the registry's
// globals up to the callback's done. A malformed message, an error of the
// display or more than 256 KiB before the end fails it.
class WaylandRegistryReply {
public:
    enum class Status { More, Done, Failed };
    Status feed(QByteArrayView bytes);
    Status status() const { return m_status; }
    const QStringList &globals() const { return m_globals; }

private:
    QByteArray m_pending;
    QStringList m_globals;
    Status m_status = Status::More;
};

// The interfaces the Wayland compositor at `socketPath` offers (its
// registry's globals, read with one round trip); empty when none answers
// there within a second.
QStringList waylandGlobals(const QString &socketPath);

// The compositor's socket this process would connect to as a Wayland client
// ("" when it would not run on Wayland, or is handed a connection).
QString waylandSocketPath();

// True when Qt's Wayland input context must not be used with a compositor
// offering `globals`: one that offers text input but no seat. Qt 6.4 reads
// the first seat's text input without looking whether there is a seat, so
// the first text field made there ends the program (weston's headless
// backend, a phone's shell before its input devices come up).
bool waylandTextInputNeedsSeat(const QStringList &globals);

// The QT_IM_MODULE to run with when the person's is `requested` ("" for
// none) and the compositor offers `globals`. None and "wayland" select Qt's
// Wayland input context: with a compositor it would end the program on, Qt's
// plain one ("compose"); any other choice, and these where they work, are
// kept.
QByteArray waylandInputModule(const QByteArray &requested, const QStringList &globals);

// Before the application object exists: on such a compositor, text fields
// use Qt's plain input context (keys arrive through the seat once there is
// one; no input method), and the log says so.
void chooseWaylandInputContext();

} // namespace kestrum::platform
