// A bare Qt window with the same widgets as the Graphen window (two
// labels, two plain-text lists with the example graph, an 11 x 11 table, a
// plain widget where the drawing stands, and the same menus), built in code
// without anything of Graphen, ending at the first painted frame.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "gemalt.h"

int main(int argc, char** argv) {
  QApplication Application(argc, argv);
  QMainWindow Fenster;
  Fenster.setWindowTitle(QStringLiteral("Graphen"));
  auto* Mitte = new QWidget(&Fenster);
  Fenster.setCentralWidget(Mitte);

  auto* Label1 = new QLabel(QStringLiteral("Liste der Knoten:"), Mitte);
  Label1->setGeometry(24, 16, 80, 13);
  auto* Label2 = new QLabel(QStringLiteral("Liste der Kanten:"), Mitte);
  Label2->setGeometry(136, 16, 80, 13);
  auto* Knoten = new QPlainTextEdit(QStringLiteral("A\nB\nC\nD\nE\nF"), Mitte);
  Knoten->setGeometry(24, 32, 81, 185);
  auto* Kanten = new QPlainTextEdit(QStringLiteral("AB,1\nAC,2\nAD,3\nAE,4\nBC,5\nBC,6\nBE,7\nCE,8\nDF,9\nEF,10"), Mitte);
  Kanten->setGeometry(136, 32, 81, 185);
  auto* Matrix = new QTableWidget(11, 11, Mitte);
  Matrix->setGeometry(240, 16, 235, 235);
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 11; ++c) Matrix->setItem(r, c, new QTableWidgetItem);

  auto* Zeichnung = new QWidget(Mitte);
  Zeichnung->setGeometry(490, 16, 430, 340);
  Zeichnung->setAutoFillBackground(true);

  const char* Menues[][5] = {{"Datei", "Öffnen...", "Speichern...", "Zeichnung speichern...", "Beenden"},
                             {"Eulerkreis", "Prüfe Existenz", "Finde Eulerkreis", nullptr, nullptr},
                             {"Darstellung als...", "Adjazenzmatrix", "Adjazenzliste", nullptr, nullptr},
                             {"Traversierung", "Tiefensuche", "Tiefensuche mit Stack", "Breitensuche mit Queue", nullptr},
                             {"Rundreiseproblem", "Hamilton", "TSP", nullptr, nullptr}};
  for (const auto& Menue : Menues) {
    QMenu* M = Fenster.menuBar()->addMenu(QString::fromUtf8(Menue[0]));
    for (int e = 1; e < 5 && Menue[e] != nullptr; ++e) M->addAction(QString::fromUtf8(Menue[e]));
  }

  Fenster.setGeometry(192, 114, 936, 393);
  BeiErstemBild Ende(Fenster);
  Fenster.show();
  return QApplication::exec();
}
