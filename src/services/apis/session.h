#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace kestrum::api {

// The signed-in session as the request base sees it: the token and the
// workspace its requests carry, and where it reports that the service no
// longer accepts the stored token. The app shell implements it (it owns the
// sign-in store and navigation) and binds it in the root container:
// `container.bind<api::Session, Impl>()`.
class Session : public QObject {
public:
    using QObject::QObject;
    ~Session() override = default;

    // "Bearer " and the access token; "Bearer " alone while nobody is signed
    // in.
    virtual QString bearerToken() const = 0;
    // The current workspace's identifier, or "" when there is none.
    virtual QString workspaceId() const = 0;
    // A request that carried the stored token was answered 401 (`verb` and
    // `path` are for the log; `path` holds no query). The implementation
    // decides what the user sees.
    virtual void tokenRejected(const QByteArray &verb, const QString &path) = 0;
};

} // namespace kestrum::api
