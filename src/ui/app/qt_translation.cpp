#include "ui/app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orvanta {

namespace {

// The catalogue keeps the file dialog's kinds of file ("Folder", "Drive", "%1 File")
// under the dialog's own context, where the toolkit once asked for them; it now asks
// under its icon provider's, so without this the dialog's "Тип" column says "Folder".
class QtCatalogue : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    QString text = QTranslator::translate(context, source, disambiguation, n);
    if (text.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0)
      text = QTranslator::translate("QFileDialog", source, disambiguation, n);
    return text;
  }
};

}  // namespace

bool InstallQtTranslation(QCoreApplication& application) {
  auto* translator = new QtCatalogue(&application);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The interface is Russian whatever the system's locale.
  if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                        QStringLiteral("_"), folder)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace orvanta
