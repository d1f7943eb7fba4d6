/*
 * Prints the exemption rows as a table, drawn from a source handed over when the form opens. A
 * print or preview asks the report for its lines per page, and the rows at the chosen positions
 * are then copied into a line table, with title lines inserted at each page start. The report
 * afterwards reads that table line by line and draws every cell according to the line's kind. The
 * source, the line table and the list of printed columns are the state these steps share. The
 * band's columns must be defined before a cell is drawn, because drawing maps a band column back
 * to a text field.
 */
#include "schoollife/exemption/ImpListeDispense.h"

#include <algorithm>
#include <utility>

#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/exemption/LignesDispense.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsImpListeDispense = "impListeDispence";
constexpr const char* kGenreTitreImpListeDispense = "TITRE";
// Drawing compares these tags with the text read back from Genre, a ShortString<10>, so a new tag
// has to fit in ten characters; this one takes nine.
constexpr const char* kGenreTitresColonnesImpListeDispense = "TITRECOL1";
constexpr const char* kGenreLigneImpListeDispense = "LIGNE";
constexpr uint8_t kQuatreBordsImpListeDispense = 15;
// The heading, a blank line, the column titles and a blank line.
constexpr uint32_t kLignesTitresImpListeDispense = 4;

// Set by the constructor and cleared by the destructor, so that FinaliserImpListeDispense can
// close a form that is still open.
TFicheImpListeDispense* OuverteImpListeDispense = nullptr;

// The order is that of the column numbers 1 to 6; AjouterLigne and DessinerCellule index their
// fields the same way, so the three must change together.
std::array<std::string, 6> TextesLigneDispense(const LigneDispense& l) {
    return {l.NomEleve, l.Classe, l.Matiere, l.Dates, l.Commentaire, l.Heures};
}

} // namespace

bool ColonneClasseImpListeDispense(const SourceImpListeDispense& s) { return s.Groupes || s.Toutes; }

std::array<double, 6> LargeursImpListeDispense(double W, bool avecClasse) {
    // Without the class, its 0.10 goes to the comment, so the hours keep 0.08 of W either way. For
    // W = 1900 with the class: 351.5, 190, 342, 408.5 and 456 add up to 1748, leaving 152 for the
    // hours.
    std::array<double, 6> l = {0.185 * W, avecClasse ? 0.10 * W : 0, 0.18 * W, 0.215 * W, (avecClasse ? 0.24 : 0.34) * W, 0};
    // the hours take what the others leave, so that the columns meet the right margin exactly
    l[5] = W - (l[0] + l[1] + l[2] + l[3] + l[4]);
    return l;
}

std::string EnteteImpListeDispense(const SourceImpListeDispense& s, bool selection) {
    // An empty heading does not remove the title line: AjouterTitres still adds it with the
    // period.
    if (selection) return s.Toutes ? TraduireCle("EcnImpListeDispenseDispensesSelectionnees") : std::string();
    if (!s.Toutes) return s.Nom;
    return TraduireCle(s.Groupes ? "EcnImpListeDispenseDispensesToutesLesGroupes" : "EcnImpListeDispenseDispensesToutesLesClasses");
}

// ---- form ------------------------------------------------------------------------------------------

TFicheImpListeDispense::TFicheImpListeDispense(SourceImpListeDispense source, QWidget* owner)
    : TForm(owner), source_(std::move(source)) {
    setObjectName("FicheImpListeDispense");
    ReglagesPanneauImpression r;
    r.Ressources = true;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, r);
    RelierFicheImpression(this);
    OuverteImpListeDispense = this;
}

TFicheImpListeDispense::~TFicheImpListeDispense() {
    // A form created later has replaced the pointer; destroying the older one must not clear it.
    if (OuverteImpListeDispense == this) OuverteImpListeDispense = nullptr;
}

void TFicheImpListeDispense::RessourcesParDefaut() {
    // With no row selected, the selection choice is unticked and disabled and the whole list
    // ticked; otherwise the panel's choice is left as it stands.
    if (!source_.Selection.empty()) return;
    TQRVCLImprimante& p = *QRVCLImprimante1;
    p.CocherRessourceSelection(false);
    p.ActiverRessourceSelection(false);
    p.CocherRessourceTout(true);
}

