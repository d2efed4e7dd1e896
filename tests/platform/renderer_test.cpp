/*
 * Draws small lists and reads the frame back as text, one letter for each pixel, so that the
 * expected picture can stand in the test. The fixture saves a tiny page, parses a catalogue that
 * cuts pictures from it, and shares one renderer within a test. That renderer keeps its frame
 * between draws and returns the area it changed, so successive calls of drawn() also check partial
 * redrawing, with a fresh Renderer as the measure where needed. The Scaler tests stand alone.
 */
#include "platform/video/renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/random.h"
#include "platform/video/scaler.h"
#include "support/temporary_folder.h"

namespace kablumers {
namespace {

const std::map<char, std::uint32_t> kInks{
    {'.', 0x000000}, {'r', 0xff0000}, {'g', 0x00ff00}, {'b', 0x0000ff}, {'w', 0xffffff}};
constexpr Colour kBlue{0, 0, 255};
constexpr std::array kBlackAndWhite{kBlack, kWhite};
constexpr Palette kTwoInks{kBlackAndWhite};

/// Rows of inks, with a blank between two rows; "?" is any other colour.
std::string spelled(const Bitmap& bitmap) {
  std::string text;
  for (int y = 0; y < bitmap.size().height; ++y) {
    if (y > 0) text += ' ';
    for (const std::uint32_t pixel : std::span(bitmap.row(y), bitmap.size().width)) {
      const auto ink =
          std::ranges::find(kInks, pixel & 0xffffff, [](auto& one) { return one.second; });
      text += ink == kInks.end() ? '?' : ink->first;
    }
  }
  return text;
}

std::vector<std::uint32_t> pixelsOf(const Bitmap& bitmap) {
  // row(height) is the address just past the last row, so the copy counts on rows that lie one
  // after the other without padding.
  std::vector<std::uint32_t> pixels(bitmap.row(0), bitmap.row(bitmap.size().height));
  for (std::uint32_t& pixel : pixels) pixel &= 0xffffff;
  return pixels;
}

/// Its one picture is red and green over white and clear, away from the corner of its page.
class RendererTest : public testing::Test {
 protected:
  RendererTest() {
    Bitmap page({5, 4}, Bitmap::Alpha::used);
    page.row(1)[1] = 0xffff0000;
    page.row(1)[2] = 0xff00ff00;
    page.row(2)[1] = 0xffffffff;
    page.save(folder / "page.png");
    content.assetsFolder = folder.path();
    // Frames 0 and 1 of sFlag are cut from the same four pixels at (1, 1), and frame 2 from the
    // two at (1, 2). The 2 that ends sBigFlag's frame makes each page pixel a square of 2 by 2.
    // Glyph 65 is "A", the only letter in the font.
    content.pictures = PictureCatalog::parse(
        "page page.png  picture sFlag 2 2 0 0  frame 0 1 1 2 2 0 0  frame 0 1 1 2 2 0 0  "
        "frame 0 1 2 2 1 0 0  "
        "picture sBigFlag 4 4 0 0  frame 0 1 1 2 2 0 0 2  "
        "picture sBar 2 1 0 0  frame 0 1 1 2 1 0 0 opaque  "
        "font fFlags 2  glyph 65 2 0 1 1 2 2 0 0");
    flag = &content.pictures.pictures["sFlag"];
    bar = &content.pictures.pictures["sBar"];
  }

  static DrawList plain(Size size) {
    return {.display = {size}, .views = RoomSetup::plain("", size, size).views, .roomSize = size};
  }

  std::string drawn(const DrawList& list) {
    renderer.draw(list);
    return spelled(renderer.frame());
  }

  /// Wide enough that changes far apart are drawn as boxes apart.
  static constexpr int kSpread = 200;

