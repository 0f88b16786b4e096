/*
 * Turns a proposed order for a random graph into form fields and reads the fields back into an
 * order. The constructor fills the fields first and connects their signals afterwards, so checking
 * starts with a complete form. From then on a changed field runs Pruefen, which takes the order
 * from Auftrag(), asks Unmoeglich for an objection and passes the answer to the footer. The order
 * is not stored besides the fields, so Auftrag() gives their present state.
 */
#include "ui/fenster/zufallsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/fenster/dialoge.h"
#include "ui/fenster/formular.h"
#include "ui/zeichen.h"

namespace graphen {

TZufallsDialog::TZufallsDialog(const TZufallsAuftrag& Vorschlag, QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("Zufallsgraph"));
  setWindowTitle(QStringLiteral("Zufallsgraph"));
  const TZufallsWahl& W = Vorschlag.Wahl;
  auto* Form = new QFormLayout;

  Knoten_ = Zahlfeld(*this, QStringLiteral("Knoten"), 1, MaxKnoten, W.Knoten);
  Zeile(*Form, QStringLiteral("&Knoten:"), Knoten_);

  // Without a count the field shows the number of nodes: a proposal of 8 nodes stands at 8 edges,
  // greyed by the ticked Passend_.
  Kanten_ = Zahlfeld(*this, QStringLiteral("Kanten"), 0, MaxKanten, W.Kanten.value_or(W.Knoten));
  Passend_ = new QCheckBox(QStringLiteral("&passend zur Art"), this);
  Passend_->setObjectName(QStringLiteral("Passend"));
  Passend_->setChecked(!W.Kanten);
  Zeile(*Form, QStringLiteral("Ka&nten:"), Kanten_, Passend_);

  GewichtVon_ = Zahlfeld(*this, QStringLiteral("GewichtVon"), KleinstesGewicht, GroesstesGewicht, W.GewichtVon);
  GewichtBis_ = Zahlfeld(*this, QStringLiteral("GewichtBis"), KleinstesGewicht, GroesstesGewicht, W.GewichtBis);
  Zeile(*Form, QStringLiteral("&Gewichte von:"), GewichtVon_);
  Zeile(*Form, QStringLiteral("&bis:"), GewichtBis_);

  Art_ = new QComboBox(this);
  Art_->setObjectName(QStringLiteral("Art"));
  for (const TGraphart& A : Graphenarten()) {
    // The kind travels as the item's data, so Auftrag() does not depend on the order of the rows.
    Art_->addItem(Utf8AlsText(A.Name), static_cast<int>(A.Art));
    if (A.Art == W.Art) Art_->setCurrentIndex(Art_->count() - 1);
  }
  Zeile(*Form, QStringLiteral("A&rt:"), Art_);

  Parallel_ = new QCheckBox(QStringLiteral("&Mehrfachkanten erlaubt"), this);
  Parallel_->setObjectName(QStringLiteral("Parallel"));
  Parallel_->setChecked(W.Parallel);
  Form->addRow(QString(), Parallel_);

  // The spin box holds an int, so GroessterStartwert must fit into one although Startwert has 64
  // bits.
  Startwert_ = Zahlfeld(*this, QStringLiteral("Startwert"), 0, static_cast<int>(GroessterStartwert),
                        static_cast<int>(Vorschlag.Startwert));
  Zufaellig_ = new QCheckBox(QStringLiteral("&zufällig"), this);
  Zufaellig_->setObjectName(QStringLiteral("Zufaellig"));
  Zufaellig_->setChecked(Vorschlag.Zufaellig);
  Zeile(*Form, QStringLiteral("&Startwert:"), Startwert_, Zufaellig_);

  Fuss_ = FormMitFuss(*this, Form);

  for (QSpinBox* Feld : {Knoten_, Kanten_, GewichtVon_, GewichtBis_, Startwert_})
    connect(Feld, &QSpinBox::valueChanged, this, &TZufallsDialog::Pruefen);
  for (QCheckBox* Feld : {Passend_, Parallel_, Zufaellig_})
    connect(Feld, &QCheckBox::toggled, this, &TZufallsDialog::Pruefen);
  connect(Art_, &QComboBox::currentIndexChanged, this, &TZufallsDialog::Pruefen);
  // Nothing was connected while the fields were filled, so the first check is made by hand; it
  // needs Fuss_ from above.
  Pruefen();
}

TZufallsAuftrag TZufallsDialog::Auftrag() const {
  TZufallsAuftrag A;
  A.Wahl.Knoten = Knoten_->value();
  // An unset Kanten means a count that suits the kind; the number in the greyed field is left out.
  if (!Passend_->isChecked()) A.Wahl.Kanten = Kanten_->value();
  A.Wahl.GewichtVon = GewichtVon_->value();
  A.Wahl.GewichtBis = GewichtBis_->value();
  A.Wahl.Art = static_cast<Graphart>(Art_->currentData().toInt());
  A.Wahl.Parallel = Parallel_->isChecked();
  A.Zufaellig = Zufaellig_->isChecked();
  A.Startwert = Startwert_->value();
  return A;
}

void TZufallsDialog::Pruefen() {
  Kanten_->setEnabled(!Passend_->isChecked());
  Startwert_->setEnabled(!Zufaellig_->isChecked());
  GrundZeigen(Fuss_, Unmoeglich(Auftrag().Wahl));
}

}  // namespace graphen
