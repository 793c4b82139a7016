#pragma once

#include <QMargins>
#include <QSize>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

// The frame that the window manager will draw around a top-level window in its normal state,
// asked of it before the window is mapped, so that the window is placed once, with the real
// frame. Qt learns of a window's frame only once it has been framed.
//
// Under X11 the window manager of the display the program shows on is asked with
// _NET_REQUEST_FRAME_EXTENTS about a stand-in window of the same kind (normal or dialog,
// transient or not, modal or not, of a fixed size or not), the answer kept for the rest of the
// run. The wait is short: one that does not answer in time is asked nothing more in the run,
// though its answer is still taken should it come later. None where the platform cannot tell:
// another platform than X11, no window manager, or one that does not answer, or answers outside
// sense.
std::optional<QMargins> ramkaOdMenedzeraOkien(const QWidget* okno);

// The frame of an answer, _NET_FRAME_EXTENTS (left, right, top, bottom) on a screen of `ekran`
// pixels; none for one outside sense: a side negative when read as signed, or larger than a
// quarter of the screen.
std::optional<QMargins> ramkaZOdpowiedzi(const std::vector<uint32_t>& odpowiedz, QSize ekran);
