#include "change_bursts.h"

#include <QTest>

// The watch's timing, on a clock the test moves: when each change is told.
class TestChangeBursts : public QObject
{
    Q_OBJECT

private slots:
    void fileChangesAfterAQuietSpell()
    {
        ChangeBursts bursts;
        QCOMPARE(bursts.fileChanged(1000), 0);   // nothing told yet: at once
        QCOMPARE(bursts.fileChanged(1001), -1);  // the same telling
        bursts.told(1000);
        QVERIFY(!bursts.entriesChanged());
        QCOMPARE(bursts.fileChanged(1100), 150); // a quarter of a second after the last telling
        QCOMPARE(bursts.fileChanged(1200), -1);
        bursts.told(1250);
        QCOMPARE(bursts.fileChanged(1600), 0);   // quiet long enough: at once
    }

    void folderChangesWhenQuietOrASecondOn()
    {
        ChangeBursts bursts;
        QCOMPARE(bursts.folderChanged(0), 200);
        QVERIFY(bursts.entriesChanged());
        // A change every 150 ms keeps the burst going, but no longer than a second.
        QCOMPARE(bursts.folderChanged(150), 200);
        QCOMPARE(bursts.folderChanged(700), 200);
        QCOMPARE(bursts.folderChanged(900), 100);
        QCOMPARE(bursts.folderChanged(1000), 0);
        QCOMPARE(bursts.folderChanged(1400), 0);
        bursts.told(1400);
        QVERIFY(!bursts.entriesChanged());
        // The next burst counts its second from its own first change.
        QCOMPARE(bursts.folderChanged(2000), 200);
        QCOMPARE(bursts.folderChanged(2900), 100);
    }

    // One telling tells both: a file change waiting, then folder changes, told together.
    void oneTellingForBoth()
    {
        ChangeBursts bursts;
        bursts.told(0);
        QCOMPARE(bursts.fileChanged(100), 150);
        QCOMPARE(bursts.folderChanged(120), 200);
        bursts.told(250);
        QVERIFY(!bursts.entriesChanged());
        QCOMPARE(bursts.fileChanged(260), 240);
    }
};

QTEST_APPLESS_MAIN(TestChangeBursts)
#include "tst_change_bursts.moc"
