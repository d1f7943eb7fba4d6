/*
 * Prints the archive list as a table, from a request the form keeps unchanged from its creation.
 * Imprimer starts a pass and gives it RemplirLignesImp as the callback that stores the rows in
 * lignes_. The report then reads them back through QRVCLReport1Lire, and the cell callbacks set by
 * QRVCLReport1DefinirColonne draw the current row. Column titles are stored as ordinary rows among
 * the letters, so the fill has to know how many rows a page holds. ColonnesImp alone decides which
 * columns exist, both for the count and for the drawing.
 */
#include "communication/archive/EcnImpCourriersEnvoyes.h"

#include <QRadioButton>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "controls/CoquillePourEcrans.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

using namespace vcl;

TFicheImpCourriersEnvoyes* FicheImpCourriersEnvoyesOuverte = nullptr;

namespace {

// FormShow loads the panel's options under this key and FormClose saves them under it; with two
// different keys the saved choices would not come back.
constexpr const char* kOptionsImpCourriersEnvoyes = "impCourriersEnvoyes";
// The same two values open kFondsGroupesEnvois in PageEnvois.cpp, which shades the group rows on
// screen; change them together to keep paper and screen alike.
constexpr TColor kFondClasseImp = 8404992, kFondDestinataireImp = 12304256;

// The columns: what the cell shows, weight, right-aligned.
enum class ChampImp : uint8_t { Premiere, Eleve, Date, Modele, Categorie, Destinataire, Cumul };
struct ColonneImpCourrier {
    ChampImp Champ;
    int Poids;
    bool Droite;
};

// Weights are shares of their own sum, not units of length. Pupils with totals add up to
// 25+30+15+20+20+30+10 = 150, so the date takes a tenth of the width; the other groups add up to
// 80 and the date takes 15/80. A column may be added or dropped without touching the other
// weights.
std::vector<ColonneImpCourrier> ColonnesImp(bool eleves, bool cumul) {
    std::vector<ColonneImpCourrier> c{{ChampImp::Premiere, 25, false}};
    if (eleves) c.push_back({ChampImp::Eleve, 30, false});
    c.push_back({ChampImp::Date, 15, true});
    c.push_back({ChampImp::Modele, 20, false});
    c.push_back({ChampImp::Categorie, 20, false});
    if (eleves) c.push_back({ChampImp::Destinataire, 30, false});
    if (eleves && cumul) c.push_back({ChampImp::Cumul, 10, true});
    return c;
}

std::string Champ(const LigneImpCourrierEnvoye& l, ChampImp c) {
    switch (c) {
    case ChampImp::Premiere: return l.PremiereColonne.Texte();
    case ChampImp::Eleve: return l.Eleve.Texte();
    case ChampImp::Date: return l.DateCourrier.Texte();
    case ChampImp::Modele: return l.NomModele.Texte();
    case ChampImp::Categorie: return l.Categorie.Texte();
    case ChampImp::Destinataire: return l.Destinataire.Texte();
    default: return l.Cumul.Texte();
    }
}

// Cuts spaces at both ends only, so "  3B " gives "3B". A text that is empty or all spaces has no
// first character to find and gives an empty string, which AjouterLigneCourrierImp relies on to
// spot a row with no name.
std::string Rogner(const std::string& t) {
    const size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
}

// A cleared row: kind 2, empty texts, black on white.
void ViderLigneImp(LigneImpCourrierEnvoye& l) {
    // The number must outlive the reset below, which would put it back to zero:
    // AjouterLigneCourrierImp works out the page breaks from it.
    const uint32_t numero = l.Numero;
    l = LigneImpCourrierEnvoye{};
    l.Numero = numero;
    l.GenreLigne = kGenreLigneVideImp;
    l.CouleurTexte = clBlack;
    l.CouleurFond = clWhite;
}

} // namespace

TFicheImpCourriersEnvoyes::TFicheImpCourriersEnvoyes(DemandeImpCourriersEnvoyes demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpCourriersEnvoyes");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true, .TailleMin = 6, .TailleMax = 30});
    RelierFicheImpression(this);
    // Tests the member, since the parameter has already been moved from and its lists can no
    // longer be relied on.
    if (Demande.Visibles.empty()) Erreur = TraduireCle("EcnImpCourriersEnvoyesAucunCourrier");
    FicheImpCourriersEnvoyesOuverte = this;
}

TFicheImpCourriersEnvoyes::~TFicheImpCourriersEnvoyes() {
    // Clears the pointer only if it still names this form, so that closing an older form does not
    // hide a newer one.
    if (FicheImpCourriersEnvoyesOuverte == this) FicheImpCourriersEnvoyesOuverte = nullptr;
}

