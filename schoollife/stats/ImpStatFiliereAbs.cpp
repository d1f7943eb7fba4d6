/*
 * Lays out and paints the absenteeism table by stream, with the optional survey form after it.
 * LignesImpStatFiliere builds a flat list of rows through a small helper that pads pages with
 * blank rows, so that blocks stay whole and the headers return at the top of table pages. Several
 * items take two rows: the list holds the item followed by a blank row, and the painting spreads
 * over both. Imprimer refreshes source_, fills lignes_ for the given page size and starts the
 * pass; DessinerCellule then sends each current row to the routine for its kind. The check box's
 * state, ImprimeLeQuestionnaire, affects the rows, the title and the indentation.
 */
#include "schoollife/stats/ImpStatFiliereAbs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <algorithm>

#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/recap/LignesRecapitulatives.h"

namespace tvl {

using namespace vcl;

namespace {

// One stored set holds both the panel's settings and the form's own check box, which is why
// SauverOption writes them together.
constexpr const char* kOptionsImpStatFiliere = "impStatFiliereAbs";
constexpr const char* kQuestionnaireImpStatFiliere = "ImprimeLeQuestionnaire";
constexpr uint8_t kQuatreBordsImpStatFiliere = bcHaut | bcDroite | bcBas | bcGauche;
// A light grey: its three colour components are equal.
constexpr TColor kFondReponseImpStatFiliere = 0x00E2E2E2;
constexpr int kColonnesImpStatFiliere = 4;

const char* const kTitresEnqueteImpStatFiliere[3] = {"EcnImpStatFiliereAbsPourCollege", "EcnImpStatFiliereAbsPourLycee",
                                                      "EcnImpStatFiliereAbsPourProfessionnel"};
const char* const kEnsemblesImpStatFiliere[3] = {"EcnImpStatFiliereAbsEnsembleDesElevesCollege", "EcnImpStatFiliereAbsEnsembleDesElevesLycee",
                                                  "EcnImpStatFiliereAbsEnsembleDesElevesProfessionnel"};
// In the order of the values returned by PuceJaugeImpStatFiliere, since DessinerEnquete uses one
// index for the label and the bullet.
const char* const kTranchesImpStatFiliere[4] = {"EcnImpStatFiliereAbsTranche0A10", "EcnImpStatFiliereAbsTranche11A30",
                                                 "EcnImpStatFiliereAbsTranche31A50", "EcnImpStatFiliereAbsTrancheSup50"};

// The form built last, or null; it is used only to close that form from
// FinaliserImpStatFiliereAbs.
TFicheImpStatFiliereAbs* ouverteImpStatFiliere = nullptr;

// A kind outside 0 to 2 gives an empty text rather than a read past the table.
std::string TexteParGenreImpStatFiliere(const char* const (&cles)[3], int genre) {
    return genre >= 0 && genre < 3 ? TraduireCle(cles[genre]) : std::string();
}

// The rows of one print, with the page routines of the staging table.
class RemplissageImpStatFiliere {
public:
    // The page size must not be zero, as the page routines divide by it; LignesImpStatFiliere
    // turns small values away before building this.
    explicit RemplissageImpStatFiliere(uint32_t parPage) : parPage_(parPage) {}
    std::vector<LigneImpStatFiliereAbs> v;

