// The news list: the screen docked in one of its three views, its work rows, the selection kept by
// the item's ident, the creation row and the in-place rename, the edit menu's commands and the
// page's print command.
#include "web/ListeInfosDiversesInternet.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/TvlCategories.h"
#include "web/FicheImpInternetActualite.h"
#include "web/ListeCategories.h"
#include "web/ListesCochesInternet.h"
#include "web/ModificationsInfosDiverses.h"
#include "web/ResumeReponsesInfosDiverses.h"
#include "web/SaisiesInfosDiverses.h"
#include "web/VueNet.h"

namespace tvl {

namespace {

using vcl::TRect;

// Columns are declared, looked up and compared by these names, not by position. ColonneTri holds
// one of them too, so a renamed constant must stay in step with the literal column names that
// BulleCellule and TrierListe compare.
constexpr const char* kColPublie = "ColPublie";
constexpr const char* kColTitre = "ColTitre";
constexpr const char* kColDateCreation = "ColDateCreation";
constexpr int kLongueurTitreListe = 254;
constexpr vcl::TColor kGrisInfosDiverses = 14803425;
constexpr int kHauteurTitreListe = 44, kHauteurBoutonsListe = 34, kLargeurBoutonsLongs = 200;
constexpr int kLargeurSecondaireMinimum = 600, kLargeurListeMinimum = 220;
// The state text starts 16 pixels into its cell and the narrow first column is 16 pixels wide, so
// the narrow column shows the state picture alone and the widened one uncovers the text.
constexpr int kDecalageTexteEtat = 16, kLargeurTitreMinimum = 100, kLargeurPublieEtroite = 16;
// One entry per size class 1 .. 10, read at class − 1. Class 4 gives a category panel of 190, a
// widened first column of 96 and a date column of 70. ClasseListe keeps the index inside these
// tables.
constexpr std::array<int, 10> kLargeurPanelCategorie = {130, 130, 130, 190, 250, 280, 280, 280, 280, 280};
constexpr std::array<int, 10> kLargeurPublieElargie = {86, 86, 86, 96, 110, 120, 140, 160, 160, 160};
constexpr std::array<int, 10> kLargeurDateCreation = {65, 65, 65, 70, 75, 75, 75, 75, 75, 75};
constexpr uint32_t kFormatCelluleListe = vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_END_ELLIPSIS;
constexpr uint32_t kFormatTitreListe = vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;

// The screen state, kept from one docking to the next.
uint32_t CategorieChoisie = 0;
// The ident of the selected item, 0 when none. It is what identifies the selection: row numbers
// change with each sort or reread and are found again from it by RangDeIdent.
uint32_t IdentSelectionne = 0;
std::string ColonneTri = kColTitre;
bool PremiereColonneElargie = false;
// True while the title editor is open in a cell. A refresh from the base and the two width buttons
// do nothing during that time, because both would rebuild or move the columns under the editor.
bool EditionTitreEnCours = false;
// 0 undocked, 1 the list alone, 2 the list with the item entry beside it, 3 the list with the
// answers beside it.
int VueDockee = 0;
// The rows in display order: Lignes[0] is the first row under the fixed ones. RelireLignes
// replaces the whole vector, so a pointer into it must not be kept across a reread.
std::vector<LigneInfoDiverseTravail> Lignes;
// A copy of the selected row as it was last seen, not a reference into Lignes.
// RafraichirDepuisBase compares it with the row read again to learn whether the selected item
// changed.
LigneInfoDiverseTravail LigneChoisie;

void PreparerEcran(TFicheAffInternetListeInfosDiverses& f, int vue);
void RetirerEcran();
void RafraichirDepuisBase();

TEcranAncre<TFicheAffInternetListeInfosDiverses> ecranListe = [] {
    using F = TFicheAffInternetListeInfosDiverses;
    // The view number given to Afficher comes back in SurPoser, which prepares the whole screen.
    // Showing and resizing then just lay the panels out again, and a change in one of the followed
    // tables goes through RafraichirDepuisBase.
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelAffichage};
    e.Masquer = true;
    e.MasquerAuRetour = true;
    e.SuivreTailleHote = true;
    e.SurPoser = [](F& f, QWidget*, int32_t vue) { PreparerEcran(f, int(vue)); };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.Disposer(); };
    e.SurRetirer = [](F&) { RetirerEcran(); };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    // an item, its classes or its groups changed here or on another station
    e.SurActualiser = [](F&, int32_t) { RafraichirDepuisBase(); };
    e.TablesSuivies = {".IID", ".IRC", ".IRG"};
    return e;
}();

// Without a main window layout the class is 1. The clamp matters because the result less one
// indexes tables of ten entries: a class of 0 or 12 becomes 1 or 10.
int ClasseListe() {
    const int s = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    return std::clamp(s, 1, 10);
}

// Modification mode and the right to enter the news.
bool SaisiePermise() {
    // The right is asked through a callback that may not be set; an unset one counts as a refusal.
    const AdministrationPourEcrans& a = AdministrationEcrans;
    return ModeAccesEnModification() && a.AutoriseSaisieActualites && a.AutoriseSaisieActualites();
}

// Null while the screen is not docked. Anything that opens a dialog or an editor calls this again
// afterwards, since the screen may have been withdrawn in the meantime.
TFicheAffInternetListeInfosDiverses* Fiche() { return ecranListe.FicheAffichee(); }

// Grid row to work row, less the fixed rows. With a title row and a creation row (2 fixed), row 2
// is Lignes[0] and rows 0 and 1 give null; a row past the end gives null as well. The pointer is
// valid until the rows are read again.
const LigneInfoDiverseTravail* LigneDeRangee(TVyxCustomList* liste, int row) {
    const int i = row - liste->FixedRows();
    if (i < 0 || size_t(i) >= Lignes.size()) return nullptr;
    return &Lignes[size_t(i)];
}

// The rank counts from 1, as the sorted list numbers its selection, so Lignes[rang - 1] is the
// row. 0 means that the ident is not among the rows shown.
int RangDeIdent(uint32_t ident) {
    for (size_t i = 0; i < Lignes.size(); ++i)
        if (Lignes[i].Ident == ident) return int(i) + 1;
    return 0;
}

// Field by field, title and body included. A field added to the work row must be added here too,
// or a change made to it elsewhere would not refresh the panel beside the list.
bool MemeLigne(const LigneInfoDiverseTravail& a, const LigneInfoDiverseTravail& b) {
    return a.Ident == b.Ident && a.Etat == b.Etat && a.Categorie == b.Categorie && a.DateCreation == b.DateCreation &&
           a.Titre == b.Titre && a.TitreQuestion == b.TitreQuestion && a.Signataire == b.Signataire && a.Debut == b.Debut &&
           a.Fin == b.Fin && a.GenreReponse == b.GenreReponse && a.Enumere == b.Enumere && a.Public == b.Public &&
           a.TailleReponse == b.TailleReponse && a.Corps == b.Corps;
}

