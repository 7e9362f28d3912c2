/*
 * Fills the edit form from the group list's copy of the group, checks the name as it is edited,
 * and sends the trimmed texts through GroupListNotifier. restart() must run once the group id is
 * set: it looks the group up and keeps its texts both as editable values and as the baseline
 * canSave() compares with. save() validates first and starts send() only if canSave() then agrees;
 * send() reports by toast and, on success, by done().
 */
#include "pages/group/edit_group_dialog_state.h"

#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/group/create_group_dialog_state.h"
#include "pages/knowledge/group_list_notifier.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QTimer>

namespace kestrum {


EditGroupDialogState::EditGroupDialogState(QObject *parent)
    : core::Notifier<EditGroupDialogModel>(core::Scope::Workspace, EditGroupDialogModel::getDefault(), parent)
{
}

EditGroupDialogState::EditGroupDialogState(core::Container &container, const QString &groupId)
    : core::Notifier<EditGroupDialogModel>(container, core::Scope::Workspace)
    , m_groupId(groupId)
{
    started();
}

// A new id does not refill the form; the texts stay as they were until restart() looks the group
// up.
void EditGroupDialogState::setGroupId(const QString &id)
{
    if (m_groupId == id)
        return;
    m_groupId = id;
    Q_EMIT groupIdChanged();
}

void EditGroupDialogState::validate(EditGroupDialogModel &next) const
{
    next.nameTouched = true;
    if (next.name.trimmed().isEmpty())
        next.nameError = m_sheet ? S::current().group_edit_error_name_required() : QStringLiteral("Group name is required");
    else
        next.nameError.reset();
}

void EditGroupDialogState::setSheet(bool sheet)
{
    if (m_sheet == sheet)
        return;
    m_sheet = sheet;
    Q_EMIT sheetChanged();
    // The counters and canSave() depend on the layout but notify through stateChanged, so their
    // bindings would go stale without this second signal.
    Q_EMIT stateChanged();
}

void EditGroupDialogState::started()
{
    restart();
}

void EditGroupDialogState::restart()
{
    if (!container())
        return;
    reset();
    // When the list does not hold the id, the form keeps its empty defaults and canSave() is
    // false.
    for (const auto &group : container()->get<GroupListNotifier>().state().groups) {
        if (group.id != m_groupId)
            continue;
        update([&](EditGroupDialogModel &next) {
            next.name = next.initialName = group.name;
            next.description = next.initialDescription = group.description;
        });
        break;
    }
}

QString EditGroupDialogState::nameCounter() const
{
    const QString format = m_sheet ? QStringLiteral("%1/%2") : QStringLiteral("%1 / %2");
    return format.arg(state().name.size()).arg(CreateGroupDialogState::kNameMax);
}

QString EditGroupDialogState::descriptionCounter() const
{
    const QString format = m_sheet ? QStringLiteral("%1/%2") : QStringLiteral("%1 / %2");
    return format.arg(state().description.size()).arg(CreateGroupDialogState::kDescriptionMax);
}

// Compares trimmed texts: with the initial name "Ops", typing " Ops " counts as unchanged, which
// blocks saving in the dialog but not in the sheet.
bool EditGroupDialogState::canSave() const
{
    const auto &now = state();
    const QString name = now.name.trimmed();
    const bool changed = name != now.initialName || now.description.trimmed() != now.initialDescription;
    return !name.isEmpty() && !now.saving && !now.nameError && (changed || m_sheet);
}

void EditGroupDialogState::setName(const QString &text)
{
    update([&](EditGroupDialogModel &next) {
        next.name = text.left(CreateGroupDialogState::kNameMax);
        // Typing a first name shows no error until the field has been emptied or a save tried;
        // from then on every edit is validated.
        if (next.name.isEmpty())
            next.nameTouched = true;
        if (next.nameTouched)
            validate(next);
    });
}

void EditGroupDialogState::setDescription(const QString &text)
{
    update([&](EditGroupDialogModel &next) { next.description = text.left(CreateGroupDialogState::kDescriptionMax); });
}

void EditGroupDialogState::save()
{
    update([this](EditGroupDialogModel &next) { validate(next); });
    if (!canSave() || !container())
        return;
    run(send(), [] {});
}

QCoro::Task<void> EditGroupDialogState::send()
{
    // Copied before the wait, so edits made meanwhile alter neither the request nor the name
    // done() reports.
    const QString name = state().name.trimmed();
    const QString description = state().description.trimmed();
    update([](EditGroupDialogModel &next) { next.saving = true; });
    GroupListNotifier &groups = container()->get<GroupListNotifier>();
    const auto saved = co_await guarded(groups.updateExistingGroup(m_groupId, name, description));
    if (!saved)
        co_return;
    ToastHelper &toasts = container()->get<ToastHelper>();
    // The outer value tells whether an answer arrived for this state, the inner one whether the
    // update succeeded. Only a refusal clears `saving`, which allows another try; after success it
    // stays set, so a second save cannot start before the dialog closes.
    if (!*saved) {
        qCWarning(lcState) << "The group was not updated";
        update([](EditGroupDialogModel &next) { next.saving = false; });
        const QString error = groups.state().updateError.value_or(QString());
        toasts.showError(error.isEmpty() ? S::current().error_group_update_failed() : error);
        co_return;
    }
    toasts.showSuccess(m_sheet ? S::current().toast_group_updated() : QStringLiteral("Group updated successfully"));
    // The page that opened the dialog reloads the list.
    QTimer::singleShot(0, this, [this, name] { Q_EMIT done(name); });
}

} // namespace kestrum
