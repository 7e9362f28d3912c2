#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>

class QThread;

namespace kestrum::testing {

// A misbehaving proxy in front of the stand-in, on a thread of its own, so
// that it writes as fast as the connection takes bytes whatever the test's
// thread is doing, as a server on another machine would. A request whose
// path starts with `floodPath` (and whose verb is `floodVerb`, when one is
// given) gets its answer from the proxy: the status
// line and headers, then `piece` again and again as a chunked body, until
// `bodyBytes` are out (-1: until the client goes away); no length is
// declared. Every other request goes to the stand-in on a connection of its
// own ("Connection: close"), and its answer comes back byte for byte.
class FloodProxy {
public:
    struct Options {
        QString floodPath;
        QByteArray floodVerb;
        QByteArray contentType = "text/event-stream";
        QByteArray piece;
        qint64 bodyBytes = -1;
    };

    FloodProxy(QUrl standin, Options options);
    ~FloodProxy();
    FloodProxy(const FloodProxy &) = delete;
    FloodProxy &operator=(const FloodProxy &) = delete;

    // "http://127.0.0.1:<port>"
    QUrl baseUrl() const;
    // The proxy's address of `pathAndQuery`.
    QUrl url(const QString &pathAndQuery) const;
    // Body bytes the floods have written so far (what the client took off
    // the connection, give or take what waits in the system's buffers).
    qint64 floodedBytes() const { return m_state->flooded; }
    // Floods begun, and those still writing.
    int floods() const { return m_state->started; }
    int floodsRunning() const { return m_state->running; }

    struct State {
        std::atomic<qint64> flooded = 0;
        std::atomic<int> started = 0;
        std::atomic<int> running = 0;
        std::atomic<int> port = 0;
    };

private:
    std::shared_ptr<State> m_state;
    std::unique_ptr<QThread> m_thread;
};

} // namespace kestrum::testing
