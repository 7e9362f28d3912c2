/*
 * Sorts an exported file into one kind by its MIME type and name, and derives from that kind what
 * a card shows: label, icon, fill and icon tint. classifyFileExportKind takes the decision; the
 * label, icon and colour functions call it anew with the same two inputs, so they agree for one
 * file and keep no state between calls. The preview name goes its own way, through an exact table
 * from MIME type to extension. The coroutine at the end stands apart: it runs a caller's build
 * function for one document and logs a standard exception instead of passing it on.
 */
#include "services/chat_engine/file_export_kind.h"

#include "core/logging.h"
#include "generated/l10n.h"

#include <QHash>

namespace kestrum::chat {

namespace {

// The comparison is case-sensitive, so the name must be lowered first. The endings carry their
// dot, which keeps a name like "mypdf" from passing for ".pdf".
bool endsWithAny(const QString &name, std::initializer_list<const char *> endings)
{
    for (const char *ending : endings) {
        if (name.endsWith(QLatin1String(ending)))
            return true;
    }
    return false;
}

// Looks anywhere in the type, since office types bury the telling word: "wordprocessingml" sits in
// the middle of the full docx type. Case-sensitive as well.
bool containsAny(const QString &mime, std::initializer_list<const char *> parts)
{
    for (const char *part : parts) {
        if (mime.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

// Takes the text after the last dot: in "photo.png" the dot is at 5, so mid(6) gives "png" and the
// label starts with "PNG". A name without a dot gets the generic word alone.
QString extensionLabel(const QString &fileName)
{
    const QString generic = S::current().label_file_type_generic();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return generic;
    return fileName.mid(dot + 1).toUpper() + u' ' + generic;
}

} // namespace

// Each rule tests both the type and the name before the next rule is tried, so the order decides
// when the two disagree: "application/msword" with "a.pdf" gives pdf, because the pdf rule comes
// first.
FileExportKind classifyFileExportKind(const std::optional<QString> &mimeType, const QString &fileName)
{
    // A missing type becomes an empty text that contains none of the parts, which leaves the
    // decision to the name.
    const QString mime = mimeType.value_or(QString()).toLower();
    const QString name = fileName.toLower();
    if (containsAny(mime, {"pdf"}) || endsWithAny(name, {".pdf"}))
        return FileExportKind::pdf;
    if (containsAny(mime, {"wordprocessingml", "msword"}) || endsWithAny(name, {".docx", ".doc"}))
        return FileExportKind::word;
    if (containsAny(mime, {"spreadsheetml", "ms-excel", "csv"}) || endsWithAny(name, {".xlsx", ".xls", ".csv"}))
        return FileExportKind::excelOrCsv;
    if (containsAny(mime, {"presentationml", "ms-powerpoint"}) || endsWithAny(name, {".pptx", ".ppt"}))
        return FileExportKind::powerpoint;
    if (containsAny(mime, {"text/markdown", "markdown"}) || endsWithAny(name, {".md"}))
        return FileExportKind::markdown;
    if (containsAny(mime, {"text/plain"}) || endsWithAny(name, {".txt"}))
        return FileExportKind::text;
    if (containsAny(mime, {"json"}) || endsWithAny(name, {".json"}))
        return FileExportKind::json;
    if (containsAny(mime, {"image"}) || endsWithAny(name, {".jpg", ".png"}))
        return FileExportKind::image;
    return FileExportKind::generic;
}

namespace FileExportTypeResolver {

QString mimeLabel(const QString &fileName, const std::optional<QString> &mimeType)
{
    const S &s = S::current();
    switch (classifyFileExportKind(mimeType, fileName)) {
    case FileExportKind::pdf:
        return s.label_file_type_pdf();
    case FileExportKind::word:
        return s.label_file_type_word();
    case FileExportKind::excelOrCsv:
        // The kind joins CSV and spreadsheets, so the inputs are looked at again:
        // "application/vnd.ms-excel" with "list.csv" is labelled CSV, the same type with
        // "list.xls" Excel.
        if (mimeType.value_or(QString()).toLower().contains(QLatin1String("csv"))
            || fileName.toLower().endsWith(QLatin1String(".csv")))
            return s.label_file_type_csv();
        return s.label_file_type_excel();
    case FileExportKind::powerpoint:
        return s.label_file_type_powerpoint();
    case FileExportKind::markdown:
        return s.label_file_type_markdown();
    case FileExportKind::text:
        return s.label_file_type_text();
    case FileExportKind::json:
        return s.label_file_type_json();
    case FileExportKind::image:
    case FileExportKind::generic:
        return extensionLabel(fileName);
    }
    // Reached only by a value that is no enumerator. The switch has no default, so a compiler can
    // warn when a new kind lacks a case.
    return extensionLabel(fileName);
}

QString typeBlockIcon(const std::optional<QString> &mimeType, const QString &fileName)
{
    switch (classifyFileExportKind(mimeType, fileName)) {
    case FileExportKind::pdf:
        return QStringLiteral("assets/app/svg/pdf_icon.svg");
    case FileExportKind::word:
        return QStringLiteral("assets/app/svg/docx_icon.svg");
    case FileExportKind::excelOrCsv:
        return QStringLiteral("assets/app/svg/xlsx_icon.svg");
    case FileExportKind::powerpoint:
        return QStringLiteral("assets/app/svg/ppt_icon.svg");
    case FileExportKind::markdown:
        return QStringLiteral("assets/app/svg/markdown_icon.svg");
    case FileExportKind::json:
        return QStringLiteral("assets/app/svg/code_icon.svg");
    case FileExportKind::image:
        return QStringLiteral("assets/app/svg/image_icon.svg");
    case FileExportKind::text:
    case FileExportKind::generic:
        break;
    }
    return QStringLiteral("assets/app/svg/file_icon.svg");
}

QRgb typeBlockColor(const std::optional<QString> &mimeType, const QString &fileName)
{
    switch (classifyFileExportKind(mimeType, fileName)) {
    case FileExportKind::pdf:
        return 0xFFD92D20;
    case FileExportKind::word:
        return 0xFF2E90FA;
    case FileExportKind::excelOrCsv:
        return 0xFF039855;
    case FileExportKind::powerpoint:
        return 0xFFDC6803;
    case FileExportKind::image:
        return 0xFFFCCEEE;
    case FileExportKind::markdown:
    case FileExportKind::text:
    case FileExportKind::json:
    case FileExportKind::generic:
        break;
    }
    return 0xFF717680;
}

// qGray weighs the channels as (11r + 16g + 5b) / 32. The image fill 0xFFFCCEEE gives 226 and
// passes 180; the brightest other fill, 0xFFDC6803, gives 128. A changed fill may cross that limit
// and switch the tint.
QRgb typeBlockIconTint(const std::optional<QString> &mimeType, const QString &fileName)
{
    // Light fills (the image kind's pale pink) keep the icon's own colours.
    return qGray(typeBlockColor(mimeType, fileName)) > 180 ? 0x00000000 : 0xFFFFFFFF;
}

QString resolvePreviewFileName(const models::FileExportInfo &file)
{
    // An empty title counts as no title.
    const QString name = file.title && !file.title->isEmpty() ? *file.title : file.fileName;
    if (name.contains(u'.'))
        return name;
    // Built once, on the first call. Keys must be lower case because the lookup lowers the type,
    // and they match as a whole, unlike the partial matches of the classification.
    static const QHash<QString, QString> extensions{
        {QStringLiteral("pdf"), QStringLiteral("pdf")},
        {QStringLiteral("application/pdf"), QStringLiteral("pdf")},
        {QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"), QStringLiteral("docx")},
        {QStringLiteral("application/msword"), QStringLiteral("doc")},
        {QStringLiteral("word"), QStringLiteral("doc")},
        {QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"), QStringLiteral("xlsx")},
        {QStringLiteral("application/vnd.ms-excel"), QStringLiteral("xls")},
        {QStringLiteral("text/csv"), QStringLiteral("csv")},
        {QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.presentation"), QStringLiteral("pptx")},
        {QStringLiteral("application/vnd.ms-powerpoint"), QStringLiteral("ppt")},
        {QStringLiteral("text/plain"), QStringLiteral("txt")},
        {QStringLiteral("text/markdown"), QStringLiteral("md")},
        {QStringLiteral("markdown"), QStringLiteral("md")},
        {QStringLiteral("application/json"), QStringLiteral("json")},
        {QStringLiteral("image/jpeg"), QStringLiteral("jpg")},
        {QStringLiteral("image/png"), QStringLiteral("png")},
        {QStringLiteral("image/gif"), QStringLiteral("gif")},
        {QStringLiteral("image/webp"), QStringLiteral("webp")},
    };
    // "Report" with "image/png" becomes "Report.png"; an absent or unlisted type leaves the name
    // as it is.
    const auto found = extensions.constFind(file.mimeType.value_or(QString()).toLower());
    return found == extensions.cend() ? name : name + u'.' + *found;
}

} // namespace FileExportTypeResolver

// The parameters are taken by value so that they live in the coroutine's frame: the id and the
// function, with whatever it captured, stay valid while the build is suspended.
QCoro::Task<void> triggerAutoBuildIfEnabled(bool autoBuild, QString documentId,
                                            std::function<QCoro::Task<void>(QStringList)> bulkBuild)
{
    // An empty function has to be stopped here, as calling it would throw std::bad_function_call.
    if (documentId.isEmpty() || !autoBuild || !bulkBuild)
        co_return;
    QStringList ids;
    ids.append(documentId);
    // The call is inside the try along with the await, so an exception thrown before the build's
    // first suspension is caught too. Types not derived from std::exception still reach whoever
    // awaits this task.
    try {
        co_await bulkBuild(std::move(ids));
    } catch (const std::exception &error) {
        qCDebug(lcState) << "automatic knowledge build failed:" << error.what();
    }
}

} // namespace kestrum::chat
