#pragma once

// The table of a phone walk: each row a tab of the bar, the steps a person
// takes from it (see PhoneWalk::step) and an item of what the last one
// opens. Every walk checks the keyboard's place after each step and the
// tree of what opened (PhoneWalk::walk).

#include "harness/accessible_tree.h"
#include "phone_walk.h"

#include <QDebug>
#include <QString>
#include <QStringList>
#include <QTest>

namespace kestrum::testing {

inline void walkColumns()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
}

inline void walkRow(const char *tag, int tab, const QStringList &steps, const char *shown)
{
    QTest::newRow(tag) << tab << steps << QString::fromLatin1(shown);
}

// Walks the current row, with `options` for the app (the phone layout
// always).
inline void walkTheRow(SignedInApp::Options options = {})
{
    QFETCH(int, tab);
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    PhoneWalk app(std::move(options));
    QString report;
    const QString fault = app.walk(tab, steps, shown, &report);
    qInfo().noquote() << QTest::currentDataTag() << ':' << report;
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

} // namespace kestrum::testing
