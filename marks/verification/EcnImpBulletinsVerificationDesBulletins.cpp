/*
 * Prints the checking list of report cards, one line per row, with a mark under each item still
 * missing. The constructor sets up the options panel and leaves an error text when the list is
 * empty. Imprimer then fixes the phase, copies the chosen rows into a work table and hands the
 * line count to the report. The column routine lays out that phase's columns, and the read routine
 * gives their drawing code the current line. Column contents from 10 upward index the missing-item
 * array of a line, so the column table and the array filled in Imprimer must keep the same order.
 */
#include "marks/verification/EcnImpBulletinsVerificationDesBulletins.h"

#include <QCheckBox>
#include <cstring>
#include <vector>

#include "basefile/EnteteBase.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "foundation/ComparateursCles.h"
#include "marks/verification/EcnVerificationBulletin.h"
#include "marks/verification/TvlVerificationBulletin.h"
#include "objectdb/Traduction.h"
#include "print/device/VyxPrinter.h"
#include "print/engine/VclQrBande.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlBulletin.h"

namespace tvl {

namespace {

using namespace vcl;

// The same key serves to load the panel's options on show and to save them on close, so a change
// must reach both.
constexpr const char* kOptionsEcnImpBulletinsVerificationDesBulletins = "impBulletinsVerification";
constexpr const char* kCleTitrePage = "EcnImpBulletinsVerificationDesBulletinsTitrePage";

// The columns: title of line 0 (a group title on its first column), title of line 1 (empty: the
// title spans both lines), weight, what the cell shows (0 to 4 the texts, 10 + n missing item n).
struct ColonneImp {
    const char* Titre;
    const char* SousTitre;
    // A relative width: the column gets its share of the sum of the weights present, so leaving
    // columns out widens the others.
    int Poids;
    int Contenu;
    int Groupe;  // columns sharing a group title, 0 none
};
// Columns of one group must stay adjacent, because the group title is stretched over neighbours
// with the same group number. The weights add up to 210 without the guidance columns and 230 with
// them.
constexpr ColonneImp kColonnes[] = {
    {"TvlConstProfesseur", "", 30, 0, 0},
    {"TvlConstClasse", "", 30, 1, 0},
    {"EcnAffBulletinEleve", "", 30, 2, 0},
    {"TvlConstMatiere", "", 30, 3, 0},
    {"EcnVerificationBulletinAppProfesseurs", "TvlConst_A", 10, 10, 1},
    {"EcnVerificationBulletinAppProfesseurs", "TvlConst_B", 10, 11, 1},
    {"EcnVerificationBulletinAppProfesseurs", "TvlConst_C", 10, 12, 1},
    {"EcnVerificationBulletinConseilDeClasse", "TvlConst_A", 10, 13, 2},
    {"EcnVerificationBulletinConseilDeClasse", "TvlConst_B", 10, 14, 2},
    {"EcnVerificationBulletinConseilDeClasse", "TvlConst_C", 10, 15, 2},
    // the phase's family request and council opinion: items 17 and 18, or 19 and 20
    {"EcnVerificationBulletinOrientations", "EcnBulletinsVerificationBulletinsDemF", 10, 17, 3},
    {"EcnVerificationBulletinOrientations", "EcnBulletinsVerificationBulletinsAvisC", 10, 18, 3},
    {"EcnVerificationBulletinAppCPE", "", 12, 16, 0},
    {"TvlConstNotes", "", 18, 4, 0},
};

// The last form created. The constructor sets it, the destructor clears it, and the finalising
// routine closes the form through it.
TFicheImpVerificationBull* OuverteEcnImpBulletinsVerificationDesBulletins = nullptr;

// The columns present for the phase.
std::vector<ColonneImp> Colonnes(int phase) {
    std::vector<ColonneImp> c;
    for (const ColonneImp& k : kColonnes) {
        if (k.Groupe == 3 && phase == 0) continue;
        ColonneImp x = k;
        // Only the copy is shifted, the table stays as it is: 17 and 18 become 19 and 20, which
        // read entries 9 and 10 of the missing items instead of 7 and 8.
        if (k.Groupe == 3 && phase == 2) x.Contenu += 2;
        c.push_back(x);
    }
    return c;
}

void CopierTexte(ShortString<30>& champ, const std::string& texte) { champ.Affecter(texte); }

} // namespace

// Phase 1 is tried first, so a period visible for both phases counts as phase 1.
int PhaseOrientationPeriode(uint32_t periode) {
    if (OrientationVisiblePourPeriode(periode, 1)) return 1;
    if (OrientationVisiblePourPeriode(periode, 2)) return 2;
    return 0;
}

TFicheImpVerificationBull::TFicheImpVerificationBull(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpVerificationBull");
    SetCaption("Impression");
    QRVCLImprimante1 =
        CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true, .TailleMin = 6, .TailleMax = 30});
    RelierFicheImpression(this);
    // FormCreate
    if (VerificationsNombre() == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeAImprimer");
    OuverteEcnImpBulletinsVerificationDesBulletins = this;
}

