/*
 * Shows the averages of the selected classes or groups in three stacked lists: the pupils or
 * resources, a summary under them, and one line for the groups' averages. A refresh copies the
 * options into etatMoy, builds the table from the resource selection, turns it into column and
 * line descriptions, declares those to the lists and lays out the panel last. The drawing
 * callbacks and the exported text functions look values up through the same descriptions, so
 * screen and callers get the same text. Docking points the shared current-table pointers at
 * etatMoy; undocking frees the table and clears the descriptions. The pupils' columns must be
 * built before the two other lists, which copy the service columns from them.
 */
#include "results/core/EcnAffResultatGroupeClasseMoyenne.h"

#include <QPainter>
#include <QListWidget>
#include <QPointer>
#include <QPolygon>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/VclDessin.h"
#include "foundation/Couleurs.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "results/core/CalculResultats.h"
#include "results/core/CopieResultatsGroupeClasse.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/EcnAffResultatZentil.h"
#include "results/core/OptionsTableauMoyennes.h"
#include "tables/NumerosTables.h"
#include "tables/notes/LectureTableauMoyennes.h"
#include "tables/notes/LignesImpressionMoyennes.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

// Its address is given to ecranMoy and the form's destructor sets it back to null, so the routines
// that can run without a form test it first.
TFicheAffichageResultatGroupeClasseMoyenne* FicheAffichageResultatGroupeClasseMoyenne = nullptr;
// Flipping it changes nothing by itself: the next refresh copies it into
// etatMoy.Colonnes.SousServices before the table is built. It also decides whether main services
// are written in bold, which sets them apart from their sub-services.
bool AfficherSousServicesMoyennes = true;

