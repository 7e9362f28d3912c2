/*
 * Supplies one shared pattern, built on first use, for finding forbidden folder-name characters.
 */
#include "app/utils/validation_constants.h"

namespace kestrum {

const QRegularExpression &ValidationConstants::folderNameSpecialCharsRegex()
{
    static const QRegularExpression regex(QStringLiteral(R"([/\\:*?"<>|])"));
    return regex;
}

} // namespace kestrum
