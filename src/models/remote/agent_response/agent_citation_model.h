#pragma once

// One citation of an agent answer with the passages it cites. Keys in snake
// case.

#include "core/json_record_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

struct CitedChunk {
    QString url;
    std::optional<qint64> page;
    std::optional<double> score;
    QString title;
    QString content;
    QString chunkId;
    std::optional<qint64> chunkIndex;
    std::optional<qint64> totalChunks;
    qint64 sourceNumber = 0;
    KESTRUM_JSON_RECORD(CitedChunk)
};

struct AgentCitationModel {
    QString url;
    QString title;
    QString docId; // the cited knowledge document
    QString content;
    std::optional<QString> snippet;
    QString fileName;
    QString sourceType = QStringLiteral("web");
    QList<CitedChunk> citedChunks; // strict: a non-object element fails
    QString citationType = QStringLiteral("web");
    KESTRUM_JSON_RECORD(AgentCitationModel)
};

} // namespace kestrum::models
