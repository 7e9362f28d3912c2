#include "platforms/desktop/pages/knowledge/drive_tags_dialog_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "pages/knowledge/drive_item_rules.h"
#include "pages/knowledge/tag_list_notifier.h"

#include <QCoro/QCoroTask>

#include <algorithm>

namespace kestrum {

namespace {

QStringList tagIdsOf(const QList<models::TagData> &tags)
{
    QStringList ids;
    for (const auto &tag : tags)
        ids.append(tag.id);
    return ids;
}

} // namespace

bool TagsDialog::operator==(const TagsDialog &other) const
{
    const auto sameTags = [](const QList<models::TagData> &a, const QList<models::TagData> &b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a.at(i).id != b.at(i).id || a.at(i).name != b.at(i).name)
                return false;
        }
        return true;
    };
    return open == other.open && dialogId == other.dialogId && bulk == other.bulk && itemIds == other.itemIds
        && sameTags(current, other.current) && initialIds == other.initialIds && sameTags(available, other.available)
        && loadRequested == other.loadRequested && changed == other.changed && saving == other.saving
        && dropdownOpen == other.dropdownOpen && searchText == other.searchText;
}

DriveTagsDialogState::DriveTagsDialogState(QObject *parent)
    : core::Notifier<TagsDialog>(core::Scope::Workspace, TagsDialog(), parent)
{
}

DriveTagsDialogState::DriveTagsDialogState(core::Container &container, QObject *parent)
    : core::Notifier<TagsDialog>(container, core::Scope::Workspace, TagsDialog(), parent)
{
    started();
}

void DriveTagsDialogState::started()
{
    if (!container())
        return;
    // The tag menu follows the workspace's tags.
    connect(&container()->get<TagListNotifier>(), &TagListNotifier::stateChanged, this, [this] {
        if (state().open)
            Q_EMIT stateChanged();
    });
}

int DriveTagsDialogState::openFor(const QList<models::Tag> &tags, QStringList itemIds, bool bulk)
{
    TagsDialog dialog;
    for (const models::Tag &tag : tags) {
        if (tagIdsOf(dialog.current).contains(tag.id))
            continue;
        models::TagData data;
        data.id = tag.id;
        data.name = tag.name;
        data.colorCode = tag.colorCode;
        dialog.current.append(data);
    }
    dialog.initialIds = tagIdsOf(dialog.current);
    dialog.itemIds = std::move(itemIds);
    dialog.bulk = bulk;
    dialog.open = true;
    dialog.dialogId = ++m_lastDialogId;
    setState(std::move(dialog));
    run(loadTags(m_lastDialogId), [] {});
    return m_lastDialogId;
}

QCoro::Task<void> DriveTagsDialogState::loadTags(int dialogId)
{
    if (!state().open || state().dialogId != dialogId)
        co_return;
    const QString search = state().searchText;
    update([](TagsDialog &next) { next.loadRequested = true; });
    TagListNotifier &tags = container()->get<TagListNotifier>();
    const std::optional<QString> keyword = search.isEmpty() ? std::nullopt : std::optional<QString>(search);
    const bool loaded = co_await guarded(m_loadLane, tags.fetchTagList(keyword, 1, TagListNotifier::kWideTake));
    if (!loaded || !state().open || state().dialogId != dialogId)
        co_return;
    const QList<models::TagData> available = tags.state().tags;
    update([&](TagsDialog &next) { next.available = available; });
}

void DriveTagsDialogState::setTagSearch(const QString &text)
{
    if (!state().open || state().searchText == text)
        return;
    update([&](TagsDialog &next) { next.searchText = text; });
    run(searchTagsLater(state().dialogId, text), [] {});
}

QCoro::Task<void> DriveTagsDialogState::searchTagsLater(int dialogId, QString text)
{
    const bool waited = co_await guarded(container()->clock().sleep(kTagSearchDelayMs));
    if (!waited || !state().open || state().dialogId != dialogId || state().searchText != text)
        co_return;
    co_await loadTags(dialogId);
}

void DriveTagsDialogState::toggleTagDropdown()
{
    if (state().dropdownOpen) {
        closeTagDropdown();
        return;
    }
    update([](TagsDialog &next) { next.dropdownOpen = true; });
}

