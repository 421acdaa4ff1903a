#include "main_fixture.h"

#include "scripted_services.h"
#include "placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QWheelEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>

#include <climits>
#include <cmath>

// Runs at the scale factor the test's environment sets (registered at 1 and at 2): the controls
// keep their places in logical pixels, and the swatches are painted at device resolution.
class TestHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void placesAreTheSameInLogicalPixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow(MainWindow::clipCheckName) << MainWindow::clipCheckName << Twips::rect(555, 0, 555, 330);
        QTest::newRow(MainWindow::columnsBarName) << MainWindow::columnsBarName << Twips::rect(0, 585, 1095, 255);
        QTest::newRow(MainWindow::showDescriptionsName) << MainWindow::showDescriptionsName << Twips::rect(0, 1095, 1095, 255);
        QTest::newRow(MainWindow::helpButtonName) << MainWindow::helpButtonName << Twips::rect(0, 0, 555, 330);
        QTest::newRow(MainWindow::tryButtonName) << MainWindow::tryButtonName << Twips::rect(3888, 0, 555, 330);
        QTest::newRow(MainWindow::codeEditName) << MainWindow::codeEditName << Twips::rect(2775, 0, 1110, 330);
        QTest::newRow(MainWindow::modeLabelName) << MainWindow::modeLabelName << Twips::rect(0, 1605, 585, 255);
        QTest::newRow(MainWindow::countLabelName) << MainWindow::countLabelName << Twips::rect(0, 1380, 1110, 255);
    }

    void placesAreTheSameInLogicalPixels()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        WindowOnLists on({});
        auto &[folder, files, services, window] = on;
        const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QCOMPARE(window->devicePixelRatioF(), scale);
        QCOMPARE(window->size(), QSize(518, 325));
        QWidget *control = window->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), place);
    }

    // The rule left of the grid covers its first device pixels; the first column's captions
    // start clear of it at every scale (an "f" at a caption's start stays whole).
    void captionsStartClearOfTheRule()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "ffffff\nffffff\n"}});
        auto &[folder, files, services, window] = on;
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        const QImage shot = window->grab().toImage();
        const QImage own = grid->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        const QRect cell = swatchCellRect(grid, 0);
        const QPoint gridAt = grid->mapTo(window.get(), QPoint()) * ratio;
        const auto dark = [](const QImage &image, int x, int y) { return qGray(image.pixel(x, y)) < 128; };
        // How far the rule reaches into the grid, along a row of the swatch below its caption.
        const int below = gridAt.y() + int((cell.bottom() - 2) * ratio);
        int reach = 0;
        while (dark(shot, gridAt.x() + reach, below))
            ++reach;
        QVERIFY(reach > 0);
        // The caption's leftmost ink in the grid's own picture (no rule on it), in its first line.
        int ink = INT_MAX;
        for (int y = int(cell.top() * ratio); y < int((cell.top() + QFontMetrics(grid->font()).height()) * ratio); ++y) {
            for (int x = 0; x < int(cell.width() * ratio) && x < ink; ++x) {
                if (dark(own, x, y))
                    ink = x;
            }
        }
        QVERIFY(ink < INT_MAX);
        QVERIFY2(ink >= reach, qPrintable(QStringLiteral("ink from %1, the rule to %2").arg(ink).arg(reach)));
    }

    void swatchesAreSharp()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "col=1\nff0000\n0000ff\n"}});
        auto &[folder, files, services, window] = on;
        auto *showCodes = child<QCheckBox>(window.get(), MainWindow::showCodesName);
        showCodes->setChecked(false);
        child<QCheckBox>(window.get(), MainWindow::showDescriptionsName)->setChecked(false);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        const QImage image = grabGrid(grid);
        const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QCOMPARE(image.devicePixelRatio(), scale);
        QCOMPARE(image.width(), qRound(grid->width() * scale));
        // Down the middle of the one column: red, then blue, with no blended pixel between.
        const int x = image.width() / 2;
        int changes = 0;
        for (int y = 1; y < image.height(); ++y) {
            const QColor color = image.pixelColor(x, y);
            QVERIFY2(color == QColor(Qt::red) || color == QColor(Qt::blue), qPrintable(color.name()));
            changes += color != image.pixelColor(x, y - 1) ? 1 : 0;
        }
        QCOMPARE(changes, 1);
    }

    // Thousands of colors in 32 columns: rows of two, one and no pixels, and a last column a few
    // swatches short; or the same kept readable (cells a caption high), scrolled down a wheel
    // turn. Every device pixel shows the color of the swatch whose cell holds it, or the window's
    // where none does (at a fractional scale, where a cell's edges round, the pixel at the centre
    // of each logical pixel).
    void smallCellsShowTheirColorsToThePixel_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("fitted") << false;
        QTest::newRow("readable, scrolled") << true;
    }

    void smallCellsShowTheirColorsToThePixel()
    {
        QFETCH(bool, readable);
        constexpr int colors = 19990;
        QByteArray list = "col=32\n";
        for (int i = 0; i < colors; ++i)
            list += QByteArray::number(0x100000 + i * 1973 % 0xefffff, 16) + '\n';
        TestFolder folder;
        folder.put(QStringLiteral("a.vtrl"), list);
        ScriptedServices services;
        QSettings(QStringLiteral("Vantrel"), QStringLiteral("Vantrel")).remove(QStringLiteral("view/keepSwatchesReadable"));
        const auto window = openMain(folder.files(), services);
        child<QCheckBox>(window.get(), MainWindow::showCodesName)->setChecked(false);
        child<QCheckBox>(window.get(), MainWindow::showDescriptionsName)->setChecked(false);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        QCOMPARE(grid->layout().count, colors);
        QCOMPARE(grid->layout().columns, 32);
        const auto keepReadable = [&] {
            services.menuChoices.enqueue(QStringLiteral("View/Keep swatches readable"));
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), grid->mapToGlobal(QPoint(1, 1)));
            QApplication::sendEvent(grid, &event);
        };
        int right = grid->width(); // where the scroll bar begins, while it shows
        if (readable) {
            keepReadable();
            QCOMPARE(grid->layout().height, grid->readableHeight());
            QWheelEvent wheel(QPointF(20, 20), grid->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(grid, &wheel);
            QVERIFY(grid->scrolled() > 0);
            right = child<QScrollBar>(window.get(), "swatchScroll")->geometry().left();
        } else {
            QVERIFY(grid->height() < grid->layout().rows); // some rows have no pixel at all
        }
        child<QLineEdit>(window.get(), MainWindow::codeEditName)->setFocus(); // no outline on a swatch

        const QImage image = grabGrid(grid);
        const qreal scale = image.devicePixelRatio();
        const bool whole = scale == std::floor(scale);
        const QColor windowColor = grid->palette().color(grid->backgroundRole());
        int checked = 0;
        int windowPixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < int(right * scale); ++x) {
                const QPoint logical(int(x / scale), int(y / scale));
                if (!whole && QPoint(int((logical.x() + 0.5) * scale), int((logical.y() + 0.5) * scale)) != QPoint(x, y))
                    continue;
                const int index = grid->swatchAt(logical);
                const QColor expected = index >= 0 ? QColor::fromRgb(grid->rgb(index)) : windowColor;
                if (image.pixelColor(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 (swatch %3) is %4, not %5")
                                         .arg(x).arg(y).arg(index).arg(image.pixelColor(x, y).name(), expected.name())));
                ++checked;
                windowPixels += index < 0 ? 1 : 0;
            }
        }
        QVERIFY(checked >= right * grid->height());
        if (readable)
            keepReadable(); // the setting is kept: the next test starts without it
        else
            QVERIFY(windowPixels > 0); // below the last column's last swatch, and right of the columns
    }
};

QTEST_MAIN(TestHighDpi)
#include "tst_high_dpi.moc"
