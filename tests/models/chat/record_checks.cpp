#include "models/chat/record_checks.h"

#include <QFile>

#include <stdexcept>

namespace kestrum::testing {

json::Json standinDocument(const QString &name)
{
    QFile file(QStringLiteral(KESTRUM_STANDIN_FIXTURES_DIR "/") + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("fixture missing: " + name.toStdString());
    return json::parse(file.readAll());
}

} // namespace kestrum::testing
