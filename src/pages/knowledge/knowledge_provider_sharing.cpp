/*
 * Carries the sharing requests of the knowledge state to the API and records how each one ended.
 * Two levels of result run through the methods: guarded() gives nothing back when an answer may no
 * longer be applied, and the outcome inside it holds either a value or a failure. A dropped answer
 * changes no state, while a failure is mapped to text beside the data it concerns. The searches,
 * access lists and permission lists pass a lane to guarded(), so a newer call of the same kind
 * replaces an older one; the other operations run without a lane.
 */
#include "core/logging.h"
#include "pages/knowledge/knowledge_error_mapper.h"
#include "pages/knowledge/knowledge_outcome.h"
#include "pages/knowledge/knowledge_provider.h"

// The sharing operations of the knowledge state: every one publishes its
// running flag and clears its failure text, sends its request, and then
// publishes what it keeps with the flag down, or the mapped failure text.

namespace kestrum {

using knowledge_outcome::outcomeOf;

// Uses the search lane, so typing fast leaves just the newest search to write its results: if "an"
// is asked for while "a" is still on its way, the answer for "a" is dropped.
QCoro::Task<void> KnowledgeProvider::searchShareKnowledge(QString text, int take)
{
    update([](FileListScreenUIModel &next) {
        next.isSearchingShare = true;
        next.searchShareError.reset();
    });
    models::ListUserShareKnowledgeRequest request;
    request.page = 1;
    request.take = take;
    request.keyword = text;
    const auto answer = co_await guarded(m_shareSearchLane, outcomeOf(m_api.searchShareKnowledge(request)));
    // An answer replaced by a newer search must leave the state alone, the running flag included,
    // because that flag now belongs to the newer search.
    if (!answer)
        co_return;
    update([&](FileListScreenUIModel &next) {
        next.isSearchingShare = false;
        if (answer->value) {
            next.searchGroups = answer->value->data.groups;
            next.searchMembers = answer->value->data.members;
        } else {
            // The earlier results stay.
            next.searchShareError = mapKnowledgeError(answer->failure);
        }
    });
}

void KnowledgeProvider::clearSearchShare()
{
    update([](FileListScreenUIModel &next) {
        next.searchGroups.clear();
        next.searchMembers.clear();
        next.searchShareError.reset();
    });
}

// Runs without a lane, so calls for two ids do not replace each other and whichever answer comes
// last is the one kept.
QCoro::Task<void> KnowledgeProvider::fetchShareInformation(QString id)
{
    update([](FileListScreenUIModel &next) {
        next.isLoadingShareInformation = true;
        next.shareInformationError.reset();
    });
    const auto answer = co_await guarded(outcomeOf(m_api.getShareInformation(std::move(id))));
    if (!answer)
        co_return;
    update([&](FileListScreenUIModel &next) {
        next.isLoadingShareInformation = false;
        // On a failure the information loaded before stays in the state next to the error text, so
        // a reader must look at both.
        if (answer->value)
            next.shareInformation = answer->value->data;
        else
            next.shareInformationError = mapKnowledgeError(answer->failure);
    });
}

QCoro::Task<bool> KnowledgeProvider::fetchListAccessShare(QString ids)
{
    update([](FileListScreenUIModel &next) {
        next.isLoadingAccessShare = true;
        next.accessShareError.reset();
    });
    models::ListAccessShareRequest request;
    request.knowledgeIds = std::move(ids);
    const auto answer = co_await guarded(m_accessShareLane, outcomeOf(m_api.getListAccessShare(request)));
    if (!answer)
        co_return false;
    update([&](FileListScreenUIModel &next) {
        next.isLoadingAccessShare = false;
        if (answer->value)
            next.accessShareData = answer->value->data;
        else
            next.accessShareError = mapKnowledgeError(answer->failure);
    });
    // False covers both a failed request and an answer that was dropped; the error text in the
    // state is set just for the failure.
    co_return answer->value.has_value();
}

// Same course as fetchListAccessShare but on a lane of its own, so loading the permissions does
// not call off an access list on its way.
QCoro::Task<bool> KnowledgeProvider::fetchListUserShareKnowledge(QString ids)
{
    update([](FileListScreenUIModel &next) {
        next.isLoadingShareKnowledgePermissions = true;
        next.shareKnowledgePermissionsError.reset();
    });
    models::GetShareKnowledgePermissionsRequest request;
    request.knowledgeIds = std::move(ids);
    const auto answer = co_await guarded(m_sharePermissionsLane, outcomeOf(m_api.getListUserShareKnowledge(request)));
    if (!answer)
        co_return false;
    update([&](FileListScreenUIModel &next) {
        next.isLoadingShareKnowledgePermissions = false;
        if (answer->value)
            next.shareKnowledgePermissionsData = answer->value->permissions();
        else
            next.shareKnowledgePermissionsError = mapKnowledgeError(answer->failure);
    });
    co_return answer->value.has_value();
}

QCoro::Task<std::optional<models::KnowledgeShareResponse>> KnowledgeProvider::shareKnowledge(QString accessLevel,
                                                                                            QString knowledgeId,
                                                                                            QString permissionType)
{
    // This flag and error text are shared with sharePermissionsListUser, so starting either
    // operation clears the failure text the other one left.
    update([](FileListScreenUIModel &next) {
        next.isSharingKnowledge = true;
        next.shareKnowledgeError.reset();
    });
    models::KnowledgeShareRequest request;
    request.knowledgeId = std::move(knowledgeId);
    request.accessLevel = std::move(accessLevel);
    request.permissionType = std::move(permissionType);
    request.sendEmail = false;
    const auto answer = co_await guarded(outcomeOf(m_api.shareKnowledge(request)));
    if (!answer)
        co_return std::nullopt;
    update([&](FileListScreenUIModel &next) {
        next.isSharingKnowledge = false;
        if (answer->value)
            next.knowledgeShareData = answer->value->data;
        else
            next.shareKnowledgeError = mapKnowledgeError(answer->failure);
    });
    co_return answer->value;
}

// One request carries all the items and all the targets. Nothing of a successful answer is kept in
// the state; the caller gets it as the return value.
QCoro::Task<std::optional<models::SharePermissionsListUserResponse>> KnowledgeProvider::sharePermissionsListUser(
    QStringList ids, QList<SharePermissionItem> targets)
{
    update([](FileListScreenUIModel &next) {
        next.isSharingKnowledge = true;
        next.shareKnowledgeError.reset();
    });
    models::SharePermissionsListUserRequest request;
    request.dataSourceIds = std::move(ids);
    request.targets = std::move(targets);
    const auto answer = co_await guarded(outcomeOf(m_api.sharePermissionsListUser(request)));
    if (!answer)
        co_return std::nullopt;
    update([&](FileListScreenUIModel &next) {
        next.isSharingKnowledge = false;
        if (!answer->value)
            next.shareKnowledgeError = mapKnowledgeError(answer->failure);
    });
    co_return answer->value;
}

// The document id travels beside the request, and the entity and its new permission inside it. The
// return type has no empty case, so a failed call and a dropped answer both come back as
// failedChange().
QCoro::Task<models::ChangePermissionResponse> KnowledgeProvider::changePermissionDocument(QString documentId,
                                                                                          QString entityId,
                                                                                          QString entityType,
                                                                                          QString permissionType)
{
    update([](FileListScreenUIModel &next) {
        next.isUpdatingRoleUserShare = true;
        next.updateRoleUserShareError.reset();
    });
    models::ChangePermissionRequest request;
    request.entityId = std::move(entityId);
    request.entityType = std::move(entityType);
    request.permissionType = std::move(permissionType);
    const auto answer = co_await guarded(outcomeOf(m_api.changePermissionDocument(std::move(documentId), request)));
    if (!answer)
        co_return models::ChangePermissionResponse::failedChange();
    update([&](FileListScreenUIModel &next) {
        next.isUpdatingRoleUserShare = false;
        if (!answer->value)
            next.updateRoleUserShareError = mapKnowledgeError(answer->failure);
    });
    // The answer of the service is handed on as it is, so a caller still has to read its status
    // even when the call itself went through.
    co_return answer->value ? *answer->value : models::ChangePermissionResponse::failedChange();
}

QCoro::Task<std::optional<models::DeleteUserShareResponse>> KnowledgeProvider::deleteUserShareKnowledge(
    QString entityType, QStringList ids, QString entityId)
{
    update([](FileListScreenUIModel &next) {
        next.isDeletingUserShare = true;
        next.deleteUserShareError.reset();
    });
    models::DeleteUserShareRequest request;
    request.knowledgeIds = std::move(ids);
    models::TargetEntity target;
    target.entityId = std::move(entityId);
    target.entityType = std::move(entityType);
    // The request takes a list of targets, but this method fills it with exactly one, so a call
    // with three ids takes one user or group off three items.
    request.targets.append(target);
    const auto answer = co_await guarded(outcomeOf(m_api.deleteUserShareKnowledge(request)));
    if (!answer)
        co_return std::nullopt;
    update([&](FileListScreenUIModel &next) {
        next.isDeletingUserShare = false;
        if (!answer->value)
            next.deleteUserShareError = mapKnowledgeError(answer->failure);
    });
    // Empty after a failure, whose text is then in deleteUserShareError. The lists already loaded
    // are not edited here, so a caller that shows them has to load them again.
    co_return answer->value;
}

} // namespace kestrum
