#include "engine/store/Sodium.h"

#include <sodium.h>

#include "engine/store/StoreError.h"

namespace engine {

void EnsureSodium() {
  // A function-local static is initialised exactly once, even with racing threads.
  static const int result = sodium_init();
  if (result < 0) throw StoreError("the encryption library could not start");
}

}  // namespace engine
