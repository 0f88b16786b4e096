// What the window's option dialogs share: number fields and rows of a
// form whose label carries the key (Alt and the underlined letter) and
// names the field for a screen reader.
#pragma once

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QString>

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

}  // namespace graphen
