/*
 * Does no work after a commit, so no failure can arise.
 */
#include "platform/store/store_sync.h"

namespace rl::StoreSync {

void Committed() {}
bool failing() {
    return false;
}

}  // namespace rl::StoreSync
