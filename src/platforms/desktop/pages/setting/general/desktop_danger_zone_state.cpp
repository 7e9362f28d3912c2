/*
 * Runs the desktop dialogs of the danger zone from one value, m_look, which look() copies, changes
 * and announces only when something differs. act() opens the dialog that fits the flow, and in the
 * delete-or-leave dialog chooseAction(), next() and confirmOwner() lead to a delete confirmation
 * or to a handover followed by leaving. The base class carries out those requests and reports back
 * through its left and deleted signals, which put up the notice that closeNotice() ends. Answers
 * to the member count come through m_count, so taking that lane drops one that is still on its
 * way.
 */
#include "platforms/desktop/pages/setting/general/desktop_danger_zone_state.h"

#include "core/container.h"
#include "pages/setting/general/owner_candidate_list_model.h"
#include "services/apis/members/members_api.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDesktopDangerZone, "kestrum.setting.danger")

namespace kestrum {

namespace danger_zone {

// Leave-or-delete shares the return after the switch, which also serves a value outside the
// enumerators. Without a default case, a compiler that checks enum switches can point out a Flow
// added later.
QString actionLabel(Flow flow)
{
    switch (flow) {
    case Flow::Leave:
        return QStringLiteral("Leave workspace");
    case Flow::Delete:
        return QStringLiteral("Delete workspace");
    case Flow::LeaveOrDelete:
        break;
    }
    return QStringLiteral("Leave or delete workspace");
}

} // namespace danger_zone

namespace {

// An absent name and an empty one both give the fallback; value_or alone would let the empty one
// through.
QString nameOr(const models::OrgInviteResponse &workspace, const QString &fallback)
{
    const QString name = workspace.name.value_or(QString());
    return name.isEmpty() ? fallback : name;
}

} // namespace

DesktopDangerZoneState::DesktopDangerZoneState(QObject *parent)
    : DangerZoneState(parent)
{
    showsOutcomes();
}

DesktopDangerZoneState::DesktopDangerZoneState(core::Container &container)
    : DangerZoneState(container)
{
    // The outcomes are connected before started() runs, so a signal raised during the start
    // already finds its handler.
    showsOutcomes();
    started();
}

void DesktopDangerZoneState::showsOutcomes()
{
    // Only the notice changes here, because answerLeaveQuestion() and next() close their own
    // dialog before they ask to leave.
    connect(this, &DangerZoneState::left, this, [this] {
        look([](DesktopDangerZoneLook &next) { next.notice = DesktopDangerZoneLook::Notice::Left; });
    });
    // The delete-or-leave dialog stays open beneath the confirmation while the delete runs, so
    // both are closed here, in one change with the notice.
    connect(this, &DangerZoneState::deleted, this, [this] {
        look([](DesktopDangerZoneLook &next) {
            next.deleteOrLeaveOpen = false;
            next.deleteConfirmOpen = false;
            next.notice = DesktopDangerZoneLook::Notice::Deleted;
        });
    });
}

// The look is replaced before the base resets, so whatever the base announces meanwhile already
// reads closed dialogs. The assignment bypasses look(), hence the explicit signal at the end.
void DesktopDangerZoneState::resetState()
{
    m_look = DesktopDangerZoneLook();
    DangerZoneState::resetState();
    Q_EMIT stateChanged();
}

QString DesktopDangerZoneState::failureText(danger_zone::Step step, const QString &message) const
{
    QString what;
    switch (step) {
    case danger_zone::Step::Candidates:
        what = QStringLiteral("Could not load the members of the workspace.");
        break;
    case danger_zone::Step::HandOver:
        what = QStringLiteral("Could not hand over the workspace, so you have not left it.");
        break;
    case danger_zone::Step::Leave:
        what = QStringLiteral("Could not leave the workspace.");
        break;
    case danger_zone::Step::Delete:
        what = QStringLiteral("Could not delete the workspace.");
        break;
    }
    // Both texts go into one arg() call, so a "%1" inside the message is not replaced in turn. A
    // message "Timed out" for Leave gives "Could not leave the workspace. Timed out".
    return message.isEmpty() ? what : QStringLiteral("%1 %2").arg(what, message);
}

QString DesktopDangerZoneState::leaveQuestionTitle() const
{
    return QStringLiteral("Are you sure you want to leave the '%1'?").arg(targetName());
}

QString DesktopDangerZoneState::deleteOrLeaveText() const
{
    // One arg() fills both "%1" places with the same name.
    return QStringLiteral("You can delete %1 immediately or transfer its ownership to another member.\n"
                          "If you reassign the owner role, ownership of your files in %1 will be transferred to "
                          "the new workspace owner.")
        .arg(nameOr(state().target, QStringLiteral("the workspace")));
}

// The loaded count wins over the workspace record, and 0 stands in when neither is there. With a
// record of 5 and a loaded count of 3 this gives 3. canLeave() needs more than 1, so an unknown
// count does not offer leaving.
qint64 DesktopDangerZoneState::memberCount() const
{
    return m_look.memberCount.value_or(state().target.totalMember.value_or(0));
}

QString DesktopDangerZoneState::memberCountText() const
{
    const qint64 count = memberCount();
    return QString::number(count) + (count == 1 ? QStringLiteral(" member") : QStringLiteral(" members"));
}

// Empty unless leaving is chosen and an owner is confirmed; an owner without an e-mail leaves just
// the "Owner: " prefix.
QString DesktopDangerZoneState::ownerLine() const
{
    if (m_look.action != QLatin1String("leave") || !m_look.confirmedOwner)
        return QString();
    return QStringLiteral("Owner: ") + m_look.confirmedOwner->email.value_or(QString());
}

QString DesktopDangerZoneState::menuLabel() const
{
    return canLeave() && m_look.action == QLatin1String("leave") ? QStringLiteral("Leave") : QStringLiteral("Delete");
}

QString DesktopDangerZoneState::mainButtonLabel() const
{
    return mainButtonDanger() ? QStringLiteral("Confirm and Leave") : QStringLiteral("Next");
}

// True in the case where next() goes on to the handover instead of opening a further step, so the
// button's label and colour must follow the same two conditions as next().
bool DesktopDangerZoneState::mainButtonDanger() const
{
    return m_look.action == QLatin1String("leave") && m_look.confirmedOwner.has_value();
}

// An empty list counts only after a finished load; before that it merely means that nothing has
// arrived yet.
bool DesktopDangerZoneState::noCandidates() const
{
    return state().candidatesLoaded && !state().loadingCandidates && candidates()->count() == 0;
}

// The picked id must still be found in the loaded candidates, so a pick that is no longer in the
// list cannot be confirmed.
bool DesktopDangerZoneState::canConfirmOwner() const
{
    return state().candidatesLoaded && !state().loadingCandidates && candidates()->find(state().pickedId).has_value();
}

QString DesktopDangerZoneState::deleteCardMembers() const
{
    return QString::number(state().target.totalMember.value_or(0)) + QStringLiteral(" members");
}

std::pair<QString, QString> DesktopDangerZoneState::notice() const
{
    switch (m_look.notice) {
    case DesktopDangerZoneLook::Notice::Left:
        return {QStringLiteral("You have left the workspace"), QStringLiteral("You no longer have access to this workspace")};
    case DesktopDangerZoneLook::Notice::Deleted:
        return {QStringLiteral("Your workspace is deleted"),
                QStringLiteral("All members' access to the \n workspace has been revoked")};
    case DesktopDangerZoneLook::Notice::None:
        break;
    }
    return {};
}

// Starts from a fresh look, so an earlier choice, confirmed owner, count or notice does not carry
// over, and at most one dialog opens. The count lane is taken first, or a late answer from the
// previous round could write its number into the new look.
void DesktopDangerZoneState::act()
{
    if (!startFlow())
        return;
    const danger_zone::Flow kind = flow();
    m_count.take();
    look([kind](DesktopDangerZoneLook &next) {
        next = DesktopDangerZoneLook();
        next.leaveQuestionOpen = kind == danger_zone::Flow::Leave;
        next.deleteConfirmOpen = kind == danger_zone::Flow::Delete;
        next.deleteOrLeaveOpen = kind == danger_zone::Flow::LeaveOrDelete;
    });
    if (kind == danger_zone::Flow::LeaveOrDelete)
        loadMemberCount();
}

// The question is closed before leave() is called, so a second answer finds it closed and does
// nothing.
void DesktopDangerZoneState::answerLeaveQuestion(bool leaveIt)
{
    if (!m_look.leaveQuestionOpen)
        return;
    look([](DesktopDangerZoneLook &next) { next.leaveQuestionOpen = false; });
    if (leaveIt)
        leave();
}

// Drops the pending count and the candidates along with the dialog. Once next() has cleared the
// open flag for a handover, a call from the closing dialog stops at the guard and leaves that
// handover alone.
void DesktopDangerZoneState::closeDeleteOrLeave()
{
    if (!m_look.deleteOrLeaveOpen)
        return;
    m_count.take();
    dropCandidates();
    look([](DesktopDangerZoneLook &next) {
        next.deleteOrLeaveOpen = false;
        next.deleteConfirmOpen = false;
    });
}

// "changeOwner" works only after an owner was confirmed; the first pick goes through next().
// "leave" keeps a confirmed owner, while "delete" forgets it, so going back to "leave" means
// picking again. Other values change nothing.
void DesktopDangerZoneState::chooseAction(const QString &value)
{
    if (value == QLatin1String("changeOwner")) {
        if (!canChangeOwner())
            return;
        look([](DesktopDangerZoneLook &next) {
            next.action = QStringLiteral("leave");
            next.changeOwnerStep = true;
        });
        loadCandidates();
    } else if (value == QLatin1String("leave")) {
        if (canLeave())
            look([](DesktopDangerZoneLook &next) { next.action = QStringLiteral("leave"); });
    } else if (value == QLatin1String("delete")) {
        look([](DesktopDangerZoneLook &next) {
            next.action = QStringLiteral("delete");
            next.confirmedOwner.reset();
        });
    }
}

// Deleting opens the confirmation with an emptied address field, leaving without a confirmed owner
// opens the owner step, and leaving with one starts the handover. Inside the lambdas, next is the
// changed copy of the look and not this method.
void DesktopDangerZoneState::next()
{
    if (!m_look.deleteOrLeaveOpen || busy())
        return;
    if (m_look.action == QLatin1String("delete")) {
        setTypedEmail(QString());
        look([](DesktopDangerZoneLook &next) { next.deleteConfirmOpen = true; });
        return;
    }
    if (!m_look.confirmedOwner) {
        look([](DesktopDangerZoneLook &next) { next.changeOwnerStep = true; });
        loadCandidates();
        return;
    }
    // An owner without an id ends here, before the dialog closes, because the handover has nobody
    // to name.
    const QString ownerId = m_look.confirmedOwner->id.value_or(QString());
    if (ownerId.isEmpty())
        return;
    look([](DesktopDangerZoneLook &next) { next.deleteOrLeaveOpen = false; });
    handOverAndLeave(ownerId);
}

void DesktopDangerZoneState::backToMain()
{
    look([](DesktopDangerZoneLook &next) { next.changeOwnerStep = false; });
}

void DesktopDangerZoneState::confirmOwner()
{
    if (!canConfirmOwner())
        return;
    // The look keeps its own copy of the member, so the owner line and next() still have it after
    // the candidates are dropped or loaded again.
    const auto owner = candidates()->find(state().pickedId);
    look([&](DesktopDangerZoneLook &next) {
        next.confirmedOwner = owner;
        next.changeOwnerStep = false;
    });
}

// The address is checked before it is cleared below. The delete-or-leave dialog is not closed here
// but by the deleted signal, so it is still open if the delete fails.
void DesktopDangerZoneState::confirmDelete()
{
    if (!m_look.deleteConfirmOpen || busy() || !emailMatches())
        return;
    deleteWorkspace();
    // The address goes first: closing the dialog calls closeDeleteConfirm,
    // which then finds nothing left to change.
    setTypedEmail(QString());
    look([](DesktopDangerZoneLook &next) { next.deleteConfirmOpen = false; });
}

void DesktopDangerZoneState::closeDeleteConfirm()
{
    setTypedEmail(QString());
    look([](DesktopDangerZoneLook &next) { next.deleteConfirmOpen = false; });
}

// The guard ties the move to the workspace choice to an open notice: a second call finds None and
// does not navigate again.
void DesktopDangerZoneState::closeNotice()
{
    if (!noticeOpen())
        return;
    look([](DesktopDangerZoneLook &next) { next.notice = DesktopDangerZoneLook::Notice::None; });
    goToWorkspaceChoice();
}

// Without a workspace id or a container no request goes out, and memberCount() stays with the
// record's total.
void DesktopDangerZoneState::loadMemberCount()
{
    if (state().target.id.value_or(QString()).isEmpty() || !container())
        return;
    // A failed count keeps the workspace record's total.
    loadMembers(
        m_count,
        [this](const models::ListMembersResponse &answer) {
            const qint64 count = answer.data.size();
            look([&](DesktopDangerZoneLook &next) { next.memberCount = count; });
        },
        [](const QString &message) { qCWarning(lcDesktopDangerZone) << "member count failed:" << message; });
}

} // namespace kestrum
