/*
 * Settles how a color is written, lets the user pick one from the screen, then sends its text to
 * the clipboard and to standard output. The format comes from the settings and is replaced when
 * the command names one; an unknown name ends the run before the picker is asked for.
 */
#include "pick_command.h"

#include "command_line.h"
#include "copy_templates.h"
#include "picking_services.h"
#include "settings.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

int runPick(const CommandLine &command)
{
    Settings settings;
    settings.read();
    CopyTemplates::ClipChoice choice = CopyTemplates::clipChoice(settings);
    choice.preferWritten = false;
    if (!command.format.isEmpty()) {
        // Dropped first, or the settings' own format would stay set beside a built-in one named
        // here.
        choice.own.reset();
        if (const std::optional<ColorFormats::Format> format = ColorFormats::formatOfKey(command.format.toLower())) {
            choice.format = *format;
        } else {
            // Reached when no built-in key matches, so a built-in key wins over a copy format of
            // the same name.
            choice.own = copyFormatNamed(settings.copyFormats(), command.format, Qt::CaseInsensitive);
            if (!choice.own) {
                std::fprintf(stderr, "vantrel: %s\n",
                             qPrintable(QCoreApplication::translate("CommandLine", "unknown format \"%1\": %2, or a copy format's name")
                                            .arg(command.format, pickFormatWords())));
                return 2;
            }
        }
    }
    // One function serves the picker and the final text, so both write a color alike.
    const auto codeOf = [&choice](QRgb color) { return CopyTemplates::clipOfColor(color, QString(), QString(), choice); };
    PickingServices services;
    const Services::Pick pick = services.pickFromScreen(codeOf);
    if (pick.result == Services::Pick::Unavailable) {
        std::fprintf(stderr, "vantrel: %s\n", qPrintable(Services::noPickingText()));
        return 1;
    }
    if (pick.result != Services::Pick::Picked)
        return 1;
    const QString code = codeOf(pick.color);
    // A portal's own loupe leaves the program no surface on Wayland, and so no clipboard.
    if (QGuiApplication::platformName() != u"wayland" || pick.ownSurface)
        QGuiApplication::clipboard()->setText(code);
    return std::printf("%s\n", qPrintable(code)) > 0 && std::fflush(stdout) == 0 ? 0 : 1;
}
