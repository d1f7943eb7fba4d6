// A station of a shared base showing the news page of the web tab, run as a real process by the
// two-station tests of the news list. Its user logs in through the login window; the Internet tab is
// docked by a click on its button. One order a line on standard input, one answer line each, besides
// those of StationDisciplineCommune.h:
//   "actualites"          the Internet tab clicked, its news page shown: "ok" when the list docks
//   "taper TITRE"         TITRE typed in the creation row and Enter ("ok" when a field opened)
//   "choisir TITRE"       a click on that item's row: "ok" when it is the selected row
//   "renommer TITRE"      a double click on the selected row's title, TITRE typed and Enter ("ok",
//                         "ferme" when no field opened)
//   "dupliquer"           a click on the Dupliquer button ("ok", "inactif" when it is disabled)
//   "supprimer"           a click on the Supprimer button, the question answered Yes
//   "selection"           the selected row: "=" its title, or "aucune"
//   "ident"               the selected row's item ident, 0 when none
//   "titres"              the titles listed, joined by "|"
//   "avis"                the list's notice: "=" its text
//   "synchro"             takes the other stations' changes in ("ok")
//   "fin"                 ends the station
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <sstream>
#include <string>

#include "StationDisciplineCommune.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "platform/windows/CodePages.h"
#include "tables/structure/SelectionPeriodes.h"
#include "web/ListeInfosDiversesInternet.h"
#include "web/VueNet.h"

namespace {

using essai_discipline::BandeOnglets;
using essai_discipline::Dire;
using essai_discipline::Patienter;

tvl::TVyxStringList* ListeStation() {
    tvl::TFicheAffInternetListeInfosDiverses* f = tvl::FicheAffInternetListeInfosDiverses();
    return f ? f->ListeInfosDiverses->Liste : nullptr;
}

QPoint CentreStation(int col, int row) {
    tvl::vcl::TRect r;
    ListeStation()->RectangleCellule(col, row, r);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

int RangeeStation(const std::string& titre) {
    const auto& l = tvl::ListeInfosDiversesLignes();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].Titre == titre) return int(i) + ListeStation()->FixedRows();
    return -1;
}

// The gesture made while the field that opens gets the text and Enter; whether one opened.
bool TaperDansChamp(const std::string& texte, const std::function<void()>& geste) {
    bool ouvert = false;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        tvl::TChampsSaisieSimple* champ = tvl::ChampSaisieSimple.data();
        if (ouvert || !champ || !champ->isVisible()) return;
        ouvert = true;
        champ->selectAll();
        QTest::keyClicks(champ, tvl::win::ToQString(texte));
        QTest::keyClick(champ, Qt::Key_Return);
    });
    minuteur.start(5);
    geste();
    Patienter();
    return ouvert;
}

std::string Reste(std::istringstream& in) {
    std::string s;
    std::getline(in >> std::ws, s);
    return s;
}

} // namespace

int main(int argc, char** argv) {
    essai_discipline::DemarrerStationDiscipline();
    QApplication app(argc, argv);
    essai_discipline::InstallerStationDiscipline();
    // the system's day: the items' periods are read against it
    tvl::AujourdhuiPeriodes = nullptr;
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
            } else if (cmd == "actualites") {
                if (!station->CliquerOnglet(tvl::kOngletInternet)) return Dire("ko tab"), true;
                QTabWidget* o = tvl::OngletsNet();
                if (o && o->currentIndex() != tvl::kPageNetActualites)
                    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(tvl::kPageNetActualites).center());
                Patienter();
                Dire(ListeStation() ? "ok" : "ko list");
            } else if (cmd == "taper") {
                const std::string titre = Reste(in);
                Dire(ListeStation() && TaperDansChamp(titre, [] {
                         QTest::mouseDClick(ListeStation()->Client(), Qt::LeftButton, {}, CentreStation(1, 1));
                     })
                         ? "ok"
                         : "ferme");
            } else if (cmd == "choisir") {
                const std::string titre = Reste(in);
                const int r = ListeStation() ? RangeeStation(titre) : -1;
                if (r >= 0) essai_discipline::Cliquer(ListeStation()->Client(), CentreStation(1, r));
                const tvl::LigneInfoDiverseTravail* l = tvl::ListeInfosDiversesLigneSelectionnee();
                Dire(l && l->Titre == titre ? "ok" : "ko");
            } else if (cmd == "renommer") {
                const std::string titre = Reste(in);
                const tvl::LigneInfoDiverseTravail* l = tvl::ListeInfosDiversesLigneSelectionnee();
                const int r = l ? RangeeStation(l->Titre) : -1;
                Dire(r >= 0 && TaperDansChamp(titre, [r] {
                         QTest::mouseDClick(ListeStation()->Client(), Qt::LeftButton, {}, CentreStation(1, r));
                     })
                         ? "ok"
                         : "ferme");
            } else if (cmd == "dupliquer" || cmd == "supprimer") {
                tvl::TFicheAffInternetListeInfosDiverses* f = tvl::FicheAffInternetListeInfosDiverses();
                tvl::vcl::TButton* b = !f ? nullptr : cmd == "dupliquer" ? f->BoutonDupliquerInfosDiverses : f->BoutonSupprimerInfosDiverses;
                if (!b || !b->isEnabled() || !b->isVisible()) return Dire("inactif"), true;
                const tvl::TProcAfficherMessage avant = tvl::ProcAfficherMessage;
                tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
                    essai_discipline::MessagesStation().push_back(texte);
                    return int(tvl::vcl::mrYes);
                };
                essai_discipline::Cliquer(b, QPoint(b->width() / 2, b->height() / 2));
                tvl::ProcAfficherMessage = avant;
                Dire("ok");
            } else if (cmd == "selection") {
                const tvl::LigneInfoDiverseTravail* l = tvl::ListeInfosDiversesLigneSelectionnee();
                Dire(l ? "=" + l->Titre : "aucune");
            } else if (cmd == "ident") {
                const tvl::LigneInfoDiverseTravail* l = tvl::ListeInfosDiversesLigneSelectionnee();
                Dire(std::to_string(l ? l->Ident : 0));
            } else if (cmd == "titres") {
                std::string t;
                for (const tvl::LigneInfoDiverseTravail& l : tvl::ListeInfosDiversesLignes()) t += (t.empty() ? "" : "|") + l.Titre;
                Dire(t);
            } else if (cmd == "avis") {
                tvl::TFicheAffInternetListeInfosDiverses* f = tvl::FicheAffInternetListeInfosDiverses();
                Dire(f ? "=" + f->LabelAvis->Caption() : "absent");
            } else {
                return false;
            }
            return true;
        },
        [] {});
    essai_discipline::TerminerStationDiscipline(station, [&] {
        if (vues) tvl::RegistreCoquille().FermerVues();
    });
    return 0;
}
