#pragma once

// The processing state of a knowledge document.

#include <QStringView>

namespace kestrum::knowledge {

enum class DocumentStatus { active, archived, deleted, temporary, processing, inQueue, failed };

namespace document_status {

// The state named by a service text: lower-cased and without underscores it
// must equal a value's name in lower case ("in_queue" and "IN_QUEUE" give
// inQueue); any other text gives temporary.
DocumentStatus fromByString(QStringView text);

} // namespace document_status

} // namespace kestrum::knowledge
