/*
 * Lays out and paints the printed month table. LignesImpStatEtab turns the view's texts into one
 * flat list of rows, in which the repeated page headers are ordinary rows, so a row's position
 * modulo the page size decides where it prints. Imprimer supplies this step as a callback, because
 * the rows per page must be known first. The callback refreshes source_ and pours the rows into
 * lignes_; QRVCLReport1Lire then moves through them and DessinerCellule paints the current one.
 * The title rows are not in the list: they are painted straight from source_.
 */
#include "schoollife/stats/ImpStatEtabAbs.h"

#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/recap/LignesRecapitulatives.h"

namespace tvl {

using namespace vcl;

namespace {

// FormShow loads and FormClose saves the panel's settings under this one key, so both must keep
// using the same text.
constexpr const char* kOptionsImpStatEtab = "impStatAbsenceEtablissement";
constexpr uint8_t kQuatreBordsImpStatEtab = bcHaut | bcDroite | bcBas | bcGauche;

// Header keys; the half-day ones whatever the counting mode. Empty: covered by a span.
constexpr const char* kEnteteHautImpStatEtabCles[kColonnesImpStatEtab] = {
    "TvlAffStatEtabAbsMois", "TvlAffStatEtabAbsEffectifs", "", "", "TvlAffStatEtabAbsDJOuvrees", "TvlAffStatEtabAbsDJAbsence", "", "",
    "TvlAffStatEtabAbsElevesParDJ", "", "TvlAffStatEtabAbsGarconsAbs", "", "TvlAffStatEtabAbsFillesAbs", "", "TvlAffStatEtabAbsTotalAbs", "",
    "EcnImpStatAbsenceEtablissementDureeMoy",
};
// Empty at columns 0 and 4, because their upper cells reach down over this row.
constexpr const char* kEnteteBasImpStatEtabCles[kColonnesImpStatEtab] = {
    "", "TvlAffStatEtabAbsGarcons", "TvlAffStatEtabAbsFilles", "TvlAffStatEtabAbsNbrTotal", "", "TvlAffStatEtabAbsRecevable",
    "TvlAffStatEtabAbsNonRecevable", "TvlAffStatEtabAbsTotal", "TvlAffStatEtabAbsNbre", "TvlAffStatEtabAbsPourcent", "TvlAffStatEtabAbsNbre",
    "TvlAffStatEtabAbsPourcent", "TvlAffStatEtabAbsNbre", "TvlAffStatEtabAbsPourcent", "TvlAffStatEtabAbsNbre", "TvlAffStatEtabAbsPourcent",
    "EcnImpStatAbsenceEtablissementAbsence",
};
// The last column of each first-header cell (0-based), -1 where covered.
constexpr int kFinEnteteHautImpStatEtab[kColonnesImpStatEtab] = {0, 3, -1, -1, 4, 7, -1, -1, 9, -1, 11, -1, 13, -1, 15, -1, 16};
// Index 16, the one column whose two header texts share a frame drawn around both rows.
constexpr int kDerniereColonneImpStatEtab = kColonnesImpStatEtab - 1;

// The form built last, or null. The constructor sets it, the destructor clears it and
// FinaliserImpStatEtabAbs closes through it; it does not own the form.
TFicheImpStatAbsenceEtablissement* ouverteImpStatEtab = nullptr;

// Genre is set explicitly because the zero left by the initialisation is kEnteteHautImpStatEtab: a
// row without a kind of its own would be painted as a header instead of being skipped.
LigneImpStatAbsenceEtab NouvelleLigneImpStatEtab() {
    LigneImpStatAbsenceEtab l{};
    l.Genre = kVideImpStatEtab;
    l.CouleurTexte = clBlack;
    l.CouleurFond = clWhite;
    return l;
}

void AjouterEntetesImpStatEtab(std::vector<LigneImpStatAbsenceEtab>& v) {
    // The upper row must come directly before the lower one: the painting reaches from the upper
    // row to the next, and from the lower row back to the previous.
    for (uint8_t genre : {kEnteteHautImpStatEtab, kEnteteBasImpStatEtab}) {
        LigneImpStatAbsenceEtab l = NouvelleLigneImpStatEtab();
        l.Genre = genre;
        l.Style = fsBold;
        l.CouleurFond = clSilver;
        const auto& cles = genre == kEnteteHautImpStatEtab ? kEnteteHautImpStatEtabCles : kEnteteBasImpStatEtabCles;
        for (int c = 0; c < kColonnesImpStatEtab; ++c)
            if (*cles[c]) l.Textes[size_t(c)].Affecter(TraduireCle(cles[c]));
        v.push_back(l);
    }
}

} // namespace

// The widths add up to 700 and only their ratios count, since QRVCLReport1DefinirColonne
// multiplies each by a common scale. The first column, at 70, gets a tenth of the table.
const std::array<double, kColonnesImpStatEtab> LargeursImpStatEtab = {70, 30, 30, 30, 50, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 50};

std::vector<LigneImpStatAbsenceEtab> LignesImpStatEtab(const SourceImpStatEtab& source, uint32_t parPage) {
    std::vector<LigneImpStatAbsenceEtab> v;
    // Besides asking for room for the headers, this keeps a zero page size away from the modulo
    // below.
    if (parPage < kLignesParPageMinImpStatEtab) return v;
    AjouterEntetesImpStatEtab(v);
    for (const TextesImpStatEtab& m : source.Mois) {
        // Tested before each month, so headers appear only when a month follows them. With 4 rows
        // per page and 5 months, the pages hold two headers and months 1 and 2, two headers and
        // months 3 and 4, then two headers, month 5 and the total.
        if (v.size() % parPage == 0) AjouterEntetesImpStatEtab(v);
        LigneImpStatAbsenceEtab l = NouvelleLigneImpStatEtab();
        l.Genre = kMoisImpStatEtab;
        for (size_t c = 0; c < m.size(); ++c) l.Textes[c].Affecter(m[c]);
        v.push_back(l);
    }
    // The total is appended after the loop, so the list ends with it whatever the number of
    // months.
    LigneImpStatAbsenceEtab t = NouvelleLigneImpStatEtab();
    t.Genre = kTotalImpStatEtab;
    t.Style = fsBold;
    t.CouleurFond = kFondTotalRecap;
    for (size_t c = 0; c < source.Total.size(); ++c) t.Textes[c].Affecter(source.Total[c]);
    v.push_back(t);
    return v;
}

// ---- form ------------------------------------------------------------------------------------------

TFicheImpStatAbsenceEtablissement::TFicheImpStatAbsenceEtablissement(std::function<SourceImpStatEtab()> source, QWidget* owner)
    : TForm(owner), lire_(std::move(source)) {
    setObjectName("FicheImpStatAbsenceEtablissement");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.SansOptionsDeListe = true});
    RelierFicheImpression(this);
    // The source is read once here so that an empty view is known, through Erreur, before any
    // printing. Imprimer reads it again. An empty function leaves source_ without a month.
    if (lire_) source_ = lire_();
    if (source_.Mois.empty()) Erreur = TraduireCle("EcnImpStatAbsenceMotifAucuneRessource");
    ouverteImpStatEtab = this;
}

