/*
 * Appends each event as one JSON line to a file. logEvent builds the object, makes sure the folder
 * exists, opens the file anew and writes the line, so no file stays open between events. A failure
 * at any of these file steps reaches the caller as a runtime_error.
 */
#include "os/json_lines_analytics_sink.h"

#include "os/private_files.h"
#include "os/standard_dirs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <stdexcept>

namespace kestrum::platform {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(QString folder)
    : m_folder(std::move(folder))
    , m_now([] { return QDateTime::currentDateTimeUtc(); })
{
}

QString JsonLinesAnalyticsSink::folder() const
{
    // Decided on use: the application's name is set after the host
    // registers its services.
    return m_folder.isEmpty() ? StandardDirs().appData() + QStringLiteral("/analytics") : m_folder;
}

QString JsonLinesAnalyticsSink::filePath() const
{
    return folder() + QStringLiteral("/events.jsonl");
}

void JsonLinesAnalyticsSink::logEvent(const QString &eventName, const std::optional<json::Json> &params)
{
    // Checked before anything else, so that with collection off neither the folder nor the file is
    // created.
    if (!isCollectionEnabled())
        return;
    json::Json line = json::Json::object();
    line["time"] = json::toStd(m_now().toUTC().toString(Qt::ISODateWithMs));
    line["event"] = json::toStd(eventName);
    // Parameters that are empty or not a JSON object are left out without an error.
    if (params && params->is_object() && !params->empty())
        line["params"] = *params;
    if (userId())
        line["userId"] = json::toStd(*userId());

    if (!private_files::ensureFolder(folder()))
        throw std::runtime_error("the analytics folder cannot be created");
    QFile file(filePath());
    if (!private_files::openForAppend(file))
        throw std::runtime_error("the analytics file cannot be opened: " + file.errorString().toStdString());
    QByteArray bytes = json::dump(line);
    bytes.append('\n');
    // A line accepted only in part counts as a failure too.
    if (file.write(bytes) != bytes.size())
        throw std::runtime_error("the analytics file cannot be written: " + file.errorString().toStdString());
}

} // namespace kestrum::platform
