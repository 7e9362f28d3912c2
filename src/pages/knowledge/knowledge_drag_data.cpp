/*
 * Turns a drag payload into a tagged map and back. The tag is checked first, so a foreign value is
 * refused silently. After that, one shared flag collects type errors from each key, and a single
 * bad value rejects the whole payload with one warning. The identifier lists offer a folder or a
 * document, not both.
 */
#include "pages/knowledge/knowledge_drag_data.h"

#include "core/logging.h"

namespace kestrum {

namespace {

// An invalid QVariant stands for an absent text, so toMap() still writes the key and dragText()
// reads it back as none.
QVariant dragTextOrNull(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

// A text under `key`: none when missing or null; false in `ok` when the
// sender put something else there.
std::optional<QString> dragText(const QVariantMap &map, const QString &key, bool &ok)
{
    const QVariant value = map.value(key);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // The type is tested strictly because toString() would also convert numbers: an "id" of 5
    // clears `ok` instead of becoming "5".
    if (value.typeId() != QMetaType::QString) {
        ok = false;
        return std::nullopt;
    }
    return value.toString();
}

} // namespace

QVariantMap KnowledgeDragData::toMap() const
{
    return {{QStringLiteral("_tag"), kTag},
            {QStringLiteral("id"), dragTextOrNull(id)},
            {QStringLiteral("isFolder"), isFolder},
            {QStringLiteral("documentId"), dragTextOrNull(documentId)},
            {QStringLiteral("folderId"), dragTextOrNull(folderId)},
            {QStringLiteral("name"), name}};
}

std::optional<KnowledgeDragData> KnowledgeDragData::fromLocalData(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = value.toMap();
    if (map.value(QStringLiteral("_tag")).toString() != kTag)
        return std::nullopt;
    // Stays true only if every key read below passes; dragText() clears it and does not set it
    // again.
    bool ok = true;
    KnowledgeDragData out;
    out.id = dragText(map, QStringLiteral("id"), ok);
    out.documentId = dragText(map, QStringLiteral("documentId"), ok);
    out.folderId = dragText(map, QStringLiteral("folderId"), ok);
    out.name = dragText(map, QStringLiteral("name"), ok).value_or(QString());
    const QVariant folder = map.value(QStringLiteral("isFolder"));
    if (folder.isValid() && !folder.isNull()) {
        if (folder.typeId() != QMetaType::Bool)
            ok = false;
        out.isFolder = folder.toBool();
    }
    if (!ok) {
        qCWarning(lcState) << "A knowledge drag carried a value of the wrong kind";
        return std::nullopt;
    }
    return out;
}

QStringList KnowledgeDragData::folderIds() const
{
    return isFolder && folderId ? QStringList{*folderId} : QStringList();
}

QStringList KnowledgeDragData::documentIds() const
{
    return !isFolder && documentId ? QStringList{*documentId} : QStringList();
}

} // namespace kestrum
