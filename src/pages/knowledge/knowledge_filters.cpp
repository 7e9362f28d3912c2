/*
 * Prepares what the filter controls show: captions for the current choices and option lists as
 * maps of "value", "label" and, where needed, "icon" or "checked". Choices arrive as wire texts or
 * tag identifiers and are resolved through the enum helpers or the given tag list. The functions
 * keep no state; toggled() returns the next selection for the caller to store.
 */
#include "pages/knowledge/knowledge_filters.h"

#include "pages/knowledge/knowledge_enums.h"

#include <QVariantMap>

#include <algorithm>

namespace kestrum {

// The texts match the RagStatusOption wire texts, which KnowledgeFilter::statuses holds.
QString knowledge_status_filter::value(KnowledgeStatusFilter filter)
{
    switch (filter) {
    case KnowledgeStatusFilter::aiReady:
        return QStringLiteral("ai_ready");
    case KnowledgeStatusFilter::inQueue:
        return QStringLiteral("in_queue");
    case KnowledgeStatusFilter::chunking:
        return QStringLiteral("chunking");
    case KnowledgeStatusFilter::chunkFailed:
        return QStringLiteral("chunk_failed");
    case KnowledgeStatusFilter::ragUnsupported:
        return QStringLiteral("rag_unsupported");
    case KnowledgeStatusFilter::notAiReady:
        // Leaves the switch for the shared return, so a value outside the cases also reads as
        // "not_ai_ready".
        break;
    }
    return QStringLiteral("not_ai_ready");
}

// Fixed English words, not catalogue texts, so they stay the same in each interface language.
QString knowledge_status_filter::label(KnowledgeStatusFilter filter)
{
    switch (filter) {
    case KnowledgeStatusFilter::aiReady:
        return QStringLiteral("AI ready");
    case KnowledgeStatusFilter::inQueue:
        return QStringLiteral("In queue");
    case KnowledgeStatusFilter::chunking:
        return QStringLiteral("Chunking");
    case KnowledgeStatusFilter::chunkFailed:
        return QStringLiteral("Chunk Failed");
    case KnowledgeStatusFilter::ragUnsupported:
        return QStringLiteral("RAG Unsupported");
    case KnowledgeStatusFilter::notAiReady:
        break;
    }
    return QStringLiteral("No Label");
}

namespace knowledge_filters {

QString sourceText(const std::optional<QString> &selected)
{
    if (!selected)
        return QStringLiteral("Source");
    // An unrecognised text is shown as the first source instead of leaving the caption blank. The
    // type and period captions do likewise, with folder and today.
    return knowledge_source::getLabel(knowledge_source::fromValue(*selected).value_or(KnowledgeSource::myKnowledge));
}

QString typeText(const std::optional<QString> &selected)
{
    if (!selected)
        return QStringLiteral("Type");
    return filter_file_type::getLabel(filter_file_type::fromValue(*selected).value_or(FilterFileType::folder));
}

QString updatedText(const std::optional<QString> &selected, bool isDeletedDate)
{
    // The flag changes only the caption without a choice; a chosen period reads the same in both
    // uses.
    if (!selected)
        return isDeletedDate ? QStringLiteral("Deleted date") : QStringLiteral("Updated");
    return update_period::getLabel(update_period::fromValue(*selected).value_or(UpdatePeriod::today));
}

QString tagsText(const QStringList &selected, const QList<models::TagData> &tags)
{
    QStringList names;
    for (const QString &id : selected) {
        const auto tag = std::find_if(tags.cbegin(), tags.cend(), [&](const models::TagData &t) { return t.id == id; });
        // An identifier missing from `tags` is skipped and not counted, so a selection made up of
        // unknown tags reads just "Tags".
        if (tag == tags.cend())
            continue;
        // Names of eight or more UTF-16 units keep their first seven: "Finance" stays whole,
        // "Marketing" becomes "Marketi...".
        names.append(tag->name.size() >= 8 ? tag->name.left(7) + QStringLiteral("...") : tag->name);
    }
    if (names.isEmpty())
        return QStringLiteral("Tags");
    if (names.size() <= 3)
        return QStringLiteral("Tags: ") + names.join(QStringLiteral(", "));
    // Five names that were found give the first three and " +2", as in "Tags: a, b, c +2".
    return QStringLiteral("Tags: ") + names.mid(0, 3).join(QStringLiteral(", ")) + QStringLiteral(" +")
        + QString::number(names.size() - 3);
}

QString statusText(const QStringList &selected)
{
    // Counts the entries as they are, without checking them against the known statuses, unlike
    // tagsText().
    return selected.isEmpty() ? QStringLiteral("Label") : QStringLiteral("Label (%1)").arg(selected.size());
}

QVariantList sourceOptions()
{
    QVariantList out;
    for (const KnowledgeSource source : knowledge_source::all) {
        out.append(QVariantMap{{QStringLiteral("value"), knowledge_source::value(source)},
                               {QStringLiteral("label"), knowledge_source::getLabel(source)}});
    }
    return out;
}

// The order of filter_file_type::all is the order of the options. The map carries the icon's path,
// not the asset builder.
QVariantList typeOptions()
{
    QVariantList out;
    for (const FilterFileType type : filter_file_type::all) {
        out.append(QVariantMap{{QStringLiteral("value"), filter_file_type::value(type)},
                               {QStringLiteral("label"), filter_file_type::getLabel(type)},
                               {QStringLiteral("icon"), filter_file_type::icon(type).path}});
    }
    return out;
}

QVariantList updatedOptions()
{
    QVariantList out;
    for (const UpdatePeriod period : update_period::all) {
        out.append(QVariantMap{{QStringLiteral("value"), update_period::value(period)},
                               {QStringLiteral("label"), update_period::getLabel(period)}});
    }
    return out;
}

// Lists the tags in the order given, with full names; the shortening in tagsText() applies to the
// caption only. Selected identifiers without a tag get no option.
QVariantList tagOptions(const QList<models::TagData> &tags, const QStringList &selected)
{
    QVariantList out;
    for (const models::TagData &tag : tags) {
        out.append(QVariantMap{{QStringLiteral("value"), tag.id},
                               {QStringLiteral("label"), tag.name},
                               {QStringLiteral("checked"), selected.contains(tag.id)}});
    }
    return out;
}

QVariantList statusOptions(const QStringList &selected)
{
    QVariantList out;
    for (const KnowledgeStatusFilter filter : knowledge_status_filter::all) {
        // Kept in a variable because the same text serves as the option's value and as the key
        // looked up in the selection.
        const QString value = knowledge_status_filter::value(filter);
        out.append(QVariantMap{{QStringLiteral("value"), value},
                               {QStringLiteral("label"), knowledge_status_filter::label(filter)},
                               {QStringLiteral("checked"), selected.contains(value)}});
    }
    return out;
}

QStringList toggled(const QStringList &selected, const QString &value)
{
    QStringList out = selected;
    // removeAll() returns how many entries it removed, so zero means the value was not selected
    // and is added at the end. From [a, b], toggling a gives [b], and toggling it again gives [b,
    // a]. Duplicates of the value go together.
    if (!out.removeAll(value))
        out.append(value);
    return out;
}

} // namespace knowledge_filters

} // namespace kestrum
