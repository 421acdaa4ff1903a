/*
 * Times a program from its start to the first damage reported on a private X server, and also runs
 * programs to their end untimed. ExecStart's constructor starts Xvfb, learns its display, connects
 * and asks to hear of windows being shown. millisecondsToFirstFrame then starts the program there,
 * waits for a window and for damage in it, and kills the program. The runs share one connection
 * and its event queue, so they have to follow one another.
 */
#include "exec_start.h"

#include "set_up.h"

#include <QElapsedTimer>
#include <QFile>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// Starts program with its arguments and environment, its standard output to /dev/null.
pid_t spawn(const QString &program, const QStringList &arguments, char *const environment[])
{
    QList<QByteArray> argumentBytes{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        argumentBytes.append(argument.toLocal8Bit());
    // These pointers lead into argumentBytes, which has to live until posix_spawn returns; the
    // null marks their end.
    std::vector<char *> argv;
    for (QByteArray &bytes : argumentBytes)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    require(spawned == 0, "the program started");
    return child;
}

} // namespace

// Waits without a time limit. The result is the exit status, or -1 when a signal ended the
// program.
int runToExit(const QString &program, const QStringList &arguments)
{
    const pid_t child = spawn(program, arguments, environ);
    int status = 0;
    require(::waitpid(child, &status, 0) == child, "the program ended");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ExecStart::Server
{
    pid_t xvfb = -1;
    QByteArray display;
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    quint8 firstDamageEvent = 0;

    ~Server()
    {
        if (connection)
            xcb_disconnect(connection);
        // Without this check a server that was not started would leave -1 for kill, which then
        // signals every process the user may signal. Waiting afterwards leaves no zombie.
        if (xvfb > 0) {
            ::kill(xvfb, SIGTERM);
            ::waitpid(xvfb, nullptr, 0);
        }
    }

    // The next event, or null when none came for ten seconds.
    xcb_generic_event_t *nextEvent()
    {
        // The queue is asked before the socket: xcb may have read several events at once, and then
        // poll would wait though one is there. Data that makes no whole event starts another wait
        // of up to ten seconds. The caller frees the event.
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(connection))
                return event;
            require(!xcb_connection_has_error(connection), "the X server stayed");
            pollfd wanted{xcb_get_file_descriptor(connection), POLLIN, 0};
            if (::poll(&wanted, 1, 10000) <= 0)
                return nullptr;
        }
    }
};

