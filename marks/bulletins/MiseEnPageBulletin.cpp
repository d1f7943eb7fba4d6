// One report-card copy: page metrics, zones, the fitting of the rows into pages, the column widths,
// and the drawing of the header, the table, the general averages and the footer.
//
// Every measure is taken with the font as the printer draws it (pixel heights, the metric twins of
// the fonts the settings name), never with the preview's scaled font, so that the breaks found for
// a card are the same on paper, in the preview and in a PDF. Widths are cached per font height:
// the shrinking loops ask the same text at the same height again and again.
#include "marks/bulletins/MiseEnPageBulletin.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "controls/AdministrationPourEcrans.h"
#include "controls/NotesPourEcrans.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/device/ApercuImpression.h"
#include "print/device/CanvasDestination.h"
#include "print/device/CourrielBulletin.h"
#include "print/device/EnTeteEtablissement.h"
#include "foundation/DateHeure.h"
#include "print/device/DestinatairesBulletin.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ParamImpBulletin.h"
#include "recordstore/Stockage.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

namespace tvl {

namespace {

// Metrics shared by measuring and drawing. ChargerMetriquesBulletin fills them from the settings
// and the sheet; DessinerCopiePreparee then moves U between U0 (header), the fitted unit (rows,
// footer) and the title unit (general averages). A helper that reads U therefore gives a different
// result depending on the stage at which it is called.
MetriquesBulletin gMetriques;
// Filled by CalculerZonesBulletin for one copy. The drawing changes it afterwards: Xr follows the
// column widths, and Yf and Yf1 move when the footer is raised, so the zones have to be computed
// again before another copy is laid out.
ZonesBulletin gZones;

// ---- fonts and measures ------------------------------------------------------------------------

struct PoliceBul {
    // Height in printer pixels, kept at 1 or more by BulPolice. The shrinking loops stop at 1,
    // which is what makes them end for a text that fits at no size.
    int32_t Hauteur = 1;
    vcl::TFontStyles Style = 0;
};
// The font the measuring functions use. The canvas has its own copy for the drawing, and BulPolice
// sets both; changing one alone would measure a text in one size and print it in another.
PoliceBul gPolice;

// One map for widths and heights, keyed by font name, height, style and text. It outlives a copy
// and a run, until ViderMesuresBulletin or the size limit in BulLargeur empties it.
std::unordered_map<std::string, int32_t>& CacheLargeurs() {
    static std::unordered_map<std::string, int32_t> c;
    return c;
}

std::string ClePolice(const PoliceBul& p) {
    // The \x01 marks keep neighbouring parts apart: without them height 12 with style 1 and height
    // 1 with style 21 would both give "121" and share one cached width.
    return gMetriques.Police + '\x01' + std::to_string(p.Hauteur) + '\x01' + std::to_string(int(p.Style)) + '\x01';
}

// Builds the measuring font from gPolice and not from the canvas, with the same Arial fallback and
// the same minimum height as BulPolice. The two must stay alike, or the widths found here would
// not be those of the printed text.
QFont QPoliceCourante() {
    vcl::TFont f;
    f.SetName(gMetriques.Police.empty() ? std::string("Arial") : gMetriques.Police);
    f.SetHeight(std::max(1, gPolice.Hauteur));
    f.SetStyle(gPolice.Style);
    return f.ToQFont();
}

void BulPolice(int32_t hauteur, vcl::TFontStyles style = 0) {
    // Stored before the canvas is touched, and at least 1: the heights passed in are often
    // quotients such as S / 60 or U * 3 / 4, which can come out as 0 on a very small page.
    gPolice.Hauteur = std::max(1, hauteur);
    gPolice.Style = style;
    vcl::TFont& f = VyxPrinter().Canvas().Font;
    f.SetName(gMetriques.Police.empty() ? std::string("Arial") : gMetriques.Police);
    f.SetHeight(gPolice.Hauteur);
    f.SetStyle(style);
}

// Width of a text in the current font. The result depends on the last BulPolice, so a caller has
// to set the font before it measures, and again after BulReduire if it wants the full size back.
int32_t BulLargeur(const std::string& texte) {
    if (texte.empty()) return 0;
    const std::string cle = ClePolice(gPolice) + texte;
    auto& cache = CacheLargeurs();
    if (auto it = cache.find(cle); it != cache.end()) return it->second;
    // The map is emptied whole at this size; nothing is lost but the time to measure again. The
    // test comes after the search, so a text already known is answered without it.
    if (cache.size() > 200000) cache.clear();
    const int32_t l = QFontMetrics(QPoliceCourante()).horizontalAdvance(win::ToQString(texte));
    cache.emplace(cle, l);
    return l;
}

int32_t BulHauteurTexte() {
    // The height shares the map with the widths. The suffix starting with a control character sets
    // its key apart from that of an ordinary text measured in the same font.
    const std::string cle = ClePolice(gPolice) + "\x02H";
    auto& cache = CacheLargeurs();
    if (auto it = cache.find(cle); it != cache.end()) return it->second;
    const int32_t h = QFontMetrics(QPoliceCourante()).height();
    cache.emplace(cle, h);
    return h;
}

// Lowers the font one unit at a time, never below 1, until the text is narrower than the width.
void BulReduire(const std::string& texte, int32_t largeur) {
    while (gPolice.Hauteur > 1 && BulLargeur(texte) > largeur) BulPolice(gPolice.Hauteur - 1, gPolice.Style);
}

// ---- drawing, relative to the printable area ----------------------------------------------------

bool gDessiner = true;  // false while only measuring

// Text goes out through here, so the gDessiner test lets the layout code run unchanged while it
// only measures. Positions are relative to the margins.
void BulTexte(int32_t x, int32_t y, const std::string& t) {
    if (gDessiner && !t.empty()) EcrireTexteA(x, y, t);
}
void BulTexteDroite(int32_t xDroite, int32_t y, const std::string& t) { BulTexte(xDroite - BulLargeur(t), y, t); }
// A text wider than the room is not cut: its offset turns negative and it sticks out on both
// sides. With x = 100, a room of 50 and a text of 70, it starts at 90. Callers that must stay
// inside shrink the font first.
void BulTexteCentre(int32_t x, int32_t largeur, int32_t y, const std::string& t) {
    BulTexte(x + (largeur - BulLargeur(t)) / 2, y, t);
}
// This one ignores gDessiner: the pen width changes during a measuring pass too. The sections that
// thicken the pen set it themselves before their frames and do not count on the width left by the
// code before them.
void BulCrayon(int largeur) { VyxPrinter().Canvas().Pen.Width = largeur; }
void BulLigne(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!gDessiner) return;
    DeplacerVers(x1, y1);
    TracerVers(x2, y2);
}
void BulCadre(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (gDessiner) TracerCadre(x1, y1, x2, y2);
}
// The fill covers what is already there, so it has to come before the rules and the text of the
// same column. The brush goes back to clear at the end so that the grey does not carry over into
// later drawing.
void BulRemplirGris(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!gDessiner) return;
    vcl::TCanvas& c = VyxPrinter().Canvas();
    c.Brush.Style = vcl::TBrushStyle::bsSolid;
    c.Brush.Color = vcl::clBtnFace;
    vcl::TRect r;
    RectAvecMarges(x1, y1, x2, y2, r);
    DestinationDessin().RemplirRectangle(r);
    c.Brush.Style = vcl::TBrushStyle::bsClear;
}

// Wraps at the current font, so a loop that lowers the font has to call it again at each size: the
// breaks move as the words get narrower.
std::vector<std::string> BulDecouper(const std::string& texte, int32_t largeur) {
    return LignesTexteBloc(texte, largeur, BulLargeur);
}

// Index of the current layout in the per-layout arrays of ParamImpBulletin (margins, sizes, font,
// page footer). A value above 3 reads entry 3 instead of running past them.
uint8_t L_MiseEnPageBulletin() { return std::min<uint8_t>(MiseEnPageCourante, 3); }

// ---- rows -----------------------------------------------------------------------------------------

bool Detaillee(const ServiceBulletin& s) {
    // True when the teachers take a second line under the subject's label. The exception is a row
    // whose sub-services are shown with different teachers, with no responsible teacher and no
    // wish to have them on one line: the teachers then belong to the sub-lines, and
    // RemplirLignesService adds no second line.
    return s.ProfesseursAffiches && !(s.ProfesseursDifferents && s.AfficherSousServices && !s.ProfesseurResponsable &&
                                      !s.AfficherEnseignantsSurMemeLigne);
}
// True when a sub-service prints as two lines, its label and then its teacher. HauteurPropre and
// DemiLignesBulletin then leave out the extra appraisal lines for the row.
bool Appariee(const ServiceBulletin& s) {
    return s.ProfesseursAffiches && s.ProfesseursDifferents && s.AfficherSousServices && s.AfficherEnseignantsSousServices &&
           s.AfficherSousMatieres && !s.AfficherSousMatiereEtEnseignant && !s.AfficherEnseignantsSurMemeLigne;
}
int32_t SousLignesMiseEnPageBulletin(const ServiceBulletin& s) { return s.Lignes.empty() ? 0 : int32_t(s.Lignes.size()) - 1; }

// Reduces the card to what the page fitting needs. One entry is made per service, in the same
// order, so an index returned as a page break by RepartirPages is also an index into Services.
std::vector<RangeeAjustement> RangeesDuBulletin(const TDonneesBulletin& d) {
    std::vector<RangeeAjustement> r;
    for (const ServiceBulletin& s : d.Services) {
        RangeeAjustement a;
        a.Ordre = s.Ordre;
        a.SousOrdre = s.SousOrdre;
        a.Regroupement = int32_t(s.Regroupement);
        // Counted by the same call, with the same minimum of 1, as in RemplirLignesService and
        // HauteurDessinee. If one of the three changed alone, the rows would be fitted with one
        // line count and drawn with another.
        a.Lignes = std::max(1, NombreLignesLibelleService(SousLignesMiseEnPageBulletin(s), s));
        a.LignesRegroupement = s.AvecLigneRegroupement ? 1 : 0;
        a.LignesAppreciation = NombreLignesSousServices(SousLignesMiseEnPageBulletin(s), s);
        a.AppreciationParSousService = s.AppreciationParSousService != 0;
        a.AfficherSousServices = s.AfficherSousServices != 0;
        a.Appariee = Appariee(s);
        r.push_back(a);
    }
    return r;
}

// ---- state of one copy ------------------------------------------------------------------------------

struct EtatCopie {
    // Borrowed, not owned: the data must stay alive and in place from PreparerCopie to the end of
    // DessinerCopiePreparee, which reads it again through this pointer.
    TDonneesBulletin* Donnees = nullptr; // given by the run with the copy
    uint8_t Genre = 0;
    bool Vierge = false, Classe = false, AvecAdresse = false;
    int32_t T = 1;                    // title unit
    // Pixel width by column number, the same numbers as the bits of Colonnes. A hidden column has
    // width 0, which XColonne relies on to give the left edges by a plain sum.
    std::array<int32_t, 17> Largeurs{};
    int32_t Colonnes = 0;
    ResultatAjustement Ajustement;
    int32_t Page = 1;
    // Height of the footer in lines of U2, found by a measuring pass before the zone Yf can be
    // placed.
    int32_t LignesPied = 2;
};
EtatCopie gCopie;
// Assumes that a copy is set: it dereferences the pointer unchecked. Code that may run without
// data, such as Aff or NomEleveCopie, tests gCopie.Donnees first.
TDonneesBulletin& DonneesCopie() { return *gCopie.Donnees; }
// Raised as the last step of PreparerCopie and lowered once the copy is drawn, because the drawing
// alters the zones. A second drawing without a new layout is refused on this flag.
bool gCopiePrete = false; // laid out by PreparerCopie and not drawn yet

// One printed line of a row: the cells of the columns 0..16 plus the label cells.
struct LigneImprimee {
    // Index 0 is the subject's label, 2 to 13 are figures and 14 to 16 the three appraisals. The
    // positions are those of the columns, so the drawing loop uses one index for the cell, its
    // width and its place.
    std::array<std::string, 17> Cellules;
    std::string SecondeLigne, LibelleSousLigne, EnseignantsSousLigne;
    bool Diese = false, Premiere = false, Total = false, SecondeDetaillee = false;
};

// Fills the figures of line n, 0 being the subject's own line and 1 and up its sub-services. It
// leaves the label and the appraisals alone, so a sub-line without averages can still carry a
// text.
void ValeursLigne(LigneImprimee& l, int32_t n) {
    l.Cellules[2] = LireCoefficientLigne(DonneesCopie(), n);
    l.Cellules[3] = LireNombreDevoirsLigne(DonneesCopie(), n);
    l.Cellules[4] = LireRangLigne(DonneesCopie(), n);
    l.Cellules[5] = LireEvolutionLigne(DonneesCopie(), n);
    l.Cellules[6] = LireMoyenneAnnuelleLigne(DonneesCopie(), n);
    l.Cellules[7] = LireRappelLigne(DonneesCopie(), n, 1);
    l.Cellules[8] = LireRappelLigne(DonneesCopie(), n, 2);
    l.Cellules[9] = LirePointsLigne(DonneesCopie(), n);
    l.Cellules[10] = LireMoyenneEleveLigne(DonneesCopie(), n);
    l.Cellules[11] = LireMoyenneClasseLigne(DonneesCopie(), n);
    l.Cellules[12] = LireMoyenneBasseLigne(DonneesCopie(), n);
    l.Cellules[13] = LireMoyenneHauteLigne(DonneesCopie(), n);
}
void AppreciationsLigne(LigneImprimee& l, int32_t n, size_t longueur) {
    const TDonneesBulletin& d = DonneesCopie();
    const ServiceBulletin& s = d.Services[size_t(d.RangCourant)];
    if (n < 0 || size_t(n) >= s.Lignes.size()) return;
    AllerLigneBulletin(DonneesCopie(), n, d.RangCourant);
    for (int c = 1; c <= 3; ++c) {
        std::string texte;
        const auto& lignes = s.Lignes[size_t(n)].Appreciations[size_t(c - 1)];
        // The stored lines are joined with line feeds, which LignesTexteBloc keeps as forced
        // breaks when the text is wrapped to the column.
        for (size_t i = 0; i < lignes.size(); ++i) texte += (i ? "\n" : "") + LireLigneAppreciation(DonneesCopie(), c, int32_t(i));
        // The length is cut before any measuring, so the shrinking loop of the drawing works on a
        // bounded text.
        if (texte.size() > longueur) texte.resize(longueur);
        l.Cellules[size_t(13 + c)] = texte;
    }
}

