#pragma once

#include "models/remote/member_response/members_response.h"
#include "models/remote/role_response/list_roles_response.h"

#include <QList>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// Which members a list request asks for.
class MemberTab {
    Q_GADGET
public:
    enum Type {
        All, // members and pending invitations: no "isJoined"
        Active, // members who joined: "isJoined" true
        Waiting, // pending invitations: "isJoined" false
    };
    Q_ENUM(Type)
};
using MemberTabType = MemberTab::Type;

// The client's reading of a workspace role text.
enum class UserRole { owner, admin, member };

struct UserRoleX {
    // The role text the service sends: "owner", "admin" or "member".
    static QString roleText(UserRole role);
    // Trimmed and lower-cased, the role whose text it is; anything else,
    // the empty text included, is a member.
    static UserRole fromValue(const QString &text);
    // The role's label in the current interface language.
    static QString getLabel(UserRole role);
    // Owners and admins manage members.
    static bool managesMembers(const QString &roleText);
};

// The member list of the current workspace, its counts per role, its roles
// and the number of pending invitations.
struct MembersUIModel {
    Q_GADGET
    QML_VALUE_TYPE(membersUIModel)
    Q_PROPERTY(QString errorTextFromServer MEMBER errorTextFromServer)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool firstPageFailed MEMBER firstPageFailed)
    Q_PROPERTY(int allCount MEMBER allCount)
    Q_PROPERTY(int adminCount MEMBER adminCount)
    Q_PROPERTY(int memberCount MEMBER memberCount)
    Q_PROPERTY(bool hasMoreMembers MEMBER hasMoreMembers)
    Q_PROPERTY(bool isLoadingMore MEMBER isLoadingMore)
    Q_PROPERTY(int currentPage MEMBER currentPage)
    Q_PROPERTY(int waitingCount MEMBER waitingCount)
public:
    // The text of the last failed operation.
    QString errorTextFromServer;
    // A first-page load runs.
    bool isLoading = false;
    // The last first-page load failed: the list is empty because of it.
    bool firstPageFailed = false;
    // The loaded rows, in the service's order.
    QList<models::MembersResponse> members;
    int allCount = 0;
    int adminCount = 0;
    int memberCount = 0;
    QList<models::RoleListResponse> roles;
    bool hasMoreMembers = true;
    bool isLoadingMore = false;
    // The last page loaded, from 1.
    int currentPage = 1;
    MemberTabType selectedTab = MemberTab::All;
    int waitingCount = 0;

    // The loaded member of this id, or none.
    const models::MembersResponse *memberById(const QString &id) const
    {
        if (id.isEmpty())
            return nullptr;
        for (const models::MembersResponse &member : members) {
            if (member.id == id)
                return &member;
        }
        return nullptr;
    }
    // A next page may be asked for: one is left and no load runs.
    bool wantsMorePages() const { return hasMoreMembers && !isLoadingMore && !isLoading; }

    static MembersUIModel getDefault() { return {}; }
    bool operator==(const MembersUIModel &) const = default;
};

} // namespace kestrum
