// A file dialog of the window, built the first time it is needed and kept
// from then on with its state (folder, file, filter). Building a file
// dialog costs more than the rest of the window, so the window does not
// build its dialogs before the user asks for one.
#pragma once

#include <QFileDialog>
#include <QStringList>
#include <memory>

namespace graphen {

class TDateiDialog {
 public:
  TDateiDialog(QWidget& Fenster, QFileDialog::AcceptMode Modus, QStringList Filter, QString Endung)
      : Fenster_(Fenster), Modus_(Modus), Filter_(std::move(Filter)), Endung_(std::move(Endung)) {}

  /// The dialog; the first call builds it with its settings: any file name,
  /// the filters (the first chosen), the suffix added to a name without one.
  QFileDialog& operator*() {
    if (!Dialog_) {
      Dialog_ = std::make_unique<QFileDialog>(&Fenster_);
      Dialog_->setAcceptMode(Modus_);
      Dialog_->setFileMode(QFileDialog::AnyFile);
      Dialog_->setNameFilters(Filter_);
      Dialog_->setDefaultSuffix(Endung_);
    }
    return *Dialog_;
  }
  QFileDialog* operator->() { return &**this; }

 private:
  QWidget& Fenster_;
  QFileDialog::AcceptMode Modus_;
  QStringList Filter_;
  QString Endung_;
  std::unique_ptr<QFileDialog> Dialog_;
};

}  // namespace graphen
