// Le choix des colonnes : les colonnes cachées et montrées d'un genre de liste, lues dans le catalogue
// des colonnes et écrites dedans, qui est appliqué à nouveau aux listes après chaque clic.
#include "dialogs/EditionDesListes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclListe.h"
#include "dialogs/ListeMaitresDeStage.h"
#include "dialogs/ListeMatieres.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "controls/VieScolairePourEcrans.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/NomsColonnesListes.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "people/ColonnesListesDonnees.h"
#include "people/ListeAgents.h"
#include "people/ListeProfesseurs.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

using namespace vcl;

// Set by OuvrirEditionDesListes. It keeps pointing to the closed dialog until the next opening or
// the finalisation.
TFicheEditionDesListes* FicheEditionDesListes = nullptr;

namespace {

// Columns that may not be hidden, for all the kinds of list together. The dialog refuses to move
// them and writes them in red on the shown side.
constexpr const char* kObligatoires[] = {
    "ColEleveNom",      "ColElevePrenom",       "ColEleveNaissance", "ColEleveSexe",
    "ColProfNom",       "ColProfPrenom",        "ColResponsableNom", "ColMaitreDeStageNom",
    "ColPersonnelNom",  "ColPersonnelPrenoms",  "ColInspecteurNom",  "ColInspecteurPrenoms",
    "ColAbsenceEleveNomEleve", "ColClasseNom",  "ColGroupeNom",      "ColMatiereCode",
    "ColMatiereLibelle"};

constexpr uint8_t kGenreAbsences = 18;

// Links a resource view to its kind of list in the catalogue and to the translation key of the
// dialog title.
struct GenreDeVue {
    int Vue;
    uint8_t Genre;
    const char* Titre;
};
// View 5, for example, gives kind 8. The absences row has view 0 because no resource view leads to
// it: GenreListeDeVue skips it in its search and returns kGenreAbsences by a separate test.
constexpr GenreDeVue kGenresEditionDesListes[] = {
    {1, 0, "EcnColonListeMatieres"},       {2, 2, "EcnColonListeProfesseurs"}, {4, 4, "EcnColonListeGroupes"},
    {3, 6, "EcnColonListeClasses"},        {5, 8, "EcnColonListeEleves"},      {6, 13, "EcnColonListeResponsables"},
    {7, 16, "EcnColonMaitresDeStage"},     {8, 20, "EcnColonListeAgents"},     {9, 22, "EcnColonListeInspecteurs"},
    {0, kGenreAbsences, "EcnColonAbsencesEleves"}};

// Goes from the current view to its kind, then back to the table row to get the title. Returns
// null when the view has no kind and no absences are shown, so callers must test it.
const GenreDeVue* GenreCourantEditionDesListes() {
    const int genre = GenreListeDeVue(VueRessourceCourante);
    for (const GenreDeVue& g : kGenresEditionDesListes)
        if (genre >= 0 && g.Genre == genre) return &g;
    return nullptr;
}

TTableStockage* Catalogue() { return CatalogueColonnesListes; }
LigneColonneListe& L_EditionDesListes() { return LigneCouranteColonnes(); }

// Moves the catalogue to a record, after which L_EditionDesListes() reads and changes that row.
// The row is shared by all the code here, so any later move replaces its content: copy what you
// need first. Record 0 means none and is refused.
bool AllerAEditionDesListes(uint32_t enregistrement) {
    return Catalogue() && enregistrement > 0 && StockageAllerAuRecord(Catalogue(), enregistrement);
}
// Writes the shared row to the current record. The order is therefore to move, change the row,
// then call this; a move in between would lose the change.
void Recrire() { StockageModifierRecord(Catalogue()); }

// Les lignes d'un genre à partir d'un rang, dans l'ordre des rangs ; action reçoit la ligne et son
// numéro d'enregistrement.
template <class Action> void ParcourirGenre(uint8_t genre, uint32_t depuis, Action action) {
    if (!Catalogue()) return;
    LigneColonneListe& l = L_EditionDesListes();
    // The shared row also serves as the search key. It is cleared first so that nothing from the
    // previously read record remains beside the kind and the rank.
    std::memset(&l, 0, sizeof l);
    l.GenreListe = genre;
    l.Ordre = depuis;
    StockageChercherCle(Catalogue(), 2);
    // Any status other than these two ends the walk before the action has been called.
    if (StockageStatut != 1 && StockageStatut != 2) return;
    // Index 2 gives the rows by kind and then by rank, so the first row of another kind ends the
    // walk. The action receives the shared row itself and must leave the catalogue where it is, or
    // the walk would go on from another record.
    for (bool ok = true; ok && l.GenreListe == genre; ok = StockageAllerAuSuivant(Catalogue(), 2))
        action(l, StockageNumeroRecordCourant(Catalogue()));
}

// Returns 0 when the record cannot be reached, which is also the rank of the anchor column. The
// call moves the catalogue, so callers save the position around it.
uint32_t Rang(uint32_t enregistrement) { return AllerAEditionDesListes(enregistrement) ? L_EditionDesListes().Ordre : 0; }
void EcrireRang(uint32_t enregistrement, uint32_t rang) {
    if (!AllerAEditionDesListes(enregistrement)) return;
    L_EditionDesListes().Ordre = rang;
    Recrire();
}

// Limited to 0 to 9 because the result is used directly as an index into Largeurs.
int ClasseLargeurEditionDesListes() { return std::clamp(ClasseLargeurEcran(*DispositionFenetrePrincipale), 0, 9); }

TVyxStringList* Grille(TVyxSortedStringList* l) { return l ? l->Liste : nullptr; }

// Builds the drawing function of one column of the dialog's lists: short or long label, hidden or
// shown side. The function keeps the selection pointer and reads its sets at each paint, so it
// follows their changes, but the selection must outlive it.
TDessinColonne CelluleEditionDesListes(TVyxSelection* selection, bool origine, bool court) {
    return [selection, origine, court](TVyxCustomList* liste, int, int row, TRect& rect, TListVyxDrawState etat) {
        const LongSet& elements = origine ? selection->ElementsOrigine : selection->ElementsDestination;
        // The sets count from 1. With no fixed row, grid row 0 gives element 1; rows beyond the
        // last element draw nothing.
        const int i = row - liste->FixedRows() + 1;
        if (i < 1 || uint32_t(i) > elements.Nombre || !Catalogue()) return;
        // A paint can come while other code is working on the catalogue, so the move to this
        // element's record is made under a saved position.
        TPositionSauvee position(Catalogue());
        if (!AllerAEditionDesListes(elements[uint32_t(i)])) return;
        const std::string nom = L_EditionDesListes().Nom.Texte();
        const std::string texte = court ? L_EditionDesListes().LibelleCourt.Texte() : L_EditionDesListes().LibelleLong.Texte();
        TCanvas& c = liste->Canvas();
        c.Font.SetStyle(fsBold);
        if (etat & gdSelected) {
            c.Brush.Color = clHighlight;
            c.FillRect(rect);
            c.Font.SetColor(clHighlightText);
        }
        // Comes after the selection colours on purpose, so a mandatory column stays red even when
        // its row is selected.
        if (!origine && EstColonneListeObligatoire(nom)) c.Font.SetColor(clRed);
        DessinerTexteCellule(c, rect, 2, 2, texte, DT_LEFT | DT_VCENTER);
    };
}

TVyxPanel* Panneau(QWidget* parent, const char* nom, int x, int y, int w, int h) {
    auto* p = new TVyxPanel(parent);
    p->SetName(nom);
    p->SetBevelInner(TBevelCut::bvNone);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetBounds(x, y, w, h);
    return p;
}

// In the VCL a negative height is the height of the characters alone, without the internal
// leading.
TFont GrasEditionDesListes() {
    TFont f;
    f.SetName("Arial");
    f.SetHeight(-11);
    f.SetStyle(fsBold);
    return f;
}

} // namespace

