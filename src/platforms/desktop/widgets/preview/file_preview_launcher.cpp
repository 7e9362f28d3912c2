/*
 * Packs the two kinds of preview request into a QVariantMap and emits it as previewRequested;
 * nothing is opened or remembered here, so a request reaches only what is connected at that
 * moment.
 */
#include "platforms/desktop/widgets/preview/file_preview_launcher.h"

namespace kestrum::preview {

FilePreviewLauncher::FilePreviewLauncher(core::Container &)
{
}

FilePreviewLauncher::~FilePreviewLauncher() = default;

void FilePreviewLauncher::showFile(const QString &fileName, const QString &fileUrl, const QStringList &slides)
{
    // The address is all this form has to find the file by, so a request without one is dropped
    // silently.
    if (fileUrl.isEmpty())
        return;
    Q_EMIT previewRequested(QVariantMap{{QStringLiteral("fileName"), fileName},
                                        {QStringLiteral("fileUrl"), fileUrl},
                                        {QStringLiteral("slides"), slides}});
}

void FilePreviewLauncher::previewKnowledgeItem(const QString &documentId, const QString &fileName,
                                               const QString &fileUrl, const QString &documentStatus, bool ragFlag,
                                               qint64 listedBytes)
{
    // Either the id or the address is enough; a name alone is not.
    if (documentId.isEmpty() && fileUrl.isEmpty())
        return;
    // This map has no slides key, just as showFile's has no document keys.
    Q_EMIT previewRequested(QVariantMap{{QStringLiteral("fileName"), fileName},
                                        {QStringLiteral("fileUrl"), fileUrl},
                                        {QStringLiteral("documentId"), documentId},
                                        {QStringLiteral("documentStatus"), documentStatus},
                                        {QStringLiteral("ragFlag"), ragFlag},
                                        {QStringLiteral("fileSize"), listedBytes}});
}

} // namespace kestrum::preview
