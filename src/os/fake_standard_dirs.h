#pragma once

#include "os/standard_dirs.h"

namespace kestrum::platform {

// Test double: every standard folder is a sub-folder of one root
// ("<root>/temp", "<root>/cache", ...), created by whoever uses it.
class FakeStandardDirs : public StandardDirs {
public:
    explicit FakeStandardDirs(QString root)
        : m_root(std::move(root))
    {
    }

    QString temporary() const override { return m_root + QStringLiteral("/temp"); }
    QString documents() const override { return m_root + QStringLiteral("/documents"); }
    QString downloads() const override { return m_root + QStringLiteral("/downloads"); }
    QString cache() const override { return m_root + QStringLiteral("/cache"); }
    QString appData() const override { return m_root + QStringLiteral("/data"); }
    QString applications() const override { return m_root + QStringLiteral("/applications"); }
    QStringList applicationSearchDirs() const override { return {applications()}; }

private:
    QString m_root;
};

} // namespace kestrum::platform
