/*
 * Prints the end-of-bulletin appraisals of a class as a three-column table: pupil or heading,
 * average, appraisal. A launch that passes its checks opens the form; Imprimer then turns the rows
 * of ContextePiedBulletin into numbered records in lignes_, one per printed line, and hands their
 * count to the report. While printing, the report reads a record by its number and the column
 * callbacks draw it. The page layout has to be computed before any record is made, because
 * LignesParPage decides where blank filler records go. The wrap measured while building and the
 * cells drawn later rely on the same column share and font size.
 */
#include "marks/impressions/EcnImpAppPiedBulletin.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "basefile/EnteteBase.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/ComparateursCles.h"
#include "marks/bulletins/EcnAffAppPiedBulletin.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/device/VyxPrinter.h"
#include "print/engine/VclQrBande.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlPeriodes.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

namespace {

using namespace vcl;

// Loading on show and saving on close both use this key, so the panel finds its own settings
// again.
constexpr const char* kOptionsEcnImpAppPiedBulletin = "impAppPiedBulletin";
// The three bytes are equal, so the order of red and blue in a colour value makes no difference
// here.
constexpr uint32_t kGrisLigne = 0x00E2E2E2; // RGB 226, 226, 226
constexpr uint8_t kTousBordsEcnImpAppPiedBulletin = bcGauche | bcBas | bcDroite | bcHaut;

// The open form, or null. The constructor sets it, the destructor clears it, and the unit's
// finalisation uses it to close a form still open.
TFicheImpAppPiedBulletin* OuverteEcnImpAppPiedBulletin = nullptr;

// Gives an empty text when the pupil has no record. The surname is cut to 26 characters and the
// whole to 51: a surname of 30 keeps 26, then a space, which leaves 24 for the first name.
std::string NomPrenomEleve(uint32_t eleve) {
    const auto e = LireEnregistrement<Eleve>(eleve);
    if (!e) return "";
    std::string nom = e->Nom.Texte().substr(0, 26) + " " + e->Prenom.Texte();
    return nom.substr(0, 51);
}

std::string NomClasseEcnImpAppPiedBulletin(uint32_t classe) {
    std::string nom;
    if (classe != 0) LireNomClasse(classe, nom);
    return nom;
}

} // namespace

namespace {

// Sizes the font in pixels of the printer's resolution, so that measures match the paper and not
// the screen: 9 points at 600 dots per inch give 9 * 600 / 72 = 75 pixels. The floors of 1 keep
// the size valid when points or resolution are zero or negative.
QFont PoliceImp(const std::string& police, int32_t points, bool gras, int32_t resolution) {
    QFont f(QString::fromStdString(police));
    f.setPixelSize(std::max(1, int(std::lround(std::max(1, points) * double(std::max(1, resolution)) / 72.0))));
    f.setBold(gras);
    return f;
}

} // namespace

// Wraps word by word, filling each line as far as it goes. A line feed always starts a new line,
// runs of spaces shrink to one, and an empty text gives no line at all.
std::vector<std::string> CouperLignesImp(const std::string& texte, const std::string& police, int32_t points, bool gras,
                                         int32_t resolution, int32_t largeurPixels) {
    std::vector<std::string> lignes;
    if (texte.empty()) return lignes;
    const QFontMetricsF m(PoliceImp(police, points, gras, resolution));
    for (const QString& paragraphe : AnsiToQString(texte).split(QChar('\n'))) {
        QString ligne;
        for (const QString& mot : paragraphe.split(QChar(' '), Qt::SkipEmptyParts)) {
            const QString essai = ligne.isEmpty() ? mot : ligne + ' ' + mot;
            // The first word of a line is accepted without a width test. A word wider than the
            // column therefore stands alone on its line, uncut, and no empty line is pushed before
            // it.
            if (!ligne.isEmpty() && m.horizontalAdvance(essai) > largeurPixels) {
                lignes.push_back(QStringToAnsi(ligne));
                ligne = mot;
            } else {
                ligne = essai;
            }
        }
        // Stores the last line of the paragraph, which the loop leaves pending. A blank paragraph
        // gives an empty line, so "a", two line feeds and "b" make three lines.
        lignes.push_back(QStringToAnsi(ligne));
    }
    return lignes;
}

