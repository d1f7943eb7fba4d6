#pragma once
// The families of teachers, classes or pupils, their sub-families and the links that place one
// element in one sub-family of a family. Families change directly; sub-families and links only
// through orders, so that a client's change runs where the base lives.
#include <cstdint>
#include <string>

#include "recordstore/VerificateurNetQa.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

class TTableauIndices;

// Kinds of family: the table of their elements.
constexpr uint8_t kFamilleProfesseurs = 1, kFamilleClasses = 2, kFamilleEleves = 3;

struct Famille {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<16> Nom;
    uint8_t Genre;
};
static_assert(sizeof(Famille) == 28 && offsetof(Famille, Nom) == 8 && offsetof(Famille, Genre) == 25);

struct SousFamille {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Famille; // record number of its family, 0: unknown
    ShortString<16> Nom;
    uint8_t Remplissage[3];
};
static_assert(sizeof(SousFamille) == 32 && offsetof(SousFamille, Famille) == 8 && offsetof(SousFamille, Nom) == 12);

struct RelationFamille {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Element;     // record number in the table of the family's kind
    uint32_t Famille;     // record number of the family
    uint32_t SousFamille; // record number of the sub-family
};
static_assert(sizeof(RelationFamille) == 20 && offsetof(RelationFamille, Element) == 8 &&
              offsetof(RelationFamille, SousFamille) == 16);

constexpr uint32_t CM_CREER_FAMILLE = 0x800D0100;
constexpr uint32_t CM_MODIFIER_NOM_FAMILLE = 0x800D0201;
constexpr uint32_t CM_SUPPRIMER_FAMILLE = 0x800D0300;

// The default family every family of a converted old base becomes (as a sub-family of it).
constexpr const char* kNomFamilleParDefaut = "Famille Tavelin8";

class TVerificateurSousFamille : public TVerificateurNetQa {
    TVL_CLASSE(TVerificateurSousFamille)
public:
    using TVerificateurNetQa::TVerificateurNetQa;
    bool VerifierArticle(TErreur*& erreur) override;
};

class TVerificateurRelationFamille : public TVerificateurNetQa {
    TVL_CLASSE(TVerificateurRelationFamille)
public:
    using TVerificateurNetQa::TVerificateurNetQa;
    bool VerifierArticle(TErreur*& erreur) override;
};

TUniteTable& UniteSousFamilles();
TUniteTable& UniteRelationsFamille();
DescriptionTable DescriptionSousFamilles();
DescriptionTable DescriptionRelationsFamille();
TVL_DECLARER_UNITE(Famille, Familles, FamilleCourante)
SousFamille& SousFamilleCourante();
TVL_UNITE_DU_RECORD(SousFamille, UniteSousFamilles)
RelationFamille& RelationFamilleCourante();
TVL_UNITE_DU_RECORD(RelationFamille, UniteRelationsFamille)
TVL_DECLARER_FAMILLE(SousFamilles)
TVL_DECLARER_FAMILLE(RelationsFamille)
TVerificateurSousFamille* VerificateurSousFamilles();
TVerificateurRelationFamille* VerificateurRelationsFamille();

using RappelFamille = bool (*)(void* donnees);

// Families.
bool FamilleCreer(uint8_t genre, const std::string& nom);
bool FamilleRenommer(const std::string& nom);
void FamilleSupprimer();
bool FamilleTrouverParIdent(uint32_t ident);
bool FamilleTrouverParNom(uint8_t genre, const std::string& nom);
uint32_t FamilleLireIdent(uint32_t famille);
std::string FamilleLireNom(uint32_t famille);
std::string FamilleCouranteLireNom();
uint8_t FamilleLireType(uint32_t famille);
bool FamilleExiste(uint32_t famille);
bool FamilleContientElements(uint32_t famille);
bool FamilleCouranteContientElements();
bool FamilleEstUtilisee();
bool FamillesParcourir(uint8_t genre, RappelFamille action, void* donnees);
bool FamillesProfesseursParcourir(RappelFamille action, void* donnees);
uint32_t CompterFamilles(uint8_t genre);
uint32_t FamilleRang(uint32_t famille);
bool FamilleAllerAuRang(uint32_t rang, uint8_t genre);

// Sub-families.
bool SousFamilleCreer(uint32_t famille, const std::string& nom);
bool SousFamilleRenommer(const std::string& nom);
// True when the sub-family was deleted.
bool SousFamilleSupprimer();
bool SousFamillesSupprimerTableau(const TTableauIndices* sousFamilles);
void SousFamillesSupprimerDeFamilleCourante();
bool SousFamilleTrouverParIdent(uint32_t ident);
bool SousFamilleTrouverParNom(uint32_t famille, const std::string& nom);
uint32_t SousFamilleLireIdent(uint32_t sousFamille);
uint32_t SousFamilleLireFamille(uint32_t sousFamille);
uint8_t SousFamilleLireTypeFamille(uint32_t sousFamille);
std::string SousFamilleLireNom(uint32_t sousFamille);
std::string SousFamilleCouranteLireNom();
std::string SousFamilleCouranteLireNomFamille();
bool SousFamilleExiste(uint32_t sousFamille);
bool SousFamilleAllerAuRang(uint32_t rang, uint32_t famille);
bool FamilleParcourirSousFamilles(uint32_t famille, RappelFamille action, void* donnees);
bool FamilleCouranteParcourirSousFamilles(RappelFamille action, void* donnees);
uint32_t CompterSousFamilles();
uint32_t FamilleCompterSousFamilles(uint32_t famille);
uint32_t MaxSousFamillesParFamille(uint8_t genre);
bool SousFamilleCouranteContientElements();
bool SousFamilleContientElements(uint32_t sousFamille);
bool SousFamilleEstUtilisee();
// The teachers linked to the current sub-family, by ascending record number, those kept only for
// history left out; the action is called with the teachers table current.
bool SousFamilleParcourirProfesseurs(RappelFamille action, void* donnees);

// Family links.
bool RelationFamilleCreer(uint32_t sousFamille, uint32_t element);
bool RelationFamilleSupprimer();
bool RelationsFamilleSupprimerTableau(const TTableauIndices* liens);
bool RelationFamilleTrouverParIdent(uint32_t ident);
uint32_t RelationFamilleLireIdent(uint32_t lien);
bool RelationFamilleTrouver(uint32_t famille, uint32_t element);
bool FamilleParcourirRelations(uint32_t famille, RappelFamille action, void* donnees);
bool FamilleCouranteParcourirRelations(RappelFamille action, void* donnees);
bool SousFamilleParcourirRelations(uint32_t sousFamille, RappelFamille action, void* donnees);
bool SousFamilleCouranteParcourirRelations(RappelFamille action, void* donnees);
bool ElementParcourirRelationsFamille(uint8_t genre, RappelFamille action, void* donnees);
uint32_t NumeroElementFamille(uint8_t genre, uint32_t ident);
uint32_t IdentElementFamille(uint8_t genre, uint32_t element);
std::string RelationFamilleLireNomSousFamille();
std::string RelationFamilleLireNomElement();

} // namespace tvl