bool EstColonneListeObligatoire(const std::string& nom) {
    // The names must match exactly, case included.
    return std::any_of(std::begin(kObligatoires), std::end(kObligatoires), [&](const char* o) { return nom == o; });
}

int GenreListeDeVue(int vue) {
    // Rows with view 0 are skipped, otherwise view 0 would always give the absences. View 0 gives
    // kind 18 only while the absences of a pupil are displayed, and -1 otherwise.
    for (const GenreDeVue& g : kGenresEditionDesListes)
        if (g.Vue != 0 && g.Vue == vue) return g.Genre;
    return VieScolaireEcrans.AbsencesEleveAffichees() ? kGenreAbsences : -1;
}

// Returns null when the screen holding the list does not exist. The catalogue can still be changed
// in that case, so callers test the pointer before touching the list.
TVyxStringList* ListeDuGenre(uint8_t genre) {
    switch (genre) {
    case 0: return FicheListeMatieres() ? Grille(FicheListeMatieres()->ListeMatieres) : nullptr;
    case 2: return FicheListeProfesseurs() ? Grille(FicheListeProfesseurs()->ListeProfesseurs) : nullptr;
    case 8: return FicheListeEleves() ? Grille(FicheListeEleves()->ListeEleves) : nullptr;
    case 13: return FicheListeResponsables() ? Grille(FicheListeResponsables()->ListeResponsables) : nullptr;
    case 16: return FicheListeMaitresDeStage() ? Grille(FicheListeMaitresDeStage()->ListeMaitreDeStage) : nullptr;
    case kGenreAbsences: return VieScolaireEcrans.ListeAbsencesEleve();
    case 20: return FicheListePersonnels() ? Grille(FicheListePersonnels()->Liste) : nullptr;
    case 22: return FicheListeInspecteurs() ? Grille(FicheListeInspecteurs()->Liste) : nullptr;
    default: return nullptr; // les listes des classes et des groupes ne montrent que leurs noms
    }
}

