#pragma once

#include <QMargins>
#include <optional>

class QWidget;

// The frame that the window manager will draw around a top-level window in its normal state,
// asked of it before the window is mapped, so that the window is placed once, with the real
// frame. Qt learns of a window's frame only once it has been framed.
//
// Under X11 the window manager is asked with _NET_REQUEST_FRAME_EXTENTS about a stand-in
// window of the same kind (normal or dialog, transient or not, modal or not, of a fixed size
// or not), the answer kept
// for the rest of the run. None where the platform cannot tell: another platform than X11, no
// window manager, or one that does not answer.
std::optional<QMargins> ramkaOdMenedzeraOkien(const QWidget* okno);
