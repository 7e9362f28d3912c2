#pragma once

// The drive's filters as people see them: the texts of the five filter
// buttons and their option lists.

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

namespace knowledge_filters {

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

} // namespace knowledge_filters

} // namespace kestrum
