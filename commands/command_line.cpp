#include "commands/command_line.h"

#include <functional>
#include <optional>
#include <sys/stat.h>

#include "commands/command_help.h"
#include "commands/figure_commands.h"
#include "commands/screen_figure_commands.h"
#include "commands/ticket_command.h"
#include "data/command_options.h"
#include "data/history_csv.h"
#include "data/history_exchange.h"
#include "data/history_file.h"
#include "data/kept_history.h"
#include "data/single_instance.h"
#include "tidewell_version.h"

namespace tw {

namespace {

struct Io {
  std::ostream& out;
  std::ostream& err;
  int Fail(const std::string& what) const {
    err << "tidewell: " << what << "\n";
    return kExitFailed;
  }
};

// A row of the command table. A new command is one row: --help, the manual page and the
// check of the user's guide's list read it, so its words are written once, here.
struct Command {
  const char* name;
  std::string arguments;  // as the usage shows them: "FILE", "[--period K]"; "" for none
  const char* summary;    // one clause in lower case, without a full stop; --help wraps it
  // The run: an exit code, or -1 for operands it does not take (the usage follows).
  std::function<int(const std::vector<std::string>& operands, const Io& io)> run;
  bool takesFiles = true;  // its operands are file names, not options
};

// The file names after a command, as bytes, as the shell gave them: "--" ends the
// options, so that a file whose name starts with "-" can still be named; "-" alone is a
// name. nullopt, with the reason on `err`, for an option the command does not know.
std::optional<std::vector<std::string>> FileOperands(const std::vector<std::string>& words, std::ostream& err,
                                                     const char* command) {
  std::vector<std::string> files;
  bool options = true;
  for (const std::string& w : words) {
    if (options && w == "--") {
      options = false;
    } else if (options && w.size() > 1 && w[0] == '-') {
      err << "tidewell: " << command << ": unknown option " << w << " (a file of that name goes after --)\n";
      return std::nullopt;
    } else {
      files.push_back(w);
    }
  }
  return files;
}

void PrintLines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out << line << "\n";
}

int Check(const std::vector<std::string>& operands, const Io& io) {
  const HistoryImport found = ReadHistoryFile(operands[0]);
  if (!found.ok()) return io.Fail(found.error->Message());
  PrintLines(io.out, ImportSummaryLines(found));
  return kExitDone;
}

int Import(const std::vector<std::string>& operands, const Io& io) {
  const std::string dir = UserDataDir();
  if (dir.empty()) return io.Fail("no folder for the user's data was found");
  MakeDataFolder(dir);  // a folder that cannot be made is reported by the save
  // The running program holds the history it shows: it alone may replace it.
  SingleInstanceLock lock(kProgramName, dir);
  if (!lock.Acquire(kLockedForImport))
    return io.Fail("Tidewell is running on the data folder " + dir +
                   ": import from its History menu, or quit it first. Nothing was changed.");
  // Without the lock another program could be using the history this would replace.
  if (!lock.Held())
    return io.Fail("Tidewell could not take the lock on its data folder: " + lock.Problem() + ". Nothing was changed.");

  HistoryImport found = ReadHistoryFile(operands[0]);
  if (!found.ok()) return io.Fail(found.error->Message() + ". Nothing was changed.");
  KeptHistory kept = OpenKeptHistory(dir);
  if (kept.warning) io.err << "tidewell: " << *kept.warning << "\n";
  const std::vector<std::string> summary = ImportSummaryLines(found);
  const HistoryReplacement done =
      kept.replace(kept.store, DrawStore(std::move(found.draws), std::move(found.days)), "before-import");
  if (done.failure) return io.Fail(*done.failure);
  PrintLines(io.out, summary);
  io.out << "the history in use was kept as " << done.keptAs << "\n";
  return kExitDone;
}

int Export(const std::vector<std::string>& operands, const Io& io) {
  // Read only, so it serves while the program runs on the same folder.
  const SavedHistory saved = ReadSavedHistory(UserDataDir());
  if (saved.error) return io.Fail(*saved.error + ". Nothing was written.");
  if (operands[0] == "-") {
    io.out << WriteHistoryCsv(saved.store) << std::flush;
    return io.out ? kExitDone : io.Fail("the draw history could not be written to standard output");
  }
  const SaveResult written = ExportHistory(operands[0], saved.store);
  if (!written.ok) return io.Fail(written.message);
  const DrawStore& s = saved.store;
  io.out << s.TotalDraws() << " draws, " << IsoDateText(s.DayOfDraw(0)) << " to "
         << IsoDateText(s.DayOfDraw(s.TotalDraws() - 1)) << " written to " << operands[0] << "\n";
  return kExitDone;
}

// A screen's figures for the history in use, as lines or as a CSV table, from the draw data or
// from the screen's own model.
std::function<int(const std::vector<std::string>&, const Io&)> Figures(const FigureCommandSpec& c) {
  return [&c](const std::vector<std::string>& words, const Io& io) {
    std::string why;
    const std::optional<CommandOptions> options = ReadFigureOptions(c, words, why);
    if (!options || (std::string(c.name) == "ticket" && !TicketOfOperands(options->operands, why))) {
      io.err << "tidewell: " << why << "\n";
      return -1;
    }
    // Read only, so it serves while the program runs on the same folder.
    const SavedHistory saved = ReadSavedHistory(UserDataDir());
    if (saved.error) return io.Fail(*saved.error);
    const std::optional<FigureTable> t = c.screenModel ? ScreenCommandFigures(c, saved.store, *options, why)
                                                       : DataCommandFigures(c, saved.store, *options, why);
    if (!t) {
      // A screen's view of a date the history holds no draw on: understood, but naming what
      // this history does not hold, a usage error all the same.
      if (c.screenModel) {
        io.err << "tidewell: " << c.name << ": " << why << "\n";
        return kExitUsage;
      }
      return io.Fail(std::string(c.name) + ": " + why);
    }
    io.out << (options->csv ? FigureCsv(*t) : FigureLinesText(*t)) << std::flush;
    return io.out ? kExitDone : io.Fail("the figures could not be written to standard output");
  };
}

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = [] {
    std::vector<Command> c = {
        {"check", "FILE", "read and check a draw history file and say what it holds; nothing changes",
         [](const std::vector<std::string>& a, const Io& io) { return a.size() == 1 ? Check(a, io) : -1; }},
        {"import", "FILE", "make FILE the draw history in use; the one in use is kept beside draws.csv",
         [](const std::vector<std::string>& a, const Io& io) { return a.size() == 1 ? Import(a, io) : -1; }},
        {"export", "FILE",
         "write the draw history in use to FILE (- for standard output) in Tidewell's own form, with dates",
         [](const std::vector<std::string>& a, const Io& io) { return a.size() == 1 ? Export(a, io) : -1; }},
    };
    // The figures of a screen: a row each, from the table of figure commands.
    for (const FigureCommandSpec& f : FigureCommandSpecs())
      c.push_back({f.name, FigureCommandArguments(f), f.summary, Figures(f), false});
    return c;
  }();
  return commands;
}

