// A station of a shared base running the scheduled import of the timetable product's files, as a
// real process, for the two-station tests: while its run holds the base, another station marks a
// roll call. One order a line on standard input, one answer line each:
//   "connecter PROFILS LOGIN MOT_DE_PASSE"  that user of the parent's profiles file logged in ("ok"/"ko")
//   "ouvrir CHEMIN POSTE"   opens the base as the program does, under that station name, the user an
//                           administrator in modification ("ok"/"ko")
//   "regler DOSSIER"        the import every five minutes from that folder, saved in the base ("ok"/"ko")
//   "importer MS"           the idle checks until the import has run: "verrou" once the run holds the
//                           base (its reading is then held MS milliseconds), then "fin <ms> <depth> <us>":
//                           the milliseconds the base was held from the reading on, the bracket
//                           depth after it, and the microseconds of the whole importing pass
//   "fermer"                the base left ("ok"); "fin" ends the station
#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "ConnexionEssai.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "platform/Modules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "timetable/ImportAutoVyx.h"
#include "timetable/PiloteImportVyx.h"

namespace {

void Dire(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

void Patienter() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

using Horloge = std::chrono::steady_clock;

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TAVELIN_SANS_SURVEILLANCE", "1", 0);
    QApplication app(argc, argv);
    tvl::InitialiserModulesDesCouches();
    tvl::ControlesDonnees.AfficherMessage = [](const std::string& t, const std::string&) { std::fprintf(stderr, "message: %s\n", t.c_str()); };
    tvl::CoquilleDonnees.AfficherMessage = tvl::ControlesDonnees.AfficherMessage;
    tvl::CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        std::fprintf(stderr, "message: %s\n", texte.c_str());
        return int((boutons & tvl::mbOK) ? tvl::vcl::mrOk : tvl::vcl::mrNo);
    };
    for (std::string ligne; std::getline(std::cin, ligne);) {
        Patienter();
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        if (cmd == "fin") break;
        if (cmd == "connecter") {
            Dire(essai_station::ConnecterDepuisOrdre(in) ? "ok" : "ko");
        } else if (cmd == "ouvrir") {
            // opened as the program opens it, first of the stations: in modification
            std::string chemin;
            in >> chemin >> tvl::NomConnexion;
            Dire(tvl::OuvrirBase(chemin, false) && tvl::AdministrationEcrans.EstAdministrateurEnModification() ? "ok" : "ko");
        } else if (cmd == "regler") {
            std::string dossier;
            in >> dossier;
            tvl::ParametresImportAuto p = tvl::ParametresImportAutoCourants();
            p.Mode = 3;
            p.Dossier = dossier;
            p.Produit = tvl::kProduitImportAutoVyx;
            p.JeuDonnees = 0x21;
            p.ProchaineExecution = 0;
            Dire(tvl::ModifierParametresImportAuto(p) ? "ok" : "ko");
        } else if (cmd == "importer") {
            int ms = 0;
            in >> ms;
            Horloge::time_point debut{};
            // the driver's reading is its first step, inside the run's bracket
            tvl::PanneImportVyx = [&](const char* etape) {
                if (std::strcmp(etape, "lecture") == 0) {
                    debut = Horloge::now();
                    Dire("verrou");
                    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                }
                return false;
            };
            // the verrou point is the driver's: the run's own bracket is opened just before it
            auto avant = Horloge::now();
            for (int i = 0; i < 4 && debut == Horloge::time_point{}; ++i) {
                avant = Horloge::now();
                tvl::VerifierImportAutomatique();
            }
            const auto apres = Horloge::now();
            // the pass that imported: the run's bracket and what little it does outside it
            const long passe = long(std::chrono::duration_cast<std::chrono::microseconds>(apres - avant).count());
            tvl::PanneImportVyx = nullptr;
            const long tenu = long(std::chrono::duration_cast<std::chrono::milliseconds>(apres - (debut == Horloge::time_point{} ? avant : debut)).count());
            Dire("fin " + std::to_string(tenu) + " " + std::to_string(tvl::ProfondeurVerrou) + " " + std::to_string(passe));
        } else if (cmd == "fermer") {
            tvl::FermerBase();
            Dire("ok");
        } else {
            Dire("inconnu");
        }
    }
    tvl::FinaliserModules();
    return 0;
}
