#pragma once

// The size and line height of an answer's text by block kind, as the agent
// style sheet sets them: for estimating heights without the style sheet's
// own types (AnswerLooks::textStyle holds the whole style).

#include <QtGlobal>

class QString;

namespace kestrum {

struct AnswerTextMetrics {
    qreal fontSize = 16;
    // A multiple of the size; 0: the font's own line spacing.
    qreal lineHeight = 0;
};

AnswerTextMetrics answerTextMetrics(const QString &kind, int level);

} // namespace kestrum
