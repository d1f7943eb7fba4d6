#pragma once
// The objects of the pupil files: why a file is opened, a punishment given or a sanction decided.
// Each belongs to one of four categories, has a colour and may open a pupil file by itself for a
// punishment given for it. Announces its creations and deletions (the punishments' and sanctions'
// list criteria follow them); the tables that refer to an object say so through the ".ODO" veto.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct ObjetDossier {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Categorie; // 0 behaviour, 1 health, 2 social, 3 miscellaneous
    ShortString<40> Libelle;
    uint8_t OuvreDossier;
    uint8_t Reserve;
    uint32_t Couleur; // 0x00BBGGRR
};
static_assert(sizeof(ObjetDossier) == 56 && offsetof(ObjetDossier, Categorie) == 8 &&
              offsetof(ObjetDossier, Libelle) == 9 && offsetof(ObjetDossier, OuvreDossier) == 50 &&
              offsetof(ObjetDossier, Couleur) == 52);

constexpr uint32_t CM_CREER_OBJET_DOSSIER_PAR_DEFAUT = 0x80890000;
constexpr uint32_t CM_CREER_OBJET_DOSSIER = 0x80890100;
constexpr uint32_t CM_MODIFIER_OBJET_DOSSIER = 0x80890200;
constexpr uint32_t CM_SUPPRIMER_OBJET_DOSSIER = 0x80890300;

constexpr uint32_t kNombreObjetsDossierParDefaut = 14;

TVL_DECLARER_UNITE(ObjetDossier, ObjetsDossier, ObjetDossierCourant)

// Zeroed, white.
void ObjetDossierVider(ObjetDossier& r);
uint32_t ObjetsDossierNombre();
bool ObjetsDossierTrouverParCategorieEtLibelle(uint8_t categorie, const std::string& libelle);
// The n-th object of the category in label order (0 or 1: the first); the cursor stays there.
bool ObjetsDossierAllerAuNieme(uint32_t n, uint8_t categorie);
uint32_t ObjetsDossierCompter(uint8_t categorie);
using RappelObjetDossier = bool (*)(void* donnees);
bool ObjetsDossierParcourirCategorie(RappelObjetDossier rappel, uint8_t categorie, void* donnees);
// 0 for record number 0 or an object that does not exist.
uint8_t ObjetDossierOuvreDossier(uint32_t numero);
std::string ObjetDossierLireLibelle();
// The category's name; any other value leaves the text as it is.
void TexteCategorieObjetDossier(uint8_t categorie, std::string& texte);
// A pupil file, a punishment or a sanction has the current object (the ".ODO" veto).
bool ObjetDossierEstUtilise();
// Another base's per-table file of objects: its header slot skipped, the objects it has that the
// base lacks (same category and label) created with new idents.
void ObjetsDossierImporterFichier(FluxBase& flux);

// Counter put back and False when the category and label are taken (case ignored).
bool ObjetDossierCreer(const ObjetDossier& r);
// Only into an empty table.
void ObjetsDossierCreerParDefaut();
bool ObjetDossierModifier(const ObjetDossier& r);
// Does not ask whether the object is used: the caller does.
void ObjetDossierSupprimer();

} // namespace tvl
