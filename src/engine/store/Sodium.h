#pragma once

namespace engine {

// Initialises libsodium once per process; safe to call from any thread, any number of
// times. Throws StoreError when the library cannot start (no secure randomness).
void EnsureSodium();

}  // namespace engine