    // Entete is set to -1 because the zero it starts with would mean the first header row. The
    // returned reference holds only until the next row is added, since the vector may then move
    // its contents: fill the row before calling Blanc or any other routine that appends.
    LigneImpStatFiliereAbs& Nouvelle(int32_t genre) {
        LigneImpStatFiliereAbs& l = v.emplace_back();
        l.Entete = -1;
        l.Genre = genre;
        return l;
    }
    void Blanc() { Nouvelle(kVideImpStatFiliere); }
    void Entetes() {
        // Header rows carry the same Genre as streams and differ only by Entete, so Entete has to
        // be tested first when painting.
        for (int32_t e = 0; e < 4; ++e) Nouvelle(kFiliereImpStatFiliere).Entete = e;
    }
    // The page filled with blank rows; nothing at a page start.
    void CompleterPage() {
        // With 8 rows per page and 10 rows in the list, 2 are used on the current page and 6
        // blanks bring the list to 16.
        const uint32_t reste = uint32_t(v.size() % parPage_);
        if (reste == 0) return;
        for (uint32_t k = reste; k < parPage_; ++k) Blanc();
    }
    void SautDePage(uint32_t n, bool entetes) {
        // Stays on the page when the n rows fit in what is left of it. With 8 rows per page and 6
        // used, a request for 2 stays and a request for 4 adds 2 blanks. At a page start nothing
        // is used, so a request no larger than a page returns here and adds no headers.
        if (parPage_ >= n + uint32_t(v.size() % parPage_)) return;
        CompleterPage();
        if (entetes) Entetes();
    }
    void Question(const std::string& texte1, const std::string& alignement, const std::string& reponse, const std::string& texte4 = {}) {
        LigneImpStatFiliereAbs& l = Nouvelle(kQuestionImpStatFiliere);
        l.Texte1.Affecter(texte1);
        l.Texte2.Affecter(alignement);
        l.Texte3.Affecter(reponse);
        l.Texte4.Affecter(texte4);
    }
    void Section(const std::string& texte) { Nouvelle(kSectionImpStatFiliere).Texte1.Affecter(texte); }

private:
    uint32_t parPage_;
};

} // namespace

// Each limit belongs to the lower bracket and the tests must stay in ascending order: 10 gives 0,
// 10.5 gives 1, 50 gives 2 and 50.1 gives 3.
int PuceJaugeImpStatFiliere(double taux) {
    if (taux <= 10) return 0;
    if (taux <= 30) return 1;
    if (taux <= 50) return 2;
    return 3;
}

std::pair<std::string, std::string> CouperNomImpStatFiliere(const std::string& nom, const std::function<int(const std::string&)>& largeur) {
    // Half the full width is fixed before the loop. If every character measured 10, "Sciences et
    // technologies" would measure 240, so the limit is 120: "et technologies" at 150 is still too
    // wide, "technologies" at 120 is not, and the result is "Sciences et" and "technologies".
    const int moitie = largeur(nom) / 2;
    std::string premiere, reste = nom;
    while (largeur(reste) > moitie) {
        const size_t blanc = reste.find(' ');
        // A name without a blank comes back whole as the second part, with an empty first part,
        // which the caller has to expect.
        if (blanc == std::string::npos) break;
        if (!premiere.empty()) premiere += ' ';
        premiere += reste.substr(0, blanc);
        reste = reste.substr(blanc + 1);
    }
    return {premiere, reste};
}

std::vector<LigneImpStatFiliereAbs> LignesImpStatFiliere(const SourceImpStatFiliere& source, bool enquete, uint32_t parPage) {
    if (parPage < kLignesParPageMinImpStatFiliere) return {};
    RemplissageImpStatFiliere r(parPage);
    r.Entetes();
    for (const auto& f : source.Filieres) {
        // A stream takes two rows but asks for four, so at least two remain after it. The total
        // therefore fits under the last stream, and the next stream never meets an exactly full
        // page, where no headers would be added. With 8 rows, 4 headers and a stream make 6; the
        // next request would need 10, so 2 blanks and 4 headers come first.
        r.SautDePage(4, true);
        LigneImpStatFiliereAbs& l = r.Nouvelle(kFiliereImpStatFiliere);
        l.Texte1.Affecter(f[0]);
        l.Texte2.Affecter(f[1]);
        l.Texte3.Affecter(f[2]);
        l.Texte4.Affecter(f[3]);
        // The stream's cell is painted over this row too, so it must stay blank and directly
        // below.
        r.Blanc();
    }
    // the total covers two rows too: never the last of a page
    r.SautDePage(2, true);
    LigneImpStatFiliereAbs& t = r.Nouvelle(kTotalImpStatFiliere);
    t.Texte1.Affecter(TraduireCle("TvlAffStatFiliereAbsTotal"));
    t.Texte2.Affecter(source.Totaux[0]);
    t.Texte3.Affecter(source.Totaux[1]);
    t.Texte4.Affecter(source.Totaux[2]);
    r.Blanc();
    // The same text goes into each question as a measure only: DessinerEnquete places the answer's
    // box by its width, which puts the boxes in one line whatever the length of the question.
    const std::string alignement = " " + TraduireCle("EcnImpStatFiliereAbsNombreDElevesSignalesALInspectionAcademique");
    if (enquete) {
        r.Blanc();
        r.Blanc();
        // Eight rows: the section, three questions, the blanks between them and the row below the
        // last question, into which its second line runs. The smallest accepted page holds exactly
        // this many.
        r.SautDePage(8, false);
        r.Section(TraduireCle("EcnImpStatFiliereAbsParmiLesElevesDuTableau"));
        r.Blanc();
        r.Question(" " + TraduireCle("EcnImpStatFiliereAbsNombreDElevesSignalesALInspectionAcademique"), alignement, "");
        r.Blanc();
        r.Question(" " + TraduireCle("EcnImpStatFiliereAbsDontDejaSignales"), alignement, "");
        r.Blanc();
        r.Question(" " + TraduireCle("EcnImpStatFiliereAbsNombreDElevesAbsenteistesSuivi"), alignement, "",
                   "   " + TraduireCle("EcnImpStatFiliereAbsConcerteEntreDifferentsIntervenants"));
    }
    r.Blanc();
    r.Blanc();
    if (enquete) {
        // Five rows: the section, a blank, a question, a blank and a question. No headers are
        // asked for, as the streams table is over.
        r.SautDePage(5, false);
        r.Section(TexteParGenreImpStatFiliere(kEnsemblesImpStatFiliere, source.GenreFiliere));
        r.Blanc();
    } else {
        // Without the section and its blank, three rows are left: two questions and the blank
        // between them.
        r.SautDePage(3, false);
    }
    r.Question(enquete ? " " + TraduireCle("EcnImpStatFiliereAbsNombreTotalDJ") : TraduireCle("EcnImpStatFiliereAbsNombreTotalDJDansperiode"),
               alignement, source.TotalDemiJournees);
    r.Blanc();
    if (enquete)
        r.Question(" " + TraduireCle("EcnImpStatFiliereAbsQuelleEstLaProportion"), alignement, source.TexteTaux,
                   "   " + TraduireCle("EcnImpStatFiliereAbsSujetACaution"));
    else
        r.Question(TraduireCle("EcnImpStatFiliereAbsTauxDAbsence"), alignement, source.TexteTaux);
    if (enquete) {
        r.Blanc();
        r.Blanc();
        // The gauge needs the rate as a number to choose its bracket, whereas the question above
        // prints the view's text.
        r.Nouvelle(kJaugeImpStatFiliere).Taux = source.Taux;
    }
    // Without the move the rows would be copied, because a member of a local object is not moved
    // on return by itself.
    return std::move(r.v);
}

// ---- form ------------------------------------------------------------------------------------------

TFicheImpStatFiliereAbs::TFicheImpStatFiliereAbs(std::function<SourceImpStatFiliere()> source, QWidget* owner)
    : TForm(owner), lire_(std::move(source)) {
    setObjectName("FicheImpStatFiliereAbs");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.SansOptionsDeListe = true});
    RelierFicheImpression(this);
    GroupBoxOption = vcl::Child<QGroupBox>(this, "GroupBoxOption").Bounds(0, 0, 440, 46);
    TotaliteEnquete = vcl::Child<QCheckBox>(GroupBoxOption, "TotaliteEnquete").Bounds(10, 18, 420, 18);
    // The toggled signal also fires when the code changes the box, so setChecked in FormShow can
    // lead to a save.
    QObject::connect(TotaliteEnquete, &QCheckBox::toggled, this, [this](bool) { TotaliteEnqueteClick(); });
    // This first reading only serves to fill Erreur when there is no stream; Imprimer reads the
    // source again.
    if (lire_) source_ = lire_();
    if (source_.Filieres.empty()) Erreur = TraduireCle("EcnImpStatAbsenceMotifAucuneRessource");
    ouverteImpStatFiliere = this;
}

