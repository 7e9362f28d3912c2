#pragma once

// The target languages of the translate tool. The code is what a request
// carries; the label is what the menus show, the same in every interface
// language.

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace kestrum {

enum class TranslateLanguage { english, spanish, french, german, italian, portuguese, russian, korean, vietnamese };

namespace translate_language {

struct Entry {
    TranslateLanguage language;
    QStringView code;
    QStringView label;
};

inline constexpr std::array<Entry, 9> kEntries{{
    {TranslateLanguage::english, u"english", u"English"},
    {TranslateLanguage::spanish, u"spanish", u"Spanish"},
    {TranslateLanguage::french, u"french", u"French"},
    {TranslateLanguage::german, u"german", u"German"},
    {TranslateLanguage::italian, u"italian", u"Italian"},
    {TranslateLanguage::portuguese, u"portuguese", u"Portuguese"},
    {TranslateLanguage::russian, u"russian", u"Russian"},
    {TranslateLanguage::korean, u"korean", u"Korean"},
    {TranslateLanguage::vietnamese, u"vietnamese", u"Vietnamese"},
}};

inline QString code(TranslateLanguage language)
{
    return kEntries[size_t(language)].code.toString();
}

inline QString label(TranslateLanguage language)
{
    return kEntries[size_t(language)].label.toString();
}

inline std::optional<TranslateLanguage> fromCode(QStringView code)
{
    for (const Entry &entry : kEntries) {
        if (entry.code == code)
            return entry.language;
    }
    return std::nullopt;
}

} // namespace translate_language

} // namespace kestrum
