#pragma once

#include "core/notifier.h"
#include "pages/webview/webview_ui_model.h"

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <qqmlintegration.h>

namespace kestrum {

// The state of the in-application web page: which address it shows, whether
// a page is loading, and which navigations it allows. Only https pages are
// shown (plain http only from this machine, for a local service, and not in
// the production profile); every other scheme (file, data, javascript,
// custom schemes) is refused, for the first address as for every navigation.
// The QML tools cannot follow a template base: they are shown the
// non-template one, which holds every signal and property QML reaches.
#ifdef Q_MOC_RUN
class WebviewState : public kestrum::core::NotifierBase {
#else
class WebviewState : public core::Notifier<WebviewUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::WebviewUIModel state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY stateChanged)
    // The address to load; empty when `url` is not one the page shows.
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY stateChanged)
    Q_PROPERTY(bool showsWebView READ showsWebView NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY stateChanged)
    // The browser view, for the page's Loader (made only when first asked).
    Q_PROPERTY(QQmlComponent *browser READ browser CONSTANT)

public:
    // The browser's loading statuses (the values of the engine's
    // WebEngineLoadingInfo.status).
    enum LoadStatus { LoadStarted = 0, LoadStopped = 1, LoadSucceeded = 2, LoadFailed = 3 };
    Q_ENUM(LoadStatus)

    explicit WebviewState(QObject *parent = nullptr);

    QString url() const { return state().url; }
    void setUrl(const QString &url);
    QUrl pageUrl() const { return state().pageUrl; }
    bool showsWebView() const { return state().pageUrl.isValid(); }
    bool isLoading() const { return state().isLoading; }
    bool loadFailed() const { return state().loadFailed; }
    // The back icon: 28 by 24 on the desktop, 16 by 20 design units (of
    // the given sizes) on handhelds.
    Q_INVOKABLE static QSizeF backIconSize(qreal wUnit, qreal hUnit);

    // The browser view is made from text at first use, so the browser
    // engine's libraries load only when a web page is first shown.
    QQmlComponent *browser();
    // Points the created browser view at the page and follows its loading
    // and navigation.
    Q_INVOKABLE void attachBrowser(QObject *view);

    // The loading state follows the web view: a started page shows the
    // overlay; a finished, stopped or failed one hides it.
    Q_INVOKABLE void setLoadStatus(int status);
    Q_INVOKABLE static bool allowsNavigation(const QUrl &url);
    // Accepts a navigation request of the browser (its `url`, `accept()`
    // and `reject()`) to the addresses the page shows and rejects the rest.
    Q_INVOKABLE void decideNavigation(QObject *request);

private:
    QPointer<QQmlComponent> m_browser;
};

} // namespace kestrum