TFicheImpVerificationBull::~TFicheImpVerificationBull() {
    if (lignes_) StockageLibererTable(lignes_);
    // Clears the pointer only if it still designates this form; a newer form may have taken the
    // place since.
    if (OuverteEcnImpBulletinsVerificationDesBulletins == this) OuverteEcnImpBulletinsVerificationDesBulletins = nullptr;
}

void TFicheImpVerificationBull::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 496, 400,
                            TraduireCle("EcnImpBulletinsVerificationDesBulletinsTitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsEcnImpBulletinsVerificationDesBulletins);
    // Counts as 0 when the checking sheet does not exist.
    const uint32_t selection =
        FicheVerificationBulletin ? uint32_t(FicheVerificationBulletin->LignesSelectionnees.size()) : 0;
    QRVCLImprimante1->DefinirNombreSelection(int32_t(selection), true);
    QRVCLImprimante1->DefinirNombreTout(int32_t(VerificationsNombre()), true);
    // Comes after the options are loaded, so that without selected rows the choice ends on all
    // rows whatever was loaded. Otherwise Imprimer would find no position to copy.
    if (selection == 0) QRVCLImprimante1->CocherRessourceTout(true);
    // Imprimer knows only all the rows or the selected ones, so the third choice is hidden and
    // disabled.
    QRVCLImprimante1->AfficherRessourceExtraction(false);
    QRVCLImprimante1->ActiverRessourceExtraction(false);
}

void TFicheImpVerificationBull::FormClose() {
    SauverPanneauImpression(*QRVCLImprimante1, kOptionsEcnImpBulletinsVerificationDesBulletins);
}

void TFicheImpVerificationBull::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(kCleTitrePage));
}

void TFicheImpVerificationBull::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// Starts each run on an empty table. The old one is freed and the pointer set to null before the
// creation, so the member never keeps a freed table.
void TFicheImpVerificationBull::ConstruireLignes() {
    if (lignes_) StockageLibererTable(lignes_);
    lignes_ = nullptr;
    CreerLignesImpression<LigneImpVerification>(lignes_);
}

