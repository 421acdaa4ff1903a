#pragma once

#include <QFont>

// The window fonts by the names the layouts give them.
namespace Fonts {

// "Fixedsys" 9: the system's fixed-pitch font at 9 pt.
QFont fixedsys9();
// "MS Sans Serif" at a size: the default user-interface font.
QFont sansSerif(qreal pointSize, bool bold = false);

} // namespace Fonts
