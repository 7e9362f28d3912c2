#pragma once

// The desktop settings' members page: the shared members page with the
// counts, loaded with the members and the roles as the page opens, its
// questions and toasts in fixed English (a refused change shows nothing,
// an unknown role says so), and no question before an invitation is
// cancelled.

#include "pages/setting/members/members_page_state.h"

#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// The base is named in full: the QML type tools look it up by that name.
class DesktopMembersContentState : public kestrum::MembersPageState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DesktopMembersContentState(QObject *parent = nullptr);
    explicit DesktopMembersContentState(core::Container &container);

protected:
    void confirm(MemberQuestion question, const models::MembersResponse &member, std::function<void()> proceed) override;

private:
    void tell(const MemberChange &change);
};

} // namespace kestrum