std::string TexteEtat(int32_t etat) {
    switch (etat) {
    case kInfoPubliee: return TraduireCle("EcnAffInternetListeInfosDiversesPubliee");
    case kInfoHorsPeriode: return TraduireCle("EcnAffInternetListeInfosDiversesHorsPeriode");
    default: return TraduireCle("EcnAffInternetListeInfosDiversesNonPubliee");
    }
}

// Sets the text colour along with the background, so it has to run before the cell's text is
// drawn. The selection's colours win over the grey.
void Fond(vcl::TCanvas& c, const TRect& r, TListVyxDrawState etat, bool gris) {
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clHighlight : gris ? kGrisInfosDiverses : vcl::clWhite;
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    c.FillRect(r);
}

// The key is kept as a bare pointer in the returned function, so it must outlive the column: a
// string literal, or null for an empty title. It is translated at each painting.
TDessinColonne TitreColonne(const char* cle) {
    return [cle](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        vcl::TCanvas& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        c.Font.SetColor(vcl::clBlack);
        if (cle) DessinerTexteCellule(c, r, 1, 1, TraduireCle(cle), kFormatTitreListe);
    };
}

void DessinerCreationBlanche(TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
    liste->Canvas().Brush.Color = vcl::clWhite;
    liste->Canvas().FillRect(r);
}

void DessinerCreationTitre(TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
    vcl::TCanvas& c = liste->Canvas();
    c.Brush.Color = vcl::clWhite;
    c.FillRect(r);
    // The list's canvas is shared by its cells. Fond resets the text colour but neither the style
    // nor the size, so without this copy put back at the end the following cells would be drawn
    // bold and in the creation size.
    const vcl::TFont avant = c.Font;
    c.Font.SetColor(vcl::clNavy);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetSize(TaillePoliceCreation());
    DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstNouveau"), kFormatCelluleListe);
    c.Font.Assign(avant);
}

void DessinerEtat(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    vcl::TCanvas& c = liste->Canvas();
    // The background is painted before the row is looked up, so a cell with no item behind it is
    // still wiped clean.
    Fond(c, r, etat, true);
    const LigneInfoDiverseTravail* l = LigneDeRangee(liste, row);
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    if (!l || !f) return;
    const QImage& image = l->Etat == kInfoPubliee ? f->ImagePubliee : l->Etat == kInfoHorsPeriode ? f->ImageHorsPeriode : f->ImageNonPubliee;
    // Centred vertically in the cell: a picture 12 high in a row of 20 starts 4 pixels down.
    if (!image.isNull()) c.Draw(r.Left, r.Top + (r.Height() - image.height()) / 2, image);
    DessinerTexteCellule(c, TRect{r.Left + kDecalageTexteEtat, r.Top, r.Right, r.Bottom}, 2, 0, TexteEtat(l->Etat), kFormatCelluleListe);
}

void DessinerTitre(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    const LigneInfoDiverseTravail* l = LigneDeRangee(liste, row);
    // A title has a white background when the item is not published, which is also the one state
    // in which EditerTitre lets it be renamed; the others are grey.
    Fond(liste->Canvas(), r, etat, l && l->Etat != kInfoNonPubliee);
    if (l) DessinerTexteCellule(liste->Canvas(), r, 2, 0, l->Titre, kFormatCelluleListe);
}

void DessinerDate(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    Fond(liste->Canvas(), r, etat, true);
    if (const LigneInfoDiverseTravail* l = LigneDeRangee(liste, row))
        DessinerTexteCellule(liste->Canvas(), r, 2, 0, DateEnTexteCourt(l->DateCreation), kFormatCelluleListe);
}

// The hint is chosen by column name and is empty for a name not listed. The text column reads the
// body by the item's ident instead of using the work row's own Corps.
std::string BulleCellule(const std::string& colonne, const LigneInfoDiverseTravail& l) {
    if (colonne == kColTitre) return l.Titre;
    if (colonne == kColDateCreation) return DateEnTexteCourt(l.DateCreation);
    if (colonne == "ColSignataire") return l.Signataire;
    if (colonne == "ColValidite") return DateEnTexteCourt(l.Debut) + " - " + DateEnTexteCourt(l.Fin);
    if (colonne == "ColReponse") return l.GenreReponse;
    if (colonne == "ColPublic") return l.Public;
    if (colonne == "ColTexte") return CorpsInfoDiverseDe(l.Ident);
    if (colonne == "ColTitreQuestion") return l.TitreQuestion;
    return {};
}

// Changes Lignes alone. When the number of rows may differ, the caller must pass the new count to
// the list, through DeclarerColonnes or DefinirNombreLignes, and then put the selection back.
void RelireLignes() { Lignes = TravailInfosDiversesLignes(IndexDeColonneDeTri(ColonneTri)); }

void RefuserTitre(const char* cle) {
    QApplication::beep();
    AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK, Fiche());
}

// The notice of a selected item that another station deleted: the panel beside stays empty.
void SignalerDisparue() {
    IdentSelectionne = 0;
    LigneChoisie = {};
    if (TFicheAffInternetListeInfosDiverses* f = Fiche()) {
        const std::string avis = TraduireCle("EcnAffInternetListeInfosDiversesSupprimeeAilleurs");
        f->LabelAvis->SetCaption(avis);
        f->PanelaffichageSecondaire->SetCaption(avis);
        // The notice label has no width while its caption is empty, so the panels must be laid out
        // again for it to appear.
        f->Disposer();
    }
}

// The selection written after the list's rows changed: the kept ident, else none.
void ReposerSelection() {
    // Finds the kept ident in the present rows and refreshes LigneChoisie from it. An ident that
    // is no longer there becomes 0, so callers must read IdentSelectionne after this call and not
    // rely on the value they set before it.
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    if (!f) return;
    TVyxSortedStringList* l = f->ListeInfosDiverses;
    l->ViderSelection();
    const int rang = RangDeIdent(IdentSelectionne);
    if (rang > 0) {
        l->SelectionnerLigne(rang);
        LigneChoisie = Lignes[size_t(rang - 1)];
        l->MontrerSelection();
    } else {
        IdentSelectionne = 0;
        LigneChoisie = {};
    }
    l->Invalidate();
}