  DrawCommand anyCommand(Random& random) {
    const auto point = [&](int low, int high) {
      return Point{random.whole(low, high), random.whole(low, high)};
    };
    // Zero and negative scales, empty rectangles and triangles of either winding are among the
    // shapes, and "#" has no glyph in the font.
    const std::array<decltype(DrawCommand::shape), 5> shapes{
        SpriteShape{flag, random.whole(0, 2), point(-2, 2)}, SpriteShape{bar, 0, point(-3, 3)},
        RectangleShape{{random.whole(0, 9), 3}},
        TextShape{&content.pictures.fonts["fFlags"], "AA#A", HAlign::centre},
        TriangleShape{point(-9, 9), point(-9, 9)}};
    return {point(-4, kSpread + 4), random.whole(0, 1) ? kWhite : kBlue,
            static_cast<std::uint8_t>(random.whole(0, 1) ? 255 : 100), shapes[random.whole(0, 4)]};
  }

  void changeSomething(DrawList& list, Random& random) {
    DrawCommands& commands = random.whole(0, 1) ? list.room : list.overlay;
    const auto place = [&] { return commands.begin() + random.whole(0, commands.size() - 1); };
    // place() needs at least one command to point at, so an empty list can only be added to.
    switch (commands.empty() ? 0 : random.whole(0, 5)) {
      case 0: commands.push_back(anyCommand(random)); break;
      case 1: commands.insert(place(), anyCommand(random)); break;
      case 2: commands.erase(place()); break;
      case 3: std::iter_swap(place(), place()); break;
      case 4: list.views[random.whole(0, 1)].moveTo({random.whole(0, 9), 0}); break;
      default: list.views[1].visible = random.whole(0, 3) > 0;
    }
  }

