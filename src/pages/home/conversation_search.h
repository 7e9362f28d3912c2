#pragma once

// The search and paging of the conversation list (the shared HomeProvider
// list), as the handheld drawer and the desktop chat list both run them: a
// typed keyword is asked for 500 ms after the field last changed, the
// answer of an older keyword is dropped, an emptied field brings back the
// first page without keyword at once, and the next page (with the keyword
// typed) is asked when the list is scrolled to within 100 points of its
// end. Part of a screen state, whose guard its requests run under.

#include "core/scoped_state.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kestrum::core {
class ClockTimer;
class Container;
} // namespace kestrum::core

namespace kestrum {

class ConversationSearch {
public:
    static constexpr int kDebounceMs = 500;
    // The next page is asked this close to the end of the list.
    static constexpr qreal kPagingMargin = 100;

    // What the screen shows of the search: the trimmed text in lower case
    // (for marking the matches) and whether a keyword search waits for its
    // debounce or its answer.
    using Shown = std::function<void(const QString &query, bool searching)>;

    ConversationSearch(core::ScopedState &owner, int pageSize, Shown shown);
    ~ConversationSearch();
    ConversationSearch(const ConversationSearch &) = delete;
    ConversationSearch &operator=(const ConversationSearch &) = delete;

    // Once the state knows its container.
    void attach(core::Container &container);

    const QString &text() const { return m_text; }
    void setText(const QString &text);
    // The field emptied: the first page loads without keyword.
    void clear();
    // A reset: the text goes and a search waiting for its debounce is not asked.
    void forget();
    // The list moved: `offset` of at most `maxOffset`.
    void listScrolled(qreal offset, qreal maxOffset);

private:
    void requestFirstPage(std::optional<QString> keyword);
    QCoro::Task<void> search(QString keyword);
    QString workspaceId() const;

    core::ScopedState &m_owner;
    core::Container *m_container = nullptr;
    const int m_pageSize;
    Shown m_shown;
    std::unique_ptr<core::ClockTimer> m_debounce;
    QString m_text;
    QString m_pendingKeyword;
    core::Lane m_lane;
};

} // namespace kestrum