// Entry in the title column, for both the creation row and an item's row. It stops silently
// without the right to enter, while an item's body is being edited, or on the creation row when no
// category is chosen, as the new item would have none.
void EditerTitre(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    if (!f || !SaisiePermise() || SaisiesInfosDiversesCorpsEnEdition()) return;
    const bool creation = liste->EtatSaisie & esCreation;
    if (creation && CategorieChoisie == 0) return;
    const LigneInfoDiverseTravail* l = creation ? nullptr : LigneDeRangee(liste, row);
    // a published item keeps its title here
    if (!creation && (!l || l->Etat != kInfoNonPubliee)) return;
    // Kept apart from the row pointer: selecting the item at the end reads the rows again, and the
    // ident is still needed there.
    const uint32_t ident = l ? l->Ident : 0;
    std::string texte = l ? l->Titre : std::string();
    // Raised just around the cell entry, so that a table change arriving while the user types does
    // not rebuild the list.
    EditionTitreEnCours = true;
    const bool saisi = SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, kLongueurTitreListe, true, true, TesterToucheEntree,
                                              touche, texte);
    EditionTitreEnCours = false;
    // The screen may have been withdrawn during the entry, in which case f must no longer be used.
    if (!saisi || !Fiche()) return;
    // An empty title neither creates an item nor renames one.
    if (texte.empty()) return;
    if (creation) {
        LigneInfoDiverseTravail nouvelle;
        const EcritureInfoDiverse e = CreerInfoDiverseDeListe(CategorieChoisie, texte, AujourdhuiInfosDiverses(), LireCalendrier().PremierJour, nouvelle);
        if (e == EcritureInfoDiverse::TitrePris) return RefuserTitre("EcnAffInternetListeInfosDiversesCreationImpossible");
        if (e != EcritureInfoDiverse::Fait) return QApplication::beep();
        // The new row must be in the work rows before it is selected: the selection is looked up
        // in the rows read again, and an ident not found there is dropped.
        TravailInfosDiversesAjouter(nouvelle);
        IdentSelectionne = nouvelle.Ident;
        f->DeclarerColonnes();
        ListeInfosDiversesSelectionnerNumero(nouvelle.Ident);
        return;
    }
    // Leaving the cell with the title unchanged writes nothing to the base.
    if (texte == l->Titre) return;
    switch (RenommerInfoDiverseDeListe(ident, texte)) {
    case EcritureInfoDiverse::TitrePris: return RefuserTitre("EcnAffInternetListeInfosDiversesModificationTitreImpossible");
    case EcritureInfoDiverse::Disparue:
        TravailInfosDiversesSupprimer(ident);
        if (IdentSelectionne == ident) SignalerDisparue();
        f->DeclarerColonnes();
        ListeInfosDiversesActualiserBoutons();
        ListeInfosDiversesActualiserPanneauSecondaire();
        return;
    case EcritureInfoDiverse::Refusee: return QApplication::beep();
    case EcritureInfoDiverse::Fait: break;
    }
    // The row is rebuilt from its ident after the write and replaces the work row. Selecting by
    // number then reads the rows again, so the item stays selected even if its new title gives it
    // another rank.
    LigneInfoDiverseTravail relue;
    if (LigneInfoDiverseDeIdent(ident, CategorieChoisie, AujourdhuiInfosDiverses(), relue)) TravailInfosDiversesModifier(relue);
    ListeInfosDiversesSelectionnerNumero(ident);
}

// Runs when the user selects in the list. The first selected rank, counted from 1, gives the row;
// no selection or a rank past the rows clears the kept ident and its copy.
void ChangerSelection() {
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    if (!f) return;
    TVyxSortedStringList* l = f->ListeInfosDiverses;
    const int rang = l->NombreLignesSelectionnees() > 0 ? l->LigneSelectionnee(1) : 0;
    if (rang >= 1 && size_t(rang) <= Lignes.size()) {
        IdentSelectionne = Lignes[size_t(rang - 1)].Ident;
        LigneChoisie = Lignes[size_t(rang - 1)];
    } else {
        IdentSelectionne = 0;
        LigneChoisie = {};
    }
    // A deletion notice lasts until the next selection. Clearing it gives its width back to the
    // category's name, hence the new layout.
    if (!f->LabelAvis->Caption().empty()) {
        f->LabelAvis->SetCaption("");
        f->Disposer();
    }
    // Put back before the item is looked up, because SignalerDisparue replaces this caption with
    // its notice when the lookup fails.
    f->PanelaffichageSecondaire->SetCaption(TraduireCle("EcnAffInternetListeInfosDiversesAucuneSelection"));
    if (IdentSelectionne != 0 && !InformationDiversePlacerParIdent(IdentSelectionne)) {
        TravailInfosDiversesSupprimer(IdentSelectionne);
        SignalerDisparue();
        f->DeclarerColonnes();
    }
    ListeInfosDiversesActualiserBoutons();
    ListeInfosDiversesActualiserPanneauSecondaire();
}

void TrierListe() {
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    if (!f) return;
    std::string colonne = f->ListeInfosDiverses->LireColonneTri(1);
    // These three columns have no order of their own here: sorting on one of them sorts on the
    // answer column.
    if (colonne == "ColPublic" || colonne == "ColTexte" || colonne == "ColTitreQuestion") colonne = "ColReponse";
    ColonneTri = colonne;
    // Sorting changes the order and not the number of rows, so the columns stand and the selection
    // is simply found again by ident at its new rank.
    RelireLignes();
    ReposerSelection();
}

// View 1 has no panel beside the list, so nothing is docked for it.
void PoserPanneauSecondaire(TFicheAffInternetListeInfosDiverses& f, int vue) {
    if (vue == 2) SaisiesInfosDiversesAncrer(f.PanelaffichageSecondaire);
    else if (vue == 3) AfficherReponsesInformationsDiverses(f.PanelaffichageSecondaire);
}

// Withdraws both possible panels without looking at the view, which lets it serve when VueDockee
// is about to change as well as when the screen goes.
void RetirerPanneauSecondaire() {
    SaisiesInfosDiversesRetirer();
    MasquerReponsesInformationsDiverses();
}

// Disposer reads these visibilities to share the width and to count the buttons, so a change of
// view sets them first and lays out afterwards.
void PoserVisibilites(TFicheAffInternetListeInfosDiverses& f, int vue) {
    f.PanelaffichageSecondaire->SetVisible(vue == 2 || vue == 3);
    f.PanelBoutons->SetVisible(vue != 3 && SaisiePermise());
    f.BoutonModifierInfosDiverses->SetVisible(vue == 2);
}

void PreparerEcran(TFicheAffInternetListeInfosDiverses& f, int vue) {
    VueDockee = vue;
    f.LabelNonPublie->SetCaption("");
    f.LabelAvis->SetCaption("");
    f.LabelTitre->SetCaption(TraduireCle("EcnAffInternetListeInfosDiversesTitreMonoposte"));
    // The category comes from the categories list, which keeps its own selection between showings,
    // and must be known before the work rows are built for it.
    CategorieChoisie = CategorieSelectionneeListeCategories();
    TravailInfosDiversesCreer(CategorieChoisie, AujourdhuiInfosDiverses());
    RelireLignes();
    f.DeclarerColonnes();
    f.PanelListeSecondaire->SetVisible(false);
    PoserPanneauSecondaire(f, vue);
    AfficherListeCategories(f.PanelCategorie);
    // the categories list picks its first row at its first showing
    if (CategorieSelectionneeListeCategories() != CategorieChoisie) ListeInfosDiversesChoisirCategorie(CategorieSelectionneeListeCategories());
    PoserVisibilites(f, vue);
    // Brings back the item selected at the last docking if it is still among the rows. A category
    // change just above has already set the kept ident to 0.
    ReposerSelection();
    ListeInfosDiversesAfficherCategorie();
    ListeInfosDiversesActualiserBoutons();
    f.PanelAffichage->SetVisible(true);
    ListeInfosDiversesActualiserPanneauSecondaire();
}

