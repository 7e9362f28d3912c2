/*
 * Turns a decode attempt into one comparable string and holds three JSON answer bodies for record
 * tests. The function runs whichever decoder the caller passes and writes the decoded record back
 * as JSON text, or catches the decode error and returns its message behind a marker. The bodies
 * share no state with it and reach it only as arguments. Their entries are uneven, mixing filled,
 * null, empty and absent keys, so one body drives several branches of a decoder.
 */
#include "models/record_fixtures.h"

QString decodeOutcome(const std::function<kestrum::json::Json(const QByteArray &)> &decode, const QByteArray &body)
{
    // Writing back happens inside the try as well, so a DecodeError from either step becomes text.
    // Other exception types pass through to the caller.
    try {
        return QString::fromUtf8(kestrum::json::dump(decode(body)));
    } catch (const kestrum::json::DecodeError &error) {
        // JSON text cannot begin with an exclamation mark, so a failure can't be mistaken for a
        // written record.
        return QLatin1Char('!') + QString::fromUtf8(error.what());
    }
}

// The workspace o-1 appears twice with different contents: under user its logo is null and its
// domain is set, while in the outer list the logo is set and the domain is null. Mixing up the two
// lists therefore shows in the result.
const QByteArray kSignIn = R"({
  "data": {
    "token": {"expiresIn": 604800, "accessToken": "tok-4f1c9e2b-secret"},
    "newUser": false,
    "user": {
      "id": "u-1", "email": "ann@example.test", "name": "Ann Lee", "status": "active",
      "emailVerifiedAt": "2024-01-02T03:04:05.678Z", "lastLoginAt": null, "language": "ko",
      "avatar": "", "aiAllowed": true,
      "orgs": [{"id": "o-1", "logo": null, "name": "Acme", "description": null, "domain": "acme.test",
                "slug": "acme", "status": "active", "createdAt": "2023-05-06T07:08:09.000Z",
                "updatedAt": null, "deletedAt": null, "createdBy": "u-1",
                "userRoles": [{"usingAi": true}, {"usingAi": null}]}],
      "extra": {"ignored": true}
    },
    "orgs": [{"id": "o-1", "logo": "cdn.example.test/acme.png", "name": "Acme", "description": "",
              "domain": null, "slug": "acme", "status": "active", "createdAt": "2023-05-06T07:08:09.000Z",
              "updatedAt": "2024-02-03T04:05:06.789Z", "deletedAt": null, "createdBy": "u-1",
              "userRole": "owner", "canUpdateOrg": true, "totalMember": 12}],
    "orgsInvite": [{"id": "o-2", "name": "Beta", "userRole": "member", "canUpdateOrg": false, "totalMember": 1}]
  },
  "status": true
})";

// The group id here is the number 17, one organization status is the number 2 among texts, and the
// later members leave out many keys.
const QByteArray kMemberList = R"({
  "data": [
    {"id": "u-1", "name": "Ann Lee", "email": "ann@example.test", "avatar": null, "language": "ko",
     "status": "active",
     "groupMemberships": [{"group": {"name": "Design", "description": null, "id": 17}}, {"group": null}],
     "emailVerifiedAt": "2024-01-02T03:04:05.678Z", "lastLoginAt": null,
     "roles": [{"usingAi": false, "role": {"name": "admin"}}, {"usingAi": true, "role": null}],
     "otps": [], "userRole": "admin", "canUpdateOrg": true, "isTemporary": false,
     "organizations": [{"status": "active"}, {"status": 2}], "membershipStatus": "ACTIVE"},
    {"id": "u-2", "email": "new@example.test", "otps": [{"id": "otp-1", "verifiedAt": null, "usingAi": true}],
     "roles": [{"usingAi": false}], "userRole": "member", "isTemporary": true, "membershipStatus": "Pending"},
    {"id": "u-3", "name": "Bo", "userRole": "owner"}
  ],
  "meta": {"page": 1, "take": 30, "total": 3, "prev": null, "next": null}
})";

// The metadata is an object in the first group and an array in the second. The second membership
// has no role key and the second group has no members key.
const QByteArray kGroupList = R"({
  "data": [
    {"id": "g-1", "orgId": "o-1", "name": "Design", "description": "Product design",
     "metadata": {"colour": "teal", "order": [3, 1]},
     "createdAt": "2024-01-02T03:04:05.678Z", "updatedAt": "2024-02-03T04:05:06.789Z", "createdBy": "u-1",
     "members": [
       {"id": "gm-1", "groupId": "g-1", "userId": "u-1", "role": "owner", "addedBy": null,
        "user": {"id": "u-1", "name": "Ann Lee", "avatar": null}},
       {"id": "gm-2", "groupId": "g-1", "userId": "u-2", "addedBy": "u-1", "user": null}
     ],
     "createdByUser": {"id": "u-1", "name": "Ann Lee"}},
    {"id": "g-2", "name": "Empty", "metadata": [1, "two"]}
  ],
  "meta": {"page": 1, "take": 10, "total": 2, "next": null}
})";
