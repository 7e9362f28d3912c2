/*
 * Holds the values behind a pointer that is null whenever the list is empty: construction from an
 * empty list, clear() and being moved from all leave it null. Every reader goes through get(),
 * which puts one shared empty list in place of null, so none of them tests the pointer.
 */
#include "core/json_list.h"

#include "core/json.h"

namespace kestrum::json {

namespace {

const QList<Json> &noValues()
{
    static const QList<Json> none;
    return none;
}

} // namespace

JsonList::JsonList() noexcept = default;

JsonList::JsonList(QList<Json> values)
    : m_values(values.isEmpty() ? nullptr : std::make_unique<QList<Json>>(std::move(values)))
{
}

JsonList::JsonList(const JsonList &other)
    : m_values(other.m_values ? std::make_unique<QList<Json>>(*other.m_values) : nullptr)
{
}

JsonList::JsonList(JsonList &&other) noexcept = default;

JsonList &JsonList::operator=(const JsonList &other)
{
    if (this != &other)
        m_values = other.m_values ? std::make_unique<QList<Json>>(*other.m_values) : nullptr;
    return *this;
}

JsonList &JsonList::operator=(JsonList &&other) noexcept = default;

// Defined here because destroying the held list needs the complete Json type, which this file
// includes.
JsonList::~JsonList() = default;

const QList<Json> &JsonList::get() const
{
    return m_values ? *m_values : noValues();
}

void JsonList::clear()
{
    m_values.reset();
}

qsizetype JsonList::size() const
{
    return get().size();
}

const Json &JsonList::operator[](qsizetype index) const
{
    return get()[index];
}

const Json *JsonList::begin() const
{
    return get().constData();
}

const Json *JsonList::end() const
{
    return get().constData() + get().size();
}

bool JsonList::operator==(const JsonList &other) const
{
    return get() == other.get();
}

bool JsonList::operator==(const QList<Json> &other) const
{
    return get() == other;
}

} // namespace kestrum::json
