#pragma once
// Making the store's commits durable where the file system alone does not: the browser keeps files
// in memory until they are copied to its own storage (IndexedDB). On the desktop a commit is already
// on disk when SQLite returns, and these do nothing.
namespace rl::StoreSync {

// After every commit that changed the store: starts a copy to durable storage (one at a time; a
// commit during a copy is copied after it). A failed copy is tried again until it works.
void Committed();
// Whether the last copy failed and the store's newest commits are not yet durable.
bool failing();

}  // namespace rl::StoreSync
