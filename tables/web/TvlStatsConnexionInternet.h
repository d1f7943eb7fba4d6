#pragma once
// The connection figures of the web spaces, computed from the usage tables, and the description of
// the statistics page made of them (its text zones, histograms and bar graphs, in the order the
// page adds them), which the window folders lay out with the drawing objects.
//
// A parent account is weighed by its web login alone: n guardians holding the same login (case
// ignored), each with a password set, make one account, and each of their connection records
// counts 1/n. The guardians' passwords are never read here: the guardians' unit answers only
// whether one is set. A guardian without login or without password, and a record that does not
// hold, count nowhere.
#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "foundation/DateHeure.h"
#include "tables/web/TvlStatsUtilisateurInternet.h"  // the audience codes

namespace tvl {

// x rounded to the nearest integer, halves to even.
int32_t ArrondiPlusProche(double x);

// School-year positions 1 .. 12 from the calendar month of the year's first date.
int MoisDebutAnneeStatistiques();
int MoisDePositionStatistiques(int position, int debut);
int PositionDuMoisStatistiques(int mois, int debut);

struct FrequentationDuMois {
    int32_t Total = 0;    // connection days
    int32_t Moyenne = 0;  // connection days per connected user
};

int32_t NombreComptesParents();
int32_t NombreConnectes(uint8_t public_);
// Indexed by calendar month - 1.
std::array<FrequentationDuMois, 12> FrequentationMensuelle(uint8_t public_);
// Indexed by day - 1, for the calendar month 1 .. 12.
std::array<int32_t, 31> ConnectesParJour(uint8_t public_, int mois);
// Percentages by page kind 0 .. 35.
std::array<int32_t, 36> TauxPagesAnnee(uint8_t public_);
std::array<int32_t, 36> TauxPagesMois(uint8_t public_, int mois);
// The school-year position shown first: the last complete month.
int MoisParDefaut(TDateTime aujourdhui = Maintenant());

// The one-line summary of a panel: how many of the possible users (the pupils of the year, the
// parent accounts) connected at least once; empty when there are none.
std::string ResumeConnexions(uint8_t public_);

// ---------------------------------------------------------------- the page

// The tables of one page build, by school-year position (index 0: position 1).
struct TablesStatistiques {
    int MoisDebut = 9;
    std::array<std::string, 12> NomsLongs;
    std::array<std::string, 12> NomsCourts;
    std::array<uint32_t, 12> Couleurs{};   // $00BBGGRR
    std::array<std::string, 36> NomsPages; // by page kind
};
TablesStatistiques PreparerTablesStatistiques();

struct ZoneTexteStatistique {
    std::string Texte;
};
struct BarreStatistique {
    int32_t Valeur = 0;
    int32_t ValeurEncadree = 0; // 0: no box
    std::string Libelle;
    uint32_t Couleur = 0xFFFFFF; // 0xFFFFFF: the histogram's colour
};
struct HistogrammeStatistique {
    int32_t Maximum = 0, Pas = 0;
    std::string Legende, SecondeLegende, TexteGraphe, Message;
    uint32_t Couleur = 0;
    bool Cliquable = false;
    int32_t BarreSelectionnee = 0;
    // A switchable histogram is recorded under its title and on the page only when shown.
    bool Basculable = false;
    std::string Titre;
    bool Montre = true;
    std::vector<BarreStatistique> Barres;
};
struct LigneGraphBarresStatistique {
    int32_t Gauche = 0, Droite = 0;
    std::string Libelle;
    uint32_t CouleurGauche = 0, CouleurDroite = 0;
};
struct GraphBarresStatistique {
    int32_t NombreLignes = 16;
    std::string Titre, LegendeGauche, LegendeDroite;
    bool Montre = true;
    std::vector<LigneGraphBarresStatistique> Lignes;
};
using ElementStatistique = std::variant<ZoneTexteStatistique, HistogrammeStatistique, GraphBarresStatistique>;

// Every element of the audience's page in the order of addition.
std::vector<ElementStatistique> DecrirePageStatistiques(uint8_t public_, const TablesStatistiques& tables,
                                                        TDateTime aujourdhui = Maintenant());

} // namespace tvl
