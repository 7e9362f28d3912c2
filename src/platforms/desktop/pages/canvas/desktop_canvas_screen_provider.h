#pragma once

// The desktop canvas screen: the canvas list of both layouts
// (CanvasListState) with the search sent trimmed and its matches marked in
// the rows, the next page 100 px before the end, which canvas is open (a new
// blank canvas opens once listed) and the fullscreen flag. A canvas another
// screen asks for through the navigation state is taken over once.

#include "pages/canvas/canvas_list_state.h"
#include "platforms/desktop/pages/canvas/desktop_canvas_list_model.h"

#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// What only the desktop screen shows.
struct DesktopCanvasScreenView {
    QString selectedCanvasId;
    bool fullscreen = false;

    bool operator==(const DesktopCanvasScreenView &) const = default;
};

// The base is named in full: the QML type tools look it up by that name.
class DesktopCanvasScreenProvider : public kestrum::CanvasListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedCanvasId READ selectedCanvasId NOTIFY stateChanged)
    Q_PROPERTY(bool fullscreen READ fullscreen NOTIFY stateChanged)
    // The trimmed search in lower case: drives highlighting and wording.
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY stateChanged)
    Q_PROPERTY(bool showsClear READ showsClear NOTIFY stateChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY stateChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY stateChanged)
    Q_PROPERTY(QString emptyIcon READ emptyIcon NOTIFY stateChanged)
    // The list's canvases, kept in place as the list changes.
    Q_PROPERTY(kestrum::DesktopCanvasListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool showsShimmer READ showsShimmer NOTIFY stateChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY stateChanged)

public:
    explicit DesktopCanvasScreenProvider(QObject *parent = nullptr);
    explicit DesktopCanvasScreenProvider(core::Container &container, QObject *parent = nullptr);
    ~DesktopCanvasScreenProvider() override;

    QString selectedCanvasId() const { return m_view.selectedCanvasId; }
    bool fullscreen() const { return m_view.fullscreen; }
    QString searchQuery() const { return searchText().trimmed().toLower(); }
    bool showsClear() const { return !searching() && !searchQuery().isEmpty(); }
    QString emptyTitle() const;
    QString emptyMessage() const;
    QString emptyIcon() const;
    DesktopCanvasListModel *rows() { return &m_rows; }
    bool showsShimmer() const;
    bool showsEmpty() const;

    Q_INVOKABLE void selectCanvas(const QString &id);
    // The content deleted a canvas on the service.
    Q_INVOKABLE void canvasDeleted(const QString &id);
    Q_INVOKABLE void toggleFullscreen();
    // The list was scrolled to within 100 pixels of its end.
    Q_INVOKABLE void reachedEnd() { nearEnd(); }
    // A row's title as rich text: each match of the search in bold on the
    // highlight colour, the rest as it is ("Untitled" for none).
    Q_INVOKABLE QString titleMarkup(const QString &title) const;
    Q_INVOKABLE static bool isDraft(const QString &status) { return status == QStringLiteral("draft"); }

protected:
    void started() override;
    void resetState() override;

private:
    void takeNavigationRequest();
    // The rows as the shared list and the search query have them.
    void showRows();
    // The new canvas opens once the list holds it.
    void openCreated(const QString &externalId);

    DesktopCanvasScreenView m_view;
    DesktopCanvasListModel m_rows;
};

} // namespace kestrum
