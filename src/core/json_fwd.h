#pragma once

// The JSON names a header needs to declare what records and requests read and
// write, without the JSON library itself: a header that only declares
// `json::Json toJson() const` or takes a `const json::Value &` includes this;
// the units that build, read or write values include core/json.h (or
// core/json_record.h for field tables).

#include <nlohmann/json_fwd.hpp>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrum::json {

using Json = nlohmann::ordered_json;

class Value;
class Document;

// How the values of one field type are read and written (core/json_kinds.h).
template <class T>
struct Kind;

// A body that is not JSON or not of the shape a record expects.
class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(const std::string &message)
        : std::runtime_error(message)
    {
    }
};

// Where a value sits inside an answer ("data[2].owner.email"). Decoders keep a
// chain of these on the stack and only turn it into text when something fails.
class Path {
public:
    constexpr Path() = default;
    constexpr Path(const Path &parent, std::string_view key)
        : m_parent(&parent)
        , m_key(key)
    {
    }
    constexpr Path(const Path &parent, qsizetype index)
        : m_parent(&parent)
        , m_index(index)
    {
    }
    Path(const Path &) = delete;
    Path &operator=(const Path &) = delete;

    std::string toString() const;

private:
    const Path *m_parent = nullptr;
    std::string_view m_key;
    qsizetype m_index = -1;
};

// The text of an answer or of a stored record, as bytes or as text.
class BodyText {
public:
    BodyText(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }
    BodyText(const QString &text)
        : m_bytes(text.toUtf8())
    {
    }
    BodyText(const char *text)
        : m_bytes(text)
    {
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace kestrum::json
