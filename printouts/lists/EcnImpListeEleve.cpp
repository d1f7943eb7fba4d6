/*
 * Prints the pupil list, one row per pupil, in the columns the user picked. A request is captured
 * from the screen when the form is created: shown columns, selected pupils and shown pupils, held
 * as record numbers. ElevesAImprimer turns it into the list for the ticked radio button, Remplir
 * loads that list into lignes_, and DessinerCellule moves to each pupil's record again at drawing
 * time. "Tout" bypasses the request and builds a sort table of its own through SourceListeEleves.
 * The launcher is registered and withdrawn under the same key that names the saved options.
 */
#include "printouts/lists/EcnImpListeEleve.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <vector>

#include "controls/DialoguesPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "people/pupils/ColonnesEleve.h"
#include "people/pupils/TriEleves.h"
#include "print/engine/VclQrBande.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsEcnImpListeEleve = "impListeEleve";
constexpr uint8_t kGenreImpressionEleves = 9;
// CodeColonne keeps the low seven bits of a code, so a value above 127 here could not match a code
// that came through it.
constexpr int kColonneNom = 3, kColonneAFPS = 96, kColonneFamille = 97;

// Its address goes to the base class in the constructor, and FinaliserImpListeEleve hands the same
// pointer over to close the form.
TFicheImpListe* OuverteEcnImpListeEleve = nullptr;

// La coche des titulaires du brevet de secourisme : dessinée petite, étirée à la cellule, pour que
// son trait garde l'épaisseur de celle des écrans.
const QImage& CocheVerteEcnImpListeEleve() {
    // Drawn on the first call and then reused; being static, the image outlives the returned
    // reference.
    static const QImage image = DessinerImageCoche(QColor(0, 150, 0), 16);
    return image;
}

} // namespace

DemandeImpListeEleve DemandeListeEleves() {
    DemandeImpListeEleve d;
    const ListeMontree liste = ListeElevesMontree();
    // With no list on screen the three vectors stay empty, so the selection and extraction counts
    // are both zero.
    if (!liste.Construite) return d;
    d.Colonnes = liste.Colonnes;
    // les élèves des lignes de l'écran, lues dans sa table de tri par l'index de son ordre
    SourceRessourcesEcran ecran;
    ecran.Table = listeeleves::TableTriEleves;
    ecran.IndexLignes = kIndexTriElevesLignes;
    ecran.Enregistrement = [](TTableStockage* t) { return EnregistrementCourant<LigneTriEleve>(t).Eleve; };
    // Sorting a copy of the row indexes gives list order: {7, 2, 5} becomes {2, 5, 7}. The capture
    // by reference is valid because ecran is used up before this function returns.
    ecran.LignesSelectionnees = [&liste] {
        std::vector<int32_t> v = liste.Selection;
        std::sort(v.begin(), v.end());
        return v;
    };
    // Rows are resolved to record numbers now, so sorting the screen again later does not make the
    // request point to other pupils.
    d.Selection = RessourcesAImprimer(ecran, TRessourceImpression::Selection);
    d.Montres = RessourcesAImprimer(ecran, TRessourceImpression::Extraction);
    return d;
}

std::vector<uint32_t> ElevesAImprimer(const DemandeImpListeEleve& demande, TRessourceImpression ressource) {
    switch (ressource) {
    case TRessourceImpression::Selection: return demande.Selection;
    case TRessourceImpression::Extraction: {
        // l'extraction de l'écran : la liste des données montre aussi les historiques, qui n'en sont pas
        std::vector<uint32_t> v;
        // Each record is read again: a pupil that no longer exists is skipped, and the screen
        // order is kept. With Montres {12, 15, 18} and 15 historical, the result is {12, 18}. The
        // selection above is returned unfiltered, so a selected historical pupil is printed.
        for (const uint32_t eleve : demande.Montres)
            if (const auto e = LireEnregistrement<Eleve>(eleve); e && e->Extrait && !e->Historique) v.push_back(eleve);
        return v;
    }
    case TRessourceImpression::Tout: return RessourcesAImprimer(SourceListeEleves(), TRessourceImpression::Tout);
    }
    // Reached only by a value outside the three cases above, which prints no rows.
    return {};
}

