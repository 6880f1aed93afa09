// Toolbar pictures of the view, drawn with QPainter so that the library
// needs no image files.
#pragma once

#include <QCursor>
#include <QIcon>

namespace zepline::view {

enum class ToolPicture { Drag, ZoomIn, ZoomOut, Crosshair, ZoomExtents, ZoomPage };

QIcon ToolIcon(ToolPicture picture);
// A cursor showing the tool, its hot spot where the tool acts.
QCursor ToolCursor(ToolPicture picture);

}  // namespace zepline::view