void TFicheImpListeDispense::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    p.SetRessourcesAffichage(true);
    p.AfficherRessourceExtraction(false);
    // the panel built first: building it puts its defaults back, over settings loaded before
    OuvrirPanneauImpression(*this, p, 496, 400, TraduireCle("EcnImpListeDispenseImpressionListeDispense"));
    ChargerPanneauImpression(p, kOptionsImpListeDispense);
    // Comes after the loading, since restored settings may tick the selection when this source has
    // none.
    RessourcesParDefaut();
}

void TFicheImpListeDispense::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpListeDispense); }

void TFicheImpListeDispense::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnAffDispenseEleveGrilleAbs"));
    RessourcesParDefaut();
}

void TFicheImpListeDispense::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpListeDispense::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnAffDispenseEleveGrilleAbs");
    // the titles are lines of their own: the report's title row stays empty
    p.LignesFixes = 1;
    // The lambda holds a reference to the local p, so it may run only while this call lasts.
    p.Remplir = [this, &p](uint32_t parPage) {
        // a page that holds the titles and no row would repeat them on every page and leave the
        // rows without any: refused as a page without room, nothing filled
        if (parPage < kLignesTitresImpListeDispense + 1) {
            // The table stays empty here, so the message for an empty document is swapped for the
            // one about lack of room. Five lines a page is the least accepted: four of titles and
            // one row.
            p.CleDocumentVide = p.CleEspaceInsuffisant;
            return;
        }
        ConstruireLignes(parPage);
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// ---- the lines -------------------------------------------------------------------------------------

void TFicheImpListeDispense::AjouterLigne(const char* genre, const std::array<std::string, 6>& t) {
    LigneImpListeDispense& l = lignes_.Nouvelle();
    l.Genre.Affecter(genre);
    ShortString<50>* champs[] = {&l.Eleve, &l.Classe, &l.Matiere, &l.Dates, &l.Commentaire, &l.Heures};
    for (size_t i = 0; i < t.size(); ++i) champs[i]->Affecter(t[i]);
    lignes_.Ajouter();
}

// Adds exactly kLignesTitresImpListeDispense lines; Imprimer's minimum page size relies on that
// count.
void TFicheImpListeDispense::AjouterTitres(bool suite) {
    const bool selection = RessourceCochee(*QRVCLImprimante1) == TRessourceImpression::Selection;
    std::string entete = EnteteImpListeDispense(source_, selection);
    if (suite) entete += " " + TraduireCle("EcnImpListeDispenseSuite");
    AjouterLigne(kGenreTitreImpListeDispense, {entete, "", "", "", "", TraduireCle("TvlConstPeriode") + " : " + source_.Periode});
    AjouterLigne("", {});
    AjouterLigne(kGenreTitresColonnesImpListeDispense,
                 {TraduireCle("EcnAffListeRecapDispenseEleve"), TraduireCle("EcnAffListeRecapDispenseClasse"),
                  TraduireCle("EcnAffListeRecapDispenseMatiere"), TraduireCle("EcnAffListeRecapDispenseDate"),
                  TraduireCle("EcnAffListeRecapDispenseCommentaire"), TraduireCle("EcnAffListeRecapDispenseHeures")});
    // This blank line is the second row of height over which DessinerCellule extends the column
    // titles.
    AjouterLigne("", {});
}

void TFicheImpListeDispense::ConstruireLignes(uint32_t parPage) {
    if (!lignes_.Existe()) return;
    std::vector<uint32_t> positions;
    if (RessourceCochee(*QRVCLImprimante1) == TRessourceImpression::Selection) {
        positions = source_.Selection;
    } else {
        // Positions start at 1, not 0.
        for (uint32_t p = 1; p <= LignesDispenseNombre(); ++p) positions.push_back(p);
    }
    // Leaves before the titles, so that a list without rows gives an empty table rather than a
    // page of headings.
    if (positions.empty()) return;
    AjouterTitres(false);
    for (const uint32_t p : positions) {
        const std::optional<LigneDispense> l = LigneDispenseALaPosition(p);
        // Skipped before the page test, so a position without a row never starts a new page.
        if (!l) continue;
        // a full page: the titles start the next one
        if (parPage != 0 && lignes_.Nombre() % parPage == 0) AjouterTitres(true);
        AjouterLigne(kGenreLigneImpListeDispense, TextesLigneDispense(*l));
    }
}

// ---- the page band -----------------------------------------------------------------------------

void TFicheImpListeDispense::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    const bool avecClasse = ColonneClasseImpListeDispense(source_);
    // the printable width, in the band's tenths of millimetre
    const double W = (QRVCLReport1.PageWidth() - QRVCLReport1.LeftMargin() - QRVCLReport1.RightMargin()) * 10;
    const std::array<double, 6> largeurs = LargeursImpListeDispense(W, avecClasse);
    colonnes_.clear();
    for (int k = 1; k <= int(largeurs.size()); ++k) {
        if (k == kColonneDispenseClasse && !avecClasse) continue;
        // Without the class, colonnes_ is 1, 3, 4, 5, 6: band column 2 prints column 3, the
        // subject.
        colonnes_.push_back(k);
        const int rang = int(colonnes_.size());
        // The drawing function captures the band rank, not k, and this form, which must outlive
        // the band's use of it.
        bande->AjouterColonne(0, 255, largeurs[size_t(k - 1)],
                              [this, rang](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                  DessinerCellule(b, rang, ligne, etat, c, rect);
                              });
    }
}