// Frees the rows but leaves the category, the selected ident, the sort column and the first
// column's width as they are, so the next docking finds them again.
void RetirerEcran() {
    RetirerPanneauSecondaire();
    MasquerListeCategories();
    TravailInfosDiversesLiberer();
    Lignes.clear();
    LigneChoisie = {};
    VueDockee = 0;
}

void RafraichirDepuisBase() {
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    // No refresh during a title entry, as DeclarerColonnes would remove the very column being
    // typed in.
    if (!f || EditionTitreEnCours) return;
    // Both are saved before the columns are declared again, because that empties the list's
    // selection.
    const uint32_t avant = IdentSelectionne;
    const LigneInfoDiverseTravail ancienne = LigneChoisie;
    TravailInfosDiversesCreer(CategorieChoisie, AujourdhuiInfosDiverses());
    RelireLignes();
    f->DeclarerColonnes();
    LigneInfoDiverseTravail relue;
    bool changee = false;
    // Three outcomes for the selected item: missing from the work rows, it is announced as
    // deleted; present but different, the panel beside is to be reloaded; identical, nothing more
    // is done. With no selection there is nothing to compare.
    if (avant != 0 && !TravailInfosDiversesLire(avant, relue)) {
        SignalerDisparue();
        changee = true;
    } else if (avant != 0) {
        changee = !MemeLigne(relue, ancienne);
    }
    // A change with no ident in the reread row is the deleted case, and the selection goes to 0.
    // Otherwise the saved ident is put back for ReposerSelection to find.
    IdentSelectionne = changee && relue.Ident == 0 ? 0 : avant;
    ReposerSelection();
    ListeInfosDiversesActualiserBoutons();
    // The panel beside is left alone when the selected item did not change, even if other items
    // did: with item 12 selected and item 15 renamed elsewhere, the list is redrawn and the panel
    // keeps what it shows.
    if (changee) ListeInfosDiversesActualiserPanneauSecondaire();
}

// Not docked, the screen is docked and PreparerEcran does the rest. Already docked in another
// view, it stays in place with its rows and selection, and just the panel beside it is exchanged.
void ActiverVue(int vue, QWidget* hote) {
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    if (!f) {
        ecranListe.Afficher(hote, vue);
        return;
    }
    if (vue == VueDockee) {
        // Asking again for the list alone redeclares the columns, which empties the selection, so
        // it has to be put back. The other two views are left untouched.
        if (vue == 1) f->DeclarerColonnes(), ReposerSelection();
        return;
    }
    // The old panel goes before the new one is docked in the same place. VueDockee is set before
    // the last call, which uses it to choose the panel to refresh.
    RetirerPanneauSecondaire();
    VueDockee = vue;
    PoserPanneauSecondaire(*f, vue);
    PoserVisibilites(*f, vue);
    f->Disposer();
    ListeInfosDiversesActualiserBoutons();
    ListeInfosDiversesActualiserPanneauSecondaire();
}

// Replaces the first %d by hand, so the translated text is not used as a format: \"%d x\" with 3
// gives \"3 x\", and a text without %d comes back unchanged.
std::string AvecNombre(std::string texte, uint32_t n) {
    const size_t p = texte.find("%d");
    if (p != std::string::npos) texte.replace(p, 2, std::to_string(n));
    return texte;
}

bool LancerImpressionActualite(bool requeteSeule) {
    // the list docked beside the answers (view 3) has no printout
    if (PageNetAffichee() != kPageNetActualites + 1 || (Fiche() && VueDockee == 3) || !AdministrationEcrans.AutoriseImpressions())
        return false;
    // A query call stops here: it tells whether printing is possible without opening anything.
    if (requeteSeule) return true;
    // 0 is passed when the list is not docked, even though an ident may still be kept from the
    // last docking.
    OuvrirImpInternetActualite(Fiche() ? IdentSelectionne : 0);
    return true;
}

} // namespace

// ---- The form -----------------------------------------------------------------------------------

