/*
 * Checks how file names, MIME types and a source type lead to a file kind, and how a kind leads to
 * an icon path and a sized icon box. The lookup tests run over tables of rows, while the table
 * test walks the whole enum and the key tables to catch gaps between them. Only the box test
 * changes shared state, the window size in the SizeExtension singleton, and it sets the old size
 * back at its end.
 */
#include "app/assets/file_type_knowledge.h"
#include "app/theme/size_extension.h"
#include "harness/test_registry.h"

#include <QTest>

using namespace kestrum;
using K = FileTypeKnowledge;

// Qt Test runs the private slots as tests, but a slot ending in _data only fills the table for the
// slot of the same name without that ending. The test slot then runs once per row, and its QFETCH
// names must match the column names and types given there.
class TestFileTypeKnowledge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fromFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sourceType");
        QTest::addColumn<K>("kind");
        QTest::newRow("plain") << "report.pdf" << "" << K::pdf;
        QTest::newRow("upper-case extension") << "REPORT.PDF" << "" << K::pdf;
        QTest::newRow("mixed-case extension") << "Slides.PpTx" << "" << K::ppt;
        // Only the text after the last dot counts, so backup.tar.gz gives gz and not tar.
        QTest::newRow("double extension") << "backup.tar.gz" << "" << K::gz;
        QTest::newRow("tar alone") << "backup.tar" << "" << K::tar;
        QTest::newRow("jpeg") << "a.jpeg" << "" << K::jpeg;
        QTest::newRow("jpg") << "a.jpg" << "" << K::jpg;
        QTest::newRow("docx") << "a.docx" << "" << K::doc;
        QTest::newRow("xlsx") << "a.xlsx" << "" << K::xls;
        QTest::newRow("markdown") << "notes.markdown" << "" << K::md;
        QTest::newRow("seven-zip") << "a.7z" << "" << K::sevenZ;
        // A C++ identifier cannot start with a digit, so the member is sevenZ while the key is 7z.
        // The member's name is deliberately not a key.
        QTest::newRow("seven-zip by member name") << "a.sevenz" << "" << K::unknown;
        QTest::newRow("module script") << "a.mjs" << "" << K::js;
        QTest::newRow("common script") << "a.cjs" << "" << K::js;
        QTest::newRow("windowed python") << "a.pyw" << "" << K::py;
        // The kinds canvas and unknown have no extension key. In this table canvas is reached only
        // through the source type.
        QTest::newRow("canvas is no extension") << "a.canvas" << "" << K::unknown;
        QTest::newRow("unknown is no extension") << "a.unknown" << "" << K::unknown;
        // Extensions compare in ASCII: other characters never lower to ASCII letters.
        QTest::newRow("Kelvin sign is no K") << "file.\u212At" << "" << K::unknown;
        // Full Unicode lower casing turns U+212A into a plain k, so this name would read as
        // file.kt and come out as kt. That is why lowering has to stay within A to Z.
        QTest::newRow("Kelvin sign upper") << "FILE.\u212AT" << "" << K::unknown;
        QTest::newRow("kotlin in capitals") << "Main.KT" << "" << K::kt;
        QTest::newRow("dotted capital I is no i") << "a.\u0130ni" << "" << K::unknown;
        QTest::newRow("dot-less key") << "makefile" << "" << K::makefile;
        // A name without a dot is looked up as it stands, with no lower casing: makefile is a key
        // and Makefile is not. Lowering applies to the text after a dot, as in REPORT.PDF.
        QTest::newRow("dot-less key, capital") << "Makefile" << "" << K::unknown;
        QTest::newRow("dot-less non-key") << "README" << "" << K::unknown;
        QTest::newRow("dot-less extension word") << "pdf" << "" << K::pdf;
        QTest::newRow("trailing dot") << "report." << "" << K::unknown;
        // A dot at the very start still separates, so .env has the extension env and is found in
        // either case.
        QTest::newRow("dotfile") << ".env" << "" << K::env;
        QTest::newRow("dotfile, upper") << ".ENV" << "" << K::env;
        QTest::newRow("dotfile, no key") << ".gitignore" << "" << K::unknown;
        QTest::newRow("dot in a folder name only") << "v1.2/readme" << "" << K::unknown;
        QTest::newRow("empty") << "" << "" << K::unknown;
        QTest::newRow("only a dot") << "." << "" << K::unknown;
        // The source type is tested before the name, so canvas wins even over a .pdf name or an
        // empty one. The match is exact: with Canvas the name decides again.
        QTest::newRow("canvas source") << "whatever.pdf" << "canvas" << K::canvas;
        QTest::newRow("canvas source, no name") << "" << "canvas" << K::canvas;
        QTest::newRow("canvas source is exact") << "a.pdf" << "Canvas" << K::pdf;
        QTest::newRow("other source") << "a.md" << "upload" << K::md;
        QTest::newRow("Korean name") << "보고서.HWP" << "" << K::unknown;
        QTest::newRow("Korean name, known") << "보고서.Docx" << "" << K::doc;
    }
    void fromFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, sourceType);
        QFETCH(K, kind);
        // Comparing names instead of enum values makes a failure print words such as pdf and ppt.
        QCOMPARE(FileTypeKnowledgeX::name(FileTypeKnowledgeX::fromFileName(name, sourceType)),
                 FileTypeKnowledgeX::name(kind));
    }

    // MIME keys match exactly. Nothing is lowered and no parameter is cut off, so both TEXT/PLAIN
    // and a type followed by a character set give unknown.
    void fromMimeType_data()
    {
        QTest::addColumn<QString>("mime");
        QTest::addColumn<K>("kind");
        QTest::newRow("text") << "text/plain" << K::txt;
        QTest::newRow("text in capitals") << "TEXT/PLAIN" << K::unknown;
        QTest::newRow("with a character set") << "text/plain; charset=utf-8" << K::unknown;
        // The two lookups need not agree: a .jpeg name gives jpeg, but image/jpeg gives jpg.
        QTest::newRow("jpeg") << "image/jpeg" << K::jpg;
        QTest::newRow("short jpg form") << "image/jpg" << K::unknown;
        QTest::newRow("word") << "application/vnd.openxmlformats-officedocument.wordprocessingml.document" << K::doc;
        QTest::newRow("haskell is lhs") << "text/x-haskell" << K::lhs;
        QTest::newRow("erlang") << "text/x-erlang" << K::erl;
        // Some keys are bare words and not MIME types. Here json is a key while application/json
        // is not, so replacing one with the other changes results.
        QTest::newRow("bare word key") << "json" << K::json;
        QTest::newRow("real json type") << "application/json" << K::unknown;
        QTest::newRow("powershell module") << "powershell" << K::psm1;
        QTest::newRow("empty") << "" << K::unknown;
    }
    void fromMimeType()
    {
        QFETCH(QString, mime);
        QFETCH(K, kind);
        QCOMPARE(FileTypeKnowledgeX::name(FileTypeKnowledgeX::fromMimeType(mime)), FileTypeKnowledgeX::name(kind));
    }

    // Kinds run from 0 to 130, which makes 131. Without canvas and unknown, 129 kinds need a key
    // of their own, and the other 7 of the 136 extensions are second spellings: docx, xlsx, pptx,
    // markdown, mjs, cjs and pyw. Adding or removing a key means changing the counts here too.
    void tablesAreComplete()
    {
        QCOMPARE(FileTypeKnowledgeX::extensionTable().size(), 136);
        QCOMPARE(FileTypeKnowledgeX::mimeTable().size(), 113);
        // Every key is lower case, and every kind but canvas and unknown has
        // its own name (or "7z") as a key.
        for (auto it = FileTypeKnowledgeX::extensionTable().cbegin(); it != FileTypeKnowledgeX::extensionTable().cend(); ++it)
            QCOMPARE(it.key(), it.key().toLower());
        // The loop needs unknown to be the last member and the values to have no gaps. A new kind
        // placed before unknown is covered by itself, but shifts the 130 checked below.
        for (int i = 0; i <= int(K::unknown); ++i) {
            const auto kind = K(i);
            if (kind == K::canvas || kind == K::unknown)
                continue;
            const QString key = kind == K::sevenZ ? QStringLiteral("7z") : FileTypeKnowledgeX::name(kind);
            // The fallback is unknown, which the loop skips, so a missing key can never equal the
            // expected kind.
            QCOMPARE(FileTypeKnowledgeX::extensionTable().value(key, K::unknown), kind);
        }
        QCOMPARE(FileTypeKnowledgeX::name(K::unknown), QStringLiteral("unknown"));
        QCOMPARE(int(K::unknown), 130);
    }

    void icons_data()
    {
        QTest::addColumn<K>("kind");
        QTest::addColumn<QString>("path");
        QTest::newRow("jpg") << K::jpg << "assets/app/svg/image_icon.svg";
        QTest::newRow("jpeg") << K::jpeg << "assets/app/svg/image_icon.svg";
        QTest::newRow("heif") << K::heif << "assets/app/svg/image_icon.svg";
        QTest::newRow("ico is other") << K::ico << "assets/app/svg/other_icon.svg";
        QTest::newRow("pdf") << K::pdf << "assets/app/svg/pdf_icon.svg";
        QTest::newRow("doc") << K::doc << "assets/app/svg/docx_icon.svg";
        QTest::newRow("ppt") << K::ppt << "assets/app/svg/ppt_icon.svg";
        QTest::newRow("csv is a sheet") << K::csv << "assets/app/svg/xlsx_icon.svg";
        QTest::newRow("txt") << K::txt << "assets/app/svg/txt_icon.svg";
        QTest::newRow("md") << K::md << "assets/app/svg/markdown_icon.svg";
        QTest::newRow("mkv") << K::mkv << "assets/app/svg/video_icon.svg";
        QTest::newRow("aiff") << K::aiff << "assets/app/svg/audio_icon.svg";
        QTest::newRow("seven-zip") << K::sevenZ << "assets/app/svg/compressed_icon.svg";
        QTest::newRow("cpp is code") << K::cpp << "assets/app/svg/code_icon.svg";
        // Icon groups do not follow the language: cpp has the code icon, while cc and hxx get the
        // general one.
        QTest::newRow("cc is other") << K::cc << "assets/app/svg/other_icon.svg";
        QTest::newRow("hxx is other") << K::hxx << "assets/app/svg/other_icon.svg";
        QTest::newRow("htm is code") << K::htm << "assets/app/svg/code_icon.svg";
        QTest::newRow("env is code") << K::env << "assets/app/svg/code_icon.svg";
        QTest::newRow("makefile") << K::makefile << "assets/app/svg/other_icon.svg";
        QTest::newRow("unknown") << K::unknown << "assets/app/svg/other_icon.svg";
        QTest::newRow("canvas") << K::canvas << "assets/app/svg/file_icon.svg";
    }
    void icons()
    {
        QFETCH(K, kind);
        QFETCH(QString, path);
        QCOMPARE(FileTypeKnowledgeX::icon(kind).path, path);
        QVERIFY(!FileTypeKnowledgeX::icon(kind).url().isEmpty());
    }

    // The doubled width and halved height turn the default box into 64 by 16, so it is 32 by 32
    // design units, each side scaled on its own axis.
    void iconBoxFollowsDesignUnits()
    {
        SizeExtension &units = SizeExtension::instance();
        const QSizeF before = units.windowSize();
        units.setWindowSize(QSizeF(780, 422)); // W doubles, H halves

        const FileTypeIcon standard = FileTypeKnowledgeX::getIconWidget(K::pdf);
        QCOMPARE(standard.width, 64.0);
        QCOMPARE(standard.height, 16.0);
        QCOMPARE(standard.fit, AppAssets::BoxFit::Cover);
        QCOMPARE(standard.path(), QStringLiteral("assets/app/svg/pdf_icon.svg"));

        // Explicit sizes come height first, then width, and are taken as they are: 20 and 24 stay
        // unscaled although the window scale is still in force.
        const FileTypeIcon sized = FileTypeKnowledgeX::getIconWidget(K::pdf, 20.0, 24.0);
        QCOMPARE(sized.height, 20.0);
        QCOMPARE(sized.width, 24.0);

        const FileTypeIcon viewIcon = FileTypeIcons::ofFileName(QStringLiteral("Board"), QStringLiteral("canvas"));
        QCOMPARE(viewIcon.path(), QStringLiteral("assets/app/svg/file_icon.svg"));
        QCOMPARE(FileTypeIcons::ofMimeType(QStringLiteral("video/webm")).path(), QStringLiteral("assets/app/svg/video_icon.svg"));
        QVERIFY(FileTypeIcons::isMarkdown(QStringLiteral("README.MD")));
        QVERIFY(!FileTypeIcons::isMarkdown(QStringLiteral("README.txt")));
        // The instance outlives this test, so the earlier size goes back in for whatever runs
        // next.
        units.setWindowSize(before);
    }
};

// The class with Q_OBJECT is declared in a source file, so its generated .moc has to be included
// below it to be compiled.
KESTRUM_REGISTER_TEST(TestFileTypeKnowledge)
#include "tst_file_type_knowledge.moc"
