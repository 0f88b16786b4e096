/*
 * Runs an exercise on the drawing: moves arrive by click, key or the move field, and are handed to
 * TUebung, which judges them. Clicks and typing meet in Ziehe, whose verdict passes through
 * Geurteilt to the labels, the list of mistakes and the summary, and Anzeigen then repaints the
 * panel and the drawing from the judge's present view. Laeuft_ gates the whole: while it is false,
 * the event filter lets the drawing behave as usual and moves, tips and undo do nothing. Beginne
 * has to come first, since it creates the Uebung_ that the other steps read.
 */
#include "ui/ueben/uebungsfeld.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "ui/spieler/zustandsanzeige.h"
#include "ui/tasten.h"
#include "ui/zeichen.h"
#include "ui/zeichnung/zeichnung.h"

namespace graphen {

namespace {

QLabel* Ueberschrift(const QString& Text, QWidget* Eltern) {
  auto* Label = new QLabel(Text, Eltern);
  QFont Fett = Label->font();
  Fett.setBold(true);
  Label->setFont(Fett);
  return Label;
}

QPushButton* Knopf(const QString& Text, const char* Name, QWidget* Eltern) {
  auto* K = new QPushButton(Text, Eltern);
  K->setObjectName(QString::fromLatin1(Name));
  return K;
}

/// Tells a screen reader that the label says something new.
void Ansagen(QLabel& Label, const QString& Text) {
  // The text and description are set before the events go out, so a reader that asks back on
  // either event gets the new words. The second event, an alert, asks for them to be spoken
  // although the focus is elsewhere.
  Label.setText(Text);
  Label.setAccessibleDescription(Text);
  QAccessibleEvent Neu(&Label, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&Neu);
  QAccessibleEvent Hinweis(&Label, QAccessible::Alert);
  QAccessible::updateAccessibility(&Hinweis);
}

/// What a move is here, for the line before the first one.
QString Wie(TZugart Art) {
  // KanteOderKnoten breaks out to the return below, so a value outside the enumeration also yields
  // a text.
  switch (Art) {
    case TZugart::Knoten:
      return QStringLiteral("Dein Zug: klicke in der Zeichnung einen Knoten oder tippe sein Zeichen.");
    case TZugart::Kante:
      return QStringLiteral("Dein Zug: klicke eine Kante oder nacheinander ihre beiden Knoten, oder tippe ihre zwei "
                            "Zeichen.");
    case TZugart::KanteOderKnoten:
      break;
  }
  return QStringLiteral("Dein Zug: klicke eine Kante oder nacheinander ihre beiden Knoten (den im Baum zuerst), oder "
                        "tippe ihre zwei Zeichen; ein neuer Baum beginnt mit einem Knoten allein (Zeichen und "
                        "Eingabetaste).");
}

}  // namespace

// The widgets must exist before Anzeigen, which uses them unchecked. No exercise runs yet, so it
// disables the buttons and sets the title that asks for a command.
TUebungsfeld::TUebungsfeld(TZeichnung& Zeichnung, QWidget* Parent) : QWidget(Parent), Zeichnung_(Zeichnung) {
  setObjectName(QStringLiteral("Uebungsfeld"));
  setAccessibleName(QStringLiteral("Üben"));
  Aufbauen();
  Zeichnung_.installEventFilter(this);
  Anzeigen();
}

// Zeichnung_ is a plain reference, so the drawing must still be alive when the panel is destroyed.
TUebungsfeld::~TUebungsfeld() { Zeichnung_.removeEventFilter(this); }

void TUebungsfeld::Aufbauen() {
  auto* Haupt = new QVBoxLayout(this);
  Haupt->setContentsMargins(6, 4, 6, 6);
  Haupt->setSpacing(4);
  Titel_ = Ueberschrift(QString(), this);
  Titel_->setObjectName(QStringLiteral("Titel"));
  Haupt->addWidget(Titel_);

  auto* Zeile = new QHBoxLayout;
  auto* ZugText = new QLabel(QStringLiteral("&Zug:"), this);
  Zug_ = new QLineEdit(this);
  Zug_->setObjectName(QStringLiteral("Zug"));
  Zug_->setAccessibleName(QStringLiteral("Zug"));
  Zug_->setMaxLength(64);
  Zug_->setMaximumWidth(90);
  Zug_->setToolTip(QStringLiteral("Ein Knoten: sein Zeichen. Eine Kante: ihre zwei Zeichen."));
  // Lets eventFilter take undo and redo before the field uses them for its own text.
  Zug_->installEventFilter(this);
  ZugText->setBuddy(Zug_);
  // clear() and setText() do not emit textEdited, so emptying the field in Ziehe does not lead
  // back into Getippt.
  connect(Zug_, &QLineEdit::textEdited, this, &TUebungsfeld::Getippt);
  connect(Zug_, &QLineEdit::returnPressed, this, [this] {
    // Enter sends what Getippt still holds back: with edges as moves, a lone "A" waits for a
    // second character until Enter plays it as it is.
    if (!Zug_->text().isEmpty()) Ziehe(Zug_->text());
  });
  Tipp_ = Knopf(QStringLiteral("&Tipp"), "Tipp", this);
  Loesung_ = Knopf(QStringLiteral("&Lösung zeigen"), "Loesung", this);
  NochEinmal_ = Knopf(QStringLiteral("&Noch einmal"), "NochEinmal", this);
  Beenden_ = Knopf(QStringLiteral("Übung &beenden"), "Beenden", this);
  connect(Tipp_, &QPushButton::clicked, this, &TUebungsfeld::Tipp);
  connect(Loesung_, &QPushButton::clicked, this, &TUebungsfeld::Loesung);
  // Signal to signal: the panel does not restart itself, it passes the wish on to whoever is
  // connected.
  connect(NochEinmal_, &QPushButton::clicked, this, &TUebungsfeld::NochEinmalGewuenscht);
  connect(Beenden_, &QPushButton::clicked, this,
          [this] { Beenden(QStringLiteral("Die Übung ist beendet; die Zeichnung zeigt wieder die Listen.")); });
  Zeile->addWidget(ZugText);
  Zeile->addWidget(Zug_);
  for (QPushButton* K : {Tipp_, Loesung_, NochEinmal_, Beenden_}) Zeile->addWidget(K);
  Zeile->addStretch(1);
  Haupt->addLayout(Zeile);

  Urteil_ = new QLabel(this);
  Urteil_->setObjectName(QStringLiteral("Urteil"));
  Urteil_->setAccessibleName(QStringLiteral("Urteil"));
  Urteil_->setTextFormat(Qt::PlainText);
  Urteil_->setWordWrap(true);
  Urteil_->setFrameShape(QFrame::StyledPanel);
  Urteil_->setMargin(3);
  // Room for two lines from the start, so that a verdict wrapping onto a second line does not push
  // the rows below it down.
  Urteil_->setMinimumHeight(2 * fontMetrics().lineSpacing() + 8);
  Urteil_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Haupt->addWidget(Urteil_);

  Ergebnis_ = new QLabel(this);
  Ergebnis_->setObjectName(QStringLiteral("Ergebnis"));
  Ergebnis_->setAccessibleName(QStringLiteral("Ergebnis"));
  Ergebnis_->setTextFormat(Qt::PlainText);
  Ergebnis_->setWordWrap(true);
  QFont Fett = Ergebnis_->font();
  Fett.setBold(true);
  Ergebnis_->setFont(Fett);
  Ergebnis_->hide();
  Haupt->addWidget(Ergebnis_);

  auto* Teiler = new QSplitter(Qt::Horizontal, this);
  Teiler->setChildrenCollapsible(false);
  auto* Links = new QWidget(Teiler);
  auto* LinksSpalte = new QVBoxLayout(Links);
  LinksSpalte->setContentsMargins(0, 0, 0, 0);
  LinksSpalte->addWidget(Ueberschrift(QStringLiteral("Zustand"), Links));
  auto* Rollen = new QScrollArea(Links);
  Rollen->setWidgetResizable(true);
  Rollen->setFocusPolicy(Qt::NoFocus);
  Zustandsanzeige_ = new TZustandsanzeige(Rollen);
  Zustandsanzeige_->setObjectName(QStringLiteral("Zustand"));
  Rollen->setWidget(Zustandsanzeige_);
  // Hiding works on the scroll area rather than on the display inside it, otherwise an empty frame
  // would stay behind.
  Zustandsrahmen_ = Rollen;
  Verborgen_ = new QLabel(QStringLiteral("Verborgen: \u201EÜben \u203A Zustand zeigen\u201C zeigt ihn wieder."), Links);
  Verborgen_->setWordWrap(true);
  Verborgen_->hide();
  LinksSpalte->addWidget(Rollen, 1);
  LinksSpalte->addWidget(Verborgen_);
  // With the state hidden, its heading and the line that says so stay on top.
  LinksSpalte->addStretch();
  auto* Rechts = new QWidget(Teiler);
  auto* RechtsSpalte = new QVBoxLayout(Rechts);
  RechtsSpalte->setContentsMargins(0, 0, 0, 0);
  auto* FehlerText = Ueberschrift(QStringLiteral("&Fehler und ihre Gründe"), Rechts);
  Fehler_ = new QListWidget(Rechts);
  Fehler_->setObjectName(QStringLiteral("Fehler"));
  Fehler_->setAccessibleName(QStringLiteral("Fehler und ihre Gründe"));
  Fehler_->setWordWrap(true);
  Fehler_->setFocusPolicy(Qt::TabFocus);
  FehlerText->setBuddy(Fehler_);
  RechtsSpalte->addWidget(FehlerText);
  RechtsSpalte->addWidget(Fehler_, 1);
  Teiler->addWidget(Links);
  Teiler->addWidget(Rechts);
  Teiler->setSizes({420, 480});
  Haupt->addWidget(Teiler, 1);
  // Each call places its second widget right after its first, so the pairs must be chained in this
  // order: field, buttons from left to right, list of mistakes.
  setTabOrder(Zug_, Tipp_);
  setTabOrder(Tipp_, Loesung_);
  setTabOrder(Loesung_, NochEinmal_);
  setTabOrder(NochEinmal_, Beenden_);
  setTabOrder(Beenden_, Fehler_);
}

// What can be refused is worked out in locals first; the members change from Befehl_ on. If
// building the judge throws, the exercise before it stays as it was.
void TUebungsfeld::Beginne(const TBefehl& B, const TGraph& G, TReihenfolge R) {
  std::unique_ptr<IRichter> Richter = B.Richter(G, R);
  // The marks of the command's own run, for the legend's room.
  const Ergebnis E = B.Ausfuehren(G);
  // Starts with the view before the first move; each move of the command's own run that is judged
  // right adds one, so five such moves give six views for SpurAus.
  std::vector<TAnsicht> Ansichten{Richter->Ansicht()};
  if (Richter->KeinLauf().empty()) {
    // A second judge replays the run, because the learner's judge has to stay at its beginning. It
    // follows the command's own order whatever R is, as the moves come from that run.
    const std::unique_ptr<IRichter> Eigener = B.Richter(G, TReihenfolge::WieDasVerfahren);
    for (const std::string& Zug : ZuegeAusErgebnis(G, E, Eigener->Zugart()))
      if (Eigener->Ziehe(Zug).Richtig) Ansichten.push_back(Eigener->Ansicht());
  }
  // Only the address is kept, and Titel reads through it later, so the command must outlive its
  // use here. The graph below is copied, so later edits of the lists do not reach a running
  // exercise.
  Befehl_ = &B;
  Graph_ = G;
  Reihenfolge_ = R;
  Spur_ = SpurAus(G, E, Ansichten);
  Uebung_ = std::make_unique<TUebung>(std::move(Richter));
  Fehler_->clear();
  Zug_->clear();
  Ergebnis_->hide();
  const std::string& KeinLauf = Uebung_->Richter().KeinLauf();
  // A run with no moves to make is finished at once and never counts as running.
  Laeuft_ = KeinLauf.empty() && !Uebung_->Fertig();
  if (!KeinLauf.empty())
    Melden(QStringLiteral("Kein Lauf: ") + Utf8AlsText(KeinLauf));
  else if (Laeuft_)
    Melden(Wie(Uebung_->Richter().Zugart()));
  Anzeigen();
  // For an exercise finished from the start, Geurteilt with empty arguments adds no verdict but
  // brings up the summary.
  if (KeinLauf.empty() && !Laeuft_) Geurteilt({}, {});
  if (Laeuft_) Zug_->setFocus(Qt::OtherFocusReason);
  emit Geaendert();
}

void TUebungsfeld::Anzeigen() {
  const bool Da = Uebung_ != nullptr;
  Tipp_->setEnabled(Laeuft_);
  Loesung_->setEnabled(Laeuft_);
  Zug_->setEnabled(Laeuft_);
  NochEinmal_->setEnabled(Da);
  Beenden_->setEnabled(Laeuft_);
  Titel_->setText(Titel());
  if (!Da) {
    Zustandsanzeige_->Setze({});
    return;
  }
  TAnsicht A = Uebung_->Richter().Ansicht();
  // A is a copy, so the judge keeps its state. The containers, values, candidates and table are
  // taken out here because the same view also feeds the drawing below, which would otherwise give
  // away what the panel hides.
  if (!Zustand_) {
    A.Behaelter.clear();
    A.Werte.clear();
    A.Kandidaten.clear();
    A.Tafel.reset();
  }
  Zustandsanzeige_->Setze(Zustand_ ? ZustandsZeilen(Spur_, A) : QList<TZustandsZeile>{});
  Zustandsrahmen_->setVisible(Zustand_);
  Verborgen_->setVisible(!Zustand_);
  // After an exercise is ended early, the drawing is left alone, so a later call, such as from
  // ZustandZeigen, does not paint the exercise over the lists. A finished one keeps its last
  // picture.
  if (Laeuft_ || Uebung_->Fertig()) Zeichnung_.ZeigeBild(Graph_, SchrittBild(Graph_, Spur_, A));
}

QString TUebungsfeld::Titel() const {
  if (Befehl_ == nullptr) return QStringLiteral("Noch keine Übung: einen Befehl im Menü \u201EÜben\u201C wählen.");
  QString Text = Utf8AlsText(Befehl_->Titel) + QStringLiteral(" \u00B7 ") +
                 (Reihenfolge_ == TReihenfolge::WieDasVerfahren ? QStringLiteral("Wie das Verfahren")
                                                                 : QStringLiteral("Jede gültige Reihenfolge"));
  if (Uebung_ == nullptr) return Text;
  const IRichter& R = Uebung_->Richter();
  // Counts the step about to be made: with two of five moves made it reads "Schritt 3 von 5".
  // Geurteilt clears Laeuft_ before repainting, so the last move does not lead to "6 von 5".
  if (Laeuft_) return Text + QStringLiteral(" \u00B7 Schritt %1 von %2").arg(R.Gemacht() + 1).arg(R.Schritte());
  return Text + (Uebung_->Fertig() && R.KeinLauf().empty() ? QStringLiteral(" \u00B7 fertig")
                                                           : QStringLiteral(" \u00B7 beendet"));
}

void TUebungsfeld::Melden(const QString& Text) { Ansagen(*Urteil_, Text); }

void TUebungsfeld::Geurteilt(const TUrteil& U, const QString& Vorne) {
  // An empty Vorne means that the caller has put its own message in the line, or has none, and U
  // is not read.
  if (!Vorne.isEmpty())
    Melden(Vorne + Utf8AlsText(U.Text));
  const std::vector<TFehlversuch>& Liste = Uebung_->Fehler();
  // The list widget shows the attempts in the order of Liste, so its count is the index of the
  // first one not yet shown: with two items and three attempts, only index 2 is added. Beginne
  // empties the widget for the new exercise.
  for (auto i = static_cast<std::size_t>(Fehler_->count()); i < Liste.size(); ++i) {
    const TFehlversuch& F = Liste[i];
    // An empty Grund marks a step whose solution was shown. In the other form the move and the
    // reason go into one arg call, so a "%3" typed as a move is not taken for a placeholder.
    Fehler_->addItem(F.Grund.empty()
                         ? QStringLiteral("Schritt %1: Lösung gezeigt (%2)").arg(F.Schritt).arg(Utf8AlsText(F.Zug))
                         : QStringLiteral("Schritt %1, %2: %3")
                               .arg(F.Schritt)
                               .arg(F.Zug.empty() ? QStringLiteral("kein Zug") : Utf8AlsText(F.Zug),
                                    Utf8AlsText(F.Grund)));
  }
  if (Uebung_->Fertig() && Uebung_->Richter().KeinLauf().empty()) {
    // Must precede Anzeigen, which sets the buttons and the title by it.
    Laeuft_ = false;
    QStringList Zeilen;
    for (const std::string& Z : Uebung_->Zusammenfassung()) Zeilen << Utf8AlsText(Z);
    Ergebnis_->show();
    Ansagen(*Ergebnis_, Zeilen.join(u'\n'));
  }
  Anzeigen();
  emit Geaendert();
}

void TUebungsfeld::Ziehe(const QString& Zug) {
  // The field and the selection are cleared even when the move is wrong or no exercise runs, so
  // the next move starts empty. Zug survives this, as QLineEdit::text() returns its own string.
  Zug_->clear();
  Zeichnung_.Waehle({});
  if (!Laeuft_) return;
  const TUrteil U = Uebung_->Versuch(Zug.toStdString());
  Geurteilt(U, U.Richtig ? QStringLiteral("\u2713 Richtig: ") : QStringLiteral("\u2717 Falsch: "));
}

void TUebungsfeld::Getippt() {
  if (!Laeuft_) return;
  const QString Text = Zug_->text();
  // Where a node alone is also a move, one character is still not enough, since "A" may be the
  // start of "AB"; Enter or a second click on the node settles it. Longer pasted text goes to the
  // judge whole.
  const qsizetype Noetig = Uebung_->Richter().Zugart() == TZugart::Knoten ? 1 : 2;
  if (Text.size() >= Noetig) Ziehe(Text);
}

bool TUebungsfeld::Rueckgaengig() {
  // False means that the key was not used here. During an exercise the answer is true even with
  // nothing to take back, so the key does not go on to the lists.
  if (!Laeuft_) return false;
  Zug_->clear();
  if (Uebung_->Rueckgaengig())
    Melden(QStringLiteral("Zurückgenommen: der letzte Zug. Strg+Umschalt+Z macht ihn wieder."));
  else
    Melden(QStringLiteral("Noch kein Zug, der sich zurücknehmen ließe; die Listen bleiben, wie sie sind."));
  Anzeigen();
  emit Geaendert();
  return true;
}

bool TUebungsfeld::Wiederholen() {
  if (!Laeuft_) return false;
  if (Uebung_->Wiederholen()) {
    Melden(QStringLiteral("Wieder gemacht: der zurückgenommene Zug."));
    // The move made again may be the last one, so the end is checked here as after a fresh move.
    // The empty Vorne keeps the message just set.
    Geurteilt({}, {});
  } else {
    Melden(QStringLiteral("Kein zurückgenommener Zug, der sich wieder machen ließe."));
  }
  return true;
}

void TUebungsfeld::Tipp() {
  if (Laeuft_) Melden(QStringLiteral("Tipp: ") + Utf8AlsText(Uebung_->Richter().Tipp()));
}

void TUebungsfeld::Loesung() {
  if (!Laeuft_) return;
  Zug_->clear();
  // Without a result nothing is reported; otherwise the shown step goes the same way as a
  // learner's move, including the check for the end.
  if (const std::optional<TUrteil> U = Uebung_->Loesung()) Geurteilt(*U, QStringLiteral("Lösung: "));
}

void TUebungsfeld::Beenden(const QString& Grund) {
  // Once nothing runs, a further call changes nothing, so ListenGeaendert may be called on each
  // edit without overwriting the last message.
  if (!Laeuft_) return;
  // Cleared before Anzeigen, so that it does not draw the exercise again. Uebung_ stays, and with
  // it the state and the mistakes on show.
  Laeuft_ = false;
  Zug_->clear();
  Zeichnung_.Waehle({});
  Melden(Grund);
  Anzeigen();
  emit Geaendert();
}

void TUebungsfeld::ListenGeaendert() {
  Beenden(QStringLiteral("Die Listen wurden geändert: die Übung ist beendet. \u201ENoch einmal\u201C übt auf den "
                         "Listen, wie sie jetzt stehen."));
}

void TUebungsfeld::ZustandZeigen(bool An) {
  // Beginne does not reset this, so the choice carries over to the next exercise.
  Zustand_ = An;
  Anzeigen();
}

QString TUebungsfeld::Urteil() const { return Urteil_->text(); }

QStringList TUebungsfeld::Zusammenfassung() const {
  // isHidden() asks whether the label itself was hidden; isVisible() would also be false while the
  // window around it is not shown.
  return Ergebnis_->isHidden() ? QStringList() : Ergebnis_->text().split(u'\n');
}

QStringList TUebungsfeld::Fehler() const {
  QStringList Liste;
  for (int i = 0; i < Fehler_->count(); ++i) Liste << Fehler_->item(i)->text();
  return Liste;
}

const QList<TZustandsZeile>& TUebungsfeld::Zustandszeilen() const { return Zustandsanzeige_->Zeilen(); }

QString TUebungsfeld::Offen() const { return Zug_->text(); }

QString TUebungsfeld::Kantenzug(int Nummer) const {
  const TKante& K = Graph_.Kanten[Nummer];
  const std::string Hin{K.Von, K.Nach};
  const std::string Her{K.Nach, K.Von};
  // Judged through a const reference: trying both directions makes no move and records no mistake.
  const IRichter& R = Uebung_->Richter();
  // Wrong either way: from where the run stands, when it stands at an end.
  const int Hier = R.Ansicht().Aktuell;
  // For an edge from A to B: "AB" is taken if it is right, "BA" if only that is right. If both are
  // wrong and the run stands at B, "BA" is taken, so the reason fits the way the learner would
  // walk. The range check comes before Knoten is read, as Aktuell need not name a node.
  const bool Zurueck = !R.Beurteile(Hin).Richtig &&
                       (R.Beurteile(Her).Richtig || (Hier >= 1 && Hier <= Graph_.AnzahlKnoten && Graph_.Knoten[Hier] == K.Nach));
  return BytesAlsText(Zurueck ? Her : Hin);
}

void TUebungsfeld::Klick(QPointF Punkt) {
  // Gives the drawing the keyboard, so that characters typed after a click reach Taste.
  Zeichnung_.setFocus(Qt::MouseFocusReason);
  const TBild& Bild = Zeichnung_.Bild();
  const TZugart Art = Uebung_->Richter().Zugart();
  // Nodes are tested before edges, so a click where a disc covers the end of an edge means the
  // node.
  if (const qsizetype i = Zeichnung_.KnotenBei(Punkt); i >= 0) {
    // A copy, because Bild refers to the drawing's own picture and Ziehe goes on to give the
    // drawing a new one.
    const QString Knoten = Bild.Knoten[i].Name;
    const QString Offen = Zug_->text();
    // With "A" waiting in the field, a click on A plays "A" alone, and a click on B plays "AB" in
    // the branch below.
    if (Art == TZugart::Knoten || Offen == Knoten) {
      Ziehe(Knoten);
    } else if (!Offen.isEmpty()) {
      Ziehe(Offen + Knoten);
    } else if (Art == TZugart::KanteOderKnoten &&
               Uebung_->Richter().Beurteile(std::string(1, Graph_.Knoten[static_cast<int>(i) + 1])).Richtig) {
      // With nothing waiting, a node that is right by itself is played at once. The drawing counts
      // nodes from 0 and Graph_.Knoten from 1, hence the + 1 in the test.
      Ziehe(Knoten);
    } else {
      // Otherwise the node becomes the first end of an edge; it waits in the move field, where
      // typing can complete it as well.
      Zug_->setText(Knoten);
      Zeichnung_.Waehle({TAuswahl::Knoten, i});
      Melden(QStringLiteral("%1 \u2026: nun der zweite Knoten der Kante (%1 noch einmal: %1 allein).").arg(Knoten));
    }
    return;
  }
  if (const qsizetype e = Zeichnung_.KanteBei(Punkt); e >= 0) {
    if (Art == TZugart::Knoten)
      Melden(QStringLiteral("Hier ist ein Zug ein Knoten: klicke auf den Knoten selbst."));
    else
      Ziehe(Kantenzug(Bild.Kanten[e].Nummer));
  }
}

// True means used up: eventFilter returns it as it is, and the drawing does not see the key.
bool TUebungsfeld::Taste(const QKeyEvent& E) {
  if (IstRueckgaengig(E)) return Rueckgaengig();
  if (IstWiederholen(E)) return Wiederholen();
  switch (E.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!Zug_->text().isEmpty()) Ziehe(Zug_->text());
      // Enter is used up even with an empty field.
      return true;
    case Qt::Key_Escape:
      Zug_->clear();
      Zeichnung_.Waehle({});
      return true;
    case Qt::Key_Backspace:
      Zug_->backspace();
      return true;
    case Qt::Key_Delete:
    case Qt::Key_F2:
    case Qt::Key_Insert:
      return true;  // no edits while practising
    case Qt::Key_F10:
      if (E.modifiers() & Qt::ShiftModifier) return true;  // nor the drawing's menu
      break;
    default:
      break;
  }
  const QString Text = E.text();
  // Shortcuts with Ctrl or Alt and keys without a printable character, such as Tab and the arrows,
  // stay with the drawing. Shift is let through, as capitals need it.
  if (Strg(E) || (E.modifiers() & Qt::AltModifier) || Text.isEmpty() || !Text.front().isPrint()) return false;
  Zug_->insert(Text);
  Getippt();
  return true;
}

