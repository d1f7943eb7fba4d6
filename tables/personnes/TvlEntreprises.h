#pragma once
// The companies that take pupils for internships: name, four address lines, postcode, town and
// country. Pupils and internship masters refer to a company by record number. The address lines
// and the country change through orders; the name, postcode and town directly.
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Entreprise {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<50> RaisonSociale;
    ShortString<32> Adresse[4];
    ShortString<10> CodePostal;
    ShortString<30> Ville;
    uint8_t Remplissage[3];
    uint32_t Pays; // country number, 0: none
};
static_assert(sizeof(Entreprise) == 240 && offsetof(Entreprise, RaisonSociale) == 8 && offsetof(Entreprise, Adresse) == 59 &&
              offsetof(Entreprise, CodePostal) == 191 && offsetof(Entreprise, Ville) == 202 &&
              offsetof(Entreprise, Pays) == 236);

constexpr uint32_t CM_CREER_ENTREPRISES_PAR_DEFAUT = 0x80270000;
constexpr uint32_t CM_CREER_ENTREPRISE = 0x80270100;
constexpr uint32_t CM_MODIFIER_ENTREPRISE = 0x80270200;
constexpr uint32_t CM_MODIFIER_NOM_ENTREPRISE = 0x80270201;
constexpr uint32_t CM_MODIFIER_RAISON_SOCIALE_ENTREPRISE = 0x80270202;
constexpr uint32_t CM_MODIFIER_CODE_POSTAL_ENTREPRISE = 0x80270205;
constexpr uint32_t CM_MODIFIER_VILLE_ENTREPRISE = 0x80270206;
constexpr uint32_t CM_SUPPRIMER_ENTREPRISE = 0x80270300;
constexpr uint32_t CM_SUPPRIMER_TOUTES_ENTREPRISES = 0x80270301;

TVL_DECLARER_UNITE(Entreprise, Entreprises, EntrepriseCourante)

// The two address parts of an old record as four lines of at most 32 characters, cut at spaces.
void DecouperAncienneAdresse(const std::string& partie1, const std::string& partie2, std::string lignes[4]);

bool EntreprisesTrouverParRaisonSociale(const std::string& nom);
bool AllerAEntrepriseEleveCourant();
uint32_t EntrepriseIdentDeNumero(uint32_t entreprise);

bool CreerEntreprise(const std::string& nom);
bool ModifierEntreprise(const Entreprise& image);
bool ModifierRaisonSocialeEntreprise(const std::string& nom);
bool ModifierCodePostalEntreprise(const std::string& codePostal);
bool ModifierVilleEntreprise(const std::string& ville);
// Lines 1 to 4, through their orders.
bool ModifierAdresseEntreprise(int ligne, const std::string& texte);
bool ModifierAdresse1Entreprise(const std::string& texte);
bool ModifierAdresse2Entreprise(const std::string& texte);
bool ModifierAdresse3Entreprise(const std::string& texte);
bool ModifierAdresse4Entreprise(const std::string& texte);
void SupprimerEntrepriseCourante();
bool SupprimerEntreprise(uint32_t entreprise);
void SupprimerEntreprisesDuTableau(const LongSet& entreprises);
void SupprimerEntreprisesNonUtilisees();

using RappelEntreprise = bool (*)(void* donnees);
bool EntreprisesParcourir(RappelEntreprise action, void* donnees);
bool EntrepriseParcourirEleves(RappelEntreprise action, void* donnees);
bool EntrepriseEstNonUtilisee();
bool ExisteEntrepriseNonUtilisee();

std::string RecupererRaisonSocialeEntreprise();
std::string RecupererAdresseEntreprise(int ligne);
std::string RecupererAdresse1Entreprise();
std::string RecupererAdresse2Entreprise();
std::string RecupererAdresse3Entreprise();
std::string RecupererAdresse4Entreprise();
std::string RecupererCodePostalEntreprise();
std::string RecupererVilleEntreprise();
std::string RecupererRaisonSocialeEntrepriseDe(uint32_t entreprise);
// The company name of the current pupil; empty without one.
void LireEntrepriseEleveCourant(std::string& texte);
std::string RecupererAdresse1EntrepriseDe(uint32_t entreprise);
std::string RecupererAdresse2EntrepriseDe(uint32_t entreprise);
std::string RecupererAdresse3EntrepriseDe(uint32_t entreprise);
std::string RecupererAdresse4EntrepriseDe(uint32_t entreprise);
std::string RecupererCodePostalEntrepriseDe(uint32_t entreprise);
std::string RecupererVilleEntrepriseDe(uint32_t entreprise);

// The companies' orders (TvlOrdresEntreprise.cpp, with the address lines' change that sends them),
// declared here so that the table that starts them need not include them.
void InitialiserOrdresEntreprise();

} // namespace tvl
