// Everything the window shows or asks in a modal dialog goes through
// IDialoge: the program hands the window the Qt dialogs, tests hand it a
// recorder that answers in their place.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace graphen {

/// The application's title: it captions the window and every message box.
inline constexpr char Anwendungstitel[] = "Graphen";

class IDialoge {
 public:
  virtual ~IDialoge() = default;

  /// A modal box over Fenster with the text, an OK button and no icon.
  virtual void ShowMessage(QWidget& Fenster, const QString& Text) = 0;
  /// A modal box over Fenster with an error icon, the text and OK.
  virtual void ShowError(QWidget& Fenster, const QString& Text) = 0;
  /// Runs the file dialog modally; true when the user confirmed a file.
  /// The dialog keeps whatever state the run left in it.
  virtual bool Execute(QFileDialog& Dialog) = 0;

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
};

}  // namespace graphen