TFicheImpStatFiliereAbs::~TFicheImpStatFiliereAbs() {
    // Leaves the pointer alone if a newer form has replaced this one.
    if (ouverteImpStatFiliere == this) ouverteImpStatFiliere = nullptr;
}

void TFicheImpStatFiliereAbs::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    GroupBoxOption->setTitle(AnsiToQString(" " + TraduireCle("EcnImpStatFiliereAbsOption") + " "));
    TotaliteEnquete->setText(AnsiToQString(TraduireCle("EcnImpStatFiliereAbsImprimerEnqueteMinisterielle")));
    p.AjouterControleMiseEnPage(GroupBoxOption);
    OuvrirPanneauImpression(*this, p, 496, 405, TraduireCle("EcnImpStatFiliereAbsTitreFenetre"));
    // The panel must be loaded before the box is set below: a change of the box saves the panel's
    // settings at once, and they would otherwise be written before having been read.
    ChargerPanneauImpression(p, kOptionsImpStatFiliere);
    const TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpStatFiliere);
    // Copied into a local value before setChecked, because the save this may trigger empties the
    // stored set. With no stored set the option is off.
    const bool option = o && o->LireBooleen(kQuestionnaireImpStatFiliere, false);
    TotaliteEnquete->setChecked(option);
    // Set directly as well, since a box already in the wanted state sends no signal.
    ImprimeLeQuestionnaire = option;
}

