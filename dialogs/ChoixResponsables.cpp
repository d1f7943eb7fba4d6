/*
 * Lets the user pick, create, rename or delete a guardian's situation or social category, and
 * moves the guardian list's column layout to and from a catalogue. Both choices run in the shared
 * selection window: a set of callbacks is installed, the window opens, and on validation the
 * chosen element is the table's current record, from which the screen handlers read a record
 * number. Many table functions take no record argument, so the cursor must be placed before they
 * are called. A new situation is typed in two steps, code then label, with the code held in a
 * namespace variable in between.
 */
#include "dialogs/ChoixResponsables.h"

#include <optional>
#include <QApplication>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "basefile/FamillesTables.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "dialogs/Civilites.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/EditionDesListes.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/ReglagesListeSelection.h"
#include "objectdb/Traduction.h"
#include "people/pupils/guardians/EcnAffInfosEleveResp.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlSituation.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

namespace {

using vcl::TRect;
// Shared by title, creation and data cells. DT_NOPREFIX makes an ampersand in a label appear as
// typed instead of underlining the next letter.
constexpr uint32_t kFormatChoixResponsables = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
// Line numbers shown in the lists are positions in these indexes, so counting, moving and reading
// must all go through the same index.
constexpr uint32_t kIndexSituations = 2, kIndexCategoriesChoixResponsables = 2;
constexpr uint8_t kGenreCategorie = 0, kGenreListeResponsables = 13;

TFicheListeSelection* F_ChoixResponsables() { return FicheListeSelection; }
// Dereferences the shared window without a test, so it can be called only while that window
// exists, which is the case inside the callbacks below.
TVyxSortedStringList* L_ChoixResponsables() { return FicheListeSelection->ListeSelection; }
TTableStockage* TS() { return UniteSituations().Table(); }

void Refuser(const char* cle) {
    QApplication::beep();
    AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK);
}

// ---- Les situations : deux colonnes, le code puis le libellé

// Le code tapé sur la ligne de création, en attendant le libellé.
std::string gCodeEnCreation;

// La situation de la ligne, lue sans déplacer le curseur.
std::optional<Situation> SituationDeLaLigne(int ligne) {
    // Positions start at 1. Callers convert a grid row with row - FixedRows() + 1: with two fixed
    // rows, grid row 2 gives position 1, while a row inside the fixed area gives 0 or less and is
    // rejected here.
    if (!TS() || ligne <= 0) return std::nullopt;
    return LireEnregistrement<Situation>(StockageRecordALaPosition(TS(), uint32_t(ligne), kIndexSituations));
}
// Unlike the read above, this moves the table cursor. Editing and deleting depend on it, because
// SituationCourante, ModifierCodeSituation and SupprimerSituation work on the current record.
bool AllerALaSituation(int ligne) { return TS() && ligne > 0 && StockageAllerALaPosition(TS(), kIndexSituations, uint32_t(ligne)); }

// Takes the count from the table again and gives it to both the window and the list, so that the
// two agree after a creation, a renaming or a deletion.
void RafraichirSituations() {
    F_ChoixResponsables()->NombreLignes = int32_t(UniteSituations().Compter());
    L_ChoixResponsables()->DefinirNombreLignes(F_ChoixResponsables()->NombreLignes, 2, 0);
    L_ChoixResponsables()->Invalidate();
}

// The returned function keeps the pointer, not a copy of the text, and runs at each later paint.
// The key must therefore outlive the list, as the string literals passed here do.
TDessinColonne TitreColonne(const char* cle) {
    return [cle](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(vcl::fsBold);
        DessinerTexteCellule(c, r, 2, 1, TraduireCle(cle), kFormatChoixResponsables);
    };
}

// The code column shows the pending code, which stays visible while the label is being typed; the
// label column shows a fixed translated text. The white background marks an entry in progress.
TDessinColonne CreationSituation(bool code) {
    return [code](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        const bool enCours = liste->EtatSaisie & esCreation;
        c.Brush.Color = enCours ? vcl::clWhite : liste->CreateColor();
        c.Font.SetColor(code ? vcl::clBlack : vcl::clNavy);
        c.Font.SetStyle(code ? 0 : vcl::fsBold);
        c.Font.SetSize(TaillePoliceCreation());
        DessinerTexteCellule(c, r, 2, 0, code ? gCodeEnCreation : TraduireCle("TvlConstNouveau"), kFormatChoixResponsables);
    };
}