// Must pass ColonnesImp the same two conditions as QRVCLReport1DefinirColonne, or the count would
// differ from what is printed. The level matters for pupils only, as the other groups have no
// total column.
int TFicheImpCourriersEnvoyes::NombreColonnesImp() const {
    return int(ColonnesImp(Demande.Groupe == kGroupeArchiveEleves, Demande.Niveau != 0).size());
}

void TFicheImpCourriersEnvoyes::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 496, 400, TraduireCle("EcnImpCourriersEnvoyesTitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsImpCourriersEnvoyes);
    QRVCLImprimante1->DefinirNombreSelection(int32_t(Demande.Selection.size()), true);
    QRVCLImprimante1->DefinirNombreTout(int32_t(Demande.Visibles.size()), true);
    // Comes after the saved options are loaded, so that it has the last word. If the selection
    // stayed chosen while empty, RemplirLignesImp would run through an empty list and store
    // nothing.
    if (Demande.Selection.empty()) QRVCLImprimante1->CocherRessourceTout(true);
    QRVCLImprimante1->AfficherRessourceExtraction(false);
    QRVCLImprimante1->ActiverRessourceExtraction(false);
    if (QRadioButton* tout = QRVCLImprimante1->RadioTout) tout->move(150, tout->y());
}

void TFicheImpCourriersEnvoyes::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpCourriersEnvoyes); }

void TFicheImpCourriersEnvoyes::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpCourriersEnvoyesTitrePage"));
}

void TFicheImpCourriersEnvoyes::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpCourriersEnvoyes::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "TAVELIN - " + TraduireCle("EcnImpCourriersEnvoyesTitrePage");
    p.LignesFixes = 2;
    // a page that holds the titles alone prints nothing useful
    p.LignesParPageMin = 2;
    p.Remplir = [this](uint32_t parPage) { RemplirLignesImp(parPage); };
    // Read once per run, so every cell of the printout follows the same choice.
    noirEtBlanc_ = QRVCLImprimante1->ImprimerNoirEtBlanc();
    // The fill appends to this list; without the reset, a preview followed by a print would leave
    // the rows of both runs in it.
    LignesImprimees.clear();
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// Fills every title whatever the group. Those without a column do no harm, because the drawing
// asks Champ only for the columns ColonnesImp returns.
void TFicheImpCourriersEnvoyes::AjouterLigneTitresImp() {
    LigneImpCourrierEnvoye& l = lignes_.Nouvelle();
    ViderLigneImp(l);
    l.GenreLigne = kGenreLigneTitresImp;
    const bool eleves = Demande.Groupe == kGroupeArchiveEleves;
    l.PremiereColonne.Affecter(TraduireCle(eleves ? "EcnAffArchiveCourrierClasse" : CleGroupeArchive(Demande.Groupe)));
    l.DateCourrier.Affecter(TraduireCle("EcnAffArchiveCourrierDate"));
    l.NomModele.Affecter(TraduireCle("EcnAffArchiveCourrierNomModele"));
    l.Categorie.Affecter(TraduireCle("EcnAffArchiveCourrierCategorie"));
    l.Eleve.Affecter(TraduireCle("EcnAffArchiveCourrierEleve"));
    l.Destinataire.Affecter(TraduireCle("EcnAffArchiveCourrierDestinataire"));
    l.Cumul.Affecter(TraduireCle("EcnAffArchiveCourrierCumul"));
    l.Gras = 1;
    l.CouleurFond = clSilver;
    LignesImprimees.push_back(l);
    lignes_.Ajouter();
}

// k is the row's place counted from 1 and n the number of rows to print; they serve only to tell
// the last row, after which no titles are wanted.
void TFicheImpCourriersEnvoyes::AjouterLigneCourrierImp(const LigneArchiveCourrier& a, size_t k, size_t n, uint32_t lignesParPage) {
    LigneImpCourrierEnvoye& l = lignes_.Nouvelle();
    ViderLigneImp(l);
    l.GenreLigne = kGenreLigneCourrierImp;
    if (Demande.Groupe == kGroupeArchiveEleves) {
        l.PremiereColonne.Affecter(Rogner(a.Classe));
        const std::string nom = Rogner(a.Nom), prenom = Rogner(a.Prenom);
        // With both parts empty the cell stays empty instead of holding the lone joining space.
        l.Eleve.Affecter(nom.empty() && prenom.empty() ? std::string() : nom + " " + prenom);
        l.Destinataire.Affecter(a.Titre);
    } else if (Demande.Groupe == kGroupeArchiveResponsables) {
        l.PremiereColonne.Affecter(a.Titre);
    } else {
        l.PremiereColonne.Affecter(Rogner(a.Nom) + " " + Rogner(a.Prenom));
    }
    l.NomModele.Affecter(a.NomModele);
    // Only a letter has a date and a category. A group row shows its count instead, and only for
    // pupils, the one group with a total column.
    if (a.EstCourrier) {
        l.DateCourrier.Affecter(DateEnTexteCourt(a.Date));
        l.Categorie.Affecter(TraduireCle(CleCategorieArchive(a.Categorie)));
    } else if (Demande.Groupe == kGroupeArchiveEleves) {
        l.Cumul.Affecter(std::to_string(a.Nombre));
    }
    if (a.Niveau == kNiveauClasseArchive) {
        l.CouleurTexte = clWhite;
        l.CouleurFond = kFondClasseImp;
    } else if (a.Niveau == kNiveauDestinataireArchive) {
        l.CouleurFond = kFondDestinataireImp;
    }
    l.Gras = a.Niveau < kNiveauCourrierArchive ? 1 : 0;
    LignesImprimees.push_back(l);
    // Taken before Ajouter, since l refers to the buffer's new row and should not be read once
    // that row is stored. With rows numbered from 1 and 10 to a page, titles are row 1 and letters
    // rows 2 to 10; the letter numbered 10 brings titles as row 11, the top of the next page. A
    // page thus holds 9 letters.
    const uint32_t numero = l.Numero;
    lignes_.Ajouter();
    // every page starts with the column titles; none after the last row
    if (lignesParPage != 0 && numero % lignesParPage == 0 && k < n) AjouterLigneTitresImp();
}