namespace {

// Pixels. The row height is that of one sub-line: a pupil's row is this height times
// sousLignesMoy, so four sub-lines give 4 x 18 = 72. The widths leave out the one-pixel line
// between columns, which the layout adds for itself.
constexpr int kHauteurLigneMoy = 18, kLargeurNomMoy = 140, kLargeurClasseMoy = 45, kLargeurGeneraleMoy = 53, kLargeurServiceMoy = 40;
constexpr vcl::TColor kGrisMoy = 0xE1E1E1, kRoseMoy = 0xDFBFFF, kRosePaleMoy = 0xF0E1FF, kLigneAlterneeMoy = 0xBBFFFF;
// The width the view asks for in each of the nine width classes, class 1 first. The last three are
// equal, so the view stops growing at class 7.
constexpr int kLargeursClassesMoy[9] = {383, 506, 587, 792, 900, 1100, 1300, 1300, 1300};

// The summary record and the two work tables live here for the program's run.
TEtatTableauMoyennes etatMoy;
// The docking helper holds the address of the first flag; the second is set and cleared by this
// view's own docking callbacks. A refresh needs both, and EtatResultatGroupeClasseMoyenne answers
// from the second, which is true only while etatMoy is in use.
bool moyAffiche = false;
bool moyAttache = false;
// The sort column remembered by name: read, never written back, so that every rebuild sorts by
// the pupils again.
const std::string kNomColonneTriMoy = "1";

// What each column of the pupils' list is.
enum class GenreColonneMoy { Nom, Classe, Rang, Generale, GeneraleServices, Simulee, Zentil, Service };
// A description small enough to be copied into each drawing callback. The name is the column's
// position in its own list, counted from 1 and written as text. The last two fields mean something
// for service columns only; elsewhere they stay 0.
struct ColonneMoy {
    std::string Nom;
    GenreColonneMoy Genre;
    // Service columns: the column's record, its place in the rows' value lists.
    uint32_t Numero = 0;
    size_t Valeur = 0;
};
// One visual line: its year (or chosen period) row and the period rows under it.
struct LigneMoy {
    // Row numbers in etatMoy, counted from 1, with 0 for no row. Place 0 is the main row and
    // places 1 to 3 are the periods, so sousLignesMoy may not go above 4.
    std::array<uint32_t, 4> Lignes{};
};
// Entry i is named i + 1 and is declared to the list in that order, which lets the mouse handlers
// turn a column number into an index by taking 1 away. The summary is numbered separately: with
// the name, rank and general average before it, the first service is "4" among the pupils but "2"
// in the summary.
std::vector<ColonneMoy> colonnesMoy;
std::vector<ColonneMoy> colonnesResumeMoy;
std::vector<LigneMoy> lignesMoy;
// Lines drawn in each pupil's row: 1 normally, more when the periods are deployed (4 for a year
// and three periods). Row heights, summary height and period labels derive from it, so it must be
// up to date before any of them is set.
int sousLignesMoy = 1;
// The pupil clicked (for the coefficient title row), 0 none.
uint32_t eleveCoefficientsMoy = 0;

TFicheAffichageResultatGroupeClasseMoyenne* FMoy() { return FicheAffichageResultatGroupeClasseMoyenne; }

// Anything but the groups' list counts as classes, so a third kind of resource list reads the
// classes' selection.
bool ClassesMoy() { return VueRessourceCourante != kVueRessourceGroupes; }
std::vector<uint32_t> RessourcesMoy() {
    return SelectionRessources[ClassesMoy() ? kVueRessourceClasses : kVueRessourceGroupes].OrdreSelection();
}
// Answers from the table last built, not from the live selection. Between a change of selection
// and the refresh it still describes the old table, which is what the columns on screen need.
bool UneRessourceMoy() { return etatMoy.Unique && etatMoy.Lignes; }
// The container's page, not the grade-statistics one.
bool PageConteneurMoy() { return !ZentilAffiche; }
bool AnneeMoy() { return ContexteCalculAffiche().Mode == 1; }
// 0 when groups are shown or nothing is selected. Callers have to expect that 0:
// ProfVoitClasseMoy, for one, passes it on as the class when a teacher looks at groups.
uint32_t PremiereClasseMoy() {
    const std::vector<uint32_t> r = RessourcesMoy();
    return ClassesMoy() && !r.empty() ? r.front() : 0;
}

// The teacher connected may see the class: head teacher, or his profile shows the other services.
bool ProfVoitClasseMoy() {
    if (!ProfesseurIndividuelConnecte()) return true;
    return AdministrationEcrans.AutoriseProfVoirClasse(ProfesseurConnecte, PremiereClasseMoy());
}
// The grade-statistics page overrides the administration's option but not the teacher's right: a
// teacher who may not see the class gets no general average on either page.
bool MoyenneGeneraleVisibleMoy() { return (AdministrationEcrans.AfficherMoyenneGenerale() || ZentilAffiche) && ProfVoitClasseMoy(); }
// Both general averages: the year on the container's page with one class.
bool DeuxGeneralesMoy() { return PageConteneurMoy() && AnneeMoy() && ClassesMoy() && UneRessourceMoy(); }
bool DeploieMoy() { return sousLignesMoy > 1; }

TLigneTableauMoyennes LireLigneMoy(uint32_t numero) { return TableauMoyennesLireLigne(etatMoy, numero); }
// Row numbers start at 1, so 0 and numbers past the end give null. The pointer goes into
// etatMoy.Listes and must not be kept across a rebuild of the table.
const ListesLigneMoyennes* ListesMoy(uint32_t numero) {
    return numero >= 1 && numero <= etatMoy.Listes.size() ? &etatMoy.Listes[numero - 1] : nullptr;
}
TLigneTableauResultats LireColonneMoy(uint32_t numero) { return TableauResultatsLireColonne(etatMoy.Colonnes, numero); }
// A place past the end of the list reads as no value, so a row with fewer values than there are
// columns needs no special case.
TNote ValeurDansListe(const TListeNotes& l, size_t i) { return i < l.Nombre ? l.Notes[i] : kNoteSansValeur; }
std::string NoteMoy(TNote n) { return NoteDuTableauEnTexte(n); }

const ColonneMoy* ColonneNommee(const std::vector<ColonneMoy>& colonnes, const std::string& nom) {
    for (const ColonneMoy& c : colonnes)
        if (c.Nom == nom) return &c;
    return nullptr;
}

// A pupil's service cell: its average, or its third average where the grade-statistics choice is set.
TNote ValeurServiceMoy(uint32_t numero, size_t j, bool* choisie = nullptr) {
    const ListesLigneMoyennes* l = ListesMoy(numero);
    if (!l) return kNoteSansValeur;
    // The choice list is lengthened only when a cell is flipped, so a missing entry means the
    // ordinary average. When the row has no lists the function has already returned without
    // writing to choisie, so the caller must give that variable a starting value.
    const bool choix = ZentilAffiche && j < l->ChoixZentil.size() && l->ChoixZentil[j] != 0;
    if (choisie) *choisie = choix;
    return choix ? ValeurDansListe(l->TroisiemesColonnes, j) : ValeurDansListe(l->MoyennesColonnes, j);
}

// A pupil's service cell as the printouts write it too.
std::string TexteServiceMoy(const ColonneMoy& c, uint32_t numero) {
    const ListesLigneMoyennes* l = ListesMoy(numero);
    return l ? TexteCelluleMoyenne(c.Valeur, *l, LireColonneMoy(c.Numero)) : std::string();
}

std::string TitreEleveMoy(const TLigneTableauMoyennes& l) { return TexteTitreEleve(l, PageConteneurMoy() && etatMoy.Unique); }

// k counts from 1, since it also indexes the period coefficients at k - 1. Names past the end of
// the scheme fall back to the last one: with semesters, 3 gives the second semester. When the
// periods weigh differently, the coefficient goes in brackets before the name.
std::string NomPeriodeSousLigneMoy(uint32_t classe, int k) {
    const bool semestres = LireGenreNotationClasse(classe) == 2;
    static const char* const trimestres[] = {"TvlConstTrimestre1", "TvlConstTrimestre2", "TvlConstTrimestre3"};
    static const char* const sems[] = {"TvlConstSemestre1", "TvlConstSemestre2"};
    std::string t = TraduireCle(semestres ? sems[std::min(k - 1, 1)] : trimestres[std::min(k - 1, 2)]);
    if (etatMoy.CoefficientsDifferents) t = "(" + MoyenneEnTexte(etatMoy.CoefficientsPeriodes[size_t(k - 1)], false) + ") " + t;
    return t;
}

// Which summary value a summary line k > 0 shows: the median, highest, lowest that are on, in order.
int LigneResumeGenre(int ligne, uint8_t lignes) {
    int k = 0;
    for (int g = 1; g <= 3; ++g)
        if (lignes & (1u << g)) {
            if (++k == ligne) return g;
        }
    return 0;
}
uint8_t LignesResumeMoy() {
    // Deployed periods make the one average row several sub-lines high, and the median, highest
    // and lowest rows are left out then. The grade-statistics page leaves them out too. The line
    // count, the labels and the copy all ask here, so they stay in step.
    const TFicheAffichageResultatGroupeClasseMoyenne* f = FMoy();
    return ZentilAffiche || DeploieMoy() || !f ? uint8_t(kLigneMoyenneClasse) : f->LignesAffichees;
}
int NombreLignesResumeMoy() {
    // The class average is always there, so the count is at least 1 even when no option is set.
    const uint8_t l = LignesResumeMoy();
    return 1 + ((l & kLigneNoteMediane) != 0) + ((l & kLigneNoteHaute) != 0) + ((l & kLigneNoteBasse) != 0);
}

// What the copy of the table takes: the columns and summary lines this view shows.
OptionsCopieResultats OptionsCopieMoy() {
    // Handed over as a function when the view is initialised, so it reads the options and rights
    // at the moment it is called, not those at registration.
    OptionsCopieResultats o;
    o.MoyenneGenerale = MoyenneGeneraleVisibleMoy();
    o.Rang = RangMoyennesAffiche;
    const uint8_t lignes = LignesResumeMoy();
    o.Mediane = (lignes & kLigneNoteMediane) != 0;
    o.Haute = (lignes & kLigneNoteHaute) != 0;
    o.Basse = (lignes & kLigneNoteBasse) != 0;
    return o;
}

// ---- drawing ---------------------------------------------------------------------------------

void RemplirMoy(vcl::TCanvas& c, const vcl::TRect& r, vcl::TColor fond) {
    c.Brush.Color = fond;
    c.FillRect(r);
}
void EcrireMoy(vcl::TCanvas& c, const vcl::TRect& r, const std::string& t, vcl::TColor encre, int style, uint32_t format, int taille = 8) {
    c.Font.SetColor(encre);
    c.Font.SetStyle(style);
    c.Font.SetSize(taille);
    // The text is drawn over a background the caller has already filled. The flag is put back
    // because the same canvas goes on to draw other cells.
    c.TransparentText = true;
    DessinerTexteCellule(c, r, 2, 0, t, format | vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX);
    c.TransparentText = false;
}
// One sub-line of a cell, cut at the cell's bottom. In a cell from 100 to 172, band 2 runs from
// 100 + 2 x 18 = 136 to 154.
vcl::TRect BandeMoy(const vcl::TRect& r, int k) {
    vcl::TRect b = r;
    b.Top = r.Top + k * kHauteurLigneMoy;
    b.Bottom = std::min(r.Bottom, b.Top + kHauteurLigneMoy);
    return b;
}
int LigneDeRangee(TVyxCustomList* liste, int row) { return row - liste->FixedRows(); }
bool LigneChoisieMoy(TVyxCustomList* liste, int row) { return liste->EstLigneSelectionnee(row); }

// The service's code and colour, and the coefficient row's text.
void NomEtCouleurMoy(const ColonneMoy& c, std::string& code, vcl::TColor& couleur) {
    const TLigneTableauResultats col = LireColonneMoy(c.Numero);
    uint32_t rgb = 0xFFFFFF;
    // With several resources a column stands for a reference subject, whose label replaces an
    // empty name; with one it stands for a service. The colour starts as white, which remains if
    // the service's record is not reached.
    if (etatMoy.Colonnes.PlusieursRessources) {
        SurEnregistrement(UniteMetaMatieres(), col.MetaMatiere, [&] {
            code = MetaMatiereCourante().Nom.Texte();
            if (code.empty()) code = MetaMatiereCourante().Libelle.Texte();
        });
        rgb = CouleurDeMetaMatiere(col.MetaMatiere);
    } else {
        SurEnregistrement(UniteServices(), col.Service, [&] { ServiceDonnerNomEtCouleur(code, rgb); });
    }
    couleur = vcl::TColor(rgb);
}

// Coefficients follow the same rule as the general average: if that is hidden from the user, they
// are too. A sub-service shows its period coefficient, a main service its general one. Columns
// over several resources have no single coefficient, so they show nothing.
std::string CoefficientTitreMoy(const ColonneMoy& c) {
    if (etatMoy.Colonnes.PlusieursRessources) return {};
    if (!ProfVoitClasseMoy() || !(AdministrationEcrans.AfficherMoyenneGenerale() || ZentilAffiche)) return {};
    const TLigneTableauResultats col = LireColonneMoy(c.Numero);
    if (!col.Principale) return TexteCoefficientColonne(col.CoefficientPeriode);
    return CoefficientEnTexte(col.CoefficientGeneral, true);
}

// With the report card's headings: the column's group of one grouping value in the report card's
// order, the columns of it before and after the column, and whether the column ends it.
bool EnTetesMoy() { return etatMoy.Colonnes.RegroupementBulletin && etatMoy.Colonnes.ValeursRegroupement && etatMoy.Colonnes.AvecEnTetes; }
using PlaceEnTeteMoy = PlaceColonneRegroupement;
PlaceEnTeteMoy LirePlaceEnTeteMoy(const ColonneMoy& c) { return TableauResultatsPlaceColonne(etatMoy.Colonnes, c.Numero); }

// A text cut with "." to a width.
std::string CouperMoy(vcl::TCanvas& k, std::string t, int largeur) {
    // Text that fits comes back whole. Otherwise characters are dropped from the end until the
    // rest and its dot fit; in a width too small for anything the result is the dot alone.
    if (k.TextWidth(t) <= largeur) return t;
    while (!t.empty() && k.TextWidth(t + ".") > largeur) t.pop_back();
    return t + ".";
}

// A heading's label over the cells of its group in the first title row: each cell paints its part.
void DessinerLibelleEnTeteMoy(vcl::TCanvas& k, const vcl::TRect& r, const TLigneTableauResultats& col, const PlaceEnTeteMoy& p) {
    // The step is a cell and its one-pixel line, and the columns of a group are taken to be
    // equally wide. For a 40-pixel cell with one column before it and two after, the extent is 40
    // + 41 + 82 = 163 pixels. Each cell of the group computes the same extent and therefore the
    // same centre.
    const int pas = r.Width() + 1;
    vcl::TRect etendue = r;
    etendue.Left -= int(p.Avant) * pas;
    etendue.Right += int(p.Apres) * pas;
    RemplirMoy(k, r, vcl::clBtnFace);
    k.Font.SetColor(vcl::clBlack);
    k.Font.SetStyle(vcl::fsBold);
    k.Font.SetSize(8);
    const std::string t = CouperMoy(k, NomSurMatiereColonne(col.OrdreSurMatiere), etendue.Width() - 4);
    k.TransparentText = true;
    // Clipped to this cell, since the text is placed for the whole group and would otherwise run
    // over the neighbours.
    k.TextOutClipped(r, etendue.Left + (etendue.Width() - k.TextWidth(t)) / 2, r.Top + (r.Height() - k.TextHeight(t)) / 2, t);
    k.TransparentText = false;
}

// The black lines of the headings: left of a heading, right of its group's last column.
void DessinerSeparateursEnTeteMoy(vcl::TCanvas& k, const vcl::TRect& r, const ColonneMoy& c) {
    // The lines go on the grid line beside the cell (Left - 1 and Right), not inside it, so they
    // take no room from the text. All the lists that call this use the same test, which makes the
    // black lines run on from one list to the next.
    if (!EnTetesMoy() || etatMoy.Colonnes.PlusieursRessources) return;
    const TLigneTableauResultats col = LireColonneMoy(c.Numero);
    k.Pen.Color = vcl::clBlack;
    if (col.EnTete) {
        k.MoveTo(r.Left - 1, r.Top);
        k.LineTo(r.Left - 1, r.Bottom);
    }
    if (col.OrdreSurMatiere != 0 && LirePlaceEnTeteMoy(c).Fin) {
        k.MoveTo(r.Right, r.Top);
        k.LineTo(r.Right, r.Bottom);
    }
}

void DessinerTitreMoy(const ColonneMoy& c, TVyxCustomList* liste, int row, vcl::TRect& r) {
    vcl::TCanvas& k = liste->Canvas();
    RemplirMoy(k, r, liste->FixedColor());
    // The last title row is the coefficients' row. With two title rows, row 0 holds the names and
    // row 1 the coefficients; with headings there are three, and row 0 holds the headings' labels,
    // row 1 the names and row 2 the coefficients.
    const int dernier = liste->FixedRows() - 1;
    switch (c.Genre) {
    case GenreColonneMoy::Nom: {
        if (row != 0) return;
        std::string texte;
        if (etatMoy.Unique) {
            // Lines are counted, not table rows, so a pupil with deployed periods still counts
            // once.
            const int n = NombreLignesResultatGroupeClasseMoyenne();
            texte = n == 1 ? TraduireCle("EcnAffResultatGroupeclasseMoyenne1Eleve") : std::to_string(n) + " " + TraduireCle("TvlConstEleves");
        } else {
            texte = TraduireCle(ClassesMoy() ? "EcnAffResultatGroupeclasseMoyenneNomClasse" : "EcnAffResultatGroupeclasseMoyenneNomGroupe");
        }
        EcrireMoy(k, r, texte, vcl::clBlue, 0, vcl::DT_CENTER);
        return;
    }
    case GenreColonneMoy::Classe:
        if (row == 0) EcrireMoy(k, r, TraduireCle("EcnAffResultatGroupeClasseMoyenneClasses"), vcl::clBlue, 0, vcl::DT_CENTER);
        return;
    case GenreColonneMoy::Rang:
        if (row == 0) EcrireMoy(k, r, TraduireCle("EcnAffResultatGroupeclasseMoyenneClassement"), vcl::clBlue, 0, vcl::DT_CENTER, 7);
        return;
    case GenreColonneMoy::Generale:
    case GenreColonneMoy::GeneraleServices:
        if (DeuxGeneralesMoy()) {
            if (row < dernier) {
                if (c.Genre == GenreColonneMoy::Generale) {
                    vcl::TRect t = r;
                    // One title for both general averages: two columns and the line between them,
                    // 2 x 53 + 1 = 107 pixels from the left of the first. The last title row then
                    // names each of them separately.
                    t.Right = r.Left + 2 * kLargeurGeneraleMoy + 1;
                    RemplirMoy(k, t, liste->FixedColor());
                    EcrireMoy(k, t, TraduireCle("EcnAffResultatGroupeClasseMoyenneMoyGen"), vcl::clBlue, 0, vcl::DT_CENTER);
                }
                return;
            }
            std::string t = TraduireCle("EcnAffResultatGroupeClasseMoyenneServices");
            if (c.Genre == GenreColonneMoy::Generale) {
                const uint8_t g = LireGenreNotationClasse(PremiereClasseMoy());
                t = TraduireCle(g == 1 ? "TvlConstTrimestres" : g == 2 ? "TvlConstSemestres" : "TvlConstContinue");
            }
            EcrireMoy(k, r, t, vcl::clBlue, 0, vcl::DT_CENTER);
            return;
        }
        if (row == 0) {
            // MoyenneEstGenerale takes no table as argument, so the guard names etatMoy.Colonnes
            // for the length of that call. With headings the lambda is not run and the title is
            // the general one.
            const bool generale = EnTetesMoy() || [] {
                GardeEtatTableauResultats g(&etatMoy.Colonnes);
                return MoyenneEstGenerale();
            }();
            EcrireMoy(k, r, TraduireCle(generale ? "EcnAffResultatGroupeclasseMoyenneGenerale" : "EcnAffResultatGroupeclasseMoyennePartielle"),
                      vcl::clBlue, 0, vcl::DT_CENTER);
        }
        return;
    case GenreColonneMoy::Simulee:
        if (row == 0) EcrireMoy(k, r, TraduireCle("EcnAffResultatGroupeclasseMoyenneSimulee"), vcl::clBlue, 0, vcl::DT_CENTER);
        return;
    case GenreColonneMoy::Zentil:
        if (row == 0) EcrireMoy(k, r, TraduireCle("EcnAffResultatGroupeclasseMoyenneZentil"), vcl::clBlue, 0, vcl::DT_CENTER);
        return;
    case GenreColonneMoy::Service: {
        std::string code;
        vcl::TColor couleur = vcl::clWhite;
        NomEtCouleurMoy(c, code, couleur);
        if (etatMoy.Colonnes.PlusieursRessources) {
            // the reference subject over every title row, in its colour
            RemplirMoy(k, r, couleur);
            if (row == 0) EcrireMoy(k, r, code, CouleurTexteContrastee(couleur), 0, vcl::DT_CENTER);
            return;
        }
        const TLigneTableauResultats col = LireColonneMoy(c.Numero);
        if (EnTetesMoy()) {
            // the first row carries the headings' labels; a heading's own column says "MOY" over its label
            if (row == 0) {
                if (col.OrdreSurMatiere != 0) {
                    DessinerLibelleEnTeteMoy(k, r, col, LirePlaceEnTeteMoy(c));
                    return;
                }
                // without heading the first row and the name's row read as one white cell
                RemplirMoy(k, r, vcl::clWhite);
                if (col.Principale) {
                    k.Pen.Color = vcl::clWhite;
                    k.MoveTo(r.Left, r.Bottom);
                    k.LineTo(r.Right, r.Bottom);
                }
                return;
            }
            if (col.EnTete) {
                RemplirMoy(k, r, vcl::clWhite);
                if (row == 1) {
                    // the two rows under the label read as one cell
                    k.Pen.Color = vcl::clWhite;
                    k.MoveTo(r.Left, r.Bottom);
                    k.LineTo(r.Right, r.Bottom);
                    EcrireMoy(k, r, TraduireCle("EcnAffResultatGroupeClasseMoyenneMOY"), vcl::clBlack, vcl::fsBold, vcl::DT_CENTER);
                } else EcrireMoy(k, r, CouperMoy(k, NomSurMatiereColonne(col.OrdreSurMatiere), r.Width() - 4), vcl::clBlack, 0, vcl::DT_CENTER, 7);
                return;
            }
        }
        if (row < dernier) {
            RemplirMoy(k, r, vcl::clWhite);
            if (EnTetesMoy() && col.OrdreSurMatiere == 0) {
                k.Pen.Color = vcl::clWhite;
                k.MoveTo(r.Left, r.Top - 1);
                k.LineTo(r.Right, r.Top - 1);
            }
            // Bold marks a main service only where sub-services may stand beside it; without them
            // nothing needs to be told apart. Sub-services are in italics in either case.
            const int style = col.Principale ? (AfficherSousServicesMoyennes && !ZentilAffiche ? vcl::fsBold : 0) : vcl::fsItalic;
            EcrireMoy(k, r, code, vcl::clBlack, style, vcl::DT_LEFT);
            return;
        }
        vcl::TRect t = r;
        // A main service fills its coefficient cell with its colour, 2 pixels in from the edge,
        // and its ink is chosen to contrast. A sub-service gets only a frame in the colour, on
        // white, so black ink always suits it.
        if (col.Principale) {
            t.Left += 2, t.Top += 2, t.Right -= 2, t.Bottom -= 2;
            RemplirMoy(k, t, couleur);
            EcrireMoy(k, t, CoefficientTitreMoy(c), CouleurTexteContrastee(couleur), 0, vcl::DT_CENTER);
        } else {
            RemplirMoy(k, r, vcl::clWhite);
            vcl::TRect cadre = r;
            cadre.Left += 1, cadre.Top += 1, cadre.Right -= 1, cadre.Bottom -= 1;
            vcl::Frame3D(k, cadre, couleur, couleur, 1);
            EcrireMoy(k, r, CoefficientTitreMoy(c), vcl::clBlack, 0, vcl::DT_CENTER);
        }
        return;
    }
    }
}

void DessinerCelluleMoy(const ColonneMoy& c, TVyxCustomList* liste, int row, vcl::TRect& r) {
    vcl::TCanvas& k = liste->Canvas();
    const int ligne = LigneDeRangee(liste, row);
    // The list can repaint rows that no longer have a line: an empty selection clears lignesMoy
    // without telling the list. Such rows are painted white instead of being read out of range.
    if (ligne < 0 || size_t(ligne) >= lignesMoy.size()) {
        RemplirMoy(k, r, vcl::clWhite);
        return;
    }
    const LigneMoy& lm = lignesMoy[size_t(ligne)];
    const bool choisie = LigneChoisieMoy(liste, row);
    // The main row is read even for the period bands below, because the general averages are
    // coloured by comparing its values.
    const TLigneTableauMoyennes annee = LireLigneMoy(lm.Lignes[0]);
    // The drawn text comes from the exported function, so what is on screen and what callers read
    // cannot drift apart.
    const auto texte = [&](int s) { return TexteCelluleResultatGroupeClasseMoyenne(c.Nom, ligne, s); };
    switch (c.Genre) {
    case GenreColonneMoy::Nom:
    case GenreColonneMoy::Classe: {
        RemplirMoy(k, r, choisie ? vcl::clActiveCaption : vcl::clBtnFace);
        const vcl::TColor encre = choisie ? vcl::clWhite : vcl::clBlack;
        EcrireMoy(k, BandeMoy(r, 0), texte(0), encre, vcl::fsBold, vcl::DT_LEFT, 9);
        for (int s = 1; s < sousLignesMoy && c.Genre == GenreColonneMoy::Nom; ++s) EcrireMoy(k, BandeMoy(r, s), texte(s), encre, 0, vcl::DT_LEFT, 9);
        return;
    }
    case GenreColonneMoy::Rang:
        RemplirMoy(k, r, choisie ? vcl::clActiveCaption : kGrisMoy);
        {
            // the rank stands 10 pixels from the right edge
            vcl::TRect b = BandeMoy(r, 0);
            // 8 pixels here and the 2-pixel margin EcrireMoy passes on make the 10.
            b.Right -= 8;
            EcrireMoy(k, b, texte(0), choisie ? vcl::clWhite : vcl::clBlack, 0, vcl::DT_RIGHT);
        }
        return;
    case GenreColonneMoy::Generale:
    case GenreColonneMoy::GeneraleServices:
    case GenreColonneMoy::Simulee:
    case GenreColonneMoy::Zentil: {
        RemplirMoy(k, r, kGrisMoy);
        for (int s = 0; s < sousLignesMoy; ++s) {
            vcl::TColor encre = vcl::clBlack;
            // At most one of the two yearly averages is blue. With Progression set it is the
            // average of the periods; without it, the average of the services, provided the two
            // differ. If they are equal and Progression is not set, both stay black.
            if (s == 0 && DeuxGeneralesMoy()) {
                const bool egales = annee.MoyenneDesPeriodes == annee.Moyenne;
                if (c.Genre == GenreColonneMoy::Generale && annee.Progression) encre = vcl::clBlue;
                if (c.Genre == GenreColonneMoy::GeneraleServices && !annee.Progression && !egales) encre = vcl::clBlue;
            }
            // The average over the services exists for the year only, so its period bands stay
            // empty.
            if (c.Genre == GenreColonneMoy::GeneraleServices && s > 0) break;
            // the grade-statistics page colours the general average by its gap to the third one
            if (ZentilAffiche && c.Genre == GenreColonneMoy::Generale) encre = vcl::TColor(CouleurEcartZentil(annee.Moyenne, annee.MoyenneTroisieme));
            EcrireMoy(k, BandeMoy(r, s), texte(s), encre, s == 0 ? vcl::fsBold : 0, vcl::DT_RIGHT);
        }
        return;
    }
    case GenreColonneMoy::Service: {
        // The parity is that of the list's row, title rows included: with two title rows the first
        // pupil is on row 2 and gets the tint, with three he is on row 3 and gets white.
        const vcl::TColor ligneFond = (row % 2) ? vcl::clWhite : kLigneAlterneeMoy;
        const TLigneTableauResultats col = LireColonneMoy(c.Numero);
        RemplirMoy(k, r, ligneFond);
        for (int s = 0; s < sousLignesMoy; ++s) {
            const uint32_t n = lm.Lignes[size_t(s)];
            if (n == 0) continue;
            bool choix = false;
            const TNote v = ValeurServiceMoy(n, c.Valeur, &choix);
            const vcl::TRect b = BandeMoy(r, s);
            const std::string t = texte(s);
            if (t.empty()) {
                // Two kinds of empty cell are told apart here: kNoteSansValeurEncore turns the
                // band grey, while any other value without text keeps the row's colour.
                RemplirMoy(k, b, v == kNoteSansValeurEncore ? kGrisMoy : ligneFond);
                continue;
            }
            vcl::TColor encre = CouleurTexteContrastee(ligneFond);
            int style = 0;
            if (ZentilAffiche) {
                // A third average that was chosen stands in bold and keeps the normal ink. An
                // ordinary average is coloured by its gap to the third one, which shows where a
                // choice would make a difference.
                style = choix ? vcl::fsBold : 0;
                const ListesLigneMoyennes* l = ListesMoy(n);
                if (!choix && encre == vcl::clBlack && l)
                    encre = vcl::TColor(CouleurEcartZentil(v, ValeurDansListe(l->TroisiemesColonnes, c.Valeur)));
            } else if (!etatMoy.Colonnes.PlusieursRessources) {
                if (col.EnTete) style = vcl::fsBold;
                else if (col.Principale) style = AfficherSousServicesMoyennes && s == 0 ? vcl::fsBold : 0;
                else style = s == 0 && sousLignesMoy > 1 ? vcl::fsBold | vcl::fsItalic : vcl::fsItalic;
            }
            // A value in brackets is greyed whatever ink was chosen above. Reading the first
            // character is allowed because an empty text has already left the loop turn.
            if (t.front() == '(') encre = vcl::clGray;
            EcrireMoy(k, b, t, encre, style, vcl::DT_RIGHT);
        }
        // In the service columns a selected row is marked by a line above and one below, not by a
        // fill, so that the row tint, the grey bands and the coloured values stay readable.
        if (choisie) {
            k.Pen.Color = vcl::clBlack;
            k.MoveTo(r.Left, r.Top);
            k.LineTo(r.Right, r.Top);
            k.MoveTo(r.Left, r.Bottom - 1);
            k.LineTo(r.Right, r.Bottom - 1);
        }
        DessinerSeparateursEnTeteMoy(k, r, c);
        return;
    }
    }
}

void DessinerResumeMoy(const ColonneMoy& c, TVyxCustomList* liste, int row, vcl::TRect& r) {
    vcl::TCanvas& k = liste->Canvas();
    const bool service = c.Genre == GenreColonneMoy::Service;
    RemplirMoy(k, r, service ? kRosePaleMoy : kRoseMoy);
    // A summary row has more than one band only while the periods are deployed, and row 0 is then
    // the sole row. For rows above 0 the loop runs once.
    for (int s = 0; s < sousLignesMoy; ++s) {
        vcl::TColor encre = service ? vcl::clBlack : vcl::clRed;
        if (ZentilAffiche && service && row == 0 && s == 0) {
            const TLigneTableauResultats col = LireColonneMoy(c.Numero);
            encre = vcl::TColor(CouleurEcartZentil(col.MoyenneAnnee, col.MoyenneTroisieme));
        }
        if (row == 0 && s == 0 && DeuxGeneralesMoy()) {
            // Same comparison as for a pupil, but on red: with Progression the periods' average is
            // blue and the services' one red, without it the reverse, and both are black when they
            // are equal.
            const bool egales = etatMoy.MoyenneDesPeriodes == etatMoy.MoyenneGenerale;
            if (c.Genre == GenreColonneMoy::Generale) encre = etatMoy.Progression ? vcl::clBlue : egales ? vcl::clBlack : vcl::clRed;
            if (c.Genre == GenreColonneMoy::GeneraleServices) encre = etatMoy.Progression ? vcl::clRed : egales ? vcl::clBlack : vcl::clBlue;
        }
        EcrireMoy(k, BandeMoy(r, s), TexteMoyenneResultatGroupeClasseMoyenne(c.Nom, row, s), encre, s > 0 ? 0 : vcl::fsBold,
                  vcl::DT_RIGHT);
    }
    if (service) DessinerSeparateursEnTeteMoy(k, r, c);
}

void DessinerMoyenneDesGroupesMoy(const ColonneMoy& c, TVyxCustomList* liste, vcl::TRect& r) {
    RemplirMoy(liste->Canvas(), r, kRosePaleMoy);
    EcrireMoy(liste->Canvas(), r, NoteMoy(LireColonneMoy(c.Numero).MoyenneGroupe), vcl::clBlack, 0, vcl::DT_RIGHT);
    DessinerSeparateursEnTeteMoy(liste->Canvas(), r, c);
}

// ---- building --------------------------------------------------------------------------------

// The service columns in display order: the report card's order when its layout applies.
std::vector<ColonneMoy> ColonnesServicesMoy() {
    std::vector<ColonneMoy> r;
    if (!etatMoy.Colonnes.Table) return r;
    // The functions below take no table either; they work on the one this guard names.
    GardeEtatTableauResultats g(&etatMoy.Colonnes);
    std::vector<uint32_t> numeros, ordre;
    ColonnesTableauResultats(kIndexColonnesAffichage, &numeros);
    const bool bulletin = etatMoy.Colonnes.RegroupementBulletin;
    // Without the report card's layout, only as many columns are kept as the table counts lines,
    // and never more than the index holds. The grade-statistics page takes the whole index.
    const size_t listees = ZentilAffiche || bulletin ? numeros.size() : std::min<size_t>(CompterLignesTableauResultats(), numeros.size());
    if (bulletin) ColonnesTableauResultats(kIndexColonnesBulletin, &ordre);
    else ordre.assign(numeros.begin(), numeros.begin() + long(listees));
    for (uint32_t n : ordre) {
        const auto it = std::find(numeros.begin(), numeros.end(), n);
        ColonneMoy c;
        c.Genre = GenreColonneMoy::Service;
        c.Numero = n;
        // The value lists follow the display index, whatever order is drawn. If the display index
        // is 4, 9, 2 and the report card's order is 2, 4, the first column drawn gets place 2 and
        // the next place 0. Using the drawn position instead would put marks under the wrong
        // service.
        c.Valeur = size_t(it - numeros.begin());
        r.push_back(c);
    }
    return r;
}

// Reads the rows again in the table's present order, so a line index kept from before a sort or
// rebuild may now mean another pupil.
void ConstruireLignesMoy() {
    lignesMoy.clear();
    if (!etatMoy.Lignes) return;
    sousLignesMoy = int(TableauMoyennesLignesParEleve(etatMoy, PremiereClasseMoy()));
    // The table counts each shown row, periods included: 100 rows at 4 per pupil make 25 lines.
    // The lower bound of 1 keeps the division valid.
    const uint32_t nombre = TableauMoyennesNombreLignes(etatMoy, true) / uint32_t(std::max(1, sousLignesMoy));
    for (const std::array<uint32_t, 4>& l : TableauMoyennesLignesAffichees(etatMoy, sousLignesMoy, nombre)) lignesMoy.push_back({l});
}

// The sort code of the table for a column of the list.
uint32_t CodeTriMoy(const std::string& nom) {
    // A service sorts by its place in the value lists, not by its column number on screen. A
    // column that is not found, and the two grade-statistics averages, sort by the pupils. Both
    // general averages share one sort.
    const ColonneMoy* c = ColonneNommee(colonnesMoy, nom);
    if (!c) return kTriNoms;
    switch (c->Genre) {
    case GenreColonneMoy::Generale:
    case GenreColonneMoy::GeneraleServices: return kTriMoyenne;
    case GenreColonneMoy::Rang: return kTriRang;
    case GenreColonneMoy::Classe: return kTriClasse;
    case GenreColonneMoy::Service: return kTriPremiereColonne + uint32_t(c->Valeur);
    default: return kTriNoms;
    }
}

void TrierMoy(bool premier) {
    TFicheAffichageResultatGroupeClasseMoyenne* f = FMoy();
    if (!f || !etatMoy.Lignes) return;
    // The rebuild sets the sort column back to the pupils before it comes here, so another column
    // takes effect when the user picks it in the list, and lasts until the next rebuild.
    std::string nom = f->ListeEleves->NombreTris() > 0 ? f->ListeEleves->LireColonneTri(1) : std::string();
    // a sort column gone with a rebuild falls back to the pupils
    if (premier || nom.empty() || !ColonneNommee(colonnesMoy, nom)) nom = kNomColonneTriMoy;
    etatMoy.ColonneTri = CodeTriMoy(nom);
    {
        // The keys are computed for the sort code just stored, inside the guard because the call
        // takes no table. Only after that may the lines be read, as they come back in key order.
        GardeEtatTableauResultats g(&etatMoy.Colonnes);
        TableauMoyennesCalculerClesTri();
    }
    ConstruireLignesMoy();
    f->ListeEleves->Liste->Invalidate();
}

// The grade-statistics page's choice between a service's average and its third average, flipped by
// a click on the pupil's cell; a cell without a numeric third average keeps its choice.
bool BasculerChoixSimulationMoy(const ColonneMoy& c, int ligne) {
    // Returns true only when a choice really changed, so the caller redoes the summary in that
    // case alone. The choice is kept on the main row, whichever band of the cell was clicked.
    if (!ZentilAffiche || c.Genre != GenreColonneMoy::Service || ligne < 0 || size_t(ligne) >= lignesMoy.size()) return false;
    const uint32_t n = lignesMoy[size_t(ligne)].Lignes[0];
    if (n == 0 || n > etatMoy.Listes.size()) return false;
    ListesLigneMoyennes& listes = etatMoy.Listes[n - 1];
    if (!NoteEstNumerique(ValeurDansListe(listes.TroisiemesColonnes, c.Valeur))) return false;
    // Lengthened with zeros on first use: flipping place 5 in an empty list makes it 6 long, and
    // places 0 to 4 go on meaning the ordinary average.
    if (listes.ChoixZentil.size() <= c.Valeur) listes.ChoixZentil.resize(c.Valeur + 1, 0);
    listes.ChoixZentil[c.Valeur] = listes.ChoixZentil[c.Valeur] ? 0 : 1;
    // The recalculation wants the pupil's position in display order, not the row number n, so the
    // number is converted first.
    RecalculerMoyenneZentil(TableauMoyennesPositionAffichage(etatMoy, n));
    return true;
}

void DeclarerColonneMoy(TVyxStringList* l, const ColonneMoy& c, int largeur, bool resume, const std::string& bulle) {
    // The summary has no title row and so gets no title callback. In both forms the description is
    // captured by copy: the vectors are emptied at each rebuild, and a reference held by the list
    // would dangle.
    if (resume) {
        l->AjouterColonne(c.Nom, largeur, nullptr, nullptr,
                          [c](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) { DessinerResumeMoy(c, liste, row, r); },
                          nullptr, "");
        return;
    }
    l->AjouterColonne(
        c.Nom, largeur, [c](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) { DessinerTitreMoy(c, liste, row, r); }, nullptr,
        [c](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) { DessinerCelluleMoy(c, liste, row, r); }, nullptr, bulle);
}

// A service column's hint: its code and subject, a sub-service's sub-subject, and the coefficient
// where the general average is shown.
std::string BulleServiceMoy(const ColonneMoy& c) {
    if (!etatMoy.Unique) return {};
    const TLigneTableauResultats col = LireColonneMoy(c.Numero);
    if (col.EnTete) return NomSurMatiereColonne(col.OrdreSurMatiere);
    std::string code, libelle, sousMatiere;
    SurEnregistrement(UniteServices(), col.Service, [&] {
        uint32_t couleur = 0;
        ServiceDonnerNomEtCouleur(code, couleur);
        if (const auto m = LireEnregistrement<Matiere>(ServiceDonnerMatiere())) libelle = m->Libelle.Texte();
        if (!col.Principale) ServiceLibelleMatiere(sousMatiere);
    });
    // Fixed limits keep the hint short: code and spaces up to 19 characters, 49 with the subject,
    // 51 with two more spaces. "MATH" thus keeps its three spaces before the subject, while a code
    // of 20 characters loses its last one and has no space after it.
    const auto couper = [](const std::string& t, size_t n) { return t.substr(0, n); };
    const std::string debut = couper(couper(code + "   ", 19) + libelle, 49);
    const std::string prefixe = couper(debut + "  ", 51);
    const std::string coeff = TraduireCle("EcnAffResultatGroupeclasseMoyenneCoeff") + " ";
    const std::string sous = prefixe + TraduireCle("EcnAffResultatGroupeclasseMoyenneSousMatiere") + " " + sousMatiere;
    if ((AdministrationEcrans.AfficherMoyenneGenerale() || ZentilAffiche) && ProfVoitClasseMoy()) {
        if (!col.Principale) return sous + "  " + coeff + TexteCoefficientColonne(col.CoefficientPeriode, true);
        return prefixe + coeff + CoefficientEnTexte(col.CoefficientGeneral, true);
    }
    return col.Principale ? debut : sous;
}

void ConstruireColonnesElevesMoy(TFicheAffichageResultatGroupeClasseMoyenne& f) {
    // Set before anything else because the row heights below, and then the summary, are worked out
    // from it.
    sousLignesMoy = etatMoy.Lignes ? int(TableauMoyennesLignesParEleve(etatMoy, PremiereClasseMoy())) : 1;
    TVyxStringList* l = f.ListeEleves->Liste;
    // Hidden while its columns are taken away and declared again; it is shown at the end only if
    // there are lines.
    l->hide();
    l->SupprimerColonnes();
    colonnesMoy.clear();
    const bool classes = ClassesMoy();
    int numero = 0;
    const auto ajouter = [&](GenreColonneMoy g) {
        ColonneMoy c;
        c.Nom = std::to_string(++numero);
        c.Genre = g;
        colonnesMoy.push_back(c);
    };
    ajouter(GenreColonneMoy::Nom);
    // The pupils of one group can come from different classes, so each one's class is shown. For
    // one class it would be the same everywhere, and for several resources the lines are not
    // pupils.
    if (!classes && etatMoy.Unique) ajouter(GenreColonneMoy::Classe);
    if (RangMoyennesAffiche) ajouter(GenreColonneMoy::Rang);
    if (classes && MoyenneGeneraleVisibleMoy()) {
        ajouter(GenreColonneMoy::Generale);
        if (DeuxGeneralesMoy()) ajouter(GenreColonneMoy::GeneraleServices);
    }
    if (ZentilAffiche) {
        ajouter(GenreColonneMoy::Simulee);
        ajouter(GenreColonneMoy::Zentil);
    }
    // Everything added so far stays fixed at the left; the services added next are the columns
    // that scroll.
    const size_t fixes = colonnesMoy.size();
    for (ColonneMoy c : ColonnesServicesMoy()) {
        c.Nom = std::to_string(++numero);
        colonnesMoy.push_back(c);
    }
    // The third title row is for the headings' labels, above the names and the coefficients.
    const int fixedRows = etatMoy.Colonnes.RegroupementBulletin && etatMoy.Colonnes.AvecEnTetes ? 3 : 2;
    l->SetDefaultRowHeight(kHauteurLigneMoy);
    l->SetFixedRows(fixedRows);
    for (const ColonneMoy& c : colonnesMoy) {
        int largeur = kLargeurServiceMoy;
        std::string bulle;
        switch (c.Genre) {
        case GenreColonneMoy::Nom: largeur = kLargeurNomMoy; break;
        case GenreColonneMoy::Classe: largeur = kLargeurClasseMoy; break;
        case GenreColonneMoy::Generale: largeur = kLargeurGeneraleMoy; bulle = TraduireCle("EcnAffResultatGroupeClasseMoyenneHintMoyGeneraleTrimestre"); break;
        case GenreColonneMoy::GeneraleServices: largeur = kLargeurGeneraleMoy; bulle = TraduireCle("EcnAffResultatGroupeClasseMoyenneHintMoyGeneralesServices"); break;
        case GenreColonneMoy::Simulee: largeur = kLargeurGeneraleMoy; bulle = TraduireCle("EcnAffResultatGroupeclasseMoyenneHintMoySimulee"); break;
        case GenreColonneMoy::Zentil: largeur = kLargeurGeneraleMoy; bulle = TraduireCle("EcnAffResultatGroupeclasseMoyenneHintZentil"); break;
        case GenreColonneMoy::Rang: largeur = kLargeurGeneraleMoy; break;
        case GenreColonneMoy::Service: bulle = BulleServiceMoy(c); break;
        }
        if (!etatMoy.Unique) bulle.clear();
        DeclarerColonneMoy(l, c, largeur, false, bulle);
    }
    // At least one column is left to scroll: with 3 fixed columns and no service, only 2 are
    // fixed. An empty list gives 0, not -1.
    l->SetFixedCols(std::max(0, std::min(int(fixes), l->LireNombreColonnes() - 1)));
    if (f.ListeEleves->NombreTris() > 0) f.ListeEleves->DefinirColonneTri(1, kNomColonneTriMoy);
    ConstruireLignesMoy();
    // The row count comes before the heights, so that the rows being resized exist. Those heights
    // are offset by the title rows, which keep the default one.
    l->DefinirNombreLignes(int(lignesMoy.size()), 0, 0);
    // each line as many rows high as it has sub-lines
    for (size_t i = 0; i < lignesMoy.size(); ++i) l->EcrireHauteurLigne(fixedRows + int(i), kHauteurLigneMoy * sousLignesMoy);
    l->setVisible(!lignesMoy.empty());
    f.CBTitreEleve->setVisible(PageConteneurMoy() && etatMoy.Unique && !lignesMoy.empty());
    {
        QSignalBlocker b(f.CBTitreEleve);
        f.CBTitreEleve->setCurrentIndex(ChoixTitreMoyennes);
    }
}

void ConstruireColonnesMoyennesMoy(TFicheAffichageResultatGroupeClasseMoyenne& f) {
    TVyxStringList* m = f.ListeMoyennes;
    m->SupprimerColonnes();
    colonnesResumeMoy.clear();
    int numero = 0;
    const auto ajouter = [&](GenreColonneMoy g, uint32_t n = 0, size_t v = 0) {
        ColonneMoy c;
        c.Nom = std::to_string(++numero);
        c.Genre = g;
        c.Numero = n;
        c.Valeur = v;
        colonnesResumeMoy.push_back(c);
    };
    // The name, class and rank columns have no counterpart here, and the general averages appear
    // only for a single class. The layout makes the same test to decide under which column the
    // summary starts, so the two must change together.
    if (MoyenneGeneraleVisibleMoy() && ClassesMoy() && etatMoy.Unique) {
        ajouter(GenreColonneMoy::Generale);
        if (DeuxGeneralesMoy()) ajouter(GenreColonneMoy::GeneraleServices);
    }
    if (ZentilAffiche) {
        ajouter(GenreColonneMoy::Simulee);
        ajouter(GenreColonneMoy::Zentil);
    }
    const size_t fixes = colonnesResumeMoy.size();
    for (const ColonneMoy& c : colonnesMoy)
        if (c.Genre == GenreColonneMoy::Service) ajouter(GenreColonneMoy::Service, c.Numero, c.Valeur);
    m->SetDefaultRowHeight(kHauteurLigneMoy);
    m->SetFixedRows(0);
    for (const ColonneMoy& c : colonnesResumeMoy)
        DeclarerColonneMoy(m, c, c.Genre == GenreColonneMoy::Service ? kLargeurServiceMoy : kLargeurGeneraleMoy, true, "");
    m->SetFixedCols(std::max(0, std::min(int(fixes), m->LireNombreColonnes() - 1)));
    m->DefinirNombreLignes(NombreLignesResumeMoy(), 0, 0);
    // Only row 0 is made higher: while periods are deployed it is the only summary row.
    if (sousLignesMoy > 1) m->EcrireHauteurLigne(0, kHauteurLigneMoy * sousLignesMoy);
    // Fixed columns alone are not enough; the summary shows when it has at least one service
    // column and the pupils' list has a line.
    m->setVisible(colonnesResumeMoy.size() > fixes && !lignesMoy.empty());
}

// One service with a numeric average other than zero is enough to show the whole line. It is left
// out for the year, for groups, for several classes and on the grade-statistics page.
bool GroupesVisiblesMoy() {
    if (!PageConteneurMoy() || !ClassesMoy() || AnneeMoy() || !etatMoy.Unique) return false;
    for (const ColonneMoy& c : colonnesMoy)
        if (c.Genre == GenreColonneMoy::Service && NoteEstNumerique(LireColonneMoy(c.Numero).MoyenneGroupe) && LireColonneMoy(c.Numero).MoyenneGroupe != 0)
            return true;
    return false;
}

void ConstruireListeMoyennesDesGroupesMoy(TFicheAffichageResultatGroupeClasseMoyenne& f) {
    TVyxStringList* g = f.ListeMoyennesDesGroupes;
    g->SupprimerColonnes();
    // The columns are declared even when the line is hidden: one per service, in the pupils' order
    // and width. Service k is then the same column offset in all three lists, which scrolling them
    // together relies on.
    const bool visible = GroupesVisiblesMoy();
    int n = 0;
    for (const ColonneMoy& c : colonnesMoy)
        if (c.Genre == GenreColonneMoy::Service)
            g->AjouterColonne(std::to_string(++n), kLargeurServiceMoy, nullptr, nullptr,
                              [c](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) { DessinerMoyenneDesGroupesMoy(c, liste, r); },
                              nullptr, "");
    g->SetDefaultRowHeight(kHauteurLigneMoy);
    g->SetFixedRows(0);
    g->DefinirNombreLignes(1, 0, 0);
    g->setVisible(visible);
    f.PanelMoyenneGroupeClasse2->setVisible(visible);
    // the groups line, when shown, scrolls the summary with it
    g->SetScrollBars(TScrollStyle::ssHorizontal);
    f.ListeMoyennes->SetScrollBars(visible ? TScrollStyle::ssNone : TScrollStyle::ssHorizontal);
}

// ---- rounding --------------------------------------------------------------------------------

uint32_t PeriodeCouranteMoy() {
    // The whole year becomes 0, the value passed on to read and write the rounding; the rounding
    // box then names all the periods instead of one.
    const uint32_t p = AffichagePeriodes.Selection.Periode;
    return p == kPeriodeAnnee ? 0 : p;
}

void ActualiserArrondiMoy(TFicheAffichageResultatGroupeClasseMoyenne& f) {
    const std::vector<uint32_t> classes = RessourcesMoy();
    const bool visible = PageConteneurMoy() && AdministrationEcrans.AfficherMoyenneGenerale() && ClassesMoy() && !classes.empty() &&
                         ProfVoitClasseMoy();
    f.GroupBoxArrondi->setVisible(visible);
    f.GroupBoxArrondi->setEnabled(AdministrationEcrans.AutoriseArrondiMoyenneGenerale());
    uint32_t genres = 0;
    const uint32_t periode = PeriodeCouranteMoy();
    // Each class sets the bit of its rounding, and no rounding sets bit 0. Classes with 1, 1 and 4
    // give 2 + 16 = 18: boxes 1 and 4 are half checked and the rest empty. If all have 4, the mask
    // is 16 and box 4 is fully checked. The cap at 31 keeps the shift within 32 bits.
    for (uint32_t c : classes) genres |= 1u << std::min<uint8_t>(RecupererArrondiPeriodeClasse(c, periode), 31);
    for (int k = 1; k <= 6; ++k) {
        vcl::TCheckBox* b = f.CasesArrondi[size_t(k - 1)];
        QSignalBlocker bloque(b);
        const bool aucune = (genres & (1u << k)) == 0, toutes = genres == (1u << k);
        // The third state is allowed only on a box that is half checked now, so that clicking any
        // other box goes straight between checked and unchecked.
        b->setTristate(!aucune && !toutes);
        b->setCheckState(aucune ? Qt::Unchecked : toutes ? Qt::Checked : Qt::PartiallyChecked);
    }
    std::string nom;
    if (periode != 0) {
        RecupererNomPeriode(periode, nom);
    } else {
        nom = TraduireCle("EcnAffResultatGroupeClasseMoyenne3Periodes");
    }
    f.LibelleArrondi->SetCaption(" " + TraduireCle("EcnAffResultatGroupeClasseMoyenneParamMoyGene") + " " + nom + " ");
}

QImage GlypheMoy(const char* nom, int sens) {
    // When the resource is missing, a 12 by 12 arrow is drawn and registered under its name, so
    // later calls find it at once. The first direction asked for under a name is therefore the one
    // that stays. sens indexes the shapes and must be 0 (right), 1 (left), 2 (up) or 3 (down).
    QImage image = vcl::LoadResource(nom, vcl::TResourceType::Bitmap);
    if (!image.isNull()) return image;
    vcl::RegisterResource(nom, vcl::TResourceType::Bitmap, [sens] {
        QImage img(12, 12, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(30, 60, 150));
        p.setPen(Qt::NoPen);
        static const QPoint formes[4][3] = {{{3, 1}, {10, 6}, {3, 11}}, {{9, 1}, {2, 6}, {9, 11}}, {{1, 9}, {6, 2}, {11, 9}}, {{1, 3}, {6, 10}, {11, 3}}};
        p.drawPolygon(formes[sens], 3);
        return img;
    });
    return vcl::LoadResource(nom, vcl::TResourceType::Bitmap);
}

void ActualiserBoutonsMoy(TFicheAffichageResultatGroupeClasseMoyenne& f) {
    // Deploying makes sense for the year of one class only. The live selection is asked here, so
    // the button is right even when the table turns out empty.
    f.BtnDeploiement->setVisible(PageConteneurMoy() && ClassesMoy() && AnneeMoy() && RessourcesMoy().size() == 1);
    f.BtnDeploiement->SetGlyph(PeriodesMoyennesAffichees ? GlypheMoy("DBFLECHEHAUT", 2) : GlypheMoy("DBFLECHEBAS", 3));
    f.BtnDeploiement->SetHint(TraduireCle(PeriodesMoyennesAffichees ? "EcnAffResultatGroupeclasseMoyennePasDeployerPeriodes"
                                                                    : "EcnAffResultatGroupeclasseMoyenneDeployerPeriodes"));
    f.CmdOptionSousService->SetGlyph(AfficherSousServicesMoyennes ? GlypheMoy("DPGAUCHE", 1) : GlypheMoy("DPDROITE", 0));
    f.CmdOptionSousService->SetHint(TraduireCle(AfficherSousServicesMoyennes ? "EcnAffResultatGroupeClasseMoyenneEnleverSousService"
                                                : etatMoy.Colonnes.RegroupementBulletin ? "EcnAffResultatGroupeClasseMoyenneAffSousServiceBulletin"
                                                                                        : "EcnAffResultatGroupeClasseMoyenneAffSousService"));
    f.CmdOptionSousService->setVisible(!ZentilAffiche);
    f.PanelBtnOption->setVisible(!ZentilAffiche);
}

// The period labels beside the deployed summary: the year of one class with its periods deployed.
void ActualiserLibellesPeriodesMoy(TFicheAffichageResultatGroupeClasseMoyenne& f) {
    const bool deploye = DeploieMoy();
    f.PanelPeriodes[0]->setVisible(deploye);
    f.PanelPeriodes[1]->setVisible(deploye);
    // Four sub-lines are the year and three periods; with two periods there are three, and the
    // third label would stand beside nothing.
    f.PanelPeriodes[2]->setVisible(deploye && sousLignesMoy == 4);
}

void MettreAJourVisibiliteSousLignesMoy() { TableauMoyennesMontrerPeriodes(etatMoy, PeriodesMoyennesAffichees); }

// One class: its period scheme becomes the period choosers'; one group: the scheme its pupils'
// classes share over the chosen period's dates. Before the table is built, so that it reads the
// period the chooser then shows.
void ChoisirGenrePeriodesMoy(const std::vector<uint32_t>& ressources) {
    // With several resources, whose schemes may differ, the period choosers are left as they are.
    if (ressources.size() != 1) return;
    if (ClassesMoy()) {
        ChoisirGenrePeriodes(LireGenreNotationClasse(ressources.front()));
        return;
    }
    const SelectionPeriode choix = AffichagePeriodes.Selection;
    uint8_t genre = 0;
    SurEnregistrement(UniteGroupes(), ressources.front(), [&] { genre = GenrePeriodesGroupe(choix.DateDebut, choix.DateFin); });
    ChoisirGenrePeriodes(genre);
}

// The resource list beside the view: the table follows its selection while it shows (once the
// list's own followers have run).
QMetaObject::Connection suiviListeMoy;

QPointer<QListWidget> listeSuivieMoy;

void SuivreListeMoy() {
    TFicheListeRessources* liste = ClassesMoy() ? FicheListeClasses() : FicheListeGroupes();
    auto* l = liste ? qobject_cast<QListWidget*>(liste->Liste) : nullptr;
    // Each refresh comes through here, so a list already followed must not be connected again: one
    // change of selection would then refresh the table several times. The pointer turns null when
    // the list is destroyed, which lets a new list be connected.
    if (l == listeSuivieMoy && l) return;
    QObject::disconnect(suiviListeMoy);
    listeSuivieMoy = l;
    if (!l) return;
    suiviListeMoy = QObject::connect(l, &QListWidget::itemSelectionChanged, l, [] { ActualiserResultatGroupeClasseMoyenne(); }, Qt::QueuedConnection);
}
void RendreListeMoy() {
    // Forgetting the list as well as the connection matters: otherwise the next docking beside the
    // same list would take it as already followed and never connect.
    QObject::disconnect(suiviListeMoy);
    listeSuivieMoy = nullptr;
}

// The docking: the container's view 1, or the grade-statistics page's table.
TEcranAncre<TFicheAffichageResultatGroupeClasseMoyenne> ecranMoy = [] {
    using F = TFicheAffichageResultatGroupeClasseMoyenne;
    TEcranAncre<F> e(&FicheAffichageResultatGroupeClasseMoyenne, &moyAffiche);
    e.Panneaux = {&F::PanelAffichageResultatGroupeClasseMoyenne};
    e.Masquer = true;
    e.SuivreTailleHote = true;
    e.SurPoser = [](F&, QWidget*, int32_t) {
        // The shared pointers and moyAttache are set before the refresh, which returns at once
        // when the view is not marked as attached.
        EtatTableauMoyennesCourant = &etatMoy;
        EtatTableauResultatsCourant = &etatMoy.Colonnes;
        ConteneurResultatsAffiche = !ZentilAffiche;
        moyAttache = true;
        SuivreListeMoy();
        ActualiserResultatGroupeClasseMoyenne();
    };
    e.SurDetacher = [](F& f) {
        f.PanelAffichageResultatGroupeClasseMoyenne->hide();
        RendreListeMoy();
        // Freed while the shared pointer may still name etatMoy, because the call takes no table.
        // The descriptions go next, since their row and column numbers refer to what was just
        // freed.
        TableauMoyennesLiberer();
        colonnesMoy.clear();
        colonnesResumeMoy.clear();
        lignesMoy.clear();
        moyAttache = false;
        ConteneurResultatsAffiche = false;
        // Cleared only if they still name this table: another view may have put its own there in
        // the meantime, and that one must stay.
        if (EtatTableauMoyennesCourant == &etatMoy) EtatTableauMoyennesCourant = nullptr;
        if (EtatTableauResultatsCourant == &etatMoy.Colonnes) EtatTableauResultatsCourant = nullptr;
    };
    e.SurRedimensionner = [](F&, QWidget*) { DisposerResultatGroupeClasseMoyenne(); };
    return e;
}();

} // namespace

