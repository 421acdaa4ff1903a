/*
 * Times work on one shared monotonic clock and reads the process's resident memory. Untimed scopes
 * add their duration to a common total, which millisecondsOf clears before the work and subtracts
 * afterwards; alternate collects such timings and reduces them to medians.
 */
#include "measure.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <malloc.h>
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

qint64 untimedNanoseconds = 0;

} // namespace

Untimed::Untimed()
    : m_start(clock().nsecsElapsed())
{
}

Untimed::~Untimed()
{
    // Work of 10 ms with a 4 ms scope inside counts as 6 ms. Scopes must not overlap, since each
    // adds its whole duration.
    untimedNanoseconds += clock().nsecsElapsed() - m_start;
}

double millisecondsOf(const std::function<void()> &work)
{
    untimedNanoseconds = 0;
    const qint64 start = clock().nsecsElapsed();
    work();
    return double(clock().nsecsElapsed() - start - untimedNanoseconds) / 1e6;
}

double median(QList<double> samples)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const qsizetype middle = samples.size() / 2;
    // An even count averages the two middle samples: 1, 2, 4, 9 gives 3.
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

Pair alternate(int repetitions, const std::function<void()> &prepareProduct, const std::function<void()> &product,
               const std::function<void()> &prepareReference, const std::function<void()> &reference)
{
    QList<double> products;
    QList<double> references;
    for (int i = 0; i < repetitions; ++i) {
        if (prepareProduct)
            prepareProduct();
        products.append(millisecondsOf(product));
        if (prepareReference)
            prepareReference();
        references.append(millisecondsOf(reference));
    }
    return {median(products), median(references)};
}

qint64 residentBytes()
{
    // Returns free heap pages to the system first, so that they don't count as resident.
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm is the resident size in pages, hence the page size as factor.
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

} // namespace Measure
