#pragma once

// The danger zone closing the desktop general settings page: the shared
// danger zone with the desktop's dialogs and their fixed English texts. A
// member or admin answers one question; an owner alone in the workspace
// types the account e-mail; any other owner chooses in the delete-or-leave
// dialog between deleting and leaving after picking a new owner there, with
// the workspace's member count asked for as it opens. A leave or a delete
// ends with its notice.

#include "pages/setting/general/danger_zone_state.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>
#include <utility>

namespace kestrum {

namespace danger_zone {
// The section's button for a flow.
QString actionLabel(Flow flow);
} // namespace danger_zone

// What the desktop's dialogs show of a flow.
struct DesktopDangerZoneLook {
    enum class Notice { None, Left, Deleted };

    bool leaveQuestionOpen = false;
    bool deleteOrLeaveOpen = false;
    bool deleteConfirmOpen = false;
    Notice notice = Notice::None;
    // The delete-or-leave dialog.
    bool changeOwnerStep = false;
    QString action = QStringLiteral("delete");
    std::optional<qint64> memberCount; // from the members list once it came
    std::optional<models::MembersResponse> confirmedOwner;

    bool operator==(const DesktopDangerZoneLook &) const = default;
};

// The base is named in full: the QML type tools look it up by that name.
class DesktopDangerZoneState : public kestrum::DangerZoneState {
    Q_OBJECT
    QML_ELEMENT
    // The section.
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY workspaceChanged)
    // The leave question.
    Q_PROPERTY(bool leaveQuestionOpen READ leaveQuestionOpen NOTIFY stateChanged)
    Q_PROPERTY(QString leaveQuestionTitle READ leaveQuestionTitle NOTIFY stateChanged)
    // The delete-or-leave dialog.
    Q_PROPERTY(bool deleteOrLeaveOpen READ deleteOrLeaveOpen NOTIFY stateChanged)
    Q_PROPERTY(bool changeOwnerStep READ changeOwnerStep NOTIFY stateChanged)
    Q_PROPERTY(QString deleteOrLeaveText READ deleteOrLeaveText NOTIFY stateChanged)
    Q_PROPERTY(QString memberCountText READ memberCountText NOTIFY stateChanged)
    Q_PROPERTY(QString ownerLine READ ownerLine NOTIFY stateChanged)
    Q_PROPERTY(QString action READ action NOTIFY stateChanged)
    Q_PROPERTY(QString menuLabel READ menuLabel NOTIFY stateChanged)
    Q_PROPERTY(bool canLeave READ canLeave NOTIFY stateChanged)
    Q_PROPERTY(bool canChangeOwner READ canChangeOwner NOTIFY stateChanged)
    Q_PROPERTY(QString mainButtonLabel READ mainButtonLabel NOTIFY stateChanged)
    Q_PROPERTY(bool mainButtonDanger READ mainButtonDanger NOTIFY stateChanged)
    Q_PROPERTY(bool noCandidates READ noCandidates NOTIFY stateChanged)
    Q_PROPERTY(bool canConfirmOwner READ canConfirmOwner NOTIFY stateChanged)
    // The delete confirmation.
    Q_PROPERTY(bool deleteConfirmOpen READ deleteConfirmOpen NOTIFY stateChanged)
    Q_PROPERTY(QString deleteCardMembers READ deleteCardMembers NOTIFY stateChanged)
    // The notice after a leave or a delete.
    Q_PROPERTY(bool noticeOpen READ noticeOpen NOTIFY stateChanged)
    Q_PROPERTY(QString noticeTitle READ noticeTitle NOTIFY stateChanged)
    Q_PROPERTY(QString noticeMessage READ noticeMessage NOTIFY stateChanged)
    Q_PROPERTY(bool noticeNearBlack READ noticeNearBlack NOTIFY stateChanged)
public:
    explicit DesktopDangerZoneState(QObject *parent = nullptr);
    explicit DesktopDangerZoneState(core::Container &container);

    QString actionLabel() const { return danger_zone::actionLabel(flow()); }
    bool leaveQuestionOpen() const { return m_look.leaveQuestionOpen; }
    QString leaveQuestionTitle() const;
    bool deleteOrLeaveOpen() const { return m_look.deleteOrLeaveOpen; }
    bool changeOwnerStep() const { return m_look.changeOwnerStep; }
    QString deleteOrLeaveText() const;
    QString memberCountText() const;
    QString ownerLine() const;
    QString action() const { return m_look.action; }
    QString menuLabel() const;
    bool canLeave() const { return memberCount() > 1; }
    bool canChangeOwner() const { return canLeave() && m_look.confirmedOwner.has_value(); }
    QString mainButtonLabel() const;
    bool mainButtonDanger() const;
    bool noCandidates() const;
    bool canConfirmOwner() const;
    bool deleteConfirmOpen() const { return m_look.deleteConfirmOpen; }
    QString deleteCardMembers() const;
    bool noticeOpen() const { return m_look.notice != DesktopDangerZoneLook::Notice::None; }
    QString noticeTitle() const { return notice().first; }
    QString noticeMessage() const { return notice().second; }
    bool noticeNearBlack() const { return m_look.notice == DesktopDangerZoneLook::Notice::Deleted; }

    // The section's button: the flow of the person's role.
    Q_INVOKABLE void act();
    // The leave question's answer (false also for a click outside it).
    Q_INVOKABLE void answerLeaveQuestion(bool leave);
    // The delete-or-leave dialog.
    Q_INVOKABLE void closeDeleteOrLeave();
    // "delete", "leave" or "changeOwner".
    Q_INVOKABLE void chooseAction(const QString &value);
    Q_INVOKABLE void next();
    Q_INVOKABLE void backToMain();
    Q_INVOKABLE void confirmOwner();
    // The delete confirmation.
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void closeDeleteConfirm();
    // The notice's button: on to the workspace choice.
    Q_INVOKABLE void closeNotice();

protected:
    void resetState() override;
    QString failureText(danger_zone::Step step, const QString &message) const override;

private:
    // A leave or a delete ends with its notice.
    void showsOutcomes();
    qint64 memberCount() const;
    // The notice's title and message.
    std::pair<QString, QString> notice() const;
    void loadMemberCount();
    template <class Change>
    void look(Change &&change)
    {
        DesktopDangerZoneLook next = m_look;
        std::forward<Change>(change)(next);
        if (next == m_look)
            return;
        m_look = std::move(next);
        Q_EMIT stateChanged();
    }

    DesktopDangerZoneLook m_look;
    core::Lane m_count;
};

} // namespace kestrum
