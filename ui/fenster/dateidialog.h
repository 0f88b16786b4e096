// A file dialog of the window, built the first time it is needed and kept
// from then on with its state (folder, file, filter). Building a file
// dialog costs more than the rest of the window, so the window does not
// build its dialogs before the user asks for one.
#pragma once

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <memory>
#include <utility>

namespace graphen {

class TDateiDialog {
 public:
  TDateiDialog(QWidget& Fenster, QFileDialog::AcceptMode Modus, QStringList Filter, QString Endung)
      : Fenster_(Fenster), Modus_(Modus), Filter_(std::move(Filter)), Endung_(std::move(Endung)) {}

  /// The dialog; the first call builds it with its settings: Qt's own
  /// dialog, any file name,
  /// the filters (the first chosen), the suffix added to a name without one.
  /// Choosing a filter that names a suffix ("*.svg") makes it the suffix
  /// added from then on. A save dialog leaves adding the suffix to Qt; an
  /// open dialog does not, since Qt would add it also to the name of a
  /// file that exists without one: Gewaehlt adds it.
  QFileDialog& operator*() {
    if (!Dialog_) {
      Dialog_ = std::make_unique<QFileDialog>(&Fenster_);
      // Qt's own dialog speaks the window's German whatever the desktop's
      // language; a desktop's native dialog would speak the desktop's.
      Dialog_->setOption(QFileDialog::DontUseNativeDialog);
      Dialog_->setAcceptMode(Modus_);
      Dialog_->setFileMode(QFileDialog::AnyFile);
      Dialog_->setNameFilters(Filter_);
      if (Modus_ == QFileDialog::AcceptSave) Dialog_->setDefaultSuffix(Endung_);
      QFileDialog* D = Dialog_.get();
      QObject::connect(D, &QFileDialog::filterSelected, D, [this, D](const QString& Filter) {
        static const QRegularExpression Muster(QStringLiteral(R"(\*\.([^\s*?()]+))"));
        const QRegularExpressionMatch Treffer = Muster.match(Filter);
        if (!Treffer.hasMatch()) return;
        Endung_ = Treffer.captured(1);
        if (Modus_ == QFileDialog::AcceptSave) D->setDefaultSuffix(Endung_);
      });
      if (!Vorschlag_.isEmpty()) Dialog_->selectFile(std::exchange(Vorschlag_, QString()));
    }
    return *Dialog_;
  }
  QFileDialog* operator->() { return &**this; }

  /// The file the dialog proposes at its next opening. A dialog not yet
  /// built keeps the name until it is (a file named on the command line
  /// builds no dialog).
  void Vorschlagen(const QString& Datei) {
    if (Dialog_)
      Dialog_->selectFile(Datei);
    else
      Vorschlag_ = Datei;
  }

  /// The file a confirmed dialog names. An open dialog takes the name
  /// exactly as typed when such a file exists, and only otherwise adds the
  /// suffix to a name without one ("hexmin" opens "hexmin" when it exists,
  /// else "hexmin.txt").
  [[nodiscard]] QString Gewaehlt() {
    const QString Datei = (**this).selectedFiles().value(0);
    if (Modus_ != QFileDialog::AcceptOpen || Datei.isEmpty() || Endung_.isEmpty()) return Datei;
    const QFileInfo Info(Datei);
    if (Info.exists() || Info.fileName().contains(u'.')) return Datei;
    return Datei + u'.' + Endung_;
  }

 private:
  QWidget& Fenster_;
  QFileDialog::AcceptMode Modus_;
  QStringList Filter_;
  QString Endung_;
  QString Vorschlag_;
  std::unique_ptr<QFileDialog> Dialog_;
};

}  // namespace graphen
