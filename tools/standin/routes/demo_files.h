#pragma once

// Files with real contents for the demo, made in memory: the drive's files
// open in every viewer of the preview, and so do the stored documents that
// answers cite. The stand-in program adds them at start (addDemoFiles);
// tests that want them call it too.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kestrum::standin {

class Server;

namespace demo_files {

// One sheet of a workbook: its name and its rows (a cell that reads as a
// number is stored as one; the first row is the header, in bold).
struct Sheet {
    QString name;
    QList<QStringList> rows;
};
// One slide: a title and its points.
struct Slide {
    QString title;
    QStringList points;
};

// An XLSX workbook of the sheets, in order.
QByteArray workbook(const QList<Sheet> &sheets);
// A PPTX presentation (16:9) of the slides, in order.
QByteArray presentation(const QList<Slide> &slides);
// A PNG picture of shapes in colours of the name's own.
QByteArray picture(const QString &name);
// A WAV clip (16-bit mono) of a short three-note chime.
QByteArray chime();
// An AVI clip of uncompressed frames: six seconds of a bar sweeping over
// colour bands, silent or with the chime as its sound.
enum class ClipSound { None, Chime };
QByteArray clip(ClipSound sound = ClipSound::None);

// A file of the kind the name's extension says, about `title` (PDF, Office
// files, pictures, sound and video, text, markdown, CSV, code, archives,
// mail); empty for a kind it does not make.
QByteArray fileFor(const QString &fileName, const QString &title);

// The folder "Team library" of the first workspace's drive with one file of
// each kind the preview shows (a leave policy, a budget workbook, a launch
// deck, a handbook PDF, an office map, a chime, a teaser clip, code,
// markdown, CSV, and old minutes in the binary Word format that is offered
// for download only), each stored in the storage at its storage path; then a
// file of its kind for every other file of every drive that has none yet,
// so that each one previews.
void addDemoFiles(Server &server);

// A few items of another member of the first workspace (Daniel's) shared
// with its demo person (Minji): three files and a folder she edits, which
// she may remove from her list, and a file she only views, which she may
// not. Call it after addDemoFiles, so that the files have contents.
void addDemoSharedItems(Server &server);

} // namespace demo_files
} // namespace kestrum::standin
