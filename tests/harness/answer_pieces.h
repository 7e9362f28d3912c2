#pragma once

// The pieces of a long answer paragraph a screen shows, looked at as one
// paragraph: each piece after the first starts with the last line of the
// piece before it, and its own first word stands on that line, after the
// words before the cut.

#include "harness/quick_items.h"

#include <QQuickItem>
#include <QQuickTextDocument>
#include <QRectF>
#include <QTest>
#include <QTextDocument>

namespace kestrum::testing {

// How many shown pieces under `root` go on along the last line of the piece
// before them; -1 when one of them starts its own words on a line of their own.
inline int piecesRunningOn(QQuickItem *root)
{
    int found = 0;
    for (QQuickItem *text : itemsNamed(root, QStringLiteral("answerText"))) {
        auto *quick = text->property("textDocument").value<QQuickTextDocument *>();
        const int own = quick && quick->textDocument()
            ? int(quick->textDocument()->property("kestrumPrefix").toString().size())
            : 0;
        if (own == 0 || !text->isVisible())
            continue;
        QRectF line;
        QRectF first;
        QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, line), Q_ARG(int, 0));
        QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, own));
        if (qAbs(first.y() - line.y()) > 1 || first.x() <= line.x())
            return -1;
        ++found;
    }
    return found;
}

// The rows of a long paragraph's test, by language: the locale and the
// sentence the paragraph repeats.
inline void addLongParagraphRows()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("en") << "en_US" << "The leave policy gives fifteen days a year, more with each year served. ";
    QTest::newRow("ko") << "ko_KR" << QString::fromUtf8("연차는 입사 첫해에 열다섯 날이 주어지고 근속 연수에 따라 늘어납니다. ");
}

} // namespace kestrum::testing
