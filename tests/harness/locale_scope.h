#pragma once

#include <QString>

namespace kestrum::core {
class Container;
}

namespace kestrum::testing {

// The interface language is the whole process's: a test that switches it
// (Korean for its screenshots) holds one of these, and the language from
// before comes back when it ends, however the test ends (a failed check
// returns early). Without a language it only keeps the present one, to
// bring it back after what the test switches through the screens.
class LocaleScope {
public:
    explicit LocaleScope(core::Container &container, const QString &locale = {});
    ~LocaleScope();
    LocaleScope(const LocaleScope &) = delete;
    LocaleScope &operator=(const LocaleScope &) = delete;

    // The language from before, now rather than at the end.
    void restore();

private:
    core::Container &m_container;
    QString m_previous;
};

// The rows of a test run once in English and once in Korean: a "locale"
// column holding "en_US" and "ko_KR", in a `_data()` function.
void addLocaleRows();
// The rows of a test run once on each layout: a "deviceType" column
// holding DeviceType::Desktop and DeviceType::Mobile.
void addDeviceTypeRows();
// The same on both layouts: a "desktop" column (true for the desktop, false
// for the handheld) beside the "locale" column, four rows.
void addLayoutAndLocaleRows();

} // namespace kestrum::testing
