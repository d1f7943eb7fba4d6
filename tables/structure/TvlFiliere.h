#pragma once
// The streams of the school: the national statistical categories of classes, each of one kind
// (collège, lycée, vocational lycée). A new base receives the 40 standard streams; the standard
// ones and those of classes are never deleted.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Filiere {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Genre; // 0 collège, 1 lycée, 2 vocational lycée
    ShortString<80> Libelle;
    ShortString<80> Libelle2;
    uint8_t Drapeau;
};
static_assert(sizeof(Filiere) == 172 && offsetof(Filiere, Genre) == 8 && offsetof(Filiere, Libelle) == 9 &&
              offsetof(Filiere, Libelle2) == 90 && offsetof(Filiere, Drapeau) == 171);

constexpr uint32_t CM_CREER_FILIERES_PAR_DEFAUT = 0x806B0000;
constexpr uint32_t CM_CREER_FILIERE = 0x806B0100;
constexpr uint32_t CM_MODIFIER_FILIERE = 0x806B0200;
constexpr uint32_t CM_SUPPRIMER_FILIERE = 0x806B0300;
constexpr uint32_t CM_SUPPRIMER_FILIERE_DU_TABLEAU = 0x806B0301;

TVL_DECLARER_UNITE(Filiere, Filieres, FiliereCourante)

void FilieresCreerParDefaut();

bool CreerFiliere(uint8_t genre, const std::string& libelle, const std::string& libelle2);
bool ModifierFiliere(const Filiere& r);
bool FiliereEstStandard();
bool FiliereEstUtiliseeParClasse();
bool FiliereEstUtilisee();
bool FiliereEstUtiliseeParHandle(uint32_t filiere);
void SupprimerFiliere();
bool SupprimerFiliereParHandle(uint32_t filiere);
// The streams that name no record are given back in the set.
void SupprimerFilieresDuTableau(std::vector<uint32_t>& ensemble);
void FilieresPurger();
// Asks first; the set keeps the streams left because they are used.
bool SupprimerFilieresSelection(std::vector<uint32_t>& ensemble);
void LibelleGenreFiliere(uint8_t genre, std::string& texte);
void LibelleGenreFiliereCourante(std::string& texte);
void LireLibelleFiliereCourante(bool avecLibelle, std::string& texte);
void LireFiliereClasseCourante(bool avecLibelle, std::string& texte);

} // namespace tvl
