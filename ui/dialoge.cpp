/*
 * Answers the window's requests with modal Qt dialogs; both kinds of message share one helper and
 * differ only in the icon.
 */
#include "ui/dialoge.h"

#include <QFileDialog>
#include <QMessageBox>

namespace graphen {

namespace {

void Box(QWidget& Fenster, QMessageBox::Icon Symbol, const QString& Text) {
  QMessageBox Meldung(Symbol, QString::fromUtf8(Anwendungstitel), Text, QMessageBox::Ok, &Fenster);
  // Node characters such as '<' or '&' must show as themselves.
  Meldung.setTextFormat(Qt::PlainText);
  // exec() returns only when the box is closed, so the local Meldung lives as long as it shows.
  Meldung.exec();
}

}  // namespace

void QtDialoge::ShowMessage(QWidget& Fenster, const QString& Text) { Box(Fenster, QMessageBox::NoIcon, Text); }

void QtDialoge::ShowError(QWidget& Fenster, const QString& Text) { Box(Fenster, QMessageBox::Critical, Text); }

bool QtDialoge::Execute(QFileDialog& Dialog) { return Dialog.exec() == QDialog::Accepted; }

}  // namespace graphen
