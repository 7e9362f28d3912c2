#include "services/rendering/answer_block.h"

#include <cstring>

namespace kestrum::rendering {

QString blockKindName(BlockKind kind)
{
    switch (kind) {
    case BlockKind::Paragraph:
        return QStringLiteral("paragraph");
    case BlockKind::Heading:
        return QStringLiteral("heading");
    case BlockKind::List:
        return QStringLiteral("list");
    case BlockKind::Quote:
        return QStringLiteral("quote");
    case BlockKind::Code:
        return QStringLiteral("code");
    case BlockKind::Diagram:
        return QStringLiteral("diagram");
    case BlockKind::Table:
        return QStringLiteral("table");
    case BlockKind::Tip:
        return QStringLiteral("tip");
    case BlockKind::Canvas:
        return QStringLiteral("canvas");
    case BlockKind::Image:
        return QStringLiteral("image");
    case BlockKind::Rule:
        return QStringLiteral("rule");
    }
    return QString();
}

namespace {

// The hash of a block's fields, a word of eight bytes at a time: it only
// tells two renderings of a row apart (rows whose hashes match are compared
// in full), and Qt's string hash takes several instructions a byte. Each
// step is one-to-one for a given word, so texts that differ in one word
// never hash alike.
class FieldHash {
public:
    void add(quint64 value)
    {
        m_h = (m_h ^ value) * kMultiplier;
        m_h ^= m_h >> 29;
    }
    void add(QStringView text)
    {
        add(quint64(text.size()));
        const char *at = reinterpret_cast<const char *>(text.utf16());
        qsizetype left = text.size() * qsizetype(sizeof(char16_t));
        for (; left >= 8; at += 8, left -= 8) {
            quint64 word;
            std::memcpy(&word, at, sizeof word);
            add(word);
        }
        if (left > 0) {
            quint64 word = 0;
            std::memcpy(&word, at, size_t(left));
            add(word);
        }
    }
    void add(const std::optional<QString> &value)
    {
        add(quint64(value.has_value()));
        if (value)
            add(QStringView(*value));
    }
    size_t value() const { return size_t(m_h ^ (m_h >> 32)); }

private:
    static constexpr quint64 kMultiplier = 0xBF58476D1CE4E5B9ull;
    quint64 m_h = 0x9E3779B97F4A7C15ull;
};

} // namespace

void seal(AnswerBlock &block)
{
    FieldHash h;
    h.add(quint64(block.kind));
    h.add(quint64(qint64(block.level)));
    h.add(QStringView(block.html));
    h.add(QStringView(block.plain));
    h.add(QStringView(block.language));
    h.add(QStringView(block.url));
    h.add(quint64(block.streaming) | quint64(block.continued) << 1);
    h.add(quint64(qint64(block.table.headerRows)));
    h.add(quint64(qint64(block.table.columns)));
    for (const auto &row : std::as_const(block.table.rows)) {
        h.add(quint64(row.size()));
        for (const auto &cell : row) {
            h.add(QStringView(cell.html));
            h.add(quint64(cell.align));
        }
    }
    h.add(quint64(block.citations.size()));
    for (const auto &citation : std::as_const(block.citations)) {
        h.add(QStringView(citation.key));
        h.add(QStringView(citation.docId));
        h.add(QStringView(citation.title));
    }
    h.add(QStringView(block.tip.text));
    h.add(QStringView(block.tip.icon));
    h.add(block.tip.key);
    const CanvasData &canvas = block.canvas;
    h.add(QStringView(canvas.title));
    h.add(QStringView(canvas.content));
    h.add(quint64(canvas.isStreaming));
    h.add(canvas.author);
    h.add(canvas.date);
    h.add(canvas.size);
    h.add(canvas.canvasId);
    block.hash = h.value();
}

} // namespace kestrum::rendering
