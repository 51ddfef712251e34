#pragma once
// Lets GoogleTest show a QString (and so a QStringList) as its text in a failure.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
