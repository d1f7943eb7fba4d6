#pragma once
// The parties that can take part in an event of a pupil file ("L'élève", "Un professeur"...).
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct ActeurDossier {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<40> Nom;
    uint8_t Reserve[3];
};
static_assert(sizeof(ActeurDossier) == 52 && offsetof(ActeurDossier, Nom) == 8);

constexpr uint32_t CM_CREER_ACTEUR_DOSSIER_PAR_DEFAUT = 0x80850000;
constexpr uint32_t CM_CREER_ACTEUR_DOSSIER = 0x80850100;
constexpr uint32_t CM_MODIFIER_ACTEUR_DOSSIER = 0x80850200;
constexpr uint32_t CM_MODIFIER_NOM_ACTEUR_DOSSIER = 0x80850201;
constexpr uint32_t CM_SUPPRIMER_ACTEUR_DOSSIER = 0x80850300;
constexpr uint32_t CM_SUPPRIMER_TOUS_ACTEUR_DOSSIER = 0x80850301;

TUniteTable& UniteActeursDossier();
DescriptionTable DescriptionActeursDossier();
ActeurDossier& ActeurDossierCourant();
TVL_UNITE_DU_RECORD(ActeurDossier, UniteActeursDossier)

void ActeursDossierInitialiserEnregistrement(ActeurDossier& r);
void CreerActeursDossierParDefaut();
void ActeursDossierLibererTable();
void ActeursDossierDefinirTable();
void ActeursDossierSauverPosition();
void ActeursDossierRestaurerPosition();
bool ActeursDossierTrouverParCleFichier(uint32_t cle);
void ActeursDossierDeclarerTable();
uint32_t ActeursDossierCompter();
uint32_t ActeursDossierTailleSurDisque(uint32_t nombre);
void ActeursDossierCharger(FluxBase& flux, uint32_t nombre);
void ActeursDossierEnregistrer(FluxBase& flux, const std::vector<uint32_t>* idents);
void ActeursDossierAjusterDernierIdent();
bool ActeursDossierTrouverParIdent(uint32_t ident);
bool ActeursDossierTrouverParNom(const std::string& nom);
bool ActeurDossierEstUtilise();
bool CreerActeurDossier(const ActeurDossier& r);
bool ModifierActeurDossier(const ActeurDossier& r);
void SupprimerActeurDossier();

void InitialiserActeursDossier();
void FinaliserActeursDossier();

} // namespace tvl
