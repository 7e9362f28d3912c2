/*
 * Collects tag edits in the dialog's model and sends only their difference on saving. openFor
 * converts the items' tags and begins a session, addTag and removeTag edit `current`, and saveTags
 * compares it with initialIds. The base's changeSaved then reaches saved, which builds the
 * outcome, closes the dialog and emits finished. Tags, search text and session live in the model
 * of ItemTagsState, while m_view holds only whether the dropdown shows.
 */
#include "platforms/desktop/pages/knowledge/drive_tags_dialog_state.h"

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

DriveTagsDialogState::DriveTagsDialogState(QObject *parent)
    : ItemTagsState(Look{.take = TagListNotifier::kWideTake}, parent)
{
}

DriveTagsDialogState::DriveTagsDialogState(core::Container &container, QObject *parent)
    : ItemTagsState(Look{.take = TagListNotifier::kWideTake}, container, parent)
{
    // A virtual call from the base's constructor would not reach this class's override, so it is
    // called here, where the object already has its own type.
    started();
}

void DriveTagsDialogState::started()
{
    // A second pass would connect twice, and each save would then emit finished twice. Without a
    // container the flag stays unset, so a later call can still connect.
    if (m_followed || !container())
        return;
    m_followed = true;
    // The tag menu follows the workspace's tags.
    connect(&container()->get<TagListNotifier>(), &TagListNotifier::stateChanged, this, [this] {
        // tagMenuLoading reads the notifier directly, so its change must be announced as this
        // dialog's own for the bindings to read it again.
        if (tagsDialogOpen())
            Q_EMIT stateChanged();
    });
    connect(this, &ItemTagsState::changeSaved, this, &DriveTagsDialogState::saved);
}

int DriveTagsDialogState::openFor(const QList<models::Tag> &tags, QStringList itemIds, bool bulk)
{
    QList<models::TagData> carried;
    for (const models::Tag &tag : tags) {
        models::TagData data;
        data.id = tag.id;
        data.name = tag.name;
        data.colorCode = tag.colorCode;
        carried.append(data);
    }
    // A dropdown left open by the previous opening must not show in the new one.
    changeView(m_view, [](DriveTagsView &next) { next = {}; });
    return beginEditing(std::move(itemIds), carried, bulk);
}

void DriveTagsDialogState::setTagSearch(const QString &text)
{
    setSearchText(text);
}

void DriveTagsDialogState::toggleTagDropdown()
{
    if (m_view.dropdownOpen) {
        // Closing goes through closeTagDropdown so that the search is reset too.
        closeTagDropdown();
        return;
    }
    changeView(m_view, [](DriveTagsView &next) { next.dropdownOpen = true; });
}

void DriveTagsDialogState::closeTagDropdown()
{
    if (!tagsDialogOpen())
        return;
    changeView(m_view, [](DriveTagsView &next) { next.dropdownOpen = false; });
    // The text is cleared before load, so that the next opening of the dropdown does not start
    // from the last search.
    update([](ItemTagsModel &next) { next.searchText.clear(); });
    load();
}

void DriveTagsDialogState::addTag(const QString &tagId)
{
    const ItemTagsModel &dialog = state();
    if (!tagsDialogOpen() || dialog.saving || tagIdsOf(dialog.current).contains(tagId))
        return;
    const auto found = std::find_if(dialog.available.cbegin(), dialog.available.cend(),
                                    [&](const models::TagData &tag) { return tag.id == tagId; });
    if (found == dialog.available.cend())
        return;
    // Copied because `found` points into the model that update is about to change.
    const models::TagData tag = *found;
    update([&](ItemTagsModel &next) {
        next.current.append(tag);
        next.changed = true;
    });
    closeTagDropdown();
}

void DriveTagsDialogState::removeTag(const QString &tagId)
{
    if (!tagsDialogOpen() || state().saving)
        return;
    update([&](ItemTagsModel &next) {
        next.current.removeIf([&](const models::TagData &tag) { return tag.id == tagId; });
        // Set even when no tag had this id; saveTags compares the ids as well, so this alone
        // causes no request.
        next.changed = true;
    });
}

void DriveTagsDialogState::saveTags()
{
    const ItemTagsModel &dialog = state();
    if (!tagsDialogOpen() || dialog.saving)
        return;
    // With initial tags a and b and current tags b and c, c is added and a removed. A tag added
    // and taken off again leaves `changed` true but the difference empty, and the dialog just
    // closes.
    const tag_changes::Difference difference = tag_changes::between(dialog.initialIds, tagIdsOf(dialog.current));
    if (!dialog.changed || difference.isEmpty()) {
        cancelTags();
        return;
    }
    // Only the flag is changed here, since closeTagDropdown would also clear the search and load
    // the tags again.
    changeView(m_view, [](DriveTagsView &next) { next.dropdownOpen = false; });
    saveChange(difference.added, difference.removed);
}

void DriveTagsDialogState::cancelTags()
{
    end();
    changeView(m_view, [](DriveTagsView &next) { next = {}; });
}

// The outcome is filled from the state before cancelTags ends the session. finished comes last, so
// a slot that opens the dialog again does not have its new opening closed here. The dialog closes
// whatever the result says.
void DriveTagsDialogState::saved(const ItemTagsChange &change)
{
    TagsOutcome outcome;
    outcome.dialogId = change.session;
    outcome.bulk = state().bulk;
    outcome.itemIds = state().itemIds;
    for (const models::TagData &data : state().current) {
        models::Tag tag;
        tag.id = data.id;
        tag.name = data.name;
        tag.colorCode = data.colorCode;
        outcome.tags.append(tag);
    }
    outcome.result = change.result;
    cancelTags();
    Q_EMIT finished(outcome);
}

QString DriveTagsDialogState::tagsSubtitle() const
{
    const ItemTagsModel &dialog = state();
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
    const ItemTagsModel &dialog = state();
    // Tags already chosen stay in the list, marked as selected; addTag ignores a choice of one of
    // them.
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
    const ItemTagsModel &dialog = state();
    // The text stands in for an empty list only, and the search text decides whether it says that
    // there are no tags or that none matched.
    if (tagMenuLoading() || !dialog.available.isEmpty())
        return QString();
    return dialog.searchText.isEmpty() ? QStringLiteral("No tags available") : QStringLiteral("No tags found");
}

} // namespace kestrum