// The teacher of sub-line j of a row.
std::string EnseignantSousLigne(const ServiceBulletin& s, int32_t j) {
    // An index outside the row, or a line with no teacher (record 0), gives an empty name; the
    // callers then print nothing there.
    if (j < 0 || size_t(j) >= s.Lignes.size() || s.Lignes[size_t(j)].Professeur == 0) return "";
    return FormaterNomProfesseur(s.Lignes[size_t(j)].Professeur, true, 3);
}

// Turns one service into the list of its printed lines: the grouping's line if it has one, the
// subject, the teachers' second line, then the sub-lines. The grouping's line comes on top of the
// n lines of the label count; the others are held to exactly n.
std::vector<LigneImprimee> RemplirLignesService(int32_t rang, bool vierge) {
    TDonneesBulletin& d = DonneesCopie();
    const ServiceBulletin& s = d.Services[size_t(rang)];
    AllerLigneBulletin(DonneesCopie(), 0, rang);
    const int32_t nCols = d.ColonnesAppreciation;
    // The more appraisal columns share the width, the shorter the text allowed in each: 180
    // characters for three, 210 for two, 255 otherwise.
    const size_t longueur = nCols == 3 ? 180 : nCols == 2 ? 210 : 255;
    std::vector<LigneImprimee> lignes;
    if (AllerLigneRegroupementService(DonneesCopie(), rang)) {
        LigneImprimee t;
        t.Total = true;
        t.Cellules[0] = LireLibelleRegroupement(DonneesCopie(), false);
        const LigneNotesBulletin& g = s.LigneRegroupement;
        // Written by hand to pad the hundredths: 12 units and 5 hundredths give "12,05" and not
        // "12,5". A mark that is not numeric leaves the cell empty.
        t.Cellules[10] = NoteEstNumerique(g.MoyenneEleve) ? std::to_string(NoteUnites(g.MoyenneEleve)) + "," +
                                                                 (NoteCentiemes(g.MoyenneEleve) < 10 ? "0" : "") +
                                                                 std::to_string(NoteCentiemes(g.MoyenneEleve))
                                                           : "";
        lignes.push_back(t);
    }
    const int32_t n = std::max(1, NombreLignesLibelleService(SousLignesMiseEnPageBulletin(s), s));
    LigneImprimee l1;
    l1.Premiere = true;
    l1.Cellules[0] = LireLibelleMatiereBulletin(DonneesCopie(), ParamImpBulletin.LibelleLongMatiere != 0);
    ValeursLigne(l1, 0);
    AppreciationsLigne(l1, 0, longueur);
    // Returns to the row's first line after the appraisals have moved the reading position; the
    // teachers of the service are read from there just below.
    AllerLigneBulletin(DonneesCopie(), 0, rang);
    lignes.push_back(l1);
    // Lines still allowed after the subject's own. Whatever follows takes from this count, so
    // sub-lines beyond it are not printed and the row cannot outgrow the height reserved for it.
    int32_t reste = n - 1;
    if (Detaillee(s) && reste > 0) {
        LigneImprimee l2;
        l2.SecondeDetaillee = true;
        if (s.AfficherSousServices && s.AfficherEnseignantsSurMemeLigne) l2.SecondeLigne = LireEnseignantsService(DonneesCopie());
        else if (s.ProfesseurResponsable || !s.AfficherSousServices) l2.SecondeLigne = LireEnseignantsService(DonneesCopie());
        lignes.push_back(l2);
        --reste;
    }
    const bool detaillee = Detaillee(s);
    // each sub-line on two lines: its label, then its teacher
    const bool deuxLignes = s.ProfesseursDifferents && s.AfficherSousServices && s.AfficherSousMatieres &&
                            s.AfficherEnseignantsSousServices && !s.AfficherSousMatiereEtEnseignant &&
                            !(detaillee && s.AfficherEnseignantsSurMemeLigne);
    const bool profsMontres = s.ProfesseursAffiches && s.ProfesseursDifferents;
    for (int32_t j = 1; reste > 0 && j <= SousLignesMiseEnPageBulletin(s); ++j) {
        LigneImprimee l;
        const std::string libelle = LireLibelleLigne(DonneesCopie(), j);
        const std::string prof = EnseignantSousLigne(s, j);
        // The branches run from the most to the least specific. A sub-line gets its label alone
        // when the teacher follows on the next line or teachers are not told apart; otherwise both
        // joined, the label, or the teacher, depending on the options.
        if (deuxLignes) {
            l.LibelleSousLigne = libelle;
        } else if (!profsMontres || (detaillee && !s.ProfesseursDifferents)) {
            l.LibelleSousLigne = libelle;
        } else if (s.AfficherSousMatiereEtEnseignant) {
            // The two names travel in one string with "#" between them. DessinerLignesService
            // splits at the first "#" and prints the teacher at the left and the sub-subject at
            // the right.
            l.LibelleSousLigne = prof + "#" + libelle;
            l.Diese = true;
        } else if (s.AfficherSousMatieres) {
            l.LibelleSousLigne = libelle;
        } else if (s.AfficherEnseignantsSousServices) {
            l.LibelleSousLigne = prof;
        }
        if (s.AfficherMoyennesSousServices) ValeursLigne(l, j);
        AppreciationsLigne(l, j, longueur);
        AllerLigneBulletin(DonneesCopie(), 0, rang);
        lignes.push_back(l);
        --reste;
        // The teacher's line is added only while the count allows it: with one line left, the
        // sub-service prints its label without the teacher.
        if (deuxLignes && reste > 0) {
            LigneImprimee e;
            e.EnseignantsSousLigne = prof;
            lignes.push_back(e);
            --reste;
        }
    }
    // Pads with empty lines when the row has fewer sub-lines than its count, so the list matches
    // the height computed from that count.
    for (; reste > 0; --reste) lignes.push_back(LigneImprimee{});
    // A blank card loses its figures, columns 1 to 13, on every line, the grouping's included. The
    // labels in column 0 and the appraisal cells 14 to 16 are kept as they are.
    if (vierge)
        for (LigneImprimee& l : lignes)
            for (size_t c = 1; c <= 13; ++c) l.Cellules[c].clear();
    return lignes;
}


bool Col(int32_t bit) { return (gCopie.Colonnes >> bit) & 1; }

// The template's display flags as the report-card data gives them.
enum : size_t {
    kAffFonction = 0, kAffEffectif = 1, kAffRedoublant = 2, kAffEtablissementPrecedent = 3, kAffAbsencesEntete = 4,
    kAffRetardsEntete = 5, kAffNaissance = 6, kAffAdresse = 7, kAffEnteteParametres = 8, kAffProfPrincipal = 10,
    kAffDate = 11, kAffConseil = 12, kAffRegime = 13, kAffMef = 14, kAffNumeroNational = 15, kAffAbsencesVS = 16,
    kAffRetardsVS = 17, kAffPunitionsVS = 18, kAffSanctionsVS = 19, kAffMoyenneGenerale = 21
};
// False as long as no copy is set, so the zones can be computed before there is any data: no
// address, no optional heading.
bool Aff(size_t i) { return gCopie.Donnees && gCopie.Donnees->Affichages[i] != 0; }

// The line height that goes with a text unit, 6/5 of it. It undoes the 5/6 by which RepartirPages
// turns a fitted height into a unit: a height of 60 gives a unit of 50, and 50 gives 60 again
// here.
int32_t CelluleU(int32_t u) { return 6 * u / 5; }

// ---- header -----------------------------------------------------------------------------------------

std::string TitreBulletin() {
    std::string t = TraduireCle("TvlPrBulBulletin");
    AjouterLibellePeriode(t, false);
    return t;
}
std::string LibelleAnnee() { return TraduireCle("TvlPrBulAnnee") + " " + NotesEcrans.LibelleAnneeScolaire(); }

// Empty on a card without a pupil, which callers print as nothing. The setting chooses whether the
// first name comes before the family name.
std::string NomEleveCopie() {
    const TDonneesBulletin* d = gCopie.Donnees;
    if (!d || !d->Eleve) return "";
    std::string nom;
    FormaterNomEleve(d->Eleve, ParamImpBulletin.NomAvantPrenom ? 2 : 3, nom);
    return nom;
}

std::string TexteEffectif() {
    const TDonneesBulletin* d = gCopie.Donnees;
    // The head count covers the whole school year, from its first date to 364 days later, and not
    // the day of printing. Without data it prints as 0.
    const double debut = PremiereDateAnneeRelations();
    const size_t n = d ? ElevesDeClasseEntreDates(d->Classe, debut, debut + 364).size() : 0;
    return "(" + std::to_string(n) + " \xE9l\xE8ves)";
}

// The main teachers' line under the class name when the template shows them; returns the bottom.
int32_t LigneProfesseursPrincipaux(int32_t x, int32_t y) {
    // When the line is hidden or has no text the given y comes back unchanged, so the caller goes
    // on from there without a gap.
    if (!Aff(kAffProfPrincipal)) return y;
    const std::string texte = TexteProfesseursPrincipaux(DonneesCopie(), true);
    if (texte.empty()) return y;
    BulPolice(gMetriques.S / 60);
    BulTexte(x, y, texte);
    return y + BulHauteurTexte();
}

// The class header across the page; returns its bottom plus u.
int32_t DessinerEnteteClasse() {
    // Runs twice for a copy without an address: CalculerZonesBulletin first calls it with the
    // drawing switched off and takes its result as the top of the table, then the real header
    // draws it. It must use nothing that is set between the two, and reads only Yh from the zones.
    const MetriquesBulletin& m = gMetriques;
    const ZonesBulletin& z = gZones;
    const int32_t u = m.U;
    BulPolice(m.S / 37, vcl::fsBold);
    const std::string titre = TitreBulletin();
    const int32_t xt = (m.W - BulLargeur(titre)) / 2;
    std::string classe = LireNomClasseBulletin(DonneesCopie());
    // The class name starts at u and may be xt - 3u wide, which leaves 2u before the centred
    // title. With u = 100 and xt = 1500 it is at most 1200 wide and ends at 1300. When the title
    // starts within 3u of the edge, no shrinking is tried.
    if (xt > 3 * u) BulReduire(classe, xt - 3 * u);
    const int32_t hClasse = BulHauteurTexte();
    BulTexte(u, z.Yh + u / 2, classe);
    const int32_t finClasse = u + BulLargeur(classe);
    // BulReduire may have left a smaller font for a long class name; the title gets its full size
    // back.
    BulPolice(m.S / 37, vcl::fsBold);
    BulTexte(xt, z.Yh + u / 2, titre);
    int32_t bas = z.Yh + u / 2 + hClasse;
    if (Aff(kAffEffectif) && !classe.empty()) {
        BulPolice(m.S / 60);
        BulTexte(finClasse + BulLargeur("W"), z.Yh + u / 2 + (hClasse - BulHauteurTexte()) / 2, TexteEffectif());
    }
    bas = LigneProfesseursPrincipaux(u, bas);
    BulPolice(m.S / 48);
    const std::string annee = LibelleAnnee();
    // Set from the year's width in the larger font and kept for the date below, so that the two
    // lines share their left edge.
    const int32_t xAnnee = m.W - BulLargeur(annee);
    BulTexte(xAnnee, z.Yh + u / 2, annee);
    int32_t basAnnee = z.Yh + u / 2 + BulHauteurTexte();
    if (Aff(kAffDate)) {
        BulPolice(m.S / 60);
        BulTexte(xAnnee, basAnnee, DateEnTexteCourt(Maintenant()));
        basAnnee += BulHauteurTexte();
    }
    // The left side (class, main teachers) and the right side (year, date) grow on their own; the
    // table starts under the lower of the two.
    bas = std::max(bas, basAnnee);
    return bas + u;
}

void DessinerBlocEleve(int32_t x) {
    // A class card or a blank card has no pupil, so the record is not looked up and the whole
    // block stays empty.
    if (gCopie.Classe || gCopie.Vierge) return;
    const MetriquesBulletin& m = gMetriques;
    const int32_t u = m.U;
    BulPolice(m.S / 37, vcl::fsBold);
    const std::string nom = NomEleveCopie();
    // The name starts at x + u, so the room up to the right edge is W - u - x.
    BulReduire(nom, m.W - u - x);
    BulTexte(x + u, u, nom);
    int32_t y = u + BulHauteurTexte();
    BulPolice(m.S / 60);
    EleveCourantPourImpression e;
    {
        TPositionSauvee p(UniteEleves().Table());
        // If the pupil's record cannot be reached, e keeps its default values and the lines that
        // depend on it are skipped or empty.
        if (StockageAllerAuRecord(UniteEleves().Table(), DonneesCopie().Eleve)) e = LireEleveCourantPourImpression();
    }
    // An empty text does not move y, so a missing piece of information leaves no hole in the list.
    auto ligne = [&](const std::string& t) {
        if (t.empty()) return;
        BulTexte(x + u, y, t);
        y += BulHauteurTexte();
    };
    if (Aff(kAffNaissance) && e.DateNaissance > 0)
        ligne(TraduireCle(e.Feminin ? "TvlPrBulNeeLe" : "TvlPrBulNeLe") + " " + DateEnTexteCourt(e.DateNaissance));
    if (Aff(kAffNumeroNational) && !e.NumeroNational.empty()) ligne(TraduireCle("TvlPrBulNumeroNational") + " " + e.NumeroNational);
    if (Aff(kAffRegime)) ligne(e.Regime);
    if (Aff(kAffRedoublant) && e.Redoublant) ligne(TraduireCle(e.Feminin ? "TvlPrBulRedoublante" : "TvlPrBulRedoublant"));
    // The absences are written without moving y, because the delays may go beside them on the same
    // line.
    std::string absences = Aff(kAffAbsencesEntete) ? TexteAbsencesPied(DonneesCopie(), true) : std::string();
    if (!absences.empty()) {
        BulReduire(absences, m.W - x);
        BulTexte(x + u, y, absences);
    }
    if (Aff(kAffRetardsEntete)) {
        const std::string retards = TexteRetardsPied(DonneesCopie());
        // The delays take a line of their own when there is nothing to stand beside, or when, in
        // portrait, unjustified half-days or missed lessons make the absences text long. With no
        // absences text y has not moved, so the delays take its place.
        const bool dessous = absences.empty() ||
                             (m.Portrait && (!TexteAbsencesInjustifiees(DonneesCopie()).empty() || !TexteCoursManquesBulletin(DonneesCopie()).empty()));
        if (dessous) {
            if (!absences.empty()) y += BulHauteurTexte();
            BulTexte(x + u, y, retards);
        } else {
            BulTexte(x + u + BulLargeur(absences) + 40, y, retards);
        }
    }
}

