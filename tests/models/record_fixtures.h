#pragma once

#include <QByteArray>

// A one-time-code sign-in answer with token, user and two workspaces; its
// access token is "tok-4f1c9e2b-secret".
extern const QByteArray kSignIn;

// A member list page: a member with groups and roles, an invitee, a bare member.
extern const QByteArray kMemberList;

// A member group page: a full group with two memberships and one without members.
extern const QByteArray kGroupList;