TDessinColonne CelluleSituation(bool code) {
    return [code](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        auto& c = liste->Canvas();
        const bool choisie = etat & gdSelected;
        c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
        c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
        std::string t;
        if (const auto s = SituationDeLaLigne(row - liste->FixedRows() + 1)) t = code ? s->Code.Texte() : s->Libelle.Texte();
        DessinerTexteCellule(c, r, 2, 0, t, kFormatChoixResponsables);
    };
}

// Correcting a code writes to the table at once, whereas creating one only stores the text: the
// record is made by SaisirLibelleSituation, once the label is known. Setting continuer to false
// first means that every early return stops the entry at this cell.
void SaisirCodeSituation(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    const bool creation = liste->EtatSaisie & esCreation;
    continuer = false;
    if (!creation && !AllerALaSituation(row - liste->FixedRows() + 1)) return;
    std::string texte = creation ? std::string() : SituationCourante().Code.Texte();
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 4, true, true, TesterToucheEntree, touche, texte)) return;
    // Cuts to the width of the field, four bytes, whatever the editor returned: "ABCDE" would
    // become "ABCD".
    texte = texte.substr(0, 4);
    if (creation) {
        gCodeEnCreation = texte;
        // Entrée passe au libellé de la nouvelle situation
        continuer = touche == tvRetour && !(FinSaisie & (fsAbandonnee | fsSortie));
        return;
    }
    // The refresh follows even a refusal, so the cell is painted again from the stored record and
    // not from the rejected text.
    if (!ModifierCodeSituation(texte)) Refuser("TvlConstSituationDejaDansListe");
    RafraichirSituations();
}

// Second step of a creation, or a plain correction of the label. A creation joins the pending code
// to this label in a single CreerSituation call, so no situation with a code but no label is
// written in between.
void SaisirLibelleSituation(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    const bool creation = liste->EtatSaisie & esCreation;
    continuer = false;
    if (!creation && !AllerALaSituation(row - liste->FixedRows() + 1)) return;
    std::string texte = creation ? std::string() : SituationCourante().Libelle.Texte();
    if (SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 40, true, false, TesterToucheEntree, touche, texte)) {
        texte = texte.substr(0, 40);
        const bool ok = creation ? CreerSituation(gCodeEnCreation, texte) : ModifierLibelleSituation(texte);
        if (!ok) Refuser("TvlConstSituationDejaDansListe");
    }
    // Reached whether the entry succeeded, was refused or was abandoned. The pending code is
    // dropped in all three cases, so a refused creation starts again from the code.
    gCodeEnCreation.clear();
    RafraichirSituations();
}

// ---- Les catégories : les libellés de genre 0

uint32_t CategoriesAvant() {
    uint32_t n = 0;
    UniteEnumerations().Parcourir(kIndexCategoriesChoixResponsables, [&] {
        if (EnumerationCourante().Genre >= kGenreCategorie) return true;
        ++n;
        return false;
    });
    return n;
}

// ---- La disposition des colonnes de la liste des responsables

