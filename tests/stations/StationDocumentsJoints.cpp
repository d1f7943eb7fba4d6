// A station of a shared base for the attached documents: reads one command per line on its standard
// input, answers one line. The notebook entries are given as their table keeps them until it is
// built, in this station's memory only.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "StationTablesCommune.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/personnes/TvlProfesseur.h"

int main() {
    essai::DemarrerStationTables();
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        std::string reponse = "ko";
        if (cmd == "ouvrir") {
            std::string chemin, nom;
            in >> chemin >> nom;
            reponse = essai::OuvrirStationTables(chemin, nom, "ENS") ? "ok" : "ko";
        } else if (cmd == "professeur") {
            std::string nom;
            in >> nom;
            if (tvl::CreerProfesseur(nom, "")) reponse = std::to_string(tvl::NumeroProfesseurCourant());
        } else if (cmd == "entree") {
            uint32_t ident = 0;
            in >> ident;
            std::vector<uint8_t> r(280, 0);
            tvl::EcrireU32(ident, r.data());
            tvl::FluxBaseMemoire flux(r);
            tvl::UniteParTag(".CDC")->Charger(flux, 1);
            reponse = std::to_string(tvl::VoisineParTag(".CDC").NumeroParIdent(ident));
        } else if (cmd == "ajouter") {
            // ajouter <teacher> <entry> <label> <source>: the stored copy's full name
            uint32_t professeur = 0, entree = 0;
            std::string libelle, source;
            in >> professeur >> entree >> libelle >> source;
            tvl::DocumentJoint image{};
            image.Nature = tvl::kNatureDocumentFichier;
            image.Professeur = professeur;
            image.Libelle.Affecter(libelle);
            image.Adresse.Affecter(source);
            if (tvl::AjouterDocumentJoint(image, 0, entree, true, 0)) reponse = tvl::NomFichierDocumentJoint(tvl::DocumentJointCourant());
        } else if (cmd == "supprimer") {
            uint32_t professeur = 0;
            std::string libelle;
            in >> professeur >> libelle;
            if (tvl::DocumentsJointsTrouverParLibelle(professeur, libelle) && tvl::SupprimerDocumentJoint()) reponse = "ok";
        } else if (cmd == "documents") {
            essai::PrendreChangementsStations();
            reponse = std::to_string(tvl::DocumentsJointsCompter());
        } else if (cmd == "fermer") {
            tvl::ReseauDeconnecter(nullptr);
            essai::RepondreStation("ok");
            break;
        }
        essai::RepondreStation(reponse);
    }
    return 0;
}
