/*
 * Turns edits of the search field and scroll positions into page requests on the shared provider,
 * run through the owning state. A typed keyword takes the path from setText over the timer to
 * search(), while an emptied field skips the timer. Progress goes out through m_shown. Until
 * attach() has run, text is kept and shown but nothing is requested.
 */
#include "pages/home/conversation_search.h"

#include "app/storage/cache_auth.h"
#include "core/clock.h"
#include "core/container.h"
#include "pages/home/home_provider.h"

#include <QCoro/QCoroTask>

namespace kestrum {

ConversationSearch::ConversationSearch(core::ScopedState &owner, int pageSize, Shown shown)
    : m_owner(owner), m_pageSize(pageSize), m_shown(std::move(shown))
{
}

ConversationSearch::~ConversationSearch() = default;

void ConversationSearch::attach(core::Container &container)
{
    if (m_container)
        return;
    m_container = &container;
    m_debounce = container.clock().createTimer();
    m_debounce->setSingleShot(true);
    // The keyword is read when the timer fires, not when it starts: "re" typed at 0 ms and "rep"
    // at 300 ms give one request, for "rep", at 800 ms.
    QObject::connect(m_debounce.get(), &core::ClockTimer::timeout, m_owner.owner(),
                     [this] { m_owner.run(search(m_pendingKeyword), [] {}); });
}

QString ConversationSearch::workspaceId() const
{
    return m_container ? m_container->get<CacheAuth>().xOrgId() : QString();
}

void ConversationSearch::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    const QString query = text.trimmed();
    if (m_debounce)
        m_debounce->stop();
    m_shown(query.toLower(), !query.isEmpty());
    if (query.isEmpty()) {
        m_lane.take(); // a keyword search still running no longer clears the flag
        requestFirstPage(std::nullopt);
        return;
    }
    m_pendingKeyword = query;
    if (m_debounce)
        m_debounce->start(kDebounceMs);
}

void ConversationSearch::clear()
{
    // Unlike setText(), this doesn't compare with the present text, so the first page loads again
    // even when the field was already empty.
    if (m_debounce)
        m_debounce->stop();
    m_text.clear();
    m_lane.take();
    m_shown(QString(), false);
    requestFirstPage(std::nullopt);
}

void ConversationSearch::forget()
{
    // Neither m_shown nor the provider is called here, so the caller has to reset what it shows
    // itself.
    if (m_debounce)
        m_debounce->stop();
    m_text.clear();
}

void ConversationSearch::requestFirstPage(std::optional<QString> keyword)
{
    if (!m_container)
        return;
    const models::PageRequest firstPage{1, m_pageSize};
    m_owner.run(m_container->get<HomeProvider>().getListConversation(workspaceId(), firstPage, std::move(keyword)),
                [] {});
}

QCoro::Task<void> ConversationSearch::search(QString keyword)
{
    if (!m_container)
        co_return;
    HomeProvider &home = m_container->get<HomeProvider>();
    const models::PageRequest firstPage{1, m_pageSize};
    const bool found = co_await m_owner.guarded(m_lane, home.getListConversation(workspaceId(), firstPage, keyword));
    if (!found)
        co_return;
    m_shown(m_text.trimmed().toLower(), false);
}

void ConversationSearch::listScrolled(qreal offset, qreal maxOffset)
{
    // With a maxOffset of 1000 the next page is asked from offset 900 on; a list too short to
    // scroll (0 of 0) passes as well.
    if (!m_container || offset < maxOffset - kPagingMargin)
        return;
    HomeProvider &home = m_container->get<HomeProvider>();
    // Scrolling reports many offsets inside the margin, and these flags keep them from asking
    // again while a load is running.
    if (!home.state().hasMoreConversations || home.state().isLoadingMore || home.state().isLoading)
        return;
    const QString keyword = m_text.trimmed();
    m_owner.run(home.loadMoreConversations(workspaceId(), m_pageSize,
                                           keyword.isEmpty() ? std::nullopt : std::optional<QString>(keyword)),
                [] {});
}

} // namespace kestrum
