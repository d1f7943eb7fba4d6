#pragma once
// The start shared by the station programs that show the marks' screens on a shared base: each is
// a separate process reading one order a line on its standard input and answering one line each.
#include <QApplication>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include "StationTablesCommune.h"
#include "controls/VclDialogue.h"
#include "platform/Modules.h"
#include "platform/vcl/Forms.h"
#include "tables/structure/CalendrierPeriodes.h"

namespace essai {

// The program's start for a station: drawn offscreen unless the caller chose a platform, without
// the program's watch, then every layer's modules as the program starts them, messages written on
// the error output (and handed to surMessage), and the station of StationSuperviseurLocale.
class ApplicationStationEcrans {
public:
    ApplicationStationEcrans(int& argc, char** argv, std::function<void(const std::string&)> surMessage = {})
        : app_(Environnement(argc), argv) {
        tvl::InitialiserModulesDesCouches();
        tvl::ProcAfficherMessage = [surMessage](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            std::fprintf(stderr, "message: %s\n", texte.c_str());
            if (surMessage) surMessage(texte);
            return int(tvl::vcl::mrOk);
        };
        StationSuperviseurLocale();
    }

private:
    // The environment is read by the QApplication: set before it is made.
    static int& Environnement(int& argc) {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("TAVELIN_SANS_SURVEILLANCE", "1", 0);
        return argc;
    }
    QApplication app_;
};

// The school's year as the two-station tests write it (the header's dates, which each station
// writes for itself).
inline void EcrireAnneeStation() {
    tvl::CalendrierBase c;
    c.PremierJour = 45900;
    c.DernierJour = 46200;
    c.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
    tvl::EcrireCalendrier(c);
}

// What an order's handler tells the reading loop.
enum class SuiteOrdre { Continuer, Inconnu };

// Reads the orders one a line until the input ends or an order ends the station, letting the events
// run before each. "ouvrir <base> <nom>" opens the shared base under that station name for user
// "ENS"; "fermer" takes the station's screen away (retirer), leaves the base and ends the station;
// traiter takes every other order, the words after it left in `in`, and answers it; an order it does
// not know is answered "inconnu: <line>".
inline void LireOrdresStation(const std::function<SuiteOrdre(const std::string& ordre, std::istringstream& in)>& traiter,
                              const std::function<void()>& retirer) {
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        QApplication::processEvents();
        std::istringstream in(ligne);
        std::string ordre;
        in >> ordre;
        if (ordre == "ouvrir") {
            std::string chemin, nom;
            in >> chemin >> nom;
            RepondreStation(OuvrirStationTables(chemin, nom, "ENS") ? "ok" : "ko");
            continue;
        }
        if (ordre == "fermer") {
            retirer();
            tvl::ReseauDeconnecter(nullptr);
            RepondreStation("ok");
            break;
        }
        const SuiteOrdre suite = traiter(ordre, in);
        if (suite == SuiteOrdre::Inconnu) RepondreStation("inconnu: " + ligne);
    }
}

} // namespace essai
