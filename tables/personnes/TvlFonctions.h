/*
 * Declares the record of a staff function, its command codes and the operations on it. Renaming,
 * deleting and the tests FonctionEstFixe and FonctionEstUtilisee take no record argument: they
 * concern the function the table currently stands on, the one FonctionCourante gives. A caller
 * therefore finds a record first, by ident, name or file key, and acts on it afterwards, while
 * NomFonctionDe and FonctionExiste take a number instead.
 */
#pragma once
// The functions a member of the staff can hold. The teacher and inspector functions are fixed:
// they cannot be renamed or deleted and sort after the others in the fixed-last order.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Fonction {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<30> Nom;
    uint8_t Modifiable;
};
// The name takes 31 bytes, a length byte and 30 characters, so it runs from 8 to 38 and the mark
// falls at 39: the 40 bytes hold no padding.
static_assert(sizeof(Fonction) == 40 && offsetof(Fonction, Nom) == 8 && offsetof(Fonction, Modifiable) == 39);

// The four codes share their upper half, 0x805F; the byte after it tells the operation: 00 for the
// defaults, 01 creation, 02 renaming, 03 deletion.
constexpr uint32_t CM_CREER_FONCTIONS_PAR_DEFAUT = 0x805F0000;
constexpr uint32_t CM_CREER_FONCTION = 0x805F0100;
constexpr uint32_t CM_MODIFIER_NOM_FONCTION = 0x805F0200;
constexpr uint32_t CM_SUPPRIMER_FONCTION = 0x805F0300;

TUniteTable& UniteFonctions();
DescriptionTable DescriptionFonctions();
Fonction& FonctionCourante();
TVL_UNITE_DU_RECORD(Fonction, UniteFonctions)

void FonctionsInitialiserEnregistrement(Fonction& r);
void CreerFonctionsParDefaut();
void FonctionsLibererTable();
void FonctionsDefinirTable();
void FonctionsSauverPosition();
void FonctionsRestaurerPosition();
bool FonctionsTrouverParCleFichier(uint32_t cle);
void FonctionsDeclarerTable();
uint32_t FonctionsCompter();
uint32_t FonctionsTailleSurDisque(uint32_t nombre);
void FonctionsCharger(FluxBase& flux, uint32_t nombre);
void FonctionsEnregistrer(FluxBase& flux, const std::vector<uint32_t>* idents);
void FonctionsAjusterDernierIdent();
bool FonctionsTrouverParIdent(uint32_t ident);

bool CreerFonction(const std::string& nom, bool modifiable);
bool ModifierNomFonction(const std::string& nom);
void SupprimerFonction();
bool FonctionEstFixe();
bool FonctionEstUtilisee();
bool FonctionsTrouverParNom(const std::string& nom);
uint32_t RecupererFonctionProfesseur();
uint32_t RecupererFonctionIPR();
uint32_t FonctionsPositionAvecIPR(uint32_t position);
uint32_t FonctionsPositionSansIPR(uint32_t position);
uint32_t FonctionsCompterModifiables();
using RappelFonction = bool (*)(void* donnees);
bool FonctionsParcourirModifiables(RappelFonction rappel, void* donnees);
bool FonctionsParcourirSaufIPR(RappelFonction rappel, void* donnees);
uint32_t FonctionsCompterSaufIPR();
void NomFonction(std::string& texte);
void NomFonctionDe(uint32_t numero, std::string& texte);
bool FonctionExiste(uint32_t numero);

void InitialiserFonctions();
void FinaliserFonctions();

} // namespace tvl