TFicheAffInternetListeInfosDiverses::TFicheAffInternetListeInfosDiverses() : vcl::TForm(nullptr) {
    setObjectName("FicheAffInternetListeInfosDiverses");
    SetBounds(0, 0, 900, 600);
    PanelAffichage = vcl::Child<TVyxPanel>(this, "PanelAffichage");
    PanelAffichage->SetBevelOuter(TBevelCut::bvNone);
    PanelAffichage->SetColor(vcl::clWhite);
    PanelCategorie = vcl::Child<TVyxPanel>(PanelAffichage, "PanelCategorie");
    PanelCategorie->SetBevelOuter(TBevelCut::bvNone);
    PanelListePrimaireEtSecondaire = vcl::Child<TVyxPanel>(PanelAffichage, "PanelListePrimaireEtSecondaire");
    PanelListePrimaireEtSecondaire->SetBevelOuter(TBevelCut::bvNone);
    PanelListePrimaireEtSecondaire->SetColor(vcl::clWhite);
    PanelTitre = vcl::Child<TVyxPanel>(PanelListePrimaireEtSecondaire, "PanelTitre");
    PanelTitre->SetBevelOuter(TBevelCut::bvNone);
    PanelTitre->SetColor(vcl::clWhite);
    LabelTitre = vcl::Child<vcl::TLabel>(PanelTitre, "LabelTitre");
    LabelTitre->Font().SetStyle(vcl::fsBold);
    LabelCategorie = vcl::Child<vcl::TLabel>(PanelTitre, "LabelCategorie");
    LabelNonPublie = vcl::Child<vcl::TLabel>(PanelTitre, "LabelNonPublie");
    LabelNonPublie->Font().SetColor(vcl::clRed);
    LabelAvis = vcl::Child<vcl::TLabel>(PanelTitre, "LabelAvis");
    LabelAvis->Font().SetColor(vcl::clRed);
    ListeInfosDiverses = vcl::Child<TVyxSortedStringList>(PanelListePrimaireEtSecondaire, "ListeInfosDiverses");
    PanelListeSecondaire = vcl::Child<TVyxPanel>(PanelListePrimaireEtSecondaire, "PanelListeSecondaire");
    PanelListeSecondaire->SetBevelOuter(TBevelCut::bvNone);
    PanelListeSecondaire->SetVisible(false);
    PanelBoutons = vcl::Child<TVyxPanel>(PanelListePrimaireEtSecondaire, "PanelBoutons");
    PanelBoutons->SetBevelOuter(TBevelCut::bvNone);
    BoutonModifierInfosDiverses = vcl::Child<vcl::TButton>(PanelBoutons, "BoutonModifierInfosDiverses");
    BoutonDupliquerInfosDiverses = vcl::Child<vcl::TButton>(PanelBoutons, "BoutonDupliquerInfosDiverses");
    BoutonSupprimerInfosDiverses = vcl::Child<vcl::TButton>(PanelBoutons, "BoutonSupprimerInfosDiverses");
    BoutonModifierInfosDiverses->OnClick = [](vcl::TObject*) { InformationDiverseModifierDepuisListe(); };
    BoutonDupliquerInfosDiverses->OnClick = [](vcl::TObject*) { InformationDiverseDupliquer(); };
    BoutonSupprimerInfosDiverses->OnClick = [](vcl::TObject*) { InformationDiverseSupprimerDepuisListe(); };
    PanelaffichageSecondaire = vcl::Child<TVyxPanel>(PanelAffichage, "PanelaffichageSecondaire");
    PanelaffichageSecondaire->SetBevelOuter(TBevelCut::bvNone);
    PanelaffichageSecondaire->SetCaption(TraduireCle("EcnAffInternetListeInfosDiversesAucuneSelection"));
    LabelCategorie->SetCaption(TraduireCle("EcnAffInternetListeInfosDiversesAucuneCategorie"));

    auto* l = ListeInfosDiverses->Liste;
    l->SetColor(vcl::clWhite);
    l->SetFixedCols(0);
    // the first column widened pushes the date out of sight: it scrolls into view
    l->SetScrollBars(TScrollStyle::ssBoth);
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
    ListeInfosDiverses->SetNombreTris(1);
    ListeInfosDiverses->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    // A grid row exists if it is a fixed row or has an item behind it: with 2 fixed rows and 5
    // items, rows 0 .. 6 are accepted. The advance test is the same function.
    ListeInfosDiverses->SurAccederAuPremier = [](vcl::TObject*, TListCoord c) {
        return c.Y >= 0 && size_t(c.Y) < Lignes.size() + size_t(Fiche() ? Fiche()->ListeInfosDiverses->Liste->FixedRows() : 0);
    };
    ListeInfosDiverses->SurAvancer = ListeInfosDiverses->SurAccederAuPremier;
    // The rows live in memory, so there is no table position to save and restore around the list's
    // walks.
    ListeInfosDiverses->SurSauverPointeurs = [](vcl::TObject*) {};
    ListeInfosDiverses->SurRestaurerPointeurs = [](vcl::TObject*) {};
    // The selection cannot move while an item's body is being edited, as the entry panel beside
    // would be reloaded for another item. The categories list gets the same rule through its hook.
    ListeInfosDiverses->SurRequeteSelection = [](vcl::TObject*, TListCoord) { return !SaisiesInfosDiversesCorpsEnEdition(); };
    ListeInfosDiverses->SurSelection = [](vcl::TObject*) { ChangerSelection(); };
    // Accepted without a question here, since the deletion itself checks the right and asks for
    // confirmation.
    ListeInfosDiverses->SurRequeteSuppression = [](vcl::TObject*, TListCoord) { return true; };
    ListeInfosDiverses->SurSuppression = [](vcl::TObject*) { InformationDiverseSupprimerDepuisListe(); };
    ListeInfosDiverses->SurTrierColonnes = [](vcl::TObject*, TypeTrisChanges) { TrierListe(); };
    ListeInfosDiverses->SurAccederInfoFantome = [](vcl::TObject*, int, int) { return LigneChoisie.Titre; };
    ListeInfosDiverses->OnVyxHint = [this](vcl::TObject*, int col, int row) {
        const LigneInfoDiverseTravail* ligne = LigneDeRangee(ListeInfosDiverses->Liste, row);
        // The grid counts columns from 0 and the displayed names count from 1, hence the + 1. The
        // title and creation rows have no item and so no hint.
        return ligne ? BulleCellule(ListeInfosDiverses->LireNomColonneAffichee(col + 1), *ligne) : std::string();
    };
    l->ShowVyxHint = true;
    // The width buttons are not part of the grid's cells, so they must be moved whenever it
    // scrolls.
    l->OnTopLeftChanged = [this](vcl::TObject*) { PlacerBoutonsColonne(); };

    // Two buttons occupy the same place over the first column; PlacerBoutonsColonne shows the one
    // that applies.
    for (TVyxSpeedButton** b : {&BoutonElargir, &BoutonRetrecir}) {
        *b = vcl::Child<TVyxSpeedButton>(ListeInfosDiverses, b == &BoutonElargir ? "BoutonElargir" : "BoutonRetrecir");
        (*b)->Flat = true;
    }
    BoutonElargir->SetCaption(">");
    BoutonRetrecir->SetCaption("<");
    BoutonElargir->OnClick = [this](vcl::TObject*) {
        // Ignored while a title is being typed, because the layout would shift the column under
        // the editor.
        if (EditionTitreEnCours) return;
        PremiereColonneElargie = true;
        Disposer();
    };
    BoutonRetrecir->OnClick = [this](vcl::TObject*) {
        if (EditionTitreEnCours) return;
        PremiereColonneElargie = false;
        Disposer();
    };
    InscrireGlyphesInfosDiverses();
    ImageNonPubliee = ImageSansBlancListesInternet("InfoNonPub");
    ImageHorsPeriode = ImageSansBlancListesInternet("InfoPubAtt");
    ImagePubliee = ImageSansBlancListesInternet("InfoPub");
    // Stays hidden until PreparerEcran has filled it.
    PanelAffichage->SetVisible(false);
}

TFicheAffInternetListeInfosDiverses::~TFicheAffInternetListeInfosDiverses() = default;

// Rebuilds the columns from nothing, because the creation row and the right to edit depend on the
// chosen category and on the modification mode, and both can change while docked. The list is left
// without a selection: a caller that wants one must put it back afterwards.
void TFicheAffInternetListeInfosDiverses::DeclarerColonnes() {
    TVyxSortedStringList* l = ListeInfosDiverses;
    auto* liste = l->Liste;
    l->ViderSelection();
    l->SupprimerColonnes();
    const bool creation = CategorieChoisie != 0 && SaisiePermise();
    l->AjouterColonne(kColPublie, 15, TitreColonne(nullptr), DessinerCreationBlanche, DessinerEtat, nullptr, "");
    l->AjouterColonne(kColTitre, 50, TitreColonne("EcnAffInternetListeInfosDiversesColTitre"), DessinerCreationTitre, DessinerTitre,
                      EditerTitre, "");
    l->AjouterColonne(kColDateCreation, 50, TitreColonne("EcnAffInternetListeInfosDiversesColDateCreation"), DessinerCreationBlanche,
                      DessinerDate, nullptr, "");
    l->DefinirColonneNommeeEditable(kColPublie, false);
    l->DefinirColonneNommeeEditable(kColDateCreation, false);
    l->DefinirColonneNommeeEditable(kColTitre, creation);
    liste->SetVyxOptions(creation ? TVyxOptions(AvecCreation | AvecSuppression | AvecModification) : TVyxOptions(0));
    liste->Editable = creation;
    PoliceFenetrePrincipaleListesInternet(liste);
    // The creation row is a second fixed row under the titles, and LigneDeRangee relies on that
    // count to find an item.
    const int fixes = creation ? 2 : 1;
    // The grid must have more rows than fixed ones, so it is enlarged first if needed: with 2
    // fixed rows and a count of 2, it goes to 3 before SetFixedRows.
    if (liste->RowCount() <= fixes) liste->SetRowCount(fixes + 1);
    liste->SetFixedRows(fixes);
    // The sort mark needs a column that is declared here, so any other kept sort name is shown as
    // a sort on the title.
    l->DefinirColonneTri(1, ColonneTri == kColPublie || ColonneTri == kColDateCreation ? ColonneTri : std::string(kColTitre));
    l->DefinirNombreLignes(int(Lignes.size()), 0, 0);
    Disposer();
    l->Invalidate();
}

