/*
 * Prints the teacher list with a two-line title, where two password columns can share a group
 * heading. The request captured from the screen supplies columns and rows, Remplir keeps their
 * record numbers, and each cell is read after moving the shared teacher table to its record.
 * Before a page's columns are defined, their codes are stored in printed order; the title drawing
 * depends on that list to decide whether the group applies and which columns it spans.
 */
#include "printouts/lists/EcnImpListeProfesseur.h"

#include <algorithm>

#include "controls/EtatFenetre.h"
#include "controls/VclDessin.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ColonnesListes.h"
#include "objectdb/Traduction.h"
#include "people/LignesProfesseurs.h"
#include "print/engine/VclQrBande.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsEcnImpListeProfesseur = "impListeProfesseur";
constexpr uint8_t kGenreImpressionProfesseurs = 3;
// The box codes form a closed range, 21 to 24 inclusive, tested by its two ends in
// DessinerCellule.
constexpr int kCodeNomProfesseur = 2, kCodePrenomProfesseur = 3, kCodeLoginProfesseur = 8, kCodeMotDePasseProfesseur = 9,
              kCodeDravoProfesseur = 10, kCodeLoginENTProfesseur = 11, kPremiereCaseProfesseur = 21,
              kDerniereCaseProfesseur = 24;

TFicheImpListe* OuverteEcnImpListeProfesseur = nullptr;

// A record that can't be read counts as not historical, so the Extrait test below accepts it.
bool ProfesseurHistorique(uint32_t professeur) {
    const auto p = LireEnregistrement<Professeur>(professeur);
    return p && p->Historique;
}

} // namespace

// With printed codes {2, 9, 10} the passwords sit at positions 2 and 3, so codes 9 and 10 both get
// a group from 2 to 3. With {9, 2, 10} they sit at 1 and 3, and with {10, 9} at 2 and 1: no group
// in either case. Any other code gets the default result, a single cell.
TitreColonneProfesseur TitreIdentifiantsProfesseur(int code, const std::vector<int>& imprimes) {
    // Positions count from 1, which leaves 0 free to mean that the column isn't printed.
    auto position = [&imprimes](int c) {
        const auto i = std::find(imprimes.begin(), imprimes.end(), c);
        return i == imprimes.end() ? 0 : int32_t(i - imprimes.begin()) + 1;
    };
    const int32_t internet = position(kCodeMotDePasseProfesseur), dravo = position(kCodeDravoProfesseur);
    // The first test is needed: with code 9 absent (0) and code 10 printed first (1), the
    // adjacency test alone would hold and the group would start at column 0.
    const bool motsDePasse = internet > 0 && dravo == internet + 1;
    TitreColonneProfesseur t;
    if (motsDePasse && (code == kCodeMotDePasseProfesseur || code == kCodeDravoProfesseur)) {
        t.Groupe = true;
        t.Premiere = internet;
        t.Derniere = dravo;
        t.CleGroupe = "EcnProfesseurMotsDePasse";
        t.CleLigne1 = code == kCodeDravoProfesseur ? "EcnProfesseurMotDePasseDravo" : "EcnProfesseurMotDePasseEns";
    }
    return t;
}

// A width of 100 pixels passes 184 to TitreColonne. At 8 pixels the value reaches 0, and below
// that it is negative.
std::string TitreApercuListeProfesseur(const TColonnesImpressionListe& colonnes, const std::string& nom, TCanvas& canvas,
                                       int32_t largeur) {
    // court dès que largeur < moitié du long + 8, soit long tant que sa largeur tient dans 2 x (largeur - 8)
    return colonnes.TitreColonne(nom, canvas, 2 * (largeur - 8));
}

// Reads the current record, so the caller must have positioned the table first. Box codes don't
// come through here when drawing; DessinerCellule handles them before calling it.
std::string TexteImpListeProfesseur(int code) {
    // les identifiants ne s'impriment pas pour un professeur connecté
    if (code == kCodeLoginProfesseur || code == kCodeLoginENTProfesseur) return ModeEnseignant() ? std::string() : TexteColonneProfesseur(code);
    // le mot de passe comme la liste le montre : masqué pour qui ne peut pas modifier les fiches
    if (code == kCodeMotDePasseProfesseur) return TexteMotDePasseInternetProfesseur();
    return TexteColonneProfesseur(code);
}

