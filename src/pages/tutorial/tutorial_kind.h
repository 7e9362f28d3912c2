#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

namespace kestrum {

// The onboarding tutorials by their keys, in the fixed order of the
// fallback task list and of the rule that opens an unknown key by its
// position.
class TutorialKinds : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TutorialKind)
    QML_UNCREATABLE("an enumeration")
public:
    enum Kind { None = -1, ChatWithAi, CreateCanvas, CollaborateTeam, UploadFiles, AddTags, IntegratedConnection, UseCases };
    Q_ENUM(Kind)

    // "chat-with-ai", "create-canvas", ... "use-cases" (index = Kind).
    static const QStringList &keys();
    // The kind of `key` (exact comparison), None for any other text.
    static Kind kindOf(const QString &key);
    // The key of `kind`; empty for None.
    static QString keyOf(Kind kind);
};

using TutorialKind = TutorialKinds::Kind;

} // namespace kestrum
