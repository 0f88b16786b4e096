// The window under test: a TForm1 whose dialogs are a recorder, and the
// controls the tests reach for by name.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

#include "tests/ui/testtexte.h"
#include "ui/fenster/TForm1.h"
#include "ui/fenster/dialoge.h"
#include "ui/fenster/zufallsdialog.h"
#include "ui/zeichnung/zeichnung.h"

namespace graphen::test {

/// Stands in for the modal dialogs: records every message and error box,
/// and answers each file dialog with the next planned answer.
class Aufzeichner final : public IDialoge {
 public:
  using Antwort = std::function<bool(QFileDialog&)>;

  QStringList Meldungen;
  QStringList Fehler;
  /// What each file dialog proposed when it opened: file and filter.
  QStringList Vorschlaege;
  QStringList VorschlagFilter;
  QList<const QFileDialog*> Geoeffnet;
  std::deque<Antwort> Antworten;
  int Unerwartet = 0;
  /// The lines under the drawing while each error box stands.
  QList<QStringList> HinweiseBeimFehler;

  /// The answers to the choice dialogs, in order (nothing: cancelled), and
  /// the questions asked.
  std::deque<std::optional<int>> Wahlen;
  QStringList Fragen;
  /// What the print dialog and the print preview do; without one they are
  /// cancelled.
  std::function<bool(QPrintDialog&)> Drucken;
  std::function<void(QPrintPreviewDialog&)> Vorschau;
  /// The answers to the dialog "Zufallsgraph", in order (nothing:
  /// cancelled), and what it proposed each time.
  std::deque<std::optional<TZufallsAuftrag>> Zufallsantworten;
  QList<TZufallsAuftrag> Zufallsvorschlaege;
  /// The same for the dialogs "Arbeitsblatt" and "Als Moodle-Fragen
  /// exportieren".
  std::deque<std::optional<TKlassenAuftrag>> Blattantworten;
  QList<TKlassenAuftrag> Blattvorschlaege;
  std::deque<std::optional<TKlassenAuftrag>> Moodleantworten;
  QList<TKlassenAuftrag> Moodlevorschlaege;

  void ShowMessage(QWidget& /*Fenster*/, const QString& Text) override { Meldungen << Text; }
  bool Execute(QPrintDialog& Dialog) override { return Drucken ? Drucken(Dialog) : false; }
  void Execute(QPrintPreviewDialog& Dialog) override {
    if (Vorschau) Vorschau(Dialog);
  }
  std::optional<int> Auswahl(QWidget& /*Fenster*/, const QString& Frage, const QStringList& Moeglichkeiten) override {
    Fragen << Frage + QStringLiteral(": ") + Moeglichkeiten.join(QStringLiteral(", "));
    if (Wahlen.empty()) return std::nullopt;
    const std::optional<int> Wahl = Wahlen.front();
    Wahlen.pop_front();
    return Wahl;
  }
  bool Zufallsgraph(QWidget& /*Fenster*/, TZufallsAuftrag& Auftrag) override {
    return Antworten_(Zufallsantworten, Zufallsvorschlaege, Auftrag);
  }
  bool Arbeitsblatt(QWidget& /*Fenster*/, TKlassenAuftrag& Auftrag) override {
    return Antworten_(Blattantworten, Blattvorschlaege, Auftrag);
  }
  bool MoodleFragen(QWidget& /*Fenster*/, TKlassenAuftrag& Auftrag) override {
    return Antworten_(Moodleantworten, Moodlevorschlaege, Auftrag);
  }
  void ShowError(QWidget& Fenster, const QString& Text) override {
    Fehler << Text;
    const auto* Zeichnung = Fenster.findChild<const TZeichnung*>(QStringLiteral("PB_Zeichnung"));
    HinweiseBeimFehler << (Zeichnung != nullptr ? Zeichnung->Hinweise() : QStringList());
  }
  bool Execute(QFileDialog& Dialog) override {
    Vorschlaege << Dialog.selectedFiles().value(0);
    VorschlagFilter << Dialog.selectedNameFilter();
    Geoeffnet << &Dialog;
    if (Antworten.empty()) {
      ++Unerwartet;
      return false;
    }
    const Antwort A = std::move(Antworten.front());
    Antworten.pop_front();
    return A(Dialog);
  }

