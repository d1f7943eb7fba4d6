/*
 * Turns a request from the list screen into a printed or previewed table, through a modal form
 * that pairs a settings panel with a report. A print run fills the work table lignes_ from the
 * request's callback. The report then defines its columns, moves through the rows with
 * QRVCLReport1Lire and has Dessiner paint one cell at a time. One column number ties the enum, the
 * table of weights and titles, and the drawing switch together. InitialiserImpNotesListeDesDevoirs
 * must have run before a colour printout can show the padlock.
 */
#include "marks/devoirs/ImpNotesListeDesDevoirs.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsImpNotesListeDesDevoirs = "impNotesListeDesDevoirs";
constexpr TColor kGrisImpListeDevoirs = TColor(0xE1E1E1);    // RGB 225, 225, 225
// TColor keeps red in its low byte: FF is the red, 80 the green and 00 the blue. Written in web
// order, as 0xFF8000, the same orange would come out blue.
constexpr TColor kOrangeImpListeDevoirs = TColor(0x0080FF);  // RGB 255, 128, 0
constexpr uint8_t kBordsImpListeDevoirs = bcGauche | bcBas | bcDroite | bcHaut;

// These values index kColonnesImpListeDevoirs and also set the left-to-right order on paper. A new
// column goes before cNombreColonnes, with an entry at the same place in the table and a case in
// Dessiner.
enum ColonneImpListeDevoirs {
    cProfesseur, cClasse, cMatiere, cSousMatiere, cDate, cPeriode1, cPeriode2, cFacultatif, cCommentaire, cMoyenne, cHaute,
    cBasse, cMediane, cCoefficient, cEtat, cDateCreation, cImporte, cNombreColonnes
};
struct DefinitionColonneImpListeDevoirs {
    // A share of the width rather than a measure: only its ratio to the sum of the printed columns
    // counts.
    double Poids;
    const char* Titre;  // a key, or the title itself when it is a sign
    bool Cle;
};
constexpr DefinitionColonneImpListeDevoirs kColonnesImpListeDevoirs[cNombreColonnes] = {
    {140, "TvlConstProfesseur", true},       {100, "TvlConstClasse", true},
    {120, "TvlConstMatiere", true},          {70, "EcnLstDevoirSousMatiere", true},
    {70, "TvlConstDate", true},              {30, "EcnLstDevoirP1", true},
    {30, "EcnLstDevoirP2", true},            {50, "EcnImpNotesListeDesDevoirsFac", true},
    {80, "EcnLstDevoirCommentaire", true},   {50, "EcnLstDevoirMoy", true},
    {50, "+", false},                        {50, "-", false},
    {50, "EcnLstDevoirMedianes", true},      {30, "EcnLstDevoirCoeff", true},
    {30, "EcnLstDevoirEtat", true},          {100, "EcnLstDevoirDevoirDateCreation", true},
    {50, "EcnLstDevoirDevoirImporte", true},
};

// The form built last, kept so that FinaliserImpNotesListeDesDevoirs can close it. It does not own
// the form.
TFicheImpNotesListeDesDevoirs* OuverteImpNotesListeDesDevoirs = nullptr;

// The index is not checked, so it must lie between 0 and cNombreColonnes - 1. Keys are translated
// at each call, while the "+" and "-" signs go out as they are.
std::string TitreColonneImpListeDevoirs(int colonne) {
    const auto& d = kColonnesImpListeDevoirs[colonne];
    return d.Cle ? TraduireCle(d.Titre) : d.Titre;
}

// The printed columns: the teacher's, or the imported one, never both.
std::vector<int> ColonnesImprimeesImpListeDevoirs(bool importe) {
    // Of the 17 columns 16 remain either way. With importe false the teacher comes first and
    // cImporte is dropped; with importe true the class comes first and cImporte closes the row.
    std::vector<int> v;
    for (int c = 0; c < cNombreColonnes; ++c)
        if ((c != cProfesseur || !importe) && (c != cImporte || importe)) v.push_back(c);
    return v;
}

// Can still return a null image for a name other than CHECK, so the caller has to test it before
// drawing.
QImage ImageImpListeDevoirs(const char* nom) {
    QImage image = LoadResource(nom, TResourceType::Bitmap);
    // the tick belongs to a later layer's module: a printout without it draws its own
    if (image.isNull() && std::string_view(nom) == "CHECK") image = DessinerImageCoche(QColor(0, 150, 0), 16);
    return image;
}

} // namespace

