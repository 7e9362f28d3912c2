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

#include "core/json_kinds.h"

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

template <class V, kestrum::models::UsageMapRule Rule>
struct kestrum::json::Kind<kestrum::models::UsageMap<V, Rule>> {
    using Map = kestrum::models::UsageMap<V, Rule>;
    using UsageMapRule = kestrum::models::UsageMapRule;

    static bool accepts(const Value &value) { return value.is_object(); }

    static Map read(const Value &value, const Path &at)
    {
        Map out;
        if (!value.is_object()) {
            if constexpr (Rule == UsageMapRule::skipBadEntries)
                return out;
            else
                failKind(at, "object", value);
        }
        out.entries.reserve(qsizetype(value.size()));
        for (const auto &[name, entry] : value.members()) {
            const Path here(at, name);
            if constexpr (Rule == UsageMapRule::flexibleReals) {
                static_assert(std::is_same_v<V, double>, "flexibleReals maps hold reals");
                out.entries.append({toQString(name), parseFlexibleDouble(entry)});
            } else if constexpr (Rule == UsageMapRule::skipBadEntries) {
                if constexpr (std::is_same_v<V, double>) {
                    if (const std::optional<double> number = parseFlexibleDoubleOrNull(entry))
                        out.entries.append({toQString(name), *number});
                } else {
                    if (!Kind<V>::accepts(entry))
                        continue;
                    try {
                        out.entries.append({toQString(name), Kind<V>::read(entry, here)});
                    } catch (const DecodeError &) {
                    }
                }
            } else {
                out.entries.append({toQString(name), Kind<V>::read(entry, here)});
            }
        }
        return out;
    }

    static Json write(const Map &map)
    {
        Json out = Json::object();
        for (const auto &[name, entry] : map.entries)
            out[toStd(name)] = Kind<V>::write(entry);
        return out;
    }

    static Map empty(const Path &) { return {}; }
};