// Gives a list the order, widths, visibility and editing right that the catalogue holds for its
// kind. It starts from rank 0, so unlike the dialog it also handles the anchor column.
void AppliquerCatalogueAListe(uint8_t genre, TVyxStringList* liste) {
    if (!liste || !Catalogue()) return;
    TPositionSauvee position(Catalogue());
    const int classe = ClasseLargeurEditionDesListes();
    std::vector<LigneColonneListe> lignes;
    // The rows are copied before the list is touched, so nothing the list does can disturb the
    // walk or the shared row.
    ParcourirGenre(genre, 0, [&](const LigneColonneListe& l, uint32_t) { lignes.push_back(l); });
    int rang = 0;
    for (const LigneColonneListe& l : lignes) {
        const std::string nom = l.Nom.Texte();
        if (liste->LireNumeroColonne(nom) <= 0) continue;
        // The rank is counted again over the columns this list really has. If the catalogue holds
        // ranks 0, 3 and 7 and the list lacks the second column, the other two go to places 1 and
        // 2.
        liste->DeplacerColonneNommee(nom, ++rang);
        liste->EcrireLargeurColonneNommee(nom, l.Largeurs[classe]);
        const bool dispo = l.Drapeaux & kColonneDisponible;
        liste->DefinirColonneNommeeAffichable(nom, dispo);
        // A column shows only if it is both available and marked as shown; an unavailable one
        // keeps its mark in the catalogue without appearing.
        liste->AfficherColonneNommee(nom, dispo && (l.Drapeaux & kColonneAffichee));
        liste->DefinirColonneNommeeEditable(nom, l.Drapeaux & kColonneEditable);
    }
    liste->Invalidate();
}

// la liste des élèves applique elle-même le catalogue : elle garde sa colonne du jeu de coefficients à
// côté des services
void AppliquerCatalogueColonnesEleves() { AppliquerColonnesListeEleves(); }
void AppliquerCatalogueColonnesProfesseurs() { AppliquerCatalogueAListe(2, ListeDuGenre(2)); }
void AppliquerCatalogueColonnesResponsables() { AppliquerCatalogueAListe(13, ListeDuGenre(13)); }
void AppliquerColonnesListePersonnels() { AppliquerCatalogueAListe(20, ListeDuGenre(20)); }
void AppliquerColonnesListeInspecteurs() { AppliquerCatalogueAListe(22, ListeDuGenre(22)); }
void AppliquerCatalogueColonnesAbsencesEleves() { AppliquerCatalogueAListe(kGenreAbsences, ListeDuGenre(kGenreAbsences)); }
void AppliquerCatalogueColonnesMatieres() {
    // The subjects list receives the catalogue only while its view is the current one.
    if (VueRessourceCourante != kVueRessourceMatieres) return;
    if (FicheListeMatieres()) AppliquerColonnesListeMatieres();
    else AppliquerCatalogueAListe(0, ListeDuGenre(0));
}
void AppliquerCatalogueColonnesClasses() { AppliquerCatalogueAListe(6, ListeDuGenre(6)); }
void AppliquerCatalogueColonnesGroupes() { AppliquerCatalogueAListe(4, ListeDuGenre(4)); }

