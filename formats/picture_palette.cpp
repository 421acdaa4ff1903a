// The dominant colors of a picture: k-means in OKLab on a sample of its own pixels.
#include "palette_formats.h"

#include "color_spaces.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QCoreApplication>
#include <QImageReader>
#include <QtEndian>
#include <QScopeGuard>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>
#include <atomic>
#include <vector>

namespace Palettes {

namespace {

const QString tooBig = QCoreApplication::translate("Palettes", "is a picture of more than 100 megapixels");
constexpr int clusters = 16;
// The pixels the colors are found in: at most this many, each a pixel of the picture as it is.
constexpr qint64 samplePixels = 256 * 256;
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
    std::vector<QRgb> rgbs;   // the same colors as they are in the picture
};

// Every pixel of a picture of up to samplePixels; of a larger one every n-th pixel of every n-th
// row, each row starting a little further along, so that no column is left out for long.
// Real pixels only: nothing is averaged, so every color found is one the picture holds.
Pixels pixelsOf(const QImage &image)
{
    Pixels pixels;
    const qint64 all = qint64(image.width()) * image.height();
    const int step = all <= samplePixels ? 1 : int(std::ceil(std::sqrt(double(all) / double(samplePixels))));
    pixels.colorOf.reserve(size_t(all / (qint64(step) * step) + image.width()));
    QHash<QRgb, int> seen;
    // Pixels side by side are often of one color: the last one's is looked up once.
    QRgb last = 0;
    int lastColor = -1;
    for (int y = 0, row = 0; y < image.height(); y += step, ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = row * 7 % step; x < image.width(); x += step) {
            if (qAlpha(line[x]) < 128)
                continue;
            const QRgb rgb = line[x] | 0xff000000u; // opaque enough: taken as opaque
            if (rgb != last || lastColor < 0) {
                auto found = seen.find(rgb);
                if (found == seen.end()) {
                    const ColorSpaces::Coords lab = ColorSpaces::fromRgb(rgb, ColorSpaces::Space::Oklab);
                    found = seen.insert(rgb, int(pixels.colors.size()));
                    pixels.colors.push_back({float(lab[0]), float(lab[1]), float(lab[2])});
                    pixels.rgbs.push_back(rgb);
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
struct Cluster
{
    Lab centre;
    int count;
    int onlyColor; // the one distinct color of a cluster that holds one, else -1
};

std::vector<Cluster> clustered(const Pixels &pixels, int k)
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
    std::vector<int> onlyColor(centres.size(), -1);
    std::vector<int> colorsOwned(centres.size(), 0);
    for (size_t c = 0; c < colors.size(); ++c) {
        if (owner[c] >= 0) {
            ++colorsOwned[size_t(owner[c])];
            onlyColor[size_t(owner[c])] = int(c);
        }
    }
    std::vector<Cluster> result;
    for (size_t c = 0; c < centres.size(); ++c) {
        if (counts[c] > 0)
            result.push_back({centres[c], counts[c], colorsOwned[c] == 1 ? onlyColor[c] : -1});
    }
    // The largest share first; equal shares by lightness, so that the order is the same each time.
    std::stable_sort(result.begin(), result.end(), [](const Cluster &a, const Cluster &b) {
        return a.count != b.count ? a.count > b.count : a.centre[0] > b.centre[0];
    });
    return result;
}

// While a picture is decoded, the decoders' own complaints (libpng's, Qt's) are not printed:
// what went wrong is said once, as the reader's refusal.
// A decoder that complains has read only part of the picture (Qt's JPEG reader fills the rest with
// grey and still says it read it): the complaint is remembered.
class QuietDecoders
{
public:
    QuietDecoders()
        : m_previous(qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                complaints.fetch_add(1, std::memory_order_relaxed);
        }))
        , m_before(complaints.load(std::memory_order_relaxed))
    {
    }
    ~QuietDecoders() { qInstallMessageHandler(m_previous); }

    bool complained() const { return complaints.load(std::memory_order_relaxed) != m_before; }

private:
    static inline std::atomic<int> complaints {0};
    QtMessageHandler m_previous;
    int m_before;
};

// Whether a JPEG's markers run to its end marker: the segments by their lengths, the entropy-coded
// data after a start of scan up to its next marker (a 0xff there is followed by 0 or a restart).
bool jpegEnds(QByteArrayView bytes)
{
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    qsizetype at = 2;
    while (at + 1 < bytes.size()) {
        if (byte(at) != 0xff)
            return false;
        while (at + 1 < bytes.size() && byte(at + 1) == 0xff)
            ++at;
        if (at + 1 >= bytes.size())
            return false;
        const unsigned char marker = byte(at + 1);
        if (marker == 0xd9)
            return true;
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        if (at + 3 >= bytes.size())
            return false;
        at += 2 + (qsizetype(byte(at + 2)) << 8 | byte(at + 3));
        if (marker != 0xda)
            continue;
        while (at + 1 < bytes.size() && !(byte(at) == 0xff && byte(at + 1) != 0 && (byte(at + 1) < 0xd0 || byte(at + 1) > 0xd7)))
            ++at;
    }
    return false;
}

// Whether a picture's bytes hold its format's end: a JPEG its end marker, a PNG its IEND chunk, a
// GIF its trailer (what may follow, padding a writer left, is let be).
bool endsWhole(QByteArrayView bytes, const QByteArray &format)
{
    if (format == "jpeg" || format == "jpg")
        return jpegEnds(bytes);
    if (format == "png")
        return bytes.last(std::min<qsizetype>(bytes.size(), 4096)).contains(QByteArrayView("IEND\xae\x42\x60\x82", 8));
    if (format == "gif") {
        qsizetype end = bytes.size();
        while (end > 0 && bytes[end - 1] == '\0')
            --end;
        return end > 0 && bytes[end - 1] == '\x3b';
    }
    return true;
}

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
        imported.refusal = QCoreApplication::translate("Palettes", "is not a picture that can be read");
        return imported;
    }
    const QuietDecoders quiet;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    const QByteArray format = reader.format().toLower();
    if (size.isValid() && qint64(size.width()) * size.height() > maxPixels) {
        imported.refusal = tooBig;
        return imported;
    }
    // Decoded whole: a decoder that scales (JPEG's) averages its pixels.
    QImage image = reader.read();
    if (image.isNull()) {
        imported.refusal = QCoreApplication::translate("Palettes", "is not a picture that can be read");
        return imported;
    }
    if (qint64(image.width()) * image.height() > maxPixels) {
        imported.refusal = tooBig;
        return imported;
    }
    if (quiet.complained() || !endsWhole(bytes, format)) {
        imported.refusal = QCoreApplication::translate("Palettes", "is damaged: only part of the picture could be read");
        return imported;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    const Pixels pixels = pixelsOf(image);
    if (pixels.colorOf.empty())
        return imported; // nothing shows: no colors
    for (const Cluster &cluster : clustered(pixels, clusters)) {
        const Lab &centre = cluster.centre;
        const QRgb color = cluster.onlyColor >= 0 ? pixels.rgbs[size_t(cluster.onlyColor)]
                                                  : ColorSpaces::rgbOfLinear(ColorSpaces::linearOfOklab({centre[0], centre[1], centre[2]}));
        const double share = 100.0 * cluster.count / double(pixels.colorOf.size());
        const QString percent = share < 0.5 ? QStringLiteral("< 1 %") : QString::number(std::lround(share)) + QStringLiteral(" %");
        // As every reader's descriptions: one line, printable, whatever the file's name holds.
        imported.lines.append(colorLineOf(color, QStringLiteral("from ") + name + QStringLiteral(", ") + percent));
    }
    return imported;
}

} // namespace Palettes
