// Fuzz target for the file layer: whatever bytes draws.csv holds, a start takes it or
// moves it aside whole, never half, and a save after the start reads back the same
// (see support/file_layer_check.h). It works in a private temporary folder.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/file_layer_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string dir = [] {
    char folder[] = "/tmp/tidewell-fuzz-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    return std::string(folder);
  }();
  const std::string fault =
      tw::testing::CheckFileLayer(std::string_view(reinterpret_cast<const char*>(data), size), dir);
  if (!fault.empty()) {
    std::fprintf(stderr, "file layer fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
