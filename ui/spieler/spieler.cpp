/*
 * Plays back a recorded run of a command step by step. Loading records the steps and builds the
 * trace from the command's result; after that a single position, from 0 (before the first step) to
 * the number of steps, decides what is shown. Buttons, keys, sliders, the list of sentences and
 * the timer all change it through one method, which then refreshes the counter, pseudo-code,
 * state, sentences and drawing together. The widgets must be built before the speed is set or
 * anything is shown, and no view may keep using a run that is being replaced.
 */
#include "ui/spieler/spieler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ui/spieler/pseudocode.h"
#include "ui/spieler/satzliste.h"
#include "ui/spieler/umbruch.h"
#include "ui/zeichen.h"
#include "ui/zeichnung/zeichnung.h"
#include "ui/spieler/zustandsanzeige.h"

namespace graphen {

namespace {

/// Steps per second, slowest first, and the speed the panel starts with.
constexpr std::array<double, 12> Tempi{0.5, 1, 2, 3, 5, 8, 12, 20, 50, 100, 250, 1000};
// An index into Tempi, not a speed: entry 2 is two steps per second.
constexpr int Anfangstempo = 2;
/// The shortest pause between two moves while playing; faster speeds take
/// several steps a move.
constexpr int KuerzesterTakt = 20;

[[nodiscard]] QString Zahl(std::size_t n) { return QLocale(QLocale::German).toString(static_cast<qulonglong>(n)); }

// Four significant digits keep 1000 in the form 1.000; with three it would turn into an exponent.
// 0.5 becomes 0,5.
[[nodiscard]] QString TempoText(double Schritte) {
  const QString Zahl = QLocale(QLocale::German).toString(Schritte, 'g', 4);
  return Schritte == 1 ? QStringLiteral("1 Schritt/s") : QStringLiteral("%1 Schritte/s").arg(Zahl);
}

QLabel* Ueberschrift(const QString& Text, QWidget* Eltern) {
  auto* Label = new QLabel(Text, Eltern);
  QFont Fett = Label->font();
  Fett.setBold(true);
  Label->setFont(Fett);
  return Label;
}

QToolButton* Knopf(QWidget* Eltern, const char* Name, QStyle::StandardPixmap Bild, const QString& Text) {
  auto* K = new QToolButton(Eltern);
  K->setObjectName(QString::fromLatin1(Name));
  K->setIcon(Eltern->style()->standardIcon(Bild));
  K->setToolTip(Text);
  K->setAccessibleName(Text);
  K->setAutoRaise(false);
  return K;
}

// Takes the focus by Tab but not by a click, so that after a click with the mouse Space still
// starts and stops the playing instead of pressing this button again.
QPushButton* Sprungknopf(QWidget* Eltern, const QString& Name, const QString& Text) {
  auto* K = new QPushButton(Text, Eltern);
  K->setObjectName(Name);
  K->setFocusPolicy(Qt::TabFocus);
  return K;
}

}  // namespace

// The order matters: SetzeTempo writes to the slider and label that Aufbauen makes, and Anzeigen
// fills all views with the state that has no run yet.
TSpieler::TSpieler(TZeichnung& Zeichnung, QWidget* Parent) : QWidget(Parent), Zeichnung_(Zeichnung), Takt_(this) {
  setObjectName(QStringLiteral("Spieler"));
  setAccessibleName(QStringLiteral("Schritt für Schritt"));
  setFocusPolicy(Qt::StrongFocus);
  Takt_.setObjectName(QStringLiteral("Takt"));
  connect(&Takt_, &QTimer::timeout, this, &TSpieler::Takt);
  Aufbauen();
  SetzeTempo(Anfangstempo);
  Anzeigen();
}

TSpieler::~TSpieler() = default;

// The place in this list is also the index in Befehlswahl_. Waehle and Gewaehlt build the list
// anew and rely on the same order, and Waehle compares addresses, so the pointers must refer to
// the lasting entries of Befehle().
std::vector<const TBefehl*> TSpieler::Angebot() {
  std::vector<const TBefehl*> Liste;
  for (const TBefehl& B : Befehle())
    if (B.Schritte != nullptr) Liste.push_back(&B);
  return Liste;
}

std::vector<double> TSpieler::Tempostufen() { return {Tempi.begin(), Tempi.end()}; }

void TSpieler::Aufbauen() {
  auto* Haupt = new QVBoxLayout(this);
  Haupt->setContentsMargins(6, 4, 6, 6);
  Haupt->setSpacing(4);

  // The command and the speed.
  auto* Oben = new QHBoxLayout;
  auto* BefehlText = new QLabel(QStringLiteral("Befehl:"), this);
  Befehlswahl_ = new QComboBox(this);
  Befehlswahl_->setObjectName(QStringLiteral("Befehlswahl"));
  Befehlswahl_->setFocusPolicy(Qt::TabFocus);
  Befehlswahl_->setAccessibleName(QStringLiteral("Befehl"));
  for (const TBefehl* B : Angebot()) Befehlswahl_->addItem(Utf8AlsText(B->Titel));
  BefehlText->setBuddy(Befehlswahl_);
  Starten_ = new QPushButton(QStringLiteral("Starten"), this);
  Starten_->setObjectName(QStringLiteral("Starten"));
  Starten_->setFocusPolicy(Qt::TabFocus);
  Starten_->setToolTip(
      QStringLiteral("Führt den Befehl auf den Listen aus, wie sie jetzt stehen, und zeigt seine Schritte"));
  // The panel does not run the command here; it only asks for it. A run comes in through Lade.
  connect(Starten_, &QPushButton::clicked, this, [this] {
    if (const TBefehl* B = Gewaehlt()) emit StartGewuenscht(B);
  });
  auto* TempoLabel = new QLabel(QStringLiteral("Tempo:"), this);
  Tempo_ = new QSlider(Qt::Horizontal, this);
  Tempo_->setObjectName(QStringLiteral("Tempo"));
  Tempo_->setAccessibleName(QStringLiteral("Tempo"));
  Tempo_->setFocusPolicy(Qt::TabFocus);
  Tempo_->setRange(0, static_cast<int>(Tempi.size()) - 1);
  Tempo_->setPageStep(1);
  Tempo_->setMaximumWidth(160);
  TempoLabel->setBuddy(Tempo_);
  TempoText_ = new QLabel(this);
  // Holds the label at the width of a long text, so the slider beside it does not shift while the
  // speed changes.
  TempoText_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("1.000 Schritte/s")) + 4);
  // Connected after TempoText_ exists, since SetzeTempo writes to that label.
  connect(Tempo_, &QSlider::valueChanged, this, &TSpieler::SetzeTempo);
  Oben->addWidget(BefehlText);
  Oben->addWidget(Befehlswahl_);
  Oben->addWidget(Starten_);
  Oben->addStretch(1);
  Oben->addWidget(TempoLabel);
  Oben->addWidget(Tempo_);
  Oben->addWidget(TempoText_);
  Haupt->addLayout(Oben);

  // The steps: one by one, to either end, playing, jumps, and where we are.
  auto* Mitte = new QHBoxLayout;
  ZumAnfang_ = Knopf(this, "ZumAnfang", QStyle::SP_MediaSkipBackward, QStringLiteral("Zum Anfang (Pos1)"));
  Zurueck_ = Knopf(this, "Zurueck", QStyle::SP_MediaSeekBackward, QStringLiteral("Ein Schritt zurück (Pfeil links)"));
  Abspielen_ = Knopf(this, "Abspielen", QStyle::SP_MediaPlay, QStringLiteral("Abspielen (Leertaste)"));
  Vor_ = Knopf(this, "Vor", QStyle::SP_MediaSeekForward, QStringLiteral("Ein Schritt vor (Pfeil rechts)"));
  ZumEnde_ = Knopf(this, "ZumEnde", QStyle::SP_MediaSkipForward, QStringLiteral("Zum Ende (Ende)"));
  connect(ZumAnfang_, &QToolButton::clicked, this, &TSpieler::ZumAnfang);
  connect(Zurueck_, &QToolButton::clicked, this, &TSpieler::Zurueck);
  connect(Abspielen_, &QToolButton::clicked, this, &TSpieler::AbspielenOderAnhalten);
  connect(Vor_, &QToolButton::clicked, this, &TSpieler::Vor);
  connect(ZumEnde_, &QToolButton::clicked, this, &TSpieler::ZumEnde);
  for (QToolButton* K : {ZumAnfang_, Zurueck_, Abspielen_, Vor_, ZumEnde_}) Mitte->addWidget(K);
  Mitte->addSpacing(12);
  Mitte->addStretch(1);
  // Needed before the first call of Sprungknoepfe, which inserts its buttons into this layout.
  Mitte_ = Mitte;
  // The jumps that the commands on offer declare, in their order.
  for (const TBefehl* B : Angebot())
    for (const TSprungart* Art : B->Schritte->Spruenge) Sprungknoepfe(*Art);
  Zaehler_ = new QLabel(this);
  Zaehler_->setObjectName(QStringLiteral("Zaehler"));
  Mitte->addWidget(Zaehler_);
  Haupt->addLayout(Mitte);

  Regler_ = new QSlider(Qt::Horizontal, this);
  Regler_->setObjectName(QStringLiteral("Regler"));
  Regler_->setAccessibleName(QStringLiteral("Stelle im Lauf"));
  Regler_->setFocusPolicy(Qt::TabFocus);
  // Moving the slider does not stop the playing: the next tick goes on from the place it was moved
  // to.
  connect(Regler_, &QSlider::valueChanged, this, [this](int k) { Gehe(static_cast<std::size_t>(std::max(0, k))); });
  Haupt->addWidget(Regler_);

  Hinweis_ = new TUmbruch(this);
  Hinweis_->setObjectName(QStringLiteral("Hinweis"));
  Hinweis_->hide();
  Haupt->addWidget(Hinweis_);

  // What happens, in words and as the sentences before it; the pseudo-code;
  // the state.
  auto* Teiler = new QSplitter(Qt::Horizontal, this);
  Teiler->setChildrenCollapsible(false);
  auto* Links = new QWidget(Teiler);
  auto* LinksSpalte = new QVBoxLayout(Links);
  LinksSpalte->setContentsMargins(0, 0, 0, 0);
  LinksSpalte->setSpacing(2);
  LinksSpalte->addWidget(Ueberschrift(QStringLiteral("Was geschieht"), Links));
  auto* Satz = new TUmbruch(Links);
  Satz_ = Satz;
  Satz_->setObjectName(QStringLiteral("Satz"));
  Satz_->setTextFormat(Qt::PlainText);
  Satz->setMindestZeilen(3);
  Satz_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Satz_->setFrameShape(QFrame::StyledPanel);
  Satz_->setMargin(3);
  Saetze_ = new TSatzliste(Links);
  Saetze_->setObjectName(QStringLiteral("Saetze"));
  Saetze_->setFocusPolicy(Qt::TabFocus);
  connect(Saetze_, &TSatzliste::Gewaehlt, this, [this](qulonglong k) { Gehe(static_cast<std::size_t>(k)); });
  LinksSpalte->addWidget(Satz_);
  LinksSpalte->addWidget(Saetze_, 1);

  auto* Code = new QWidget(Teiler);
  auto* CodeSpalte = new QVBoxLayout(Code);
  CodeSpalte->setContentsMargins(0, 0, 0, 0);
  CodeSpalte->setSpacing(2);
  CodeSpalte->addWidget(Ueberschrift(QStringLiteral("Pseudocode"), Code));
  Pseudocode_ = new TPseudocode(Code);
  CodeSpalte->addWidget(Pseudocode_, 1);

  auto* Stand = new QWidget(Teiler);
  auto* StandSpalte = new QVBoxLayout(Stand);
  StandSpalte->setContentsMargins(0, 0, 0, 0);
  StandSpalte->setSpacing(2);
  StandSpalte->addWidget(Ueberschrift(QStringLiteral("Zustand"), Stand));
  auto* Rollen = new QScrollArea(Stand);
  Rollen->setWidgetResizable(true);
  Rollen->setFocusPolicy(Qt::NoFocus);
  Zustand_ = new TZustandsanzeige(Rollen);
  Zustand_->setObjectName(QStringLiteral("Zustand"));
  Rollen->setWidget(Zustand_);
  StandSpalte->addWidget(Rollen, 1);

  Teiler->addWidget(Links);
  Teiler->addWidget(Code);
  Teiler->addWidget(Stand);
  // Together these make the 920 of sizeHint; at other widths the splitter shares the room out in
  // about this proportion.
  Teiler->setSizes({290, 320, 310});
  Haupt->addWidget(Teiler, 1);

  // The keys work wherever the focus is in the panel, and a click anywhere
  // in it gives it the focus.
  for (QWidget* Kind : findChildren<QWidget*>())
    if (!Kind->isWindow()) Kind->installEventFilter(this);
}

