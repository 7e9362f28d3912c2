/*
 * Runs a two-step form that takes a group's name and description, then lets members be searched
 * and picked, and finally creates the group. Input goes into the model through update, and each
 * stateChanged makes refreshRows refill the two row models that the views read. Searches go
 * through m_searches; whoever takes it to drop a pending answer must also clear the searching
 * flag, because the dropped search will not. m_sheet stands beside the model and switches wordings
 * and a few rules between the sheet and the dialog. A successful creation ends in done, a failed
 * one unlocks the form for another try.
 */
#include "pages/group/create_group_dialog_state.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "pages/group/group_member_search.h"
#include "pages/knowledge/group_list_notifier.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QTimer>

namespace kestrum {

namespace {

QByteArrayList resultRoles()
{
    return {"key", "memberId", "name", "email", "initial", "avatar"};
}

} // namespace

// Unlike the constructor below, this one does not call started itself; until that runs there is no
// members API and the row models are not refreshed.
CreateGroupDialogState::CreateGroupDialogState(QObject *parent)
    : core::Notifier<CreateGroupDialogModel>(core::Scope::Workspace, CreateGroupDialogModel::getDefault(), parent)
    , m_results(std::make_unique<KeyedRowListModel>(resultRoles()))
    , m_chosen(std::make_unique<KeyedRowListModel>(resultRoles()))
{
}

CreateGroupDialogState::CreateGroupDialogState(core::Container &container)
    : core::Notifier<CreateGroupDialogModel>(container, core::Scope::Workspace)
    , m_results(std::make_unique<KeyedRowListModel>(resultRoles()))
    , m_chosen(std::make_unique<KeyedRowListModel>(resultRoles()))
{
    // Comes after the initialisers because refreshRows, connected in there, uses both row models
    // without a check.
    started();
}

// Defaulted here, where the row model and API types are complete, as unique_ptr needs in order to
// delete them.
CreateGroupDialogState::~CreateGroupDialogState() = default;

void CreateGroupDialogState::started()
{
    // Without a container m_members stays null, which setSearchText checks before it starts a
    // search.
    if (container())
        m_members = std::make_unique<api::MembersApi>(*container());
    connect(this, &core::NotifierBase::stateChanged, this, &CreateGroupDialogState::refreshRows);
}

QAbstractItemModel *CreateGroupDialogState::results() const
{
    // This object keeps ownership. The pointer stays the same for its whole life; refreshRows
    // changes the rows, not the model.
    return m_results.get();
}

QAbstractItemModel *CreateGroupDialogState::chosen() const
{
    return m_chosen.get();
}

void CreateGroupDialogState::setSheet(bool sheet)
{
    if (m_sheet == sheet)
        return;
    m_sheet = sheet;
    Q_EMIT sheetChanged();
    // The model itself has not changed, but the counters and the name error's wording depend on
    // m_sheet, so listeners to the state must read again.
    Q_EMIT stateChanged();
}

QString CreateGroupDialogState::nameCounter() const
{
    const QString format = m_sheet ? QStringLiteral("%1/%2") : QStringLiteral("%1 / %2");
    // Counts the untrimmed text in UTF-16 units, the same measure setName cuts by, so the first
    // number cannot pass the second through typing.
    return format.arg(state().name.size()).arg(kNameMax);
}

QString CreateGroupDialogState::descriptionCounter() const
{
    const QString format = m_sheet ? QStringLiteral("%1/%2") : QStringLiteral("%1 / %2");
    return format.arg(state().description.size()).arg(kDescriptionMax);
}

QString CreateGroupDialogState::stepText() const
{
    return onFirstStep() ? QStringLiteral("1 of 2") : S::current().labelStepTwoOfTwo();
}

QString CreateGroupDialogState::titleText() const
{
    return onFirstStep() ? QStringLiteral("Enter group info") : S::current().addMembersTitle();
}

QString CreateGroupDialogState::mainText() const
{
    return onFirstStep() ? QStringLiteral("Next") : S::current().group_create_button_create();
}

QString CreateGroupDialogState::linkText() const
{
    return onFirstStep() ? QStringLiteral("Cancel") : S::current().btnBack();
}

void CreateGroupDialogState::pressMain()
{
    if (onFirstStep())
        next();
    else
        create();
}

// On the first step this only signals; the entered values stay in the model. On the second, back
// does nothing while a creation is running.
void CreateGroupDialogState::pressLink()
{
    if (onFirstStep())
        Q_EMIT cancelled();
    else
        back();
}

void CreateGroupDialogState::outsideTapped(bool searchFocused)
{
    if (!searchFocused)
        hideDropdown();
}

void CreateGroupDialogState::restart()
{
    reset();
}

// Both lists are rebuilt whole on every state change, even one that touches only the name, and
// keep the model's order.
void CreateGroupDialogState::refreshRows()
{
    QList<QVariantMap> results;
    for (const models::MembersResponse &member : state().results)
        results.append(group_member_search::resultRow(member));
    m_results->show(std::move(results));
    QList<QVariantMap> chosen;
    for (const models::MembersResponse &member : state().chosen)
        chosen.append(group_member_search::resultRow(member));
    m_chosen->show(std::move(chosen));
}

// Works on the model being edited and not on state(), because it is called inside update, before
// the change is stored. A name of spaces alone counts as empty. The callers decide when an error
// may appear.
void CreateGroupDialogState::validateName(CreateGroupDialogModel &next) const
{
    if (next.name.trimmed().isEmpty())
        next.nameError = m_sheet ? S::current().group_create_error_name_required() : QStringLiteral("Group name is required");
    else
        next.nameError.reset();
}

void CreateGroupDialogState::setName(const QString &text)
{
    update([&](CreateGroupDialogModel &next) {
        next.name = text.left(kNameMax);
        // An untouched empty name shows no error. After "a" is typed and deleted the flag is still
        // set, so the error appears.
        if (!next.nameTouched && !next.name.isEmpty())
            next.nameTouched = true;
        if (next.nameTouched)
            validateName(next);
    });
}

void CreateGroupDialogState::setDescription(const QString &text)
{
    update([&](CreateGroupDialogModel &next) { next.description = text.left(kDescriptionMax); });
}

void CreateGroupDialogState::next()
{
    update([&](CreateGroupDialogModel &next) {
        next.nameTouched = true;
        validateName(next);
        // Leaves only the lambda: the touched flag and the error are still stored, and the form
        // stays on the first step.
        if (next.nameError)
            return;
        next.step = 2;
        next.searchText.clear();
        next.showsDropdown = false;
    });
}

void CreateGroupDialogState::back()
{
    if (state().creating)
        return;
    // Taken before the step changes, so a late answer cannot fill the results after the user has
    // left. Name, description and chosen members survive going back.
    m_searches.take();
    update([](CreateGroupDialogModel &next) {
        next.step = 1;
        next.searchText.clear();
        next.showsDropdown = false;
        next.searching = false;
    });
}

void CreateGroupDialogState::setSearchText(const QString &text)
{
    const QString query = text.trimmed();
    update([&](CreateGroupDialogModel &next) {
        // The field keeps the text as typed while the search uses the trimmed query: " ann " stays
        // in the field and "ann" is sent.
        next.searchText = text;
        if (query.isEmpty()) {
            next.results.clear();
            next.showsDropdown = false;
            next.searching = false;
        } else {
            // The previous results are left in place until the new answer or a failure replaces
            // them.
            next.searching = true;
            next.showsDropdown = true;
        }
    });
    if (query.isEmpty())
        m_searches.take(); // an answer still on its way shows nothing
    else if (m_members)
        run(search(query), [] {});
}

// The query is taken by value because the coroutine outlives the caller's local string.
QCoro::Task<void> CreateGroupDialogState::search(QString query)
{
    const models::PageRequest page{1, group_member_search::kTake};
    const std::optional<QString> text = query;
    const core::FailureHandler onFailure = [this](const QString &) {
        update([](CreateGroupDialogModel &next) {
            next.searching = false;
            next.results.clear();
        });
    };
    // An empty answer ends the search without touching the state here; clearing after a failure is
    // the handler's work.
    const auto answer = co_await guarded(m_searches, m_members->listMembers(page, text), onFailure);
    if (!answer)
        co_return;
    // The chosen members are read after the wait, so one picked while the search was running is
    // counted too.
    const QList<models::MembersResponse> found = group_member_search::offered(answer->data, [this](const QString &id) {
        return std::any_of(state().chosen.begin(), state().chosen.end(),
                           [&](const models::MembersResponse &own) { return own.id.value_or(QString()) == id; });
    });
    update([&](CreateGroupDialogModel &next) {
        next.results = found;
        next.searching = false;
    });
}

void CreateGroupDialogState::hideDropdown()
{
    update([](CreateGroupDialogModel &next) { next.showsDropdown = false; });
}

// Picks only from the results now held; an id that is not among them, or is already chosen, is
// ignored.
void CreateGroupDialogState::addMember(const QString &memberId)
{
    const auto &now = state();
    const auto result = std::find_if(now.results.begin(), now.results.end(),
                                     [&](const models::MembersResponse &member) { return member.id.value_or(QString()) == memberId; });
    if (result == now.results.end())
        return;
    const bool picked = std::any_of(now.chosen.begin(), now.chosen.end(),
                                    [&](const models::MembersResponse &own) { return own.id.value_or(QString()) == memberId; });
    if (picked)
        return;
    // Copied first, because the iterator points into the list that the update below changes.
    const models::MembersResponse member = *result;
    // The sheet keeps the other results offered; the dialog always closes them.
    const bool othersLeft = std::any_of(now.results.begin(), now.results.end(), [&](const models::MembersResponse &other) {
        return other.id.value_or(QString()) != memberId;
    });
    // With results A and B in the sheet, picking A leaves B, so text and dropdown stay; picking B
    // then leaves nothing and closes them. The dialog closes after the first pick.
    const bool keepOffering = m_sheet && othersLeft;
    // A search still running may go on only while results stay offered; otherwise its answer would
    // arrive after the field was cleared.
    if (!keepOffering)
        m_searches.take();
    update([&](CreateGroupDialogModel &next) {
        next.chosen.append(member);
        next.results.removeIf([&](const models::MembersResponse &other) { return other.id.value_or(QString()) == memberId; });
        if (keepOffering)
            return;
        next.searchText.clear();
        next.showsDropdown = false;
        next.searching = false;
    });
}

// The member is not put back into the results; a later search can offer it again. An unknown id
// removes nothing.
void CreateGroupDialogState::removeMember(const QString &memberId)
{
    update([&](CreateGroupDialogModel &next) {
        next.chosen.removeIf([&](const models::MembersResponse &member) { return member.id.value_or(QString()) == memberId; });
    });
}

void CreateGroupDialogState::create()
{
    // The sheet checks the name again at this point; the dialog relies on the check next made
    // before the second step.
    if (m_sheet) {
        update([&](CreateGroupDialogModel &next) {
            next.nameTouched = true;
            validateName(next);
        });
        if (state().nameError)
            return;
    }
    // Lets one creation run at a time; send sets the flag before it waits.
    if (state().creating || !container())
        return;
    run(send(), [] {});
}

QCoro::Task<void> CreateGroupDialogState::send()
{
    // Ids, name and description are copied before the wait, so edits made meanwhile do not alter
    // the request.
    QStringList memberIds;
    for (const models::MembersResponse &member : state().chosen)
        memberIds.append(member.id.value_or(QString()));
    const QString name = state().name.trimmed();
    const QString description = state().description.trimmed();
    update([](CreateGroupDialogModel &next) { next.creating = true; });
    const core::FailureHandler onFailure = [this](const QString &) {
        update([](CreateGroupDialogModel &next) { next.creating = false; });
    };
    GroupListNotifier &groups = container()->get<GroupListNotifier>();
    // Not tied to m_searches, so dropping a search does not drop the creation.
    const auto created = co_await guarded(groups.createNewGroup(name, description, memberIds), onFailure);
    if (!created)
        co_return;
    ToastHelper &toasts = container()->get<ToastHelper>();
    // Two failures are told apart: an empty result was left to the handler above, while false
    // means the notifier reported the creation as failed, with its text in createError if there is
    // one.
    if (!*created) {
        update([](CreateGroupDialogModel &next) { next.creating = false; });
        const QString error = groups.state().createError.value_or(QString());
        toasts.showError(error.isEmpty() ? S::current().error_group_create_failed() : error);
        co_return;
    }
    // The creating flag stays set on success, so a second press cannot create the group again
    // before done is handled.
    toasts.showSuccess(m_sheet ? S::current().toast_group_created() : QStringLiteral("Group created successfully"));
    // Deferred to the event loop so that this coroutine has finished before listeners react, for
    // instance by closing the form. With this object as context the call is dropped if it is
    // destroyed first.
    QTimer::singleShot(0, this, &CreateGroupDialogState::done);
}

} // namespace kestrum
