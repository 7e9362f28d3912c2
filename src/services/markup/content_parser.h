#pragma once

// The sources list ("varnSources") of a structured answer, and the code
// languages the highlighter knows.

#include <QList>
#include <QString>
#include <QStringView>

namespace kestrum::markup {

struct ParsedSource {
    QString title;
    QString url;
    // Always empty for the lines of a sources list, which name no document.
    QString docId;

    bool operator==(const ParsedSource &) const = default;
};

struct ParsedContent {
    QList<ParsedSource> sources;
};

class ContentParser {
public:
    // A JSON envelope {"response": …} is unwrapped first; only a structured
    // answer (one with "<varnArtifact>") has sources. Never fails.
    static ParsedContent parseContent(QStringView text);
    static bool isLanguageSupported(QStringView language);
    // The text inside a JSON envelope, or the text itself.
    static QString extractContentFromJson(const QString &text);
};

} // namespace kestrum::markup
