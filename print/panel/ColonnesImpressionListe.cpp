/*
 * Links a list control in the print panel to the column catalogue of one genre, so that the
 * columns shown there decide what a printed band contains. The constructor creates the list and
 * hands it to the panel; Charger then copies the screen's columns into the catalogue, attaches a
 * column manager and creates the window. After that, the printed columns are read back from the
 * list to name them or to add them to a band. The catalogue has one current row shared by its
 * users: a search moves it, and reads and changes apply to it, so the methods here that search it
 * save and restore the position.
 */
#include "print/panel/ColonnesImpressionListe.h"

#include <algorithm>

#include "controls/VclDessin.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/NomsColonnesListes.h"
#include "print/engine/GestionnaireColonnes.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

using namespace vcl;

namespace {

// La position du catalogue rendue après la lecture d'un titre.
struct PositionCatalogueImpression {
    // Saving in the constructor and restoring in the destructor covers early returns and
    // exceptions as well as the normal end of a method.
    PositionCatalogueImpression() { ColonnesListesSauverPosition(); }
    ~PositionCatalogueImpression() { ColonnesListesRestaurerPosition(); }
};

} // namespace

TColonnesImpressionListe::TColonnesImpressionListe(QWidget* fiche, TQRVCLImprimante& panneau, uint8_t genre)
    : Genre(genre), panneau_(panneau) {
    Liste = new TQRVCLListeParametrable(fiche);
    Liste->setObjectName("QRVCLListeParametrable1");
    panneau_.ListeParametrable = Liste;
    // l'onglet "Contenu" porte le sélecteur des colonnes
    panneau_.SetContenu_Affichage(true);
}

TColonnesImpressionListe::~TColonnesImpressionListe() { Liberer(); }

// The screen's columns go into the catalogue before the manager is built and loads them. An empty
// colonnesEcran leaves the catalogue as it was.
void TColonnesImpressionListe::Charger(const std::vector<ColonneEcran>& colonnesEcran) {
    if (panneau_.Etat()) {
        panneau_.Etat()->AjusterColonnesAuTexte = ColonnesAuxTextes;
        Liste->ToutesColonnesALaPage = ColonnesAuxTextes;
    }
    if (!colonnesEcran.empty()) ReprendreColonnesEcran(colonnesEcran);
    gestionnaire_ = std::make_unique<TGestionnaireColonnes>(panneau_.Selection, Liste->Liste);
    Liste->Gestionnaire = gestionnaire_.get();
    // le titre de la liste d'aperçu : la colonne montrée à cette place, titre long s'il tient
    auto titre = [this](TVyxCustomList* l, int c, int, TRect& rect, TListVyxDrawState) {
        // The callback receives a column index counted from 0, whereas LireNomColonneAffichee is
        // given one counted from 1. The bold style is set before TitreColonne measures the text,
        // so the long title is judged at the width it will be drawn with.
        TCanvas& canvas = l->Canvas();
        canvas.Font.SetStyle(fsBold);
        const std::string nom = static_cast<TVyxStringList*>(l)->LireNomColonneAffichee(c + 1);
        if (DessinerTitreApercu) DessinerTitreApercu(canvas, rect, nom);
        else DessinerTexteCellule(canvas, rect, 1, 1, TitreColonne(nom, canvas, rect.Width() - 8), DT_LEFT | DT_VCENTER);
        canvas.Font.SetStyle(0);
    };
    gestionnaire_->ChargerColonnes(
        Genre, titre, [this](TVyxCustomList* l, int c, int r, TRect& rect, TListVyxDrawState) { Liste->DessinerTitreColonne(l, c, r, rect); },
        [this](TVyxCustomList* l, int c, int r, TypeToucheDeValidation&, bool& continuer) {
            // Whether the width was accepted or not, continuer ends up false.
            bool accepte = false, fin = false;
            Liste->SaisirLargeurColonne(l, c, r, accepte, fin);
            continuer = false;
        });
    Liste->CreerFenetre();
}

void TColonnesImpressionListe::Liberer() {
    // The list holds a bare pointer to the manager, so it is cleared before reset destroys the
    // object. A second call finds nothing left to do, which lets the destructor follow an explicit
    // Liberer.
    if (Liste) Liste->Gestionnaire = nullptr;
    gestionnaire_.reset();
}

