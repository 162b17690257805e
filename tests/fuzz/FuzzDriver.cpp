// libFuzzer's entry; ZEPH_FUZZ_ENTRY names the fuzz:: function this fuzzer drives.
#include "FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ZEPH_FUZZ_ENTRY(data, size);
  return 0;
}
