/*
 * Holds the list and search filters in one workspace-scoped state. Each change runs on a copy,
 * which is stored through update() only if it differs.
 */
#include "pages/knowledge/knowledge_filter_provider.h"

namespace kestrum {

KnowledgeFilterProvider::KnowledgeFilterProvider(core::Container &)
    : core::Notifier<KnowledgeFilterUIModel>(core::Scope::Workspace)
{
}

void KnowledgeFilterProvider::changeList(const std::function<void(KnowledgeFilter &)> &change)
{
    KnowledgeFilter next = state().list;
    change(next);
    // Tags and statuses compare in order, so the same tags in another order count as a change.
    if (next == state().list)
        return;
    update([&](KnowledgeFilterUIModel &model) { model.list = std::move(next); });
}

void KnowledgeFilterProvider::changeSearch(const std::function<void(KnowledgeFilter &)> &change)
{
    KnowledgeFilter next = state().search;
    change(next);
    if (next == state().search)
        return;
    update([&](KnowledgeFilterUIModel &model) { model.search = std::move(next); });
}

void KnowledgeFilterProvider::clearListKeepingStatuses()
{
    // The new filter is fully built, statuses included, before the assignment overwrites the old
    // one.
    changeList([](KnowledgeFilter &filter) { filter = KnowledgeFilter{.statuses = filter.statuses}; });
}

} // namespace kestrum
