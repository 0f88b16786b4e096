/*
 * Runs Qt's modal dialogs for the window and turns each outcome into a plain result. The file,
 * print and preview dialogs belong to the caller and are only run here; message boxes and option
 * dialogs are built on the stack for one call. An option dialog starts from the caller's Auftrag
 * and writes back to it only on OK, so a cancel leaves it untouched. Both kinds of message pass
 * through Box, which lets Tafel line up tabular text first.
 */
#include "ui/fenster/dialoge.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <algorithm>
#include <optional>

#include "ui/fenster/klassendialog.h"
#include "ui/fenster/zufallsdialog.h"
#include "ui/zeichen.h"

namespace graphen {

namespace {

/// A text of two lines or more that TABs divide into the same number of
/// cells on every line is a table: its columns aligned by blanks, each cell
/// at the right of its column, for a font of fixed width. Nothing for any
/// other text.
std::optional<QString> Tafel(const QString& Text) {
  const QStringList Zeilen = Text.split(u'\n');
  // A trailing newline counts as a further line with a single empty cell, so such text fails the
  // check below and is shown unchanged.
  if (Zeilen.size() < 2) return std::nullopt;
  QList<QStringList> Zellen;
  for (const QString& Zeile : Zeilen) {
    Zellen << Zeile.split(u'\t');
    if (Zellen.back().size() < 2 || Zellen.back().size() != Zellen.front().size()) return std::nullopt;
  }
  // Widest cell of each column: "a TAB bb" over "ccc TAB d" gives 3 and 2, so the lines become "
  // a  bb" and "ccc   d".
  QList<qsizetype> Breite(Zellen.front().size(), 0);
  for (const QStringList& Reihe : Zellen)
    for (qsizetype c = 0; c < Reihe.size(); ++c) Breite[c] = std::max(Breite[c], Reihe[c].size());
  QStringList Ausgerichtet;
  for (const QStringList& Reihe : Zellen) {
    QStringList Teile;
    for (qsizetype c = 0; c < Reihe.size(); ++c) Teile << Reihe[c].rightJustified(Breite[c]);
    Ausgerichtet << Teile.join(QStringLiteral("  "));
  }
  return Ausgerichtet.join(u'\n');
}

void Box(QWidget& Fenster, QMessageBox::Icon Symbol, const QString& Text) {
  const std::optional<QString> AlsTafel = Tafel(Text);
  QMessageBox Meldung(Symbol, Utf8AlsText(Anwendungstitel), AlsTafel.value_or(Text), QMessageBox::Ok, &Fenster);
  // Node characters such as '<' or '&' must show as themselves.
  Meldung.setTextFormat(Qt::PlainText);
  // Padding with blanks lines up only in a fixed-width font. The label is found by the name Qt
  // gives it inside the box; if none has that name, the table still shows, in the box's usual
  // font.
  if (AlsTafel)
    if (auto* Zeilen = Meldung.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
      Zeilen->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Meldung.exec();
}

}  // namespace

void QtDialoge::ShowMessage(QWidget& Fenster, const QString& Text) { Box(Fenster, QMessageBox::NoIcon, Text); }

void QtDialoge::ShowError(QWidget& Fenster, const QString& Text) { Box(Fenster, QMessageBox::Critical, Text); }

bool QtDialoge::Execute(QFileDialog& Dialog) { return Dialog.exec() == QDialog::Accepted; }

bool QtDialoge::Execute(QPrintDialog& Dialog) { return Dialog.exec() == QDialog::Accepted; }

void QtDialoge::Execute(QPrintPreviewDialog& Dialog) { Dialog.exec(); }

std::optional<int> QtDialoge::Auswahl(QWidget& Fenster, const QString& Frage, const QStringList& Moeglichkeiten) {
  bool Gewaehlt = false;
  const QString Wahl = QInputDialog::getItem(&Fenster, Utf8AlsText(Anwendungstitel), Frage, Moeglichkeiten, 0,
                                             false, &Gewaehlt);
  if (!Gewaehlt) return std::nullopt;
  // The list is not editable, so Wahl is one of its texts; when two entries read the same, the
  // index of the first is returned.
  return static_cast<int>(Moeglichkeiten.indexOf(Wahl));
}

bool QtDialoge::Zufallsgraph(QWidget& Fenster, TZufallsAuftrag& Auftrag) {
  TZufallsDialog Dialog(Auftrag, &Fenster);
  if (Dialog.exec() != QDialog::Accepted) return false;
  Auftrag = Dialog.Auftrag();
  return true;
}

namespace {

// Shared by worksheet and Moodle export, which differ just in the Zweck that picks the dialog's
// fields.
bool Klassenfrage(QWidget& Fenster, TKlassenDialog::Zweck Wofuer, TKlassenAuftrag& Auftrag) {
  TKlassenDialog Dialog(Wofuer, Auftrag, &Fenster);
  if (Dialog.exec() != QDialog::Accepted) return false;
  Auftrag = Dialog.Auftrag();
  return true;
}

}  // namespace

bool QtDialoge::Arbeitsblatt(QWidget& Fenster, TKlassenAuftrag& Auftrag) {
  return Klassenfrage(Fenster, TKlassenDialog::Zweck::Arbeitsblatt, Auftrag);
}

bool QtDialoge::MoodleFragen(QWidget& Fenster, TKlassenAuftrag& Auftrag) {
  return Klassenfrage(Fenster, TKlassenDialog::Zweck::Moodle, Auftrag);
}

}  // namespace graphen