// Makes one pair of buttons for each kind of jump; a kind with the same address or the same name
// as an earlier one adds nothing, so Lade can call this again for every run. The click handlers
// and Spruenge_ keep a reference to Art, which therefore has to outlive the panel.
void TSpieler::Sprungknoepfe(const TSprungart& Art) {
  for (const TSprung& Da : Spruenge_)
    if (Da.Art == &Art || Da.Art->Name == Art.Name) return;
  const QString Name = Utf8AlsText(Art.Name);
  const QString Text = Utf8AlsText(Art.Text);
  auto* Zurueck = Sprungknopf(this, QStringLiteral("Vorige") + Name, QStringLiteral("\u25C2 ") + Text);
  auto* Vor = Sprungknopf(this, QStringLiteral("Naechste") + Name, Text + QStringLiteral(" \u25B8"));
  Zurueck->setToolTip(Utf8AlsText(Art.Zurueck));
  Vor->setToolTip(Utf8AlsText(Art.Vor));
  connect(Zurueck, &QPushButton::clicked, this, [this, &Art] { Springe(Art, false); });
  connect(Vor, &QPushButton::clicked, this, [this, &Art] { Springe(Art, true); });
  // After the buttons of the steps and the jumps made before, in the
  // layout and in the order of the Tab key.
  const int Stelle = Mitte_->indexOf(ZumEnde_) + 2 + 2 * static_cast<int>(Spruenge_.size());
  // The first pair follows ZumEnde_ in the Tab order, a later one the forward button of the pair
  // before it.
  QWidget* Davor = Spruenge_.isEmpty() ? static_cast<QWidget*>(ZumEnde_) : Spruenge_.back().Vor;
  // ZumEnde_ is item 4 of the layout and the fixed spacing item 5, so the first pair becomes items
  // 6 and 7, ahead of the stretch, and the second 8 and 9. Another item between them in Aufbauen
  // would change this count.
  Mitte_->insertWidget(Stelle, Zurueck);
  Mitte_->insertWidget(Stelle + 1, Vor);
  setTabOrder(Davor, Zurueck);
  setTabOrder(Zurueck, Vor);
  // Buttons that Lade adds come too late for the loop at the end of Aufbauen, so they get the
  // filter here. For those made during Aufbauen the second installation only moves the filter, and
  // it still runs once.
  Zurueck->installEventFilter(this);
  Vor->installEventFilter(this);
  Spruenge_.push_back({&Art, Zurueck, Vor});
}

