/*
 * Paints the rows of a step's state and tells how high they are. Setzen does both in one walk:
 * heightForWidth and sizeHint call it with a null painter to measure, paintEvent with a real one
 * to draw, so the reserved height and the drawing come from the same arithmetic. Setze stores the
 * rows that all of them read and renews the accessible description. Tables are handed on to Tafel,
 * which treats a null painter the same way.
 */
#include "ui/spieler/zustandsanzeige.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/zeichnung/marken.h"
#include "ui/zeichnung/zeichnung.h"

namespace graphen {

namespace {

constexpr qreal Rand = 4;
/// Room between two rows, and between a column and the rows beside it.
constexpr qreal Zeilenabstand = 8;
constexpr qreal Spaltenabstand = 18;

}  // namespace

TZustandsanzeige::TZustandsanzeige(QWidget* Parent) : QWidget(Parent) {
  QSizePolicy Politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // Without this flag a layout would not ask heightForWidth, and the height would not follow the
  // width.
  Politik.setHeightForWidth(true);
  setSizePolicy(Politik);
  setAccessibleName(QStringLiteral("Zustand des Schritts"));
}

void TZustandsanzeige::Setze(QList<TZustandsZeile> Zeilen) {
  // Has to be compared before the move below replaces Zeilen_.
  const bool Anders = Zeilen.size() != Zeilen_.size();
  Zeilen_ = std::move(Zeilen);
  setAccessibleDescription(Beschreibung(Zeilen_));
  if (Anders) updateGeometry();
  update();
}

QString TZustandsanzeige::Beschreibung(const QList<TZustandsZeile>& Zeilen) {
  // Each row in words, one a line, a disc by its node and its class where
  // it has one ("Seiten: A 1, B 2, C"); a table row by row with its lit
  // cells named.
  QStringList Saetze;
  for (const TZustandsZeile& Z : Zeilen) {
    if (Z.Art == TZustandsZeile::Form::Tafel) {
      Saetze << Z.Titel + u':';
      // Row 0 holds the column heads, so the reading starts at row 1.
      for (qsizetype r = 1; r < Z.Tafel.size(); ++r)
        Saetze << Z.Tafel[r].value(0) + QStringLiteral(": ") + Z.Tafel[r].mid(1).join(QStringLiteral(", "));
      QStringList Hell;
      // A lit cell is named by its row head, then its column head: the point (2, 1) with the heads
      // A and B gives "AB". A point outside the table yields empty text through value().
      for (const QPoint& Zelle : Z.Hell)
        Hell << Z.Tafel.value(Zelle.y()).value(0) + Z.Tafel.value(0).value(Zelle.x());
      if (!Hell.isEmpty()) Saetze << QStringLiteral("Hervorgehoben: ") + Hell.join(QStringLiteral(", "));
      continue;
    }
    QStringList Inhalt;
    // Farben may be empty or shorter than Scheiben; value(i) then gives 0 and the disc is named
    // without a class.
    for (qsizetype i = 0; i < Z.Scheiben.size(); ++i)
      Inhalt << (Z.Farben.value(i) > 0 ? QStringLiteral("%1 %2").arg(Z.Scheiben[i]).arg(Z.Farben[i]) : Z.Scheiben[i]);
    if (!Z.Text.isEmpty()) Inhalt << Z.Text;
    Saetze << Z.Titel + QStringLiteral(": ") + Inhalt.join(QStringLiteral(", "));
  }
  return Saetze.join(u'\n');
}

int TZustandsanzeige::heightForWidth(int Breite) const { return Setzen(Breite, nullptr); }

QSize TZustandsanzeige::sizeHint() const { return {300, Setzen(300, nullptr)}; }

QSize TZustandsanzeige::minimumSizeHint() const { return {160, 60}; }

void TZustandsanzeige::paintEvent(QPaintEvent* /*Ereignis*/) {
  QPainter Maler(this);
  Maler.setRenderHint(QPainter::Antialiasing);
  (void)Setzen(width(), &Maler);
}

qreal TZustandsanzeige::Tafel(const TZustandsZeile& Z, qreal Links, qreal Oben, QPainter* Maler) const {
  QFont Fett = font();
  Fett.setBold(true);
  const QFontMetricsF Masse(Fett);
  const qreal Hoehe = Masse.height() + 4;
  // A cell starts out square, and all columns share the width of the widest text. That is measured
  // in bold, so that heads and lit cells fit as well.
  qreal Breite = Masse.height() + 4;
  for (const QStringList& Reihe : Z.Tafel)
    for (const QString& Zelle : Reihe) Breite = std::max(Breite, Masse.horizontalAdvance(Zelle) + 8);
  if (Maler == nullptr) return Hoehe * static_cast<qreal>(Z.Tafel.size());
  const QPalette& P = palette();
  for (qsizetype r = 0; r < Z.Tafel.size(); ++r)
    for (qsizetype c = 0; c < Z.Tafel[r].size(); ++c) {
      const QRectF Ort(Links + Breite * static_cast<qreal>(c), Oben + Hoehe * static_cast<qreal>(r), Breite, Hoehe);
      const bool Kopf = r == 0 || c == 0;
      // A lit cell is filled and framed in the highlight colour and its
      // text is bold: not told apart by colour alone.
      const bool Hell = Z.Hell.contains(QPoint(static_cast<int>(c), static_cast<int>(r)));
      Maler->setPen(QPen(Hell ? P.color(QPalette::Highlight) : P.color(QPalette::Mid), Hell ? 2 : 1));
      Maler->setBrush(Hell ? P.brush(QPalette::Highlight) : Kopf ? P.brush(QPalette::Button) : P.brush(QPalette::Base));
      Maler->drawRect(Ort);
      QFont Schrift = font();
      Schrift.setBold(Kopf || Hell);
      Maler->setFont(Schrift);
      Maler->setPen(P.color(Hell ? QPalette::HighlightedText : QPalette::Text));
      Maler->drawText(Ort, Qt::AlignCenter, Z.Tafel[r][c]);
    }
  return Hoehe * static_cast<qreal>(Z.Tafel.size());
}

// The helpers below return at once without a painter, while y moves on in either case. Whatever
// advances y must stay outside those null checks, or the measured and the painted height would
// differ.
int TZustandsanzeige::Setzen(int Breite, QPainter* Maler) const {
  const QFontMetricsF Masse(font());
  QFont Fett = font();
  Fett.setBold(true);
  const QFontMetricsF FettMasse(Fett);
  const qreal h = Masse.height();
  // A line height of 16 gives discs 23 across (23.2 rounded).
  const qreal d = std::round(1.45 * h);
  const QPalette& P = palette();

  const auto Titel = [&](const QString& Text, qreal x, qreal y, qreal w) {
    if (Maler == nullptr) return;
    Maler->setFont(Fett);
    Maler->setPen(P.color(QPalette::WindowText));
    Maler->drawText(QRectF(x, y, w, h), Qt::AlignLeft | Qt::AlignVCenter,
                    FettMasse.elidedText(Text, Qt::ElideRight, w));
  };
  // A disc tinted by its piece has a coloured rim; one of a class is
  // filled from the palette of classes with the class's number in it.
  const auto Scheibe = [&](const QString& Name, int Ton, int Farbe, qreal x, qreal y) {
    if (Maler == nullptr) return;
    // Inside this lambda Rand is the rim's colour and hides the margin constant of the same name.
    const QColor Rand = Ton > 0 ? TZeichnung::Toenung(Ton) : P.color(QPalette::Text);
    Maler->setPen(QPen(Rand, Ton > 0 ? 3 : 1.5));
    Maler->setBrush(Farbe > 0 ? Klassenfarbe(Farbe) : P.color(QPalette::Base));
    Maler->drawEllipse(QRectF(x + 1, y + 1, d - 2, d - 2));
    Maler->setPen(Farbe > 0 ? Klassenschrift(Farbe) : P.color(QPalette::Text));
    ScheibeBeschriften(*Maler, QRectF(x, y, d, d), Name, Farbe, Fett);
  };
  const auto Text = [&](const QString& Inhalt, const QRectF& Ort, int Art) {
    if (Maler == nullptr) return;
    Maler->setFont(font());
    Maler->setPen(P.color(QPalette::WindowText));
    Maler->drawText(Ort, Art, Inhalt);
  };

  // A stack stands as a column at the left, top first.
  qreal Links = Rand;
  qreal Unten = 0;
  const auto Spalte = std::find_if(Zeilen_.begin(), Zeilen_.end(),
                                   [](const TZustandsZeile& Z) { return Z.Art == TZustandsZeile::Form::Spalte; });
  if (Spalte != Zeilen_.end()) {
    // The column is as wide as its widest part, so its title is not cut short.
    const qreal w = std::max({FettMasse.horizontalAdvance(Spalte->Titel), d, Masse.horizontalAdvance(Spalte->Text)});
    Titel(Spalte->Titel, Rand, Rand, w);
    qreal y = Rand + h + 2;
    for (qsizetype i = 0; i < Spalte->Scheiben.size(); ++i) {
      Scheibe(Spalte->Scheiben[i], Spalte->Toene.value(i), Spalte->Farben.value(i), Rand, y);
      y += d + 2;
    }
    if (!Spalte->Text.isEmpty()) {
      Text(Spalte->Text, QRectF(Rand, y, w, h), Qt::AlignLeft | Qt::AlignVCenter);
      y += h;
    }
    // Kept apart because the rows beside the column start again at the top with a y of their own.
    Unten = y;
    Links = Rand + w + Spaltenabstand;
  }

  // Breite 160 with Links 62 leaves 94 for the rows; the width used for wrapping does not fall
  // below 60.
  const qreal Rest = std::max<qreal>(60, Breite - Links - Rand);
  qreal y = Rand;
  for (const TZustandsZeile& Z : Zeilen_) {
    if (Z.Art == TZustandsZeile::Form::Spalte) continue;
    Titel(Z.Titel, Links, y, Rest);
    y += h + 1;
    if (Z.Art == TZustandsZeile::Form::Tafel) {
      y += Tafel(Z, Links, y, Maler) + Zeilenabstand;
      continue;
    }
    if (!Z.Scheiben.isEmpty()) {
      qreal x = Links;
      for (qsizetype i = 0; i < Z.Scheiben.size(); ++i) {
        // The first disc of a line is placed however little room there is. With d = 23 and Rest =
        // 94 discs start at 0, 26 and 52; a fourth at 78 would end at 101 and so begins a new
        // line.
        if (x > Links && x + d > Links + Rest) {
          x = Links;
          y += d + 2;
        }
        Scheibe(Z.Scheiben[i], Z.Toene.value(i), Z.Farben.value(i), x, y);
        x += d + 3;
      }
      const qreal Textbreite = Masse.horizontalAdvance(Z.Text);
      // The text stands beside the last line of discs if it fits there, otherwise wrapped below
      // them. An empty text takes this branch too, since y still has to pass the discs.
      if (Z.Text.isEmpty() || x + 6 + Textbreite <= Links + Rest) {
        Text(Z.Text, QRectF(x + 6, y, Textbreite + 1, d), Qt::AlignLeft | Qt::AlignVCenter);
        y += d;
      } else {
        y += d + 2;
        // The height of 1e6 is no real limit: Rest alone decides where lines break, and the
        // resulting height is what y advances by.
        const QRectF Ort = Masse.boundingRect(QRectF(Links, y, Rest, 1e6), Qt::TextWordWrap, Z.Text);
        Text(Z.Text, QRectF(Links, y, Rest, Ort.height()), Qt::TextWordWrap);
        y += Ort.height();
      }
    } else {
      const QRectF Ort = Masse.boundingRect(QRectF(Links, y, Rest, 1e6), Qt::TextWordWrap, Z.Text);
      Text(Z.Text, QRectF(Links, y, Rest, Ort.height()), Qt::TextWordWrap);
      // The row keeps at least one line of height, even when its text is empty.
      y += std::max(h, Ort.height());
    }
    y += Zeilenabstand;
  }
  // The longer of the column and the rows beside it decides, and rounding up keeps a fraction of a
  // pixel from being cut off.
  return static_cast<int>(std::ceil(std::max(y, Unten) + Rand));
}

}  // namespace graphen