void AppliquerColonnes(TVyxSortedStringList& l) {
    if (!CatalogueColonnesListes) return;
    // The result indexes Largeurs, hence the clamp to 0..9. Without a main window layout, the
    // widths of class 0 are used.
    const int classe = DispositionFenetrePrincipale ? std::clamp(ClasseLargeurEcran(*DispositionFenetrePrincipale), 0, 9) : 0;
    std::vector<std::pair<uint32_t, std::string>> ordre;
    // The searches below move the catalogue cursor, so its position is saved before the loop.
    TPositionSauvee garde(CatalogueColonnesListes);
    for (const char* nom : kColonnesResponsables) {
        if (!ChercherColonneListe(kGenreListeResponsables, nom)) continue;
        const LigneColonneListe& c = LigneCouranteColonnes();
        ordre.emplace_back(c.Ordre, nom);
        l.DefinirColonneNommeeAffichable(nom, (c.Drapeaux & kColonneDisponible) != 0);
        // A column is shown only when it is both available and marked as displayed; the displayed
        // flag alone is not enough.
        l.AfficherColonneNommee(nom, (c.Drapeaux & kColonneDisponible) && (c.Drapeaux & kColonneAffichee));
        l.DefinirColonneNommeeEditable(nom, (c.Drapeaux & kColonneEditable) != 0);
        // A stored width of 0 means none was recorded for this screen class, and the list keeps
        // the width it already has.
        if (c.Largeurs[classe] > 0) l.EcrireLargeurColonneNommee(nom, c.Largeurs[classe]);
    }
    // Ranks are all gathered before any column moves. Only their order counts, so gaps disappear:
    // ranks 4, 2 and 9 lead to places 2, 1 and 3. On equal ranks the pair comparison falls back to
    // the column name.
    std::stable_sort(ordre.begin(), ordre.end());
    for (size_t i = 0; i < ordre.size(); ++i) l.DeplacerColonneNommee(ordre[i].second, int(i) + 1);
}

// Le rang et la largeur (pour la taille d'écran courante) de chaque colonne, dans le catalogue.
void MemoriserColonnes(const TVyxSortedStringList& l) {
    if (!CatalogueColonnesListes) return;
    const int classe = DispositionFenetrePrincipale ? std::clamp(ClasseLargeurEcran(*DispositionFenetrePrincipale), 0, 9) : 0;
    TPositionSauvee garde(CatalogueColonnesListes);
    for (const char* nom : kColonnesResponsables) {
        const int numero = l.LireNumeroColonne(nom);
        // A column missing from the list or from the catalogue is skipped, and nothing is stored
        // for it.
        if (numero <= 0 || !ChercherColonneListe(kGenreListeResponsables, nom)) continue;
        // This is a reference to the current catalogue record, filled in place and then written by
        // StockageModifierRecord. The cursor must not move in between. Only the width of the
        // current screen class changes; the other classes keep theirs.
        LigneColonneListe& c = LigneCouranteColonnes();
        c.Ordre = uint32_t(l.LireRangColonne(numero));
        c.Largeurs[classe] = l.LireLargeurColonne(numero);
        StockageModifierRecord(CatalogueColonnesListes);
    }
}

} // namespace

// Drops any code left by an interrupted creation, then hands the window a function that sets it
// up. The boolean result says whether the choice was validated; the choice itself is the current
// record of the table.
bool ChoisirSituationResponsable() {
    if (!TS()) return false;
    gCodeEnCreation.clear();
    auto remplir = [] {
        // The window is shared with other lists, so existing columns go first; otherwise the two
        // added here would join them.
        L_ChoixResponsables()->SupprimerColonnes();
        F_ChoixResponsables()->ModeCoche = 0;
        L_ChoixResponsables()->Liste->SetVyxOptions(AvecCreation | AvecSuppression | AvecModification);
        L_ChoixResponsables()->AjouterColonne("1", 50, TitreColonne("TvlConstCode"), CreationSituation(true), CelluleSituation(true),
                            SaisirCodeSituation, "");
        L_ChoixResponsables()->AjouterColonne("2", 200, TitreColonne("TvlConstLibelle"), CreationSituation(false), CelluleSituation(false),
                            SaisirLibelleSituation, "");
        // Places the cursor on the first line wanted, after which ProcAvancer walks on from there.
        // Both follow the same index, or the records would not match the line numbers.
        F_ChoixResponsables()->ProcAccederAuPremier = [](TVyxCustomList* l, TListCoord c) { return AllerALaSituation(c.Y - l->FixedRows() + 1); };
        F_ChoixResponsables()->ProcAvancer = [](TVyxCustomList*, TListCoord) { return StockageAllerAuSuivant(TS(), kIndexSituations); };
        // Moves the table to the first selected line, which is what lets the caller read the
        // chosen record number. With no selection it returns false.
        F_ChoixResponsables()->ProcSelection = [](TVyxCustomList* l) {
            return l->NombreLignesSelectionnees() > 0 && AllerALaSituation(l->LigneSelectionnee(1));
        };
        F_ChoixResponsables()->ProcSuppression = [](TVyxCustomList* l) {
            // The move must come before the usage test and the deletion, since both act on the
            // current record without being told which one.
            if (l->NombreLignesSelectionnees() > 0 && AllerALaSituation(l->LigneSelectionnee(1))) {
                // une situation qu'un responsable a ne se supprime pas
                if (SituationEstUtilisee()) AfficherMessage(true, TraduireCle("TvlAffInfosEleveRespSupImp"), "", gmSimple, mbOK);
                else SupprimerSituation();
            }
            RafraichirSituations();
        };
        F_ChoixResponsables()->ProcSauverPointeurs = SauverPositionsTables;
        F_ChoixResponsables()->ProcRestaurerPointeurs = RestaurerPositionsTables;
        F_ChoixResponsables()->ProcAccederInfoFantome = [](TVyxCustomList*, int, int) { return SituationCourante().Libelle.Texte(); };
        F_ChoixResponsables()->NombreLignes = int32_t(UniteSituations().Compter());
    };
    return OuvrirListeSelection({100, 100}, TraduireCle("TvlAffInfosEleveRespSelectionSituation"), "", remplir, nullptr, 4) ==
           vcl::mrOk;
}

