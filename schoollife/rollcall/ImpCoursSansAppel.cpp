/*
 * Builds the printout of courses without roll call from rows handed over at construction, then
 * draws it cell by cell. Imprimer gives the print pass a fill function, which calls
 * ConstruireLignes with the page length to load lignes_. The report's handlers then define the
 * columns, read a line and draw its cells, and DessinerCellule takes its texts from the line that
 * is current in lignes_. Source.ParProfesseur must be read the same way when lines are built and
 * when they are drawn, since it decides which field holds a header's text.
 */
#include "schoollife/rollcall/ImpCoursSansAppel.h"

#include <array>
#include <cmath>

#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

using namespace vcl;

namespace {

// One key serves both the loading in FormShow and the saving in FormClose, so the choices come
// back at the next opening.
constexpr const char* kOptionsImpCoursSansAppel = "impAbsenceSaisieCoursSansAppel";
constexpr uint32_t kLignesTitreImpCoursSansAppel = 3;
// Border argument of the grid's cells; the two title texts pass 0 instead.
constexpr uint8_t kQuatreBordsImpCoursSansAppel = 15;
// teacher, date, class, subject, room (out of 165)
constexpr std::array<double, 5> kLargeursImpCoursSansAppel = {30, 55, 20, 30, 30};
constexpr TColor kGrisEnteteImpCoursSansAppel = 0x00CCCCCC;

// The form constructed last, kept so that FinaliserImpCoursSansAppel can close it.
TFicheImpAbsenceSaisieCoursSansAppel* OuverteImpCoursSansAppel = nullptr;

} // namespace

TFicheImpAbsenceSaisieCoursSansAppel::TFicheImpAbsenceSaisieCoursSansAppel(SourceImpCoursSansAppel source, QWidget* owner)
    : TForm(owner), Source(std::move(source)) {
    setObjectName("FicheImpAbsenceSaisieCoursSansAppel");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    RelierFicheImpression(this);
    // Tests the member, because the parameter has been moved from. An empty selection is no error
    // here: FormShow then switches to every row.
    if (Source.Rangs.empty()) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteImpCoursSansAppel = this;
}

TFicheImpAbsenceSaisieCoursSansAppel::~TFicheImpAbsenceSaisieCoursSansAppel() {
    // A form that is no longer the recorded one must not wipe the pointer to a newer form.
    if (OuverteImpCoursSansAppel == this) OuverteImpCoursSansAppel = nullptr;
}

void TFicheImpAbsenceSaisieCoursSansAppel::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    OuvrirPanneauImpression(*this, p, 494, 400, TraduireCle("EcnImpAbsenceSaisieCoursSansAppelTitreFenetre"));
    ChargerPanneauImpression(p, kOptionsImpCoursSansAppel);
    p.DefinirNombreSelection(int32_t(Source.Selection.size()), true);
    // Counts lessons rather than Rangs.size(), which would include the group headers.
    p.DefinirNombreTout(int32_t(Source.Lecons), true);
    // With nothing selected, a loaded choice of "selection" would print column titles and no rows.
    if (Source.Selection.empty() && !p.EstCocheeRessourceTout()) p.CocherRessourceTout(true);
    // Done after the options are loaded, so that a stored choice cannot leave the extraction
    // ticked: the source holds just two row lists, all and selected.
    p.CocherRessourceExtraction(false);
    p.AfficherRessourceExtraction(false);
    p.ActiverRessourceExtraction(false);
}

void TFicheImpAbsenceSaisieCoursSansAppel::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpCoursSansAppel); }

void TFicheImpAbsenceSaisieCoursSansAppel::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpAbsenceSaisieCoursSansAppelTitrePage"));
}

