#include "platforms/desktop/pages/knowledge/desktop_tag_modal_state.h"

#include "core/container.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "platforms/desktop/pages/knowledge/desktop_tag_management_state.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QRegularExpression>

namespace kestrum {

namespace {

const QString kEditDefaultColour = QStringLiteral("#EF4444");

} // namespace

const QStringList &DesktopTagModalState::paletteColours()
{
    static const QStringList colours{
        QStringLiteral("#EF4444"), QStringLiteral("#F97316"), QStringLiteral("#F59E0B"), QStringLiteral("#EAB308"),
        QStringLiteral("#84CC16"), QStringLiteral("#22C55E"), QStringLiteral("#10B981"), QStringLiteral("#14B8A6"),
        QStringLiteral("#06B6D4"), QStringLiteral("#0EA5E9"), QStringLiteral("#3B82F6"), QStringLiteral("#6366F1"),
        QStringLiteral("#8B5CF6"), QStringLiteral("#A855F7"), QStringLiteral("#D946EF"), QStringLiteral("#EC4899"),
        QStringLiteral("#F43F5E"), QStringLiteral("#64748B"), QStringLiteral("#78716C"), QStringLiteral("#111827"),
    };
    return colours;
}

std::optional<QString> DesktopTagModalState::validate(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[-\\p{L}\\p{N}\\s_]+$"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QString trimmed = text.trimmed();
    if (!text.isEmpty() && trimmed.isEmpty())
        return QStringLiteral("Tag name cannot be only spaces.");
    if (trimmed.isEmpty())
        return std::nullopt;
    if (trimmed.size() > kMaxLength)
        return QStringLiteral("Tag name must be 30 characters or fewer.");
    if (!pattern.match(trimmed).hasMatch())
        return QStringLiteral("Only letters, numbers, spaces, - and _ are allowed.");
    return std::nullopt;
}

bool DesktopTagModalState::canSaveWith(const QString &text, const QString &initialName, bool isEdit,
                                       const std::optional<QString> &selectedColor, const QString &initialColor,
                                       bool saving)
{
    const QString name = text.trimmed();
    const bool nameChanged = name != initialName.trimmed();
    const bool colourChanged = isEdit && selectedColor && *selectedColor != initialColor;
    if (name.isEmpty() || (!nameChanged && !colourChanged))
        return false;
    if (validate(text))
        return false;
    return !saving;
}

QColor DesktopTagModalState::hexToColor(const QString &text)
{
    QString digits = text;
    digits.remove(u'#');
    digits = digits.trimmed();
    if (digits.size() == 6)
        digits.prepend(QStringLiteral("FF"));
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    return QColor::fromRgba(ok ? QRgb(value) : QRgb(0xFF64748B));
}

DesktopTagModalState::DesktopTagModalState(QObject *parent)
    : core::Notifier<DesktopTagModalUIModel>(core::Scope::Workspace, DesktopTagModalUIModel::getDefault(), parent)
{
}

DesktopTagModalState::DesktopTagModalState(core::Container &container)
    : core::Notifier<DesktopTagModalUIModel>(container, core::Scope::Workspace)
{
}

void DesktopTagModalState::setIsEdit(bool edit)
{
    if (m_isEdit == edit)
        return;
    m_isEdit = edit;
    applyOptions();
}

void DesktopTagModalState::setTagId(const QString &id)
{
    if (m_tagId == id)
        return;
    m_tagId = id;
    Q_EMIT optionsChanged();
}

void DesktopTagModalState::setInitialName(const QString &name)
{
    if (m_initialName == name)
        return;
    m_initialName = name;
    applyOptions();
}

void DesktopTagModalState::setInitialColor(const QString &colour)
{
    if (m_initialColor == colour)
        return;
    m_initialColor = colour;
    applyOptions();
}

void DesktopTagModalState::setPage(DesktopTagManagementState *page)
{
    if (m_page == page)
        return;
    m_page = page;
    Q_EMIT optionsChanged();
}

// The dialog starts with the initial name and, when changing a tag, its
// colour (red for a tag without one); nothing is checked until the first
// change.
void DesktopTagModalState::applyOptions()
{
    update([this](DesktopTagModalUIModel &next) {
        next.text = m_initialName;
        if (!m_initialColor.isEmpty())
            next.selectedColor = m_initialColor;
        else if (m_isEdit)
            next.selectedColor = kEditDefaultColour;
        else
            next.selectedColor.reset();
        next.errorText.reset();
    });
    Q_EMIT optionsChanged();
}

bool DesktopTagModalState::canSave() const
{
    return canSaveWith(state().text, m_initialName, m_isEdit, state().selectedColor, m_initialColor, state().saving);
}

QString DesktopTagModalState::title() const
{
    return m_isEdit ? QStringLiteral("Change name") : QStringLiteral("Add new tag");
}

QString DesktopTagModalState::saveLabel() const
{
    return m_isEdit ? QStringLiteral("Change") : QStringLiteral("Save");
}

QString DesktopTagModalState::hint() const
{
    return m_isEdit ? QString() : QStringLiteral("Enter tag name");
}

QVariantList DesktopTagModalState::palette() const
{
    QVariantList out;
    for (const QString &colour : paletteColours()) {
        out.append(QVariantMap{{QStringLiteral("code"), colour},
                               {QStringLiteral("color"), hexToColor(colour)},
                               {QStringLiteral("selected"), state().selectedColor == colour}});
    }
    return out;
}

void DesktopTagModalState::start(bool isEdit, const QString &tagId, const QString &initialName, const QString &initialColor)
{
    m_isEdit = isEdit;
    m_tagId = tagId;
    m_initialName = initialName;
    m_initialColor = initialColor;
    update([](DesktopTagModalUIModel &next) { next.saving = false; });
    applyOptions();
}

void DesktopTagModalState::setText(const QString &text)
{
    if (text == state().text)
        return;
    update([&](DesktopTagModalUIModel &next) {
        next.text = text;
        next.errorText = validate(text);
    });
}

void DesktopTagModalState::selectColor(const QString &colour)
{
    if (state().saving)
        return;
    update([&](DesktopTagModalUIModel &next) { next.selectedColor = colour; });
}

void DesktopTagModalState::save()
{
    if (!canSave())
        return;
    const QString name = state().text.trimmed();
    if (const auto error = validate(name)) {
        update([&](DesktopTagModalUIModel &next) { next.errorText = error; });
        return;
    }
    update([](DesktopTagModalUIModel &next) {
        next.saving = true;
        next.errorText.reset();
    });
    run(submit(name, m_isEdit ? state().selectedColor : std::nullopt), [] {});
}

QCoro::Task<void> DesktopTagModalState::submit(QString name, std::optional<QString> colour)
{
    if (!container())
        co_return;
    TagListNotifier &tags = container()->get<TagListNotifier>();
    std::optional<TagResult> result;
    if (m_isEdit)
        result = co_await guarded(tags.updateExistingTag(name, m_tagId, colour));
    else
        result = co_await guarded(tags.addNewTag(name));
    if (!result)
        co_return;
    if (result->success) {
        if (m_page)
            m_page->tagSaved(m_isEdit);
        Q_EMIT saved();
        co_return;
    }
    update([](DesktopTagModalUIModel &next) { next.saving = false; });
    // Decided by the service's code, whatever language the message is in.
    if (result->alreadyExists()) {
        update([](DesktopTagModalUIModel &next) { next.errorText = QStringLiteral("This tag already exists."); });
        co_return;
    }
    const QString fallback = m_isEdit ? QStringLiteral("Failed to update tag") : QStringLiteral("Failed to create tag");
    container()->get<ToastHelper>().showError(result->message.value_or(fallback));
}

} // namespace kestrum
