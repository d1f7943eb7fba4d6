#pragma once
// A pupil's visits to the infirmary: when he left the class, when he came back (0 until entered),
// who went with him and a comment. The table changes only through the orders of
// tables/viescolaire/TvlOrdresPassageInfirmerie.h; here are its declaration, its reads, the rules the
// orders do not check (two visits of one pupil never overlap) and what a place of the grid covers.
// "The pupil" of a routine is the one the pupils table is on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "recordstore/VerificateurNetQa.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct PassageInfirmerie {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Eleve; // record number, 0 none
    uint32_t Reserve;
    double HeureDepart;
    double HeureRetour; // 0 not entered
    uint32_t Accompagnateur; // pupil record number, 0 none
    ShortString<80> Commentaire;
};
static_assert(offsetof(PassageInfirmerie, HeureDepart) == 16 && offsetof(PassageInfirmerie, HeureRetour) == 24 &&
              offsetof(PassageInfirmerie, Accompagnateur) == 32 && offsetof(PassageInfirmerie, Commentaire) == 36 &&
              sizeof(PassageInfirmerie) == 120);

constexpr uint32_t kTaillePassageInfirmerie = 112;
constexpr uint32_t kLongueurCommentairePassage = 80;

TVL_DECLARER_UNITE(PassageInfirmerie, PassagesInfirmerie, PassageInfirmerieCourant)

// Reports and deletes a visit whose pupil no longer exists.
class TVerificateurPassageInfirmerie : public TVerificateurNetQa {
    TVL_CLASSE(TVerificateurPassageInfirmerie)
public:
    using TVerificateurNetQa::TVerificateurNetQa;
    bool VerifierArticle(TErreur*& erreur) override;
};

// 0 when the record does not exist; cursor kept.
uint32_t PassageInfirmerieIdentDe(uint32_t numero);
uint32_t PassageInfirmerieNumeroCourant();
// The pupil's visits in departure order; cursor kept.
std::vector<uint32_t> PassagesInfirmerieDeLEleve(uint32_t eleve);

using RappelPassagesInfirmerie = int (*)(void* donnees);
// Each visit made current until the callback answers non-zero, which is returned; the next visit is
// found first, so the callback may delete the current one. Cursor kept.
int PassagesInfirmerieParcourir(RappelPassagesInfirmerie rappel, void* donnees);
int EleveParcourirPassagesInfirmerie(RappelPassagesInfirmerie rappel, void* donnees);

// Two date-times less than a millisecond apart are the same instant.
bool InstantsEgaux(double a, double b);
// A visit covers the place starting at `debutPlace` (the next one at `debutSuivante`): it left
// before the last second of the place and, its return less one second, reaches its start. A visit
// without return, or of no length, is the instant of its departure.
bool PassageCouvrePlace(double depart, double retour, double debutPlace, double debutSuivante);
// Another visit of the pupil than `sauf` meets (bas, haut): it left before `haut` and ends after
// `bas`, its end being its return when later than its departure, else its departure.
bool PassageInfirmerieChevauchement(uint32_t eleve, uint32_t sauf, double bas, double haut);
// The current visit may take that departure / return without passing its return or meeting another
// visit of its pupil.
bool PassageInfirmerieDepartPossible(double ancien, double nouveau);
bool PassageInfirmerieRetourPossible(double ancien, double nouveau);

// The pupil's visits counted when they left at or after `debut` and ended by `fin`; one not back
// yet, when it left by `fin`.
uint32_t EleveCompterPassagesInfirmerie(double debut, double fin);
// A visit of the pupil covers the place: the table then on the first one.
bool EleveTrouverPassageInfirmerieAPlace(uint32_t place);
bool ElevesOntPassageInfirmerieAPlace(const LongSet& eleves, uint32_t place);
// The earliest departure and the latest return; 2^63 and 0 for none.
void PassagesInfirmerieBornes(double& premiere, double& derniere);
// The days of the current visit's departure and return (its departure when not back); False without one.
bool DatesPassageInfirmerieCourant(double& debut, double& fin);

// The pupil's course at the place of the current visit's departure, as the timetable holds it that
// week (a replacement in the place of a cancelled lesson); 0 when none.
uint32_t PassageInfirmerieCours();
// The subject of the first course planned for one of the pupil's classes, whatever the dates of his
// membership, then for one of his groups, at that place in that week; a cancellation changes
// nothing. 0 when none.
uint32_t PassageInfirmerieMatiere();

std::string PassageInfirmerieLibelle();
// The visit's length, "?" while the pupil is not back.
std::string PassageInfirmerieTexteDuree();
// The same from the departure and the return (0 not entered): " de 10h05 à 10h40", or " à 10h05"
// while not back; and the length.
std::string PassageInfirmerieTexteHoraires(double depart, double retour);
std::string PassageInfirmerieTexteDureeEntre(double depart, double retour);

} // namespace tvl
