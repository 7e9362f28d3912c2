/*
 * Judges canvas titles without keeping any state. renameError words the verdict of renameProblem,
 * while renameValid and isPlaceholderTitle test the trimmed title themselves.
 */
#include "pages/canvas/canvas_rename_rules.h"

namespace kestrum {

namespace {
constexpr qsizetype kMaxTitleLength = 100;
}

CanvasRenameRules::Problem CanvasRenameRules::renameProblem(const QString &text)
{
    if (text.trimmed().isEmpty())
        return Required;
    // Spaces at the ends count here: 99 letters and two spaces make 101 and are TooLong, while
    // renameValid trims first and counts 99.
    if (text.size() > kMaxTitleLength)
        return TooLong;
    return NoProblem;
}

QString CanvasRenameRules::renameError(const QString &text)
{
    switch (renameProblem(text)) {
    case Required:
        return QStringLiteral("This is required field");
    case TooLong:
        return QStringLiteral("Up to 100 characters");
    case NoProblem:
        break;
    }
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
