/*
 * Stores and reads single values through one QSettings handle, opened at construction and owned
 * for the object's life. The coroutines await nothing, and a QCoro task starts at once, so their
 * work is done when the call returns. Reads go through the typed helpers, which turn unusable
 * values into none.
 */
#include "app/storage/cache_preferences.h"

#include "app/storage/preference_values.h"
#include "os/preference_store.h"

#include <QCoro/QCoroTask>

namespace kestrum {

CachePreferences::CachePreferences(core::Container &container)
    : m_preferences(platform::openPreferences(container.platform()))
{
}

CachePreferences::~CachePreferences() = default;

QCoro::Task<std::optional<bool>> CachePreferences::getData(QString key)
{
    co_return storage::readFlag(*m_preferences, key);
}

QCoro::Task<bool> CachePreferences::saveData(QString key, bool value)
{
    m_preferences->setValue(key, value);
    platform::writePreferences(*m_preferences);
    // setValue reports nothing itself, so the handle's status is read after the write.
    co_return m_preferences->status() == QSettings::NoError;
}

QCoro::Task<std::optional<QString>> CachePreferences::getText(QString key)
{
    co_return storage::readText(*m_preferences, key);
}

QCoro::Task<bool> CachePreferences::saveText(QString key, QString value)
{
    m_preferences->setValue(key, value);
    platform::writePreferences(*m_preferences);
    co_return m_preferences->status() == QSettings::NoError;
}

void CachePreferences::removeStartingWith(const QString &prefix)
{
    m_preferences->sync(); // what another handle on the file wrote
    const QStringList keys = m_preferences->childKeys();
    // The list is a copy, so removing keys does not disturb the loop. An empty prefix matches
    // every listed key.
    for (const QString &key : keys) {
        if (key.startsWith(prefix))
            m_preferences->remove(key);
    }
    platform::writePreferences(*m_preferences);
}

} // namespace kestrum
