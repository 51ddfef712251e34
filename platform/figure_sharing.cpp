/*
 * Puts both text forms of one window's figures into a single clipboard entry, so the pasting
 * program can take the format it knows; without figures the clipboard stays untouched.
 */
#include "platform/figure_sharing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/window.h"

namespace tw::platform {

void CopyTopmostFigures(Window& w) {
  const std::optional<Window::FigureTexts> figures = w.Topmost()->Figures();
  if (!figures) return;
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(figures->tabSeparated));
  data->setData("text/csv", QByteArray::fromStdString(figures->csv));
  QGuiApplication::clipboard()->setMimeData(data);  // the clipboard owns it
}

}  // namespace tw::platform
