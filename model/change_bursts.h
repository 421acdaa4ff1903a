#pragma once

#include <QtGlobal>

// When a burst of changes is told, as arithmetic on times in milliseconds (any clock that only
// goes forward):
// - A change of the watched file is told after a quiet spell: at once where nothing was told for a
//   quarter of a second, else at the end of that quarter; the changes until then are told once.
// - A change of the folder's entries is told once they have been quiet for a fifth of a second,
//   and at the latest a second after the first of them.
// One telling tells both.
class ChangeBursts
{
public:
    static constexpr qint64 fileBurst = 250;
    static constexpr qint64 folderQuiet = 200;
    static constexpr qint64 folderLatest = 1000;

    // The time from now at which the change is to be told (-1: it is told with the telling
    // already due).
    qint64 fileChanged(qint64 now);
    qint64 folderChanged(qint64 now);
    // The telling was done at now.
    void told(qint64 now);

    // Whether the folder's entries changed since the last telling.
    bool entriesChanged() const { return m_entries; }

private:
    qint64 m_toldAt = -1;        // none yet
    qint64 m_fileDue = -1;       // the file's telling waits for this time
    qint64 m_burstStart = -1;    // the first folder change not yet told
    bool m_entries = false;
};
