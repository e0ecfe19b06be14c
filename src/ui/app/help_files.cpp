/*
 * Looks for a help file by name in a fixed order of folders and builds the descriptions of
 * built-in names from one of them. The first folder with a match wins, so a file beside the
 * executable hides the installed one.
 */
#include "ui/app/help_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace orvanta {

namespace {

// The file name in folder, matched exactly first and then ignoring letter case.
QString FindInFolder(const QString& folder, const QString& name) {
  const QDir dir(folder);
  if (!dir.exists()) return QString();
  const QFileInfo exact(dir.filePath(name));
  if (exact.isFile()) return exact.absoluteFilePath();
  // Reached only without an exact match, so where names differing in case can coexist, the one
  // written as asked is preferred.
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
  for (const QString& entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.absoluteFilePath(entry);
  return QString();
}

QStringList HelpFolders() {
  const QString programFolder = QCoreApplication::applicationDirPath();
  QStringList folders{programFolder,
                      QDir(programFolder).absoluteFilePath(QStringLiteral("../share/orvanta"))};
#ifdef ORVANTA_INSTALL_DATA_DIR
  folders << QStringLiteral(ORVANTA_INSTALL_DATA_DIR);
#endif
  return folders;
}

}  // namespace

QString FindHelpFile(const QString& name) {
  if (name.isEmpty()) return QString();
  for (const QString& folder : HelpFolders()) {
    const QString found = FindInFolder(folder, name);
    if (!found.isEmpty()) return found;
  }
  return QString();
}

const HelpDescriptions& HelpFileDescriptions() {
  // Filled on the first call and kept until the program ends, an empty result included: a file
  // added later is not noticed.
  static const HelpDescriptions descriptions = [] {
    // A file that is not found gives an empty path, which fails to open and so yields empty
    // descriptions.
    QFile file(FindHelpFile(QStringLiteral("Kestrim.txt")));
    if (!file.open(QIODevice::ReadOnly)) return HelpDescriptions();
    const QByteArray text = file.readAll();
    return HelpDescriptions::FromHelpText(std::string_view(text.constData(), static_cast<size_t>(text.size())));
  }();
  return descriptions;
}

}  // namespace orvanta
