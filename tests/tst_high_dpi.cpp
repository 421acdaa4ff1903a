#include "main_fixture.h"

#include "scripted_services.h"
#include "twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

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
        TestFolder folder;
        ScriptedServices services;
        const auto window = openMain(folder.files(), services);
        const qreal scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR");
        QCOMPARE(window->devicePixelRatioF(), scale);
        QCOMPARE(window->size(), QSize(518, 325));
        QWidget *control = window->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), place);
    }

    void swatchesAreSharp()
    {
        TestFolder folder;
        folder.put(QStringLiteral("a.vtrl"), "col=1\nff0000\n0000ff\n");
        ScriptedServices services;
        const auto window = openMain(folder.files(), services);
        auto *chkCode = child<QCheckBox>(window.get(), MainWindow::showCodesName);
        chkCode->setChecked(false);
        child<QCheckBox>(window.get(), MainWindow::showDescriptionsName)->setChecked(false);
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        const QImage image = grabGrid(grid);
        const qreal scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR");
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
};

QTEST_MAIN(TestHighDpi)
#include "tst_high_dpi.moc"