TFicheImpNotesListeDesDevoirs::TFicheImpNotesListeDesDevoirs(DemandeImpListeDevoirs demande, QWidget* owner)
    : TForm(owner), demande_(std::move(demande)) {
    setObjectName("FicheImpNotesListeDesDevoirs");
    SetBorderStyle(TFormBorderStyle::bsSingle);
    Position = TPosition::poScreenCenter;
    QRVCLReport1.LignesFixes = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    RelierFicheImpression(this);
    OuverteImpNotesListeDesDevoirs = this;
}

TFicheImpNotesListeDesDevoirs::~TFicheImpNotesListeDesDevoirs() {
    // A newer form may have taken the pointer over, and destroying the older one must not erase
    // it.
    if (OuverteImpNotesListeDesDevoirs == this) OuverteImpNotesListeDesDevoirs = nullptr;
}

void TFicheImpNotesListeDesDevoirs::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 498, 400, TraduireCle("EcnImpNotesListeDesDevoirsTitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsImpNotesListeDesDevoirs);
    QRVCLImprimante1->SetA_Titre(TraduireCle("EcnImpNotesListeDesDevoirsListeDesDevoirs"));
    // The order of Nombres is fixed by the request: 0 for the selection, 1 for the rows of the
    // list, 2 for every test.
    QRVCLImprimante1->DefinirNombreSelection(int32_t(demande_.Nombres[0]), true);
    QRVCLImprimante1->DefinirNombreExtraction(int32_t(demande_.Nombres[1]), true);
    QRVCLImprimante1->DefinirNombreTout(int32_t(demande_.Nombres[2]), true);
}

// Uses the same key as the load in FormShow; if the two differed, the saved settings would not be
// found at the next opening.
void TFicheImpNotesListeDesDevoirs::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpNotesListeDesDevoirs); }

void TFicheImpNotesListeDesDevoirs::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnLstDevoirListeDevoirs") + " " + demande_.Periode);
}

void TFicheImpNotesListeDesDevoirs::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpNotesListeDesDevoirs::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnLstDevoirListeDevoirs");
    p.LignesFixes = 1;
    // The rows are fetched when the run calls this, not when the form opens, so the source ticked
    // on the panel at that moment is the one used.
    p.Remplir = [this](uint32_t) { Remplir(); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpNotesListeDesDevoirs::Remplir() {
    // Tout is also the fallback for a panel value that matches none of the cases.
    SourceImpressionDevoirs source = SourceImpressionDevoirs::Tout;
    switch (RessourceCochee(*QRVCLImprimante1)) {
    case TRessourceImpression::Selection: source = SourceImpressionDevoirs::Selection; break;
    case TRessourceImpression::Extraction: source = SourceImpressionDevoirs::Extraction; break;
    case TRessourceImpression::Tout: break;
    }
    // A request without a Lignes callback gives an empty list, and the loop then adds no row.
    const std::vector<LigneImpressionDevoir> lignes = demande_.Lignes ? demande_.Lignes(source) : std::vector<LigneImpressionDevoir>{};
    for (const LigneImpressionDevoir& x : lignes) {
        // Nouvelle hands out the row to fill and Ajouter, at the end of the pass, stores it; the
        // fields have to be set between the two.
        TypeLigneListeDevoirs& l = lignes_.Nouvelle();
        l.Professeur.Affecter(x.Professeur);
        l.CouleurProfesseur = x.CouleurProfesseur;
        l.Classe.Affecter(x.Classe);
        l.CouleurClasse = x.CouleurClasse;
        l.Matiere.Affecter(x.Matiere);
        l.SousMatiere.Affecter(x.SousMatiere);
        l.DateCreation.Affecter(x.DateCreation);
        l.Date.Affecter(x.Date);
        l.Periode1.Affecter(x.Periode1);
        l.Periode2.Affecter(x.Periode2);
        l.Facultatif.Affecter(x.Facultatif);
        l.Commentaire.Affecter(x.Commentaire);
        l.Moyenne.Affecter(x.Moyenne);
        l.Haute.Affecter(x.Haute);
        l.Basse.Affecter(x.Basse);
        l.Mediane.Affecter(x.Mediane);
        l.Coefficient.Affecter(x.Coefficient);
        l.Etat.Affecter(x.Etat);
        l.Verrouille = x.Verrouille;
        l.Importe = x.Importe;
        lignes_.Ajouter();
    }
    // the "all" source may have rebuilt the list's rows
    if (demande_.Actualiser) demande_.Actualiser();
}

void TFicheImpNotesListeDesDevoirs::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // The old columns go first, and TitresColonnes is emptied below for the same reason: a second
    // call would otherwise append a second set.
    bande->LibererColonnes();
    const std::vector<int> colonnes = ColonnesImprimeesImpListeDevoirs(demande_.ColonneImporte);
    double somme = 0;
    // Sums only the printed columns, so the width is shared out again when one is swapped: the
    // weights add up to 1050 with the teacher and to 960 with the imported column.
    for (int c : colonnes) somme += kColonnesImpListeDevoirs[c].Poids;
    const TQRVCLReport& r = QRVCLReport1;
    // the columns fill the printable width exactly
    const double u = 10.0 * (r.PageWidth() - r.LeftMargin() - r.RightMargin()) / somme;
    TitresColonnes.clear();
    for (int c : colonnes) {
        TitresColonnes.push_back(TitreColonneImpListeDevoirs(c));
        // With a printable width of 210 and weights totalling 1050, u is 10 * 210 / 1050 = 2, so
        // the teacher's 140 becomes 280 and all columns together 2100, ten times the width. The
        // lambda copies c, so each column keeps its own number after the loop ends.
        bande->AjouterColonne(0, 255, kColonnesImpListeDevoirs[c].Poids * u,
                              [this, c](TQRVCLBande& b, int32_t, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
                                  Dessiner(c, b, etat, canvas, rect);
                              });
    }
}

