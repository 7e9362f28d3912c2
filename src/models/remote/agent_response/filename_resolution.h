#pragma once

// The candidate files offered when a file named in a prompt is ambiguous or
// not found. Keys in snake case.

#include "core/json_date_time.h"
#include "core/json_record_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::models {

// One candidate file.
struct FilenameCandidate {
    QString docId;
    QString fileName;
    std::optional<qint64> fileSize; // any number, fraction dropped
    // A non-empty ISO 8601 text; one that does not parse, or a value of
    // another kind, gives none.
    std::optional<json::DateTime> processedAt;
    std::optional<double> score;
    std::optional<QString> snippet;
    // A list (each element's text form) or a text split at "/", "›" and ">";
    // parts trimmed, empty ones dropped; none when nothing is left.
    std::optional<QStringList> folderPath;
    // "owner"."name" (when "owner" is an object), else "owner_name"; an
    // empty text counts as none. Likewise for the avatar.
    std::optional<QString> ownerName;
    std::optional<QString> ownerAvatar;
    bool inaccessible = false; // the user may not open the file

    static FilenameCandidate fromJson(const json::Value &object, const json::Path &at = json::Path());
    // "doc_id", "file_name", then the optional keys only when set
    // ("owner_name", "owner_avatar", "inaccessible" only when true).
    json::Json toJson() const;
    bool operator==(const FilenameCandidate &) const = default;
};

struct FilenameResolution {
    QString status; // "ambiguous" or "not_found"
    QString queryText; // the name the user wrote
    QList<FilenameCandidate> candidates; // objects only; other elements are skipped
    std::optional<QString> confirmedDocId; // the document the user picked
    KESTRUM_JSON_RECORD(FilenameResolution)

    bool isAmbiguous() const;
    bool isNotFound() const;
    bool isSingleSuggestion() const;
    // The candidates by score, highest first; those without a score last.
    QList<FilenameCandidate> sortedCandidates() const;
    // At least two candidates, the first two scored, the first strictly higher.
    bool hasStrictBestMatch() const;
};

} // namespace kestrum::models
