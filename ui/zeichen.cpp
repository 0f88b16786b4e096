/*
 * Converts text between the window's QStrings and the core's bytes. A list line becomes
 * Windows-1252 character by character and stops at the first one without a byte, while text going
 * to the screen passes through UTF-8.
 */
#include "ui/zeichen.h"

#include <QDir>
#include <QFile>
#include <QList>

#include "graph/zeichensatz.h"

namespace graphen {

namespace {

[[noreturn]] void Ablehnen(char32_t Zeichen, Quelle Liste, std::int64_t Nummer) {
  // At least four hex digits: 0x3B1 gives U+03B1, and a five-digit code stays whole.
  const QString Code = QString::number(static_cast<uint>(Zeichen), 16).toUpper().rightJustified(4, u'0');
  const QString Text = QStringLiteral("Das Zeichen \u201E%1\u201C (U+%2) gibt es in Windows-1252 nicht")
                           .arg(QString::fromUcs4(&Zeichen, 1), Code);
  throw Fehler::Inhalt(Text.toStdString()).Ort(Liste, Nummer);
}

}  // namespace

std::string ZeileAlsBytes(const QString& Zeile, Quelle Liste, std::int64_t Nummer) {
  std::string Bytes;
  Bytes.reserve(static_cast<std::size_t>(Zeile.size()));
  // UCS-4 makes a surrogate pair one character, so a refusal names the whole character, not half
  // of it.
  for (const char32_t Zeichen : Zeile.toUcs4()) {
    const std::optional<char> Byte = AusUnicode(Zeichen);
    if (!Byte) Ablehnen(Zeichen, Liste, Nummer);
    Bytes.push_back(*Byte);
  }
  return Bytes;
}

QString BytesAlsText(std::string_view Bytes) { return Utf8AlsText(AlsUtf8(Bytes)); }

QString FehlerAlsText(const std::exception& F, Anzeige A) {
  if (const auto* G = dynamic_cast<const Fehler*>(&F)) return Utf8AlsText(Fehlertext(*G, A));
  return Utf8AlsText(A == Anzeige::Meldung ? MitPunkt(F.what()) : std::string(F.what()));
}

std::string PfadAlsBytes(const QString& Pfad) { return QFile::encodeName(Pfad).toStdString(); }

std::string DateiName(const QString& Pfad) { return QDir::toNativeSeparators(Pfad).toStdString(); }

}  // namespace graphen
