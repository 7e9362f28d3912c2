#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <qqmlintegration.h>

namespace kestrum {

// The state of the in-application web page.
struct WebviewUIModel {
    Q_GADGET
    QML_VALUE_TYPE(webviewUIModel)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QUrl pageUrl MEMBER pageUrl)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool loadFailed MEMBER loadFailed)
public:
    QString url; // the address as given
    QUrl pageUrl; // the address to load; empty when `url` is not http(s)
    bool isLoading = true; // a page loads: the overlay shows
    bool loadFailed = false;

    static WebviewUIModel getDefault() { return {}; }
    bool operator==(const WebviewUIModel &) const = default;
};

} // namespace kestrum
