/*
 * Disks that a collector picks up to set a marker in the save file. The kinds share one class and
 * differ by their Reward, which names the marker, the usual picture and the message. On a touch,
 * collide removes the disk, sets the marker and shows the message in its place.
 */
#include "play/secrets/disks.h"

#include "foundation/overlays/messages.h"
#include "foundation/save/keys.h"
#include "foundation/text.h"
#include "play/piece.h"

namespace kablumers {
namespace {

struct Reward {
  const save::Marker* marker;
  std::string_view picture;
  Phrase message;
};

constexpr Reward kNsx{&save::secret36,
                      "sBlueDisk",
                      {"NSX GRAPHICS UNLOCKED", "NSXのグラフィックモードが#アンロックされた"}};
constexpr Reward kGrass{
    &save::secret28,
    "sRedDisk",
    {"GRASS GRAPHICS UNLOCKED", "「くさ」のグラフィックモードが#アンロックされた"}};
// Entering the portal sets this same marker, secret7983.
constexpr Reward k1Bit{
    &save::secret7983,
    "sBlackDisk",
    {"1-BIT GRAPHICS UNLOCKED", "「1B」のグラフィックモードが#アンロックされた"}};
constexpr Reward kDungeon{
    &save::secret773,
    "sGreenDisk",
    {"DUNGEON GRAPHICS UNLOCKED", "「ダンジョン」のグラフィックモードが#アンロックされた"}};

class Disk : public Object {
 public:
  explicit Disk(const Reward* reward) : reward_(*reward) {}

  void create() override {
    using enum Graphics;
    // In the four modes listed all disks look alike; in the others the reward's own picture shows.
    const Looks looks{
        reward_.picture,
        {{shadow, "sShadowDisk"}, {cga, "sCGADisk"}, {cgab, "sCGABDisk"}, {bit1, "sDisk1Bit"}}};
    setMask(kTile);
    setDepth(depth::secret);
    setPicture(looks[global().gamegraphics]);
    animationSpeed = 0.67;
  }

  void collide() override {
    // A disk under a breakable block cannot be taken until the block has gone.
    if (!touches(Kind::collector) || touches(Kind::oImpassableBlock)) return;
    game().playEffect(Effect::sndCoin);
    destroy();
    IniFile file = game().openSave();
    reward_.marker->set(file);
    game().create<TimedMessage>(Kind::oNewMessenger, position()).message =
        reward_.message.in(global());
  }

 private:
  // Refers to one of the constants above, which outlive any disk.
  const Reward& reward_;
};

}  // namespace

void addDisks(ObjectRegistry& objects) {
  objects.add<Kind::oBlueDiskNSX, Disk>({}, &kNsx);
  objects.add<Kind::oRedDiskGrass, Disk>({}, &kGrass);
  objects.add<Kind::oBlackDisk1bit, Disk>({}, &k1Bit);
  objects.add<Kind::oGreenDiskDungeon, Disk>({}, &kDungeon);
}

}  // namespace kablumers
