// A station of a shared base for the several-process tests of the transcript templates: reads one
// command per line on its standard input, answers one line. Templates are named by their names.
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "StationTablesCommune.h"
#include "foundation/Erreurs.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "recordstore/OrdresReseau.h"
#include "tables/CatalogueTables.h"
#include "tables/ChargementTables.h"
#include "tables/CrochetsTables.h"
#include "tables/ModulesTables.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/notes/TvlOrdresMaquetteReleve.h"

namespace {

std::string chemin;

tvl::TTableStockage* T() { return tvl::UniteMaquettesReleve().Table(); }

// Makes the template of that name current; its record number, 0 when there is none.
uint32_t Aller(const std::string& nom) {
    if (!T()) return 0;
    tvl::MaquetteReleveCourante().Nom.Affecter(nom);
    return tvl::UniteMaquettesReleve().Chercher(2) ? tvl::StockageNumeroRecordCourant(T()) : 0;
}

std::string Noms() {
    std::string s;
    tvl::UniteMaquettesReleve().Parcourir(2, [&] {
        s += (s.empty() ? "" : "|") + tvl::MaquetteReleveCourante().Nom.Texte();
        return false;
    });
    return s;
}

std::string Courante() {
    if (!T() || tvl::StockageNumeroRecordCourant(T()) == 0) return "aucune";
    return tvl::MaquetteReleveCourante().Nom.Texte();
}

} // namespace

int main() {
    essai::DemarrerStationTables();
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        std::istringstream in(ligne);
        std::string cmd, nom, nouveau;
        in >> cmd >> nom >> nouveau;
        std::string reponse;
        if (cmd == "ouvrir") {
            chemin = nom;
            reponse = essai::OuvrirStationTables(chemin, nouveau, "ADM") ? "ok" : "ko";
        } else if (cmd == "creer") {
            reponse = tvl::MaquettesReleveCreer(nom) ? "ok" : "ko";
        } else if (cmd == "standard") {
            reponse = tvl::MaquettesReleveTrouverStandard() ? "ok" : "ko";
        } else if (cmd == "aller") {
            reponse = Aller(nom) ? "ok" : "ko";
        } else if (cmd == "renommer") {
            // "renommer old new": through the wrapper, on the template made current.
            reponse = Aller(nom) && tvl::MaquetteReleveRenommer(nouveau) ? "ok" : "ko";
        } else if (cmd == "renommer-depuis-standard") {
            // The order is built on the named template, then carried out while the standard one is
            // current, as when it comes from another station.
            const uint32_t maquette = Aller(nom);
            auto ordre = std::make_unique<tvl::TOrdreModifierLibelleMaquetteReleve>(maquette, nouveau);
            tvl::MaquettesReleveTrouverStandard();
            std::unique_ptr<tvl::TErreur> erreur(maquette ? ordre->Traiter(nullptr) : nullptr);
            reponse = maquette && !erreur ? "ok" : "ko";
        } else if (cmd == "courante") {
            reponse = Courante();
        } else if (cmd == "noms") {
            reponse = Noms();
        } else if (cmd == "synchro") {
            essai::PrendreChangementsStations();
            reponse = "ok";
        } else {
            reponse = "inconnu";
        }
        std::cout << reponse << std::endl;
    }
    tvl::LibererTables();
    tvl::FinaliserModules();
    return 0;
}
