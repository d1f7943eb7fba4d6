#pragma once
// The appraisals: every text written about a pupil (or a whole class) in a service or in general,
// for a period, one record per kind, with the evolution codes of kind 8 kept in the text's first
// byte. Also its finders, walks and counts, the evolution rules, the after-load conversions of old
// bases, the merge of a teacher's marks file and the copy of a service's appraisals to another
// service or period. Records loaded or merged from a file are not announced; the unit's changes
// are announced as every unit's (created, modified, deleted).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

struct Appreciation {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Supprime; // deleted in a teacher's marks file
    uint8_t Remplissage[3];
    uint32_t Eleve;   // record numbers; 0 none
    uint32_t Classe;
    uint32_t Service;
    uint32_t Periode;
    int32_t Genre;    // 0 transcript, 1-3 report-card columns, 4-6 comments, 7 school life, 8 evolution, 9 class
    ShortString<255> Texte; // kind 8: the length byte holds the evolution code
};
static_assert(offsetof(Appreciation, Supprime) == 8 && offsetof(Appreciation, Eleve) == 12 &&
              offsetof(Appreciation, Genre) == 28 && offsetof(Appreciation, Texte) == 32 && sizeof(Appreciation) == 288);

constexpr uint32_t kTailleAppreciation = 284;
constexpr uint32_t kTailleAppreciationAncienne = 280;
constexpr int32_t kGenreReleve = 0, kGenreEvolution = 8, kGenreClasse = 9;
constexpr uint8_t kEvolutionAucune = 0, kEvolutionPlus = 1, kEvolutionEgal = 2, kEvolutionMoins = 3;

constexpr uint32_t CM_CREER_APPRECIATIONS_PAR_DEFAUT = 0x80390000;
constexpr uint32_t CM_CREER_APPRECIATION = 0x80390100;
constexpr uint32_t CM_CM_CREERMODIFIER_TABLEAUAPPRECIATIONS = 0x80390101;
constexpr uint32_t CM_MODIFIER_APPRECIATION = 0x80390200;
constexpr uint32_t CM_MODIFIER_INTITULE_APPRECIATION = 0x80390201;
constexpr uint32_t CM_MODIFIER_EVOLUTION_APPRECIATION = 0x80390202;
constexpr uint32_t CM_COPIER_APPRECIATIONS = 0x80390203;
constexpr uint32_t CM_DETRUIRE_APPRECIATION = 0x80390300;
constexpr uint32_t CM_SUPPRIMER_APPRECIATION = 0x80390301;
constexpr uint32_t CM_SUPPRIMER_TOUTES_APPRECIATIONS = 0x80390302;
constexpr uint32_t CM_SUPPRIMER_APPRECIATIONS_DU_TABLEAU = 0x80390303;

TVL_DECLARER_UNITE(Appreciation, Appreciations, AppreciationCourante)
void AppreciationInitialiserBuffer(Appreciation& r);

// The family under the names the base loader uses.
void AppreciationsDeclarerReseau();
uint32_t AppreciationsNombre();
uint32_t AppreciationsTailleFlux(uint32_t nombre);
void AppreciationsSauver(FluxBase& flux, const std::vector<uint32_t>* idents);
void AppreciationsRecalerCompteurIdent();
int AppreciationsCorrigerApresLecture();
int AppreciationsVerifierCoherence();

// The appraisals created and deleted by the merge of a teacher's marks file since the counters
// were last cleared (the import's report reads them).
extern uint32_t AppreciationsCreeesParTransfert, AppreciationsSupprimeesParTransfert;

