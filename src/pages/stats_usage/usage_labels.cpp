/*
 * Gives models and event types their display names and colours, and writes counts, credits and
 * initials as text. modelProviderOf sorts a model id into a provider key, and the name, shade,
 * accent and model name functions all start from that key. The number functions answer "0" for a
 * value that is not finite, and they use grouped() where thousands need commas. Apart from
 * constant tables and patterns built on first use, nothing is kept between calls.
 */
#include "pages/stats_usage/usage_labels.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace kestrum::stats_usage {

namespace {

QString capitalised(QString word)
{
    // Splitting a key such as "a__b" gives an empty part, which has no first character to change.
    if (!word.isEmpty())
        word[0] = word[0].toUpper();
    return word;
}

bool startsWithDigit(const QString &word)
{
    return !word.isEmpty() && word[0].isDigit();
}

QString grouped(double value, int decimals, bool trimZeros)
{
    // The locale is fixed so that commas and the decimal point do not change with the system's
    // settings.
    QLocale locale(QLocale::English, QLocale::UnitedStates);
    QString text = locale.toString(value, 'f', decimals);
    // Without the test for a point, trimming would eat zeros of the whole part and turn "1,200"
    // into "1,2".
    if (trimZeros && text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

} // namespace

// Looks for known words anywhere in the lower-cased id. The groups are tried in order and the
// first match wins, so an id with words from two groups goes to the earlier one. The returned keys
// are also the keys of the tables below: a new key without rows there gets the name "AI Model" and
// the colours of "other".
QString modelProviderOf(const QString &model)
{
    const QString id = model.toLower();
    const auto any = [&id](std::initializer_list<const char16_t *> words) {
        return std::any_of(words.begin(), words.end(), [&id](const char16_t *word) { return id.contains(QStringView(word)); });
    };
    if (any({u"gemini", u"palm", u"bard"}))
        return QStringLiteral("google");
    if (any({u"gpt", u"o1", u"o3", u"o4", u"davinci", u"turbo"}))
        return QStringLiteral("openai");
    if (any({u"claude", u"sonnet", u"haiku", u"opus"}))
        return QStringLiteral("anthropic");
    if (any({u"llama", u"meta"}))
        return QStringLiteral("meta");
    if (any({u"mistral", u"mixtral"}))
        return QStringLiteral("mistral");
    return QStringLiteral("other");
}

QString modelProviderName(const QString &model)
{
    static const QHash<QString, QString> names{{QStringLiteral("google"), QStringLiteral("Google")},
                                               {QStringLiteral("openai"), QStringLiteral("OpenAI")},
                                               {QStringLiteral("anthropic"), QStringLiteral("Anthropic")},
                                               {QStringLiteral("meta"), QStringLiteral("Meta")},
                                               {QStringLiteral("mistral"), QStringLiteral("Mistral")}};
    // "other" has no row in the table, so it takes the default here.
    return names.value(modelProviderOf(model), QStringLiteral("AI Model"));
}

QColor modelProviderShade(const QString &model, int n)
{
    static const QHash<QString, std::array<QRgb, 3>> shades{
        {QStringLiteral("google"), {0xFF2563EB, 0xFF60A5FA, 0xFF93C5FD}},
        {QStringLiteral("openai"), {0xFF16A34A, 0xFF4ADE80, 0xFF86EFAC}},
        {QStringLiteral("anthropic"), {0xFFF97316, 0xFFFB923C, 0xFFFDBA74}},
        {QStringLiteral("meta"), {0xFF6366F1, 0xFFA5B4FC, 0xFFC7D2FE}},
        {QStringLiteral("mistral"), {0xFFA855F7, 0xFFC084FC, 0xFFD8B4FE}},
        {QStringLiteral("other"), {0xFF9CA3AF, 0xFFC4C4C2, 0xFFE0E0DE}}};
    const auto row = shades.value(modelProviderOf(model), shades.value(QStringLiteral("other")));
    // The remainder of a negative number is negative in C++, so 3 is added before the second
    // remainder. That keeps the index within 0 to 2: n = 4 gives 1 and n = -1 gives 2.
    return QColor::fromRgba(row[static_cast<size_t>(((n % 3) + 3) % 3)]);
}

QColor modelProviderAccent(const QString &model)
{
    static const QHash<QString, QRgb> accents{{QStringLiteral("google"), 0xFF3B82F6},
                                              {QStringLiteral("openai"), 0xFF10B981},
                                              {QStringLiteral("anthropic"), 0xFFF97316},
                                              {QStringLiteral("meta"), 0xFF6366F1},
                                              {QStringLiteral("mistral"), 0xFFA855F7}};
    // The default equals the first shade of "other" in modelProviderShade, so both functions agree
    // on unknown models.
    return QColor::fromRgba(accents.value(modelProviderOf(model), 0xFF9CA3AF));
}

// OpenAI ids need their own path because the hyphen after GPT stays while the others become
// spaces. Other ids are split at hyphens and underscores, and each part gets a capital.
QString formatModelName(const QString &model)
{
    if (model.isEmpty())
        return {};
    const QString provider = modelProviderOf(model);
    if (provider == u"openai") {
        QString text = model;
        static const QRegularExpression gpt(QStringLiteral("^gpt-?"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression o(QStringLiteral("^o(\\d)"), QRegularExpression::CaseInsensitiveOption);
        // Both patterns are anchored to the start, so only a leading "gpt" or "o" with a digit is
        // rewritten. The hyphen is optional in the first, so "gpt4" also becomes "GPT-4".
        text.replace(gpt, QStringLiteral("GPT-"));
        text.replace(o, QStringLiteral("O\\1"));
        text.replace(u'-', u' ');
        // The step above also turned the hyphen after GPT into a space, and this puts it back.
        // "gpt-4o-mini" goes through "GPT-4o-mini", "GPT 4o mini" and "GPT-4o mini" before the
        // words get capitals.
        const qsizetype at = text.indexOf(QStringLiteral("GPT "));
        if (at >= 0)
            text.replace(at, 4, QStringLiteral("GPT-"));
        QStringList words;
        for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
            words.append(startsWithDigit(word) ? word : capitalised(word));
        return words.join(u' ').trimmed();
    }
    static const QRegularExpression separators(QStringLiteral("[-_]"));
    QStringList words;
    for (const QString &part : model.split(separators))
        words.append(provider == u"anthropic" || !startsWithDigit(part) ? capitalised(part) : part);
    return words.join(u' ');
}

QString formatActivityLabel(const QString &key)
{
    if (key.isEmpty())
        return {};
    // The table is needed where the general rule would read differently: "chat_completion" would
    // give "Chat Completion", without the "AI". A key that is not listed, such as "file_upload",
    // becomes "File Upload".
    static const QHash<QString, QString> fixed{{QStringLiteral("chat_completion"), QStringLiteral("AI Chat Completion")},
                                               {QStringLiteral("document_analysis"), QStringLiteral("Document Analysis")},
                                               {QStringLiteral("knowledge_search"), QStringLiteral("Knowledge Search")},
                                               {QStringLiteral("image_generation"), QStringLiteral("Image Generation")},
                                               {QStringLiteral("transcription"), QStringLiteral("Transcription")},
                                               {QStringLiteral("translation"), QStringLiteral("Translation")},
                                               {QStringLiteral("embedding"), QStringLiteral("Embedding")},
                                               {QStringLiteral("summarization"), QStringLiteral("Summarization")},
                                               {QStringLiteral("code_generation"), QStringLiteral("Code Generation")},
                                               {QStringLiteral("web_search"), QStringLiteral("Web Search")},
                                               {QStringLiteral("rag_v2_processing"), QStringLiteral("Build Ai Knowledge")}};
    const auto found = fixed.constFind(key);
    if (found != fixed.cend())
        return *found;
    QStringList words;
    for (const QString &part : key.split(u'_'))
        words.append(capitalised(part));
    return words.join(u' ');
}

QString formatCount(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Halves round away from zero, so 1234.5 gives "1,235".
    return grouped(std::round(value), 0, false);
}

QString formatCredits(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // The size is compared without its sign, so -1500 is grouped as well and gives "-1,500".
    if (std::abs(value) < 1000)
        return QString::number(value, 'f', 2);
    // Rounds to one decimal and then drops a zero decimal: 1234.56 gives "1,234.6" and 2000 gives
    // "2,000".
    return grouped(std::round(value * 10) / 10, 1, true);
}

QString formatNumber(double value)
{
    if (std::isfinite(value) && value >= 1000000)
        return QString::number(value / 1000000, 'f', 1) + u'M';
    if (std::isfinite(value) && value >= 1000)
        return QString::number(value / 1000, 'f', 1) + u'K';
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Negative values of any size also end here, since the units above start at positive limits:
    // -1500 gives "-1,500", not a K figure.
    return grouped(value, 3, true);
}

QString toInitials(const QString &name)
{
    // Empty parts are skipped, so each part has a first character for at(0) to read.
    const QStringList parts = name.trimmed().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QString out;
    for (qsizetype i = 0; i < parts.size() && i < 2; ++i)
        out.append(parts[i].at(0).toUpper());
    return out.isEmpty() ? QStringLiteral("?") : out;
}

} // namespace kestrum::stats_usage
