#pragma once

// The sources section an agent answer writes in markdown ("## Sources" and
// the lines after it): cut off the shown text and read into short labels
// by citation number.

#include <QMap>
#include <QString>
#include <QStringView>

#include <optional>

namespace kestrum::markup {

struct CitationParseResult {
    // The answer without its sources section (trimmed when there was one).
    QString displayText;
    // Citation number as written (up to three digits) -> label.
    QMap<QString, QString> sources;
};

class CitationParser {
public:
    static CitationParseResult parse(QStringView text);
    // The same, with the search for the section's heading starting at
    // `from`, the start of a line (the caller knows that none comes
    // before); without a section the text is given back as it is, not
    // copied.
    static CitationParseResult parse(const QString &text, qsizetype from);

    struct SourceEntry {
        QString number;
        QString label;
    };
    // One line of the section, or none when it names no source.
    static std::optional<SourceEntry> parseEntry(QStringView line);
    static QString cleanTitle(QStringView text);
    static QString unquote(QStringView text);
};

} // namespace kestrum::markup