// Replaces the run by a new one of B on G. B needs its Schritte, as the commands from Angebot have
// them. The playing stops first, so that no tick meets a half-loaded run.
void TSpieler::Lade(const TBefehl& B, const TGraph& G) {
  Anhalten();
  {
    // Restores the cursor when the block is left, also when recording or running the command
    // throws.
    struct Warten {
      Warten() { QApplication::setOverrideCursor(Qt::WaitCursor); }
      ~Warten() { QApplication::restoreOverrideCursor(); }
      Warten(const Warten&) = delete;
      Warten& operator=(const Warten&) = delete;
    } Sanduhr;
    // The old run goes first: a long one takes tens of megabytes.
    Saetze_->Setze({}, 0);
    // Saetze_ had to be emptied before this, because its source holds a reference to the run that
    // goes away here.
    Protokoll_.reset();
    Befehl_ = nullptr;
    Position_ = 0;
    Protokoll_ = B.Schritte->Aufnehmen(G);
    // The recording and the result it is joined with come from the same command on the same graph;
    // Befehl_ is set only once both are in place.
    Spur_ = SpurAus(*Protokoll_, B.Ausfuehren(G));
    Befehl_ = &B;
  }
  Waehle(B);
  Hinweis_->hide();

  QStringList Code;
  for (const std::string_view Zeile : Protokoll_->Pseudocode()) Code << Utf8AlsText(Zeile);
  Pseudocode_->Setze(Code);
  // Adds buttons for kinds that the run declares but that have none yet.
  for (const TSprungart* Art : Protokoll_->Spruenge()) Sprungknoepfe(*Art);
  // The jumps of the kinds this run has steps of.
  for (const TSprung& S : Spruenge_) {
    // Steps count from 1, so Naechster from position 0 looks through the whole run, and 0 as its
    // answer means that no step is of this kind. Such buttons are hidden, not just disabled.
    const auto Eigene = Protokoll_->Spruenge();
    const bool Hat = std::find(Eigene.begin(), Eigene.end(), S.Art) != Eigene.end() &&
                     Protokoll_->Naechster(0, *S.Art) != 0;
    S.Zurueck->setVisible(Hat);
    S.Vor->setVisible(Hat);
  }
  {
    // A smaller range can move the slider's value. After step 400 of a long run, a run of 30 steps
    // would push it to 30, and without the blocker that would display step 30 before the start.
    const QSignalBlocker Still(Regler_);
    Regler_->setRange(0, static_cast<int>(Protokoll_->Anzahl()));
    // A page is a twentieth of the run: 25 steps out of 500. For 7 steps the division gives 0, so
    // it is raised to 1.
    Regler_->setPageStep(std::max(1, static_cast<int>(Protokoll_->Anzahl() / 20)));
  }
  Position_ = 0;
  Anzeigen();
  // The keys work at once, without a click into the panel.
  setFocus(Qt::OtherFocusReason);
}

