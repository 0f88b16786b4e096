/*
 * Builds one of two forms from a proposal and reads the fields back into a TKlassenAuftrag. The
 * Zweck decides which fields exist; the pointers of the others stay null, and the code that reads
 * or connects them tests for that. Commands, kinds and types travel as item data, so Auftrag can
 * recover them without looking at the shown titles. Every change of a field runs Pruefen, which
 * reads the form through Auftrag, enables the fields that matter and lets OK be pressed only
 * without a reason against it.
 */
#include "ui/fenster/klassendialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/fenster/formular.h"
#include "ui/zeichen.h"

namespace graphen {

namespace {

/// The item data of "passend zum Verfahren" in the choices of kind and type.
constexpr int Passend = -1;

QComboBox* Wahlfeld(QWidget& Eltern, const QString& Name) {
  auto* Feld = new QComboBox(&Eltern);
  Feld->setObjectName(Name);
  Feld->addItem(QStringLiteral("passend zum Verfahren"), Passend);
  return Feld;
}

// findData gives -1 for a value the box lacks; the max turns that into index 0, the "passend"
// entry, where -1 would leave the box with no choice at all.
void Waehlen(QComboBox& Feld, int Wert) { Feld.setCurrentIndex(std::max(0, Feld.findData(Wert))); }

}  // namespace

TKlassenDialog::TKlassenDialog(Zweck Wofuer, const TKlassenAuftrag& Vorschlag, QWidget* Parent)
    : QDialog(Parent), Zweck_(Wofuer) {
  const bool Moodle = Wofuer == Zweck::Moodle;
  const TSatzWahl& S = Vorschlag.Satz;
  setObjectName(Moodle ? QStringLiteral("MoodleFragen") : QStringLiteral("Arbeitsblatt"));
  setWindowTitle(Moodle ? QStringLiteral("Als Moodle-Fragen exportieren") : QStringLiteral("Arbeitsblatt"));
  auto* Form = new QFormLayout;
  const std::vector<const TBefehl*> Moeglich = Moodle ? BefehleMitFragen() : BefehleMitBlatt();
  // Compares addresses, so a proposed command is recognised only if it is the same TBefehl object
  // that the list of possible ones points to.
  const auto Gewaehlt = [&S](const TBefehl* B) {
    return std::find(S.Befehle.begin(), S.Befehle.end(), B) != S.Befehle.end();
  };

  if (Moodle) {
    // One check box per command: Space ticks the current one.
    Befehle_ = new QListWidget(this);
    Befehle_->setObjectName(QStringLiteral("Befehle"));
    for (const TBefehl* B : Moeglich) {
      auto* Eintrag = new QListWidgetItem(Utf8AlsText(B->Titel), Befehle_);
      Eintrag->setData(Qt::UserRole, QString::fromUtf8(B->Wort.data(), static_cast<qsizetype>(B->Wort.size())));
      // With no command proposed the first one starts ticked; otherwise just the proposed ones do.
      Eintrag->setCheckState(Gewaehlt(B) || (S.Befehle.empty() && B == Moeglich.front()) ? Qt::Checked
                                                                                           : Qt::Unchecked);
    }
    Befehle_->setCurrentRow(0);
    Zeile(*Form, QStringLiteral("&Verfahren:"), Befehle_);
    Anzahl_ = Zahlfeld(*this, QStringLiteral("Anzahl"), 1, MaxBlaetter, S.Anzahl);
    Zeile(*Form, QStringLiteral("&Fragen je Verfahren:"), Anzahl_);
  } else {
    Befehl_ = new QComboBox(this);
    Befehl_->setObjectName(QStringLiteral("Befehl"));
    for (const TBefehl* B : Moeglich) {
      Befehl_->addItem(Utf8AlsText(B->Titel), QString::fromUtf8(B->Wort.data(), static_cast<qsizetype>(B->Wort.size())));
      // A combo box selects its first entry by itself, which covers a proposal without a command;
      // if several match, the last one stays selected.
      if (Gewaehlt(B)) Befehl_->setCurrentIndex(Befehl_->count() - 1);
    }
    Zeile(*Form, QStringLiteral("&Verfahren:"), Befehl_);
    // "für eine Klasse: 30 Blätter"
    Klasse_ = new QCheckBox(QStringLiteral("für eine &Klasse:"), this);
    Klasse_->setObjectName(QStringLiteral("Klasse"));
    Klasse_->setChecked(Vorschlag.Klasse);
    Anzahl_ = Zahlfeld(*this, QStringLiteral("Anzahl"), 1, MaxBlaetter, S.Anzahl);
    // This row has the check box in place of a label and bypasses Zeile, which would otherwise set
    // the name for a screen reader.
    Anzahl_->setAccessibleName(QStringLiteral("Blätter für eine Klasse"));
    auto* Reihe = new QHBoxLayout;
    Reihe->addWidget(Anzahl_, 1);
    Reihe->addWidget(new QLabel(QStringLiteral("Blätter"), this));
    Form->addRow(Klasse_, Reihe);
  }

  Art_ = Wahlfeld(*this, QStringLiteral("Art"));
  for (const TGraphart& A : Graphenarten()) Art_->addItem(Utf8AlsText(A.Name), static_cast<int>(A.Art));
  Waehlen(*Art_, S.ArtGewaehlt ? static_cast<int>(S.Wahl.Art) : Passend);
  Zeile(*Form, QStringLiteral("A&rt der Graphen:"), Art_);

  if (Moodle) {
    Typ_ = Wahlfeld(*this, QStringLiteral("Typ"));
    for (const TFragetyp& T : Fragetypen())
      Typ_->addItem(QStringLiteral("%1 (%2)").arg(Utf8AlsText(T.Name), Utf8AlsText(T.Wort)), static_cast<int>(T.Typ));
    Waehlen(*Typ_, S.Typ ? static_cast<int>(*S.Typ) : Passend);
    Zeile(*Form, QStringLiteral("&Typ der Fragen:"), Typ_);
  }

  Startwert_ = Zahlfeld(*this, QStringLiteral("Startwert"), 0, static_cast<int>(GroessterStartwert),
                        static_cast<int>(S.Startwert));
  Zufaellig_ = new QCheckBox(QStringLiteral("&zufällig"), this);
  Zufaellig_->setObjectName(QStringLiteral("Zufaellig"));
  Zufaellig_->setChecked(Vorschlag.Zufaellig);
  Zeile(*Form, QStringLiteral("&Startwert:"), Startwert_, Zufaellig_);

  if (!Moodle) {
    AmEnde_ = new QCheckBox(QStringLiteral("&Lösungen am Ende statt nach jedem Blatt"), this);
    AmEnde_->setObjectName(QStringLiteral("LoesungenAmEnde"));
    AmEnde_->setChecked(S.LoesungenAmEnde);
    Form->addRow(QString(), AmEnde_);
  }

  // Form had no parent widget until now, so the labels made by Zeile had none either; putting the
  // form into the dialog's layout hands them to the dialog.
  Fuss_ = FormMitFuss(*this, Form);

  // Connected only after the fields are filled and Fuss_ is set: Pruefen writes to the labels and
  // buttons of Fuss_, which are null before. The call at the end then sets the first state.
  for (QSpinBox* Feld : {Anzahl_, Startwert_}) connect(Feld, &QSpinBox::valueChanged, this, &TKlassenDialog::Pruefen);
  for (QCheckBox* Feld : {Klasse_, Zufaellig_, AmEnde_})
    if (Feld != nullptr) connect(Feld, &QCheckBox::toggled, this, &TKlassenDialog::Pruefen);
  for (QComboBox* Feld : {Befehl_, Art_, Typ_})
    if (Feld != nullptr) connect(Feld, &QComboBox::currentIndexChanged, this, &TKlassenDialog::Pruefen);
  if (Befehle_ != nullptr) connect(Befehle_, &QListWidget::itemChanged, this, &TKlassenDialog::Pruefen);
  Pruefen();
}

// Starts from a default TKlassenAuftrag, so a field this dialog lacks yields false or an empty
// choice. Disabled fields are read as well: their values survive when the user switches the class
// off.
TKlassenAuftrag TKlassenDialog::Auftrag() const {
  TKlassenAuftrag A;
  TSatzWahl& S = A.Satz;
  const auto Befehl = [](const QVariant& Wort) { return BefehlZumWort(Wort.toString().toStdString()); };
  if (Befehle_ != nullptr) {
    for (int i = 0; i < Befehle_->count(); ++i)
      if (Befehle_->item(i)->checkState() == Qt::Checked) S.Befehle.push_back(Befehl(Befehle_->item(i)->data(Qt::UserRole)));
  } else if (Befehl_->currentIndex() >= 0) {
    S.Befehle.push_back(Befehl(Befehl_->currentData()));
  }
  // BefehlZumWort may yield null for a word; dropping it keeps Befehle free of null pointers for
  // those who use the set.
  std::erase(S.Befehle, nullptr);
  A.Klasse = Klasse_ != nullptr && Klasse_->isChecked();
  S.Anzahl = Anzahl_->value();
  S.ArtGewaehlt = Art_->currentData().toInt() != Passend;
  // With "passend" chosen, Wahl.Art keeps its default and ArtGewaehlt tells that it does not
  // count; Typ stays empty in the same case.
  if (S.ArtGewaehlt) S.Wahl.Art = static_cast<Graphart>(Art_->currentData().toInt());
  if (Typ_ != nullptr && Typ_->currentData().toInt() != Passend) S.Typ = static_cast<Fragetyp>(Typ_->currentData().toInt());
  A.Zufaellig = Zufaellig_->isChecked();
  S.Startwert = Startwert_->value();
  S.LoesungenAmEnde = AmEnde_ != nullptr && AmEnde_->isChecked();
  return A;
}

// Enabling a field emits none of the signals connected to this method, so it does not call itself
// again.
void TKlassenDialog::Pruefen() {
  const bool Moodle = Zweck_ == Zweck::Moodle;
  const TKlassenAuftrag A = Auftrag();
  // Moodle export is a set in any case, a worksheet only when made for a class. Typ_ is missing
  // from the loop below because it exists only for Moodle, where it is always usable.
  const bool Satz = Moodle || A.Klasse;
  for (QWidget* Feld : {static_cast<QWidget*>(Anzahl_), static_cast<QWidget*>(Art_), static_cast<QWidget*>(Zufaellig_),
                        static_cast<QWidget*>(AmEnde_)})
    if (Feld != nullptr) Feld->setEnabled(Satz);
  // A random start value is drawn by the window after OK, so typing one makes sense only while
  // "zufällig" is off.
  Startwert_->setEnabled(Satz && !A.Zufaellig);
  std::optional<std::string> Warum;
  // A single sheet uses the graph in the lists, so number, kind and start value cannot rule it
  // out; it needs just a command.
  if (Satz)
    Warum = SatzUnmoeglich(A.Satz, Moodle);
  else if (A.Satz.Befehle.empty())
    Warum = "Es ist kein Befehl gewählt.";
  GrundZeigen(Fuss_, Warum);
}

}  // namespace graphen
