// The marks answer the screens from their start: the dates of a pupil's marks that bound his
// changes of class or group, whether he has marks over a span, the general average shown or hidden
// on every report-card template, and the levels of the special periods that the settings screen edits.
#include "marks/ModulesMarks.h"

#include <algorithm>
#include <vector>

#include "controls/NotesPourEcrans.h"
#include "tables/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "marks/EcnDefinitionOrdreMatiere.h"
#include "marks/fiche/TvlAffBilanAnnuel.h"
#include "tables/SelectionPeriodes.h"
#include "tables/TvlBulletin.h"
#include "tables/TvlDevoir.h"
#include "tables/TvlNotesDEleve.h"
#include "tables/TvlPeriodes.h"
#include "tables/TvlRelationClasseEleve.h"
#include "tables/TvlRelationGroupeEleve.h"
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
    // The weighted general average of the period shown, with the class given when the pupil was in
    // it over the period (else each test's class), in hundredths; -1 when it is not a number.
    n.MoyenneGenerale = [](uint32_t eleve, uint32_t ressource) -> int32_t {
        const SelectionPeriode& sel = AffichagePeriodes.Selection;
        const std::vector<uint32_t> classes = ClassesDeLEleveEntreDates(eleve, sel.DateDebut, sel.DateFin);
        const uint32_t classe = std::find(classes.begin(), classes.end(), ressource) != classes.end() ? ressource : 0;
        const TNote m = MoyenneGeneraleEleve(eleve, 0, classe).Ponderee;
        return NoteEstNumerique(m) ? int32_t(NoteUnites(m)) * 100 + NoteCentiemes(m) : -1;
    };
}

// Whether a test's link to a class (or to a class's part of a group) still has pupils on the
// test's date: the period selection keeps only such tests.
void InitialiserDevoirsSelection() {
    auto& d = DevoirsSelectionPeriodes;
    d.ClasseAEleves = [](uint32_t classe, double date) { return !ElevesDeClasseEntreDates(classe, date, date).empty(); };
    d.ElevesDeClasseDansGroupe = [](uint32_t classe, uint32_t groupe, double date) {
        return GroupeAEleveDansClasses(groupe, {classe}, date);
    };
}

constexpr Module kModules[] = {
    {"NotesEcrans", InitialiserNotesEcrans, nullptr},
    {"DefinitionOrdreMatiere", InitialiserDefinitionOrdreMatiere, FinaliserDefinitionOrdreMatiere},
    {"DevoirsSelection", InitialiserDevoirsSelection, nullptr},
    {"BilanAnnuel", InitialiserBilanAnnuel, FinaliserBilanAnnuel},
};

} // namespace

ListeModules ModulesMarks() { return kModules; }

} // namespace tvl
