/*
 * Runs the built program as a child process and compares what it leaves behind: exit status,
 * standard output and standard error, mostly byte for byte. The usual path is that a test writes
 * an input into its temporary folder, hands the path to a helper that starts the program without a
 * display, and checks the returned record. Functions ending in _data supply the rows for the test
 * of the same name, as Qt Test arranges it. The folder is shared by the tests and lasts as long as
 * the test object, so a later step can read a file an earlier one wrote. Tests that need another
 * program, another environment or a redirected output drive QProcess themselves.
 */
#include "file_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

// JSON written with single quotes, which C++ strings need not escape.
QByteArray json(const char *text)
{
    // Replaces every single quote, so the text cannot hold an apostrophe of its own: {'a': 1}
    // becomes {"a": 1}.
    return QByteArray(text).replace('\'', '"');
}


// What one run left behind. A run that timed out or could not start is returned with these
// defaults; one that crashed keeps its output but also has status -1.
struct Run
{
    // Exit codes on Unix run from 0 to 255, so -1 cannot be mistaken for one, and a test that
    // compares the status fails on it.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The installed program as a build pipeline runs it: no display, no platform chosen; a session's
// runtime folder, which a window's platform asks for.
Run vantrel(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    // Static, so the folder is made on the first call, shared by the later runs and removed when
    // the test program ends.
    static QTemporaryDir runtime;
    // The XDG specification asks for a runtime folder only its owner can use. Qt warns on standard
    // error about one with wider rights, which would upset the tests that compare that stream
    // exactly.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Taken out of a copy of the environment that only the child gets. Left in, a developer's
    // desktop session would let a window open, and the rows that expect "no display" would fail.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VANTREL_PROGRAM), arguments);
    process.write(input);
    // Sends end of file once the input is written. Without it a program that reads standard input
    // to its end would wait until the time limit.
    process.closeWriteChannel();
    // False after 60 seconds and also when the program could not be started. The default Run goes
    // back, and QProcess kills a child that is still running when it is destroyed.
    if (!process.waitForFinished(60000))
        return {};
    // The exit code means something only after a normal exit; a crash is turned into -1 here.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

} // namespace

// The private slots are the tests, which Qt Test calls in the order of their declaration. They
// share nothing but the temporary folder, and each writes the inputs it needs before it runs the
// program.
class TestCommandLine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes an input file and returns its full path, ready to be an argument. The name matters
    // beyond the path: the program repeats it in import headings and messages and derives palette
    // names from it, so changing a name here changes the expected output.
    QString file(const QString &name, const QByteArray &bytes)
    {
        put(m_dir.filePath(name), bytes);
        return m_dir.filePath(name);
    }

private slots:
    void helpAndVersionWithoutADisplay()
    {
        const Run help = vantrel({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.startsWith("Usage: vantrel [options]"));
        QVERIFY(help.out.contains("--import <FILE>"));
        QVERIFY(help.out.contains("--export <FORMAT>"));
        const Run version = vantrel({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        // The whole line is compared, so a new version number has to be changed here and in
        // qtOptionsAreTaken().
        QCOMPARE(version.out, QByteArray("vantrel 1.0.0\n"));
    }

    // The smallest import: the color loses its # and becomes lower case, the property keeps its
    // leading dashes, and nothing is said on standard error.
    void import()
    {
        const Run run = vantrel({QStringLiteral("--import"), file(QStringLiteral("site.css"), ":root { --brand: #1E3A5F; }\n")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray("# Imported from site.css\n1e3a5f --brand\n"));
        QCOMPARE(run.err, QByteArray());
    }

    // Each row is the complete file expected for one and the same list, "Col=2" and "0EFF00
    // bright" in greens.vtrl. The palette's name therefore comes from the file name, and 0E, FF,
    // 00 appear as 14, 255, 0 in the formats with decimal numbers.
    void exportFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("out");
        // "Col=2" of the list comes back as "Columns: 2", and the numbers are padded to a width of
        // three.
        QTest::newRow("gpl") << "gpl" << QByteArray("GIMP Palette\nName: greens\nColumns: 2\n#\n 14 255   0\tbright\n");
        QTest::newRow("css") << "css" << QByteArray(":root {\n  --bright: #0eff00;\n}\n");
        QTest::newRow("hex") << "hex" << QByteArray("0eff00\n");
        // Components are fractions of 255 rounded to four places without trailing zeros: 14 / 255
        // gives 0.0549, and 255 / 255 gives 1.
        QTest::newRow("tokens") << "tokens"
                                << QByteArray("{\n  \"greens\": {\n    \"$type\": \"color\",\n    \"bright\": {\n      \"$value\": "
                                              "{\"colorSpace\": \"srgb\", \"components\": [0.0549, 1, 0], \"hex\": \"#0eff00\"},\n"
                                              "      \"$description\": \"bright\"\n    }\n  }\n}\n");
        QTest::newRow("tailwind") << "tailwind" << QByteArray("@theme {\n  --color-bright: #0eff00; /* bright */\n}\n");
        // This format's lines end in CR LF, and its third line is the number of colors, here 1.
        QTest::newRow("jasc") << "jasc" << QByteArray("JASC-PAL\r\n0100\r\n1\r\n14 255 0\r\n");
        QTest::newRow("scss") << "scss" << QByteArray("$bright: #0eff00; // bright\n\n$palette: (\n  \"bright\": $bright\n);\n");
        QTest::newRow("less") << "less" << QByteArray("@bright: #0eff00; // bright\n");
        // Alpha comes first in Android's notation, so the opaque 0eff00 is written #FF0EFF00.
        QTest::newRow("android") << "android"
                                 << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n"
                                               "    <color name=\"bright\">#FF0EFF00</color>\n</resources>\n");
        QTest::newRow("swift") << "swift"
                               << QByteArray("import SwiftUI\n\nextension Color {\n    /// bright\n"
                                             "    static let bright = Color(red: 0.0549, green: 1, blue: 0)\n}\n");
        // The class name is made from the file name: greens becomes GreensPalette. As with
        // Android, the leading FF is alpha.
        QTest::newRow("flutter") << "flutter"
                                 << QByteArray("import 'dart:ui';\n\nclass GreensPalette {\n  GreensPalette._();\n\n"
                                               "  /// bright\n  static const Color bright = Color(0xFF0EFF00);\n}\n");
    }

    void exportFormats()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, out);
        const Run run = vantrel({QStringLiteral("--export"), format, file(QStringLiteral("greens.vtrl"), "Col=2\n0EFF00 bright\n")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, out);
    }

    // An Xcode asset catalog is a folder the export makes, never over another.
    void exportXcodeFolder()
    {
        // The first color has two values: the sRGB fallback ff0b0c and the Display P3 value in its
        // description. The checks below expect the second in the catalog.
        const QString list = file(QStringLiteral("p3.vtrl"), "ff0b0c red color(display-p3 1 0 0) (outside sRGB)\n123456 Ink\n");
        const QString catalog = m_dir.filePath(QStringLiteral("Brand.xcassets"));
        const Run run = vantrel({QStringLiteral("--export"), QStringLiteral("xcode"), list, catalog});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(QFileInfo::exists(catalog + QStringLiteral("/Contents.json")));
        QFile red(catalog + QStringLiteral("/red.colorset/Contents.json"));
        QVERIFY(red.open(QIODevice::ReadOnly));
        // A missing key or index in Qt's JSON classes gives an undefined value, and that an empty
        // object, so a file of another shape fails in the comparisons below instead of crashing
        // here.
        const QJsonObject color = QJsonDocument::fromJson(red.readAll()).object()[QStringLiteral("colors")][0][QStringLiteral("color")].toObject();
        QCOMPARE(color[QStringLiteral("color-space")].toString(), QStringLiteral("display-p3"));
        QCOMPARE(color[QStringLiteral("components")][QStringLiteral("red")].toString(), QStringLiteral("1.000"));
        QFile ink(catalog + QStringLiteral("/ink.colorset/Contents.json"));
        QVERIFY(ink.open(QIODevice::ReadOnly));
        // 34 is the middle byte of 123456. The color named Ink is looked up in a folder in lower
        // case.
        QVERIFY(ink.readAll().contains("\"green\" : \"0x34\""));
        // The same command a second time finds the catalog in place and has to refuse with status
        // 1, naming the folder.
        const Run again = vantrel({QStringLiteral("--export"), QStringLiteral("xcode"), list, catalog});
        QCOMPARE(again.status, 1);
        QVERIFY(again.err.startsWith("vantrel: " + catalog.toUtf8() + ": "));
        // Without a target folder the command line itself is incomplete, hence 2 and not 1.
        QCOMPARE(vantrel({QStringLiteral("--export"), QStringLiteral("xcode"), list}).status, 2);
    }

    // A token group is named after the list's title where that is a name, else after its file.
    void tokenGroupNames()
    {
        // Returns the first JSON key of the export. Splitting at the double quotes puts the text
        // inside the first pair at index 1; value() gives an empty array when there is no quote at
        // all, so a failed run shows up as a mismatch.
        const auto group = [this](const QByteArray &list) {
            const Run run = vantrel({QStringLiteral("--export"), QStringLiteral("tokens"), file(QStringLiteral("theme.vtrl"), list)});
            return run.out.split('"').value(1);
        };
        // The heading an import writes is not taken for a title: the group is named after
        // theme.vtrl, not "Imported from theme.css".
        QCOMPARE(group("# Imported from theme.css\nfb2c36 --color-red-500\n"), QByteArray("theme"));
        QCOMPARE(group("# brand-colors\nfb2c36 red\n"), QByteArray("brand-colors"));
        QCOMPARE(group("# Brand\nfb2c36 red\n"), QByteArray("Brand"));
        QCOMPARE(group("fb2c36 red\n"), QByteArray("theme"));
    }

    // A hostile palette's names reach the terminal without their control characters.
    void importWritesNoControlCharacters()
    {
        // The escape and bell characters each come back as U+FFFD, the bytes EF BF BD in UTF-8.
        // The printable "[2J" after the escape stays, harmless without it.
        const Run run = vantrel({QStringLiteral("--import"),
                                 file(QStringLiteral("bad.gpl"), "GIMP Palette\n255 0 0 \x1b[2Jred\x07\n")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray("# Imported from bad.gpl\nff0000 \xef\xbf\xbd[2Jred\xef\xbf\xbd\n"));
        // Rows that are not colors are told on standard error; the colors still come.
        const Run edge = vantrel({QStringLiteral("--import"), file(QStringLiteral("edge.gpl"), "GIMP Palette\n1 2 3 a\n256 0 0\n")});
        QCOMPARE(edge.status, 0);
        QCOMPARE(edge.out, QByteArray("# Imported from edge.gpl\n010203 a\n"));
        QCOMPARE(edge.err, QByteArray("vantrel: 1 line of \"edge.gpl\" is not a color: 3.\n"));
    }

    // Standard input, a text in UTF-16, a list without an extension, a format in capitals.
    void inputsAsAPipelineHasThem()
    {
        // "-" stands for standard input, which has no file name, so the heading says "standard
        // input".
        const Run piped = vantrel({QStringLiteral("--import"), QStringLiteral("-")}, "--brand: #1E3A5F;\n");
        QCOMPARE(piped.status, 0);
        QCOMPARE(piped.out, QByteArray("# Imported from standard input\n1e3a5f --brand\n"));
        // The bytes FF FE mark little-endian UTF-16. The literal has 10 characters of two bytes
        // each, hence 20, which leaves out its terminating zero. Both lengths are given because
        // UTF-16 text is full of zero bytes. The short #f00 is read as ff0000.
        const Run utf16 = vantrel({QStringLiteral("--import"), file(QStringLiteral("u.css"), QByteArray("\xff\xfe", 2)
                                                                     + QByteArray::fromRawData(reinterpret_cast<const char *>(u"--a: #f00;"), 20))});
        QCOMPARE(utf16.out, QByteArray("# Imported from u.css\nff0000 --a\n"));
        const Run list = vantrel({QStringLiteral("--import"), file(QStringLiteral("colors"), "0eff00 bright\n")});
        QCOMPARE(list.out, QByteArray("# Imported from colors\n0eff00 bright\n"));
        const Run upper = vantrel({QStringLiteral("--export"), QStringLiteral("GPL"), file(QStringLiteral("g.vtrl"), "0eff00 x\n")});
        QCOMPARE(upper.status, 0);
        QVERIFY(upper.out.startsWith("GIMP Palette\n"));
    }

    // --library without a display makes nothing; Qt's own options are Qt's.
    // The conversions' program loads Qt Core alone; a picture's import (Qt Gui decodes it) is
    // handed over to the program with the GUI libraries, which is not started on its own.
    void conversionsWithoutGuiLibraries()
    {
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {QStringLiteral(VANTREL_PROGRAM)});
        QVERIFY(ldd.waitForFinished(60000));
        const QByteArray libraries = ldd.readAllStandardOutput();
        // Checked first so that the next line cannot pass on empty output, as when ldd failed.
        QVERIFY(libraries.contains("libQt6Core"));
        QVERIFY2(!libraries.contains("libQt6Gui") && !libraries.contains("libQt6Widgets"), libraries.constData());

        // One flat color in a lossless format, so the import has to give back exactly 1e3a5f. The
        // leading ff of the fill value is the alpha byte.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(0xff1e3a5f);
        QVERIFY(picture.save(m_dir.filePath(QStringLiteral("swatch.png"))));
        const Run imported = vantrel({QStringLiteral("--import"), m_dir.filePath(QStringLiteral("swatch.png"))});
        QCOMPARE(imported.err, QByteArray());
        QCOMPARE(imported.status, 0);
        QVERIFY(imported.out.startsWith("# Imported from swatch.png\n"));
        QVERIFY(imported.out.contains("1e3a5f"));

        // A picture whose extension names no format Vantrel reads is read by what it holds; a file
        // that is neither a picture nor text says what is read.
        QVERIFY(picture.save(m_dir.filePath(QStringLiteral("scan.tif")), "TIFF"));
        const Run tiff = vantrel({QStringLiteral("--import"), m_dir.filePath(QStringLiteral("scan.tif"))});
        QCOMPARE(tiff.status, 0);
        QVERIFY2(tiff.out.contains("1e3a5f from scan.tif"), tiff.err.constData());
        // 256 bytes of control characters: not text, and no picture's signature either.
        const Run neither = vantrel({QStringLiteral("--import"), file(QStringLiteral("data.bin"), QByteArray("\x01\x02\x03\x04").repeated(64))});
        QCOMPARE(neither.status, 1);
        QVERIFY2(neither.err.startsWith("vantrel: \"data.bin\" is neither a picture nor text; Vantrel reads Color list, GIMP palette"),
                 neither.err.constData());

        // vantrel-gui started directly (the menu entry does) hands what is no window to vantrel.
        QProcess alone;
        // Expects vantrel-gui in the same folder as the program. This process keeps the
        // environment of the test run, unlike those started through vantrel().
        alone.start(QFileInfo(QStringLiteral(VANTREL_PROGRAM)).absolutePath() + QStringLiteral("/vantrel-gui"), {QStringLiteral("--version")});
        QVERIFY(alone.waitForFinished(60000));
        QCOMPARE(alone.exitCode(), 0);
        // Compared with the other program's answer rather than a fixed text, so the two cannot
        // drift apart.
        QCOMPARE(alone.readAllStandardOutput(), vantrel({QStringLiteral("--version")}).out);
    }

    // From the command line and from the menu entry, which runs the window's program directly.
    void libraryWithoutADisplayMakesNothing()
    {
        const QString gui = QFileInfo(QStringLiteral(VANTREL_PROGRAM)).absolutePath() + QStringLiteral("/vantrel-gui");
        for (const QString &program : {QStringLiteral(VANTREL_PROGRAM), gui}) {
            // A new, empty folder for each program, so that what the first one might create cannot
            // be blamed on the second.
            QTemporaryDir home;
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                environment.remove(QString::fromLatin1(name));
            // Points the user's data folder into the temporary one. It keeps the run away from the
            // developer's own library and lets the check at the end see whether a vantrel folder
            // was made.
            environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
            process.setProcessEnvironment(environment);
            process.start(program, {QStringLiteral("--library")});
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitCode(), 2);
            QCOMPARE(process.readAllStandardError(),
                     QByteArray("vantrel: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)\n"));
            QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("vantrel"))));
        }
    }

    void qtOptionsAreTaken()
    {
        // Qt takes "-style" together with its value; were only the option taken, "Fusion" would be
        // left over as a file or folder argument.
        const Run styled = vantrel({QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--version")});
        QCOMPARE(styled.status, 0);
        QCOMPARE(styled.out, QByteArray("vantrel 1.0.0\n"));
        // The other two spellings: a value joined with an equals sign, and an option that has no
        // value.
        const Run joined = vantrel({QStringLiteral("-platform=offscreen"), QStringLiteral("-reverse"), QStringLiteral("--help")});
        QCOMPARE(joined.status, 0);
        QCOMPARE(joined.err, QByteArray());
    }

    // An output that cannot be written is a failure, for the help and the version too, and for a
    // palette written out a piece at a time.
    void fullStandardOutput()
    {
        // 20000 lines of 11 bytes make a list of 220,000 bytes, so the export has far more to
        // write than the help or the version.
        const QString list = file(QStringLiteral("a.vtrl"), QByteArray("ff0000 red\n").repeated(20000));
        const QList<QStringList> commands = {{QStringLiteral("--help")},
                                             {QStringLiteral("--version")},
                                             {QStringLiteral("--export"), QStringLiteral("gpl"), list}};
        for (const QStringList &arguments : commands) {
            QProcess process;
            // On Linux this device opens normally but fails every write with ENOSPC. Short output
            // may sit in a buffer until the end, so status 1 depends on the program noticing a
            // failed flush too.
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
            process.start(QStringLiteral(VANTREL_PROGRAM), arguments);
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitCode(), 1);
            // A conversion says why, as the system gives it.
            if (arguments.first() == u"--export")
                QCOMPARE(process.readAllStandardError(), QByteArray("vantrel: cannot write to standard output: ") + std::strerror(ENOSPC) + '\n');
        }
    }

    // Names of nested groups are joined with a hyphen, brand and blue to brand-blue, and the type
    // set on the group holds for the tokens inside it. A color not given as hex is converted to
    // it, here fb2c36, with the written value kept behind the name.
    void importDesignTokens()
    {
        const Run run = vantrel({QStringLiteral("--import"),
                                 file(QStringLiteral("brand.tokens.json"),
                                      json("{'brand': {'$type': 'color', 'blue': {'$value': '#1e3a5f'}, 'red': {'$value': {'colorSpace': 'oklch', 'components': [0.637, 0.237, 25.331]}}}}"))});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray("# Imported from brand.tokens.json\n1e3a5f brand-blue\nfb2c36 brand-red oklch(0.637 0.237 25.331)\n"));
    }

    void exportAse()
    {
        const Run run = vantrel({QStringLiteral("--export"), QStringLiteral("ase"), file(QStringLiteral("g.vtrl"), "0eff00 x\n")});
        QCOMPARE(run.status, 0);
        // The length is given because the expected bytes contain zeros; without it the literal
        // would end after "ASEF" and the rest would go unchecked.
        QVERIFY(run.out.startsWith(QByteArray("ASEF\0\1\0\0\0\0\0\1", 12)));
    }

    // What an import adds to a description ("(outside sRGB)", "(25 % opaque)") is no part of the
    // names an export makes: Tailwind's theme imported and exported again as a theme, or as CSS,
    // gives back every one of its property names.
    // A format without alpha writes such colors opaque and says how many; one with alpha keeps
    // it and says nothing.
    void alphaWrittenOpaqueIsTold_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QByteArray>("told");
        // Two of the three colors have alpha: 50 % in the first, 80 hexadecimal (128 of 255) in
        // the second. The third is opaque though it is written as a function, so the messages must
        // count 2.
        const QByteArray lines = "ff0000 veil rgb(255 0 0 / 50%) (50 % opaque)\n000000 shade #00000080\n"
                                 "fb2c36 red oklch(63.7% 0.237 25.331)\n";
        QTest::newRow("GIMP") << "gpl" << lines << QByteArray("vantrel: 2 colors have alpha; GIMP palettes have none: written opaque.\n");
        QTest::newRow("ASE") << "ase" << lines << QByteArray("vantrel: 2 colors have alpha; Adobe Swatch Exchange files have none: written opaque.\n");
        QTest::newRow("hex") << "hex" << lines << QByteArray("vantrel: 2 colors have alpha; plain hex files have none: written opaque.\n");
        // An empty expectation: these formats can hold alpha, and failures to stay silent would
        // show in the exact comparison of standard error.
        QTest::newRow("tokens") << "tokens" << lines << QByteArray();
        QTest::newRow("CSS") << "css" << lines << QByteArray();
        // CSS's function names are read in any case.
        QTest::newRow("GIMP, RGBA() in capitals") << "gpl" << QByteArray("ff0000 veil RGBA(255, 0, 0, 0.5)\n")
                                                   << QByteArray("vantrel: 1 color has alpha; GIMP palettes have none: written opaque.\n");
    }

    // Writing alpha as opaque is a notice and not a failure: the status stays 0, the output is
    // there, and the notice goes to standard error, where it cannot mix with the palette.
    void alphaWrittenOpaqueIsTold()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, lines);
        QFETCH(QByteArray, told);
        const Run run = vantrel({QStringLiteral("--export"), format, file(QStringLiteral("alpha.vtrl"), lines)});
        QCOMPARE(run.status, 0);
        QVERIFY(!run.out.isEmpty());
        QCOMPARE(run.err, told);
    }

    void exportsKeepTheNames()
    {
        // VANTREL_FIXTURES has to be a string literal set by the build, since it is joined to the
        // file name at compile time.
        QFile theme(QStringLiteral(VANTREL_FIXTURES "/tailwind-theme.css"));
        QVERIFY(theme.open(QIODevice::ReadOnly));
        const QByteArray source = theme.readAll();
        QStringList properties;
        for (const QByteArray &line : source.split('\n')) {
            if (line.trimmed().startsWith("--color-"))
                properties << QString::fromUtf8(line.trimmed().split(':').first());
        }
        // Guards the comparisons below: with a fixture that yields no names, two empty lists would
        // agree. Adding a color to the fixture means changing this number.
        QCOMPARE(properties.size(), 8);
        // Collects the property names of a style sheet in order, repeated ones included: "
        // --color-bright: #0eff00;" gives "--color-bright". Lines that do not begin with two
        // dashes are skipped.
        const auto namesOf = [](const QByteArray &css) {
            QStringList names;
            for (const QByteArray &line : css.split('\n')) {
                if (line.trimmed().startsWith("--"))
                    names << QString::fromUtf8(line.trimmed().split(':').first());
            }
            return names;
        };
        const Run imported = vantrel({QStringLiteral("--import"), file(QStringLiteral("theme.css"), source)});
        QCOMPARE(imported.status, 0);
        QVERIFY(imported.out.contains("(outside sRGB)"));
        // The import's output goes straight into the export through standard input, as in a shell
        // pipeline. The comparison after it covers the order of the names as well as their
        // spelling.
        const Run tailwind = vantrel({QStringLiteral("--export"), QStringLiteral("tailwind"), QStringLiteral("-")}, imported.out);
        QCOMPARE(tailwind.status, 0);
        QCOMPARE(namesOf(tailwind.out), properties);
        // Any file --import reads is exported as it imports.
        const Run direct = vantrel({QStringLiteral("--export"), QStringLiteral("tailwind"), m_dir.filePath(QStringLiteral("theme.css"))});
        QCOMPARE(direct.out, tailwind.out);
        // The source gives no number of columns, which is written as 0, and the color's name keeps
        // its space.
        const Run gimp = vantrel({QStringLiteral("--export"), QStringLiteral("gpl"),
                                  file(QStringLiteral("Tango.gpl"), "GIMP Palette\nName: Tango\n#\n252 233  79\tButter 1\n")});
        QCOMPARE(gimp.status, 0);
        QCOMPARE(gimp.out, QByteArray("GIMP Palette\nName: Tango\nColumns: 0\n#\n252 233  79\tButter 1\n"));

        // 13, 110, 253 are 0d, 6e, fd in hexadecimal, and an alpha of 0.25 is noted as 25 %.
        const Run bootstrap = vantrel({QStringLiteral("--import"), file(QStringLiteral("bs.css"), ":root {\n  --bs-focus-ring-color: rgba(13, 110, 253, 0.25);\n}\n")});
        QCOMPARE(bootstrap.out, QByteArray("# Imported from bs.css\n0d6efd --bs-focus-ring-color rgba(13, 110, 253, 0.25) (25 % opaque)\n"));
        const Run css = vantrel({QStringLiteral("--export"), QStringLiteral("css"), QStringLiteral("-")}, bootstrap.out);
        // Once as #rrggbb, once with its alpha where the browser reads rgba().
        QCOMPARE(namesOf(css.out), QStringList(2, QStringLiteral("--bs-focus-ring-color")));
        QVERIFY(css.out.contains("@supports (color: rgb(0 0 0 / 0)) {\n  :root {\n    --bs-focus-ring-color: rgba(13, 110, 253, 0.25);\n"));
        // The written value and the notes go into the comment, so that the description reads
        // back whole.
        const Run back = vantrel({QStringLiteral("--import"), file(QStringLiteral("back.css"), css.out)});
        // The property stands twice in the CSS but comes back as one color, with the same
        // description as before the export.
        QCOMPARE(back.out, QByteArray("# Imported from back.css\n0d6efd --bs-focus-ring-color rgba(13, 110, 253, 0.25) (25 % opaque)\n"));
    }

    // Failures: one line on standard error, status 1 (2 for a command line that is not one).
    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // Compared as the beginning of standard error. A row that ends in a newline fixes the
        // whole message, because failures() allows just one newline; the others leave the end of
        // the line open.
        QTest::addColumn<QByteArray>("err");
        // As a shell's tools say it: the file, then why.
        QTest::newRow("unreadable") << QStringList{QStringLiteral("--import"), QStringLiteral("/no/such/file.css")} << 1
                                    << QByteArray("vantrel: /no/such/file.css: No such file or directory\n");
        // The device exists and can be opened, so the refusal has to come from a check of what
        // kind of file it is.
        QTest::newRow("a device") << QStringList{QStringLiteral("--import"), QStringLiteral("/dev/null")} << 1 << QByteArray("vantrel: /dev/null: not a regular file\n");
        QTest::newRow("a folder to export") << QStringList{QStringLiteral("--export"), QStringLiteral("gpl"), QStringLiteral("/tmp")} << 1
                                            << QByteArray("vantrel: /tmp: not a regular file\n");
        // The tests do not create x.vtrl, so this row also shows that the format is checked before
        // the file is opened.
        QTest::newRow("unknown format") << QStringList{QStringLiteral("--export"), QStringLiteral("pdf"), QStringLiteral("x.vtrl")} << 1
                                        << QByteArray("vantrel: unknown format \"pdf\": gpl, css, ase, hex, tokens, tailwind, aco, act, jasc, paintnet, sketch, krita, procreate, scss, less, android, swift, flutter or xcode");
        // What Qt does not take is refused by name where Qt has taken its own; a slip of the keys
        // for one of the program's options, and an option not its own in a conversion, at once.
        const QStringList offscreen = {QStringLiteral("-platform"), QStringLiteral("offscreen")};
        QTest::newRow("--pick with a file") << QStringList{QStringLiteral("--pick"), QStringLiteral("x.vtrl")} << 2
                                            << QByteArray("vantrel: --pick takes no file and no other command");
        QTest::newRow("a language that is none") << QStringList{QStringLiteral("--lang"), QStringLiteral("xx"), QStringLiteral("--version")} << 2
                                                 << QByteArray("vantrel: unknown language \"xx\": de, en, es, fr, ja or pt_BR");
        // The format itself is a valid one; it is refused because --pick is absent.
        QTest::newRow("--format alone") << QStringList{QStringLiteral("--format"), QStringLiteral("hex")} << 2
                                        << QByteArray("vantrel: --format goes with --pick");
        QTest::newRow("--pick in a format that is none") << offscreen + QStringList{QStringLiteral("--pick"), QStringLiteral("--format"), QStringLiteral("cmyk")} << 2
                                                         << QByteArray("vantrel: unknown format \"cmyk\": hex, hash-hex, rgb, hsl, oklch, oklab, lab, lch, hwb, display-p3, or a copy format's name");
        QTest::newRow("unknown option") << offscreen + QStringList{QStringLiteral("--frobnicate")} << 2
                                        << QByteArray("vantrel: Unknown option 'frobnicate'.");
        QTest::newRow("a slip of the keys") << QStringList{QStringLiteral("--exprot"), QStringLiteral("gpl"), QStringLiteral("x.vtrl")} << 2
                                            << QByteArray("vantrel: Unknown option 'exprot' (did you mean --export?).");
        QTest::newRow("Qt's option in a conversion")
            << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--import"), QStringLiteral("x.css")} << 2
            << QByteArray("vantrel: Unknown option 'style'.");
        // A window's place that cannot be used fails before any window.
        QTest::newRow("no such folder") << offscreen + QStringList{QStringLiteral("/no/such/folder")} << 2
                                        << QByteArray("vantrel: /no/such/folder: no such folder or file");
        // Needs /etc/hostname to exist on the machine: it stands for a file that is there but does
        // not end in .vtrl.
        QTest::newRow("not a list") << offscreen + QStringList{QStringLiteral("/etc/hostname")} << 2
                                    << QByteArray("vantrel: /etc/hostname: not a folder or a color list (*.vtrl)");
        // No offscreen platform here, yet the message is about the second place: the arguments are
        // counted before the display is looked for.
        QTest::newRow("two places") << QStringList{QStringLiteral("/tmp"), QStringLiteral("/usr")} << 2 << QByteArray("vantrel: one folder or list at most: /usr");
        // Without a display the window is no window: one line, before the library is made.
        QTest::newRow("no display") << QStringList{QStringLiteral("/tmp")} << 2
                                    << QByteArray("vantrel: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)\n");
        // The folder does not exist either, but the missing display is reported: that check comes
        // before the one on the folder.
        QTest::newRow("no display, Qt's options") << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("/no/such/folder")} << 2
                                                  << QByteArray("vantrel: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)\n");
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        const Run run = vantrel(arguments);
        QCOMPARE(run.status, status);
        // Prints what the program really said when the beginning differs.
        QVERIFY2(run.err.startsWith(err), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        QCOMPARE(run.out, QByteArray());
    }

    // A readable file without a single color is a failure with status 1, for an import and an
    // export alike, and not an empty palette with status 0.
    void noColors()
    {
        const Run imported = vantrel({QStringLiteral("--import"), file(QStringLiteral("n.txt"), "nothing\n")});
        QCOMPARE(imported.status, 1);
        QCOMPARE(imported.err, QByteArray("vantrel: \"n.txt\" holds no colors.\n"));
        const Run exported = vantrel({QStringLiteral("--export"), QStringLiteral("gpl"), file(QStringLiteral("e.vtrl"), "none\n")});
        QCOMPARE(exported.status, 1);
        // Only the end is compared, which leaves open how much of the path stands before the file
        // name.
        QVERIFY(exported.err.endsWith("e.vtrl\" holds no colors.\n"));
    }
};

// Creates no application object. The tests do without one because they wait for their processes
// with blocking calls and need no event loop.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
