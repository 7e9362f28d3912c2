#pragma once

// Value types the test tables carry in QVariant columns, declared once for
// every test file (a folder's files may be compiled as one unit).

#include "core/json.h"
#include "services/chat_engine/message_status.h"

#include <QMetaType>
#include <QString>

#include <optional>

Q_DECLARE_METATYPE(kestrum::json::Json)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(kestrum::chat::MessageStatus)