// ---- the form --------------------------------------------------------------------------------

TFicheAffichageResultatGroupeClasseMoyenne::TFicheAffichageResultatGroupeClasseMoyenne(QWidget* owner) : vcl::TForm(owner) {
    // The constructor creates and wires the controls but gives them no position; all bounds come
    // from DisposerResultatGroupeClasseMoyenne, which has to run before the form is usable.
    setObjectName("FicheAffichageResultatGroupeClasseMoyenne");
    const auto panneau = [](QWidget* parent, const char* nom) {
        TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
        p->SetBevelOuter(TBevelCut::bvNone);
        return p;
    };
    PanelAffichageResultatGroupeClasseMoyenne = panneau(this, "PanelAffichageResultatGroupeClasseMoyenne");
    TVyxPanel* principal = PanelAffichageResultatGroupeClasseMoyenne;
    PanelTitre = panneau(principal, "PanelTitre");
    PanelTitreMoyenne = panneau(PanelTitre, "PanelTitreMoyenne");
    PanelTitreMoyenne->SetColor(vcl::clWhite);
    PanelTitreMoyenne->Font().SetStyle(vcl::fsBold);
    PanelTitreMoyenne->SetCaption("");
    BtnDeploiement = vcl::Child<TVyxSpeedButton>(PanelTitreMoyenne, "BtnDeploiement");
    BtnDeploiement->Flat = true;
    BtnDeploiement->OnClick = [this](vcl::TObject*) { BtnDeploiementClick(); };
    PanelOptions = panneau(PanelTitre, "PanelOptions");
    CmdOptionSousService = vcl::Child<TVyxSpeedButton>(PanelOptions, "CmdOptionSousService");
    CmdOptionSousService->OnClick = [this](vcl::TObject*) { CBOptionsClick(); };
    PanelBtnOption = panneau(PanelTitre, "PanelBtnOption");
    BtnParam = vcl::Child<TVyxSpeedButton>(PanelBtnOption, "BtnParam");
    BtnParam->SetGlyph(vcl::LoadResource("AFFPARAM", vcl::TResourceType::Bitmap).isNull() ? GlypheMoy("AFFPARAM", 3) : vcl::LoadResource("AFFPARAM", vcl::TResourceType::Bitmap));
    BtnParam->SetHint(TraduireCle("EcnAffResultatGroupeClasseMoyenneBtnParametre"));
    BtnParam->OnClick = [this](vcl::TObject*) { BtnParamClick(); };

    PanelAffichageMoyenne = panneau(principal, "PanelAffichageMoyenne");
    PanelGrilleNote = panneau(PanelAffichageMoyenne, "PanelGrilleNote");
    ListeEleves = vcl::Child<TVyxSortedStringList>(PanelGrilleNote, "ListeEleves");
    ListeEleves->Liste->SetVyxOptions(TVyxOptions(0));
    ListeEleves->Liste->Font().SetSize(9);
    ListeMoyennes = vcl::Child<TVyxStringList>(PanelGrilleNote, "ListeMoyennes");
    ListeMoyennes->SetVyxOptions(SansSelection);
    ListeMoyennes->Font().SetSize(9);
    ListeMoyennesDesGroupes = vcl::Child<TVyxStringList>(PanelGrilleNote, "ListeMoyennesDesGroupes");
    ListeMoyennesDesGroupes->SetVyxOptions(SansSelection);
    for (TVyxStringList* l : {ListeEleves->Liste, ListeMoyennes, ListeMoyennesDesGroupes}) {
        l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
        l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    }
    const auto libelle = [&](const char* nom, const std::string& texte) {
        TVyxPanel* p = panneau(PanelGrilleNote, nom);
        p->SetCaption(texte);
        p->Font().SetColor(vcl::clRed);
        p->Font().SetStyle(vcl::fsBold);
        p->SetAlignment(vcl::TAlignment::taRightJustify);
        return p;
    };
    PanelMoyenneGroupeClasse = libelle("PanelMoyenneGroupeClasse", TraduireCle("EcnAffResultatGroupeClasseMoyenneDeLaClasse") + " ");
    PanelNoteMediane = libelle("PanelNoteMediane", TraduireCle("EcnAffResultatGroupeClasseMoyenneNoteMediane"));
    PanelNoteHaute = libelle("PanelNoteHaute", TraduireCle("EcnAffResultatGroupeClasseMoyenneNoteHaute"));
    PanelNoteBasse = libelle("PanelNoteBasse", TraduireCle("EcnAffResultatGroupeClasseMoyenneNoteBasse"));
    PanelPeriodes = {libelle("PanelPeriode1", ""), libelle("PanelPeriode2", ""), libelle("PanelPeriode3", "")};
    PanelMoyenneGroupeClasse2 = libelle("PanelMoyenneGroupeClasse2", TraduireCle("EcnAffResultatGroupeClasseMoyenneGroupes"));
    // A child of the pupils' list, so that it lies over the title cell and its position is counted
    // from the list's corner.
    CBTitreEleve = new QComboBox(ListeEleves->Liste);
    CBTitreEleve->setObjectName("CBTitreEleve");
    for (const char* cle : {"TvlAffNoteParNom", "TvlAffNoteParNoNational", "TvlAffNoteParMoyenne"}) CBTitreEleve->addItem(vcl::AnsiToQString(TraduireCle(cle)));
    CBTitreEleve->setCurrentIndex(ChoixTitreMoyennes);
    // This signal comes from the user's choice only; setting the index during a rebuild does not
    // come back here and sort again.
    QObject::connect(CBTitreEleve, qOverload<int>(&QComboBox::activated), this, [this](int i) { CBTitreEleveChange(i); });
    CBTitreEleve->hide();
    PanelMessageJeuNonStandard = panneau(PanelAffichageMoyenne, "PanelMessageJeuNonStandard");
    PanelMessageJeuNonStandard->SetCaption("  " + TraduireCle("EcnAffResultatGroupeClasseMoyenneEleveAsterisque"));
    PanelMessageJeuNonStandard->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelMessageJeuNonStandard->Font().SetColor(vcl::clRed);

    GroupBoxArrondi = panneau(PanelAffichageMoyenne, "GroupBoxArrondi");
    GroupBoxArrondi->SetBevelOuter(TBevelCut::bvLowered);
    LibelleArrondi = vcl::Child<vcl::TLabel>(GroupBoxArrondi, "LibelleArrondi");
    LibelleArrondi->Font().SetStyle(vcl::fsBold);
    LabelArrondirSuperieur = vcl::Child<vcl::TLabel>(GroupBoxArrondi, "LabelArrondirSuperieur");
    LabelArrondirSuperieur->SetCaption(TraduireCle("EcnAffResultatGroupeClasseMoyenneArrondirSuperieur"));
    LabelArrondirPlusProche = vcl::Child<vcl::TLabel>(GroupBoxArrondi, "LabelArrondirPlusProche");
    LabelArrondirPlusProche->SetCaption(TraduireCle("EcnAffResultatGroupeClasseMoyenneArrondirPlusProche"));
    // The order is the stored rounding code: 1 to 3 round up and 4 to 6 to the nearest, each by
    // half a point, a point and a tenth. The captions repeat every three boxes, so box 5 takes
    // caption (5 - 1) % 3 = 1, the point. Moving a name here would change what is saved.
    static const char* const noms[6] = {"CheckBoxArrondiDemiSup",   "CheckBoxArrondiPointSup",   "CheckBoxArrondiDixiemeSup",
                                        "CheckBoxArrondiDemiProche", "CheckBoxArrondiPointProche", "CheckBoxArrondiDixiemeProche"};
    static const char* const cles[3] = {"EcnFicheService1/2", "EcnFicheService1point", "EcnFicheService1/10"};
    for (int k = 1; k <= 6; ++k) {
        vcl::TCheckBox* b = vcl::Child<vcl::TCheckBox>(GroupBoxArrondi, noms[k - 1]);
        b->SetCaption(TraduireCle(cles[(k - 1) % 3]));
        b->Tag = k;
        QObject::connect(b, &QCheckBox::clicked, this, [this, k] { CaseArrondiClick(k); });
        CasesArrondi[size_t(k - 1)] = b;
    }
    ListeEleves->Liste->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x, int y) { ListeElevesMouseDown(b, x, y); };
    ListeEleves->Liste->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) { ListeElevesMouseMove(x, y); };
    ListeEleves->SurTrierColonnes = [](vcl::TObject*, TypeTrisChanges) { TrierMoy(false); };
    // The three lists scroll sideways together, service column under service column: their fixed
    // columns differ (the pupil, his class, rank and general averages; the class's general averages;
    // none), so the first service shown is carried from one to the others, not the column index.
    const auto suivre = [this](TVyxStringList* source) {
        // With 4 fixed columns and column 6 first in view, the pupils' list shows service 2. The
        // summary with 1 fixed column then moves to column 3, and the groups' line with none to
        // column 2.
        const int service = source->LirePremiereColVisible() - source->FixedCols();
        for (TVyxStringList* l : {ListeEleves->Liste, ListeMoyennes, ListeMoyennesDesGroupes})
            if (l != source) l->EcrirePremiereColVisible(l->FixedCols() + service);
    };
    for (TVyxStringList* l : {ListeEleves->Liste, ListeMoyennes, ListeMoyennesDesGroupes})
        l->OnTopLeftChanged = [suivre, l](vcl::TObject*) { suivre(l); };
    LignesAffichees = OctetLignesAffichees(OptionsTableauMoyennesCourantes);
    PanelAffichageResultatGroupeClasseMoyenne->hide();
}

