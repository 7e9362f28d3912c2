/*
 * Keeps the form of a dialog that edits one group's name and description. restart() copies both
 * texts from the group list into the model, as current and as initial values; the setters clip
 * what is typed, and canSave() compares the two pairs. save() checks the name and starts send(), a
 * coroutine that hands the trimmed texts to GroupListNotifier and ends in done() on success.
 * setGroupId() itself only stores and announces the id, so the id has to be set before started()
 * fills the form.
 */
#include "platforms/desktop/pages/setting/group/desktop_edit_group_dialog_state.h"

#include "core/container.h"
#include "core/logging.h"
#include "pages/knowledge/group_list_notifier.h"
#include "platforms/desktop/pages/setting/group/desktop_create_group_dialog_state.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QTimer>

namespace kestrum {

namespace {

void validate(DesktopEditGroupDialogModel &next)
{
    // Once this is set, setName() checks the name on every further change.
    next.nameTouched = true;
    if (next.name.trimmed().isEmpty())
        next.nameError = QStringLiteral("Group name is required");
    else
        next.nameError.reset();
}

} // namespace

DesktopEditGroupDialogState::DesktopEditGroupDialogState(QObject *parent)
    : core::Notifier<DesktopEditGroupDialogModel>(core::Scope::Workspace, DesktopEditGroupDialogModel::getDefault(), parent)
{
}

DesktopEditGroupDialogState::DesktopEditGroupDialogState(core::Container &container, const QString &groupId)
    : core::Notifier<DesktopEditGroupDialogModel>(container, core::Scope::Workspace)
    , m_groupId(groupId)
{
    started();
}

void DesktopEditGroupDialogState::setGroupId(const QString &id)
{
    if (m_groupId == id)
        return;
    m_groupId = id;
    Q_EMIT groupIdChanged();
}

void DesktopEditGroupDialogState::started()
{
    restart();
}

void DesktopEditGroupDialogState::restart()
{
    if (!container())
        return;
    reset();
    // An id that matches no group leaves the form as reset() made it.
    for (const auto &group : container()->get<GroupListNotifier>().state().groups) {
        if (group.id != m_groupId)
            continue;
        update([&](DesktopEditGroupDialogModel &next) {
            next.name = next.initialName = group.name;
            next.description = next.initialDescription = group.description;
        });
        break;
    }
}

QString DesktopEditGroupDialogState::nameCounter() const
{
    return QStringLiteral("%1 / %2").arg(state().name.size()).arg(DesktopCreateGroupDialogState::kNameMax);
}

QString DesktopEditGroupDialogState::descriptionCounter() const
{
    return QStringLiteral("%1 / %2").arg(state().description.size()).arg(DesktopCreateGroupDialogState::kDescriptionMax);
}

bool DesktopEditGroupDialogState::canSave() const
{
    const auto &now = state();
    const QString name = now.name.trimmed();
    // The typed texts are trimmed before the comparison: "Team " typed over "Team" is no change
    // and can't be saved.
    const bool changed = name != now.initialName || now.description.trimmed() != now.initialDescription;
    return !name.isEmpty() && !now.saving && !now.nameError && changed;
}

void DesktopEditGroupDialogState::setName(const QString &text)
{
    update([&](DesktopEditGroupDialogModel &next) {
        next.name = text.left(DesktopCreateGroupDialogState::kNameMax);
        // Emptying the field counts as touching it, so the error shows at once. A first text of
        // only spaces isn't checked until save().
        if (next.name.isEmpty())
            next.nameTouched = true;
        if (next.nameTouched)
            validate(next);
    });
}

void DesktopEditGroupDialogState::setDescription(const QString &text)
{
    update([&](DesktopEditGroupDialogModel &next) { next.description = text.left(DesktopCreateGroupDialogState::kDescriptionMax); });
}

void DesktopEditGroupDialogState::save()
{
    // Checked before canSave(), so that a save with an empty name shows the error even though
    // nothing is sent.
    update(validate);
    if (!canSave() || !container())
        return;
    run(send(), [] {});
}

QCoro::Task<void> DesktopEditGroupDialogState::send()
{
    // Both texts are copied before the coroutine suspends, so later typing changes neither the
    // request nor the name given to done().
    const QString name = state().name.trimmed();
    const QString description = state().description.trimmed();
    // While this is set canSave() is false, which stops a second save() during the request.
    update([](DesktopEditGroupDialogModel &next) { next.saving = true; });
    GroupListNotifier &groups = container()->get<GroupListNotifier>();
    const auto saved = co_await guarded(groups.updateExistingGroup(m_groupId, name, description));
    if (!saved)
        co_return;
    if (!*saved) {
        qCWarning(lcState) << "The group was not updated";
        update([](DesktopEditGroupDialogModel &next) { next.saving = false; });
        co_return;
    }
    // `saving` stays set on success, so the form can't be sent again. done() follows from the
    // event loop, after this coroutine has returned, and is dropped if the object is destroyed
    // first.
    container()->get<ToastHelper>().showSuccess(QStringLiteral("Group updated successfully"));
    // The page that opened the dialog reloads the list.
    QTimer::singleShot(0, this, [this, name] { Q_EMIT done(name); });
}

} // namespace kestrum
