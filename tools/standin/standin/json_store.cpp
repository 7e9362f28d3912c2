/*
 * Fills a map of JSON documents from files and looks them up by name. loadDirectory() hands each
 * fixture to loadFile(), which parses it and stores the result; document() and find() read the
 * same map, but only document() adds a missing entry.
 */
#include "standin/json_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrum::standin {

bool JsonStore::loadDirectory(const QString &directory, QStringList *errors)
{
    const QDir dir(directory);
    if (!dir.exists()) {
        if (errors)
            errors->append(QStringLiteral("No fixture folder %1").arg(directory));
        return false;
    }
    bool ok = true;
    // A folder that exists but holds no such file still counts as success.
    const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        QString error;
        if (!loadFile(dir.filePath(file), &error)) {
            ok = false;
            if (errors)
                errors->append(error);
        }
    }
    return ok;
}

bool JsonStore::loadFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    try {
        // Parsing ends before the insert, so a file that fails leaves an earlier document of that
        // name untouched.
        Json value = Json::parse(bytes.constData(), bytes.constData() + bytes.size());
        // Only the last suffix is cut: "a.b.json" is stored as "a.b".
        m_documents.insert(QFileInfo(path).completeBaseName(), std::move(value));
        return true;
    } catch (const Json::parse_error &parseError) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, QString::fromUtf8(parseError.what()));
        return false;
    }
}

Json &JsonStore::document(const QString &name)
{
    auto it = m_documents.find(name);
    if (it == m_documents.end())
        it = m_documents.insert(name, Json::object());
    return *it;
}

// The pointer leads into the map itself, so it must not be used after clear().
const Json *JsonStore::find(const QString &name) const
{
    auto it = m_documents.constFind(name);
    return it == m_documents.cend() ? nullptr : &*it;
}

} // namespace kestrum::standin
