// Texts the window tests type into the lists.
#pragma once

#include <QString>

namespace graphen::test {

/// A character that Windows-1252 has not.
inline const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

/// Anzahl lines of Zeile, each ended by a line break.
inline QString Wiederholt(const QString& Zeile, int Anzahl) {
  QString Text;
  for (int i = 0; i < Anzahl; ++i) Text += Zeile + u'\n';
  return Text;
}

}  // namespace graphen::test
