/*
 * Keeps the invite list as notifier state and runs the coroutines that check addresses and send
 * invitations. An address is listed by one of two paths: verifyAndAddEmail checks and lists in one
 * go, while verifyEmailOnly leaves the found account in m_verifiedUsers for a later
 * addEmailToList. submitInvites turns each entry's role label into a role id, so loadRoles has to
 * succeed before it can send.
 */
#include "pages/setting/members/add_members_notifier.h"

#include "core/cancelled.h"
#include "generated/l10n.h"
#include "pages/setting/members/members_provider.h"
#include "services/analytics/analytics_service.h"
#include "services/apis/common_error_response.h"

#include <QCoro/QCoroTask>

namespace kestrum {

AddMembersNotifier::AddMembersNotifier(core::Container &container)
    : core::Notifier<AddMembersState>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
{
}

QString AddMembersNotifier::unknownRoleMessage(const QString &roleLabel)
{
    return QStringLiteral("No role of this workspace is called \"%1\": choose another role").arg(roleLabel);
}

QCoro::Task<void> AddMembersNotifier::loadRoles()
{
    // A failed load empties the roles rather than keeping earlier ones, and submitInvites then
    // answers empty without a request.
    const auto roles = co_await guarded(m_api.listRoles(), [this](const QString &) {
        update([](AddMembersState &next) { next.roles.clear(); });
    });
    if (!roles)
        co_return;
    update([&roles](AddMembersState &next) { next.roles = *roles; });
}

void AddMembersNotifier::reset()
{
    // The remembered accounts sit outside the state, so setState alone would leave them behind.
    m_verifiedUsers.clear();
    setState(AddMembersState::getDefault());
}

bool AddMembersNotifier::isListed(const QString &email) const
{
    // The comparison is exact: callers trim first, and two spellings that differ in letter case
    // count as two entries.
    for (const InviteItem &item : state().items) {
        if (item.email == email)
            return true;
    }
    return false;
}

InviteItem AddMembersNotifier::newItem(const QString &email, std::optional<models::UserResponse> user)
{
    InviteItem item;
    item.email = email;
    item.user = std::move(user);
    return item;
}

// The address is taken by value so that the coroutine frame owns it across the co_await.
QCoro::Task<AddMembersNotifier::Check> AddMembersNotifier::askService(QString email)
{
    Check check;
    try {
        const models::UserVerifyResponse answer = co_await m_api.verifyEmailMember(email);
        check.result = VerifyResult::success;
        if (answer.data)
            check.user = answer.data->user;
    } catch (const api::CommonErrorResponse &error) {
        // The message text tells apart the refusals that have a result of their own; a missing or
        // different message ends as a plain error.
        const QString message = error.message.value_or(QString());
        if (message == u"user_already_in_org")
            check.result = VerifyResult::alreadyMember;
        else if (message == u"you_already_invited")
            check.result = VerifyResult::alreadyInvited;
        else
            check.result = VerifyResult::error;
    } catch (const core::Cancelled &) {
        // Caught ahead of the catch-all below, which would otherwise turn a cancellation into an
        // ordinary failed check.
        throw;
    } catch (...) {
        check.result = VerifyResult::error;
    }
    co_return check;
}

QCoro::Task<VerifyResult> AddMembersNotifier::verifyEmailOnly(QString email)
{
    const QString address = email.trimmed();
    if (address.isEmpty())
        co_return VerifyResult::invalid;
    if (isListed(address))
        co_return VerifyResult::alreadyInList;
    const auto check = co_await guarded(askService(address), [](const QString &) {});
    if (!check)
        co_return VerifyResult::error;
    // An address already invited may be listed again, so it is remembered too, without an account;
    // other outcomes leave the map alone.
    if (check->result == VerifyResult::success)
        m_verifiedUsers.insert(address, check->user);
    else if (check->result == VerifyResult::alreadyInvited)
        m_verifiedUsers.insert(address, std::nullopt);
    co_return check->result;
}

QCoro::Task<VerifyResult> AddMembersNotifier::verifyAndAddEmail(QString email)
{
    const QString address = email.trimmed();
    if (address.isEmpty())
        co_return VerifyResult::invalid;
    if (isListed(address))
        co_return VerifyResult::alreadyInList;
    // Raised after the early returns, so those leave no flag behind; from here both the failure
    // callback and the last update lower it.
    update([](AddMembersState &next) { next.isVerifying = true; });
    const auto check = co_await guarded(askService(address), [this](const QString &) {
        update([](AddMembersState &next) { next.isVerifying = false; });
    });
    if (!check)
        co_return VerifyResult::error;
    const VerifyResult result = check->result;
    update([&](AddMembersState &next) {
        if (result == VerifyResult::success)
            next.items.append(newItem(address, check->user));
        else if (result == VerifyResult::alreadyInvited)
            next.items.append(newItem(address, std::nullopt));
        next.isVerifying = false;
    });
    co_return result;
}

void AddMembersNotifier::addEmailToList(const QString &email)
{
    const QString address = email.trimmed();
    if (address.isEmpty() || isListed(address))
        return;
    // value() gives an empty optional for an address missing from the map as well, so the map
    // supplies the account but does not decide whether the address may be listed; that is up to
    // the caller.
    std::optional<models::UserResponse> user = m_verifiedUsers.value(address);
    m_verifiedUsers.remove(address);
    update([&](AddMembersState &next) { next.items.append(newItem(address, std::move(user))); });
}

void AddMembersNotifier::removeEmail(const QString &email)
{
    update([&email](AddMembersState &next) {
        next.items.removeIf([&email](const InviteItem &item) { return item.email == email; });
    });
}

void AddMembersNotifier::updateRoleLabel(const QString &email, const QString &label)
{
    // The label as the menu of the current language shows it, kept as the
    // role's English name.
    const QString shown = label.trimmed();
    // A label that matches no role is kept as given, and submitInvites finds out whether the
    // workspace knows it.
    QString name = label;
    for (const UserRole role : {UserRole::owner, UserRole::admin, UserRole::member}) {
        if (shown == UserRoleX::getLabel(role)) {
            name = UserRoleX::roleText(role);
            name[0] = name[0].toUpper();
            break;
        }
    }
    update([&](AddMembersState &next) {
        for (InviteItem &item : next.items) {
            if (item.email == email) {
                item.roleLabel = name;
                item.problem.clear();
            }
        }
    });
}

void AddMembersNotifier::updateUsingAi(const QString &email, bool usingAi)
{
    update([&](AddMembersState &next) {
        for (InviteItem &item : next.items) {
            if (item.email == email)
                item.usingAi = usingAi;
        }
    });
}

QCoro::Task<QStringList> AddMembersNotifier::submitInvites()
{
    // Without roles each entry would look unknown, so this leaves before a problem is written to
    // the list.
    if (state().items.isEmpty() || state().roles.isEmpty())
        co_return QStringList();
    // Both lists grow together. The addresses are noted before the request, so an entry with a new
    // address listed while it runs stays in the list afterwards.
    QList<api::MemberInvitation> invitations;
    QStringList sentTo;
    QStringList unknownRole;
    for (const InviteItem &item : state().items) {
        const QString roleId = MembersProvider::roleIdOf(state().roles, item.roleLabel);
        if (roleId.isEmpty()) {
            unknownRole << item.email;
            continue;
        }
        invitations.append(api::MemberInvitation{item.email, roleId, item.usingAi});
        sentTo << item.email;
    }
    // Entries whose role is unknown say so and wait for another role.
    update([&unknownRole](AddMembersState &next) {
        // Rewriting each entry also clears a message left by an earlier attempt. With three
        // entries and one unknown role, two go into the request and one stays with its problem.
        for (InviteItem &item : next.items)
            item.problem = unknownRole.contains(item.email) ? unknownRoleMessage(item.roleLabel) : QString();
    });
    if (invitations.isEmpty())
        co_return QStringList();
    update([](AddMembersState &next) { next.isSubmitting = true; });
    // On failure the callback lowers the flag and the entries stay listed, so they can be sent
    // again.
    const bool sent = co_await guarded(m_api.sendInvitations(invitations), [this](const QString &) {
        update([](AddMembersState &next) { next.isSubmitting = false; });
    });
    if (!sent)
        co_return QStringList();
    m_container.get<AnalyticsService>().logEvent(QStringLiteral("member_invited"),
                                                 {{QStringLiteral("invitation_count"), int(invitations.size())}});
    // An address can be remembered by verifyEmailOnly and yet listed by verifyAndAddEmail, so its
    // account is dropped here too.
    for (const QString &email : sentTo)
        m_verifiedUsers.remove(email);
    update([&sentTo](AddMembersState &next) {
        next.items.removeIf([&sentTo](const InviteItem &item) { return sentTo.contains(item.email); });
        next.isSubmitting = false;
    });
    co_return sentTo;
}

} // namespace kestrum
