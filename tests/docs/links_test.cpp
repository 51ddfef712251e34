// The README and the pages of docs/ point only at what is there: every link and picture to a
// file of the repository, every #anchor to a heading of the page it names, as GitHub makes
// the anchors.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <set>

namespace {

QString Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A heading's anchor: lower case, letters, digits, hyphens and underscores kept, each space
// a hyphen, everything else dropped.
QString Anchor(const QString& heading) {
  QString a;
  for (const QChar c : heading.toLower()) {
    if (c.isLetterOrNumber() || c == '-' || c == '_') a += c;
    else if (c == ' ') a += '-';
  }
  return a;
}

std::set<QString> AnchorsOf(const QString& text) {
  std::set<QString> anchors;
  const QRegularExpression heading("^#{1,6} +(.+?) *$", QRegularExpression::MultilineOption);
  for (auto it = heading.globalMatch(text); it.hasNext();) anchors.insert(Anchor(it.next().captured(1)));
  return anchors;
}

// The text outside code blocks (lines indented by four spaces), where a link is a link.
QString Prose(const QString& text) {
  QStringList kept;
  for (const QString& line : text.split('\n'))
    if (!line.startsWith("    ")) kept << line;
  return kept.join('\n');
}

TEST(DocumentationLinks, EveryLinkAndPictureLeadsToWhatIsThere) {
  QStringList pages = {TW_SOURCE_DIR "/README.md"};
  for (const QString& name : QDir(TW_SOURCE_DIR "/docs").entryList({"*.md"}, QDir::Files))
    pages << TW_SOURCE_DIR "/docs/" + name;
  ASSERT_GE(pages.size(), 5) << "the README and the four pages of docs/";

  // [text](target) and ![alt](target), the text over line breaks too, and <img src="target">.
  const QRegularExpression link(R"re(\]\(([^)\s]+)\)|<img [^>]*src="([^"]+)")re");
  int links = 0;
  for (const QString& page : pages) {
    const QString text = Read(page);
    ASSERT_FALSE(text.isEmpty()) << page.toStdString();
    for (auto it = link.globalMatch(Prose(text)); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const QString target = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
      if (target.startsWith("http://") || target.startsWith("https://") || target.startsWith("mailto:")) continue;
      ++links;
      const QString file = target.section('#', 0, 0);
      const QString anchor = target.contains('#') ? target.section('#', 1) : QString();
      const QString path = file.isEmpty() ? page : QFileInfo(page).dir().filePath(file);
      const std::string where = QFileInfo(page).fileName().toStdString() + ": " + target.toStdString();
      ASSERT_TRUE(QFileInfo::exists(path)) << where << " leads to no file";
      if (!anchor.isEmpty()) {
        EXPECT_TRUE(AnchorsOf(Read(path)).count(anchor)) << where << " names no heading there";
      }
    }
  }
  EXPECT_GT(links, 0) << "no link was read at all";
}

}  // namespace
