#pragma once
// The canteen menus printout: the rows of a month or of one week (one column per served weekday, a
// block of lines per week and half, closed days shaded) built from the meals read as values, and the
// drawing of each cell. Its window is FicheImpInternetMenus.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Graphics.h"
#include "tables/web/LectureMenusCantine.h"

namespace tvl {

class TQRVCLBande;

enum : uint8_t {
    kGenreImpMenusTitre = 0,   // the page title of a duplicated week, 5 rows high
    kGenreImpMenusJours = 1,   // the first line of a block: the day labels
    kGenreImpMenusLigne = 2,   // another line of a block
    kGenreImpMenusVide = 3,
};
// No label column on the row.
constexpr int32_t kSansColonneLibelleImpMenus = 99;
// The width of the "Midi"/"Soir" column, tenths of millimetre.
constexpr int32_t kLargeurLibelleImpMenus = 38;

// Shading codes of a day cell.
enum : int32_t {
    kOmbreImpMenusOuvert = 0,
    kOmbreImpMenusFerme = 1,          // a single half printed
    kOmbreImpMenusFermeDeux = 2,      // dinner closed, lunch closed too
    kOmbreImpMenusFermeMidi = 3,
    kOmbreImpMenusFermeSoir = 4,
};

// One printed row; Textes, Codes and Gras hold one entry per day column.
struct LigneImpInternetMenus {
    uint32_t Numero = 0;
    uint8_t Genre = kGenreImpMenusVide;
    std::vector<std::string> Textes;
    std::vector<int32_t> Codes;  // first lines only
    std::vector<uint8_t> Gras;
    int32_t ColonneLibelle = kSansColonneLibelleImpMenus;  // day column (from 1) left of which the labels go
    uint8_t DeuxRepas = 0;
    int32_t LignesParBloc = 0;
};

struct DemandeImpInternetMenus {
    int Annee = 0, Mois = 0, Semaine = 1;
    bool Mensuel = true;
    bool DupliqueSemaine = false;
    bool QueRepasMidi = false;
    bool MidiServi = false, SoirServi = false;
    // Half 0 lunch, 1 dinner; weekday 1 Monday to 7 Sunday: published that day.
    std::function<bool(int repas, int jour)> JourPublie;
    uint32_t LignesParPage = 0;
    double LargeurImprimable = 0;  // millimetres
    std::string TitrePage;
};

struct SourceImpInternetMenus {
    // The meals dated within the span, both ends included.
    std::function<std::vector<RepasLuCantine>(double debut, double fin)> Repas;
    // An open day of the school year, public holidays closed.
    std::function<bool(double jour)> JourOuvert;
    // The text cut into lines of that width (tenths of millimetre) in the report's font, bold or not.
    std::function<std::vector<std::string>(const std::string& texte, int32_t largeur, bool gras)> Couper;
};

struct DocumentImpInternetMenus {
    std::vector<int> Jours;  // the weekday (1 Monday) of each day column, in order
    int32_t LargeurLibelle = 0;
    int32_t LargeurJour = 0;
    bool DeuxRepas = false;
    int32_t HauteurBloc = 0;
    std::vector<LigneImpInternetMenus> Lignes;
};

DocumentImpInternetMenus ConstruireImpInternetMenus(const DemandeImpInternetMenus& d, const SourceImpInternetMenus& s);

// "du 6 avril au 12 avril": the Monday and Sunday of the week (week 1 holds the 1st of the month).
std::string LibelleSemaineImpInternetMenus(int annee, int mois, int semaine);
// The page title of the month or of the week, with the half printed when only one is.
std::string TitrePageImpInternetMenus(int annee, int mois, int semaine, bool hebdomadaire, bool midiServi, bool soirServi,
                                      bool queMidi);

// The cell of a row: colonne 0 the label column, 1 to n the day columns. taillePolice is the report's.
void DessinerCelluleImpInternetMenus(const DocumentImpInternetMenus& doc, const LigneImpInternetMenus& l, int32_t colonne,
                                     TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c, const vcl::TRect& rect,
                                     int32_t taillePolice);

} // namespace tvl