void DessinerAdresse(int32_t g, int32_t h, int32_t d, int32_t b) {
    // The box is given by its left, top, right and bottom edges. Kind 0 has no recipient: neither
    // the text nor the frame is drawn, even where the template reserves the room.
    if (gCopie.Genre == 0) return;
    const MetriquesBulletin& m = gMetriques;
    int32_t u = m.U > 5 ? m.U - 5 : m.U;
    const AdresseDestinataire a = ConstruireAdresseDestinataire(gCopie.Genre, ParamImpBulletin.NomAvantPrenom != 0);
    std::vector<std::string> lignes;
    for (const std::string* l : {&a.LigneNom1, &a.LigneNom2, &a.Adresse1, &a.Adresse2, &a.Adresse3et4, &a.CodePostalVille})
        if (l->find_first_not_of(' ') != std::string::npos) lignes.push_back(*l);
    if (lignes.empty()) return;
    // Side margin inside the box, tripled in portrait with the envelope format. With U = 105, u is
    // 100 and the margin 300; the width test below takes it off both sides.
    const int32_t retrait = u + (m.Portrait && ParamImpBulletin.FormatEnveloppe ? 2 * u : 0);
    BulPolice(m.S / 43);
    // shrink until every line and their total height fit the box; never below 1
    for (;;) {
        bool tient = int32_t(lignes.size()) * BulHauteurTexte() <= b - h - u;
        for (const std::string& l : lignes) tient = tient && BulLargeur(l) <= d - g - 2 * retrait;
        if (tient || gPolice.Hauteur <= 1) break;
        BulPolice(gPolice.Hauteur - 1);
    }
    int32_t y = h + (m.Portrait ? u : u / 3);
    // The lines are written at one common size, found above for the widest of them and for the
    // total height, so the address keeps an even look.
    for (const std::string& l : lignes) {
        BulTexte(g + retrait, y, l);
        y += BulHauteurTexte();
    }
    BulCrayon(5);
    BulCadre(g, h, d, b);
}

void DessinerEnteteBulletin() {
    // Three arrangements follow: portrait with an address stacks class, title and year in the left
    // half; landscape with an address puts the pupil between the school and the address; without
    // an address the pupil takes the right half. The last two then draw the class header across
    // the page.
    const MetriquesBulletin& m = gMetriques;
    const ZonesBulletin& z = gZones;
    const int32_t u = m.U;
    // establishment box
    BulPolice(2 * u);
    BulCrayon(5);
    // The school's heading comes either from the heading set in the parameters, drawn in the whole
    // box, or from the one-line title of the card's data.
    if (Aff(kAffEnteteParametres)) {
        vcl::TRect r;
        RectAvecMarges(0, 0, z.Xe, z.Yh, r);
        if (gDessiner) DessinerEnTeteEtablissement(DestinationDessin(), r, true);
    } else {
        BulTexte(u, u, DonneesCopie().Titre2);
    }
    BulCrayon(1);
    if (m.Portrait && gCopie.AvecAdresse) {
        DessinerBlocEleve(z.Xm);
        // stacked class header
        int32_t y = z.Yh + (z.Yb - z.Ya) / 6;
        BulPolice(m.S / 37, vcl::fsBold);
        const std::string classe = LireNomClasseBulletin(DonneesCopie());
        BulReduire(classe, z.Xm - 2 * u);
        BulTexte(u, y, classe);
        y += BulHauteurTexte();
        y = LigneProfesseursPrincipaux(u, y);
        // The class name and the main teachers' line have changed the size; the title starts again
        // from the full one before it is fitted to the left half.
        BulPolice(m.S / 37, vcl::fsBold);
        const std::string titre = TitreBulletin();
        BulReduire(titre, z.Xm - 2 * u);
        BulTexte(u, y, titre);
        y += BulHauteurTexte();
        BulPolice(m.S / 48);
        BulTexte(u, y, LibelleAnnee());
        // With the envelope format the box is placed by fixed shares of the printable area, not by
        // the zones. For A4 with W = 4200, the left edge is at 1900 and the width 1800, so it ends
        // at 3700. CalculerZonesBulletin lowers the table to match.
        if (ParamImpBulletin.FormatEnveloppe && gCopie.Genre != 0) {
            const bool a4 = m.GenrePapier == 0;
            const int32_t g = a4 ? NintPair(m.W * 19.0 / 42) : NintPair(m.W * 165.0 / 296);
            const int32_t h = a4 ? z.Yh + 2 * u : z.Yh;
            const int32_t d = g + (a4 ? NintPair(m.W * 3.0 / 7) : NintPair(m.W * 25.0 / 74));
            const int32_t b = h + (a4 ? NintPair(m.H * 40.0 / 297) : NintPair(m.H * 15.0 / 139));
            DessinerAdresse(g, h, d, b);
        } else {
            DessinerAdresse(z.Xm, z.Yh, z.Xr, z.Yb);
        }
    } else if (gCopie.AvecAdresse) {
        DessinerBlocEleve(z.Xe + u);
        DessinerAdresse(z.X2, 0, z.Xr, z.Yh);
        DessinerEnteteClasse();
    } else {
        DessinerBlocEleve(z.Xm);
        DessinerEnteteClasse();
    }
    // Written in the strip just above the table, 4u/3 over its top, so it needs Yt to be final.
    if (ParamImpBulletin.MentionAucunDuplicata) {
        BulPolice(u, vcl::fsBold);
        BulTexteCentre(0, m.W, z.Yt - 4 * u / 3, TraduireCle("TvlPrBulAucunDuplicata"));
    }
}

// Heading of the pages after the first: name and title on one line, class and page number on the
// next. It has to stay above Yc, where the table starts again on these pages.
void DessinerEntetePageSuite(int32_t i, int32_t n) {
    const MetriquesBulletin& m = gMetriques;
    BulPolice(m.S / 48, vcl::fsBold);
    const std::string nom = (gCopie.Classe || gCopie.Vierge) ? std::string() : NomEleveCopie();
    const int32_t hNom = BulHauteurTexte();
    const int32_t y = hNom / 2 + 1;
    BulTexte(4, y, nom);
    const std::string titre = TitreBulletin() + "  " + LibelleAnnee();
    const int32_t finNom = 4 + BulLargeur(nom);
    BulPolice(m.S / 48);
    // The title goes to the right edge when it is clear of the pupil's name; with a long name it
    // follows after one space instead of being printed over it.
    if (m.W - BulLargeur(titre) > finNom) BulTexteDroite(m.W, y, titre);
    else BulTexte(finNom + BulLargeur(" "), y, titre);
    BulTexte(4, y + hNom, LireNomClasseBulletin(DonneesCopie()));
    BulPolice(m.S / 60);
    BulTexteDroite(m.W, y + hNom, TraduireCle("TvlPrBulPage") + std::to_string(i) + "/" + std::to_string(n));
}

void DessinerPiedDePageBulletin() {
    if (!ParamImpBulletin.PiedsDePage) return;
    const MetriquesBulletin& m = gMetriques;
    BulPolice(m.U0);
    const std::vector<std::string> lignes =
        LignesPiedDePage(ParamImpBulletin.PiedDePage[L_MiseEnPageBulletin()].Texte(), m.W, [](const std::string& t) { return BulLargeur(t); });
    // The lines start at H, just under the area used by the card. ChargerMetriquesBulletin took
    // their height off the page when it computed H, so they do not run into the footer.
    for (size_t i = 0; i < lignes.size(); ++i) BulTexteCentre(0, m.W, m.H + int32_t(i) * m.U, lignes[i]);
}

// ---- table titles and grid ------------------------------------------------------------------------

int32_t XColonne(int32_t bit) {
    // Adds the widths to the left of the column. As hidden columns count 0, the position of a
    // hidden column is that of the next one shown.
    int32_t x = 0;
    for (int32_t i = 0; i < bit; ++i) x += gCopie.Largeurs[size_t(i)];
    return x;
}

// A title centred in its column; the font shrinks until it stays inside the rules, then comes back.
void TexteTitreDansColonne(int32_t x, int32_t largeur, int32_t y, const std::string& t) {
    // The font is put back after the title, so that one long title does not make the following
    // columns smaller.
    const PoliceBul avant = gPolice;
    // Leaves a twentieth of the width free on each side, one pixel at least: a column of 200 gives
    // 180 to the title.
    BulReduire(t, largeur - 2 * std::max(1, largeur / 20));
    BulTexteCentre(x, largeur, y, t);
    BulPolice(avant.Hauteur, avant.Style);
}

// A figure ending at the right edge given, within the room it has left of that edge; the font
// shrinks for a figure wider than that room, so that it never runs over the column's rule.
void FigureDansColonne(int32_t droite, int32_t place, int32_t y, const std::string& t) {
    // As for the titles, the shrinking concerns this one figure and the size comes back for the
    // next cell.
    const PoliceBul avant = gPolice;
    BulReduire(t, place);
    BulTexteDroite(droite, y, t);
    BulPolice(avant.Hauteur, avant.Style);
}

// Draws the table's frame, its titles and its vertical rules from haut to bas. It comes before the
// rows, which are then written over the grid; the caller must know the bottom in advance, from the
// heights of the page's rows or from the zones.
void DessinerTitresColonnes(int32_t haut, int32_t bas, bool moyenneAnnoncee) {
    const MetriquesBulletin& m = gMetriques;
    const ZonesBulletin& z = gZones;
    const int32_t u = m.U, T = gCopie.T;
    const int32_t l = 6 * u / 5;
    const int32_t mTitres = haut + 3 * l;
    BulCrayon(5);
    BulCadre(0, haut, z.Xr, bas);
    BulPolice(T, vcl::fsBold);
    BulCrayon(3);
    const TDonneesBulletin& d = DonneesCopie();
    // How far the rules of the averages columns go on below the table to enclose the general
    // averages. With T = 60 it is 120, or 140 when the rank or the yearly average is shown, since
    // these print on a second line.
    const int32_t v = moyenneAnnoncee ? (Col(6) || Col(4) ? T / 3 : 0) + 2 * T : 0;
    struct Titre {
        const char* l1;
        const char* l2;
    };
    const std::array<Titre, 14> titres = {{{"TvlPrBulDiscipline", nullptr},
                                           {"TvlPrBulVolumeHoraire", nullptr},
                                           {"TvlPrBulCoef", nullptr},
                                           {"TvlPrBulNb", "TvlPrBulDevoir"},
                                           {"TvlPrBulClassement", nullptr},
                                           {"TvlPrBulEvolution", nullptr},
                                           {"TvlPrBulMoy", "TvlPrBulAnnuelle"},
                                           {"TvlPrBulMoy", "TvlPrBulT1"},
                                           {"TvlPrBulMoy", "TvlPrBulT2"},
                                           {"TvlPrBulNbPts", nullptr},
                                           {"TvlPrBulMoyenne", "TvlPrBulEleve"},
                                           {"TvlPrBulMoyenneCourt", "TvlPrBulClasse"},
                                           {"TvlPrBulMoins", nullptr},
                                           {"TvlPrBulMPlus", nullptr}}};
    int32_t x = 0;
    for (int32_t c = 0; c < 17; ++c) {
        const int32_t w = gCopie.Largeurs[size_t(c)];
        if (w <= 0) continue;
        // Before the rules and the title of the column, which the fill would otherwise cover.
        if (c == 10 && ParamImpBulletin.GriserFondMoyenne) BulRemplirGris(x, haut + 3 * l / 2, x + w, bas);
        // Columns 10 to 13 share one heading when the pupil's average is shown. Without it, the
        // class average alone still uses the two-level heading, while 12 and 13 get ordinary
        // titles.
        const bool bloc = c >= 10 && c <= 13 && (Col(10) || c == 11);
        if (!bloc) BulCadre(x, haut, x + w, mTitres);
        if (bloc) {
            // the averages block: one title over its columns, each column's own below it
            BulCadre(x, haut + 3 * l / 2, x + w, mTitres);
            std::string sous = TraduireCle(c == 10 ? "TvlPrBulEleve" : c == 11 ? "TvlPrBulClasse" : titres[size_t(c)].l1);
            // On a class or blank card with no pupil this column does not hold a pupil's figures,
            // so it is headed as the class.
            if (c == 10 && (gCopie.Classe || gCopie.Vierge) && d.Eleve == 0) sous = TraduireCle("TvlPrBulClasse");
            if (c == 11 && BulLargeur(sous) > w) sous = TraduireCle("TvlPrBulCla");
            TexteTitreDansColonne(x, w, haut + 11 * l / 6, sous);
            // The shared heading is drawn once, from the first column of the block, and spans to
            // the last one shown. With column 10 shown and column 13 too, it covers all four.
            if (c == 10 || !Col(10)) {
                const int32_t fin = Col(13) ? 13 : Col(11) ? 11 : c;
                const int32_t largeurBloc = XColonne(fin) + gCopie.Largeurs[size_t(fin)] - x;
                BulCadre(x, haut, x + largeurBloc, mTitres);
                const std::string groupe =
                    TraduireCle(c == 10 ? "TvlPrBulMoyenne" : Col(13) ? "TvlPrBulMoyennes" : "TvlPrBulMoyenneCourt");
                TexteTitreDansColonne(x, largeurBloc, haut + 6 * u / 15, groupe);
            }
        } else if (c < 14) {
            std::string t1 = TraduireCle(titres[size_t(c)].l1);
            if (titres[size_t(c)].l2) {
                std::string t2 = TraduireCle(titres[size_t(c)].l2);
                if (c == 10 && (gCopie.Classe || gCopie.Vierge) && d.Eleve == 0) t2 = TraduireCle("TvlPrBulClasse");
                if (c == 11 && BulLargeur(t2) > w) t2 = TraduireCle("TvlPrBulCla");
                TexteTitreDansColonne(x, w, haut + 6 * u / 10, t1);
                TexteTitreDansColonne(x, w, haut + 3 * l / 2, t2);
            } else {
                TexteTitreDansColonne(x, w, haut + l + m.U0 * 6 / 50, t1);
            }
        } else {
            const std::string titre = LireTitreColonneAppreciation(DonneesCopie(), c - 13);
            if (BulLargeur(titre) < w) {
                BulTexteCentre(x, w, haut + l + m.U0 * 6 / 50, titre);
            } else {
                std::vector<std::string> lignes = BulDecouper(titre, w);
                // At most three lines, the height of the title band; a longer title loses its end
                // rather than running over the first row.
                if (lignes.size() > 3) lignes.resize(3);
                for (size_t i = 0; i < lignes.size(); ++i)
                    BulTexteCentre(x, w, haut + 6 * u / 15 + int32_t(i) * l, lignes[i]);
            }
        }
        x += w;
        // The rules of the columns that have a general average go down by v; the others stop at
        // the bottom of the table.
        const bool colonneMoyenne = c == 6 || c == 7 || c == 8 || c == 10 || c == 11;
        BulLigne(x, mTitres, x, colonneMoyenne ? bas + v : bas);
    }
    // Closes the box of the general averages at the left and below, as far as the last average
    // column shown.
    if (moyenneAnnoncee) {
        BulLigne(0, bas, 0, bas + v);
        int32_t xFin = 0;
        for (int32_t c : {6, 7, 8, 10, 11})
            if (gCopie.Largeurs[size_t(c)] > 0) xFin = XColonne(c) + gCopie.Largeurs[size_t(c)];
        BulLigne(0, bas + v, xFin + 4, bas + v);
    }
    // Leaves the title unit, regular, and a thin pen for the rows that follow.
    BulPolice(T);
    BulCrayon(1);
}

