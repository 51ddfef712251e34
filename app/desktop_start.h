#pragma once
// The window system as the desktop part starts it. Where the toolkit finds no display it
// would abort with advice about reinstalling; the program instead says in one line that
// no display was found and that its commands need none, and ends with exit status 1.
#include <QApplication>
#include <memory>
#include <string>

namespace tw {

// The application object on the display the environment names. With no display to be
// had the process ends here (1), after that line on standard error.
std::unique_ptr<QApplication> StartDesktop(int& argc, char** argv);

// The line said when no display can be had.
std::string NoDisplayLine();

}  // namespace tw
