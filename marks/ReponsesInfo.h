#pragma once
// The counts behind the answers screen of a web information item: a temporary table with a total
// row, a row per level, per class and per group linked to the item and per pupil listed under them,
// built from the item's answers and the pupils' memberships, counted (each pupil once in the total
// and in one level, once in every class or group that lists him) and kept up to date in place when
// an answer is entered or removed on the screen.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"

namespace tvl {

// A family's answer to an information item, for a pupil.
struct ReponseInfoEleve {
    double Date = 0;       // the day it was given
    uint32_t Porte = 0;    // the text answer's chain, for the answers screen
    uint64_t Choix = 0;    // bit n: choice n (0 to 55)
    uint8_t Drapeau = 0;   // 1: given on the web space
};

constexpr int32_t kReponsesTotal = 1, kReponsesNiveau = 2, kReponsesClasse = 3, kReponsesGroupe = 4, kReponsesEleve = 5;
constexpr int kReponsesNombreChoix = 20;

struct LigneReponsesInfo {
    uint32_t Niveau;          // position of the level in the levels' name order; 0 total
    uint32_t ClasseOuGroupe;  // a class's position, or a group's position plus the highest class one
    uint32_t Eleve;           // position in the pupils' name order
    int32_t Genre;
    uint8_t Repondu;
    uint8_t Cachee;
    uint8_t Deployee;
    uint8_t Montree;
    uint32_t NombreRepondus;
    uint32_t NombreEleves;
    uint32_t Porte;
    uint8_t Choix[7];         // elements 0 to 55
    uint8_t Drapeau;
    uint32_t CompteChoix[kReponsesNombreChoix];
    uint32_t TotalChoix;
};
static_assert(offsetof(LigneReponsesInfo, NombreRepondus) == 20 && offsetof(LigneReponsesInfo, Choix) == 32 &&
              offsetof(LigneReponsesInfo, CompteChoix) == 40 && sizeof(LigneReponsesInfo) == 124);

// Today as the tree and the answers entered on its screen take it: the periods' day when a test or
// a batch sets one, else the clock's.
double ReponsesInfoAujourdhui();

void ReponsesInfoDefinirTable();
void ReponsesInfoLibererTable();
TTableStockage* ReponsesInfoTable();
LigneReponsesInfo& ReponsesInfoCourante();
// Builds and counts the table for the current information item (the table defined first).
void ReponsesInfoConstruire();
// The same for the item of that record number.
void ReponsesInfoConstruirePour(uint32_t info);
// The pupils table's current pupil answered with this set of choices (bit n: choice n), or his
// answer was removed.
void ReponsesInfoModifierEleve(uint64_t choix);
void ReponsesInfoRetirerEleve();

// Walks, each row current, cursor kept, until the callback answers nonzero.
using RappelReponsesInfo = bool (*)(void* donnees);
bool ReponsesInfoParcourir(RappelReponsesInfo rappel, void* donnees);
// The rows of the pupils table's current pupil.
bool ReponsesInfoParcourirEleve(RappelReponsesInfo rappel, void* donnees);
// The pupil rows of a class or group key, the rows of a level key.
bool ReponsesInfoParcourirClasseOuGroupe(uint32_t cle, RappelReponsesInfo rappel, void* donnees);
bool ReponsesInfoParcourirNiveau(uint32_t niveau, RappelReponsesInfo rappel, void* donnees);
uint32_t ReponsesInfoNombreLignesVisibles();

// Texts of the current row.
std::string ReponsesInfoLibelle();
std::string ReponsesInfoLibelleClasseOuGroupe();
std::string ReponsesInfoTexteReponses();
// Of the class or group row of that key; "0/0 " when none.
std::string ReponsesInfoTexteReponsesDe(uint32_t cle);
// 1: the share who answered, 2: the rest, in whole numbers, then " % ".
std::string ReponsesInfoPourcentageReponses(int quoi);
std::string ReponsesInfoPourcentageChoix(int choix);
// 1: the distinct pupils listed, " / ", the school's pupils less the historical ones; 0: those who
// answered, "/", the distinct pupils listed.
std::string ReponsesInfoCompterEleves(int quoi);

bool ReponsesInfoMajoritaire(int quoi);
bool ReponsesInfoChoixMajoritaire(int choix);
bool ReponsesInfoEstClasse();
bool ReponsesInfoEstGroupe();
uint32_t ReponsesInfoPositionClasseOuGroupe();
// The same of a row read as a value.
std::string ReponsesInfoTexteReponses(const LigneReponsesInfo& ligne);
// The name of the class or group a row is listed under; empty for the total and a level.
std::string ReponsesInfoLibelleClasseOuGroupe(const LigneReponsesInfo& ligne);
std::string ReponsesInfoPourcentageReponses(const LigneReponsesInfo& ligne, int quoi);
std::string ReponsesInfoPourcentageChoix(const LigneReponsesInfo& ligne, int choix);
bool ReponsesInfoMajoritaire(const LigneReponsesInfo& ligne, int quoi);
bool ReponsesInfoChoixMajoritaire(const LigneReponsesInfo& ligne, int choix);
bool ReponsesInfoAChoix(const LigneReponsesInfo& ligne, int choix);
// The row's choices, bit n: choice n.
uint64_t ReponsesInfoChoix(const LigneReponsesInfo& ligne);

// A row as the answers screen holds it: the row's values, its record number in the tree, the
// pupil's record number for a pupil row, and its label.
struct LigneArbreReponsesInfo {
    uint32_t Numero = 0;
    LigneReponsesInfo Ligne{};
    uint32_t EleveNumero = 0;
    std::string Libelle;
};
constexpr int kOrdreArbreReponsesInfo = 0, kOrdreLibelleReponsesInfo = 1, kOrdreParticipationReponsesInfo = 2;
// The rows not hidden: in tree order, or by label or by participation (answered first in each class
// or group) for a text question.
std::vector<LigneArbreReponsesInfo> ReponsesInfoLignesMontrees(int ordre = kOrdreArbreReponsesInfo);
bool ReponsesInfoLireLigne(uint32_t numero, LigneArbreReponsesInfo& ligne);
// The pupil rows of a class or group key, shown or not, in tree order.
std::vector<LigneArbreReponsesInfo> ReponsesInfoElevesDe(uint32_t cle);
// An aggregate row expanded or collapsed; a row is shown when every row above it is expanded.
void ReponsesInfoBasculerDeploiement(uint32_t numero);
// The pupils (record numbers) under a row, each once: all for the total, those of the level's
// classes and groups for a level, those of a class or group, the pupil himself.
std::vector<uint32_t> ReponsesInfoElevesSous(uint32_t numero);
// ReponsesInfoModifierEleve and ReponsesInfoRetirerEleve for a pupil given by record number.
void ReponsesInfoModifierEleveNumero(uint32_t eleve, uint64_t choix);
void ReponsesInfoRetirerEleveNumero(uint32_t eleve);

void InitialiserReponsesInfo();
void FinaliserReponsesInfo();

} // namespace tvl
