#pragma once
// Where the main window opens: its preferred size where the screen has room for it and its frame,
// never below its minimum, centred in the available area.
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// The geometry of the window's client area (without frame) for the available screen area.
QRect FittedWindowGeometry(QSize preferred, QSize minimum, const QRect& available, const QMargins& frame);

// The window manager's title bar and borders, before the window is shown and they can be measured:
// generous, so that a window placed with them is never cut off at the bottom.
QMargins EstimatedFrameMargins();
