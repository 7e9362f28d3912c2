#pragma once

// The desktop canvas screen: which canvas is open, the list's search (sent
// 500 ms after the last keystroke; an emptied field lists every canvas at
// once), a new blank canvas, and the fullscreen flag. The list itself is the
// application's canvas list (CanvasListPageProvider). A canvas another
// screen asks for through the navigation state is taken over once.

#include "core/notifier.h"
#include "platforms/desktop/pages/canvas/desktop_canvas_list_model.h"

#include <QString>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

namespace core {
class ClockTimer;
}

struct DesktopCanvasScreenUIModel {
    QString selectedCanvasId;
    bool fullscreen = false;
    QString searchText; // as typed
    QString searchQuery; // trimmed, lower case: drives highlighting and wording
    bool searching = false;

    static DesktopCanvasScreenUIModel getDefault() { return {}; }
    bool operator==(const DesktopCanvasScreenUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class DesktopCanvasScreenProvider : public kestrum::core::NotifierBase {
#else
class DesktopCanvasScreenProvider : public core::Notifier<DesktopCanvasScreenUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedCanvasId READ selectedCanvasId NOTIFY stateChanged)
    Q_PROPERTY(bool fullscreen READ fullscreen NOTIFY stateChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY stateChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY stateChanged)
    Q_PROPERTY(bool showsClear READ showsClear NOTIFY stateChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY stateChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY stateChanged)
    Q_PROPERTY(QString emptyIcon READ emptyIcon NOTIFY stateChanged)
    // The list's canvases, kept in place as the list changes.
    Q_PROPERTY(kestrum::DesktopCanvasListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool showsShimmer READ showsShimmer NOTIFY stateChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)

public:
    static constexpr int kSearchDelayMs = 500;

    explicit DesktopCanvasScreenProvider(QObject *parent = nullptr);
    explicit DesktopCanvasScreenProvider(core::Container &container, QObject *parent = nullptr);
    ~DesktopCanvasScreenProvider() override;

    QString selectedCanvasId() const { return state().selectedCanvasId; }
    bool fullscreen() const { return state().fullscreen; }
    QString searchText() const { return state().searchText; }
    QString searchQuery() const { return state().searchQuery; }
    bool searching() const { return state().searching; }
    bool showsClear() const { return !state().searching && !state().searchQuery.isEmpty(); }
    QString emptyTitle() const;
    QString emptyMessage() const;
    QString emptyIcon() const;
    DesktopCanvasListModel *rows() { return &m_rows; }
    bool showsShimmer() const;
    bool showsEmpty() const;
    bool loadingMore() const;

    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void selectCanvas(const QString &id);
    Q_INVOKABLE void createNewCanvas();
    // The content deleted a canvas on the service.
    Q_INVOKABLE void canvasDeleted(const QString &id);
    Q_INVOKABLE void toggleFullscreen();
    // The list was scrolled to within 100 pixels of its end.
    Q_INVOKABLE void reachedEnd();
    // A row's title as rich text: each match of the search in bold on the
    // highlight colour, the rest as it is ("Untitled" for none).
    Q_INVOKABLE QString titleMarkup(const QString &title) const;
    Q_INVOKABLE static bool isDraft(const QString &status) { return status == QStringLiteral("draft"); }

    QCoro::Task<void> createCanvas();

Q_SIGNALS:
    // The search field is emptied by the clear button.
    void searchCleared();

protected:
    void started() override;
    void onReset() override;

private:
    void takeNavigationRequest();
    // The rows as the shared list and the search query have them.
    void showRows();
    QCoro::Task<void> search(QString keyword);

    DesktopCanvasListModel m_rows;
    std::unique_ptr<core::ClockTimer> m_debounce;
    core::Lane m_create;
};

} // namespace kestrum
