#pragma once
// The annual appraisals: a text about a pupil for a school level, in general, for a reference
// subject (meta-subject) or for one teaching service; one per pupil, level, meta-subject and
// service. Kind 1 marks, in a teacher's file, an appraisal removed there so that the removal
// reaches the school's base when the file is merged back. Changes go through the common path of
// TUniteTable (created, modified, deleted announced); records loaded or merged are not announced.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct AppreciationAnnuelle {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Genre; // 0 ordinary, 1 removed in a teacher's file
    uint8_t Remplissage[3];
    uint32_t Eleve;       // record numbers, 0 none
    uint32_t MetaMatiere;
    uint32_t Niveau;
    uint32_t Service;
    uint8_t Octet;        // carried unchanged
    ShortString<255> Texte;
    uint8_t Fin[3];
};
static_assert(offsetof(AppreciationAnnuelle, Genre) == 8 && offsetof(AppreciationAnnuelle, Eleve) == 12 &&
              offsetof(AppreciationAnnuelle, Service) == 24 && offsetof(AppreciationAnnuelle, Octet) == 28 &&
              offsetof(AppreciationAnnuelle, Texte) == 29 && sizeof(AppreciationAnnuelle) == 288);

constexpr uint32_t kTailleAppreciationAnnuelle = 284;
constexpr uint8_t kGenreAppreciationRetiree = 1;

constexpr uint32_t CM_CREER_APPRECIATIONS_ANNUELLES_PAR_DEFAUT = 0x803a0000;
constexpr uint32_t CM_CREER_APPRECIATION_ANNUELLE = 0x803a0100;
constexpr uint32_t CM_MODIFIER_APPRECIATION_ANNUELLE = 0x803a0200;
constexpr uint32_t CM_MODIFIER_LIBELLE_APPRECIATION_ANNUELLE = 0x803a0201;
constexpr uint32_t CM_DETRUIRE_APPRECIATION_ANNUELLE = 0x803a0300;
constexpr uint32_t CM_SUPPRIMER_APPRECIATION_ANNUELLE = 0x803a0301;
constexpr uint32_t CM_SUPPRIMER_TOUTES_APPRECIATIONS_ANNUELLES = 0x803a0302;

TVL_DECLARER_UNITE(AppreciationAnnuelle, AppreciationsAnnuelles, AppreciationAnnuelleCourante)

// The family under the names the base loader uses.
void AppreciationsAnnuellesDeclarerFichier();
void AppreciationsAnnuellesSauver(FluxBase& flux, const std::vector<uint32_t>* idents);
void AppreciationAnnuelleInitialiser(AppreciationAnnuelle& r);
uint32_t AppreciationsAnnuellesNombre();
uint32_t AppreciationsAnnuellesTailleEnOctets(uint32_t nombre);
void AppreciationsAnnuellesRecalerCompteur();
// Every appraisal of a historical pupil is deleted (once a base is read).
void AppreciationsAnnuellesVerifierApresChargement();

// The records merged from a teacher's file since the counters were last cleared: kind-1 marks
// that found no appraisal of the base to remove are dropped and counted here.
extern uint32_t AppreciationsAnnuellesMarquesIgnorees;

// ---------------------------------------------------------------- mutators
// False, the counter put back, for a missing pupil or level, a service or meta-subject given that
// does not exist, or a combination that already has an appraisal. The text is cut to 255.
bool AppreciationsAnnuellesCreer(uint32_t eleve, uint32_t metaMatiere, uint32_t niveau, uint32_t service,
                                 const std::string& texte);
// The record written over the current one (its file key and ident kept).
bool AppreciationAnnuelleModifier(const AppreciationAnnuelle& image);
bool AppreciationAnnuelleModifierTexte(const std::string& texte);
void AppreciationAnnuelleSupprimer();
void AppreciationAnnuelleDetruire();
void AppreciationsAnnuellesSupprimerEleve();
// The current appraisal leaves its service (the pupil's class changed): kind 1 kept in a teacher's
// file for an appraisal of the school's base, deleted otherwise; neither journalled. One without
// service is left alone.
void AppreciationAnnuelleRetirerDuService();
void AppreciationsAnnuellesRetirerServicesEleve();
// The current class's appraisals (its pupils over the year) of the old level go to the new one.
void AppreciationsAnnuellesChangerNiveauClasse(uint32_t ancien, uint32_t nouveau);
// Every appraisal of a service of the current subject gets the meta-subject.
void AppreciationsAnnuellesChangerMetaMatiere(uint32_t metaMatiere);
// The current pupil's appraisals without service whose meta-subject is not one of the exam's (an
// exam that does not exist filters nothing).
void AppreciationsAnnuellesFiltrerExamen(uint32_t examen);
// The same for the pupil given (AppreciationsAnnuellesAdapterExamen, tables/personnes/TvlMutateursEleve.h).

// ---------------------------------------------------------------- finders and walks
bool AppreciationsAnnuellesTrouverParCle(uint32_t cle);
// Kind 0, the current pupil, the level, the meta-subject and the current service (exact match).
bool AppreciationAnnuelleTrouverService(uint32_t metaMatiere, uint32_t niveau);
// Kind 0, the current pupil, the level and the meta-subject, whatever the service (the first one).
bool AppreciationAnnuelleTrouver(uint32_t metaMatiere, uint32_t niveau);
// The same with the pupil and service given.
bool AppreciationAnnuelleChercher(uint32_t eleve, uint32_t niveau, uint32_t metaMatiere, uint32_t service);

// The callback gets its data with the appraisal current and stops the walk by answering True;
// the walk answers the last result. The next record is found first: the callback may delete.
using RappelAppreciationAnnuelle = bool (*)(void* donnees);
bool AppreciationsAnnuellesParcourir(RappelAppreciationAnnuelle rappel, void* donnees);
// Kind 0 of the current pupil, for the level (-1: every level).
bool AppreciationsAnnuellesParcourirEleve(RappelAppreciationAnnuelle rappel, void* donnees, int64_t niveau);
bool AppreciationsAnnuellesParcourirService(RappelAppreciationAnnuelle rappel, void* donnees);
bool AppreciationsAnnuellesParcourirGeneralesEleve(RappelAppreciationAnnuelle rappel, void* donnees);
bool AppreciationsAnnuellesParcourirSansServiceEleve(RappelAppreciationAnnuelle rappel, void* donnees);
uint32_t AppreciationsAnnuellesCompterNiveau(uint32_t niveau);
bool AppreciationAnnuelleVerrouillee();
bool AppreciationAnnuelleProtegee();
// Walk step: deletes the current appraisal when it has no service.
bool AppreciationAnnuelleSupprimerSiGenerale(void* donnees);
// Walk step of the history transfer: the current appraisal, without its service, created in the
// other open base with its pupil, level and meta-subject matched there (0 when unmatched).
struct DonneesReportAppreciationAnnuelle {
    int Base = 0; // the other open base's number
    std::function<uint32_t(uint32_t eleve)> Eleve;
    std::function<uint32_t(uint32_t niveau)> Niveau;
    std::function<uint32_t(uint32_t metaMatiere)> MetaMatiere;
};
bool AppreciationAnnuelleReporter(void* donnees);

} // namespace tvl
