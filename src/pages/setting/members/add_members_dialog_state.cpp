/*
 * Runs the invite dialog: an address is typed, checked after a pause, added to a list and sent
 * once a question is confirmed. The entries live in AddMembersNotifier, while this state holds the
 * typed text, its message and the verified address. setText() and entryRemoved() start delayed
 * checks that end in verifyTyped(), and add() either uses such an answer or asks for a check of
 * its own. The rows are rebuilt whenever the entries or the workspace's members change.
 * `m_tellsListed` decides whether an address already listed gets a message or is dropped quietly,
 * and whether letter case counts in comparing addresses.
 */
#include "pages/setting/members/add_members_dialog_state.h"

#include "app/utils/validation_account.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/setting/members/add_members_notifier.h"
#include "pages/setting/members/members_provider.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

const QString kInvalidEmail = QStringLiteral("Please enter a valid email address");
const QString kAlreadyMember = QStringLiteral("This email is already a member");
const QString kUnableToVerify = QStringLiteral("Unable to verify email");
const QString kListed = QStringLiteral("This user is already in the workspace or has been invited");

} // namespace

QString AddMembersDialogState::listedMessage()
{
    return kListed;
}

AddMembersDialogState::AddMembersDialogState(QObject *parent)
    : core::Notifier<AddMembersDialogModel>(core::Scope::Workspace, AddMembersDialogModel::getDefault(), parent)
{
}

AddMembersDialogState::AddMembersDialogState(core::Container &container)
    : core::Notifier<AddMembersDialogModel>(container, core::Scope::Workspace)
{
    started();
}

AddMembersDialogState::~AddMembersDialogState() = default;

AddMembersNotifier *AddMembersDialogState::list() const
{
    return container() ? &container()->get<AddMembersNotifier>() : nullptr;
}

void AddMembersDialogState::started()
{
    AddMembersNotifier *invites = list();
    if (!invites)
        return;
    // Both timers read `m_pending` when they fire, not when they are started, so the address has
    // to be stored before call(). They exist only once this has run with a container, hence the
    // null checks before each use.
    m_verify = std::make_unique<core::Debouncer>(container()->clock(), kVerifyDelayMs, [this] { verifyTyped(m_pending); });
    m_recheck = std::make_unique<core::Debouncer>(container()->clock(), kRecheckDelayMs, [this] { verifyTyped(m_pending); });
    // A row joins an entry with a matching member record, so a change on either side calls for a
    // rebuild.
    connect(invites, &core::NotifierBase::stateChanged, this, &AddMembersDialogState::refreshRows);
    connect(&container()->get<MembersProvider>(), &core::NotifierBase::stateChanged, this, &AddMembersDialogState::refreshRows);
    refreshRows();
}

void AddMembersDialogState::open()
{
    AddMembersNotifier *invites = list();
    if (!invites)
        return;
    // The entries are held in the container and not by this dialog, so opening resets them along
    // with the typed text, the timers and any open question.
    clearText();
    update([](AddMembersDialogModel &next) { next.confirming = false; });
    invites->reset();
    run(invites->loadRoles(), [] {});
}

bool AddMembersDialogState::canAdd() const
{
    // A well-formed address is not enough: the button also waits for a good answer from the check,
    // and setText takes that answer back at each edit.
    const QString email = state().text.trimmed();
    return ValidationAccount::isEmailValidated(email) && state().errorText.isEmpty() && state().verified;
}

bool AddMembersDialogState::hasEntries() const
{
    return list() && !list()->state().items.isEmpty();
}

bool AddMembersDialogState::canSend() const
{
    return hasEntries() && !list()->state().isSubmitting;
}

QString AddMembersDialogState::sendLabel() const
{
    const S &s = S::current();
    // Sending is asked about first because the entries may still be listed while the request runs.
    // Otherwise an empty list gets the plain label, and three entries get the label with the count
    // 3.
    if (list() && list()->state().isSubmitting)
        return s.labelSending();
    if (!hasEntries())
        return s.btnSendInvites();
    return s.btnSendInvitesCount(list()->state().items.size());
}

QString AddMembersDialogState::confirmText() const
{
    const qsizetype count = list() ? list()->state().items.size() : 0;
    return QStringLiteral("Could you send an invitation email to %1 members?").arg(count);
}

