// The screen picker over a still of a 4K screen: a pointer move (the loupe painted again), and
// the overlay's first frame.
#include "figures.h"
#include "color_code.h"
#include "frame_watch.h"
#include "measure.h"

#include "loupe.h"
#include "picker_overlay.h"

#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>

namespace {

constexpr QSize fourK(3840, 2160);

// Red follows x, green follows y and blue their exclusive or, so neighboring pixels differ and the
// loupe has no flat area to paint. The pattern repeats every 256 pixels.
QImage fourKStill()
{
    QImage image(fourK, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x ^ y) % 256);
    }
    return image;
}

QString code(QRgb color)
{
    return ColorCode::fromRgb(color);
}

} // namespace

Figure pickLoupeFigure()
{
    PickerOverlay overlay({fourKStill(), QRect(QPoint(0, 0), fourK), 1.0}, code);
    FrameWatch frames(&overlay);
    overlay.show();
    // The first frame is awaited here, so that the cost of showing the overlay stays out of the
    // timed moves.
    frames.waitForFrame();
    QImage target(fourK, QImage::Format_RGB32);
    // Shared by both lambdas and advanced by the product's alone. The position changes with each
    // move: step 0 goes to (1000, 900), step 1 to (1001, 901).
    int step = 0;
    const QSize loupe(Loupe::pictureSide, Loupe::pictureSide + Loupe::codeHeight);
    const Measure::Pair times = Measure::alternate(
        101, {},
        [&] {
            overlay.moveTo(QPoint(1000 + step % 400, 900 + step % 300));
            ++step;
            frames.waitForFrame();
        },
        {},
        [&] {
            QPainter painter(&target);
            painter.fillRect(QRect(QPoint(1000 + step % 400, 900 + step % 300), loupe), QColor(32, 32, 32));
        });
    return {QStringLiteral("pick_loupe_4k"), QStringLiteral("ms"), times, 2,
            QStringLiteral("one pointer move over a 3840 x 2160 still, the loupe painted again; reference: fillRect of the loupe's area")};
}

Figure pickFirstFrameFigure()
{
    // Filled once outside the loop, so that writing its pixels is not part of a run.
    const QImage still = fourKStill();
    QList<double> times;
    for (int run = 0; run < 11; ++run) {
        QElapsedTimer timer;
        timer.start();
        PickerOverlay overlay({still, QRect(QPoint(0, 0), fourK), 1.0}, code);
        FrameWatch frames(&overlay);
        overlay.show();
        frames.waitForFrame();
        // Read before the overlay and its watch are destroyed, so their teardown is not counted.
        times.append(timer.nsecsElapsed() / 1e6);
    }
    // Sorted for the median: of 11 runs, index 5.
    std::sort(times.begin(), times.end());
    return {QStringLiteral("pick_first_frame_4k"), QStringLiteral("ms"), Measure::Pair::of(times.at(times.size() / 2), 100), 1,
            QStringLiteral("the overlay made over a 3840 x 2160 still until its first frame, median of 11; reference: 100 ms")};
}