// Can be called whichever screens exist: for the lists reached through ListeDuGenre, a missing one
// is null and is skipped.
void AppliquerCatalogueATousLesListes() {
    AppliquerCatalogueColonnesEleves();
    AppliquerCatalogueColonnesProfesseurs();
    AppliquerCatalogueColonnesResponsables();
    AppliquerCatalogueColonnesMaitresDeStage();
    AppliquerColonnesListePersonnels();
    AppliquerColonnesListeInspecteurs();
    AppliquerCatalogueColonnesAbsencesEleves();
    AppliquerCatalogueColonnesMatieres();
    AppliquerCatalogueColonnesClasses();
    AppliquerCatalogueColonnesGroupes();
}

// ---------------------------------------------------------------- la fiche

TFicheEditionDesListes::TFicheEditionDesListes(QWidget* owner) : TForm(owner) {
    SetName("FicheEditionDesListes");
    SetBorderStyle(TFormBorderStyle::bsSingle);
    // This call replaces the whole set of window flags, leaving a title, a system menu and a close
    // button, with no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Position = TPosition::poScreenCenter;
    SetCaption(TraduireCle("EcnColonPersonnalisationDesListes"));
    SetClientWidth(486);
    SetClientHeight(449);
    TFont police;
    police.SetName("Arial");
    police.SetHeight(-11);
    SetFont(police);

    BtnFermer = vcl::Child<TVyxSpeedButton>(this, "BtnFermer").Bounds(405, 419, 80, 28).Caption(TraduireCle("TvlConstFermer"));
    BtnFermer->SetFont(GrasEditionDesListes());
    BtnFermer->OnClick = [this](TObject*) { BtnFermerClick(); };
    // les changements sont faits à mesure : Échap ferme comme « Fermer »
    BtnFermer->Cancel = true;

    Panel1 = Panneau(this, "Panel1", 1, 1, 485, 412);
    Panel1->SetBevelInner(TBevelCut::bvLowered);
    PanelImage = Panneau(Panel1, "PanelImage", 12, 10, 25, 20);
    PanelTitreListe = Panneau(Panel1, "PanelTitreListe", 42, 10, 404, 20);
    TitreEditionListe = vcl::Child<TLabel>(PanelTitreListe, "TitreEditionListe");
    TitreEditionListe->SetFont(GrasEditionDesListes());
    TitreEditionListe->SetBounds(10, 2, 248, 18);

    VyxSelectionColonnes = vcl::Child<TVyxSelection>(Panel1, "VyxSelectionColonnes");
    VyxSelectionColonnes->SetBevelOuter(TBevelCut::bvNone);
    VyxSelectionColonnes->AvecRetaillage = false;
    VyxSelectionColonnes->SetBounds(10, 46, 462, 328);
    VyxSelectionColonnes->SetFenetreOrigineWidth(188);
    VyxSelectionColonnes->SetBtnAjouterCaption(" >>");
    VyxSelectionColonnes->SetBtnEnleverCaption("<<");
    PanelTitreOrigine = Panneau(Panel1, "PanelTitreOrigine", 12, 36, 186, 17);
    PanelTitreDestination = Panneau(Panel1, "PanelTitreDestination", 260, 36, 186, 17);
    for (TVyxPanel* p : {PanelTitreOrigine, PanelTitreDestination}) {
        p->SetColor(clHighlight);
        p->SetFont(GrasEditionDesListes());
        p->Font().SetColor(clHighlightText);
        // The titles go down to 53 while the selection starts at 46, so they must be raised above
        // it to stay fully visible.
        p->raise();
    }

    LargeursParDefaut = vcl::Child<TVyxSpeedButton>(Panel1, "LargeursParDefaut").Bounds(10, 375, 230, 25);
    LargeursParDefaut->SetFont(GrasEditionDesListes());
    LargeursParDefaut->OnClick = [this](TObject*) { LargeursParDefautClick(); };

    TVyxSelection* s = VyxSelectionColonnes;
    s->OnListeChange = [this](TObject*) { VyxSelectionColonnesListeChange(); };
    s->SurRequetePassage = [this](TObject*, uint32_t e) { return VyxSelectionColonnesSurRequetePassage(e); };
    s->OnClicUp = [this](TObject*, uint32_t inf, uint32_t sup) { VyxSelectionColonnesClicUp(inf, sup); };
    s->OnClicDown = [this](TObject*, uint32_t inf, uint32_t sup) { VyxSelectionColonnesClicDown(inf, sup); };
    // The four save and restore handlers keep a record number for each side. Without a catalogue
    // they store 0, which AllerAEditionDesListes refuses, so restoring then does nothing.
    s->SurSauverOrigine = [this](TObject*) { SauvegardeOrigine = Catalogue() ? StockageNumeroRecordCourant(Catalogue()) : 0; };
    s->SurSauverDestination = [this](TObject*) {
        SauvegardeDestination = Catalogue() ? StockageNumeroRecordCourant(Catalogue()) : 0;
    };
    s->SurRestaurerOrigine = [this](TObject*) { AllerAEditionDesListes(SauvegardeOrigine); };
    s->SurRestaurerDestination = [this](TObject*) { AllerAEditionDesListes(SauvegardeDestination); };
    // Comes last because it fills the lists and needs the controls created above.
    FormCreate();
}