// Rounded up, so that a fraction of a pixel is not lost from the width.
int32_t LargeurTexteImp(const std::string& texte, const std::string& police, int32_t points, bool gras, int32_t resolution) {
    return int32_t(std::ceil(QFontMetricsF(PoliceImp(police, points, gras, resolution)).horizontalAdvance(AnsiToQString(texte))));
}

// Counts at least 1, since a row with an empty appraisal still takes a line on paper.
int32_t CompterLignesImp(const std::string& texte, const std::string& police, int32_t points, int32_t resolution,
                         int32_t largeurPixels) {
    return std::max<int32_t>(1, int32_t(CouperLignesImp(texte, police, points, false, resolution, largeurPixels).size()));
}

TFicheImpAppPiedBulletin::TFicheImpAppPiedBulletin(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpAppPiedBulletin");
    SetCaption("Impression");
    SetBorderStyle(TFormBorderStyle::bsSingle);
    Position = TPosition::poScreenCenter;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.SansOptionsDeListe = true});
    RelierFicheImpression(this);
    OuverteEcnImpAppPiedBulletin = this;
}

TFicheImpAppPiedBulletin::~TFicheImpAppPiedBulletin() {
    if (lignes_) StockageLibererTable(lignes_);
    // The pointer is cleared only if it still designates this form, as a form created later would
    // have replaced it.
    if (OuverteEcnImpAppPiedBulletin == this) OuverteEcnImpAppPiedBulletin = nullptr;
}

void TFicheImpAppPiedBulletin::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 498, 361,
                            TraduireCle("EcnImpAppPiedBulletinImpressionAppreciationsDePiedDeBulletin"));
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsEcnImpAppPiedBulletin);
}

void TFicheImpAppPiedBulletin::FormClose() {
    SauverPanneauImpression(*QRVCLImprimante1, kOptionsEcnImpAppPiedBulletin);
}

// Closes the form once the report was printed from its preview. Imprimer also calls it directly
// after a preview.
void TFicheImpAppPiedBulletin::FormActivate() {
    if (QRVCLReport1.PrintedFromPreview()) Close();
}

void TFicheImpAppPiedBulletin::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpAppPiedBulletinAppreciationsDePiedDeBulletin"));
}

void TFicheImpAppPiedBulletin::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// Returns true only when the report was launched successfully, and the form then closes itself. No
// room for a single line, or pages that cannot be prepared, give false.
bool TFicheImpAppPiedBulletin::Imprimer(bool apercu) {
    TQRVCLReport& r = QRVCLReport1;
    r.TitreDocument = "TAVELIN - " + TraduireCle("Appreciation");
    r.LignesFixes = 3;
    r.SetPrinter(VyxPrinter().Handle());
    // Each run numbers its lines from 1 again, so what an earlier run left must go first.
    LignesConstruites.clear();
    numero_ = 0;
    // the line table and the printer go on every path
    TFinPassageImpression liberer{lignes_, r};
    r.CalculerMiseEnPage();
    LignesParPage = r.LignesParPage;
    if (LignesParPage == 0) {
        // the framework's words; no line is made, since every page rule divides by this count
        AfficherMessage(true, TraduireCle("VclQrReportEspaceImpressionInsuffisant"), TraduireCle("VclQrReportImpressionImpossible"),
                        gmInformation, mbOK);
        return false;
    }
    CreerLignesImpression<LigneImpPiedBulletin>(lignes_);
    CalculerLignesImpPiedBulletin();
    bool imprime = false;
    // By now numero_ is the total of lines, blank fillers included, which is what the pages are
    // cut from.
    if (r.PreparerPages(numero_, true)) {
        imprime = r.LancerImpression(apercu, ConfirmerGrandeImpression(r.NombrePages));
        if (imprime) Close();
        // the preview is modal: the form is active again once it is shut
        if (apercu) FormActivate();
        r.LibererPages();
    }
    return imprime;
}

