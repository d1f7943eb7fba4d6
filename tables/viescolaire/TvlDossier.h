#pragma once
// The pupil files: one school-life case of a pupil (a date, a category, an object, the staff member
// in charge, the place, a victim and a witness, a comment), whose events are its elements
// (tables/viescolaire/TvlElementDossier.h). Every sanction sits in one; a punishment gets one when its object
// opens a file. Deleting a file takes the punishment, sanction or communication it alone held.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Dossier {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Categorie; // 0 behaviour, 1 health, 2 social, 3 miscellaneous
    uint8_t Reserve1[3];
    uint32_t Eleve;
    uint32_t Objet;   // ".ODO"
    uint32_t Agent;   // staff member in charge
    uint32_t Lieu;    // ".LDO"
    uint32_t Victime; // pupil-file actor
    uint32_t Temoin;
    uint32_t Reserve2;
    double Date;
    ShortString<255> Commentaire;
    uint8_t Deplie;
    uint8_t Web;
    uint8_t Extrait; // never stored: 1 for every file created or read
    uint8_t Reserve3[5];
};
static_assert(sizeof(Dossier) == 312 && offsetof(Dossier, Eleve) == 12 && offsetof(Dossier, Date) == 40 &&
              offsetof(Dossier, Commentaire) == 48 && offsetof(Dossier, Deplie) == 304 && offsetof(Dossier, Web) == 305 &&
              offsetof(Dossier, Extrait) == 306);

constexpr uint32_t CM_CREER_DOSSIER = 0x80880100;
constexpr uint32_t CM_MODIFIER_DOSSIER = 0x80880200;
constexpr uint32_t CM_MODIFIER_OBJETDOSSIER_DOSSIER = 0x80880201;
constexpr uint32_t CM_MODIFIER_WEB_DOSSIER = 0x80880202;
constexpr uint32_t CM_SUPPRIMER_DOSSIER = 0x80880300;

TVL_DECLARER_UNITE(Dossier, Dossiers, DossierCourant)

// Zeroed, expanded and extracted.
void DossierVider(Dossier& r);
uint32_t DossiersNombre();
// The web flag of the file holding that record's element of that kind; 0 when none.
uint8_t DossierWebDeLElement(uint32_t numero, uint8_t genre);

bool DossierCreer(const Dossier& r);
// Every field but the file key and ident.
bool DossierModifier(const Dossier& r);
// The file of that record number, cursor kept.
bool DossierModifierDe(uint32_t dossier, const Dossier& r);
// The object must exist or be 0: otherwise nothing changes and False.
bool DossierModifierObjet(uint32_t objet);
bool DossierModifierWeb(uint8_t web, bool propager);
// In memory only: no command, no journal, the base left unmarked.
bool DossierModifierExtrait(uint8_t extrait);
bool DossierModifierWebDe(uint32_t dossier, uint8_t web, bool propager);
void DossiersModifierWebDeLElement(uint32_t numero, uint8_t genre, uint8_t web);
// The current punishment's (sanction's) file, with its element: False when the file was refused.
bool DossierCreerPourPunition();
bool DossierCreerPourSanction(uint32_t objet);
void DossiersRemplacerObjetPunition(uint32_t ancien, uint32_t nouveau);
void DossiersRemplacerObjetSanction(uint32_t ancien, uint32_t nouveau);
void DossierSupprimer();
bool DossiersSupprimerParNumero(uint32_t numero);
void EleveSupprimerDossiers(uint32_t eleve);

// The pupil's files in (pupil, date) order, cursor kept.
std::vector<uint32_t> DossiersDeLEleve(uint32_t eleve);

using RappelDossier = bool (*)(void* donnees);
bool DossiersParcourir(RappelDossier rappel, void* donnees);
bool EleveParcourirDossiers(uint32_t eleve, RappelDossier rappel, void* donnees);
bool EleveParcourirDossiersCategorie(uint32_t eleve, RappelDossier rappel, uint8_t categorie, void* donnees);
bool ObjetDossierParcourirDossiers(uint32_t objet, RappelDossier rappel, void* donnees);
bool AgentParcourirDossiers(uint32_t agent, RappelDossier rappel, void* donnees);

// The conversions of files read from older bases (expanded and web flags, extraction, the repair of
// punishments filed several times).
void DossiersTraiterApresChargement();

} // namespace tvl
