/*
 * Judges raw name, logo and role texts with functions that keep no state and trim before they
 * decide.
 */
#include "pages/setting/general/workspace_rules.h"

namespace kestrum::workspace_rules {

NameProblem nameProblem(const QString &text)
{
    const qsizetype length = text.trimmed().size();
    if (length == 0)
        return NameProblem::Empty;
    // After trimming, 100 characters pass and 101 are too long.
    return length > kMaxNameLength ? NameProblem::TooLong : NameProblem::None;
}

bool logoIsEmpty(const std::optional<QString> &logo)
{
    const QString text = logo.value_or(QString()).trimmed();
    return text.isEmpty() || text.contains(QLatin1String("null"), Qt::CaseInsensitive);
}

bool isMemberView(const std::optional<QString> &role)
{
    // A missing role does not count as a member's, so it gives false.
    return role && role->trimmed().compare(QLatin1String("member"), Qt::CaseInsensitive) == 0;
}

} // namespace kestrum::workspace_rules
