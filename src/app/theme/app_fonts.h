#pragma once

#include <QStringList>

namespace kestrum {

// The packaged Pretendard fonts (regular, medium, semi-bold and bold; Latin
// and Korean) and the code font of code blocks (JetBrains Mono, regular and
// italic), compiled into the library as resources.
class AppFonts {
public:
    // Registers the fonts with the font database once per process. Returns
    // the families they brought ("Pretendard" with all four weights, plus
    // the legacy per-weight names, and "JetBrains Mono", which views may
    // also name "JetBrainsMono"); empty when none could be registered
    // (logged).
    static QStringList registerAll();
    // Whether registerAll() has run in this process.
    static bool registered();
    static QStringList resourcePaths();
    // `family` followed by the colour emoji font of the system (Debian's
    // fonts-noto-color-emoji): emoji in greetings and answers are drawn in
    // colour rather than as empty boxes.
    static QStringList withEmoji(const QString &family);
};

} // namespace kestrum
