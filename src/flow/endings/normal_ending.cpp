/*
 * Runs the credits as a relay between one controller and the cards it creates. A card that has
 * moved far enough left sets the controller's release flag, and the controller's next look at that
 * flag sends the following card from the roll. The controller also feeds the star field and waits
 * for the player to leave.
 */
#include "flow/endings/normal_ending.h"

#include "flow/endings/star_field.h"
#include "foundation/music.h"
#include "foundation/save/keys.h"
#include "foundation/text.h"

namespace kablumers {
namespace {

constexpr int kStars = 160;

struct Card {
  Phrase pictures;
  CreditsCard::Way way{.releaseAt = 120};
  Point start{338, 64};
};

constexpr std::array<Card, 8> kRoll{{
    // The first is far away, and the others pass in front of it.
    {{"sCreditsTitle", "sCreditsTitleJ"}, {.stepsPerPixel = 3, .releaseAt = 120}},
    {{"sCreditsCast", "sCreditsCastJ"}},
    {{"sCreditsRoles", "sCreditsRolesJ"}},
    {{"sCreditsLibraries", "sCreditsLibrariesJ"}},
    {{"sCreditsFonts", "sCreditsFontsJ"}},
    {{"sCreditsThanks", "sCreditsThanksJ"}},
    {{"sTheEnd", "sTheEndJ"}, {.releaseAt = 224}},
    // A card has made its first move by the time it is seen, which puts this one at 461.
    {{"sDobblerCredits", "sDobblerCredits"}, {.stopAt = kPlayAreaCentre.x}, {462, 120}},
}};

}  // namespace

void NormalEnding::create() {
  Scene::create();
  // Written only while the stored number is 0, so a save that already holds another value keeps
  // it.
  if (IniFile file = game().openSave(); file.number(save::secret1.key) == 0) {
    save::secret1.set(file);
  }
  input_ = maskedInput(game());
  stopTracks(game(), tracksUpTo(Track::mBGM8));
  startTrack(game(), Track::mBGM9);
  scatterStars(game(), kStars, kPlayArea.height);
}

void NormalEnding::step() {
  scrMasterControlScript(game(), input_);
  feedStarField(game(), false);
  if (devices().keyPressed('I')) game().goTo(Room::rNewTitleScreen);
  // The exchange comes first, so a request made after the last card is cleared too and sends
  // nothing.
  if (std::exchange(release, false) && cardsSent_ < kRoll.size()) sendCard();
  if (input_.confirmed()) {
    global().gamebeatfirsttime = 0;
    game().goTo(Room::rRoomWrapUp);
  }
}

void NormalEnding::sendCard() {
  const Card& next = kRoll[cardsSent_++];
  auto& card = game().create<CreditsCard>(Kind::oCreditsCredit, next.start);
  card.setPicture(next.pictures.in(global()));
  card.way = next.way;
}

void CreditsCard::step() {
  // With 3 steps per pixel the card moves in steps 0, 3 and 6. At stopAt the first test fails, so
  // it stays there for good.
  if (x() != way.stopAt && steps_++ % way.stepsPerPixel == 0) moveBy(kLeft);
  if (way.releaseAt && x() < *way.releaseAt) {
    // Emptied so that the card asks once, not in each later step.
    way.releaseAt.reset();
    for (auto* ending : game().all<NormalEnding>(Kind::oEndGameObjectController)) {
      ending->release = true;
    }
  }
  if (picture() && x() < -picture()->size.width) destroy();
}

}  // namespace kablumers