DemandeImpLignes<LigneTriProfesseur> DemandeListeProfesseurs() {
    DemandeImpLignes<LigneTriProfesseur> d;
    d.Liste = ListeProfesseursMontree();
    // The sort table is consulted only once the screen list is built; otherwise Montrees keeps its
    // initial state.
    if (d.Liste.Construite) d.Montrees = TableTriProfesseurs();
    return d;
}

SourceLignesEcran<LigneTriProfesseur> SourceListeProfesseurs(const DemandeImpLignes<LigneTriProfesseur>& demande) {
    SourceLignesEcran<LigneTriProfesseur> s = SourceDemande(demande);
    // Looks the teacher up by number, so the test doesn't depend on which record is current.
    s.Extrait = [](const LigneTriProfesseur& l) { return !ProfesseurHistorique(l.Professeur); };
    s.Tout = [] {
        std::vector<LigneTriProfesseur> v;
        TTableStockage* t = UniteProfesseurs().Table();
        if (!t) return v;
        TPositionSauvee garde(t);
        // Historical teachers are left out by the walk itself, so these rows need no Extrait test.
        // The callback can't capture, hence the vector passed through the pointer.
        ProfesseursParcourirNonHistoriques(
            [](void* d) {
                const uint32_t n = StockageNumeroRecordCourant(UniteProfesseurs().Table());
                // le professeur par défaut n'est pas un professeur
                if (n != 1) static_cast<std::vector<LigneTriProfesseur>*>(d)->push_back({"", "", n});
                // False lets the walk go on to the next record.
                return false;
            },
            &v);
        // Rows arrive in walking order with empty texts, and are sorted before being returned.
        TrierLignesProfesseurs(v);
        return v;
    };
    return s;
}

TFicheImpListeProfesseur::TFicheImpListeProfesseur(QWidget* owner)
    : TFicheImpListeProfesseur(DemandeListeProfesseurs(), owner) {}

TFicheImpListeProfesseur::TFicheImpListeProfesseur(DemandeImpLignes<LigneTriProfesseur> demande, QWidget* owner)
    : TFicheImpListeColonnes(owner, {.Nom = "FicheImpListeProfesseur",
                                     .Options = kOptionsEcnImpListeProfesseur,
                                     .Genre = kGenreImpressionProfesseurs,
                                     .LignesFixes = 2,
                                     .Largeur = 628,
                                     .Hauteur = 567,
                                     .CleTitreFenetre = "EcnImpListeProfesseurImpressionListeDesProfesseurs",
                                     .CleEntete = "EcnImpListeProfesseurListeDesProfesseurs",
                                     .CleTitreDocument = "EcnImpListeProfesseurListeDesProfesseurs",
                                     .Ouverte = &OuverteEcnImpListeProfesseur}),
      Demande(std::move(demande)) {
    // Counts the non-historical teachers only, so a table holding nothing but historical ones also
    // sets the error.
    if (ProfesseursCompterNonHistoriques() == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    // The preview draws its titles here, without the grouping used on the page. The function keeps
    // a pointer to this form and must not be called once the form is gone.
    Colonnes->DessinerTitreApercu = [this](TCanvas& c, TRect& rect, const std::string& nom) {
        DessinerTexteCentreMultiligne(c, rect, TitreApercuListeProfesseur(*Colonnes, nom, c, rect.Width()), true);
    };
}

void TFicheImpListeProfesseur::MontrerRessources() {
    QRVCLImprimante1->SetBandeauTitreAffichage(false);
    DefinirNombresLignes(*QRVCLImprimante1, SourceListeProfesseurs(Demande));
}

std::vector<ColonneEcran> TFicheImpListeProfesseur::ColonnesEcran() { return Demande.Liste.Colonnes; }

void TFicheImpListeProfesseur::Remplir() {
    for (const LigneTriProfesseur& l : LignesAImprimer(SourceListeProfesseurs(Demande), RessourceCochee(*QRVCLImprimante1))) {
        lignes_.Nouvelle().NumeroEnregistrement = l.Professeur;
        lignes_.Ajouter();
    }
}

void TFicheImpListeProfesseur::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // les codes de la page, pour grouper les titres des mots de passe
    codesImprimes_.clear();
    // The order is kept because a code's index plus one is its printed position.
    for (const std::string& nom : Colonnes->ColonnesImprimees()) codesImprimes_.push_back(CodeColonne(nom));
    // Called last so that the codes already match the page when the base class goes on with the
    // band.
    TFicheImpListeColonnes::QRVCLReport1DefinirColonne(bande);
}

