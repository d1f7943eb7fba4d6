#pragma once
// The start shared by the station programs that show the marks' screens on a shared base: each is
// a separate process reading one order a line on its standard input and answering one line each.
#include <QApplication>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "StationTablesCommune.h"
#include "controls/VclDialogue.h"
#include "platform/Modules.h"
#include "platform/vcl/Forms.h"
#include "tables/CalendrierPeriodes.h"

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

} // namespace essai
