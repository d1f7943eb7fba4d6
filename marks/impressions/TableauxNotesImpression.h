#pragma once
// The marks tables of services cut into printed pages: each service's grid (the marks screen's own
// data, marks/saisie/TvlAffNote.h) becomes a flat document of rows, exactly R rows a page, a header
// block of seven rows on every page, the pupils in the screen's order down the vertical pages and
// the tests across the horizontal ones. Every text written in a row is the one the marks screen
// shows for that cell; nothing is computed here but the layout.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "marks/saisie/TvlAffNote.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLReport;

// A row holds at most this many test columns, and so does a page, whatever the user's maximum.
constexpr uint32_t kColonnesDevoirsTableauNotes = 40;
// Coefficient-group (sub-service) columns a row holds.
constexpr uint32_t kGroupesTableauNotes = 16;
// The header block repeated at the top of every page.
constexpr uint32_t kLignesEnteteTableauNotes = 7;

// Row kinds.
enum : uint8_t {
    tnEntete1 = 0, tnEntete2 = 1, tnEntete3 = 2, tnTitre = 3, tnDates = 4, tnEleve = 5, tnMoyenne = 6, tnBlanche = 7
};

struct TypeLigneImpressionNotes {
    uint32_t Numero;
    uint8_t Genre;
    ShortString<50> Libelle;
    ShortString<30> Classe;
    ShortString<20> MoyenneBrute, Moyenne;
    ShortString<10> NombreNotes, Rang, Bonus;
    uint32_t CouleurLigne, CouleurEntete;
    // Title row: each group's label, "@" and its coefficient text; pupil and average rows: its average.
    uint8_t NombreSousMoyennes;
    std::array<ShortString<50>, kGroupesTableauNotes> SousMoyennes;
    std::array<ShortString<10>, kColonnesDevoirsTableauNotes> Notes;
    // Title row: subject and coefficient lines; dates row: the date; average row: the test's average.
    std::array<ShortString<50>, kColonnesDevoirsTableauNotes> Titre1, Titre2;
    std::array<ShortString<10>, 3> MoyennesPeriodes;
    std::array<ShortString<20>, kColonnesDevoirsTableauNotes> Titre3;
    std::array<uint32_t, kColonnesDevoirsTableauNotes> CouleursCellules;
    std::array<std::array<uint8_t, 3>, kColonnesDevoirsTableauNotes> Periodes;
};

using DocumentTableauxNotes = TLignesImpression<TypeLigneImpressionNotes>;

// ---- Page arithmetic ----------------------------------------------------------------------------

// One printed page of a service: which pupils (positions in the screen's order) and which test
// columns it carries, and how it ends.
struct PageTableauNotes {
    uint32_t PremierEleve = 0, Eleves = 0;
    uint32_t PremierDevoir = 0;  // position of its first test column among the service's tests
    uint32_t Colonnes = 0;       // test columns printed (some empty with the empty-columns option)
    uint32_t Devoirs = 0;        // of which carry a test
    bool LigneMoyenne = false;
    uint32_t LignesBlanches = 0;
};

struct ParametresPagesNotes {
    uint32_t Eleves = 0, Devoirs = 0;
    uint32_t LignesParPage = 0;
    uint32_t Maximum = 20;   // the user's maximum of test columns a page (1 to 99)
    uint32_t Tiennent = 0;   // test columns that fit in the width; below 1 taken as the row's maximum
    bool Vierge = false, SansDevoirs = false, Completer = false;
};

// The test columns of a full page: the user's maximum, the width's and the row's, the least of them.
uint32_t ColonnesDevoirsParPage(uint32_t maximum, uint32_t tiennent);
// The service's pages, vertical page by vertical page, each with its horizontal pages in column
// order; none below 8 rows a page, nor for a service with no test that is neither a blank table
// nor taken as a service without tests.
std::vector<PageTableauNotes> PagesTableauNotes(const ParametresPagesNotes& p);

// ---- Columns ------------------------------------------------------------------------------------

