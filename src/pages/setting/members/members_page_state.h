#pragma once

// The members page of both layouts: the search (run once typing pauses),
// the rows of members and pending invitations with the ones whose change is
// under way, the next page asked for near the list's end, and the changes
// started from a row (a role, AI access, a removal, an invitation
// cancelled) with what follows them. The members and the requests belong
// to MembersProvider. Each layout's page derives from it and adds its
// texts: the questions it asks first (`confirm`) and how it tells each
// outcome (`changeEnded`).

#include "core/debouncer.h"
#include "core/notifier.h"
#include "pages/setting/members/member_row_model.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kestrum {

class MembersProvider;

struct MembersPageModel {
    QString searchText;
    // The ids of rows whose change is under way.
    QSet<QString> busy;

    static MembersPageModel getDefault() { return {}; }
    bool operator==(const MembersPageModel &) const = default;
};

// What became of a change started from the page.
struct MemberChange {
    enum class Kind { Role, Ai, Removal, Cancellation, Invitation };
    Kind kind = Kind::Role;
    QString memberId;
    bool succeeded = false;
    // Ai: the access asked for. Role: the chosen label matched no role of
    // the workspace, so nothing was sent.
    bool usingAi = false;
    bool unknownRole = false;
    QString label; // Role: the label chosen, trimmed

    bool operator==(const MemberChange &) const = default;
};

// A question the page asks before a change goes out.
enum class MemberQuestion {
    Removal, // a member's removal
    Cancellation, // a pending invitation's cancellation
    OwnDowngrade, // an admin lowering their own role to member
};

#ifdef Q_MOC_RUN
class MembersPageState : public kestrum::core::NotifierBase {
#else
class MembersPageState : public core::Notifier<MembersPageModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
    Q_PROPERTY(bool hasSearchText READ hasSearchText NOTIFY stateChanged)
    Q_PROPERTY(bool canManage READ canManage NOTIFY membersChanged)
    Q_PROPERTY(int allCount READ allCount NOTIFY membersChanged)
    Q_PROPERTY(int adminCount READ adminCount NOTIFY membersChanged)
    Q_PROPERTY(int memberCount READ memberCount NOTIFY membersChanged)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY membersChanged)
    Q_PROPERTY(bool showsHeader READ showsHeader NOTIFY membersChanged)
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY membersChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY membersChanged)
    Q_PROPERTY(bool showsError READ showsError NOTIFY membersChanged)
public:
    static constexpr int kSearchDebounceMs = 500;
    // How close to the end of the list a scroll asks for the next page.
    static constexpr qreal kLoadMoreDistance = 500;

    // How a layout shows the page.
    struct Look {
        // The first row draws a line above it.
        bool topBorderOnFirst = false;
        // A failed first page is told (with Retry) rather than shown as an
        // empty list.
        bool tellsLoadFailure = false;
        // The page loads its first page, the counts and the roles when it
        // opens (the phone's home loads them as it starts instead).
        bool loadsOnOpen = false;
    };

    ~MembersPageState() override;

    // The three loads of an opening page, side by side: the first page, the
    // counts and the roles, awaited by `owner` (the page itself, or the
    // phone's home, which loads them as it starts).
    static void loadOpening(core::ScopedState &owner, core::Container &container);

    QAbstractItemModel *rows() { return &m_rows; }
    const MemberRowModel &rowModel() const { return m_rows; }
    QString searchText() const { return state().searchText; }
    bool hasSearchText() const { return !state().searchText.isEmpty(); }
    bool canManage() const;
    int allCount() const;
    int adminCount() const;
    int memberCount() const;
    int selectedTab() const;
    bool showsHeader() const;
    bool showsSkeleton() const;
    bool showsEmpty() const;
    bool showsError() const;

    // The search field's text; the search runs once typing pauses.
    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void clearSearch();
    // The list scrolled: near its end the next page is asked for.
    Q_INVOKABLE void scrolled(qreal contentY, qreal contentHeight, qreal viewHeight);
    // A tab (MemberTab::Type); the one already shown asks for nothing.
    Q_INVOKABLE void selectTab(int tab);
    // The failed list's Retry.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void toggleAi(const QString &id, bool usingAi);
    // A label chosen in a row's menu: a role (either interface language),
    // or the menu's Remove or Cancel Invite.
    Q_INVOKABLE void chooseRole(const QString &id, const QString &label);
    // A row's Remove: a member is removed, an invitation cancelled, each
    // after its question.
    Q_INVOKABLE void remove(const QString &id);
    // The invitations went out to these addresses.
    Q_INVOKABLE void invited(const QStringList &emails);

    // The role id of a chosen label (either interface language); "" when
    // no role of the workspace is called so.
    QString roleIdOfLabel(const QString &label) const;

Q_SIGNALS:
    void membersChanged();
    // A change has its answer, or was refused before going out.
    void changeEnded(const kestrum::MemberChange &change);

protected:
    MembersPageState(Look look, QObject *parent);
    MembersPageState(Look look, core::Container &container);

    void started() override;
    // Asks `question` about `member` and calls `proceed` on yes; a layout
    // that does not ask proceeds at once.
    virtual void confirm(MemberQuestion question, const models::MembersResponse &member, std::function<void()> proceed) = 0;
    MembersProvider *members() const;

private:
    const models::MembersResponse *memberById(const QString &id) const;
    QString selfId() const;
    std::optional<QString> keyword() const;
    bool loadingFirstPage() const;
    void refreshRows();
    void setBusy(const QString &id, bool busy);
    void end(MemberChange change);
    // The members, counts and roles once more, one after the other.
    QCoro::Task<void> reload();
    void removeMember(QString id);
    void cancelInvite(QString id, QString email);
    void changeRole(QString id, QString roleId, QString roleText);

    Look m_look;
    MemberRowModel m_rows;
    std::unique_ptr<core::Debouncer> m_search;
};

} // namespace kestrum

Q_DECLARE_METATYPE(kestrum::MemberChange)