// ---- rows -------------------------------------------------------------------------------------------

// Height the lines of a row take when drawn (the top margin 6u/10 included).
int32_t HauteurDessinee(const ServiceBulletin& s, int32_t u) {
    // The height by which the caller moves down must equal what DessinerLignesService uses. With u
    // = 50 the cell is 60: a one-line row takes 30 + 60 = 90, a two-line row 30 + 2 * 90 = 210,
    // and a grouping's line adds 60.
    const int32_t n = std::max(1, NombreLignesLibelleService(SousLignesMiseEnPageBulletin(s), s));
    const int32_t cellule = CelluleU(u);
    // Two-line rows are spaced one and a half cells apart; so are three-line rows that carry their
    // grouping's average.
    const bool pas15 = n == 2 || (n == 3 && s.AvecLigneRegroupement && s.MoyenneRegroupementAffichee);
    const int32_t pas = pas15 ? 3 * cellule / 2 : cellule;
    return 6 * u / 10 + n * pas + (s.AvecLigneRegroupement ? cellule : 0);
}

// Two positions go down together: y by the full row step, which bounds the appraisals, and q by
// the text step, which places labels and figures. On a card with few rows the step grows but the
// text stays closely set at the top of its row.
void DessinerLignesService(int32_t rang, int32_t y, bool decale) {
    const MetriquesBulletin& m = gMetriques;
    const int32_t u = m.U, T = gCopie.T;
    const int32_t cellule = CelluleU(u), p = u / 4;
    const TDonneesBulletin& d = DonneesCopie();
    const ServiceBulletin& s = d.Services[size_t(rang)];
    const std::vector<LigneImprimee> lignes = RemplirLignesService(rang, gCopie.Vierge);
    const int32_t n = std::max(1, NombreLignesLibelleService(SousLignesMiseEnPageBulletin(s), s));
    const bool pas15 = n == 2 || (n == 3 && s.AvecLigneRegroupement && s.MoyenneRegroupementAffichee);
    const int32_t pas = pas15 ? 3 * cellule / 2 : cellule;
    int32_t q = y;
    // The text step does not grow beyond the standard unit: with U0 = 60 and u = 80 the labels
    // advance by 72 while the row advances by 96.
    const int32_t avance = 6 * std::min(u, m.U0) / 5;
    for (size_t i = 0; i < lignes.size(); ++i) {
        const LigneImprimee& l = lignes[i];
        // A grouped row gives up one cell at its left for the strip with the grouping's name. Only
        // column 0 is shifted and narrowed; the other columns stay aligned with the titles.
        int32_t x = p + (decale ? cellule : 0);
        for (int32_t c = 0; c < 17; ++c) {
            const int32_t w = gCopie.Largeurs[size_t(c)] - (c == 0 && decale ? cellule : 0);
            if (gCopie.Largeurs[size_t(c)] <= 0) continue;
            const int32_t xc = c == 0 ? x : XColonne(c) + p;
            // A coefficient printed as "0,00" marks the line as not counting: its label goes in
            // italics and its average in brackets. The test is on the printed text, so it depends
            // on the format of that cell.
            const bool zero = l.Cellules[2] == "0,00";
            if (c == 0) {
                if (!l.Cellules[0].empty()) {
                    BulPolice(T, l.Total ? 0 : (zero ? vcl::fsBold | vcl::fsItalic : vcl::fsBold));
                    // Labels are shrunk to their column one by one; BulPolice is called before
                    // each so that a long label does not affect the next.
                    BulReduire(l.Cellules[0], w - w / 30);
                    BulTexte(xc, l.Total ? q - 6 * u / 15 + cellule / 2 : q, l.Cellules[0]);
                }
                if (!l.SecondeLigne.empty()) {
                    BulPolice(T);
                    BulReduire(l.SecondeLigne, w - p);
                    BulTexte(xc, q, l.SecondeLigne);
                }
                if (!l.LibelleSousLigne.empty()) {
                    BulPolice(T, zero ? vcl::fsItalic : 0);
                    const int32_t droite = xc - p + w - 2 * p;
                    const size_t diese = l.Diese ? l.LibelleSousLigne.find('#') : std::string::npos;
                    if (diese != std::string::npos) {
                        // the teacher at the left, the sub-subject at the right
                        BulTexte(xc - p + p / 2, q, l.LibelleSousLigne.substr(0, diese));
                        BulTexteDroite(droite, q, l.LibelleSousLigne.substr(diese + 1));
                    } else {
                        BulReduire(l.LibelleSousLigne, w - 3 * p);
                        BulTexteDroite(droite, q, l.LibelleSousLigne);
                    }
                }
                if (!l.EnseignantsSousLigne.empty()) {
                    BulPolice(T);
                    BulTexteDroite(xc - p + w - 2 * p, q, l.EnseignantsSousLigne);
                }
            } else if (c <= 13) {
                // The subject's own averages can be hidden by the service's setting while the
                // figures of its sub-services and of its grouping still print.
                const bool montrer = !l.Premiere || s.MoyenneMatiereAffichee || l.Total;
                std::string t = montrer ? l.Cellules[size_t(c)] : std::string();
                if (t.empty()) continue;
                // the columns are as wide as a figure at the title unit: their inner margin is taken
                // at that unit too, not at the fitted one, which grows on a card of few rows
                const int32_t pc = std::min(p, std::max(1, T / 4));
                const int32_t droite = XColonne(c) + gCopie.Largeurs[size_t(c)] - 2 * pc;
                vcl::TFontStyles style = 0;
                if (c == 10) {
                    if (zero) t = "(" + t + ")";
                    if ((l.Premiere || l.Total) && ParamImpBulletin.MoyenneGeneraleEnGras) style = vcl::fsBold;
                }
                BulPolice(T, style);
                FigureDansColonne(droite, gCopie.Largeurs[size_t(c)] - 3 * pc, l.Total ? q - 6 * u / 15 + cellule / 2 : q, t);
            } else if (l.Premiere || s.AppreciationParSousService) {
                const std::string& texte = l.Cellules[size_t(c)];
                if (texte.empty()) continue;
                int32_t k = n;
                // When the grouping's average is shown, the appraisal leaves one line of the row's
                // height free.
                if (s.AvecLigneRegroupement && s.MoyenneRegroupementAffichee && n >= 2) --k;
                const int32_t limite = y + std::max(1, k) * pas;
                const int32_t gauche = XColonne(c) + p;
                const int32_t largeur = gCopie.Largeurs[size_t(c)] - 2 * p - m.U2 / 6;
                BulPolice(m.U2);
                std::vector<std::string> morceaux;
                // Wraps and shrinks until the lines fit above the limit. The text is wrapped again
                // at every size, because a smaller font also puts more words on a line; at height
                // 1 it is printed as it falls.
                for (;;) {
                    morceaux = BulDecouper(texte, largeur);
                    if (y + int32_t(morceaux.size()) * BulHauteurTexte() <= limite || gPolice.Hauteur <= 1) break;
                    BulPolice(gPolice.Hauteur - 1);
                }
                int32_t yy = y;
                for (const std::string& mo : morceaux) {
                    BulTexte(gauche, yy, mo);
                    yy += BulHauteurTexte();
                }
            }
        }
        y += l.Total ? cellule : pas;
        q += l.Total ? cellule : avance;
        // With an appraisal for each sub-service, the label is brought down to the row step so
        // that it stands level with its own text.
        if (s.AppreciationParSousService) q = std::max(q, y);
    }
}

// ---- general averages and footer ------------------------------------------------------------------

// The template shows the general averages' row and the base lets them be printed.
bool MoyennesGeneralesImprimees() {
    // Both conditions must hold. The frame of the averages and their figures use this same test,
    // so there is no empty box under the table and no figure without its box.
    return Aff(kAffMoyenneGenerale) && AdministrationEcrans.ImpressionMoyenneGeneraleAutorisee();
}

// The names of the evolution signs' pictures, by code (1 "+", 2 "=", 3 "-").
constexpr const char* kImagesEvolution[4] = {"", "ENHAUSSE_N", "STABLEBULL", "ENBAISSE_N"};

// An evolution sign's picture in a square box: as wide as the largest multiple of the bitmap's
// width within the height of an "I" (one width at least), as high as that or the box, centred
// across the box.
void DessinerImageEvolution(uint8_t code, int32_t gauche, int32_t haut, int32_t cote) {
    // Nothing is drawn while measuring, for a code outside 1 to 3, which would also run past the
    // names' table, or for a box without size.
    if (!gDessiner || code < 1 || code > 3 || cote <= 0) return;
    vcl::TBitmap image;
    image.SetImage(vcl::LoadResource(kImagesEvolution[code], vcl::TResourceType::Bitmap));
    if (image.Empty()) return;
    // A whole multiple of the bitmap's width keeps its pixels even: a bitmap of 16 in a text
    // height of 50 is drawn 48 wide. In a box of 60 it starts 6 from the left.
    const int32_t largeur = std::max(1, BulHauteurTexte() / image.Width()) * image.Width();
    const int32_t hauteur = std::min(largeur, cote);
    const int32_t x = gauche + (cote - largeur) / 2;
    BulCrayon(4);
    vcl::TRect r;
    RectAvecMarges(x, haut, x + largeur, haut + hauteur, r);
    DestinationDessin().EtirerGraphique(r, image);
}

// The caller sets U to the title unit before this, so the offsets here follow the size of the
// titles and not that of the fitted rows. The figures stand under their columns through the same
// widths as the table.
void DessinerMoyennesGenerales(int32_t y) {
    const TDonneesBulletin& d = DonneesCopie();
    if (!MoyennesGeneralesImprimees()) return;
    const int32_t u = gMetriques.U, T = gCopie.T;
    // The title unit rounded down to an even number, 61 giving 60, so that the half used in the
    // room of the figures is exact.
    const int32_t f = T & ~1;
    BulPolice(T, vcl::fsBold);
    const bool vierge = gCopie.Vierge;
    std::string libelle;
    if (Col(11) || Col(6) || Col(7) || Col(8)) libelle = TraduireCle("TvlPrBulMoyennesGenerales");
    else if (Col(10)) libelle = TraduireCle("TvlPrBulMoyenneGenerale");
    BulTexte(u / 2, y, libelle);
    const int32_t dessous = y + BulHauteurTexte();
    std::string rang;
    if (Col(4) && !vierge && d.RangGeneral) {
        rang = TraduireCle("TvlPrBulClassementGeneralEleve") + " " + LireRangEleve(d.RangGeneral);
        BulTexte(u / 2, dessous, rang);
    }
    // The figure ends f before the right rule and has f/2 free at the left: a column of 300 with f
    // = 60 gives it 210, ending at 240. A wider figure is shrunk. Nothing prints on a blank card
    // or in a hidden column.
    auto droite = [&](int32_t c, const std::string& t) {
        if (!Col(c) || vierge || t.empty()) return;
        FigureDansColonne(XColonne(c) + gCopie.Largeurs[size_t(c)] - f, gCopie.Largeurs[size_t(c)] - f - f / 2, y, t);
    };
    // what the row's first line holds left of the points column: the label, the evolution's
    // picture, the reminders
    int32_t libre = u / 2 + BulLargeur(libelle);
    // Pushes the occupied limit to the right edge of a column that has been used, so that the
    // points total below knows where it may begin.
    auto occupee = [&](int32_t c) { libre = std::max(libre, XColonne(c) + gCopie.Largeurs[size_t(c)]); };
    if (Col(5) && !vierge && d.EvolutionGenerale) {
        // the box centred in the column
        const int32_t cote = u - u / 10 + 10;
        DessinerImageEvolution(d.EvolutionGenerale, XColonne(5) + (gCopie.Largeurs[5] - cote) / 2, y + u / 10, cote);
        occupee(5);
    }
    for (int32_t c : {7, 8}) {
        const std::string rappel = LireRappelMoyenneGenerale(DonneesCopie(), c - 6);
        droite(c, rappel);
        if (Col(c) && !vierge && !rappel.empty()) occupee(c);
    }
    // the year on the line under: after the rank when the rank is shown, else under the label
    int32_t libreDessous = rang.empty() ? 0 : u / 2 + BulLargeur(rang);
    if (Col(6) && !vierge) {
        const std::string annuelle = LireMoyenneGeneraleAnnuelle(DonneesCopie());
        // The yearly average has no place under its column: it goes on the second line, after the
        // rank with a gap of 2f, or under the label when there is no rank. The short wording is
        // used beside the rank.
        const int32_t x = rang.empty() ? u / 2 : u / 2 + BulLargeur(rang) + 2 * f;
        const std::string t = TraduireCle(rang.empty() ? "TvlPrBulAnnuelleLong" : "TvlPrBulAnnuelleCourt") + " " + annuelle;
        BulTexte(x, dessous, t);
        libreDessous = x + BulLargeur(t);
    }
    // the total's label runs left of the points column, the figure ending at the column's right
    // edge; where the first line holds too much for it, it goes to the line under
    const std::string points = LireTotalPoints(DonneesCopie());
    if (Col(9) && !vierge && !points.empty()) {
        const int32_t fin = XColonne(9) + gCopie.Largeurs[9] - f;
        const std::string total = TraduireCle("TvlPrBulTotalPointsEleve") + " " + points;
        // The total prints on the first line if it fits between what is already there and its
        // column's right edge, with a gap of f. Otherwise it goes to the second line, shrunk if
        // need be to clear the rank and the yearly average.
        if (BulLargeur(total) <= fin - libre - f) BulTexteDroite(fin, y, total);
        else FigureDansColonne(fin, fin - libreDessous - f, dessous, total);
    }
    droite(10, LireMoyenneGeneraleEleve(DonneesCopie()));
    BulPolice(T);
    droite(11, LireMoyenneGeneraleClasse(DonneesCopie()));
}

