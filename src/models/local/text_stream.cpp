/*
 * Collects streamed text and announces it; after close() further calls do nothing.
 */
#include "models/local/text_stream.h"

namespace kestrum {

void TextStream::add(const QString &piece)
{
    if (m_closed)
        return;
    // Stored before the signal, so a directly connected slot already finds the piece in
    // received().
    m_received += piece;
    Q_EMIT pieceAdded(piece);
}

void TextStream::close()
{
    if (m_closed)
        return;
    // Set before the signal, so a slot that calls close() again does not emit twice.
    m_closed = true;
    Q_EMIT closed();
}

} // namespace kestrum