void TFicheAffInternetListeInfosDiverses::Disposer() {
    QWidget* hote = ecranListe.Hote();
    // No host, no size to share: calls made while the screen is not docked end here.
    if (!hote) return;
    const int w = hote->width(), h = hote->height();
    const int classe = ClasseListe();
    PanelAffichage->SetBounds(0, 0, w, h);
    const int wc = std::min(w, kLargeurPanelCategorie[size_t(classe - 1)]);
    const bool secondaire = PanelaffichageSecondaire->Visible();
    // the entry panel needs about 600 pixels; the list keeps at least 220
    const int ws = secondaire ? std::max({0, (w - wc) * 55 / 100, std::min(kLargeurSecondaireMinimum, w - wc - kLargeurListeMinimum)}) : 0;
    // The list gets what the other two leave. For a width of 1200 in class 1, the categories take
    // 130; 55 % of the remaining 1070 is 588, raised to 600, so the list has 470. With 550
    // remaining, 55 % is 302 and the other bound 330, so the list has 220. With 400 remaining, the
    // 55 % share wins and the list has 180.
    const int wl = std::max(0, w - wc - ws);
    PanelCategorie->SetBounds(0, 0, wc, h);
    PanelListePrimaireEtSecondaire->SetBounds(wc, 0, wl, h);
    PanelaffichageSecondaire->SetBounds(wc + wl, 0, ws, h);
    PanelTitre->SetBounds(0, 0, wl, kHauteurTitreListe);
    LabelTitre->SetBounds(6, 4, std::max(0, wl / 2 - 8), 16);
    LabelNonPublie->SetBounds(wl / 2, 4, std::max(0, wl / 2 - 6), 16);
    // The category's name takes the whole row but for a notice shown beside it.
    const int avis = LabelAvis->Caption().empty() ? 0 : std::max(0, wl / 2 - 6);
    // For a list 470 wide with a notice, the notice takes 229 and the name 227: the name ends at
    // 233 and the notice starts at 235. Without a notice the name has 458.
    LabelCategorie->SetBounds(6, 24, std::max(0, wl - 12 - (avis ? avis + 2 : 0)), 16);
    LabelAvis->SetBounds(wl - 6 - avis, 24, avis, 16);
    const int bas = PanelBoutons->Visible() ? kHauteurBoutonsListe : 0;
    const int hauteur = std::max(0, h - kHauteurTitreListe - bas);
    // The second list takes half of the host's height. For a height of 600 with the buttons shown,
    // 522 remain between title and buttons: the main list has 222 and the second one 300.
    const int hListe = PanelListeSecondaire->Visible() ? hauteur - h / 2 : hauteur;
    ListeInfosDiverses->SetBounds(0, kHauteurTitreListe, wl, std::max(0, hListe));
    PanelListeSecondaire->SetBounds(0, kHauteurTitreListe + std::max(0, hListe), wl, std::max(0, hauteur - hListe));
    PanelBoutons->SetBounds(0, h - bas, wl, bas);
    const bool longs = wl >= kLargeurBoutonsLongs;
    const char* cles[] = {"EcnAffInternetListeActualitesModifier", "EcnAffInternetListeActualitesDupliquer",
                          "EcnAffInternetListeActualitesSupprimer"};
    vcl::TButton* boutons[] = {BoutonModifierInfosDiverses, BoutonDupliquerInfosDiverses, BoutonSupprimerInfosDiverses};
    // The modify button exists in view 2 alone, so the width is shared by three buttons or by two:
    // at 470, each gets 146 or 223, with 8 pixels around them.
    const int nombre = BoutonModifierInfosDiverses->Visible() ? 3 : 2;
    const int largeur = std::max(20, (wl - 8 * (nombre + 1)) / nombre);
    for (int i = 0, x = 8; i < 3; ++i) {
        boutons[i]->SetCaption(TraduireCle(std::string(cles[i]) + (longs ? "" : "Court")));
        // A hidden button still gets its caption but takes no place, so the following ones move
        // left.
        if (!boutons[i]->Visible()) continue;
        boutons[i]->SetBounds(x, 4, largeur, kHauteurBoutonsListe - 8);
        x += largeur + 8;
    }
    // widths of the size class; the title takes the rest
    const int etroite = kLargeurPublieEtroite;
    const int publie = PremiereColonneElargie ? kLargeurPublieElargie[size_t(classe - 1)] : etroite;
    const int date = kLargeurDateCreation[size_t(classe - 1)];
    // Computed with the narrow first column even when it is widened: widening leaves the title's
    // width alone and pushes the date to the right. At 470 in class 1 the title has 381.
    int titre = wl - date - etroite - 8;
    // Too little room for title and date together: the title takes the date's place, which is then
    // reached by scrolling. At 180 in class 1, 91 is under 100, so the title becomes 158.
    if (titre < kLargeurTitreMinimum) titre = wl - etroite - 6;
    // A resize can arrive before the columns are declared; their widths are then set by the layout
    // that ends DeclarerColonnes.
    if (ListeInfosDiverses->LireNombreColonnes() == 3) {
        ListeInfosDiverses->EcrireLargeurColonneNommee(kColPublie, publie);
        ListeInfosDiverses->EcrireLargeurColonneNommee(kColTitre, std::max(0, titre));
        ListeInfosDiverses->EcrireLargeurColonneNommee(kColDateCreation, date);
    }
    PlacerBoutonsColonne();
    ListeInfosDiverses->Invalidate();
}

// Puts both buttons over the first column and shows one of them. It reads the column's width from
// the list, so it must run after the widths are written.
void TFicheAffInternetListeInfosDiverses::PlacerBoutonsColonne() {
    auto* l = ListeInfosDiverses->Liste;
    const int w = std::max(1, ListeInfosDiverses->LireLargeurColonneNommee(kColPublie) - 1);
    const int h = std::max(1, l->LireHauteurLigne(0) - 1);
    int gauche = 3;
    if (ListeInfosDiverses->LireNombreColonnes() == 3) {
        vcl::TRect premiere, visible;
        l->RectangleCellule(0, 0, premiere);
        l->RectangleCellule(l->LeftCol(), 0, visible);
        // Not scrolled, both cells are the same and the button sits at 3. Scrolled sideways, it
        // moves by the distance between the first column and the leftmost visible one, and so
        // leaves with its column.
        gauche = premiere.Left - visible.Left + 3;
    }
    BoutonElargir->SetBounds(gauche, 23, w, h);
    BoutonRetrecir->SetBounds(gauche, 23, w, h);
    BoutonElargir->SetVisible(!PremiereColonneElargie);
    BoutonRetrecir->SetVisible(PremiereColonneElargie);
    // Raised above the grid, which would otherwise be able to cover them.
    BoutonElargir->raise();
    BoutonRetrecir->raise();
}

