/*
 * Decides from a file's name how it is previewed, how its text is labelled and which free name a
 * saved copy gets, and sets how many bytes each viewer may load. Most of it rests on
 * previewExtension, whose lower-cased result is looked up in fixed lists and tables, so their keys
 * must be lower-case too. chooseViewer goes through the lists in order and leaves what they do not
 * know to the MIME lookup. No function keeps results between calls; freeSaveName alone consults
 * the disk.
 */
#include "pages/file_preview/preview_rules.h"

#include "pages/knowledge/knowledge_enums.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kestrum::preview {

namespace {

// The match is exact and case-sensitive, so the caller lower-cases first. An empty extension
// matches none of the lists below, as none holds an empty entry.
bool among(const QString &extension, std::initializer_list<const char16_t *> list)
{
    return std::any_of(list.begin(), list.end(), [&extension](const char16_t *item) { return extension == item; });
}

bool isBlocked(const QString &e)
{
    return among(e, {u"exe", u"dmg", u"apk", u"ipa", u"msi", u"app", u"bin", u"iso", u"psd", u"ai", u"sketch",
                     u"dwg", u"dxf", u"blend", u"obj", u"stl", u"fbx", u"3ds", u"dll", u"so", u"deb", u"rpm",
                     u"scr", u"com", u"bat", u"cmd"});
}

bool isVideo(const QString &e)
{
    return among(e, {u"mp4", u"mov", u"avi", u"mkv", u"webm", u"m4v", u"wmv", u"flv"});
}

bool isAudio(const QString &e)
{
    return among(e, {u"mp3", u"wav", u"m4a", u"aac", u"ogg", u"oga", u"flac", u"opus"});
}

bool isImage(const QString &e)
{
    return among(e, {u"jpg", u"jpeg", u"png", u"gif", u"webp", u"bmp", u"svg"});
}

bool isMarkdown(const QString &e)
{
    return among(e, {u"md", u"markdown", u"mdown", u"mkd", u"mdx"});
}

bool isText(const QString &e)
{
    return among(e, {u"txt",  u"log",  u"text", u"html", u"htm",  u"css",  u"scss", u"less", u"json", u"xml",
                     u"yaml", u"yml",  u"toml", u"ini",  u"cfg",  u"conf", u"sh",   u"bash", u"zsh",  u"fish",
                     u"ps1",  u"dockerfile", u"js", u"jsx", u"ts", u"tsx", u"py", u"java", u"c", u"cpp",
                     u"h",    u"hpp",  u"cs",   u"php",  u"rb",   u"go",   u"rs",   u"kt",   u"swift", u"sql"});
}

} // namespace

QString previewExtension(const QString &fileName)
{
    // "a.tar.GZ" gives "gz". A name ending in "." gives an empty text, the same as a name without
    // one.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
}

qint64 previewByteLimit(PreviewViewer viewer)
{
    constexpr qint64 kMiB = 1024 * 1024;
    switch (viewer) {
    case PreviewViewer::Markdown:
    case PreviewViewer::Text:
    case PreviewViewer::Csv:
        return 2 * kMiB;
    case PreviewViewer::Docx:
    case PreviewViewer::Sheet:
    case PreviewViewer::Presentation:
        return 32 * kMiB;
    case PreviewViewer::Image:
        return 50 * kMiB;
    // These share the 512 MiB below. They are listed instead of using a default label, so a
    // compiler that checks enum switches can point out a viewer added without a limit.
    case PreviewViewer::Unsupported:
    case PreviewViewer::Video:
    case PreviewViewer::Audio:
    case PreviewViewer::Pdf:
    case PreviewViewer::SlideImages:
        break;
    }
    return 512 * kMiB;
}

PreviewViewer chooseViewer(const QString &fileName, bool hasSlideImages)
{
    const QString e = previewExtension(fileName);
    // The first list that matches wins, and the blocked kinds come first, so such a file gets no
    // viewer whatever the later steps would say.
    if (isBlocked(e))
        return PreviewViewer::Unsupported;
    if (isVideo(e))
        return PreviewViewer::Video;
    if (isAudio(e))
        return PreviewViewer::Audio;
    if (isImage(e))
        return PreviewViewer::Image;
    if (isMarkdown(e))
        return PreviewViewer::Markdown;
    if (isText(e))
        return PreviewViewer::Text;
    // A name without "." that is itself a kind's name ("md") is looked up as written.
    switch (mime_type::fromFileName(fileName)) {
    case MimeType::pdf:
        return PreviewViewer::Pdf;
    case MimeType::docx:
        return PreviewViewer::Docx;
    // The old binary Word format is no ZIP of XML parts: the converter
    // cannot read it, so it is offered for download like any other kind.
    case MimeType::doc:
        return PreviewViewer::Unsupported;
    case MimeType::jpg:
    case MimeType::jpeg:
    case MimeType::png:
    case MimeType::gif:
    case MimeType::webp:
        return PreviewViewer::Image;
    case MimeType::md:
        return PreviewViewer::Markdown;
    case MimeType::txt:
        return PreviewViewer::Text;
    case MimeType::xlsx:
    case MimeType::xls:
        return PreviewViewer::Sheet;
    case MimeType::csv:
        return PreviewViewer::Csv;
    case MimeType::pptx:
        // Without ready images a pptx still has a viewer that reads the file itself; a ppt, below,
        // has none and becomes unsupported.
        return hasSlideImages ? PreviewViewer::SlideImages : PreviewViewer::Presentation;
    case MimeType::ppt:
        return hasSlideImages ? PreviewViewer::SlideImages : PreviewViewer::Unsupported;
    default:
        return PreviewViewer::Unsupported;
    }
}

