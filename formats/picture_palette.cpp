// The dominant colors of a picture: k-means in OKLab on a small copy of it.
#include "palette_formats.h"

#include "color_spaces.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <QScopeGuard>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Palettes {

namespace {

const QString tooBig = QStringLiteral("is a picture of more than 100 megapixels");
constexpr int clusters = 16;
// The copy the colors are found in: at most this many pixels along its longer side.
constexpr int sampleSide = 256;
constexpr int rounds = 24;

using Lab = std::array<float, 3>;

float distance2(const Lab &a, const Lab &b)
{
    const float dl = a[0] - b[0], da = a[1] - b[1], db = a[2] - b[2];
    return dl * dl + da * da + db * db;
}

// The pixels that show (alpha from one half), in OKLab: each pixel's color, by its place among
// the picture's distinct colors, and those colors.
struct Pixels
{
    std::vector<int> colorOf; // a pixel's color, in the pixels' order
    std::vector<Lab> colors;  // the distinct colors, in the order they first come
};

Pixels pixelsOf(const QImage &image)
{
    Pixels pixels;
    pixels.colorOf.reserve(size_t(image.width()) * size_t(image.height()));
    QHash<QRgb, int> seen;
    // Pixels side by side are often of one color: the last one's is looked up once.
    QRgb last = 0;
    int lastColor = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 128)
                continue;
            const QRgb rgb = line[x] | 0xff000000u; // opaque enough: taken as opaque
            if (rgb != last || lastColor < 0) {
                auto found = seen.find(rgb);
                if (found == seen.end()) {
                    const ColorSpaces::Coords lab = ColorSpaces::fromRgb(rgb, ColorSpaces::Space::Oklab);
                    found = seen.insert(rgb, int(pixels.colors.size()));
                    pixels.colors.push_back({float(lab[0]), float(lab[1]), float(lab[2])});
                }
                last = rgb;
                lastColor = *found;
            }
            pixels.colorOf.push_back(lastColor);
        }
    }
    return pixels;
}

// k-means++ seeding from a fixed seed, then Lloyd's rounds: the same pixels give the same
// centres. Gives each centre with the number of pixels nearest to it. Every pixel counts, in its
// order, as if each were a point of its own; the nearest centre is found once for each distinct
// color, as all pixels of a color have the same.
std::vector<std::pair<Lab, int>> clustered(const Pixels &pixels, int k)
{
    const std::vector<int> &colorOf = pixels.colorOf;
    const std::vector<Lab> &colors = pixels.colors;
    const size_t count = colorOf.size();
    QRandomGenerator random(0x5eed);
    std::vector<Lab> centres {colors[size_t(colorOf[random.bounded(quint32(count))])]};
    std::vector<float> nearest(colors.size(), std::numeric_limits<float>::max());
    while (int(centres.size()) < k) {
        for (size_t c = 0; c < colors.size(); ++c)
            nearest[c] = std::min(nearest[c], distance2(colors[c], centres.back()));
        double total = 0;
        for (size_t i = 0; i < count; ++i)
            total += nearest[size_t(colorOf[i])];
        if (total <= 0)
            break; // fewer distinct colors than clusters
        double pick = random.generateDouble() * total;
        size_t chosen = 0;
        for (; chosen + 1 < count; ++chosen) {
            pick -= nearest[size_t(colorOf[chosen])];
            if (pick <= 0)
                break;
        }
        centres.push_back(colors[size_t(colorOf[chosen])]);
    }
    std::vector<int> owner(colors.size(), -1);
    std::vector<int> counts(centres.size());
    for (int round = 0; round < rounds; ++round) {
        bool moved = false;
        for (size_t c = 0; c < colors.size(); ++c) {
            int best = 0;
            float bestDistance = distance2(colors[c], centres[0]);
            for (size_t n = 1; n < centres.size(); ++n) {
                const float d = distance2(colors[c], centres[n]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = int(n);
                }
            }
            moved = moved || owner[c] != best;
            owner[c] = best;
        }
        std::vector<std::array<double, 3>> sums(centres.size(), {0, 0, 0});
        std::fill(counts.begin(), counts.end(), 0);
        for (size_t i = 0; i < count; ++i) {
            const size_t color = size_t(colorOf[i]);
            const size_t best = size_t(owner[color]);
            ++counts[best];
            for (size_t j = 0; j < 3; ++j)
                sums[best][j] += colors[color][j];
        }
        for (size_t c = 0; c < centres.size(); ++c) {
            if (counts[c] > 0)
                centres[c] = {float(sums[c][0] / counts[c]), float(sums[c][1] / counts[c]), float(sums[c][2] / counts[c])};
        }
        if (!moved)
            break;
    }
    std::vector<std::pair<Lab, int>> result;
    for (size_t c = 0; c < centres.size(); ++c) {
        if (counts[c] > 0)
            result.push_back({centres[c], counts[c]});
    }
    // The largest share first; equal shares by lightness, so that the order is the same each time.
    std::stable_sort(result.begin(), result.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first[0] > b.first[0];
    });
    return result;
}