// Called for one cell at a time. The title row is handled first because it needs no data row; the
// other cells read the current row of lignes_, which QRVCLReport1Lire has positioned.
void TFicheImpNotesListeDesDevoirs::Dessiner(int colonne, TQRVCLBande& b, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    if (etat.LigneTitre) {
        b.DessinerCellule(c, rect, TitreColonneImpListeDevoirs(colonne), DT_CENTER | DT_VCENTER | DT_SINGLELINE, kBordsImpListeDevoirs,
                          clSilver, fsBold, clBlack, true);
        return;
    }
    // Without a row read there is no current record to refer to, so the cell is left undrawn.
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const TypeLigneListeDevoirs& l = lignes_.Courante();
    const bool couleur = QRVCLReport1.Couleur;
    // Callers pass only the horizontal alignment; vertical centring, the single line and the four
    // borders are added here.
    auto cellule = [&](const std::string& texte, TFontStyles style, TColor encre, TColor fond, uint16_t alignement) {
        b.DessinerCellule(c, rect, texte, alignement | DT_VCENTER | DT_SINGLELINE, kBordsImpListeDevoirs, fond, style, encre, false);
    };
    // a picture in a square of the cell's height, its centre at that share of the cell's width
    auto image = [&](const char* nom, double centre) {
        const QImage img = ImageImpListeDevoirs(nom);
        if (img.isNull()) return;
        const int cote = rect.Height();
        // In a cell 60 wide and 20 high, a centre of 0.75 gives x = Left + 45 - 10, so the picture
        // runs from 35 to 55; a centre of 0.5 puts it from 20 to 40.
        const int x = rect.Left + int(rect.Width() * centre) - cote / 2;
        c.StretchDraw(TRect{x, rect.Top, x + cote, rect.Bottom}, img);
    };
    switch (colonne) {
    case cProfesseur: return cellule(l.Professeur.Texte(), fsBold, TColor(l.CouleurProfesseur), kGrisImpListeDevoirs, DT_LEFT);
    case cClasse: return cellule(l.Classe.Texte(), fsBold, TColor(l.CouleurClasse), kGrisImpListeDevoirs, DT_LEFT);
    case cMatiere: return cellule(l.Matiere.Texte(), fsBold, clBlack, kGrisImpListeDevoirs, DT_LEFT);
    case cSousMatiere: return cellule(l.SousMatiere.Texte(), fsBold, clBlack, kGrisImpListeDevoirs, DT_LEFT);
    case cDate: return cellule(l.Date.Texte(), 0, clBlack, clWhite, DT_LEFT);
    case cPeriode1: return cellule(l.Periode1.Texte(), fsItalic, clBlack, clWhite, DT_LEFT);
    case cPeriode2: return cellule(l.Periode2.Texte(), fsItalic, clBlack, clWhite, DT_LEFT);
    case cFacultatif: {
        // in colour the kind is told by the cell's colour alone
        const std::string kind = l.Facultatif.Texte();
        if (couleur) {
            // The kind is recognised by its translated text, so the rows must carry the same
            // translations as these keys. Other texts, the empty one included, get a white cell.
            const TColor fond = kind == TraduireCle("EcnImpNotesListeDesDevoirsBonus")  ? clLime
                                : kind == TraduireCle("EcnImpNotesListeDesDevoirsNote") ? kOrangeImpListeDevoirs
                                                                                        : clWhite;
            return cellule("", 0, clBlack, fond, DT_LEFT);
        }
        // Without colour the background can't tell the kinds apart, so the word itself is printed.
        return cellule(kind, fsItalic, clBlack, clWhite, DT_LEFT);
    }
    case cCommentaire: return cellule(l.Commentaire.Texte(), 0, clBlack, clWhite, DT_LEFT);
    case cMoyenne: return cellule(l.Moyenne.Texte(), 0, clBlack, kGrisImpListeDevoirs, DT_RIGHT);
    case cHaute: return cellule(l.Haute.Texte(), 0, clBlack, kGrisImpListeDevoirs, DT_RIGHT);
    case cBasse: return cellule(l.Basse.Texte(), 0, clBlack, kGrisImpListeDevoirs, DT_RIGHT);
    case cMediane: return cellule(l.Mediane.Texte(), 0, clBlack, kGrisImpListeDevoirs, DT_RIGHT);
    case cCoefficient: return cellule(l.Coefficient.Texte(), 0, clBlack, clWhite, DT_RIGHT);
    case cEtat:
        // The cell with its background and state text comes first, since the lock mark is added on
        // top of it.
        cellule(l.Etat.Texte(), fsBold, clBlack, clWhite, DT_LEFT);
        if (!l.Verrouille) return;
        if (!couleur) {
            // The state text was drawn bold; this returns to a plain black font for the "v", which
            // is written at the right so that it shares the cell with the state.
            b.DefinirPoliceCellule(c, clBlack, 0);
            b.EcrireTexteCellule(c, rect, "v", DT_RIGHT | DT_VCENTER | DT_SINGLELINE, false, "");
            return;
        }
        return image("CADENASROUGE", 0.75);
    case cDateCreation: return cellule(l.DateCreation.Texte(), 0, clBlack, clWhite, DT_LEFT);
    case cImporte:
        // Draws the empty bordered cell for every test, so that one that was not imported still
        // keeps its place in the grid.
        cellule("", 0, clBlack, clWhite, DT_CENTER);
        if (!l.Importe) return;
        if (!couleur) return cellule("V", 0, clBlack, clWhite, DT_CENTER);
        return image("CHECK", 0.5);
    default: return;
    }
}

bool TFicheImpNotesListeDesDevoirs::QRVCLReport1Lire(uint32_t ligne) {
    // Moves lignes_ to the requested row, which Dessiner then reads through Courante. The result
    // is false whatever the row; Dessiner checks for itself that a row exists.
    lignes_.Lire(ligne);
    return false;
}

bool OuvrirImpressionListeDevoirs(DemandeImpListeDevoirs demande) {
    return OuvrirFicheImpression<TFicheImpNotesListeDesDevoirs>(std::move(demande));
}

void InitialiserImpNotesListeDesDevoirs() {
    // Registers the padlock under the name Dessiner asks for. If it can't be loaded, a locked test
    // shows its state without a mark in colour, while the black and white "v" does not depend on
    // it.
    RegisterResource("CADENASROUGE", TResourceType::Bitmap, [] { return DessinerCadenasRouge(24, 28); });
}

void FinaliserImpNotesListeDesDevoirs() {
    // The pointer is not reset here: the form's destructor does that.
    if (OuverteImpNotesListeDesDevoirs) OuverteImpNotesListeDesDevoirs->Close();
}

} // namespace tvl
