#pragma once
// What the class results graphs draw, for the classes displayed on the group and class results
// screen or for the pupils selected beside them: per reference subject the classes and groups that
// teach it, their subjects, one entry per main service with the distribution of its pupils' averages
// and the selected pupils' own averages; for a single selected pupil, his averages period by period.
// Every value comes from the averages of tables/notes/; the twenty intervals from
// CalculerRepartitionNotes. Rebuilt at each refresh of the graphs, never saved.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "results/graphs/RepartitionNotes.h"

namespace tvl {

// The shown graph kinds.
enum : int32_t { kGrapheAucun = 0, kGrapheBarre = 1, kGrapheAraignee = 2, kGrapheEcart = 3, kGrapheEvolution = 4 };
constexpr int kNombreMaxGraphes = 4;

// The kinds shown, in display order (0 a free slot), kept for the run; the screen and the graph
// printout read them.
struct TGraphesAffiches {
    std::array<int32_t, kNombreMaxGraphes> Types{};
    uint16_t Nombre = 0;
};
extern TGraphesAffiches GraphesAffiches;

struct TypeInfosMetaMatiere {
    uint32_t Numero = 0;   // record number of the reference subject
    uint32_t Couleur = 0;
    std::string Nom;       // 30 characters at most
};

// Zero while the level-average option is off.
struct TypeInfosNiveau {
    uint32_t Niveau = 0;
    std::string Libelle;   // 10 characters at most
    TNote MoyenneNiveau = 0;
};

struct TypeInfosEleveGraphe {
    std::string Nom;       // 25 characters at most
    uint32_t Couleur = 0;
    uint32_t Eleve = 0;
    TNote Valeur = kNoteSansValeur;
};

struct TypeInfosMoyennesService {
    uint32_t ServicePrincipal = 0;
    // The selected pupils who follow it, in selection order (none in class mode).
    std::vector<TypeInfosEleveGraphe> Eleves;
    // Over every pupil of the class or group.
    TypeRepartitionNotes Repartition;
};

// A subject is told apart by its label.
struct TypeInfosMatiere {
    std::string LibelleCourt, Libelle;
    std::vector<TypeInfosMoyennesService> Entrees;
};

// A class or a group; the numbers are record numbers, Groupe 0 for a class.
struct TypeInfosRessource {
    std::string Nom;
    uint32_t Couleur = 0;  // 0xEAEAEA for a group
    uint32_t Groupe = 0;
    uint32_t Classe = 0;
    std::vector<TypeInfosMatiere> Matieres;
};

struct TEnregistrementGrapheResultats {
    uint8_t Vide = 1;
    uint8_t Affiche = 0;   // the level's link to the reference subject is shown
    int32_t Ordre = 0;
    TypeInfosNiveau Niveau;
    TypeInfosMetaMatiere MetaMatiere;
    std::vector<TypeInfosRessource> Ressources;
};

struct TypeInfosPeriodeGraphe {
    std::string Libelle;   // 20 characters at most
    TNote Valeur = kNoteSansValeur;
};

struct TypeInfosServiceEleve {
    std::string Matiere;   // the main service's subject
    uint32_t ServicePrincipal = 0;
    std::vector<TypeInfosPeriodeGraphe> Periodes;
};

struct TEnregistrementGrapheEvolution {
    uint8_t Vide = 1;
    uint8_t Affiche = 0;
    int32_t Ordre = 0;
    TypeInfosMetaMatiere MetaMatiere;
    std::vector<TypeInfosServiceEleve> Services;
};

// The two tables, records in creation order (one per reference subject).
extern std::vector<TEnregistrementGrapheResultats> TableGrapheResultats;
extern std::vector<TEnregistrementGrapheEvolution> TableGrapheEvolution;
// One value per displayed class (class mode) or per selected pupil (pupil mode): the class general
// averages and the pupils' own, over the reference subjects shown for the level.
extern std::vector<TNote> MoyennesGeneralesClasseGraphe;
extern std::vector<TNote> MoyennesGeneralesEleveGraphe;

// The palette of classes and pupils by 1-based position in their selection (0: entry 0).
uint32_t CouleurRangGraphe(uint32_t position);

void InitialiserTablesGraphe();
void LibererTablesGraphe();
// The classes displayed on the results screen (classes view's selection, in selection order), the
// period shown; an empty pupil list is class mode.
void ConstruireDonneesGraphe(const std::vector<uint32_t>& eleves);
void ConstruireDonneesGraphe(const std::vector<uint32_t>& classes, const std::vector<uint32_t>& eleves);
// The classes and pupils of the last build.
const std::vector<uint32_t>& ClassesDonneesGraphe();
const std::vector<uint32_t>& ElevesDonneesGraphe();
// What the last build was for, set aside with the tables by whoever builds its own in their place
// (the graph printout): the graphs view reads its pupil mode from it.
struct TEtatConstructionGraphe {
    std::vector<uint32_t> Classes, Eleves;
    int Periodes = 0;
};
void EchangerEtatConstructionGraphe(TEtatConstructionGraphe& etat);

// The records in column order (shown first, then not empty, then by display order).
std::vector<const TEnregistrementGrapheResultats*> OrdreGrapheResultats();
std::vector<const TEnregistrementGrapheEvolution*> OrdreGrapheEvolution();
// The columns: the records before the first empty or hidden one in that order.
int NombreColonnesGraphe();
int NombreColonnesEvolution();
const TEnregistrementGrapheResultats* ColonneGraphe(int colonne);
const TEnregistrementGrapheEvolution* ColonneEvolution(int colonne);

// The gap graph's lines: 2 x the largest whole gap + 4 (a middle line and two beyond each side).
int CalculerNombreLignesEcart();

// A column's entries, in resource, subject, entry order, each with where it sits.
struct TEntreeGraphe {
    const TypeInfosRessource* Ressource = nullptr;
    const TypeInfosMatiere* Matiere = nullptr;
    const TypeInfosMoyennesService* Service = nullptr;
};
std::vector<TEntreeGraphe> EntreesColonneGraphe(int colonne);
int NombreEntreesColonne(int colonne);
TEntreeGraphe EntreeColonne(int colonne, int entree);
// The column's bars: its entries' pupil counts, an entry without pupils counting 1.
int CompterObjetsGraphe(int colonne);
// The column's pupil values, in entry order, with the entry holding each.
struct TValeurEleveGraphe {
    TEntreeGraphe Entree;
    const TypeInfosEleveGraphe* Eleve = nullptr;
};
std::vector<TValeurEleveGraphe> ValeursElevesColonne(int colonne);
TValeurEleveGraphe ValeurEleveColonne(int colonne, int rang);
bool EntreeEstDeGroupe(const TEntreeGraphe& entree);

// The radar's axes: over the columns, every entry without pupil value or whose first pupil value
// is a mark.
struct TAxeGraphe {
    const TEnregistrementGrapheResultats* Enregistrement = nullptr;
    TEntreeGraphe Entree;
};
std::vector<TAxeGraphe> AxesGraphe();
int NombreAxesGraphe();
TAxeGraphe AxeGraphe(int rang);
std::string LibelleAxe(int rang);
uint32_t CouleurFontAxe(int rang);   // 0xFF0000 for a group's entry
uint32_t CouleurAxe(int rang);       // the reference subject's
TNote ValeurClasseAxe(int rang);     // the entry's average
TNote ValeurEleveAxe(int rang);      // its first pupil's value

// The evolution: periods of the displayed scheme (3 trimesters, 2 semesters, else 0), each labelled
// after the first displayed class's scheme; a column's periods run over its services.
int NombrePeriodesEvolution();
void LibellePeriodeGraphe(int rang, std::string& texte);
std::vector<TypeInfosPeriodeGraphe> PeriodesColonneEvolution(int colonne);

} // namespace tvl
