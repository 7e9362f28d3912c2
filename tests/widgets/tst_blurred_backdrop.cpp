// The backdrop's blur: a Gaussian of the given sigma in both directions,
// which keeps what it spreads (an edge's light), spreads it as far as the
// sigma says, and leaves a picture alone for a sigma of 0.

#include "harness/test_registry.h"
#include "widgets/commons/blurred_backdrop.h"

#include <QImage>
#include <QTest>

#include <cmath>

using namespace kestrum;

class TestBlurredBackdrop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void spreadsAnEdgeAsTheSigmaSays_data()
    {
        QTest::addColumn<qreal>("sigma");
        QTest::newRow("sigma 1") << 1.0;
        QTest::newRow("sigma 2.5") << 2.5;
        QTest::newRow("sigma 4") << 4.0;
    }
    void spreadsAnEdgeAsTheSigmaSays()
    {
        QFETCH(qreal, sigma);
        // A step: opaque white on the left half, nothing on the right.
        QImage step(81, 9, QImage::Format_ARGB32_Premultiplied);
        step.fill(Qt::transparent);
        for (int y = 0; y < step.height(); ++y)
            for (int x = 0; x < 40; ++x)
                step.setPixel(x, y, qRgba(255, 255, 255, 255));
        const QImage blurred = BlurredBackdrop::gaussianBlur(step, sigma);
        QCOMPARE(blurred.size(), step.size());
        // Across the edge the light falls off as the Gaussian's integral
        // does, and the row keeps all of it.
        double row = 0;
        for (int x = 0; x < blurred.width(); ++x) {
            const double distance = x - 39.5;
            const double expected = 255 * 0.5 * std::erfc(distance / (sigma * std::sqrt(2.0)));
            const int alpha = qAlpha(blurred.pixel(x, 4));
            QVERIFY2(std::abs(alpha - expected) <= 4, qPrintable(QStringLiteral("%1: %2 for %3").arg(x).arg(alpha).arg(expected)));
            row += alpha;
        }
        QVERIFY2(std::abs(row - 40 * 255) <= 0.01 * 40 * 255, qPrintable(QString::number(row)));
        // The same down every column: the blur is the same in both directions.
        QCOMPARE(blurred.pixel(40, 0), blurred.pixel(40, 8));
    }
    void noSigmaNoBlur()
    {
        QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        image.setPixel(1, 1, qRgba(0, 0, 255, 255));
        QCOMPARE(BlurredBackdrop::gaussianBlur(image, 0), image);
    }
};

KESTRUM_REGISTER_TEST(TestBlurredBackdrop)
#include "tst_blurred_backdrop.moc"
