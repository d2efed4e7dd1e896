#include "flow/flow.h"

namespace kablumers {

void addFlow(Content& /*content*/) {}

}  // namespace kablumers
