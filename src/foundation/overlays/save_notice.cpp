#include "foundation/overlays/save_notice.h"

#include "foundation/depths.h"
#include "foundation/text.h"

namespace kablumers {
namespace {

constexpr Phrase kUnwritable{"THE GAME CANNOT BE SAVED#PLAY ON: IT WILL TRY AGAIN",
                             "セーブできません。#このままあそべます。"};
constexpr Phrase kUnreadable{"THE SAVE FILE CANNOT BE READ#IT IS LEFT ALONE: NOTHING IS SAVED",
                             "セーブデータがよめません。#そのままにして、セーブしません。"};

/// On the 720 pixels wide screens, in letters twice as large.
constexpr std::string_view fNotice = "fNotice";

}  // namespace

void SaveNotice::create() {
  persistent = true;
  setDepth(depth::saveNotice);
}

void SaveNotice::step() {
  if (--timer_ < 0) destroy();
}

void SaveNotice::draw(Canvas& canvas) {
  // Low in the stage where one is shown, clear of its counters, else under the title.
  const View& view = game().playView().visible ? game().playView() : game().frameView();
  const bool wide = view.region.width > kPlayArea.width;
  canvas.pen = centredPen(global(), VAlign::top);
  if (wide) canvas.pen.font = fNotice;
  const Point top{view.region.width / 2, wide ? 244 : view.region.height - 40};
  const Phrase& phrase = trouble == IniTrouble::unreadable ? kUnreadable : kUnwritable;
  outlinetext(canvas, kWhite, wide ? 2 : 1, view.region.corner() + top, phrase.in(global()));
}

}  // namespace kablumers
