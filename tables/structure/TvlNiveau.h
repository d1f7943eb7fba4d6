#pragma once
// The levels of the school (6EME, 2NDE...): a name of up to 10 characters, unique without case, a
// modifiable flag and an informative text that may be published. Every base holds the empty level,
// first in name order, and the standard levels, neither of which can be changed or deleted.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Niveau {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<10> Nom;
    uint8_t Modifiable;
    ShortString<255> TexteInformatif;
    uint8_t TextePublie;
    uint8_t Remplissage[3];
};
static_assert(sizeof(Niveau) == 280 && offsetof(Niveau, Nom) == 8 && offsetof(Niveau, Modifiable) == 19 &&
              offsetof(Niveau, TexteInformatif) == 20 && offsetof(Niveau, TextePublie) == 276);

constexpr uint32_t CM_CREER_NIVEAUX_PAR_DEFAUT = 0x800E0000;
constexpr uint32_t CM_CREER_NIVEAU = 0x800E0100;
constexpr uint32_t CM_MODIFIER_NIVEAU = 0x800E0200;
constexpr uint32_t CM_MODIFIER_LIBELLE_NIVEAU = 0x800E0201;
constexpr uint32_t CM_MODIFIER_MODIFIABLE_NIVEAU = 0x800E0202;
constexpr uint32_t CM_MODIFIER_TEXTEINFORMATIF_NIVEAU = 0x800E0203;
constexpr uint32_t CM_MODIFIER_PUBLIER_TEXTEINFORMATIF_NIVEAU = 0x800E0204;
constexpr uint32_t CM_SUPPRIMER_NIVEAU = 0x800E0300;
constexpr uint32_t CM_SUPPRIMER_NIVEAUX = 0x800E0301;

// A new record (NiveauxInitialiserEnregistrement): modifiable.
TVL_DECLARER_UNITE(Niveau, Niveaux, NiveauCourant)

void CreerNiveauxParDefaut();

// The standard levels: their character ("6", "5", "4", "3", "2", "1", "T") and translation key.
struct NiveauStandard {
    char Caractere;
    const char* Cle;
};
extern const NiveauStandard kNiveauxStandard[7];
// The translation of the standard level of that character; empty for another character.
void LibelleNiveauStandard(char caractere, std::string& texte);

// Creation and changes. A refused change (empty or existing name, a level that cannot be changed)
// shows its reason and changes nothing.
bool NiveauxCreer(const std::string& nom, bool modifiable);
// A modifiable level of that name made current: its record number, 0 when refused or without a table.
uint32_t CreerNiveauModifiable(const std::string& libelle);
bool NiveauRenommer(const std::string& nom);
bool NiveauxModifier(const Niveau& r);
bool NiveauModifierTexteInformatif(uint32_t niveau, const std::string& texte);
bool NiveauModifierAvecTexteInformatif(uint32_t niveau, bool publie);
// The informative text of a level as the web settings show it.
struct TexteInformatifNiveau {
    uint32_t Numero = 0;  // record number
    std::string Nom;
    std::string Texte;
    bool Publie = false;
};
// The levels with a name, in record order; the cursor kept.
std::vector<TexteInformatifNiveau> TextesInformatifsNiveauxNommes();

// Finders: the level made current. By name without case (cut to 10); by code, exactly.
bool NiveauxTrouverParNom(const std::string& nom);
bool NiveauTrouverParLibelle(const std::string& nom);
bool NiveauxTrouverParCode(const std::string& code);
// The Ident of the level of that name, 0 when none; the cursor kept.
uint32_t NiveauIdentParNom(const std::string& nom);
// By record number, the cursor kept; 0 or empty when none (or without a levels table).
uint32_t NiveauParLibelle(const std::string& libelle);
std::string LibelleNiveau(uint32_t niveau);
bool NiveauxTrouverQuatrieme();
bool NiveauxTrouverTroisieme();
bool NiveauxTrouverTerminale();
bool NiveauEstTroisieme();
// The record number of the 4EME level (0) or the 3EME level (1), 0 when none.
uint32_t NiveauDeQuatriemeOuTroisieme(int lequel);
uint32_t NiveauQuatrieme();

// Counts: every record, the empty level included.
uint32_t NiveauxCompter();
uint32_t CompterNiveaux();
// The name of the current level; with the rank, " (n)" after the n-th standard level.
void NiveauDonnerLibelle(bool avecRang, std::string& texte);
// The name of the level at a position of the name order; the cursor kept.
void LireNomNiveauALaPosition(uint32_t position, std::string& texte);
void NiveauListerClasses(uint32_t niveau, std::string& texte);

using RappelNiveaux = bool (*)(void* donnees);
// Every level in record order, made current, until the callback answers True; cursor kept.
bool NiveauxParcourir(RappelNiveaux rappel, void* donnees);

// The modifiable flag of the level (record number); False for none.
bool NiveauEstModifiable(uint32_t niveau);
// A class or a later subsystem (the marks history) uses the current level.
bool NiveauEstUtilise();
bool NiveauNonSupprimable();
// Deletes the current level, when modifiable and no later subsystem refuses: its classes lose it,
// its reference-subject links and the later subsystems' records go with it, in one bracket.
bool NiveauSupprimer();
bool NiveauxSupprimer();
// Deletes the levels of the set (record numbers) that can be; when none can, says why. True when
// something was deleted; the levels not deleted stay in the set.
bool NiveauxSupprimerSelection(std::vector<uint32_t>& ensemble);
// Deletes every level that nothing uses, the first level excepted.
void NiveauxPurgerNonUtilises();

} // namespace tvl
