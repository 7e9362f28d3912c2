#pragma once

// The canvas list of both layouts over the workspace's canvas list
// (CanvasListPageProvider): the search typed (asked half a second after the
// last key, the whole list at once when emptied), the next page near the
// list's end, and a new blank canvas, one at a time. Outcomes are told as
// values: `canvasCreated` with the new canvas's id, `createFailed`. Each
// layout's state derives from this one and adds what it shows (the
// desktop's open canvas and fullscreen, the handheld's pull to refresh and
// the rows' entrance) and its texts.
//
// Workspace state: a reset drops a search in wait.

#include "core/notifier.h"

#include <QString>
#include <qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kestrum {

class CanvasListPageProvider;
namespace core {
class ClockTimer;
}

struct CanvasListUIModel {
    QString searchText; // as typed
    bool searching = false; // a search waits for its delay or its answer
    bool creating = false; // a new canvas is on its way

    static CanvasListUIModel getDefault() { return {}; }
    bool operator==(const CanvasListUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class CanvasListState : public kestrum::core::NotifierBase {
#else
class CanvasListState : public core::Notifier<CanvasListUIModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY stateChanged)
    Q_PROPERTY(bool creating READ creating NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
public:
    static constexpr int kSearchDelayMs = 500;

    // How the layout asks for what was typed: trimmed (blanks alone are no
    // search), or as typed.
    enum class Keyword { Trimmed, AsTyped };

    ~CanvasListState() override;

    QString searchText() const { return state().searchText; }
    bool searching() const { return state().searching; }
    bool creating() const { return state().creating; }
    bool loadingMore() const;

    Q_INVOKABLE void setSearchText(const QString &text);
    // The clear button: the field empties and the whole list comes at once.
    Q_INVOKABLE void clearSearch();
    // A new blank canvas; ignored while one is on its way.
    Q_INVOKABLE void createNewCanvas();

Q_SIGNALS:
    // The search field is emptied by the clear button.
    void searchCleared();
    void canvasCreated(const QString &externalId);
    void createFailed();

protected:
    CanvasListState(Keyword keyword, QObject *parent);
    CanvasListState(core::Container &container, Keyword keyword, QObject *parent);

    void started() override;
    void onReset() override;
    CanvasListPageProvider &list() const;
    // The list came within reach of its end: its next page, unless one is
    // on its way, none is left or the first is still loading.
    void nearEnd();
    // The search is asked for (after its delay, or at once when emptied).
    virtual void searchAsked() {}
    // The list's first page again, with `keyword` (none: all canvases);
    // `reloaded` runs once it came while the screen still wants it (with
    // `lane`: and no newer request of the lane started since).
    // `reloadOnItsOwn` runs it for the list itself, whatever becomes of
    // the screen.
    void reloadList(std::optional<QString> keyword = std::nullopt, std::function<void()> reloaded = [] {});
    void reloadList(core::Lane &lane, std::optional<QString> keyword, std::function<void()> reloaded);
    void reloadOnItsOwn();

private:
    QCoro::Task<void> searchNow(QString keyword);
    QCoro::Task<void> create();

    const Keyword m_keyword;
    std::unique_ptr<core::ClockTimer> m_debounce;
    core::Lane m_search;
    core::Lane m_create;
};

} // namespace kestrum
