#include "tables/notes/ModulesNotes.h"

#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/notes/TvlRelationClasseSimulation.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"
#include "tables/notes/TvlSimulation.h"

namespace tvl {

namespace {
constexpr Module kModulesNotes[] = {
    {"FamillesGeneriques", InitialiserFamillesGeneriques, FinaliserFamillesGeneriques},
    {"AppreciationsGeneriques", InitialiserAppreciationsGeneriques, FinaliserAppreciationsGeneriques},
    {"ExamensScolaires", InitialiserExamensScolaires, FinaliserExamensScolaires},
    {"RelationsExamenMetaMatiere", InitialiserRelationsExamenMetaMatiere, FinaliserRelationsExamenMetaMatiere},
    {"OrientationsEleve", InitialiserOrientationsEleve, FinaliserOrientationsEleve},
    {"RelationsProfMetaMatiere", InitialiserRelationsProfMetaMatiere, FinaliserRelationsProfMetaMatiere},
    {"NotesDEleve", InitialiserNotesDEleve, FinaliserNotesDEleve},
    {"Appreciations", InitialiserAppreciations, FinaliserAppreciations},
    {"Devoirs", InitialiserDevoirs, FinaliserDevoirs},
    {"Bulletins", InitialiserBulletins, FinaliserBulletins},
    {"CoefficientsGeneraux", InitialiserCoefficientsGeneraux, FinaliserCoefficientsGeneraux},
    {"JeuxCoefficients", InitialiserJeuxCoefficients, FinaliserJeuxCoefficients},
    {"RelationsEleveJeu", InitialiserRelationsEleveJeu, FinaliserRelationsEleveJeu},
    {"MaquettesReleve", InitialiserMaquettesReleve, FinaliserMaquettesReleve},
    {"AppreciationsAnnuelles", InitialiserAppreciationsAnnuelles, FinaliserAppreciationsAnnuelles},
    {"Simulations", InitialiserSimulations, FinaliserSimulations},
    {"RelationsClasseSimulation", InitialiserRelationsClasseSimulation, FinaliserRelationsClasseSimulation},
    {"InfosBrevetEleve", InitialiserInfosBrevetEleve, FinaliserInfosBrevetEleve},
    {"Moyennes", InitialiserMoyennes, nullptr},
};
} // namespace

ListeModules ModulesNotes() { return kModulesNotes; }

} // namespace tvl