// ---------------------------------------------------------------- cursor, search, small queries
bool AppreciationsTrouverParCle(uint32_t cle);
uint32_t AppreciationIdentDuRecord(uint32_t appreciation);
bool AppreciationTrouver(uint32_t service, uint32_t eleve, int32_t genre, uint32_t classe, uint32_t periode);
bool AppreciationTrouverServiceCourant(int32_t genre, uint32_t eleve, uint32_t classe, uint32_t periode);
bool AppreciationGeneraleTrouver(uint32_t eleve, int32_t genre, uint32_t classe, uint32_t periode);
bool AppreciationReleveTrouver(uint32_t eleve, uint32_t classe, uint32_t periode);
bool AppreciationReleveGeneraleTrouver(uint32_t classe, uint32_t periode);
// The current pupil's report-card appraisal of the current service (or, entered by sub-service, of
// one of its sub-services) in the class for the period.
bool AppreciationBulletinServiceExiste(uint32_t classe, uint32_t periode);
bool AppreciationBulletinExiste(uint32_t classe, uint32_t periode);
bool AppreciationColonneExiste(int32_t genre, uint32_t classe, uint32_t periode);
bool AppreciationEstValide(const Appreciation& image);
bool AppreciationEstVide();
bool AppreciationNonSupprimable();
// The current record's text; masked: one '*' per character.
void AppreciationTexteCourant(bool masquer, std::string& texte);
uint8_t EvolutionDepuisTexte(const std::string& texte);
void EvolutionEnTexte(uint8_t code, std::string& texte);

// The two evolution bytes of a class's report-card template.
struct ParametresEvolution {
    bool Affichee = false;
    uint8_t Mode = 0; // 0 entered, 1 against the pupil's previous period, 2 against the class
};
// The evolution sign of the period shown, against the period before it.
uint8_t EvolutionService(uint32_t service, uint32_t classe, uint32_t periode, TNote moyenneEleve, TNote moyenneClasse,
                         const ParametresEvolution& parametres);
uint8_t EvolutionMoyenneGenerale(uint32_t classe, uint32_t periode, TNote moyenneEleve, TNote moyennePrecedente,
                                 TNote moyenneClasse, uint8_t mode);

// The appraisals of the services the current teacher (the teachers' cursor) teaches.
uint32_t CompterAppreciationsProfesseur();
void CompterAppreciationsParGenre(std::array<uint32_t, 7>& compteurs);

// ---------------------------------------------------------------- mutators
bool CreerAppreciation(uint32_t eleve, uint32_t classe, uint32_t service, int32_t genre, uint32_t periode, const std::string& texte);
bool ModifierAppreciation(const Appreciation& image);
bool ModifierIntituleAppreciation(const std::string& texte);
bool ModifierEvolutionAppreciation(uint8_t code);
void DetruireAppreciation();
void SupprimerAppreciation();
// Every appraisal of the pupil (the pupil's deletion).
void SupprimerAppreciationsEleve(uint32_t eleve);
// Every appraisal of the period (the period's deletion); whether one names it.
void SupprimerAppreciationsPeriode(uint32_t periode);
bool PeriodeUtiliseeParAppreciations(uint32_t periode);

// ---------------------------------------------------------------- walks
// The callback receives its data with the cursor on the record; the first True stops the walk and
// is returned. The next record is found first, so the callback may delete the current one.
using RappelAppreciation = bool (*)(void* donnees);
bool AppreciationsParcourir(RappelAppreciation rappel, void* donnees);
bool ServiceParcourirAppreciations(RappelAppreciation rappel, void* donnees);
bool EleveParcourirAppreciations(RappelAppreciation rappel, void* donnees);
bool EleveParcourirAppreciationsGenerales(RappelAppreciation rappel, void* donnees);
bool PeriodeParcourirAppreciations(RappelAppreciation rappel, void* donnees);
bool ClasseParcourirAppreciationsClasse(RappelAppreciation rappel, void* donnees);
// Walk callback, its data the new scheme of the pupil's class as an int (1, 2 or 3).
bool AppreciationConvertirPeriodeRythme(void* schema);
uint32_t AppreciationConvertirPeriode(int schema, uint32_t periode);

// The transcript appraisals copied (or moved) to the report cards.
void TransfererAppreciationsReleveVersBulletin(uint32_t& nombre);

// The copy of a service's appraisals of a period, pasted into another service or period.
class TDataCopieAppreciation {
public:
    // The source: the service's appraisals in the period shown.
    TDataCopieAppreciation(uint32_t classe, uint32_t groupe, uint32_t service, uint32_t periode);
    void DefinirCible(uint32_t service, uint32_t periode);
    bool EstValide() const;
    // Into the service in the period shown: not the source itself.
    bool PeutColler(uint32_t service, uint32_t classe, uint32_t groupe, uint32_t periode) const;
    // True when writing an appraisal failed.
    bool Coller();

    uint32_t Classe = 0, Groupe = 0, ServiceSource = 0, ServiceCible = 0, PeriodeSource = 0, PeriodeCible = 0;
};

} // namespace tvl