// While a picture is decoded, the decoders' own complaints (libpng's, Qt's) are not printed:
// what went wrong is said once, as the reader's refusal.
class QuietDecoders
{
public:
    QuietDecoders()
        : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {}))
    {
    }
    ~QuietDecoders() { qInstallMessageHandler(m_previous); }

private:
    QtMessageHandler m_previous;
};

// A PNG whose chunk claims more bytes than follow it is cut short or forged: libpng would
// allocate what the chunk claims (a gigabyte for a file of a hundred bytes) before it finds out.
bool pngChunksFit(QByteArrayView bytes)
{
    static constexpr char signature[] = "\x89PNG\r\n\x1a\n";
    if (!bytes.startsWith(QByteArrayView(signature, 8)))
        return true;
    qsizetype at = 8;
    while (at + 8 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes.data() + at);
        if (length > quint64(bytes.size() - at - 8))
            return false;
        at += 12 + qsizetype(length);
    }
    return true;
}

} // namespace

Imported readPicture(const QByteArray &bytes, const QString &name, qint64 maxPixels)
{
    Imported imported;
    // Up to maxPixels of 32 bits decode (Qt's own limit would stop 100 megapixels at 64), and no
    // more: the limit is the decoders' while this reads.
    const int limitMegabytes = int(maxPixels * 4 / (1 << 20)) + 16;
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(limitMegabytes);
    const auto restore = qScopeGuard([previousLimit] { QImageReader::setAllocationLimit(previousLimit); });
    if (!pngChunksFit(bytes)) {
        imported.refusal = QStringLiteral("is not a picture that can be read");
        return imported;
    }
    const QuietDecoders quiet;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maxPixels) {
        imported.refusal = tooBig;
        return imported;
    }
    // Formats that can decode straight to a smaller size (JPEG) do so.
    if (size.isValid() && std::max(size.width(), size.height()) > 2 * sampleSide && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(size.scaled(2 * sampleSide, 2 * sampleSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull()) {
        imported.refusal = QStringLiteral("is not a picture that can be read");
        return imported;
    }
    if (qint64(image.width()) * image.height() > maxPixels) {
        imported.refusal = tooBig;
        return imported;
    }
    // Every n-th pixel of every n-th row: colors that are in the picture, none blended.
    if (std::max(image.width(), image.height()) > sampleSide)
        image = image.scaled(QSize(sampleSide, sampleSide), Qt::KeepAspectRatio, Qt::FastTransformation);
    image = image.convertToFormat(QImage::Format_ARGB32);
    const Pixels pixels = pixelsOf(image);
    if (pixels.colorOf.empty())
        return imported; // nothing shows: no colors
    for (const auto &[centre, count] : clustered(pixels, clusters)) {
        const QRgb color = ColorSpaces::rgbOfLinear(ColorSpaces::linearOfOklab({centre[0], centre[1], centre[2]}));
        const double share = 100.0 * count / double(pixels.colorOf.size());
        const QString percent = share < 0.5 ? QStringLiteral("< 1 %") : QString::number(std::lround(share)) + QStringLiteral(" %");
        // As every reader's descriptions: one line, printable, whatever the file's name holds.
        imported.lines.append(colorLineOf(color, QStringLiteral("from ") + name + QStringLiteral(", ") + percent));
    }
    return imported;
}

} // namespace Palettes