// Every change of position during a run passes through here. A k beyond the end becomes the last
// step, which Takt relies on; without a run nothing happens.
void TSpieler::Gehe(std::size_t k) {
  if (!Protokoll_) return;
  Position_ = std::min(k, Protokoll_->Anzahl());
  Anzeigen();
}

void TSpieler::Vor() {
  if (Position_ < Anzahl()) Gehe(Position_ + 1);
}

void TSpieler::Zurueck() {
  if (Position_ > 0) Gehe(Position_ - 1);
}

void TSpieler::ZumAnfang() { Gehe(0); }

void TSpieler::ZumEnde() { Gehe(Anzahl()); }

// Looks from the current position for the nearest step of this kind; 0 means there is none, and
// the position stays. It must not be handed to Gehe, which would take it as the start.
void TSpieler::Springe(const TSprungart& Art, bool Vorwaerts) {
  if (!Protokoll_) return;
  const std::size_t Ziel = Vorwaerts ? Protokoll_->Naechster(Position_, Art) : Protokoll_->Voriger(Position_, Art);
  if (Ziel != 0) Gehe(Ziel);
}

// At the end it begins again from the start. The first move comes one interval later, and Knoepfe
// follows the start of the timer because the icon depends on Spielt().
void TSpieler::Abspielen() {
  if (Anzahl() == 0 || Spielt()) return;
  if (Position_ >= Anzahl()) Gehe(0);
  Takt_.start();
  Knoepfe();
}

