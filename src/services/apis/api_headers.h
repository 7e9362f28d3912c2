#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace kestrum::api {

// Which service headers a request carries. The values are taken when the
// request starts: "Authorization" is the stored bearer value ("Bearer " and
// the token, "Bearer " alone when none is stored), "X-Org-Id" the current
// workspace or the caller's workspace.
class ApiHeaders {
public:
    enum class Workspace {
        None, // no "X-Org-Id"
        Current, // the current workspace; sent empty when there is none
        Given, // the caller's workspace, sent also when empty
        GivenWhenNotEmpty, // the caller's workspace, left out when empty
    };

    // "Authorization" and "X-Org-Id" of the current workspace: most methods.
    static ApiHeaders standard();
    static ApiHeaders authorizationOnly();
    // "Authorization" and the caller's workspace as "X-Org-Id".
    static ApiHeaders withWorkspace(const QString &workspaceId);
    // "Authorization", and "X-Org-Id" only when `workspaceId` is not empty.
    static ApiHeaders withWorkspaceWhenGiven(const QString &workspaceId);
    // "User-Agent" alone.
    static ApiHeaders userAgentOnly(const QString &userAgent);
    // No service header at all.
    static ApiHeaders none();

    // Adds one more header (a "Content-Type" of the method's own).
    ApiHeaders &add(QByteArray name, QByteArray value);

    bool sendsAuthorization() const { return m_authorization; }
    Workspace workspace() const { return m_workspace; }
    const QString &workspaceId() const { return m_workspaceId; }
    const QList<QPair<QByteArray, QByteArray>> &extra() const { return m_extra; }

private:
    bool m_authorization = true;
    Workspace m_workspace = Workspace::Current;
    QString m_workspaceId;
    QList<QPair<QByteArray, QByteArray>> m_extra;
};

} // namespace kestrum::api
