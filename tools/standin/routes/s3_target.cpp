#include "routes/s3_target.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace kestrum::standin::s3 {

namespace {

constexpr int kWaitMs = 15000;

QString pathOf(const Target &target, const QString &key)
{
    QStringList segments{QString::fromLatin1(QUrl::toPercentEncoding(target.bucket))};
    for (const QString &segment : key.split(QLatin1Char('/')))
        segments << QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return QLatin1Char('/') + segments.join(QLatin1Char('/'));
}

// One request on its own connection, closed after the answer.
Answer send(const Target &target, const QByteArray &method, const QString &pathAndQuery, const QByteArray &body = {})
{
    Answer out;
    QTcpSocket socket;
    socket.connectToHost(target.endpoint.host(), quint16(target.endpoint.port(80)));
    if (!socket.waitForConnected(kWaitMs))
        return out;
    QByteArray request = method + ' ' + pathAndQuery.toUtf8() + " HTTP/1.1\r\n";
    request += "Host: " + target.endpoint.authority().toUtf8() + "\r\n";
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "Connection: close\r\n\r\n";
    request += body;
    socket.write(request);
    QByteArray received;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(kWaitMs))
        received += socket.readAll();
    received += socket.readAll();
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return out;
    const QList<QByteArray> lines = received.left(headEnd).split('\n');
    const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
    out.status = statusLine.value(1).toInt();
    for (qsizetype at = 1; at < lines.size(); ++at) {
        const qsizetype colon = lines[at].indexOf(':');
        if (colon > 0)
            out.headers.append({lines[at].left(colon).trimmed(), lines[at].mid(colon + 1).trimmed()});
    }
    out.body = received.mid(headEnd + 4);
    return out;
}

} // namespace

QByteArray Answer::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

std::optional<Target> targetOf(const Json &uploadData)
{
    const auto found = uploadData.find("s3");
    if (found == uploadData.end() || !found->is_object())
        return std::nullopt;
    Target target{QUrl(QString::fromStdString(found->value("endpoint", ""))),
                  QString::fromStdString(found->value("bucket", ""))};
    if (!target.endpoint.isValid() || target.bucket.isEmpty())
        return std::nullopt;
    return target;
}

QString objectUrl(const Target &target, const QString &key, const QString &uploadId, int partNumber)
{
    QString url = target.endpoint.toString(QUrl::StripTrailingSlash) + pathOf(target, key);
    if (!uploadId.isEmpty())
        url += QStringLiteral("?partNumber=%1&uploadId=%2")
                   .arg(QString::number(partNumber), QString::fromLatin1(QUrl::toPercentEncoding(uploadId)));
    return url;
}

QString createMultipart(const Target &target, const QString &key)
{
    const Answer answer = send(target, "POST", pathOf(target, key) + QStringLiteral("?uploads"));
    if (!answer.ok())
        return {};
    static const QRegularExpression uploadId(QStringLiteral("<UploadId>([^<]+)</UploadId>"));
    return uploadId.match(QString::fromUtf8(answer.body)).captured(1);
}

Answer completeMultipart(const Target &target, const QString &key, const QString &uploadId,
                         const QList<QPair<int, QByteArray>> &partEtags)
{
    QByteArray body = "<CompleteMultipartUpload>";
    for (const auto &[number, etag] : partEtags) {
        body += "<Part><PartNumber>" + QByteArray::number(number) + "</PartNumber><ETag>" + QString::fromLatin1(etag).toHtmlEscaped().toUtf8()
                + "</ETag></Part>";
    }
    body += "</CompleteMultipartUpload>";
    return send(target, "POST",
                pathOf(target, key) + QStringLiteral("?uploadId=")
                    + QString::fromLatin1(QUrl::toPercentEncoding(uploadId)),
                body);
}

Answer abortMultipart(const Target &target, const QString &key, const QString &uploadId)
{
    return send(target, "DELETE",
                pathOf(target, key) + QStringLiteral("?uploadId=")
                    + QString::fromLatin1(QUrl::toPercentEncoding(uploadId)));
}

std::optional<qint64> objectSize(const Target &target, const QString &key)
{
    const Answer answer = send(target, "HEAD", pathOf(target, key));
    if (answer.status != 200)
        return std::nullopt;
    return answer.header("Content-Length").toLongLong();
}

} // namespace kestrum::standin::s3