void TFicheEditionDesListes::FormCreate() {
    const TColor fond = TColor(CouleurOngletCourant());
    Panel1->SetColor(fond);
    TVyxSelection* s = VyxSelectionColonnes;
    s->SetWidth(462);
    s->SetColor(fond);
    for (TVyxStringList* l : {s->ListeOrigine, s->ListeDestination}) {
        l->SetScrollBars(TScrollStyle::ssVertical);
        // With no fixed row the first grid row is the first element, and the 1-based row numbers
        // used for the selection match the positions in the sets.
        l->SetFixedRows(0);
    }
    PanelTitreOrigine->SetCaption(TraduireCle("EcnColonCachees"));
    PanelTitreDestination->SetCaption(TraduireCle("EcnColonAffichees"));
    std::string titre;
    // The kind is taken from the view that is current when the dialog is built, so the view must
    // be set before the constructor runs. If it has no kind, the title stays empty.
    if (const GenreDeVue* g = GenreCourantEditionDesListes()) {
        GenreListe = g->Genre;
        titre = TraduireCle(g->Titre);
    }
    PanelTitreListe->SetColor(fond);
    PanelTitreListe->SetBounds(42, 10, PanelTitreListe->Width(), PanelTitreListe->Height());
    TitreEditionListe->SetBounds(10, 2, TitreEditionListe->Width(), TitreEditionListe->Height());
    TitreEditionListe->SetCaption(titre);
    LargeursParDefaut->SetCaption(TraduireCle("EcnColonLargeursDefaut"));
    s->SetBtnTousCaption(TraduireCle("EcnColonTous"));
    s->SetBtnAucunCaption(TraduireCle("EcnColonAucun"));
    PanelImage->SetColor(fond);
    PanelImage->SetBounds(12, 10, PanelImage->Width(), PanelImage->Height());
    RemplirSelectionColonnes();
}

