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

int showWindow(int argc, char *argv[])
{
    const QString program = QFile::decodeName(argv[2]);
    // QApplication takes Qt's options from the user's arguments, after the program's name; a
    // window needs a display, and without one nothing is made.
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 3, argv + argc);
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
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.vantrel.Vantrel"),
                                                 QIcon(QStringLiteral(":/icons/org.vantrel.Vantrel.svg"))));
    FileServices files(place.folder);
    PickingServices services;
    MainWindow window(files, services);
    window.setFirstList(place.list);
    window.start();
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], Handover::convertMode) == 0)
        return convert(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], Handover::windowMode) == 0)
        return showWindow(argc, argv);
    std::fputs("vantrel-gui: this part of Vantrel is started by vantrel; run vantrel instead\n", stderr);
    return 2;
}
