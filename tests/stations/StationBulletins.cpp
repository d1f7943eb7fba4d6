// A station of a shared base for the several-process tests of the report-card templates: reads one
// command per line on its standard input, answers one line. Templates are named by their names,
// written with '_' in place of spaces.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "StationTablesCommune.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "objectdb/Traduction.h"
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
#include "tables/CrochetsTables.h"
#include "tables/ModulesTables.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace {

std::string chemin;
bool modifiee = false;

std::string Espaces(std::string s) {
    for (char& c : s)
        if (c == '_') c = ' ';
    return s;
}

std::string Soulignes(std::string s) {
    for (char& c : s)
        if (c == ' ') c = '_';
    return s;
}

// The template of that name made current; the standard one is named "standard".
bool Aller(const std::string& nom) {
    tvl::BulletinCourant().Nom.Affecter(nom == "standard" ? tvl::TraduireCle("TvlBulletinStandard") : Espaces(nom));
    return tvl::UniteBulletins().Chercher(2);
}

// "n ident:name ..." in ident order.
std::string Liste() {
    std::ostringstream s;
    s << tvl::BulletinsNombre();
    tvl::UniteBulletins().Parcourir(1, [&] {
        s << ' ' << tvl::BulletinCourant().Ident << ':' << Soulignes(tvl::BulletinCourant().Nom.Texte());
        return false;
    });
    return s.str();
}

} // namespace

int main() {
    essai::DemarrerStationTables();
    tvl::FichierBaseDonnees.MarquerBaseModifiee = [] { modifiee = true; };
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        std::string reponse;
        if (cmd == "ouvrir") {
            std::string nom;
            in >> chemin >> nom;
            reponse = essai::OuvrirStationTables(chemin, nom, "ENS") ? "ok" : "ko";
        } else if (cmd == "creer") {
            std::string nom;
            in >> nom;
            reponse = tvl::BulletinsCreer(Espaces(nom)) ? "ok" : "ko";
        } else if (cmd == "aller") {
            std::string nom;
            in >> nom;
            reponse = Aller(nom) ? "ok" : "ko";
        } else if (cmd == "supprimer") {
            // The current template, as the editor deletes it; "modifiee" when the base was marked.
            modifiee = false;
            tvl::BulletinSupprimer();
            reponse = modifiee ? "modifiee" : "intacte";
        } else if (cmd == "maquette") {
            // The template the link of the class (by name) gives for the period, as the printing
            // reads it; "aucune" without one.
            std::string classe;
            uint32_t periode = 0;
            in >> classe >> periode;
            uint32_t numero = 0;
            tvl::UniteClasses().Parcourir(0, [&] {
                if (tvl::ClasseCourante().Nom.Texte() == Espaces(classe)) numero = tvl::NumeroCourant(tvl::UniteClasses());
                return numero != 0;
            });
            const std::string nom = tvl::BulletinNom(tvl::RecupererBulletinPeriodeDeClasse(numero, periode));
            reponse = nom.empty() ? "aucune" : Soulignes(nom);
        } else if (cmd == "liste") {
            reponse = Liste();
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
