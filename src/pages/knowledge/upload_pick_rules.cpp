/*
 * Checks picked files against the upload limits and derives their display names; the first limit
 * broken supplies the text, and the count is tested before any file is looked up.
 */
#include "pages/knowledge/upload_pick_rules.h"

#include "generated/l10n.h"

#include <QFileInfo>

namespace kestrum::upload_pick {

std::optional<QString> problemWith(const QStringList &paths)
{
    if (paths.size() > kMaxFiles)
        return S::current().toast_file_size_limit();
    for (const QString &path : paths) {
        const QFileInfo info(path);
        // A file of exactly the limit passes.
        if (info.size() > kMaxFileBytes)
            return S::current().toast_file_too_large(info.fileName());
    }
    return std::nullopt;
}

QStringList namesOf(const QStringList &paths)
{
    QStringList out;
    for (const QString &path : paths)
        out.append(path.section(u'/', -1));
    return out;
}

} // namespace kestrum::upload_pick
