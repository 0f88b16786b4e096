#include "ui/fenster/dialoge.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include "ui/fenster/klassendialog.h"
#include "ui/fenster/zufallsdialog.h"
#include "ui/zeichen.h"

namespace graphen {

namespace {

void Box(QWidget& Fenster, QMessageBox::Icon Symbol, const QString& Text) {
  QMessageBox Meldung(Symbol, Utf8AlsText(Anwendungstitel), Text, QMessageBox::Ok, &Fenster);
  // Node characters such as '<' or '&' must show as themselves.
  Meldung.setTextFormat(Qt::PlainText);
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
  return static_cast<int>(Moeglichkeiten.indexOf(Wahl));
}

bool QtDialoge::Zufallsgraph(QWidget& Fenster, TZufallsAuftrag& Auftrag) {
  TZufallsDialog Dialog(Auftrag, &Fenster);
  if (Dialog.exec() != QDialog::Accepted) return false;
  Auftrag = Dialog.Auftrag();
  return true;
}

namespace {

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
