#pragma once
// The orders of the infirmary visits (create, change the departure, the return, the companion or
// the comment, delete one, delete an array) and the routines that check a change before they build
// its order; with the visits made, found or removed at a place of the grid, what follows a change of
// the day's bounds, and the visits of a deleted pupil.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "recordstore/OrdresReseau.h"
#include "tables/OrdresTables.h"

namespace tvl {

class TTableauIndices;

#define TVL_ORDRE_PASSAGE(Nom, Base)                \
    class Nom : public Base {                       \
        TVL_CLASSE(Nom)                             \
    public:                                         \
        explicit Nom(TVierge v) : Base(v) {}        \
        TErreur* Executer() override;

// The new visit's ident is the answer, at rank 0.
TVL_ORDRE_PASSAGE(TOrdreCreerPassageInfirmerie, TOrdreReseau)
    TOrdreCreerPassageInfirmerie(uint32_t eleve, double depart);
};
TVL_ORDRE_PASSAGE(TOrdreModifierHeureDepartPInfirmerie, TOrdreReseau)
    TOrdreModifierHeureDepartPInfirmerie(uint32_t passage, double depart);
};
TVL_ORDRE_PASSAGE(TOrdreModifierHeureRetourPInfirmerie, TOrdreReseau)
    TOrdreModifierHeureRetourPInfirmerie(uint32_t passage, double retour);
};
TVL_ORDRE_PASSAGE(TOrdreModifierAccompagnateurInfirmerie, TOrdreReseau)
    TOrdreModifierAccompagnateurInfirmerie(uint32_t passage, uint32_t accompagnateur);
};
TVL_ORDRE_PASSAGE(TOrdreModifierCommentaireInfirmerie, TOrdreReseau)
    TOrdreModifierCommentaireInfirmerie(uint32_t passage, const std::string& commentaire);
};
TVL_ORDRE_PASSAGE(TOrdreSupprimerPassageInfirmerie, TOrdreReseau)
    explicit TOrdreSupprimerPassageInfirmerie(uint32_t passage);
};
TVL_ORDRE_PASSAGE(TOrdreSupprimerTableauPassageInfirmerie, TOrdreReseauTavelin)
    // The array of idents is owned by the order.
    explicit TOrdreSupprimerTableauPassageInfirmerie(TTableauIndices* idents);
    ~TOrdreSupprimerTableauPassageInfirmerie() override;

private:
    TTableauIndices* possede_ = nullptr;
};
#undef TVL_ORDRE_PASSAGE

// A visit leaving at that time, refused when it falls inside another of the pupil's; on success the
// table is on it.
bool CreerPassageInfirmerie(uint32_t eleve, double depart);
// On the current visit, each after its check.
bool ModifierHeureDepartPassageInfirmerie(double depart);
bool ModifierHeureRetourPassageInfirmerie(double retour);
bool ModifierAccompagnateurPassageInfirmerie(uint32_t accompagnateur);
bool ModifierCommentairePassageInfirmerie(const std::string& commentaire);
IssueOrdre SupprimerPassageInfirmerie();
// True when the record existed and went; cursor kept.
bool SupprimerPassageInfirmerieNumero(uint32_t numero);
// True for an empty list; cursor kept.
bool SupprimerTableauPassagesInfirmerie(const std::vector<uint32_t>& passages);
// The pupil's visits that left before `fin` and came back after `debut`.
void SupprimerPassagesInfirmerieEntre(double debut, double fin);
// A visit from the start of the first place to the end of the last, or of the pupil's course at the
// first place when the last is 0 (that place alone without a course, or when the end is refused).
bool CreerPassageInfirmerieAPlace(uint32_t eleve, uint32_t premiere, uint32_t derniere);
// When one of the pupils has a visit at the place, each pupil's first one there goes; else each
// pupil gets one.
void BasculerPassagesInfirmerieAPlace(const LongSet& eleves, uint32_t place);

// The day's bounds as the hour grid gives them now: a visit leaving before the start starts there
// (gone when back before it too); one back after the end ends there (gone when it left after it).
void PassagesInfirmerieAjusterALaGrille();
// The day now ends at `finJournee` (time of day): visits leaving at or after it go, returns after it
// come back to it.
void PassagesInfirmerieAvancerFinJournee(double finJournee);
// The mid-day moved: each visit is brought into the open half-day of its date.
void PassagesInfirmerieSuivreMiJournee(double miJournee);
// The day now starts at `nouveauDebut` (time of day): visits back at or before it on their date go,
// the others are brought within the day. With `simuler` nothing is written; True when some visit
// would go.
bool PassagesInfirmerieDecalerDebutJournee(double nouveauDebut, bool simuler);

// The grid's origin moved: dated by day and time, the visits keep their dates; those whose departure
// the grid's year no longer holds go.
void PassagesInfirmerieSuivreOrigine();

void InitialiserOrdresPassageInfirmerie();
void FinaliserOrdresPassageInfirmerie();

} // namespace tvl
