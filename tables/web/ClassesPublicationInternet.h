#pragma once
// What the web space publishes of each class, read as values for the pages that choose it: the
// report cards by period and the guidance procedure (families' requests, council's opinion and
// decision) with their dates. The changes go through the classes' own setters (TvlClasses.h).
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

struct ClassePublicationInternet {
    uint32_t Classe = 0; // record number
    std::string Nom;
    uint8_t Genre = 0;   // 1 trimesters, 2 semesters, 3 a single period
    uint8_t PublierBulletins[3] = {0, 0, 0};
    double DatesBulletins[3] = {0, 0, 0};
    uint8_t PublierOrientations[3] = {0, 0, 0}; // requests, opinion, decision
    double DatesOrientations[6] = {0, 0, 0, 0, 0, 0};
};

// The classes that have a name and are not historical, in the order of the classes' name index.
std::vector<ClassePublicationInternet> LireClassesPublicationInternet();
// One class as the list above gives it; false when it is gone.
bool LireClassePublicationInternet(uint32_t classe, ClassePublicationInternet& valeurs);

} // namespace tvl
