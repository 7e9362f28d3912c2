#pragma once

#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QString>

namespace kestrum {

namespace core {
class Container;
}

namespace sources {

// "image://favicon/<host>": the icon of a web site from the profile's
// favicon service, asked by the site's host alone ("domain" and "sz=32").
// A favicon is fetched as a favicon, never as a picture of content: the
// favicon service is none of the service's own addresses, so a picture an
// answer names there does not load by itself, and what goes to the favicon
// service is a host name and a size, nothing else.
class FaviconImageProvider : public QQuickAsyncImageProvider {
public:
    explicit FaviconImageProvider(core::Container &container)
        : m_container(&container)
    {
    }
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // The Image source of the favicon of `host`; empty for a text that is
    // no host name.
    static QString sourceOf(const QString &host);
    // Whether `host` is a host name as the favicon service is asked for one
    // (letters, digits, "-" and "." in its ASCII form).
    static bool isHostName(const QString &host);

private:
    QPointer<core::Container> m_container;
};

} // namespace sources
} // namespace kestrum
