#include "command_line.h"

#include "file_services.h"
#include "palette_files.h"
#include "text_codec.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "vantrel: %s\n", qPrintable(QString(message).replace(u'\n', u' ')));
    return 1;
}

bool writeOut(const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) && std::fflush(stdout) == 0;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pick HTML color codes from color lists and generated palettes."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
    const QCommandLineOption importOption(QStringLiteral("import"),
                                          QStringLiteral("Write FILE (a GIMP palette, a stylesheet or any text, an Adobe "
                                                         "Swatch Exchange file) to standard output as a color list."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption exportOption(QStringLiteral("export"),
                                          QStringLiteral("Write the color list LIST to standard output in FORMAT: gpl, "
                                                         "css, ase or hex."),
                                          QStringLiteral("FORMAT"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(importOption);
    parser.addOption(exportOption);
    parser.addPositionalArgument(QStringLiteral("LIST"), QStringLiteral("The color list to export."), QStringLiteral("[LIST]"));

    CommandLine command;
    if (!parser.parse(arguments)) {
        command.action = CommandLine::Action::Error;
        command.text = parser.errorText();
        return command;
    }
    if (parser.isSet(help)) {
        command.action = CommandLine::Action::Help;
        command.text = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("vantrel"));
        return command;
    }
    if (parser.isSet(version)) {
        command.action = CommandLine::Action::Version;
        return command;
    }
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(importOption) && parser.isSet(exportOption)) {
        command.action = CommandLine::Action::Error;
        command.text = QStringLiteral("--import and --export cannot be used together");
    } else if (parser.isSet(importOption)) {
        command.action = positional.isEmpty() ? CommandLine::Action::Import : CommandLine::Action::Error;
        command.file = parser.value(importOption);
        command.text = QStringLiteral("--import takes one file and nothing else");
    } else if (parser.isSet(exportOption)) {
        command.action = positional.size() == 1 ? CommandLine::Action::Export : CommandLine::Action::Error;
        command.format = parser.value(exportOption);
        command.file = positional.value(0);
        command.text = QStringLiteral("--export takes a format and one color list");
    } else if (!positional.isEmpty()) {
        command.action = CommandLine::Action::Error;
        command.text = QStringLiteral("unexpected argument: ") + positional.first();
    }
    return command;
}

int runConversion(const CommandLine &command)
{
    if (command.action == CommandLine::Action::Import) {
        const PaletteFiles::Import imported = PaletteFiles::importFile(command.file);
        if (imported.lines.isEmpty())
            return fail(imported.message.text);
        return writeOut(imported.lines.toUtf8()) ? 0 : fail(QStringLiteral("cannot write to standard output"));
    }
    const std::optional<Palettes::Format> format = Palettes::formatOfName(command.format);
    if (!format)
        return fail(QStringLiteral("unknown format \"") + command.format + QStringLiteral("\": gpl, css, ase or hex"));
    const ReadResult read = FileServices::instance().readAll(command.file);
    if (!read.complete())
        return fail(failureMessage(read.error, quotedPath(command.file, QStringLiteral("When reading "))));
    const PaletteFiles::ListColors colors = PaletteFiles::colorsOf(TextCodec::decodeText(read.bytes));
    if (colors.entries.isEmpty())
        return fail(quotedPath(command.file) + QStringLiteral(" holds no colors."));
    const QString name = QFileInfo(command.file).completeBaseName();
    return writeOut(Palettes::write(*format, colors.entries, name, colors.columns)) ? 0
                                                                                    : fail(QStringLiteral("cannot write to standard output"));
}
