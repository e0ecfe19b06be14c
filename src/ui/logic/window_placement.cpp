/*
 * Computes window sizes and positions by plain arithmetic on rectangles, with PlaceBeside choosing
 * a side of the owner and leaving the final clamping to KeepInside.
 */
#include "ui/logic/window_placement.h"

#include <algorithm>

namespace orvanta {

namespace {
// The gap between a window and its owner's frame.
constexpr int kGap = 8;
}  // namespace

ScreenSize FitInto(ScreenSize wanted, ScreenSize area) {
  return {std::min(wanted.width, area.width), std::min(wanted.height, area.height)};
}

ScreenRect KeepInside(ScreenRect window, ScreenRect area) {
  const int right = area.left + area.width;
  const int bottom = area.top + area.height;
  // The outer max decides when the window is wider than the area: 120 in an area of 100 at left 0
  // gives min(left, -20), then 0, so the left edge stays visible and the right is cut off.
  window.left = std::max(area.left, std::min(window.left, right - window.width));
  window.top = std::max(area.top, std::min(window.top, bottom - window.height));
  return window;
}

ScreenRect PlaceBeside(ScreenRect owner, ScreenSize size, ScreenRect area) {
  ScreenRect placed{0, owner.top, size.width, size.height};
  const int right = area.left + area.width;
  if (owner.left + owner.width + kGap + size.width <= right) {
    placed.left = owner.left + owner.width + kGap;
  } else if (owner.left - kGap - size.width >= area.left) {
    placed.left = owner.left - kGap - size.width;
  } else {
    placed.left = owner.left + owner.width - size.width - kGap;
    placed.top = owner.top + kGap;
  }
  return KeepInside(placed, area);
}

}  // namespace orvanta
