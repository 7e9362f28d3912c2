#pragma once

// The handheld page of one member group: the shared group page, page by
// page from the service, with its texts in the interface language, the
// confirmation before a member is taken off and the toasts that tell how
// it went (a refusal in an error toast).

#include "pages/group/group_detail_page_state.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// The base is named in full: the QML type tools look it up by that name.
class GroupDetailState : public kestrum::GroupDetailPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString countText READ countText NOTIFY membersChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY membersChanged)
    Q_PROPERTY(bool showsError READ showsError NOTIFY membersChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY membersChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
public:
    explicit GroupDetailState(QObject *parent = nullptr);
    GroupDetailState(core::Container &container, const QString &groupId);

    QString countText() const;
    bool loading() const;
    bool showsError() const;
    bool showsEmpty() const;
    QString emptyText() const;
    bool loadingMore() const { return state().loadingMore; }

protected:
    void describe(QVariantMap &row, const models::group_knowledge::MemberDetail &member,
                  const QDateTime &now) const override;
    void confirmRemoval(Question question, int count, std::function<void()> proceed) override;
    void removalEnded(int count, bool removed) override;
};

} // namespace kestrum