bool TUebungsfeld::eventFilter(QObject* Ziel, QEvent* Ereignis) {
  if (!Laeuft_) return false;
  const bool Zeichnung = Ziel == &Zeichnung_;
  switch (Ereignis->type()) {
    case QEvent::ShortcutOverride: {
      auto& E = *static_cast<QKeyEvent*>(Ereignis);
      // Accepting the override makes Qt deliver the key as an ordinary key press instead of
      // triggering a shortcut with the same key. For the move field this concerns undo and redo;
      // in the drawing, printable characters too.
      const bool Unser = IstRueckgaengig(E) || IstWiederholen(E) ||
                         (Zeichnung && !Strg(E) && !E.text().isEmpty() && E.text().front().isPrint());
      if (Unser) E.accept();
      return Unser;
    }
    case QEvent::KeyPress: {
      auto& E = *static_cast<QKeyEvent*>(Ereignis);
      // In the move field, keys other than undo and redo go on to the line edit.
      if (!Zeichnung) return (IstRueckgaengig(E) && Rueckgaengig()) || (IstWiederholen(E) && Wiederholen());
      return Taste(E);
    }
    case QEvent::MouseButtonPress:
      if (Zeichnung && static_cast<QMouseEvent*>(Ereignis)->button() == Qt::LeftButton)
        Klick(static_cast<QMouseEvent*>(Ereignis)->position());
      // Presses of the other buttons are used up as well, though only the left one makes a move.
      return Zeichnung;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    // Qt sends the second press of a double click as this event, so a double click on a node
    // counts as one click and does not play the node alone.
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
      return Zeichnung;
    default:
      return false;
  }
}

}  // namespace graphen