bool TFicheImpVerificationBull::Imprimer(bool apercu) {
    TQRVCLReport& r = QRVCLReport1;
    r.TitreDocument = "TAVELIN - " + TraduireCle(kCleTitrePage);
    r.LignesFixes = 2;
    ConstruireLignes();
    // Read again at each run and kept in the member, because the column routine needs it later and
    // both must agree on the phase.
    phase_ = PhaseOrientationPeriode(AffichagePeriodes.PeriodeAffichee);
    bool imprime = false;
    // the printer chosen in the program's settings, for the layout and the print
    r.SetPrinter(VyxPrinter().Handle());
    // Declared before the first return, so the end-of-run release also happens when the page has
    // no room for a line.
    TFinPassageImpression liberer{lignes_, r};
    r.CalculerMiseEnPage();
    if (r.LignesParPage == 0) {
        AfficherMessage(true, TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant"),
                        TraduireCle("TvlRepImpressionImpressionImpossible"), gmInformation, mbOK);
        return false;
    }
    noirEtBlanc_ = QRVCLImprimante1->ImprimerNoirEtBlanc();
    // The form stays open after a run that did not print, so the count must restart from 0 for the
    // next one.
    LignesConstruites = 0;
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [this] {
        TTableStockage* t = VerificationsBulletin();
        if (!t) return;
        // The loop below moves the current record of the checking table; this guard covers those
        // moves until the procedure ends.
        TPositionSauvee garde(t);
        std::vector<uint32_t> positions;
        // Positions count from 1 in the sort index. With neither all rows ticked nor a checking
        // sheet, the list stays empty and no line is built.
        if (QRVCLImprimante1->EstCocheeRessourceTout()) {
            for (uint32_t p = 1; p <= VerificationsNombre(); ++p) positions.push_back(p);
        } else if (FicheVerificationBulletin) {
            positions = FicheVerificationBulletin->LignesSelectionnees;
        }
        // One record buffer, refilled for each row and then added to the table.
        LigneImpVerification& l = EnregistrementCourant<LigneImpVerification>(lignes_);
        for (uint32_t p : positions) {
            // A position that cannot be reached is skipped before the number is taken, so
            // numbering has no gaps: with positions 2, 5 and 9 where 5 fails, the lines are 1 and
            // 2.
            if (!StockageAllerALaPosition(t, kIndexVerificationTri, p)) continue;
            const LigneVerificationBulletin& v = VerificationCourante();
            // The buffer still holds the previous row. Without this, a row with no teacher would
            // print the subject and marks of the line before.
            std::memset(&l, 0, sizeof l);
            l.Numero = ++LignesConstruites;
            CopierTexte(l.Qui, LireResponsableVerification());
            CopierTexte(l.Classe, LireClasseVerification());
            // the pupil on every line: without it the principal's and school life's lines say
            // nothing of whom they are about
            CopierTexte(l.Eleve, LireEleveVerification());
            // Subject and marks are filled only for a teacher's row; on the others they stay
            // blank.
            if (v.Professeur) {
                CopierTexte(l.Matiere, LireMatiereVerification());
                l.Notes.Affecter(LireNotesVerification());
            }
            // This order gives the entries of the missing items. The guidance pairs are taken as
            // 0, 2, 1, 3 to put each phase's two side by side: content 18 reads entry 8, which is
            // pair 2, and in phase 2 content 19 reads entry 9, which is pair 1.
            const PaireVerification* paires[11] = {&v.AppreciationsProf[0],      &v.AppreciationsProf[1],
                                                   &v.AppreciationsProf[2],      &v.AppreciationsGenerales[0],
                                                   &v.AppreciationsGenerales[1], &v.AppreciationsGenerales[2],
                                                   &v.CPE,                       &v.Orientations[0],
                                                   &v.Orientations[2],           &v.Orientations[1],
                                                   &v.Orientations[3]};
            for (size_t i = 0; i < 11; ++i) l.Manquants[i] = uint8_t(EstManquant(*paires[i]));
            StockageAjouterRecord(lignes_);
        }
    });
    // When the pages cannot be prepared, nothing is launched or released and the result stays
    // false.
    if (r.PreparerPages(LignesConstruites, true)) {
        imprime = r.LancerImpression(apercu, ConfirmerGrandeImpression(r.NombrePages));
        // The form closes only after a successful run; otherwise it stays open for another try.
        if (imprime) Close();
        r.LibererPages();
    }
    return imprime;
}

