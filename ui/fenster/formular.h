// What the window's option dialogs share: number fields and rows of a
// form whose label carries the key (Alt and the underlined letter) and
// names the field for a screen reader.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "ui/zeichen.h"

namespace graphen {

/// A spin box for Von..Bis, named Name.
inline QSpinBox* Zahlfeld(QWidget& Eltern, const QString& Name, int Von, int Bis, int Wert) {
  auto* Feld = new QSpinBox(&Eltern);
  Feld->setObjectName(Name);
  Feld->setRange(Von, Bis);
  Feld->setValue(Wert);
  return Feld;
}

/// A row of the form: the label (with its key, Alt and the underlined
/// letter) before the field, which carries the label's words as its name;
/// Daneben, when given, stands to the right of the field.
inline void Zeile(QFormLayout& Form, const QString& Beschriftung, QWidget* Feld, QWidget* Daneben = nullptr) {
  auto* Etikett = new QLabel(Beschriftung, Form.parentWidget());
  Etikett->setBuddy(Feld);
  QString Name = Beschriftung;
  Feld->setAccessibleName(Name.remove(u'&').remove(u':'));
  if (Daneben == nullptr) {
    Form.addRow(Etikett, Feld);
    return;
  }
  auto* Reihe = new QHBoxLayout;
  Reihe->addWidget(Feld, 1);
  Reihe->addWidget(Daneben);
  Form.addRow(Etikett, Reihe);
}

/// The foot of an options dialog: the line that says why nothing fits the
/// fields, and OK and Cancel.
struct TFuss {
  QLabel* Grund;
  QDialogButtonBox* Knoepfe;
};

/// Lays out Dialog: the form, below it the line of the reason (named
/// "Grund"; a screen reader reads it out when it changes), then OK and
/// Cancel (named "Knoepfe"), with room for a reason of two lines.
inline TFuss FormMitFuss(QDialog& Dialog, QFormLayout* Form) {
  TFuss Fuss{new QLabel(&Dialog), new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &Dialog)};
  Fuss.Grund->setObjectName(QStringLiteral("Grund"));
  Fuss.Grund->setWordWrap(true);
  Fuss.Knoepfe->setObjectName(QStringLiteral("Knoepfe"));
  QObject::connect(Fuss.Knoepfe, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
  QObject::connect(Fuss.Knoepfe, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
  Dialog.setMinimumWidth(Dialog.fontMetrics().averageCharWidth() * 64);
  auto* Ganz = new QVBoxLayout(&Dialog);
  Ganz->addLayout(Form);
  Ganz->addWidget(Fuss.Grund);
  Ganz->addWidget(Fuss.Knoepfe);
  return Fuss;
}

/// Why nothing fits the fields (UTF-8), or nothing: the reason stands below
/// them, and OK can be pressed only without one; OK says why it cannot.
inline void GrundZeigen(const TFuss& Fuss, const std::optional<std::string>& Warum) {
  Fuss.Grund->setText(Warum ? Utf8AlsText(*Warum) : QString());
  Fuss.Grund->setVisible(Warum.has_value());
  QPushButton& Ok = *Fuss.Knoepfe->button(QDialogButtonBox::Ok);
  Ok.setEnabled(!Warum);
  Ok.setAccessibleDescription(Fuss.Grund->text());
}

}  // namespace graphen
