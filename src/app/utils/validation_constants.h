#pragma once

#include <QRegularExpression>

namespace kestrum {

struct ValidationConstants {
    // Matches any one of / \ : * ? " < > |, the characters a folder name
    // may not contain.
    static const QRegularExpression &folderNameSpecialCharsRegex();
};

} // namespace kestrum
