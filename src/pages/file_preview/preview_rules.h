#pragma once

// The rules of the file preview that need no screen, on both layouts: which viewer a
// file gets from its name, the language its code is highlighted in, the
// text outline of a presentation and the name a saved copy takes.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kestrum::preview {

enum class PreviewViewer {
    Unsupported,
    Video,
    Audio,
    Image,
    Markdown,
    Text,
    Pdf,
    Docx,
    Sheet, // xlsx, xls
    Csv,
    SlideImages, // ready slide images of an exported presentation
    Presentation, // pptx: positioned slides, else the text outline
};

// The text after the last "." of `fileName`, lower-cased; empty without one.
QString previewExtension(const QString &fileName);

// The viewer for `fileName`; `hasSlideImages` when the caller handed ready
// slide images in.
PreviewViewer chooseViewer(const QString &fileName, bool hasSlideImages);

// The most bytes a preview downloads for `viewer`: what the viewer shows
// without holding the interface up (text is laid out whole, office files
// are unpacked in memory, a PDF or a clip is read from the disk as it is
// shown). A larger file is offered for download instead.
qint64 previewByteLimit(PreviewViewer viewer);

// The highlighter's language for a code file, empty for plain text.
QString codeLanguage(const QString &fileName);

// How the phone shows a file of the text viewer: an HTML file as the page
// it is, plain text as a page of text, anything else as code with line
// numbers.
enum class TextPresentation { Page, Plain, Code };
TextPresentation textPresentation(const QString &fileName);
// The label over a code file: "JavaScript", "Python", "Java", "C++",
// "HTML", "CSS", "JSON", "XML", else the extension upper-cased ("CODE"
// without one).
QString codeLanguageLabel(const QString &fileName);

// The name a copy of `fileName` is saved under in `folder`: its last path
// segment, made safe for the file system, and, when a file of that name is
// there already, " (2)", " (3)", ... before the extension. Never an existing
// file's name.
QString freeSaveName(const QString &folder, const QString &fileName);

// "Downloading... 46%" once the size is known (progress above 0), else
// "Preparing file...".
QString progressText(double progress);

// Line numbers "1" to the code's line count, one a line.
QString lineNumbers(const QString &code);

} // namespace kestrum::preview