TFicheImpStatAbsenceEtablissement::~TFicheImpStatAbsenceEtablissement() {
    // A newer form may have taken over the pointer in the meantime; its entry must stay.
    if (ouverteImpStatEtab == this) ouverteImpStatEtab = nullptr;
}

void TFicheImpStatAbsenceEtablissement::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 496, 362, TraduireCle("EcnImpStatAbsenceEtablissementTitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsImpStatEtab);
}

void TFicheImpStatAbsenceEtablissement::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpStatEtab); }

void TFicheImpStatAbsenceEtablissement::QRVCLImprimante1InitialiserLesParametres() {
    // The counting mode in the heading is the one held in source_, that is, from the latest
    // reading.
    EnteteSansPiedImpression(*QRVCLImprimante1, true,
                             TraduireCle("EcnAffStatEtabAbsTitre") + " " + TraduireCle("EcnImpStatAbsenceEtablissementTitrePageEn") + " " +
                                 source_.Comptage);
}

void TFicheImpStatAbsenceEtablissement::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpStatAbsenceEtablissement::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpStatAbsenceEtablissementTitreImpression");
    p.LignesFixes = kLignesFixesImpStatEtab;
    p.LignesParPageMin = kLignesParPageMinImpStatEtab;
    p.CleDocumentVide = "EcnImpStatAbsenceMotifAucuneRessource";
    // Runs with the page capacity as its argument. It captures the form itself, so source_ and
    // lignes_ are the same members that the painting reads afterwards.
    p.Remplir = [this](uint32_t parPage) {
        // the view's texts as they stand now
        if (lire_) source_ = lire_();
        // Without a month nothing is poured; otherwise the list would still hold two headers and a
        // total.
        if (source_.Mois.empty()) return;
        lignes_.Verser(LignesImpStatEtab(source_, parPage));
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// ---- the page band ---------------------------------------------------------------------------------

void TFicheImpStatAbsenceEtablissement::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // Columns are added anew at each call, so the earlier ones must go first or they would pile
    // up.
    bande->LibererColonnes();
    // none while the layout is measured
    if (QRVCLReport1.PageEnCours == 0) return;
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, LargeursImpStatEtab);
    // The column index is captured by value because the painting happens after this loop has
    // ended.
    for (int c = 0; c < kColonnesImpStatEtab; ++c)
        bande->AjouterColonne(0, 255, LargeursImpStatEtab[size_t(c)] * echelle,
                              [this, c](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& cv, TRect& rect) {
                                  DessinerCellule(c, b, ligne, etat, cv, rect);
                              });
}

