// A desktop portal of the test's own on a private session bus: its Screenshot interface answers
// PickColor with three doubles (fake_portal color R G B) or as a user who cancelled
// (fake_portal cancel), on the request path the caller's handle token names.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <QVariantMap>

#include <cstdio>

// Gives the same answer, fixed by the program's arguments, to each call. The class info sets the
// interface name that callers address; PickColor is the one method served.
class Screenshot : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    Screenshot(QStringList answer, QObject *parent)
        : QObject(parent)
        , m_answer(std::move(answer))
    {
    }

public slots:
    // QtDBus fills in the trailing message itself, so callers pass two arguments. Its sender, say
    // ":1.7", becomes "1_7" in the path, just as Request builds it, and the path returned is the
    // one already subscribed to.
    QDBusObjectPath PickColor(const QString &, const QVariantMap &options, const QDBusMessage &call)
    {
        QString sender = call.service().sliced(1);
        sender.replace(u'.', u'_');
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, options.value(QStringLiteral("handle_token")).toString());
        // The delay lets the handle go back first, with the signal following as a separate
        // message.
        QTimer::singleShot(200, this, [this, path] {
            QDBusMessage response = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            QVariantMap results;
            // Stays 1, cancelled, unless the first argument is "color"; components left out count
            // as 0.
            uint code = 1;
            if (m_answer.value(0) == u"color") {
                code = 0;
                QDBusArgument color;
                color.beginStructure();
                color << m_answer.value(1).toDouble() << m_answer.value(2).toDouble() << m_answer.value(3).toDouble();
                color.endStructure();
                results.insert(QStringLiteral("color"), QVariant::fromValue(color));
            }
            response << code << results;
            QDBusConnection::sessionBus().send(response);
        });
        return QDBusObjectPath(path);
    }

private:
    QStringList m_answer;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    auto *screenshot = new Screenshot(app.arguments().mid(1), &app);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object comes before the name, so whoever sees the name appear finds the object there.
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), screenshot, QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "fake portal: the bus refused it\n");
        return 1;
    }
    std::puts("fake portal: ready");
    // Output to a pipe is buffered; without the flush a reader waiting for the line would not get
    // it while the program runs.
    std::fflush(stdout);
    return app.exec();
}

#include "fake_portal.moc"
