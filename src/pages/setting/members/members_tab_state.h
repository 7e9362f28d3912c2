#pragma once

// The handheld settings' members page: the search, the three tabs, the
// rows of members and pending invitations, and the changes started from a
// row (a role, AI access, a removal, an invitation cancelled). The members
// and the requests belong to MembersProvider; this holds the search text,
// the rows whose change is under way, and tells every outcome with a toast.

#include "core/debouncer.h"
#include "core/notifier.h"
#include "pages/setting/members/member_row_model.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

class MembersProvider;

struct MembersTabModel {
    QString searchText;
    // The ids of rows whose change is under way.
    QSet<QString> busy;

    static MembersTabModel getDefault() { return {}; }
    bool operator==(const MembersTabModel &) const = default;
};

#ifdef Q_MOC_RUN
class MembersTabState : public kestrum::core::NotifierBase {
#else
class MembersTabState : public core::Notifier<MembersTabModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
    Q_PROPERTY(bool hasSearchText READ hasSearchText NOTIFY stateChanged)
    Q_PROPERTY(bool canManage READ canManage NOTIFY membersChanged)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY membersChanged)
    Q_PROPERTY(QString waitingLabel READ waitingLabel NOTIFY membersChanged)
    // {"tab" (MemberTab::Type), "label"} of each tab, in order.
    Q_PROPERTY(QVariantList tabEntries READ tabEntries NOTIFY membersChanged)
    Q_PROPERTY(bool showsHeader READ showsHeader NOTIFY membersChanged)
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY membersChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY membersChanged)
    Q_PROPERTY(bool showsError READ showsError NOTIFY membersChanged)
public:
    static constexpr int kSearchDebounceMs = 500;
    // How close to the end of the list a scroll asks for the next page.
    static constexpr qreal kLoadMoreDistance = 500;

    explicit MembersTabState(QObject *parent = nullptr);
    explicit MembersTabState(core::Container &container);
    ~MembersTabState() override;

    QAbstractItemModel *rows() { return &m_rows; }
    const MemberRowModel &rowModel() const { return m_rows; }
    QString searchText() const { return state().searchText; }
    bool hasSearchText() const { return !state().searchText.isEmpty(); }
    bool canManage() const;
    int selectedTab() const;
    QString waitingLabel() const;
    QVariantList tabEntries() const;
    bool showsHeader() const;
    bool showsSkeleton() const;
    bool showsEmpty() const;
    bool showsError() const;

    // The search field's text; the search runs once typing pauses.
    Q_INVOKABLE void setSearchText(const QString &text);
    // The list scrolled: near its end the next page is asked for.
    Q_INVOKABLE void scrolled(qreal contentY, qreal contentHeight, qreal viewHeight);
    // A tab (MemberTab::Type); the one already shown asks for nothing.
    Q_INVOKABLE void selectTab(int tab);
    // The failed list's Retry.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void toggleAi(const QString &id, bool usingAi);
    // A role label chosen in a row's picker.
    Q_INVOKABLE void chooseRole(const QString &id, const QString &label);
    // A row's Remove: a member is removed, an invitation cancelled, each
    // after its question.
    Q_INVOKABLE void remove(const QString &id);
    // The invite sheet closed with these addresses invited.
    Q_INVOKABLE void invited(const QStringList &emails);

    // The role id of a chosen label; "" when no role of the workspace has it.
    QString roleIdOfLabel(const QString &label) const;

Q_SIGNALS:
    void membersChanged();

protected:
    void started() override;

private:
    MembersProvider *members() const;
    const models::MembersResponse *memberById(const QString &id) const;
    QString selfId() const;
    std::optional<QString> keyword() const;
    void refreshRows();
    void setBusy(const QString &id, bool busy);
    void toast(bool succeeded, const QString &success);
    void askRemove(const QString &id);
    void removeMember(QString id);
    void askCancelInvite(const QString &id, const QString &email);
    void cancelInvite(QString id, QString email);
    void changeRole(QString id, QString roleId, QString roleText);

    MemberRowModel m_rows;
    std::unique_ptr<core::Debouncer> m_search;
};

} // namespace kestrum
