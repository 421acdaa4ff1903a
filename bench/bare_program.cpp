// The floor of the main window's start, as a program of its own: QApplication, the bare main
// window of bare_window.h with 753 colors, and the event loop. It reads no file and no setting.
#include "bare_window.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const auto window = bareMainWindow({QStringLiteral("blues-notes"), QStringLiteral("css-named"), QStringLiteral("greys"),
                                        QStringLiteral("x11-colors")},
                                       753);
    window->setWindowTitle(QStringLiteral("Vantrel: Color for Html Files"));
    window->show();
    return app.exec();
}
