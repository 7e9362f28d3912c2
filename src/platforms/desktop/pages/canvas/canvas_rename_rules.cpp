/*
 * Passes both title checks on to DesktopCanvasContentProvider and returns its answers unchanged,
 * keeping no rule or state of its own.
 */
#include "platforms/desktop/pages/canvas/canvas_rename_rules.h"

#include "platforms/desktop/pages/canvas/desktop_canvas_content_provider.h"

namespace kestrum {

QString CanvasRenameRules::renameError(const QString &text)
{
    return DesktopCanvasContentProvider::renameError(text);
}

bool CanvasRenameRules::renameValid(const QString &text, const QString &current)
{
    return DesktopCanvasContentProvider::renameValid(text, current);
}

} // namespace kestrum
