/*
 * Holds one editing session over the tags of some items and ties each asynchronous step to it by a
 * session number. `beginEditing` fills a fresh model and starts a load through the shared tag
 * list; typing stores the text at once and loads again after a pause. Loads and saves compare
 * their session number after waiting, so a late answer cannot alter another opening. Saving and
 * creating report through signals.
 */
#include "pages/knowledge/item_tags_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "pages/knowledge/tag_list_notifier.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

// Order counts: the same two tags swapped are unequal. Only id, name and colour are compared, so a
// difference in another field of the tag goes unnoticed.
bool sameTags(const QList<models::TagData> &a, const QList<models::TagData> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).id != b.at(i).id || a.at(i).name != b.at(i).name || a.at(i).colorCode != b.at(i).colorCode)
            return false;
    }
    return true;
}

} // namespace

bool ItemTagsModel::operator==(const ItemTagsModel &other) const
{
    return session == other.session && itemIds == other.itemIds && bulk == other.bulk
        && sameTags(current, other.current) && initialIds == other.initialIds && searchText == other.searchText
        && sameTags(available, other.available) && loadRequested == other.loadRequested && saving == other.saving
        && changed == other.changed;
}

ItemTagsState::ItemTagsState(Look look, QObject *parent)
    : core::Notifier<ItemTagsModel>(core::Scope::Workspace, ItemTagsModel::getDefault(), parent)
    , m_look(look)
{
}

ItemTagsState::ItemTagsState(Look look, core::Container &container, QObject *parent)
    : core::Notifier<ItemTagsModel>(container, core::Scope::Workspace, ItemTagsModel::getDefault(), parent)
    , m_look(look)
{
}

int ItemTagsState::beginEditing(QStringList itemIds, const QList<models::TagData> &tags, bool bulk)
{
    ItemTagsModel opening;
    for (const models::TagData &tag : tags) {
        // Tags without an id are skipped and repeated ones kept once, at their first place: ids
        // "a", "b", "a" give "a", "b".
        if (tag.id.isEmpty() || opening.initialIds.contains(tag.id))
            continue;
        opening.current.append(tag);
        opening.initialIds.append(tag.id);
    }
    opening.itemIds = std::move(itemIds);
    opening.bulk = bulk;
    // The counter is not reset by `end`, which only puts 0 in the state. After opening 1 ends, the
    // next is 2, so an answer meant for 1 matches neither.
    opening.session = ++m_lastSession;
    // Taken before the new state is set, so that a load of the previous opening is dropped.
    m_loadLane.take();
    setState(std::move(opening));
    load();
    return m_lastSession;
}

void ItemTagsState::end()
{
    m_loadLane.take();
    setState(ItemTagsModel::getDefault());
}

void ItemTagsState::load()
{
    // Session 0 means no opening, and an editor built without a container has no tag list to ask.
    if (container() && state().session != 0)
        run(loadTags(state().session), [] {});
}

QCoro::Task<void> ItemTagsState::loadTags(int session)
{
    const QString search = state().searchText;
    update([](ItemTagsModel &next) { next.loadRequested = true; });
    TagListNotifier &tags = container()->get<TagListNotifier>();
    const std::optional<QString> keyword = search.isEmpty() ? std::nullopt : std::optional<QString>(search);
    const bool loaded = co_await guarded(m_loadLane, tags.fetchTagList(keyword, 1, m_look.take));
    if (!loaded || state().session != session)
        co_return;
    // The fetch returns no tags itself; they are read from the shared tag list once it has
    // finished.
    const QList<models::TagData> available = tags.state().tags;
    update([&](ItemTagsModel &next) { next.available = available; });
}

void ItemTagsState::setSearchText(const QString &text)
{
    if (state().session == 0 || state().searchText == text)
        return;
    update([&](ItemTagsModel &next) { next.searchText = text; });
    // Each edit starts its own wait. After "ab" and then "abc" within 300 ms, the first wait finds
    // a different text and stops, and only the second loads.
    run(searchLater(state().session, text), [] {});
}

QCoro::Task<void> ItemTagsState::searchLater(int session, QString text)
{
    const bool waited = co_await guarded(container()->clock().sleep(kSearchDelayMs));
    // A later edit searches for itself.
    if (!waited || state().session != session || state().searchText != text)
        co_return;
    load();
}

void ItemTagsState::saveChange(const QStringList &added, const QStringList &removed)
{
    if (!container() || state().session == 0 || state().saving)
        return;
    update([](ItemTagsModel &next) { next.saving = true; });
    // The last callback lowers `saving` when the save throws; left up, it would block further
    // saves of this opening.
    run(save(state().session, added, removed), [] {}, [this](const QString &) {
        update([](ItemTagsModel &next) { next.saving = false; });
    });
}

QCoro::Task<void> ItemTagsState::save(int session, QStringList added, QStringList removed)
{
    const auto answer = co_await guarded(container()->get<KnowledgeItemActions>().tag(added, state().itemIds, removed));
    // None: the editor is gone, or the workspace changed.
    if (!answer || !*answer || state().session != session)
        co_return;
    // Lowered before the signal, so that a receiver can start the next save straight from
    // `changeSaved`.
    update([](ItemTagsModel &next) { next.saving = false; });
    Q_EMIT changeSaved(ItemTagsChange{session, added, removed, **answer});
}

void ItemTagsState::createWorkspaceTag(const QString &name)
{
    // An error is reported as not created, with an empty message, so a refusal's own text comes
    // only from `create`.
    if (container())
        run(create(name), [] {}, [this](const QString &) { Q_EMIT tagCreated(false, QString()); });
}

QCoro::Task<void> ItemTagsState::create(QString name)
{
    const auto result = co_await guarded(container()->get<TagListNotifier>().addNewTag(name));
    if (!result)
        co_return;
    Q_EMIT tagCreated(result->success, result->message.value_or(QString()));
}

} // namespace kestrum
