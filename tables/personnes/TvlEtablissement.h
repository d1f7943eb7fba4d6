#pragma once
// The other schools that pupils come from or went to: each pupil refers to his last establishment
// and to those of his previous-year and current-year situations, the multi-year history too.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Etablissement {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<8> Code;
    ShortString<6> Sigle;
    ShortString<30> Nom;
    ShortString<30> Lieu;
    uint8_t Remplissage[2];
};
static_assert(sizeof(Etablissement) == 88 && offsetof(Etablissement, Code) == 8 && offsetof(Etablissement, Sigle) == 17 &&
              offsetof(Etablissement, Nom) == 24 && offsetof(Etablissement, Lieu) == 55);

constexpr uint32_t CM_CREER_ETABLISSEMENT = 0x801F0100;
constexpr uint32_t CM_MODIFIER_CODE_ETABLISSEMENT = 0x801F0201;
constexpr uint32_t CM_MODIFIER_SIGLE_ETABLISSEMENT = 0x801F0202;
constexpr uint32_t CM_MODIFIER_NOM_ETABLISSEMENT = 0x801F0203;
constexpr uint32_t CM_MODIFIER_LIEU_ETABLISSEMENT = 0x801F0204;
constexpr uint32_t CM_SUPPRIMER_ETABLISSEMENT = 0x801F0300;

// The kinds of the establishments' count (record events of ".ETA"): any of a pupil's three
// references, with what clears them before an establishment goes (each pupil rewritten whole); a
// pupil's last establishment alone (0: some pupil has none); the multi-year history's (".HIS").
constexpr int kEtablissementEleves = 0;
constexpr int kDernierEtablissementEleves = 1;
constexpr int kEtablissementHistorique = 2;

TVL_DECLARER_UNITE(Etablissement, Etablissements, EtablissementCourant)

bool CreerEtablissement(const std::string& code, const std::string& sigle, const std::string& nom,
                        const std::string& lieu);
bool ModifierCodeEtablissement(const std::string& code);
bool ModifierSigleEtablissement(const std::string& sigle);
bool ModifierNomEtablissement(const std::string& nom);
bool ModifierLieuEtablissement(const std::string& lieu);
void SupprimerEtablissement();
bool EtablissementEstUtilise();
void EtablissementsPurger();
// After a base is opened: the purge, while an old layout is converted.
void EtablissementsApresChargement();
bool EtablissementsTrouverParCode(const std::string& code);
bool EtablissementEstDernierDUnEleve(uint32_t etablissement);
uint32_t PremierEtablissementUtiliseDuTableau(const std::vector<uint32_t>& liste, bool& trouve);
uint32_t EtablissementsCompterUtilises();
uint32_t EtablissementsDuTableauCompterUtilises(const std::vector<uint32_t>& liste);
void FormaterNomEtablissementCourant(bool avecCode, std::string& texte);
using RappelEtablissement = bool (*)(void* donnees);
bool EtablissementsParcourir(RappelEtablissement rappel, void* donnees);

} // namespace tvl