SourceRessourcesEcran SourceListeEleves() {
    SourceRessourcesEcran s;
    s.Enregistrement = [](TTableStockage* t) { return EnregistrementCourant<LigneTriEleve>(t).Eleve; };
    // The table pointer is passed by reference and belongs to the caller, who gives it back
    // through LibererTout. If the pupil table is not open, the sort table has been created but
    // holds no rows.
    s.ConstruireTout = [](TTableStockage*& table) {
        CreerTableTriEleves(table);
        TTableStockage* eleves = UniteEleves().Table();
        if (!eleves) return;
        // Taken before the loop, which moves the current record of the shared pupil table.
        TPositionSauvee garde(eleves);
        const uint32_t n = StockageNombreRecords(eleves);
        // Positions start at 1 and include n. The move comes first in the condition because
        // EleveCourant reads the record it lands on; a position that cannot be reached is skipped.
        for (uint32_t p = 1; p <= n; ++p)
            if (StockageAllerALaPosition(eleves, 1, p) && !EleveCourant().Historique) AjouterEleveCourantAuTri(table);
        // trié comme l'écran trie sa propre table
        CalculerClesTriEleves(table);
    };
    s.LibererTout = [](TTableStockage*& table) { LibererTableTriEleves(table); };
    // The count is signed; without the floor at zero, -1 would turn into 4294967295.
    s.CompterTout = [] { return uint32_t(std::max(0, ElevesCompterNonHistoriques())); };
    return s;
}

TFicheImpListeEleve::TFicheImpListeEleve(QWidget* owner) : TFicheImpListeEleve(DemandeListeEleves(), owner) {}

// Demande is initialised after the base class, so the overrides that read it can serve only once
// the base constructor has finished. The parameter has been moved from by then: the body must use
// the member.
TFicheImpListeEleve::TFicheImpListeEleve(DemandeImpListeEleve demande, QWidget* owner)
    : TFicheImpListeColonnes(owner, {.Nom = "FicheImpListeEleve",
                                     .Options = kOptionsEcnImpListeEleve,
                                     .Genre = kGenreImpressionEleves,
                                     .Largeur = 628,
                                     .Hauteur = 545,
                                     .CleTitreFenetre = "EcnImpListeEleveTitreFenetre",
                                     .CleEntete = "EcnImpListeEleveListeDesEleves",
                                     .CleTitreDocument = "EcnImpListeEleveTitreDocument",
                                     .Ouverte = &OuverteEcnImpListeEleve}),
      Demande(std::move(demande)) {
    // rien à imprimer quand la base n'a que des élèves historiques
    if (SelectionRessources.Genre == kVueRessourceEleves && ElevesCompterNonHistoriques() <= 0)
        Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
}

void TFicheImpListeEleve::MontrerRessources() {
    QRVCLImprimante1->SetA_Titre(TraduireCle("EcnImpListeEleveListeDesEleves"));
    QRVCLImprimante1->DefinirNombreSelection(int32_t(Demande.Selection.size()), true);
    // Counted through the same filter as Remplir, so the figure matches the rows: 30 shown pupils,
    // 2 of them historical, give 28.
    QRVCLImprimante1->DefinirNombreExtraction(int32_t(ElevesAImprimer(Demande, TRessourceImpression::Extraction).size()), true);
    // "Tout" compté sans construire sa table
    QRVCLImprimante1->DefinirNombreTout(int32_t(NombreRessources(SourceListeEleves(), TRessourceImpression::Tout)), true);
    AlignerToutADroite();
}

std::vector<ColonneEcran> TFicheImpListeEleve::ColonnesEcran() { return Demande.Colonnes; }