TFicheAffichageResultatGroupeClasseMoyenne::~TFicheAffichageResultatGroupeClasseMoyenne() {
    // A form other than the registered one can be destroyed without taking the registered pointer
    // away.
    if (FicheAffichageResultatGroupeClasseMoyenne == this) FicheAffichageResultatGroupeClasseMoyenne = nullptr;
}

void TFicheAffichageResultatGroupeClasseMoyenne::BtnParamClick() {
    ResultatsEcrans.OuvrirOptionsMatieresAffichees();
    LignesAffichees = OctetLignesAffichees(OptionsTableauMoyennesCourantes);
    BtnParam->SetDown(false);
    // the dialog's own closing refreshes the table; the summary lines follow the options here too
    ActualiserResultatGroupeClasseMoyenne();
}

void TFicheAffichageResultatGroupeClasseMoyenne::CBOptionsClick() {
    AfficherSousServicesMoyennes = !AfficherSousServicesMoyennes;
    ActualiserResultatGroupeClasseMoyenne();
}

void TFicheAffichageResultatGroupeClasseMoyenne::BtnDeploiementClick() {
    PeriodesMoyennesAffichees = !PeriodesMoyennesAffichees;
    // The order counts: the table first marks which period rows show, the rebuild then counts the
    // lines per pupil from it, the labels read that count, and the layout uses the new heights.
    // The averages themselves are not computed again.
    MettreAJourVisibiliteSousLignesMoy();
    ActualiserBoutonsMoy(*this);
    ReconstruireResultatGroupeClasseMoyenne();
    ActualiserLibellesPeriodesMoy(*this);
    DisposerResultatGroupeClasseMoyenne();
}

