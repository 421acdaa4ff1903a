#pragma once

struct CommandLine;

// vantrel --pick: the picker at once, without a main window; the color on standard output in
// the format asked for (Clip's without one) and on the clipboard where the program has a surface
// to own it from (on Wayland only when its own overlay was shown); 0, or 1 when cancelled or the
// desktop offers no way, 2 for a format that is none. Needs the QApplication made.
int runPick(const CommandLine &command);
