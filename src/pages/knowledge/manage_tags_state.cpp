/*
 * Turns the base class's edit state and the workspace tag list into two row models, and carries
 * each tap through to its toast. A tap goes through change, which raises busy, remembers the tag
 * and calls saveChange; the changeSaved signal then runs tell, which edits the current tags and
 * lowers busy. The create page runs the same way, from createTag by way of tagCreated to created.
 * Both results arrive through connections made in started, which needs a container.
 */
#include "pages/knowledge/manage_tags_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/knowledge/knowledge_choice_rows.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

namespace manage_tags {

// Adds the leading # where it is lacking: "ff0000" becomes "#ff0000", and "#ff0000" passes
// unchanged. An empty code stays empty instead of becoming a lone "#".
QString colorText(const QString &code)
{
    if (code.isEmpty() || code.startsWith(u'#'))
        return code;
    return u'#' + code;
}

QVariantMap rowOf(const models::TagData &tag)
{
    return {{QStringLiteral("key"), tag.id},
            {QStringLiteral("label"), tag.name},
            {QStringLiteral("color"), colorText(tag.colorCode)},
            {QStringLiteral("enabled"), true}};
}

} // namespace manage_tags

ManageTagsState::ManageTagsState(QObject *parent)
    : ItemTagsState(Look{.take = kTake}, parent)
    , m_currentRows(new KnowledgeChoiceRows(this))
    , m_availableRows(new KnowledgeChoiceRows(this))
{
    connect(this, &ManageTagsState::stateChanged, this, &ManageTagsState::show);
}

ManageTagsState::ManageTagsState(core::Container &container, QObject *parent)
    : ItemTagsState(Look{.take = kTake}, container, parent)
    , m_currentRows(new KnowledgeChoiceRows(this))
    , m_availableRows(new KnowledgeChoiceRows(this))
{
    connect(this, &ManageTagsState::stateChanged, this, &ManageTagsState::show);
}

ManageTagsState::~ManageTagsState() = default;

void ManageTagsState::started()
{
    // The flag keeps each signal connected once. With a second connection to changeSaved, tell
    // would run twice and append the same tag twice.
    if (m_attached || !container())
        return;
    m_attached = true;
    connect(&container()->get<TagListNotifier>(), &TagListNotifier::stateChanged, this, &ManageTagsState::show);
    connect(this, &ItemTagsState::changeSaved, this, [this](const ItemTagsChange &change) { run(tell(change), [] {}); });
    connect(this, &ItemTagsState::tagCreated, this,
            [this](bool success, const QString &message) { run(created(success, message), [] {}); });
}

QString ManageTagsState::subtitle() const
{
    // In bulk the subtitle handed to begin gives way to a count of the items.
    return state().bulk ? S::current().label_files_selected_count(state().itemIds.size()) : m_subtitle;
}

QString ManageTagsState::currentTitle() const
{
    return S::current().label_current_tags_count(state().current.size());
}

bool ManageTagsState::listLoading() const
{
    // Counts as loading until a load was asked for, so emptyText does not call a list empty that
    // nobody has requested yet.
    return !state().loadRequested || (container() && container()->get<TagListNotifier>().state().isLoading);
}

QString ManageTagsState::emptyText() const
{
    if (listLoading() || !available().isEmpty())
        return {};
    return state().searchText.isEmpty() ? S::current().no_more_tags_available() : S::current().no_tags_found();
}

// The workspace's tags minus those already carried, matched by id and kept in list order: with a,
// b and c listed and b carried, the result is a and c.
QList<models::TagData> ManageTagsState::available() const
{
    QList<models::TagData> out;
    if (!container())
        return out;
    for (const models::TagData &tag : container()->get<TagListNotifier>().state().tags) {
        const bool carried = std::any_of(state().current.cbegin(), state().current.cend(),
                                         [&tag](const models::TagData &now) { return now.id == tag.id; });
        if (!carried)
            out.append(tag);
    }
    return out;
}

// Fills both row models before viewChanged goes out, so whoever answers the signal finds rows and
// properties in step.
void ManageTagsState::show()
{
    QVariantList currentRows;
    for (const models::TagData &tag : state().current)
        currentRows.append(manage_tags::rowOf(tag));
    m_currentRows->show(currentRows);
    QVariantList availableRows;
    for (const models::TagData &tag : available())
        availableRows.append(manage_tags::rowOf(tag));
    m_availableRows->show(availableRows);
    Q_EMIT viewChanged();
}

void ManageTagsState::begin(const QStringList &itemIds, const QVariantList &tags, const QString &subtitle, bool bulk)
{
    m_subtitle = subtitle;
    QList<models::TagData> current;
    for (const QVariant &entry : tags) {
        const QVariantMap map = entry.toMap();
        models::TagData tag;
        tag.id = map.value(QStringLiteral("id")).toString();
        tag.name = map.value(QStringLiteral("name")).toString();
        tag.colorCode = map.value(QStringLiteral("color")).toString();
        current.append(tag);
    }
    // The sheet may have been left on its create page, so that is closed before editing begins
    // again.
    changeView(m_view, [](ManageTagsView &next) { next.createShown = false; });
    beginEditing(itemIds, current, bulk);
}

void ManageTagsState::attach(const QString &tagId)
{
    change(tagId, true);
}

void ManageTagsState::detach(const QString &tagId)
{
    change(tagId, false);
}