// Rebuilds both sides from the catalogue, which alone decides the side and the order of each
// column. Call it after the catalogue has been written, since whatever the two sets held before is
// thrown away.
void TFicheEditionDesListes::RemplirSelectionColonnes() {
    TVyxSelection* s = VyxSelectionColonnes;
    // Les colonnes sélectionnées le restent, pour qu'une colonne puisse être déplacée plusieurs fois de suite.
    std::vector<uint32_t> choisis[2];
    for (bool origine : {true, false}) {
        TVyxStringList* l = origine ? s->ListeOrigine : s->ListeDestination;
        const LongSet& e = origine ? s->ElementsOrigine : s->ElementsDestination;
        for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) {
            const int r = l->LigneSelectionnee(i);
            // The selection is remembered by record number because row numbers change with the
            // refill. The bool is the index: 1 for the hidden side, 0 for the shown side. The
            // range test drops a selected row that no longer has an element.
            if (r >= 1 && uint32_t(r) <= e.Nombre) choisis[origine].push_back(e[uint32_t(r)]);
        }
        l->ViderSelection();
        l->SupprimerColonnes();
        l->AjouterColonne(origine ? "1" : "3", 45, nullptr, nullptr, CelluleEditionDesListes(s, origine, true), nullptr, "");
        l->AjouterColonne(origine ? "2" : "4", 137, nullptr, nullptr, CelluleEditionDesListes(s, origine, false), nullptr, "");
    }
    // Both sets must be empty before the walk, which adds every available column again.
    LongSetVider(s->ElementsOrigine);
    LongSetVider(s->ElementsDestination);
    {
        TPositionSauvee position(Catalogue());
        // Depuis le rang 1 : la colonne d'ancrage de rang 0 n'est jamais listée.
        ParcourirGenre(GenreListe, 1, [&](const LigneColonneListe& l, uint32_t enregistrement) {
            if (l.Drapeaux & kColonneDisponible) s->AjouterElement(enregistrement, l.Drapeaux & kColonneAffichee);
        });
    }
    s->ActualiserBoutons();
    for (bool origine : {true, false}) {
        TVyxStringList* l = origine ? s->ListeOrigine : s->ListeDestination;
        const LongSet& e = origine ? s->ElementsOrigine : s->ElementsDestination;
        // Each side looks only in its own set, so a column that is no longer on that side is not
        // selected again.
        for (uint32_t element : choisis[origine])
            for (uint32_t i = 1; i <= e.Nombre; ++i)
                if (e[i] == element) l->SelectionnerLigne(int(i));
        l->Invalidate();
    }
    s->ActualiserBoutons();
}

// Runs after columns have changed side. It writes the shown mark of all the elements of both sets,
// not just those that moved, then refills the lists so that the moved columns take their place by
// rank.
void TFicheEditionDesListes::VyxSelectionColonnesListeChange() {
    TVyxStringList* cible = ListeDuGenre(GenreListe);
    const TVyxSelection* s = VyxSelectionColonnes;
    {
        TPositionSauvee position(Catalogue());
        for (bool affichees : {false, true}) {
            const LongSet& e = affichees ? s->ElementsDestination : s->ElementsOrigine;
            for (uint32_t i = 1; i <= e.Nombre; ++i) {
                if (!AllerAEditionDesListes(e[i])) continue;
                if (affichees) L_EditionDesListes().Drapeaux |= kColonneAffichee;
                else L_EditionDesListes().Drapeaux &= uint8_t(~kColonneAffichee);
                // The name is copied before the row is rewritten, so the update of the list does
                // not depend on the shared row.
                const std::string nom = L_EditionDesListes().Nom.Texte();
                Recrire();
                // The screen behind the dialog follows at once; without a list only the catalogue
                // changes.
                if (cible) cible->AfficherColonneNommee(nom, affichees);
            }
        }
    }
    RemplirSelectionColonnes();
}

bool TFicheEditionDesListes::VyxSelectionColonnesSurRequetePassage(uint32_t element) {
    if (!Catalogue()) return false;
    TPositionSauvee position(Catalogue());
    // Only a mandatory column is refused. A record that cannot be reached counts as not mandatory
    // and may pass.
    return !(AllerAEditionDesListes(element) && EstColonneListeObligatoire(L_EditionDesListes().Nom.Texte()));
}