void AddMembersDialogState::refreshRows()
{
    AddMembersNotifier *invites = list();
    if (!invites)
        return;
    const QList<models::MembersResponse> &members = container()->get<MembersProvider>().state().members;
    QList<MemberRowView> rows;
    for (const InviteItem &item : invites->state().items) {
        const models::MembersResponse *pending = nullptr;
        for (const models::MembersResponse &member : members) {
            // Only a member record that is still an invitation counts as pending; a joined member
            // with the same address is passed over. Letter case is ignored, and the first match
            // wins.
            if (member.emailText().toLower() == item.email.toLower() && member.isInvitee()) {
                pending = &member;
                break;
            }
        }
        models::MembersResponse record;
        if (pending) {
            record = *pending;
            // A record that does not say whether it is temporary is treated as temporary. The name
            // has to take the record's address before the next line replaces that address with the
            // entry's.
            if (record.isTemporary.value_or(true)) {
                record.name = record.email;
                record.email = item.email;
            }
        } else {
            if (item.user) {
                record.name = item.user->name;
                record.avatar = item.user->avatar.value_or(QString());
            } else {
                record.avatar = QString();
            }
            record.email = item.email;
        }
        // The label is lowered to serve as the row's role text, so "Admin" becomes "admin".
        record.userRole = item.roleLabel.toLower();
        MemberRowInputs inputs;
        inputs.usingAi = item.usingAi;
        inputs.canManage = true;
        inputs.canEditRole = true;
        inputs.isPendingInvite = pending != nullptr;
        inputs.isInviteMode = true;
        inputs.showRemoveIcon = true;
        MemberRowView row = member_row::make(record, inputs);
        // The key is the entry's own address, also when the rest of the row comes from a member
        // record.
        row.key = item.email;
        row.problem = item.problem;
        rows.append(row);
    }
    m_rows.show(std::move(rows));
    // Told after the rows are in place, so that a listener reads the new ones.
    Q_EMIT listChanged();
}

void AddMembersDialogState::resetVerification()
{
    update([](AddMembersDialogModel &next) {
        next.errorText.clear();
        next.verified = false;
        next.verifiedEmail.clear();
    });
}

void AddMembersDialogState::showError(const QString &message)
{
    update([&message](AddMembersDialogModel &next) {
        next.errorText = message;
        next.verified = false;
        next.verifiedEmail.clear();
    });
}

bool AddMembersDialogState::isListed(const QString &email) const
{
    // Without the message, two spellings that differ only in letter case count as two addresses.
    const Qt::CaseSensitivity cs = m_tellsListed ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (const InviteItem &item : list() ? list()->state().items : QList<InviteItem>()) {
        if (item.email.compare(email, cs) == 0)
            return true;
    }
    return false;
}

void AddMembersDialogState::setText(const QString &text)
{
    // Both timers stop before anything else, so a check still waiting for the previous text does
    // not start. The early returns below then leave no check planned.
    if (m_verify)
        m_verify->cancel();
    if (m_recheck)
        m_recheck->cancel();
    update([&text](AddMembersDialogModel &next) {
        next.text = text;
        next.errorText.clear();
        next.verified = false;
        next.verifiedEmail.clear();
    });
    const QString email = text.trimmed();
    if (email.isEmpty())
        return;
    if (!ValidationAccount::isEmailValidated(email)) {
        showError(kInvalidEmail);
        return;
    }
    // A listed address is not checked. In the quiet case it just stays unverified, which keeps
    // canAdd() false without a message.
    if (isListed(email)) {
        if (m_tellsListed)
            showError(kListed);
        return;
    }
    m_pending = email;
    if (m_verify)
        m_verify->call();
}

void AddMembersDialogState::verifyTyped(QString email)
{
    // The address is captured by value so that the answer is stored with the address it was asked
    // for, even if `m_pending` has changed by then.
    run(list()->verifyEmailOnly(email), [this, email](VerifyResult result) {
        switch (result) {
        case VerifyResult::success:
        // An open invitation is no obstacle: the address may be listed again, and refreshRows
        // shows its row as pending.
        case VerifyResult::alreadyInvited:
            update([&email](AddMembersDialogModel &next) {
                next.errorText.clear();
                next.verified = true;
                next.verifiedEmail = email;
            });
            break;
        case VerifyResult::alreadyMember:
            showError(kAlreadyMember);
            break;
        case VerifyResult::error:
            showError(kUnableToVerify);
            break;
        // Neither answer gets a message here; the address just goes back to unverified.
        case VerifyResult::alreadyInList:
        case VerifyResult::invalid:
            resetVerification();
            break;
        }
    });
}

void AddMembersDialogState::clearText()
{
    if (m_verify)
        m_verify->cancel();
    if (m_recheck)
        m_recheck->cancel();
    update([](AddMembersDialogModel &next) {
        next.text.clear();
        next.errorText.clear();
        next.verified = false;
        next.verifiedEmail.clear();
    });
}

