#pragma once

#include "app/assets/app_assets.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// Every file kind, in declaration order: X(kind, icon getter of AppAssets,
// {extension keys}). A kind's own name is its key unless listed otherwise;
// `canvas` and `unknown` have none.
#define KESTRUM_FILE_TYPE_LIST(X) \
    X(jpg, imageIcon, {"jpg"}) \
    X(jpeg, imageIcon, {"jpeg"}) \
    X(svg, imageIcon, {"svg"}) \
    X(png, imageIcon, {"png"}) \
    X(gif, imageIcon, {"gif"}) \
    X(webp, imageIcon, {"webp"}) \
    X(pdf, pdfIcon, {"pdf"}) \
    X(doc, docxIcon, {"doc", "docx"}) \
    X(ppt, pptIcon, {"ppt", "pptx"}) \
    X(xls, xlsxIcon, {"xls", "xlsx"}) \
    X(txt, txtIcon, {"txt"}) \
    X(mp4, videoIcon, {"mp4"}) \
    X(mp3, audioIcon, {"mp3"}) \
    X(wav, audioIcon, {"wav"}) \
    X(m4a, audioIcon, {"m4a"}) \
    X(mov, videoIcon, {"mov"}) \
    X(csv, xlsxIcon, {"csv"}) \
    X(bmp, imageIcon, {"bmp"}) \
    X(md, markdownIcon, {"md", "markdown"}) \
    X(avi, videoIcon, {"avi"}) \
    X(wmv, videoIcon, {"wmv"}) \
    X(flac, audioIcon, {"flac"}) \
    X(aac, audioIcon, {"aac"}) \
    X(zip, compressedIcon, {"zip"}) \
    X(rar, compressedIcon, {"rar"}) \
    X(sevenZ, compressedIcon, {"7z"}) \
    X(tar, compressedIcon, {"tar"}) \
    X(gz, compressedIcon, {"gz"}) \
    X(js, codeIcon, {"js", "mjs", "cjs"}) \
    X(py, codeIcon, {"py", "pyw"}) \
    X(java, codeIcon, {"java"}) \
    X(cpp, codeIcon, {"cpp"}) \
    X(html, codeIcon, {"html"}) \
    X(css, codeIcon, {"css"}) \
    X(json, codeIcon, {"json"}) \
    X(xml, codeIcon, {"xml"}) \
    X(eml, otherIcon, {"eml"}) \
    X(ics, otherIcon, {"ics"}) \
    X(vcf, otherIcon, {"vcf"}) \
    X(tiff, imageIcon, {"tiff"}) \
    X(tif, imageIcon, {"tif"}) \
    X(heic, imageIcon, {"heic"}) \
    X(heif, imageIcon, {"heif"}) \
    X(ico, otherIcon, {"ico"}) \
    X(mkv, videoIcon, {"mkv"}) \
    X(webm, videoIcon, {"webm"}) \
    X(flv, videoIcon, {"flv"}) \
    X(m4v, videoIcon, {"m4v"}) \
    X(ogg, audioIcon, {"ogg"}) \
    X(opus, audioIcon, {"opus"}) \
    X(wma, audioIcon, {"wma"}) \
    X(aiff, audioIcon, {"aiff"}) \
    X(ts, codeIcon, {"ts"}) \
    X(jsx, codeIcon, {"jsx"}) \
    X(tsx, codeIcon, {"tsx"}) \
    X(kt, codeIcon, {"kt"}) \
    X(kts, codeIcon, {"kts"}) \
    X(c, codeIcon, {"c"}) \
    X(h, codeIcon, {"h"}) \
    X(hpp, codeIcon, {"hpp"}) \
    X(cs, codeIcon, {"cs"}) \
    X(go, codeIcon, {"go"}) \
    X(rb, codeIcon, {"rb"}) \
    X(php, codeIcon, {"php"}) \
    X(swift, codeIcon, {"swift"}) \
    X(rs, codeIcon, {"rs"}) \
    X(dart, codeIcon, {"dart"}) \
    X(sh, codeIcon, {"sh"}) \
    X(bash, codeIcon, {"bash"}) \
    X(zsh, codeIcon, {"zsh"}) \
    X(ps1, codeIcon, {"ps1"}) \
    X(lua, codeIcon, {"lua"}) \
    X(r, codeIcon, {"r"}) \
    X(less, otherIcon, {"less"}) \
    X(sass, otherIcon, {"sass"}) \
    X(scss, otherIcon, {"scss"}) \
    X(styl, otherIcon, {"styl"}) \
    X(vue, otherIcon, {"vue"}) \
    X(svelte, otherIcon, {"svelte"}) \
    X(cfg, otherIcon, {"cfg"}) \
    X(conf, otherIcon, {"conf"}) \
    X(properties, otherIcon, {"properties"}) \
    X(scala, otherIcon, {"scala"}) \
    X(sbt, otherIcon, {"sbt"}) \
    X(groovy, otherIcon, {"groovy"}) \
    X(cc, otherIcon, {"cc"}) \
    X(cxx, otherIcon, {"cxx"}) \
    X(hh, otherIcon, {"hh"}) \
    X(hxx, otherIcon, {"hxx"}) \
    X(fs, otherIcon, {"fs"}) \
    X(fsx, otherIcon, {"fsx"}) \
    X(fsi, otherIcon, {"fsi"}) \
    X(vb, otherIcon, {"vb"}) \
    X(m, otherIcon, {"m"}) \
    X(mm, otherIcon, {"mm"}) \
    X(fish, otherIcon, {"fish"}) \
    X(psm1, otherIcon, {"psm1"}) \
    X(psd1, otherIcon, {"psd1"}) \
    X(bat, otherIcon, {"bat"}) \
    X(cmd, otherIcon, {"cmd"}) \
    X(pl, otherIcon, {"pl"}) \
    X(pm, otherIcon, {"pm"}) \
    X(hs, otherIcon, {"hs"}) \
    X(lhs, otherIcon, {"lhs"}) \
    X(erl, otherIcon, {"erl"}) \
    X(hrl, otherIcon, {"hrl"}) \
    X(ex, otherIcon, {"ex"}) \
    X(exs, otherIcon, {"exs"}) \
    X(clj, otherIcon, {"clj"}) \
    X(cljs, otherIcon, {"cljs"}) \
    X(cljc, otherIcon, {"cljc"}) \
    X(edn, otherIcon, {"edn"}) \
    X(jl, otherIcon, {"jl"}) \
    X(coffee, otherIcon, {"coffee"}) \
    X(gql, otherIcon, {"gql"}) \
    X(tf, otherIcon, {"tf"}) \
    X(tfvars, otherIcon, {"tfvars"}) \
    X(proto, otherIcon, {"proto"}) \
    X(zig, otherIcon, {"zig"}) \
    X(nim, otherIcon, {"nim"}) \
    X(makefile, otherIcon, {"makefile"}) \
    X(mk, otherIcon, {"mk"}) \
    X(sql, codeIcon, {"sql"}) \
    X(htm, codeIcon, {"htm"}) \
    X(yaml, codeIcon, {"yaml"}) \
    X(yml, codeIcon, {"yml"}) \
    X(toml, codeIcon, {"toml"}) \
    X(ini, codeIcon, {"ini"}) \
    X(env, codeIcon, {"env"}) \
    X(canvas, fileIcon, {}) \
    X(unknown, otherIcon, {})

