#include "pages/knowledge/manage_tags_state.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "pages/knowledge/knowledge_choice_rows.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

namespace manage_tags {

QString colorText(const QString &code)
{
    if (code.isEmpty() || code.startsWith(u'#'))
        return code;
    return u'#' + code;
}

QVariantMap rowOf(const ManageTagsTag &tag)
{
    return {{QStringLiteral("key"), tag.id},
            {QStringLiteral("label"), tag.name},
            {QStringLiteral("color"), colorText(tag.color)},
            {QStringLiteral("enabled"), true}};
}

} // namespace manage_tags

ManageTagsState::ManageTagsState(QObject *parent)
    : core::Notifier<ManageTagsUIModel>(core::Scope::Workspace, ManageTagsUIModel::getDefault(), parent)
    , m_currentRows(new KnowledgeChoiceRows(this))
    , m_availableRows(new KnowledgeChoiceRows(this))
{
    connect(this, &ManageTagsState::stateChanged, this, &ManageTagsState::show);
}

ManageTagsState::ManageTagsState(core::Container &container, QObject *parent)
    : core::Notifier<ManageTagsUIModel>(container, core::Scope::Workspace, ManageTagsUIModel::getDefault(), parent)
    , m_currentRows(new KnowledgeChoiceRows(this))
    , m_availableRows(new KnowledgeChoiceRows(this))
{
    connect(this, &ManageTagsState::stateChanged, this, &ManageTagsState::show);
}

ManageTagsState::~ManageTagsState() = default;

void ManageTagsState::started()
{
    if (m_attached || !container())
        return;
    m_attached = true;
    connect(&container()->get<TagListNotifier>(), &TagListNotifier::stateChanged, this, &ManageTagsState::show);
    load();
}

QString ManageTagsState::subtitle() const
{
    return m_bulk ? S::current().label_files_selected_count(m_itemIds.size()) : m_subtitle;
}

QString ManageTagsState::currentTitle() const
{
    return S::current().label_current_tags_count(state().current.size());
}

bool ManageTagsState::listLoading() const
{
    return !state().loaded || (container() && container()->get<TagListNotifier>().state().isLoading);
}

QString ManageTagsState::emptyText() const
{
    if (listLoading() || !available().isEmpty())
        return {};
    return state().searchText.isEmpty() ? S::current().no_more_tags_available() : S::current().no_tags_found();
}

QList<ManageTagsTag> ManageTagsState::available() const
{
    QList<ManageTagsTag> out;
    if (!container())
        return out;
    for (const models::TagData &tag : container()->get<TagListNotifier>().state().tags) {
        const bool carried = std::any_of(state().current.cbegin(), state().current.cend(),
                                         [&tag](const ManageTagsTag &now) { return now.id == tag.id; });
        if (!carried)
            out.append({tag.id, tag.name, tag.colorCode});
    }
    return out;
}

void ManageTagsState::show()
{
    QList<QVariantMap> current;
    for (const ManageTagsTag &tag : state().current)
        current.append(manage_tags::rowOf(tag));
    QVariantList currentRows;
    for (const QVariantMap &row : current)
        currentRows.append(row);
    m_currentRows->show(currentRows);
    QVariantList availableRows;
    for (const ManageTagsTag &tag : available())
        availableRows.append(manage_tags::rowOf(tag));
    m_availableRows->show(availableRows);
    Q_EMIT viewChanged();
}

void ManageTagsState::begin(const QStringList &itemIds, const QVariantList &tags, const QString &subtitle, bool bulk)
{
    m_itemIds = itemIds;
    m_subtitle = subtitle;
    m_bulk = bulk;
    QList<ManageTagsTag> current;
    for (const QVariant &entry : tags) {
        const QVariantMap map = entry.toMap();
        const QString id = map.value(QStringLiteral("id")).toString();
        if (id.isEmpty())
            continue;
        current.append({id, map.value(QStringLiteral("name")).toString(), map.value(QStringLiteral("color")).toString()});
    }
    update([&](ManageTagsUIModel &next) {
        next.current = current;
        next.createShown = false;
    });
}

void ManageTagsState::load()
{
    if (!container())
        return;
    update([](ManageTagsUIModel &next) { next.loaded = true; });
    const QString keyword = state().searchText;
    run(m_loadLane,
        container()->get<TagListNotifier>().fetchTagList(keyword.isEmpty() ? std::nullopt : std::optional(keyword), 1,
                                                         kTake),
        [] {});
}

void ManageTagsState::setSearchText(const QString &text)
{
    if (text == state().searchText)
        return;
    update([&](ManageTagsUIModel &next) { next.searchText = text; });
    run(searchLater(text), [] {});
}

