#pragma once

// What the drive's header shows, worked out from its inputs: the texts of the
// five filter buttons and their option lists, when the filters row turns
// compact, which folders of a long breadcrumb stay shown, the search box's
// width and the quick results' shortened names.

#include "models/remote/knowledge_response/tag_knowledge_response.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <optional>

namespace kestrum {

// The processing-status filter of the drive: wire values and fixed English
// labels.
enum class KnowledgeStatusFilter { aiReady, inQueue, chunking, chunkFailed, ragUnsupported, notAiReady };

namespace knowledge_status_filter {
inline constexpr std::array all{KnowledgeStatusFilter::aiReady,     KnowledgeStatusFilter::inQueue,
                                KnowledgeStatusFilter::chunking,    KnowledgeStatusFilter::chunkFailed,
                                KnowledgeStatusFilter::ragUnsupported, KnowledgeStatusFilter::notAiReady};
QString value(KnowledgeStatusFilter filter);
QString label(KnowledgeStatusFilter filter);
} // namespace knowledge_status_filter

namespace desktop_filters {

// "Source" when none; otherwise the option's label ("My Knowledge" when the
// value names no option).
QString sourceText(const std::optional<QString> &selected);
// "Type" when none; otherwise the option's label ("Folder" when none matches).
QString typeText(const std::optional<QString> &selected);
// "Updated" ("Deleted date") when none; otherwise the period's label ("Today"
// when none matches).
QString updatedText(const std::optional<QString> &selected, bool isDeletedDate = false);
// "Tags" when no chosen tag is known; "Tags: " with up to three names (each
// of 8 or more characters cut to 7 and "..."), then " +" and the rest's count.
QString tagsText(const QStringList &selected, const QList<models::TagData> &tags);
// "Label", or "Label (n)".
QString statusText(const QStringList &selected);

// Maps with "value", "label" and, where they have one, "icon" and "checked".
QVariantList sourceOptions();
QVariantList typeOptions();
QVariantList updatedOptions();
QVariantList tagOptions(const QList<models::TagData> &tags, const QStringList &selected);
QVariantList statusOptions(const QStringList &selected);
// `selected` with `value` taken out when present, appended otherwise.
QStringList toggled(const QStringList &selected, const QString &value);

} // namespace desktop_filters

namespace desktop_header {

inline constexpr double kWideFiltersRow = 1140;
// The filters row below 1140 points: the New button instead of three
// buttons, the auto-build switch without its text.
bool isCompact(double rowWidth);
// 0.4 of the row's width, kept within 160..460.
double searchBoxWidth(double rowWidth);

// The folders a breadcrumb of `count` folders shows, by index: all of them
// below four; otherwise the first, the second to last and the last, with the
// others behind an overflow entry after the first.
struct BreadcrumbLayout {
    QList<int> shown;
    QList<int> hidden;
    bool operator==(const BreadcrumbLayout &) const = default;
};
BreadcrumbLayout breadcrumbLayout(int count);

} // namespace desktop_header

namespace desktop_search_bar {
inline constexpr int kDebounceMs = 400;
inline constexpr int kBlurCloseMs = 200;
inline constexpr int kShownResults = 5;
// More than 35 UTF-16 units: the first 34 and "…".
QString shorten(const QString &name);
} // namespace desktop_search_bar

} // namespace kestrum