// The one classification of files by kind that every screen listing or
// attaching files shares. A kind is found from a file name or a MIME type
// and chooses the icon drawn for the file.
enum class FileTypeKnowledge {
#define KESTRUM_FILE_TYPE_ENUMERATOR(kind, icon, ...) kind,
    KESTRUM_FILE_TYPE_LIST(KESTRUM_FILE_TYPE_ENUMERATOR)
#undef KESTRUM_FILE_TYPE_ENUMERATOR
};

// The icon of a file kind as an AssetBuilder draws it: the asset, the box
// and the fit (cover).
struct FileTypeIcon {
    Q_GADGET
    Q_PROPERTY(QString path READ path CONSTANT)
    Q_PROPERTY(qreal width MEMBER width CONSTANT)
    Q_PROPERTY(qreal height MEMBER height CONSTANT)
    Q_PROPERTY(kestrum::AppAssets::BoxFit fit MEMBER fit CONSTANT)
public:
    AppAssetBuilder asset;
    qreal width = 0;
    qreal height = 0;
    AppAssets::BoxFit fit = AppAssets::BoxFit::Cover;

    QString path() const { return asset.path; }
    bool operator==(const FileTypeIcon &) const = default;
};

// The operations on FileTypeKnowledge.
struct FileTypeKnowledgeX {
    // The kind of a file by its name. A `sourceType` of "canvas" gives
    // `canvas` whatever the name. Otherwise the text after the last "." is
    // looked up in lower case; a name without a "." must be a key exactly as
    // written ("makefile", not "Makefile"). Anything else is `unknown`.
    static FileTypeKnowledge fromFileName(const QString &fileName, const QString &sourceType = QString());
    // The kind of a MIME type, exactly as written (no case folding, no
    // parameters removed); `unknown` when there is none.
    static FileTypeKnowledge fromMimeType(const QString &mimeType);

    // The kind's name as declared ("sevenZ", "md").
    static QString name(FileTypeKnowledge kind);
    // The icon of the kind in a box of `width` by `height`, by default 32
    // design units wide and 32 high.
    static FileTypeIcon getIconWidget(FileTypeKnowledge kind, std::optional<qreal> height = std::nullopt,
                                      std::optional<qreal> width = std::nullopt);
    static AppAssetBuilder icon(FileTypeKnowledge kind);

    // The lookup tables: lower-case extension -> kind, MIME type -> kind.
    static const QHash<QString, FileTypeKnowledge> &extensionTable();
    static const QHash<QString, FileTypeKnowledge> &mimeTable();
};

// File-kind icons for views: `FileTypeIcons.ofFileName(name).path` goes to
// an AssetBuilder.
class FileTypeIcons : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE static kestrum::FileTypeIcon ofFileName(const QString &fileName, const QString &sourceType = QString());
    Q_INVOKABLE static kestrum::FileTypeIcon ofMimeType(const QString &mimeType);
    // Whether a file name is a markdown file, which views show as text.
    Q_INVOKABLE static bool isMarkdown(const QString &fileName);
};

} // namespace kestrum
