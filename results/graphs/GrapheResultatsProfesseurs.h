#pragma once
// The data of the results-by-teacher graph: the services of the teachers selected, gathered by
// reference subject, then level, then teacher, each with how its pupils' averages spread over twenty
// one-point intervals; per level the average of its classes in the reference subject, drawn as the
// graph's dark band. Rebuilt at each refresh of the graph, never saved.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "results/graphs/RepartitionNotes.h"

namespace tvl {

struct TypeInfosService {
    uint32_t Service = 0;
    std::string LibelleMatiere;
    // lowest, highest (rounded up), fullest interval, average and the twenty counts
    TypeRepartitionNotes Repartition;
};

struct TEnseignantResultatsProfesseurs {
    uint32_t Professeur = 0;
    uint32_t Couleur = 0;
    std::vector<TypeInfosService> Services;
};

struct TNiveauResultatsProfesseurs {
    uint32_t Niveau = 0;    // 0 while the level average is not shown
    std::string Nom;        // short label, 10 characters at most
    TNote MoyenneNiveau = 0;
    std::vector<TEnseignantResultatsProfesseurs> Enseignants;
};

struct TMetaMatiereResultatsProfesseurs {
    uint8_t SansDonnees = 1;
    uint32_t MetaMatiere = 0;
    uint32_t Couleur = 0;
    std::string Nom;        // 30 characters at most
    std::vector<TNiveauResultatsProfesseurs> Niveaux;
};

// The records, in the order they were created.
extern std::vector<TMetaMatiereResultatsProfesseurs> ResultatsProfesseursGraphe;

// The teacher of rank r (from 1, in selection order) takes entry (r - 1) mod 7, as 0x00BBGGRR.
uint32_t CouleurRangProfesseur(uint32_t rang);

// From the teachers selected in the teachers' resource view, in the order of selection.
void CalculerResultatsProfesseurs();
// The same for the teachers given, in that order.
void CalculerResultatsProfesseurs(const std::vector<uint32_t>& professeurs);
void LibererResultatsProfesseurs();

// The graph's columns: the levels of the records with data, record after record, level after
// level; a column's objects are its services, teacher after teacher.
int NombreColonnesResultats();
int NombreObjetsColonne(int colonne);
const TMetaMatiereResultatsProfesseurs* MetaMatiereColonne(int colonne);
const TNiveauResultatsProfesseurs* NiveauColonne(int colonne);
const TypeInfosService* ServiceObjet(int colonne, int objet);
const TEnseignantResultatsProfesseurs* EnseignantObjet(int colonne, int objet);
bool ServiceObjetAvecGroupe(int colonne, int objet);
// The service's group's name, else its class's.
std::string LibelleClasseOuGroupeObjet(int colonne, int objet);

} // namespace tvl
