/*
 * Drives a two-step dialog: the group's name and description first, then a member search and the
 * creation. User input changes the model through update(), and each stateChanged makes
 * refreshRows() fill the result and chosen lists anew from it. Searches run through the m_searches
 * lane, which is taken when the field is emptied, a member is picked or the person goes back, so a
 * late answer cannot bring old results back. create() starts send(), which hands the trimmed texts
 * and chosen ids to GroupListNotifier and raises done after a success.
 */
#include "platforms/desktop/pages/setting/group/desktop_create_group_dialog_state.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "pages/knowledge/group_list_notifier.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "platforms/desktop/pages/setting/group/group_member_search.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QTimer>

namespace kestrum {

namespace {

// Both lists get their rows from group_member_search::resultRow, so one set of roles serves them.
QByteArrayList resultRoles()
{
    return {"key", "memberId", "name", "email", "initial", "avatar"};
}

} // namespace

DesktopCreateGroupDialogState::DesktopCreateGroupDialogState(QObject *parent)
    : core::Notifier<DesktopCreateGroupDialogModel>(core::Scope::Workspace, DesktopCreateGroupDialogModel::getDefault(), parent)
    , m_results(std::make_unique<KeyedRowListModel>(resultRoles()))
    , m_chosen(std::make_unique<KeyedRowListModel>(resultRoles()))
{
}

// Both row models exist before started() connects refreshRows(), which uses them without a null
// check. Called from a constructor, started() resolves to this class's version even though it is
// virtual.
DesktopCreateGroupDialogState::DesktopCreateGroupDialogState(core::Container &container)
    : core::Notifier<DesktopCreateGroupDialogModel>(container, core::Scope::Workspace)
    , m_results(std::make_unique<KeyedRowListModel>(resultRoles()))
    , m_chosen(std::make_unique<KeyedRowListModel>(resultRoles()))
{
    started();
}

// Defaulted here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
DesktopCreateGroupDialogState::~DesktopCreateGroupDialogState() = default;

// Without a container m_members stays null; setSearchText() tests for that before it starts a
// search.
void DesktopCreateGroupDialogState::started()
{
    if (container())
        m_members = std::make_unique<api::MembersApi>(*container());
    connect(this, &core::NotifierBase::stateChanged, this, &DesktopCreateGroupDialogState::refreshRows);
}

QAbstractItemModel *DesktopCreateGroupDialogState::results() const
{
    return m_results.get();
}

QAbstractItemModel *DesktopCreateGroupDialogState::chosen() const
{
    return m_chosen.get();
}

// Counts UTF-16 units, the same measure setName() cuts by, so the first number cannot pass
// kNameMax. An emoji outside the basic plane counts as 2.
QString DesktopCreateGroupDialogState::nameCounter() const
{
    return QStringLiteral("%1 / %2").arg(state().name.size()).arg(kNameMax);
}

QString DesktopCreateGroupDialogState::descriptionCounter() const
{
    return QStringLiteral("%1 / %2").arg(state().description.size()).arg(kDescriptionMax);
}

QString DesktopCreateGroupDialogState::stepText() const
{
    return onFirstStep() ? QStringLiteral("1 of 2") : S::current().labelStepTwoOfTwo();
}

QString DesktopCreateGroupDialogState::titleText() const
{
    return onFirstStep() ? QStringLiteral("Enter group info") : S::current().addMembersTitle();
}

QString DesktopCreateGroupDialogState::mainText() const
{
    return onFirstStep() ? QStringLiteral("Next") : S::current().group_create_button_create();
}

QString DesktopCreateGroupDialogState::linkText() const
{
    return onFirstStep() ? QStringLiteral("Cancel") : S::current().btnBack();
}

void DesktopCreateGroupDialogState::pressMain()
{
    if (onFirstStep())
        next();
    else
        create();
}

// Cancelling only raises the signal; what has been entered stays in the model until a reset such
// as restart().
void DesktopCreateGroupDialogState::pressLink()
{
    if (onFirstStep())
        Q_EMIT cancelled();
    else
        back();
}

// A tap outside the dropdown keeps it open while the search field has the focus, so the person can
// go on typing with the results in view.
void DesktopCreateGroupDialogState::outsideTapped(bool searchFocused)
{
    if (!searchFocused)
        hideDropdown();
}

int DesktopCreateGroupDialogState::dropdownHeight() const
{
    return group_member_search::dropdownHeight(state().searching, int(state().results.size()));
}

void DesktopCreateGroupDialogState::restart()
{
    reset();
}

// Runs on every state change, so it must not call update() itself: that would announce a change
// and come straight back here.
void DesktopCreateGroupDialogState::refreshRows()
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

// Checks the copy being edited and not state(), which still holds the previous name during an
// update. A name of spaces alone counts as missing, yet the typed spaces stay in the field; send()
// trims them.
void DesktopCreateGroupDialogState::validateName(DesktopCreateGroupDialogModel &next) const
{
    if (next.name.trimmed().isEmpty())
        next.nameError = QStringLiteral("Group name is required");
    else
        next.nameError.reset();
}

// No error shows until the field has held some text or next() was pressed. Typing "a" and deleting
// it sets nameTouched, and the then empty name brings up the error.
void DesktopCreateGroupDialogState::setName(const QString &text)
{
    update([&](DesktopCreateGroupDialogModel &next) {
        next.name = text.left(kNameMax);
        if (!next.nameTouched && !next.name.isEmpty())
            next.nameTouched = true;
        if (next.nameTouched)
            validateName(next);
    });
}

void DesktopCreateGroupDialogState::setDescription(const QString &text)
{
    update([&](DesktopCreateGroupDialogModel &next) { next.description = text.left(kDescriptionMax); });
}

void DesktopCreateGroupDialogState::next()
{
    update([&](DesktopCreateGroupDialogModel &next) {
        next.nameTouched = true;
        validateName(next);
        // This return leaves only the lambda, so the touched flag and the error are still stored
        // while the step stays at 1.
        if (next.nameError)
            return;
        next.step = 2;
        next.searchText.clear();
        next.showsDropdown = false;
    });
}

// Refused while the group is being created. The chosen members are kept, so they are there again
// when the person returns to the second step. The searching flag is cleared by hand because a
// dropped answer will not do it.
void DesktopCreateGroupDialogState::back()
{
    if (state().creating)
        return;
    m_searches.take();
    update([](DesktopCreateGroupDialogModel &next) {
        next.step = 1;
        next.searchText.clear();
        next.showsDropdown = false;
        next.searching = false;
    });
}

// The field keeps the text as typed, while the search uses it trimmed; spaces alone therefore
// count as empty. Earlier results stay in the model until the new answer or a failure replaces
// them, with searching marking the wait.
void DesktopCreateGroupDialogState::setSearchText(const QString &text)
{
    const QString query = text.trimmed();
    update([&](DesktopCreateGroupDialogModel &next) {
        next.searchText = text;
        if (query.isEmpty()) {
            next.results.clear();
            next.showsDropdown = false;
            next.searching = false;
        } else {
            next.searching = true;
            next.showsDropdown = true;
        }
    });
    if (query.isEmpty())
        m_searches.take(); // an answer still on its way shows nothing
    else if (m_members)
        run(search(query), [] {});
}

// The query is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first co_await.
QCoro::Task<void> DesktopCreateGroupDialogState::search(QString query)
{
    const models::PageRequest page{1, group_member_search::kTake};
    const std::optional<QString> text = query;
    const core::FailureHandler onFailure = [this](const QString &) {
        update([](DesktopCreateGroupDialogModel &next) {
            next.searching = false;
            next.results.clear();
        });
    };
    // On a failure the handler has already ended the search and emptied the results, so an empty
    // answer just stops here.
    const auto answer = co_await guarded(m_searches, m_members->listMembers(page, text), onFailure);
    if (!answer)
        co_return;
    // The chosen members are read after the answer has come, so one removed while the search ran
    // no longer counts as chosen.
    const QList<models::MembersResponse> found = group_member_search::offered(answer->data, [this](const QString &id) {
        return std::any_of(state().chosen.begin(), state().chosen.end(),
                           [&](const models::MembersResponse &own) { return own.id.value_or(QString()) == id; });
    });
    update([&](DesktopCreateGroupDialogModel &next) {
        next.results = found;
        next.searching = false;
    });
}

void DesktopCreateGroupDialogState::hideDropdown()
{
    update([](DesktopCreateGroupDialogModel &next) { next.showsDropdown = false; });
}

// Accepts only an id among the current results and ignores one already chosen, so the chosen list
// gets no duplicates.
void DesktopCreateGroupDialogState::addMember(const QString &memberId)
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
    // Copied out before update(), so the change does not rely on an iterator into results that are
    // themselves being replaced.
    const models::MembersResponse member = *result;
    // An answer still on its way could otherwise fill the results again after the search has been
    // cleared.
    m_searches.take();
    update([&](DesktopCreateGroupDialogModel &next) {
        next.chosen.append(member);
        next.results.removeIf([&](const models::MembersResponse &other) { return other.id.value_or(QString()) == memberId; });
        next.searchText.clear();
        next.showsDropdown = false;
        next.searching = false;
    });
}

