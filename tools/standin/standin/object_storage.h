#pragma once

#include "standin/request.h"
#include "standin/response.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace kestrum::standin {

// A pre-signed object-storage target under "/storage/<key>":
//  - PUT stores the bytes and answers 200 with an ETag (the quoted MD5 of
//    the bytes);
//  - PUT with "uploadId" and "partNumber" in the query stores one part of a
//    multipart upload, with its own ETag;
//  - an "X-Expires=<epoch seconds>" query item answers 403 once past;
//  - GET gives a stored object back.
// Tests read what arrived, and make single parts fail or answer slowly.
class ObjectStorage {
public:
    static constexpr const char *kPrefix = "/storage/";

    struct StoredObject {
        QByteArray bytes;
        QByteArray contentType;
        QByteArray etag; // quoted, as sent in the ETag header
    };

    // What a part upload does instead of (or besides) storing the part.
    struct PartSwitch {
        int status = 0;            // answer this status instead (0: store normally)
        int delayMs = 0;           // answer this much later
        bool withoutEtag = false;  // store, but answer without an ETag header
        bool dropConnection = false;
        int times = 1;             // for how many attempts
    };

    // The path (and query) of a pre-signed address: "/storage/<key>?X-Expires=..."
    // and, for a part, "&uploadId=...&partNumber=N". `key` segments are
    // percent-encoded.
    static QString signedPath(const QString &key, qint64 expiresAtSecs, const QString &uploadId = {},
                              int partNumber = 0);
    static QByteArray etagOf(QByteArrayView bytes);

    // Request handlers, registered by the storage routes.
    Response put(const Request &request);
    Response get(const Request &request) const;

    std::optional<StoredObject> object(const QString &key) const;
    // The size of a stored object, without reading it.
    std::optional<qint64> objectSize(const QString &key) const;
    // Puts an object in place as the service itself would (an exported
    // file, seeded text), without a request.
    void store(const QString &key, const QByteArray &bytes, const QByteArray &contentType);
    std::optional<StoredObject> part(const QString &uploadId, int partNumber) const;
    // Every part stored for a multipart upload, by part number.
    QMap<int, StoredObject> parts(const QString &uploadId) const;
    // Starts a multipart upload of `key` and gives its upload identifier.
    QString startMultipart(const QString &key);
    QString multipartKey(const QString &uploadId) const { return m_uploads.value(uploadId); }
    // Joins the parts, in the order given, into the object; every part must
    // exist with the given ETag; no parts store an empty object. The
    // object's ETag is S3's for a multipart upload: the quoted MD5 of the
    // parts' MD5s, "-" and the number of parts. Returns an error text,
    // empty on success.
    QString completeMultipart(const QString &uploadId, const QList<QPair<int, QByteArray>> &partEtags);

    void setPartSwitch(const QString &uploadId, int partNumber, PartSwitch partSwitch);
    void failPart(const QString &uploadId, int partNumber, int status, int times = 1);
    void slowPart(const QString &uploadId, int partNumber, int delayMs, int times = 1);
    // The same switches for a whole-object PUT of `key` (withoutEtag aside).
    void setObjectSwitch(const QString &key, PartSwitch objectSwitch);
    void failObject(const QString &key, int status, int times = 1);
    void slowObject(const QString &key, int delayMs, int times = 1);

    // The clock that decides expiry (seconds since the epoch); tests may
    // set their own.
    void setNow(std::function<qint64()> now) { m_now = std::move(now); }
    qint64 now() const;
    void clear();

private:
    static QString partId(const QString &uploadId, int partNumber);
    std::function<qint64()> m_now;
    QHash<QString, StoredObject> m_objects;
    // By key: the parts an object completed from parts is made of (its
    // entry in m_objects holds no bytes).
    QHash<QString, QList<QByteArray>> m_pieces;
    QHash<QString, StoredObject> m_parts;     // by partId
    QHash<QString, QString> m_uploads;        // upload id -> key
    QHash<QString, PartSwitch> m_partSwitches; // by partId
    QHash<QString, PartSwitch> m_objectSwitches; // by key
    int m_uploadSerial = 0;
};

} // namespace kestrum::standin
