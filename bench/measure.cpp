/*
 * Times a piece of work by wall clock and by a kernel CPU counter, and condenses repeated runs
 * into a product and reference pair. For each run alternate calls sampleOf, which reads both
 * clocks around the work and subtracts what Untimed objects added up meanwhile. Those sums are
 * plain globals reset by each sampleOf, so samples must not nest or run in several threads at
 * once.
 */
#include "measure.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <linux/perf_event.h>
#include <malloc.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Measure {

namespace {

QElapsedTimer &clock()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer;
}

struct Counter
{
    int descriptor = -1;
    CpuCounter::Kind kind = CpuCounter::Kind::None;
};

int openCounter(quint32 type, quint64 config)
{
    perf_event_attr attributes;
    std::memset(&attributes, 0, sizeof attributes);
    attributes.size = sizeof attributes;
    attributes.type = type;
    attributes.config = config;
    // Threads and processes started from now on are counted too, once they end.
    attributes.inherit = 1;
    attributes.exclude_hv = 1;
    // Counts the calling thread on whichever CPU it runs. The lambda holds attributes by
    // reference, so the second call sees exclude_kernel.
    const auto open = [&] { return int(::syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0)); };
    int descriptor = open();
    if (descriptor < 0) {
        // Where the kernel lets a program count only its own user space.
        attributes.exclude_kernel = 1;
        descriptor = open();
    }
    return descriptor;
}

const Counter &counter()
{
    // Opened once, by the first caller, and kept open, so product and reference are counted in the
    // same unit. The task clock is the fallback where instructions cannot be counted.
    static const Counter opened = [] {
        if (const int instructions = openCounter(PERF_TYPE_HARDWARE, PERF_COUNT_HW_INSTRUCTIONS); instructions >= 0)
            return Counter{instructions, CpuCounter::Kind::Instructions};
        if (const int taskClock = openCounter(PERF_TYPE_SOFTWARE, PERF_COUNT_SW_TASK_CLOCK); taskClock >= 0)
            return Counter{taskClock, CpuCounter::Kind::TaskClock};
        return Counter{};
    }();
    return opened;
}

qint64 untimedNanoseconds = 0;
double untimedCpu = 0;

} // namespace

CpuCounter::Kind CpuCounter::kind()
{
    return counter().kind;
}

QString CpuCounter::kindName()
{
    switch (kind()) {
    case Kind::Instructions:
        return QStringLiteral("instructions retired");
    case Kind::TaskClock:
        return QStringLiteral("task clock");
    case Kind::None:
        break;
    }
    return QStringLiteral("no CPU counter");
}

double CpuCounter::read()
{
    quint64 count = 0;
    // Without a counter each read gives 0, so the CPU differences are 0 as well.
    if (counter().descriptor < 0 || ::read(counter().descriptor, &count, sizeof count) != sizeof count)
        return 0;
    return double(count);
}

Untimed::Untimed()
    : m_start(clock().nsecsElapsed())
    , m_cpuStart(CpuCounter::read())
{
}

Untimed::~Untimed()
{
    // Nested Untimed objects would subtract the inner span twice.
    untimedNanoseconds += clock().nsecsElapsed() - m_start;
    untimedCpu += CpuCounter::read() - m_cpuStart;
}

Sample sampleOf(const std::function<void()> &work)
{
    untimedNanoseconds = 0;
    untimedCpu = 0;
    // The counter is read outside the two clock readings, so its system call, and the opening on
    // first use, stay out of the milliseconds.
    const double cpuStart = CpuCounter::read();
    const qint64 start = clock().nsecsElapsed();
    work();
    const qint64 end = clock().nsecsElapsed();
    const double cpuEnd = CpuCounter::read();
    return {double(end - start - untimedNanoseconds) / 1e6, cpuEnd - cpuStart - untimedCpu};
}

double millisecondsOf(const std::function<void()> &work)
{
    return sampleOf(work).milliseconds;
}

double median(QList<double> samples)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const qsizetype middle = samples.size() / 2;
    // An even count averages the middle two: 1, 2, 5, 9 gives 3.5.
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double minimum(const QList<double> &samples)
{
    return samples.isEmpty() ? 0 : *std::min_element(samples.cbegin(), samples.cend());
}

Pair Pair::of(double product, double reference)
{
    return {product, reference, product, reference, 0, 0};
}

Pair Pair::withReferenceAdded() const
{
    // Turns an extra cost into a total: 2 ms beside a reference of 10 ms becomes 12 against 10, a
    // ratio of 1.2.
    return {product + reference,
            reference,
            productMedian + referenceMedian,
            referenceMedian,
            productCpu + referenceCpu,
            referenceCpu};
}

Pair alternate(int repetitions, const std::function<void()> &prepareProduct, const std::function<void()> &product,
               const std::function<void()> &prepareReference, const std::function<void()> &reference)
{
    QList<double> products, references, productCpus, referenceCpus;
    // The two sides take turns so that a slow drift of the machine touches both. Preparation stays
    // outside the samples.
    for (int i = 0; i < repetitions; ++i) {
        if (prepareProduct)
            prepareProduct();
        const Sample ran = sampleOf(product);
        if (prepareReference)
            prepareReference();
        const Sample referenceRan = sampleOf(reference);
        products.append(ran.milliseconds);
        productCpus.append(ran.cpu);
        references.append(referenceRan.milliseconds);
        referenceCpus.append(referenceRan.cpu);
    }
    // Each minimum is taken on its own, so the best times may come from different rounds; no
    // rounds give zeros.
    return {minimum(products), minimum(references), median(products), median(references),
            minimum(productCpus), minimum(referenceCpus)};
}

qint64 residentBytes()
{
    // Hands free heap pages back first, or memory already freed could still count as resident.
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field is the resident pages: 5000 pages of 4096 bytes are 20480000 bytes.
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

} // namespace Measure
