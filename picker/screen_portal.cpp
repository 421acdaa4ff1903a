/*
 * Turns the portal's two-step answers into plain return values. pickColor and screenshot each go
 * through ask, which makes a Request for that single call; Request sends the method, then runs an
 * event loop of its own until the Response signal has stored an answer. answerOf reduces the
 * response code to a result, and only a Done answer has its results read. The caller is held until
 * then, though its events go on being handled while the loop runs.
 */
#include "screen_portal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>
#include <QVariantMap>

#include <cmath>

namespace ScreenPortal {

namespace {

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString desktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// Waits for one request's Response signal: the portal sends it on a path made of the caller's
// bus name and a token of its own, subscribed to before the call so that no answer is missed.
class Request : public QObject
{
    Q_OBJECT

public:
    // Must have a connected bus, since the path is built from its unique name: ":1.42" loses the
    // colon and becomes "1_42", giving ".../request/1_42/" and the token. The random number keeps
    // the paths of separate requests apart.
    explicit Request(QDBusConnection bus)
        : m_bus(bus)
        , m_token(QStringLiteral("vantrel%1").arg(QRandomGenerator::global()->generate()))
    {
        QString sender = m_bus.baseService().sliced(1);
        sender.replace(u'.', u'_');
        m_path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, m_token);
        m_subscribed = m_bus.connect(service, m_path, requestInterface, QStringLiteral("Response"), this,
                                     SLOT(respond(uint, QVariantMap)));
    }

    // Calls the method with the options (the handle token added) and waits for the answer.
    std::optional<std::pair<uint, QVariantMap>> call(const QString &method, QVariantMap options)
    {
        // Without the subscription no signal could end the loop below, so nothing is sent.
        if (!m_subscribed)
            return std::nullopt;
        options.insert(QStringLiteral("handle_token"), m_token);
        QDBusMessage message = QDBusMessage::createMethodCall(service, desktopPath, screenshotInterface, method);
        message << QString() << options;
        // This reply carries only the request's handle; the user's answer comes later as the
        // signal. The 10 seconds therefore limit the handle's arrival, not the time taken to
        // choose.
        const QDBusMessage reply = m_bus.call(message, QDBus::Block, 10000);
        if (reply.type() != QDBusMessage::ReplyMessage)
            return std::nullopt;
        // The portal names the path it answers on; an older one picks its own.
        const QString handle = reply.arguments().value(0).value<QDBusObjectPath>().path();
        if (!handle.isEmpty() && handle != m_path) {
            m_bus.disconnect(service, m_path, requestInterface, QStringLiteral("Response"), this, SLOT(respond(uint, QVariantMap)));
            m_path = handle;
            m_bus.connect(service, m_path, requestInterface, QStringLiteral("Response"), this, SLOT(respond(uint, QVariantMap)));
        }
        // A quit() before exec() has no effect, so with an answer already stored the loop would
        // wait for a second one.
        if (!m_answer)
            m_loop.exec();
        return m_answer;
    }

private slots:
    void respond(uint response, const QVariantMap &results)
    {
        m_answer = std::pair {response, results};
        m_loop.quit();
    }

private:
    QDBusConnection m_bus;
    QString m_token;
    QString m_path;
    bool m_subscribed = false;
    QEventLoop m_loop;
    // Empty until respond has run; then the response code and the results by name.
    std::optional<std::pair<uint, QVariantMap>> m_answer;
};

// Nothing comes back without a session bus, or when no process owns the portal's name at that
// moment. The connection is tested first because interface() is null on a closed one.
std::optional<std::pair<uint, QVariantMap>> ask(const QString &method, const QVariantMap &options)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(service))
        return std::nullopt;
    Request request(bus);
    return request.call(method, options);
}

// Code 0 is Done, 1 is Cancelled, any other Failed, as is no reply at all, through Answer's
// default. PickingServices tells them apart: a cancelled pickColor ends the pick, a failed one
// leads on to the screenshot.
Answer answerOf(const std::optional<std::pair<uint, QVariantMap>> &reply)
{
    Answer answer;
    if (!reply)
        return answer;
    answer.result = reply->first == 0 ? Answer::Done : reply->first == 1 ? Answer::Cancelled : Answer::Failed;
    return answer;
}

// Where a portal writes a picture for a request: a temporary folder, the user's runtime folder.
bool isTemporary(const QString &file)
{
    // Both sides are compared with symbolic links resolved, so a link in a temporary folder that
    // leads elsewhere does not count. A file that does not exist gives an empty folder, which
    // matches none.
    const QString folder = QFileInfo(file).canonicalPath();
    for (const QString &temporary : {QDir::tempPath(), qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("/tmp")}) {
        const QString canonical = QFileInfo(temporary).canonicalFilePath();
        // The added slash keeps whole folder names apart: "/tmp/shots" lies in "/tmp", "/tmpfiles"
        // does not. An unset XDG_RUNTIME_DIR is empty and skipped.
        if (!temporary.isEmpty() && !canonical.isEmpty() && (folder == canonical || folder.startsWith(canonical + u'/')))
            return true;
    }
    return false;
}

} // namespace

Answer pickColor()
{
    const std::optional<std::pair<uint, QVariantMap>> reply = ask(QStringLiteral("PickColor"), {});
    Answer answer = answerOf(reply);
    if (answer.result != Answer::Done)
        return answer;
    // The color as a structure of three doubles from 0 to 1.
    const QDBusArgument color = reply->second.value(QStringLiteral("color")).value<QDBusArgument>();
    // Outside the accepted range, so a component left unset fails the test below instead of
    // passing for black.
    double rgb[3] = {-1, -1, -1};
    color.beginStructure();
    color >> rgb[0] >> rgb[1] >> rgb[2];
    color.endStructure();
    if (!std::all_of(std::begin(rgb), std::end(rgb), [](double v) { return v >= 0 && v <= 1; })) {
        answer.result = Answer::Failed;
        return answer;
    }
    // Rounded rather than cut off: 0.5 gives 127.5 and so 128.
    const auto byte = [](double v) { return int(std::lround(v * 255)); };
    answer.color = qRgb(byte(rgb[0]), byte(rgb[1]), byte(rgb[2]));
    return answer;
}

Answer screenshot()
{
    const std::optional<std::pair<uint, QVariantMap>> reply =
        ask(QStringLiteral("Screenshot"), {{QStringLiteral("interactive"), false}, {QStringLiteral("modal"), false}});
    Answer answer = answerOf(reply);
    if (answer.result != Answer::Done)
        return answer;
    const QUrl uri(reply->second.value(QStringLiteral("uri")).toString());
    // An address that is not a local file leaves the name empty, the image null and the result
    // Failed.
    const QString file = uri.isLocalFile() ? uri.toLocalFile() : QString();
    // The pixels are in memory once this returns, so the file can be removed right after, even
    // when it could not be decoded.
    answer.picture = QImage(file);
    if (!file.isEmpty() && isTemporary(file))
        QFile::remove(file);
    if (answer.picture.isNull())
        answer.result = Answer::Failed;
    return answer;
}

} // namespace ScreenPortal

#include "screen_portal.moc"
