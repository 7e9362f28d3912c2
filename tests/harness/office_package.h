#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace kestrum::testing {

// A ZIP package written in memory, entries in the order given (deflated, or
// stored when `stored`).
using PackageEntries = QList<QPair<QString, QByteArray>>;
QByteArray makePackage(const PackageEntries &entries, bool stored = false);

// The source tree's tests/services/file_preview/data folder.
QString officeDataDirectory();
QByteArray officeDataFile(const QString &name);

} // namespace kestrum::testing