// Writes a text from left + u2 at the footer line, in the block or the compact mode; returns the
// printed lines.
// `decalage`: how far under its footer line the text starts, for a text beside a label set lower.
int32_t EcrireTexteMultiLigne(const std::string& texte, int32_t gauche, int32_t largeur, int32_t ligne, bool compact = false,
                              bool avecReste = false, int32_t decalage = 0) {
    const MetriquesBulletin& m = gMetriques;
    BulPolice(m.U2);
    // The text is indented by U2, so that much is taken off the width for the wrapping; a very
    // narrow block still gets a width of 1.
    const int32_t place = std::max(1, largeur - m.U2);
    const std::vector<std::string> lignes = compact ? LignesTexteCompact(texte, place, avecReste, BulLargeur)
                                                    : BulDecouper(texte, place);
    const int32_t hW = BulHauteurTexte();
    // Positions count in lines of U2 from the top of the footer zone, while the lines of one text
    // are spaced by the font's real height. The returned count brings the two together, rounding
    // up: three lines of 47 with U2 = 40 give 141, thus 4 lines.
    const int32_t y0 = gZones.Yf1 + ligne * m.U2 + decalage;
    for (size_t i = 0; i < lignes.size(); ++i) BulTexte(gauche + m.U2, y0 + int32_t(i) * hW, lignes[i]);
    // the lines are counted in remark units
    return std::max<int32_t>(1, (int32_t(lignes.size()) * hW + m.U2 - 1) / m.U2);
}

// No heading text and no guidance entry on the card.
bool PiedVide() {
    const TDonneesBulletin& d = DonneesCopie();
    // One guidance entry with a record, or one non-empty appraisal line, is enough to make the
    // footer count as filled. The ruled lines for writing by hand then disappear from the whole
    // card, not just from that heading.
    for (const OrientationBulletin& o : d.Orientations)
        if (o.Record) return false;
    for (size_t i = 0; i < d.AppreciationsGenerales.size(); ++i)
        for (int32_t j = 0; j < d.AppreciationsGenerales[i].Hauteur; ++j)
            if (!LireLigneAppreciationGenerale(DonneesCopie(), int32_t(i), j).empty()) return false;
    return true;
}

// The heading blocks of kinds [de, a]: label in bold, then the text; returns the lines used.
int32_t BlocRubriques(int32_t de, int32_t a, int32_t gauche, int32_t droite, int32_t ligne, bool commentaires) {
    const TDonneesBulletin& d = DonneesCopie();
    const MetriquesBulletin& m = gMetriques;
    const int32_t debut = ligne;
    for (int32_t k = de; k <= a; ++k) {
        // Kinds 1 to 6 are in the table of headings at index k - 1; kind 7 has its own field, and
        // is asked for by BlocVieScolaire.
        const RubriqueDonneesBulletin& r = k == 7 ? d.VieScolaire : d.GenresAppreciationGenerale[size_t(k - 1)];
        if (!r.Affichee) continue;
        std::string texte;
        // Gathers the lines of every appraisal of this kind into one text, skipping the empty
        // ones, so that several entries print as one paragraph block under the heading.
        for (size_t i = 0; i < d.AppreciationsGenerales.size(); ++i)
            if (d.AppreciationsGenerales[i].Genre == k)
                for (int32_t j = 0; j < d.AppreciationsGenerales[i].Hauteur; ++j) {
                    const std::string l = LireLigneAppreciationGenerale(DonneesCopie(), int32_t(i), j);
                    if (!l.empty()) texte += (texte.empty() ? "" : "\n") + l;
                }
        BulPolice(m.U2, vcl::fsBold);
        const std::string libelle = r.Titre.empty() ? std::string() : r.Titre + " : ";
        const int32_t yLibelle = gZones.Yf1 + ligne * m.U2;
        BulTexte(gauche + m.U2 / 4, yLibelle, libelle);
        // lines for hand-written appraisals, only on a card whose whole footer is empty
        const bool lignesAMain = ParamImpBulletin.TracerLignes && PiedVide();
        if (lignesAMain) {
            BulCrayon(1);
            BulLigne(gauche + m.U2 / 4 + BulLargeur(libelle), yLibelle + m.U2, droite, yLibelle + m.U2);
        }
        ++ligne;
        if (texte.empty() || gCopie.Vierge) {
            // room left for writing by hand
            int32_t place = 2;
            // Empty lines left for handwriting. Kinds 1 and 2 get two, plus one for each of the
            // other kinds among 1 to 3 that is hidden: kind 1 shown alone gets 4. The third kind
            // gets none, while comments and kind 7 keep two.
            if (!commentaires && k != 7) {
                place = 0;
                if (k <= 2) {
                    place = 2;
                    for (int32_t autre = 1; autre <= 3; ++autre)
                        if (autre != k && !d.GenresAppreciationGenerale[size_t(autre - 1)].Affichee) ++place;
                }
            }
            if (lignesAMain) BulLigne(gauche, yLibelle + 2 * m.U2, droite, yLibelle + 2 * m.U2);
            ligne += place;
        } else {
            // the comments in the compact mode, keeping what their two lines leave
            ligne += EcrireTexteMultiLigne(texte, gauche, droite - gauche, ligne, commentaires, commentaires);
        }
    }
    // Two free lines after the comments, only if at least one of their headings was shown.
    if (commentaires && ligne > debut) ligne += 2;
    return ligne - debut;
}

int32_t BlocVieScolaire(int32_t gauche, int32_t droite, int32_t ligne) {
    const TDonneesBulletin& d = DonneesCopie();
    const MetriquesBulletin& m = gMetriques;
    // Returns 0 lines on a class card or when neither setting asks for the block; otherwise it
    // counts one spare line under its content, which separates it from the signature.
    if (!(d.VieScolaire.Affichee || Aff(20)) || gCopie.Classe) return 0;
    const int32_t debut = ligne;
    BulPolice(m.U2);
    // A blank card skips the counts but still gets the heading below, with room to write.
    if (!gCopie.Vierge) {
        const int32_t x = gauche + m.U2 / 4;
        auto yl = [&] { return gZones.Yf1 + ligne * m.U2 + m.U2 / 4; };
        if (Aff(kAffAbsencesVS)) {
            BulTexte(x, yl(), TexteAbsencesPied(DonneesCopie(), false));
            ++ligne;
            const std::string heures = TexteCoursManquesBulletin(DonneesCopie());
            if (!heures.empty()) {
                // The missed lessons go on a line of their own, indented by the width of the
                // absences label so that they stand under its figure.
                BulTexte(x + BulLargeur(TraduireCle("TvlPrBulAbsence")), yl(), "(" + heures + " " + TraduireCle("TvlPrBulhDeCours") + ")");
                ++ligne;
            }
        }
        if (Aff(kAffRetardsVS)) {
            BulTexte(x, yl(), TexteRetardsPied(DonneesCopie()));
            ++ligne;
        }
        // Punishments and penalties share one line, the second after the first with a gap of 2 U2,
        // or at the left when it is alone; the line is counted once.
        const bool pun = Aff(kAffPunitionsVS), san = Aff(kAffSanctionsVS);
        const std::string tp = pun ? TextePunitionsPied(DonneesCopie()) : std::string();
        if (pun) BulTexte(x, yl(), tp);
        if (san) BulTexte(pun ? x + BulLargeur(tp) + 2 * m.U2 : x, yl(), TexteSanctionsPied(DonneesCopie()));
        if (pun || san) ++ligne;
    }
    ligne += BlocRubriques(7, 7, gauche, droite, ligne, false);
    return ligne - debut + 1;
}

// A guidance entry's text: its rank among the family's several requests, the orientation, its
// speciality and option, the comment, the council's opinion on a request; empty when the pupil has
// none.
std::string TexteEntreeOrientation(const TDonneesBulletin& d, size_t i, bool numerote) {
    const OrientationBulletin& o = d.Orientations[i];
    // An entry without a record stands for an empty slot and gives no text; callers use the empty
    // result to skip it.
    if (!o.Record) return {};
    const int32_t rang = int32_t(i);
    std::string texte = LireLibelleOrientation(d, rang);
    const std::string specialite = LireLibelleSpecialite(d, rang);
    if (!specialite.empty()) texte += " " + specialite;
    const std::string option = o.Option ? OrientationDonnees.LibelleOption(o.Option) : std::string();
    if (!option.empty()) texte += " " + TraduireCle("TvlAffBulletinOptionsAbrege") + " " + option;
    // The kinds do not print the same parts: the comment goes up to kind 3, the council's opinion
    // up to kind 2. An opinion equal to the translated word for none is left out.
    if (o.Genre <= 3 && !o.TexteCommentaire.empty()) texte += "   (" + o.TexteCommentaire + ")";
    if (o.Genre <= 2) {
        const std::string avis = LireAvisOrientation(d, rang, true);
        if (!avis.empty() && avis != TraduireCle("TvlOrientationEleveAucun"))
            texte += " - " + TraduireCle("TvlPrBulOrientationAvis") + " " + avis;
    }
    if (texte.empty()) return texte;
    return numerote ? std::to_string(o.Rang) + ". " + texte : texte;
}

// The guidance block across the table, framed: the kinds in their two pairs (1 and 3, 2 and 4),
// each shown kind's label in bold and its entries after the pair's wider label, the second of a
// pair under the first's entries. Returns the lines used.
int32_t BlocOrientation() {
    // The rows are placed from the top of the footer, so this block must come first in it:
    // MesurerDessinerPied starts everything else at the line it returns.
    const TDonneesBulletin& d = DonneesCopie();
    const MetriquesBulletin& m = gMetriques;
    const ZonesBulletin& z = gZones;
    if (gCopie.Classe) return 0;
    const auto libelle = [&d](int genre) {
        const RubriqueDonneesBulletin& r = d.RubriquesOrientation[size_t(genre)];
        return r.Titre.empty() ? std::string() : r.Titre + " : ";
    };
    int32_t ligne = 0, basDernier = -1;
    for (const auto& [premier, second] : {std::pair{1, 3}, std::pair{2, 4}}) {
        const bool montres[2] = {d.RubriquesOrientation[size_t(premier)].Affichee != 0,
                                 d.RubriquesOrientation[size_t(second)].Affichee != 0};
        if (!montres[0] && !montres[1]) continue;
        BulPolice(m.U2, vcl::fsBold);
        // Both kinds of a pair start their entries after the wider of the two labels, so the
        // entries line up in one column.
        const int32_t largeurLibelles = std::max(montres[0] ? BulLargeur(libelle(premier)) : 0,
                                                 montres[1] ? BulLargeur(libelle(second)) : 0);
        bool numerote = false;
        for (int k = 0; k < 2; ++k) {
            if (!montres[k]) continue;
            const int genre = k == 0 ? premier : second;
            // the second kind's label, a little lower under the first's entries
            const int32_t decalage = k == 1 && montres[0] ? m.U2 / 2 : m.U2 / 4;
            const int32_t y = z.Yf1 + ligne * m.U2 + decalage;
            BulPolice(m.U2, vcl::fsBold);
            BulTexte(m.U2 / 4, y, libelle(genre));
            // the council's entries stand under the numbers of the requests above them
            BulPolice(m.U2);
            const int32_t retrait = k == 1 && numerote ? BulLargeur("1. ") : 0;
            // U2 is taken off because EcrireTexteMultiLigne adds it again; the text then starts
            // right after the label.
            const int32_t gauche = m.U2 / 4 + largeurLibelles + retrait - m.U2;
            // a request is numbered when the family made several
            size_t entrees = 0;
            // Counted before anything is written, since the number is put in front of the first
            // entry only when there is a second one.
            for (size_t i = 0; i < d.Orientations.size(); ++i)
                if (d.Orientations[i].Genre == genre && !TexteEntreeOrientation(d, i, false).empty()) ++entrees;
            const bool numeroter = genre <= 2 && entrees > 1;
            int32_t lignes = 0;
            for (size_t i = 0; i < d.Orientations.size(); ++i) {
                if (d.Orientations[i].Genre != genre) continue;
                const std::string texte = TexteEntreeOrientation(d, i, numeroter);
                if (texte.empty()) continue;
                lignes += EcrireTexteMultiLigne(texte, gauche, z.Xr - gauche, ligne + lignes, true, false, decalage);
            }
            if (numeroter) numerote = true;
            // A kind shown without an entry still takes one line, that of its label.
            lignes = std::max<int32_t>(1, lignes);
            basDernier = z.Yf1 + (ligne + lignes - 1) * m.U2 + decalage + m.U2;
            ligne += lignes;
        }
    }
    if (basDernier < 0) return 0;
    BulCrayon(5);
    BulCadre(0, z.Yf1, z.Xr, basDernier);
    // what follows starts under the frame
    return (basDernier - z.Yf1 + m.U2 - 1) / m.U2;
}

