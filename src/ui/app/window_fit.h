#pragma once
// The desktop's windows on the screen: none opens larger than the screen's available
// area, and small windows open beside the window they belong to
// (ui/logic/window_placement.h has the rules).

class QWidget;

namespace orvanta {

// The window's size cut to the available area of its screen, its frame included as
// far as it is known, and the window moved into that area.
void FitToAvailableArea(QWidget& window);

// The window (shown or about to be) moved beside owner's frame, within the screen.
void PlaceBesideOwner(QWidget& window, const QWidget& owner);

}  // namespace orvanta
