#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

namespace kestrum {

// The argument of the "/webview" route: the page's address and the title
// shown in its title bar.
struct WebViewDataModel {
    Q_GADGET
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString title MEMBER title)
public:
    QString url;
    QString title;

    // Reads a WebViewDataModel or a map with "url" and "title".
    static WebViewDataModel from(const QVariant &arguments);
    bool operator==(const WebViewDataModel &) const = default;
};

} // namespace kestrum
