#pragma once

#include <QObject>
#include <QString>

namespace kestrum {

// The live text of an answer being streamed: pieces in arrival order, then
// the end. Views compare streams by identity to tell a new one from the one
// they follow.
class TextStream : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void add(const QString &piece);
    void close();
    bool isClosed() const { return m_closed; }
    // Every piece so far: a view that comes late starts from it.
    const QString &received() const { return m_received; }

Q_SIGNALS:
    void pieceAdded(const QString &piece);
    void closed();

private:
    bool m_closed = false;
    QString m_received;
};

} // namespace kestrum