// The inner block ends the guard on the pupils' table before the entry grid is refreshed, because
// adding the rows moves that table's current record.
void TFicheImpAppPiedBulletin::CalculerLignesImpPiedBulletin() {
    {
        TPositionSauvee garde(UniteEleves().Table());
        for (size_t i = 0; i < ContextePiedBulletin.Lignes.size(); ++i) AjouterLignesImpEleve(i);
    }
    ActualiserSaisiePiedBulletin(0);
}

// Joins the row's lines into one trimmed text, hands back its first 255 characters and returns the
// number of printed lines it needs.
int32_t TFicheImpAppPiedBulletin::DecouperTexteImp(size_t rang, std::string& appreciation) const {
    const LignePiedBulletin& x = ContextePiedBulletin.Lignes[rang];
    std::string texte;
    for (const std::string& l : x.Lignes) texte += (texte.empty() ? "" : " ") + l;
    const size_t d = texte.find_first_not_of(" \t\r\n");
    // Blank text becomes empty. Otherwise the length runs from the first to the last visible
    // character: with two leading spaces, "ab" and one trailing space, d is 2, the last is 3, and
    // 2 characters are kept.
    texte = d == std::string::npos ? "" : texte.substr(d, texte.find_last_not_of(" \t\r\n") - d + 1);
    appreciation = texte.substr(0, 255);
    // the height follows the whole text, even past what the line keeps
    const TQRVCLReport& r = QRVCLReport1;
    const int32_t resolution = r.ResolutionImprimante > 0 ? r.ResolutionImprimante : 600;
    // One point below the report's font, as the third column is drawn; measuring with another size
    // would give a wrong height.
    const int32_t points = std::max(1, r.Font.Size() - 1);
    // the cell's text keeps the width of an "i" free on each side
    const int32_t marges = 2 * LargeurTexteImp("i", r.Font.Name(), points, false, resolution);
    // The 0.6 is the third column's share in QRVCLReport1DefinirColonne and must change with it. A
    // body of 190 mm at 600 dots per inch gives 0.6 * 190 / 25.4 * 600, about 2692 pixels, less
    // the margins.
    const int32_t largeur = int32_t(0.6 * r.LargeurCorps / 25.4 * resolution) - marges;
    return CompterLignesImp(texte, r.Font.Name(), points, resolution, std::max(1, largeur));
}

void TFicheImpAppPiedBulletin::AjouterLigne(const LigneImpPiedBulletin& l) {
    EnregistrementCourant<LigneImpPiedBulletin>(lignes_) = l;
    StockageAjouterRecord(lignes_);
    // A copy in memory beside the table, emptied at the start of the next run and not when the
    // table is released.
    LignesConstruites.push_back({l.LignesSup, l.Gris != 0, l.Remplissage != 0, l.Texte.Texte(), l.Moyenne.Texte(),
                                 l.Appreciation.Texte()});
}

// Fills the current page with blank records. With 40 lines per page and numero_ at 37, it adds 38,
// 39 and 40. When numero_ is already a multiple of the page, it adds a whole blank page, so the
// caller has to rule that case out.
void TFicheImpAppPiedBulletin::CompleterPageImp() {
    const uint32_t p = LignesParPage;
    const uint32_t reste = p - numero_ % p;
    LigneImpPiedBulletin l;
    for (uint32_t i = 0; i < reste; ++i) {
        std::memset(&l, 0, sizeof l);
        l.Numero = ++numero_;
        l.Remplissage = 1;
        AjouterLigne(l);
    }
}

// Must run before the group's first line takes its number, since it may advance numero_ to the end
// of the page.
void TFicheImpAppPiedBulletin::VerifierPlacePageImp(uint32_t lignes) {
    // at a page start a group longer than a page runs over: a blank page would not help
    if (PageNeuveAvantBloc(numero_, lignes, LignesParPage)) CompleterPageImp();
}

