// The mark-impossible dialog. The memberships are edited through the class-change and group-change
// dialogs, which keep the pupil's marks covered; the test's date through the tests table's mutator.
#include "marks/saisie/EcnMessageNoteImpossible.h"

#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "basefile/FamillesTables.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "marks/saisie/SaisieDateAnnee.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnChangementClasse.h"
#include "people/pupils/EcnChangementGroupe.h"
#include "platform/vcl/Builder.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"

namespace tvl {

using namespace vcl;

// Runs a modal dialog that lists a pupil's memberships during the school year beside the date of
// one test, and lets either be changed. A non-zero group number puts the form in group mode, which
// decides the relations read, the texts and the dialogs called; otherwise it works on classes.
// Remplir reads the relations into Lignes, and the cells are drawn from there. Editing a date cell
// leads to EditerEntree or EditerSortie, which hand over to another dialog and then refill the
// list. The test's date is written only on validation.
TFicheMessageNoteImpossible* FicheMessageNoteImpossible = nullptr;

namespace {

double PremierJourNI() { return LireCalendrier().PremierJour; }

// Leaves the name empty when the record cannot be read, so callers show a blank instead of
// failing.
std::string NomClasseOuGroupe(bool groupe, uint32_t numero) {
    std::string nom;
    if (groupe) {
        if (const auto lu = LireEnregistrement<Groupe>(numero)) nom = lu->Nom.Texte();
    } else if (const auto lu = LireEnregistrement<Classe>(numero)) {
        nom = lu->Nom.Texte();
    }
    return nom;
}

// Carries the arguments of Remplir through the untyped pointer of the traversals. It points at the
// form's own rows and lives only as long as that call.
struct CollecteNI {
    std::vector<AppartenanceNoteImpossible>* Lignes;
    uint32_t Groupe;  // 0: every class
    double Premier;
};

} // namespace

TFicheMessageNoteImpossible::TFicheMessageNoteImpossible(uint32_t eleve, uint32_t devoir, uint32_t classe, uint32_t groupe)
    : Eleve(eleve), Devoir(devoir), Classe(classe), Groupe(groupe) {
    SetName("FicheMessageNoteImpossible");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 420, 300);
    PanelEleve = vcl::Child<TVyxPanel>(this, "PanelEleve").Bounds(0, 0, 420, 150);
    LabelTexte = vcl::Child<TLabel>(PanelEleve, "LabelTexte").Bounds(10, 8, 400, 48);
    LabelTexte->SetWordWrap(true);
    ListeClassesGroupes = vcl::Child<TVyxStringList>(PanelEleve, "ListeClassesGroupes").Bounds(10, 60, 284, 60);
    ListeClassesGroupes->SetFixedCols(0);
    ListeClassesGroupes->SetFixedRows(1);
    ListeClassesGroupes->SetDefaultRowHeight(19);
    ListeClassesGroupes->SetVyxOptions(AvecModification);

    PanelDevoir = vcl::Child<TVyxPanel>(this, "PanelDevoir").Bounds(0, 150, 420, 58);
    LabelChangementClasseGroupe = vcl::Child<TLabel>(PanelDevoir, "LabelChangementClasseGroupe").Bounds(10, 6, 400, 16);
    SaisieDateDevoir = vcl::Child<TSaisieDateAnnee>(PanelDevoir, "SaisieDateDevoir").Bounds(10, 28, 120, 21);
    SaisieDateDevoir->SetDropDown(true);

    PanelBoutons = vcl::Child<TVyxPanel>(this, "PanelBoutons").Bounds(0, 208, 420, 36);
    BtnCreerValider = vcl::Child<TButton>(PanelBoutons, "BtnCreerValider").Bounds(120, 5, 85, 25).Caption("Valider");
    BtnAnnuler = vcl::Child<TButton>(PanelBoutons, "BtnAnnuler").Bounds(215, 5, 85, 25).Caption("Annuler");
    QObject::connect(BtnCreerValider, &QPushButton::clicked, [this] { BtnCreerValiderClick(); });
    QObject::connect(BtnAnnuler, &QPushButton::clicked, [this] { SetModalResult(mrCancel); });
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(echap, &QShortcut::activated, [this] { SetModalResult(mrCancel); });

    // The type is written with its namespace because the member of the same name hides it inside
    // the class; the same holds for Eleve further down.
    if (const auto lu = LireEnregistrement<tvl::Devoir>(Devoir)) DateDevoir = lu->Date;
    const bool modeGroupe = Groupe != 0;