void TFicheAffichageResultatGroupeClasseMoyenne::CBTitreEleveChange(int index) {
    if (index < 0 || index > 2) return;
    ChoixTitreMoyennes = uint8_t(index);
    // Only the sort by pupils is treated as depending on the title shown; under any other sort the
    // order stays and a redraw is enough.
    if (etatMoy.ColonneTri == kTriNoms) TrierMoy(false);
    ListeEleves->Liste->Invalidate();
}

void TFicheAffichageResultatGroupeClasseMoyenne::ListeElevesMouseDown(vcl::TMouseButton b, int x, int y) {
    if (b == vcl::TMouseButton::mbRight) return;
    TVyxStringList* l = ListeEleves->Liste;
    const TListCoord c = l->CelluleSousSouris(x, y);
    // Clicks on the title rows or below the last line are ignored, so the code after this may
    // index lignesMoy freely.
    const int ligne = c.Y - l->FixedRows();
    if (c.Y < l->FixedRows() || ligne < 0 || size_t(ligne) >= lignesMoy.size()) return;
    l->ViderSelection();
    l->SelectionnerLigne(c.Y);
    if (ZentilAffiche && c.X >= 0) {
        // The click gives the place on screen from 0, while the list wants it from 1 and returns
        // the number of the declared column, also from 1. Place 5 is asked as 6; if that is
        // declared column 8, its description is colonnesMoy[7].
        const int numero = l->LireNumeroColonneAffichee(c.X + 1);
        if (numero >= 1 && size_t(numero) <= colonnesMoy.size() && BasculerChoixSimulationMoy(colonnesMoy[size_t(numero - 1)], ligne)) {
            // the rows and columns stay: the simulated averages, the pupil's and the class's, drawn again
            ConstruireColonnesMoyennesMoy(*this);
            DisposerResultatGroupeClasseMoyenne();
        }
    }
    // With several resources the lines are classes or groups, so there is no pupil to select and
    // no coefficients of his to apply.
    if (etatMoy.Unique) {
        const TLigneTableauMoyennes annee = LireLigneMoy(lignesMoy[size_t(ligne)].Lignes[0]);
        if (annee.Ressource != 0) {
            // This sets the program-wide pupils' selection, which views outside this one can read,
            // and not just the highlight in the list.
            SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{annee.Ressource});
            // the coefficient row: the coefficients that apply to this pupil
            eleveCoefficientsMoy = annee.Ressource;
            // Changes the coefficients held in etatMoy.Colonnes, which the last title row shows at
            // the redraw below. They stay until another pupil is clicked or the table is built
            // again.
            TableauResultatsAppliquerCoefficientsEleve(etatMoy.Colonnes, annee.Ressource, AffichagePeriodes.Selection.Periode);
        }
    }
    l->Invalidate();
}

