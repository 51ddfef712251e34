#pragma once
// Printing a picture, through the print module loaded on first use.
#include <QImage>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPrinter;

namespace tw::platform {

class Window;

// Sets up a printer (the print dialog over `owner`, or `setUp` in its place) and prints
// `picture` on one page as large as the page allows, each of its pixels a sharp block.
// nullopt when it was printed or cancelled; else what went wrong, for the user.
std::optional<std::string> PrintPicture(Window& owner, const QImage& picture,
                                        const std::function<bool(QPrinter&)>& setUp);

// Where the print module is looked for, for a program in `programDir`: beside it (a build
// folder), then in the program's private library folder of an installed program.
std::vector<std::string> PrintModulePaths(const std::string& programDir);

}  // namespace tw::platform