// Lays out (and, unless measuring, draws) the footer; returns its line count (2 at least).
int32_t MesurerDessinerPied(bool mesureSeule) {
    // One path serves to measure and to draw, so the line count follows the layout without a
    // second set of rules. The drawing flag is saved and put back, since the caller may itself be
    // measuring. Yf1 may hold an older value during the measure; the count depends only on
    // distances from it.
    const bool sauve = gDessiner;
    gDessiner = !mesureSeule;
    const TDonneesBulletin& d = DonneesCopie();
    const MetriquesBulletin& m = gMetriques;
    const ZonesBulletin& z = gZones;
    BulCrayon(5);
    int32_t ligne = BlocOrientation();
    if (!gCopie.Classe)
        for (const auto& a : d.Attestations)
            if (a.Affichee && !a.Titre.empty()) {
                BulPolice(m.U2, vcl::fsBold);
                BulTexte(m.U2 / 4, z.Yf1 + ligne * m.U2 + m.U2 / 4, a.Titre);
                ligne += 2;
            }
    const bool commentaires = d.LignesCommentaires > 0 && !gCopie.Classe;
    const bool vieScolaire = (d.VieScolaire.Affichee || Aff(20)) && !gCopie.Classe;
    const bool signataire = Aff(kAffFonction) && !d.Titre1.empty();
    int32_t gauche = 0, droite = 0;
    // Portrait uses two columns: with comments, school life and appraisals at the left and
    // comments at the right; without them, appraisals at the left and school life at the right.
    // The signatory goes under the right one.
    if (m.Portrait) {
        if (commentaires) {
            gauche = ligne + BlocVieScolaire(0, z.Xe, ligne);
            gauche += BlocRubriques(1, 3, 0, z.Xe, gauche, false);
            droite = ligne + BlocRubriques(4, 6, z.Xm, z.Xr, ligne, true);
        } else {
            // With nothing to print at the right, the appraisals run across the table's full
            // width.
            const int32_t fin = (vieScolaire || signataire) ? z.Xe : z.Xr;
            gauche = ligne + BlocRubriques(1, 3, 0, fin, ligne, false);
            droite = ligne + BlocVieScolaire(z.Xm, m.W, ligne);
        }
        if (signataire) {
            BulPolice(m.U2, vcl::fsBold);
            BulTexte(z.Xm + m.U2 / 4, z.Yf1 + droite * m.U2, d.Titre1);
            droite += 2;
        }
    } else {
        // Landscape has three columns: appraisals, comments, then school life and signatory. When
        // all but the first are empty, the appraisals take the room of the middle one as well.
        const int32_t x1 = (!commentaires && !vieScolaire && !signataire) ? z.X2 : z.X1;
        gauche = ligne + BlocRubriques(1, 3, 0, x1, ligne, false);
        const int32_t milieu = ligne + (commentaires ? BlocRubriques(4, 6, z.X1, z.X2, ligne, true) : 0);
        droite = ligne + BlocVieScolaire(z.X2 + m.W / 40, m.W, ligne);
        if (signataire) {
            BulPolice(m.U2, vcl::fsBold);
            BulTexte(z.X2 + m.W / 40 + m.U2 / 4, z.Yf1 + droite * m.U2, d.Titre1);
            droite += 2;
        }
        droite = std::max(droite, milieu);
    }
    BulCrayon(1);
    gDessiner = sauve;
    // The columns are independent, so the longest one gives the footer's height. Two lines are
    // kept even for an empty footer.
    const int32_t n = std::max({ligne, gauche, droite});
    return n <= 1 ? 2 : n;
}

} // namespace

// ---- public ---------------------------------------------------------------------------------------

