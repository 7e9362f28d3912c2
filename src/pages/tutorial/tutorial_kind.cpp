/*
 * Maps tutorial keys to enum values and back through one shared list, built once on first use.
 */
#include "pages/tutorial/tutorial_kind.h"

namespace kestrum {

const QStringList &TutorialKinds::keys()
{
    static const QStringList list{
        QStringLiteral("chat-with-ai"),     QStringLiteral("create-canvas"),         QStringLiteral("collaborate-team"),
        QStringLiteral("upload-files"),     QStringLiteral("add-tags"),              QStringLiteral("integrated-connection"),
        QStringLiteral("use-cases"),
    };
    return list;
}

TutorialKind TutorialKinds::kindOf(const QString &key)
{
    const qsizetype at = keys().indexOf(key);
    // The position is the enum value: "upload-files" at index 3 gives UploadFiles, so list and
    // enum must keep one order.
    return at < 0 ? None : Kind(at);
}

QString TutorialKinds::keyOf(Kind kind)
{
    return kind == None ? QString() : keys().at(int(kind));
}

} // namespace kestrum
