#pragma once

#include <QtGlobal>

// Stops the benchmark where its set-up does not hold: no figure is measured on a broken one.
inline void require(bool condition, const char *what)
{
    if (!condition)
        qFatal("benchmark set-up failed: %s", what);
}
