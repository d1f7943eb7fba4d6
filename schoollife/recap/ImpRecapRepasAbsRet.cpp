/*
 * Prints the missed-meals recap on the form base shared with the recap list, which handles the
 * settings, the source and the print run. Remplir reads the source again and copies the rows to
 * print into lignes_, then adds a totals row. QRVCLReport1DefinirColonne sets six columns whose
 * callbacks all lead to DessinerCellule, for title and data rows alike. Two numbers run through
 * the drawing: the field, which says what a cell holds, and the rank, which says where it stands;
 * they part ways when the view groups by class.
 */
#include "schoollife/recap/ImpRecapRepasAbsRet.h"


#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/recap/LignesRecapitulatives.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr uint8_t kQuatreBordsImpRecapRepas = bcHaut | bcDroite | bcBas | bcGauche;

// The fields, as the view numbers its columns.
enum : int { kNomImpRecapRepas = 0, kClassesImpRecapRepas, kRegimeImpRecapRepas, kAbsencesImpRecapRepas, kMidiImpRecapRepas, kSoirImpRecapRepas };
// Also the rank of the last column, used to stretch the criteria strip over the whole width.
constexpr int kChampsImpRecapRepas = 6;
// Indexed by field, not by rank, so a heading follows its column when names and classes change
// places.
constexpr const char* kTitresImpRecapRepas[kChampsImpRecapRepas] = {
    "TvlAffRecapRepasAbsRetEleves", "TvlAffRecapRepasAbsRetClasses", "TvlAffRecapRepasAbsRetRegimes",
    "TvlAffRecapRepasAbsRetAbsences", "TvlAffRecapRepasAbsRetMidi", "TvlAffRecapRepasAbsRetSoir",
};

// Set by the constructor and cleared by the destructor; it does not own the form.
TFicheImpRecapRepasAbsRet* ouverteImpRecapRepas = nullptr;

// Any field outside the named cases gives the evening text, so a new field needs its own case
// here.
std::string TexteChampImpRecapRepas(const LigneImpRecapRepas& l, int champ) {
    switch (champ) {
    case kNomImpRecapRepas: return l.Nom.Texte();
    case kClassesImpRecapRepas: return l.Classes.Texte();
    case kRegimeImpRecapRepas: return l.Regime.Texte();
    case kAbsencesImpRecapRepas: return l.Absences.Texte();
    case kMidiImpRecapRepas: return l.Midi.Texte();
    default: return l.Soir.Texte();
    }
}

// A data row's colours: the totals' over the class heading's over the pupil's.
void StyleLigneRecapRepas(const LigneImpRecapRepas& l, TColor& fond, TColor& texte, TFontStyles& style) {
    fond = clWhite, texte = clBlack, style = 0;
    // Tested before the class flag, so a totals row wins. It changes only the ground: the text
    // stays black and without bold.
    if (l.EstTotal) {
        fond = kFondTotalRecap;
    } else if (l.EstClasse) {
        fond = kFondClasseRecap;
        texte = clWhite;
        style = fsBold;
    }
}

} // namespace

// ---- form ------------------------------------------------------------------------------------------

TFicheImpRecapRepasAbsRet::TFicheImpRecapRepasAbsRet(std::function<SourceImpRecap()> source, QWidget* owner)
    : TFicheImpRecap({"FicheImpRecapRepasAbsRet", "impRecapRepasAbsRet", "EcnImpRecapRepasAbsRetTitreFenetre", "TvlAffRecapRepasAbsRetCumulRepas",
                      360, 403, kLignesFixesImpRecapRepas},
                     std::move(source), owner) {
    ouverteImpRecapRepas = this;
}

TFicheImpRecapRepasAbsRet::~TFicheImpRecapRepasAbsRet() {
    // Left alone if a form built later has taken the place.
    if (ouverteImpRecapRepas == this) ouverteImpRecapRepas = nullptr;
}

// ---- the rows --------------------------------------------------------------------------------------

void TFicheImpRecapRepasAbsRet::Remplir() {
    // With no row table, or a source that has become empty, nothing is added, not even the totals.
    if (!lignes_.Existe() || !RelireSource()) return;
    for (const LigneSourceImpRecap* s : LignesImprimeesRecap(source_, BAvecDeploiement)) {
        // a pupil gone since the view was counted has no name left: not printed
        if (!s->Classe && s->Textes[kNomImpRecapRepas].empty()) continue;
        LigneImpRecapRepas& l = lignes_.Nouvelle();
        l.EstClasse = s->Classe ? 1 : 0;
        // A class row prints its number of pupils in place of a name; the class itself stays in
        // the classes field.
        l.Nom.Affecter(s->Classe ? TexteNombreRecap(s->NombreEleves, "TvlAffRecapRepasAbsRetEleve", "TvlAffRecapRepasAbsRetEleves2")
                                 : s->Textes[kNomImpRecapRepas]);
        l.Classes.Affecter(s->Textes[kClassesImpRecapRepas]);
        l.Regime.Affecter(s->Textes[kRegimeImpRecapRepas]);
        l.Absences.Affecter(s->Textes[kAbsencesImpRecapRepas]);
        l.Midi.Affecter(s->Textes[kMidiImpRecapRepas]);
        l.Soir.Affecter(s->Textes[kSoirImpRecapRepas]);
        lignes_.Ajouter();
    }
    // Classes and regime are not filled: on this row the label covers the first three columns. The
    // row is added even if the loop kept none.
    LigneImpRecapRepas& t = lignes_.Nouvelle();
    t.EstTotal = 1;
    t.Nom.Affecter(TraduireCle("TvlAffRecapRepasAbsRetTotal"));
    t.Absences.Affecter(source_.Totaux[kAbsencesImpRecapRepas]);
    t.Midi.Affecter(source_.Totaux[kMidiImpRecapRepas]);
    t.Soir.Affecter(source_.Totaux[kSoirImpRecapRepas]);
    lignes_.Ajouter();
}