int32_t NintPair(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

std::pair<int32_t, int32_t> TaillePapierBulletin(const std::string& nom) {
    static const struct {
        const char* nom;
        int32_t l, h;
    } kPapiers[] = {{"A3", 297, 420}, {"A4", 210, 297}, {"A5", 148, 210}, {"B4", 250, 354}, {"B5", 182, 257},
                    {"GermanFanfoldSTD", 305, 305}, {"GermanFanfoldLGL", 305, 381}};
    for (const auto& p : kPapiers)
        if (nom == p.nom) return {p.l, p.h};
    // An unknown name is treated as A4, so the caller always gets usable dimensions.
    return {210, 297};
}

MetriquesBulletin& MetriquesCourantes() { return gMetriques; }
ZonesBulletin& ZonesCourantes() { return gZones; }
std::array<int32_t, 17> LargeursColonnesCourantes() { return gCopie.Largeurs; }

// To be called before a copy is laid out, and again when the printer, the layout or its settings
// change: all later measures come from these values. The order matters inside too, since the page
// footer is measured with the unit and the font name set just before.
void ChargerMetriquesBulletin() {
    MetriquesBulletin& m = gMetriques;
    const uint8_t l = L_MiseEnPageBulletin();
    TVyxPrinter& p = VyxPrinter();
    m.Portrait = ParamImpBulletin.Portrait[l] != 0;
    bool surImprimante = false;
    TDescriptionPapier papier;
    std::string nomPapier;
    try {
        // the chosen printer, or the PDF sheet that stands for it
        if (p.Handle()) {
            m.LargeurPage = p.PageWidth();
            m.HauteurPage = p.PageHeight();
            papier = p.PaperDescription();
            nomPapier = p.PaperShortName();
            surImprimante = m.LargeurPage > 0 && m.HauteurPage > 0;
        }
    } catch (const std::exception&) {
        // A printer that fails while it is being asked counts as no printer; the default sheet
        // below then sets all the values, including any that were already read.
        surImprimante = false;
    }
    if (!surImprimante) {
        // No printer: an A4 sheet of a 600 dpi PDF printer.
        m.LargeurPage = m.Portrait ? 4961 : 7016;
        m.HauteurPage = m.Portrait ? 7016 : 4961;
        nomPapier = "A4";
        papier.LargeurMm = 210;
        papier.LongueurMm = 297;
    }
    bool duTableau = false;
    m.LargeurPapierMm = papier.LargeurMm;
    m.LongueurPapierMm = papier.LongueurMm;
    // A driver may give no paper size or an absurd one. Outside 100 to 700 mm on either side, the
    // size is taken from the table by the paper's name.
    if (m.LargeurPapierMm < 100 || m.LargeurPapierMm > 700 || m.LongueurPapierMm < 100 || m.LongueurPapierMm > 700) {
        std::tie(m.LargeurPapierMm, m.LongueurPapierMm) = TaillePapierBulletin(nomPapier);
        duTableau = true;
    }
    m.GenrePapier = nomPapier == "A3" ? 1 : nomPapier == "A4" || nomPapier.empty() ? 0 : 2;
    const int64_t lp = m.LargeurPage, hp = m.HauteurPage;
    // The margins are set for a sheet of 210 by 297 and scaled to the real page. In portrait on a
    // page 4961 pixels wide, a margin of 10 gives 236; a larger sheet gets proportionally larger
    // margins.
    const int64_t dl = m.Portrait ? 210 : 297, dh = m.Portrait ? 297 : 210;
    m.MargeGauche = int32_t(ParamImpBulletin.MargeGauche[l] * lp / dl);
    m.MargeDroite = int32_t(ParamImpBulletin.MargeDroite[l] * lp / dl);
    m.MargeHaut = int32_t(ParamImpBulletin.MargeHaut[l] * hp / dh);
    m.MargeBas = int32_t(ParamImpBulletin.MargeBas[l] * hp / dh);
    // The unit follows the page's height, so the card keeps its proportions at any resolution. In
    // portrait with a height of 7016, a size of 10 gives 3648320 / 33840 = 107. It is kept at 1 or
    // more because later code divides by values drawn from it.
    int64_t t = int64_t(ParamImpBulletin.TailleStandard[l]) * 52 * hp / (m.Portrait ? 33840 : 23760);
    m.U = m.U0 = int32_t(std::max<int64_t>(1, t));
    // Protects the division that follows from a size of 0. With U = 107, a remark size of 8
    // against a standard of 10 gives U2 = 85.
    const int32_t standard = std::max(1, ParamImpBulletin.TailleStandard[l]);
    m.U2 = std::max(1, m.U * ParamImpBulletin.TailleCommentaire[l] / standard);
    m.Police = ParamImpBulletin.NomPolice[l].Texte();
    // The paper's side that lies along the page width, to convert millimetres into pixels: its
    // width in portrait, its length in landscape.
    const double D = m.Portrait ? m.LargeurPapierMm : m.LongueurPapierMm;
    // A setting of 14 stands for 14 / 3.5 = 4 mm: on a portrait page 4961 pixels wide for 210 mm
    // that is 94 pixels.
    m.HauteurMin = NintPair(double(lp) * (ParamImpBulletin.HauteurMinCellule[l] / 3.5) / D);
    m.HauteurMax = NintPair(double(lp) * (ParamImpBulletin.HauteurMaxCellule[l] / 3.5) / D);
    if (duTableau && m.HauteurMin == m.HauteurMax) m.HauteurMax += 2;
    m.W = m.LargeurPage - m.MargeGauche - m.MargeDroite;
    m.S = m.Portrait ? m.LargeurPage : m.HauteurPage;
    // the footer text's room is kept whether or not it is printed
    BulPolice(m.U0);
    const auto lignes = LignesPiedDePage(ParamImpBulletin.PiedDePage[l].Texte(), m.W,
                                         [](const std::string& s) { return BulLargeur(s); });
    const int32_t pied = int32_t(lignes.size()) * m.U0;
    // What is left for the card after the margins, the page footer's lines and two units of space.
    // With 7016, margins of 300, two lines and U0 = 107, H is 5988.
    m.H = m.HauteurPage - m.MargeHaut - m.MargeBas - pied - 2 * m.U0;
    // The shared margins of the print helpers: positions are given relative to them, so they must
    // be those of this layout before anything is drawn.
    MargeGauche = m.MargeGauche;
    MargeHaute = m.MargeHaut;
    MargeDroite = m.MargeDroite;
    MargeBasse = m.MargeBas;
    DecalageX = 0;
}

// Places the card's parts for one copy. The order is strict: the school box gives Yh, the header
// measured from Yh gives the table's top, and the footer measured within the vertical zones gives
// the table's bottom.
void CalculerZonesBulletin(uint8_t genre) {
    const MetriquesBulletin& m = gMetriques;
    ZonesBulletin& z = gZones;
    const TDonneesBulletin* d = gCopie.Donnees;
    const int32_t u = m.U, W = m.W, H = m.H;
    gCopie.Genre = genre;
    gCopie.AvecAdresse = Aff(kAffAdresse);
    z.Yh = NintPair(H * 6.0 / 40) - 2 * u;
    z.Xe = 3 * z.Yh;
    // The box is three times as wide as it is high and must stop 2u before the middle. With H =
    // 6000 and u = 100, Yh is 700 and Xe 2100; if W = 4400 allows only 2000, Yh drops to 666 to
    // keep the shape.
    if (W / 2 - 2 * u < z.Xe) {
        z.Xe = W / 2 - 2 * u;
        z.Yh = z.Xe / 3;
    }
    z.Xm = W / 2;
    z.Xr = W / 2 + z.Xm;
    // With comments the footer's first column ends at a third of the width; without them it takes
    // two thirds.
    z.X1 = (d && d->LignesCommentaires > 0) ? W / 3 : 2 * W / 3;
    z.X2 = 2 * W / 3;
    z.Ya = z.Yh + 2 * u;
    const int32_t o = (m.Portrait && gCopie.AvecAdresse) ? 4 : 2;
    z.Yb = NintPair(double(o) * H / 40) + z.Ya - 2 * u;
    // Top of the table on the following pages, whose heading is much lower than the first page's.
    z.Yc = z.Yh / 2;
    if (!gCopie.AvecAdresse) {
        // The class header has no fixed height, since the main teachers and the date are optional;
        // it is run without drawing to learn where it ends.
        const bool sauve = gDessiner;
        gDessiner = false;
        z.Yt = DessinerEnteteClasse();
        gDessiner = sauve;
    } else if (m.Portrait && ParamImpBulletin.FormatEnveloppe && genre != 0) {
        // Puts the table 2u under the address box. For A4 that box starts at Yh + 2u and is H * 40
        // / 297 high, which with 2u more gives this sum; a change in DessinerEnteteBulletin has to
        // be made here too.
        if (m.GenrePapier == 0) z.Yt = NintPair(H * 40.0 / 297) + z.Yh + 4 * u;
        else if (m.GenrePapier == 1) z.Yt = NintPair(H * 24.0 / 217) + z.Yh + 4 * u;
        else z.Yt = z.Yb + 2 * u;
    } else {
        z.Yt = z.Yb + 2 * u;
    }
    z.Yend = H;
    gCopie.LignesPied = d ? MesurerDessinerPied(true) : 2;
    // The footer ends at H and the 2u above it hold the general averages. With H = 6000, 10 lines
    // of 80 and u = 100, the table ends at 5000 and the footer starts at 5200.
    z.Yf = H - gCopie.LignesPied * m.U2 - 2 * u;
    z.Yf1 = z.Yf + 2 * u;
}

int32_t HauteurPropre(const RangeeAjustement& a, int32_t h) {
    // Computed in doubled values so that the half-cell margin stays whole. With h = 60, a one-line
    // row gives 180 / 2 = 90 and a two-line row, which gets an extra cell, 420 / 2 = 210: the
    // heights HauteurDessinee gives for a unit of 50.
    int64_t v = h + 2LL * h * (a.Lignes + a.LignesRegroupement) + (a.Lignes == 2 ? 2LL * h : 0);
    if (a.AppreciationParSousService && a.AfficherSousServices && !a.Appariee) v += 2LL * h * a.LignesAppreciation;
    return int32_t(v / 2);
}

// The room a row asks for before it may start on a page, which can include the rows after it so
// that a group is not split badly. The caller adds only the row's own height once it is placed.
int32_t HauteurRangee(const std::vector<RangeeAjustement>& r, size_t i, int32_t h) {
    auto propre = [&](size_t j) { return HauteurPropre(r[j], h); };
    const RangeeAjustement& a = r[i];
    if (a.Regroupement == 0) return propre(i);
    // the rows of the order: where it starts and ends
    size_t debut = i, fin = i;
    while (debut > 0 && r[debut - 1].Ordre == a.Ordre) --debut;
    while (fin + 1 < r.size() && r[fin + 1].Ordre == a.Ordre) ++fin;
    // With five rows in an order, the first asks for two, the second and third for themselves, and
    // the fourth for itself and the last. So neither the first nor the last row stands alone on a
    // page; an order of three stays whole.
    const size_t taille = fin - debut + 1;
    size_t jusqua = i;
    if (a.SousOrdre == 1) jusqua = std::min(fin, i + (taille == 3 ? 2 : 1));
    else if (i + 2 > fin) jusqua = fin;
    int32_t somme = 0;
    // The sum stops where the grouping changes, even if the order number goes on.
    for (size_t j = i; j <= jusqua; ++j) {
        if (r[j].Regroupement != a.Regroupement) break;
        somme += propre(j);
    }
    return somme;
}

int32_t DemiLignesBulletin(const std::vector<RangeeAjustement>& r) {
    // Counts in half-lines: 6 for the titles, which are three cells high, then 2 for each line and
    // 1 of margin per row. Ten one-line rows give 36, so a room of 3600 allows cells of 200.
    int32_t n = 6;
    for (const RangeeAjustement& a : r) {
        n += 2 * a.Lignes + (a.Lignes == 2 ? 2 : 0) + 2 * a.LignesRegroupement + 1;
        if (a.AppreciationParSousService && a.AfficherSousServices && !a.Appariee) n += 2 * a.LignesAppreciation;
    }
    return n;
}

// Finds the row height and the page breaks together. An estimate spreads the rows over just enough
// pages; if one page is not enough, the rows are then placed one by one, with a lower height where
// this saves a row from moving. A break is the index of the row opening a page, or -1 for a page
// with the footer alone.
ResultatAjustement RepartirPages(const std::vector<RangeeAjustement>& r, const ParametresAjustement& p) {
    ResultatAjustement res;
    // A minimum not below the maximum leaves no room to shrink: every row at that height.
    int32_t min = p.Min;
    const int32_t max = std::max(p.Min, p.Max);
    const int32_t demi = std::max(1, DemiLignesBulletin(r));
    const int32_t pageMilieu = p.Yend - p.Yc;
    // Each new pass starts from a clean result with the minimum raised by one. It is asked for
    // only while the minimum stays below the maximum, so the passes come to an end.
    for (int passe = 0;; ++passe) {
        res = ResultatAjustement{};
        res.MinFinal = min;
        // 1. the estimate
        int64_t place = p.Yf - p.Yt;
        int32_t pages = 1;
        int64_t h = place * 2 / demi;
        while (h < min) {
            // a page adding no room could never end the loop
            if (pageMilieu <= 0 || pages > int32_t(r.size()) + 1) {
                res.Borne = true;
                return res;
            }
            place += pageMilieu;
            ++pages;
            h = place * 2 / demi;
        }
        // Few rows would otherwise be stretched over the whole page; above the maximum, the rest
        // of the table stays empty.
        h = std::min<int64_t>(h, max);
        res.H = int32_t(h);
        // On one page the estimate is already exact enough: no row has to be placed by hand.
        if (pages == 1) {
            res.Pages = 1;
            res.U = NintPair(5.0 * res.H / 6);
            return res;
        }
        // 2. the rows page by page
        bool recommencer = false;
        size_t i = 0;
        // The first page is filled down to the very bottom, since the footer goes on the last one.
        // Three cells are counted for the titles from the start.
        int64_t salle = p.Yend - p.Yt;
        int64_t utilise = 3 * h;
        bool derniere = false;
        bool pageVide = true;
        res.Pages = 1;
        auto reste = [&](size_t de) {
            int64_t propre = 3 * h;
            for (size_t j = de; j < r.size(); ++j) propre += HauteurPropre(r[j], int32_t(h));
            return propre;
        };
        // Opens a page at a row and decides whether it is the last: it is when all that remains
        // fits above the footer.
        auto nouvellePage = [&](size_t premiere) {
            res.Ruptures.push_back(int32_t(premiere));
            ++res.Pages;
            utilise = 3 * h;
            pageVide = true;
            const int64_t r2 = reste(premiere);
            if (r2 <= p.Yf - p.Yc) {
                salle = p.Yf - p.Yc;
                derniere = true;
            } else {
                salle = pageMilieu;
                derniere = false;
                // The remaining rows would fill this page but leave no room for the footer, which
                // would then stand alone on the next. The whole card is tried again with a minimum
                // one higher.
                if (r2 <= pageMilieu && min + 1 < max) recommencer = true;
            }
        };
        while (i < r.size() && !recommencer) {
            const int64_t hr = HauteurRangee(r, i, int32_t(h));
            if (utilise + hr <= salle) {
                utilise += HauteurPropre(r[i], int32_t(h));
                pageVide = false;
                ++i;
                continue;
            }
            // The row does not fit: look for the height at which it would. With a room of 1000, h
            // = 50, 950 used (38 half-lines) and a row of 75 (3), the height is 2000 / 42 = 47.6.
            // If the minimum is lower, the card goes on with 47.
            const int64_t demiUtilises = NintPair(2.0 * double(utilise) / double(h));
            const double hPrime = double(salle) * 2 / double(demiUtilises + NintPair(2.0 * double(hr) / double(h)) + 1);
            if (hPrime > min) {
                // the row stays: the whole card at the smaller height
                const int64_t hAncien = h;
                h = int64_t(hPrime);
                res.H = int32_t(h);
                // What was already placed on the page shrinks in the same proportion: 950 at
                // height 50 becomes 893 at 47, before the row is added.
                utilise = utilise * h / hAncien + HauteurPropre(r[i], int32_t(h));
                ++i;
                // The row just squeezed in was the last, on a page filled to the bottom: the
                // footer goes to a page of its own.
                if (i >= r.size()) {
                    res.Ruptures.push_back(-1);
                    ++res.Pages;
                    derniere = true;
                } else {
                    nouvellePage(i);
                }
                continue;
            }
            // Moving to another page would not help and would repeat without end; the copy is
            // reported as impossible and PreparerCopie refuses it.
            if (pageVide) {
                // the row cannot fit even on an empty page
                res.Borne = true;
                return res;
            }
            nouvellePage(i);
        }
        if (recommencer) {
            ++min;
            continue;
        }
        // the last rows filled a page meant for rows only: the footer on a page of its own
        if (!derniere && (res.Ruptures.empty() || res.Ruptures.back() != -1)) {
            res.Ruptures.push_back(-1);
            ++res.Pages;
        }
        res.U = NintPair(5.0 * res.H / 6);
        return res;
    }
}

// Measures with the current font, so the caller sets the title unit in bold first. The figures get
// what they need, then the appraisals share what is left of W.
std::array<int32_t, 17> CalculerLargeursColonnes(int32_t colonnes, bool avecRegroupement, int32_t W, int32_t& Xr) {
    std::array<int32_t, 17> l{};
    auto vue = [&](int b) { return (colonnes >> b) & 1; };
    // A figure column is as wide as "55,55" plus a third: 90 gives 120. The pupil's average gets a
    // third more, 160, for its bold type and brackets.
    const int32_t a = BulLargeur("55,55") * 12 / 9;
    if (vue(0)) l[0] = BulLargeur(std::string(avecRegroupement ? 25 : 22, 'E'));
    for (int b = 1; b <= 13; ++b)
        if (vue(b)) l[size_t(b)] = b == 10 ? a * 4 / 3 : a;
    int32_t C = W;
    for (int b = 0; b <= 13; ++b) C -= l[size_t(b)];
    const bool A = vue(14), B = vue(15), Cc = vue(16);
    // Equal shares, the remainder of the division going to the first appraisal column shown: 1000
    // over three gives 334, 333 and 333, so the widths add up to W exactly.
    if (A && B && Cc) {
        l[15] = l[16] = C / 3;
        l[14] = C - 2 * (C / 3);
    } else if (A && B) {
        l[15] = C / 2;
        l[14] = C - C / 2;
    } else if (A && Cc) {
        l[16] = C / 2;
        l[14] = C - C / 2;
    } else if (B && Cc) {
        l[16] = C / 2;
        l[15] = C - C / 2;
    } else if (A || B || Cc) {
        l[A ? 14 : B ? 15 : 16] = C;
    } else {
        // Without appraisals the spare width goes first to the label, doubled if there is room,
        // then to the figures, half as wide again.
        if (l[0] < C) {
            C -= l[0];
            l[0] *= 2;
        }
        int32_t J = 0;
        for (int b = 1; b <= 13; ++b) J += l[size_t(b)];
        if (J < C) {
            for (int b = 1; b <= 13; ++b) l[size_t(b)] += l[size_t(b)] / 2;
            C -= J / 2;
        }
        // Whatever nobody uses brings the table's right edge in, so that the frame stops at the
        // last column.
        if (C < Xr) Xr -= C;
    }
    return l;
}

namespace {
// How many first characters of a word wider than the width fit in it, one at least.
size_t CaracteresDansLaLargeur(const std::string& mot, int32_t largeur, const std::function<int32_t(const std::string&)>& mesurer) {
    // At least one character is taken, even if it is too wide; the loops that cut a word would
    // otherwise never shorten it.
    size_t n = 1;
    while (n < mot.size() && mesurer(mot.substr(0, n + 1)) <= largeur) ++n;
    return n;
}
} // namespace

// Fills lines word by word with the width measure it is given. Runs of spaces count as one, a
// carriage return acts as a space and a line feed ends the line, even an empty one: "a", two line
// feeds and "b" give three lines, the middle one empty.
std::vector<std::string> LignesTexteBloc(const std::string& texte, int32_t largeur,
                                         const std::function<int32_t(const std::string&)>& mesurer) {
    std::vector<std::string> lignes;
    std::string courante;
    auto pousserMot = [&](std::string mot) {
        while (!mot.empty()) {
            const std::string essai = courante.empty() ? mot : courante + " " + mot;
            if (mesurer(essai) <= largeur) {
                courante = essai;
                return;
            }
            // The word does not fit after the current text: that line is closed and the same word
            // tried again alone, before any cutting.
            if (!courante.empty()) {
                lignes.push_back(courante);
                courante.clear();
                continue;
            }
            // alone and too wide: as many characters as fit, at least one
            const size_t n = CaracteresDansLaLargeur(mot, largeur, mesurer);
            lignes.push_back(mot.substr(0, n));
            mot.erase(0, n);
        }
    };
    std::string mot;
    for (size_t i = 0; i <= texte.size(); ++i) {
        // One step past the end behaves as a separator, so the last word is placed by the same
        // code; the test on the index below keeps it from adding an empty line.
        const char c = i < texte.size() ? texte[i] : '\n';
        if (c == ' ' || c == '\n' || c == '\r') {
            if (!mot.empty()) pousserMot(mot);
            mot.clear();
            if (c == '\n' && i < texte.size()) {
                lignes.push_back(courante);
                courante.clear();
            }
        } else {
            mot += c;
        }
    }
    if (!courante.empty()) lignes.push_back(courante);
    return lignes;
}


// Keeps a short remark to two lines. A text without line breaks that is narrower than two widths
// can still wrap to three, because words do not split evenly; from the third line on, the rest is
// joined into one extra line with avecReste, or left out without it. Longer texts wrap in full.
std::vector<std::string> LignesTexteCompact(const std::string& texte, int32_t largeur, bool avecReste,
                                            const std::function<int32_t(const std::string&)>& mesurer) {
    if (texte.find_first_of("\r\n") == std::string::npos) {
        const int32_t l = mesurer(texte);
        if (l <= largeur) return texte.empty() ? std::vector<std::string>{} : std::vector<std::string>{texte};
        if (l < 2 * largeur) {
            std::vector<std::string> lignes = LignesTexteBloc(texte, largeur, mesurer);
            if (lignes.size() > 2) {
                std::string reste;
                for (size_t i = 2; i < lignes.size(); ++i) reste += (reste.empty() ? "" : " ") + lignes[i];
                lignes.resize(2);
                if (avecReste) lignes.push_back(reste);
            }
            return lignes;
        }
    }
    return LignesTexteBloc(texte, largeur, mesurer);
}

std::vector<std::string> LignesPiedDePage(const std::string& texte, int32_t largeur,
                                          const std::function<int32_t(const std::string&)>& mesurer) {
    std::vector<std::string> sortie;
    size_t debut = 0;
    // Five lines at most, tested at every level, because ChargerMetriquesBulletin takes the height
    // of the result off the page.
    while (debut <= texte.size() && sortie.size() < 5) {
        size_t fin = texte.find("\r\n", debut);
        const std::string ligne = texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        // The empty piece after a final line break is not a line of text.
        if (!ligne.empty() || fin != std::string::npos) {
            std::string courante;
            size_t i = 0;
            while (i <= ligne.size() && sortie.size() < 5) {
                size_t j = ligne.find(' ', i);
                std::string mot = ligne.substr(i, j == std::string::npos ? std::string::npos : j - i);
                i = j == std::string::npos ? ligne.size() + 1 : j + 1;
                // a word wider than the width is cut at the width, as the column titles are
                while (!mot.empty() && mesurer(mot) > largeur && sortie.size() < 5) {
                    if (!courante.empty()) {
                        sortie.push_back(courante);
                        courante.clear();
                        continue;
                    }
                    const size_t n = CaracteresDansLaLargeur(mot, largeur, mesurer);
                    sortie.push_back(mot.substr(0, n));
                    mot.erase(0, n);
                }
                const std::string essai = courante.empty() ? mot : courante + " " + mot;
                // A first word is accepted whatever its width, since the loop above has already
                // cut it down; the following ones must leave the line strictly narrower than the
                // width.
                if (mesurer(essai) < largeur || courante.empty()) {
                    courante = essai;
                } else {
                    sortie.push_back(courante);
                    courante = mot;
                }
            }
            if (sortie.size() < 5 && !courante.empty()) sortie.push_back(courante);
        }
        if (fin == std::string::npos) break;
        debut = fin + 2;
    }
    if (sortie.size() > 5) sortie.resize(5);
    return sortie;
}

// ---- one copy ---------------------------------------------------------------------------------------

std::array<bool, 4> IdentiteBulletin(const TDonneesBulletin& d) {
    // The order is part of the contract, as the result has no names: birth, national number,
    // repeated year, regime.
    return {d.Affichages[kAffNaissance] != 0, d.Affichages[kAffNumeroNational] != 0, d.Affichages[kAffRedoublant] != 0,
            d.Affichages[kAffRegime] != 0};
}

namespace {
// The reason the last copy was refused (empty when it was not) and the pages it took.
std::string MotifCopieRefusee;
int32_t PagesCopie = 0;

CopieBulletin ResultatCopie(bool faite) { return {faite, MotifCopieRefusee, PagesCopie}; }

// Zones, room and fitting of a copy, nothing drawn; false with the reason when it cannot be printed.
bool PreparerCopie(TDonneesBulletin& d, uint8_t genre, bool classe, bool vierge) {
    // Cleared before any test, so that a refusal does not show the reason or the page count of the
    // copy before.
    MotifCopieRefusee.clear();
    PagesCopie = 0;
    gCopiePrete = false;
    if (d.Services.empty()) {
        MotifCopieRefusee = TraduireCle("TvlPrBulMotifSansLigne");
        return false;
    }
    MetriquesBulletin& m = gMetriques;
    // The whole state starts afresh; a width or a break left from the previous copy cannot get
    // into this one.
    gCopie = EtatCopie{};
    gCopie.Donnees = &d;
    gCopie.Classe = classe;
    gCopie.Vierge = vierge;
    gCopie.Colonnes = d.Colonnes;
    // The last drawing may have left another unit; the zones are measured at the standard one,
    // which is also the one the first header is drawn with.
    m.U = m.U0;
    CalculerZonesBulletin(genre);
    const ZonesBulletin& z = gZones;
    // the room is checked before anything is drawn
    if (z.Yf - z.Yt < 5 * std::max(m.HauteurMin, m.HauteurMax)) {
        MotifCopieRefusee = TraduireCle("TvlPrBulMotifSansPlace");
        return false;
    }
    gCopie.Ajustement = RepartirPages(RangeesDuBulletin(d), {m.HauteurMin, m.HauteurMax, z.Yt, z.Yc, z.Yf, z.Yend});
    if (gCopie.Ajustement.Borne) {
        MotifCopieRefusee = TraduireCle("TvlPrBulMotifSansPlace");
        return false;
    }
    gCopiePrete = true;
    return true;
}
} // namespace

// Lays the copy out and leaves it ready, so DessinerCopiePreparee can follow without doing the
// work again, provided the data is still alive and no other copy has been laid out in between.
CopieBulletin CopieBulletinPossible(TDonneesBulletin& d, uint8_t genre, bool classe, bool vierge) {
    return ResultatCopie(PreparerCopie(d, genre, classe, vierge));
}

CopieBulletin DessinerCopieBulletin(TDonneesBulletin& donnees, uint8_t genre, bool classe, bool vierge) {
    if (!PreparerCopie(donnees, genre, classe, vierge)) return ResultatCopie(false);
    return DessinerCopiePreparee();
}

CopieBulletin DessinerCopiePreparee() {
    // Without a prepared layout nothing is drawn; the answer carries the reason of the last
    // refusal, if there was one.
    if (!gCopiePrete) return ResultatCopie(false);
    TDonneesBulletin* d = gCopie.Donnees;
    MetriquesBulletin& m = gMetriques;
    ZonesBulletin& z = gZones;
    const ResultatAjustement& a = gCopie.Ajustement;
    const int32_t pages = a.Pages;
    // 4-5: the title unit
    int32_t T = m.U0;
    const int32_t u = std::max(1, a.U);
    // The titles keep the standard size unless the rows are clearly smaller. With U0 = 107, u =
    // 100 and 10 services, 7 * 10 = 70 exceeds 15 and the titles come down to 100; with a single
    // service 7 does not exceed 150 and they stay at 107.
    if (u < T) {
        const int32_t g = int32_t(d->Services.size());
        if (g > 0 && (T - u) * g > NintPair(1.5 * u / g)) T = u;
        else if (g == 0 && T > 1.5 * u) T = 4 * u / 3;
    }
    gCopie.T = T;
    // 6: column widths at T
    bool avecRegroupement = false;
    for (const ServiceBulletin& s : d->Services) avecRegroupement |= s.Regroupement != 0;
    // The column widths are measured in this font, so it must be set before
    // CalculerLargeursColonnes.
    BulPolice(T, vcl::fsBold);
    int32_t xr = z.Xr;
    // Column 0 is forced in: the subject's label is printed whatever columns the template selects.
    gCopie.Largeurs = CalculerLargeursColonnes(d->Colonnes | 1, avecRegroupement, m.W, xr);
    z.Xr = xr;
    // the header of the first page
    m.U = m.U0;
    DessinerEnteteBulletin();
    // The header is drawn at the standard unit, the table at the fitted one.
    m.U = u;
    PagesCopie = 1;
    // heights of the rows of each page
    std::vector<int32_t> premieres{0};
    // Gives the first row of each page, a footer-only page starting past the last row. With 12
    // rows and breaks 8 and -1 the list is 0, 8, 12, so the third page has no rows and a height of
    // 0.
    for (int32_t r : a.Ruptures) premieres.push_back(r < 0 ? int32_t(d->Services.size()) : r);
    auto hauteurPage = [&](size_t p) {
        int32_t s = 0;
        const int32_t fin = p + 1 < premieres.size() ? premieres[p + 1] : int32_t(d->Services.size());
        for (int32_t i = premieres[p]; i < fin; ++i) s += HauteurDessinee(d->Services[size_t(i)], u);
        return s;
    };
    const bool annonce = MoyennesGeneralesImprimees();
    // The rows start 18u/5 under the table's top, the three cells of the titles: 360 for u = 100.
    const int32_t y1 = z.Yt + 18 * u / 5;
    // The frame is drawn before its rows, so its bottom is found in advance: the sum of the row
    // heights when spare space is removed, else the footer's top on a single page or the page's
    // end when others follow.
    const int32_t basPremiere = ParamImpBulletin.SupprimerEspaces ? y1 + hauteurPage(0) : (pages < 2 ? z.Yf : z.Yend);
    DessinerTitresColonnes(z.Yt, basPremiere, pages < 2 && annonce);
    // 8: the rows over the pages
    int32_t y = y1;
    size_t page = 0;
    int32_t debutRegroupement = -1;
    uint32_t regroupement = 0;
    for (size_t i = 0; i < d->Services.size(); ++i) {
        // The order is fixed: page footer of the page being left, page change, then heading and
        // titles of the new one before its first row.
        if (page + 1 < premieres.size() && int32_t(i) == premieres[page + 1]) {
            ++page;
            DessinerPiedDePageBulletin();
            FinDePage(false);
            ++PagesCopie;
            DessinerEntetePageSuite(int32_t(page) + 1, pages);
            const bool derniere = page + 1 == premieres.size();
            const int32_t bas = ParamImpBulletin.SupprimerEspaces ? z.Yc + 18 * u / 5 + hauteurPage(page)
                                                                  : (derniere ? z.Yf : z.Yend);
            DessinerTitresColonnes(z.Yc, bas, derniere && annonce);
            y = z.Yc + 18 * u / 5;
            // A grouping cut by a page break starts a new strip on the next page, with its name
            // printed again.
            debutRegroupement = -1;
        }
        const ServiceBulletin& s = d->Services[i];
        const int32_t haut = y;
        if (s.Regroupement && (s.Regroupement != regroupement || debutRegroupement < 0)) debutRegroupement = haut;
        regroupement = s.Regroupement;
        DessinerLignesService(int32_t(i), y + 6 * u / 10, s.Regroupement != 0);
        y += HauteurDessinee(s, u);
        BulCrayon(1);
        BulLigne(s.Regroupement ? CelluleU(u) : 0, y, z.Xr, y);
        // The strip is closed at the last row, when the next row belongs elsewhere, or when the
        // next row opens a page; its height is known only then.
        const bool finRegroupement = i + 1 >= d->Services.size() || d->Services[i + 1].Regroupement != s.Regroupement ||
                                     (page + 1 < premieres.size() && int32_t(i + 1) == premieres[page + 1]);
        if (s.Regroupement && finRegroupement && debutRegroupement >= 0) {
            BulCadre(0, debutRegroupement, CelluleU(u), y);
            const std::string libelle = [&] {
                // Reading the grouping's name needs the data placed on one of its rows; the
                // drawing of the row may have left it on another line.
                AllerLigneBulletin(DonneesCopie(), 0, int32_t(i));
                return LireLibelleRegroupement(DonneesCopie(), false);
            }();
            BulPolice(u);
            while (gPolice.Hauteur > 1 && BulLargeur("W") > 6 * u / 10) BulPolice(gPolice.Hauteur - 1);
            if (gDessiner && !libelle.empty()) {
                vcl::TRect rect;
                RectAvecMarges(0, debutRegroupement, CelluleU(u), y, rect);
                const int32_t lt = BulLargeur(libelle);
                // The name is written upwards, turned by 90 degrees, and centred in the strip; if
                // the strip is shorter than the name it starts u/5 above the bottom instead.
                const int32_t dy = (y - debutRegroupement) > lt ? ((y - debutRegroupement) - lt) / 2 : u / 5;
                DestinationDessin().SortirTexteRectangle(rect, rect.Left + (CelluleU(u) - BulHauteurTexte()) / 2,
                                                         rect.Bottom - dy, 90, 0, libelle);
            }
            debutRegroupement = -1;
        }
    }
    const bool pageSeule = !a.Ruptures.empty() && a.Ruptures.back() < 0;
    // The last page has no rows but still gets its heading and table titles, so that the general
    // averages stand under their columns.
    if (pageSeule) {
        DessinerPiedDePageBulletin();
        FinDePage(false);
        ++PagesCopie;
        DessinerEntetePageSuite(pages, pages);
        DessinerTitresColonnes(z.Yc, ParamImpBulletin.SupprimerEspaces ? z.Yc + 18 * u / 5 : z.Yf, annonce);
        y = z.Yc + 18 * u / 5;
    }
    // 9-10: general averages and footer
    const int32_t hautMoyennes = ParamImpBulletin.SupprimerEspaces ? y : z.Yf;
    // The averages and the place of their row are set in title units, as are the rules drawn for
    // them by DessinerTitresColonnes.
    m.U = T;
    DessinerMoyennesGenerales(hautMoyennes + T / 8);
    // Brings the footer up under the averages instead of leaving it at the foot of the page. It
    // changes the zones, so it has to come after the table and before the footer is drawn.
    if (ParamImpBulletin.RemonterPied) {
        z.Yf1 = hautMoyennes + 3 * T;
        z.Yf = z.Yf1 - 2 * T;
    }
    m.U = u;
    MesurerDessinerPied(false);
    DessinerPiedDePageBulletin();
    // Back to the standard unit for whatever measures next.
    m.U = m.U0;
    // the zones and widths are now those of the drawing: a copy is laid out again before the next
    gCopiePrete = false;
    return ResultatCopie(true);
}

std::string TexteAbsencesPied(const TDonneesBulletin& d, bool avecHeures) {
    // The printed card rounds to the nearest (a half to the even), so 0.4 half-day is no absence.
    const int32_t n = NintPair(d.DemiJourneesAbsence);
    // The singular is used for exactly one half-day, and the unjustified part follows the total.
    // The missed lessons are added even when there is no half-day of absence, since they are
    // counted apart.
    std::string t;
    if (n <= 0) t = TraduireCle("TvlPrBulAbsenceAucune");
    else
        t = TraduireCle("TvlPrBulAbsence") + std::to_string(n) + " " +
            TraduireCle(n == 1 ? "TvlPrBulDemiJournee" : "TvlPrBulDemiJournees") + TexteAbsencesInjustifiees(d);
    if (avecHeures) {
        const std::string h = TexteCoursManquesBulletin(d);
        if (!h.empty()) t += " (" + h + " " + TraduireCle("TvlPrBulhDeCours") + ")";
    }
    return t;
}
std::string TexteRetardsPied(const TDonneesBulletin& d) {
    if (d.Retards > 0) return TraduireCle("TvlPrBulNombreRetards") + std::to_string(d.Retards);
    return TraduireCle("TvlPrBulAucunRetard");
}
std::string TextePunitionsPied(const TDonneesBulletin& d) {
    if (d.Punitions > 0) return TraduireCle("TvlPrBulNombrePunitions") + " " + std::to_string(d.Punitions);
    return TraduireCle("TvlPrBulAucunePunition");
}
std::string TexteSanctionsPied(const TDonneesBulletin& d) {
    if (d.Sanctions > 0) return TraduireCle("TvlPrBulNombreSanctions") + " " + std::to_string(d.Sanctions);
    return TraduireCle("TvlPrBulAucuneSanction");
}

std::string TexteProfesseursPrincipaux(const TDonneesBulletin& d, bool avecLibelle) {
    if (!d.Classe) return "";
    // A card without a class, or with a class record that cannot be read, gives an empty text,
    // which LigneProfesseursPrincipaux takes as nothing to print.
    const auto classe = LireEnregistrement<Classe>(d.Classe);
    if (!classe) return "";
    std::vector<uint32_t> professeurs;
    for (uint32_t prof : {classe->ProfPrincipal, classe->ProfPrincipal2})
        if (prof) professeurs.push_back(prof);
    std::string noms;
    int32_t nombre = 0;
    for (uint32_t prof : professeurs) {
        const std::string nom = FormaterNomProfesseur(prof, true, 3);
        if (nom.empty()) continue;
        noms += (noms.empty() ? "" : ", ") + nom;
        ++nombre;
    }
    // The label's plural follows the names actually printed, not the two fields: a second teacher
    // whose name is empty keeps it singular.
    if (nombre == 0 || !avecLibelle) return noms;
    return TraduireCle(nombre > 1 ? "EcnAffEquipesProfesseurPrincipaux" : "EcnAffEquipesProfesseurPrincipal") + " " + noms;
}

void InscrireImagesEvolutionBulletin() {
    // black arrows up, level and down, on a clear ground
    for (int code = 1; code <= 3; ++code)
        vcl::RegisterResource(kImagesEvolution[code], vcl::TResourceType::Bitmap, [code] {
            // A picture of 16 by 16 on a transparent ground, made on demand. Its width is the step
            // by which DessinerImageEvolution enlarges it.
            QImage image(16, 16, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            // The origin moves to the centre first, so that the arrow turns about its middle. It
            // points right; turning it by -45 degrees makes it rise and by 45 fall, since the
            // vertical axis goes down.
            p.translate(8, 8);
            p.rotate(code == 1 ? -45 : code == 3 ? 45 : 0);
            const QPointF fleche[] = {{-7, -2}, {1, -2}, {1, -6}, {7, 0}, {1, 6}, {1, 2}, {-7, 2}};
            p.drawPolygon(fleche, 7);
            return image;
        });
}

// Drops the cached measures only: the next call fills them again, and no layout is touched.
void ViderMesuresBulletin() { CacheLargeurs().clear(); }

} // namespace tvl
