#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Runs a program to its exit with its standard output to /dev/null, started with posix_spawn (a
// fork of the benchmark's big process would cost more than the program); its exit status.
int runToExit(const QString &program, const QStringList &arguments);

// An X server of the benchmark's own (Xvfb), in which programs are started and timed from their
// exec to their first painted frame: the first drawing into the first window they map, as the X
// server's damage extension reports it. Programs are timed alike whatever toolkit they use.
class ExecStart
{
public:
    // Starts the server; a failure stops the benchmark.
    ExecStart();
    ~ExecStart();
    ExecStart(const ExecStart &) = delete;
    ExecStart &operator=(const ExecStart &) = delete;

    // Milliseconds from the program's start until its first window has been drawn into; the
    // program is ended then. `environment` is added to the benchmark's own ("NAME=value").
    double millisecondsToFirstFrame(const QString &program, const QStringList &arguments, const QStringList &environment);

private:
    struct Server;
    std::unique_ptr<Server> m_server;
};
