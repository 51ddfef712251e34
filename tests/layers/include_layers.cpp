/*
 * Parses a table of layers from text, looks for contradictions in it, and scans a source tree for
 * quoted includes it does not permit. ReadLayerTable fills the LayerTable that the other functions
 * only read; a bad line becomes an entry in its problems instead of stopping the parse, and
 * TableFaults reports those entries first. CrossingIncludes turns both the including file and the
 * included path into layers through LayerOf, then compares the two. It does not look at problems,
 * so an empty result means little unless TableFaults is empty too.
 */
#include "layers/include_layers.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace tw::testing {

namespace {

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  // A blank string would otherwise pass npos to substr as the start, which throws.
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::set<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::set<std::string> words;
  for (std::string w; in >> w;) words.insert(w);
  return words;
}

// "frequency_analyzer" of "analyses/frequency_analyzer_window.cpp" and of "analyses/frequency_analyzer.h".
std::string UnitOf(const std::string& path) {
  std::string stem = std::filesystem::path(path).stem().string();
  const std::string window = "_window";
  // The size test leaves a file named just _window.h its whole stem instead of an empty unit.
  if (stem.size() > window.size() && stem.ends_with(window)) stem.resize(stem.size() - window.size());
  return stem;
}

bool IsSource(const std::filesystem::path& p) { return p.extension() == ".cpp" || p.extension() == ".h"; }

}  // namespace

LayerTable ReadLayerTable(const std::string& text) {
  LayerTable t;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // The comment is cut first, so a colon after # is not taken for the separator.
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const auto colon = line.find(':');
    const std::string name = colon == std::string::npos ? "" : Trimmed(line.substr(0, colon));
    if (name.empty() || name.find(' ') != std::string::npos) {
      t.problems.push_back("line " + std::to_string(number) + ": not \"layer: layers\": " + line);
      continue;
    }
    const std::set<std::string> words = Words(line.substr(colon + 1));
    // These two names are reserved, and their lines may repeat and add up. For a layer the first
    // line wins, since emplace does not overwrite.
    if (name == "screens") {
      t.screens.insert(words.begin(), words.end());
    } else if (name == "above") {
      t.above.insert(words.begin(), words.end());
    } else if (!t.allowed.emplace(name, words).second) {
      t.problems.push_back("line " + std::to_string(number) + ": " + name + " has a line already");
    }
  }
  return t;
}

std::vector<std::string> TableFaults(const LayerTable& table) {
  std::vector<std::string> faults = table.problems;
  for (const std::string& s : table.screens)
    if (!table.allowed.contains(s)) faults.push_back("screens: " + s + " has no line");
  for (const auto& [layer, allowed] : table.allowed) {
    for (const std::string& lower : allowed) {
      const auto found = table.allowed.find(lower);
      if (found == table.allowed.end()) {
        faults.push_back(layer + ": " + lower + " has no line");
        continue;
      }
      // Longer circles need no search of their own: with a: b, b: c and c: a, the loop below
      // reports that a lacks c, and once c is added, a and c name each other here.
      if (found->second.contains(layer)) faults.push_back(layer + " and " + lower + " may include each other");
      for (const std::string& below : found->second)
        if (below != layer && !allowed.contains(below))
          faults.push_back(layer + " may include " + lower + ", which includes " + below + ", but not " + below);
    }
  }
  return faults;
}

std::string LayerOf(const std::string& path, const LayerTable& table) {
  const auto slash = path.find('/');
  if (slash == std::string::npos) return "";
  const std::string folder = path.substr(0, slash);
  const std::string windows = folder + "/windows";
  const std::string stem = std::filesystem::path(path).stem().string();
  // The windows layer counts only if the table has a line for it; otherwise a window belongs to
  // its folder's layer.
  if (table.allowed.contains(windows) && stem.ends_with("_window")) return windows;
  if (table.allowed.contains(folder)) return folder;
  return "";
}

std::vector<std::string> CrossingIncludes(const std::filesystem::path& root, const LayerTable& table) {
  namespace fs = std::filesystem;
  std::vector<std::string> crossings;
  const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  // Directory iteration has no fixed order, so folders and sources are sorted to give the same
  // report on each run.
  std::vector<fs::directory_entry> folders{fs::directory_iterator(root), fs::directory_iterator()};
  std::sort(folders.begin(), folders.end());
  for (const fs::directory_entry& folder : folders) {
    const std::string name = folder.path().filename().string();
    if (!folder.is_directory() || name.starts_with(".") || name.starts_with("build") || table.above.contains(name))
      continue;
    std::vector<fs::path> sources;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder.path()))
      if (e.is_regular_file() && IsSource(e.path())) sources.push_back(e.path());
    std::sort(sources.begin(), sources.end());
    if (sources.empty()) continue;
    if (!table.allowed.contains(name)) {
      crossings.push_back(name + "/ holds sources but has no line in the layer table");
      continue;
    }
    for (const fs::path& source : sources) {
      const std::string path = source.lexically_relative(root).generic_string();
      const std::string layer = LayerOf(path, table);
      // The key exists: the folder's line was checked above, and LayerOf returns either that
      // folder or a windows layer it found in the table.
      const std::set<std::string>& allowed = table.allowed.at(layer);
      std::ifstream in(source);
      int number = 0;
      for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = m[1];
        if (target.find('/') == std::string::npos) continue;  // the build's own generated headers
        const std::string where = path + ":" + std::to_string(number) + ": #include \"" + target + "\": ";
        const std::string targetLayer = LayerOf(target, table);
        if (targetLayer.empty()) {
          crossings.push_back(where + target.substr(0, target.find('/')) + " is not a layer");
        } else if (targetLayer == layer) {
          // A layer may include itself without listing itself. Among screens the units must match
          // too: pairs.cpp may include pairs.h but not randomness_check.h.
          if (table.screens.contains(layer) && UnitOf(target) != UnitOf(path))
            crossings.push_back(where + "a screen of " + layer + " includes another screen's header");
        } else if (!allowed.contains(targetLayer)) {
          crossings.push_back(where + layer + " may not include " + targetLayer);
        }
      }
    }
  }
  return crossings;
}

}  // namespace tw::testing