// ---- the page band ---------------------------------------------------------------------------------

void TFicheImpRecapRepasAbsRet::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // none while the layout is measured
    if (QRVCLReport1.PageEnCours == 0) {
        bande->LibererColonnes();
        return;
    }
    // Nine units share the width: names, classes and regime take two each, the three counts one
    // each. A usable width of 180 gives u = 200, hence 400 for the names.
    const double u = (QRVCLReport1.PageWidth() - QRVCLReport1.LeftMargin() - QRVCLReport1.RightMargin()) * 10 / 9;
    for (int rang = 1; rang <= kChampsImpRecapRepas; ++rang) {
        // grouped by class, the classes first
        int champ = rang - 1;
        // Swaps fields 0 and 1 only: rank 1 starts as field 0 and becomes 1 - 0 = 1, rank 2
        // becomes 0, and rank 3 keeps the regime.
        if (source_.ParClasse && champ <= kClassesImpRecapRepas) champ = kClassesImpRecapRepas - champ;
        // The field and the rank are copied into the callback, since the loop has ended when a
        // cell is drawn.
        bande->AjouterColonne(0, 255, champ <= kRegimeImpRecapRepas ? 2 * u : u,
                              [this, champ, rang](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                  DessinerCellule(champ, rang, b, ligne, etat, c, rect);
                              });
    }
}

bool TFicheImpRecapRepasAbsRet::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpRecapRepasAbsRet::DessinerCellule(int champ, int rang, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                TRect& rect) {
    if (etat.LigneTitre) {
        // Row 2 holds the column headings. Rows 0 and 1 form one strip, drawn once from row 0 by
        // the first rank, so it does not depend on which field comes first.
        if (ligne == 2) {
            b.DessinerCellule(c, rect, TraduireCle(kTitresImpRecapRepas[champ]), DT_CENTER | DT_VCENTER, kQuatreBordsImpRecapRepas, clSilver,
                              fsBold, clBlack, true);
            return;
        }
        if (ligne != 0 || rang != 1) return;
        // the period on the right, the criteria on the left, over the first two rows
        TRect r = rect;
        // Works on a copy: rect is a reference, and widening it here would reach the caller.
        b.CalculerPositionColonnes(r, 1, kChampsImpRecapRepas);
        b.CalculerPositionLignes(r, 0, 1);
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, r, TraduireCle("TvlConstPeriode") + " : " + source_.Periode, DT_RIGHT | DT_VCENTER, false, ".");
        const std::string critere = TraduireCle("EcnImpRecapTableauAbsRetCritere") + " : ";
        b.EcrireTexteCellule(c, r, critere, DT_LEFT | DT_VCENTER, false, ".");
        // Measured while the bold font that drew the heading is still set; after the next line the
        // width would be that of plain text. A heading 60 wide moves a left edge of 100 to 160,
        // where the criteria begin.
        r.Left += c.TextWidth(critere);
        b.DefinirPoliceCellule(c, clBlack, 0);
        b.EcrireTexteCellule(c, r,
                             " " + TraduireCle("TvlConstClasses") + " (" + source_.Classes + ")" + " - " +
                                 TraduireCle("EcnCriteresSelectionAbsRetRegimes") + " (" + source_.Regimes + ")",
                             DT_LEFT | DT_VCENTER, false, ".");
        return;
    }
    // The current row is taken only once a row was read and the table exists; otherwise the cell
    // stays blank.
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpRecapRepas& l = lignes_.Courante();
    TColor fond, texte;
    TFontStyles style;
    StyleLigneRecapRepas(l, fond, texte, style);
    if (l.EstTotal) {
        // the label over the first three columns, whichever field the first holds
        if (rang == 2 || rang == 3) return;
        // Reads Nom directly rather than through the field, because rank 1 holds the classes when
        // the view groups by class. Ranks 4 to 6 go on to the ordinary drawing below with their
        // totals.
        if (rang == 1) {
            TRect r = rect;
            b.CalculerPositionColonnes(r, 1, 3);
            b.DessinerCellule(c, r, l.Nom.Texte(), DT_LEFT | DT_VCENTER, kQuatreBordsImpRecapRepas, fond, style, texte, true);
            return;
        }
    }
    // The three text fields align left, the counts right. The test is on the field, so the swap of
    // names and classes has no effect on it.
    const uint32_t alignement = champ <= kRegimeImpRecapRepas ? DT_LEFT : DT_RIGHT;
    b.DessinerCellule(c, rect, TexteChampImpRecapRepas(l, champ), uint16_t(alignement | DT_VCENTER), kQuatreBordsImpRecapRepas, fond, style,
                      texte, true);
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpRecapRepasAbsRet() {
    // the print command asks the missed-meals recap while it is the host's view
    RegistreCoquille().AjouterRepondeurImpression("ImpRecapRepasAbsRet", LancerImpRecapRepasAbsRet);
}

void FinaliserImpRecapRepasAbsRet() {
    // Without a registered form there is nothing to close.
    if (ouverteImpRecapRepas) ouverteImpRecapRepas->Close();
}

} // namespace tvl
