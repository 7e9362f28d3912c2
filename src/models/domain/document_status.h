#pragma once

// The processing state of a knowledge document, read from the status text
// the service sends with every knowledge item.

#include <QString>

namespace kestrum {

enum class DocumentStatus {
    active,
    archived,
    deleted,
    temporary,
    processing,
    inQueue,
    failed,
};

namespace document_status {

// Lower-cases the text and drops every "_", then gives the value whose name in
// lower case equals the result ("in_queue" and "IN_QUEUE" give inQueue);
// temporary for any other text, the empty text included.
DocumentStatus fromByString(const QString &text);

} // namespace document_status

} // namespace kestrum