ExecStart::ExecStart()
    : m_server(std::make_unique<Server>())
{
    // Xvfb picks a free display and writes its number into the pipe.
    int numbers[2];
    require(::pipe(numbers) == 0, "a pipe for Xvfb");
    const QByteArray descriptor = QByteArray::number(numbers[1]);
    std::vector<char *> arguments{const_cast<char *>("Xvfb"), const_cast<char *>("-displayfd"), const_cast<char *>(descriptor.constData()),
                                  const_cast<char *>("-screen"), const_cast<char *>("0"), const_cast<char *>("1280x1024x24"),
                                  const_cast<char *>("-nolisten"), const_cast<char *>("tcp"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, numbers[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    require(posix_spawnp(&m_server->xvfb, "Xvfb", &actions, nullptr, arguments.data(), environ) == 0,
            "Xvfb started (tools/install-deps installs it)");
    posix_spawn_file_actions_destroy(&actions);
    ::close(numbers[1]);
    char number[16] = {};
    qsizetype got = 0;
    pollfd readable{numbers[0], POLLIN, 0};
    // This process has closed its writing end, so the read gives end of file if Xvfb dies. The
    // number may come in pieces, joined at number + got, until a newline; at most 15 of the 16
    // bytes are filled, which keeps the text null-terminated.
    while (got < qsizetype(sizeof number) - 1 && ::poll(&readable, 1, 10000) > 0) {
        const ssize_t n = ::read(numbers[0], number + got, size_t(qsizetype(sizeof number) - 1 - got));
        if (n <= 0 || std::memchr(number, '\n', size_t(got + n)))
            break;
        got += n;
    }
    ::close(numbers[0]);
    const int displayNumber = std::atoi(number);
    // atoi gives 0 for empty text, and 0 is a real display number, so the first character has to
    // be a digit. "99" and a newline make the display ":99".
    require(number[0] >= '0' && number[0] <= '9', "Xvfb gave its display");
    m_server->display = ':' + QByteArray::number(displayNumber);

    m_server->connection = xcb_connect(m_server->display.constData(), nullptr);
    require(!xcb_connection_has_error(m_server->connection), "connected to Xvfb");
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_server->connection, &xcb_damage_id);
    require(damage && damage->present, "the X server's damage extension");
    // Extensions get their event numbers from the server at run time, so the base is kept for
    // recognizing damage events later.
    m_server->firstDamageEvent = damage->first_event;
    // The extension wants its version agreed on before other requests; the answer is freed unused.
    free(xcb_damage_query_version_reply(m_server->connection, xcb_damage_query_version(m_server->connection, 1, 1), nullptr));
    m_server->root = xcb_setup_roots_iterator(xcb_get_setup(m_server->connection)).data->root;
    const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_server->connection, m_server->root, XCB_CW_EVENT_MASK, &mask);
    // Sent now, because xcb keeps requests in a buffer and nextEvent does not flush before it
    // waits.
    xcb_flush(m_server->connection);
}

ExecStart::~ExecStart() = default;

double ExecStart::millisecondsToFirstFrame(const QString &program, const QStringList &arguments, const QStringList &environment)
{
    QList<QByteArray> environmentBytes;
    for (char **variable = environ; *variable; ++variable) {
        const QByteArray entry(*variable);
        // The inherited display and platform are dropped, and Xvfb's display and xcb are put in
        // below; WAYLAND_DISPLAY is not replaced.
        if (!entry.startsWith("DISPLAY=") && !entry.startsWith("QT_QPA_PLATFORM=") && !entry.startsWith("WAYLAND_DISPLAY="))
            environmentBytes.append(entry);
    }
    environmentBytes.append("DISPLAY=" + m_server->display);
    environmentBytes.append("QT_QPA_PLATFORM=xcb");
    for (const QString &entry : environment)
        environmentBytes.append(entry.toLocal8Bit());
    std::vector<char *> envp;
    for (QByteArray &bytes : environmentBytes)
        envp.push_back(bytes.data());
    envp.push_back(nullptr);

    // Started after the environment is built, so the time covers the spawn but not that
    // preparation.
    QElapsedTimer clock;
    clock.start();
    const pid_t child = spawn(program, arguments, envp.data());

    xcb_connection_t *connection = m_server->connection;
    xcb_damage_damage_t damage = 0;
    double milliseconds = -1;
    while (milliseconds < 0) {
        xcb_generic_event_t *event = m_server->nextEvent();
        require(event, "the program showed a window and drew into it");
        // The top bit marks an event sent by a client's request and is no part of the type.
        const quint8 type = event->response_type & 0x7f;
        // Once damage has an id, later windows are passed over, so the time belongs to the first
        // ordinary window shown.
        if (type == XCB_MAP_NOTIFY && !damage) {
            const auto *mapped = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            if (!mapped->override_redirect) {
                // Qt's windows have no background of the server's, so nothing is drawn into one
                // before the program draws.
                damage = xcb_generate_id(connection);
                xcb_damage_create(connection, damage, mapped->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection);
            }
        } else if (damage && type == m_server->firstDamageEvent + XCB_DAMAGE_NOTIFY) {
            milliseconds = double(clock.nsecsElapsed()) / 1e6;
        }
        free(event);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    xcb_damage_destroy(connection, damage);
    xcb_flush(connection);
    // What the ended program's windows leave (unmap and destroy notices) is read now.
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
        free(event);
    return milliseconds;
}
