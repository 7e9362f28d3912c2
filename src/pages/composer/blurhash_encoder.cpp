/*
 * Turns a picture into a short BlurHash text: a cosine transform over linear light, its factors
 * quantised and written in base 83. blurhashOfImageBytes() decodes and shrinks before it calls
 * encodeBlurhash(), whose work grows with pixels times components. The text holds one digit for
 * the component counts, one for the largest factor, four for the average colour and two for each
 * further component.
 */
#include "pages/composer/blurhash_encoder.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace kestrum::composer {
namespace {

constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz#$%*+,-.:;=?@[]^_{|}~";

// Writes exactly `length` digits, highest first, padded with zeros. 100 in two digits is 1 and 17,
// so "1H".
void appendBase83(QString &out, int value, int length)
{
    for (int i = 1; i <= length; ++i) {
        int divisor = 1;
        for (int j = 0; j < length - i; ++j)
            divisor *= 83;
        out.append(QLatin1Char(kDigits[(value / divisor) % 83]));
    }
}

double toLinear(int channel)
{
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

int toSrgb(double value)
{
    const double v = std::clamp(value, 0.0, 1.0);
    const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return int(std::lround(s * 255));
}

// std::pow() of a negative base with a fractional exponent is NaN, so the sign is set aside and
// put back: -0.25 to the power 0.5 gives -0.5.
double signedPow(double value, double exponent)
{
    return std::copysign(std::pow(std::abs(value), exponent), value);
}

} // namespace

QString encodeBlurhash(const QImage &source, int xComponents, int yComponents)
{
    if (source.isNull() || xComponents < 1 || xComponents > 9 || yComponents < 1 || yComponents > 9)
        return {};
    // Format_RGB32 stores one QRgb per pixel, which the cast of the scan lines relies on.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width(), height = image.height();
    std::vector<std::array<double, 3>> factors;
    for (int j = 0; j < yComponents; ++j) {
        for (int i = 0; i < xComponents; ++i) {
            const double norm = (i == 0 && j == 0) ? 1 : 2;
            std::array<double, 3> sum{0, 0, 0};
            for (int y = 0; y < height; ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                const double cy = std::cos(std::numbers::pi * j * y / height);
                for (int x = 0; x < width; ++x) {
                    const double basis = std::cos(std::numbers::pi * i * x / width) * cy;
                    sum[0] += basis * toLinear(qRed(line[x]));
                    sum[1] += basis * toLinear(qGreen(line[x]));
                    sum[2] += basis * toLinear(qBlue(line[x]));
                }
            }
            const double scale = norm / (double(width) * height);
            factors.push_back({sum[0] * scale, sum[1] * scale, sum[2] * scale});
        }
    }

    QString hash;
    appendBase83(hash, (xComponents - 1) + (yComponents - 1) * 9, 1);
    double maximum = 1;
    if (factors.size() > 1) {
        double actual = 0;
        for (size_t k = 1; k < factors.size(); ++k)
            for (double c : factors[k])
                actual = std::max(actual, std::abs(c));
        // The factors are divided by the rounded maximum, the one a decoder can read back. An
        // `actual` of 0.5 gives 82 and a maximum of 83 / 166 = 0.5.
        const int quantised = std::clamp(int(std::floor(actual * 166 - 0.5)), 0, 82);
        maximum = (quantised + 1) / 166.0;
        appendBase83(hash, quantised, 1);
    } else {
        appendBase83(hash, 0, 1);
    }
    const auto &dc = factors.front();
    appendBase83(hash, (toSrgb(dc[0]) << 16) + (toSrgb(dc[1]) << 8) + toSrgb(dc[2]), 4);
    for (size_t k = 1; k < factors.size(); ++k) {
        const auto quant = [maximum](double v) {
            // Zero lands on 9, the middle; plus or minus `maximum` lands on 18 or 0.
            return std::clamp(int(std::floor(signedPow(v / maximum, 0.5) * 9 + 9.5)), 0, 18);
        };
        // At most 18 * 361 + 18 * 19 + 18 = 6858, which fits two digits (83 * 83 = 6889).
        appendBase83(hash, quant(factors[k][0]) * 19 * 19 + quant(factors[k][1]) * 19 + quant(factors[k][2]), 2);
    }
    return hash;
}

QString blurhashOfImageBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull() || image.width() <= 0)
        return {};
    // A very wide picture keeps one row: 4000 by 20 would round to 0.
    const int height = std::max(1, int(std::lround(32.0 * image.height() / image.width())));
    return encodeBlurhash(image.scaled(32, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 4, 3);
}

} // namespace kestrum::composer
