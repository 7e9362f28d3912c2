/*
 * Fills in what the shared tag dialog leaves open for the drive: labels that depend on isEdit(),
 * error texts, the palette and the messages after a save. Error texts come from one switch, used
 * both by the static validate() and by the dialog's own problemText(). The palette is built anew
 * at each read from one fixed colour list. A successful save shows a toast and then refreshes the
 * linked page, while a refused one shows a toast only.
 */
#include "platforms/desktop/pages/knowledge/desktop_tag_modal_state.h"

#include "app/assets/app_assets.h"
#include "core/container.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

const QStringList &DesktopTagModalState::paletteColours()
{
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid. The order here is the order of the swatches in palette().
    static const QStringList colours{
        QStringLiteral("#EF4444"), QStringLiteral("#F97316"), QStringLiteral("#F59E0B"), QStringLiteral("#EAB308"),
        QStringLiteral("#84CC16"), QStringLiteral("#22C55E"), QStringLiteral("#10B981"), QStringLiteral("#14B8A6"),
        QStringLiteral("#06B6D4"), QStringLiteral("#0EA5E9"), QStringLiteral("#3B82F6"), QStringLiteral("#6366F1"),
        QStringLiteral("#8B5CF6"), QStringLiteral("#A855F7"), QStringLiteral("#D946EF"), QStringLiteral("#EC4899"),
        QStringLiteral("#F43F5E"), QStringLiteral("#64748B"), QStringLiteral("#78716C"), QStringLiteral("#111827"),
    };
    return colours;
}

QString DesktopTagModalState::textOf(TagNameProblem problem)
{
    switch (problem) {
    case TagNameProblem::None:
        return QString();
    case TagNameProblem::Required:
    case TagNameProblem::OnlySpaces:
        return QStringLiteral("Tag name cannot be only spaces.");
    case TagNameProblem::TooLong:
        return QStringLiteral("Tag name must be 30 characters or fewer.");
    case TagNameProblem::BadCharacter:
        return QStringLiteral("Only letters, numbers, spaces, - and _ are allowed.");
    case TagNameProblem::Exists:
        return QStringLiteral("This tag already exists.");
    }
    return QString();
}

std::optional<QString> DesktopTagModalState::validate(const QString &text)
{
    const TagNameProblem problem = driveNameProblem(text);
    // A missing value means the name is fine, so callers test for presence and not for empty text.
    return problem == TagNameProblem::None ? std::nullopt : std::optional(textOf(problem));
}

QColor DesktopTagModalState::hexToColor(const QString &text)
{
    QString digits = text;
    digits.remove(u'#');
    digits = digits.trimmed();
    // Six digits carry no alpha and would read as fully transparent, so "#3B82F6" becomes
    // "FF3B82F6" and then 0xFF3B82F6. Eight digits are taken as alpha first.
    if (digits.size() == 6)
        digits.prepend(QStringLiteral("FF"));
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    // toUInt gives 0 for empty or non-hex text, so `ok` decides whether the fallback colour is
    // used.
    return QColor::fromRgba(ok ? QRgb(value) : QRgb(0xFF64748B));
}

DesktopTagModalState::DesktopTagModalState(QObject *parent)
    : UpdateTagDialogState(Look{.drive = true}, parent)
{
}

DesktopTagModalState::DesktopTagModalState(core::Container &container)
    : UpdateTagDialogState(Look{.drive = true}, container)
{
}

void DesktopTagModalState::setPage(DesktopTagManagementState *page)
{
    if (m_page == page)
        return;
    m_page = page;
    Q_EMIT optionsChanged();
}

QString DesktopTagModalState::title() const
{
    return isEdit() ? QStringLiteral("Change name") : QStringLiteral("Add new tag");
}

QString DesktopTagModalState::saveLabel() const
{
    return isEdit() ? QStringLiteral("Change") : QStringLiteral("Save");
}

QString DesktopTagModalState::hint() const
{
    return isEdit() ? QString() : QStringLiteral("Enter tag name");
}

QVariantList DesktopTagModalState::palette() const
{
    QVariantList out;
    for (const QString &colour : paletteColours()) {
        // The selection is matched as text against the list's upper-case codes, not as a parsed
        // colour.
        out.append(QVariantMap{{QStringLiteral("code"), colour},
                               {QStringLiteral("color"), hexToColor(colour)},
                               {QStringLiteral("selected"), selectedColor() == colour}});
    }
    return out;
}

QString DesktopTagModalState::problemText(TagNameProblem problem) const
{
    return textOf(problem);
}

void DesktopTagModalState::tellSaved(bool edited)
{
    container()->get<ToastHelper>().showSuccess(edited ? QStringLiteral("Tag updated successfully")
                                                       : QStringLiteral("Tag created successfully"),
                                                AppAssets::init().checkIcon().path);
    // The QPointer turns null when the page is destroyed, so a save that ends later still shows
    // its toast and skips the refresh.
    if (m_page)
        m_page->refresh();
}

void DesktopTagModalState::tellRefused(bool edited, const std::optional<QString> &message)
{
    const QString fallback = edited ? QStringLiteral("Failed to update tag") : QStringLiteral("Failed to create tag");
    // An empty message counts as none, or the toast would be blank.
    container()->get<ToastHelper>().showError(message && !message->isEmpty() ? *message : fallback);
}

} // namespace kestrum
