// A station of a shared base showing the averages table of the results tab, run as a real process by
// the two-station test of the general average's rounding. Its user logs in through the login window;
// the tab is docked by a click on its button in a strip of tab buttons wired as the main window wires
// its own, the classes clicked in the list the page docks beside the table. One order a line on
// standard input, one answer line each, besides those of StationDisciplineCommune.h:
//   "resultats"             the tab's button clicked: "ok" when the classes page shows the table
//   "periode P"             period P chosen (a single period), the page refreshed ("ok")
//   "classes A B ..."       the first class clicked in the list, the others added with Ctrl: "ok"
//                           when the table shows exactly them
//   "arrondi K"             the rounding box of kind K (1 to 6) clicked: "ok" or "ko" (box hidden)
//   "cases"                 the six boxes by kind: "<enabled 0/1> <s1> ... <s6>", s 0 unchecked,
//                           1 greyed, 2 checked
//   "generales"             the table's lines as they are drawn: "<name>=<general average>|..."
//   "liens P A B ..."       the rounding kinds of those classes' links for period P as this station
//                           holds them: "A=k B=k ..." ("-" for a class without link)
//   "synchro"               takes the other stations' changes in, then the table refreshed ("ok")
#include <QApplication>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "StationDisciplineCommune.h"
#include "people/ListesRessources.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/EcnAffResultatGroupeClasseMoyenne.h"
#include "results/core/FicheResultats.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace {

using essai_discipline::BandeOnglets;
using essai_discipline::Cliquer;
using essai_discipline::Dire;

tvl::TFicheAffichageResultatGroupeClasseMoyenne* V() {
    return tvl::ResultatGroupeClasseMoyenneAffiche() ? tvl::FicheAffichageResultatGroupeClasseMoyenne : nullptr;
}

uint32_t ClasseNommee(const std::string& nom) {
    uint32_t numero = 0;
    tvl::ParcourirNumeros(tvl::UniteClasses().Table(), [&] {
        if (tvl::ClasseCourante().Nom.Texte() == nom) numero = tvl::StockageNumeroRecordCourant(tvl::UniteClasses().Table());
        return numero != 0;
    });
    return numero;
}

std::string OuvrirResultats(BandeOnglets& s) {
    if (!s.CliquerOnglet(tvl::kOngletResultats)) return "ko sans onglet";
    // the tab opens on its first page, the teachers': the classes page clicked
    if (QTabWidget* o = tvl::OngletsResultats(); o && o->isTabVisible(tvl::kPageResultatsClasses)) {
        Cliquer(o->tabBar(), o->tabBar()->tabRect(tvl::kPageResultatsClasses).center());
        essai_discipline::Patienter();
    }
    if (tvl::PageResultatsCourante != tvl::kPageResultatsClasses + 1) return "ko page " + std::to_string(tvl::PageResultatsCourante);
    return V() && tvl::VueResultatGroupeClasse == tvl::kVueResultatMoyenne ? "ok" : "ko sans tableau";
}

std::string ChoisirClasses(const std::vector<std::string>& noms) {
    tvl::TFicheListeRessources* liste = tvl::FicheListeClasses();
    auto* l = liste ? qobject_cast<QListWidget*>(liste->Liste) : nullptr;
    if (!V()) return "ko sans tableau";
    if (!l) return "ko sans liste";
    for (size_t i = 0; i < noms.size(); ++i) {
        const QList<QListWidgetItem*> items = l->findItems(QString::fromStdString(noms[i]), Qt::MatchExactly);
        if (items.size() != 1) return "ko " + noms[i];
        Cliquer(l->viewport(), l->visualItemRect(items.front()).center(), i ? Qt::ControlModifier : Qt::KeyboardModifiers());
    }
    std::vector<uint32_t> attendues;
    for (const std::string& n : noms) attendues.push_back(ClasseNommee(n));
    return tvl::SelectionRessources[tvl::kVueRessourceClasses].OrdreSelection() == attendues &&
                   tvl::NombreLignesResultatGroupeClasseMoyenne() > 0
               ? "ok"
               : "ko selection";
}

std::string Arrondi(int genre) {
    tvl::TFicheAffichageResultatGroupeClasseMoyenne* f = V();
    if (!f || genre < 1 || genre > 6 || !f->GroupBoxArrondi->isVisible()) return "ko";
    QWidget* b = f->CasesArrondi[size_t(genre - 1)];
    Cliquer(b, QPoint(8, b->height() / 2));
    return "ok";
}

std::string Cases() {
    tvl::TFicheAffichageResultatGroupeClasseMoyenne* f = V();
    if (!f) return "ko";
    std::string t = f->GroupBoxArrondi->isEnabled() ? "1" : "0";
    for (const tvl::vcl::TCheckBox* b : f->CasesArrondi)
        t += b->checkState() == Qt::Checked ? " 2" : b->checkState() == Qt::PartiallyChecked ? " 1" : " 0";
    return t;
}

// The general average column is the one right after the pupil (or class) column: no rank is shown.
std::string Generales() {
    if (!V()) return "ko";
    std::string t;
    for (int i = 0; i < tvl::NombreLignesResultatGroupeClasseMoyenne(); ++i)
        t += (i ? "|" : "") + tvl::TexteCelluleResultatGroupeClasseMoyenne("1", i, 0) + "=" + tvl::TexteCelluleResultatGroupeClasseMoyenne("2", i, 0);
    return t;
}

std::string Liens(std::istringstream& in) {
    uint32_t periode = 0;
    in >> periode;
    std::string t;
    for (std::string nom; in >> nom;) {
        const uint32_t classe = ClasseNommee(nom);
        tvl::TPositionSauvee p(tvl::UniteRelationsPeriodeClasse().Table());
        const bool lien = classe && tvl::RelationsPeriodeClasseTrouver(classe, periode);
        t += (t.empty() ? "" : " ") + nom + "=" + (lien ? std::to_string(tvl::RecupererArrondiPeriodeClasse(classe, periode)) : std::string("-"));
    }
    return t;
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
            if (cmd == "ouvrir") {
                const bool ok = essai_discipline::OuvrirAvecVues(in);
                vues = vues || ok;
                Dire(ok ? "ok" : "ko");
            } else if (cmd == "resultats") {
                Dire(OuvrirResultats(*station));
            } else if (cmd == "periode") {
                uint32_t periode = 0;
                in >> periode;
                tvl::ChoisirPeriodeCalcul(2, periode);
                tvl::ActualiserPanelResultatGroupeClasse(0);
                essai_discipline::Patienter();
                Dire("ok");
            } else if (cmd == "classes") {
                std::vector<std::string> noms;
                for (std::string n; in >> n;) noms.push_back(n);
                Dire(ChoisirClasses(noms));
            } else if (cmd == "arrondi") {
                int genre = 0;
                in >> genre;
                Dire(Arrondi(genre));
            } else if (cmd == "cases") {
                Dire(Cases());
            } else if (cmd == "generales") {
                Dire(Generales());
            } else if (cmd == "liens") {
                Dire(Liens(in));
            } else {
                return false;
            }
            return true;
        },
        tvl::ActualiserResultatGroupeClasseMoyenne);
    essai_discipline::TerminerStationDiscipline(station, [&] {
        if (vues) tvl::RegistreCoquille().FermerVues();
    });
    return 0;
}
