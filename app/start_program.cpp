/*
 * Moves the start options piece by piece into the shared state and the application, so that a
 * Program owns what it was started with. KeptStart turns a kept history into such options and
 * leaves the clock, onQuit and openFile at their defaults.
 */
#include "app/start_program.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <utility>

#include "app/screens.h"
#include "platform/message.h"
#include "shell/history_menu.h"
#include "tidewell_version.h"

namespace tw {

StartOptions KeptStart(KeptHistory kept) {
  StartOptions o;
  o.store = std::move(kept.store);
  o.save = std::move(kept.save);
  o.replace = std::move(kept.replace);
  o.warning = std::move(kept.warning);
  return o;
}

Program::Program(StartOptions options) : state_{.store = std::move(options.store), .clock = std::move(options.clock)} {
  // state_ must be filled before this, since the application is built on it. The callbacks are set
  // before the main window is created, so they are in place once it is up.
  app_ = std::make_unique<AnalyzerApp>(state_, ProgramScreens());
  app_->onQuit = std::move(options.onQuit);
  app_->saveHistory = std::move(options.save);
  app_->replaceHistory = std::move(options.replace);
  MainWindow& main = app_->CreateMainWindow();
  if (options.warning) platform::ShowWarning(main, AnalyzerApp::kName, *options.warning);
  if (options.openFile) OfferImport(main, *options.openFile);
}

// Screens go before the state they show.
Program::~Program() { app_.reset(); }

std::unique_ptr<Program> StartProgram(StartOptions options) { return std::make_unique<Program>(std::move(options)); }

void NameProgram() {
  QCoreApplication::setApplicationName(AnalyzerApp::kName);
  QCoreApplication::setApplicationVersion(TIDEWELL_VERSION);
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tidewell.tidewell"));
}

}  // namespace tw