// Rebuilds the band's columns from scratch, since their number and widths depend on the phase.
// While no page is current, the band is left without columns.
void TFicheImpVerificationBull::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    const std::vector<ColonneImp> colonnes = Colonnes(phase_);
    int somme = 0;
    for (const ColonneImp& c : colonnes) somme += c.Poids;
    const TQRVCLReport& r = QRVCLReport1;
    const double w = (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10;
    // Width of one weight unit. With w at 2100 and no guidance columns, u is 2100 / 210 = 10 and a
    // column of weight 30 gets 300.
    const double u = somme ? w / somme : 1;
    for (size_t k = 0; k < colonnes.size(); ++k) {
        // Copied, and captured by value below, because the drawing code runs after this vector is
        // gone.
        const ColonneImp c = colonnes[k];
        // the group's columns, from 1
        int32_t premiere = int32_t(k) + 1, derniere = premiere;
        // Widens the bounds in both directions while the neighbour has the same group. In phase 0
        // the sixth column (teachers' B) starts at 6 and 6 and ends with 5 and 7, the three
        // teachers' columns.
        if (c.Groupe) {
            while (premiere > 1 && colonnes[size_t(premiere - 2)].Groupe == c.Groupe) --premiere;
            while (size_t(derniere) < colonnes.size() && colonnes[size_t(derniere)].Groupe == c.Groupe) ++derniere;
        }
        const bool debutGroupe = premiere == int32_t(k) + 1;
        bande->AjouterColonne(0, 255, c.Poids * u,
                              [this, c, premiere, derniere, debutGroupe](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat,
                                                                         TCanvas& canvas, TRect& rect) {
                                  const uint8_t tous = bcGauche | bcBas | bcDroite | bcHaut;
                                  if (etat.LigneTitre) {
                                      const uint16_t centre = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
                                      if (c.SousTitre[0] == 0) {
                                          if (ligne != 0) return;
                                          b.CalculerPositionLignes(rect, 0, 1);
                                          b.DessinerCellule(canvas, rect, TraduireCle(c.Titre), centre, tous, clSilver, fsBold, clBlack, true);
                                      } else if (ligne == 0) {
                                          if (!debutGroupe) return;
                                          b.CalculerPositionColonnes(rect, premiere, derniere);
                                          b.DessinerCellule(canvas, rect, TraduireCle(c.Titre), centre, tous, clSilver, fsBold, clBlack, true);
                                      } else {
                                          b.DessinerCellule(canvas, rect, TraduireCle(c.SousTitre), centre, tous, clSilver, fsBold, clBlack,
                                                            true);
                                      }
                                      return;
                                  }
                                  // the lines past the last one stay blank
                                  if (!etat.LigneLue || !lignes_) return;
                                  // The line the read routine last made current.
                                  const LigneImpVerification& l = EnregistrementCourant<LigneImpVerification>(lignes_);
                                  if (c.Contenu < 10) {
                                      const std::string texte = c.Contenu == 0   ? l.Qui.Texte()
                                                                : c.Contenu == 1 ? l.Classe.Texte()
                                                                : c.Contenu == 2 ? l.Eleve.Texte()
                                                                : c.Contenu == 3 ? l.Matiere.Texte()
                                                                                 : l.Notes.Texte();
                                      const uint16_t format = (c.Contenu == 4 ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE;
                                      b.DessinerCellule(canvas, rect, texte, format, tous, clWhite, 0, clBlack, true);
                                      return;
                                  }
                                  // The empty framed cell comes first, so a cell with nothing
                                  // missing still has its borders and background; the mark then
                                  // goes on top.
                                  b.DessinerCellule(canvas, rect, "", DT_CENTER, tous, clWhite, 0, clBlack, false);
                                  // Contents run from 10 to 20 here, phase shift included, which
                                  // matches the 11 entries of the array.
                                  if (!l.Manquants[c.Contenu - 10]) return;
                                  if (noirEtBlanc_) {
                                      b.EcrireTexteCellule(canvas, rect, "X", DT_CENTER | DT_VCENTER | DT_SINGLELINE, false, ".");
                                      return;
                                  }
                                  TBitmap image;
                                  image.SetImage(LoadResource("IMAGEHENSB", TResourceType::Bitmap));
                                  // The fitting works on a copy, so the cell's own rectangle is
                                  // not changed.
                                  TRect cadre = rect;
                                  QRVCLReport1.AjusterRectImage(canvas, cadre, &image);
                                  QRVCLReport1.DessinerImage(canvas, cadre, &image, clNone);
                              });
    }
}

// Makes the asked line current in the work table, on which the drawing code of the columns relies.
bool TFicheImpVerificationBull::QRVCLReport1Lire(uint32_t ligne) { return LireLigneImpression<LigneImpVerification>(lignes_, ligne); }

bool LancerImpressionVerificationBulletins(bool requeteSeule) {
    if (!VerificationBulletinAffichee()) return false;
    // A query opens nothing and does not count the rows, so it answers true even for an empty
    // list; the form deals with that case when it is created.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpVerificationBull>();
}

void InitialiserImpVerificationBulletins() {
    // The print command asks the checking sheet while it is shown.
    RegistreCoquille().AjouterRepondeurImpression("ImpVerificationBulletins", LancerImpressionVerificationBulletins);
}

// Does nothing when no form is open, the pointer then being null.
void FinaliserImpVerificationBulletins() {
    if (OuverteEcnImpBulletinsVerificationDesBulletins) OuverteEcnImpBulletinsVerificationDesBulletins->Close();
}

} // namespace tvl
