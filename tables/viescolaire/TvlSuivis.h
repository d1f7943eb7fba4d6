#pragma once
// The follow-ups: what the school did about one absence, lateness, meal absence or pupil event.
// Each fact gets a first, empty follow-up when it is made; each later contact adds or fills one, with
// a sending part (how the school reached the family) and a reception part (how the family answered).
// A follow-up with an action or a letter template is "handled" (SuiviEstTraite); that is not the
// fact's own settled flag (`Regle` of the absences, lateness and meal absences), which the lists of
// unsettled facts read. Index 2 keeps a fact's follow-ups together, the empty one first, and
// refuses a second one identical in every key field: a fact has one empty follow-up at most.
// Announces through TUniteTable: created, modified, deleted.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

// The kind of fact a follow-up is about, which names the table of its reference.
constexpr uint8_t kSuiviAbsence = 0, kSuiviRetard = 1, kSuiviEvenement = 2, kSuiviAbsenceRepas = 3;

struct Suivi {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Reference;              // record number of the fact in the table of its kind
    ShortString<24> AncienneLettre;  // a letter template's label, from bases before 5.0.1.0
    uint8_t Reserve1[3];
    uint32_t LettreType;             // record numbers below; 0: none
    uint32_t SMSType;
    ShortString<50> Commentaire;
    uint8_t Deploye;                 // on a fact's first follow-up: the others are shown
    uint8_t Genre;
    uint8_t Web;
    uint8_t Reserve2[2];
    uint32_t ActionEnvoi;
    uint32_t AgentEnvoi;
    double DateEnvoi;                // 0: none
    ShortString<20> InterlocuteurEnvoi;
    uint8_t Reserve3[3];
    uint32_t ActionReception;
    uint32_t AgentReception;
    double DateReception;
    ShortString<20> InterlocuteurReception;
    ShortString<12> FichierLettre;   // the archived letter's file name
    uint8_t Reserve4[6];
};
static_assert(sizeof(Suivi) == 200 && offsetof(Suivi, AncienneLettre) == 12 && offsetof(Suivi, LettreType) == 40 &&
              offsetof(Suivi, Commentaire) == 48 && offsetof(Suivi, Deploye) == 99 && offsetof(Suivi, ActionEnvoi) == 104 &&
              offsetof(Suivi, DateEnvoi) == 112 && offsetof(Suivi, InterlocuteurEnvoi) == 120 &&
              offsetof(Suivi, ActionReception) == 144 && offsetof(Suivi, DateReception) == 152 &&
              offsetof(Suivi, InterlocuteurReception) == 160 && offsetof(Suivi, FichierLettre) == 181);

constexpr uint32_t kTailleSuivi = 200;

constexpr uint32_t CM_CREER_SUIVIS = 0x80660100;
constexpr uint32_t CM_MODIFIER_SUIVIS = 0x80660200;
constexpr uint32_t CM_MODIFIER_DEPLOIEMENT_SUIVIS = 0x80660201;
constexpr uint32_t CM_MODIFIER_COMMENTAIRE_SUIVIS = 0x80660202;
constexpr uint32_t CM_MODIFIER_INTERLOCUTEUR_SUIVIS = 0x80660203;
constexpr uint32_t CM_MODIFIER_AGENT_SUIVIS = 0x80660204;
constexpr uint32_t CM_MODIFIER_ACTION_SUIVIS = 0x80660205;
constexpr uint32_t CM_MODIFIER_DATE_SUIVIS = 0x80660206;
constexpr uint32_t CM_MODIFIER_WEB_SUIVIS = 0x80660207;
constexpr uint32_t CM_MODIFIER_LETTRETYPE_SUIVIS = 0x80660208;
constexpr uint32_t CM_MODIFIER_ACTION_REPONSE_SUIVIS = 0x80660209;
constexpr uint32_t CM_MODIFIER_AGENT_REPONSE_SUIVIS = 0x8066020A;
constexpr uint32_t CM_MODIFIER_DATE_REPONSE_SUIVIS = 0x8066020B;
constexpr uint32_t CM_MODIFIER_INTERLOCUTEUR_REPONSE_SUIVIS = 0x8066020C;
constexpr uint32_t CM_SUPPRIMER_SUIVIS = 0x80660300;

TVL_DECLARER_UNITE(Suivi, Suivis, SuiviCourant)

void SuiviVider(Suivi& r);
uint32_t SuivisNombre();
uint32_t SuivisTailleFichier();
void SuivisRecalerDernierIdent();

// Handled: a sending or reception action, or a letter template. Acted on: an action.
bool SuiviEstTraite(const Suivi& r);
bool SuiviEstActif(const Suivi& r);
// The sending part made the reception part (a family's answer kept where the school's act goes), the
// sending part emptied.
void SuiviEnvoiVersReception(Suivi& r);

// ---------------------------------------------------------------- creation and change

