#pragma once

// A list of JSON values a record keeps as they came (skills, citation
// sources), held behind a pointer so that the record's header needs no JSON
// library. It reads like the QList<Json> it holds (`size()`, `list[0]`, a
// range for) and converts to one.

#include "core/json_fwd.h"

#include <QList>

#include <memory>

namespace kestrum::json {

class JsonList {
public:
    JsonList() noexcept;
    JsonList(QList<Json> values);
    JsonList(const JsonList &other);
    JsonList(JsonList &&other) noexcept;
    JsonList &operator=(const JsonList &other);
    JsonList &operator=(JsonList &&other) noexcept;
    ~JsonList();

    // The values; an empty list while none were given.
    const QList<Json> &get() const;
    operator const QList<Json> &() const { return get(); }

    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    void clear();
    const Json &operator[](qsizetype index) const;
    const Json *begin() const;
    const Json *end() const;

    bool operator==(const JsonList &other) const;
    bool operator==(const QList<Json> &other) const;

private:
    std::unique_ptr<QList<Json>> m_values;
};

} // namespace kestrum::json
