#pragma once

#include "foundation/text.h"

namespace kablumers {

/// The page that announces the gem mode. The English line on how to reach it depends on the title
/// screen that the notice leads to.
inline void drawGemModePage(Canvas& canvas, const Globals& global, std::string_view englishHowTo) {
  constexpr Phrase kNews{"YOU CAN NOW PLAY", "ここから、このモードをあそべる"};
  constexpr Phrase kLogo{"sKablumersGems", "sKablumersGemsJ"};
  const Phrase howTo{englishHowTo, "あそぶために、タイトルで#スイッチのボタンをおす"};
  canvas.pen = centredPen(global, VAlign::top);
  canvas.sprite(kLogo.in(global), {0, 64});
  canvas.text(raisedForLanguage(global, {kPlayAreaCentre.x, 40}), kNews.in(global));
  canvas.text(raisedForLanguage(global, {kPlayAreaCentre.x, 160}), howTo.in(global));
}

}  // namespace kablumers
