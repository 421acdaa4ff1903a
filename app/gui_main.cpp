// vantrel-gui: the window, and the conversions that read pictures, for vantrel (handover.h).
#include "command_line.h"
#include "file_services.h"
#include "handover.h"
#include "language.h"
#include "main_window.h"
#include "pick_command.h"
#include "picking_services.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

int convert(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    Language::install(chosenLanguage(commandArguments(argc, argv, 1)));
    const CommandLine command = parseCommandLine(commandArguments(argc, argv, 1));
    if (command.action != CommandLine::Action::Import && command.action != CommandLine::Action::Export)
        return 2;
    return runConversion(command, &Palettes::readPicture);
}

int refuse(const QString &why)
{
    std::fprintf(stderr, "vantrel: %s\n", qPrintable(why));
    return 2;
}

// The window (or the picker) for the user's arguments, which start at argv[first]; `program` is the
// path of vantrel, from which the sample lists are found.
int showWindow(const QString &program, int first, int argc, char *argv[])
{
    // QApplication takes Qt's options from the user's arguments, after the program's name; a
    // window needs a display, and without one nothing is made.
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + first, argv + argc);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    if (const std::optional<QString> why = noDisplay(commandArguments(count, arguments.data())))
        return refuse(*why);

    QApplication app(count, arguments.data());
    Language::install(chosenLanguage(QCoreApplication::arguments()));
    const CommandLine command = parseCommandLine(QCoreApplication::arguments());
    if (command.action == CommandLine::Action::Error)
        return refuse(command.text);
    if (command.action == CommandLine::Action::Pick) {
        QApplication::setApplicationName(QStringLiteral("Vantrel"));
        return runPick(command);
    }
    if (command.action != CommandLine::Action::Window)
        return 2;
    const StartPlace place = startPlace(command, program);
    if (!place.error.isEmpty())
        return refuse(place.error);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantrel.Vantrel"));
    FileServices files(place.folder);
    PickingServices services;
    MainWindow window(files, services);
    // The icon (the theme's lookup and the SVG engine's load) is not in the first frame.
    QObject::connect(&window, &MainWindow::firstFramePainted, [] {
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.vantrel.Vantrel"),
                                                     QIcon(QStringLiteral(":/icons/org.vantrel.Vantrel.svg"))));
    });
    window.setFirstList(place.list);
    window.start();
    window.show();
    return app.exec();
}

// vantrel, beside this program (the build) or where it is installed (VANTREL_BIN_FROM_GUI,
// relative to this program's folder).
QString commandProgram()
{
    const QString here = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
    return Handover::otherProgram(here, Handover::commandProgram, VANTREL_BIN_FROM_GUI);
}

// Started directly (the menu entry does, to save the handover): the window and the picker are
// made here, and anything else goes to vantrel, which does it as ever.
int runDirectly(int argc, char *argv[])
{
    const QString program = commandProgram();
    const CommandLine command = parseCommandLine(commandArguments(argc, argv), OtherOptions::HandedOn);
    const QByteArray path = QFile::encodeName(program);
    if (command.action == CommandLine::Action::Window || command.action == CommandLine::Action::Pick) {
        // Named as vantrel names its window's program, so that the window's class is the same.
        std::vector<char *> named(argv, argv + argc + 1);
        named[0] = const_cast<char *>(path.constData());
        return showWindow(program, 1, argc, named.data());
    }
    return Handover::runInstead(path, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], Handover::convertMode) == 0)
        return convert(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], Handover::windowMode) == 0)
        return showWindow(QFile::decodeName(argv[2]), 3, argc, argv);
    return runDirectly(argc, argv);
}
