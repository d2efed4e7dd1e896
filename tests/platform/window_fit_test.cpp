/*
 * Checks the window's opening size and the way from window points back to canvas points.
 */
#include "platform/video/window_fit.h"

#include <gtest/gtest.h>

namespace kablumers {
namespace {

TEST(WindowFit, OpensSmallEnoughForTheDesktopAndAtAWholeMultipleWherePossible) {
  EXPECT_EQ(windowSizeFor({720, 1280}, {1920, 1080}), (Size{546, 972}));
  EXPECT_EQ(windowSizeFor({720, 1280}, {3840, 2160}), (Size{720, 1280}));
  // Nine tenths of 1080 is 972, and 960 is the largest multiple of 240 within it.
  EXPECT_EQ(windowSizeFor({320, 240}, {1920, 1080}), (Size{1280, 960}));
}

TEST(WindowFit, MapsPointsBackPastTheBarsAndThroughTheTurn) {
  WindowFit fit{{.canvas = {720, 1280}}, {1280, 640}};
  EXPECT_EQ(fit.picture(), (Box{460, 0, 360, 640}));
  // At half scale the middle of the pixel counts: (470.5 - 460) * 2 = 21.
  EXPECT_EQ(fit.toCanvas({470, 20}), (Point{21, 41}));
  EXPECT_LT(fit.toCanvas({459, 20}).x, 0);

  fit.display.sideways.emplace();
  fit.window = {1280, 720};
  EXPECT_EQ(fit.toCanvas({0, 0}), (Point{0, 1279}));
  fit.window = {1, 1};
  EXPECT_FALSE(fit.picture().empty());
}

}  // namespace
}  // namespace kablumers
