/*
 * Writes exercise questions on graphs as a Moodle quiz in XML, with the drawings embedded as
 * base64 PNG files. MoodleXml opens one TSchreiber over the result, writes the category and then
 * hands the questions one by one to FrageSchreiben. That renders the graph twice through
 * Fragebild, plain and with the solution marked, writes the parts common to the question types and
 * leaves the rest to Antworten. They all write to the same stream, so whoever opens an element
 * must close it before returning. A picture that fails, a cancel or a stream error makes the whole
 * result empty.
 */
#include "ui/klasse/moodle.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QXmlStreamWriter>

#include "graph/listen.h"
#include "graph/zeichensatz.h"
#include "ui/druck/druck.h"
#include "ui/zeichen.h"
#include "ui/zeichnung/zeichnung.h"

namespace graphen {

namespace {

/// The pictures' size in pixels: room for ten nodes and their labels.
constexpr QSize Bildgroesse(560, 400);

// Escaping comes before any markup is added, so an angle bracket in a text stays a character;
// HtmlZeilen puts in its line breaks afterwards for that reason.
QString Html(const std::string& Utf8) { return Utf8AlsText(Utf8).toHtmlEscaped(); }

/// The lines of a text as paragraphs' lines.
QString HtmlZeilen(const std::string& Utf8) { return Html(Utf8).replace(u'\n', QStringLiteral("<br>")); }

/// The two lists as the lists hold them: the nodes, an empty line, the edges.
QString Listen(const TGraph& G) {
  QString Text;
  // Lines of the lists are decoded by BytesAlsText, unlike the question's other texts, which go
  // through Utf8AlsText.
  for (const std::string& Zeile : KnotenZeilen(G)) Text += BytesAlsText(Zeile).toHtmlEscaped() + u'\n';
  Text += u'\n';
  for (const std::string& Zeile : KantenZeilen(G)) Text += BytesAlsText(Zeile).toHtmlEscaped() + u'\n';
  return Text;
}

// Moodle replaces the PLUGINFILE placeholder by the folder of the section's own files, so Datei
// must also be passed to Abschnitt as a file of the same section.
QString Bildverweis(const QString& Datei, const TFragebild& Bild, const QString& Alternative) {
  return QStringLiteral("<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"%2\" width=\"%3\" height=\"%4\"></p>")
      .arg(Datei, Alternative.toHtmlEscaped())
      .arg(Bild.Groesse.width())
      .arg(Bild.Groesse.height());
}

// An XML stream over the caller's byte array, which must outlive it. The helpers write whole
// elements and leave the nesting as they found it; X() gives the same stream for elements that
// need no helper.
class TSchreiber {
 public:
  explicit TSchreiber(QByteArray& Ziel) : Puffer_(&Ziel), X_(&Puffer_) {
    Puffer_.open(QIODevice::WriteOnly);
    X_.setAutoFormatting(true);
    X_.setAutoFormattingIndent(2);
  }

  QXmlStreamWriter& X() { return X_; }

  /// <Name format="html"><text><![CDATA[Inhalt]]></text> and the files.
  void Abschnitt(const QString& Name, const QString& Inhalt, const QList<std::pair<QString, QByteArray>>& Dateien = {}) {
    X_.writeStartElement(Name);
    X_.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    X_.writeStartElement(QStringLiteral("text"));
    // Inhalt is finished HTML, and CDATA keeps its tags from being escaped a second time.
    X_.writeCDATA(Inhalt);
    X_.writeEndElement();
    for (const auto& [Dateiname, Bytes] : Dateien) Datei(Dateiname, Bytes, true);
    X_.writeEndElement();
  }

  /// <name><text>Text</text></name>
  void Text(const QString& Name, const QString& Inhalt) {
    X_.writeStartElement(Name);
    X_.writeTextElement(QStringLiteral("text"), Inhalt);
    X_.writeEndElement();
  }

  /// A picture as Moodle keeps it: base64, in the question's own folder.
  void Datei(const QString& Name, const QByteArray& Bytes, bool MitPfad) {
    X_.writeStartElement(QStringLiteral("file"));
    X_.writeAttribute(QStringLiteral("name"), Name);
    // Files of a text section carry the path; the background picture of a marking question is
    // written without one.
    if (MitPfad) X_.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
    X_.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
    X_.writeCharacters(QString::fromLatin1(Bytes.toBase64()));
    X_.writeEndElement();
  }

