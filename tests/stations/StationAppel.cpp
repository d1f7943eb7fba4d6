// A station of a shared base showing the teachers' roll call, run as a real process by the
// two-station tests of the called flag. Its user logs in through the login window, so that the
// screen's box follows that user's rights. One order a line on standard input, one answer line each:
//   "connecter PROFILS LOGIN MOT_DE_PASSE"  that user of the parent's profiles file logged in ("ok"/"ko")
//   "ouvrir CHEMIN POSTE"   opens the shared base under that station name ("ok"/"ko")
//   "semaine"               the first week of the year with five school days
//   "jour SEMAINE"          today is Monday of that week at a quarter past eight ("ok"; "ko" when
//                           that Monday is not a school day)
//   "appel"                 the attendance tab docked, its absence page switched to the roll call
//                           with the mouse ("ok"; "ko" and what was missing)
//   "professeur N"          teacher N chosen in the screen's combo with the mouse ("ok"/"ko")
//   "cours IDENT"           the lesson of that timetable ident clicked on the teacher's week grid
//                           ("ok"/"ko")
//   "cocher"                a click on "Appel termine": "ok <box> <enabled>", each 0 or 1
//   "case"                  the box as the screen shows it: "<box> <enabled>"
//   "appele IDENT SEMAINE"  the lesson's called flag for that week as this station holds it: 1 or 0
//   "synchro"               takes the other stations' changes in ("ok")
//   "fermer"                the screen closed and the base left ("ok"); "fin" ends the station
#include <QApplication>
#include <QComboBox>
#include <QAbstractItemView>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "ConnexionEssai.h"
#include "StationTablesCommune.h"
#include "controls/RegistreCoquille.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDialogue.h"
#include "platform/Modules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/SaisieAbsRetParProf.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/temps/PlacesHoraires.h"

