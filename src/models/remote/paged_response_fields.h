/*
 * Defines the members that paged_response.h only declares, so that a .cpp can instantiate an
 * envelope. Each envelope has one field table, and its decoder and writer both go through it, so
 * reading and writing use the same keys.
 */
#pragma once

// The decoders and writers of the list envelopes (models/remote/paged_response.h),
// for the .cpp that instantiates an envelope.

#include "core/json_record.h"
#include "models/remote/paged_response.h"

namespace kestrum::models {

// The `auto` return type is deduced from this body, so a file that instantiates the envelope needs
// this definition, not just the declaration.
template <class Item>
const auto &PagedResponse<Item>::fields()
{
    // Built on the first call and shared by later ones; each Item type gets its own table.
    static const auto table
        = std::tuple{json::field("data", &PagedResponse::data), json::field("meta", &PagedResponse::meta)};
    return table;
}

template <class Item>
PagedResponse<Item> PagedResponse<Item>::fromJson(const json::Value &object, const json::Path &at)
{
    return json::decodeFields<PagedResponse>(object, at, fields());
}

template <class Item>
json::Json PagedResponse<Item>::toJson() const
{
    return json::encodeFields(*this, fields());
}

template <class Item>
const auto &DataListResponse<Item>::fields()
{
    static const auto table = std::tuple{json::field("data", &DataListResponse::data)};
    return table;
}

template <class Item>
DataListResponse<Item> DataListResponse<Item>::fromJson(const json::Value &object, const json::Path &at)
{
    return json::decodeFields<DataListResponse>(object, at, fields());
}

template <class Item>
json::Json DataListResponse<Item>::toJson() const
{
    return json::encodeFields(*this, fields());
}

} // namespace kestrum::models
