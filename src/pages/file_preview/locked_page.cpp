#include "pages/file_preview/locked_page.h"

#include "core/logging.h"
#include "os/web_engine_start.h"

#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSaveFile>
#include <QVariant>

#include <stdexcept>

namespace kestrum::preview {

QQmlComponent *makeLockedPageBrowser(QQmlEngine *engine, QObject *owner)
{
    if (!engine)
        return nullptr;
    os::prepareWebEngine();
    auto *component = new QQmlComponent(engine, owner);
    component->setData("import QtQml\n"
                       "import QtWebEngine\n"
                       "WebEngineView {\n"
                       "    property QtObject pageState\n"
                       "    objectName: 'filePreviewPageBrowser'\n"
                       "    settings.javascriptEnabled: false\n"
                       "    settings.localContentCanAccessRemoteUrls: false\n"
                       "    settings.localContentCanAccessFileUrls: false\n"
                       "    settings.pluginsEnabled: false\n"
                       "    onLoadingChanged: (info) => pageState.pageLoadStatus(info.status, info.errorString, info.url)\n"
                       "    onNavigationRequested: (request) => pageState.decidePageNavigation(request)\n"
                       "}\n",
                       QUrl(QStringLiteral("qrc:/Kestrum/pages/file_preview/PreviewPageBrowser.qml")));
    if (component->isError())
        qCWarning(lcApp) << "the preview's page view is not available:" << component->errorString();
    return component;
}

QUrl writePageBeside(const QString &localPath, const QString &html)
{
    const QString pagePath = localPath + QStringLiteral(".page.html");
    QSaveFile out(pagePath);
    if (!out.open(QIODevice::WriteOnly) || out.write(html.toUtf8()) < 0 || !out.commit())
        throw std::runtime_error("the document page cannot be written");
    return QUrl::fromLocalFile(pagePath);
}

void attachLockedPage(QObject *view, QObject *pageState, const QUrl &pageUrl)
{
    view->setProperty("pageState", QVariant::fromValue(pageState));
    view->setProperty("url", pageUrl);
}

bool isOwnPage(const QUrl &url, const QUrl &pageUrl)
{
    // The engine hands the address back in its own encoding: compared as
    // decoded paths, a page of a file with spaces or Korean in its name
    // is still its own.
    return url.isLocalFile() && pageUrl.isLocalFile() && url.toLocalFile() == pageUrl.toLocalFile();
}

std::optional<QUrl> decideLockedNavigation(QObject *request, const QUrl &pageUrl, bool &loadedOnce)
{
    if (!request)
        return std::nullopt;
    const QUrl url = request->property("url").toUrl();
    const bool mainFrame = request->property("isMainFrame").toBool();
    if (mainFrame && !loadedOnce && isOwnPage(url, pageUrl)) {
        loadedOnce = true;
        QMetaObject::invokeMethod(request, "accept");
        return std::nullopt;
    }
    QMetaObject::invokeMethod(request, "reject");
    // A page that moves on by itself opens nothing.
    constexpr int kLinkClicked = 0;
    if (mainFrame && request->property("navigationType").toInt() == kLinkClicked)
        return url;
    return std::nullopt;
}

} // namespace kestrum::preview
