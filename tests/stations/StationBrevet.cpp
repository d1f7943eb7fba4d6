// A station of a shared base for the several-process tests of the pupils' national-exam
// information: reads one command per line on its standard input, answers one line. Pupils are named
// by their names.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "StationTablesCommune.h"
#include "recordstore/NetBases.h"
#include "tables/ChargementTables.h"
#include "tables/ModulesTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlInfosBrevetEleve.h"

namespace {

// Gives 0 when there is no such pupil, which the commands below test before going further. A
// successful search is not enough: the name of the pupil it made current is read back and must be
// equal to the one asked for, so landing on another name also counts as not found.
uint32_t NumeroEleveBrevet(const std::string& nom) {
    return tvl::ElevesTrouverParNomSeul(nom) && tvl::EleveCourant().Nom.Texte() == nom
               ? tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table())
               : 0;
}

} // namespace

int main() {
    essai::DemarrerStationTables();
    std::string ligne;
    // Runs until the input is closed. Each line gets one answer, flushed at once by std::endl, so
    // the program at the other end can wait for it before sending the next command. An empty line
    // leaves cmd empty and answers "inconnu".
    while (std::getline(std::cin, ligne)) {
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        std::string reponse;
        if (cmd == "ouvrir") {
            std::string chemin, nom;
            in >> chemin >> nom;
            reponse = essai::OuvrirStationTables(chemin, nom, "ENS") ? "ok" : "ko";
        } else if (cmd == "eleve") {
            std::string nom;
            in >> nom;
            tvl::Eleve r;
            tvl::ElevesInitialiserEnregistrement(r);
            r.Nom.Affecter(nom);
            reponse = tvl::UniteEleves().Creer(&r, tvl::CM_CREER_ELEVE) ? "ok" : "ko";
        } else if (cmd == "a2" || cmd == "b2i" || cmd == "avis") {
            // "<field> pupil value"
            std::string nom;
            // A missing or unreadable number leaves 0 here, so "a2 NOM" alone sets the value 0.
            int valeur = 0;
            in >> nom >> valeur;
            const uint32_t e = NumeroEleveBrevet(nom);
            // The setters below take no pupil and work on the current one, hence the move to
            // record e first.
            bool ok = e != 0 && tvl::StockageAllerAuRecord(tvl::UniteEleves().Table(), e);
            if (ok) {
                // Only the low eight bits are kept: 258 reaches the setter as 2.
                const auto v = static_cast<uint8_t>(valeur);
                ok = cmd == "a2" ? tvl::AffecterEvaluationA2EleveCourant(v)
                     : cmd == "b2i" ? tvl::AffecterEvaluationB2IEleveCourant(v)
                                    : tvl::AffecterAvisBrevetEleveCourant(v);
            }
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "lire") {
            // The record's A2, B2I and opinion, and the pupil's B2I holder byte.
            std::string nom;
            in >> nom;
            const uint32_t e = NumeroEleveBrevet(nom);
            if (e == 0 || !tvl::InfosBrevetEleveChercher(e)) {
                reponse = "aucune";
            } else {
                const tvl::InfosBrevetEleve& r = tvl::InfosBrevetEleveCourant();
                // NiveauB2I is read from the pupil's own record, so pupil e must be the current
                // one by then.
                tvl::StockageAllerAuRecord(tvl::UniteEleves().Table(), e);
                reponse = std::to_string(r.EvaluationA2) + " " + std::to_string(r.EvaluationB2I) + " " +
                          std::to_string(r.AvisBrevet) + " " + std::to_string(tvl::EleveCourant().NiveauB2I);
            }
        } else if (cmd == "supprimer") {
            std::string nom;
            in >> nom;
            const uint32_t e = NumeroEleveBrevet(nom);
            // The deletion acts on the record the search has just made current. With no pupil or
            // no record nothing is deleted, and the answer is still "ok".
            if (e != 0 && tvl::InfosBrevetEleveChercher(e)) tvl::SupprimerInfosBrevetEleveCourant();
            reponse = "ok";
        } else if (cmd == "nombre") {
            reponse = std::to_string(tvl::InfosBrevetEleveCompter());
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
