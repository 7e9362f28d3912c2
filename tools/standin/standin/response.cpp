/*
 * Builds the answers that handlers return and the byte pieces that streamed answers are made of.
 * The factories each fill a fresh Response, which withHeader() can extend in a chain. The sse
 * functions frame single events, while the split functions cut finished bytes at chosen places.
 */
#include "standin/response.h"

#include <algorithm>

namespace kestrum::standin {

Response Response::json(const Json &value, int status)
{
    Response response;
    response.status = status;
    // dump() throws on a string that is not valid UTF-8; inside a handler, Server::answer() makes
    // that a 500.
    response.body = QByteArray::fromStdString(value.dump());
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")));
    return response;
}

Response Response::raw(QByteArray body, QByteArray contentType, int status)
{
    Response response;
    response.status = status;
    response.body = std::move(body);
    if (!contentType.isEmpty())
        response.headers.append(qMakePair(QByteArray("Content-Type"), std::move(contentType)));
    return response;
}

Response Response::empty(int status)
{
    Response response;
    response.status = status;
    return response;
}

Response Response::error(int status, const QString &message)
{
    return json(Json{{"statusCode", status}, {"message", message.toStdString()}}, status);
}

Response Response::streamed(QList<QByteArray> pieces, StreamOptions options, QByteArray contentType)
{
    Response response;
    // Setting the pieces, even to an empty list, is what makes isStreamed() true; body stays
    // empty.
    response.pieces = std::move(pieces);
    response.stream = options;
    response.headers.append(qMakePair(QByteArray("Content-Type"), std::move(contentType)));
    response.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("no-cache")));
    return response;
}

Response Response::dropped()
{
    Response response;
    response.dropConnection = true;
    return response;
}

Response &Response::withHeader(QByteArray name, QByteArray value)
{
    // Appends without replacing: a second Content-Type is kept in the list, but header() still
    // returns the first.
    headers.append(qMakePair(std::move(name), std::move(value)));
    return *this;
}

QByteArray Response::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QByteArray sseData(const Json &event)
{
    // Compact JSON escapes line breaks inside strings, so the event fits on one data line.
    return sseDataRaw(QByteArray::fromStdString(event.dump()));
}

QByteArray sseDataRaw(QByteArrayView payload)
{
    QByteArray line("data: ");
    line.append(payload);
    line.append("\n\n");
    return line;
}

QList<QByteArray> splitEvery(const QByteArray &bytes, int n)
{
    QList<QByteArray> pieces;
    // A step of zero would never advance the loop below, so the bytes stay whole, as one piece.
    if (n <= 0) {
        pieces.append(bytes);
        return pieces;
    }
    // 10 bytes with n = 4 give pieces of 4, 4 and 2; empty input gives no pieces.
    for (qsizetype at = 0; at < bytes.size(); at += n)
        pieces.append(bytes.mid(at, n));
    return pieces;
}

QList<QByteArray> splitAt(const QByteArray &bytes, QList<qsizetype> offsets)
{
    std::sort(offsets.begin(), offsets.end());
    QList<QByteArray> pieces;
    qsizetype from = 0;
    for (qsizetype offset : offsets) {
        // With 10 bytes and offsets 7, 3, 3, 12, the sorted order cuts at 3, skips the repeat,
        // cuts at 7 and skips 12, leaving pieces of 3, 4 and 3 bytes. Skipping by "<= from" relies
        // on the sort.
        if (offset <= from || offset >= bytes.size())
            continue;
        pieces.append(bytes.mid(from, offset - from));
        from = offset;
    }
    // The tail is added in every case, so empty input gives one empty piece.
    pieces.append(bytes.mid(from));
    return pieces;
}

} // namespace kestrum::standin
