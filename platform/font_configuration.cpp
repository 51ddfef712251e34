#include "platform/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace tw::platform {

void UseShortFontConfiguration() {
  if (std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH")) return;
  // The folders and caches of the system's own configuration (fonts.conf), without the rules of
  // conf.d: the bundled font is asked for by its own name and drawn without antialiasing and
  // with the hinting the program sets, so those rules change none of its pixels.
  static const char kConfiguration[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>
)";
  FcConfig* config = FcConfigCreate();
  if (!config) return;
  if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kConfiguration), FcTrue) ||
      !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
    FcConfigDestroy(config);
    return;  // the toolkit reads the system's configuration as it would have
  }
  FcConfigDestroy(config);  // the current configuration keeps its own reference
}

}  // namespace tw::platform
