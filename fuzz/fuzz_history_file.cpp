// Fuzz target for the file layer: whatever bytes draws.csv holds, a start takes it or
// moves it aside whole, never half, and a save after the start reads back the same
// (see support/file_layer_check.h). It works in a private temporary folder.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <unistd.h>

#include "support/file_layer_check.h"

namespace {

// Each input leaves the folder empty, so at the end only the folder itself is left to go.
std::string folder;
void RemoveFolder() { rmdir(folder.c_str()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string dir = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/tidewell-fuzz-XXXXXX";
    if (!mkdtemp(name.data())) std::abort();
    folder = name;
    std::atexit(RemoveFolder);
    return name;
  }();
  const std::string fault =
      tw::testing::CheckFileLayer(std::string_view(reinterpret_cast<const char*>(data), size), dir);
  if (!fault.empty()) {
    std::fprintf(stderr, "file layer fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
