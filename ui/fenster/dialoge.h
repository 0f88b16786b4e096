// Everything the window shows or asks in a modal dialog goes through
// IDialoge: the program hands the window the Qt dialogs, tests hand it a
// recorder that answers in their place.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QFileDialog;
class QPrintDialog;
class QPrintPreviewDialog;
class QWidget;

namespace graphen {

struct TKlassenAuftrag;
struct TZufallsAuftrag;

/// The application's title: it captions the window and every message box.
inline constexpr char Anwendungstitel[] = "Graphen";

class IDialoge {
 public:
  virtual ~IDialoge() = default;

  /// A modal box over Fenster with the text, an OK button and no icon. A
  /// table (lines of cells between TABs) stands in columns.
  virtual void ShowMessage(QWidget& Fenster, const QString& Text) = 0;
  /// A modal box over Fenster with an error icon, the text and OK.
  virtual void ShowError(QWidget& Fenster, const QString& Text) = 0;
  /// Runs the file dialog modally; true when the user confirmed a file.
  /// The dialog keeps whatever state the run left in it.
  virtual bool Execute(QFileDialog& Dialog) = 0;
  /// Runs the print dialog modally; true when the user chose to print. The
  /// dialog's printer keeps what the user set.
  virtual bool Execute(QPrintDialog& /*Dialog*/) { return false; }
  /// Shows the print preview modally; it paints its pages on request.
  virtual void Execute(QPrintPreviewDialog& /*Dialog*/) {}
  /// Asks to choose one of Moeglichkeiten (a list in a modal dialog, Frage
  /// above it); its index, or nothing when cancelled.
  virtual std::optional<int> Auswahl(QWidget& /*Fenster*/, const QString& /*Frage*/,
                                     const QStringList& /*Moeglichkeiten*/) {
    return std::nullopt;
  }
  /// Asks for the options of a random graph ("Zufallsgraph..."), showing
  /// Auftrag; true when confirmed, Auftrag then holding the choice.
  virtual bool Zufallsgraph(QWidget& /*Fenster*/, TZufallsAuftrag& /*Auftrag*/) { return false; }
  /// Asks for a worksheet ("Arbeitsblatt...": a command, or a class's
  /// sheets) or for Moodle questions ("Als Moodle-Fragen exportieren..."),
  /// showing Auftrag; true when confirmed, Auftrag then holding the choice.
  virtual bool Arbeitsblatt(QWidget& /*Fenster*/, TKlassenAuftrag& /*Auftrag*/) { return false; }
  virtual bool MoodleFragen(QWidget& /*Fenster*/, TKlassenAuftrag& /*Auftrag*/) { return false; }

 protected:
  IDialoge() = default;
  IDialoge(const IDialoge&) = default;
  IDialoge& operator=(const IDialoge&) = default;
};

/// The real dialogs of Qt.
class QtDialoge final : public IDialoge {
 public:
  void ShowMessage(QWidget& Fenster, const QString& Text) override;
  void ShowError(QWidget& Fenster, const QString& Text) override;
  bool Execute(QFileDialog& Dialog) override;
  bool Execute(QPrintDialog& Dialog) override;
  void Execute(QPrintPreviewDialog& Dialog) override;
  std::optional<int> Auswahl(QWidget& Fenster, const QString& Frage, const QStringList& Moeglichkeiten) override;
  bool Zufallsgraph(QWidget& Fenster, TZufallsAuftrag& Auftrag) override;
  bool Arbeitsblatt(QWidget& Fenster, TKlassenAuftrag& Auftrag) override;
  bool MoodleFragen(QWidget& Fenster, TKlassenAuftrag& Auftrag) override;
};

}  // namespace graphen
