#pragma once

// The web view a preview shows its pages in, on both layouts: no scripts,
// no plug-ins, no files and nothing remote; it loads its own page once and
// follows no link itself. The view reports to a `pageState` object with
// pageLoadStatus(status, description, url) and decidePageNavigation(request).

#include <QString>
#include <QUrl>

#include <optional>

class QObject;
class QQmlComponent;
class QQmlEngine;

namespace kestrum::preview {

// The view's component, made in `engine` and owned by `owner`; null when
// the web engine is not available.
QQmlComponent *makeLockedPageBrowser(QQmlEngine *engine, QObject *owner);

// Writes `html` beside the cached copy `localPath` (a page may be larger
// than the view takes as text) and gives its address. Throws
// std::runtime_error when it cannot be written.
QUrl writePageBeside(const QString &localPath, const QString &html);

// A view of the component was made: it reports to `pageState` and shows
// the page at `pageUrl`.
void attachLockedPage(QObject *view, QObject *pageState, const QUrl &pageUrl);

// Whether the view's `url` is the page at `pageUrl`: the load reports of
// refused navigations (a link) are not the page's.
bool isOwnPage(const QUrl &url, const QUrl &pageUrl);

// What to do with one navigation request of the view: the page itself
// loads once (`loadedOnce` is set then), everything else is refused. Gives
// the address of a link the person clicked in the main frame, for the
// caller to open outside when it is safe to.
std::optional<QUrl> decideLockedNavigation(QObject *request, const QUrl &pageUrl, bool &loadedOnce);

} // namespace kestrum::preview
