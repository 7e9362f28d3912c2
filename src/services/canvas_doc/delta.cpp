/*
 * Holds attributed text as a list of runs and derives cut, replaced and formatted copies from it.
 * Runs enter through append, which skips empty text and joins equal neighbours, so the results of
 * slicing, replacing, formatting and reading JSON need no clean-up afterwards. Those operations
 * return a new delta and leave the one they are called on as it was.
 */
#include "services/canvas_doc/delta.h"

#include <algorithm>

namespace kestrum::canvas {

// {bold: true} changed by {bold: null, italic: true} gives {italic: true}; a null for a key that
// `base` lacks has no effect.
QVariantMap mergedAttributes(const QVariantMap &base, const QVariantMap &changes)
{
    QVariantMap out = base;
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value().isNull())
            out.remove(it.key());
        else
            out.insert(it.key(), it.value());
    }
    return out;
}

Delta::Delta(const QString &text, const QVariantMap &attributes)
{
    append(text, attributes);
}

qsizetype Delta::length() const
{
    qsizetype n = 0;
    for (const TextRun &run : m_runs)
        n += run.text.size();
    return n;
}

QString Delta::plainText() const
{
    QString out;
    out.reserve(length());
    for (const TextRun &run : m_runs)
        out += run.text;
    return out;
}

void Delta::append(const QString &text, const QVariantMap &attributes)
{
    if (text.isEmpty())
        return;
    if (!m_runs.isEmpty() && m_runs.last().attributes == attributes) {
        m_runs.last().text += text;
        return;
    }
    m_runs.append({text, attributes});
}

void Delta::append(const Delta &other)
{
    for (const TextRun &run : other.m_runs)
        append(run.text, run.attributes);
}

// For runs "abc" and "def", slice(2, 5) takes "c" from the first and "de" from the second. A
// reversed range gives an empty delta.
Delta Delta::slice(qsizetype from, qsizetype to) const
{
    Delta out;
    qsizetype at = 0;
    for (const TextRun &run : m_runs) {
        const qsizetype end = at + run.text.size();
        const qsizetype a = std::max(from, at);
        const qsizetype b = std::min(to, end);
        if (a < b)
            out.append(run.text.sliced(a - at, b - a), run.attributes);
        at = end;
        if (at >= to)
            break;
    }
    return out;
}

Delta Delta::replaced(qsizetype from, qsizetype to, const Delta &with) const
{
    const qsizetype n = length();
    from = std::clamp<qsizetype>(from, 0, n);
    // The lower bound is the clamped `from`, so a reversed range becomes an insertion at `from`.
    to = std::clamp<qsizetype>(to, from, n);
    Delta out = slice(0, from);
    out.append(with);
    out.append(slice(to, n));
    return out;
}

Delta Delta::formatted(qsizetype from, qsizetype to, const QVariantMap &changes) const
{
    // The slice is named: a range-for over a member of a temporary reads
    // the temporary after it is gone.
    const Delta part = slice(from, to);
    Delta middle;
    // Runs that become equal through the change are joined as they are appended.
    for (const TextRun &run : part.runs())
        middle.append(run.text, mergedAttributes(run.attributes, changes));
    return replaced(from, to, middle);
}

QVariantMap Delta::attributesAt(qsizetype offset) const
{
    qsizetype at = 0;
    for (const TextRun &run : m_runs) {
        at += run.text.size();
        // An offset on the border of two runs belongs to the later one; for the style before a
        // caret, ask for offset - 1.
        if (offset < at)
            return run.attributes;
    }
    return m_runs.isEmpty() ? QVariantMap{} : m_runs.last().attributes;
}

QVariantList Delta::toJson() const
{
    QVariantList out;
    for (const TextRun &run : m_runs) {
        QVariantMap insert{{QStringLiteral("insert"), run.text}};
        if (!run.attributes.isEmpty())
            insert.insert(QStringLiteral("attributes"), run.attributes);
        out.append(insert);
    }
    return out;
}

Delta Delta::fromJson(const QVariantList &json)
{
    Delta out;
    for (const QVariant &item : json) {
        const QVariantMap insert = item.toMap();
        // An item without text is dropped by append, and missing attributes read as none.
        out.append(insert.value(QStringLiteral("insert")).toString(),
                   insert.value(QStringLiteral("attributes")).toMap());
    }
    return out;
}

} // namespace kestrum::canvas
