/*
 * Converts the classic chat's event contents between JSON and plain structs. The fromJson
 * functions for structured events read through three helpers: member finds a value, while text and
 * integer check its kind and supply the default. A wrong kind throws json::DecodeError, which
 * abandons the whole struct, so a caller never gets a half-filled one. ContentChunk is the
 * exception and falls back to an empty text instead.
 */
#include "services/classic_chat/classic_chat_events.h"

namespace kestrum::classic_chat {

namespace {

// Returns nullptr for both an absent and a null member, so callers treat them alike. The pointer
// leads into `object` and is valid only while that object lives unchanged.
const json::Json *member(const json::Json &object, const char *key)
{
    if (!object.is_object())
        throw json::DecodeError(std::string("not an object where \"") + key + "\" was read");
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

QString text(const json::Json &object, const char *key)
{
    const json::Json *value = member(object, key);
    if (!value)
        return {};
    if (!value->is_string())
        throw json::DecodeError(std::string("\"") + key + "\" is not a text");
    return json::toQString(value->get<std::string>());
}

// Accepts whole numbers that fit qint64; 3.5 or the text "5" throws.
qint64 integer(const json::Json &object, const char *key)
{
    const json::Json *value = member(object, key);
    if (!value)
        return 0;
    // Unsigned values are compared before the cast: 9223372036854775808 is one above INT64_MAX and
    // would turn negative.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() <= std::uint64_t(INT64_MAX))
        return qint64(value->get<std::uint64_t>());
    // is_number_integer also holds for unsigned values, so they are excluded here; otherwise one
    // refused above would get through.
    if (value->is_number_integer() && !value->is_number_unsigned())
        return value->get<qint64>();
    throw json::DecodeError(std::string("\"") + key + "\" is not an integer");
}

// The text form of any JSON value: a text as it is, others as JSON.
QString textForm(const json::Json &value)
{
    // The number 42 becomes "42", so a question of another kind is kept rather than refused.
    return value.is_string() ? json::toQString(value.get<std::string>()) : QString::fromUtf8(json::dump(value));
}

} // namespace

ContentChunk ContentChunk::fromJson(const json::Json &value)
{
    if (value.is_string())
        return {json::toQString(value.get<std::string>())};
    // Uses find rather than member, so a "content" that is null or no text gives an empty chunk
    // without throwing.
    if (value.is_object()) {
        const auto it = value.find("content");
        if (it != value.end() && it->is_string())
            return {json::toQString(it->get<std::string>())};
    }
    return {};
}

json::Json ContentChunk::toJson() const
{
    return {{"content", content.toStdString()}};
}

WebSearchSource WebSearchSource::fromJson(const json::Json &value)
{
    return {text(value, "title"), text(value, "url"), text(value, "source")};
}

json::Json WebSearchSource::toJson() const
{
    return {{"title", title.toStdString()}, {"url", url.toStdString()}, {"source", source.toStdString()}};
}

WebSearchResults WebSearchResults::fromJson(const json::Json &value)
{
    WebSearchResults results;
    if (const json::Json *performed = member(value, "web_search_performed")) {
        if (!performed->is_boolean())
            throw json::DecodeError("\"web_search_performed\" is not a boolean");
        results.webSearchPerformed = performed->get<bool>();
    }
    results.webSearchResultsCount = integer(value, "web_search_results_count");
    if (const json::Json *sources = member(value, "web_search_sources")) {
        if (!sources->is_array())
            throw json::DecodeError("\"web_search_sources\" is not a list");
        // One source of the wrong kind throws out of the loop, and the sources read before it are
        // lost with `results`.
        for (const json::Json &source : *sources)
            results.webSearchSources.append(WebSearchSource::fromJson(source));
    }
    return results;
}

json::Json WebSearchResults::toJson() const
{
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    json::Json sources = json::Json::array();
    for (const WebSearchSource &source : webSearchSources)
        sources.push_back(source.toJson());
    return {{"web_search_performed", webSearchPerformed},
            {"web_search_results_count", webSearchResultsCount},
            {"web_search_sources", sources}};
}

FollowUpQuestions FollowUpQuestions::fromJson(const json::Json &value)
{
    FollowUpQuestions out;
    if (const json::Json *questions = member(value, "questions")) {
        if (!questions->is_array())
            throw json::DecodeError("\"questions\" is not a list");
        for (const json::Json &question : *questions)
            out.questions.append(textForm(question));
    }
    return out;
}

json::Json FollowUpQuestions::toJson() const
{
    json::Json list = json::Json::array();
    for (const QString &question : questions)
        list.push_back(question.toStdString());
    return {{"questions", list}};
}

LoadingStep LoadingStep::fromJson(const json::Json &value)
{
    LoadingStep step;
    step.step = integer(value, "step");
    step.message = text(value, "message");
    step.status = text(value, "status");
    // Tested first because text gives "" for an absent member; this way `node` stays unset, and
    // toJson leaves the key out again.
    if (member(value, "node"))
        step.node = text(value, "node");
    return step;
}

json::Json LoadingStep::toJson() const
{
    json::Json out = {{"step", step}, {"message", message.toStdString()}, {"status", status.toStdString()}};
    if (node)
        out["node"] = node->toStdString();
    return out;
}

} // namespace kestrum::classic_chat
