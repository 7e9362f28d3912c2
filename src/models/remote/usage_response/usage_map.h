#pragma once

// A JSON object of the usage answers read as a map from text keys to values
// (credits per model, per activity, per user ...). The map keeps the order of
// the keys in the answer. How its entries are read is part of its type:
//
//   UsageMapRule::strict         the value must be an object (else the decode
//                                fails) and every entry must read as V
//   UsageMapRule::flexibleReals  (double) the value must be an object; every
//                                entry is a tolerant number, so a null, a text
//                                that is no number, a boolean ... become 0 and
//                                stay in the map
//   UsageMapRule::skipBadEntries a value that is no object gives an empty map;
//                                entries that do not read as V are left out
//                                (for double: a number, or a text holding a
//                                decimal number; null and other kinds are left
//                                out)
//
// An empty map and a map the service did not send are the same to callers.

#include "core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace kestrum::models {

enum class UsageMapRule { strict, flexibleReals, skipBadEntries };

template <class V, UsageMapRule Rule = UsageMapRule::strict>
struct UsageMap {
    QList<std::pair<QString, V>> entries;

    bool isEmpty() const { return entries.isEmpty(); }
    qsizetype size() const { return entries.size(); }
    // The value of the first entry with this key, or none.
    std::optional<V> value(QStringView key) const
    {
        for (const auto &[name, entry] : entries) {
            if (name == key)
                return entry;
        }
        return std::nullopt;
    }
    QStringList keys() const
    {
        QStringList out;
        out.reserve(entries.size());
        for (const auto &entry : entries)
            out.append(entry.first);
        return out;
    }
    bool operator==(const UsageMap &) const = default;
};

} // namespace kestrum::models

// Read and written by its kind (models/remote/usage_response/usage_map_kind.h),
// which the records holding a map include in their .cpp.
template <class V, kestrum::models::UsageMapRule Rule>
struct kestrum::json::Kind<kestrum::models::UsageMap<V, Rule>>;
