// Toolbar pictures of the view, drawn with QPainter so that the library
// needs no image files.
#pragma once

#include <QCursor>
#include <QIcon>

namespace zepline::view {

enum class ToolPicture { Drag, ZoomIn, ZoomOut, Crosshair, ZoomExtents, ZoomPage };

// The tool's icon, each size drawn when first asked.
QIcon ToolIcon(ToolPicture picture);
// The same icon with all its sizes (16, 24, 32 and 48 pixels) drawn at once,
// and one size of the picture.
QIcon ToolIconOfPixmaps(ToolPicture picture);
QPixmap ToolPictureAt(ToolPicture picture, int px);
// A cursor showing the tool, its hot spot where the tool acts.
QCursor ToolCursor(ToolPicture picture);

}  // namespace zepline::view
