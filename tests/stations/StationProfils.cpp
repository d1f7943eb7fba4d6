// A station that reads the teacher authorisation profiles of a shared base, run as a real process
// by the tests of the profiles screen. One order a line on standard input, one answer line each:
//   "connecter PROFILS LOGIN MOT_DE_PASSE"  that user of the parent's profiles file logged in ("ok"/"ko")
//   "ouvrir CHEMIN POSTE"  opens the base under that station name ("ok"/"ko")
//   "profils"              each profile in name order, "nom:t<teacher-mode bytes>:o<offline>:w<web>",
//                          the bytes in hexadecimal, profiles separated by "|"
//   "fermer", "fin"
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "ConnexionEssai.h"
#include "basefile/OuvertureBase.h"
#include "platform/Modules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace {

void Dire(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

std::string Hexa(const uint8_t* octets, size_t n) {
    static const char* const chiffres = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += chiffres[octets[i] >> 4];
        s += chiffres[octets[i] & 15];
    }
    return s;
}

std::string Profils() {
    tvl::TTableStockage* t = tvl::UniteAutorisationsProf().Table();
    if (!t) return "(sans table)";
    std::string r;
    for (bool ok = tvl::StockageAllerAuPremier(t, 2); ok; ok = tvl::StockageAllerAuSuivant(t, 2)) {
        const tvl::AutorisationProfesseur& p = tvl::AutorisationProfCourante();
        if (!r.empty()) r += "|";
        r += p.Libelle.Texte() + ":t" + Hexa(p.ModeEnseignant, sizeof p.ModeEnseignant) + ":o" +
             Hexa(p.HorsLigne, sizeof p.HorsLigne) + ":w" + Hexa(p.Web, sizeof p.Web);
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    tvl::InitialiserModulesDesCouches();
    tvl::CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
    tvl::ControlesDonnees.AfficherMessage = [](const std::string& t, const std::string&) { std::fprintf(stderr, "message: %s\n", t.c_str()); };
    tvl::CoquilleDonnees.AfficherMessage = tvl::ControlesDonnees.AfficherMessage;
    tvl::CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
    for (std::string ligne; std::getline(std::cin, ligne);) {
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        if (cmd == "fin") break;
        if (cmd == "connecter") {
            Dire(essai_station::ConnecterDepuisOrdre(in) ? "ok" : "ko");
        } else if (cmd == "ouvrir") {
            std::string chemin;
            in >> chemin >> tvl::NomConnexion;
            Dire(tvl::OuvrirBase(chemin, false) ? "ok" : "ko");
        } else if (cmd == "profils") {
            Dire(Profils());
        } else if (cmd == "fermer") {
            tvl::FermerBase();
            Dire("ok");
        } else {
            Dire("inconnu");
        }
    }
    if (tvl::BaseChargee()) tvl::FermerBase();
    tvl::FinaliserModules();
    return 0;
}
