/*
 * Prints the absence statistics from a copy of what the screen shows, taken when the form is
 * built, so that later changes on the screen do not reach the paper. A print pass turns this copy
 * into rows of text, and the report's callbacks then define the columns, move to a row and draw it
 * cell by cell. One column numbering runs through these steps: 1 is the name and 2 to 8 are the
 * hours. The panel settings are loaded on show and saved on close under the key that also
 * registers the print command.
 */
#include "printouts/lists/EcnImpStatAbsenceProfesseur.h"

#include <array>

#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "timetable/LignesAbsencesProfesseurs.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr char kCleImpStatAbsenceProf[] = "impStatAbsenceProf";
// Row 0 carries the period and rows 1 to 3 the grouped headings; DessinerTitre relies on this
// split.
constexpr uint32_t kLignesFixesImpStatAbsenceProf = 4;
constexpr uint8_t kBordsImpStatAbsenceProf = 15;
// le nom, les heures prévues, puis les six colonnes d'absence
constexpr std::array<double, 8> kLargeursImpStatAbsenceProf = {150, 60, 75, 75, 75, 75, 75, 75};
// Both groups of reasons share these three keys: columns 3 and 6 take the first, 4 and 7 the
// second, 5 and 8 the third.
constexpr const char* kSousTitresImpStatAbsenceProf[3] = {"EcnAffStatAbsenceProfesseurPerdues",
                                                          "EcnAffStatAbsenceProfesseurRemplacees",
                                                          "EcnAffStatAbsenceProfesseurTotales"};

// Set by the constructor and cleared by the destructor; it lets the finalisation close a form that
// is still open.
TFicheImpStatAbsenceProfesseur* OuverteEcnImpStatAbsenceProfesseur = nullptr;

} // namespace

// Reads the current state of the statistics screen, so it must run while that state is the one to
// print.
DemandeImpStatAbsenceProfesseur DemandeStatAbsenceProfesseur() {
    DemandeImpStatAbsenceProfesseur d;
    d.ParMatiere = ModeStatistiquesAbsencesProfesseurs == kStatParMatiere;
    d.Lignes = LignesStatistiquesAbsencesProfesseurs();
    d.LignesAvecAbsences = StatistiquesAbsencesProfesseursCompterLignesAvecAbsences();
    // l'écran des statistiques ancre le même choix de période que la liste des absences
    d.Periode = LibellePeriodeAbsencesProfesseurs();
    return d;
}

std::vector<LigneImpStatAbsenceProfesseur> LignesImpStatAbsenceProfesseur(const DemandeImpStatAbsenceProfesseur& demande) {
    std::vector<LigneImpStatAbsenceProfesseur> v;
    // The list may hold lines with planned hours and no absence; it is the count of lines with
    // absences that decides whether anything is printed.
    if (demande.LignesAvecAbsences == 0) return v;
    for (const LigneStatAbsencesProfesseurs& s : demande.Lignes) {
        LigneImpStatAbsenceProfesseur l{};
        l.Nom.Affecter(s.Libelle.Texte());
        // Heures[k] takes screen column k + 2: Heures[0] is column 2, the planned hours, and
        // Heures[6] is column 8. DessinerCellule reads back with k - 2, so the two offsets must
        // change together.
        for (int k = 0; k < 7; ++k)
            l.Heures[k].Affecter(TexteHeuresStatAbsencesProfesseurs(PlacesColonneStatAbsencesProfesseurs(s, k + 2)));
        v.push_back(l);
    }
    return v;
}

TFicheImpStatAbsenceProfesseur::TFicheImpStatAbsenceProfesseur(QWidget* owner)
    : TFicheImpStatAbsenceProfesseur(DemandeStatAbsenceProfesseur(), owner) {}

TFicheImpStatAbsenceProfesseur::TFicheImpStatAbsenceProfesseur(DemandeImpStatAbsenceProfesseur demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpStatAbsenceProfesseur");
    QRVCLReport1.LignesFixes = kLignesFixesImpStatAbsenceProf;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {});
    RelierFicheImpression(this);
    // The test reads the member because the parameter has already been moved from. Either
    // condition leaves the report without a row.
    if (Demande.Lignes.empty() || Demande.LignesAvecAbsences == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpStatAbsenceProfesseur = this;
}

TFicheImpStatAbsenceProfesseur::~TFicheImpStatAbsenceProfesseur() {
    // A form built later may have taken the pointer over; in that case it must stay.
    if (OuverteEcnImpStatAbsenceProfesseur == this) OuverteEcnImpStatAbsenceProfesseur = nullptr;
}

void TFicheImpStatAbsenceProfesseur::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 494, 361, TraduireCle("EcnImpStatAbsenceProfesseurTitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kCleImpStatAbsenceProf);
}

void TFicheImpStatAbsenceProfesseur::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kCleImpStatAbsenceProf); }

void TFicheImpStatAbsenceProfesseur::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnAffStatAbsenceProfesseurTitre"));
}

