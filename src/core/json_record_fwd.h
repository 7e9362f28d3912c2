#pragma once

// What a record's header needs: the JSON names its decoder and writer are
// declared with, copies (core/record_copy.h) and KESTRUM_JSON_RECORD. The
// field table and the reading rules are in core/json_record.h, which only the
// record's .cpp (and whoever decodes or writes by hand) includes.

#include "core/json_fwd.h"
#include "core/record_copy.h"

#include <utility>

// Inside a record's struct: declares fromJson, toJson, copyWith and ==.
#define KESTRUM_JSON_RECORD(Type)                                                                          \
public:                                                                                                    \
    static Type fromJson(const ::kestrum::json::Value &object,                                             \
                         const ::kestrum::json::Path &at = ::kestrum::json::Path());                       \
    ::kestrum::json::Json toJson() const;                                                                  \
    template <class... Changes>                                                                            \
    Type copyWith(Changes &&...changes) const                                                              \
    {                                                                                                      \
        return ::kestrum::json::copyWith(*this, std::forward<Changes>(changes)...);                        \
    }                                                                                                      \
    bool operator==(const Type &) const = default;
