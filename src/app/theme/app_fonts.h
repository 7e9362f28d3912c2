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
    // Gives the pages of the packaged fonts' bytes that drawing brought in
    // back to the library's file, as registration does: once a screen is
    // drawn its glyphs live in the font engines' caches and its shaping
    // tables in copies of their own, so the pages come back only as text
    // not drawn before reads them. Returns the bytes given back (none where
    // the fonts are copies, or off Linux).
    static qint64 releaseDrawnPages();
    static QStringList resourcePaths();
    // Copies the packaged fonts into `folder` (a copy of another size is
    // written again) and registers the copies from there, where the system's
    // font configuration, and so the browser engine, finds them: pages in
    // web views then draw Latin and Korean with the app's family even on a
    // machine without a Korean font. Once per folder, and again when its copies
    // went; false when no font could be shared (logged).
    static bool shareWithWebViews(const QString &folder);
    // `family` followed by the colour emoji font of the system (Debian's
    // fonts-noto-color-emoji): emoji in greetings and answers are drawn in
    // colour rather than as empty boxes.
    static QStringList withEmoji(const QString &family);
};

} // namespace kestrum
