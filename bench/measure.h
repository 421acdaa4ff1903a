#pragma once

#include <QList>
#include <QString>

#include <functional>

// Timing and memory probes: medians of repeated runs, resident memory of the process.
namespace Measure {

// Milliseconds of one call, less the time it spent in Untimed scopes.
double millisecondsOf(const std::function<void()> &work);

// While one lives, the clock of millisecondsOf stands still: a figure whose program ends in a
// synced save leaves the save out and adds its reference's, so that one fsync is not compared
// with another.
class Untimed
{
public:
    Untimed();
    ~Untimed();
    Untimed(const Untimed &) = delete;
    Untimed &operator=(const Untimed &) = delete;

private:
    qint64 m_start;
};

double median(QList<double> samples);

// Runs product and reference alternately, each after its own untimed preparation, and gives the
// median milliseconds of each; alternating keeps a shared machine's load changes fair to both.
struct Pair
{
    double product = 0;
    double reference = 0;
};
Pair alternate(int repetitions, const std::function<void()> &prepareProduct, const std::function<void()> &product,
               const std::function<void()> &prepareReference, const std::function<void()> &reference);

// Resident memory of the process in bytes, after the allocator gave back what it could.
qint64 residentBytes();

} // namespace Measure
