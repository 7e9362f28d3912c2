#pragma once

// The text of one block: runs of text, each with its inline attributes
// ("bold", "italic", "underline", "strikethrough", "code" set to true,
// "href" the link target, "font_color" and "bg_color" as "0xAARRGGBB").
// Offsets are UTF-16 units. Neighbouring runs with equal attributes are kept
// as one and no run is empty, so two deltas of the same text compare equal.

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace kestrum::canvas {

struct TextRun {
    QString text;
    QVariantMap attributes;
    bool operator==(const TextRun &other) const = default;
};

class Delta {
public:
    Delta() = default;
    explicit Delta(const QString &text, const QVariantMap &attributes = {});

    const QList<TextRun> &runs() const { return m_runs; }
    bool isEmpty() const { return m_runs.isEmpty(); }
    qsizetype length() const;
    QString plainText() const;

    // Adds a run at the end, joined to the last one when the attributes are
    // equal; an empty text adds nothing.
    void append(const QString &text, const QVariantMap &attributes = {});
    void append(const Delta &other);

    // The runs of [from, to) (clamped to the text).
    Delta slice(qsizetype from, qsizetype to) const;
    // The delta with [from, to) replaced by `with`.
    Delta replaced(qsizetype from, qsizetype to, const Delta &with) const;
    // The delta with every run of [from, to) given `changes` (a null value
    // removes the attribute).
    Delta formatted(qsizetype from, qsizetype to, const QVariantMap &changes) const;

    // The attributes of the character at `offset`; the character before it
    // when `offset` is the end.
    QVariantMap attributesAt(qsizetype offset) const;

    // The stored form: a list of {"insert": text, "attributes": {...}}.
    QVariantList toJson() const;
    static Delta fromJson(const QVariantList &json);

    bool operator==(const Delta &other) const = default;

private:
    QList<TextRun> m_runs;
};

// `base` with `changes` merged in; a null value removes the key.
QVariantMap mergedAttributes(const QVariantMap &base, const QVariantMap &changes);

} // namespace kestrum::canvas
