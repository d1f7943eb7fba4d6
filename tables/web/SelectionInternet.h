#pragma once
// The temporary table behind the audience chooser of a web item (an information item or an agenda
// event): one row per level, class, group and teacher, with the blocks "Groupes" and "Professeurs".
// It lives from the first opening until the selection is applied or dropped, so the chooser may be
// opened for the classes, then for the teachers, on the same choices. Screens read its rows as
// values and change them through the routines below.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"

namespace tvl {

// Row kinds.
constexpr uint32_t kSelectionNiveau = 1, kSelectionClasse = 3, kSelectionBlocGroupes = 4, kSelectionGroupe = 5,
                   kSelectionBlocProfesseurs = 6, kSelectionProfesseur = 7;
// Parent keys of the blocks; compared unsigned, they come after every level.
constexpr int32_t kParentGroupes = -2, kParentProfesseurs = -1;
// States.
constexpr uint8_t kSelectionDecochee = 0, kSelectionPartielle = 1, kSelectionCochee = 2;
// What the item is.
constexpr uint8_t kElementInformation = 0, kElementEvenement = 1;
// What the chooser shows.
constexpr uint8_t kChoixClassesGroupes = 1, kChoixProfesseurs = 2;

struct LigneSelectionInternet {
    int32_t CleParent; // a level's position in the levels' name order, or a block's key
    ShortString<200> NomNiveau;
    ShortString<200> NomAffiche;
    uint8_t Remplissage[2];
    uint32_t Genre;
    uint32_t Enregistrement; // the class, group or teacher
    uint32_t LienExistant;   // the item's current link record to it, 0 for none
    uint8_t Present;
    uint8_t Affiche;
    uint8_t Etat;
    uint8_t EtatPrecedent;
    uint8_t EtatOuverture;
    uint8_t ADesReponses;
    uint8_t Fin[2];
};
static_assert(sizeof(LigneSelectionInternet) == 428 && offsetof(LigneSelectionInternet, Genre) == 408 &&
              offsetof(LigneSelectionInternet, Present) == 420);

inline bool EstBlocSelectionInternet(uint32_t genre) {
    return genre == kSelectionNiveau || genre == kSelectionBlocGroupes || genre == kSelectionBlocProfesseurs;
}

bool TableSelectionInternetExiste();
// Creates and fills the table for that item (0 for a new one) when it does not exist; an existing
// table is kept as it stands.
void TableSelectionInternetPreparer(uint8_t genreElement, uint32_t element);
void TableSelectionInternetLiberer();
// The rows shown for the chooser: levels and the groups block for the classes, teachers for the
// teachers; everything else hidden.
void TableSelectionInternetMontrer(uint8_t genreSelection);
// The shown rows in display order.
std::vector<LigneSelectionInternet> TableSelectionInternetLignesAffichees();
uint32_t TableSelectionInternetNombreAffichees();
// Every row in the unique order (level name, kind, shown name).
std::vector<LigneSelectionInternet> TableSelectionInternetLignes();
// On the shown row at that position (from 1): a row toggled; a block's children shown or hidden.
void TableSelectionInternetBasculer(uint32_t position);
void TableSelectionInternetDeplier(uint32_t position);
// Every row of the chooser's kinds ticked or unticked.
void TableSelectionInternetCocherTout(uint8_t genreSelection, bool cocher);
// Some row with answers, ticked at opening, is unticked now.
bool TableSelectionInternetReponsesPerdues();
// The current states become those of the opening (validated), or the opening's come back (cancelled);
// then the levels and the groups block are shown, the rest hidden.
void TableSelectionInternetValider();
void TableSelectionInternetAnnuler();
// Ticked rows of that kind.
uint32_t TableSelectionInternetNombreCochees(uint32_t genre);
// The differences written as link creations and deletions for the item (nothing for 0), then the
// table freed.
void TableSelectionInternetAppliquer(uint32_t element);

} // namespace tvl
