// The marks answer the screens from their start: the dates of a pupil's marks that bound his
// changes of class or group, whether he has marks over a span, the general average shown or hidden
// on every report-card template, and the levels of the special periods that the settings screen edits.
#include "marks/ModulesMarks.h"

#include <vector>

#include "controls/NotesPourEcrans.h"
#include "tables/TvlBulletin.h"
#include "tables/Referentiels.h"
#include "tables/TvlDevoir.h"
#include "tables/TvlNotesDEleve.h"
#include "tables/TvlPeriodes.h"
#include "tables/TvlRelationNiveauPeriode.h"

namespace tvl {

namespace {

void InitialiserNotesEcrans() {
    auto& n = NotesEcrans;
    n.DerniereDateAvant = [](uint32_t eleve, double d) { return NotesDEleveDerniereDateAvantDe(eleve, d); };
    n.ProchaineDateApres = [](uint32_t eleve, double d) { return NotesDEleveProchaineDateApresDe(eleve, d); };
    n.DerniereDateGroupe = [](uint32_t eleve, uint32_t groupe, double d) { return NotesDEleveDerniereDateGroupeDe(eleve, groupe, d); };
    n.ProchaineDateGroupe = [](uint32_t eleve, uint32_t groupe, double d) {
        return NotesDEleveProchaineDateGroupeDe(eleve, groupe, d);
    };
    n.ANotes = [](uint32_t eleve, double debut, double fin) { return NotesDEleveCompterEleveEntreDates(eleve, debut, fin) != 0; };
    n.MatiereCompterMatieresNotees = MatiereCompterMatieresNotees;
    n.ProfesseurCompterMatieresNotees = ProfesseurCompterMatieresNotees;
    n.GroupeCompterMatieresNotees = GroupeCompterMatieresNotees;
    n.ClasseCompterMatieresNotees = ClasseCompterMatieresNotees;
    n.DernierDevoirGroupe = RecupererDateDernierDevoirGroupe;
    n.AfficherMoyenneGeneraleBulletins = [](bool afficher) {
        BulletinsParcourir(afficher ? BulletinAfficherMoyenneGenerale : BulletinMasquerMoyenneGenerale, nullptr);
    };
    n.NiveauxPeriode = [](uint32_t periode) {
        std::vector<uint32_t> niveaux;
        PeriodeParcourirNiveauxDe(
            periode,
            [](void* p) {
                static_cast<std::vector<uint32_t>*>(p)->push_back(RelationPeriodeNiveauCourante().Niveau);
                return false;
            },
            &niveaux);
        return niveaux;
    };
    n.CreerRelationPeriodeNiveau = RelationPeriodeNiveauCreer;
    n.SupprimerRelationPeriodeNiveau = [](uint32_t periode, uint32_t niveau) { RelationPeriodeNiveauRetirer(periode, niveau); };
    n.RelationPeriodeNiveauProtegee = RelationPeriodeNiveauEstParDefaut;
    n.CoupleBrevetBlancFixe = [](uint32_t niveau) {
        return RelationPeriodeNiveauEstParDefaut(NumeroCourant(UnitePeriodes()), niveau);
    };
}

constexpr Module kModules[] = {
    {"NotesEcrans", InitialiserNotesEcrans, nullptr},
};

} // namespace

ListeModules ModulesMarks() { return kModules; }

} // namespace tvl
