#include "play/play.h"

namespace kablumers {

void addPlay(Content& /*content*/) {}

}  // namespace kablumers
