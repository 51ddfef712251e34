#pragma once
// The layer table of cmake/layers.txt and the check of every `#include "folder/..."` of the
// program's folders against it.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tw::testing {

struct LayerTable {
  std::map<std::string, std::set<std::string>> allowed;  // a layer: the layers it may include
  std::set<std::string> screens;                         // layers whose units are screens
  std::set<std::string> above;                           // folders above every layer, not checked
  std::vector<std::string> problems;                     // lines that say nothing a table can hold
};

LayerTable ReadLayerTable(const std::string& text);

// What is wrong with the table as a whole: a layer that names one with no line, or one that may
// include a layer without what that one includes (the build could not compile its headers), or
// a circle.
std::vector<std::string> TableFaults(const LayerTable& table);

// The layer of a source or header given by its path below the repository ("analyses/pairs.h",
// "analyses/pairs_window.cpp", "app/main/main.cpp"); empty for a path outside every layer.
std::string LayerOf(const std::string& path, const LayerTable& table);

// Every include of the layers' sources below `root` that the table does not allow, one line
// each: "analyses/frequency_analyzer.cpp:5: #include "platform/window.h": analyses may not
// include platform". A folder of sources with no line in the table (and not above every
// layer) is named too.
std::vector<std::string> CrossingIncludes(const std::filesystem::path& root, const LayerTable& table);

}  // namespace tw::testing
