#pragma once
// The receiving establishments, the schools a pupil may go to next: a code and a name (two may
// share both), a department, a town and a zone.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct EtablissementAccueil {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<8> Code;
    ShortString<30> Nom;
    ShortString<2> Departement;
    ShortString<20> Ville;
    uint32_t Zone; // record number, 0: none
};
static_assert(sizeof(EtablissementAccueil) == 76 && offsetof(EtablissementAccueil, Zone) == 72);

constexpr uint32_t kTailleEtablissementAccueilDisque = 72;
constexpr uint32_t CM_CREER_ETABLISSEMENTACCUEIL = 0x80540100;
constexpr uint32_t CM_MODIFIER_ETABLISSEMENTACCUEIL = 0x80540200;
constexpr uint32_t CM_SUPPRIMER_ETABLISSEMENTACCUEIL = 0x80540300;

TVL_DECLARER_UNITE(EtablissementAccueil, EtablissementsAccueil, EtablissementAccueilCourant)

using RappelEtablissementAccueil = bool (*)(void* donnees);

// Zone 0; strings cut to their capacities.
bool EtablissementsAccueilCreer(const std::string& code, const std::string& nom, const std::string& departement,
                                const std::string& ville);
bool EtablissementsAccueilModifier(const EtablissementAccueil& r);
// The first establishment of exactly that code and name (case counts), past the case-variants the
// index puts before it; the table stays on it.
bool EtablissementsAccueilTrouverCodeNom(const std::string& code, const std::string& nom);
// The same for the code alone, whatever the name.
bool EtablissementsAccueilTrouverCode(const std::string& code);
bool EtablissementsAccueilParcourir(RappelEtablissementAccueil rappel, void* donnees);
// A pupil's guidance wish names the current establishment.
bool EtablissementsAccueilEstUtilise();
// A receiving establishment has the current zone.
bool ZonesEstUtilisee();

} // namespace tvl
