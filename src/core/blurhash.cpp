/*
 * Turns a short base-83 text into a small picture, and a picture into such a text. Both ways work
 * in linear light on a grid of cosine coefficients kept row by row, the constant colour first. The
 * text holds one digit for the grid, one for the largest coefficient, four for the constant colour
 * and two for each further coefficient. decode() lets componentsOf() settle the length before it
 * cuts out these fields; encode() computes all coefficients before writing, because the largest
 * sets the scale of the others.
 */
#include "core/blurhash.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace kestrum::blurhash {

namespace {

constexpr std::string_view kDigits =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz#$%*+,-.:;=?@[]^_{|}~";

// The value of one base-83 digit, or -1.
int digitValue(QChar c)
{
    // Built on the first call; characters that are not digits stay at -1, and codes from 128 up
    // are refused before they could index past the end.
    static const std::array<int, 128> table = [] {
        std::array<int, 128> values{};
        values.fill(-1);
        for (size_t i = 0; i < kDigits.size(); ++i)
            values[size_t(kDigits[i])] = int(i);
        return values;
    }();
    const char16_t code = c.unicode();
    return code < 128 ? table[code] : -1;
}

// The number written by `text`, or -1 when a character is not a digit.
qint64 decode83(QStringView text)
{
    qint64 value = 0;
    for (QChar c : text) {
        const int digit = digitValue(c);
        if (digit < 0)
            return -1;
        value = value * 83 + digit;
    }
    return value;
}

double srgbToLinear(int value)
{
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

int linearToSrgb(double value)
{
    // A sum of cosines can overshoot, so it is cut to 0 .. 1 first; the result then fits a colour
    // byte.
    const double v = std::clamp(value, 0.0, 1.0);
    const double srgb = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return int(std::lround(srgb * 255));
}

// Appends `value` as `length` base-83 digits.
void append83(QString &out, int value, int length)
{
    // Highest digit first: 100 in two digits gives 100 / 83 = 1, then 100 % 83 = 17. A value too
    // large for the length would lose its upper digits.
    for (int i = 1; i <= length; ++i) {
        int divisor = 1;
        for (int j = 0; j < length - i; ++j)
            divisor *= 83;
        out.append(QLatin1Char(kDigits[size_t((value / divisor) % 83)]));
    }
}

// Squares the size but keeps the sign: -0.5 gives -0.25. The quantising in encode() takes the
// matching root.
double signedSquare(double value)
{
    return std::copysign(value * value, value);
}

} // namespace

std::optional<Components> componentsOf(QStringView hash)
{
    if (hash.size() < 6)
        return std::nullopt;
    const int flag = digitValue(hash.at(0));
    if (flag < 0)
        return std::nullopt;
    // A flag of 21 means 21 % 9 + 1 = 4 columns and 21 / 9 + 1 = 3 rows, so 4 + 2 * 12 = 28
    // characters. The highest digit, 82, would give ten rows, hence the check on y.
    const Components components{flag % 9 + 1, flag / 9 + 1};
    if (components.y > 9 || hash.size() != 4 + 2 * components.x * components.y)
        return std::nullopt;
    return components;
}

std::optional<QImage> decode(QStringView hash, int width, int height, double punch)
{
    const std::optional<Components> grid = componentsOf(hash);
    if (!grid || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || !std::isfinite(punch)
        || punch <= 0)
        return std::nullopt;
    const qint64 quantisedMax = decode83(hash.mid(1, 1));
    if (quantisedMax < 0)
        return std::nullopt;
    const double maxValue = double(quantisedMax + 1) / 166 * punch;

    const int count = grid->x * grid->y;
    std::vector<std::array<double, 3>> colours(static_cast<size_t>(count));
    const qint64 dc = decode83(hash.mid(2, 4));
    // Four digits reach 47458320, more than three colour bytes can hold, so the excess is refused
    // here.
    if (dc < 0 || dc > 0xFFFFFF)
        return std::nullopt;
    colours[0] = {srgbToLinear(int(dc >> 16)), srgbToLinear(int((dc >> 8) & 255)), srgbToLinear(int(dc & 255))};
    for (int i = 1; i < count; ++i) {
        const qint64 ac = decode83(hash.mid(4 + 2 * i, 2));
        // Two digits reach 6888, but three levels of 0 .. 18 end at 6858.
        if (ac < 0 || ac >= 19 * 19 * 19)
            return std::nullopt;
        // Level 9 is zero, and 0 and 18 are the extremes: level 4 gives -(5/9) squared, about
        // -0.31 times maxValue.
        const auto channel = [maxValue](qint64 quantised) { return signedSquare((double(quantised) - 9) / 9) * maxValue; };
        colours[size_t(i)] = {channel(ac / (19 * 19)), channel((ac / 19) % 19), channel(ac % 19)};
    }

    // The cosines of every column and row, computed once.
    std::vector<double> cosX(size_t(width * grid->x));
    std::vector<double> cosY(size_t(height * grid->y));
    for (int x = 0; x < width; ++x) {
        for (int i = 0; i < grid->x; ++i)
            cosX[size_t(x * grid->x + i)] = std::cos(std::numbers::pi * x * i / width);
    }
    for (int y = 0; y < height; ++y) {
        for (int j = 0; j < grid->y; ++j)
            cosY[size_t(y * grid->y + j)] = std::cos(std::numbers::pi * y * j / height);
    }

    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            double r = 0, g = 0, b = 0;
            for (int j = 0; j < grid->y; ++j) {
                const double cy = cosY[size_t(y * grid->y + j)];
                for (int i = 0; i < grid->x; ++i) {
                    const double basis = cosX[size_t(x * grid->x + i)] * cy;
                    const auto &c = colours[size_t(j * grid->x + i)];
                    r += c[0] * basis;
                    g += c[1] * basis;
                    b += c[2] * basis;
                }
            }
            line[x] = qRgb(linearToSrgb(r), linearToSrgb(g), linearToSrgb(b));
        }
    }
    return image;
}

