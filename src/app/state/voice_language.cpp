#include "app/state/voice_language.h"

#include <array>

namespace kestrum {

namespace {
struct Row {
    const char *code;
    const char *localeId;
};
// By value: system first.
constexpr std::array<Row, 12> kRows{{
    {"", ""},
    {"en", "en_US"},
    {"ko", "ko_KR"},
    {"vi", "vi_VN"},
    {"ja", "ja_JP"},
    {"zh", "zh_CN"},
    {"es", "es_ES"},
    {"fr", "fr_FR"},
    {"de", "de_DE"},
    {"pt", "pt_BR"},
    {"hi", "hi_IN"},
    {"id", "id_ID"},
}};
} // namespace

QString VoiceLanguage::languageCode() const
{
    return QString::fromLatin1(kRows[size_t(m_member)].code);
}

QString VoiceLanguage::localeId() const
{
    return QString::fromLatin1(kRows[size_t(m_member)].localeId);
}

VoiceLanguage VoiceLanguage::fromValue(int value)
{
    if (value < 0 || value >= int(kRows.size()))
        return system;
    return Member(value);
}

QList<VoiceLanguage> VoiceLanguage::values()
{
    QList<VoiceLanguage> all;
    for (int value = 0; value < int(kRows.size()); ++value)
        all.append(Member(value));
    return all;
}

} // namespace kestrum
