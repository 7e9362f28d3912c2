/*
 * Classifies files into kinds by name or MIME type and turns a kind into an icon with a box to
 * draw it in. One macro list, expanded in the header for the enum and here for the table of names,
 * icons and extension keys, is the source for both, so a kind's number is also its row. Name
 * lookups go through a hash built from those rows, while MIME lookups use a separate hand-written
 * hash. The QML-facing functions at the end chain a lookup with the icon step, and a failed lookup
 * ends in the `unknown` kind, which still has an icon.
 */
#include "app/assets/file_type_knowledge.h"

#include "app/theme/size_extension.h"
#include "core/ascii.h"

#include <initializer_list>

namespace kestrum {

namespace {

using K = FileTypeKnowledge;

// One row of the kind table. The strings are literals, so the raw pointers stay valid for the
// whole run.
struct KindInfo {
    K kind;
    const char *name;
    // A pointer to a getter rather than a finished builder, so the catalogue is not touched until
    // an icon is asked for.
    AppAssetBuilder (AppAssets::*icon)() const;
    // An initializer_list does not own its elements. The braced lists written in `kKinds` live as
    // long as that static array, but a row built as a temporary would leave any copy of it with
    // dangling keys.
    std::initializer_list<const char *> keys;
};

// The macro takes the keys as variadic arguments because the preprocessor splits a braced list at
// its commas: {"doc", "docx"} arrives as two arguments and `__VA_ARGS__` joins them again. Rows
// come out in enum order, which `infoOf` depends on.
const KindInfo kKinds[] = {
#define KESTRUM_FILE_TYPE_INFO(kind, icon, ...) {K::kind, #kind, &AppAssets::icon, __VA_ARGS__},
    KESTRUM_FILE_TYPE_LIST(KESTRUM_FILE_TYPE_INFO)
#undef KESTRUM_FILE_TYPE_INFO
};

// Uses the enum value directly as an index, without a range check, so `kind` must be a declared
// enumerator. An enumerator given an explicit value or added outside the shared list would break
// the match.
const KindInfo &infoOf(K kind)
{
    return kKinds[static_cast<int>(kind)];
}

} // namespace

const QHash<QString, FileTypeKnowledge> &FileTypeKnowledgeX::extensionTable()
{
    // Built on the first call and then shared; C++ makes this initialization run once even when
    // threads race to it.
    static const QHash<QString, FileTypeKnowledge> table = [] {
        QHash<QString, FileTypeKnowledge> keys;
        for (const KindInfo &info : kKinds) {
            // Kinds with several keys get one entry per key, so "js", "mjs" and "cjs" all lead to
            // `js`. `canvas` and `unknown` have no keys and add nothing, so "plan.canvas" is not
            // found here. A key listed under two kinds would go to the later row.
            for (const char *key : info.keys)
                keys.insert(QString::fromLatin1(key), info.kind);
        }
        return keys;
    }();
    return table;
}

// Several types may share a kind: both the old and the new Word types give `doc`. The reverse does
// not hold, as kinds such as `jpeg` and `tif` have no entry, and "image/jpeg" yields `jpg`. Code
// that compares kinds must allow for this.
const QHash<QString, FileTypeKnowledge> &FileTypeKnowledgeX::mimeTable()
{
    static const QHash<QString, FileTypeKnowledge> table{
        {QStringLiteral("image/jpeg"), K::jpg},
        {QStringLiteral("image/svg+xml"), K::svg},
        {QStringLiteral("image/png"), K::png},
        {QStringLiteral("image/gif"), K::gif},
        {QStringLiteral("image/webp"), K::webp},
        {QStringLiteral("image/bmp"), K::bmp},
        {QStringLiteral("image/tiff"), K::tiff},
        {QStringLiteral("image/heic"), K::heic},
        {QStringLiteral("image/heif"), K::heif},
        {QStringLiteral("image/vnd.microsoft.icon"), K::ico},
        {QStringLiteral("application/pdf"), K::pdf},
        {QStringLiteral("application/msword"), K::doc},
        {QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"), K::doc},
        {QStringLiteral("application/vnd.ms-powerpoint"), K::ppt},
        {QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.presentation"), K::ppt},
        {QStringLiteral("application/vnd.ms-excel"), K::xls},
        {QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"), K::xls},
        {QStringLiteral("text/plain"), K::txt},
        {QStringLiteral("text/csv"), K::csv},
        {QStringLiteral("text/markdown"), K::md},
        {QStringLiteral("video/mp4"), K::mp4},
        {QStringLiteral("video/quicktime"), K::mov},
        {QStringLiteral("video/x-msvideo"), K::avi},
        {QStringLiteral("video/x-ms-wmv"), K::wmv},
        {QStringLiteral("video/x-matroska"), K::mkv},
        {QStringLiteral("video/webm"), K::webm},
        {QStringLiteral("video/x-flv"), K::flv},
        {QStringLiteral("video/x-m4v"), K::m4v},
        {QStringLiteral("audio/mpeg"), K::mp3},
        {QStringLiteral("audio/wav"), K::wav},
        {QStringLiteral("audio/m4a"), K::m4a},
        {QStringLiteral("audio/flac"), K::flac},
        {QStringLiteral("audio/aac"), K::aac},
        {QStringLiteral("audio/ogg"), K::ogg},
        {QStringLiteral("audio/opus"), K::opus},
        {QStringLiteral("audio/x-ms-wma"), K::wma},
        {QStringLiteral("audio/x-aiff"), K::aiff},
        {QStringLiteral("application/zip"), K::zip},
        {QStringLiteral("application/x-rar-compressed"), K::rar},
        {QStringLiteral("application/x-7z-compressed"), K::sevenZ},
        {QStringLiteral("application/x-tar"), K::tar},
        {QStringLiteral("application/gzip"), K::gz},
        {QStringLiteral("application/javascript"), K::js},
        {QStringLiteral("application/x-javascript"), K::js},
        {QStringLiteral("text/typescript"), K::ts},
        {QStringLiteral("application/x-typescript"), K::ts},
        {QStringLiteral("application/typescript"), K::ts},
        {QStringLiteral("application/jsx"), K::jsx},
        {QStringLiteral("application/tsx"), K::tsx},
        {QStringLiteral("application/x-python"), K::py},
        {QStringLiteral("text/x-python"), K::py},
        {QStringLiteral("application/x-python-bytecode"), K::py},
        {QStringLiteral("text/x-java-source"), K::java},
        {QStringLiteral("text/x-kotlin"), K::kt},
        {QStringLiteral("text/x-kotlin-script"), K::kts},
        {QStringLiteral("text/x-c++src"), K::cpp},
        {QStringLiteral("text/x-c-src"), K::c},
        {QStringLiteral("text/x-h-src"), K::h},
        {QStringLiteral("text/x-c++hdr"), K::hpp},
        {QStringLiteral("text/x-csharp"), K::cs},
        {QStringLiteral("text/x-go"), K::go},
        {QStringLiteral("text/x-ruby"), K::rb},
        {QStringLiteral("text/x-php"), K::php},
        {QStringLiteral("text/x-swift"), K::swift},
        {QStringLiteral("text/x-rust"), K::rs},
        {QStringLiteral("application/dart"), K::dart},
        {QStringLiteral("application/x-shellscript"), K::sh},
        {QStringLiteral("application/x-bash"), K::bash},
        {QStringLiteral("application/x-zsh"), K::zsh},
        {QStringLiteral("application/x-powershell"), K::ps1},
        {QStringLiteral("powershell"), K::psm1},
        {QStringLiteral("bat"), K::bat},
        {QStringLiteral("application/x-lua"), K::lua},
        {QStringLiteral("text/x-r"), K::r},
        {QStringLiteral("application/sql"), K::sql},
        {QStringLiteral("text/x-less"), K::less},
        {QStringLiteral("text/x-sass"), K::sass},
        {QStringLiteral("text/x-scss"), K::scss},
        {QStringLiteral("text/x-stylus"), K::styl},
        {QStringLiteral("application/x-vue"), K::vue},
        {QStringLiteral("application/x-svelte"), K::svelte},
        {QStringLiteral("text/x-cfg"), K::cfg},
        {QStringLiteral("text/x-scala"), K::scala},
        {QStringLiteral("application/x-sbt"), K::sbt},
        {QStringLiteral("text/x-groovy"), K::groovy},
        {QStringLiteral("text/x-fsharp-script"), K::fs},
        {QStringLiteral("text/x-fsharp-interface"), K::fsi},
        {QStringLiteral("text/x-vb"), K::vb},
        {QStringLiteral("text/x-objective-c"), K::m},
        {QStringLiteral("text/x-objective-c++"), K::mm},
        {QStringLiteral("text/x-fish"), K::fish},
        {QStringLiteral("text/x-haskell"), K::lhs},
        {QStringLiteral("text/x-erlang"), K::erl},
        {QStringLiteral("text/x-elixir"), K::ex},
        {QStringLiteral("text/x-clojure"), K::clj},
        {QStringLiteral("text/x-clojurescript"), K::cljs},
        {QStringLiteral("text/x-edn"), K::edn},
        {QStringLiteral("text/x-julia"), K::jl},
        {QStringLiteral("text/x-coffeescript"), K::coffee},
        {QStringLiteral("application/graphql"), K::gql},
        {QStringLiteral("text/x-terraform"), K::tf},
        {QStringLiteral("application/x-protobuf"), K::proto},
        {QStringLiteral("html"), K::html},
        {QStringLiteral("css"), K::css},
        {QStringLiteral("json"), K::json},
        {QStringLiteral("xml"), K::xml},
        {QStringLiteral("yaml"), K::yaml},
        {QStringLiteral("toml"), K::toml},
        {QStringLiteral("ini"), K::ini},
        {QStringLiteral("env"), K::env},
        {QStringLiteral("eml"), K::eml},
        {QStringLiteral("ics"), K::ics},
        {QStringLiteral("vcf"), K::vcf},
    };
    return table;
}

FileTypeKnowledge FileTypeKnowledgeX::fromFileName(const QString &fileName, const QString &sourceType)
{
    // Tested before the empty name, so a canvas without a name is still `canvas`. The comparison
    // is case-sensitive.
    if (sourceType == QLatin1String("canvas"))
        return K::canvas;
    if (fileName.isEmpty())
        return K::unknown;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Without this branch `dot + 1` would be 0 and the whole name would be lower-cased, making
    // "Makefile" match.
    if (dot < 0)
        return extensionTable().value(fileName, K::unknown);
    // "archive.tar.gz" has its last dot at 11, so "gz" is looked up and gives `gz`; ".env" gives
    // `env`. For a name ending in a dot the slice is empty, which is still in range and matches no
    // key.
    return extensionTable().value(core::asciiLower(fileName.sliced(dot + 1)), K::unknown);
}

FileTypeKnowledge FileTypeKnowledgeX::fromMimeType(const QString &mimeType)
{
    if (mimeType.isEmpty())
        return K::unknown;
    return mimeTable().value(mimeType, K::unknown);
}

// Not a way back to an extension: `sevenZ` is keyed as "7z", so its name would not be found in the
// extension table.
QString FileTypeKnowledgeX::name(FileTypeKnowledge kind)
{
    return QString::fromLatin1(infoOf(kind).name);
}

AppAssetBuilder FileTypeKnowledgeX::icon(FileTypeKnowledge kind)
{
    // The outer parentheses are needed because a call binds tighter than `.*`. The getter runs on
    // the shared catalogue and returns a new builder each time.
    return (AppAssets::init().*infoOf(kind).icon)();
}

// Height comes before width in the parameters, so two positional values are easily swapped.
FileTypeIcon FileTypeKnowledgeX::getIconWidget(FileTypeKnowledge kind, std::optional<qreal> height,
                                               std::optional<qreal> width)
{
    FileTypeIcon result;
    result.asset = icon(kind);
    // Only a missing value takes the default; an explicit 0 is kept. Width and height go through
    // separate scaling functions, so the default box need not be square.
    result.width = width.value_or(SizeExtension::W(32));
    result.height = height.value_or(SizeExtension::H(32));
    result.fit = AppAssets::BoxFit::Cover;
    return result;
}

FileTypeIcon FileTypeIcons::ofFileName(const QString &fileName, const QString &sourceType)
{
    return FileTypeKnowledgeX::getIconWidget(FileTypeKnowledgeX::fromFileName(fileName, sourceType));
}

FileTypeIcon FileTypeIcons::ofMimeType(const QString &mimeType)
{
    return FileTypeKnowledgeX::getIconWidget(FileTypeKnowledgeX::fromMimeType(mimeType));
}

// Leaves out the source type, so the canvas rule cannot apply. "notes.MD" and "readme.markdown"
// both count, since both keys belong to `md`; an empty name does not.
bool FileTypeIcons::isMarkdown(const QString &fileName)
{
    return FileTypeKnowledgeX::fromFileName(fileName) == K::md;
}

} // namespace kestrum
