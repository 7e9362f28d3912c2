/*
 * Turns one knowledge item into the icon path, texts and flags that its table row draws, so that
 * the row itself decides nothing. The caller passes in the signed-in user's id and the current
 * time, and the retry flag is read off the finished status card.
 */
#include "platforms/desktop/pages/knowledge/desktop_file_row.h"

#include "app/assets/app_assets.h"
#include "app/assets/file_type_knowledge.h"
#include "app/utils/source_helpers.h"
#include "generated/l10n.h"
#include "pages/knowledge/knowledge_status_chip.h"

#include <algorithm>

namespace kestrum {

namespace {

QString iconOf(const models::KnowledgeDataResponse &item)
{
    const AppAssets &assets = AppAssets::init();
    if (item.isFolder())
        return item.isKnowledgeShared ? assets.shareFolderIcon().path : assets.folderFilterIcon().path;
    const FileTypeKnowledge kind = FileTypeKnowledgeX::fromFileName(item.originalFilename, item.sourceType);
    // For markdown the source type decides: a canvas gets the plain file icon, other sources the
    // markdown one.
    if (kind == FileTypeKnowledge::md)
        return item.sourceType == u"canvas" ? assets.fileIcon().path : assets.markdownIcon().path;
    return FileTypeKnowledgeX::getIconWidget(kind).path();
}

// The hover card of the status badge; a folder never has one.
void describeStatus(const models::KnowledgeDataResponse &item, DesktopFileRowLook &look)
{
    const QString memo = item.document ? item.document->memo.value_or(QString()) : QString();
    // The document's own description wins, even when empty; the item's text stands in only when
    // there is no document or it has no description.
    const QString description
        = item.document && item.document->description ? *item.document->description : item.descriptionText();
    const StatusBadgeTip tip = StatusBadgeTip::of(item.status, item.isFolder(), item.ragFlag, memo, description);
    look.tipKind = tip.kindName();
    look.tipTitle = tip.title;
    look.tipLabel = tip.label;
    look.tipBody = tip.body;
}

} // namespace

DesktopFileRowLook DesktopFileRowLook::of(const models::KnowledgeDataResponse &item, const QString &currentUserId,
                                          const QDateTime &now)
{
    DesktopFileRowLook look;
    look.iconPath = iconOf(item);
    const QString name = item.owner.name;
    // The empty check keeps an owner without an id from being marked as "you" while no user id is
    // known.
    look.ownerName = !currentUserId.isEmpty() && item.owner.id == currentUserId ? name + QStringLiteral(" (you)") : name;
    // Taken from the bare name, before any suffix, so an empty name gives "U" rather than a blank.
    look.ownerInitial = name.isEmpty() ? QStringLiteral("U") : name.left(1).toUpper();
    look.ownerAvatar = item.owner.avatarText();
    look.updatedText = item.updatedAt.isNull() ? QString()
                                                : formatDateStringToShowTimeSection(item.updatedAt.toIsoString(), now);
    look.sizeText = item.isFolder() ? QStringLiteral("—") : formatFileSize(item.fileSize);
    look.needsReview = !item.isFolder() && item.needsReview();
    describeStatus(item, look);
    // Depends on tipKind, so describeStatus has to run first.
    look.canRetry = look.tipKind == u"failed";
    look.hasTags = !item.tags.isEmpty();
    return look;
}

} // namespace kestrum
