/*
 * Holds the input of a tag dialog, checks it and sends it to the shared tag list, with
 * m_look.drive choosing between two sets of rules. restart() seeds the state from the tag's id and
 * initial values, setName() and selectColor() change it, and save() checks it before send() awaits
 * the answer. A non-empty m_tagId makes it an edit, which decides the seed, the texts and the
 * request. Outcomes pass through virtual methods that derived dialogs can reword, and done()
 * follows a success.
 */
#include "pages/setting/tag/update_tag_dialog_state.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QRegularExpression>
#include <QTimer>

namespace kestrum {

UpdateTagDialogState::UpdateTagDialogState(QObject *parent)
    : UpdateTagDialogState(Look{}, parent)
{
}

// The id and name are set before started(), because restart() seeds the state from them. The look
// stays at its default, the settings' rules.
UpdateTagDialogState::UpdateTagDialogState(core::Container &container, const QString &tagId, const QString &name)
    : core::Notifier<UpdateTagDialogModel>(container, core::Scope::Workspace)
    , m_tagId(tagId)
    , m_initialName(name)
{
    started();
}

UpdateTagDialogState::UpdateTagDialogState(Look look, QObject *parent)
    : core::Notifier<UpdateTagDialogModel>(core::Scope::Workspace, UpdateTagDialogModel::getDefault(), parent)
    , m_look(look)
{
}

// No id is known yet, so this starts as a new tag until open() or the setters supply one.
UpdateTagDialogState::UpdateTagDialogState(Look look, core::Container &container)
    : core::Notifier<UpdateTagDialogModel>(container, core::Scope::Workspace)
    , m_look(look)
{
    started();
}

TagNameProblem UpdateTagDialogState::driveNameProblem(const QString &text)
{
    // Letters and digits of any script, whitespace, "-" and "_" pass: "Q1_plan-b" is fine, "a.b"
    // is not.
    static const QRegularExpression pattern(QStringLiteral("^[-\\p{L}\\p{N}\\s_]+$"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QString trimmed = text.trimmed();
    // Blanks alone are a problem, but an empty field is not: "" gives None, and canSaveWith()
    // refuses it separately.
    if (!text.isEmpty() && trimmed.isEmpty())
        return TagNameProblem::OnlySpaces;
    if (trimmed.isEmpty())
        return TagNameProblem::None;
    // size() counts UTF-16 units: 30 pass and 31 do not, and a character outside the basic plane,
    // such as many emoji, counts as two.
    if (trimmed.size() > kDriveNameMax)
        return TagNameProblem::TooLong;
    if (!pattern.match(trimmed).hasMatch())
        return TagNameProblem::BadCharacter;
    return TagNameProblem::None;
}

bool UpdateTagDialogState::canSaveWith(const QString &text, const QString &initialName, bool isEdit,
                                       const std::optional<QString> &selectedColor, const QString &initialColor,
                                       bool saving)
{
    // Both names are compared trimmed, so "Work " against "Work" is no change; a new colour alone
    // is enough when editing.
    const QString name = text.trimmed();
    const bool nameChanged = name != initialName.trimmed();
    const bool colourChanged = isEdit && selectedColor && *selectedColor != initialColor;
    if (name.isEmpty() || (!nameChanged && !colourChanged))
        return false;
    if (driveNameProblem(text) != TagNameProblem::None)
        return false;
    return !saving;
}

void UpdateTagDialogState::setTagId(const QString &id)
{
    if (m_tagId == id)
        return;
    m_tagId = id;
    Q_EMIT optionsChanged();
}

// Does not touch the name in the field; that is seeded again by the next restart().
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
    // Comes first, so the update below starts from the defaults and sets only what differs. The
    // id, name and colour of the tag are members outside the state and serve as its seed.
    reset();
    update([&](UpdateTagDialogModel &next) {
        if (m_look.drive) {
            next.name = m_initialName;
            if (!m_initialColor.isEmpty())
                next.selectedColor = m_initialColor;
            else if (isEdit())
                next.selectedColor = kDriveDefaultColour;
            return; // nothing is checked until the first change
        }
        next.name = isEdit() ? m_initialName.left(kNameMax) : QString();
        next.touched = isEdit(); // an edit checks from the first change
    });
}

void UpdateTagDialogState::open(const QString &tagId, const QString &name, const QString &colour)
{
    // Compared before the members are overwritten. The restart happens even when nothing differs,
    // since reopening for the same tag must still discard earlier input.
    const bool changed = m_tagId != tagId || m_initialName != name || m_initialColor != colour;
    m_tagId = tagId;
    m_initialName = name;
    m_initialColor = colour;
    restart();
    if (changed)
        Q_EMIT optionsChanged();
}

QString UpdateTagDialogState::title() const
{
    return isEdit() ? S::current().tag_dialog_edit_title() : S::current().tag_dialog_create_title();
}

QString UpdateTagDialogState::saveLabel() const
{
    return isEdit() ? S::current().tag_button_update() : S::current().tag_button_create();
}

// Counts the name as typed, blanks included: "Work " shows 5/100.
QString UpdateTagDialogState::counter() const
{
    return QStringLiteral("%1/%2").arg(state().name.size()).arg(kNameMax);
}

// One text serves any problem here, as the settings' rules yield only Required; the other kinds
// need an override to be told apart.
QString UpdateTagDialogState::problemText(TagNameProblem problem) const
{
    return problem == TagNameProblem::None ? QString() : S::current().error_tag_name_required();
}

TagNameProblem UpdateTagDialogState::problemOf(const UpdateTagDialogModel &model) const
{
    if (m_look.drive)
        return driveNameProblem(model.name);
    return model.name.trimmed().isEmpty() ? TagNameProblem::Required : TagNameProblem::None;
}

// Works on the model passed in, not on state(), because it runs inside update() on values not yet
// applied.
void UpdateTagDialogState::validate(UpdateTagDialogModel &next) const
{
    const TagNameProblem problem = problemOf(next);
    if (problem == TagNameProblem::None)
        next.nameError.reset();
    else
        next.nameError = problemText(problem);
}

// The settings' dialog does not ask for a change: an edit with its name untouched can be saved.
bool UpdateTagDialogState::canSave() const
{
    if (m_look.drive)
        return canSaveWith(state().name, m_initialName, isEdit(), state().selectedColor, m_initialColor, state().saving);
    return !state().name.trimmed().isEmpty() && !state().saving;
}

void UpdateTagDialogState::setName(const QString &text)
{
    if (m_look.drive) {
        // Checked at every change, and only then.
        if (text == state().name)
            return;
        update([&](UpdateTagDialogModel &next) {
            next.name = text;
            validate(next);
        });
        return;
    }
    update([&](UpdateTagDialogModel &next) {
        next.name = text.left(kNameMax);
        // An empty field stays without an error until something was typed: "a" and then "" gives
        // the error, "" alone does not.
        if (!next.touched && !next.name.isEmpty())
            next.touched = true;
        if (next.touched)
            validate(next);
    });
}

void UpdateTagDialogState::selectColor(const QString &colour)
{
    if (!m_look.drive || state().saving)
        return;
    update([&](UpdateTagDialogModel &next) { next.selectedColor = colour; });
}

void UpdateTagDialogState::save()
{
    if (m_look.drive) {
        if (!canSave() || !container())
            return;
        // The check runs on a trimmed copy and only its error is taken over, so the text in the
        // field keeps its blanks.
        update([this](UpdateTagDialogModel &next) {
            UpdateTagDialogModel trimmed = next;
            trimmed.name = next.name.trimmed();
            validate(trimmed);
            next.nameError = trimmed.nameError;
        });
        if (state().nameError)
            return;
    } else {
        // Comes before canSave(), which is false for an empty name: returning on that first would
        // leave the user without the error text.
        update([this](UpdateTagDialogModel &next) {
            next.touched = true;
            validate(next);
        });
        if (state().nameError || !canSave() || !container())
            return;
    }
    run(send(), [] {});
}

QCoro::Task<void> UpdateTagDialogState::send()
{
    // Name, id and mode are copied before the await, as the dialog may be opened for another tag
    // meanwhile.
    const QString name = state().name.trimmed();
    const QString tagId = m_tagId;
    const bool editing = isEdit();
    // Only the drive's dialog changes a tag's colour.
    const std::optional<QString> colour = m_look.drive && editing ? state().selectedColor : std::nullopt;
    update([](UpdateTagDialogModel &next) { next.saving = true; });
    TagListNotifier &tags = container()->get<TagListNotifier>();
    QCoro::Task<TagResult> saving = editing ? tags.updateExistingTag(name, tagId, colour) : tags.addNewTag(name);
    const auto result = co_await guarded(std::move(saving));
    // Nothing is left to undo: a restart() in between has already put `saving` back to false.
    if (!result)
        co_return;
    if (result->success && m_look.drive) {
        // The dialog closes as it is, its button still busy.
        tellSaved(editing);
        // Deferred to the event loop so that this coroutine has ended before a handler closes the
        // dialog; with `this` as context, the call is dropped if the object goes first.
        QTimer::singleShot(0, this, &UpdateTagDialogState::done);
        co_return;
    }
    update([](UpdateTagDialogModel &next) { next.saving = false; });
    if (!result->success) {
        // Decided by the service's code, whatever language the message is in.
        if (m_look.drive && result->alreadyExists()) {
            // The next change of the name clears this error, because driveNameProblem() does not
            // know about names in use.
            update([this](UpdateTagDialogModel &next) { next.nameError = problemText(TagNameProblem::Exists); });
            co_return;
        }
        tellRefused(editing, result->message);
        co_return;
    }
    tellSaved(editing);
    QTimer::singleShot(0, this, &UpdateTagDialogState::done);
}

void UpdateTagDialogState::tellSaved(bool edited)
{
    const S &s = S::current();
    container()->get<ToastHelper>().showSuccess(edited ? s.toast_tag_updated() : s.toast_tag_created());
}

void UpdateTagDialogState::tellRefused(bool edited, const std::optional<QString> &message)
{
    const S &s = S::current();
    const QString fallback = edited ? s.error_tag_update_failed() : s.error_tag_create_failed();
    // A missing and an empty message are treated alike, so the toast is not left blank by either.
    container()->get<ToastHelper>().showError(message && !message->isEmpty() ? *message : fallback);
}

} // namespace kestrum
