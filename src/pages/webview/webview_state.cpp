/*
 * Holds the state of the web page and decides which addresses it may open. setUrl checks the
 * address and stores it; browser() builds the view's component on demand, and attachBrowser links
 * a created view to this object. From then on the view reports its load status and asks about
 * navigation requests through the handlers in its QML text.
 */
#include "pages/webview/webview_state.h"

#include "app/app_config.h"
#include "app/device_type_detector.h"
#include "core/logging.h"
#include "os/web_engine_start.h"

#include <QQmlEngine>
#include <QMetaObject>

namespace kestrum {

WebviewState::WebviewState(QObject *parent)
    : core::Notifier<WebviewUIModel>(core::Scope::App, WebviewUIModel::getDefault(), parent)
{
}

void WebviewState::setUrl(const QString &url)
{
    // An empty address goes on even when it equals the stored one, so it still ends in the failed
    // state below.
    if (state().url == url && !url.isEmpty())
        return;
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    WebviewUIModel next = state();
    next.url = url;
    // `url` keeps the text as given, while pageUrl is set only for an allowed address;
    // attachBrowser hands over pageUrl.
    next.pageUrl = allowsNavigation(parsed) ? parsed : QUrl();
    if (!next.pageUrl.isValid()) {
        // Nothing will load: no overlay that would never go away.
        qCWarning(lcApp) << "the web page refuses an address that is not https";
        next.isLoading = false;
        next.loadFailed = true;
    }
    setState(std::move(next));
}

QQmlComponent *WebviewState::browser()
{
    // A component that failed to build is kept too, so later calls return it without another
    // attempt.
    if (m_browser)
        return m_browser;
    // There is an engine only when this object belongs to a QML context; without one nothing is
    // stored, and a later call can try again.
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return nullptr;
    // Made here so that only this page loads the browser engine's QML types.
    os::prepareWebEngine();
    m_browser = new QQmlComponent(engine, this);
    m_browser->setData("import QtQml\n"
                       "import QtWebEngine\n"
                       "WebEngineView {\n"
                       "    property QtObject pageState\n"
                       "    objectName: 'webviewBrowser'\n"
                       "    backgroundColor: 'transparent'\n"
                       "    onLoadingChanged: (info) => pageState.setLoadStatus(info.status)\n"
                       "    onNavigationRequested: (request) => pageState.decideNavigation(request)\n"
                       "}\n",
                       QUrl(QStringLiteral("qrc:/Kestrum/pages/webview/WebviewBrowser.qml")));
    if (m_browser->isError())
        qCWarning(lcApp) << "the web page's browser view is not available:" << m_browser->errorString();
    return m_browser;
}

void WebviewState::attachBrowser(QObject *view)
{
    if (!view)
        return;
    // Set before the url, because setting the url starts the load, and the view's handlers call
    // into pageState.
    view->setProperty("pageState", QVariant::fromValue<QObject *>(this));
    view->setProperty("url", state().pageUrl);
}

QSizeF WebviewState::backIconSize(qreal wUnit, qreal hUnit)
{
    if (DeviceTypeDetector::instance().isDesktop())
        return QSizeF(28, 24);
    return QSizeF(16 * wUnit, 20 * hUnit);
}

void WebviewState::setLoadStatus(int status)
{
    update([status](WebviewUIModel &model) {
        // Any status other than these two, such as a finished or stopped load, clears both flags.
        model.isLoading = status == LoadStarted;
        model.loadFailed = status == LoadFailed;
    });
}

bool WebviewState::allowsNavigation(const QUrl &url)
{
    // A url without a host is refused whatever its scheme, which covers "about:blank" and "data:"
    // addresses.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    // Plain http only for a service on this machine, and never in the
    // production profile.
    return scheme == QLatin1String("http") && Env::isLoopbackHost(url.host()) && !AppConfig::I().env().isProduction();
}

void WebviewState::decideNavigation(QObject *request)
{
    if (!request)
        return;
    const bool allowed = allowsNavigation(request->property("url").toUrl());
    // Called by name, since the request arrives as a plain QObject from QML.
    QMetaObject::invokeMethod(request, allowed ? "accept" : "reject");
}

} // namespace kestrum