bool TFicheImpStatAbsenceEtablissement::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// Paints one cell of a title row or of the current list row. Column indexes here start at 0 while
// CalculerPositionColonnes is given numbers starting at 1, hence the added ones.
void TFicheImpStatAbsenceEtablissement::DessinerCellule(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                       TRect& rect) {
    if (etat.LigneTitre) {
        // the class or level, whole, over both title rows and every column
        if (ligne != 0 || colonne != 0) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, kColonnesImpStatEtab);
        b.CalculerPositionLignes(r, 0, 1);
        b.RemplirFondCellule(c, r, clWhite, true);
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, r, source_.Filtre, DT_LEFT | DT_VCENTER, false, "");
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpStatAbsenceEtab& l = lignes_.Courante();
    if (l.Genre == kVideImpStatEtab) return;
    c.Font.SetSize(QRVCLReport1.Font.Size() - 1);
    // The first column is bold on every row, months included; the others follow the row's own
    // style.
    const TFontStyles style = colonne == 0 ? TFontStyles(fsBold) : TFontStyles(l.Style);
    const std::string texte = l.Textes[size_t(colonne)].Texte();
    const bool entete = l.Genre == kEnteteHautImpStatEtab || l.Genre == kEnteteBasImpStatEtab;
    if (!entete) {
        // The month names are set to the left and the figures to the right.
        const uint16_t format = uint16_t((colonne == 0 ? DT_LEFT : DT_RIGHT) | DT_VCENTER);
        b.DessinerCellule(c, rect, texte, format, kQuatreBordsImpStatEtab, TColor(l.CouleurFond), style, TColor(l.CouleurTexte), true);
        return;
    }
    const uint16_t format = uint16_t(DT_CENTER | DT_VCENTER);
    if (colonne == kDerniereColonneImpStatEtab) {
        // two borderless texts under one frame: a two-line heading
        b.RemplirFondCellule(c, rect, TColor(l.CouleurFond), true);
        b.DefinirPoliceCellule(c, TColor(l.CouleurTexte), style);
        b.EcrireTexteCellule(c, rect, texte, format, true, ".");
        // The frame waits for the lower row and reaches back to the row above. Drawn with the
        // upper row, its lower half would be covered by the fill that the lower row paints
        // afterwards.
        if (l.Genre == kEnteteBasImpStatEtab) {
            TRect cadre = rect;
            b.CalculerPositionLignes(cadre, ligne - 1, ligne);
            TQRVCLBande::TracerBordsCellule(c, cadre, kQuatreBordsImpStatEtab, clBlack);
        }
        return;
    }
    TRect r = rect;
    if (l.Genre == kEnteteHautImpStatEtab) {
        // Column 1 ends at 3, so its cell covers numbers 2 to 4. Columns 2 and 3 hold -1 and paint
        // nothing, or they would overwrite that cell.
        const int fin = kFinEnteteHautImpStatEtab[colonne];
        if (fin < 0) return;
        b.CalculerPositionColonnes(r, colonne + 1, fin + 1);
        // the month and the worked half-days over both header rows
        if (colonne == 0 || colonne == 4) b.CalculerPositionLignes(r, ligne, ligne + 1);
    } else if (colonne == 0 || colonne == 4) {
        // These two cells were already painted from the upper row; painting here would cut them in
        // half.
        return;
    }
    b.DessinerCellule(c, r, texte, format, kQuatreBordsImpStatEtab, TColor(l.CouleurFond), style, TColor(l.CouleurTexte), true);
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpStatEtabAbs() {
    // the print command asks the establishment's statistics while they are the host's view
    RegistreCoquille().AjouterRepondeurImpression("ImpStatAbsenceEtablissement", LancerImpStatAbsenceEtablissement);
}

// Does nothing when no form is registered. The pointer is not reset here, as that is the
// destructor's part.
void FinaliserImpStatEtabAbs() {
    if (ouverteImpStatEtab) ouverteImpStatEtab->Close();
}

} // namespace tvl
