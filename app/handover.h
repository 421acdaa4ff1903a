#pragma once

// How `vantrel`, which loads Qt Core alone, hands over to `vantrel-gui`, the program with the GUI
// libraries, for what needs them: it runs it in its own place (execv) with one of these first,
//   vantrel-gui --window PROGRAM ARGUMENTS...   the window
//   vantrel-gui --convert ARGUMENTS...          a conversion that reads a picture
// where ARGUMENTS are the user's own, Qt's options among them, which QApplication takes, and
// PROGRAM is the path of `vantrel`, from which the sample lists are found.
namespace Handover {

inline constexpr char windowMode[] = "--window";
inline constexpr char convertMode[] = "--convert";
inline constexpr char guiProgram[] = "vantrel-gui";

} // namespace Handover
