#pragma once
// The subject correspondences: for a subject label as schools write it, the reference subject it
// belongs to. A new base gets the standard correspondences, then those of an optional dBase file
// beside the program; a subject created or converted finds (or creates) its reference subject here.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct CorrespondanceMetaMatiere {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<30> Libelle;
    ShortString<30> MetaMatiere;
    ShortString<50> LibelleLong;
};
static_assert(sizeof(CorrespondanceMetaMatiere) == 124 && offsetof(CorrespondanceMetaMatiere, Libelle) == 8 &&
              offsetof(CorrespondanceMetaMatiere, MetaMatiere) == 39 && offsetof(CorrespondanceMetaMatiere, LibelleLong) == 70);

constexpr uint32_t CM_CREER_CORRESPONDANCEMETAMATIERE_PAR_DEFAUT = 0x80670000;
constexpr uint32_t CM_CREER_CORRESPONDANCEMETAMATIERE = 0x80670100;

// The label normalisation, rule after rule: a "begins with" rule sees the result of the rules
// before it; the "contains" rules look at the label the "begins with" rules left.
struct RegleNormalisation {
    enum Genre { Debut, Contient } Quand;
    std::vector<const char*> Motifs;
    const char* Resultat;
};
const std::vector<RegleNormalisation>& ReglesNormalisationMatiere();
std::string NormaliserLibelleMatiere(const std::string& libelle);

TVL_DECLARER_UNITE(CorrespondanceMetaMatiere, CorrespondancesMetaMatiere, CorrespondanceMetaMatiereCourante)

// The default correspondences, then those of the dBase file "Matieres.dbf" (any case) of the
// program's folder (or of the folder given) when the dBase reader is there.
void CorrespondancesMetaMatiereCreerParDefaut();
void CorrespondancesMetaMatiereCreerParDefautDepuis(const std::string& dossier);
bool CreerCorrespondanceMetaMatiere(const std::string& libelle, const std::string& metaMatiere, const std::string& libelleLong);
// Normalises the label in the table buffer and searches it; True on an exact match.
bool TrouverCorrespondanceMatiere();
// AttribuerMetaMatiere, written here, is declared with the subjects (TvlMatieres.h).
bool CorrespondancesMetaMatiereConvertirApresChargement();

} // namespace tvl
