#include "fuzz_targets.h"

#include "core/json.h"
#include "core/json_value.h"
#include "models/remote/knowledge_response/folder_breadcrumb_response.h"
#include "models/remote/knowledge_response/rag_progress_response.h"

#include <optional>

namespace kestrum::fuzz {

namespace {

// Reads an answer in place and again from a parsed copy: both fail alike or
// give the same record.
template <class R>
void readBothWays(const QByteArray &body, R (*decode)(const json::BodyText &))
{
    std::optional<R> inPlace;
    try {
        inPlace = decode(json::BodyText(body));
    } catch (const json::DecodeError &) {
    }
    std::optional<R> fromCopy;
    try {
        const json::Json tree = json::parse(body);
        if (tree.is_object())
            fromCopy = R::fromJson(json::Value(tree));
    } catch (const json::DecodeError &) {
    }
    check(inPlace.has_value() == fromCopy.has_value(), "an answer reads in place and from a copy differently");
    check(!inPlace || *inPlace == *fromCopy, "an answer read in place and from a copy gives two records");
}

} // namespace

// The first byte picks the answer: a folder breadcrumb or the processing progress.
void driveAnswers(QByteArrayView input)
{
    if (input.isEmpty())
        return;
    const QByteArray body = input.sliced(1).toByteArray();
    if (quint8(input[0]) % 2 == 0)
        readBothWays(body, &models::folderBreadcrumbResponseFromJson);
    else
        readBothWays(body, &models::ragProgressResponseFromJson);
}

} // namespace kestrum::fuzz