bool TFicheImpListeDispense::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpListeDispense::DessinerCellule(TQRVCLBande& b, int rang, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    if (etat.LigneTitre || !etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpListeDispense& l = lignes_.Courante();
    const std::string genre = l.Genre.Texte();
    const int dernier = int(colonnes_.size());
    if (genre == kGenreTitreImpListeDispense) {
        // The first column draws the whole title line across the full width; the others would
        // paint over it.
        if (rang != 1) return;
        // the period at the right end, the heading over what it leaves: held to the first two
        // columns, a continued heading would lose its end
        TRect periode = rect;
        b.CalculerPositionColonnes(periode, 1, dernier);
        TRect entete = periode;
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        // The period gets its text width plus a margin of three "i", but never starts left of the
        // row, however long it is.
        periode.Left = std::max(periode.Left, periode.Right - c.TextWidth(l.Heures.Texte()) - 3 * c.TextWidth("i"));
        entete.Right = periode.Left;
        b.DessinerCellule(c, entete, l.Eleve.Texte(), DT_LEFT | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        b.DessinerCellule(c, periode, l.Heures.Texte(), DT_RIGHT | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        return;
    }
    // Nothing is drawn on a blank line, which also keeps the column titles extended over it
    // intact.
    if (genre.empty()) return;
    const ShortString<50>* textes[] = {&l.Eleve, &l.Classe, &l.Matiere, &l.Dates, &l.Commentaire, &l.Heures};
    const int colonne = colonnes_[size_t(rang - 1)];
    const std::string texte = textes[colonne - 1]->Texte();
    if (genre == kGenreTitresColonnesImpListeDispense) {
        // over its own row and the blank row below, unless the page ends first
        TRect r = rect;
        // On the last line of a page there is no row below to cover, so the title keeps to its
        // own.
        b.CalculerPositionLignes(r, ligne, etat.DerniereLignePage ? ligne : ligne + 1);
        // the narrow hours title wraps rather than losing its end (a wrapped text is not centred
        // in height: only when it does not fit)
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        // Measured with the bold font set just above, as the title is drawn in bold.
        const bool plie = colonne == kColonneDispenseHeures && c.TextWidth(texte) + 2 * c.TextWidth("i") > r.Width();
        b.DessinerCellule(c, r, texte, plie ? DT_CENTER | DT_WORDBREAK : DT_CENTER | DT_VCENTER, kQuatreBordsImpListeDispense,
                          clSilver, fsBold, clBlack, !plie);
    } else if (genre == kGenreLigneImpListeDispense) {
        b.DessinerCellule(c, rect, texte, DT_LEFT | DT_TOP, kQuatreBordsImpListeDispense, clWhite, 0, clBlack, true);
    }
}

// ---- entry points ----------------------------------------------------------------------------------

void FinaliserImpListeDispense() {
    if (OuverteImpListeDispense) OuverteImpListeDispense->Close();
}

} // namespace tvl
