#pragma once
// Texts of any length kept outside fixed-size records: cut into pieces of at most 255 characters,
// one record each, every piece holding the Ident of the next. A text is known by the record number
// of its first piece.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct ChaineTexte {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<255> Texte;
    uint32_t Suivant; // Ident of the next piece, 0 for the last
};
static_assert(sizeof(ChaineTexte) == 268 && offsetof(ChaineTexte, Texte) == 8 && offsetof(ChaineTexte, Suivant) == 264);

constexpr uint32_t CM_CREER_TEXTE_CHAINE_PAR_DEFAUT = 0x80720000;
constexpr uint32_t CM_CREER_CHAINE_TEXTE = 0x80720100;
constexpr uint32_t CM_MODIFIER_CHAINE_TEXTE = 0x80720200;
constexpr uint32_t CM_MODIFIER_CHAINESUIVANTE_TEXTE = 0x80720201;
constexpr uint32_t CM_SUPPRIMER_CHAINE_TEXTE = 0x80720300;

TUniteTable& UniteChainesTexte();
DescriptionTable DescriptionChainesTexte();
ChaineTexte& ChaineTexteCourante();
TVL_UNITE_DU_RECORD(ChaineTexte, UniteChainesTexte)

void ChainesTexteInitialiserEnregistrement(ChaineTexte& r);
void CreerChainesTexteParDefaut();
void ChainesTexteLibererTable();
void ChainesTexteDefinirTable();
void ChainesTexteSauverPosition();
void ChainesTexteRestaurerPosition();
bool ChainesTexteTrouverParCleFichier(uint32_t cle);
void ChainesTexteDeclarerTable();
uint32_t ChainesTexteCompter();
uint32_t ChainesTexteTailleSurDisque(uint32_t nombre);
void ChainesTexteCharger(FluxBase& flux, uint32_t nombre);
void ChainesTexteEnregistrer(FluxBase& flux, const std::vector<uint32_t>* idents);
void ChainesTexteAjusterDernierIdent();
bool ChainesTexteTrouverParIdent(uint32_t ident);

bool CreerChaineTexte(const std::string& piece, uint32_t suivant);
bool ModifierTexteChaineTexte(const std::string& piece);
bool ModifierSuivantChaineTexte(uint32_t suivant);
bool ModifierSuivantPieceParIdent(uint32_t ident, uint32_t suivant);
void SupprimerChaineTexte();

void RecupererTexteChaine(uint32_t premier, std::string& texte);
uint32_t CreerTexteChaine(const std::string& texte);
bool RemplacerTexteChaine(uint32_t premier, const std::string& texte);
bool SupprimerTexteChaine(uint32_t premier);
// 0 stands for "no chain", as an answer and as an argument.
uint32_t EnregistrerTexteChaine(uint32_t premier, const std::string& texte);
using RappelPiece = bool (*)(void* donnees);
// Walks the chain from the current piece; a damaged, cyclic chain is walked at most once per
// record of the table.
bool PourChaquePieceChaine(RappelPiece rappel, void* donnees);
uint32_t CompterPiecesChaine();
uint32_t DernierIdentChaine();

void InitialiserChainesTexte();
void FinaliserChainesTexte();

} // namespace tvl
