#include "models/chat/record_checks.h"

#include "standin/fixtures_dir.h"

#include <QFile>

#include <stdexcept>

namespace kestrum::testing {

json::Json standinDocument(const QString &name)
{
    QFile file(::standin::defaultFixturesDirectory() + QLatin1Char('/') + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("fixture missing: " + name.toStdString());
    return json::parse(file.readAll());
}

} // namespace kestrum::testing
