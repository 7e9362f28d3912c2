/*
 * Turns Qt Linguist catalogues into message lists and looks for disagreements between two
 * catalogues, or between source text and a set of ids. Reading reports trouble through the
 * result's error string, so callers look at that string before they use the messages. The check
 * functions open no files: they work on parsed catalogues or plain text and return one line per
 * problem, with an empty list meaning agreement. That lets tests run them on the real catalogues
 * as well as on small ones built in memory.
 */
#include "catalogue_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace kestrum::testing {

// Makes one pass over the XML, collecting a message between its start and end tags and storing it
// at the end tag. A repeated id is noted in error; both copies stay in messages, while byId keeps
// the later one. Malformed XML ends the loop, and the messages completed before that point remain
// beside the error text.
CatalogueFile parseCatalogue(const QByteArray &xml)
{
    CatalogueFile file;
    QXmlStreamReader reader(xml);
    CatalogueMessage current;
    bool inMessage = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == u"message") {
                // Starting from a blank message keeps optional parts, such as the argument kinds,
                // from carrying over from the message before.
                current = CatalogueMessage{};
                current.id = reader.attributes().value(QLatin1StringView("id")).toString();
                inMessage = true;
            } else if (inMessage && name == u"source") {
                current.source = reader.readElementText();
            } else if (inMessage && name == u"translation") {
                // The attribute has to be read first, because readElementText() moves the reader
                // on to the element's end tag.
                current.unfinished = reader.attributes().value(QLatin1StringView("type")) == QLatin1StringView("unfinished");
                current.translation = reader.readElementText();
            } else if (inMessage && name == u"extra-kestrum-args") {
                // "int int" gives two kinds. Skipping empty parts makes an empty element mean no
                // arguments, not one nameless argument.
                current.argumentKinds = reader.readElementText().split(u' ', Qt::SkipEmptyParts);
            }
        } else if (reader.isEndElement() && reader.name() == u"message") {
            inMessage = false;
            if (file.byId.contains(current.id))
                file.error += QStringLiteral("message %1 appears twice\n").arg(current.id);
            file.messages << current;
            file.byId.insert(current.id, current);
        }
    }
    if (reader.hasError())
        file.error += reader.errorString();
    return file;
}

CatalogueFile readCatalogue(const QString &path)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        CatalogueFile file;
        file.error = QStringLiteral("cannot read %1").arg(path);
        return file;
    }
    return parseCatalogue(input.readAll());
}

QString repositoryRoot()
{
    // The compiler cache rewrites source paths relative to the build folder,
    // so __FILE__ cannot locate the checkout; ctest names it instead.
    const QString fromTest = qEnvironmentVariable("KESTRUM_SOURCE_ROOT");
    if (!fromTest.isEmpty())
        return QDir::cleanPath(fromTest);
    // Without the variable, the root is taken as two folders above this source file's own folder,
    // tests/generated.
    return QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../.."));
}

QSet<int> placeholdersOf(const QString &text)
{
    // Only one digit is captured, so "%12" counts as placeholder 1. The result is a set: order and
    // repetition in the text make no difference.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
    QSet<int> numbers;
    for (const auto &match : placeholder.globalMatch(text))
        numbers.insert(match.captured(1).toInt());
    return numbers;
}

QStringList placeholderProblems(const CatalogueFile &english, const CatalogueFile &translated)
{
    QStringList problems;
    for (const CatalogueMessage &message : english.messages) {
        // Arguments are numbered from 1, so the kinds "int int" require exactly {1, 2}. The text
        // "of %2" yields {2} and is reported.
        QSet<int> expected;
        for (int i = 1; i <= message.argumentKinds.size(); ++i)
            expected.insert(i);
        if (placeholdersOf(message.translation) != expected)
            problems << QStringLiteral("%1: the English text does not place its %2 argument(s)")
                            .arg(message.id)
                            .arg(message.argumentKinds.size());
    }
    for (const CatalogueMessage &message : translated.messages) {
        const auto original = english.byId.constFind(message.id);
        if (original == english.byId.constEnd()) {
            problems << QStringLiteral("%1: not in the English catalogue").arg(message.id);
            continue;
        }
        // The translated entry's source is held against the English translation field, so
        // rewording an English text marks its translation as outdated.
        if (message.source != original->translation)
            problems << QStringLiteral("%1: its source is not the current English text").arg(message.id);
        // An empty translation is not a placeholder problem; coverageProblems() reports those.
        if (!message.translation.isEmpty()
            && placeholdersOf(message.translation) != placeholdersOf(original->translation))
            problems << QStringLiteral("%1: the translation uses other placeholders than the English text")
                            .arg(message.id);
    }
    return problems;
}