void TFicheImpAbsenceSaisieCoursSansAppel::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpAbsenceSaisieCoursSansAppel::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpAbsenceSaisieCoursSansAppelCoursSansAppel");
    p.LignesFixes = kLignesTitreImpCoursSansAppel;
    p.LignesParPageMin = 3;
    const bool selection = !QRVCLImprimante1->RessourceTout();
    // The choice is read before the pass and captured by value, so a pass keeps the same row list
    // however the panel changes.
    p.Remplir = [this, selection](uint32_t parPage) { ConstruireLignes(parPage, selection); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// ---- the lines -------------------------------------------------------------------------------------

void TFicheImpAbsenceSaisieCoursSansAppel::AjouterTitres() {
    LigneImpCoursSansAppel& l = lignes_.Nouvelle();
    l.Genre = kLigneCoursTitres;
    l.Professeurs.Affecter(TraduireCle("EcnAffListeCoursProfesseur"));
    l.Date.Affecter(TraduireCle("EcnAffListeCoursJour"));
    l.Classe.Affecter(TraduireCle("EcnAffListeCoursClasse"));
    l.Matiere.Affecter(TraduireCle("EcnAffListeCoursMatiere"));
    l.Salle.Affecter(TraduireCle("EcnAffListeCoursSalle"));
    l.Style = uint8_t(fsBold);
    l.CouleurTexte = clBlack;
    l.CouleurFond = clSilver;
    lignes_.Ajouter();
}

void TFicheImpAbsenceSaisieCoursSansAppel::ConstruireLignes(uint32_t parPage, bool selection) {
    if (!lignes_.Existe()) return;
    const std::vector<RangImpCoursSansAppel>& rangs = selection ? Source.RangsSelection : Source.Rangs;
    AjouterTitres();
    for (size_t k = 0; k < rangs.size(); ++k) {
        const RangImpCoursSansAppel& c = rangs[k];
        // Value-initialised, so a lesson keeps Style 0 (no bold) and a header leaves its other
        // texts empty.
        LigneImpCoursSansAppel l{};
        l.CouleurTexte = clBlack;
        if (c.Lecon) {
            l.Genre = kLigneCoursLecon;
            l.Professeurs.Affecter(c.Professeurs);
            l.Date.Affecter(c.Date);
            l.Classe.Affecter(c.Classe);
            l.Matiere.Affecter(c.Matiere);
            l.Salle.Affecter(c.Salle);
            l.CouleurFond = clWhite;
        } else {
            l.Genre = kLigneCoursEntete;
            (Source.ParProfesseur ? l.Professeurs : l.Date).Affecter(c.Entete);
            l.Style = uint8_t(fsBold);
            l.CouleurFond = kGrisEnteteImpCoursSansAppel;
        }
        LigneImpCoursSansAppel& n = lignes_.Nouvelle();
        // The number given by Nouvelle is saved into the local line first, as the whole-record
        // copy below would overwrite it.
        l.Numero = n.Numero;
        n = l;
        lignes_.Ajouter();
        // every page starts with the column titles
        if (parPage != 0 && lignes_.Nombre() % parPage == 0 && k + 1 < rangs.size()) AjouterTitres();
    }
}

// ---- the page band -----------------------------------------------------------------------------------

void TFicheImpAbsenceSaisieCoursSansAppel::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // Columns are added afresh at each call; without this they would pile up.
    bande->LibererColonnes();
    // none while the layout is measured
    if (QRVCLReport1.PageEnCours == 0) return;
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, kLargeursImpCoursSansAppel);
    // the grouping column first: 1 teacher, 2 date
    const std::array<int, 5> ordre = Source.ParProfesseur ? std::array<int, 5>{1, 2, 3, 4, 5} : std::array<int, 5>{2, 1, 3, 4, 5};
    // The column position changes with the grouping, but champ stays the field's number. Grouped
    // by date, the first column is field 2 with width 55 and the second is field 1 with width 30.
    // The handler captures champ by value because it runs after the loop has ended.
    for (int k = 1; k <= 5; ++k) {
        const int champ = ordre[size_t(k - 1)];
        bande->AjouterColonne(0, 255, kLargeursImpCoursSansAppel[size_t(champ - 1)] * echelle,
                              [this, champ](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                  DessinerCellule(b, champ, ligne, etat, c, rect);
                              });
    }
}

bool TFicheImpAbsenceSaisieCoursSansAppel::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpAbsenceSaisieCoursSansAppel::DessinerCellule(TQRVCLBande& b, int champ, int32_t ligne, const TEtatLigne& etat,
                                                           TCanvas& c, TRect& rect) {
    const int premierChamp = Source.ParProfesseur ? 1 : 2;
    const bool deuxPremieres = champ == 1 || champ == 2;
    if (etat.LigneTitre) {
        // Fields 1 and 2 fill the first two columns in either grouping, so title texts are drawn
        // from there and the other three columns add nothing.
        if (!deuxPremieres) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, 5);
        if (ligne == 0) {
            // above the grid
            const int h = r.Bottom - r.Top;
            // Moves the band up by one and a half line heights: h = 20 gives 30. Multiplying
            // before dividing keeps the half, which h * (3 / 2) would lose.
            r.Top -= h * 3 / 2;
            r.Bottom -= h * 3 / 2;
            b.DessinerCellule(c, r, Source.Semaines, DT_CENTER | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        } else if (ligne == 1) {
            b.CalculerPositionLignes(r, 1, 2);
            b.DessinerCellule(c, r, Source.SousTitre, DT_LEFT | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        }
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpCoursSansAppel& l = lignes_.Courante();
    const auto texte = [&](int k) -> std::string {
        switch (k) {
        case 1: return l.Professeurs.Texte();
        case 2: return l.Date.Texte();
        case 3: return l.Classe.Texte();
        case 4: return l.Matiere.Texte();
        default: return l.Salle.Texte();
        }
    };
    switch (l.Genre) {
    case kLigneCoursTitres:
    case kLigneCoursLecon:
        b.DessinerCellule(c, rect, texte(champ), uint16_t((l.Genre == kLigneCoursTitres ? DT_CENTER : DT_LEFT) | DT_VCENTER),
                          kQuatreBordsImpCoursSansAppel, TColor(l.CouleurFond), TFontStyles(l.Style), TColor(l.CouleurTexte), true);
        break;
    case kLigneCoursEntete:
        // The header's text was stored in Professeurs or Date by the same ParProfesseur test, so
        // the first column's field finds it. That one cell is stretched over all five columns, and
        // the others must draw nothing over it.
        if (champ == premierChamp) {
            TRect r = rect;
            b.CalculerPositionColonnes(r, 1, 5);
            b.DessinerCellule(c, r, texte(champ), DT_LEFT | DT_VCENTER, kQuatreBordsImpCoursSansAppel, TColor(l.CouleurFond),
                              TFontStyles(l.Style), TColor(l.CouleurTexte), true);
        }
        break;
    default: break;
    }
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpCoursSansAppel() {
    // the print command asks the list while it is shown
    RegistreCoquille().AjouterRepondeurImpression("ListeCours", LancerImpressionCoursSansAppel);
}

void FinaliserImpCoursSansAppel() {
    // Closing may destroy the form, whose destructor then clears the pointer.
    if (OuverteImpCoursSansAppel) OuverteImpCoursSansAppel->Close();
}

} // namespace tvl
