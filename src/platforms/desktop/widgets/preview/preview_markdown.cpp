#include "platforms/desktop/widgets/preview/preview_markdown.h"

#include <QQuickTextDocument>
#include <QTextDocument>

namespace kestrum::preview {

void PreviewMarkdown::show(QQuickTextDocument *document, const QString &markdown)
{
    if (!document || !document->textDocument())
        return;
    document->textDocument()->setMarkdown(
        markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub | QTextDocument::MarkdownNoHTML));
}

} // namespace kestrum::preview
