/*
 * Fills the rows from the list of download options, once at construction and again each time the
 * message catalogues report a new locale.
 */
#include "pages/canvas/download_option_rows.h"

#include "generated/message_catalogues.h"
#include "pages/canvas/canvas_download.h"

namespace kestrum {

DownloadOptionRows::DownloadOptionRows(QObject *parent)
    : KeyedRowListModel({"key", "label", "extension", "iconPath"}, parent)
{
    showOptions();
    // The rows hold finished label strings, so a language change reaches them only by building the
    // whole list again.
    connect(&MessageCatalogues::instance(), &MessageCatalogues::localeChanged, this, &DownloadOptionRows::showOptions);
}

void DownloadOptionRows::showOptions()
{
    QList<QVariantMap> rows;
    for (const canvas_download::DownloadOption &option : canvas_download::downloadOptions()) {
        rows << QVariantMap{{QStringLiteral("key"), option.key},
                            {QStringLiteral("label"), option.label},
                            {QStringLiteral("extension"), option.extension},
                            {QStringLiteral("iconPath"), option.icon}};
    }
    show(std::move(rows));
}

} // namespace kestrum
