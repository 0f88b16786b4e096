#include "ui/fenster/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace graphen {

bool DeutschLaden(QCoreApplication& App) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // Named by file, not by the system's locale: the window is German anyway.
  auto* Qt = new QTranslator(&App);
  const bool Geladen =
      Qt->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (Geladen)
    QCoreApplication::installTranslator(Qt);
  else
    delete Qt;
  return Geladen;
}

}  // namespace graphen
