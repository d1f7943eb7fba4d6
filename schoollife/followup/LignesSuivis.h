#pragma once
// The follow-up rows: one row per follow-up of the absences, lateness and meal absences of some pupils
// or classes, in one row array that the follow-up lists and their printouts draw from.
// A fact's rows stand together, its empty follow-up (the fact's own row) first; for a user who may
// enter absences a fact not expanded shows that row alone, in consultation every follow-up shows.
// Settled, for these lists, is the fact's own flag: the unsettled view leaves settled facts out.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

struct LigneSuivi {
    uint32_t NumeroSuivi;   // 0 on a row not saved yet
    uint32_t PositionEleve; // in the pupils' name order
    uint32_t NumeroFait;
    uint32_t PremierSuivi;  // the fact's first follow-up, head of its group
    uint32_t NumeroSousLigne;
    uint32_t CleGroupe;     // the screens' own grouping; 0 by default
    uint32_t CleTri1;
    uint32_t CleTri2;
    uint32_t CleTri3;
    uint32_t CleReglement;  // an unsettled row before the settled ones of its fact
    uint8_t Genre;          // kSuiviAbsence...
    ShortString<50> Commentaire;
    uint8_t NonRegle;       // no action, no letter template: the fact's own row
    uint8_t Deploye;
    uint32_t Eleve;         // record numbers: the pupil, the actions, staff members and templates
    uint32_t Action;
    uint32_t Agent;
    double Date;            // the sending date; on the fact's row the fact's start
    ShortString<20> Interlocuteur;
    uint32_t ActionReponse;
    uint32_t AgentReponse;
    uint32_t LettreType;
    double DateReponse;
    ShortString<20> InterlocuteurReponse;
    double DateTri;         // the sending date, else the reception date; on the fact's row its start
    uint32_t SMSType;
    uint32_t IdentSuivi;    // the follow-up's ident: its number may name another one once it is gone
};

// The rows in display order: groups, the two keys, kind, the third key, settlement, DateTri latest
// first; one row per follow-up (a new row: per sub-row).
class TableauLignesSuivis;

// The screen in front: the follow-ups of the selected pupils, or the unsettled facts of classes.
constexpr uint8_t kVueSuivisParEleve = 1, kVueSuivisNonRegles = 2;
// What a build reads: the screen it is for, the kind of fact shown (0 all, 1 absences, 2 lateness,
// 3 meal absences; any other shows nothing), a printout being filled with its "show everything" box.
struct DemandeLignesSuivis {
    uint8_t Vue = kVueSuivisParEleve;
    uint8_t GenreFiltre = 0;
    bool ImpressionParEleve = false;
    bool ImpressionNonRegles = false;
    bool ImpressionToutDeployer = false;
};
// The request of the list in front, which its own rows below are built for.
using EtatLignesSuivis = DemandeLignesSuivis;
extern DemandeLignesSuivis EtatSuivis;

// Null when no rows are built.
const TableauLignesSuivis* LignesSuivis();
// No rows, the former ones dropped; dropped and forgotten.
void CreerLignesSuivis();
void LibererLignesSuivis();

// A fact passes the period when it meets [debut, fin] by days; debut 0: every fact passes.
struct PeriodeSuivis {
    double Debut = 0;
    double Fin = 0;
};

// Every fact of each pupil, settled or not, with its follow-ups.
void ConstruireLignesSuivisEleves(const std::vector<uint32_t>& eleves, PeriodeSuivis periode);
// Every fact of the pupils of each class over the period; the unsettled view leaves settled facts out.
void ConstruireLignesSuivisClasses(const std::vector<uint32_t>& classes, PeriodeSuivis periode);
// The same rows built apart from the list's for a request of one's own (a printout), in display
// order; the classes' rows sorted on the criteria when given.
std::vector<LigneSuivi> LignesSuivisElevesPour(const DemandeLignesSuivis& demande, const std::vector<uint32_t>& eleves, PeriodeSuivis periode);
std::vector<LigneSuivi> LignesSuivisClassesPour(const DemandeLignesSuivis& demande, const std::vector<uint32_t>& classes, PeriodeSuivis periode,
                                                std::optional<std::pair<uint8_t, uint8_t>> criteres = std::nullopt);

uint32_t LignesSuivisNombre();
// From 1, in display order.
std::optional<LigneSuivi> LigneSuiviALaPosition(uint32_t position);
std::vector<LigneSuivi> LignesSuivisDansLOrdre();
// The display position of the follow-up's row (of a new row by its sub-row number); 0 without one.
uint32_t PositionLigneSuivi(uint32_t numeroSuivi, uint32_t sousLigne = 0);

// The sort criteria: pupil, class over the period built, kind and latest day first, latest date
// first, reason.
constexpr uint8_t kTriSuivisEleve = 1, kTriSuivisClasse = 2, kTriSuivisJour = 3, kTriSuivisDate = 4, kTriSuivisMotif = 5;
// Each row's two keys by the criteria, the settled rows taking those of their fact's head row so that
// they stay under it.
void TrierLignesSuivis(uint8_t critere1, uint8_t critere2);

// The fact of the row at that position expanded or collapsed, its flag saved (journalled): its
// follow-ups added or their rows removed. False when the row has no fact's head to change.
bool BasculerDeploiementLigne(uint32_t position);
// A row with no follow-up yet right under the row at that position, for the same fact: its position, 0
// when none could be added.
uint32_t AjouterLigneNouveauSuivi(uint32_t position, uint32_t sousLigne);
// The row of that follow-up (new row: sub-row) removed.
bool SupprimerLigneSuivi(uint32_t numeroSuivi, uint32_t sousLigne = 0);
// The new row of that sub-row becomes the row of that follow-up, read from its record.
bool AttribuerLigneNouveauSuivi(uint32_t sousLigne, uint32_t numeroSuivi);
// The row of that follow-up read again from its record, the kind-dependent keys kept.
bool ActualiserLigneSuivi(uint32_t numeroSuivi);

// The row's fact is settled (its own flag; False for a pupil event).
bool LigneFaitRegle(const LigneSuivi& ligne);
// The fact has one follow-up only: nothing to expand.
bool LigneFaitAUnSeulSuivi(const LigneSuivi& ligne);
// The base in modification, no teacher's base, and the right to change pupil files or to enter absences.
bool PeutModifierSuivis();

// The text of an action row's cell, by the lists' column names ("ColDate", "ColAction", "ColLettre",
// "ColAgent", "ColInterlocuteur", their "...Reponse" twins, "ColCommentaire"); empty for any other.
std::string TexteCelluleSuivi(const LigneSuivi& ligne, const std::string& colonne);

void InitialiserLignesSuivis();
void FinaliserLignesSuivis();

} // namespace tvl
