// The voice waveform's bars: their width from the view's and the number of
// levels, the 3 high floor, the travelling ripple while listening, the
// clamp after it, and nothing for no level or no room.

#include "harness/test_registry.h"
#include "widgets/commons/voice_waveform.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace kestrum;

class TestVoiceWaveform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bars_data()
    {
        QTest::addColumn<QList<double>>("levels");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("phase");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<int>("count");
        QTest::addColumn<qreal>("width");
        // Heights of the first bars, in order.
        QTest::addColumn<QList<qreal>>("heights");

        const QList<double> silent(32, 0.0);
        const qreal ripple0 = (std::sin(0.0) + 1) * 0.06 * 25 + 3;
        const qreal ripple1 = (std::sin(2 * std::numbers::pi / 32) + 1) * 0.06 * 25 + 3;
        QTest::newRow("32 levels in 200") << silent << QSizeF(200, 28) << 0.0 << false << 32 << 3.34375
                                          << QList<qreal>{3, 3, 3};
        QTest::newRow("silent while listening ripples") << silent << QSizeF(200, 28) << 0.0 << true << 32 << 3.34375
                                                        << QList<qreal>{ripple0, ripple1};
        // A quarter of the pass on: bar 0 stands where bar 8 stood.
        QTest::newRow("the ripple travels") << silent << QSizeF(200, 28) << 0.25 << true << 32 << 3.34375
                                            << QList<qreal>{(std::sin(std::numbers::pi / 2) + 1) * 0.06 * 25 + 3};
        QTest::newRow("full stays full") << QList<double>{1.0, 1.0} << QSizeF(100, 28) << 0.0 << true << 2 << 48.5
                                         << QList<qreal>{28, 28};
        QTest::newRow("half a level") << QList<double>{0.5} << QSizeF(10, 23) << 0.0 << false << 1 << 10.0
                                      << QList<qreal>{13};
        QTest::newRow("too narrow") << silent << QSizeF(93, 28) << 0.0 << true << 0 << 0.0 << QList<qreal>{};
        QTest::newRow("no level") << QList<double>{} << QSizeF(200, 28) << 0.0 << true << 0 << 0.0 << QList<qreal>{};
    }
    void bars()
    {
        QFETCH(QList<double>, levels);
        QFETCH(QSizeF, size);
        QFETCH(qreal, phase);
        QFETCH(bool, listening);
        QFETCH(int, count);
        QFETCH(qreal, width);
        QFETCH(QList<qreal>, heights);
        const QList<QRectF> bars = VoiceWaveform::bars(levels, size, phase, listening);
        QCOMPARE(bars.size(), count);
        for (qsizetype i = 0; i < bars.size(); ++i) {
            QCOMPARE(bars.at(i).width(), width);
            QCOMPARE(bars.at(i).left(), qreal(i) * (width + 3));
            // Centred on the middle line.
            QCOMPARE(bars.at(i).center().y(), size.height() / 2);
        }
        for (qsizetype i = 0; i < heights.size(); ++i)
            QCOMPARE(bars.at(i).height(), heights.at(i));
    }
};

KESTRUM_REGISTER_TEST(TestVoiceWaveform)
#include "tst_voice_waveform.moc"
