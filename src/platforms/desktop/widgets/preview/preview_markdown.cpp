#include "platforms/desktop/widgets/preview/preview_markdown.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace kestrum::preview {

QString PreviewMarkdown::html(const QString &markdown)
{
    QTextDocument document;
    document.setMarkdown(markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub
                                                                   | QTextDocument::MarkdownNoHTML));
    // The text item's own font and colour stand for the body's.
    static const QRegularExpression bodyStyle(QStringLiteral("<body style=\"[^\"]*\">"));
    return document.toHtml().replace(bodyStyle, QStringLiteral("<body>"));
}

} // namespace kestrum::preview