// From a whole image: nothing when its action (the reception one when it has one) or its fact does
// not exist, or when index 2 refuses it; the cursor on the new record.
bool CreerSuivi(const Suivi& image);
// The empty follow-up of the fact current in its table.
bool CreerSuiviAbsence();
bool CreerSuiviRetard();
bool CreerSuiviEvenement();
bool CreerSuiviAbsenceRepas();
// The current follow-up: every field but its file key and ident.
bool ModifierSuivi(const Suivi& image);
bool ModifierDeploiementSuivi(bool deploye);
bool ModifierCommentaireSuivi(const std::string& texte);
bool ModifierInterlocuteurSuivi(const std::string& texte);
bool ModifierInterlocuteurReponseSuivi(const std::string& texte);
bool ModifierDateSuivi(double date);
bool ModifierDateReponseSuivi(double date);
// Refused when the record does not exist; 0 always accepted (and for the letter, empties the
// archived letter's file name).
bool ModifierAgentSuivi(uint32_t agent);
bool ModifierAgentReponseSuivi(uint32_t agent);
bool ModifierActionSuivi(uint32_t action);
bool ModifierActionReponseSuivi(uint32_t action);
bool ModifierLettreTypeSuivi(uint32_t lettre);
// Without sending action the follow-up goes; otherwise only its reception part is emptied.
bool SupprimerSuiviOuReception();

// ---------------------------------------------------------------- deletion

bool SupprimerSuivi();
bool SupprimerSuiviNumero(uint32_t numero);
// Every follow-up of the fact current in its table (its table's deletion calls them).
void SupprimerSuivisAbsence();
void SupprimerSuivisRetard();
void SupprimerSuivisEvenement();
void SupprimerSuivisAbsenceRepas();
// Every follow-up of one kind of fact, whatever the fact (the new year drops the events').
void SupprimerSuivisDeGenre(uint8_t genre);

// ---------------------------------------------------------------- walks and counts

using RappelSuivi = bool (*)(void* donnees);
bool ParcourirSuivis(RappelSuivi rappel, void* donnees);
bool ParcourirSuivisEvenements(RappelSuivi rappel, void* donnees);
// The follow-ups of the current fact, in index 2 order (the empty one first).
bool AbsenceParcourirSuivis(RappelSuivi rappel, void* donnees);
bool RetardParcourirSuivis(RappelSuivi rappel, void* donnees);
bool EvenementParcourirSuivis(RappelSuivi rappel, void* donnees);
bool AbsenceRepasParcourirSuivis(RappelSuivi rappel, void* donnees);
uint32_t AbsenceCompterSuivis();
uint32_t RetardCompterSuivis();
uint32_t EvenementCompterSuivis();
uint32_t AbsenceRepasCompterSuivis();
uint32_t AbsenceCompterSuivisActifs();
uint32_t RetardCompterSuivisActifs();
uint32_t AbsenceRepasCompterSuivisActifs();
// Follow-ups with an SMS template sent by the SMS action.
uint32_t AbsenceCompterSMS();
uint32_t RetardCompterSMS();
// The letter template of the follow-up with a letter or SMS template and the latest sending date
// (the first on a tie); 0 when none.
uint32_t AbsenceDerniereLettre();
uint32_t RetardDerniereLettre();
// Some follow-up with a letter or SMS template has an answer.
bool AbsenceAttendReponse();
bool RetardAttendReponse();
// The follow-ups with a letter template sent in [debut, fin], by sending date; with a file name, only
// those of that archived letter (the letters' archive).
bool ParcourirSuivisLettresEntreDates(RappelSuivi rappel, void* donnees, double debut, double fin);
bool ParcourirSuivisLettreFichierEntreDates(const std::string& fichier, RappelSuivi rappel, void* donnees, double debut, double fin);
// The fact of the buffer's kind and reference: the cursor on its first follow-up; True when that
// one is empty.
bool SuiviChercherPremier();
bool SuiviPremierEstDeploye();
// Those of a fact, by record number, in index 2 order.
std::vector<uint32_t> SuivisDuFait(uint8_t genre, uint32_t reference);

// ---------------------------------------------------------------- copies kept across a rebuild

// The handled follow-ups of the current absence or lateness, and those with an SMS template, as
// images; each re-created on the current fact of their kind (an absence's on the current absence).
std::vector<Suivi> AbsenceCopierSuivisTraites();
std::vector<Suivi> RetardCopierSuivisTraites();
void SuivisRattacherAAbsenceCourante(const std::vector<Suivi>& suivis);
void SuivisRattacherARetardCourant(const std::vector<Suivi>& suivis);
// Each image on its own fact, when that still exists.
void SuivisRecreer(const std::vector<Suivi>& suivis);
// The current absence's handled follow-ups and those with an SMS template, made again on another.
void CopierSuivisAbsence(uint32_t absence, uint32_t autreAbsence);

// ---------------------------------------------------------------- after a load

// Follow-ups without fact go when the file is older than 9.0.1.0 or the opening is a maintenance one;
// a family's answer that bases before 5.0.1 (events: 6.0.0) kept as the sending part moves to the
// reception part.
void SuivisConvertirApresImport();

} // namespace tvl