// Rewrites the whole stored set from the panel and the check box. The set is emptied first, so the
// option has to be added again each time or it would be lost. Without a set to write to, nothing
// is saved.
void TFicheImpStatFiliereAbs::SauverOption() {
    TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpStatFiliere);
    if (!o) return;
    o->Vider();
    QRVCLImprimante1->SauverProprietes(o);
    o->AjouterBooleen(kQuestionnaireImpStatFiliere, ImprimeLeQuestionnaire);
}

// Saves once more on closing, to take in panel settings changed since the box was last toggled.
void TFicheImpStatFiliereAbs::FormClose() { SauverOption(); }

void TFicheImpStatFiliereAbs::TotaliteEnqueteClick() {
    ImprimeLeQuestionnaire = TotaliteEnquete->isChecked();
    SauverOption();
}

void TFicheImpStatFiliereAbs::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpStatFiliereAbsTauxAbsenteisme"));
}

void TFicheImpStatFiliereAbs::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpStatFiliereAbs::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpStatFiliereAbsTauxAbsenteisme");
    // The survey's title covers two title rows. Without the survey there is one, and DessinerTitre
    // leaves it blank.
    p.LignesFixes = ImprimeLeQuestionnaire ? 2 : 1;
    p.LignesParPageMin = kLignesParPageMinImpStatFiliere;
    // The source and the option are both read when the rows are built, so the print follows the
    // view and the check box as they stand then.
    p.Remplir = [this](uint32_t parPage) {
        if (lire_) source_ = lire_();
        // Stops before the pouring: a list built without streams would still contain headers and a
        // total.
        if (source_.Filieres.empty()) return;
        lignes_.Verser(LignesImpStatFiliere(source_, ImprimeLeQuestionnaire, parPage));
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// ---- the page band ---------------------------------------------------------------------------------

void TFicheImpStatFiliereAbs::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    // tenths of a millimetre
    const double largeur = (QRVCLReport1.PageWidth() - QRVCLReport1.LeftMargin() - QRVCLReport1.RightMargin()) * 10;
    // The unit follows the font: 95 tenths of a millimetre at size 8, which makes the 17 units of
    // the table 161.5 mm wide.
    double u = QRVCLReport1.Font.Size() * 95.0 / 8;
    // Larger fonts are held to the printable width. At size 10 the unit is 118.75 and the table
    // would need about 2019; with 1900 available the unit drops to about 111.8.
    if (17 * u > largeur) u = largeur / 17;
    // These parts add up to the 17 used above; changing one means changing that number as well.
    const double parts[kColonnesImpStatFiliere] = {7, 2, 4, 4};
    for (int c = 0; c < kColonnesImpStatFiliere; ++c)
        bande->AjouterColonne(0, 255, parts[c] * u, [this, c](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& cv, TRect& rect) {
            DessinerCellule(c, b, ligne, etat, cv, rect);
        });
}

