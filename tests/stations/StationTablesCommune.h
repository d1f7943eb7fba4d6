#pragma once
// The start and the opening shared by the station programs that work on the tables of a shared base:
// each is a separate process reading commands on its standard input.
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "foundation/ModulesFondation.h"
#include "foundation/Trace.h"
#include "tables/AnneeQuinzaine.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "recordstore/OrdresReseau.h"
#include "tables/CatalogueTables.h"
#include "tables/ChargementTables.h"
#include "tables/ModulesTables.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"

namespace essai {

// The after-load steps run as the supervisor would (a supervisor cannot share the base with other
// users), and orders carried out on the station that makes them, as with the open base's interlocutor.
inline void StationSuperviseurLocale() {
    tvl::CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
    auto* interlocuteur = new tvl::TInterlocuteurReseau(
        tvl::TGestionnaireTypesInterlocuteur::TypeInterlocuteur(tvl::TTypeInterlocuteur::Classe()), nullptr);
    interlocuteur->Comportement = tvl::TComportementLocal::Classe();
    tvl::TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(interlocuteur);
}

// The modules up to the tables, the station as above, and messages written on the error output.
inline void DemarrerStationTables() {
    tvl::InitialiserModules({tvl::ModulesPlateforme(), tvl::ModulesFondation(), tvl::ModulesObjectdb(),
                             tvl::ModulesRecordstore(), tvl::ModulesTables()});
    StationSuperviseurLocale();
    tvl::ControlesDonnees.AfficherMessage = [](const std::string& t, const std::string&) { std::fprintf(stderr, "message: %s\n", t.c_str()); };
}

// The shared base of that path connected under that station name and user code, its tables
// declared and read.
inline bool OuvrirStationTables(const std::string& chemin, const std::string& nom, const std::string& code) {
    tvl::NomConnexion = nom;
    tvl::CodeUtilisateurCourant = code;
    tvl::ReseauLibererRegistre();
    tvl::DefinirTables();
    tvl::DeclarerTables();
    tvl::CheminBase = chemin;
    tvl::ModeFichiersParTable = true;
    if (!tvl::ReseauPreparerFichiersBase(chemin, 0, true)) return false;
    const bool ok = tvl::ReseauConnecter([](bool*) {}, "");
    tvl::ModeFichiersParTable = true;
    // As the base loader does: the counters start above the Idents read.
    if (ok) tvl::AjusterCompteursUnites();
    return ok;
}

// One answer line, sent at once.
inline void RepondreStation(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

// The trace lines that hold `marque`, each kept without its line end for the test to read back
// (TracesStation); every trace line also written on the error output when `recopier`.
inline const std::vector<std::string>& GarderTracesStation(const std::string& marque, bool recopier = false) {
    static std::vector<std::string> traces;
    tvl::TraceurParDefaut()->SurLigne = [marque, recopier](tvl::TCustomTraceur*, const std::string& l) {
        if (recopier) std::fprintf(stderr, "trace: %s\n", l.c_str());
        if (l.find(marque) != std::string::npos) traces.push_back(l.substr(0, l.find_last_not_of("\r\n") + 1));
    };
    return traces;
}

// The kept trace lines joined by " | "; "aucune" for none.
inline std::string TracesStation(const std::vector<std::string>& traces) {
    std::string s;
    for (const std::string& l : traces) s += (s.empty() ? "" : " | ") + l;
    return s.empty() ? std::string("aucune") : s;
}

// Takes the other stations' changes in, as locking the base and letting it go does.
inline void PrendreChangementsStations() {
    if (tvl::ReseauVerrouillerBase(true, 1)) tvl::ReseauDeverrouillerBase(false);
}

// Reads the commands one a line until the input ends, one answer line each: "ouvrir <base> <nom>"
// opens the shared base under that station name for that user code ("ok" or "ko"), "synchro" takes
// the other stations' changes in ("ok"); traiter answers every other command, the words after it
// left in `in`, or gives nothing for one it does not know ("inconnu"). The tables and the modules
// are let go when the input ends.
inline void LireCommandesStationTables(const std::string& code,
                                       const std::function<std::optional<std::string>(const std::string& cmd, std::istringstream& in)>& traiter) {
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        std::string reponse;
        if (cmd == "ouvrir") {
            std::string chemin, nom;
            in >> chemin >> nom;
            reponse = OuvrirStationTables(chemin, nom, code) ? "ok" : "ko";
        } else if (cmd == "synchro") {
            PrendreChangementsStations();
            reponse = "ok";
        } else {
            reponse = traiter(cmd, in).value_or("inconnu");
        }
        std::cout << reponse << std::endl;
    }
    tvl::LibererTables();
    tvl::FinaliserModules();
}

// The school year of the absence tests (tests/tables/AnneeQuinzaine.h); now is Saturday 19 September
// at 10h. Each station reads it from its own header.
inline void PoserQuinzaineStation() {
    static tvl::CalendrierBase calendrier;
    static tvl::GrilleLibelles grille;
    static std::vector<tvl::LibellePlace> debut(1), fin(1);
    RemplirAnneeQuinzaine(calendrier, grille, debut, fin);
    tvl::FichierBaseTables.LireCalendrier = [] { return calendrier; };
    tvl::FichierBaseTables.GrilleHeures = [] { return grille; };
    tvl::FixerOrigineGrille(0);
    tvl::CreerLibellesHeures();
    tvl::ConstruireLibellesHeures(8 / 24.0);
    tvl::AujourdhuiPeriodes = [] { return tvl::EncoderDate(2026, 9, 19) + 10 / 24.0; };
}

} // namespace essai