void TSpieler::Anhalten() {
  if (!Spielt()) return;
  Takt_.stop();
  Knoepfe();
}

void TSpieler::AbspielenOderAnhalten() {
  if (Spielt())
    Anhalten();
  else
    Abspielen();
}

// At 1000 steps per second a tick moves 20 steps: from 95 of 100 it asks for 115, Gehe stops at
// 100, and the playing ends.
void TSpieler::Takt() {
  Gehe(Position_ + SchritteJeTakt_);
  if (Position_ >= Anzahl()) Anhalten();
}

// Turns a level into a pause and a number of steps per tick. Level 6, 12 per second, gives 83 ms
// and one step. Level 10, 250 per second, would need 4 ms; the pause is held at 20 ms and each
// tick takes 5 steps. The new interval also applies while playing.
void TSpieler::SetzeTempo(int Stufe) {
  Stufe = std::clamp(Stufe, 0, static_cast<int>(Tempi.size()) - 1);
  const double Schritte = Tempi[static_cast<std::size_t>(Stufe)];
  const int Pause = std::max(KuerzesterTakt, static_cast<int>(std::lround(1000 / Schritte)));
  SchritteJeTakt_ = static_cast<std::size_t>(std::max(1L, std::lround(Schritte * Pause / 1000)));
  Takt_.setInterval(Pause);
  // This method is the slider's own slot, so setting the value unblocked would call it again.
  const QSignalBlocker Still(Tempo_);
  Tempo_->setValue(Stufe);
  TempoText_->setText(TempoText(Schritte));
}

