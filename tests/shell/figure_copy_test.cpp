// Ctrl+Shift+C puts the topmost window's figures on the clipboard: for a table of views of
// every screen with figures, the tab-separated text and the CSV are the screen model's table,
// and the CSV is what the screen's command prints with --csv for the same view.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyses/conjunction_analyzer.h"
#include "analyses/draw_shapes.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/overdue_chart.h"
#include "analyses/pairs.h"
#include "analyses/patterns.h"
#include "analyses/randomness_check.h"
#include "analyses/regression_analyzer.h"
#include "analyses/skipping_table.h"
#include "chance/draw_shape_statistics.h"
#include "chance/pair_statistics.h"
#include "chance/randomness_statistics.h"
#include "data/draw_figures.h"
#include "data/history_csv.h"
#include "data/period_draws.h"
#include "dated/frequency_chart.h"
#include "dated/trend_graph.h"
#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "support/command_process.h"
#include "support/keys.h"

namespace tw {
namespace {

// Each view is a row of data that one loop drives through three routes: its steps work a fresh
// program to the screen, its model computes the expected table from the store, and its command
// line asks the program for the same figures. The steps, the options and the model's arguments
// must describe one and the same view, so a change to one of them needs the others changed too. A
// second test covers a screen that has nothing to copy yet.
struct Step {
  bool menu;  // a menu item, or else a button
  int id;
  // Zero means no key. Any other value takes precedence, and menu and id are then ignored.
  int key = 0;  // or else a key pressed on the window's chart
};

struct View {
  const char* name;
  // Empty leaves the program on the main window, where Top() is the window to copy from.
  std::vector<Step> steps;  // from the main window
  // Without --csv, which Args appends.
  std::vector<std::string> command;
  std::function<FigureTable(const DrawStore&)> model;
};

Step Button(int id) { return {false, id}; }
Step Menu(int id) { return {true, id}; }
Step Key(int key) { return {false, 0, key}; }
// Counts from 1 like the command's --period, so Period(5) is TimePeriodFirst + 4 and pairs with
// --period 5.
Step Period(int k) { return Menu(cmd::TimePeriodFirst + k - 1); }
// Number 12 is NumberFirst + 11, as the ids start at number 1.
Step Number(int n) { return Menu(cmd::NumberFirst + n - 1); }

QStringList Args(const std::vector<std::string>& words) {
  QStringList l;
  for (const std::string& w : words) l << QString::fromStdString(w);
  return l << "--csv";
}

TEST(FigureCopy, CtrlShiftCCopiesTheViewShownAsTheCommandPrintsIt) {
  using P = TimePeriod;
  using B = BonusMode;
  // A row that leaves out a step or an option relies on the default, and the model spells that
  // default out. Draw indexes in the models count from 0: the 513 built-in draws end on
  // 1996-12-25, so one draw back is draw 512 of 1996-12-21, passed as 511.
  const std::vector<View> views = {
      {"main window", {}, {"draws"}, [](const DrawStore& s) { return DrawFigures(s, P::SinceDayOne); }},
      {"frequency, as opened",
       {Button(cmd::OpenFrequencyAnalyzer)},
       {"frequency"},
       [](const DrawStore& s) { return FrequencyFigures(ComputeFrequencyAnalysis(s, P::PastTwoYears, B::Included)); }},
      {"frequency, 6 weeks without the bonus",
       {Button(cmd::OpenFrequencyAnalyzer), Period(5), Button(cmd::BonusExcluded)},
       {"frequency", "--period", "5", "--bonus", "6"},
       [](const DrawStore& s) { return FrequencyFigures(ComputeFrequencyAnalysis(s, P::PastSixWeeks, B::Excluded)); }},
      {"regression of 12",
       {Button(cmd::OpenRegressionAnalyzer), Number(12)},
       {"regression", "--number", "12"},
       [](const DrawStore& s) { return RegressionFigures(ComputeRegressionChart(s, 12, B::Included)); }},
      {"conjunction of 1 (the tested number at start), 3 months",
       {Button(cmd::OpenConjunctionAnalyzer), Period(4)},
       {"conjunction", "--number", "1", "--period", "4"},
       [](const DrawStore& s) {
         // The steps pick no number, so the last argument has to match the one the screen opens
         // on.
         return ConjunctionFigures(ComputeConjunctionChart(s, P::PastThreeMonths, B::Included, 1));
       }},
      {"overdue without the bonus",
       {Button(cmd::OpenOverdueChart), Button(cmd::BonusExcluded)},
       {"overdue", "--bonus", "6"},
       [](const DrawStore& s) { return OverdueFigures(ComputeOverdueChart(s, B::Excluded)); }},
      {"patterns, 1 indicated",
       {Button(cmd::OpenPatterns)},
       {"patterns", "--number", "1"},
       [](const DrawStore& s) { return PatternsFigures(s, B::Included, 1); }},
      {"skipping of 7, every draw",
       {Button(cmd::OpenSkippingTable), Number(7), Period(6)},
       {"skipping", "--number", "7", "--period", "6"},
       [](const DrawStore& s) { return SkippingFigures(ComputeSkippingTable(s, 7, B::Included, P::SinceDayOne)); }},
      {"chart to the draw before the last",
       {Button(cmd::OpenFrequencyPicker), Button(cmd::OneDrawBack), Button(cmd::Proceed)},
       {"chart", "--to", "1996-12-21"},
       [](const DrawStore& s) { return FrequencyChartFigures(s, 511, B::Included); }},
      {"trend of 1 from the first draw",
       {Button(cmd::OpenTrendPicker), Button(cmd::Proceed)},
       {"trend", "--number", "1", "--from", "1992-01-29"},
       [](const DrawStore& s) { return TrendFigures(s, 0, s.TotalDraws(), 1, B::Included); }},
      {"randomness, every draw",
       {Menu(cmd::OpenRandomnessCheck)},
       {"randomness"},
       [](const DrawStore& s) {
         // The 7 takes in the bonus; the pairs row without the bonus passes 6.
         return RandomnessFigureTable(ComputeRandomnessFigures(PeriodDraws(s, P::SinceDayOne), 7));
       }},
      {"pairs, the latest year without the bonus",
       {Menu(cmd::OpenPairs), Period(2), Button(cmd::BonusExcluded)},
       {"pairs", "--period", "2", "--bonus", "6"},
       [](const DrawStore& s) { return PairFigureTable(ComputePairFigures(PeriodDraws(s, P::PastYear), 6)); }},
      {"pairs, every draw, the pair below 1 and 2 picked",
       {Menu(cmd::OpenPairs), Key(Qt::Key_Down)},
       {"pairs", "--pair", "3,1"},
       [](const DrawStore& s) { return PairFigureTable(ComputePairFigures(PeriodDraws(s, P::SinceDayOne), 7), 1, 3); }},
      {"shapes, 6 months",
       {Menu(cmd::OpenDrawShapes), Period(3)},
       {"shapes", "--period", "3"},
       [](const DrawStore& s) { return ShapeFigureTable(ComputeShapeFigures(PeriodDraws(s, P::PastSixMonths))); }},
  };
  // The models read this store, so the rows hold only while the screens and the command use the
  // built-in draws too.
  const DrawStore store = EmbeddedStore();
  testing::DataFolder folder;
  for (const View& v : views) {
    SCOPED_TRACE(v.name);
    // A new program for each view, so that no period, number or open window carries over from the
    // row before.
    testing::AppFixture f;
    for (const Step& s : v.steps) {
      // Top() is asked again at each step, because a step may have opened another window.
      if (s.key) testing::PressKey(f.Top().ClientWidget(), static_cast<Qt::Key>(s.key));
      else ASSERT_TRUE(s.menu ? f.Choose(s.id) : f.Press(s.id)) << s.id;
    }
    // The clipboard outlives the fixture. Without this, a shortcut that did nothing would leave
    // the previous view's content to be compared.
    QGuiApplication::clipboard()->clear();
    testing::PressKey(f.Top().Widget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The clipboard owns this object and may drop it on the next change, so the text and the CSV
    // are read out before anything else is copied.
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    const FigureTable expected = v.model(store);
    EXPECT_EQ(copied->text().toStdString(), FigureTabText(expected));
    const std::string csv = copied->data("text/csv").toStdString();
    EXPECT_EQ(csv, FigureCsv(expected));
    const testing::Outcome command = folder.Tidewell(Args(v.command));
    // An ASSERT ends the whole test, so the remaining views are not tried; the EXPECT checks let
    // the loop go on.
    ASSERT_EQ(command.exitCode, 0) << command.err;
    EXPECT_EQ(csv, command.out);
    // Ctrl+C still copies the picture, not the figures.
    testing::PressKey(f.Top().Widget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
  }
}

// The ticket check has figures only once six numbers are picked: before, nothing is copied.
TEST(FigureCopy, AnIncompleteTicketCopiesNothing) {
  testing::AppFixture f;
  ASSERT_TRUE(f.Choose(cmd::OpenTicketCheck));
  // A marker rather than an empty clipboard: it shows both that nothing was copied and that the
  // shortcut did not clear what was there.
  QGuiApplication::clipboard()->setText("kept");
  testing::PressKey(f.Top().Widget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

}  // namespace
}  // namespace tw