// Adds one grid row as a record holding its content, followed by blank records for its other
// lines. Without BlocEntier each row carries name, average and appraisal; with it a grey header
// carries name and average, and the rows under it a heading title and its appraisal.
void TFicheImpAppPiedBulletin::AjouterLignesImpEleve(size_t rang) {
    const std::vector<LignePiedBulletin>& grille = ContextePiedBulletin.Lignes;
    const LignePiedBulletin& x = grille[rang];
    const bool blocEntier = ContextePiedBulletin.BlocEntier;
    std::string appreciation;
    int32_t lignesTexte = 1;
    if (!x.Entete) lignesTexte = DecouperTexteImp(rang, appreciation);
    uint32_t besoin = uint32_t(lignesTexte);
    // A header followed by headings of 2, 3 and 1 lines asks for 1 + 2 + 3 + 1 = 7 lines. The
    // headings ask again for their own lines when their turn comes.
    if (blocEntier && x.Entete) {
        // the pupil's header and every heading row under it stay together
        besoin = 1;
        std::string ignore;
        // The block ends at the next header or at the first row of another pupil.
        for (size_t k = rang + 1; k < grille.size() && !grille[k].Entete && grille[k].Eleve == x.Eleve; ++k)
            besoin += uint32_t(std::max(1, DecouperTexteImp(k, ignore)));
    }
    VerifierPlacePageImp(besoin);
    StockageAllerAuRecord(UniteEleves().Table(), x.Eleve);
    LigneImpPiedBulletin l;
    std::memset(&l, 0, sizeof l);
    l.Numero = ++numero_;
    if (!blocEntier || x.Entete) {
        l.Texte.Affecter(NomPrenomEleve(x.Eleve));
        l.Moyenne.Affecter(NoteEnTexte(x.Moyenne, false, false));
        l.Gris = x.Entete ? 1 : 0;
    } else {
        l.Texte.Affecter(TitreRubriquePiedBulletin(x.Rubrique).substr(0, 100));
    }
    const int32_t lignes = x.Entete ? 1 : lignesTexte;
    if (!x.Entete) {
        l.Appreciation.Affecter(appreciation);
        // An appraisal of 4 lines stores 3 here and is followed by 3 blank records, so numbering
        // and page cuts count its real height.
        l.LignesSup = uint32_t(lignes - 1);
    }
    AjouterLigne(l);
    for (int32_t i = 1; i < lignes; ++i) {
        std::memset(&l, 0, sizeof l);
        l.Numero = ++numero_;
        l.Remplissage = 1;
        AjouterLigne(l);
    }
}

