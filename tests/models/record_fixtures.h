#pragma once

// Answer bodies and a check shared by the record tests. The bodies live apart
// from the test classes because moc cannot read multi-line raw strings.

#include "core/json.h"

#include <QByteArray>
#include <QString>

#include <functional>

// A one-time-code sign-in answer with token, user and two workspaces; its
// access token is "tok-4f1c9e2b-secret".
extern const QByteArray kSignIn;

// A member list page: a member with groups and roles, an invitee, a bare member.
extern const QByteArray kMemberList;

// A member group page: a full group with two memberships and one without members.
extern const QByteArray kGroupList;

// What decoding `body` gives: the JSON text the decoded record writes back,
// or "!" followed by the error message when the decode fails.
QString decodeOutcome(const std::function<kestrum::json::Json(const QByteArray &)> &decode, const QByteArray &body);