QCoro::Task<void> ManageTagsState::searchLater(QString text)
{
    const bool waited = co_await guarded(container()->clock().sleep(kSearchDelayMs));
    // A later edit searches for itself.
    if (!waited || state().searchText != text)
        co_return;
    load();
}

void ManageTagsState::attach(const QString &tagId)
{
    if (!container() || state().busy)
        return;
    for (const ManageTagsTag &tag : available()) {
        if (tag.id == tagId) {
            update([](ManageTagsUIModel &next) { next.busy = true; });
            run(change(tag, true), [] {});
            return;
        }
    }
}

void ManageTagsState::detach(const QString &tagId)
{
    if (!container() || state().busy)
        return;
    for (const ManageTagsTag &tag : state().current) {
        if (tag.id == tagId) {
            update([](ManageTagsUIModel &next) { next.busy = true; });
            run(change(tag, false), [] {});
            return;
        }
    }
}

QCoro::Task<void> ManageTagsState::change(ManageTagsTag tag, bool add)
{
    core::Container &c = *container();
    const int count = int(m_itemIds.size());
    QStringList adding;
    QStringList removing;
    (add ? adding : removing).append(tag.id);
    const auto done = co_await guarded(c.get<TagListNotifier>().addTagsToFile(adding, m_itemIds, removing));
    // None: the sheet is gone, or the workspace changed.
    if (!done)
        co_return;
    ToastHelper &toasts = c.get<ToastHelper>();
    if (!*done) {
        // What the items carried stays as it was.
        update([](ManageTagsUIModel &next) { next.busy = false; });
        toasts.showSuccess(add ? S::current().error_add_tag_failed() : QString::fromLatin1("Failed to remove tag"));
        co_return;
    }
    update([&](ManageTagsUIModel &next) {
        if (add)
            next.current.append(tag);
        else
            next.current.removeIf([&tag](const ManageTagsTag &now) { return now.id == tag.id; });
        next.changed = true;
    });
    if (add) {
        const bool waited = co_await guarded(c.clock().sleep(kToastDelayMs));
        if (waited)
            toasts.showSuccess(m_bulk ? QString::fromLatin1("Tag added to %1 files").arg(count)
                                      : QString::fromLatin1("Tag added successfully"));
    } else {
        toasts.showSuccess(m_bulk ? QString::fromLatin1("Tag removed from %1 files").arg(count)
                                  : QString::fromLatin1("Tag removed successfully"));
    }
    update([](ManageTagsUIModel &next) { next.busy = false; });
}

void ManageTagsState::showCreate()
{
    if (state().createShown)
        return;
    update([](ManageTagsUIModel &next) { next.createShown = true; });
}

void ManageTagsState::backToManage()
{
    if (!state().createShown)
        return;
    update([](ManageTagsUIModel &next) { next.createShown = false; });
    load();
}

void ManageTagsState::setNewName(const QString &text)
{
    update([&](ManageTagsUIModel &next) {
        next.newName = text.left(kMaxTagName);
        if (!next.validating && !next.newName.isEmpty())
            next.validating = true;
        next.nameInvalid = next.newName.trimmed().isEmpty();
    });
}

void ManageTagsState::createTag()
{
    if (!container())
        return;
    update([](ManageTagsUIModel &next) {
        next.validating = true;
        next.nameInvalid = next.newName.trimmed().isEmpty();
    });
    if (state().nameInvalid || state().creating)
        return;
    update([](ManageTagsUIModel &next) { next.creating = true; });
    run(create(state().newName.trimmed()), [] {}, [this](const QString &) {
        update([](ManageTagsUIModel &next) { next.creating = false; });
    });
}

QCoro::Task<void> ManageTagsState::create(QString name)
{
    core::Container &c = *container();
    const auto result = co_await guarded(c.get<TagListNotifier>().addNewTag(name));
    if (!result)
        co_return;
    update([](ManageTagsUIModel &next) { next.creating = false; });
    ToastHelper &toasts = c.get<ToastHelper>();
    if (!result->success) {
        // The typed name stays for another try.
        toasts.showSuccess(result->message.value_or(S::current().error_create_tag_failed()));
        co_return;
    }
    update([](ManageTagsUIModel &next) {
        next.newName.clear();
        next.validating = false;
        next.nameInvalid = false;
        next.changed = true;
    });
    Q_EMIT newNameCleared();
    const bool waited = co_await guarded(c.clock().sleep(kBackAfterCreateMs));
    if (!waited)
        co_return;
    backToManage();
    toasts.showSuccess(S::current().toast_tag_created_success());
}

} // namespace kestrum
