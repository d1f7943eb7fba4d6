/*
 * Lists the classes that still have archived years, then deletes the history of the chosen (class,
 * year) pairs. The listing hands out record numbers together with idents, and the purge acts on a
 * number only while it still gives the same ident. Without the history table the listing comes
 * back empty and the purge returns at once.
 */
#include "tables/notes/PurgeHistorique.h"

#include <algorithm>

#include "recordstore/FichierBasePourDonnees.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {

namespace {
constexpr uint32_t kIndexNomClassesPurgeHistorique = 2;
}

DonneesPurgeHistorique ConstruireDonneesPurgeHistorique() {
    DonneesPurgeHistorique d;
    if (!UniteHistoriques().Table() || !UniteClasses().Table()) return d;
    d.Annees = HistoriquesAnnees();
    // Numbers are gathered first and the details read afterwards, so no per-class lookup runs
    // inside the walk itself.
    std::vector<uint32_t> classes;
    ClassesParcourir(
        [](void* p) {
            static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteClasses()));
            return false;
        },
        &classes);
    for (uint32_t classe : classes) {
        ClassePurgeHistorique c;
        c.Classe = classe;
        // Stays false if the class record cannot be reached and the lambda does not run, which
        // drops the class.
        bool retenue = false;
        SurEnregistrement(UniteClasses(), classe, [&] {
            c.Nom = ClasseCourante().Nom.Texte();
            c.Ident = ClasseCourante().Ident;
            retenue = !c.Nom.empty() && ClasseCompterAnneesHistoriques() > 0;
        });
        if (!retenue) continue;
        c.Position = PositionDansIndex(UniteClasses(), classe, kIndexNomClassesPurgeHistorique);
        c.Quatrieme = ClasseEstDeNiveauQuatrieme(classe);
        for (int32_t annee : d.Annees)
            if (HistoriqueExistePourClasseEtAnnee(uint32_t(annee), classe)) c.Annees.insert(annee);
        d.Classes.push_back(std::move(c));
    }
    std::sort(d.Classes.begin(), d.Classes.end(), [](const ClassePurgeHistorique& a, const ClassePurgeHistorique& b) { return a.Position < b.Position; });
    return d;
}

void PurgerHistorique(const std::vector<SelectionPurgeHistorique>& selection, const std::function<void()>& avancer) {
    if (!UniteHistoriques().Table()) return;
    {
        TCrochetTable crochet;
        for (const SelectionPurgeHistorique& s : selection) {
            // read again inside the bracket: another station may have deleted the class meanwhile
            if (s.Classe == 0 || ClasseIdentDHandle(s.Classe) != s.Ident) continue;
            for (int32_t annee : s.Annees) {
                HistoriqueSupprimerClasse(s.Classe, annee);
                if (avancer) avancer();
                // the class itself goes with its last year when only the history kept it
                if (ClasseIdentDHandle(s.Classe) != s.Ident) break;
            }
        }
    }
    // Comes after the bracket has closed, and also runs when every entry of the selection was
    // skipped.
    FichierBaseDonnees.MarquerBaseModifiee();
}

} // namespace tvl
