// The start as a user makes it: the installed program run from its exec until its first frame is
// on an X server's screen, beside the bare program (bare_program.cpp) run the same way.
#include "exec_start.h"
#include "figures.h"
#include "fixtures.h"
#include "measure.h"
#include "set_up.h"
#include "test_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int libraryColors = 753;

} // namespace

Figure startupExecFigure(TestFolder &folder)
{
    const QString installed = QStringLiteral(VANTREL_INSTALLED);
    const QString vantrel = installed + QStringLiteral("/bin/vantrel");
    require(QFileInfo(vantrel).isExecutable(), "the installed layout (make bench installs it)");

    // A user whose library holds one list of 753 colors, and who has no settings yet.
    const QString home = folder.filePath(QStringLiteral("home"));
    const QString library = home + QStringLiteral("/.local/share/vantrel");
    require(QDir().mkpath(library) && QDir().mkpath(home + QStringLiteral("/.config")) && QDir().mkpath(home + QStringLiteral("/run")),
            "the user's folders");
    QFile::setPermissions(home + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        QFile list(library + QStringLiteral("/x11-colors.vtrl"));
        require(list.open(QIODevice::WriteOnly) && list.write(colorListOf(libraryColors)) > 0, "the library's list");
    }
    const QStringList environment{QStringLiteral("HOME=") + home, QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/.local/share"),
                                  QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/.config"),
                                  QStringLiteral("XDG_RUNTIME_DIR=") + home + QStringLiteral("/run"), QStringLiteral("LANG=C.UTF-8"),
                                  QStringLiteral("LANGUAGE="), QStringLiteral("QT_QPA_PLATFORMTHEME="), QStringLiteral("QT_SCALE_FACTOR=1")};

    // What the menu entry runs, from its Exec line, without a file to open.
    QFile entry(installed + QStringLiteral("/share/applications/org.vantrel.Vantrel.desktop"));
    require(entry.open(QIODevice::ReadOnly), "the installed menu entry");
    QStringList menuCommand;
    for (const QByteArray &line : entry.readAll().split('\n')) {
        if (line.startsWith("Exec="))
            menuCommand = QString::fromUtf8(line.mid(5)).split(u' ', Qt::SkipEmptyParts);
    }
    menuCommand.removeAll(QStringLiteral("%f"));
    require(!menuCommand.isEmpty() && QFileInfo(menuCommand.first()).isExecutable(), "the menu entry's program");

    ExecStart server;
    const auto start = [&](const QString &program, const QStringList &arguments) {
        return [&server, &environment, program, arguments] {
            server.millisecondsToFirstFrame(program, arguments, environment);
        };
    };
    const auto menuEntry = start(menuCommand.first(), menuCommand.mid(1));
    const auto handedOver = start(vantrel, {QStringLiteral("--library")});
    const auto bare = start(QStringLiteral(VANTREL_BARE_PROGRAM), {});
    // Each once before timing: the page cache and the font cache are as warm for all of them.
    menuEntry();
    handedOver();
    bare();
    const Measure::Pair times = Measure::alternate(61, {}, menuEntry, {}, bare);
    const Measure::Pair handover = Measure::alternate(21, {}, handedOver, {}, menuEntry);
    return {QStringLiteral("startup_exec"), QStringLiteral("ms"), times, 1.32,
            QStringLiteral("the menu entry's command (%1, 753 colors) from exec to its first frame on Xvfb; reference: "
                           "bare_program, the same controls and 753 rectangles. vantrel --library, which hands over to "
                           "vantrel-gui: %2 ms against %3 ms (%4)")
                .arg(QStringLiteral("vantrel-gui --library"))
                .arg(handover.product, 0, 'f', 2)
                .arg(handover.reference, 0, 'f', 2)
                .arg(handover.product / handover.reference, 0, 'f', 3)};
}
