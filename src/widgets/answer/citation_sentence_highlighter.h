#pragma once

#include <QSyntaxHighlighter>

namespace kestrum {

// Lays a light background under the sentence that a selected citation badge
// closes: from the end of the previous sentence (or the previous badge, or
// the start of the paragraph) up to the badge. The text itself is not
// changed, and bold or italic words keep their look.
class CitationSentenceHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    explicit CitationSentenceHighlighter(QTextDocument *document);

    void setSelectedKey(const QString &key);

protected:
    void highlightBlock(const QString &text) override;

private:
    QString m_key;
};

} // namespace kestrum
