#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QList>

#include <utility>

#include <optional>

// The pieces of an authorisation in the system browser that returns to a
// listener on the loopback address: proof-key values, the redirect request
// the browser sends, and the token endpoint's answer.
namespace kestrum::platform::oauth {

// `bytes` random bytes from the system's generator, base64url without padding.
QByteArray randomUrlSafe(int bytes);

// A fresh code verifier (86 characters of the unreserved set).
QByteArray newCodeVerifier();

// The S256 challenge of `verifier`: base64url(SHA-256(verifier)), no padding.
QByteArray codeChallenge(const QByteArray &verifier);

// The request line of the redirect the browser sends to the listener.
struct RedirectRequest {
    QString path;
    // The query's items, decoded, in the order sent.
    QList<std::pair<QString, QString>> items;

    bool has(const QString &key) const;
    // The first value of `key`, or "".
    QString value(const QString &key) const;
};

// The longest request head the listener reads.
inline constexpr qsizetype kMaxRequestHead = 16 * 1024;

// Reads the head of an HTTP request ("GET /callback?code=…&state=… HTTP/1.1"
// up to the blank line). Nothing for anything but a GET with an origin-form
// target and an HTTP/1.x version.
std::optional<RedirectRequest> parseRedirectRequest(QByteArrayView head);

// Whether the head is complete (ends with an empty line) or too long to wait for.
bool requestHeadEnded(QByteArrayView received);

// The "id_token" of a token endpoint's JSON answer, nothing when the answer
// is not a JSON object or has no non-empty text there.
std::optional<QString> idTokenOf(QByteArrayView body);

// The "access_token" of the same answer, by the same rules.
std::optional<QString> accessTokenOf(QByteArrayView body);

// The short page the listener answers the browser with.
QByteArray answerPage(bool signedIn);

} // namespace kestrum::platform::oauth
