#pragma once
// Where the desktop's windows open and how large: never larger than the screen's
// available area (the screen less its panels), and a small window beside its owner
// rather than in a corner of the screen.

namespace orvanta {

struct ScreenSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The size a window opens with: its own, each side cut to the area's.
ScreenSize FitInto(ScreenSize wanted, ScreenSize area);

// A window moved (not resized) so that as much of it as fits lies in the area: its
// top-left corner never leaves the area.
ScreenRect KeepInside(ScreenRect window, ScreenRect area);

// A small window beside its owner's frame, top edges level: to the right of it when
// there is room, else to the left, else over the owner's top-right corner; within
// the area in every case.
ScreenRect PlaceBeside(ScreenRect owner, ScreenSize size, ScreenRect area);

}  // namespace orvanta