const QSet<QString> &koreanEnglishFallback()
{
    // The first step of the collaborate tutorial has no Korean text.
    static const QSet<QString> keys{QStringLiteral("tutorial_step_multi_cursor_editing_title"),
                                    QStringLiteral("tutorial_step_multi_cursor_editing_desc")};
    return keys;
}

QStringList coverageProblems(const CatalogueFile &english, const CatalogueFile &translated,
                             const QSet<QString> &fallback)
{
    QStringList problems;
    for (const CatalogueMessage &message : english.messages) {
        const auto found = translated.byId.constFind(message.id);
        // An entry counts as translated only if it exists, is not marked unfinished and is not
        // empty. A fallback message may fail any of these, but must not meet all three.
        const bool hasText = found != translated.byId.constEnd() && !found->unfinished && !found->translation.isEmpty();
        if (fallback.contains(message.id)) {
            if (hasText)
                problems << QStringLiteral("%1: translated, but listed as shown in English").arg(message.id);
        } else if (found == translated.byId.constEnd()) {
            problems << QStringLiteral("%1: no entry in the translated catalogue").arg(message.id);
        } else if (!hasText) {
            problems << QStringLiteral("%1: not translated").arg(message.id);
        }
    }
    for (const QString &id : fallback) {
        if (!english.byId.contains(id))
            problems << QStringLiteral("%1: listed as shown in English, but not an English message").arg(id);
    }
    // The fallback ids come out of a hash set in no fixed order; sorting makes the result
    // comparable with an expected list.
    problems.sort();
    return problems;
}

QStringList unknownKeyProblems(const QString &fileName, const QString &text, const QSet<QString> &ids)
{
    // Group 2 is either a whole string literal, whose content is group 3, or at most one other
    // character. For qsTrId(root.key) it is "r" and group 3 is empty, which marks an id that is
    // not written out. For qtTrId( "nope" ) group 3 is nope, which is then looked up.
    static const QRegularExpression call(QStringLiteral("\\b(qtTrId|qsTrId)\\s*\\(\\s*(\"([^\"\\\\]*)\"|[^)\\s]?)"));
    // Matches the name after S::current() or S::of(...), where the argument of of() may not
    // contain parentheses itself.
    static const QRegularExpression accessor(
        QStringLiteral("\\bS\\s*::\\s*(?:current\\s*\\(\\s*\\)|of\\s*\\([^()]*\\))\\s*\\.\\s*([A-Za-z_][A-Za-z0-9_]*)"));
    QStringList problems;
    auto lineOf = [&text](qsizetype offset) { return text.left(offset).count(u'\n') + 1; };
    for (const auto &match : call.globalMatch(text)) {
        const QString where = QStringLiteral("%1:%2").arg(fileName).arg(lineOf(match.capturedStart()));
        if (match.capturedLength(3) == 0 && !match.captured(2).startsWith(u'"'))
            problems << QStringLiteral("%1: %2 with an id that is not written out").arg(where, match.captured(1));
        else if (!ids.contains(match.captured(3)))
            problems << QStringLiteral("%1: unknown text id \"%2\"").arg(where, match.captured(3));
    }
    for (const auto &match : accessor.globalMatch(text)) {
        if (!ids.contains(match.captured(1)))
            problems << QStringLiteral("%1:%2: unknown text accessor %3")
                            .arg(fileName)
                            .arg(lineOf(match.capturedStart()))
                            .arg(match.captured(1));
    }
    return problems;
}

} // namespace kestrum::testing
