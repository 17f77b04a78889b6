#pragma once
// The backgrounds of the address preview: postcards and envelopes as they look, drawn by the
// program at the sizes of their preview pictures. Only shown behind the preview, never printed.
#include <QImage>

// The picture of paper kind 1–10 at `size` (by default the preview picture's), millimetres true on
// both axes; white for labels (kind 0) at `size`.
QImage StationeryPicture(int paperKind, QSize size = QSize());