void TFicheAffichageResultatGroupeClasseMoyenne::ListeElevesMouseMove(int x, int y) {
    if (!ZentilAffiche) return;
    TVyxStringList* l = ListeEleves->Liste;
    const TListCoord c = l->CelluleSousSouris(x, y);
    const ColonneMoy* col = c.X >= 0 && size_t(c.X) < colonnesMoy.size() ? &colonnesMoy[size_t(l->LireNumeroColonneAffichee(c.X + 1) - 1)] : nullptr;
    int curseur = 0;
    if (col && c.Y >= l->FixedRows() && col->Genre == GenreColonneMoy::Service) curseur = 1;
    else if (col && c.Y >= 0 && c.Y < l->FixedRows() && c.X > 0) curseur = 2;
    l->setCursor(curseur == 1 ? Qt::PointingHandCursor : curseur == 2 ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void TFicheAffichageResultatGroupeClasseMoyenne::CaseArrondiClick(int genre) {
    vcl::TCheckBox* b = CasesArrondi[size_t(genre - 1)];
    // a greyed box clicked becomes checked: the six act as one choice that may be empty
    const bool coche = b->checkState() != Qt::Unchecked;
    for (vcl::TCheckBox* autre : CasesArrondi) {
        QSignalBlocker bloque(autre);
        autre->setTristate(false);
        autre->setCheckState(autre == b && coche ? Qt::Checked : Qt::Unchecked);
    }
    ModifierArrondiClassesSelectionnees(coche ? uint8_t(genre) : 0);
}

// ---- the routines ----------------------------------------------------------------------------

bool ModifierArrondiClassesSelectionnees(uint8_t genre) {
    // Tested here as well as on the boxes, because the function is exported and can be called
    // without them. False means that nothing was written.
    if (!AdministrationEcrans.AutoriseArrondiMoyenneGenerale() || !ClassesMoy()) return false;
    const uint32_t periode = PeriodeCouranteMoy();
    ModifierArrondiPeriodeClasses(RessourcesMoy(), periode, genre);
    // Marked after the write and before the refresh, which reads the roundings again to set the
    // boxes.
    FichierBaseDonnees.MarquerBaseModifiee();
    ActualiserResultatGroupeClasseMoyenne();
    return true;
}

void AfficherResultatGroupeClasseMoyenne(QWidget* hote) {
    if (moyAffiche) return;
    ecranMoy.Afficher(hote);
    // The constructor and the undocking both leave the panel hidden, so docking alone would show
    // nothing.
    if (FMoy()) FMoy()->PanelAffichageResultatGroupeClasseMoyenne->show();
}

void MasquerResultatGroupeClasseMoyenne() { ecranMoy.Retirer(); }

bool ResultatGroupeClasseMoyenneAffiche() { return moyAffiche; }

// Null while undocked: the table has been freed then, and etatMoy holds nothing a caller could
// use.
TEtatTableauMoyennes* EtatResultatGroupeClasseMoyenne() { return moyAttache ? &etatMoy : nullptr; }

void ReconstruireResultatGroupeClasseMoyenne() {
    TFicheAffichageResultatGroupeClasseMoyenne* f = FMoy();
    if (!f) return;
    // Rebuilds the lists from the table as it stands, without computing it again. The pupils' list
    // goes first because the two others take their service columns from it. Positions are not
    // touched, so the caller must lay out the panel afterwards.
    ConstruireColonnesElevesMoy(*f);
    ConstruireColonnesMoyennesMoy(*f);
    ConstruireListeMoyennesDesGroupesMoy(*f);
    const bool lignes = !lignesMoy.empty();
    f->CmdOptionSousService->SetEnabled(lignes);
    f->PanelMoyenneGroupeClasse->setVisible(lignes);
    const char* cle = etatMoy.Unique ? (ClassesMoy() ? "EcnAffResultatGroupeClasseMoyenneDeLaClasse" : "EcnAffResultatGroupeClasseMoyenneDuGroupe")
                                     : (ClassesMoy() ? "EcnAffResultatGroupeClasseMoyenneDesClasses" : "EcnAffResultatGroupeClasseMoyenneGroupes");
    f->PanelMoyenneGroupeClasse->SetCaption(TraduireCle(cle) + " ");
    if (f->ListeEleves->NombreTris() > 0) TrierMoy(false);
    f->ListeEleves->Liste->Invalidate();
    f->ListeMoyennes->Invalidate();
}

void ActualiserResultatGroupeClasseMoyenne() {
    TFicheAffichageResultatGroupeClasseMoyenne* f = FMoy();
    if (!moyAffiche || !moyAttache || !f) return;
    // Pointed here again at each refresh, since another view may have made its own table current
    // since the docking.
    EtatTableauMoyennesCourant = &etatMoy;
    EtatTableauResultatsCourant = &etatMoy.Colonnes;
    ConteneurResultatsAffiche = !ZentilAffiche;
    // the groups' page docks the view again beside its own list
    SuivreListeMoy();
    const std::vector<uint32_t> ressources = RessourcesMoy();
    // Set before the columns are built, as it decides whether there is a rank column. A rank has
    // meaning within one class or group only.
    RangMoyennesAffiche = OptionsTableauMoyennesCourantes.AfficherClassement && !ZentilAffiche && ressources.size() == 1;
    etatMoy.Colonnes.SousServices = AfficherSousServicesMoyennes;
    f->LignesAffichees = OctetLignesAffichees(OptionsTableauMoyennesCourantes);
    ChoisirGenrePeriodesMoy(ressources);
    TableauMoyennesConstruire(ressources, false);
    // With no sort on the grade-statistics page, the rebuild skips its call to TrierMoy and the
    // lines keep the order in which they were read.
    f->ListeEleves->SetNombreTris(ZentilAffiche ? 0 : 1);
    if (!ZentilAffiche) f->ListeEleves->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    ActualiserBoutonsMoy(*f);
    // The table has been built even for an empty selection, so nothing of the previous one remains
    // in it. The lines are cleared here because the rebuild that would do it is skipped.
    if (ressources.empty()) {
        f->PanelTitreMoyenne->SetCaption(TraduireCle("EcnAffResultatGroupeclasseMoyenneSelectionnerClasse"));
        f->PanelAffichageMoyenne->hide();
        f->CmdOptionSousService->SetEnabled(false);
        f->BtnParam->SetEnabled(false);
        f->BtnDeploiement->hide();
        lignesMoy.clear();
        if (ZentilAffiche) ActualiserControlesZentil();
        DisposerResultatGroupeClasseMoyenne();
        return;
    }
    f->BtnParam->SetEnabled(true);
    std::string nom;
    const char* cle = nullptr;
    if (ressources.size() == 1 && ClassesMoy()) {
        SurEnregistrement(UniteClasses(), ressources.front(), [&] { nom = ClasseCourante().Nom.Texte(); });
        cle = ZentilAffiche ? "EcnAffResultatGroupeclasseMoyenneSimulationAvecZentils" : "EcnAffResultatGroupeclasseMoyenneElevesDeClasse";
    } else if (ressources.size() == 1) {
        SurEnregistrement(UniteGroupes(), ressources.front(), [&] { nom = LireNomGroupeCourant(); });
        cle = ZentilAffiche ? "EcnAffResultatGroupeclasseMoyenneSimulationZentilsGroupe" : "EcnAffResultatGroupeclasseMoyenneElevesDuGroupe";
    } else {
        cle = ClassesMoy() ? "EcnAffResultatGroupeclasseMoyenneClassesSelect" : "EcnAffResultatGroupeclasseMoyenneGroupesSelect";
    }
    f->PanelTitreMoyenne->SetCaption(TraduireCle(cle) + " " + nom);
    // The rows are about to change, so the old highlight would fall on another pupil.
    f->ListeEleves->Liste->ViderSelection();
    eleveCoefficientsMoy = 0;
    ReconstruireResultatGroupeClasseMoyenne();
    // the period labels of the deployed summary
    const uint32_t classe = PremiereClasseMoy();
    const bool semestres = classe && LireGenreNotationClasse(classe) == 2;
    static const char* const trimestres[] = {"EcnAffResultatGroupeclasseMoyenneTrimestre1", "EcnAffResultatGroupeclasseMoyenneTrimestre2",
                                             "EcnAffResultatGroupeclasseMoyenneTrimestre3"};
    static const char* const sems[] = {"EcnAffResultatGroupeclasseMoyenneSemestre1", "EcnAffResultatGroupeclasseMoyenneSemestre2"};
    for (int k = 1; k <= 3; ++k) {
        std::string t;
        // Semesters leave the third label empty, and groups, which have no first class, leave all
        // three empty.
        if (classe && (!semestres || k <= 2)) {
            t = TraduireCle(semestres ? sems[k - 1] : trimestres[k - 1]);
            if (etatMoy.CoefficientsDifferents) t = "(" + MoyenneEnTexte(etatMoy.CoefficientsPeriodes[size_t(k - 1)], false) + ") " + t;
        }
        f->PanelPeriodes[size_t(k - 1)]->SetCaption(t);
    }
    ActualiserLibellesPeriodesMoy(*f);
    bool jeu = false;
    // The mark counts only at the very start of the label: searching backwards from position 0 can
    // match nowhere else. One marked line is enough to show the message.
    for (const LigneMoy& l : lignesMoy) jeu = jeu || LireLigneMoy(l.Lignes[0]).Libelle.Texte().rfind("* ", 0) == 0;
    f->PanelMessageJeuNonStandard->setVisible(PageConteneurMoy() && jeu);
    ActualiserArrondiMoy(*f);
    // Shown before the layout on purpose: a Qt widget inside a hidden parent reports itself as not
    // visible, and the layout gives room only to controls that are visible.
    f->PanelAffichageMoyenne->setVisible(!lignesMoy.empty());
    if (ZentilAffiche) ActualiserControlesZentil();
    DisposerResultatGroupeClasseMoyenne();
}

void DisposerResultatGroupeClasseMoyenne() {
    TFicheAffichageResultatGroupeClasseMoyenne* f = FMoy();
    QWidget* hote = ecranMoy.Hote();
    if (!moyAffiche || !f || !hote) return;
    // the page that docks the view gives it the width of its width class
    if (DispositionFenetrePrincipale)
        DispositionFenetrePrincipale->ZoneSousVue.Largeur = LargeurResultatGroupeClasseMoyenne(DispositionFenetrePrincipale->ClasseLargeur);
    const int w = hote->width(), h = hote->height();
    f->PanelAffichageResultatGroupeClasseMoyenne->SetBounds(0, 0, w, h);
    f->PanelTitre->SetBounds(0, 0, std::max(0, w - 10), 20);
    const bool une = RessourcesMoy().size() == 1;
    f->PanelOptions->setVisible(une);
    const int options = f->PanelOptions->isVisible() ? 30 : 0, parametre = f->PanelBtnOption->isVisible() ? 26 : 0;
    // With a width of 600 and both buttons shown, the title gets 600 - 10 - 30 - 26 = 534; the
    // option then runs from 534 to 564 and the parameter button from 564 to 590.
    const int titre = std::max(0, w - 10 - options - parametre);
    f->PanelTitreMoyenne->SetBounds(0, 0, titre, 20);
    f->BtnDeploiement->SetBounds(2, 1, 18, 18);
    f->PanelOptions->SetBounds(titre, 0, options, 20);
    f->CmdOptionSousService->SetBounds(std::max(0, options - 27), 0, 25, 20);
    f->PanelBtnOption->SetBounds(titre + options, 0, parametre, 20);
    f->BtnParam->SetBounds(0, 0, 24, 20);

    const int zone = std::max(0, h - 28);
    f->PanelAffichageMoyenne->SetBounds(0, 28, w, zone);
    const bool arrondi = f->GroupBoxArrondi->isVisible(), message = f->PanelMessageJeuNonStandard->isVisible();
    // For a height of 500 the zone is 472. With the message and the rounding box the grid gets 472
    // - 46 - 26 - 6 = 394, the message starts at 397 and the box at 423.
    const int grille = std::max(0, zone - (arrondi ? 46 : 0) - (message ? 26 : 0) - 6);
    f->PanelGrilleNote->SetBounds(0, 0, w, grille);
    int y = grille + 3;
    if (message) {
        f->PanelMessageJeuNonStandard->SetBounds(0, y, w, 20);
        y += 26;
    }
    if (arrondi) {
        f->GroupBoxArrondi->SetBounds(0, y, std::min(w, 700), 40);
        f->LibelleArrondi->SetBounds(4, 2, 690, 16);
        int x = 4;
        const auto place = [&](QWidget* c, int largeur) {
            c->setGeometry(x, 20, largeur, 18);
            x += largeur + 3;
        };
        const auto largeurTexte = [](vcl::TLabel* t) { return QFontMetrics(t->font()).horizontalAdvance(vcl::AnsiToQString(t->Caption())) + 6; };
        place(f->LabelArrondirSuperieur, largeurTexte(f->LabelArrondirSuperieur));
        // left to right 1/10, 1/2, 1 point after each label
        for (int k : {3, 1, 2}) place(f->CasesArrondi[size_t(k - 1)], f->CasesArrondi[size_t(k - 1)]->sizeHint().width());
        x += 5;
        place(f->LabelArrondirPlusProche, largeurTexte(f->LabelArrondirPlusProche));
        for (int k : {6, 4, 5}) place(f->CasesArrondi[size_t(k - 1)], f->CasesArrondi[size_t(k - 1)]->sizeHint().width());
    }

    TVyxStringList* l = f->ListeEleves->Liste;
    const int ligne = kHauteurLigneMoy * sousLignesMoy;
    // One sub-line high with all four summary rows gives 4 x 18 + 4 = 76; deployed over four
    // sub-lines there is one row, and 1 x 72 + 4 is 76 again. A hidden summary takes no room.
    int resumes = f->ListeMoyennes->isVisible() ? NombreLignesResumeMoy() * ligne + 4 : 0;
    const int groupes = f->ListeMoyennesDesGroupes->isVisible() ? kHauteurLigneMoy + 4 : 0;
    const int tri = f->ListeEleves->NombreTris() > 0 ? 20 : 0;
    // Each row has a one-pixel line: 25 pupils, two title rows and the sort bar need 25 x 19 + 2 x
    // 19 + 20 + 3 = 536.
    int hauteur = (ligne + 1) * int(lignesMoy.size()) + (kHauteurLigneMoy + 1) * l->FixedRows() + tri + 3;
    int largeur = l->CalculerLargeurTotale() + 4;
    // When everything does not fit, the pupils' list alone gives way and scrolls. With 394
    // available and a 22-pixel summary it shrinks from 536 to 372, and gets 18 pixels more in
    // width for its scroll bar.
    if (hauteur + resumes + groupes > grille) {
        hauteur = std::max(0, grille - resumes - groupes);
        largeur += 18;
    }
    largeur = std::min(largeur, std::max(0, w - 6));
    f->ListeEleves->SetBounds(0, 0, largeur, hauteur);
    // the summary starts under the general average columns
    int gauche = 0;
    for (const ColonneMoy& c : colonnesMoy) {
        if (c.Genre != GenreColonneMoy::Nom && c.Genre != GenreColonneMoy::Classe && c.Genre != GenreColonneMoy::Rang) break;
        // For one class with ranks: 140 + 1 for the name and 53 + 1 for the rank, so 195. The real
        // widths are read from the list, not the constants.
        gauche += l->LireLargeurColonneNommee(c.Nom) + 1;
    }
    if (!ClassesMoy() || !etatMoy.Unique || !MoyenneGeneraleVisibleMoy()) {
        // no general columns in the summary: it starts under the first service column
        gauche = 0;
        for (const ColonneMoy& c : colonnesMoy) {
            if (c.Genre == GenreColonneMoy::Service) break;
            if (c.Genre == GenreColonneMoy::Generale || c.Genre == GenreColonneMoy::GeneraleServices) {
                // With several classes the pupils' list has a general column that the summary
                // lacks, so its width is added too and the services still line up.
                if (!ClassesMoy() || !etatMoy.Unique) gauche += l->LireLargeurColonneNommee(c.Nom) + 1;
                continue;
            }
            gauche += l->LireLargeurColonneNommee(c.Nom) + 1;
        }
    }
    const int largeurResume = std::max(0, std::min(largeur - gauche, f->ListeMoyennes->CalculerLargeurTotale() + 5));
    f->ListeMoyennes->SetBounds(gauche, hauteur + 2, largeurResume, resumes);
    // a summary cut by the panel grows by its scroll bar, unless the groups line scrolls it
    const int barre = f->ListeMoyennes->horizontalScrollBar()->sizeHint().height();
    // The scroll range is known only once the list has its bounds, hence a first placing and then
    // a second one with the bar's height added.
    if (resumes && f->ListeMoyennes->ScrollBars() != TScrollStyle::ssNone && f->ListeMoyennes->horizontalScrollBar()->maximum() > 0) {
        resumes += barre;
        f->ListeMoyennes->SetBounds(gauche, hauteur + 2, largeurResume, resumes);
    }
    int yl = hauteur + 2;
    f->PanelMoyenneGroupeClasse->SetBounds(0, yl, std::max(0, gauche - 4), kHauteurLigneMoy);
    // Period s stands beside sub-line s of the tall summary row: 18, 36 and 54 pixels below its
    // top.
    for (int s = 1; s < 4; ++s) f->PanelPeriodes[size_t(s - 1)]->SetBounds(0, yl + s * kHauteurLigneMoy, std::max(0, gauche - 4), kHauteurLigneMoy);
    const uint8_t lignesResume = LignesResumeMoy();
    int k = 1;
    for (auto [bit, p] : {std::pair{kLigneNoteMediane, f->PanelNoteMediane}, std::pair{kLigneNoteHaute, f->PanelNoteHaute},
                          std::pair{kLigneNoteBasse, f->PanelNoteBasse}}) {
        const bool on = (lignesResume & bit) != 0 && f->ListeMoyennes->isVisible();
        p->setVisible(on);
        // k moves on only for rows that are shown, so labels and rows keep the same order. With
        // the median off, the highest is at 18 + 2 = 20 pixels and the lowest at 38.
        if (on) p->SetBounds(0, yl + k++ * ligne + 2, std::max(0, gauche - 4), kHauteurLigneMoy);
    }
    // Taken after the scroll bar may have been added to the height, so the groups' line does not
    // cover it.
    yl += resumes + 2;
    int gaucheServices = 0;
    for (const ColonneMoy& c : colonnesMoy) {
        if (c.Genre == GenreColonneMoy::Service) break;
        // This line has service columns only, so it starts after every other column of the pupils'
        // list, general averages included.
        gaucheServices += l->LireLargeurColonneNommee(c.Nom) + 1;
    }
    const int largeurGroupes = std::max(0, largeur - gaucheServices);
    f->ListeMoyennesDesGroupes->SetBounds(gaucheServices, yl, largeurGroupes, groupes);
    if (groupes && f->ListeMoyennesDesGroupes->horizontalScrollBar()->maximum() > 0)
        f->ListeMoyennesDesGroupes->SetBounds(gaucheServices, yl, largeurGroupes, groupes + barre);
    f->PanelMoyenneGroupeClasse2->SetBounds(0, yl, std::max(0, gaucheServices - 4), kHauteurLigneMoy);
    // the title choice sits under the count in the pupils' title cell
    if (f->CBTitreEleve->isVisible()) f->CBTitreEleve->setGeometry(2, kHauteurLigneMoy + 1, kLargeurNomMoy - 4, kHauteurLigneMoy);
}

// Classes outside 1 to 9 take the nearest end: 0 gives 383 and 12 gives 1300.
int LargeurResultatGroupeClasseMoyenne(int classeLargeur) { return kLargeursClassesMoy[std::clamp(classeLargeur, 1, 9) - 1]; }

int NombreLignesResultatGroupeClasseMoyenne() { return int(lignesMoy.size()); }
int SousLignesResultatGroupeClasseMoyenne() { return sousLignesMoy; }

std::string TexteCelluleResultatGroupeClasseMoyenne(const std::string& colonne, int ligne, int sousLigne) {
    const ColonneMoy* c = ColonneNommee(colonnesMoy, colonne);
    // An unknown column, line or sub-line gives an empty text. After this test both the line and
    // the sub-line are valid indexes, so nothing below checks them again.
    if (!c || ligne < 0 || size_t(ligne) >= lignesMoy.size() || sousLigne < 0 || sousLigne >= sousLignesMoy) return {};
    const LigneMoy& lm = lignesMoy[size_t(ligne)];
    const TLigneTableauMoyennes annee = LireLigneMoy(lm.Lignes[0]);
    const uint32_t numero = lm.Lignes[size_t(sousLigne)];
    if (numero == 0) return {};
    const TLigneTableauMoyennes l = LireLigneMoy(numero);
    switch (c->Genre) {
    case GenreColonneMoy::Nom: return sousLigne == 0 ? TitreEleveMoy(annee) : NomPeriodeSousLigneMoy(annee.Classe, sousLigne);
    case GenreColonneMoy::Classe: {
        if (sousLigne != 0) return {};
        std::string nom;
        SurEnregistrement(UniteClasses(), annee.Classe, [&] { nom = ClasseCourante().Nom.Texte(); });
        return nom;
    }
    case GenreColonneMoy::Rang: return sousLigne == 0 ? TexteRangEleve(annee.Rang) : std::string();
    case GenreColonneMoy::Generale:
        if (sousLigne > 0) return NoteMoy(l.Moyenne);
        // When both yearly averages are shown, the first column holds the average of the periods
        // and the second that over the services; otherwise the single column holds the latter.
        // Period lines read the average of their own row.
        return NoteMoy(DeuxGeneralesMoy() ? annee.MoyenneDesPeriodes : annee.Moyenne);
    case GenreColonneMoy::GeneraleServices: return sousLigne == 0 ? NoteMoy(annee.Moyenne) : std::string();
    case GenreColonneMoy::Simulee: return sousLigne == 0 ? NoteMoy(annee.MoyenneZentil) : std::string();
    case GenreColonneMoy::Zentil: return sousLigne == 0 ? NoteMoy(annee.MoyenneTroisieme) : std::string();
    case GenreColonneMoy::Service: return TexteServiceMoy(*c, numero);
    }
    return {};
}

std::string TexteMoyenneResultatGroupeClasseMoyenne(const std::string& colonne, int ligne, int sousLigne) {
    const ColonneMoy* c = ColonneNommee(colonnesResumeMoy, colonne);
    if (!c || ligne < 0 || ligne >= NombreLignesResumeMoy() || sousLigne < 0 || sousLigne >= sousLignesMoy) return {};
    const int genre = ligne == 0 ? 0 : LigneResumeGenre(ligne, LignesResumeMoy());
    const TEtatTableauMoyennes& e = etatMoy;
    const bool annee = DeuxGeneralesMoy();
    switch (c->Genre) {
    case GenreColonneMoy::Generale:
        if (sousLigne > 0) return NoteMoy(e.MoyennesPeriodes[size_t(sousLigne - 1)]);
        if (genre == 0) return NoteMoy(annee ? e.MoyenneDesPeriodes : e.MoyenneGenerale);
        if (annee) return NoteMoy(genre == 1 ? e.MedianePeriodes : genre == 2 ? e.PlusHautePeriodes : e.PlusBassePeriodes);
        return NoteMoy(genre == 1 ? e.Mediane : genre == 2 ? e.PlusHaute : e.PlusBasse);
    case GenreColonneMoy::GeneraleServices:
        if (sousLigne > 0) return {};
        return NoteMoy(genre == 0 ? e.MoyenneGenerale : genre == 1 ? e.Mediane : genre == 2 ? e.PlusHaute : e.PlusBasse);
    case GenreColonneMoy::Simulee: return sousLigne == 0 ? NoteMoy(e.MoyenneZentil) : std::string();
    case GenreColonneMoy::Zentil: return sousLigne == 0 ? NoteMoy(e.MoyenneTroisieme) : std::string();
    case GenreColonneMoy::Service: {
        const TLigneTableauResultats col = LireColonneMoy(c->Numero);
        TNote v = kNoteSansValeur;
        if (sousLigne > 0) v = col.MoyennesPeriodes[sousLigne - 1];
        else if (genre == 0) v = col.MoyenneAnnee;
        else v = genre == 1 ? col.Mediane : genre == 2 ? col.PlusHaute : col.PlusBasse;
        return NoteMoy(v);
    }
    default: return {};
    }
}

std::string TexteCoefficientTitreResultatGroupeClasseMoyenne(const std::string& colonne) {
    const ColonneMoy* c = ColonneNommee(colonnesMoy, colonne);
    // A column that is not a service, or is unknown, has no coefficient and gives an empty text.
    return c && c->Genre == GenreColonneMoy::Service ? CoefficientTitreMoy(*c) : std::string();
}

void InitialiserResultatGroupeClasseMoyenne() {
    // Puts flags and options back to their starting values before the view is registered, so that
    // a docking through the container starts from them.
    moyAffiche = moyAttache = false;
    AfficherSousServicesMoyennes = true;
    PeriodesMoyennesAffichees = false;
    OptionsTableauMoyennesCourantes = {};
    InscrireOptionsCopieResultats(OptionsCopieMoy);
    InscrireVueResultatGroupeClasse(kVueResultatMoyenne, VueEcran(AfficherResultatGroupeClasseMoyenne, MasquerResultatGroupeClasseMoyenne,
                                                                  [](int32_t) { ActualiserResultatGroupeClasseMoyenne(); },
                                                                  DisposerResultatGroupeClasseMoyenne));
}

void FinaliserResultatGroupeClasseMoyenne() {
    InscrireOptionsCopieResultats(nullptr);
    // Undocking runs this view's own cleanup, which frees the table and clears the shared
    // pointers, and must come before the docking helper is finalised.
    ecranMoy.Retirer();
    ecranMoy.Finaliser();
    // The release takes no table and works on the current one, and the undocking may have just
    // cleared that pointer. Naming etatMoy again frees it whether or not the view was docked.
    EtatTableauMoyennesCourant = &etatMoy;
    TableauMoyennesLiberer();
    EtatTableauMoyennesCourant = nullptr;
}

} // namespace tvl
