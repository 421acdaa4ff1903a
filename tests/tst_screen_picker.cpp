#include "loupe.h"
#include "color_code.h"
#include "picker_overlay.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

// The picker's rules and its overlay, over stills made here: a checkerboard of single device
// pixels and a gradient, at whole and fractional scales.
class TestScreenPicker : public QObject
{
    Q_OBJECT

    // Every device pixel its own color: red its column, green its row.
    static QImage gradient(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(x % 256, y % 256, 77));
        return image;
    }

    static QString code(QRgb color) { return ColorCode::fromRgb(color); }

private slots:
    // The device pixel under a logical point: at scale 1.5 a logical pixel is one and a half device
    // pixels, and the point's own position decides.
    void devicePixels_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("logical");
        QTest::addColumn<QPoint>("device");
        QTest::newRow("1") << 1.0 << QPointF(10.5, 3.5) << QPoint(10, 3);
        QTest::newRow("1.25") << 1.25 << QPointF(10.5, 3.5) << QPoint(13, 4);
        QTest::newRow("1.5") << 1.5 << QPointF(10.5, 3.5) << QPoint(15, 5);
        QTest::newRow("1.5, the next") << 1.5 << QPointF(11.0, 3.4) << QPoint(16, 5);
        QTest::newRow("2") << 2.0 << QPointF(10.75, 3.25) << QPoint(21, 6);
        QTest::newRow("past the edge") << 2.0 << QPointF(500, -4) << QPoint(99, 0);
    }

    void devicePixels()
    {
        QFETCH(double, scale);
        QFETCH(QPointF, logical);
        QFETCH(QPoint, device);
        QCOMPARE(Loupe::devicePixel(logical, scale, QSize(100, 80)), device);
        // And back: the middle of a device pixel is on it.
        QCOMPARE(Loupe::devicePixel(Loupe::logicalCentre(device, scale), scale, QSize(100, 80)), device);
    }

    // The loupe beside the pointer, on the other side near an edge, whole on the screen always.
    void loupeStaysOnTheScreen()
    {
        const QRect screen(0, 0, 800, 600);
        const QSize size(Loupe::pictureSide, Loupe::pictureSide + Loupe::codeHeight);
        QCOMPARE(Loupe::placed({100, 100}, screen), QRect(QPoint(100 + Loupe::gap, 100 + Loupe::gap), size));
        QCOMPARE(Loupe::placed({790, 590}, screen), QRect(QPoint(790 - Loupe::gap - size.width(), 590 - Loupe::gap - size.height()), size));
        for (const QPoint corner : {QPoint(0, 0), QPoint(799, 0), QPoint(0, 599), QPoint(799, 599), QPoint(400, 599)})
            QVERIFY(screen.contains(Loupe::placed(corner, screen)));
        // A screen smaller than the loupe keeps its top left corner on it.
        QCOMPARE(Loupe::placed({10, 10}, QRect(0, 0, 50, 50)).topLeft(), QPoint(0, 0));
    }

    // Averages are taken in linear light: black and white give 188 (bc), not 128.
    void averageInLinearLight()
    {
        QImage image(2, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(0, 0, 0));
        image.setPixel(1, 0, qRgb(255, 255, 255));
        QCOMPARE(Loupe::averageLinear(image, QRect(0, 0, 2, 1)), qRgb(188, 188, 188));
        QCOMPARE(Loupe::averageLinear(image, QRect(1, 0, 5, 5)), qRgb(255, 255, 255));
        QCOMPARE(Loupe::averageLinear(image, Loupe::spanning({1, 0}, {0, 0})), qRgb(188, 188, 188));
    }

    // Keys move a device pixel (Shift ten) and pick; the accessible name is the code under the
    // loupe; a click picks the pixel clicked at scale 2; a drag the rectangle's average; Escape
    // and a right click cancel.
    void overlay()
    {
        const QImage still = gradient({200, 120});
        PickerOverlay overlay({still, QRect(0, 0, 100, 60), 2.0}, [](QRgb c) { return code(c); });
        QSignalSpy picked(&overlay, &PickerOverlay::picked);
        QSignalSpy cancelled(&overlay, &PickerOverlay::cancelled);
        overlay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        overlay.moveTo({50, 40});
        QTest::keyClick(&overlay, Qt::Key_Right);
        QTest::keyClick(&overlay, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(overlay.devicePixel(), QPoint(51, 50));
        QCOMPARE(overlay.accessibleName(), QStringLiteral("33324d"));
        QTest::keyClick(&overlay, Qt::Key_Return);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.takeFirst().at(0).value<QRgb>(), qRgb(51, 50, 77));
        // Not past the still's edge.
        for (int k = 0; k < 30; ++k)
            QTest::keyClick(&overlay, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(overlay.devicePixel(), QPoint(0, 50));

        // A click at logical (30.75, 20.25) is device pixel (61, 40).
        QTest::mouseMove(&overlay, QPoint(30, 20));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(30.75, 20.25), overlay.mapToGlobal(QPointF(30.75, 20.25)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(30.75, 20.25), overlay.mapToGlobal(QPointF(30.75, 20.25)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&overlay, &press);
        QApplication::sendEvent(&overlay, &release);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.takeFirst().at(0).value<QRgb>(), qRgb(61, 40, 77));

        // A drag from (11, 10) back to (10, 10), device pixels 22 to 20 × 20: their average in
        // linear light.
        QTest::mousePress(&overlay, Qt::LeftButton, {}, QPoint(11, 10));
        QTest::mouseMove(&overlay, QPoint(10, 10));
        QTest::mouseRelease(&overlay, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.takeFirst().at(0).value<QRgb>(), Loupe::averageLinear(still, QRect(20, 20, 3, 1)));
        QVERIFY(Loupe::averageLinear(still, QRect(20, 20, 3, 1)) != still.pixel(20, 20));

        QTest::keyClick(&overlay, Qt::Key_Escape);
        QTest::mouseClick(&overlay, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(cancelled.size(), 2);
        QCOMPARE(picked.size(), 0);
    }

    // Single device pixels of a checkerboard at scale 1.5: a key moves to the next device pixel,
    // whose color is the other square's.
    void checkerboardAtAFractionalScale()
    {
        QImage board(150, 90, QImage::Format_RGB32);
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x)
                board.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        PickerOverlay overlay({board, QRect(0, 0, 100, 60), 1.5}, [](QRgb c) { return code(c); });
        overlay.moveTo({31, 20});
        QCOMPARE(overlay.accessibleName(), QStringLiteral("ffffff"));
        QTest::keyClick(&overlay, Qt::Key_Right);
        QCOMPARE(overlay.accessibleName(), QStringLiteral("000000"));
    }
};

QTEST_MAIN(TestScreenPicker)
#include "tst_screen_picker.moc"
