#pragma once

// How `vantrel`, which loads Qt Core alone, hands over to `vantrel-gui`, the program with the GUI
// libraries, for what needs them: it runs it in its own place (execv) with one of these first,
//   vantrel-gui --window PROGRAM ARGUMENTS...   the window
//   vantrel-gui --convert ARGUMENTS...          a conversion that reads a picture
// where ARGUMENTS are the user's own, Qt's options among them, which QApplication takes, and
// PROGRAM is the path of `vantrel`, from which the sample lists are found. Started without either
// (the menu entry runs it so), `vantrel-gui` makes the window or the picker itself and runs
// `vantrel` in its place for anything else.
namespace Handover {

inline constexpr char windowMode[] = "--window";
inline constexpr char convertMode[] = "--convert";
inline constexpr char guiProgram[] = "vantrel-gui";
inline constexpr char commandProgram[] = "vantrel";

} // namespace Handover
