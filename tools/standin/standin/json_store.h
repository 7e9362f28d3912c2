#pragma once

#include "standin/request.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace kestrum::standin {

// The stand-in's data: one JSON document per name, seeded from the fixture
// files of a folder ("knowledge.json" becomes "knowledge"). Route handlers
// read and change the documents in place.
class JsonStore {
public:
    // Loads every *.json file of `directory`, replacing documents of the same
    // name. Returns false (with the reasons in `errors`) when the folder is
    // missing or a file is not JSON; the good files are loaded anyway.
    bool loadDirectory(const QString &directory, QStringList *errors = nullptr);
    bool loadFile(const QString &path, QString *error = nullptr);

    // The document of that name; a missing one starts as an empty object.
    Json &operator[](const QString &name) { return document(name); }
    Json &document(const QString &name);
    const Json *find(const QString &name) const;
    bool contains(const QString &name) const { return m_documents.contains(name); }
    void set(const QString &name, Json value) { m_documents.insert(name, std::move(value)); }
    QStringList names() const { return m_documents.keys(); }
    void clear() { m_documents.clear(); }

private:
    QMap<QString, Json> m_documents;
};

} // namespace kestrum::standin
