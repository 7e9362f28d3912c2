/*
 * Builds the web view component and drives the one local page shown in it. writePageBeside puts
 * HTML on disk and gives its file address; show keeps that address in m_url and hands it to the
 * view, and attach does the same for a view made later. The view's inline QML reports back through
 * its pageState property, loads to loadStatus and navigations to decideNavigation, and both judge
 * an address against m_url with isOwnPage. m_loadedOnce ties them together: show and attach clear
 * it, and the first accepted load sets it.
 */
#include "pages/file_preview/locked_page.h"

#include "app/storage/cache_folders.h"
#include "app/theme/app_fonts.h"
#include "core/container.h"
#include "core/logging.h"
#include "os/private_files.h"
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
    // The pages name the app's own family: the engine finds it by the
    // system's font configuration.
    if (core::Container *container = core::Container::of(engine))
        AppFonts::shareWithWebViews(storage::webFontFolder(container->platform()));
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
                       "    onLoadingChanged: (info) => pageState.loadStatus(info.status, info.errorString, info.url)\n"
                       "    onNavigationRequested: (request) => pageState.decideNavigation(request)\n"
                       "}\n",
                       QUrl(QStringLiteral("qrc:/Kestrum/pages/file_preview/PreviewPageBrowser.qml")));
    if (component->isError())
        qCWarning(lcApp) << "the preview's page view is not available:" << component->errorString();
    return component;
}

QUrl writePageBeside(const QString &localPath, const QString &html, const QString &name)
{
    // The page keeps the copy's full name, so "a.docx" with the name "page" becomes
    // "a.docx.page.html" and cannot clash with the page of "a.pdf".
    const QString pagePath = localPath + u'.' + name + QStringLiteral(".html");
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves an
    // earlier page of the same name untouched.
    QSaveFile out(pagePath);
    // As private as the cached copy it is made from.
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(platform::private_files::kFilePermissions)
        || out.write(html.toUtf8()) < 0 || !out.commit())
        throw std::runtime_error("the document page cannot be written");
    return QUrl::fromLocalFile(pagePath);
}

LockedPage::LockedPage(QObject *parent)
    : QObject(parent)
{
}

QQmlComponent *LockedPage::browser()
{
    // The engine is looked up through the parent, since this object is made in C++ and may have
    // none of its own. Without an engine the result is null and the next call tries again.
    if (!m_browser)
        m_browser = makeLockedPageBrowser(qmlEngine(parent() ? parent() : this), this);
    return m_browser;
}

void LockedPage::attach(QObject *view)
{
    if (!view)
        return;
    // Held as a QPointer: once the view is destroyed, show only stores the address.
    m_view = view;
    m_loadedOnce = false;
    // Set before the url, because a change of url starts a load whose handlers call pageState.
    view->setProperty("pageState", QVariant::fromValue<QObject *>(this));
    view->setProperty("url", m_url);
}

void LockedPage::show(const QUrl &url)
{
    // The address and the cleared flag must be in place before the view gets the url: the
    // navigation this starts is checked against both, and would be rejected with old values.
    m_url = url;
    m_loadedOnce = false;
    if (m_view)
        m_view->setProperty("url", url);
}

void LockedPage::loadStatus(int status, const QString &description, const QUrl &url)
{
    Q_UNUSED(description);
    if (!isOwnPage(url, m_url))
        return;
    constexpr int kSucceeded = 2;
    constexpr int kFailed = 3;
    if (status == kSucceeded) {
        Q_EMIT loaded();
    } else if (status == kFailed) {
        qCDebug(lcState) << "WebView Error: the page did not load";
        Q_EMIT failed();
    }
}

void LockedPage::decideNavigation(QObject *request)
{
    if (const std::optional<QUrl> link = decideLockedNavigation(request, m_url, m_loadedOnce))
        Q_EMIT linkClicked(*link);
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
    // Only the first main-frame request for the page passes; a later one for the same address,
    // such as a link to itself, is rejected like the rest.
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