void DriveTagsDialogState::closeTagDropdown()
{
    if (!state().open)
        return;
    update([](TagsDialog &next) {
        next.dropdownOpen = false;
        next.searchText.clear();
    });
    run(loadTags(state().dialogId), [] {});
}

void DriveTagsDialogState::addTag(const QString &tagId)
{
    const TagsDialog &dialog = state();
    if (!dialog.open || dialog.saving || tagIdsOf(dialog.current).contains(tagId))
        return;
    const auto found = std::find_if(dialog.available.cbegin(), dialog.available.cend(),
                                    [&](const models::TagData &tag) { return tag.id == tagId; });
    if (found == dialog.available.cend())
        return;
    const models::TagData tag = *found;
    update([&](TagsDialog &next) {
        next.current.append(tag);
        next.changed = true;
    });
    closeTagDropdown();
}

void DriveTagsDialogState::removeTag(const QString &tagId)
{
    if (!state().open || state().saving)
        return;
    update([&](TagsDialog &next) {
        next.current.removeIf([&](const models::TagData &tag) { return tag.id == tagId; });
        next.changed = true;
    });
}

void DriveTagsDialogState::saveTags()
{
    const TagsDialog &dialog = state();
    if (!dialog.open || dialog.saving)
        return;
    const tag_changes::Difference difference = tag_changes::between(dialog.initialIds, tagIdsOf(dialog.current));
    if (!dialog.changed || difference.isEmpty()) {
        cancelTags();
        return;
    }
    update([](TagsDialog &next) {
        next.saving = true;
        next.dropdownOpen = false;
    });
    run(save(state()), [] {});
}

void DriveTagsDialogState::cancelTags()
{
    m_loadLane.take();
    setState(TagsDialog());
}

QCoro::Task<void> DriveTagsDialogState::save(TagsDialog dialog)
{
    const tag_changes::Difference difference = tag_changes::between(dialog.initialIds, tagIdsOf(dialog.current));
    const auto answer = co_await guarded(
        container()->get<KnowledgeItemActions>().tag(difference.added, dialog.itemIds, difference.removed));
    if (!answer || !*answer || !state().open || state().dialogId != dialog.dialogId)
        co_return;
    setState(TagsDialog());
    TagsOutcome outcome;
    outcome.dialogId = dialog.dialogId;
    outcome.bulk = dialog.bulk;
    outcome.itemIds = dialog.itemIds;
    for (const models::TagData &data : dialog.current) {
        models::Tag tag;
        tag.id = data.id;
        tag.name = data.name;
        tag.colorCode = data.colorCode;
        outcome.tags.append(tag);
    }
    outcome.result = **answer;
    Q_EMIT finished(outcome);
}

QString DriveTagsDialogState::tagsSubtitle() const
{
    const TagsDialog &dialog = state();
    return dialog.bulk ? QStringLiteral("Add or remove tags for %1 files").arg(dialog.itemIds.size())
                       : QStringLiteral("Add or remove tags for this file");
}

QVariantList DriveTagsDialogState::tagChips() const
{
    QVariantList out;
    for (const auto &tag : state().current)
        out.append(QVariantMap{{QStringLiteral("tagId"), tag.id}, {QStringLiteral("name"), tag.name}});
    return out;
}

QVariantList DriveTagsDialogState::tagOptions() const
{
    const TagsDialog &dialog = state();
    const QStringList chosen = tagIdsOf(dialog.current);
    QVariantList out;
    for (const auto &tag : dialog.available)
        out.append(QVariantMap{{QStringLiteral("tagId"), tag.id},
                               {QStringLiteral("name"), tag.name},
                               {QStringLiteral("selected"), chosen.contains(tag.id)}});
    return out;
}

bool DriveTagsDialogState::tagMenuLoading() const
{
    return container() && container()->get<TagListNotifier>().state().isLoading && !state().loadRequested;
}

QString DriveTagsDialogState::tagMenuText() const
{
    const TagsDialog &dialog = state();
    if (tagMenuLoading() || !dialog.available.isEmpty())
        return QString();
    return dialog.searchText.isEmpty() ? QStringLiteral("No tags available") : QStringLiteral("No tags found");
}

} // namespace kestrum