TFicheAffInternetListeInfosDiverses* FicheAffInternetListeInfosDiverses() { return Fiche(); }

// ---- The views and the interface ---------------------------------------------------------------

void ListeInfosDiversesActiverSeule(QWidget* hote) { ActiverVue(1, hote); }
void ListeInfosDiversesActiverAvecSaisie(QWidget* hote) { ActiverVue(2, hote); }
void ListeInfosDiversesActiverAvecReponses(QWidget* hote) { ActiverVue(3, hote); }
void ListeInfosDiversesDesactiver() { ecranListe.Retirer(); }

void ListeInfosDiversesActualiserCorrecteur() {
    if (Fiche() && VueDockee == 2) SaisiesInfosDiversesActualiserCorrecteur();
}

void ListeInfosDiversesAjusterColonnes() {
    if (TFicheAffInternetListeInfosDiverses* f = Fiche()) f->Disposer();
}

int ListeInfosDiversesVue() { return Fiche() ? VueDockee : 0; }

// Reloads the panel that goes with the docked view for the current selection; with the list alone
// there is nothing to do.
void ListeInfosDiversesActualiserPanneauSecondaire() {
    if (!Fiche()) return;
    if (VueDockee == 2) SaisiesInfosDiversesActualiser(true);
    else if (VueDockee == 3) ActualiserReponsesInformationsDiverses(true);
}

// Called by the categories list through its hook. The category is kept even when the screen is not
// docked. The selection is dropped, since it belonged to the former category, and the columns are
// declared again because the creation row depends on whether a category is chosen.
void ListeInfosDiversesChoisirCategorie(uint32_t categorie) {
    CategorieChoisie = categorie;
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    if (!f) return;
    TravailInfosDiversesChoisirCategorie(categorie);
    RelireLignes();
    IdentSelectionne = 0;
    LigneChoisie = {};
    f->DeclarerColonnes();
    ListeInfosDiversesAfficherCategorie();
    ListeInfosDiversesActualiserBoutons();
    ListeInfosDiversesActualiserPanneauSecondaire();
}

void ListeInfosDiversesAfficherCategorie() {
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    if (!f) return;
    const uint32_t c = CategorieSelectionneeListeCategories();
    // A category number whose record cannot be read is shown like no category at all.
    const auto categorie = c ? LireEnregistrement<Categorie>(c) : std::nullopt;
    f->LabelCategorie->SetCaption(categorie ? TraduireCle("EcnAffInternetListeInfosDiversesTitreCategorie") + " \"" + categorie->Nom.Texte() + "\""
                                            : TraduireCle("EcnAffInternetListeInfosDiversesAucuneCategorie"));
}

uint32_t ListeInfosDiversesCategorie() { return CategorieChoisie; }

// Points to the module's copy of the row, whose content changes with the next selection: a caller
// that needs it longer must copy it.
const LigneInfoDiverseTravail* ListeInfosDiversesLigneSelectionnee() {
    return Fiche() && IdentSelectionne != 0 ? &LigneChoisie : nullptr;
}

bool ListeInfosDiversesPositionnerItem() { return Fiche() && InformationDiversePlacerParIdent(IdentSelectionne); }

// Takes over a row already written, for instance with a new title, and keeps the selection by
// ident at its new rank. Unlike ListeInfosDiversesSelectionnerNumero, it refreshes neither the
// buttons nor the panel beside. A row without an ident is ignored.
void ListeInfosDiversesMettreAJourLigne(const LigneInfoDiverseTravail& ligne) {
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    if (!f || ligne.Ident == 0) return;
    TravailInfosDiversesModifier(ligne);
    RelireLignes();
    f->ListeInfosDiverses->DefinirNombreLignes(int(Lignes.size()), 0, 0);
    ReposerSelection();
}

// The one path that selects an item from code: rows reread, count given to the list, selection
// found by ident, then buttons and panel brought into line.
void ListeInfosDiversesSelectionnerNumero(uint32_t ident) {
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    if (!f) return;
    RelireLignes();
    f->ListeInfosDiverses->DefinirNombreLignes(int(Lignes.size()), 0, 0);
    IdentSelectionne = ident;
    ReposerSelection();
    // Tested after ReposerSelection, which has set it to 0 if the ident is not among the rows
    // shown.
    if (IdentSelectionne) InformationDiversePlacerParIdent(IdentSelectionne);
    ListeInfosDiversesActualiserBoutons();
    ListeInfosDiversesActualiserPanneauSecondaire();
}

// The edit menu's commands read these enabled states, so this must be called after each change of
// selection, or the menu would offer commands for an item no longer selected.
void ListeInfosDiversesActualiserBoutons() {
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    if (!f) return;
    const bool choisie = IdentSelectionne != 0;
    const bool permise = SaisiePermise();
    f->BoutonModifierInfosDiverses->SetEnabled(choisie && permise);
    f->BoutonDupliquerInfosDiverses->SetEnabled(choisie && permise);
    f->BoutonSupprimerInfosDiverses->SetEnabled(choisie && permise);
}

bool ListeInfosDiversesVide() { return Lignes.empty(); }

// Shows or hides the second list's panel and returns it for the caller to fill; null when the
// screen is not docked. The layout is redone when the visibility really changes.
QWidget* ListeInfosDiversesPanneauSecondaire(bool visible) {
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    if (!f) return nullptr;
    if (f->PanelListeSecondaire->Visible() != visible) {
        f->PanelListeSecondaire->SetVisible(visible);
        f->Disposer();
    }
    return f->PanelListeSecondaire;
}

void InformationDiverseTextePublic(std::string& texte) { texte = TextePublicInfoDiverseDe(IdentSelectionne); }

const std::vector<LigneInfoDiverseTravail>& ListeInfosDiversesLignes() { return Lignes; }
std::string ListeInfosDiversesColonneTri() { return ColonneTri; }

// The button's state is the single source for the menu and the command itself. It looks at enabled
// and not at visible, so the hidden button of another view still answers.
bool ListeInfosDiversesPeutModifier() {
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    return f && f->BoutonModifierInfosDiverses->Enabled();
}
bool ListeInfosDiversesPeutDupliquer() {
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    return f && f->BoutonDupliquerInfosDiverses->Enabled();
}
bool ListeInfosDiversesPeutSupprimer() {
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    return f && f->BoutonSupprimerInfosDiverses->Enabled();
}
bool ListeInfosDiversesASelection() { return Fiche() && IdentSelectionne != 0; }

void InformationDiverseModifierDepuisListe() {
    if (!ListeInfosDiversesPeutModifier() || !ListeInfosDiversesPositionnerItem()) return;
    // Kept before the dialog opens, so that the item modified is the one selected again
    // afterwards, whatever happens to the selection in between.
    const uint32_t ident = IdentSelectionne;
    if (ModifierInformationDiverse(TraduireCle("EcnAffInternetListeInfosDiversesModification")) != vcl::mrOk || !Fiche()) return;
    SaisiesInfosDiversesActualiser(true);
    ListeInfosDiversesSelectionnerNumero(ident);
}

