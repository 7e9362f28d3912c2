/*
 * Plays an object store in memory, with whole-object and multipart uploads, expiring addresses and
 * faults set per key or per part. put() checks the expiry, then takes a switch, then stores into
 * m_objects or m_parts. completeMultipart() moves an upload's parts into m_pieces beside an
 * m_objects entry without bytes, and object() joins them when read. Whatever writes an object must
 * therefore keep both maps in step.
 */
#include "standin/object_storage.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QUrl>

namespace kestrum::standin {

namespace {
// Code and message go into the XML unescaped, so callers must pass text without markup characters.
Response storageError(int status, const char *code, const char *message)
{
    QByteArray body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Code>";
    body += code;
    body += "</Code><Message>";
    body += message;
    body += "</Message></Error>";
    return Response::raw(body, "application/xml", status);
}

// The route that calls put() or get() has to supply a "key" parameter; both name the object by it.
QString keyOf(const Request &request)
{
    return request.param(QStringLiteral("key"));
}
} // namespace

// Splitting first keeps the slashes as separators while the rest is encoded: "a b/c" gives
// "/storage/a%20b/c?X-Expires=...". With an empty uploadId the address is for the whole object and
// partNumber is ignored.
QString ObjectStorage::signedPath(const QString &key, qint64 expiresAtSecs, const QString &uploadId,
                                  int partNumber)
{
    QStringList segments;
    for (const QString &segment : key.split(QLatin1Char('/')))
        segments << QString::fromLatin1(QUrl::toPercentEncoding(segment));
    // arg() applies to the literal alone, so percent escapes in the encoded key are not taken for
    // place markers.
    QString path = QLatin1String(kPrefix) + segments.join(QLatin1Char('/'))
        + QStringLiteral("?X-Expires=%1").arg(expiresAtSecs);
    if (!uploadId.isEmpty()) {
        path += QStringLiteral("&uploadId=%1&partNumber=%2")
                    .arg(QString::fromLatin1(QUrl::toPercentEncoding(uploadId)))
                    .arg(partNumber);
    }
    return path;
}

// The quotes are part of the value: completeMultipart() compares ETags with them and strips them
// before decoding the hex.
QByteArray ObjectStorage::etagOf(QByteArrayView bytes)
{
    return '"' + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex() + '"';
}

// Gives for example "upload-1#2". The separator keeps a prefix search for "upload-1#" from also
// finding the parts of "upload-12".
QString ObjectStorage::partId(const QString &uploadId, int partNumber)
{
    return uploadId + QLatin1Char('#') + QString::number(partNumber);
}

Response ObjectStorage::put(const Request &request)
{
    const QString expires = request.queryValue(QStringLiteral("X-Expires"));
    if (!expires.isEmpty()) {
        bool ok = false;
        const qint64 expiresAt = expires.toLongLong(&ok);
        // The expiry second itself is still accepted, and a value that is not a number is refused
        // like a past one. Returning here leaves the switch counts untouched.
        if (!ok || now() > expiresAt)
            return storageError(403, "AccessDenied", "Request has expired");
    }

    StoredObject stored{request.body, request.header("Content-Type"), etagOf(request.body)};
    const QString uploadId = request.queryValue(QStringLiteral("uploadId"));
    if (uploadId.isEmpty()) {
        // Stays inert (status 0, no delay, no drop) if no switch is set for the key. Otherwise the
        // switch is copied before its count falls, since the last use erases it: times 2 goes to
        // 1, then to 0 and out.
        PartSwitch objectSwitch;
        if (auto it = m_objectSwitches.find(keyOf(request)); it != m_objectSwitches.end()) {
            objectSwitch = *it;
            if (--it->times <= 0)
                m_objectSwitches.erase(it);
        }
        // A dropped request has used up one attempt but stores nothing.
        if (objectSwitch.dropConnection)
            return Response::dropped();
        Response response;
        if (objectSwitch.status != 0) {
            response = storageError(objectSwitch.status, "InternalError", "Stand-in object failure");
        } else {
            m_objects.insert(keyOf(request), stored);
            // object() appends the pieces to the entry's bytes, so those of an earlier multipart
            // object would otherwise end up behind the new content.
            m_pieces.remove(keyOf(request));
            response = Response::empty(200).withHeader("ETag", stored.etag);
        }
        response.delayMs = objectSwitch.delayMs;
        return response;
    }

    bool ok = false;
    const int partNumber = request.queryValue(QStringLiteral("partNumber")).toInt(&ok);
    // Checked before the switch lookup, so a bad part number uses up no attempt.
    if (!ok || partNumber < 1 || partNumber > 10000)
        return storageError(400, "InvalidArgument", "Part number must be an integer between 1 and 10000");

    const QString id = partId(uploadId, partNumber);
    PartSwitch partSwitch;
    if (auto it = m_partSwitches.find(id); it != m_partSwitches.end()) {
        partSwitch = *it;
        if (--it->times <= 0)
            m_partSwitches.erase(it);
    }
    if (partSwitch.dropConnection)
        return Response::dropped();
    Response response;
    if (partSwitch.status != 0) {
        response = storageError(partSwitch.status, "InternalError", "Stand-in part failure");
    } else {
        // Sending the same part number again replaces the earlier part.
        m_parts.insert(id, stored);
        // An upload that startMultipart() did not create is registered by its first stored part. A
        // known upload keeps its key, and completeMultipart() writes to that one.
        if (!m_uploads.contains(uploadId))
            m_uploads.insert(uploadId, keyOf(request));
        response = Response::empty(200);
        // The part is stored with its ETag either way; only the answer lacks it.
        if (!partSwitch.withoutEtag)
            response.withHeader("ETag", stored.etag);
    }
    response.delayMs = partSwitch.delayMs;
    return response;
}

Response ObjectStorage::get(const Request &request) const
{
    // A pre-signed download address stops working when it expires.
    const QString expires = request.queryValue(QStringLiteral("X-Expires"));
    if (!expires.isEmpty()) {
        bool ok = false;
        const qint64 expiresAt = expires.toLongLong(&ok);
        if (!ok || now() > expiresAt)
            return storageError(403, "AccessDenied", "Request has expired");
    }
    const std::optional<StoredObject> stored = object(keyOf(request));
    if (!stored)
        return storageError(404, "NoSuchKey", "The specified key does not exist.");
    // Objects completed from parts get no content type, so they are served with this default.
    const QByteArray type = stored->contentType.isEmpty() ? QByteArray("application/octet-stream")
                                                          : stored->contentType;
    return Response::raw(stored->bytes, type).withHeader("ETag", stored->etag);
}

void ObjectStorage::store(const QString &key, const QByteArray &bytes, const QByteArray &contentType)
{
    m_objects.insert(key, StoredObject{bytes, contentType, etagOf(bytes)});
    m_pieces.remove(key);
}

// Returns a copy, and for a multipart object joins the pieces anew on each call; objectSize()
// avoids that work.
std::optional<ObjectStorage::StoredObject> ObjectStorage::object(const QString &key) const
{
    auto it = m_objects.constFind(key);
    if (it == m_objects.cend())
        return std::nullopt;
    StoredObject stored = *it;
    if (auto pieces = m_pieces.constFind(key); pieces != m_pieces.cend()) {
        qsizetype length = 0;
        for (const QByteArray &piece : *pieces)
            length += piece.size();
        // The total is summed first so that the appends need not regrow the buffer.
        stored.bytes.reserve(length);
        for (const QByteArray &piece : *pieces)
            stored.bytes.append(piece);
    }
    return stored;
}

std::optional<qint64> ObjectStorage::objectSize(const QString &key) const
{
    auto it = m_objects.constFind(key);
    if (it == m_objects.cend())
        return std::nullopt;
    qint64 length = it->bytes.size();
    // An object stored whole has no pieces and one made from parts has no bytes of its own, so the
    // sum is right for both.
    for (const QByteArray &piece : m_pieces.value(key))
        length += piece.size();
    return length;
}

std::optional<ObjectStorage::StoredObject> ObjectStorage::part(const QString &uploadId,
                                                               int partNumber) const
{
    auto it = m_parts.constFind(partId(uploadId, partNumber));
    if (it == m_parts.cend())
        return std::nullopt;
    return *it;
}

// Scans the parts of all uploads and reads the number after the prefix: "upload-1#12" gives 12.
QMap<int, ObjectStorage::StoredObject> ObjectStorage::parts(const QString &uploadId) const
{
    QMap<int, StoredObject> result;
    const QString prefix = uploadId + QLatin1Char('#');
    for (auto it = m_parts.cbegin(); it != m_parts.cend(); ++it) {
        if (it.key().startsWith(prefix))
            result.insert(it.key().mid(prefix.size()).toInt(), it.value());
    }
    return result;
}

QString ObjectStorage::startMultipart(const QString &key)
{
    // The first identifier is "upload-1". clear() does not reset the serial, so later identifiers
    // do not repeat earlier ones.
    const QString uploadId = QStringLiteral("upload-%1").arg(++m_uploadSerial);
    m_uploads.insert(uploadId, key);
    return uploadId;
}

// Checks the whole list before changing anything, so after an error the upload and its parts are
// still there for another try. The list is neither sorted nor checked for gaps.
QString ObjectStorage::completeMultipart(const QString &uploadId,
                                         const QList<QPair<int, QByteArray>> &partEtags)
{
    auto upload = m_uploads.constFind(uploadId);
    if (upload == m_uploads.cend())
        return QStringLiteral("No multipart upload %1").arg(uploadId);
    QList<QByteArray> pieces;
    // As S3 does: the object's ETag is the MD5 of the parts' MD5s and the
    // number of parts, so completing hashes no byte of the object again.
    QCryptographicHash digests(QCryptographicHash::Md5);
    for (const auto &[number, etag] : partEtags) {
        auto stored = part(uploadId, number);
        if (!stored)
            return QStringLiteral("Part %1 was not uploaded").arg(number);
        if (stored->etag != etag)
            return QStringLiteral("Part %1 has ETag %2, not %3")
                .arg(QString::number(number), QString::fromLatin1(stored->etag), QString::fromLatin1(etag));
        // The digest runs over the raw 16 bytes of each MD5, not its hex text: two parts feed in
        // 32 bytes, and the ETag ends in "-2".
        digests.addData(QByteArray::fromHex(stored->etag.mid(1, stored->etag.size() - 2)));
        pieces.append(stored->bytes);
    }
    StoredObject joined;
    joined.etag = partEtags.isEmpty()
        ? etagOf(QByteArray())
        : '"' + digests.result().toHex() + '-' + QByteArray::number(partEtags.size()) + '"';
    // Replaces an object already stored under the key, and the next insert replaces its pieces
    // too.
    m_objects.insert(*upload, joined);
    // Kept as the parts that make it up; joined when the object is read.
    m_pieces.insert(*upload, pieces);
    const QString prefix = uploadId + QLatin1Char('#');
    // Parts that were uploaded but not listed go as well. The joined pieces stay valid, as the
    // list holds its own QByteArray values.
    m_parts.removeIf([&](const auto &entry) { return entry.key().startsWith(prefix); });
    m_uploads.remove(uploadId);
    return {};
}

void ObjectStorage::setPartSwitch(const QString &uploadId, int partNumber, PartSwitch partSwitch)
{
    // put() applies a switch before counting it down, so one with a count of 0 would still act
    // once.
    if (partSwitch.times <= 0)
        return;
    // One switch is kept per part: failPart() followed by slowPart() leaves just the delay. The
    // upload need not exist yet.
    m_partSwitches.insert(partId(uploadId, partNumber), partSwitch);
}

void ObjectStorage::failPart(const QString &uploadId, int partNumber, int status, int times)
{
    PartSwitch partSwitch;
    partSwitch.status = status;
    partSwitch.times = times;
    setPartSwitch(uploadId, partNumber, partSwitch);
}

void ObjectStorage::slowPart(const QString &uploadId, int partNumber, int delayMs, int times)
{
    PartSwitch partSwitch;
    partSwitch.delayMs = delayMs;
    partSwitch.times = times;
    setPartSwitch(uploadId, partNumber, partSwitch);
}

void ObjectStorage::setObjectSwitch(const QString &key, PartSwitch objectSwitch)
{
    if (objectSwitch.times <= 0)
        return;
    // Replaces a switch already set for the key, so a failure and a delay together need one
    // PartSwitch with both fields.
    m_objectSwitches.insert(key, objectSwitch);
}

void ObjectStorage::failObject(const QString &key, int status, int times)
{
    PartSwitch objectSwitch;
    objectSwitch.status = status;
    objectSwitch.times = times;
    setObjectSwitch(key, objectSwitch);
}

void ObjectStorage::slowObject(const QString &key, int delayMs, int times)
{
    PartSwitch objectSwitch;
    objectSwitch.delayMs = delayMs;
    objectSwitch.times = times;
    setObjectSwitch(key, objectSwitch);
}

qint64 ObjectStorage::now() const
{
    // Falls back to the system clock until setNow() is given a function.
    return m_now ? m_now() : QDateTime::currentSecsSinceEpoch();
}

// Drops data and pending switches, but keeps the clock from setNow() and the upload serial.
void ObjectStorage::clear()
{
    m_objectSwitches.clear();
    m_objects.clear();
    m_pieces.clear();
    m_parts.clear();
    m_uploads.clear();
    m_partSwitches.clear();
}

} // namespace kestrum::standin
