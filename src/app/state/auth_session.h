#pragma once

#include "services/apis/session.h"

namespace kestrum {

namespace core {
class Container;
}

// The request base's view of the signed-in session: the sign-in store's
// token and workspace, and the sign-out rule. A rejected token signs the
// user out (the stored sign-in and the current workspace are cleared) and
// leaves "/sign-in" as the only route, unless the current route is
// "/sign-in" or "/sign-in-otp". The application binds it in its container.
class AuthSession : public api::Session {
public:
    explicit AuthSession(core::Container &container);

    // Binds this implementation as `container`'s api::Session.
    static void bindTo(core::Container &container);

    QString bearerToken() const override;
    QString workspaceId() const override;
    void tokenRejected(const QByteArray &verb, const QString &path) override;

private:
    core::Container &m_container;
};

} // namespace kestrum