// Touches the chosen list only; the member can turn up among the results again with a later
// search. An unknown id removes nothing.
void DesktopCreateGroupDialogState::removeMember(const QString &memberId)
{
    update([&](DesktopCreateGroupDialogModel &next) {
        next.chosen.removeIf([&](const models::MembersResponse &member) { return member.id.value_or(QString()) == memberId; });
    });
}

// QCoro tasks start running at once, so send() has set creating before this returns and a second
// press stops at the guard.
void DesktopCreateGroupDialogState::create()
{
    if (state().creating || !container())
        return;
    run(send(), [] {});
}

QCoro::Task<void> DesktopCreateGroupDialogState::send()
{
    // Ids, name and description are read before the first co_await, so the request carries what
    // stood in the dialog when the button was pressed. A name "  Team " is sent as "Team".
    QStringList memberIds;
    for (const models::MembersResponse &member : state().chosen)
        memberIds.append(member.id.value_or(QString()));
    const QString name = state().name.trimmed();
    const QString description = state().description.trimmed();
    update([](DesktopCreateGroupDialogModel &next) { next.creating = true; });
    const core::FailureHandler onFailure = [this](const QString &) {
        update([](DesktopCreateGroupDialogModel &next) { next.creating = false; });
    };
    GroupListNotifier &groups = container()->get<GroupListNotifier>();
    const auto created = co_await guarded(groups.createNewGroup(name, description, memberIds), onFailure);
    if (!created)
        co_return;
    // A result of false is an answer and not a failure, so onFailure has not run and creating must
    // be cleared here. After a success it stays set, which keeps create() and back() refusing.
    if (!*created) {
        update([](DesktopCreateGroupDialogModel &next) { next.creating = false; });
        co_return;
    }
    container()->get<ToastHelper>().showSuccess(QStringLiteral("Group created successfully"));
    // The signal waits for the event loop, so its handlers run after this coroutine has finished.
    // With this as the context object, the timer does not fire if the dialog state is destroyed
    // first.
    QTimer::singleShot(0, this, &DesktopCreateGroupDialogState::done);
}

} // namespace kestrum
