#pragma once

// Shared checks of the knowledge record tests: decode an answer text and
// read back what the record writes, or the decode error.

#include "core/json_record.h"

#include <QMetaProperty>
#include <QString>
#include <QVariant>
#include <QStringList>
#include <QTest>

namespace kestrum::testing {

// The compact JSON a decoded record writes back, or "!" and the decode error.
template <class Decode>
QString writtenOrError(Decode decode, const QByteArray &body)
{
    try {
        return QString::fromUtf8(json::dump(decode(body).toJson()));
    } catch (const json::DecodeError &error) {
        return QLatin1Char('!') + QString::fromUtf8(error.what());
    }
}

// The JSON a decoded record writes under one key, or "!" and the decode error.
template <class Decode>
QString writtenKeyOrError(Decode decode, const QByteArray &body, const QString &key)
{
    try {
        return QString::fromUtf8(json::dump(decode(body).toJson().at(key.toStdString())));
    } catch (const json::DecodeError &error) {
        return QLatin1Char('!') + QString::fromUtf8(error.what());
    }
}

// The error message of a decode that must fail; empty when it decoded.
template <class Decode>
QString decodeError(Decode decode, const QByteArray &body)
{
    try {
        decode(body);
    } catch (const json::DecodeError &error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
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

inline QString text(const json::Json &value)
{
    return QString::fromUtf8(json::dump(value));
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

} // namespace kestrum::testing

#define KESTRUM_COMPARE_JSON(actual, expected)                                                             \
    QVERIFY2(::kestrum::testing::sameJson((actual), (expected)),                                           \
             qPrintable(QStringLiteral("got %1\nwanted %2").arg((actual), (expected))))

#define KESTRUM_COMPARE_OUTCOME(actual, expected)                                                          \
    QVERIFY2(::kestrum::testing::matchesOutcome((actual), (expected)),                                     \
             qPrintable(QStringLiteral("got %1\nwanted %2").arg((actual), (expected))))
