/*
 * Reads a JSON object into a UsageMap and writes it back, with the treatment of bad input chosen
 * at compile time by the map's Rule. Reading appends the entries in the order members() gives them
 * and hands each value to the Kind of V or to a tolerant number parser.
 */
#pragma once

// How a UsageMap is read and written (the rules are told in usage_map.h).

#include "core/json_kinds.h"
#include "models/remote/usage_response/usage_map.h"

template <class V, kestrum::models::UsageMapRule Rule>
struct kestrum::json::Kind<kestrum::models::UsageMap<V, Rule>> {
    using Map = kestrum::models::UsageMap<V, Rule>;
    using UsageMapRule = kestrum::models::UsageMapRule;

    // False for a non-object under every rule, although read() turns such a value into an empty
    // map under skipBadEntries.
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
                    // {"a": 2, "b": null} gives one entry here, but two under flexibleReals, where
                    // b becomes 0.
                    if (const std::optional<double> number = parseFlexibleDoubleOrNull(entry))
                        out.entries.append({toQString(name), *number});
                } else {
                    // Drops entries of the wrong JSON kind; the catch below covers those that pass
                    // this check but fail deeper, such as an object with one bad field.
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
        // Makes an empty map write as {} rather than null.
        Json out = Json::object();
        for (const auto &[name, entry] : map.entries)
            out[toStd(name)] = Kind<V>::write(entry);
        return out;
    }

    static Map empty(const Path &) { return {}; }
};
