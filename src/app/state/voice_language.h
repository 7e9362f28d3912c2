#pragma once

#include <QList>
#include <QString>

namespace kestrum {

// The dictation languages. `value` is the id the sign-in store keeps;
// `system` follows the platform's language.
class VoiceLanguage {
public:
    enum Member {
        system = 0,
        english = 1,
        korean = 2,
        vietnamese = 3,
        japanese = 4,
        chinese = 5,
        spanish = 6,
        french = 7,
        german = 8,
        portuguese = 9,
        hindi = 10,
        indonesian = 11,
    };

    constexpr VoiceLanguage(Member member)
        : m_member(member)
    {
    }

    Member member() const { return m_member; }
    int value() const { return int(m_member); }
    // "en", "ko", ...; empty for `system`.
    QString languageCode() const;
    // "en_US", "ko_KR", ...; empty for `system`.
    QString localeId() const;

    // The member with this id; `system` when none has it.
    static VoiceLanguage fromValue(int value);
    // Every member, in table order.
    static QList<VoiceLanguage> values();

    bool operator==(const VoiceLanguage &) const = default;

private:
    Member m_member;
};

} // namespace kestrum
