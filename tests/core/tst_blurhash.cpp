/*
 * Checks the blurhash decoder with hashes put together digit by digit and with one complete
 * sample. The helpers write the fields in the order the decoder reads them: a size flag, the
 * strongest component, the average colour in four digits, then two digits for each further
 * component. Bad input must give an empty optional instead of a picture.
 */
#include "core/blurhash.h"
#include "harness/test_registry.h"

#include <QTest>

using namespace kestrum;

namespace {

// Writes value in base 83, filling from the right and padding with zeros: base83(100, 2) puts 100
// % 83 = 17, "H", last and 1 before it, giving "1H". The value must not be negative, and digits
// beyond length are dropped.
QString base83(int value, int length)
{
    // A digit's value is its position here, so the order of the characters is part of the format.
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz#$%*+,-.:;=?@[]^_{|}~";
    QString text(length, u'0');
    for (int i = length - 1; i >= 0; --i) {
        text[i] = QLatin1Char(digits[value % 83]);
        value /= 83;
    }
    return text;
}

// A hash of one colour: a 1 x 1 grid holding only the average.
QString solid(QRgb colour)
{
    return base83(0, 1) + base83(0, 1) + base83(int(colour & 0xFFFFFF), 4);
}

} // namespace

class TestBlurHash : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void solidColoursComeBackExactly_data()
    {
        QTest::addColumn<uint>("colour");
        QTest::newRow("black") << 0x000000u;
        QTest::newRow("white") << 0xFFFFFFu;
        QTest::newRow("red") << 0xFF0000u;
        QTest::newRow("grey-blue") << 0x5A6B7Cu;
    }
    void solidColoursComeBackExactly()
    {
        QFETCH(uint, colour);
        const std::optional<QImage> image = blurhash::decode(solid(colour), 8, 5);
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(8, 5));
        // The alpha byte is masked off, since the column holds only red, green and blue.
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 8; ++x)
                QCOMPARE(image->pixel(x, y) & 0xFFFFFF, colour);
        }
    }

    // Size flag 1 means (2 - 1) + (1 - 1) * 9, two components across and one down. The last field
    // packs three base-19 digits, red 18, green 9 and blue 9, where 9 is the middle and stands for
    // zero. Only red varies, along a cosine that falls from left to right, so green must stay
    // equal.
    void aHorizontalComponentShadesLeftToRight()
    {
        // 2 x 1 grid: mid grey with the strongest positive red component.
        const QString hash = base83(1, 1) + base83(82, 1) + base83(0x808080, 4) + base83(18 * 19 * 19 + 9 * 19 + 9, 2);
        const std::optional<QImage> image = blurhash::decode(hash, 16, 4);
        QVERIFY(image);
        const QColor left = image->pixelColor(0, 2), right = image->pixelColor(15, 2);
        QVERIFY2(left.red() > right.red(), qPrintable(QString::number(left.red()) + u' ' + QString::number(right.red())));
        QCOMPARE(left.green(), right.green());
        // More punch, more contrast.
        const std::optional<QImage> punched = blurhash::decode(hash, 16, 4, 2.0);
        // Equality is allowed because a channel that has reached its upper limit cannot grow
        // further.
        QVERIFY(punched->pixelColor(0, 2).red() >= left.red());
    }

    void aKnownHashDecodesToItsGrid()
    {
        const QString hash = u"LEHV6nWB2yk8pyo0adR*.7kCMdnj"_qs;
        const std::optional<blurhash::Components> grid = blurhash::componentsOf(hash);
        QVERIFY(grid);
        // The first digit "L" is 21: 21 % 9 + 1 = 4 across and 21 / 9 + 1 = 3 down. The length
        // agrees, 4 + 2 * 4 * 3 = 28.
        QCOMPARE(grid->x, 4);
        QCOMPARE(grid->y, 3);
        const std::optional<QImage> image = blurhash::decode(hash, 32, 32);
        QVERIFY(image);
        // The same hash always draws the same picture.
        QCOMPARE(*blurhash::decode(hash, 32, 32), *image);
    }

    void malformedHashesDrawNothing_data()
    {
        QTest::addColumn<QString>("hash");
        QTest::addColumn<int>("side");
        QTest::addColumn<double>("punch");
        const QString good = u"LEHV6nWB2yk8pyo0adR*.7kCMdnj"_qs;
        QTest::newRow("empty") << QString() << 32 << 1.0;
        QTest::newRow("too short") << u"00000"_qs << 32 << 1.0;
        QTest::newRow("one character missing") << good.chopped(1) << 32 << 1.0;
        QTest::newRow("one character extra") << good + u'0' << 32 << 1.0;
        // The replacement keeps the length right, so only the check of the digits can refuse this
        // row.
        QTest::newRow("not a digit") << QString(good).replace(5, 1, u'!') << 32 << 1.0;
        QTest::newRow("outside ASCII") << QString(good).replace(5, 1, u'é') << 32 << 1.0;
        // "~" is 82, while the largest grid, 9 x 9, has the flag 8 + 8 * 9 = 80.
        QTest::newRow("size flag past the grid") << u"~"_qs + QString(4 + 2 * 81 * 1, u'0') << 32 << 1.0;
        // Four digits reach 83^4 - 1 = 47458320, well past the largest colour, 16777215.
        QTest::newRow("average past 24 bits") << u"00~~~~"_qs << 32 << 1.0;
        QTest::newRow("no width") << good << 0 << 1.0;
        QTest::newRow("too large") << good << blurhash::kMaxSide + 1 << 1.0;
        QTest::newRow("no punch") << good << 32 << 0.0;
        QTest::newRow("endless punch") << good << 32 << qInf();
    }
    void malformedHashesDrawNothing()
    {
        QFETCH(QString, hash);
        QFETCH(int, side);
        QFETCH(double, punch);
        QVERIFY(!blurhash::decode(hash, side, side, punch));
    }
};

KESTRUM_REGISTER_TEST(TestBlurHash)
#include "tst_blurhash.moc"
