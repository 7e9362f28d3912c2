/*
 * Tells picture attachments from other files by name alone.
 */
#include "models/local/file_upload_state.h"

#include <QStringList>

namespace kestrum {

bool FileUploadState::isImageFile(const QString &name)
{
    static const QStringList pictures{QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),
                                      QStringLiteral("gif"),  QStringLiteral("webp"), QStringLiteral("bmp"),
                                      QStringLiteral("heic"), QStringLiteral("heif")};
    // Without a dot the index is -1, so mid(0) takes the whole name: "png" counts as a picture,
    // just as "photo.PNG" does.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return pictures.contains(name.mid(dot + 1).toLower());
}

} // namespace kestrum