namespace {

void Dire(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

// Lets the events the mouse caused run out, queued timers included.
void Patienter() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

double maintenant = 0;
double Maintenant() { return maintenant; }

double JourSemaine(int32_t semaine, int jour) {
    return tvl::ConvertirPlaceEnDate(tvl::ConvertirPlaceSemaineEnPlace(jour * tvl::PlacesParJourGrille(), semaine));
}

bool JourDeClasse(double d) {
    const tvl::CalendrierBase c = tvl::LireCalendrier();
    return d >= c.PremierJour && d <= c.DernierJour && !tvl::EstJourFerie(d);
}

int32_t PremiereSemaineComplete() {
    for (int32_t s = 1; s <= 52; ++s) {
        bool complete = true;
        for (int j = 0; j < 5; ++j) complete = complete && JourDeClasse(JourSemaine(s, j));
        if (complete) return s;
    }
    return 0;
}

uint32_t CoursDIdent(int32_t ident) {
    uint32_t trouve = 0;
    tvl::UniteCours().Parcourir(0, [&] {
        if (tvl::CoursCourant().IdentProduit == ident) trouve = tvl::StockageNumeroRecordCourant(tvl::UniteCours().Table());
        return trouve != 0;
    });
    return trouve;
}

void Cliquer(QWidget* w, QPoint p) {
    QTest::mouseClick(w, Qt::LeftButton, {}, p);
    Patienter();
}

// The page's roll-call button clicked, unless the page already shows the roll call (a teacher
// lands on it): "ok", else "ko" and what was missing.
std::string OuvrirAppel(QWidget* hote) {
    const tvl::TVueCoquille& onglet = tvl::RegistreCoquille().VueOnglet(tvl::kOngletVieScolaire);
    if (!onglet.Activer) return "ko sans onglet";
    onglet.Activer(hote, tvl::kPageSaisieAbsences);
    Patienter();
    if (tvl::ModeCourantAbsences() != tvl::kModeSaisieProfesseur) {
        QWidget* b = tvl::BoutonModeAbsences(tvl::kModeSaisieProfesseur);
        if (!b || !b->isVisible()) return "ko sans bouton, mode " + std::to_string(tvl::ModeCourantAbsences());
        Cliquer(b, QPoint(b->width() / 2, b->height() / 2));
    }
    if (tvl::ModeCourantAbsences() != tvl::kModeSaisieProfesseur || !tvl::FicheSaisieAbsRetParProf())
        return "ko mode " + std::to_string(tvl::ModeCourantAbsences());
    return "ok";
}

// The combo opened with the mouse, then the teacher's item clicked in its list.
bool ChoisirProfesseur(uint32_t professeur) {
    tvl::TFicheSaisieAbsRetParProf* f = tvl::FicheSaisieAbsRetParProf();
    if (!f || !f->CBChoixProfesseur->isVisible()) return false;
    const auto& numeros = f->ProfesseursCombo;
    const auto it = std::find(numeros.begin(), numeros.end(), professeur);
    if (it == numeros.end()) return false;
    QComboBox* combo = f->CBChoixProfesseur;
    Cliquer(combo, QPoint(combo->width() / 2, combo->height() / 2));
    QAbstractItemView* vue = combo->view();
    if (!vue->isVisible()) return false;
    const QModelIndex index = combo->model()->index(int(it - numeros.begin()), 0);
    vue->scrollTo(index);
    Cliquer(vue->viewport(), vue->visualRect(index).center());
    return tvl::EtatAppel().Professeur == professeur;
}

// The lesson's cell of the week clicked on the teacher's grid (its days start at the roll-call day's).
bool CliquerCours(uint32_t cours) {
    tvl::TFicheSaisieAbsRetParProf* f = tvl::FicheSaisieAbsRetParProf();
    const auto c = tvl::LireEnregistrement<tvl::Cours>(cours);
    if (!f || !f->GrilleVyxProf || !c) return false;
    tvl::TGrilleZoom& g = *f->GrilleVyxProf;
    const int32_t parJour = tvl::PlacesParJourGrille();
    const int32_t place = int32_t(c->Place) - (g.PremierJour() - 1) * parJour;
    const tvl::vcl::TRect r = g.RectangleCellule({place / parJour, place % parJour});
    Cliquer(g.PanelCellules(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    return tvl::EtatAppel().Cours == cours;
}

std::string Case() {
    tvl::TFicheSaisieAbsRetParProf* f = tvl::FicheSaisieAbsRetParProf();
    if (!f || !f->CBAppel->isVisible()) return "absente";
    return std::string(f->CBAppel->isChecked() ? "1" : "0") + (f->CBAppel->isEnabled() ? " 1" : " 0");
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TAVELIN_SANS_SURVEILLANCE", "1", 0);
    QApplication app(argc, argv);
    tvl::InitialiserModulesDesCouches();
    tvl::AujourdhuiPeriodes = &Maintenant;
    tvl::ControlesDonnees.AfficherMessage = [](const std::string& t, const std::string&) { std::fprintf(stderr, "message: %s\n", t.c_str()); };
    tvl::CoquilleDonnees.AfficherMessage = tvl::ControlesDonnees.AfficherMessage;
    tvl::CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
    // a question of the screen is answered no: nothing is ticked but by the click asked
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        std::fprintf(stderr, "message: %s\n", texte.c_str());
        return int((boutons & tvl::mbOK) ? tvl::vcl::mrOk : tvl::vcl::mrNo);
    };
    auto hote = std::make_unique<QWidget>();
    hote->resize(1280, 800);
    hote->show();
    for (std::string ligne; std::getline(std::cin, ligne);) {
        Patienter();
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        if (cmd == "fin") break;
        if (cmd == "connecter") {
            Dire(essai_station::ConnecterDepuisOrdre(in) ? "ok" : "ko");
        } else if (cmd == "ouvrir") {
            // as the loader of a shared base opens it: the base's lock file keeps a second full
            // opening to consultation
            std::string chemin, nom;
            in >> chemin >> nom;
            Dire(essai::OuvrirStationTables(chemin, nom, tvl::CodeUtilisateurCourant) ? "ok" : "ko");
        } else if (cmd == "semaine") {
            Dire(std::to_string(PremiereSemaineComplete()));
        } else if (cmd == "jour") {
            int32_t semaine = 0;
            in >> semaine;
            const double lundi = JourSemaine(semaine, 0);
            maintenant = lundi + 8.25 / 24;
            Dire(semaine > 0 && JourDeClasse(lundi) ? "ok" : "ko");
        } else if (cmd == "appel") {
            Dire(OuvrirAppel(hote.get()));
        } else if (cmd == "professeur") {
            uint32_t p = 0;
            in >> p;
            Dire(ChoisirProfesseur(p) ? "ok" : "ko");
        } else if (cmd == "cours") {
            int32_t ident = 0;
            in >> ident;
            const uint32_t cours = CoursDIdent(ident);
            Dire(cours && CliquerCours(cours) ? "ok" : "ko");
        } else if (cmd == "cocher") {
            tvl::TFicheSaisieAbsRetParProf* f = tvl::FicheSaisieAbsRetParProf();
            if (!f || !f->CBAppel->isVisible()) {
                Dire("ko");
                continue;
            }
            Cliquer(f->CBAppel, QPoint(8, f->CBAppel->height() / 2));
            Dire("ok " + Case());
        } else if (cmd == "case") {
            Dire(Case());
        } else if (cmd == "appele") {
            int32_t ident = 0, semaine = 0;
            in >> ident >> semaine;
            const uint32_t cours = CoursDIdent(ident);
            Dire(cours && tvl::EstSemaineAppelFaiteDuCours(cours, semaine) ? "1" : "0");
        } else if (cmd == "synchro") {
            if (tvl::ReseauVerrouillerBase(true, 1)) tvl::ReseauDeverrouillerBase(false);
            Dire("ok");
        } else if (cmd == "fermer") {
            tvl::AppelDesactiver();
            tvl::ReseauDeconnecter(nullptr);
            Dire("ok");
        } else {
            Dire("inconnu");
        }
    }
    tvl::AppelDesactiver();
    hote.reset();
    tvl::FinaliserModules();
    return 0;
}
