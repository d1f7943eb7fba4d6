// A station of a shared base for the several-process tests of the general coefficients and the
// coefficient sets: reads one command per line on its standard input, answers one line. Classes
// and subjects are named by their names (a subject's code is its name); a coefficient is written as
// a mark value in hundredths (200 for 2.00).
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "StationTablesCommune.h"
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
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/services/TvlMatieres.h"

namespace {

std::string chemin;

// The search takes no name argument, so the name is first written into the current class record,
// where Chercher reads its key. A successful search leaves the found class current and gives its
// record number; 0 means no class has that name.
uint32_t NumeroClasse(const std::string& nom) {
    tvl::ClasseCourante().Nom.Affecter(nom);
    return tvl::UniteClasses().Chercher(2) ? tvl::StockageNumeroRecordCourant(tvl::UniteClasses().Table()) : 0;
}

// The name is passed as both label and code, matching how "matiere" creates a subject; 0 means not
// found.
uint32_t NumeroMatiere(const std::string& nom) {
    return tvl::MatieresChercherParLibelleEtCode(nom, nom) ? tvl::StockageNumeroRecordCourant(tvl::UniteMatieres().Table()) : 0;
}

// The class's own coefficient of the subject for the period, in hundredths; "aucun" without record.
std::string LireCoefficient(uint32_t classe, uint32_t matiere, uint32_t periode) {
    std::string reponse = "aucun";
    // The callback below captures nothing and gets only a void pointer, so the criteria and the
    // place for the answer travel in this struct. The period is converted by PeriodeCoefficient
    // first, because records are compared with that form and not with the number typed.
    struct Cherche {
        uint32_t Matiere, Periode;
        std::string* Reponse;
    } c{matiere, tvl::PeriodeCoefficient(periode), &reponse};
    tvl::ClasseParcourirCoefficientsGenerauxDe(
        classe,
        [](void* p) {
            auto& c = *static_cast<Cherche*>(p);
            const tvl::CoefficientGeneral& r = tvl::CoefficientGeneralCourant();
            // Records that belong to a set or a simulation are passed over, even when subject and
            // period match, so only the class's own value is answered.
            if (r.Matiere != c.Matiere || r.Periode != c.Periode || r.Jeu != 0 || r.Simulation != 0) return false;
            *c.Reponse = std::to_string((r.Valeur >> 8) * 100 + (r.Valeur & 0xFF));
            return true;
        },
        &c);
    return reponse;
}

} // namespace

// Runs until standard input closes, as no command ends the loop. Each line gets exactly one
// answer, even a blank one, which falls through to "inconnu".
int main() {
    essai::DemarrerStationTables();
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
        } else if (cmd == "classe") {
            std::string nom;
            in >> nom;
            reponse = tvl::CreerClasse(nom) ? "ok" : "ko";
        } else if (cmd == "matiere") {
            std::string nom;
            in >> nom;
            reponse = tvl::CreerMatiere(nom, nom, 0, 0, false) ? "ok" : "ko";
        } else if (cmd == "coefficient" || cmd == "lire") {
            // "coefficient class subject period hundredths", "lire class subject period".
            std::string classe, matiere;
            // "lire" carries no fourth number, so centiemes stays 0 and is not used on that path.
            uint32_t periode = 0, centiemes = 0;
            in >> classe >> matiere >> periode >> centiemes;
            const uint32_t c = NumeroClasse(classe), m = NumeroMatiere(matiere);
            // Both names must resolve before anything is read or written, since 0 stands for a
            // missing record.
            if (c == 0 || m == 0) {
                reponse = "inconnu";
            } else if (cmd == "lire") {
                reponse = LireCoefficient(c, m, periode);
            } else {
                // Whole part in the high byte, hundredths in the low one: 250 gives 2 << 8 | 50,
                // which is 562. LireCoefficient reverses this, 2 * 100 + 50.
                const tvl::TNote valeur = static_cast<tvl::TNote>((centiemes / 100) << 8 | centiemes % 100);
                reponse = tvl::EcrireCoefficientGeneralClasse(c, m, periode, valeur) ? "ok" : "ko";
            }
        } else if (cmd == "jeu") {
            std::string classe, libelle;
            in >> classe >> libelle;
            reponse = tvl::JeuCoefficientsCreer(NumeroClasse(classe), libelle, 1) ? "ok" : "ko";
        } else if (cmd == "nombre") {
            // Coefficients first, then sets, parted by a space.
            reponse = std::to_string(tvl::CoefficientsGenerauxNombre()) + " " + std::to_string(tvl::JeuxCoefficientsNombre());
        } else if (cmd == "synchro") {
            // No other command calls this directly, so the driving test chooses when it happens.
            essai::PrendreChangementsStations();
            reponse = "ok";
        } else {
            reponse = "inconnu";
        }
        // std::endl flushes, so a process waiting on the pipe gets the answer before it sends the
        // next command.
        std::cout << reponse << std::endl;
    }
    // Tables are released before the modules are finalised.
    tvl::LibererTables();
    tvl::FinaliserModules();
    return 0;
}