  // Anteil is the share of the mark in percent. An empty Toleranz leaves the element out, so just
  // the number questions, which pass 0, have one.
  void Antwort(const QString& Anteil, const QString& Format, const QString& Text, const std::string& Rueckmeldung,
               const QString& Toleranz = {}) {
    X_.writeStartElement(QStringLiteral("answer"));
    X_.writeAttribute(QStringLiteral("fraction"), Anteil);
    X_.writeAttribute(QStringLiteral("format"), Format);
    X_.writeTextElement(QStringLiteral("text"), Text);
    Abschnitt(QStringLiteral("feedback"), HtmlZeilen(Rueckmeldung));
    if (!Toleranz.isEmpty()) X_.writeTextElement(QStringLiteral("tolerance"), Toleranz);
    X_.writeEndElement();
  }

  /// The feedback on the whole answer, for the types with parts.
  void Gesamtrueckmeldung() {
    Abschnitt(QStringLiteral("correctfeedback"), QStringLiteral("<p>Richtig.</p>"));
    Abschnitt(QStringLiteral("partiallycorrectfeedback"), QStringLiteral("<p>Teilweise richtig.</p>"));
    Abschnitt(QStringLiteral("incorrectfeedback"), QStringLiteral("<p>Leider falsch.</p>"));
  }