// The run stays loaded and can still be stepped through; the hint remains until Lade hides it.
void TSpieler::ListenGeaendert() {
  Anhalten();
  if (!Protokoll_) return;
  Hinweis_->setText(
      QStringLiteral("Die Listen wurden geändert: die Schritte gehören zum Graphen, auf dem der Befehl lief. "
                     "\u201EStarten\u201C liest die Listen neu."));
  Hinweis_->show();
}

// A command that is not on offer leaves the choice as it is.
void TSpieler::Waehle(const TBefehl& B) {
  const std::vector<const TBefehl*> Liste = Angebot();
  const auto Stelle = std::find(Liste.begin(), Liste.end(), &B);
  if (Stelle != Liste.end()) Befehlswahl_->setCurrentIndex(static_cast<int>(Stelle - Liste.begin()));
}

// An empty combo box has the index -1, which gives nullptr; the start button then asks for
// nothing.
const TBefehl* TSpieler::Gewaehlt() const {
  const std::vector<const TBefehl*> Liste = Angebot();
  const int i = Befehlswahl_->currentIndex();
  return i >= 0 && static_cast<std::size_t>(i) < Liste.size() ? Liste[static_cast<std::size_t>(i)] : nullptr;
}

QString TSpieler::Zaehlertext() const { return Zaehler_->text(); }

int TSpieler::HervorgehobeneZeile() const { return Pseudocode_->Hervorgehoben(); }

const QList<TZustandsZeile>& TSpieler::Zustandszeilen() const { return Zustand_->Zeilen(); }

QString TSpieler::Satztext() const { return Satz_->text(); }

QSize TSpieler::sizeHint() const { return {920, 290}; }

// Derives everything on display from Protokoll_, Spur_ and Position_ and changes none of them, so
// it can be called at any time after Aufbauen. Without a run it shows the empty state and leaves
// the drawing alone.
void TSpieler::Anzeigen() {
  if (!Protokoll_) {
    Zaehler_->setText(QStringLiteral("Schritt 0 von 0"));
    Satz_->setText(QStringLiteral("Noch kein Lauf: einen Befehl wählen und \u201EStarten\u201C."));
    Saetze_->Setze({}, 0);
    Zustand_->Setze({});
    Knoepfe();
    return;
  }
  const IProtokoll& P = *Protokoll_;
  const std::size_t k = Position_;
  const TStelle Stelle = P.Stelle(k);
  Zaehler_->setText(QStringLiteral("Schritt %1 von %2").arg(Zahl(k), Zahl(P.Anzahl())));
  {
    // Otherwise the slider would report the value back to Gehe and every step would be displayed
    // twice.
    const QSignalBlocker Still(Regler_);
    Regler_->setValue(static_cast<int>(k));
  }
  Hervorheben(Stelle.Zeile);
  Zustand_->Setze(ZustandsZeilen(Spur_, Stelle.Ansicht));
  Satz_->setText(k > 0 ? QStringLiteral("Schritt %1: ").arg(Zahl(k)) + Utf8AlsText(Stelle.Satz)
                       : QStringLiteral("Vor dem ersten Schritt. Weiter mit der Pfeiltaste nach rechts, "
                                        "abspielen mit der Leertaste."));
  // The source keeps a reference to the run and fetches sentences as rows are painted, long after
  // this call. At position 0 the list is empty.
  Saetze_->Setze([&P](std::size_t s) { return Utf8AlsText(P.Satz(s)); }, k);
  // Draws the graph of the run, not the lists as they stand now, so steps and drawing still match
  // after ListenGeaendert. The state rows above use the same Spur_ and Ansicht.
  Zeichnung_.ZeigeBild(P.Graph(), SchrittBild(P, Spur_, Stelle.Ansicht));
  Knoepfe();
}

