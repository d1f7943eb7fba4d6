#pragma once
// One report-card copy on the page, in the printer's device units with integer divisions: the page
// metrics of the current layout, the zones, the column widths, the fitting of the subject rows
// into pages, and the drawing of header, table, general averages and footer.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tvl {

struct TDonneesBulletin;

struct MetriquesBulletin {
    int32_t LargeurPage = 0, HauteurPage = 0;
    bool Portrait = true;
    int32_t MargeGauche = 0, MargeHaut = 0, MargeDroite = 0, MargeBas = 0;
    int32_t U = 1, U0 = 1, U2 = 1;          // base, initial base and remark units
    int32_t LargeurPapierMm = 210, LongueurPapierMm = 297;
    int32_t GenrePapier = 0;                // 0 A4, 1 A3, 2 other
    int32_t HauteurMin = 0, HauteurMax = 0; // cell heights
    int32_t W = 0, H = 0;                   // printable width and height
    int32_t S = 0;                          // the page's short side
    std::string Police;
};

struct ZonesBulletin {
    int32_t Yh = 0, Xe = 0, Xm = 0, Xr = 0, X1 = 0, X2 = 0, Ya = 0, Yb = 0, Yc = 0, Yt = 0, Yf = 0, Yf1 = 0, Yend = 0;
};

// The paper size of a paper name ("A4", "B5"...), width and length in millimetres.
std::pair<int32_t, int32_t> TaillePapierBulletin(const std::string& nom);
// Rounds to the nearest, halves to the even neighbour.
int32_t NintPair(double x);

MetriquesBulletin& MetriquesCourantes();
ZonesBulletin& ZonesCourantes();
// The table's column widths of the copy last drawn, in device units (0 for a hidden column).
std::array<int32_t, 17> LargeursColonnesCourantes();
void ChargerMetriquesBulletin();
void CalculerZonesBulletin(uint8_t genre);

// One row of the table as the fitting sees it.
struct RangeeAjustement {
    int32_t Ordre = 0, SousOrdre = 1, Regroupement = 0;
    int32_t Lignes = 1;              // printed lines n
    int32_t LignesRegroupement = 0;
    int32_t LignesAppreciation = 0;  // a, counted only with appraisal per sub-service
    bool AppreciationParSousService = false, AfficherSousServices = false, Appariee = false;
};
struct ParametresAjustement {
    int32_t Min = 0, Max = 0;
    int32_t Yt = 0, Yc = 0, Yf = 0, Yend = 0;
};
struct ResultatAjustement {
    int32_t H = 0;                    // line height searched
    int32_t U = 0;                    // nint(5h/6)
    int32_t Pages = 1;
    std::vector<int32_t> Ruptures;    // 0-based first row of every page after the first; -1 a page for the footer alone
    int32_t MinFinal = 0;             // the minimum once raised for the footer
    bool Borne = false;               // the page-adding loop met its bound: no room
};
// A row's own height, and the height counted for it (with the rows of its grouping kept together).
int32_t HauteurPropre(const RangeeAjustement& a, int32_t h);
int32_t HauteurRangee(const std::vector<RangeeAjustement>& r, size_t i, int32_t h);
int32_t DemiLignesBulletin(const std::vector<RangeeAjustement>& r);
ResultatAjustement RepartirPages(const std::vector<RangeeAjustement>& r, const ParametresAjustement& p);

// Column widths (17 values, 0 for a hidden column) for a column set, and the table's right edge.
std::array<int32_t, 17> CalculerLargeursColonnes(int32_t colonnes, bool avecRegroupement, int32_t W, int32_t& Xr);

// The footer text's printed lines: cut at CR LF, filled word by word to the width; a word wider than
// the width is cut at the width; at most 5 lines.
std::vector<std::string> LignesPiedDePage(const std::string& texte, int32_t largeur,
                                          const std::function<int32_t(const std::string&)>& mesurer);

// A footer text's printed lines in the block mode: filled word by word to the width (words end at
// spaces and line breaks); a word wider than the width is cut at the width.
std::vector<std::string> LignesTexteBloc(const std::string& texte, int32_t largeur,
                                         const std::function<int32_t(const std::string&)>& mesurer);
// The same in the compact mode: a text narrower than the width on one line; one narrower than twice
// the width on two lines, what they leave going to a third line only with `avecReste`; any other
// text (a line break in it included) as in the block mode.
std::vector<std::string> LignesTexteCompact(const std::string& texte, int32_t largeur, bool avecReste,
                                            const std::function<int32_t(const std::string&)>& mesurer);

// What the layout made of one copy: drawn (or printable), else why not; and the pages it took.
struct CopieBulletin {
    bool Faite = false;
    std::string Motif;
    int32_t Pages = 0;
};
// Draws one copy of the card the run's report-card data holds, over as many pages as it needs;
// with nothing drawn and the reason given when it has no line or no room.
CopieBulletin DessinerCopieBulletin(TDonneesBulletin& donnees, uint8_t genre, bool classe, bool vierge);
// The same checks without drawing: whether the copy can be printed, else why not.
CopieBulletin CopieBulletinPossible(TDonneesBulletin& donnees, uint8_t genre, bool classe, bool vierge);
// Draws the copy CopieBulletinPossible has just laid out, without laying it out again; nothing when
// that check failed or its copy is already drawn.
CopieBulletin DessinerCopiePreparee();
// The identity lines the card's template shows (birth date, national number, repeating the year,
// regime).
std::array<bool, 4> IdentiteBulletin(const TDonneesBulletin& donnees);
// Forgets the cached text widths (the tests compare measures across fonts).
void ViderMesuresBulletin();

// The school-life texts of the footer and of the pupil block.
std::string TexteAbsencesPied(const TDonneesBulletin& donnees, bool avecHeures);
std::string TexteRetardsPied(const TDonneesBulletin& donnees);
std::string TextePunitionsPied(const TDonneesBulletin& donnees);
std::string TexteSanctionsPied(const TDonneesBulletin& donnees);
// The class's main teachers with their civility, joined by ", ", after their label when asked;
// empty when the class has none.
std::string TexteProfesseursPrincipaux(const TDonneesBulletin& donnees, bool avecLibelle);

// Registers the pictures of the evolution signs the general averages' row draws.
void InscrireImagesEvolutionBulletin();

} // namespace tvl
