#pragma once

// The handheld canvas list: the canvas list of both layouts
// (CanvasListState) with the search sent as typed, pulling to refresh,
// further pages 200 points before the end, and a new blank canvas that
// opens as soon as the service made it. Which of skeleton, error, empty view
// or list shows, and what each row says, are decided here.

#include "pages/canvas/canvas_list_state.h"

#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>


namespace kestrum {

// What only the handheld list shows.
struct CanvasListScreenView {
    bool refreshing = false;
    bool animateEntrance = true;

    bool operator==(const CanvasListScreenView &) const = default;
};

// The base is named in full: the QML type tools look it up by that name.
class CanvasListScreenState : public kestrum::CanvasListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    // "skeleton", "error", "empty" or "list".
    Q_PROPERTY(QString content READ content NOTIFY stateChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY stateChanged)
    Q_PROPERTY(QString emptySubtitle READ emptySubtitle NOTIFY stateChanged)
    // Each: id, externalId, title, draft, processing, animated.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
public:
    static constexpr int kAnimatedRows = 8;
    // Further pages load when the list is this close to its end.
    static constexpr qreal kLoadMoreDistance = 200;

    explicit CanvasListScreenState(QObject *parent = nullptr);
    explicit CanvasListScreenState(core::Container &container, QObject *parent = nullptr);
    ~CanvasListScreenState() override;

    bool refreshing() const { return m_view.refreshing; }
    QString content() const;
    QString countText() const;
    QString errorText() const;
    QString emptyTitle() const;
    QString emptySubtitle() const;
    QVariantList rows() const;

    Q_INVOKABLE void typed(const QString &text) { setSearchText(text); }
    Q_INVOKABLE void pulled();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void scrolled(qreal offset, qreal maximumOffset);
    Q_INVOKABLE void createCanvas() { createNewCanvas(); }
    // The canvas opened for a new canvas closed: the list comes again.
    Q_INVOKABLE void newCanvasClosed();

Q_SIGNALS:
    // Open the canvas screen for this canvas (a new one when `created`).
    void openCanvas(const QString &externalId, const QString &title, bool created);

protected:
    void resetState() override;
    void searchAsked() override;

private:
    void tellOutcomes();

    CanvasListScreenView m_view;
    core::Lane m_refresh;
};

} // namespace kestrum