void TFicheImpListeProfesseur::DessinerTitre(int code, TQRVCLBande& b, int32_t ligne, TCanvas& c, TRect& rect) {
    const std::string nom = NomColonneGenre(kGenreImpressionProfesseurs, code);
    const TitreColonneProfesseur t = TitreIdentifiantsProfesseur(code, codesImprimes_);
    if (!t.Groupe) {
        // une cellule sur les deux lignes, dessinée une fois
        if (ligne != 0) return;
        b.CalculerPositionLignes(rect, 0, 1);
        Colonnes->DessinerTitre(b, c, rect, nom);
        return;
    }
    if (ligne == 0) {
        TRect groupe = rect;
        // Works on a copy widened to the whole group. Both password columns pass here and compute
        // the same span, so either one draws the full heading.
        b.CalculerPositionColonnes(groupe, t.Premiere, t.Derniere);
        Colonnes->DessinerTitre(b, c, groupe, nom, TraduireCle(t.CleGroupe));
        return;
    }
    Colonnes->DessinerTitre(b, c, rect, nom, t.CleLigne1.empty() ? std::string() : TraduireCle(t.CleLigne1));
}

void TFicheImpListeProfesseur::DessinerCellule(int code, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                               TRect& rect) {
    // Title lines go first because they have no teacher record behind them.
    if (etat.LigneTitre) return DessinerTitre(code, b, ligne, c, rect);
    if (!etat.LigneLue || !lignes_.Existe()) return;
    TTableStockage* professeurs = UniteProfesseurs().Table();
    if (!professeurs) return;
    TPositionSauvee garde(professeurs);
    // Everything below, including the historical colour, reads the current record; if the move
    // fails the cell is left undrawn.
    if (!StockageAllerAuRecord(professeurs, lignes_.Courante().NumeroEnregistrement)) return;
    if (code >= kPremiereCaseProfesseur && code <= kDerniereCaseProfesseur) {
        // "V" centré, la coche à gauche du centre comme dans la liste
        return DessinerCaseOuiNon(b, QRVCLReport1, c, rect, TexteColonneProfesseur(code) == "1", DT_CENTER | DT_VCENTER, 0.75);
    }
    // un professeur historique en bleu ; le noir et blanc l'imprime en noir
    const bool bleu = (code == kCodeNomProfesseur || code == kCodePrenomProfesseur) && ProfesseurCourant().Historique;
    // Blue is limited to the surname and first name columns; the other text columns stay black for
    // a historical teacher.
    b.DessinerCellule(c, rect, TexteImpListeProfesseur(code), DT_LEFT | DT_VCENTER, 15, clWhite, 0, bleu ? clBlue : clBlack, true);
}

bool LancerImpListeProfesseur(bool requeteSeule) {
    // Hands over the function that builds the request rather than a request already built.
    return LancerFicheImpListe<TFicheImpListeProfesseur>(requeteSeule, DemandeListeProfesseurs);
}

void InitialiserImpListeProfesseur() { InscrireImpressionEcran(kOptionsEcnImpListeProfesseur, LancerImpListeProfesseur); }

void FinaliserImpListeProfesseur() { FermerFicheImpListe(OuverteEcnImpListeProfesseur, kOptionsEcnImpListeProfesseur); }

} // namespace tvl
