#include "standin/routes.h"

#include "standin/server.h"

#include <QBuffer>
#include <QCache>
#include <QCryptographicHash>
#include <QImage>
#include <QMutex>
#include <QPainter>

namespace kestrum::standin {

namespace {

// A 96 x 96 PNG in a colour of its own name, with a light band across it.
QByteArray paintPicture(const QString &name)
{
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    QImage image(96, 96, QImage::Format_RGB32);
    image.fill(QColor(quint8(hash[0]) / 2 + 64, quint8(hash[1]) / 2 + 64, quint8(hash[2]) / 2 + 64));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 36, 96, 24), QColor(255, 255, 255, 90));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The picture of a name, made once (of the last few thousand names): a
// service keeps its pictures stored rather than drawing and compressing one
// for each request.
QByteArray pictureFor(const QString &name)
{
    static QMutex mutex;
    static QCache<QString, QByteArray> made(4096);
    QMutexLocker lock(&mutex);
    if (const QByteArray *bytes = made.object(name))
        return *bytes;
    const QByteArray bytes = paintPicture(name);
    made.insert(name, new QByteArray(bytes));
    return bytes;
}

} // namespace

// Pictures for avatars and logos: "/images/<name>.png" is a small picture
// of its own colour; "broken.png" is not a picture, "huge.png" is a 21 MB
// body, "missing.png" is 404 and names starting with "slow-" arrive after
// two seconds.
void registerImageRoutes(Server &server)
{
    server.route("GET", QStringLiteral("/images/:name"), [](const Request &request) {
        const QString name = request.param(QStringLiteral("name"));
        if (name == u"missing.png")
            return Response::error(404, QStringLiteral("no such picture"));
        if (name == u"broken.png")
            return Response::raw("this is not a picture", "image/png");
        if (name == u"huge.png")
            return Response::raw(QByteArray(21 * 1024 * 1024, '\0'), "image/png");
        Response response = Response::raw(pictureFor(name), "image/png");
        if (name.startsWith(u"slow-"))
            response.delayMs = 2000;
        return response;
    });

    // Favicons of web sources, by host: "/s2/favicons?domain=<host>&sz=32"
    // is a small picture of the host's own colour.
    server.route("GET", QStringLiteral("/s2/favicons"), [](const Request &request) {
        const QString domain = request.queryValue(QStringLiteral("domain"));
        if (domain.isEmpty())
            return Response::error(400, QStringLiteral("domain is required"));
        return Response::raw(pictureFor(domain), "image/png");
    });
}

KESTRUM_STANDIN_ROUTES(images, registerImageRoutes)

} // namespace kestrum::standin
