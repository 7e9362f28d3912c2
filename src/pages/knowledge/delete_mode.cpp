/*
 * Decides how drive items are deleted and supplies the wording for it. getDeleteMode classifies
 * one item from two facts, whether the viewer can act as its owner and whether the item is shared;
 * categorizeFiles applies that to a selection and tallies the results, and getBulkDeleteMode
 * reduces the tallies to one mode. forMode turns a mode and a count into texts. Nothing is kept
 * between calls; forMode reads the current translations each time.
 */
#include "pages/knowledge/delete_mode.h"

#include "generated/l10n.h"

namespace kestrum {

DeleteConfig DeleteConfig::forMode(DeleteMode mode, int itemCount)
{
    const S &texts = S::current();
    const bool one = itemCount == 1;
    switch (mode) {
    case DeleteMode::moveToTrash:
        return {texts.delete_config_move_to_trash_title(),
                one ? texts.delete_config_move_to_trash_message_one()
                    : texts.delete_config_move_to_trash_message_other(itemCount),
                texts.delete_config_move_to_trash_confirm(),
                one ? texts.delete_config_move_to_trash_success_one()
                    : texts.delete_config_move_to_trash_success_other(itemCount),
                texts.btn_delete(), texts.delete_config_move_to_trash_failed()};
    case DeleteMode::deleteShared:
        return {texts.delete_config_delete_shared_title(), texts.delete_config_delete_shared_message(),
                texts.btn_delete(),
                one ? texts.delete_config_delete_shared_success_one()
                    : texts.delete_config_delete_shared_success_other(itemCount),
                texts.btn_delete(), texts.delete_config_delete_shared_failed()};
    case DeleteMode::removeFromList:
        // The count has no effect in this mode: 1 item and 5 items give the same success text.
        return {texts.delete_config_remove_from_list_title(), texts.delete_config_remove_from_list_message(),
                texts.delete_config_remove_from_list_confirm(), texts.delete_config_remove_from_list_success(),
                texts.btn_remove_from_list(), texts.delete_config_remove_from_list_failed()};
    case DeleteMode::disabled:
        // Five values for six fields: failureMessage keeps its default, an empty string.
        return {QString(), QString(), QString(), QString(), texts.btn_remove_from_list()};
    case DeleteMode::mixed:
        return {texts.delete_config_mixed_title(), QString(), texts.delete_config_mixed_confirm(),
                one ? texts.delete_config_mixed_success_one() : texts.delete_config_mixed_success_other(itemCount),
                texts.btn_remove_from_list(), texts.delete_config_mixed_failed()};
    }
    return {};
}

namespace delete_mode_helper {

DeleteMode getDeleteMode(const DriveViewer &viewer, const models::KnowledgeDataResponse &item)
{
    const bool owner = drive_permissions::canActAsOwner(viewer, item);
    if (owner)
        return item.isKnowledgeShared ? DeleteMode::deleteShared : DeleteMode::moveToTrash;
    return item.isKnowledgeShared ? DeleteMode::removeFromList : DeleteMode::disabled;
}

BulkDeleteCategories categorizeFiles(const DriveViewer &viewer, const QList<models::KnowledgeDataResponse> &items)
{
    BulkDeleteCategories out;
    for (const models::KnowledgeDataResponse &item : items) {
        const DeleteMode mode = getDeleteMode(viewer, item);
        switch (mode) {
        case DeleteMode::moveToTrash:
            ++out.moveToTrashCount;
            break;
        case DeleteMode::deleteShared:
            ++out.deleteSharedCount;
            break;
        case DeleteMode::removeFromList:
            ++out.removeFromListCount;
            break;
        case DeleteMode::disabled:
        case DeleteMode::mixed:
            // This continues the loop rather than leaving the switch, so the item skips the id
            // collection below as well as the counters.
            continue;
        }
        if (item.isFolder()) {
            // The item is already counted here, so a folder without a folder id raises its counter
            // but adds nothing to folderIds.
            if (item.folderId)
                out.folderIds.append(*item.folderId);
        } else {
            out.documentIds.append(item.documentId);
        }
    }
    return out;
}

// Reads only the three counters. Any removal next to an owner's deletion gives mixed, while trash
// and shared together count as deleteShared: 2 trash and 1 shared give deleteShared, adding 1
// removal gives mixed, and three zeros, as from an empty selection or one with nothing deletable,
// reach disabled.
DeleteMode getBulkDeleteMode(const BulkDeleteCategories &categories)
{
    const int trash = categories.moveToTrashCount;
    const int shared = categories.deleteSharedCount;
    const int remove = categories.removeFromListCount;
    if (trash > 0 && shared > 0 && remove == 0)
        return DeleteMode::deleteShared;
    if (remove > 0 && (trash > 0 || shared > 0))
        return DeleteMode::mixed;
    if (trash > 0 && shared == 0 && remove == 0)
        return DeleteMode::moveToTrash;
    if (shared > 0 && trash == 0 && remove == 0)
        return DeleteMode::deleteShared;
    if (remove > 0 && trash == 0 && shared == 0)
        return DeleteMode::removeFromList;
    return DeleteMode::disabled;
}

} // namespace delete_mode_helper

} // namespace kestrum
