// Every 8-bit color, copied in each CSS Color 4 form and read back through the code box, gives
// its own six digits again; and each form's decimals are the fewest that do.
#include "color_formats.h"

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using ColorFormats::Decimals;
using ColorFormats::Format;

namespace {

// The sanitizer build checks memory, not numbers: it walks a sample of the cube.
#if defined(__SANITIZE_ADDRESS__)
constexpr int stride = 61;
#else
constexpr int stride = 1;
#endif

// The first color that does not come back, or -1; the cube shared among the cores.
long firstFailure(Format format, const Decimals &decimals, int step)
{
    std::atomic<long> failure {-1};
    const int threads = int(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (long color = long(t) * step; color < (1L << 24) && failure.load(std::memory_order_relaxed) < 0;
                 color += long(threads) * step) {
                const QString copied = ColorFormats::formatted(QRgb(color), format, decimals);
                if (ColorFormats::parsePasted(copied) != std::optional<QRgb>(QRgb(color) | 0xff000000u))
                    failure = color;
            }
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    return failure;
}

} // namespace

class TestColorRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void wholeCube_data()
    {
        QTest::addColumn<Format>("format");
        for (const Format format : ColorFormats::moreFormats)
            QTest::newRow(qPrintable(ColorFormats::key(format))) << format;
    }

    void wholeCube()
    {
        QFETCH(Format, format);
        const Decimals decimals = ColorFormats::decimals(format);
        const long failure = firstFailure(format, decimals, stride);
        QVERIFY2(failure < 0, qPrintable(ColorFormats::formatted(QRgb(failure), format)));
        // One decimal fewer on any component, and some color is lost.
        for (int k = 0; k < 3; ++k) {
            Decimals fewer = decimals;
            --fewer[size_t(k)];
            QVERIFY2(firstFailure(format, fewer, 1) >= 0, qPrintable(QString::number(k)));
        }
    }
};

QTEST_APPLESS_MAIN(TestColorRoundTrip)
#include "tst_color_round_trip.moc"
