#pragma once

// The desktop settings' groups page: the shared groups page as a table,
// with a selection deleted in one go, the per-row menu and the member list
// of one group shown in place of the table. Texts are fixed English; a
// failed load and a deletion's answer are told in a toast.

#include "pages/group/groups_page_state.h"

#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

namespace kestrum {

// What the desktop page shows besides the shared groups page.
struct DesktopGroupsLook {
    QStringList selection; // group ids in the order chosen
    QString openGroupId; // the group whose member list shows, "" for the table
    QString openGroupName;

    bool operator==(const DesktopGroupsLook &) const = default;
};

// The base is named in full: the QML type tools look it up by that name.
class DesktopGroupsContentState : public kestrum::GroupsPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsToolbar READ showsToolbar NOTIFY stateChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY stateChanged)
    Q_PROPERTY(bool showsMembers READ showsMembers NOTIFY stateChanged)
    Q_PROPERTY(QString openGroupId READ openGroupId NOTIFY stateChanged)
    // 1 while a group's member list shows, else 0.
    Q_PROPERTY(int memberLists READ memberLists NOTIFY stateChanged)
    Q_PROPERTY(QString openGroupName READ openGroupName NOTIFY stateChanged)
public:
    static constexpr qreal kMenuWidth = 240;
    static constexpr qreal kMenuEdge = 8; // the least room left beside the row menu

    explicit DesktopGroupsContentState(QObject *parent = nullptr);
    explicit DesktopGroupsContentState(core::Container &container);

    bool showsToolbar() const { return !m_look.selection.isEmpty(); }
    QString selectionText() const;
    bool showsMembers() const { return !m_look.openGroupId.isEmpty(); }
    QString openGroupId() const { return m_look.openGroupId; }
    int memberLists() const { return showsMembers() ? 1 : 0; }
    QString openGroupName() const { return m_look.openGroupName; }

    // "1 member", "{N} members", "No members".
    static QString membersLabel(int count);

    Q_INVOKABLE void toggleSelection(const QString &groupId);
    Q_INVOKABLE void clearSelection();
    // Asks first, then deletes the selected groups one after another.
    Q_INVOKABLE void deleteSelection();
    Q_INVOKABLE void openGroup(const QString &groupId);
    Q_INVOKABLE void backToGroups();
    // The create dialog closed, whatever its result.
    Q_INVOKABLE void createDialogClosed() { refresh(); }
    // A group was edited: the list reloads under the overlay.
    Q_INVOKABLE void groupEdited() { refresh(); }
    // The open group's new name after an edit; the list reloads.
    Q_INVOKABLE void openGroupRenamed(const QString &name);
    // Where the row menu opens for an anchor at (x, y) sized (width, height)
    // in a window of (windowWidth, windowHeight): its left and top, and as
    // height 1 when it opens above the anchor. It stays 8 clear of the
    // window's left and right edges.
    Q_INVOKABLE static QRectF menuPlacement(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                            qreal windowHeight);

protected:
    void resetState() override;
    QString emptyText(bool searching) const override;
    void describe(QVariantMap &row, const models::group_knowledge::GroupData &group) const override;
    void confirmDeletion(const models::group_knowledge::GroupData &group, std::function<void()> proceed,
                         std::function<void()> cancelled) override;
    void groupsDeleted(int count) override;

private:
    QCoro::Task<void> removeSelection();
    void tellLoadFailure(const QString &error);
    void tellDeletion(const QString &groupId, bool deleted);
    template <class Change>
    void look(Change &&change)
    {
        DesktopGroupsLook next = m_look;
        std::forward<Change>(change)(next);
        if (next == m_look)
            return;
        m_look = std::move(next);
        Q_EMIT stateChanged();
    }

    DesktopGroupsLook m_look;
};

} // namespace kestrum
