// File kinds from the name alone.

#include "harness/test_registry.h"
#include "services/file_preview/file_kinds.h"

#include <QTest>

using namespace kestrum::preview;

// Checks three answers drawn from a file name alone: its category, whether it is a native preview
// image, and which kind of preview shows it. One table of names feeds all three, so each row
// states how the answers fit together. No file is opened, so the names need not exist.
class TestFileKinds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("native");
        QTest::addColumn<int>("kind");
        // The enums go into the table as int, and kinds() casts the results the same way before
        // comparing. The empty name gets a readable row title.
        auto row = [](const char *name, FileTypeCategory category, bool native, PreviewKind kind) {
            QTest::newRow(*name ? name : "empty") << QString::fromUtf8(name) << int(category) << native << int(kind);
        };
        row("Report.PDF", FileTypeCategory::Pdf, false, PreviewKind::WebviewDocument);
        row("photo.JPG", FileTypeCategory::Image, true, PreviewKind::Image);
        // Being an image is not enough for the image preview: bmp has the same category as jpg but
        // is not native, so it goes to the web view.
        row("scan.bmp", FileTypeCategory::Image, false, PreviewKind::WebviewDocument);
        // Only the last extension counts, gz and not tar.
        row("archive.tar.gz", FileTypeCategory::Compressed, false, PreviewKind::Unsupported);
        row("invite.ics", FileTypeCategory::Other, false, PreviewKind::Unsupported);
        row("Makefile", FileTypeCategory::Other, false, PreviewKind::Unsupported);
        // A name without a dot is itself looked up as an extension, so "md" is Markdown while
        // "Makefile" matches nothing.
        row("md", FileTypeCategory::Markdown, false, PreviewKind::WebviewDocument);
        row("", FileTypeCategory::Other, false, PreviewKind::Unsupported);
        // The text after the final dot is empty, which leaves the file without a known type.
        row("notes.", FileTypeCategory::Other, false, PreviewKind::Unsupported);
        row("deck.pptx", FileTypeCategory::Document, false, PreviewKind::WebviewDocument);
        row("sheet.csv", FileTypeCategory::Spreadsheet, false, PreviewKind::WebviewDocument);
        row("main.cpp", FileTypeCategory::Code, false, PreviewKind::Code);
        row("clip.MOV", FileTypeCategory::Video, false, PreviewKind::Video);
        row("song.m4a", FileTypeCategory::Audio, false, PreviewKind::Audio);
        row("readme.txt", FileTypeCategory::Text, false, PreviewKind::WebviewDocument);
        row("icon.svg", FileTypeCategory::Image, true, PreviewKind::Image);
    }
    void kinds()
    {
        QFETCH(QString, name);
        QFETCH(int, category);
        QFETCH(bool, native);
        QFETCH(int, kind);
        QCOMPARE(int(getFileTypeCategory(name)), category);
        QCOMPARE(isNativePreviewImage(name), native);
        QCOMPARE(int(resolvePreviewKind(name)), kind);
    }
};

KESTRUM_REGISTER_TEST(TestFileKinds)
#include "tst_file_kinds.moc"
