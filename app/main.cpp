#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vantrel"));
    window.show();
    return app.exec();
}
