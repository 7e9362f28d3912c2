/*
 * Builds header rules rather than headers: the factories start from the member defaults
 * (authorization on, current workspace) and change what differs, leaving the rule to be read when
 * a request starts.
 */
#include "services/apis/api_headers.h"

namespace kestrum::api {

ApiHeaders ApiHeaders::standard()
{
    return ApiHeaders();
}

ApiHeaders ApiHeaders::authorizationOnly()
{
    ApiHeaders headers;
    headers.m_workspace = Workspace::None;
    return headers;
}

ApiHeaders ApiHeaders::withWorkspace(const QString &workspaceId)
{
    ApiHeaders headers;
    headers.m_workspace = Workspace::Given;
    headers.m_workspaceId = workspaceId;
    return headers;
}

ApiHeaders ApiHeaders::withWorkspaceWhenGiven(const QString &workspaceId)
{
    ApiHeaders headers;
    // An empty id is stored as it is; this mode, not a check here, tells the reader to leave the
    // header out.
    headers.m_workspace = Workspace::GivenWhenNotEmpty;
    headers.m_workspaceId = workspaceId;
    return headers;
}

ApiHeaders ApiHeaders::userAgentOnly(const QString &userAgent)
{
    // A default object would also ask for authorization and the current workspace.
    ApiHeaders headers = none();
    headers.m_extra.append({QByteArrayLiteral("User-Agent"), userAgent.toUtf8()});
    return headers;
}

ApiHeaders ApiHeaders::none()
{
    ApiHeaders headers;
    headers.m_authorization = false;
    headers.m_workspace = Workspace::None;
    return headers;
}

ApiHeaders &ApiHeaders::add(QByteArray name, QByteArray value)
{
    // Does not look for the name first, so adding it twice keeps both entries in call order.
    m_extra.append({std::move(name), std::move(value)});
    return *this;
}

} // namespace kestrum::api
