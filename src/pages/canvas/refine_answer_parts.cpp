/*
 * Cuts a refine answer into prose and code rows for a list view: show rebuilds the full row list
 * on each call and hands it to applyRows with a key per row, and roleData serves the rows by role.
 */
#include "pages/canvas/refine_answer_parts.h"

#include "services/canvas_doc/answer_code_parts.h"

#include <QStringList>

namespace kestrum {

RefineAnswerParts::RefineAnswerParts(QObject *parent) : core::ListModel<RefineAnswerPart>(core::Scope::Workspace, parent)
{
}

QHash<int, QByteArray> RefineAnswerParts::roleNames() const
{
    return {{IsCodeRole, "isCode"}, {MarkdownRole, "markdown"}, {LanguageRole, "language"},
            {CodeRole, "code"},     {LinesRole, "lines"},       {LineNumbersRole, "lineNumbers"}};
}

QVariant RefineAnswerParts::roleData(const RefineAnswerPart &row, int role) const
{
    switch (role) {
    case IsCodeRole:
        return row.code;
    case MarkdownRole:
        return row.markdown;
    case LanguageRole:
        return row.language;
    case CodeRole:
        return row.codeText;
    case LinesRole:
        return row.lines;
    case LineNumbersRole:
        return row.lineNumbers;
    default:
        return {};
    }
}

void RefineAnswerParts::show(const QString &answer)
{
    QList<RefineAnswerPart> next;
    // Prose and code are counted apart: an answer of prose, code, prose gives text-0, code-0,
    // text-1, so a part added at the end leaves the earlier keys as they were.
    int texts = 0;
    int codes = 0;
    for (const canvas::AnswerCodePart &part : canvas::splitAnswerCode(answer)) {
        RefineAnswerPart row;
        if (part.kind == canvas::AnswerCodePart::Kind::text) {
            row.key = QStringLiteral("text-") + QString::number(texts++);
            row.markdown = part.text;
        } else {
            row.key = QStringLiteral("code-") + QString::number(codes++);
            row.code = true;
            row.language = part.language;
            row.codeText = part.code;
            row.lines = canvas::answerCodeLineCount(part.code);
            // One string numbers the whole block: 3 lines give 1, 2 and 3 with a line break
            // between them and none at the end; a count of 0 gives an empty string.
            QStringList numbers;
            for (int n = 1; n <= row.lines; ++n)
                numbers.append(QString::number(n));
            row.lineNumbers = numbers.join(u'\n');
        }
        next.append(std::move(row));
    }
    applyRows(std::move(next), [](const RefineAnswerPart &row) { return row.key; });
}

} // namespace kestrum