// What the marks screen shows beside its grid, which decides the fixed columns.
struct ContexteTableauNotes {
    bool Rang = false;
    bool NombreNotes = false;
    bool SurMoyenneClasse = false;  // the count is against the class average, else against 10
    bool MoyenneBrute = true;
    bool ColonneBonus = false;      // the screen's bonus column for the service and the period
    uint8_t Periodes = 0;           // 3 trimesters, 2 semesters, 0 otherwise (period-averages mode)
    bool Chronologique = false;
};

struct OptionsTableauNotes {
    bool Vierge = false;
    bool SansDevoirs = false;   // the service is printed although it has no test in the period
    bool Elargir = false, Completer = false;
    bool MoyennesEleves = true;
    bool Alterner = false;
    bool NoirEtBlanc = false;
    uint32_t Maximum = 20;
    // Test titles: subject, sub-subject, coefficient, optional test, comment.
    bool TitreMatiere = false, TitreSousMatiere = true, TitreCoefficient = true, TitreFacultatif = true,
         TitreCommentaire = true;
    vcl::TColor CouleurAlternee = vcl::TColor(0xF4F4F4);
};

// The fixed columns of a service, left to right.
enum class ColonneFixeNotes : uint8_t { Nom, Classe, Rang, NombreNotes, Moyenne, MoyenneBrute, SousMoyenne, Periode, Bonus };
struct ColonneFixeTableauNotes {
    ColonneFixeNotes Genre;
    int32_t Indice = 0;  // the group (from 0) or the period (from 1)
    double Largeur = 0;  // tenths of a millimetre
};

// The geometry of a service's pages: its fixed columns, the width of a test column and how many fit.
struct GeometrieTableauNotes {
    std::vector<ColonneFixeTableauNotes> Fixes;
    double LargeurDevoir = 0;
    uint32_t Tiennent = 0;
    bool Place = true;  // false: not even one test column fits beside the fixed columns
    bool Bonus = false;
};

// digit: the printed width of "9"; largeur: the printable width; ligne: the row height (all in
// tenths of a millimetre). avecDevoirs: the service has tests in the period.
GeometrieTableauNotes CalculerLargeursColonnesNotes(const GrilleNotes& g, const ContexteTableauNotes& contexte,
                                                    const OptionsTableauNotes& options, bool avecDevoirs, double chiffre,
                                                    double largeur, double ligne);
// The room the slanted titles take on the right.
double CalculerDecalageOblique(double hauteurLigne);
// Lines of a test's title cell.
int NombreLignesTitreDevoir(const OptionsTableauNotes& options);

// ---- The document -------------------------------------------------------------------------------

// What a service's pages tell the band.
struct PageImprimeeNotes {
    uint32_t Service = 0;
    GeometrieTableauNotes Geometrie;
    uint32_t Colonnes = 0;          // test columns of the page
    uint32_t SousMoyennes = 0;      // coefficient groups of the service
    uint8_t Periodes = 0;
    bool Groupe = false;
    bool SansDevoirs = false;
    bool Chronologique = false;
    bool SurMoyenneClasse = false;
    bool Vierge = false;
    bool MoyennesEleves = true;
};

// The header texts of a service (its class or group line, subject line, teacher line, period).
struct EntetesTableauNotes {
    std::string Ressource, Matiere, Professeur, Periode;
};

// Appends the pages of the service whose grid g is (built, in the screen's order), numbered after
// the document's rows; every page exactly lignesParPage rows. The pages go to `pages`.
void ConstruireTableauxNotes(DocumentTableauxNotes& document, const GrilleNotes& g, const EntetesTableauNotes& entetes,
                             const ContexteTableauNotes& contexte, const OptionsTableauNotes& options, bool sansDevoirs,
                             const GeometrieTableauNotes& geometrie, uint32_t lignesParPage,
                             std::vector<PageImprimeeNotes>& pages);

// The text printed for a mark of the row shown: "?" for nothing entered yet, "-" for no value, else
// the screen's.
std::string TexteNoteImpression(size_t colonne, const GrilleNotes& g);

} // namespace tvl
