#pragma once

// How `vantrel`, which loads Qt Core alone, hands over to `vantrel-gui`, the program with the GUI
// libraries, for what needs them: it runs it in its own place (execv) with one of these first,
//   vantrel-gui --window FOLDER LIST ARGUMENTS...   the window, in the place already worked out
//   vantrel-gui --convert ARGUMENTS...              a conversion that reads a picture
// where ARGUMENTS are the user's own, which Qt's options among them reach QApplication in.
namespace Handover {

inline constexpr char windowMode[] = "--window";
inline constexpr char convertMode[] = "--convert";
inline constexpr char guiProgram[] = "vantrel-gui";

} // namespace Handover
