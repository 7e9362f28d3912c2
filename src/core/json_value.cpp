#include "core/json_value.h"

#include <simdjson.h>

#include <nlohmann/json.hpp>

#include <string>

namespace kestrum::json {

// --- Values viewing nlohmann ---------------------------------------------------

Value::Type Value::jsonType() const
{
    switch (m_json->type()) {
    case Json::value_t::boolean:
        return Type::Boolean;
    case Json::value_t::number_integer:
        return Type::Integer;
    case Json::value_t::number_unsigned:
        return Type::Unsigned;
    case Json::value_t::number_float:
        return Type::Real;
    case Json::value_t::string:
        return Type::Text;
    case Json::value_t::array:
        return Type::Array;
    case Json::value_t::object:
        return Type::Object;
    default:
        return Type::Null;
    }
}

std::string_view Value::text() const
{
    if (m_tape)
        return tapeText(m_index);
    return m_json->get_ref<const std::string &>();
}

bool Value::boolean() const
{
    if (m_tape)
        return tag(m_index) == 't';
    return m_json->get<bool>();
}

qint64 Value::integer() const
{
    if (m_tape)
        return qint64(m_tape[m_index + 1]);
    return m_json->get<qint64>();
}

quint64 Value::unsignedInteger() const
{
    if (m_tape)
        return quint64(m_tape[m_index + 1]);
    return m_json->get<quint64>();
}

double Value::number() const
{
    if (!m_tape)
        return m_json->get<double>();
    const std::uint64_t word = m_tape[m_index + 1];
    switch (tag(m_index)) {
    case 'l':
        return double(std::int64_t(word));
    case 'u':
        return double(word);
    default: {
        double real;
        std::memcpy(&real, &word, sizeof real);
        return real;
    }
    }
}

std::size_t Value::size() const
{
    if (!m_tape) {
        if (m_json->is_array() || m_json->is_object())
            return m_json->size();
        return 0;
    }
    const char t = tag(m_index);
    if (t != '[' && t != '{')
        return 0;
    const std::size_t count = std::size_t((payload(m_index) >> 32) & 0xFF'FFFF);
    if (count < 0xFF'FFFF)
        return count;
    std::size_t counted = 0;
    for (std::size_t at = firstChild(), end = endChild(); at != end; at = t == '[' ? after(at) : after(at + 1))
        ++counted;
    return counted;
}

Value Value::jsonElement(std::size_t position) const
{
    return Value(m_json->get_ref<const Json::array_t &>()[position]);
}

Member Value::jsonMember(std::size_t position) const
{
    const auto &entry = *(m_json->get_ref<const Json::object_t &>().begin() + std::ptrdiff_t(position));
    return {entry.first, Value(entry.second)};
}

std::optional<Value> Value::find(std::string_view key) const
{
    if (!is_object())
        return std::nullopt;
    for (const Member member : members()) {
        if (member.key == key)
            return member.value;
    }
    return std::nullopt;
}

Json Value::toJson() const
{
    if (m_json)
        return *m_json;
    switch (type()) {
    case Type::Null:
        return nullptr;
    case Type::Boolean:
        return boolean();
    case Type::Integer:
        return integer();
    case Type::Unsigned:
        return unsignedInteger();
    case Type::Real:
        return number();
    case Type::Text:
        return std::string(text());
    case Type::Array: {
        Json out = Json::array();
        auto &elements = out.get_ref<Json::array_t &>();
        elements.reserve(size());
        for (const Value element : *this)
            elements.push_back(element.toJson());
        return out;
    }
    case Type::Object: {
        // As nlohmann's own parser builds objects: a repeated key keeps its
        // first place and its last value.
        Json out = Json::object();
        for (const Member member : members())
            out[std::string(member.key)] = member.value.toJson();
        return out;
    }
    }
    return nullptr;
}

JsonTree::JsonTree(const Value &value)
    : m_view(value.json())
{
    if (!m_view)
        m_copy = std::make_unique<Json>(value.toJson());
}

JsonTree::~JsonTree() = default;

// --- Documents -----------------------------------------------------------------

namespace {

// The deepest nesting of arrays and objects in a text, strings skipped.
int nestingOf(QByteArrayView bytes)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

[[noreturn]] void failParse(const char *what)
{
    throw DecodeError(std::string("malformed JSON: ") + what);
}

// One parser per thread: it keeps its scratch buffers from answer to answer.
// Each Document owns its own tape.
simdjson::dom::parser &threadParser()
{
    thread_local simdjson::dom::parser parser = [] {
        simdjson::dom::parser made;
        // simdjson counts an object one level deeper than an array: with one
        // level to spare, kMaxNesting levels of either pass, and an array
        // (never an object) may nest one level more.
        if (made.allocate(64 * 1024, kMaxNesting + 1) != simdjson::SUCCESS)
            throw std::bad_alloc();
        return made;
    }();
    return parser;
}

} // namespace

// The tape of the last answer of this thread, kept for the next one: a large
// answer's tape is megabytes, and allocating and freeing it for every answer
// cost more than parsing it. Tapes of answers above 16 MB are not kept.
constexpr std::size_t kKeptTapeCapacity = 16 * 1024 * 1024;
thread_local std::unique_ptr<simdjson::dom::document> spareDocument;

Document::Document()
    : m_document(spareDocument ? std::move(spareDocument) : std::make_unique<simdjson::dom::document>())
{
}

Document::Document(Document &&) noexcept = default;
Document &Document::operator=(Document &&) noexcept = default;

Document::~Document()
{
    if (m_document && !spareDocument && m_document->capacity() <= kKeptTapeCapacity)
        spareDocument = std::move(m_document);
}

Document Document::parse(QByteArrayView bytes)
{
    // nlohmann skips a byte-order mark before the value; so does this.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    Document out;
    simdjson::dom::parser &parser = threadParser();
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.data());
    simdjson::error_code error = parser.parse_into_document(*out.m_document, data, size_t(bytes.size())).error();
    if (error == simdjson::NUMBER_ERROR) {
        // An integer past 64 bits is not an error for nlohmann, which reads it
        // as a real number; every other bad number is one for both. Let
        // nlohmann judge the text and parse its rewriting, where such an
        // integer is written as a real.
        if (nestingOf(bytes) > kMaxNesting)
            failParse("nested too deep");
        std::string rewritten;
        try {
            rewritten = Json::parse(bytes.begin(), bytes.end()).dump();
        } catch (const nlohmann::json::exception &failure) {
            failParse(failure.what());
        }
        error = parser
                    .parse_into_document(*out.m_document, reinterpret_cast<const std::uint8_t *>(rewritten.data()),
                                         rewritten.size())
                    .error();
    }
    if (error == simdjson::DEPTH_ERROR)
        failParse("nested too deep");
    if (error != simdjson::SUCCESS)
        failParse(simdjson::error_message(error));
    return out;
}

Value Document::root() const
{
    return Value(m_document->tape.get(), m_document->string_buf.get(), 1);
}

// --- Object cursor ---------------------------------------------------------------

ObjectCursor::ObjectCursor(const Value &object)
    : m_object(object)
    , m_first(object.firstChild())
    , m_end(object.endChild())
    , m_next(m_first)
    , m_count(object.is_object() ? object.size() : 0)
{
}

std::optional<Value> ObjectCursor::find(std::string_view key)
{
    std::size_t at = m_next;
    for (std::size_t step = 0; step < m_count; ++step) {
        if (at == m_end)
            at = m_first;
        const Member member = m_object.member(at);
        at = m_object.nextMember(at);
        if (member.key == key) {
            m_next = at;
            return member.value;
        }
    }
    return std::nullopt;
}

} // namespace kestrum::json
