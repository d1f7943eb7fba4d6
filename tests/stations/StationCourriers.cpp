// A station archiving letters into the folders of a shared base: reads one command per line on its
// standard input, answers one line.
#include <iostream>
#include <sstream>
#include <string>

#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "recordstore/NetQa.h"

int main() {
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        std::string reponse = "ko";
        if (cmd == "base") {
            in >> tvl::CheminBase;
            if (tvl::InitialiserDossiersCourrier()) reponse = "ok";
        } else if (cmd == "archiver") {
            // archiver <station> <count>: that many letters, each naming its station and rank
            std::string station;
            int n = 0;
            in >> station >> n;
            int faits = 0;
            for (int i = 0; i < n; ++i) {
                tvl::TTvlCourrier courrier;
                courrier.Entete.NomEleve = station;
                courrier.Entete.PrenomEleve = std::to_string(i);
                courrier.DefinirRtf("{\\rtf1 " + station + std::to_string(i) + "}");
                std::string nom;
                if (courrier.Archiver(0, 1, nom)) ++faits;
            }
            reponse = std::to_string(faits);
        } else if (cmd == "modele") {
            // modele <file> <word>: the template's text becomes that word, its header kept
            std::string nom, mot;
            in >> nom >> mot;
            tvl::TTvlCourrier courrier;
            if (courrier.Charger(nom, false)) {
                courrier.DefinirRtf("{\\rtf1 " + mot + "}");
                if (courrier.Sauver(nom, 255)) reponse = "ok";
            }
        }
        std::cout << reponse << std::endl;
    }
    return 0;
}
