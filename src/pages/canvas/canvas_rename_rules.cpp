#include "pages/canvas/canvas_rename_rules.h"

namespace kestrum {

namespace {
constexpr qsizetype kMaxTitleLength = 100;
}

QString CanvasRenameRules::renameError(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("This is required field");
    if (text.size() > kMaxTitleLength)
        return QStringLiteral("Up to 100 characters");
    return {};
}

bool CanvasRenameRules::renameValid(const QString &text, const QString &current)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed.size() <= kMaxTitleLength && trimmed != current;
}

bool CanvasRenameRules::isPlaceholderTitle(const QString &title)
{
    const QString trimmed = title.trimmed();
    return trimmed.isEmpty() || trimmed == QStringLiteral("Untitled") || trimmed == QStringLiteral("Untitled Canvas");
}

} // namespace kestrum
