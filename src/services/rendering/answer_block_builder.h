#pragma once

// Markdown (GitHub dialect, raw HTML shown as text, LaTeX maths spans) into
// the top-level blocks of an answer. A pure function of its input, cheap
// enough to run on every reveal tick of a streaming answer: the view diffs
// the result against the rows it shows (AnswerBlockModel).
//
// What the blocks may hold:
// - links only to http, https and mailto addresses; any other link shows its
//   words without a link;
// - citation links "[N](citation://…)" as badges: an image "image://badge/N"
//   inside a link "citation:<key>", the key naming the badge within the
//   answer ("N_<ordinal>"), its record in AnswerBlock::citations;
// - pictures only from http and https addresses, as picture blocks when they
//   stand alone in a paragraph; any other picture shows its alternative
//   text. Whether a picture block loads, waits for a click or never loads is
//   the view's PictureSourcePolicy's to say;
// - a long paragraph as several blocks, each of about kParagraphPieceChars
//   and after the first one `continued`: a view shows them as one paragraph
//   (each piece's words running on from the last line of the one before),
//   and while the paragraph grows only its last piece changes, so a tick of
//   a long answer lays out what it adds. Where a piece ends follows from
//   the text before it alone.

#include "services/rendering/answer_block.h"

#include <QList>
#include <QMap>
#include <QStringView>

namespace kestrum::rendering {

struct BuildOptions {
    // Assistant answers join single line breaks into one line; the user's
    // own messages keep them.
    bool keepLineBreaks = false;
    // Height of a citation badge in logical pixels (about 0.9 of the text).
    int badgeHeight = 15;
    // Labels of the answer's sources by citation number: a citation of a
    // number with a label shows as a chip with that label instead of a
    // numbered badge ("[n](#cite-n)" links are such citations).
    QMap<QString, QString> citationLabels;
};

// The width of the chip that shows `label`: its 11 px text and 8 px of
// room on each side, at most 140.
int citationChipWidth(const QString &label);

// About how many characters of a paragraph one block holds before the
// paragraph is cut (at the next sentence's end).
inline constexpr qsizetype kParagraphPieceChars = 1000;

class AnswerBlockBuilder {
public:
    explicit AnswerBlockBuilder(BuildOptions options = {}) : m_options(options) {}

    // Appends the blocks of `markdown` to `out`. Badge keys continue from
    // earlier calls of this builder, so one message built piece by piece
    // (text around canvases) keeps one numbering.
    void build(QStringView markdown, QList<AnswerBlock> &out);
    QList<AnswerBlock> build(QStringView markdown)
    {
        QList<AnswerBlock> out;
        build(markdown, out);
        return out;
    }

    // How many badges were written so far (their keys' next ordinal).
    int badgeCount() const { return m_badges; }
    void setBadgeCount(int count) { m_badges = count; }
    const BuildOptions &options() const { return m_options; }

private:
    BuildOptions m_options;
    int m_badges = 0;
};

// Only http, https and mailto addresses are opened from answer content.
bool isOpenableLink(QStringView url);
// Only http and https pictures become picture blocks.
bool isLoadablePicture(QStringView url);

} // namespace kestrum::rendering
