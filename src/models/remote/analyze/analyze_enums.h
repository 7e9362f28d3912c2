#pragma once

// The wire enumerations of duplicate analysis. Texts are matched exactly
// (letter case matters); a text that names no value gives none.

#include "core/wire_enum.h"

#include <QString>

#include <optional>

namespace kestrum::models {

// What a run examines (sent).
enum class AnalyzeScopeType { drive, folder, batch };
// The state of a running analysis (received).
enum class AnalyzeJobStatus { pending, running, done, failed };
// The kind of a duplicate group (received; sent as list filters).
enum class ClusterKind { exact, format, version };
// The state of a duplicate group (received; sent as a list filter).
enum class ClusterStatus { open, resolved, dismissed, superseded };
// The review state of a file (received).
enum class ReviewStatus { needsReview };
// What the service suggests for a file of a group (received).
enum class DuplicateSuggestion { keep, review };
// How a group is resolved (sent).
enum class ResolveMode { keepSuggestion, keep, keepMultiple, dismiss };

} // namespace kestrum::models

// The fallbacks below only complete the declarations: analysis records read
// these texts with fromWire, which gives none for an unknown text.
template <>
struct kestrum::json::WireTexts<kestrum::models::AnalyzeScopeType> {
    using E = kestrum::models::AnalyzeScopeType;
    static constexpr std::array values{std::pair{E::drive, std::string_view("drive")},
                                       std::pair{E::folder, std::string_view("folder")},
                                       std::pair{E::batch, std::string_view("batch")}};
    static constexpr E fallback = E::drive;
};

template <>
struct kestrum::json::WireTexts<kestrum::models::AnalyzeJobStatus> {
    using E = kestrum::models::AnalyzeJobStatus;
    static constexpr std::array values{std::pair{E::pending, std::string_view("pending")},
                                       std::pair{E::running, std::string_view("running")},
                                       std::pair{E::done, std::string_view("done")},
                                       std::pair{E::failed, std::string_view("failed")}};
    static constexpr E fallback = E::pending;
};

template <>
struct kestrum::json::WireTexts<kestrum::models::ClusterKind> {
    using E = kestrum::models::ClusterKind;
    static constexpr std::array values{std::pair{E::exact, std::string_view("exact")},
                                       std::pair{E::format, std::string_view("format")},
                                       std::pair{E::version, std::string_view("version")}};
    static constexpr E fallback = E::version;
};

template <>
struct kestrum::json::WireTexts<kestrum::models::ClusterStatus> {
    using E = kestrum::models::ClusterStatus;
    static constexpr std::array values{std::pair{E::open, std::string_view("open")},
                                       std::pair{E::resolved, std::string_view("resolved")},
                                       std::pair{E::dismissed, std::string_view("dismissed")},
                                       std::pair{E::superseded, std::string_view("superseded")}};
    static constexpr E fallback = E::open;
};

template <>
struct kestrum::json::WireTexts<kestrum::models::ReviewStatus> {
    using E = kestrum::models::ReviewStatus;
    static constexpr std::array values{std::pair{E::needsReview, std::string_view("needs_review")}};
    static constexpr E fallback = E::needsReview;
};

template <>
struct kestrum::json::WireTexts<kestrum::models::DuplicateSuggestion> {
    using E = kestrum::models::DuplicateSuggestion;
    static constexpr std::array values{std::pair{E::keep, std::string_view("keep")},
                                       std::pair{E::review, std::string_view("review")}};
    static constexpr E fallback = E::review;
};

template <>
struct kestrum::json::WireTexts<kestrum::models::ResolveMode> {
    using E = kestrum::models::ResolveMode;
    static constexpr std::array values{std::pair{E::keepSuggestion, std::string_view("keep_suggestion")},
                                       std::pair{E::keep, std::string_view("keep")},
                                       std::pair{E::keepMultiple, std::string_view("keep_multiple")},
                                       std::pair{E::dismiss, std::string_view("dismiss")}};
    static constexpr E fallback = E::dismiss;
};

namespace kestrum::models::analyze {

// The value whose wire text equals the text exactly; none for any other text.
template <json::WireEnum E>
std::optional<E> fromWire(const QString &text)
{
    return json::matchWireText<E>(text.toStdString());
}

template <json::WireEnum E>
QString wireText(E value)
{
    return json::wireQString(value);
}

} // namespace kestrum::models::analyze
