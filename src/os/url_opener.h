#pragma once

#include "os/platform_service.h"

#include <QUrl>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum::platform {

// Opens addresses in the system browser and files with their default
// application.
class UrlOpener : public PlatformService {
public:
    QString name() const override { return QStringLiteral("URL opener"); }
    bool isAvailable() const override { return true; }

    // Opens a link that came with content (an answer, a message, a source).
    // Only http, https and mailto are opened; anything else is refused and
    // false is returned. A mail link keeps its addresses and only the
    // subject, body, cc and bcc fields (see safeExternalLink).
    bool openExternalLink(const QUrl &url);
    static bool isAllowedExternalLink(const QUrl &url);
    // What is handed to the desktop for an allowed link: a web address as it
    // is; a mail link with its addresses and only its subject, body, cc and
    // bcc fields, so that content cannot ask the mail program to attach a
    // file or set other headers.
    static QUrl safeExternalLink(const QUrl &url);
    // Opens a page the person has to act on in the browser (same schemes),
    // and tells whether that failed: false as soon as it is known that no
    // browser will show it.
    virtual QCoro::Task<bool> openInBrowser(QUrl url);

    // Opens a local file with the application the desktop associates with it.
    bool openLocalFile(const QString &path);

protected:
    // The one place that hands an address to the desktop.
    virtual bool open(const QUrl &url);
};

} // namespace kestrum::platform
