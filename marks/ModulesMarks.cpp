// The marks answer the screens from their start: the dates of a pupil's marks that bound his
// changes of class or group, and whether he has marks over a span.
#include "marks/ModulesMarks.h"

#include "controls/NotesPourEcrans.h"
#include "marks/EcnDefinitionOrdreMatiere.h"
#include "tables/TvlDevoir.h"
#include "tables/TvlNotesDEleve.h"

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
}

constexpr Module kModules[] = {
    {"NotesEcrans", InitialiserNotesEcrans, nullptr},
    {"DefinitionOrdreMatiere", InitialiserDefinitionOrdreMatiere, FinaliserDefinitionOrdreMatiere},
};

} // namespace

ListeModules ModulesMarks() { return kModules; }

} // namespace tvl