  TemporaryFolder folder;
  Content content;
  const Picture* flag = nullptr;
  const Picture* bar = nullptr;  ///< Opaque: red and green.
  // Built before the constructor's body fills content, so it has to read content when it draws,
  // not when it is made. Declared after content, it is also destroyed before it.
  Renderer renderer{content};
};

TEST_F(RendererTest, DrawsEachKindOfCommand) {
  // A tint multiplies: under blue, red and green turn black and only the flag's white pixel shows,
  // hence "b.b." for two letters ending at x 4. A negative scale grows backwards from the
  // position, so (2, -1) at y 3 fills rows 1 and 2, white on top. A triangle takes the pixels
  // whose centres it covers: at y 0.5 its edge is at x 3.33, which makes three.
  const std::vector<std::pair<DrawCommand, std::string>> cases{
      {{{1, 0}, kWhite, 255, SpriteShape{flag}}, ".rg. .w.. ...."},
      {{{3, 0}, kWhite, 255, SpriteShape{flag, 0, {-1, 1}}}, ".gr. ..w. ...."},
      {{{0, 3}, kWhite, 255, SpriteShape{flag, 0, {2, -1}}}, ".... ww.. rrgg"},
      {{{-1, 2}, kWhite, 255, SpriteShape{flag}}, ".... .... g..."},
      {{{0, 0}, kWhite, 128, SpriteShape{flag}}, "??.. ?... ...."},
      {{{4, 0}, kBlue, 255, TextShape{&content.pictures.fonts["fFlags"], "AA", HAlign::right}},
       ".... b.b. ...."},
      {{{2, 1}, kBlue, 255, RectangleShape{{9, 1}}}, ".... ..bb ...."},
      {{{0, 0}, kBlue, 255, TriangleShape{{4, 0}, {0, 3}}}, "bbb. bb.. b..."},
  };
  DrawList list = plain({4, 3});
  for (const auto& [command, expected] : cases) {
    list.room = {command};
    EXPECT_EQ(drawn(list), expected);
  }
}

TEST_F(RendererTest, AViewIsClippedAndMagnifiedAndOneOutsideTheRoomShowsOnlyTheColour) {
  DrawList list = plain({6, 4});
  list.backdrop = {.colour = kBlue, .picture = flag};
  list.views[0].moveTo({-20, -20});
  // Room columns 5 and 6 are doubled into the port. The backdrop repeats every two pixels, so
  // column 5 is green and column 6 red, although the room ends at 6.
  list.views[1] = {.region = {5, 0, 2, 1}, .port = {1, 1, 4, 2}, .visible = true};
  EXPECT_EQ(drawn(list), "bbbbbb bggrrb bggrrb bbbbbb");
  // A pinned backdrop starts at the view's own corner, so the port now begins with red. The
  // overlay is placed on the frame, not in a view, and covers part of the port's last column.
  list.backdrop.pinned = true;
  list.overlay = {{{4, 2}, kWhite, 255, RectangleShape{{2, 1}}}};
  EXPECT_EQ(drawn(list), "bbbbbb brrggb brrgww bbbbbb");
}

TEST_F(RendererTest, AFrameKeptOnePixelASquareIsDrawnInSquares) {
  const Picture* big = &content.pictures.pictures["sBigFlag"];
  DrawList list = plain({6, 4});
  list.room = {{.at = {1, 0}, .shape = SpriteShape{big}}};
  EXPECT_EQ(drawn(list), ".rrgg. .rrgg. .ww... .ww...");
  list.room = {{.at = {5, 0}, .shape = SpriteShape{big, 0, {-1, 1}}}};
  EXPECT_EQ(drawn(list), ".ggrr. .ggrr. ...ww. ...ww.");

  // Large enough to be magnified a band at a time, and upside down.
  list = plain({400, 600});
  // The 4 by 4 picture grows to 400 by 600 from the bottom edge upwards. Each page pixel then
  // covers 200 by 300, and the rows sampled below are the first and last of each half.
  list.room = {{.at = {0, 600}, .shape = SpriteShape{big, 0, {100, -150}}}};
  renderer.draw(list);
  const Bitmap& frame = renderer.frame();
  const auto ink = [&](int x, int y) { return frame.row(y)[x] & 0xffffff; };
  for (const int y : {0, 299}) {
    EXPECT_EQ(ink(0, y), kInks.at('w')) << y;
    EXPECT_EQ(ink(399, y), kInks.at('.')) << y;
  }
  for (const int y : {300, 599}) {
    EXPECT_EQ(ink(0, y), kInks.at('r')) << y;
    EXPECT_EQ(ink(399, y), kInks.at('g')) << y;
  }
}

TEST_F(RendererTest, WhatAnOpaqueFrameHidesIsSkippedOnlyWhereItHidesAll) {
  DrawList list = plain({4, 2});
  list.room = {{.shape = RectangleShape{{3, 2}}},
               {.at = {1, 0}, .shape = SpriteShape{bar, 0, {1, 2}}}};
  EXPECT_EQ(drawn(list), "wrg. wrg.");
  // The change reaches beyond the bar, so all under it is drawn.
  list.room.front().colour = kBlue;
  EXPECT_EQ(drawn(list), "brg. brg.");
  list.room.back().opacity = 100;
  Renderer fresh(content);
  fresh.draw(list);
  EXPECT_EQ(drawn(list), spelled(fresh.frame())) << "a faded frame hides nothing";
  list.room.back().opacity = 255;
  list.overlay = {{.at = {0, 0}, .shape = SpriteShape{bar, 0, {2, 2}}}};
  EXPECT_EQ(drawn(list), "rrgg rrgg") << "an opaque frame in the overlay hides the views";
}

TEST_F(RendererTest, SidewaysTheOverlayIsTurnedAndTheViewStaysUpright) {
  DrawList list = plain({4, 6});
  list.display.sideways = {.stage = {0, 0, 2, 2}, .room = {0, 0, 4, 4}};
  list.views[0].region = list.views[0].port = {0, 0, 2, 2};
  list.room = {{.shape = SpriteShape{flag}}};
  list.overlay = {{.at = {0, 4}, .shape = SpriteShape{flag}},
                  {.at = {4, 4}, .shape = SpriteShape{flag, 0, {-1, 1}}}};
  // A canvas pixel (x, y) lands at (5 - y, x) in a frame 6 wide and 4 high. The overlay's rows 4
  // and 5 thus become columns 1 and 0, the white at (0, 5) coming out at (0, 0), while the 2 by 2
  // stage is doubled into columns 2 to 5 without a turn.
  EXPECT_EQ(drawn(list), "wrrrgg .grrgg .gww.. wrww..");
}

TEST_F(RendererTest, DrawingOnlyTheChangesGivesTheSamePixelsAsDrawingAll) {
  Random random(3);
  DrawList list = plain({kSpread, kSpread});
  list.backdrop.picture = flag;
  list.views[1] = {.region = {0, 0, 40, 32}, .port = {4, 6, 80, 64}, .visible = true};
  int roundsApart = 0;
  for (int round = 0; round < 1500; ++round) {
    // The palette stays on when the picture turns sideways, so the last 500 rounds test both
    // together.
    if (round == 500) list.display.palette = &kTwoInks;
    if (round == 1000) {
      list.display.sideways = {.stage = {0, 0, kSpread, kSpread}, .room = {20, 20, 120, 120}};
    }
    changeSomething(list, random);
    // The shared renderer has one change to catch up with, while the fresh one below starts from
    // nothing. A second draw of the same list must then report no area at all.
    roundsApart += renderer.draw(list).boxes().size() > 1;
    Renderer fresh(content);
    fresh.draw(list);
    ASSERT_EQ(pixelsOf(renderer.frame()), pixelsOf(fresh.frame())) << "round " << round;
    ASSERT_TRUE(renderer.draw(list).empty());
  }
  EXPECT_GT(roundsApart, 50) << "changes far apart are drawn apart";
}

TEST_F(RendererTest, APaletteLimitsTheViewsAndStipplesWhatIsFaintButLeavesTheOverlay) {
  DrawList list = plain({4, 2});
  list.display.palette = &kTwoInks;
  // Under a palette, opacity becomes a share of the pixels: 128 lights four of eight and 64 two. A
  // triangle gets no stipple, so at opacity 100 it vanishes. Blue text comes out black.
  const std::vector<std::pair<DrawCommand, std::string>> cases{
      {{{0, 0}, kWhite, 128, RectangleShape{{4, 2}}}, ".w.w w.w."},
      {{{0, 0}, kWhite, 64, RectangleShape{{4, 2}}}, ".... w.w."},
      // A picture's stipple lies on its page, not on the target.
      {{{0, 0}, kWhite, 128, SpriteShape{flag}}, ".... w..."},
      {{{0, 0}, kBlue, 255, TextShape{&content.pictures.fonts["fFlags"], "A"}}, ".... ...."},
      {{{0, 0}, kWhite, 255, TriangleShape{{4, 0}, {0, 2}}}, "www. w..."},
      {{{0, 0}, kWhite, 100, TriangleShape{{4, 0}, {0, 2}}}, ".... ...."},
  };
  for (const auto& [command, expected] : cases) {
    list.room = {command};
    EXPECT_EQ(drawn(list), expected);
  }

  // Red and green become black and white or a dither of both, in a picture and in a box alike.
  list = plain({6, 6});
  list.display.palette = &kTwoInks;
  list.views[1] = {.region = {0, 0, 2, 2}, .port = {0, 2, 4, 4}, .visible = true};
  list.room = {{.shape = SpriteShape{flag}},
               {.at = {0, 1}, .colour = {255, 0, 0}, .shape = RectangleShape{{1, 1}}}};
  list.overlay = {{.at = {4, 0}, .shape = SpriteShape{flag}}};
  const std::string shown = drawn(list);
  EXPECT_EQ(shown.substr(4, 2), "rg");
  for (const int row : {0, 2, 3, 4, 5}) {
    // A row takes seven characters, six inks and a blank. Only columns 0 to 3 are read, as the
    // overlay's flag stands in columns 4 and 5.
    const std::string_view pixels = std::string_view(shown).substr(row * 7, 4);
    EXPECT_EQ(pixels.find_first_not_of(".w"), std::string_view::npos) << shown;
  }
}

TEST_F(RendererTest, AFrameThatRepeatsTheLastOnesPixelsIsNotDrawnAgain) {
  DrawList list = plain({4, 3});
  list.room = {{.shape = SpriteShape{flag, 0}}};
  renderer.draw(list);
  auto& sprite = std::get<SpriteShape>(list.room.front().shape);
  // The number differs but the page pixels are the same, so there is nothing to draw. Frame 2 has
  // a single row, so what is left of the old flag must be cleared.
  sprite.frame = 1;
  EXPECT_TRUE(renderer.draw(list).empty());
  sprite.frame = 2;
  EXPECT_EQ(drawn(list), "w... .... ....");
}

TEST_F(RendererTest, APageIsReadWhenItFirstShowsAndAgainAfterALongRest) {
  DrawList list = plain({4, 4});
  list.room = {{.shape = SpriteShape{flag}}};
  renderer.draw(list);
  // With the file gone, a draw can succeed only from a page held in memory; the throw at the end
  // shows that the page had been let go and was needed again.
  std::filesystem::remove(folder / "page.png");
  list.room.front().at = {1, 1};
  EXPECT_NO_THROW(renderer.draw(list));
  list.room.front().at = {50, 50};
  for (int frame = 0; frame < 250; ++frame) {
    // The changing backdrop makes these real draws in which the flag, beyond the frame's edge, has
    // no part.
    list.backdrop.colour.red = frame;
    renderer.draw(list);
  }
  list.room.front().at = {};
  EXPECT_THROW(renderer.draw(list), std::runtime_error);
}

TEST(Scaler, MixesOnlyWhereTwoPixelsMeetAndKnowsHowFarAChangeReaches) {
  Bitmap frame({4, 1}, Bitmap::Alpha::ignored);
  Bitmap column({1, 4}, Bitmap::Alpha::ignored);
  frame.row(0)[1] = column.row(1)[0] = 0xffffff;
  // Pixel 1 of 4 is lit. At width 10 each pixel becomes 2.5 wide, so it covers 2.5 to 5: half of
  // result pixel 2, hence 0x7f, and all of 3 and 4. At width 2 it shares result pixel 0 with a
  // dark one.
  const std::map<int, std::vector<std::uint32_t>> cases{
      {2, {0x7f7f7f, 0}},
      {4, {0, 0xffffff, 0, 0}},
      {8, {0, 0, 0xffffff, 0xffffff, 0, 0, 0, 0}},
      {10, {0, 0, 0x7f7f7f, 0xffffff, 0xffffff, 0, 0, 0, 0, 0}}};
  for (const auto& [width, expected] : cases) {
    Scaler scaler(frame.size(), {width, 1});
    const auto row = scaler.row(frame, 0, 0, width);
    EXPECT_EQ(std::vector(row.begin(), row.end()), expected);
    Scaler downward({1, 4}, {1, width});
    for (int y = 0; y < width; ++y) EXPECT_EQ(downward.row(column, y, 0, 1)[0], expected[y]);
    // The reach has to be exact: too small would leave stale pixels after a partial redraw, too
    // large would redraw in vain.
    const Box reach = scaler.reachOf({1, 0, 1, 1});
    for (int x = 0; x < width; ++x) EXPECT_EQ(reach.contains({x, 0}), expected[x] != 0);
  }
}

TEST(Scaler, MakesSmallerWithoutLosingALineOrChangingAPlainColour) {
  // By more than half, and by less, when a pixel of the result covers two or three of the frame's.
  for (const auto& [from, to] : {std::pair{13, 3}, std::pair{13, 9}}) {
    for (int lit = 0; lit < from; ++lit) {
      Bitmap row({from, 1}, Bitmap::Alpha::ignored);
      Bitmap column({1, from}, Bitmap::Alpha::ignored);
      row.row(0)[lit] = column.row(lit)[0] = 0xffffff;
      Scaler across(row.size(), {to, 1});
      Scaler down(column.size(), {1, to});
      const auto result = across.row(row, 0, 0, to);
      // Its light is shared out, not lost.
      int light = 0;
      for (int x = 0; x < to; ++x) {
        light += static_cast<int>(result[x] & 0xff);
        EXPECT_EQ(down.row(column, x, 0, 1)[0], result[x]) << from << " to " << to;
      }
      // One white pixel of 13 shrunk to 3 leaves 255 * 3 / 13 = 58 of light in the whole row; the
      // 2 allows for rounding in the result's pixels.
      EXPECT_NEAR(light, 255 * to / from, 2) << "pixel " << lit << " of " << from << " to " << to;
    }
    Bitmap plain({from, from}, Bitmap::Alpha::ignored);
    for (int y = 0; y < from; ++y) std::ranges::fill_n(plain.row(y), from, 0x336699);
    Scaler both(plain.size(), {to, to});
    for (int y = 0; y < to; ++y) {
      // The shares that make up a result pixel must add up to a whole, or a plain colour would
      // darken.
      EXPECT_THAT(both.row(plain, y, 0, to), testing::Each(0x336699u));
    }
  }
}

}  // namespace
}  // namespace kablumers
