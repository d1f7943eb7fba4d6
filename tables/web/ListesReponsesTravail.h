#pragma once
// The working copies behind the answer lists editor: every answer list and its choices copied from
// the tables, edited here, and written back as differences when the user validates. A list that an
// item other than the edited one uses is copied as not modifiable and refuses every change. Screens
// read the rows as values by their numbers (tables/LignesTravail.h) and change them through the
// routines below.
//
// The differences are written against what the copies were built from, inside one update bracket
// once the other stations' changes are in: a list or choice made, renamed or reordered on another
// station since is kept, a record whose number now holds another list or choice is left alone, and
// a list that another item has taken since is not changed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/LignesTravail.h"
#include "tables/ShortString.h"

namespace tvl {

// The longest name typed, of which the list keeps its 20 first characters; the longest choice typed.
constexpr int kSaisieNomListeReponses = 25, kSaisieChoixListeReponses = 25;

struct ListeReponsesTravail {
    ShortString<20> Nom;
    uint8_t Modifiable;
    uint8_t Multiple;
    uint8_t MultipleOrigine; // the flag the copy was built with
    uint32_t Origine;        // the list's record, 0 for a list made here
    uint32_t IdentOrigine;
    ShortString<20> NomOrigine;
    uint8_t Remplissage[3];
};
static_assert(sizeof(ListeReponsesTravail) == 56 && offsetof(ListeReponsesTravail, Origine) == 24);

struct ChoixReponseTravail {
    uint32_t Liste; // the working list's row
    ShortString<30> Libelle;
    uint8_t Modifiable;
    int32_t Rang; // 1 .. n in its list
    uint32_t Origine; // the choice's record, 0 for a choice made here
    uint32_t IdentOrigine;
    int32_t RangOrigine;
    ShortString<30> LibelleOrigine;
    uint8_t Remplissage;
};
static_assert(sizeof(ChoixReponseTravail) == 84 && offsetof(ChoixReponseTravail, Rang) == 36);

using LigneListeReponses = LigneTravail<ListeReponsesTravail>;
using LigneChoixReponse = LigneTravail<ChoixReponseTravail>;

// What a change of the copies came to.
enum class EditionListesReponses : uint8_t {
    Faite,
    NomPris,       // another list (another choice of the list) holds that name, whatever its case
    NonModifiable, // another item uses the list
    Inchangee,     // nothing to do: the same name, the first or last choice, a copy's name taken
    Absente,       // no such row
};

// Builds the copies from the tables for that item (a record of the items table, 0 none), replacing
// any copies held; the working list of the item's answer list, 0 when it has none.
uint32_t ListesReponsesTravailConstruire(uint32_t infoDiverse);
void ListesReponsesTravailLiberer();
bool ListesReponsesTravailExiste();
// The working list of that answer list (record of the lists table), 0 when none.
uint32_t ListesReponsesTravailDeEnumere(uint32_t enumere);

// The lists by name; the choices of one list by rank.
std::vector<LigneListeReponses> ListesReponsesTravailListes();
std::vector<LigneChoixReponse> ListesReponsesTravailChoix(uint32_t liste);
bool ListesReponsesTravailLireListe(uint32_t liste, ListeReponsesTravail& ligne);

// Lists: names cut to 20 characters. A list made here is modifiable, single choice, with no choice;
// its row goes to `liste`. A deleted list takes its choices.
EditionListesReponses ListesReponsesTravailCreerListe(const std::string& nom, uint32_t& liste);
EditionListesReponses ListesReponsesTravailRenommerListe(uint32_t liste, const std::string& nom);
EditionListesReponses ListesReponsesTravailSupprimerListe(uint32_t liste);
EditionListesReponses ListesReponsesTravailModifierMultiple(uint32_t liste, bool multiple);
// "Copie de " and the list's name, cut to 20 characters, with the same flag and copies of its
// choices; its row goes to `copie`. Inchangee when that name is taken.
EditionListesReponses ListesReponsesTravailDupliquer(uint32_t liste, uint32_t& copie);

// Choices: labels cut to 30 characters. A new one goes last; a deleted one moves the later ones up
// one rank; Monter and Descendre exchange the choice's rank with the previous or next one.
EditionListesReponses ListesReponsesTravailCreerChoix(uint32_t liste, const std::string& libelle, uint32_t& choix);
EditionListesReponses ListesReponsesTravailRenommerChoix(uint32_t choix, const std::string& libelle);
EditionListesReponses ListesReponsesTravailSupprimerChoix(uint32_t choix);
EditionListesReponses ListesReponsesTravailMonterChoix(uint32_t choix);
EditionListesReponses ListesReponsesTravailDescendreChoix(uint32_t choix);

// What the validation left undone, each by the working list's name.
struct RefusValidationListesReponses {
    std::vector<std::string> UtiliseesAilleurs; // taken by another item since the copies were built
    std::vector<std::string> NomsPris;          // the name now held by another list of the base
};

// Writes the differences, in this order: the choices deleted here, the lists deleted here, the
// lists made here with their choices, the choices made here in the other lists, the lists' names
// and flags changed here, the choices' ranks and labels changed here. Answers the record of the
// answer list that the working list `choisie` became, 0 when it is none now; the copies are kept.
uint32_t ListesReponsesTravailValider(uint32_t choisie, RefusValidationListesReponses& refus);
// The items table on the item the copies were built for; False, the cursor left, when it is gone.
bool ListesReponsesTravailPositionnerItem();

} // namespace tvl
