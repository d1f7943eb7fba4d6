#pragma once
// The subject lines of a class's transcript: one line per (subject, teacher) of the class's main
// services, two groups of one teacher giving one line. The order and the visibility of a line are
// those of its services, where they are stored; this work table is neither saved nor journalled.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"

namespace tvl {

struct TTableStockage;

struct LigneOrdreMatiere {
    LongSet Services;    // record numbers, in the order met
    LongSet Groupes;     // positions in the groups' name order, sorted, no repeats
    LongSet Professeurs; // positions in the teachers' name order, one per service
    int32_t Ordre;       // order in the transcript (of its first service)
    int32_t Matiere;     // position of the subject in the subjects' name order
    int32_t Professeur;  // record number
    int32_t NombreLignes;
    uint8_t Visible;
};
static_assert(offsetof(LigneOrdreMatiere, Ordre) == 48 && offsetof(LigneOrdreMatiere, Visible) == 64);

// Indexes: 1 (order, subject, teacher) unique, 2 (subject, teacher) unique, 3 subject.
constexpr uint32_t kIndexOrdreMatieres = 1, kIndexMatiereProfesseur = 2, kIndexMatiere = 3;

TTableStockage* OrdreMatieresTable();
LigneOrdreMatiere& LigneOrdreMatiereCourante();

void OrdreMatieresDefinirTable();
void OrdreMatieresLibererTable();
// The lines of the class's main services; the services and subjects cursors are kept.
void OrdreMatieresConstruire(uint32_t classe);
uint32_t OrdreMatieresNombre();
// Lines in index-1 order numbered 1, 2, 3...: each line's services take that order.
void OrdreMatieresNumeroter();
// The same inside an update bracket.
void OrdreMatieresEnregistrer();
// Every line back to the order of its subject (then teacher), saved as 1..n.
void OrdreMatieresOrdreAlphabetique();
// The line at a position (from 1) of index 1 made current; False without one.
bool OrdreMatieresAllerALigne(uint32_t position);

// Moves the line at a position (from 1) one up or down by changing its services' order and its
// neighbour's; False when there is no such line or it is already first or last.
bool OrdreMatieresMonter(uint32_t position);
bool OrdreMatieresDescendre(uint32_t position);
// The line's visibility toggled, and that of all its services.
bool OrdreMatieresBasculerVisibilite(uint32_t position);

// Texts of the current line; each name of the lists followed by one space.
std::string OrdreMatieresLibelleMatiere();
std::string OrdreMatieresLibellesGroupes();
std::string OrdreMatieresLibellesProfesseurs();

} // namespace tvl
