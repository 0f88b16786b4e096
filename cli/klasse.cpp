/*
 * Holds the words and help text of the commands for a class, used by graphen-cli to hand a call
 * over and by graphen-klasse to check it and explain a wrong one.
 */
#include "cli/klasse.h"

namespace graphen::cli {

// Ausfuehren in graphen-klasse tells only "moodle" apart, so a third word added here would run as
// arbeitsblaetter.
bool IstKlasse(std::string_view Befehl) { return Befehl == "arbeitsblaetter" || Befehl == "moodle"; }

std::string KlassenHilfe() {
  return "\n"
         "Für eine Klasse (jedes Blatt, jede Frage ein eigener Zufallsgraph):\n"
         "  arbeitsblaetter BEFEHL --anzahl K [--art ART] [--knoten N] [--kanten M]\n"
         "         [--gewichte A..B] [--startwert S] [--loesungen-am-ende] DATEI.pdf\n"
         "                     K Arbeitsblätter (1 bis 500) zu BEFEHL als PDF, jedes\n"
         "                     mit seiner Lösung dahinter oder alle Lösungen am Ende;\n"
         "                     Blatt i nimmt den Startwert S + i - 1\n"
         "  moodle BEFEHL... --anzahl K [--art ART] [--typ TYP] [--startwert S]\n"
         "         [--knoten N] [--kanten M] [--gewichte A..B] DATEI.xml\n"
         "                     K Fragen je BEFEHL als Moodle-XML mit der Zeichnung;\n"
         "                     TYP ist shortanswer, numerical, multichoice, ddmarker\n"
         "                     oder ordering, sonst der des Befehls\n";
}

}  // namespace graphen::cli
