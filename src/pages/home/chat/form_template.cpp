/*
 * Answers questions about the writing templates from one constant table that pairs an enum value
 * with its request value, title getter and icon path. Lookups by kind index the table directly,
 * while fromValue searches it.
 */
#include "pages/home/chat/form_template.h"

#include "generated/l10n.h"

namespace kestrum::form_template {

namespace {

struct Entry {
    FormTemplate kind;
    QStringView value;
    // A getter instead of a text, since a constant table would fix one language.
    QString (S::*title)() const;
    QStringView icon;
};

// entryOf uses the enum's number as the index, so the rows must keep the order of FormTemplate:
// summary is 2 and must stay the third row.
constexpr Entry kEntries[] = {
    {FormTemplate::report, u"report", &S::form_template_report, u"assets/app/svg/report_new_icon.svg"},
    {FormTemplate::article, u"article", &S::form_template_article, u"assets/app/svg/article_icon.svg"},
    {FormTemplate::summary, u"summary", &S::form_template_summary, u"assets/app/svg/summary_icon.svg"},
    {FormTemplate::script, u"script", &S::form_template_script, u"assets/app/svg/script_icon.svg"},
};

const Entry &entryOf(FormTemplate kind)
{
    return kEntries[int(kind)];
}

} // namespace

QList<FormTemplate> all()
{
    QList<FormTemplate> kinds;
    for (const Entry &entry : kEntries)
        kinds.append(entry.kind);
    return kinds;
}

QString value(FormTemplate kind)
{
    return entryOf(kind).value.toString();
}

std::optional<FormTemplate> fromValue(QStringView value)
{
    for (const Entry &entry : kEntries) {
        if (entry.value == value)
            return entry.kind;
    }
    return std::nullopt;
}

QString title(FormTemplate kind)
{
    return (S::current().*entryOf(kind).title)();
}

FormTemplateIcon getIcon(FormTemplate kind, std::optional<QColor> color, std::optional<int> width,
                         std::optional<int> height)
{
    return {AppAssetBuilder{entryOf(kind).icon.toString()}, color.value_or(QColor::fromRgba(kIconColor)),
            width.value_or(kIconSize), height.value_or(kIconSize)};
}

} // namespace kestrum::form_template