// Les rangs suivent l'ordre montré : quand les deux rangs ne sont pas déjà dans cet ordre, la colonne
// passée et chacune de celles qui la suivent reçoivent des rangs successifs au-dessus du sien, pour
// que deux colonnes montrées n'en partagent jamais un.
void TFicheEditionDesListes::VyxSelectionColonnesClicUp(uint32_t inf, uint32_t sup) {
    {
        TPositionSauvee position(Catalogue());
        const uint32_t rInf = Rang(inf), rSup = Rang(sup);
        // The usual case is a plain exchange: with inf at 5 and sup at 3, inf takes 3 and sup
        // takes 5, and the other columns keep their ranks.
        if (rSup < rInf) {
            EcrireRang(inf, rSup);
            EcrireRang(sup, rInf);
        } else {
            const LongSet& d = VyxSelectionColonnes->ElementsDestination;
            uint32_t i = 1;
            while (i <= d.Nombre && d[i] != sup) ++i;
            // Suppose both ranks are 4, sup comes after inf in the shown set and one column
            // follows: inf keeps 4, sup takes 5 and the next takes 6. If sup is not in the set,
            // nothing is written.
            uint32_t rang = rSup;
            for (; i <= d.Nombre; ++i) EcrireRang(d[i], ++rang);
        }
    }
    // Called once the block has ended, so the position saved for the rank changes is released
    // before the lists read the catalogue again.
    AppliquerCatalogueATousLesListes();
}

void TFicheEditionDesListes::VyxSelectionColonnesClicDown(uint32_t inf, uint32_t sup) {
    {
        TPositionSauvee position(Catalogue());
        const uint32_t rInf = Rang(inf), rSup = Rang(sup);
        // Mirror of the upward move: with inf at 3 and sup at 5, inf takes 5 and sup takes 3.
        if (rInf < rSup) {
            EcrireRang(inf, rSup);
            EcrireRang(sup, rInf);
        } else {
            const LongSet& d = VyxSelectionColonnes->ElementsDestination;
            uint32_t i = 1;
            while (i <= d.Nombre && d[i] != sup) ++i;
            uint32_t rang = rInf + 1;
            EcrireRang(sup, rang);
            // Each following column rises by at least one and stays above the one before it. With
            // inf and sup both at 4, shown as sup, inf and then a column at 9, sup takes 5, inf
            // takes max(5, 6) = 6 and the last takes max(10, 7) = 10.
            for (++i; i <= d.Nombre; ++i) EcrireRang(d[i], rang = std::max(Rang(d[i]) + 1, rang + 1));
        }
    }
    AppliquerCatalogueATousLesListes();
}

// Puts back the widths defined in the program for the current kind. Order and visibility are not
// changed.
void TFicheEditionDesListes::LargeursParDefautClick() {
    const GenreDeVue* g = GenreCourantEditionDesListes();
    if (!g || !Catalogue()) return;
    const TableColonnes table = TableDuGenre(g->Genre);
    TVyxStringList* cible = ListeDuGenre(g->Genre);
    const int classe = ClasseLargeurEditionDesListes();
    TPositionSauvee position(Catalogue());
    for (size_t p = 0; p < table.Nombre; ++p) {
        const ColonneDefinie& c = table.Colonnes[p];
        // The search also places the shared row on the column found, which the next lines change
        // and rewrite. A column missing from the catalogue is passed over.
        if (!ChercherColonneListe(g->Genre, c.Nom)) continue;
        // The widths of all the screen classes are reset, although only the current class is
        // applied to the visible list below.
        std::copy(std::begin(c.Largeurs), std::end(c.Largeurs), L_EditionDesListes().Largeurs);
        Recrire();
        if (cible) cible->EcrireLargeurColonneNommee(c.Nom, L_EditionDesListes().Largeurs[classe]);
    }
}

void TFicheEditionDesListes::BtnFermerClick() {
    RedimensionnerVueCourante();
    SetModalResult(mrOk);
}

