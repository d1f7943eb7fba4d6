// A station of a shared base showing the results tab's simulations page, run as a real process by
// the two-station tests of the subjects options. Its user logs in through the login window; the
// results tab is docked by a click on its button, then the simulations page, its results button and
// a class of the classes list are each clicked. One order a line on standard input, one answer line
// each, besides those of StationDisciplineCommune.h ("ouvrir" also builds the views that live with
// a loaded base):
//   "simulations"     the clicks above but the class: "ok" when the page shows the results view
//   "classe N"        the row of class N (0: the list's first) clicked: "ok N" when the results are
//                     built for it
//   "eleves"          the number of pupils' rows of the results
//   "colonnes"        the reference subjects of the shown columns, in order: "M1,M2,...", "-" for none
//   "masquer M"       the options dialog opened by its button, the shown subject M clicked and moved to
//                     the available list, the dialog closed: "ok" ("ko" and what failed)
//   "monter M"        the same, M moved up the shown list by its arrow
//   "lien M"          the link of the class's level for M as this station holds it: "<order> <shown>",
//                     "-" without link
//   "liens"           the number of links of the class's level this station holds
//   "image CHEMIN"    the station's window saved as a PNG at that path ("ok"/"ko")
//   "synchro"         takes the other stations' changes in, then the results refreshed ("ok")
//   "fin"             ends the station
#include <QApplication>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "StationDisciplineCommune.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSelec.h"
#include "marks/examens/EcnAffResultatSimulation.h"
#include "marks/examens/TvlAffResultatSimulationVisualisation.h"
#include "people/ListesRessources.h"
#include "recordstore/Stockage.h"
#include "results/core/FicheResultats.h"
#include "results/graphs/FicheOptionGraphe.h"
#include "tables/notes/TableNiveauxMatieres.h"
#include "tables/notes/TableauResultats.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"