QString codeLanguage(const QString &fileName)
{
    static const QHash<QString, QString> languages{
        {u"js"_qs, u"javascript"_qs}, {u"jsx"_qs, u"javascript"_qs}, {u"ts"_qs, u"typescript"_qs},
        {u"tsx"_qs, u"typescript"_qs}, {u"py"_qs, u"python"_qs},     {u"java"_qs, u"java"_qs},
        {u"c"_qs, u"c"_qs},           {u"h"_qs, u"c"_qs},             {u"cpp"_qs, u"cpp"_qs},
        {u"hpp"_qs, u"cpp"_qs},       {u"cs"_qs, u"csharp"_qs},       {u"php"_qs, u"php"_qs},
        {u"rb"_qs, u"ruby"_qs},       {u"go"_qs, u"go"_qs},           {u"rs"_qs, u"rust"_qs},
        {u"kt"_qs, u"kotlin"_qs},     {u"swift"_qs, u"swift"_qs},     {u"sql"_qs, u"sql"_qs},
        {u"sh"_qs, u"bash"_qs},       {u"bash"_qs, u"bash"_qs},       {u"zsh"_qs, u"bash"_qs},
        {u"css"_qs, u"css"_qs},       {u"scss"_qs, u"scss"_qs},       {u"less"_qs, u"less"_qs},
        {u"json"_qs, u"json"_qs},     {u"xml"_qs, u"xml"_qs},         {u"html"_qs, u"xml"_qs},
        {u"htm"_qs, u"xml"_qs},       {u"yaml"_qs, u"yaml"_qs},       {u"yml"_qs, u"yaml"_qs},
        {u"toml"_qs, u"ini"_qs},      {u"ini"_qs, u"ini"_qs},         {u"ps1"_qs, u"powershell"_qs},
        {u"dockerfile"_qs, u"dockerfile"_qs},
    };
    // An extension outside the table gives an empty string, which textPresentation takes as the
    // sign for plain text.
    return languages.value(previewExtension(fileName));
}

TextPresentation textPresentation(const QString &fileName)
{
    const QString e = previewExtension(fileName);
    // Must come before the language lookup: the table maps html and htm to "xml", so they would
    // otherwise be shown as code.
    if (e == u"html" || e == u"htm")
        return TextPresentation::Page;
    // Text kinds without a table entry, such as txt, log and conf, come out plain.
    return codeLanguage(fileName).isEmpty() ? TextPresentation::Plain : TextPresentation::Code;
}

QString codeLanguageLabel(const QString &fileName)
{
    static const QHash<QString, QString> labels{
        {u"js"_qs, u"JavaScript"_qs}, {u"py"_qs, u"Python"_qs}, {u"java"_qs, u"Java"_qs}, {u"cpp"_qs, u"C++"_qs},
        {u"html"_qs, u"HTML"_qs},     {u"css"_qs, u"CSS"_qs},   {u"json"_qs, u"JSON"_qs}, {u"xml"_qs, u"XML"_qs},
    };
    const QString e = previewExtension(fileName);
    // Only names that differ from the plain upper-cased extension or are spelled out need an
    // entry: "ts" has none and becomes "TS", while "py" becomes "Python".
    if (const auto found = labels.constFind(e); found != labels.constEnd())
        return *found;
    return e.isEmpty() ? u"CODE"_qs : e.toUpper();
}

QString freeSaveName(const QString &folder, const QString &fileName)
{
    // Cuts at both kinds of separator on every platform: "a/b\c.txt" becomes "b\c.txt", then
    // "c.txt". A name ending in a separator becomes empty and is replaced below.
    QString name = fileName.section(u'/', -1).section(u'\\', -1);
    static const QRegularExpression unsafe(u"[<>:\"|?*\\x00-\\x1f]"_qs);
    name.replace(unsafe, u"_"_qs);
    // Checked after the cut, since "docs/.." is only then seen to be "..", which would name a
    // folder instead of a file.
    if (name.isEmpty() || name == u"." || name == u"..")
        name = u"file"_qs;
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(name)))
        return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot in first place starts no extension: ".profile" becomes ".profile (2)". Otherwise the
    // last dot counts, so "a.tar.gz" becomes "a.tar (2).gz".
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        // The three texts go into one arg call, which fills the places in a single pass; with
        // chained calls a "%2" inside the file's own name would be replaced as well.
        const QString candidate = u"%1 (%2)%3"_qs.arg(stem, QString::number(n), extension);
        if (!QFileInfo::exists(dir.filePath(candidate)))
            return candidate;
    }
}

QString progressText(double progress)
{
    // Progress is a fraction: 0.456 gives "46%", and 0.004 already leaves the preparing text and
    // gives "0%".
    if (progress > 0)
        return u"Downloading... %1%"_qs.arg(std::lround(progress * 100));
    return u"Preparing file..."_qs;
}

QString lineNumbers(const QString &code)
{
    // Counts separators plus one, so "a\nb\n" gets three numbers, the last for the empty line
    // after the final break, and empty code gets "1".
    const qsizetype lines = code.count(u'\n') + 1;
    QStringList numbers;
    numbers.reserve(lines);
    for (qsizetype i = 1; i <= lines; ++i)
        numbers << QString::number(i);
    return numbers.join(u'\n');
}

} // namespace kestrum::preview