void AddMembersDialogState::add()
{
    AddMembersNotifier *invites = list();
    const QString email = state().text.trimmed();
    if (!invites || email.isEmpty())
        return;
    if (!ValidationAccount::isEmailValidated(email)) {
        showError(kInvalidEmail);
        return;
    }
    // With the message, the text stays in the field to be corrected; in the quiet case the field
    // is emptied as if the address had been added.
    if (isListed(email)) {
        if (m_tellsListed)
            showError(kListed);
        else
            clearText();
        return;
    }
    const Qt::CaseSensitivity cs = m_tellsListed ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The flag alone does not tell which address was checked, so the stored one is compared with
    // the field. On a match the entry is added without a second request.
    if (state().verified && state().verifiedEmail.compare(email, cs) == 0) {
        invites->addEmailToList(email);
        clearText();
        Q_EMIT releaseFocus();
        return;
    }
    // The request below checks the address itself, so the delayed check is no longer needed.
    if (m_verify)
        m_verify->cancel();
    run(invites->verifyAndAddEmail(email), [this](VerifyResult result) {
        switch (result) {
        case VerifyResult::success:
        case VerifyResult::alreadyInvited:
            clearText();
            Q_EMIT releaseFocus();
            break;
        case VerifyResult::alreadyMember:
            showError(kAlreadyMember);
            break;
        case VerifyResult::error:
            showError(kUnableToVerify);
            break;
        case VerifyResult::alreadyInList:
        case VerifyResult::invalid:
            // Listed meanwhile: the field empties as for a listed address.
            clearText();
            break;
        }
    });
}

void AddMembersDialogState::toggleAi(const QString &email, bool usingAi)
{
    if (AddMembersNotifier *invites = list())
        invites->updateUsingAi(email, usingAi);
}

void AddMembersDialogState::chooseRole(const QString &email, const QString &label)
{
    AddMembersNotifier *invites = list();
    if (!invites)
        return;
    // The role menu's remove entry arrives as a label like the roles do, so it is told apart by
    // its text in the current language. The menu has to use that same text, or the choice would be
    // taken for a role.
    if (label == S::current().member_row_remove()) {
        invites->removeEmail(email);
        entryRemoved();
    } else {
        invites->updateRoleLabel(email, label);
    }
}

void AddMembersDialogState::removeEntry(const QString &email)
{
    if (AddMembersNotifier *invites = list()) {
        invites->removeEmail(email);
        entryRemoved();
    }
}

// Withdraws the "already listed" message once it no longer holds. It has to run after the removal,
// because isListed() looks at the entries left. If the field holds the removed address, the
// message goes and a new check starts after the recheck delay; if another row was removed, the
// address is still listed and nothing changes.
void AddMembersDialogState::entryRemoved()
{
    const QString email = state().text.trimmed();
    if (!m_tellsListed || state().errorText != kListed || !ValidationAccount::isEmailValidated(email) || isListed(email))
        return;
    update([](AddMembersDialogModel &next) { next.errorText.clear(); });
    if (m_verify)
        m_verify->cancel();
    m_pending = email;
    if (m_recheck)
        m_recheck->call();
}

void AddMembersDialogState::send()
{
    if (!canSend())
        return;
    update([](AddMembersDialogModel &next) { next.confirming = true; });
}

void AddMembersDialogState::confirmSend(bool accepted)
{
    // Only an open question can be answered, so a second answer sends nothing.
    if (!state().confirming)
        return;
    update([](AddMembersDialogModel &next) { next.confirming = false; });
    // Checked again because the entries may have changed or a sending may have begun while the
    // question was open.
    if (accepted && canSend())
        run(submit(), [] {});
}

QCoro::Task<void> AddMembersDialogState::submit()
{
    AddMembersNotifier *invites = list();
    const auto invited = co_await guarded(invites->submitInvites());
    // A failed request or an empty result ends here: no signal goes out and the dialog stays open.
    if (!invited || invited->isEmpty())
        co_return;
    // The members are fetched again before `sent` goes out, so its listeners run after that
    // refresh.
    const bool refreshed = co_await guarded(container()->get<MembersProvider>().refreshMembersSilently());
    if (!refreshed)
        co_return;
    Q_EMIT sent(*invited);
    // Entries still in the list keep the dialog open; it finishes only when none are left.
    if (!hasEntries())
        Q_EMIT finished();
}

void AddMembersDialogState::cancel()
{
    if (AddMembersNotifier *invites = list())
        invites->reset();
    // Emitted without a list too, so that the dialog can always be closed.
    Q_EMIT finished();
}

} // namespace kestrum