std::string Usage() { return UsageText(CommandList()); }

}  // namespace

std::vector<CommandSynopsis> CommandList() {
  std::vector<CommandSynopsis> list;
  for (const Command& c : Commands()) list.push_back({c.name, c.arguments, c.summary});
  list.push_back({"--help", "", "show this help"});
  list.push_back({"--version", "", "show the program's version"});
  return list;
}

bool IsFileToOpen(const std::vector<std::string>& args) {
  if (args.size() != 1 || args[0].empty() || args[0][0] == '-') return false;
  for (const Command& c : Commands())
    if (args[0] == c.name) return false;
  // A bare word that names nothing here is more likely a mistyped command than a file: it is
  // told so. A file manager always gives a path.
  struct stat st {};
  return args[0].find('/') != std::string::npos || lstat(args[0].c_str(), &st) == 0;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Io io{out, err};
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << Usage();
    return kExitDone;
  }
  if (args.size() == 1 && args[0] == "--version") {
    out << "tidewell " << TIDEWELL_VERSION << "\n";
    return kExitDone;
  }
  if (!args.empty()) {
    for (const Command& c : Commands()) {
      if (args[0] != c.name) continue;
      const std::vector<std::string> rest(args.begin() + 1, args.end());
      // Help is asked for before "--" only; after it every word is an operand.
      for (const std::string& a : rest) {
        if (a == "--") break;
        if (a == "--help" || a == "-h") {
          out << Usage();
          return kExitDone;
        }
      }
      const std::optional<std::vector<std::string>> operands = c.takesFiles ? FileOperands(rest, err, c.name) : rest;
      if (!operands) {
        err << "\n" << Usage();
        return kExitUsage;
      }
      const int code = c.run(*operands, io);
      if (code >= 0) return code;
      err << "tidewell: " << c.name << " takes " << c.arguments << "\n\n" << Usage();
      return kExitUsage;
    }
  }
  err << "tidewell: not a command: " << (args.empty() ? std::string() : args[0]) << "\n\n" << Usage();
  return kExitUsage;
}

}  // namespace tw
