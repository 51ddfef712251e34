// The layers of cmake/layers.txt: the repository's own includes keep them, and the check finds
// every kind of include across them in a small planted tree, naming the file and the line.
#include "layers/include_layers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

namespace tw {
namespace {

namespace fs = std::filesystem;
using testing::CrossingIncludes;
using testing::LayerOf;
using testing::LayerTable;
using testing::ReadLayerTable;
using testing::TableFaults;

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "\n  " + l;
  return s;
}

// A file that cannot be opened gives an empty string, not an error, so callers have to notice that
// themselves.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The tests that use this depend on the real table, so a change to cmake/layers.txt can call for
// new expectations below.
LayerTable RepositoryTable() { return ReadLayerTable(ReadAll(fs::path(TW_SOURCE_DIR) / "cmake" / "layers.txt")); }

TEST(IncludeLayers, TheTableIsWholeAndEveryIncludeOfTheRepositoryKeepsIt) {
  const LayerTable table = RepositoryTable();
  // An unreadable table file would give an empty table, in which TableFaults finds nothing wrong,
  // so the test stops here first.
  ASSERT_TRUE(table.allowed.contains("data"));
  EXPECT_TRUE(TableFaults(table).empty()) << Joined(TableFaults(table));
  const auto crossings = CrossingIncludes(TW_SOURCE_DIR, table);
  EXPECT_TRUE(crossings.empty()) << "includes across cmake/layers.txt:" << Joined(crossings);
}

TEST(IncludeLayers, SourcesBelongToTheLayerOfTheirFolderAndWindowsToTheirFoldersWindows) {
  const LayerTable table = RepositoryTable();
  const struct {
    const char* path;
    const char* layer;
  } cases[] = {
      {"analyses/pairs.cpp", "analyses"},
      {"analyses/pairs_window.cpp", "analyses/windows"},
      {"analyses/pairs_window.h", "analyses/windows"},
      {"dated/date_picker_window.h", "dated/windows"},
      // The shell's windows are the shell's own: it has no layer of windows.
      {"shell/main_window.h", "shell"},
      {"app/main/main.cpp", "app"},
      {"tests/chance/fair_draws.h", ""},
      {"tidewell_version.h", ""},
      {"unknown/x.h", ""},
  };
  // Only the first folder decides: tests/chance/fair_draws.h gets no layer although chance appears
  // further down its path.
  for (const auto& c : cases) EXPECT_EQ(LayerOf(c.path, table), c.layer) << c.path;
}

TEST(IncludeLayers, PlantedIncludesAcrossTheTableAreNamedWithTheirFileAndLine) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const fs::path root = temp.path().toStdString();
  // The temporary stream closes at the end of its statement, so the text is on disk before the
  // scan. The included headers are never planted, because the check works on the path as written
  // and does not open the target.
  const auto plant = [&](const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  };
  // Allowed: its own header, a lower layer, a system header, a generated one, a comment.
  plant("analyses/frequency_analyzer.cpp",
        "#include \"analyses/frequency_analyzer.h\"\n#include <QFile>\n#include \"data/draw_store.h\"\n"
        "#include \"tidewell_version.h\"\n// #include \"platform/window.h\"\n#include \"platform/window.h\"\n");
  plant("analyses/pairs.cpp", "#include \"analyses/pairs.h\"\n\n#include \"analyses/randomness_check.h\"\n");
  // Both files are of the unit overdue_chart, but the header lies in analyses/windows, so the
  // layers are compared and the screen rule is not reached.
  plant("analyses/overdue_chart.cpp", "#include \"analyses/overdue_chart_window.h\"\n");
  // A window may include its screen's model and the shell.
  plant("analyses/pairs_window.cpp", "#include \"analyses/pairs.h\"\n#include \"shell/analyzer_window.h\"\n");
  plant("data/history_file.cpp", "#include \"data/history_file.h\"\n#include \"chance/chance_text.h\"\n");
  // Spaces before and after the # must not hide an include.
  plant("dated/calendar_page.cpp", "  #  include \"resources/screen_state.h\"\n");
  // A folder the check does not scan is still no valid target for a layer's include.
  plant("chance/pair_statistics.cpp", "#include \"tests/chance/fair_draws.h\"\n");
  // No crossing is expected from this file, so the table has to let app include both platform and
  // analyses/windows.
  plant("app/main/main.cpp", "#include \"platform/window.h\"\n#include \"analyses/pairs_window.h\"\n");
  // The folder is reported once as a whole and its includes are not examined.
  plant("extras/check.cpp", "#include \"data/draw_store.h\"\n");
  // Nothing is expected from tools, which holds only if the table puts it above the layers; as a
  // layer it would be reported for including tests.
  plant("tools/anything.cpp", "#include \"platform/window.h\"\n#include \"tests/support/keys.h\"\n");
  // A Markdown file is not a source, so its include line is not read.
  plant("docs/notes.md", "#include \"platform/window.h\"\n");

  // The order matters, as whole vectors are compared: folders by name, then files by path, then
  // lines from top to bottom.
  const std::vector<std::string> expected = {
      "analyses/frequency_analyzer.cpp:6: #include \"platform/window.h\": analyses may not include platform",
      "analyses/overdue_chart.cpp:1: #include \"analyses/overdue_chart_window.h\": analyses may not include "
      "analyses/windows",
      "analyses/pairs.cpp:3: #include \"analyses/randomness_check.h\": a screen of analyses includes another "
      "screen's header",
      "chance/pair_statistics.cpp:1: #include \"tests/chance/fair_draws.h\": tests is not a layer",
      "data/history_file.cpp:2: #include \"chance/chance_text.h\": data may not include chance",
      "dated/calendar_page.cpp:1: #include \"resources/screen_state.h\": dated may not include resources",
      "extras/ holds sources but has no line in the layer table",
  };
  EXPECT_EQ(CrossingIncludes(root, RepositoryTable()), expected);
}

TEST(IncludeLayers, TablesThatCouldNotBeBuiltAreRefused) {
  // Each row pairs a table's text with the exact faults in order. The first row is a sound table
  // with a comment, a blank line and both reserved names. The circle of data and chance is
  // expected twice, once from each side, with chance first because the map is sorted by layer
  // name.
  const struct {
    const char* table;
    std::vector<std::string> faults;
  } cases[] = {
      {"data:\nchance: data\n# a comment\n\nscreens: chance\nabove: tests\n", {}},
      {"data:\nchance: data maths\n", {"chance: maths has no line"}},
      {"data:\ndraw: data\nchart: draw\n", {"chart may include draw, which includes data, but not data"}},
      {"data: chance\nchance: data\n",
       {"chance and data may include each other", "data and chance may include each other"}},
      {"data:\ndata:\n", {"line 2: data has a line already"}},
      {"data\n", {"line 1: not \"layer: layers\": data"}},
      {"data:\nscreens: analyses\n", {"screens: analyses has no line"}},
  };
  for (const auto& c : cases) EXPECT_EQ(TableFaults(ReadLayerTable(c.table)), c.faults) << c.table;
}

}  // namespace
}  // namespace tw
