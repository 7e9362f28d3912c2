/*
 * Makes the proof-key values for an authorisation and takes apart what comes back: the browser's
 * redirect and the token answer. The challenge is hashed from the verifier, so a caller must keep
 * the verifier for the exchange. Received bytes are gathered until requestHeadEnded() is true,
 * then go to parseRedirectRequest(), whose items are looked up by their decoded names. The
 * functions share no state, and malformed input gives nothing, not a partial result.
 */
#include "os/oauth_loopback.h"

#include "core/json.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <algorithm>

namespace kestrum::platform::oauth {

namespace {

constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A percent-encoded piece of the request target, decoded strictly: every "%"
// starts two hex digits, and the bytes are UTF-8. Every character stays, a
// leading byte-order mark too. Nothing for anything else.
std::optional<QString> decodeComponent(QByteArrayView piece, bool plusIsSpace)
{
    QByteArray bytes;
    bytes.reserve(piece.size());
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const char c = piece[i];
        if (c == '%') {
            // Both digits must lie inside the piece: for "%4" the size is 2 and 0 + 2 >= 2, so it
            // is refused.
            if (i + 2 >= piece.size())
                return std::nullopt;
            const int high = hexDigit(piece[i + 1]);
            const int low = hexDigit(piece[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            // "%2F" gives 2 * 16 + 15 = 47, the byte for "/".
            bytes += char(high * 16 + low);
            i += 2;
        } else {
            bytes += plusIsSpace && c == '+' ? ' ' : c;
        }
    }
    // Stateless makes a character cut off at the end an error, where a stateful decoder would wait
    // for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QByteArray randomUrlSafe(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator *generator = QRandomGenerator::system();
    // The bound is exclusive, so each byte is 0 to 255.
    for (int i = 0; i < bytes; ++i)
        raw[i] = char(generator->bounded(256));
    return raw.toBase64(kBase64Url);
}

QByteArray newCodeVerifier()
{
    // 64 bytes are 21 groups of three (84 characters) and one byte over (2 more), hence 86.
    return randomUrlSafe(64);
}

QByteArray codeChallenge(const QByteArray &verifier)
{
    // The raw 32-byte digest is encoded, not its hex text, which gives 43 characters.
    return QCryptographicHash::hash(verifier, QCryptographicHash::Sha256).toBase64(kBase64Url);
}

bool RedirectRequest::has(const QString &key) const
{
    return std::any_of(items.begin(), items.end(), [&](const auto &item) { return item.first == key; });
}

QString RedirectRequest::value(const QString &key) const
{
    // A missing key and an empty value look the same here; has() tells them apart.
    for (const auto &[name, value] : items) {
        if (name == key)
            return value;
    }
    return QString();
}

bool requestHeadEnded(QByteArrayView received)
{
    // Reaching the limit also counts as ended, so a sender that never finishes its head cannot
    // keep the reader waiting. Bare line feeds are accepted as well as CRLF.
    return received.size() >= kMaxRequestHead || QByteArrayView(received).indexOf("\r\n\r\n") >= 0
        || QByteArrayView(received).indexOf("\n\n") >= 0;
}

std::optional<RedirectRequest> parseRedirectRequest(QByteArrayView head)
{
    if (head.size() > kMaxRequestHead)
        return std::nullopt;
    // Only the request line is read; the headers after it play no part.
    qsizetype lineEnd = head.indexOf('\n');
    if (lineEnd < 0)
        return std::nullopt;
    QByteArrayView line = head.first(lineEnd);
    if (line.endsWith('\r'))
        line.chop(1);
    // split() keeps empty parts, so a doubled space makes more than three and the request is
    // refused.
    const QList<QByteArray> parts = line.toByteArray().split(' ');
    if (parts.size() != 3 || parts[0] != "GET" || !parts[2].startsWith("HTTP/1."))
        return std::nullopt;
    const QByteArray &target = parts[1];
    if (!target.startsWith('/'))
        return std::nullopt;
    // Only printable ASCII passes; anything else has to come percent-encoded.
    for (char c : target) {
        if (uchar(c) <= 0x20 || uchar(c) >= 0x7f)
            return std::nullopt;
    }
    // A malformed escape anywhere refuses the whole request: it is no
    // redirect of the provider's.
    RedirectRequest request;
    // The target is split before it is decoded, so an escaped separator stays data: "state=a%26b"
    // is one item with the value "a&b".
    const qsizetype mark = target.indexOf('?');
    std::optional<QString> path = decodeComponent(mark < 0 ? target : target.left(mark), false);
    if (!path)
        return std::nullopt;
    request.path = std::move(*path);
    if (mark >= 0) {
        // Values are decoded once, here: "+" is a space in a query.
        QByteArray query = target.mid(mark + 1);
        const qsizetype fragment = query.indexOf('#');
        if (fragment >= 0)
            query.truncate(fragment);
        for (const QByteArray &pair : query.split('&')) {
            if (pair.isEmpty())
                continue;
            // Only the first "=" divides: "a=b=c" is "a" with "b=c", and a bare "a" gets an empty
            // value.
            const qsizetype equals = pair.indexOf('=');
            const QByteArrayView whole(pair);
            std::optional<QString> key = decodeComponent(equals < 0 ? whole : whole.first(equals), true);
            std::optional<QString> value = decodeComponent(equals < 0 ? QByteArrayView() : whole.sliced(equals + 1), true);
            if (!key || !value)
                return std::nullopt;
            request.items.append({std::move(*key), std::move(*value)});
        }
    }
    return request;
}

namespace {

std::optional<QString> textOf(QByteArrayView body, const char *key)
{
    try {
        const json::Json answer = json::parse(body.toByteArray());
        if (!answer.is_object())
            return std::nullopt;
        const auto found = answer.find(key);
        // The type is checked before get_ref() because the catch below handles DecodeError only.
        if (found == answer.end() || !found->is_string())
            return std::nullopt;
        const QString value = json::toQString(found->get_ref<const std::string &>());
        if (value.isEmpty())
            return std::nullopt;
        return value;
    } catch (const json::DecodeError &) {
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> accessTokenOf(QByteArrayView body)
{
    return textOf(body, "access_token");
}

std::optional<QString> idTokenOf(QByteArrayView body)
{
    // An answer that is not JSON at all ends in the catch, so the caller gets the same nothing as
    // for a missing token.
    try {
        const json::Json answer = json::parse(body.toByteArray());
        if (!answer.is_object())
            return std::nullopt;
        const auto found = answer.find("id_token");
        if (found == answer.end() || !found->is_string())
            return std::nullopt;
        const QString token = json::toQString(found->get_ref<const std::string &>());
        if (token.isEmpty())
            return std::nullopt;
        return token;
    } catch (const json::DecodeError &) {
        return std::nullopt;
    }
}

QByteArray answerPage(bool signedIn)
{
    const QByteArray message = signedIn ? QByteArrayLiteral("You are signed in. You can close this tab and return to Kestrum.")
                                        : QByteArrayLiteral("Sign-in did not complete. You can close this tab and try again in Kestrum.");
    // The body is built first because Content-Length below must be its size in bytes.
    const QByteArray body = "<!doctype html><html><head><meta charset=\"utf-8\"><title>Kestrum</title></head>"
                            "<body style=\"font-family:sans-serif;text-align:center;margin-top:4em\"><p>"
        + message + "</p></body></html>";
    return "HTTP/1.1 " + QByteArray(signedIn ? "200 OK" : "400 Bad Request")
        + "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: close\r\n"
          "Content-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace kestrum::platform::oauth