namespace {

using essai_discipline::BandeOnglets;
using essai_discipline::Cliquer;
using essai_discipline::Dire;
using essai_discipline::Patienter;

QPoint Centre(QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }

// As the main window does once its zone is laid out: the tab's screens fit the host.
void Redimensionner() {
    Patienter();
    const tvl::TVueCoquille& v = tvl::RegistreCoquille().VueOnglet(tvl::kOngletResultats);
    if (v.Redimensionner) v.Redimensionner();
    Patienter();
}

std::string Simulations(BandeOnglets& s) {
    if (!s.CliquerOnglet(tvl::kOngletResultats)) return "ko no tab";
    QTabWidget* pages = tvl::OngletsResultats();
    if (!pages || !pages->isTabVisible(tvl::kPageResultatsSimulation)) return "ko no simulations page";
    Cliquer(pages->tabBar(), pages->tabBar()->tabRect(tvl::kPageResultatsSimulation).center());
    tvl::TFicheAffichageResultatSimulation* f = tvl::FicheAffichageResultatSimulation;
    if (!f) return "ko no simulations screen";
    if (!f->BtnAffResultatVisualisation->Down()) Cliquer(f->BtnAffResultatVisualisation, Centre(f->BtnAffResultatVisualisation));
    return tvl::FicheAffichageResultatSimulationVisualisation ? "ok" : "ko no results view";
}

std::string Classe(uint32_t classe) {
    tvl::TFicheListeRessources* l = tvl::FicheListeClasses();
    if (!l || !l->isVisible()) return "ko no classes list";
    for (int i = 0; i < l->Liste->count(); ++i) {
        if (size_t(i) >= l->Lignes.size() || (classe != 0 && l->Lignes[size_t(i)] != classe)) continue;
        classe = l->Lignes[size_t(i)];
        QListWidgetItem* item = l->Liste->item(i);
        l->Liste->scrollToItem(item);
        Cliquer(l->Liste->viewport(), l->Liste->visualItemRect(item).center());
        const tvl::ResultatsSimulation& r = tvl::TableauResultatsSimulation;
        return r.Construits && r.Classe == classe ? "ok " + std::to_string(classe) : "ko not built";
    }
    return "ko no row";
}

uint32_t MetaMatiereColonne(const tvl::ColonneResultatSimulation& c) {
    const auto m = tvl::LireEnregistrement<tvl::Matiere>(c.Matiere);
    return m ? m->MetaMatiere : 0;
}

std::string Colonnes() {
    std::string t;
    for (const tvl::ColonneResultatSimulation& c : tvl::TableauResultatsSimulation.Colonnes)
        if (c.Affichee) t += (t.empty() ? "" : ",") + std::to_string(MetaMatiereColonne(c));
    return t.empty() ? "-" : t;
}

// The dialog opened by the results' button; `agir` acts on it with the subject's row of the shown
// list clicked, then the dialog is closed by its button.
std::string DansLeDialogue(uint32_t metaMatiere, const std::function<void(tvl::TVyxSelection*)>& agir) {
    tvl::TFicheAffichageResultatSimulationVisualisation* v = tvl::FicheAffichageResultatSimulationVisualisation;
    if (!v || !v->BtnParam->isVisible() || !v->BtnParam->isEnabled()) return "ko no button";
    std::string echec = "ko no dialog";
    essai_discipline::ReponseUnique reponse([&] {
        tvl::TFicheOptionGraphe* d = tvl::FicheOptionGraphe;
        if (!d || !d->isVisible()) return false;
        tvl::TVyxSelection* s = d->SelectionMatiere;
        echec = "ko not shown";
        for (uint32_t i = 1; i <= s->ElementsDestination.Nombre; ++i) {
            if (tvl::LireEntreeNiveauMatiere(s->ElementsDestination[i]).MetaMatiere != metaMatiere) continue;
            tvl::vcl::TRect r;
            s->ListeDestination->RectangleCellule(0, int(i) - 1 + s->ListeDestination->FixedRows(), r);
            QTest::mouseClick(s->ListeDestination->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            Patienter();
            agir(s);
            echec.clear();
            break;
        }
        QTest::mouseClick(d->BtnFermer, Qt::LeftButton, {}, Centre(d->BtnFermer));
        return true;
    });
    Cliquer(v->BtnParam, Centre(v->BtnParam));
    Patienter();
    return reponse.Faite() ? (echec.empty() ? "ok" : echec) : "ko no dialog";
}

std::string Lien(uint32_t metaMatiere) {
    const uint32_t niveau = tvl::NiveauCommunClasses({tvl::TableauResultatsSimulation.Classe});
    tvl::TPositionSauvee position(tvl::UniteRelationsNiveauMetaMatiere().Table());
    if (!tvl::RelationNiveauMetaMatiereTrouver(niveau, metaMatiere)) return "-";
    const tvl::RelationNiveauMetaMatiere& r = tvl::RelationNiveauMetaMatiereCourante();
    return std::to_string(r.Ordre) + " " + std::to_string(int(r.Affichee));
}

} // namespace

int main(int argc, char** argv) {
    essai_discipline::DemarrerStationDiscipline();
    QApplication app(argc, argv);
    essai_discipline::InstallerStationDiscipline();
    essai_discipline::BrancherVuesRessources();
    auto station = std::make_unique<BandeOnglets>();
    bool vues = false;
    essai_discipline::LireOrdres(
        *station,
        [&](const std::string& cmd, std::istringstream& in) {
            uint32_t n = 0;
            if (cmd == "ouvrir") {
                std::string chemin, nom;
                in >> chemin >> nom;
                const bool ok = essai::OuvrirStationTables(chemin, nom, tvl::CodeUtilisateurCourant);
                // as the main window shows a base: the period shown in the base's scheme, the views
                // that live with it
                if (ok) {
                    tvl::InitialiserAffichagePeriodes({tvl::AffichagePeriodes.PeriodeAffichee});
                    tvl::RegistreCoquille().InitialiserVues();
                }
                vues = vues || ok;
                Dire(ok ? "ok" : "ko");
            } else if (cmd == "simulations") {
                Dire(Simulations(*station));
            } else if (cmd == "classe") {
                in >> n;
                Dire(Classe(n));
            } else if (cmd == "eleves") {
                Dire(std::to_string(tvl::TableauResultatsSimulation.Eleves.size()));
            } else if (cmd == "colonnes") {
                Dire(Colonnes());
            } else if (cmd == "masquer") {
                in >> n;
                Dire(DansLeDialogue(n, [](tvl::TVyxSelection* s) { QTest::mouseClick(s->BtnEnlever, Qt::LeftButton, {}, Centre(s->BtnEnlever)); }));
            } else if (cmd == "monter") {
                in >> n;
                Dire(DansLeDialogue(n, [](tvl::TVyxSelection* s) { QTest::mouseClick(s->BtnHaut, Qt::LeftButton, {}, Centre(s->BtnHaut)); }));
            } else if (cmd == "lien") {
                in >> n;
                Dire(Lien(n));
            } else if (cmd == "liens") {
                Dire(std::to_string(tvl::NiveauCompterMetaMatieres(tvl::NiveauCommunClasses({tvl::TableauResultatsSimulation.Classe}))));
            } else if (cmd == "image") {
                std::string chemin;
                in >> chemin;
                Redimensionner();
                Dire(!chemin.empty() && station->fenetre->grab().save(QString::fromStdString(chemin)) ? "ok" : "ko");
            } else {
                return false;
            }
            return true;
        },
        tvl::RafraichirVisualisationSimulations);
    essai_discipline::TerminerStationDiscipline(station, [&] {
        if (vues) tvl::RegistreCoquille().FermerVues();
    });
    return 0;
}
