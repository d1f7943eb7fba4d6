#pragma once
// The national exam's ways in from the menus: the ministry's file written from the exchanges menu,
// the automatic A2 level and opinion and the simulations from the marks menu, and the exam
// information of the final-year pupils selected in the pupils' list from the pupils' menu (the
// others selected with them are left out; a selection without one greys the entries). Each command is
// greyed while the user's rights refuse it, and its routine asks them again, so that a call that
// does not come through the menu is refused with its message and changes nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"

namespace tvl {

inline constexpr char kMenuNotes[] = "MenuNotes";
inline constexpr char kMenuElevesBrevet[] = "MenuEleves/MenuElevesBrevet";

// What the pupils' menu sets on the selected pupils.
enum class InfoBrevet : uint8_t { MatiereA2, EvaluationA2, EvaluationB2I, Avis };

// The classes of level "3EME", in the classes' order; none without that level.
std::vector<uint32_t> ClassesDeTroisieme();

// Each True when it ran to its end (the file written, the values applied); refused by the rights,
// it shows "EcnCommandesBrevetRefus" and answers False.
bool ExporterNotanetDepuisMenu();
bool AffecterBrevetAutomatiquementDepuisMenu(uint8_t mode);
bool AffecterInfoBrevetElevesSelectionnes(InfoBrevet info, uint8_t valeur);
bool OuvrirSimulationsDepuisMenu();

// The window that hosts the simulations opened from the menu; nullptr while closed.
vcl::TForm* FicheSimulations();
void FermerFicheSimulations();

void InitialiserCommandesBrevet();
void FinaliserCommandesBrevet();

} // namespace tvl
