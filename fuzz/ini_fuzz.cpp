/*
 * Runs each fuzz input through the shared body as INI.
 */
#include "format_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzFormat("ini", data, size);
}