// Follows both the position and the playing, which is why Abspielen and Anhalten call it as well
// as Anzeigen.
void TSpieler::Knoepfe() {
  const bool Da = Protokoll_ != nullptr;
  const std::size_t k = Position_;
  ZumAnfang_->setEnabled(Da && k > 0);
  Zurueck_->setEnabled(Da && k > 0);
  Vor_->setEnabled(Da && k < Anzahl());
  ZumEnde_->setEnabled(Da && k < Anzahl());
  Abspielen_->setEnabled(Da && Anzahl() > 0);
  Regler_->setEnabled(Da);
  const bool Laeuft = Spielt();
  const QString Text = Laeuft ? QStringLiteral("Anhalten (Leertaste)") : QStringLiteral("Abspielen (Leertaste)");
  Abspielen_->setIcon(style()->standardIcon(Laeuft ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
  Abspielen_->setToolTip(Text);
  Abspielen_->setAccessibleName(Text);
  // The jumps ask the run itself whether a step of their kind lies before or after k, so they need
  // one.
  if (!Da) return;
  for (const TSprung& S : Spruenge_) {
    S.Zurueck->setEnabled(Protokoll_->Voriger(k, *S.Art) != 0);
    S.Vor->setEnabled(Protokoll_->Naechster(k, *S.Art) != 0);
  }
}

void TSpieler::Hervorheben(int Zeile) { Pseudocode_->Hervorheben(Zeile); }

// Returns true when the key was used. Keys with Shift, Ctrl or Alt are left to others, while the
// keypad modifier is ignored so that the arrows there work too. Each key that moves stops the
// playing first; otherwise the next tick would carry the learner on from the chosen step.
bool TSpieler::Taste(const QKeyEvent& Ereignis) {
  if ((Ereignis.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  switch (Ereignis.key()) {
    case Qt::Key_Space:
      AbspielenOderAnhalten();
      return true;
    case Qt::Key_Left:
      Anhalten();
      Zurueck();
      return true;
    case Qt::Key_Right:
      Anhalten();
      Vor();
      return true;
    case Qt::Key_Home:
      Anhalten();
      ZumAnfang();
      return true;
    case Qt::Key_End:
      Anhalten();
      ZumEnde();
      return true;
    default:
      return false;
  }
}

void TSpieler::keyPressEvent(QKeyEvent* Ereignis) {
  if (!Taste(*Ereignis)) QWidget::keyPressEvent(Ereignis);
}

// Sees the keys before the child widget does, so the arrows step through the run even while a
// slider or the command box has the focus. A used key goes no further.
bool TSpieler::eventFilter(QObject* Ziel, QEvent* Ereignis) {
  if (Ereignis->type() == QEvent::KeyPress) {
    const auto& Taste_ = *static_cast<QKeyEvent*>(Ereignis);
    // A button reached by Tab keeps its Space.
    const bool KnopfMitLeertaste = Taste_.key() == Qt::Key_Space && qobject_cast<QAbstractButton*>(Ziel) != nullptr;
    if (!KnopfMitLeertaste && Taste(Taste_)) return true;
  } else if (Ereignis->type() == QEvent::MouseButtonPress) {
    // Focus already on a child stays there. The press itself is passed on, so the clicked widget
    // still reacts to it.
    if (!isAncestorOf(QApplication::focusWidget())) setFocus(Qt::MouseFocusReason);
  }
  return QWidget::eventFilter(Ziel, Ereignis);
}

}  // namespace graphen
