#pragma once

// The web view a preview shows its pages in, on both layouts: no scripts,
// no plug-ins, no files and nothing remote; it loads its own page once and
// follows no link itself. The view reports to a `pageState` object with
// loadStatus(status, description, url) and decideNavigation(request).

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <QUrl>
#include <qqmlintegration.h>

#include <optional>

class QQmlEngine;

namespace kestrum::preview {

// The page of one preview: the component of its locked web view (made at
// first use, so a preview without a page never starts the browser), the
// page the view shows and what the view reports of it. Its owner, a
// preview's state made in QML, is its parent.
class LockedPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The page of a preview's state")
    Q_PROPERTY(QQmlComponent *browser READ browser CONSTANT)

public:
    explicit LockedPage(QObject *parent = nullptr);

    QQmlComponent *browser();
    // A view of `browser` was made: it shows the page.
    Q_INVOKABLE void attach(QObject *view);
    // The view shows `url` from now on, loaded afresh.
    void show(const QUrl &url);
    QUrl url() const { return m_url; }

    // The view's load status (the engine's values: 0 started, 2 succeeded,
    // 3 failed); reports of anything but the page are not the page's.
    Q_INVOKABLE void loadStatus(int status, const QString &description, const QUrl &url);
    // The view's navigation requests: the page itself loads once, nothing
    // else is followed.
    Q_INVOKABLE void decideNavigation(QObject *request);

Q_SIGNALS:
    void loaded();
    // The page did not load. The engine's text is not passed on: it may
    // name addresses.
    void failed();
    // A link the person clicked in the page, for the owner to open outside
    // when it is safe to.
    void linkClicked(const QUrl &url);

private:
    QPointer<QQmlComponent> m_browser;
    QPointer<QObject> m_view;
    QUrl m_url;
    bool m_loadedOnce = false;
};

// The view's component, made in `engine` and owned by `owner`; null when
// the web engine is not available.
QQmlComponent *makeLockedPageBrowser(QQmlEngine *engine, QObject *owner);

// Writes `html` beside the cached copy `localPath` (a page may be larger
// than the view takes as text), as the copy's page `name`, and gives its
// address. Throws std::runtime_error when it cannot be written.
QUrl writePageBeside(const QString &localPath, const QString &html, const QString &name = QStringLiteral("page"));

// Whether the view's `url` is the page at `pageUrl`: the load reports of
// refused navigations (a link) are not the page's.
bool isOwnPage(const QUrl &url, const QUrl &pageUrl);

// What to do with one navigation request of the view: the page itself
// loads once (`loadedOnce` is set then), everything else is refused. Gives
// the address of a link the person clicked in the main frame, for the
// caller to open outside when it is safe to.
std::optional<QUrl> decideLockedNavigation(QObject *request, const QUrl &pageUrl, bool &loadedOnce);

} // namespace kestrum::preview
