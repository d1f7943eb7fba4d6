// A station of a shared base for the several-process tests of the appraisals: reads one command per
// line on its standard input, answers one line. Pupils and classes are named by their names,
// texts written with '_' in place of spaces.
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
#include "tables/notes/TvlAppreciation.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/Referentiels.h"
#include "tables/services/TvlService.h"

namespace {

std::string chemin;

// The name is put into the current class record, which serves as the search key for index 2, so
// the call overwrites that record's name. A hit leaves the class found as the current one and
// gives its record number; no match gives 0.
uint32_t NumeroClasse(const std::string& nom) {
    tvl::ClasseCourante().Nom.Affecter(nom);
    return tvl::UniteClasses().Chercher(2) ? tvl::StockageNumeroRecordCourant(tvl::UniteClasses().Table()) : 0;
}

// "-" gives 0 without any search, the pupil number of a class appraisal. After the search the
// current pupil's name is compared with the one asked, so landing on another name counts as not
// found. An unknown name gives 0 too, which callers cannot tell from "-".
uint32_t NumeroEleve(const std::string& nom) {
    if (nom == "-") return 0;
    return tvl::ElevesTrouverParNomSeul(nom) && tvl::EleveCourant().Nom.Texte() == nom
               ? tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table())
               : 0;
}

// Commands are split on blanks, so a text has to travel as one word: "Bon_travail" is stored as
// "Bon travail".
std::string Espaces(std::string s) {
    for (char& c : s)
        if (c == '_') c = ' ';
    return s;
}

// The reverse of Espaces, for answers. An underscore that was really in the stored text comes out
// the same as a space.
std::string Soulignes(std::string s) {
    for (char& c : s)
        if (c == ' ') c = '_';
    return s;
}

} // namespace

int main() {
    essai::DemarrerStationTables();
    std::string ligne;
    // Each line read gets one answer, written at the bottom of the loop, and the end of the input
    // ends the station.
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
        } else if (cmd == "eleve") {
            std::string nom;
            in >> nom;
            tvl::Eleve r;
            tvl::ElevesInitialiserEnregistrement(r);
            // Set after the initialisation, so that the defaults cannot replace the name.
            r.Nom.Affecter(nom);
            reponse = tvl::UniteEleves().Creer(&r, tvl::CM_CREER_ELEVE) ? "ok" : "ko";
        } else if (cmd == "ecrire" || cmd == "modifier" || cmd == "lire" || cmd == "supprimer") {
            // "<order> pupil class kind period [text]", pupil "-" for a class appraisal.
            std::string eleve, classe, texte;
            // Given values here because an extraction that follows a failed one leaves its
            // variable untouched. "lire" and "supprimer" need no text: it then stays empty.
            int genre = 0;
            uint32_t periode = 0;
            in >> eleve >> classe >> genre >> periode >> texte;
            const uint32_t e = NumeroEleve(eleve), c = NumeroClasse(classe);
            if (cmd == "ecrire") {
                // Creation comes before the search below, so it does not look for an existing
                // appraisal first. The 0 stands where the "service" command passes a service
                // number.
                reponse = tvl::CreerAppreciation(e, c, 0, genre, periode, Espaces(texte)) ? "ok" : "ko";
            } else if (!tvl::AppreciationGeneraleTrouver(e, genre, c, periode)) {
                // Past this test the appraisal found is the current record. The branches below
                // take no record number and act on it, so nothing may move it in between.
                reponse = "aucune";
            } else if (cmd == "modifier") {
                reponse = tvl::ModifierIntituleAppreciation(Espaces(texte)) ? "ok" : "ko";
            } else if (cmd == "supprimer") {
                tvl::SupprimerAppreciation();
                reponse = "ok";
            } else {
                std::string t;
                tvl::AppreciationTexteCourant(false, t);
                // An appraisal without text answers an empty line, distinct from "aucune".
                reponse = Soulignes(t);
            }
        } else if (cmd == "service") {
            // "service pupil class kind period text": a teacher's appraisal in the class's first service
            std::string eleve, classe, texte;
            int genre = 0;
            uint32_t periode = 0;
            in >> eleve >> classe >> genre >> periode >> texte;
            const uint32_t e = NumeroEleve(eleve), c = NumeroClasse(classe);
            uint32_t service = 0;
            // Returning true stops the walk at the first service of the class. If none matches,
            // service stays 0 and the answer is "ko" without an attempt to create.
            tvl::ParcourirIndex(tvl::UniteServices(), 0, [&] {
                if (tvl::ServiceCourant().Classe != c) return false;
                service = tvl::NumeroCourant(tvl::UniteServices());
                return true;
            });
            reponse = service && tvl::CreerAppreciation(e, c, service, genre, periode, Espaces(texte)) ? "ok" : "ko";
        } else if (cmd == "nombre") {
            reponse = std::to_string(tvl::AppreciationsNombre());
        } else if (cmd == "synchro") {
            essai::PrendreChangementsStations();
            reponse = "ok";
        } else {
            reponse = "inconnu";
        }
        // endl also flushes: on a pipe the answer would otherwise stay in the buffer while the
        // parent waits for it.
        std::cout << reponse << std::endl;
    }
    // The tables are released while the modules are still up, before these are finalised.
    tvl::LibererTables();
    tvl::FinaliserModules();
    return 0;
}
