#pragma once

// One message text (the service's answer mark-up) into its blocks: canvases
// are split off first, every text part goes through the mark-up conversion
// and the markdown builder. Run again on every reveal tick while the answer
// streams; AnswerBlockModel turns two results into row changes.

#include "services/rendering/answer_block.h"

#include <QList>
#include <QMap>
#include <QString>

namespace kestrum::rendering {

struct RenderOptions {
    bool streaming = false;
    // The user's own messages keep single line breaks.
    bool keepLineBreaks = false;
    int badgeHeight = 15;
    // The title of a canvas without one (the localized "Untitled").
    QString untitled = QStringLiteral("Untitled");
    // An agent answer's citations: a bare "[N]" stays text, and a citation
    // of a number in `citationLabels` (a "[N](#cite-N)" link, or a citation
    // link) shows as a chip with its label.
    bool labelledCitations = false;
    QMap<QString, QString> citationLabels;
};

// The blocks of the last rendering of one streaming message, by piece of
// its text, so the next tick of a growing answer converts and parses only
// what changed. The text is cut before a line that starts a new top-level
// block after a blank line and cannot continue the one before (not
// indented, no list marker, not in a code fence, no mark-up element open
// across it); a cut is kept only when both parts convert and parse alone
// exactly as within the whole. A long paragraph of plain words (no mark-up,
// no line break) is cut too, where the block builder cuts it into pieces:
// its words before the cut cannot bind to anything after it, so a tick of
// a long paragraph converts and parses only its last piece.
struct RenderCache {
    struct Piece {
        // The piece of the message text and its markdown.
        QString source;
        QString markdown;
        QList<AnswerBlock> blocks;
        int badges = 0;
        // The piece starts inside a long paragraph, where the block builder
        // cut the paragraph: its first block continues the piece before.
        bool continuesParagraph = false;
    };
    QList<Piece> pieces;
    // The last text rendered when it held no canvas: a text that goes on
    // from it is searched for a canvas only past it.
    QString withoutCanvas;
    // The last text rendered, where its last line starts and how many fence
    // lines come before that line: a text that goes on from it is read for
    // fences from there.
    // The last text rendered when it held no reference definition.
    QString withoutReference;
    QString fencesText;
    qsizetype fencesLineStart = 0;
    int fencesBefore = 0;
    bool keepLineBreaks = false;
    int badgeHeight = 0;
    bool labelledCitations = false;
    QMap<QString, QString> citationLabels;
};

// Where `text` may be cut into pieces that convert and parse alone: the
// start of every piece from `from` on (the first is `from`, which must
// start a piece itself). One piece when a link reference definition
// ("[x]: …") after `from` could tie pieces together (the text before
// `from` holds none).
QList<qsizetype> pieceStarts(QStringView text, qsizetype from = 0);
// Whether a line starting with `first` may continue the block before it
// (after the mark-up conversion).
bool mayContinueBlock(QChar first);

QList<AnswerBlock> renderAnswer(const QString &text, const RenderOptions &options, RenderCache *cache = nullptr);
// As renderAnswer with a cache, without the blocks the rendering takes as
// they were from the last one with `cache`: returns the blocks after the
// first `kept`, which are the first `kept` blocks of that last rendering.
// A tick of a long answer then copies only its end's blocks. A finished
// text (not `streaming`) takes the pieces of the stream before it the same
// way, so the end of a stream renders only its last piece again; with no
// pieces to take it is rendered whole, as renderAnswer does.
QList<AnswerBlock> renderAnswerEnd(const QString &text, const RenderOptions &options, RenderCache &cache,
                                   qsizetype &kept);

// While an answer streams, a citation still being written at its end ("[",
// "[12", "[12]", "[12](citation://?ti") is held back until it is complete,
// so no half-typed bracket flashes before it turns into a badge.
QString withoutPartialCitation(const QString &text);
// A code fence still open at the end of an answer is closed, so the code
// being written, or the code of an answer stopped halfway, shows as code
// (the mark-up conversion would drop the unpaired fence and show it as
// prose).
QString withOpenFenceClosed(const QString &text);

} // namespace kestrum::rendering
