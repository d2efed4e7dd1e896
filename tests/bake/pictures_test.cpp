/*
 * Tests the picture language and the atlas baked from it on tiny sources written in place. Drawn
 * frames are spelled out as letters, so that a whole picture can be compared as a short string.
 * The atlas tests read the index back as text, cut the named boxes out of the pages and compare
 * them with the frames they came from.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "pictures/atlas.h"
#include "pictures/transforms.h"

namespace kablumers::bake {
namespace {

// The second palette exchanges red and blue. The corner is red and green above blue and clear, so
// that each mirroring or turning of it looks different.
const std::string kShared = R"(
palette inks
  r ff0000  g 00ff00  b 0000ff
palette others inks
  r b  b ff0000
colours inks
part corner
  grid
    rg
    b.
)";

Library libraryOf(const std::string& text) {
  return Library({parseSource("shared.art", "shared", kShared),
                  parseSource("test.art", "test", "colours inks\n" + text)});
}

/// Rows parted by "/" and frames by " ", in the letters of the palette.
std::string spell(const Picture& picture) {
  std::string text;
  for (const Image& frame : picture.frames) {
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        const Colour pixel = frame.at(x, y);
        // Red is asked first, then green, and what remains counts as blue. This is enough for the
        // three pure inks used here.
        text += pixel.a == 0 ? '.' : pixel.r > 0 ? 'r' : pixel.g > 0 ? 'g' : 'b';
      }
      text += '/';
    }
    // The slash after a frame's last row becomes the gap between frames, and the gap after the
    // last frame is dropped below. The corner alone gives "rg/b.".
    text.back() = ' ';
  }
  text.pop_back();
  return text;
}

TEST(Pictures, CommandsDrawWhatTheySay) {
  // In the sequence case the grid holds the frames r, g and b, numbered from 0. Then 2..1 gives b
  // and g, and 0*2 gives r twice.
  const std::pair<std::string, std::string> cases[] = {
      {"\n from corner\n mirror", "gr/.b"},
      {"\n from corner\n turn 1", "br/.g"},
      {"\n from corner\n swap inks others", "bg/r."},
      {"\n from corner\n fill g mode=inside", "gg/g."},
      {"\n grid\n  r g\n  -\n  b\n sequence 2..1 0*2", "b g r r"},
      {"3 1 3\n dots f 0 r\n frame 1\n  layer\n   dots 0 0 g", "r.. gr. ..r"},
      {"3 3\n dots 1 1 r\n outline b", ".b./brb/.b."},
      {"4 4\n circle 2 2 2 r thick=1", ".rr./r..r/r..r/.rr."},
      {"4 2\n polygon 0 0 4 0 0 2 g", "ggg./g..."},
      {"3 2\n stamp corner 2 0 wrap", "g.r/..b"},
      {"1 6\n fill down(r,g,b) blend=bands", "r/r/g/g/b/b"},
      {"4 1\n for x,ink in 0,r 1,g\n  use dot $($x*2+1) ink=$ink\n use dot 0\n"
       "recipe dot x ink=b\n dots $x 0 $ink",
       "br.g"},
  };
  for (const auto& [source, expected] : cases) {
    EXPECT_EQ(spell(libraryOf("picture p " + source).picture("p")), expected) << source;
  }
}

TEST(Pictures, MistakesAreReportedWithTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"picture p\n from nothing", "test.art:3: unknown picture 'nothing'"},
      {"picture p 1 1\npicture p 1 1", "test.art:3: 'p' is already defined at test.art:2"},
      {"picture p\n from p", "test.art:3: 'p' is made from itself"},
      {"picture p\n grid\n  rr\n  r", "test.art:5: 'r' is 1 wide, not 2"},
      {"part unused 1 1\n fill r rund=2", "test.art:3: unknown option 'rund'"},
      {"recipe bad\n fill q\npicture p 1 1\n use bad",
       "test.art:3: unknown colour 'q' (used at test.art:5)"},
  };
  for (const auto& [source, expected] : cases) {
    try {
      Library library = libraryOf(source);
      // Baking follows loading because some mistakes may show only when a picture is drawn. The
      // case of the unused part asks that even a part no picture calls is examined.
      bakeAtlas(library);
      ADD_FAILURE() << "accepted: " << source;
    } catch (const SourceError& error) {
      EXPECT_EQ(error.what(), expected);
    }
  }
}

TEST(Pictures, TheIndexRebuildsEveryFrameFromTrimmedAndSharedPieces) {
  // Frames 0 to 2 hold the corner at x 0, 2 and 4. Frame 2 gets a line as well, and frame 3 stays
  // empty.
  Library library = libraryOf(
      "picture p 9 7 4\n origin 4 3\n frame 0..2\n  stamp corner f*2 3\n"
      " frame 2\n  line 0 0 8 1 g");
  const Atlas atlas = bakeAtlas(library);
  const std::string heading = "page pages/test-0.png\npicture p 9 7 4 3\n";
  ASSERT_TRUE(atlas.index.starts_with(heading)) << atlas.index;

  std::istringstream index(atlas.index.substr(heading.size()));
  std::vector<Box> boxes;
  for (const Image& frame : library.picture("p").frames) {
    std::string keyword;
    int page = 0, x = 0, y = 0;
    Box& box = boxes.emplace_back();
    index >> keyword >> page >> box.x >> box.y >> box.width >> box.height >> x >> y;
    Image rebuilt(frame.width(), frame.height());
    // The page holds only the trimmed piece, and x and y put it back at its place in the full
    // frame.
    rebuilt.draw(cropped(atlas.pages.at(page).image, box), x, y);
    EXPECT_EQ(rebuilt, frame);
  }
  EXPECT_EQ(boxes[0].width, 2);
  // Frames 0 and 1 differ only in where the corner stands, so once trimmed they are the same and
  // share one place on the page.
  EXPECT_EQ(std::pair(boxes[0].x, boxes[0].y), std::pair(boxes[1].x, boxes[1].y));
  // An empty frame still has its line in the index, with a box of no width.
  EXPECT_EQ(boxes[3].width, 0);
}

TEST(Pictures, ABigPictureDrawnInSquaresIsKeptOnePixelASquare) {
  Library library = libraryOf(
      "part p 150 150\n rect 10 12 20 30 g\n rect 0 0 3 3 r\n"
      "picture drawnLarge\n from p\n scale 2\n"
      "picture drawnFine 300 300\n rect 10 10 200 200 g\n rect 11 11 1 1 r");
  const Atlas atlas = bakeAtlas(library);
  std::istringstream index(atlas.index);
  std::map<std::string, std::vector<int>> frames;
  std::string picture;
  for (std::string line; std::getline(index, line);) {
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "picture") words >> picture;
    if (keyword != "frame") continue;
    // Collects the numbers of a frame line under the picture named last, whether there are seven
    // or eight.
    for (int number = 0; words >> number;) frames[picture].push_back(number);
  }
  // page, left, top, width, height, the offset, and the scale where there is one
  ASSERT_EQ(frames["drawnLarge"].size(), 8U) << atlas.index;
  // The part's drawing ends at 10 + 20 = 30 across and 12 + 30 = 42 down. These are the sizes
  // before scaling, so the atlas keeps one pixel for each square of 2 by 2.
  EXPECT_EQ(frames["drawnLarge"][3], 30);
  EXPECT_EQ(frames["drawnLarge"][4], 42);
  EXPECT_EQ(frames["drawnLarge"][7], 2);
  const auto& large = frames["drawnLarge"];
  const Image kept = cropped(atlas.pages.at(large[0]).image, {large[1], large[2], 30, 42});
  // Scaled up by 2, the piece of 30 by 42 must equal the 60 by 84 corner of the drawn picture.
  EXPECT_EQ(scaled(kept, 2, 2),
            cropped(library.picture("drawnLarge").frames.front(), {0, 0, 60, 84}));
  EXPECT_EQ(frames["drawnFine"].size(), 7U) << "one odd pixel keeps a picture as drawn";
}

}  // namespace
}  // namespace kablumers::bake