bool TFicheImpStatFiliereAbs::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// Called for the first column only. The text is written once, from the first title row, over all
// four columns and both title rows.
void TFicheImpStatFiliereAbs::DessinerTitre(TQRVCLBande& b, int32_t ligne, TCanvas& c, const TRect& rect) {
    if (ligne != 0 || !ImprimeLeQuestionnaire) return;
    TRect r = rect;
    b.CalculerPositionColonnes(r, 1, kColonnesImpStatFiliere);
    b.CalculerPositionLignes(r, 0, 1);
    c.Font.SetSize(QRVCLReport1.Font.Size() + 1);
    b.DefinirPoliceCellule(c, clBlack, TFontStyles(fsBold | fsUnderline));
    b.EcrireTexteCellule(c, r, TexteParGenreImpStatFiliere(kTitresEnqueteImpStatFiliere, source_.GenreFiliere), DT_CENTER | DT_TOP, false, "");
    // The canvas is shared with the other cells, so the size raised for the title is put back.
    c.Font.SetSize(QRVCLReport1.Font.Size());
}

// Paints one cell of the four header rows: row 0 carries the period and the counting mode, row 1
// is a gap, and rows 2 and 3 form the two-level heading, in which some cells cover their
// neighbours.
void TFicheImpStatFiliereAbs::DessinerEntete(int colonne, const LigneImpStatFiliereAbs& l, TQRVCLBande& b, int32_t ligne, TCanvas& c,
                                             const TRect& rect) {
    TRect r = rect;
    if (l.Entete == 0) {
        if (colonne != 0) return;
        b.CalculerPositionColonnes(r, 1, kColonnesImpStatFiliere);
        b.RemplirFondCellule(c, r, clWhite, true);
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, r, source_.Periode, DT_LEFT | DT_VCENTER, false, "");
        // The counting mode shares the line only if both texts, two spaces and a small margin fit
        // in the width; otherwise it is left out and the period stands alone.
        if (c.TextWidth(source_.Periode + "  " + source_.Comptage) + 2 * c.TextWidth("i") <= r.Right - r.Left)
            b.EcrireTexteCellule(c, r, source_.Comptage, DT_RIGHT | DT_VCENTER, false, "");
        return;
    }
    if (l.Entete == 1) return;
    std::string texte;
    bool deuxRangees = false;
    if (l.Entete == 2) {
        if (colonne == 0 || colonne == 1) {
            texte = TraduireCle(colonne == 0 ? "TvlAffStatFiliereAbsFiliere" : "TvlAffStatFiliereAbsEffectif");
            deuxRangees = true;
            b.CalculerPositionLignes(r, ligne, ligne + 1);
        } else if (colonne == 2) {
            texte = TraduireCle("TvlAffStatFiliereAbsNbElevesAbsents");
            // Numbers 3 and 4, starting from 1, are the two bracket columns. The last column
            // therefore paints nothing on this row, or it would cover half of the heading.
            b.CalculerPositionColonnes(r, 3, 4);
        } else {
            return;
        }
    } else {
        // The first two columns are already covered by the cells coming down from the row above.
        if (colonne < 2) return;
        texte = TraduireCle(colonne == 2 ? "TvlAffStatFiliereAbsDe4A10DJ" : "TvlAffStatFiliereAbsSupA10DJ");
    }
    b.RemplirFondCellule(c, r, clSilver, true);
    b.DefinirPoliceCellule(c, clBlack, fsBold);
    // The text is shifted in a copy, so that the frame still follows the full cell.
    TRect t = r;
    uint16_t format = DT_CENTER | DT_VCENTER;
    if (deuxRangees) {
        // the text's top a quarter of the cell down
        t.Top += (r.Bottom - r.Top) / 4;
        format = DT_CENTER | DT_TOP;
    }
    b.EcrireTexteCellule(c, t, texte, format, true, ".");
    TQRVCLBande::TracerBordsCellule(c, r, kQuatreBordsImpStatFiliere, clBlack);
}