QString encode(const QImage &source, int xComponents, int yComponents)
{
    if (source.isNull() || xComponents < 1 || xComponents > 9 || yComponents < 1 || yComponents > 9)
        return {};
    // Gives 32-bit pixels whatever the source's format, so that the lines below can be read as
    // QRgb.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width(), height = image.height();
    std::vector<std::array<double, 3>> factors;
    for (int j = 0; j < yComponents; ++j) {
        for (int i = 0; i < xComponents; ++i) {
            // The constant term is the plain mean of the picture; the others count double. Every
            // component reads the whole picture again, twelve times for a 4 by 3 grid.
            const double norm = (i == 0 && j == 0) ? 1 : 2;
            std::array<double, 3> sum{0, 0, 0};
            for (int y = 0; y < height; ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                const double cy = std::cos(std::numbers::pi * j * y / height);
                for (int x = 0; x < width; ++x) {
                    const double basis = std::cos(std::numbers::pi * i * x / width) * cy;
                    sum[0] += basis * srgbToLinear(qRed(line[x]));
                    sum[1] += basis * srgbToLinear(qGreen(line[x]));
                    sum[2] += basis * srgbToLinear(qBlue(line[x]));
                }
            }
            const double scale = norm / (double(width) * height);
            factors.push_back({sum[0] * scale, sum[1] * scale, sum[2] * scale});
        }
    }

    QString hash;
    append83(hash, (xComponents - 1) + (yComponents - 1) * 9, 1);
    double maximum = 1;
    if (factors.size() > 1) {
        double actual = 0;
        for (size_t k = 1; k < factors.size(); ++k)
            for (double c : factors[k])
                actual = std::max(actual, std::abs(c));
        // The rounded maximum replaces the measured one, since decode() sees only the digit. 0.2
        // gives floor(32.7) = 32, which stands for 33 / 166, about 0.199.
        const int quantised = std::clamp(int(std::floor(actual * 166 - 0.5)), 0, 82);
        maximum = (quantised + 1) / 166.0;
        append83(hash, quantised, 1);
    } else {
        // The digit keeps its place even without further coefficients, as the constant colour is
        // read from the third character on.
        append83(hash, 0, 1);
    }
    const auto &dc = factors.front();
    append83(hash, (linearToSrgb(dc[0]) << 16) + (linearToSrgb(dc[1]) << 8) + linearToSrgb(dc[2]), 4);
    for (size_t k = 1; k < factors.size(); ++k) {
        const auto quant = [maximum](double v) {
            // Maps -maximum .. maximum to 0 .. 18 with zero at 9: a quarter of the maximum,
            // negative, gives floor(-4.5 + 9.5) = 5. The clamp catches coefficients slightly above
            // the rounded maximum.
            return std::clamp(int(std::floor(std::copysign(std::sqrt(std::abs(v / maximum)), v) * 9 + 9.5)), 0, 18);
        };
        append83(hash, quant(factors[k][0]) * 19 * 19 + quant(factors[k][1]) * 19 + quant(factors[k][2]), 2);
    }
    return hash;
}

} // namespace kestrum::blurhash
