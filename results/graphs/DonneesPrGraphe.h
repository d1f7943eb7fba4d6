#pragma once
// What the graph printout prints, but the drawing: the print modes and their ranks (one pupil, one
// class, or a whole comparison at a time), the graph data of a rank, the document's title, a rank's
// page title and subtitle, and the columns cut into pages. The data of a rank is built by the class
// results graphs' own routine (DonneesGrapheClasse.h) over the rank's classes and pupils, the
// screen's data being built again once the printout is done.
#include <cstdint>
#include <string>
#include <vector>

#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/MiseEnPagePrGraphe.h"

namespace tvl {

// 1 the pupils remembered by the pupil selection, 2 the pupils of the displayed classes, 3 those of
// the classes listed, 4 the displayed classes, 5 the classes listed, 6 the displayed classes
// together, 7 the selected pupils together.
enum : uint8_t {
    kModePrGrapheSelectionEleves = 1,
    kModePrGrapheElevesClassesAffichees = 2,
    kModePrGrapheElevesClassesListees = 3,
    kModePrGrapheClassesAffichees = 4,
    kModePrGrapheClassesListees = 5,
    kModePrGrapheComparaisonClasses = 6,
    kModePrGrapheComparaisonEleves = 7,
};

struct EtatPrGraphe {
    uint8_t Mode = 0;
    bool Noms = true;            // the subtitles name the pupil or class
    bool MoyenneClasse = false;
    std::string Police = "Arial";
    std::string Titre;
};
extern EtatPrGraphe ImpressionGraphe;

// The graph kind printed: the first of the kinds the graphs view shows (1 bar, 2 radar, 3 gap).
int32_t GenrePrGraphe();

// A rank's classes and pupils (record numbers), as its data is built; empty beyond the ranks.
struct RangPrGraphe {
    std::vector<uint32_t> Classes;
    std::vector<uint32_t> Eleves;
    uint32_t Eleve = 0;   // the rank's pupil (modes 1 to 3)
    uint32_t Classe = 0;  // the rank's class (modes 4 and 5)
};
// How many ranks the mode has (1 for the comparisons).
uint32_t NombreRangsPrGraphe();
RangPrGraphe RangDuPrGraphe(uint32_t rang);

// The data of rank r (from 1) built into the class results graphs' tables; the number of columns
// (0 beyond the ranks, with the tables emptied).
int ConstruireDonneesPrGraphe(uint32_t rang);
// The columns of the data built, cut into pages for the graph kind and the graph options.
std::vector<PagePrGraphe> MettrePrGrapheEnPages();

void ConstruireTitrePrGraphe();
void TitrePagePrGraphe(uint32_t rang, std::string& texte);
void SousTitrePrGraphe(uint32_t rang, std::string& texte);

// The printout's own copy of the class results graphs' tables: while a SurTablesPrGraphe lives it
// stands in the tables' place (the screen's kept aside), so that the graphs view never paints a
// rank's data; the printout builds and draws its ranks inside one.
struct TablesPrGraphe {
    std::vector<TEnregistrementGrapheResultats> Resultats;
    std::vector<TEnregistrementGrapheEvolution> Evolution;
    std::vector<TNote> MoyennesClasse, MoyennesEleve;
    TEtatConstructionGraphe Etat;
};
class SurTablesPrGraphe {
public:
    explicit SurTablesPrGraphe(TablesPrGraphe& tables);
    ~SurTablesPrGraphe();
    SurTablesPrGraphe(const SurTablesPrGraphe&) = delete;
    SurTablesPrGraphe& operator=(const SurTablesPrGraphe&) = delete;

private:
    void Echanger();
    TablesPrGraphe& tables_;
};

// While it lives the printout may build its ranks' data: the screen's data is built again, for its
// own classes and pupils, when it ends.
class GardeDonneesGrapheEcran {
public:
    GardeDonneesGrapheEcran();
    ~GardeDonneesGrapheEcran();
    GardeDonneesGrapheEcran(const GardeDonneesGrapheEcran&) = delete;
    GardeDonneesGrapheEcran& operator=(const GardeDonneesGrapheEcran&) = delete;

private:
    std::vector<uint32_t> classes_, eleves_;
    bool construites_;
};

} // namespace tvl