void OuvrirEditionDesListes() {
    if (TesterChampSaisieActif()) {
        // While a field is being edited the request only ends that entry, and the dialog does not
        // open; the user has to ask again.
        TerminerChampSaisieActif(false);
        return;
    }
    if (FicheEditionDesListes && DesinscrireFicheOuverte(FicheEditionDesListes)) {
        delete FicheEditionDesListes;
        FicheEditionDesListes = nullptr;
    }
    FicheEditionDesListes = new TFicheEditionDesListes();
    FicheEditionDesListes->ShowModal();
    // The closed dialog is kept and registered rather than deleted here; the next opening takes it
    // off the register and deletes it.
    InscrireFicheOuverte(FicheEditionDesListes, &FicheEditionDesListes);
}

void OuvrirEditionDesListesAbsences() {
    const int vue = VueRessourceCourante;
    // View 0 makes GenreListeDeVue answer with the absences when they are displayed. It must stay
    // 0 until the dialog closes, because the default widths button reads the view again; ShowModal
    // returns only then, so the old view is restored afterwards.
    VueRessourceCourante = 0;
    OuvrirEditionDesListes();
    VueRessourceCourante = vue;
}

// Fills the DialoguesEcrans table, through which screens reach the catalogue and the period panel
// without calling this code directly. The handlers that move in the catalogue do so under a saved
// position, so the caller's current record is not disturbed.
void InitialiserEditionDesListes() {
    DialoguesEcrans.AppliquerCatalogue = [](uint8_t genre, TVyxStringList& liste) { AppliquerCatalogueAListe(genre, &liste); };
    // The opposite direction to AppliquerCatalogueAListe: the order of the columns in the list is
    // written to the catalogue. Columns are numbered from 1, and those the catalogue does not know
    // are skipped.
    DialoguesEcrans.EcrireRangs = [](uint8_t genre, const TVyxStringList& liste) {
        if (!Catalogue()) return;
        TPositionSauvee position(Catalogue());
        for (int numero = 1; numero <= liste.LireNombreColonnes(); ++numero) {
            if (!ChercherColonneListe(genre, liste.LireNomColonne(numero))) continue;
            L_EditionDesListes().Ordre = uint32_t(liste.LireRangColonne(numero));
            Recrire();
        }
    };
    DialoguesEcrans.EcrireLargeur = [](uint8_t genre, const std::string& nom, int largeur) {
        if (!Catalogue()) return;
        TPositionSauvee position(Catalogue());
        if (!ChercherColonneListe(genre, nom)) return;
        // Only the width for the current screen class is stored, so a column resized on one screen
        // size keeps its widths for the others.
        L_EditionDesListes().Largeurs[ClasseLargeurEditionDesListes()] = largeur;
        Recrire();
    };
    DialoguesEcrans.TitresColonne = [](uint8_t genre, const std::string& nom, std::string& court, std::string& longue) {
        if (!Catalogue()) return false;
        TPositionSauvee position(Catalogue());
        // When the answer is false, court and longue keep what the caller had put in them.
        if (!ChercherColonneListe(genre, nom)) return false;
        court = L_EditionDesListes().LibelleCourt.Texte();
        longue = L_EditionDesListes().LibelleLong.Texte();
        return true;
    };
    DialoguesEcrans.ChoixColonnesOffert = [] { return true; };
    DialoguesEcrans.ChoisirColonnes = [] { OuvrirEditionDesListes(); };
    DialoguesEcrans.ModifierDrapeaux = [](uint8_t genre, const std::string& nom, bool activer, uint8_t masque) {
        if (!Catalogue()) return;
        TPositionSauvee position(Catalogue());
        ModifierDrapeauxColonneListe(genre, nom, activer, masque);
    };
    DialoguesEcrans.PeriodeOfferte = [] { return true; };
    DialoguesEcrans.AncrerPeriode = [](QWidget* hote, uint8_t forme) { AfficherPanelPeriode(hote, forme, false); };
    DialoguesEcrans.RetirerPeriode = RetirerPanelPeriode;
    DialoguesEcrans.DisposerPeriode = [](bool versLaDroite) { DisposerPanelPeriode(versLaDroite, false); };
}

void FinaliserEditionDesListes() {
    if (FicheEditionDesListes && DesinscrireFicheOuverte(FicheEditionDesListes)) delete FicheEditionDesListes;
    // The pointer is cleared even when the dialog was not deleted here, so no later call can use
    // it.
    FicheEditionDesListes = nullptr;
}

} // namespace tvl