// Titles are stored with the first row, so an empty list gives no row at all rather than titles
// alone.
void TFicheImpCourriersEnvoyes::RemplirLignesImp(uint32_t lignesParPage) {
    const std::vector<LigneArchiveCourrier>& lignes = QRVCLImprimante1->EstCocheeRessourceTout() ? Demande.Visibles : Demande.Selection;
    const size_t n = lignes.size();
    for (size_t k = 1; k <= n; ++k) {
        if (k == 1) AjouterLigneTitresImp();
        AjouterLigneCourrierImp(lignes[k - 1], k, n, lignesParPage);
    }
}

bool TFicheImpCourriersEnvoyes::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpCourriersEnvoyes::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // Each call builds the columns afresh; without this release they would pile up on those of the
    // call before.
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    const std::vector<ColonneImpCourrier> colonnes = ColonnesImp(Demande.Groupe == kGroupeArchiveEleves, Demande.Niveau != 0);
    int somme = 0;
    for (const ColonneImpCourrier& c : colonnes) somme += c.Poids;
    const TQRVCLReport& r = QRVCLReport1;
    // Width of one unit of weight; the test on the sum avoids a division by zero.
    const double unite = somme ? (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10 / somme : 1;
    const int32_t nombre = int32_t(colonnes.size());
    for (size_t k = 0; k < colonnes.size(); ++k) {
        const ColonneImpCourrier c = colonnes[k];
        const bool premiere = k == 0;
        // The cell callback runs after this method has returned, so it holds copies of the column,
        // its place and the count, not references to the local list.
        bande->AjouterColonne(0, 255, c.Poids * unite, [this, c, premiere, nombre](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat,
                                                                                   TCanvas& canvas, TRect& rect) {
            // Fixed rows: only the first column's first line draws, over a rectangle widened to
            // all columns and both lines. The other cells return at once, or they would paint over
            // the period.
            if (etat.LigneTitre) {
                // the period over every column and both fixed rows
                if (!premiere || ligne != 0) return;
                TRect zone = rect;
                b.CalculerPositionColonnes(zone, 1, nombre);
                b.CalculerPositionLignes(zone, 0, 1);
                b.DessinerCellule(canvas, zone, TraduireCle("TvlConstPeriode") + " : " + Demande.Periode, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                                  0, clWhite, fsBold, clBlack, true);
                return;
            }
            if (!etat.LigneLue || !lignes_.Existe()) return;
            const LigneImpCourrierEnvoye& l = lignes_.Courante();
            if (l.GenreLigne == kGenreLigneVideImp) return;
            // Title rows are centred even over right-aligned columns such as the date.
            const uint16_t format = (l.GenreLigne == kGenreLigneTitresImp ? DT_CENTER : c.Droite ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE;
            const int taille = canvas.Font.Size();
            // One size smaller than the canvas, but at least 1. The size is put back after
            // drawing, or the text could shrink again with each cell.
            canvas.Font.SetSize(std::max(1, taille - 1));
            const TColor fond = noirEtBlanc_ ? clWhite : TColor(l.CouleurFond);
            const TColor encre = noirEtBlanc_ ? clBlack : TColor(l.CouleurTexte);
            b.DessinerCellule(canvas, rect, Champ(l, c.Champ), format, bcGauche | bcBas | bcDroite | bcHaut, fond, l.Gras ? fsBold : 0,
                              encre, true);
            canvas.Font.SetSize(taille);
        });
    }
}

bool OuvrirImpCourriersEnvoyes(const DemandeImpCourriersEnvoyes& demande) { return OuvrirFicheImpression<TFicheImpCourriersEnvoyes>(demande); }

} // namespace tvl
