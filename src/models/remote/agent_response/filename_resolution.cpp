/*
 * Turns the candidate files of a filename lookup from JSON into records and back, and ranks them
 * by score. Reading is forgiving about dates, folder paths and owners, which end as unset rather
 * than failing, while a candidate that is no object is rejected. The ranking methods work on a
 * sorted copy, so the stored order of the candidates stays as received.
 */
#include "models/remote/agent_response/filename_resolution.h"

#include "core/json_record.h"

#include "models/remote/agent_response/answer_json_reading.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrum::models {

using namespace answer_json;

namespace {

// A JSON number without its fraction, held within the range of qint64.
qint64 wholeNumber(const Value &number)
{
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    // Unsigned values are tested first, so one above the signed maximum is clamped before
    // integer() is reached: 18446744073709551615 gives 9223372036854775807.
    if (number.is_number_unsigned()) {
        const quint64 value = number.unsignedInteger();
        return value > quint64(highest) ? highest : qint64(value);
    }
    if (number.is_number_integer())
        return number.integer();
    const double value = std::trunc(number.number());
    // The limit is 2^63, since a double cannot hold 2^63 - 1 exactly. Converting a double outside
    // the qint64 range is undefined in C++, so both ends must return before the cast. Within the
    // range 1536.9 gives 1536 and -2.7 gives -2.
    if (value >= 9.2233720368547758e18)
        return highest;
    if (value <= -9.2233720368547758e18)
        return lowest;
    return qint64(value);
}

std::optional<json::DateTime> parseDate(const std::optional<Value> &value)
{
    if (!value || !value->is_string() || value->text().empty())
        return std::nullopt;
    return json::DateTime::parse(value->toQString());
}

std::optional<QStringList> parseFolderPath(const std::optional<Value> &value)
{
    QStringList parts;
    if (value && value->is_array()) {
        for (const Value element : *value) {
            const QString text = json::textFormOf(element);
            if (!text.isEmpty())
                parts << text;
        }
    } else if (value && value->is_string()) {
        // A text such as "Team / Plans//2024" splits into "Team ", " Plans", "" and "2024", and
        // leaves "Team", "Plans" and "2024". Only texts are split; a list element stays one part
        // even if it contains a separator.
        static const QRegularExpression separators(QStringLiteral("[/›>]"));
        for (const QString &part : value->toQString().split(separators)) {
            const QString trimmed = part.trimmed();
            if (!trimmed.isEmpty())
                parts << trimmed;
        }
    }
    // Unset rather than an empty list, so that toJson leaves the key out.
    if (parts.isEmpty())
        return std::nullopt;
    return parts;
}

// The owner's value under `ownerKey` inside "owner", else under `flatKey`.
std::optional<QString> parseOwnerText(const Value &object, const Path &at, std::string_view ownerKey,
                                      std::string_view flatKey)
{
    // An empty nested text falls through to the flat key. When the nested text is usable, the flat
    // key is not read at all.
    if (const std::optional<Value> owner = objectOrAbsent(object, "owner")) {
        const Path ownerAt(at, "owner");
        const auto text = readOptional<QString>(present(*owner, ownerKey), Path(ownerAt, ownerKey));
        if (text && !text->isEmpty())
            return text;
    }
    const auto text = readOptional<QString>(present(object, flatKey), Path(at, flatKey));
    if (text && !text->isEmpty())
        return text;
    return std::nullopt;
}

} // namespace

FilenameCandidate FilenameCandidate::fromJson(const Value &object, const Path &at)
{
    if (!object.is_object())
        json::failKind(at, "object", object);
    FilenameCandidate out;
    out.docId = readOptional<QString>(present(object, "doc_id"), Path(at, "doc_id")).value_or(QString());
    out.fileName = readOptional<QString>(present(object, "file_name"), Path(at, "file_name")).value_or(QString());
    if (const std::optional<Value> size = present(object, "file_size")) {
        // This read only checks the kind, and its result is dropped. The value is taken again by
        // wholeNumber because a double would round large integers: 9007199254740993 would become
        // 9007199254740992.
        json::Kind<double>::read(*size, Path(at, "file_size"));
        out.fileSize = wholeNumber(*size);
    }
    out.processedAt = parseDate(json::find(object, "processed_at"));
    out.score = readOptional<double>(present(object, "score"), Path(at, "score"));
    out.snippet = readOptional<QString>(present(object, "snippet"), Path(at, "snippet"));
    out.folderPath = parseFolderPath(json::find(object, "folder_path"));
    // Both owner values are looked up separately, so the name may come from "owner" and the avatar
    // from the flat key.
    out.ownerName = parseOwnerText(object, at, "name", "owner_name");
    out.ownerAvatar = parseOwnerText(object, at, "avatar", "owner_avatar");
    out.inaccessible = readOptional<bool>(present(object, "inaccessible"), Path(at, "inaccessible")).value_or(false);
    return out;
}

// The owner is written under the flat keys even if it was read from "owner", and the folder path
// as a list even if it was read from a text. fromJson accepts both forms.
Json FilenameCandidate::toJson() const
{
    Json out = Json::object();
    out["doc_id"] = docId.toStdString();
    out["file_name"] = fileName.toStdString();
    if (fileSize)
        out["file_size"] = *fileSize;
    if (processedAt)
        out["processed_at"] = processedAt->toIsoString().toStdString();
    if (score)
        out["score"] = *score;
    if (snippet)
        out["snippet"] = snippet->toStdString();
    if (folderPath)
        out["folder_path"] = json::Kind<QList<QString>>::write(*folderPath);
    if (ownerName)
        out["owner_name"] = ownerName->toStdString();
    if (ownerAvatar)
        out["owner_avatar"] = ownerAvatar->toStdString();
    if (inaccessible)
        out["inaccessible"] = true;
    return out;
}

// "confirmedDocId" is camel case on the wire, unlike its neighbours.
KESTRUM_JSON_FIELDS(FilenameResolution,
    field("status", &Self::status),
    field("query_text", &Self::queryText),
    field("candidates", &Self::candidates, lenient),
    field("confirmedDocId", &Self::confirmedDocId, omitUnset))

bool FilenameResolution::isAmbiguous() const
{
    return status == QLatin1String("ambiguous");
}

bool FilenameResolution::isNotFound() const
{
    return status == QLatin1String("not_found");
}

// One candidate under the status "not_found" does not count.
bool FilenameResolution::isSingleSuggestion() const
{
    return isAmbiguous() && candidates.size() == 1;
}

QList<FilenameCandidate> FilenameResolution::sortedCandidates() const
{
    QList<FilenameCandidate> sorted = candidates;
    // Stable: candidates of equal score keep their stored order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const FilenameCandidate &a, const FilenameCandidate &b) {
        // A scored candidate precedes an unscored one, and two unscored ones compare as equal,
        // which keeps the ordering valid for the sort. Scores of none, 0.4 and 0.9 come out as
        // 0.9, 0.4 and none.
        if (!a.score || !b.score)
            return a.score.has_value() && !b.score.has_value();
        return *a.score > *b.score;
    });
    return sorted;
}

bool FilenameResolution::hasStrictBestMatch() const
{
    if (candidates.size() < 2)
        return false;
    // Sorting puts the two highest scores in front, so comparing these two is enough. Scores 0.4
    // and 0.9 give true; 0.9 twice, or 0.9 beside an unscored candidate, gives false.
    const QList<FilenameCandidate> sorted = sortedCandidates();
    const auto &first = sorted[0].score;
    const auto &second = sorted[1].score;
    return first && second && *first > *second;
}

} // namespace kestrum::models
