/*
 * Maps model names, chart series and activity types to colours and icons from fixed tables. A
 * model name is first reduced to a provider by detectModelProvider, and colorsOf finds that
 * provider's row for the dot and badge colours. An activity type is looked up directly, and the
 * glyph name it yields can be handed to glyphAsset for an SVG path. Unknown names end in a neutral
 * or default entry.
 */
#include "pages/stats_usage/usage_colors.h"

#include <QHash>

#include <array>

namespace kestrum::stats_usage {

QString detectModelProvider(const QString &model)
{
    // The fragments below are in lower case, so the name must be too. The first match wins: a name
    // holding both "gpt" and "llama" counts as openai.
    const QString id = model.toLower();
    if (id.contains(u"gemini") || id.contains(u"palm") || id.startsWith(u"google"))
        return QStringLiteral("google");
    // The short o-names are tested at the start only, since "o1" also sits inside a word like
    // "demo1".
    if (id.contains(u"gpt") || id.startsWith(u"o1") || id.startsWith(u"o3") || id.startsWith(u"o4")
        || id.contains(u"dall-e") || id.startsWith(u"text-"))
        return QStringLiteral("openai");
    if (id.contains(u"claude"))
        return QStringLiteral("anthropic");
    if (id.contains(u"llama") || id.contains(u"meta"))
        return QStringLiteral("meta");
    if (id.contains(u"mistral") || id.contains(u"mixtral"))
        return QStringLiteral("mistral");
    return QStringLiteral("other");
}

namespace {

struct ProviderColors {
    const char16_t *provider;
    QRgb dot;
    QRgb background;
    QRgb text;
};

// The names must match what detectModelProvider returns, and "other" must stay last, as colorsOf
// falls back to the last row.
constexpr std::array<ProviderColors, 6> kProviders{{
    {u"google", 0xFF3B82F6, 0xFFEFF6FF, 0xFF1D4ED8},
    {u"openai", 0xFF10B981, 0xFFECFDF5, 0xFF065F46},
    {u"anthropic", 0xFFF97316, 0xFFFFF7ED, 0xFFC2410C},
    {u"meta", 0xFF6366F1, 0xFFEEF2FF, 0xFF3730A3},
    {u"mistral", 0xFFA855F7, 0xFFFAF5FF, 0xFF6B21A8},
    {u"other", 0xFFA4A7AE, 0xFFFAFAFA, 0xFF414651},
}};

const ProviderColors &colorsOf(const QString &model)
{
    const QString provider = detectModelProvider(model);
    for (const ProviderColors &entry : kProviders) {
        if (provider == QStringView(entry.provider))
            return entry;
    }
    return kProviders.back();
}

constexpr std::array<QRgb, 8> kPalette{0xFF2563EB, 0xFFF97316, 0xFF16A34A, 0xFFA78BFA,
                                       0xFF60A5FA, 0xFF4ADE80, 0xFF93C5FD, 0xFFFB923C};

struct ActivityRow {
    const char16_t *type;
    const char16_t *glyph;
    QRgb light;
    QRgb strong;
};

// Types are compared exactly, case included. The array size must follow the rows: too small does
// not compile, too large leaves rows of null pointers at the end.
constexpr std::array<ActivityRow, 12> kActivities{{
    {u"ai_chat_completion", u"chat", 0xFFEFF6FF, 0xFF2563EB},
    {u"chat_completion", u"chat", 0xFFEFF6FF, 0xFF2563EB},
    {u"document_analysis", u"article", 0xFFFAF5FF, 0xFF9333EA},
    {u"summarization", u"article", 0xFFF5F3FF, 0xFF7C3AED},
    {u"document_parse", u"article", 0xFFF0FDF4, 0xFF16A34A},
    {u"knowledge_search", u"search", 0xFFFFFBEB, 0xFFD97706},
    {u"image_generation", u"image", 0xFFFDF2F8, 0xFFDB2777},
    {u"transcription", u"mic", 0xFFF0FDF4, 0xFF16A34A},
    {u"translation", u"translate", 0xFFECFEFF, 0xFF0891B2},
    {u"embedding", u"bolt", 0xFFEEF2FF, 0xFF4F46E5},
    {u"code_generation", u"code", 0xFFECFDF5, 0xFF059669},
    {u"web_search", u"globe", 0xFFF0F9FF, 0xFF0284C7},
}};

} // namespace

QColor modelDotColor(const QString &model)
{
    // fromRgba reads the value as 0xAARRGGBB; QColor's own QRgb constructor would ignore the
    // alpha.
    return QColor::fromRgba(colorsOf(model).dot);
}

BadgeColors modelBadgeColors(const QString &model)
{
    const ProviderColors &entry = colorsOf(model);
    return {QColor::fromRgba(entry.background), QColor::fromRgba(entry.text)};
}

QColor seriesPaletteColor(int index)
{
    // The colours repeat after eight series: index 9 gives 9 % 8 = 1, the second colour.
    return QColor::fromRgba(kPalette[size_t(index) % kPalette.size()]);
}

ActivityMeta activityMeta(const QString &activityType)
{
    for (const ActivityRow &row : kActivities) {
        if (activityType == QStringView(row.type))
            return {QString::fromUtf16(row.glyph), QColor::fromRgba(row.light), QColor::fromRgba(row.strong)};
    }
    return {QStringLiteral("bolt"), QColor::fromRgba(0xFFF5F5F5), QColor::fromRgba(0xFF717680)};
}

QString glyphAsset(const QString &glyph)
{
    // Built once, on the first call. A glyph name new in kActivities needs a row here, else it is
    // shown as "sparkles". As an example, "mic" gives assets/app/svg/audio_icon.svg.
    static const QHash<QString, QString> files{
        {QStringLiteral("chat"), QStringLiteral("message_circle_icon")},
        {QStringLiteral("article"), QStringLiteral("file_text_icon")},
        {QStringLiteral("search"), QStringLiteral("search_icon")},
        {QStringLiteral("image"), QStringLiteral("image_icon")},
        {QStringLiteral("mic"), QStringLiteral("audio_icon")},
        {QStringLiteral("translate"), QStringLiteral("refine_translate_icon")},
        {QStringLiteral("bolt"), QStringLiteral("sparkles")},
        {QStringLiteral("code"), QStringLiteral("code_icon")},
        {QStringLiteral("globe"), QStringLiteral("globe")},
    };
    return QStringLiteral("assets/app/svg/%1.svg").arg(files.value(glyph, QStringLiteral("sparkles")));
}

} // namespace kestrum::stats_usage
