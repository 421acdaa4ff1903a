#include "command_line.h"
#include "file_services.h"
#include "main_window.h"
#include "services.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandLine command = parseCommandLine(argumentsOf(argc, argv));
    switch (command.action) {
    // Output that cannot be written (a closed or full standard output) is a failure.
    case CommandLine::Action::Help:
        return std::fputs(qPrintable(command.text), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLine::Action::Version:
        return std::printf("vantrel %s\n", VANTREL_VERSION) > 0 && std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "vantrel: %s\n", qPrintable(command.text));
        return 2;
    case CommandLine::Action::Import:
    case CommandLine::Action::Export:
        return runConversion(command);
    case CommandLine::Action::Window:
        break;
    }
    const StartPlace place = startPlace(command, QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    if (!place.error.isEmpty()) {
        std::fprintf(stderr, "vantrel: %s\n", qPrintable(place.error));
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantrel.Vantrel"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.vantrel.Vantrel"),
                                                 QIcon(QStringLiteral(":/icons/org.vantrel.Vantrel.svg"))));
    FileServices files(place.folder);
    QtServices services;
    MainWindow window(files, services);
    window.setFirstList(place.list);
    window.start();
    window.show();
    return app.exec();
}
