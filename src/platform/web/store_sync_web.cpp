// The store's durability in the browser: its folder is IndexedDB storage mounted by
// web/engine_hooks.js, whose files live in memory until copied there (FS.syncfs). Every commit
// asks for a copy; the page runs one at a time, retries a failed one and says whether one failed.
#include <emscripten.h>

#include "platform/store/store_sync.h"

namespace {

EM_JS(void, RequestSync, (), {
    if (Module.ridgelineSync) Module.ridgelineSync();
});
EM_JS(int, SyncFailing, (), { return Module.ridgelineSyncFailing ? 1 : 0; });

}  // namespace

namespace rl::StoreSync {

void Committed() {
    RequestSync();
}

bool failing() {
    return SyncFailing() != 0;
}

}  // namespace rl::StoreSync
