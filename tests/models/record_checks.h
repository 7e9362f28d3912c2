#pragma once

// The checks every record test shares: what a decode gives (the JSON the
// record writes back, or where and why it failed), JSON comparisons, and the
// service answers the tests read (tests/models/answers/*.json and the
// stand-in's fixtures).

#include "core/json_record.h"
#include "harness/test_paths.h"
#include "standin/fixtures_dir.h"

#include <QByteArray>
#include <QFile>
#include <QMetaProperty>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include <type_traits>
#include <utility>

namespace kestrum::testing {

// Compact JSON text.
inline QString jsonText(const json::Json &value)
{
    return QString::fromUtf8(json::dump(value));
}

// A decode error's message up to the kind that was found ("data[1].user:
// expected object" of "data[1].user: expected object, found text").
inline QString decodeMessage(const json::DecodeError &error)
{
    const QString message = QString::fromUtf8(error.what());
    const qsizetype found = message.indexOf(QLatin1String(", found "));
    return found < 0 ? message : message.left(found);
}

// The message (decodeMessage) of the DecodeError that `decode()` throws, or a
// null text when it decodes.
template <class Decode>
QString decodeFailure(Decode &&decode)
{
    try {
        std::forward<Decode>(decode)();
    } catch (const json::DecodeError &error) {
        return decodeMessage(error);
    }
    return QString();
}

namespace detail {
template <class Decoded>
json::Json writtenBack(const Decoded &decoded)
{
    if constexpr (std::is_same_v<Decoded, json::Json>)
        return decoded;
    else
        return decoded.toJson();
}
} // namespace detail

// What a decode gives: the compact JSON the decoded record writes back (a
// decode that gives JSON: that JSON), or "!" and the decodeMessage when it
// fails. Three forms: `decode()`, `decode(body)`, and `decode(body)`'s
// value under `key`.
template <class Decode>
QString decodeOutcome(Decode &&decode)
{
    try {
        return jsonText(detail::writtenBack(std::forward<Decode>(decode)()));
    } catch (const json::DecodeError &error) {
        return QLatin1Char('!') + decodeMessage(error);
    }
}

template <class Decode>
QString decodeOutcome(Decode &&decode, const QByteArray &body)
{
    return decodeOutcome([&] { return std::forward<Decode>(decode)(body); });
}

template <class Decode>
QString decodeOutcome(Decode &&decode, const QByteArray &body, const QString &key)
{
    try {
        return jsonText(detail::writtenBack(std::forward<Decode>(decode)(body)).at(key.toStdString()));
    } catch (const json::DecodeError &error) {
        return QLatin1Char('!') + decodeMessage(error);
    }
}

// The keys of a JSON object in their order.
inline QStringList keysOf(const json::Json &object)
{
    QStringList keys;
    for (const auto &item : object.items())
        keys.append(QString::fromStdString(item.key()));
    return keys;
}

// A property of a record that QML reads, as QML reads it.
template <class Gadget>
QVariant gadgetProperty(const Gadget &gadget, const char *name)
{
    const QMetaObject &meta = Gadget::staticMetaObject;
    const int index = meta.indexOfProperty(name);
    return index < 0 ? QVariant() : meta.property(index).readOnGadget(&gadget);
}

// Two JSON texts are the same once written compactly: the same values of the
// same kinds (12 is not 12.0), keys in the same order; escapes such as "\/"
// and "\u0023" read as the characters they stand for. Texts that are no JSON
// are compared as they are.
inline bool sameJson(const QString &actual, const QString &expected)
{
    try {
        return json::dump(json::parse(actual)) == json::dump(json::parse(expected));
    } catch (const json::DecodeError &) {
        return actual == expected;
    }
}

// `expected` is either the JSON written, or "!" and the start of the error
// ("!data[0].owner.email" matches "data[0].owner.email: required key is missing").
inline bool matchesOutcome(const QString &actual, const QString &expected)
{
    if (expected.startsWith(u'!'))
        return actual.startsWith(expected) && (actual.size() == expected.size() || actual.at(expected.size()) == u':');
    return sameJson(actual, expected);
}

// `value` as an answer body.
inline QByteArray bodyOf(const json::Json &value)
{
    return json::dump(value);
}

// A service answer kept for the record tests: tests/models/answers/<name>.json
// as it is written; empty (and a warning) when the file is missing.
inline QByteArray answerFile(const char *name)
{
    QFile file(answersDirectory() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("answer file missing: %s", name);
        return {};
    }
    return file.readAll();
}

// The parsed fixture document `name` of the stand-in ("chat", "agent").
inline json::Json standinDocument(const QString &name)
{
    QFile file(::kestrum::standin::defaultFixturesDirectory() + QLatin1Char('/') + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("fixture missing: " + name.toStdString());
    return json::parse(file.readAll());
}

} // namespace kestrum::testing

#define KESTRUM_COMPARE_JSON(actual, expected)                                                             \
    QVERIFY2(::kestrum::testing::sameJson((actual), (expected)),                                           \
             qPrintable(QStringLiteral("got %1\nwanted %2").arg((actual), (expected))))

#define KESTRUM_COMPARE_OUTCOME(actual, expected)                                                          \
    QVERIFY2(::kestrum::testing::matchesOutcome((actual), (expected)),                                     \
             qPrintable(QStringLiteral("got %1\nwanted %2").arg((actual), (expected))))
