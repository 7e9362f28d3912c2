#pragma once

// The list envelopes of the service's answers.
//
// PagedResponse<Item>: {"data": [items], "meta": {paging}}. "data" is a strict
// list (absent or null: empty; not an array, or one element that is not a
// valid item: the decode fails); "meta" is optional (absent or null: none). The
// envelope decides nothing about further pages: callers read `meta` and must
// cope with its absence.
//
// DataListResponse<Item>: {"data": [items]} without paging, same list rule.
//
// A record header names its envelope with an alias and declares the
// instantiation extern; its .cpp instantiates it once:
//   using ListMembersResponse = PagedResponse<MembersResponse>;
//   extern template struct PagedResponse<MembersResponse>;

#include "core/json_record_fwd.h"
#include "models/remote/meta_response.h"

#include <QList>

#include <optional>

namespace kestrum::models {

template <class Item>
struct PagedResponse {
    QList<Item> data;
    std::optional<MetaResponse> meta;

    static PagedResponse fromJson(const json::Value &object, const json::Path &at = json::Path());
    json::Json toJson() const;
    bool operator==(const PagedResponse &) const = default;

private:
    static const auto &fields();
};

template <class Item>
struct DataListResponse {
    QList<Item> data;

    static DataListResponse fromJson(const json::Value &object, const json::Path &at = json::Path());
    json::Json toJson() const;
    bool operator==(const DataListResponse &) const = default;

private:
    static const auto &fields();
};

} // namespace kestrum::models
