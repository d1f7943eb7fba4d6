#pragma once
// What the pupil update at the end of an import of the older administrative database reads and
// changes in the base, for its screen (imports/common/FicheMAJElevesPostImportGEP.h): the pupils of
// the base the imported files no longer hold, in name order; the new pupils put in the extraction;
// the pupils marked for deletion deleted, or archived when the multi-year history holds records of
// theirs, never one with school data.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"

namespace tvl {

// A pupil the import created, as its staging row gives him.
struct NouvelEleveGEP {
    std::string Nom;    // 25 characters
    std::string Prenom; // 25 characters
    double DateNaissance = 0;
};

// A pupil of the base the imported files no longer hold.
struct AncienEleveGEP {
    uint32_t Eleve = 0; // record number
    uint32_t Ident = 0;
    std::string Nom, Prenom;
    bool ADesDonnees = false; // marks, absences and the other data that forbid a deletion
};

// The pupils whose Ident is in the set and who still exist, in the order of the pupils' index by
// name, first name and birth date.
std::vector<AncienEleveGEP> LireElevesHorsGEP(const LongSet& elevesHorsGEP);
// The extraction becomes exactly the pupils of the base with a new pupil's name, first name and
// birth date; a row without an exact match adds nobody. The number extracted.
uint32_t ExtraireNouveauxElevesGEP(const std::vector<NouvelEleveGEP>& nouveaux);
// Each pupil (record number) leaves the set; those with school data stay in the base and come
// back, the others are deleted or archived.
std::vector<uint32_t> SupprimerElevesHorsGEP(const std::vector<uint32_t>& eleves, LongSet& elevesHorsGEP);

} // namespace tvl
