#pragma once

// The handheld settings' members page: the shared members page with the
// three tabs All, Active and Awaiting access, its questions in the
// interface language, and every outcome told with a toast (a refused change
// too).

#include "pages/setting/members/members_page_state.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

class KeyedRowListModel;

// The base is named in full: the QML type tools look it up by that name.
class MembersTabState : public kestrum::MembersPageState {
    Q_OBJECT
    QML_ELEMENT
    // The tabs in order, each with its "value" (MemberTab::Type) and "label".
    Q_PROPERTY(QAbstractItemModel *tabEntries READ tabEntries CONSTANT)
public:
    explicit MembersTabState(QObject *parent = nullptr);
    explicit MembersTabState(core::Container &container);
    ~MembersTabState() override;

    QAbstractItemModel *tabEntries() const;

protected:
    void confirm(MemberQuestion question, const models::MembersResponse &member, std::function<void()> proceed) override;

private:
    QString waitingLabel() const;
    void tell(const MemberChange &change);
    void refreshTabs();

    std::unique_ptr<KeyedRowListModel> m_tabs;
};

} // namespace kestrum
