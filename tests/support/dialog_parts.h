#pragma once
// The parts of an open dialog that tests look at.
#include <QApplication>
#include <QDialog>
#include <QLabel>

namespace tw::testing {

inline QDialog* OpenDialog() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

// The label that shows an icon control's picture (the one label without text).
inline const QLabel* IconLabel(const QDialog& dlg) {
  const QLabel* icon = nullptr;
  for (const QLabel* l : dlg.findChildren<QLabel*>())
    if (l->text().isEmpty()) icon = l;
  return icon;
}

}  // namespace tw::testing
