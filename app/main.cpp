// vantrel: the command line. Help, version, errors and the conversions run here with Qt Core
// alone; the window and a picture's import go on in vantrel-gui (handover.h).
#include "command_line.h"
#include "handover.h"
#include "language.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <vector>

namespace {

// Runs vantrel-gui in this process's place with `first` before the user's arguments; returns only
// when it cannot.
int handOver(const QList<QByteArray> &first, int argc, char *argv[])
{
    // Beside this program (the build), or where it is installed (VANTREL_GUI_FROM_BIN, relative to
    // the folder of bin/vantrel).
    const QByteArray program = QFile::encodeName(
        Handover::otherProgram(QCoreApplication::applicationDirPath(), Handover::guiProgram, VANTREL_GUI_FROM_BIN));
    std::vector<char *> arguments{argv[0]};
    for (const QByteArray &argument : first)
        arguments.push_back(const_cast<char *>(argument.constData()));
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    return Handover::runInstead(program, arguments.data());
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    Language::install(chosenLanguage(QCoreApplication::arguments()));
    const CommandLine command = parseCommandLine(QCoreApplication::arguments(), OtherOptions::HandedOn);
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
        if (needsGuiLibraries(command))
            return handOver({Handover::convertMode}, argc, argv);
        return runConversion(command);
    case CommandLine::Action::Window:
    case CommandLine::Action::Pick:
        break;
    }
    // The window, and the picker: the window's place is worked out where Qt has taken its own options.
    return handOver({Handover::windowMode, QFile::encodeName(QCoreApplication::applicationFilePath())}, argc, argv);
}