// Rebuilds the band's columns. The callbacks keep no data of their own: they read the current
// record of lignes_ when a line is drawn.
void TFicheImpAppPiedBulletin::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    const TQRVCLReport& r = QRVCLReport1;
    const double w = (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10;
    const double parts[3] = {0.3, 0.1, 0.6};
    for (int colonne = 1; colonne <= 3; ++colonne) {
        bande->AjouterColonne(0, 255, w * parts[colonne - 1],
                              [this, colonne](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
                                  const TQRVCLReport& rr = QRVCLReport1;
                                  if (etat.LigneTitre) {
                                      if (ligne == 0) {
                                          if (colonne == 1) {
                                              // The class name spreads over columns 1 and 2, 0.4
                                              // of the width; column 2 draws nothing on this title
                                              // line.
                                              b.CalculerPositionColonnes(rect, 1, 2);
                                              b.DefinirPoliceCellule(canvas, clBlack, fsBold);
                                              b.EcrireTexteCellule(canvas, rect, NomClasseEcnImpAppPiedBulletin(ContextePiedBulletin.Classe),
                                                                   DT_LEFT | DT_VCENTER | DT_SINGLELINE, true, ".");
                                          } else if (colonne == 3) {
                                              std::string periode;
                                              RecupererNomPeriode(AffichagePeriodes.PeriodeAffichee, periode);
                                              b.DefinirPoliceCellule(canvas, clBlack, fsBold);
                                              b.EcrireTexteCellule(canvas, rect, TraduireCle("TvlConstPeriode") + " : " + periode,
                                                                   DT_RIGHT | DT_VCENTER | DT_SINGLELINE, true, ".");
                                          }
                                      } else if (ligne == 2) {
                                          const std::string titre = colonne == 1   ? TraduireCle("EcnAffAppPiedBulletinEleve")
                                                                    : colonne == 2 ? TraduireCle("EcnAffAppPiedBulletinMoyenne")
                                                                                   : LibelleRubriquePiedBulletin();
                                          b.DessinerCellule(canvas, rect, titre, DT_CENTER | DT_VCENTER | DT_SINGLELINE, kTousBordsEcnImpAppPiedBulletin,
                                                            clSilver, fsBold, clBlack, true);
                                      }
                                      return;
                                  }
                                  if (!etat.LigneLue || !lignes_) return;
                                  const LigneImpPiedBulletin& l = EnregistrementCourant<LigneImpPiedBulletin>(lignes_);
                                  // A filler draws nothing: either the cell of the record above
                                  // already covers it, or it only pads the end of a page.
                                  if (l.Remplissage) return;
                                  // the cell covers its following lines, never past the page's last one
                                  const int32_t derniere =
                                      std::min<int32_t>(ligne + int32_t(l.LignesSup), int32_t(rr.LignesFixes + rr.LignesParPage) - 1);
                                  // With 3 title lines and 40 per page the last line is 42, so a
                                  // cell starting at 40 with 5 more lines stops at 42 instead of
                                  // 45.
                                  b.CalculerPositionLignes(rect, ligne, derniere);
                                  const TColor fond = l.Gris ? TColor(kGrisLigne) : clWhite;
                                  if (colonne == 1) {
                                      b.DessinerCellule(canvas, rect, l.Texte.Texte(), DT_LEFT | DT_VCENTER | DT_SINGLELINE, kTousBordsEcnImpAppPiedBulletin,
                                                        fond, fsBold, clBlack, true);
                                  } else if (colonne == 2) {
                                      // an average cut short would read as another one: its font is
                                      // lowered to fit the narrow column instead
                                      const int32_t taille = canvas.Font.Size();
                                      // The background goes first, as it would cover the text, and
                                      // the borders last. The font size is put back afterwards
                                      // because the canvas also serves the following cells.
                                      b.RemplirFondCellule(canvas, rect, fond, true);
                                      b.DefinirPoliceCellule(canvas, clBlack, 0);
                                      std::string moyenne = l.Moyenne.Texte();
                                      TQRVCLBande::AjusterPoliceTexte(canvas, moyenne, rect, 3, false, "");
                                      b.EcrireTexteCellule(canvas, rect, moyenne, DT_CENTER | DT_VCENTER | DT_SINGLELINE, false, "");
                                      TQRVCLBande::TracerBordsCellule(canvas, rect, kTousBordsEcnImpAppPiedBulletin, clBlack);
                                      canvas.Font.SetSize(taille);
                                  } else {
                                      const int32_t taille = canvas.Font.Size();
                                      canvas.Font.SetSize(std::max(1, taille - 1));
                                      b.DessinerCellule(canvas, rect, l.Appreciation.Texte(), DT_LEFT | DT_TOP | DT_WORDBREAK,
                                                        kTousBordsEcnImpAppPiedBulletin, fond, 0, clBlack, false);
                                      canvas.Font.SetSize(taille);
                                  }
                              });
    }
}

// Comes before the drawing of the line, since the callbacks take whatever record is current.
bool TFicheImpAppPiedBulletin::QRVCLReport1Lire(uint32_t ligne) { return LireLigneImpression<LigneImpPiedBulletin>(lignes_, ligne); }

// Answers the shell's print command. With requeteSeule it only tells whether this view can print
// and changes nothing.
bool LancerImpressionAppPiedBulletin(bool requeteSeule) {
    if (!SaisiePiedBulletinActive() || VueBulletinCourante != kVueBulletinPied) return false;
    if (requeteSeule) return true;
    // Ends the entry in progress before the rows are tested and printed.
    TerminerSaisieEnCours(false);
    if (ContextePiedBulletin.Lignes.empty()) return RefuserImpression(TraduireCle("VclQrReportAucuneDonneeAImprimer"));
    return OuvrirFicheImpression<TFicheImpAppPiedBulletin>();
}

void InitialiserImpAppPiedBulletin() {
    RegistreCoquille().AjouterRepondeurImpression("ImpAppPiedBulletin", LancerImpressionAppPiedBulletin);
}

// The pointer is not reset here; the form's destructor does it.
void FinaliserImpAppPiedBulletin() {
    if (OuverteEcnImpAppPiedBulletin) OuverteEcnImpAppPiedBulletin->Close();
}

} // namespace tvl