// Paints a survey row in one go across the whole width, from the first column. The row's height h
// is the unit for indents, bullets and boxes, so the drawing keeps its proportions when the rows
// change height.
void TFicheImpStatFiliereAbs::DessinerEnquete(const LigneImpStatFiliereAbs& l, TQRVCLBande& b, TCanvas& c, const TRect& rect) {
    TRect r = rect;
    b.CalculerPositionColonnes(r, 1, kColonnesImpStatFiliere);
    const int h = r.Bottom - r.Top;
    b.RemplirFondCellule(c, r, clWhite, true);
    if (l.Genre == kSectionImpStatFiliere) {
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, r, l.Texte1.Texte(), DT_LEFT | DT_VCENTER, false, "");
        return;
    }
    if (l.Genre == kJaugeImpStatFiliere) {
        b.DefinirPoliceCellule(c, clBlack, 0);
        const int pleine = PuceJaugeImpStatFiliere(l.Taux);
        // The first bullet stands 4 heights in and each step adds 6: one for the bullet, five for
        // its label. With rows 20 high the bullets start at 80, 200, 320 and 440 from the left
        // edge.
        int x = r.Left + 4 * h;
        for (int k = 0; k < 4; ++k) {
            // a bullet: a black disc when filled, a ring when empty
            const TRect puce = Rect(x + h / 5, r.Top + h / 5, x + h - h / 5, r.Bottom - h / 5);
            c.Pen.Color = clBlack;
            c.Brush.Style = TBrushStyle::bsSolid;
            c.Brush.Color = k == pleine ? clBlack : clWhite;
            c.Ellipse(puce);
            const int etiquette = x + h;
            TRect e = Rect(etiquette, r.Top, r.Right, r.Bottom);
            b.EcrireTexteCellule(c, e, TraduireCle(kTranchesImpStatFiliere[k]), DT_LEFT | DT_VCENTER, false, "");
            x = etiquette + 5 * h;
        }
        return;
    }
    // a question: its text, a second line under it, the answer's box aligned on the alignment text
    b.DefinirPoliceCellule(c, clBlack, 0);
    // Without the survey the same routine prints the two closing questions, flush with the table's
    // left edge.
    const int retrait = ImprimeLeQuestionnaire ? 3 * h : 0;
    TRect t = r;
    t.Left += retrait;
    b.EcrireTexteCellule(c, t, l.Texte1.Texte(), DT_LEFT | DT_VCENTER, false, "");
    if (!l.Texte4.Texte().empty()) {
        TRect s = t;
        // Moves the second line down by four fifths of a row, 16 for a height of 20, so it runs
        // into the row below. That row is a blank one, which DessinerCellule skips without
        // filling, so the text remains.
        s.Top += 4 * h / 5;
        s.Bottom += 4 * h / 5;
        b.EcrireTexteCellule(c, s, l.Texte4.Texte(), DT_LEFT | DT_VCENTER, false, "");
    }
    const int alignement = c.TextWidth(l.Texte2.Texte());
    // The 10 heights are the indent of 3, the gap of 3 and the box of 4. With a height of 20 and
    // an alignment text of 300, the box runs from 420 to 500 and needs a row wider than 500; in a
    // narrower one the box and its answer are left out.
    if (alignement + 10 * h >= r.Right - r.Left) return;
    const int gauche = t.Left + alignement + 3 * h;
    const TRect boite = Rect(gauche, r.Top, gauche + 4 * h, r.Bottom);
    b.RemplirFondCellule(c, boite, kFondReponseImpStatFiliere, true);
    b.EcrireTexteCellule(c, boite, l.Texte3.Texte(), DT_CENTER | DT_VCENTER, false, "");
    TQRVCLBande::TracerBordsCellule(c, boite, kQuatreBordsImpStatFiliere, clBlack);
}

