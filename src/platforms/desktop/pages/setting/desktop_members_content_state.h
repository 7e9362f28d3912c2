#pragma once

// The desktop settings' members page: the counts, the search, the table of
// members and pending invitations, and the changes started from its rows.
// The members and the requests belong to MembersProvider; this holds the
// search text and the rows whose change is under way.

#include "core/debouncer.h"
#include "core/notifier.h"
#include "pages/setting/members/member_row_model.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

class MembersProvider;

struct DesktopMembersContentModel {
    QString searchText;
    // The ids of rows whose change is under way.
    QSet<QString> busy;

    static DesktopMembersContentModel getDefault() { return {}; }
    bool operator==(const DesktopMembersContentModel &) const = default;
};

#ifdef Q_MOC_RUN
class DesktopMembersContentState : public kestrum::core::NotifierBase {
#else
class DesktopMembersContentState : public core::Notifier<DesktopMembersContentModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
    Q_PROPERTY(bool hasSearchText READ hasSearchText NOTIFY stateChanged)
    Q_PROPERTY(int allCount READ allCount NOTIFY membersChanged)
    Q_PROPERTY(int adminCount READ adminCount NOTIFY membersChanged)
    Q_PROPERTY(int memberCount READ memberCount NOTIFY membersChanged)
    Q_PROPERTY(bool canManage READ canManage NOTIFY membersChanged)
    Q_PROPERTY(bool showsHeader READ showsHeader NOTIFY membersChanged)
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY membersChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY membersChanged)
public:
    static constexpr int kSearchDebounceMs = 500;
    // How close to the end of the list a scroll asks for the next page.
    static constexpr qreal kLoadMoreDistance = 500;

    explicit DesktopMembersContentState(QObject *parent = nullptr);
    explicit DesktopMembersContentState(core::Container &container);
    ~DesktopMembersContentState() override;

    QAbstractItemModel *rows() { return &m_rows; }
    const MemberRowModel &rowModel() const { return m_rows; }
    QString searchText() const { return state().searchText; }
    bool hasSearchText() const { return !state().searchText.isEmpty(); }
    int allCount() const;
    int adminCount() const;
    int memberCount() const;
    bool canManage() const;
    bool showsHeader() const;
    bool showsSkeleton() const;
    bool showsEmpty() const;

    // The search field's text; the search runs once typing pauses.
    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void clearSearch();
    // The list scrolled: near its end the next page is asked for.
    Q_INVOKABLE void scrolled(qreal contentY, qreal contentHeight, qreal viewHeight);
    Q_INVOKABLE void toggleAi(const QString &id, bool usingAi);
    // A label chosen in a row's role menu: a role, "Remove" or "Cancel Invite".
    Q_INVOKABLE void chooseRole(const QString &id, const QString &label);
    // The invitation dialog ended with these addresses invited.
    Q_INVOKABLE void invited(const QStringList &emails);

    // The role id of a chosen label (either interface language); "" when
    // no role of the workspace is called so.
    QString roleIdOfLabel(const QString &label) const;

Q_SIGNALS:
    void membersChanged();

protected:
    void started() override;

private:
    MembersProvider *members() const;
    const models::MembersResponse *memberById(const QString &id) const;
    QString selfId() const;
    QString workspaceRole() const;
    std::optional<QString> keyword() const;
    void refreshRows();
    void setBusy(const QString &id, bool busy);
    QCoro::Task<void> reload();
    void askRemove(const QString &id);
    void remove(QString id);
    void changeRole(QString id, QString roleId);
    void cancelInvite(QString id, QString email);

    MemberRowModel m_rows;
    std::unique_ptr<core::Debouncer> m_search;
};

} // namespace kestrum
