// Takes a picture of the window for a person to look at: the lists as
// given, the menu entries run in order, then the window grabbed to a PNG.
//
//   bildschirmfoto AUSGABE.png [--knoten TEXT] [--kanten TEXT] [--datei PFAD]
//                  [--wahl N] [EINTRAG ...]
//
// TEXT uses \n for line breaks; EINTRAG is a menu entry's object name
// (MI_TSP). Message boxes are not shown; their texts go to standard output.
// A file dialog is answered with PFAD, a choice with the N-th entry; without
// them they are cancelled.
#include <QApplication>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>

#include "ui/TForm1.h"
#include "ui/dialoge.h"

namespace {

class Protokoll final : public graphen::IDialoge {
 public:
  void ShowMessage(QWidget& /*Fenster*/, const QString& Text) override {
    std::printf("Meldung: %s\n", Text.toUtf8().constData());
  }
  void ShowError(QWidget& /*Fenster*/, const QString& Text) override {
    std::printf("Fehler: %s\n", Text.toUtf8().constData());
  }
  bool Execute(QFileDialog& Dialog) override {
    if (Datei.isEmpty()) return false;
    Dialog.selectFile(Datei);
    return true;
  }
  std::optional<int> Auswahl(QWidget& /*Fenster*/, const QString& /*Frage*/, const QStringList& /*M*/) override {
    return Wahl;
  }
  QString Datei;
  std::optional<int> Wahl;
};

QString Zeilen(const char* Text) { return QString::fromUtf8(Text).replace(QStringLiteral("\\n"), QStringLiteral("\n")); }

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  const QStringList Argumente = QApplication::arguments();
  if (Argumente.size() < 2) {
    std::fputs("Aufruf: bildschirmfoto AUSGABE.png [--knoten TEXT] [--kanten TEXT] [EINTRAG ...]\n", stderr);
    return 2;
  }
  Protokoll Dialoge;
  graphen::TForm1 Form(Dialoge);
  Form.show();
  QStringList Eintraege;
  for (qsizetype i = 2; i < Argumente.size(); ++i) {
    if (Argumente[i] == QLatin1String("--knoten") && i + 1 < Argumente.size())
      Form.findChild<QPlainTextEdit*>(QStringLiteral("M_Knoten"))->setPlainText(Zeilen(argv[++i]));
    else if (Argumente[i] == QLatin1String("--kanten") && i + 1 < Argumente.size())
      Form.findChild<QPlainTextEdit*>(QStringLiteral("M_Kanten"))->setPlainText(Zeilen(argv[++i]));
    else if (Argumente[i] == QLatin1String("--datei") && i + 1 < Argumente.size())
      Dialoge.Datei = Argumente[++i];
    else if (Argumente[i] == QLatin1String("--wahl") && i + 1 < Argumente.size())
      Dialoge.Wahl = Argumente[++i].toInt();
    else
      Eintraege << Argumente[i];
  }
  QTimer::singleShot(400, &Form, [&] {
    for (const QString& Name : Eintraege) {
      if (auto* Eintrag = Form.findChild<QAction*>(Name))
        Eintrag->trigger();
      else
        std::fprintf(stderr, "kein Eintrag %s\n", Name.toUtf8().constData());
    }
    QTimer::singleShot(100, &Form, [&] {
      Form.grab().save(Argumente[1]);
      QApplication::quit();
    });
  });
  return QApplication::exec();
}
