#pragma once

#include "services/apis/cancel_token.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QIODevice;
class QObject;

namespace kestrum::upload {

// A 2xx answer of the object storage.
struct StorageAnswer {
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    // The first value of a header, names compared without regard to case.
    QByteArray header(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const;
};

// The HTTP client that carries upload bytes to the object storage through
// pre-signed addresses. It is not the service's client: it sends no
// authorisation or workspace header and knows nothing of the sign-out rule;
// the address is the only credential. No cookies, no cache.
//
// A transfer ends in one of these ways:
//   - StorageAnswer: any status from 200 to 299;
//   - NetworkFailure: BadResponse with the status and body of any other
//     answer, a time-out (nothing moved for the time limit: connecting,
//     sending or waiting for the answer), or a transport failure;
//   - RequestCancelled: the token was cancelled.
//
// Every transfer has a connection of its own, opened at once (nothing
// waits in a queue, where no time limit could tell waiting from stalling),
// and writes its body to it in large pieces on the calling thread.
class UploadStorageClient {
public:
    using SendProgress = std::function<void(qint64 sent, qint64 total)>;

    explicit UploadStorageClient(std::chrono::milliseconds timeout = std::chrono::seconds(120));
    ~UploadStorageClient();
    UploadStorageClient(const UploadStorageClient &) = delete;
    UploadStorageClient &operator=(const UploadStorageClient &) = delete;

    // PUTs `body` (open, readable, its size known) to `url` with a
    // "Content-Length" of its size and `contentType` ("" sends an empty
    // content type). `progress` gets the bytes sent so far and the total.
    QCoro::Task<StorageAnswer> put(QUrl url, std::unique_ptr<QIODevice> body, QByteArray contentType,
                                   api::CancelToken token, SendProgress progress = {});

    std::chrono::milliseconds timeout() const { return m_timeout; }
    // Transfers running now.
    int running() const;

private:
    std::chrono::milliseconds m_timeout;
    std::unique_ptr<QObject> m_transfers; // the parent of the running transfers
    int m_running = 0;
};

} // namespace kestrum::upload
