#pragma once

#include <QList>
#include <QString>

#include <functional>

// Timing and memory probes: repeated runs, wall clock and CPU time, resident memory.
namespace Measure {

// The kernel's count of the CPU this thread uses (perf_event_open: retired instructions where the
// processor counts them, the task clock where it does not), and of the threads and processes it
// starts once they have ended. Opened by the first call, before the program starts threads.
class CpuCounter
{
public:
    enum class Kind { None, Instructions, TaskClock };
    static Kind kind();
    static QString kindName();
    // Instructions, or nanoseconds of the task clock; 0 when the kernel gives no counter.
    static double read();
};

// One run: milliseconds of the wall clock and the CPU counter's count, less what was spent in
// Untimed scopes.
struct Sample
{
    double milliseconds = 0;
    double cpu = 0;
};
Sample sampleOf(const std::function<void()> &work);
double millisecondsOf(const std::function<void()> &work);

// While one lives, the clocks of sampleOf stand still: a figure whose program ends in a synced
// save leaves the save out and adds its reference's, so that one fsync is not compared with
// another.
class Untimed
{
public:
    Untimed();
    ~Untimed();
    Untimed(const Untimed &) = delete;
    Untimed &operator=(const Untimed &) = delete;

private:
    qint64 m_start;
    double m_cpuStart;
};

double median(QList<double> samples);
double minimum(const QList<double> &samples);

// A product measured beside its reference: the fastest of the rounds counts (on a shared machine
// the other programs only ever add to a run, so the minimum is the figure that holds still), with
// the medians beside it, and the CPU counter's fewest.
struct Pair
{
    double product = 0;
    double reference = 0;
    double productMedian = 0;
    double referenceMedian = 0;
    double productCpu = 0;
    double referenceCpu = 0;

    // A product or reference that is a fixed amount, not a run (a frame's time, a file's size).
    static Pair of(double product, double reference);
    // The reference's run added to the product's: the product ends in the same work as its
    // reference, which was left out of its run.
    Pair withReferenceAdded() const;
};

// Runs product and reference alternately, each after its own untimed preparation, so that a
// shared machine's load changes are fair to both.
Pair alternate(int repetitions, const std::function<void()> &prepareProduct, const std::function<void()> &product,
               const std::function<void()> &prepareReference, const std::function<void()> &reference);

// Resident memory of the process in bytes, after the allocator gave back what it could.
qint64 residentBytes();

} // namespace Measure