void ManageTagsState::change(const QString &tagId, bool add)
{
    if (!container() || m_view.busy)
        return;
    // The tag must be in the list the tap came from: the available ones for an add, the carried
    // ones for a removal. A late tap on a tag that has since changed sides finds nothing and ends
    // before busy is raised.
    const QList<models::TagData> among = add ? available() : state().current;
    const auto found = std::find_if(among.cbegin(), among.cend(), [&tagId](const models::TagData &tag) { return tag.id == tagId; });
    if (found == among.cend())
        return;
    // Kept whole because tell needs the name and colour to append the tag, while saveChange is
    // given only its id. It holds for one change at a time, which the busy test above ensures.
    m_changing = *found;
    // Raised before the save: if the result were signalled during that call, raising busy
    // afterwards would leave the sheet blocked.
    changeView(m_view, [](ManageTagsView &next) { next.busy = true; });
    saveChange(add ? QStringList{tagId} : QStringList(), add ? QStringList() : QStringList{tagId});
}

// Takes the change by value, since a coroutine can outlive the signal argument it was started
// with.
QCoro::Task<void> ManageTagsState::tell(ItemTagsChange change)
{
    core::Container &c = *container();
    // Change fills just one of the two lists, so a non-empty added list is enough to tell an add
    // from a removal.
    const bool add = !change.added.isEmpty();
    const int count = int(state().itemIds.size());
    ToastHelper &toasts = c.get<ToastHelper>();
    if (!change.result.succeeded) {
        // What the items carried stays as it was.
        changeView(m_view, [](ManageTagsView &next) { next.busy = false; });
        toasts.showSuccess(add ? S::current().error_add_tag_failed() : QString::fromLatin1("Failed to remove tag"));
        co_return;
    }
    const models::TagData tag = m_changing;
    // The carried tags are edited only once the save went through. As available leaves out
    // whatever is carried, this one edit moves the tag from one row list to the other.
    update([&](ItemTagsModel &next) {
        if (add)
            next.current.append(tag);
        else
            next.current.removeIf([&tag](const models::TagData &now) { return now.id == tag.id; });
        next.changed = true;
    });
    if (add) {
        // An add waits 150 ms before its toast, a removal does not wait. If the wait does not
        // complete, the toast is skipped but busy is still lowered below.
        const bool waited = co_await guarded(c.clock().sleep(kToastDelayMs));
        if (waited)
            toasts.showSuccess(state().bulk ? QString::fromLatin1("Tag added to %1 files").arg(count)
                                            : QString::fromLatin1("Tag added successfully"));
    } else {
        toasts.showSuccess(state().bulk ? QString::fromLatin1("Tag removed from %1 files").arg(count)
                                        : QString::fromLatin1("Tag removed successfully"));
    }
    changeView(m_view, [](ManageTagsView &next) { next.busy = false; });
}

void ManageTagsState::showCreate()
{
    if (m_view.createShown)
        return;
    changeView(m_view, [](ManageTagsView &next) { next.createShown = true; });
}

void ManageTagsState::backToManage()
{
    // After a creation, created calls this at the end of a wait, when the person may already have
    // gone back. The test then spares a second load.
    if (!m_view.createShown)
        return;
    changeView(m_view, [](ManageTagsView &next) { next.createShown = false; });
    load();
}

void ManageTagsState::setNewName(const QString &text)
{
    changeView(m_view, [&](ManageTagsView &next) {
        // The cut comes before any trimming, so leading spaces use up part of the 100 characters.
        next.newName = text.left(kMaxTagName);
        // Once set, validating stays set while the person types. An untouched field therefore
        // shows no error, but one that was filled and then emptied does.
        if (!next.validating && !next.newName.isEmpty())
            next.validating = true;
        next.nameInvalid = next.newName.trimmed().isEmpty();
    });
}

void ManageTagsState::createTag()
{
    if (!container())
        return;
    // The name starts empty while nameInvalid starts false, so both flags are worked out here for
    // a create pressed before anything was typed.
    changeView(m_view, [](ManageTagsView &next) {
        next.validating = true;
        next.nameInvalid = next.newName.trimmed().isEmpty();
    });
    if (m_view.nameInvalid || m_view.creating)
        return;
    changeView(m_view, [](ManageTagsView &next) { next.creating = true; });
    createWorkspaceTag(m_view.newName.trimmed());
}

QCoro::Task<void> ManageTagsState::created(bool success, QString message)
{
    core::Container &c = *container();
    changeView(m_view, [](ManageTagsView &next) { next.creating = false; });
    ToastHelper &toasts = c.get<ToastHelper>();
    if (!success) {
        // The typed name stays for another try.
        toasts.showSuccess(message.isEmpty() ? S::current().error_create_tag_failed() : message);
        co_return;
    }
    // Validating goes down together with the name; otherwise the emptied field would at once be
    // reported as invalid.
    changeView(m_view, [](ManageTagsView &next) {
        next.newName.clear();
        next.validating = false;
        next.nameInvalid = false;
    });
    update([](ItemTagsModel &next) { next.changed = true; });
    // Sent after the reset: if the field answers with setNewName and an empty text, validating
    // stays false and no error shows.
    Q_EMIT newNameCleared();
    const bool waited = co_await guarded(c.clock().sleep(kBackAfterCreateMs));
    if (!waited)
        co_return;
    backToManage();
    toasts.showSuccess(S::current().toast_tag_created_success());
}

} // namespace kestrum
