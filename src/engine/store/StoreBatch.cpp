/*
 * Opens a batch on construction and ends it once, by Commit, Rollback or the destructor, whichever
 * comes first.
 */
#include "engine/store/StoreBatch.h"

#include "engine/store/PlainStore.h"
#include "engine/store/SecureStore.h"

namespace engine {

StoreBatch::StoreBatch(PlainStore& store) : store_(store) {
  store_.BeginBatch();
}

StoreBatch::StoreBatch(SecureStore& store) : StoreBatch(store.plain()) {}

StoreBatch::~StoreBatch() {
  End(false);
}

bool StoreBatch::Commit() {
  return End(true);
}

void StoreBatch::Rollback() {
  End(false);
}

bool StoreBatch::End(bool commit) {
  if (!open_) return false;
  // Cleared first, so the destructor does nothing after Commit.
  open_ = false;
  return store_.EndBatch(commit);
}

}  // namespace engine