 private:
  /// A dialog of options: records the proposal, answers with the next
  /// planned answer (nothing: cancelled).
  template <class T>
  static bool Antworten_(std::deque<std::optional<T>>& Plan, QList<T>& Vorschlaege, T& Auftrag) {
    Vorschlaege << Auftrag;
    if (Plan.empty()) return false;
    const std::optional<T> Antwort = Plan.front();
    Plan.pop_front();
    if (Antwort) Auftrag = *Antwort;
    return Antwort.has_value();
  }
};

/// A set of exercises on the commands with these words: a worksheet on the
/// graph in the lists, or with Anzahl a class's sheets or questions from
/// the start value Startwert.
inline TKlassenAuftrag Satz(std::initializer_list<std::string_view> Woerter, int Anzahl = 0,
                            std::int64_t Startwert = 0) {
  TKlassenAuftrag A;
  for (const std::string_view W : Woerter) A.Satz.Befehle.push_back(&Befehl(W));
  A.Klasse = Anzahl > 0;
  A.Satz.Anzahl = std::max(Anzahl, 1);
  A.Zufaellig = false;
  A.Satz.Startwert = Startwert;
  return A;
}

/// The user picks Datei and confirms.
inline Aufzeichner::Antwort Waehle(const QString& Datei) {
  return [Datei](QFileDialog& Dialog) {
    Dialog.selectFile(Datei);
    return true;
  };
}

/// The user chooses the filter, as from the dialog's list, then picks Datei.
inline Aufzeichner::Antwort WaehleMitFilter(const QString& Datei, const QString& Filter) {
  return [Datei, Filter](QFileDialog& Dialog) {
    Dialog.selectNameFilter(Filter);
    emit Dialog.filterSelected(Filter);
    Dialog.selectFile(Datei);
    return true;
  };
}

/// The user cancels at once.
inline Aufzeichner::Antwort Abbrechen() {
  return [](QFileDialog&) { return false; };
}

/// The user goes to another folder, picks the other filter, types Name
/// there (unless it is empty) and then cancels.
inline Aufzeichner::Antwort UmsehenUndAbbrechen(const QString& Ordner, const QString& Name) {
  return [Ordner, Name](QFileDialog& Dialog) {
    Dialog.setDirectory(Ordner);
    Dialog.selectNameFilter(QStringLiteral("(Alle Dateien) (*)"));
    if (!Name.isEmpty()) Dialog.selectFile(Name);
    return false;
  };
}

template <class T>
T& Teil(const QObject& Form, const char* Name) {
  T* Gefunden = Form.findChild<T*>(QString::fromLatin1(Name));
  if (Gefunden == nullptr) throw std::logic_error(std::string("kein Element ") + Name);
  return *Gefunden;
}

struct Fenster {
  Aufzeichner Dialoge;
  TForm1 Form{Dialoge};
  QPlainTextEdit& Knoten = Teil<QPlainTextEdit>(Form, "M_Knoten");
  QPlainTextEdit& Kanten = Teil<QPlainTextEdit>(Form, "M_Kanten");
  QTableWidget& Matrix = Teil<QTableWidget>(Form, "SG_Matrix");
  TZeichnung& Zeichnung = Teil<TZeichnung>(Form, "PB_Zeichnung");
  /// Restarted by each change of a list; the drawing follows when it runs out.
  QTimer& Nachlauf = Teil<QTimer>(Form, "Nachlauf");

  /// Waits until the drawing has followed the last change of the lists.
  [[nodiscard]] bool Nachgelaufen() const {
    return QTest::qWaitFor([this] { return !Nachlauf.isActive(); }, 5000);
  }

  void Klick(const char* Eintrag) { Teil<QAction>(Form, Eintrag).trigger(); }

  void Setze(const QString& KnotenText, const QString& KantenText) {
    Knoten.setPlainText(KnotenText);
    Kanten.setPlainText(KantenText);
  }

  /// Both lists exactly as the document holds them.
  [[nodiscard]] QStringList Listen() const {
    return {Knoten.document()->toRawText(), Kanten.document()->toRawText()};
  }

  /// The grid row by row, the cells of a row joined by '|'.
  [[nodiscard]] QStringList Gitter() const {
    QStringList Zeilen;
    for (int r = 0; r < Matrix.rowCount(); ++r) {
      QStringList Zellen;
      for (int c = 0; c < Matrix.columnCount(); ++c) Zellen << Matrix.item(r, c)->text();
      Zeilen << Zellen.join(u'|');
    }
    return Zeilen;
  }
};

/// The example graph's lists as the window opens with them.
inline const QString BeispielKnoten = QStringLiteral("A\nB\nC\nD\nE\nF\n");
inline const QString BeispielKanten = QStringLiteral("AB,1\nAC,2\nAD,3\nAE,4\nBC,5\nBC,6\nBE,7\nCE,8\nDF,9\nEF,10\n");

/// The design's five menus stand first, with their captions; the menus
/// of the menu bar in order.
inline QList<QAction*> EntwurfsmenuesZuerst(const Fenster& F) {
  const QList<QAction*> Oben = F.Form.menuBar()->actions();
  const QStringList Entwurf{"Datei", "Eulerkreis", "Darstellung als...", "Traversierung", "Rundreiseproblem"};
  for (int i = 0; i < Entwurf.size(); ++i)
    if (Oben.value(i) == nullptr || Oben[i]->menu()->title() != Entwurf[i])
      QTest::qFail(qPrintable(QStringLiteral("Menü %1 ist nicht „%2“").arg(i).arg(Entwurf[i])), __FILE__, __LINE__);
  return Oben;
}

}  // namespace graphen::test