void InformationDiverseDupliquer() {
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    if (!f || !ListeInfosDiversesPeutDupliquer()) return;
    LigneInfoDiverseTravail copie;
    switch (DupliquerInfoDiverseDeListe(IdentSelectionne, AujourdhuiInfosDiverses(), CategorieChoisie, copie)) {
    case EcritureInfoDiverse::Fait:
        // Added to the work rows first, so that the copy is found and selected when they are read
        // again.
        TravailInfosDiversesAjouter(copie);
        f->DeclarerColonnes();
        ListeInfosDiversesSelectionnerNumero(copie.Ident);
        return;
    case EcritureInfoDiverse::Disparue:
        TravailInfosDiversesSupprimer(IdentSelectionne);
        SignalerDisparue();
        f->DeclarerColonnes();
        ListeInfosDiversesActualiserBoutons();
        ListeInfosDiversesActualiserPanneauSecondaire();
        return;
    case EcritureInfoDiverse::TitrePris:
    case EcritureInfoDiverse::Refusee: return;
    }
}

void InformationDiverseSupprimerDepuisListe() {
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    if (!f || !ListeInfosDiversesPeutSupprimer()) return;
    const uint32_t ident = IdentSelectionne;
    // The answers are deleted with the item, so their number is announced: none gives the plain
    // question, 1 the singular text, 3 the plural text with 3 in it, the last two followed by a
    // second line asking about deleting everything.
    const uint32_t n = CompterReponsesInfoDiverseDe(ident);
    const std::string question =
        n == 0 ? TraduireCle("EcnAffInternetListeInfosDiversesSupprimer")
               : AvecNombre(TraduireCle(n == 1 ? "EcnAffInternetListeInfosDiversesAvecReponse" : "EcnAffInternetListeInfosDiversesAvecReponses"), n) +
                     "\r\n" + TraduireCle("EcnAffInternetListeInfosDiversesSupprimerTout");
    if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon, f) != vcl::mrYes || !Fiche()) return;
    const EcritureInfoDiverse e = SupprimerInfoDiverseDeListe(ident);
    // An item already deleted elsewhere is treated like a successful deletion: either way its row
    // has to go. Any other result leaves the list as it was.
    if (e != EcritureInfoDiverse::Fait && e != EcritureInfoDiverse::Disparue) return QApplication::beep();
    TravailInfosDiversesSupprimer(ident);
    IdentSelectionne = 0;
    LigneChoisie = {};
    RelireLignes();
    f->DeclarerColonnes();
    ListeInfosDiversesActualiserBoutons();
    ListeInfosDiversesActualiserPanneauSecondaire();
}

void InformationDiverseChangerCategorie() {
    TFicheAffInternetListeInfosDiverses* f = Fiche();
    // Follows the duplicate button's state, which asks for a selected item and the right to enter,
    // as its menu command does.
    if (!f || !ListeInfosDiversesPeutDupliquer()) return;
    const uint32_t ident = IdentSelectionne;
    if (!SelectionnerCategorieInternet(f->ListeInfosDiverses) || !Fiche()) return;
    // The selection dialog returns a list, of which the first category is used; an empty choice
    // changes nothing.
    const std::vector<uint32_t> choisies = ElementsChoisis();
    if (choisies.empty()) return;
    const EcritureInfoDiverse e = ChangerCategorieInfoDiverseDeListe(ident, choisies.front());
    if (e == EcritureInfoDiverse::Refusee) return QApplication::beep();
    LigneInfoDiverseTravail ligne;
    if (e == EcritureInfoDiverse::Fait && TravailInfosDiversesLire(ident, ligne)) {
        ligne.Categorie = choisies.front();
        TravailInfosDiversesModifier(ligne);
    } else {
        TravailInfosDiversesSupprimer(ident);
        if (e == EcritureInfoDiverse::Disparue) SignalerDisparue();
    }
    // The selection is dropped whatever the new category is, so the panel beside is refreshed
    // empty.
    IdentSelectionne = 0;
    LigneChoisie = {};
    RelireLignes();
    f->DeclarerColonnes();
    ListeInfosDiversesActualiserBoutons();
    ListeInfosDiversesActualiserPanneauSecondaire();
}

void InitialiserListeInfosDiversesInternet() {
    CategorieChoisie = 0;
    IdentSelectionne = 0;
    ColonneTri = kColTitre;
    PremiereColonneElargie = false;
    ListeCategoriesPourInfos& crochet = CrochetListeCategoriesInfos();
    // The categories list knows this one just through these three functions, which must be set
    // before it is first shown.
    crochet.ChoisirCategorie = ListeInfosDiversesChoisirCategorie;
    crochet.AfficherCategorie = ListeInfosDiversesAfficherCategorie;
    crochet.SelectionPermise = [] { return !SaisiesInfosDiversesCorpsEnEdition(); };
    struct CommandeInfos {
        const char* Id;
        const char* Libelle;
        int32_t Ordre;
        void (*Executer)();
        bool (*Active)();
    };
    for (const CommandeInfos& c :
         {CommandeInfos{"CmdModifierInfoDiverse", "FenCmdModifierInfoDiverse", 60, InformationDiverseModifierDepuisListe, ListeInfosDiversesPeutModifier},
          CommandeInfos{"CmdDupliquerInfoDiverse", "FenCmdDupliquerInfoDiverse", 61, InformationDiverseDupliquer, ListeInfosDiversesPeutDupliquer},
          CommandeInfos{"CmdSupprimerInfoDiverse", "FenCmdSupprimerInfoDiverse", 62, InformationDiverseSupprimerDepuisListe,
                        ListeInfosDiversesPeutSupprimer},
          CommandeInfos{"CmdChangerCategorieInfoDiverse", "FenCmdChangerCategorieInfoDiverse", 63, InformationDiverseChangerCategorie,
                        ListeInfosDiversesPeutDupliquer}}) {
        TCommandeCoquille commande;
        commande.Id = c.Id;
        commande.Libelle = c.Libelle;
        commande.Menu = "MenuEdition";
        commande.Ordre = c.Ordre;
        commande.Onglets = 1u << kOngletInternet;
        // The function pointer is copied into the lambda: c refers to an element of a temporary
        // table that is gone once the loop ends, while the command is called much later.
        commande.Executer = [f = c.Executer](int32_t) { f(); };
        commande.Active = c.Active;
        RegistreCoquille().AjouterCommande(std::move(commande));
    }
    // The same function answers both whether printing is possible and the printing itself,
    // according to its argument.
    RegistreCoquille().AjouterRepondeurImpression("ImpInternetActualite", LancerImpressionActualite);
}

void FinaliserListeInfosDiversesInternet() {
    ecranListe.Finaliser();
    // The hook is emptied so that the categories list no longer calls into this module once its
    // state is cleared.
    CrochetListeCategoriesInfos() = {};
    CategorieChoisie = 0;
    IdentSelectionne = 0;
    Lignes.clear();
    LigneChoisie = {};
}

} // namespace tvl