// Le catalogue du genre prend les colonnes de l'écran : celles qu'il peut imprimer sont montrées dans
// l'ordre de l'écran et les autres cachées derrière elles ; les largeurs gardent les proportions de
// l'écran et remplissent la zone imprimée de la liste.
void TColonnesImpressionListe::ReprendreColonnesEcran(const std::vector<ColonneEcran>& colonnes) {
    if (!CatalogueColonnesListes) return;
    PositionCatalogueImpression garde;
    std::vector<ColonneEcran> prises;
    for (const ColonneEcran& c : colonnes)
        if (ChercherColonneListe(Genre, c.Nom) && (LigneCouranteColonnes().Drapeaux & kColonneDisponible)) prises.push_back(c);
    // With no printable column in common, the catalogue keeps its previous choice instead of
    // having everything hidden.
    if (prises.empty()) return;
    int64_t somme = 0;
    // The extra 1 gives even a column of zero or negative width some weight, so somme cannot be 0
    // when it divides below.
    for (const ColonneEcran& c : prises) somme += std::max(0, c.Largeur) + 1;
    const int64_t zone = std::max<int64_t>(Liste->LargeurZonePixels, 1);
    // les autres colonnes suivent, dans l'ordre qu'elles avaient
    const TableColonnes table = TableDuGenre(Genre);
    std::vector<std::pair<uint32_t, std::string>> autres;
    for (size_t i = 0; i < table.Nombre; ++i) {
        const std::string nom = table.Colonnes[i].Nom;
        // A screen column that is in the catalogue but not available is absent from prises, so it
        // passes this test and is hidden with the others.
        if (std::any_of(prises.begin(), prises.end(), [&](const ColonneEcran& c) { return c.Nom == nom; })) continue;
        // The old ranks are collected before the loops below overwrite Ordre; reading them later
        // would mix old and new numbers.
        if (ChercherColonneListe(Genre, nom)) autres.emplace_back(LigneCouranteColonnes().Ordre, nom);
    }
    std::stable_sort(autres.begin(), autres.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // les rangs de la liste comptent à partir de 1
    uint32_t ordre = 1;
    int64_t fait = 0;
    for (size_t i = 0; i < prises.size(); ++i) {
        if (!ChercherColonneListe(Genre, prises[i].Nom)) continue;
        LigneColonneListe& l = LigneCouranteColonnes();
        l.Drapeaux |= kColonneAffichee;
        l.Ordre = ordre++;
        // la dernière prend le reste, pour que la somme tombe sur la zone
        const int64_t part = i + 1 == prises.size() ? zone - fait : (std::max(0, prises[i].Largeur) + 1) * zone / somme;
        // Takes back the 1 added to each weight. Three columns 9 wide weigh 10 each; in a zone of
        // 100 they get 33, 33 and 34, and 32, 32 and 33 are stored.
        l.Largeurs[9] = int32_t(std::max<int64_t>(0, part - 1));
        fait += part;
        // The change is recorded while this row is still current, before the next search moves
        // away from it.
        StockageModifierRecord(CatalogueColonnesListes);
    }
    for (const auto& [ancien, nom] : autres) {
        if (!ChercherColonneListe(Genre, nom)) continue;
        LigneColonneListe& l = LigneCouranteColonnes();
        l.Drapeaux &= uint8_t(~kColonneAffichee);
        // Numbering continues after the shown columns: with 3 of them, hidden columns formerly
        // ranked 2 and 5 become 4 and 5.
        l.Ordre = ordre++;
        StockageModifierRecord(CatalogueColonnesListes);
    }
}

std::vector<std::string> TColonnesImpressionListe::ColonnesImprimees() const {
    std::vector<std::string> noms;
    for (int32_t i = 1; i <= Liste->NombreColonnesImprimees(); ++i) {
        std::string nom;
        Liste->DonnerCodeColonne(i, nom);
        noms.push_back(nom);
    }
    return noms;
}

// Walks the same 1-based indexes as ColonnesImprimees, so the band's columns come in the same
// order as those names. cellule is called once per column, and the drawing function it returns is
// given to the band.
void TColonnesImpressionListe::DefinirColonnes(TQRVCLBande& bande,
                                               const std::function<TDessinCelluleBande(const std::string& nom)>& cellule) const {
    for (int32_t i = 1; i <= Liste->NombreColonnesImprimees(); ++i) {
        std::string nom;
        Liste->DonnerCodeColonne(i, nom);
        bande.AjouterColonneMethode(0, 255, Liste->DonnerLargeurColonne(i), cellule(nom));
    }
}

// Returns an empty text without a catalogue or when the name is not found. The width is measured
// with the canvas's current font, so callers set the font first. The returned string is built
// before garde restores the position, while l still refers to the right row.
std::string TColonnesImpressionListe::TitreColonne(const std::string& nom, TCanvas& canvas, int32_t largeur) const {
    PositionCatalogueImpression garde;
    if (!CatalogueColonnesListes || !ChercherColonneListe(Genre, nom)) return {};
    const LigneColonneListe& l = LigneCouranteColonnes();
    const std::string plein = l.LibelleLong.Texte();
    return canvas.TextWidth(plein) <= largeur ? plein : l.LibelleCourt.Texte();
}

void TColonnesImpressionListe::DessinerTitre(TQRVCLBande& bande, TCanvas& canvas, const TRect& rect, const std::string& nom,
                                             const std::string& texte) const {
    // The font must be in place before the title is measured. A text given by the caller is used
    // as it is, without the choice between long and short titles; otherwise the width of one "i"
    // is kept free on each side.
    bande.DefinirPoliceCellule(canvas, clBlack, fsBold);
    const std::string titre = texte.empty() ? TitreColonne(nom, canvas, rect.Width() - 2 * canvas.TextWidth("i")) : texte;
    bande.DessinerCellule(canvas, rect, titre, DT_CENTER | DT_VCENTER, 15, clSilver, fsBold, clBlack, true);
}

} // namespace tvl
