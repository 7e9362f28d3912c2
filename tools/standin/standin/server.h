#pragma once

#include "standin/fault_switches.h"
#include "standin/json_store.h"
#include "standin/object_storage.h"
#include "standin/request.h"
#include "standin/response.h"
#include "standin/router.h"

#include <QHostAddress>
#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QUrl>

#include <algorithm>

class QTcpServer;

Q_DECLARE_LOGGING_CATEGORY(lcStandin)

namespace kestrum::standin {

// What became of one streamed answer.
struct StreamRecord {
    enum class State { Running, Completed, Dropped, ClientGone };
    QString path;
    int piecesTotal = 0;
    int piecesWritten = 0;
    State state = State::Running;
};

// The stand-in service: HTTP/1.1 on a plain TCP server, so the bytes of an
// answer and the way they are cut into chunks stay under exact control.
// Everything runs on the thread that owns the server.
class Server : public QObject {
    Q_OBJECT
public:
    explicit Server(QObject *parent = nullptr);
    ~Server() override;

    // Listens on `address`:`port` (0 picks a free port).
    bool listen(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    QString errorString() const;
    quint16 port() const;
    // "http://127.0.0.1:<port>" (no trailing slash).
    QUrl baseUrl() const;
    // The address of `pathAndQuery` ("/v1/x?y=1") on this server.
    QUrl url(const QString &pathAndQuery) const;

    // Adds a route (see Router). `method` is "GET", "POST", ...
    void route(QByteArray method, const QString &pattern, Handler handler);

    FaultSwitches &faults() { return m_faults; }
    JsonStore &data() { return m_data; }
    ObjectStorage &storage() { return m_storage; }

    // Every request received, oldest first.
    const QList<Request> &requests() const { return m_requests; }
    // The requests whose method and path match (`pattern` as for routes).
    QList<Request> requests(QByteArrayView method, const QString &pattern) const;
    void clearRequests() { m_requests.clear(); }

    // How fast streamed answers write their text, in characters a second,
    // as the service sends it; 0 (the default) writes every event at once,
    // as the tests want. The demo program runs at a person's reading pace.
    void setAnswerPace(int charactersPerSecond) { m_answerPace = std::max(0, charactersPerSecond); }
    int answerPace() const { return m_answerPace; }

    // Every streamed answer, by serial number in order of start.
    const QMap<int, StreamRecord> &streams() const { return m_streams; }

    // The answer to one request: logged, fault switches, then the route.
    // Called by the connections.
    Response answer(Request &request);
    int beginStream(const QString &path, int pieces);
    // Lets every stream held by its "holdAfter" go on: to its end, or until
    // it has written `holdAgainAfter` pieces in all.
    void releaseHeldStreams(int holdAgainAfter = -1) { emit heldStreamsReleased(holdAgainAfter); }
    void updateStream(int id, int piecesWritten, StreamRecord::State state);

signals:
    void requestReceived(const QString &method, const QString &path);
    void streamEnded(int id);
    void heldStreamsReleased(int holdAgainAfter);

private:
    QTcpServer *m_tcp;
    Router m_router;
    FaultSwitches m_faults;
    JsonStore m_data;
    ObjectStorage m_storage;
    QList<Request> m_requests;
    QMap<int, StreamRecord> m_streams;
    int m_connectionSerial = 0;
    int m_streamSerial = 0;
    int m_answerPace = 0;
};

} // namespace kestrum::standin
