/*
 * Supplies the command words and help text of export and import; the format lists in the help come
 * from the FormatNamen table, so a new entry there shows up without a change here.
 */
#include "austausch.h"

#include "austausch/namen.h"

namespace graphen::cli {

std::string FormatWoerter(bool NurLesbare) {
  std::string Text;
  for (const TFormatName& F : FormatNamen) {
    // Import can offer only formats that have a reader.
    if (NurLesbare && !F.Lesbar) continue;
    if (!Text.empty()) Text += ", ";
    Text += F.Wort;
  }
  return Text;
}

bool IstAustausch(std::string_view Befehl) { return Befehl == "export" || Befehl == "import"; }

std::string AustauschHilfe() {
  return "\n"
         "Austausch mit anderen Programmen (Ausgabe auf die Standardausgabe):\n"
         "  export FORMAT      schreibt den Graphen aus DATEI als FORMAT:\n"
         "                     " + FormatWoerter(false) + "\n"
         "  import FORMAT      liest DATEI als FORMAT (" + FormatWoerter(true) + ")\n"
         "                     und schreibt die Graphdatei\n";
}

}  // namespace graphen::cli