    // 1. The list.
    auto titre = [](const std::string& cle) {
        // The key is copied into the returned function, since the title is drawn long after this
        // call has ended.
        return [cle](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = liste->FixedColor();
            c.FillRect(r);
            c.Font.SetStyle(fsBold);
            c.Font.SetColor(clBlack);
            DessinerTexteCellule(c, r, 2, 0, TraduireCle(cle), DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
        };
    };
    auto cellule = [this, modeGroupe](int col) {
        return [this, modeGroupe, col](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            c.Brush.Color = (etat & gdSelected) ? TColor(0xF0E0D0) : clWhite;
            c.FillRect(r);
            const int i = row - liste->FixedRows();
            // A grid row with no entry behind it keeps its plain background.
            if (i < 0 || size_t(i) >= Lignes.size()) return;
            const AppartenanceNoteImpossible& a = Lignes[size_t(i)];
            std::string texte;
            if (col == 1) texte = NomClasseOuGroupe(modeGroupe, a.ClasseOuGroupe);
            if (col == 2) texte = DateEnTexteCourt(a.Entree);
            // An exit on the last day of the year is left blank, meaning the pupil stays to the
            // end. With a first day of 1000, an exit of 1364 shows nothing and 1363 shows its
            // date.
            if (col == 3 && a.Sortie < PremierJourNI() + 364) texte = DateEnTexteCourt(a.Sortie);
            c.Font.SetColor(clBlack);
            c.Font.SetStyle(0);
            DessinerTexteCellule(c, r, 3, 0, texte, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
        };
    };
    auto edition = [this](bool entree) {
        return [this, entree](TVyxCustomList* liste, int, int row, TypeToucheDeValidation& touche, bool& continuer) {
            // The date is changed in a dialog of its own, so the edit inside the cell ends at once
            // with no validation key.
            continuer = false;
            touche = {};
            // Converts to a line counted from 1, as the two edit methods expect; they refuse a
            // number outside the list.
            const int ligne = row - liste->FixedRows() + 1;
            if (entree) EditerEntree(ligne);
            else EditerSortie(ligne);
        };
    };
    auto* l = ListeClassesGroupes;
    l->SupprimerColonnes();
    l->AjouterColonne("1", 120, titre("TvlConstNom"), nullptr, cellule(1), nullptr, "");
    l->AjouterColonne("2", 80, titre("EcnAffInfosEleveIdentEntree"), nullptr, cellule(2), edition(true), "");
    l->AjouterColonne("3", 80, titre("EcnAffInfosEleveIdentSortie"), nullptr, cellule(3), edition(false), "");
    if (!modeGroupe)
        l->OnVyxHint = [this](TObject*, int col, int row) -> std::string {
            const int i = row - ListeClassesGroupes->FixedRows();
            // The column is identified by its name because its displayed position need not match
            // the order of declaration.
            if (ListeClassesGroupes->LireNomColonneAffichee(col + 1) != "1" || i < 0 || size_t(i) >= Lignes.size()) return {};
            return NomClasseOuGroupe(false, Lignes[size_t(i)].ClasseOuGroupe);
        };

    // 2. Rows.
    Remplir();

    // 3. Texts.
    std::string nom, texte;
    if (const auto e = LireEnregistrement<tvl::Eleve>(Eleve)) {
        FormaterNomEleve(Eleve, 3, texte);
        nom = e->Nom.Texte() + " " + e->Prenom.Texte();
    }
    texte += " ";
    bool membre = false;
    if (modeGroupe) {
        // The search moves within the relations table; the guard puts its position back at the end
        // of the block.
        TPositionSauvee garde(UniteRelationsGroupeEleve().Table());
        membre = RelationsGroupeEleveTrouverDerniere(Eleve, Groupe);
    } else {
        TPositionSauvee ge(UniteEleves().Table());
        TPositionSauvee gc(UniteClasses().Table());
        TPositionSauvee gr(UniteRelationsClasseEleve().Table());
        // The class search takes no arguments and works from the current pupil and class, so both
        // records must be reached first. A failure at either one stops the chain and counts as no
        // membership.
        membre = StockageAllerAuRecord(UniteEleves().Table(), Eleve) && StockageAllerAuRecord(UniteClasses().Table(), Classe) &&
                 RelationsClasseEleveTrouverDerniere();
    }
    // The sentence about the date is added only when some membership was found; otherwise the text
    // holds just the pupil's formatted name.
    if (membre)
        texte += TraduireCle(modeGroupe ? "EcnMessageNoteImpossibleNEtaitPasDansLeGroupe" : "EcnMessageNoteImpossibleNEtaitPasDansLaClasse") +
                 " " + NomClasseOuGroupe(modeGroupe, modeGroupe ? Groupe : Classe) + " " + TraduireCle("EcnMessageNoteImpossibleALADate") +
                 " " + DateEnTexteCourt(DateDevoir) + "\n" + TraduireCle("EcnMessageNoteImpossibleVousDevrez");
    LabelTexte->SetCaption(texte);
    SetCaption(TraduireCle("EcnMessageNoteImpossibleTitre") + " " + nom);

    // 4. The test's date.
    LabelChangementClasseGroupe->SetCaption(TraduireCle(modeGroupe ? "EcnMessageNoteImpossibleGroupe" : "EcnMessageNoteImpossibleClasse"));
    const double premier = PremierJourNI();
    SaisieDateDevoir->SetMinDate(premier);
    SaisieDateDevoir->SetMaxDate(premier + 364);
    // Drops the time of day and brings the date inside the field's limits: with a first day of
    // 1000, 1400.7 is shown as 1364.
    SaisieDateDevoir->SetDate(std::clamp(std::floor(DateDevoir), premier, premier + 364));
    SetClientHeight(PanelEleve->Height() + PanelDevoir->Height() + PanelBoutons->Height() + 8);
}

TFicheMessageNoteImpossible::~TFicheMessageNoteImpossible() = default;

// Rebuilds the rows from the tables and then fits the list, the panels and the window to their
// number. It is called at construction and again after edits, so it starts by emptying Lignes.
void TFicheMessageNoteImpossible::Remplir() {
    Lignes.clear();
    const double premier = PremierJourNI(), dernier = premier + 364;
    CollecteNI c{&Lignes, Groupe, premier};
    {
        TPositionSauvee garde(UniteEleves().Table());
        // The traversals start from the current pupil, so this record must be reached first; if it
        // cannot be, the list stays empty.
        if (StockageAllerAuRecord(UniteEleves().Table(), Eleve)) {
            if (Groupe == 0) {
                EleveParcourirClasses(
                    [](void* d) {
                        auto& x = *static_cast<CollecteNI*>(d);
                        const RelationClasseEleve& r = RelationClasseEleveCourante();
                        // Dates are cut to the school year: with a first day of 1000, a membership
                        // from 900 to 2000 is listed as 1000 to 1364.
                        x.Lignes->push_back({r.Classe, std::max(r.DateDebut, x.Premier), std::min(r.DateFin, x.Premier + 364)});
                        return false;
                    },
                    &c, true, premier, dernier);
            } else {
                EleveParcourirGroupes(
                    [](void* d) {
                        auto& x = *static_cast<CollecteNI*>(d);
                        const RelationGroupeEleve& r = RelationGroupeEleveCourante();
                        // The traversal goes through the pupil's groups in general, so those other
                        // than the group in question are skipped here.
                        if (r.Groupe == x.Groupe)
                            x.Lignes->push_back({r.Groupe, std::max(r.DateDebut, x.Premier), std::min(r.DateFin, x.Premier + 364)});
                        return false;
                    },
                    &c, true, premier, dernier);
            }
        }
    }
    // exit date descending, then entry date descending, then class or group
    std::sort(Lignes.begin(), Lignes.end(), [](const AppartenanceNoteImpossible& a, const AppartenanceNoteImpossible& b) {
        // Negating the dates turns the ascending comparison into a descending one. Of two rows
        // that both end on 1364, the one entered on 1200 comes before the one entered on 1000.
        return std::make_tuple(-a.Sortie, -a.Entree, a.ClasseOuGroupe) < std::make_tuple(-b.Sortie, -b.Entree, b.ClasseOuGroupe);
    });
    auto* l = ListeClassesGroupes;
    l->ViderSelection();
    l->DefinirNombreLignes(int(Lignes.size()), 2, 0);
    if (!Lignes.empty()) l->SelectionnerLigne(1);
    l->SetWidth(l->CalculerLargeurTotale() + 4);
    // The title counts as one more row: two memberships at a row height of 19 give (19 + 1) * 3 +
    // 2 = 62.
    l->SetHeight((l->DefaultRowHeight() + 1) * (int(Lignes.size()) + 1) + 2);
    // The panels are stacked by hand, so each height must be settled before the top of the next
    // panel is computed from it.
    PanelEleve->SetHeight(l->Top() + l->Height() + 10);
    PanelDevoir->SetTop(PanelEleve->Height());
    PanelBoutons->SetTop(PanelEleve->Height() + PanelDevoir->Height());
    SetClientHeight(PanelEleve->Height() + PanelDevoir->Height() + PanelBoutons->Height() + 8);
}

// Opens the class or group dialog for the entry date of the given line, counted from 1, and
// refills the list afterwards. The guard's block ends before the refill, so Remplir starts from
// the restored position.
void TFicheMessageNoteImpossible::EditerEntree(int ligne) {
    if (ligne < 1 || size_t(ligne) > Lignes.size()) return;
    const AppartenanceNoteImpossible a = Lignes[size_t(ligne - 1)];
    bool fait = false;
    {
        TPositionSauvee garde(UniteEleves().Table());
        // The pupil must be the current record, since the date dialogs are given no pupil number.
        if (!StockageAllerAuRecord(UniteEleves().Table(), Eleve)) return;
        fait = Groupe == 0 ? TFicheChangementClasse::ModifierDateEntree(a.ClasseOuGroupe, a.Entree, a.Sortie)
                           : TFicheChangementGroupe::ModifierDateEntree(a.ClasseOuGroupe, a.Entree, a.Sortie);
    }
    if (fait) FichierBaseDonnees.MarquerBaseModifiee();
    // In class mode the list is read again even when the dialog reports no change; in group mode
    // only after a change.
    if (Groupe == 0 || fait) Remplir();
}

void TFicheMessageNoteImpossible::EditerSortie(int ligne) {
    if (ligne < 1 || size_t(ligne) > Lignes.size()) return;
    const AppartenanceNoteImpossible a = Lignes[size_t(ligne - 1)];
    bool fait = false;
    {
        TPositionSauvee garde(UniteEleves().Table());
        if (!StockageAllerAuRecord(UniteEleves().Table(), Eleve)) return;
        // The date being edited goes first, so exit and entry are swapped compared with
        // EditerEntree.
        fait = Groupe == 0 ? TFicheChangementClasse::ModifierDateSortie(a.ClasseOuGroupe, a.Sortie, a.Entree)
                           : TFicheChangementGroupe::ModifierDateSortie(a.ClasseOuGroupe, a.Sortie, a.Entree);
    }
    if (fait) FichierBaseDonnees.MarquerBaseModifiee();
    if (Groupe == 0 || fait) Remplir();
}

void TFicheMessageNoteImpossible::BtnCreerValiderClick() {
    // Text still being typed is resolved before the date is read; if that fails, the dialog stays
    // open for correction.
    if (SaisieDateDevoir->FrappeEnCours() && !SaisieDateDevoir->ResoudreFrappe()) return;
    // a text refused when the field lost the focus to this button: the dialog stays open
    if (auto* d = static_cast<TSaisieDateAnnee*>(SaisieDateDevoir); d->Refusee) {
        // The refusal is used up by this click, so the next one can go through.
        d->Refusee = false;
        return;
    }
    const double date = std::floor(SaisieDateDevoir->Date());
    // Compares whole days, so a time of day in the stored date does not count as a change: 1200.5
    // and 1200 are equal here.
    if (date != std::floor(DateDevoir)) {
        TTableStockage* t = UniteTableDevoirs().Table();
        // ModifierDateDevoir receives only the date, so the test must be the current record before
        // it is called. The view is refreshed only when both steps succeed.
        if (t && StockageAllerAuRecord(t, Devoir) && ModifierDateDevoir(date)) ActualiserVueCourante(false, 0);
    }
    SetModalResult(mrOk);
}

int AfficherMessageNoteImpossible(uint32_t eleve, uint32_t devoir, uint32_t classe, uint32_t groupe) {
    // The dialog moves through several tables, so their positions are saved before it is built and
    // restored after it has closed.
    SauverPositionsTables();
    if (FicheMessageNoteImpossible) {
        // The form of an earlier call outlives its closing and is removed here, before a new one
        // takes its place. It is deleted only if DesinscrireFicheOuverte returns true.
        if (DesinscrireFicheOuverte(FicheMessageNoteImpossible)) delete FicheMessageNoteImpossible;
        FicheMessageNoteImpossible = nullptr;
    }
    auto* f = FicheMessageNoteImpossible = new TFicheMessageNoteImpossible(eleve, devoir, classe, groupe);
    const int resultat = f->ShowModal();
    // The closed form is not destroyed; it is registered together with the address of the global
    // pointer that refers to it.
    InscrireFicheOuverte(f, &FicheMessageNoteImpossible);
    RestaurerPositionsTables();
    // Validation is reported as 1, and any other modal result is passed on unchanged.
    return resultat == mrOk ? 1 : resultat;
}

} // namespace tvl