 private:
  // Declared before X_, which is built on its address and must be destroyed first.
  QBuffer Puffer_;
  QXmlStreamWriter X_;
};

// Writes what differs by question type. FrageSchreiben calls it inside the open question element,
// and Bild must be the unmarked picture of F.Graph, since the drop zones are taken from it.
void Antworten(TSchreiber& S, const TFrage& F, const TFragebild& Bild, const QString& Bilddatei) {
  QXmlStreamWriter& X = S.X();
  switch (F.Typ) {
    case Fragetyp::Kurzantwort:
      // With 0 Moodle ignores upper and lower case in the learner's answer.
      X.writeTextElement(QStringLiteral("usecase"), QStringLiteral("0"));
      for (const TAntwort& A : F.Antworten)
        S.Antwort(QString::number(A.Anteil), QStringLiteral("moodle_auto_format"), Utf8AlsText(A.Text),
                  A.Rueckmeldung);
      break;
    case Fragetyp::Zahl:
      for (const TAntwort& A : F.Antworten)
        S.Antwort(QString::number(A.Anteil), QStringLiteral("moodle_auto_format"), Utf8AlsText(A.Text),
                  A.Rueckmeldung, QStringLiteral("0"));
      break;
    case Fragetyp::Auswahl:
      X.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
      X.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
      X.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
      X.writeTextElement(QStringLiteral("showstandardinstruction"), QStringLiteral("0"));
      S.Gesamtrueckmeldung();
      for (const TAntwort& A : F.Antworten)
        S.Antwort(QString::number(A.Anteil), QStringLiteral("html"), Html(A.Text), A.Rueckmeldung);
      break;
    case Fragetyp::Markieren: {
      X.writeEmptyElement(QStringLiteral("showmisplaced"));
      S.Gesamtrueckmeldung();
      X.writeEmptyElement(QStringLiteral("shownumcorrect"));
      S.Datei(Bilddatei, Bild.Png, false);
      X.writeStartElement(QStringLiteral("drag"));
      X.writeTextElement(QStringLiteral("no"), QStringLiteral("1"));
      X.writeTextElement(QStringLiteral("text"), Utf8AlsText(F.Marke));
      // One marker is defined and may be placed as many times as there are nodes to mark; the drop
      // zones all name it as choice 1.
      X.writeTextElement(QStringLiteral("noofdrags"), QString::number(F.Markieren.size()));
      X.writeEndElement();
      int Nummer = 0;
      for (const int Knoten : F.Markieren) {
        // Nodes count from 1 and Orte from 0. Node 3 takes Orte[2]; at (120.4, 88.6) with radius
        // 15 its zone becomes 120,89;15.
        const QPointF Ort = Bild.Orte.value(Knoten - 1);
        X.writeStartElement(QStringLiteral("drop"));
        X.writeTextElement(QStringLiteral("no"), QString::number(++Nummer));
        X.writeTextElement(QStringLiteral("shape"), QStringLiteral("circle"));
        X.writeTextElement(QStringLiteral("coords"), QStringLiteral("%1,%2;%3")
                                                         .arg(qRound(Ort.x()))
                                                         .arg(qRound(Ort.y()))
                                                         .arg(qRound(Bild.Radius)));
        X.writeTextElement(QStringLiteral("choice"), QStringLiteral("1"));
        X.writeEndElement();
      }
      break;
    }
    case Fragetyp::Reihenfolge:
      X.writeTextElement(QStringLiteral("layouttype"), QStringLiteral("HORIZONTAL"));
      X.writeTextElement(QStringLiteral("selecttype"), QStringLiteral("ALL"));
      // The count equals the number of answers, so the learner sorts all of them. Moodle takes the
      // order in which they are written as the right one, so F.Antworten must already be sorted.
      X.writeTextElement(QStringLiteral("selectcount"), QString::number(F.Antworten.size()));
      X.writeTextElement(QStringLiteral("gradingtype"), QStringLiteral("ABSOLUTE_POSITION"));
      X.writeTextElement(QStringLiteral("showgrading"), QStringLiteral("SHOW"));
      X.writeTextElement(QStringLiteral("numberingstyle"), QStringLiteral("none"));
      S.Gesamtrueckmeldung();
      for (const TAntwort& A : F.Antworten)
        S.Antwort(QString::number(A.Anteil), QStringLiteral("html"), Html(A.Text), A.Rueckmeldung);
      break;
  }
}

/// One question; false when a picture cannot be made.
bool FrageSchreiben(TSchreiber& S, const TFrage& F, int Nummer, const QFont& Schrift) {
  const TFragebild Bild = Fragebild(F.Graph, nullptr, Schrift);
  const TFragebild Geloest = Fragebild(F.Graph, &F.Loesung, Schrift);
  // Checked before the question element is opened; on false MoodleXml gives up the whole file
  // instead of leaving out the question.
  if (Bild.Png.isEmpty() || Geloest.Png.isEmpty()) return false;
  const QString Bilddatei = QStringLiteral("graph-%1.png").arg(Nummer);
  const QString Loesungsdatei = QStringLiteral("loesung-%1.png").arg(Nummer);
  QXmlStreamWriter& X = S.X();
  X.writeComment(QStringLiteral(" question: %1 ").arg(Nummer));
  X.writeStartElement(QStringLiteral("question"));
  X.writeAttribute(QStringLiteral("type"), Utf8AlsText(Beschreibung(F.Typ).Wort));
  S.Text(QStringLiteral("name"), Utf8AlsText(F.Name));

  // The background of a question that marks nodes is the drawing itself.
  const bool Hintergrund = F.Typ == Fragetyp::Markieren;
  QString Text = QStringLiteral("<p>%1</p>").arg(Html(F.Aufgabe));
  if (!Hintergrund)
    Text += Bildverweis(Bilddatei, Bild,
                        QStringLiteral("Zeichnung des Graphen; seine Knoten- und Kantenliste stehen darunter."));
  Text += QStringLiteral("<p>Knotenliste, Leerzeile, Kantenliste:</p><pre>%1</pre>").arg(Listen(F.Graph));
  if (!F.Eingabe.empty()) Text += QStringLiteral("<p>%1</p>").arg(Html(F.Eingabe));
  QList<std::pair<QString, QByteArray>> Dateien;
  // Follows the same condition as the reference above: a section must carry the file its text
  // points to. For a marking question Antworten writes this picture instead.
  if (!Hintergrund) Dateien.append({Bilddatei, Bild.Png});
  S.Abschnitt(QStringLiteral("questiontext"), Text, Dateien);

  const QString Loesung =
      QStringLiteral("<p>Lösung:</p><p>%1</p>").arg(HtmlZeilen(F.LoesungText)) +
      Bildverweis(Loesungsdatei, Geloest, QStringLiteral("Zeichnung des Graphen mit der Lösung markiert."));
  S.Abschnitt(QStringLiteral("generalfeedback"), Loesung, {{Loesungsdatei, Geloest.Png}});
  X.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1.0000000"));
  // The share of the mark Moodle takes off for a wrong try where several tries are allowed.
  X.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
  X.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
  Antworten(S, F, Bild, Bilddatei);
  X.writeEndElement();
  return true;
}

}  // namespace

// Draws the graph with a TZeichnung that is never shown, in the colours of Papier(). Without
// Marken the plain graph is drawn. Png is empty when the encoding fails; Orte and Radius are
// filled even then, so callers test Png.
TFragebild Fragebild(const TGraph& G, const Ergebnis* Marken, const QFont& Schrift) {
  TZeichnung Zeichnung;
  Zeichnung.setPalette(Papier());
  Zeichnung.setFont(Schrift);
  Zeichnung.resize(Bildgroesse);
  if (Marken != nullptr)
    Zeichnung.Markiere(G, *Marken);
  else
    Zeichnung.Zeige(G);
  TFragebild Bild;
  Bild.Groesse = Bildgroesse;
  // One pixel of the picture for each of the drawing, whatever the screen.
  QImage Pixel(Bildgroesse, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the paper is filled in before the drawing goes on top.
  Pixel.fill(Qt::white);
  {
    // The inner block ends the painter before the image is converted and saved.
    QPainter Maler(&Pixel);
    Zeichnung.Malen(Maler, QRectF(QPointF(0, 0), QSizeF(Bildgroesse)));
  }
  QBuffer Puffer(&Bild.Png);
  Puffer.open(QIODevice::WriteOnly);
  // A palette of 256 colours: a third of the bytes, and libpng writes it
  // without trying a filter for every row.
  if (!Pixel.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither).save(&Puffer, "PNG"))
    Bild.Png.clear();
  // The drawing was painted at the picture's own size, so its coordinates serve as picture pixels.
  // Entry i belongs to node i + 1, and Radius keeps the value of the last node, one for all zones.
  for (qsizetype i = 0; i < Zeichnung.Bild().Knoten.size(); ++i) {
    const QRectF Kasten = Zeichnung.KnotenKasten(i);
    Bild.Orte << Kasten.center();
    Bild.Radius = Kasten.width() / 2;
  }
  return Bild;
}

// Two commands titled A and B give "Graphen: A, B"; an empty list leaves just the prefix.
QString Kategorie(const std::vector<const TBefehl*>& Befehle) {
  QStringList Titel;
  for (const TBefehl* B : Befehle) Titel << Utf8AlsText(B->Titel);
  return QStringLiteral("Graphen: ") + Titel.join(QStringLiteral(", "));
}

// Weiter may be empty; otherwise it hears the number done and the total after each question, for
// three questions (1, 3), (2, 3), (3, 3), and stops the export by returning false. A cancel and a
// failure give the same empty array, so a caller that must tell them apart has to remember its own
// answer.
QByteArray MoodleXml(const std::vector<TFrage>& Fragen, const QString& Name, const QFont& Schrift,
                     const TFortschritt& Weiter) {
  QByteArray Bytes;
  {
    // Lives in a block of its own, so the stream and its buffer are gone before Bytes is returned.
    TSchreiber S(Bytes);
    QXmlStreamWriter& X = S.X();
    X.writeStartDocument();
    X.writeStartElement(QStringLiteral("quiz"));
    X.writeComment(QStringLiteral(" question: 0 "));
    X.writeStartElement(QStringLiteral("question"));
    X.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    // Moodle puts the questions that follow into this category, which is why it comes first. A
    // slash in Name would separate levels of categories.
    S.Text(QStringLiteral("category"), QStringLiteral("$course$/") + Name);
    X.writeEndElement();
    int Nummer = 0;
    const auto Gesamt = static_cast<int>(Fragen.size());
    for (const TFrage& F : Fragen) {
      if (!FrageSchreiben(S, F, ++Nummer, Schrift)) return {};
      if (Weiter && !Weiter(Nummer, Gesamt)) return {};
    }
    X.writeEndElement();
    X.writeEndDocument();
    // The stream writer remembers an error and does not throw, so one test at the end covers
    // everything written before.
    if (X.hasError()) return {};
  }
  return Bytes;
}

}  // namespace graphen
