#pragma once

// The handheld canvas list's own state over the workspace's canvas list
// (CanvasListPageProvider): the search typed (sent half a second after the
// last key, at once when emptied), pulling to refresh, further pages near
// the end, and a new blank canvas (one at a time) that opens as soon as the
// service made it. Which of skeleton, error, empty view or list shows, and
// what each row says, are decided here.

#include "core/notifier.h"

#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

class CanvasListPageProvider;
namespace core {
class ClockTimer;
}

struct CanvasListScreenUIModel {
    QString searchText;
    bool searching = false;
    bool creating = false;
    bool refreshing = false;
    bool animateEntrance = true;

    static CanvasListScreenUIModel getDefault() { return {}; }
    bool operator==(const CanvasListScreenUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class CanvasListScreenState : public kestrum::core::NotifierBase {
#else
class CanvasListScreenState : public core::Notifier<CanvasListScreenUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY stateChanged)
    Q_PROPERTY(bool creating READ creating NOTIFY stateChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
    // "skeleton", "error", "empty" or "list".
    Q_PROPERTY(QString content READ content NOTIFY stateChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY stateChanged)
    Q_PROPERTY(QString emptySubtitle READ emptySubtitle NOTIFY stateChanged)
    // Each: id, externalId, title, draft, processing, animated.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
public:
    static constexpr int kSearchDelayMs = 500;
    static constexpr int kAnimatedRows = 8;
    // Further pages load when the list is this close to its end.
    static constexpr qreal kLoadMoreDistance = 200;

    explicit CanvasListScreenState(QObject *parent = nullptr);
    explicit CanvasListScreenState(core::Container &container, QObject *parent = nullptr);
    ~CanvasListScreenState() override;

    QString searchText() const { return state().searchText; }
    bool searching() const { return state().searching; }
    bool creating() const { return state().creating; }
    bool refreshing() const { return state().refreshing; }
    bool loadingMore() const;
    QString content() const;
    QString countText() const;
    QString errorText() const;
    QString emptyTitle() const;
    QString emptySubtitle() const;
    QVariantList rows() const;

    Q_INVOKABLE void typed(const QString &text);
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void pulled();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void scrolled(qreal offset, qreal maximumOffset);
    Q_INVOKABLE void createCanvas();
    // The canvas opened for a new canvas closed: the list comes again.
    Q_INVOKABLE void newCanvasClosed();

Q_SIGNALS:
    // Open the canvas screen for this canvas (a new one when `created`).
    void openCanvas(const QString &externalId, const QString &title, bool created);

protected:
    void started() override;

private:
    CanvasListPageProvider &list() const;
    QCoro::Task<void> searchNow(QString text);
    QCoro::Task<void> refreshNow();
    QCoro::Task<void> create();

    std::unique_ptr<core::ClockTimer> m_debounce;
    core::Lane m_search;
    core::Lane m_refresh;
    core::Lane m_create;
};

} // namespace kestrum