// The ticked button is read at each call, so refilling follows the current choice while the
// request stays constant. The record number is set between Nouvelle and Ajouter, on the row being
// prepared.
void TFicheImpListeEleve::Remplir() {
    for (const uint32_t eleve : ElevesAImprimer(Demande, RessourceCochee(*QRVCLImprimante1))) {
        lignes_.Nouvelle().NumeroEnregistrement = eleve;
        lignes_.Ajouter();
    }
}

// Drops bit 7 so that the result can be compared with the plain column codes: 0x83 becomes 3.
int TFicheImpListeEleve::CodeColonne(const std::string& nom) const { return NumeroColonneEleve(nom) & 0x7F; }

void TFicheImpListeEleve::DessinerCellule(int code, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                          TRect& rect) {
    if (etat.LigneTitre) {
        // la colonne des familles porte le nom de la famille choisie pour la liste, comme à l'écran
        if (ligne == 0)
            Colonnes->DessinerTitre(b, c, rect, NomColonneEleve(code),
                                    code == kColonneFamille ? DialoguesEcrans.TitreColonneFamilleEleves() : std::string());
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    TTableStockage* eleves = UniteEleves().Table();
    if (!eleves) return;
    TPositionSauvee garde(eleves);
    // The current record must be this row's pupil before EleveCourant, EleveEstTitulaireAFPS or
    // TexteColonneEleve is called. If the move fails, the cell is left undrawn.
    if (!StockageAllerAuRecord(eleves, lignes_.Courante().NumeroEnregistrement)) return;
    const Eleve& e = EleveCourant();
    // Only the name column changes ink, and the historical test comes first: a historical pupil
    // with an exit date prints blue, not red.
    TColor encre = clBlack;
    // un élève historique en bleu, un élève sorti en rouge ; le noir et blanc les imprime en noir
    if (code == kColonneNom) encre = e.Historique ? clBlue : e.DateSortie > 0 ? clRed : clBlack;
    if (code == kColonneAFPS) {
        // Background and borders go down first with no text, so the mark lands on top and a pupil
        // without the certificate still gets a framed cell.
        b.DessinerCellule(c, rect, "", DT_CENTER | DT_VCENTER, 15, clWhite, 0, clBlack, false);
        if (!EleveEstTitulaireAFPS()) return;
        if (!QRVCLReport1.Couleur) {
            b.DessinerCellule(c, rect, "V", DT_CENTER | DT_VCENTER, 15, clWhite, 0, clBlack, false);
            return;
        }
        // son bord gauche au centre de la cellule moins une demi-hauteur, centrée en hauteur
        const int cote = rect.Height() * 3 / 4, gauche = rect.Left + rect.Width() / 2 - rect.Height() / 2;
        // For a cell 60 wide and 20 high at Left 100, Top 40: cote is 15, gauche is 100 + 30 - 10
        // = 120 and haut is 40 + 5 / 2 = 42, so the mark covers 120 to 135 by 42 to 57.
        const int haut = rect.Top + (rect.Height() - cote) / 2;
        c.StretchDraw(TRect{gauche, haut, gauche + cote, haut + cote}, CocheVerteEcnImpListeEleve());
        return;
    }
    std::string texte;
    TexteColonneEleve(code, texte);
    b.DessinerCellule(c, rect, texte, DT_LEFT | DT_VCENTER, 15, clWhite, 0, encre, true);
}

// DemandeListeEleves is passed as a function, not called here, so this line reads nothing from the
// screen by itself.
bool LancerImpListeEleve(bool requeteSeule) {
    return LancerFicheImpListe<TFicheImpListeEleve>(requeteSeule, DemandeListeEleves);
}

void InitialiserImpListeEleve() { InscrireImpressionEcran(kOptionsEcnImpListeEleve, LancerImpListeEleve); }

void FinaliserImpListeEleve() { FermerFicheImpListe(OuverteEcnImpListeEleve, kOptionsEcnImpListeEleve); }

} // namespace tvl