bool ChoisirCategorieSocialeResponsable() {
    if (!UniteEnumerations().Table()) return false;
    EditeurListeSelection e{
        [] { return &UniteEnumerations(); },
        35,
        false,
        [] { return EnumerationCourante().Libelle.Texte(); },
        [](const std::string& t) { return CreerEnumeration(t, kGenreCategorie); },
        [](const std::string& t) { return ModifierLibelleEnumeration(t); },
        "TvlConstNomDejaDansListe",
        [](TVyxCustomList* l) {
            // Worked out again at each deletion, because the records may have changed since the
            // window opened. If nothing is selected or the position cannot be reached, nothing is
            // deleted.
            const uint32_t avant = CategoriesAvant();
            if (l->NombreLignesSelectionnees() == 0 ||
                !StockageAllerALaPosition(UniteEnumerations().Table(), kIndexCategoriesChoixResponsables, avant + uint32_t(l->LigneSelectionnee(1))))
                return;
            // une catégorie qu'un élève ou un responsable a ne se supprime pas
            if (EnumerationEstUtilisee()) AfficherMessage(true, TraduireCle("TvlAffInfosEleveRespSupImpCate"), "", gmSimple, mbOK);
            else SupprimerEnumeration();
        },
        [] { return EnumerationsCompterGenre(kGenreCategorie); },
        CategoriesAvant()};
    e.index = kIndexCategoriesChoixResponsables;
    return OuvrirEditeurListeSelection(e, "TvlAffInfosEleveRespSelectionCategorie", "TvlConstLibelle", 200, {100, 100}, 4);
}

// Connects the screens to these dialogs through function slots. Each choice handler returns false
// on cancellation without touching its output parameter, and also returns false if the record
// number read afterwards is 0, meaning no current record.
void InitialiserChoixResponsables() {
    DialoguesEcrans.ChoisirCivilite = [](QWidget*, uint32_t& civilite) {
        if (!SelectionnerOuEditerCivilite()) return false;
        civilite = StockageNumeroRecordCourant(UniteCivilites().Table());
        return civilite != 0;
    };
    DialoguesEcrans.ChoisirSituation = [](QWidget*, uint32_t& situation) {
        if (!ChoisirSituationResponsable()) return false;
        situation = StockageNumeroRecordCourant(TS());
        return situation != 0;
    };
    DialoguesEcrans.ChoisirCategorie = [](QWidget*, uint32_t& categorie) {
        if (!ChoisirCategorieSocialeResponsable()) return false;
        categorie = StockageNumeroRecordCourant(UniteEnumerations().Table());
        // The table holds several genres, so a current record of another genre is not accepted as
        // a category.
        return categorie != 0 && EnumerationCourante().Genre == kGenreCategorie;
    };
    DialoguesEcrans.AppliquerColonnesResponsables = AppliquerColonnes;
    DialoguesEcrans.MemoriserColonnesResponsables = MemoriserColonnes;
}

void FinaliserChoixResponsables() {
    gCodeEnCreation.clear();
}

} // namespace tvl
