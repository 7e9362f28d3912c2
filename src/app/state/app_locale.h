#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace kestrum {

// The interface languages. `value` is the id the sign-in store keeps.
class AppLocaLe {
public:
    enum Member { en = 1, kr = 2 };

    constexpr AppLocaLe(Member member)
        : m_member(member)
    {
    }

    Member member() const { return m_member; }
    int value() const { return int(m_member); }
    // "English", "Korean".
    QString name() const;
    // English (United States) or Korean (Korea).
    QLocale locale() const;

    // The member with this id; `en` when none has it.
    static AppLocaLe fromValue(int value);
    static QList<AppLocaLe> values();

    bool operator==(const AppLocaLe &) const = default;

private:
    Member m_member;
};

} // namespace kestrum