void TFicheImpStatAbsenceProfesseur::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpStatAbsenceProfesseur::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnAffStatAbsenceProfesseurTitre");
    p.LignesFixes = kLignesFixesImpStatAbsenceProf;
    // The rows are rebuilt from Demande at each pass, for preview and paper alike. The number of
    // lines per page is ignored, since no row depends on its place on the page.
    p.Remplir = [this](uint32_t) { lignes_.Verser(LignesImpStatAbsenceProfesseur(Demande)); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpStatAbsenceProfesseur::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    // The old columns are already released here, so before the first page the band simply has
    // none.
    if (QRVCLReport1.PageEnCours == 0) return;
    // The widths add up to 660 and count as proportions: one factor applied to all eight keeps the
    // name twice as wide as an absence column.
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, kLargeursImpStatAbsenceProf);
    // k is captured by value, because the drawing function is called after the loop has moved on.
    for (int k = 1; k <= 8; ++k)
        bande->AjouterColonne(0, 255, kLargeursImpStatAbsenceProf[size_t(k - 1)] * echelle,
                              [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& r) {
                                  DessinerCellule(k, b, ligne, etat, c, r);
                              });
}

bool TFicheImpStatAbsenceProfesseur::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpStatAbsenceProfesseur::DessinerTitre(int k, TQRVCLBande& b, int32_t ligne, TCanvas& c, TRect& rect) {
    if (ligne == 0) {
        // The period spans the whole table, so column 1 draws it for the others.
        if (k != 1) return;
        // le bandeau de la période, une demi-ligne plus haut, sans fond ni bord ni coupure
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, 8);
        // Only the top moves: a row 20 high gives a rectangle 30 high, and the text aligned to its
        // top starts 10 higher.
        r.Top -= r.Height() / 2;
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, r, TraduireCle("TvlConstPeriode") + " : " + Demande.Periode, DT_LEFT | DT_TOP, false, "");
        return;
    }
    // les cellules qui couvrent plusieurs lignes ou colonnes se dessinent une fois, depuis leur première
    TRect r = rect;
    std::string texte;
    if (k <= 2) {
        if (ligne != 1) return;
        // Name and planned hours have no subheading, so their title covers rows 1 to 3 and is
        // drawn from row 1 only.
        b.CalculerPositionLignes(r, 1, 3);
        if (k == 2) {
            b.RemplirFondCellule(c, r, clSilver, true);
            b.DefinirPoliceCellule(c, clBlack, fsBold);
            // This heading takes its own path because it is drawn as centred text over several
            // lines, hence the separate steps for background, font and borders.
            DessinerTexteCentreMultiligne(c, r, TraduireCle("EcnAffStatAbsenceProfesseurHeuresPrevues"), true);
            TQRVCLBande::TracerBordsCellule(c, r, kBordsImpStatAbsenceProf, clBlack);
            return;
        }
        texte = TraduireCle(Demande.ParMatiere ? "EcnAffStatAbsenceProfesseurMatiere" : "EcnAffStatAbsenceProfesseurProfesseur");
    } else if (ligne == 1) {
        if (k != 3) return;
        // One heading over the six absence columns; columns 4 to 8 draw nothing on this row.
        b.CalculerPositionColonnes(r, 3, 8);
        texte = TraduireCle("EcnAffStatAbsenceProfesseurHeuresDAbsence");
    } else if (ligne == 2) {
        if (k != 3 && k != 6) return;
        // Column 3 covers 3 to 5 and column 6 covers 6 to 8, one group for each kind of reason.
        b.CalculerPositionColonnes(r, k, k + 2);
        texte = TraduireCle(k == 3 ? "EcnAffStatAbsenceProfesseurMotifPersonnel" : "EcnAffStatAbsenceProfesseurMotifAdministratif");
    } else {
        // Row 3 has one title per column: for k = 7, (7 - 3) % 3 is 1, the second key.
        texte = TraduireCle(kSousTitresImpStatAbsenceProf[(k - 3) % 3]);
    }
    b.DessinerCellule(c, r, texte, DT_CENTER | DT_VCENTER, kBordsImpStatAbsenceProf, clSilver, fsBold, clBlack, true);
}

void TFicheImpStatAbsenceProfesseur::DessinerCellule(int k, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                     TRect& rect) {
    if (etat.LigneTitre) {
        DessinerTitre(k, b, ligne, c, rect);
        return;
    }
    // Without a row that was read and still exists, Courante must not be used.
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpStatAbsenceProfesseur& l = lignes_.Courante();
    const std::string texte = k == 1 ? l.Nom.Texte() : l.Heures[k - 2].Texte();
    // A lone dash is centred in the absence columns only; planned hours in column 2 stay on the
    // left even when they are a dash.
    const uint16_t format = (k >= 3 && texte == "-" ? DT_CENTER : DT_LEFT) | DT_VCENTER;
    b.DessinerCellule(c, rect, texte, format, kBordsImpStatAbsenceProf, clWhite, 0, clBlack, true);
}

bool LancerImpStatAbsenceProfesseur(bool requeteSeule) {
    // A query alone answers yes without opening anything, even when there is no absence; the form
    // finds that out when it is built.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpStatAbsenceProfesseur>(DemandeStatAbsenceProfesseur());
}

void InitialiserImpStatAbsenceProfesseur() { InscrireImpressionEcran(kCleImpStatAbsenceProf, LancerImpStatAbsenceProfesseur); }

void FinaliserImpStatAbsenceProfesseur() {
    // The open form is closed before its print command is withdrawn.
    if (OuverteEcnImpStatAbsenceProfesseur) OuverteEcnImpStatAbsenceProfesseur->Close();
    DesinscrireImpressionEcran(kCleImpStatAbsenceProf);
}

} // namespace tvl
