#include "pages/setting/tag/update_tag_dialog_state.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QTimer>

namespace kestrum {

namespace {

void validate(UpdateTagDialogModel &next)
{
    if (next.name.trimmed().isEmpty())
        next.nameError = S::current().error_tag_name_required();
    else
        next.nameError.reset();
}

} // namespace

UpdateTagDialogState::UpdateTagDialogState(QObject *parent)
    : core::Notifier<UpdateTagDialogModel>(core::Scope::Workspace, UpdateTagDialogModel::getDefault(), parent)
{
}

UpdateTagDialogState::UpdateTagDialogState(core::Container &container, const QString &tagId, const QString &name)
    : core::Notifier<UpdateTagDialogModel>(container, core::Scope::Workspace)
    , m_tagId(tagId)
    , m_initialName(name)
{
    started();
}

void UpdateTagDialogState::setTagId(const QString &id)
{
    if (m_tagId == id)
        return;
    m_tagId = id;
    Q_EMIT optionsChanged();
}

void UpdateTagDialogState::setInitialName(const QString &name)
{
    if (m_initialName == name)
        return;
    m_initialName = name;
    Q_EMIT optionsChanged();
}

void UpdateTagDialogState::started()
{
    restart();
}

void UpdateTagDialogState::restart()
{
    reset();
    update([&](UpdateTagDialogModel &next) {
        next.name = isEdit() ? m_initialName.left(kNameMax) : QString();
        next.touched = isEdit(); // an edit checks from the first change
    });
}

QString UpdateTagDialogState::title() const
{
    return isEdit() ? S::current().tag_dialog_edit_title() : S::current().tag_dialog_create_title();
}

QString UpdateTagDialogState::saveLabel() const
{
    return isEdit() ? S::current().tag_button_update() : S::current().tag_button_create();
}

QString UpdateTagDialogState::counter() const
{
    return QStringLiteral("%1/%2").arg(state().name.size()).arg(kNameMax);
}

void UpdateTagDialogState::setName(const QString &text)
{
    update([&](UpdateTagDialogModel &next) {
        next.name = text.left(kNameMax);
        if (!next.touched && !next.name.isEmpty())
            next.touched = true;
        if (next.touched)
            validate(next);
    });
}

void UpdateTagDialogState::save()
{
    update([](UpdateTagDialogModel &next) {
        next.touched = true;
        validate(next);
    });
    if (state().nameError || !canSave() || !container())
        return;
    run(send(), [] {});
}

QCoro::Task<void> UpdateTagDialogState::send()
{
    const QString name = state().name.trimmed();
    const QString tagId = m_tagId;
    const bool editing = isEdit();
    update([](UpdateTagDialogModel &next) { next.saving = true; });
    TagListNotifier &tags = container()->get<TagListNotifier>();
    QCoro::Task<TagResult> saving = editing ? tags.updateExistingTag(name, tagId) : tags.addNewTag(name);
    const auto result = co_await guarded(std::move(saving));
    if (!result)
        co_return;
    update([](UpdateTagDialogModel &next) { next.saving = false; });
    const S &s = S::current();
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (!result->success) {
        const QString fallback = editing ? s.error_tag_update_failed() : s.error_tag_create_failed();
        toasts.showError(result->message && !result->message->isEmpty() ? *result->message : fallback);
        co_return;
    }
    toasts.showSuccess(editing ? s.toast_tag_updated() : s.toast_tag_created());
    QTimer::singleShot(0, this, &UpdateTagDialogState::done);
}

} // namespace kestrum
