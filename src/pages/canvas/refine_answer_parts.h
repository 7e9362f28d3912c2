#pragma once

#include "core/list_model.h"

#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// One part of a refine answer as the sheet shows it: prose (markdown) or a
// code block.
struct RefineAnswerPart {
    // "text" or "code" and the ordinal among parts of that kind: a part
    // keeps its row while the answer grows.
    QString key;
    bool code = false;
    QString markdown;
    QString language;
    QString codeText;
    int lines = 0;
    QString lineNumbers; // "1\n2\n…"
    bool operator==(const RefineAnswerPart &) const = default;
};

// The refine answer cut into prose and code blocks. Shown again on every
// piece of a streaming answer by differences only, so the views of parts
// already there stay (a code view's copy state with them).
class RefineAnswerParts : public core::ListModel<RefineAnswerPart> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        IsCodeRole = Qt::UserRole + 1,
        MarkdownRole,
        LanguageRole,
        CodeRole,
        LinesRole,
        LineNumbersRole,
    };

    explicit RefineAnswerParts(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    void show(const QString &answer);

protected:
    QVariant roleData(const RefineAnswerPart &row, int role) const override;
};

} // namespace kestrum