void TFicheImpStatFiliereAbs::DessinerCellule(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    if (etat.LigneTitre) {
        if (colonne == 0) DessinerTitre(b, ligne, c, rect);
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpStatFiliereAbs& l = lignes_.Courante();
    if (l.Genre == kVideImpStatFiliere) return;
    // Must come before the tests on Genre, because a header row would otherwise be painted as a
    // stream.
    if (l.Entete >= 0) {
        DessinerEntete(colonne, l, b, ligne, c, rect);
        return;
    }
    // These rows ignore the column grid: the first column paints the full width and the others
    // must leave it untouched.
    if (l.Genre == kQuestionImpStatFiliere || l.Genre == kSectionImpStatFiliere || l.Genre == kJaugeImpStatFiliere) {
        if (colonne == 0) DessinerEnquete(l, b, c, rect);
        return;
    }
    // a stream or the total, over its row and the blank one below
    TRect r = rect;
    // Relies on the blank row that LignesImpStatFiliere adds after each stream and after the
    // total, and on its page breaks keeping the pair on one page.
    b.CalculerPositionLignes(r, ligne, ligne + 1);
    const bool total = l.Genre == kTotalImpStatFiliere;
    const TColor fond = total ? kFondTotalRecap : (colonne == 0 ? clSilver : clWhite);
    b.RemplirFondCellule(c, r, fond, true);
    b.DefinirPoliceCellule(c, clBlack, total ? fsBold : 0);
    const std::string texte = colonne == 0 ? l.Texte1.Texte() : colonne == 1 ? l.Texte2.Texte() : colonne == 2 ? l.Texte3.Texte() : l.Texte4.Texte();
    const int hauteur = r.Bottom - r.Top, marge = 2 * c.TextWidth("i");
    TRect t = r;
    // Only the name in the first column is split, and only when it and its margin exceed the cell.
    // The widths depend on the font chosen just above, so the measuring has to follow that call.
    if (colonne == 0 && c.TextWidth(texte) + marge > r.Right - r.Left) {
        const auto [premiere, seconde] = CouperNomImpStatFiliere(texte, [&c](const std::string& s) { return c.TextWidth(s); });
        const int ht = c.TextHeight("T");
        // The first part is empty when the name has no blank near its front to split at; the name
        // then stands on the second line alone.
        if (!premiere.empty()) b.EcrireTexteCellule(c, t, premiere, DT_CENTER | DT_TOP, true, ".");
        t.Top += ht;
        b.EcrireTexteCellule(c, t, seconde, DT_CENTER | DT_TOP, true, ".");
    } else {
        // A single line starts a third of the way down the two-row cell, for instance 13 down in a
        // cell 40 high.
        t.Top += hauteur / 3;
        b.EcrireTexteCellule(c, t, texte, DT_CENTER | DT_TOP, true, ".");
    }
    TQRVCLBande::TracerBordsCellule(c, r, kQuatreBordsImpStatFiliere, clBlack);
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpStatFiliereAbs() {
    // the print command asks the streams' absenteeism while it is the host's view
    RegistreCoquille().AjouterRepondeurImpression("ImpStatFiliereAbs", LancerImpStatFiliereAbs);
}

// Closes the registered form, if there is one, and leaves it to the destructor to clear the
// pointer.
void FinaliserImpStatFiliereAbs() {
    if (ouverteImpStatFiliere) ouverteImpStatFiliere->Close();
}

} // namespace tvl
