#pragma once

// The handheld settings' groups page: the shared groups page with the
// count of groups and its texts in the interface language. A failed load
// and a deletion's answer are told in a toast.

#include "pages/group/groups_page_state.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// The base is named in full: the QML type tools look it up by that name.
class GroupsContentState : public kestrum::GroupsPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString countText READ countText NOTIFY groupsChanged)
public:
    explicit GroupsContentState(QObject *parent = nullptr);
    explicit GroupsContentState(core::Container &container);

    QString countText() const;

    // "No member", "1 member", "{N} members".
    static QString membersLabel(int count);

protected:
    QString emptyText(bool searching) const override;
    void describe(QVariantMap &row, const models::group_knowledge::GroupData &group) const override;
    void confirmDeletion(const models::group_knowledge::GroupData &group, std::function<void()> proceed,
                         std::function<void()> cancelled) override;

private:
    void tellLoadFailure(const QString &error);
    void tellDeletion(const QString &groupId, bool deleted);
};

} // namespace kestrum
