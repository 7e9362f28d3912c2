#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::standin {

// A route address with parameters: "/v1/knowledge/:id/share" matches
// "/v1/knowledge/abc/share" with id = "abc"; a last segment "*rest"
// takes every remaining segment ("/storage/*key"). Parameters are
// percent-decoded; literal segments compare with the decoded segment.
class PathPattern {
public:
    explicit PathPattern(const QString &pattern);

    // The parameters when `rawPath` (as sent, percent-encoded, no query)
    // matches, otherwise nothing.
    std::optional<QHash<QString, QString>> match(QByteArrayView rawPath) const;

    const QString &text() const { return m_text; }
    // How many literal segments it has: the more, the more specific.
    int literalCount() const { return m_literals; }

private:
    struct Segment {
        enum class Kind { Literal, Param, Rest } kind;
        QString text; // the literal, or the parameter's name
    };
    QString m_text;
    QList<Segment> m_segments;
    int m_literals = 0;
};

} // namespace kestrum::standin
