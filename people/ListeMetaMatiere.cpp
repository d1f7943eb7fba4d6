/*
 * Keeps one anchored side list of records from the table behind TM() and remembers the record
 * chosen in it. Displaying it declares the column, fills the rows for the current mode, then lays
 * out the panels inside the host. Both filling functions gather record numbers and hand them to
 * DefinirLignes, which orders them, restores the choice and reads it back through
 * EnregistrerSelection. The choice sits in the file-level selection vector, not in the form, so
 * MetaMatiereChoisie can answer without one. Each recorded choice also runs the two refresh hooks
 * of ResultatsEcrans.
 */
#include "people/ListeMetaMatiere.h"

#include <QPointer>
#include <algorithm>

#include "controls/EtatFenetre.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"

namespace tvl {


namespace {

// The index in name order: the text search uses it, and DefinirLignes takes its row order from
// positions in it.
constexpr uint32_t kIndexNomMeta = 2;
constexpr uint32_t kVertTitre = 3394560; // le vert du titre
constexpr uint32_t kFormatListeMetaMatiere = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;

// La matière d'équivalence choisie : au plus un élément.
std::vector<uint32_t> selection;

// Can be null, so the callers in this file test it before moving in the table.
TTableStockage* TM() { return UniteMetaMatieres().Table(); }

void Rafraichir() {
    ResultatsEcrans.ActualiserAffichageNoteHistorique();
    ResultatsEcrans.ActualiserSaisieFicheBrevet();
}

} // namespace

// Answers by walking the services of the class, so the class table must first stand on that class.
// A zero teacher or subject, or a class that cannot be reached, gives false.
bool ProfesseurEnseigneMetaMatiereDansClasse(uint32_t professeur, uint32_t classe, uint32_t metaMatiere) {
    TTableStockage* tc = UniteClasses().Table();
    if (!tc || !professeur || !metaMatiere) return false;
    // Puts the class table back on its former record at every return, so the caller's current
    // class does not change.
    TPositionSauvee garde(tc);
    if (!StockageAllerAuRecord(tc, classe)) return false;
    struct Recherche {
        uint32_t Professeur, Meta;
        bool Trouve = false;
    } r{professeur, metaMatiere};
    ClasseParcourirServices(
        [](void* d) {
            auto* r = static_cast<Recherche*>(d);
            // Both tests bear on the same service: teaching one subject and finding the
            // equivalence on another teacher's service is not a match. Trouve is rewritten for
            // each service, so the result relies on the walk ending at the first true returned
            // below.
            r->Trouve = ServiceDonnerMetaMatiere() == r->Meta && ServiceEstDuProfesseur(r->Professeur);
            return r->Trouve;
        },
        &r, false);
    return r.Trouve;
}

// Creates the panels and the list and connects the list to the table through Lignes. The column
// and the fixed row are not set here but in DeclarerColonne, which has to run before rows are
// defined.
TFicheListeMetaMatiere::TFicheListeMetaMatiere(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeMetaMatiere");
    PanelListeMetaMatiere = vcl::Child<TVyxPanel>(this, "PanelListeMetaMatiere");
    ListeMetaMatiere = vcl::Child<TVyxSortedStringList>(PanelListeMetaMatiere, "ListeMetaMatiere");
    PanelFenetreMetaMatiere = vcl::Child<TVyxPanel>(this, "PanelFenetreMetaMatiere");
    PanelTitreMetaMatiere = vcl::Child<TVyxPanel>(this, "PanelTitreMetaMatiere");
    TitreListeMetaMatiere = vcl::Child<TVyxPanel>(PanelTitreMetaMatiere, "TitreListeMetaMatiere").Color(vcl::TColor(kVertTitre));
    LabelMetaMatiere = vcl::Child<vcl::TLabel>(TitreListeMetaMatiere, "LabelMetaMatiere");
    LabelMetaMatiere->Font().SetStyle(vcl::fsBold);
    LabelMetaMatiere->Alignment = vcl::TAlignment::taCenter;
    // Width and height come from DisposerListeMetaMatieres; with automatic sizing the centred
    // caption would not keep the full width of the title.
    LabelMetaMatiere->SetAutoSize(false);
    // A starting caption in Windows-1252 bytes; AfficherInfos replaces it with the translated
    // title of the mode.
    LabelMetaMatiere->SetCaption("M\xE9tamati\xE8res");
    TitreSelectionListeMetaMatiere = vcl::Child<TVyxPanel>(PanelTitreMetaMatiere, "TitreSelectionListeMetaMatiere")
            .Color(vcl::clHighlight)
            .Caption("0");
    auto* l = ListeMetaMatiere->Liste;
    l->SetDefaultMinColWidth(0);
    l->SetFixedCols(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    // les lignes vont de la table de travail à la matière d'équivalence de leur rang
    const auto aller = [this](vcl::TObject*, TListCoord c) {
        // Grid rows count the fixed ones. With one fixed row, grid row 1 gives r = 0, the first
        // entry of Lignes, and the title row gives -1 and is refused.
        const int r = c.Y - ListeMetaMatiere->Liste->FixedRows();
        return r >= 0 && size_t(r) < Lignes.size() && TM() && StockageAllerAuRecord(TM(), Lignes[size_t(r)]);
    };
    // First access and advance share one function because the coordinate received already
    // designates the row; no step from the previous record is needed.
    ListeMetaMatiere->SurAccederAuPremier = aller;
    ListeMetaMatiere->SurAvancer = aller;
    ListeMetaMatiere->SurSauverPointeurs = [](vcl::TObject*) { UniteMetaMatieres().SauverPosition(); };
    ListeMetaMatiere->SurRestaurerPointeurs = [](vcl::TObject*) { UniteMetaMatieres().RestaurerPosition(); };
    ListeMetaMatiere->SurSelection = [this](vcl::TObject*) { EnregistrerSelection(); };
    ListeMetaMatiere->SurAfficherInfos = [this](vcl::TObject*) { AfficherInfos(); };
    // Turns typed text into a grid row, or -1 when there is none. In brevet mode the text is not
    // used: the row is that of the table's current record.
    ListeMetaMatiere->SurParseur = [this](vcl::TObject*, const std::string& texte) {
        if (!TM()) return -1;
        uint32_t meta = 0;
        if (ModeFicheBrevet) {
            meta = StockageNumeroRecordCourant(TM());
        } else {
            // la première au nom égal ou suivant, la dernière sinon ; les matières d'équivalence
            // prédéfinies (ident 1 et moins) ne sont pas prises
            MetaMatiereCourante().Nom.Affecter(texte);
            if (!StockageChercherCle(TM(), kIndexNomMeta) || StockageStatut <= 0) StockageAllerAuDernier(TM(), kIndexNomMeta);
            // When the record found is a predefined one, meta stays 0, LigneDe returns -1 and the
            // list gets no row.
            if (MetaMatiereCourante().Ident > 1) meta = StockageNumeroRecordCourant(TM());
        }
        const int r = LigneDe(meta);
        // Back from a rank in Lignes to a grid row: rank 2 with one fixed row is grid row 3.
        return r < 0 ? -1 : r + ListeMetaMatiere->Liste->FixedRows();
    };
}

// Gives the rank from 0 in Lignes, by linear search, and -1 for 0 or a record not listed. Callers
// add FixedRows() to get a grid row.
int TFicheListeMetaMatiere::LigneDe(uint32_t meta) const {
    if (!meta) return -1;
    const auto it = std::find(Lignes.begin(), Lignes.end(), meta);
    return it == Lignes.end() ? -1 : int(it - Lignes.begin());
}

// Runs at each display, because the multiple selection depends on whether the history is open at
// that moment. The old columns are removed first so that they do not pile up.
void TFicheListeMetaMatiere::DeclarerColonne() {
    auto* l = ListeMetaMatiere;
    l->SupprimerColonnes();
    l->AjouterColonne(
        "ColLibelleMetaMatiere", 90,
        [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = liste->FixedColor();
            c.FillRect(r);
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetColor(vcl::clBlack);
            DessinerTexteCellule(c, r, 2, 0, TraduireCle("EcnMetaMatiereLibelle"), kFormatListeMetaMatiere);
        },
        nullptr,
        [this](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
            c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            c.Font.SetStyle(vcl::fsBold);
            // The background is painted before the checks below, so a row without a record is
            // drawn blank instead of keeping old pixels.
            c.FillRect(r);
            const int i = row - liste->FixedRows();
            if (i < 0 || size_t(i) >= Lignes.size() || !TM()) return;
            // Drawing moves the table to the record of the row. Without this guard a simple
            // repaint would change the current record under the code that uses it.
            TPositionSauvee garde(TM());
            if (!StockageAllerAuRecord(TM(), Lignes[size_t(i)])) return;
            std::string t;
            if (ModeFicheBrevet) MetaMatiereDonnerLibelle(true, t);
            else t = MetaMatiereCourante().Libelle.Texte();
            DessinerTexteCellule(c, r, 2, 0, t, kFormatListeMetaMatiere);
        },
        nullptr, " ");
    const bool historique = ResultatsEcrans.HistoriqueOuvert();
    l->Liste->SetVyxOptions(historique ? AvecMultiSelec : 0);
    // une ligne fixe dans les deux modes : la liste ne garde pas de choix sur la ligne 0
    l->Liste->SetFixedRows(1);
}

// Replaces the rows with the given records in name order, without duplicates. With records 7, 3, 7
// at name positions 4, 1, 4, the sorted pairs are (1,3), (4,7), (4,7) and Lignes becomes 3, 7; the
// grid then counts 3 rows with its fixed one.
void TFicheListeMetaMatiere::DefinirLignes(std::vector<uint32_t> metas) {
    // l'ordre de la table de travail : la position de la matière d'équivalence parmi les noms
    std::vector<std::pair<uint32_t, uint32_t>> rangs;
    if (TM()) {
        TPositionSauvee garde(TM());
        // A record that can no longer be reached is left out, so the numbers received may be
        // stale.
        for (uint32_t m : metas)
            if (StockageAllerAuRecord(TM(), m)) rangs.emplace_back(StockagePositionDuRecord(TM(), m, kIndexNomMeta), m);
    }
    // The sort also brings equal pairs side by side, which std::unique needs to remove them all.
    std::sort(rangs.begin(), rangs.end());
    rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
    Lignes.clear();
    for (const auto& r : rangs) Lignes.push_back(r.second);
    auto* l = ListeMetaMatiere->Liste;
    l->SetRowCount(int(Lignes.size()) + l->FixedRows());
    ListeMetaMatiere->ViderSelection();
    // The remembered choice is selected again at its new row. If it is not among the new rows
    // nothing is selected, and the EnregistrerSelection call below then empties the choice.
    for (uint32_t m : selection)
        if (const int r = LigneDe(m); r >= 0) ListeMetaMatiere->SelectionnerLigne(r + l->FixedRows());
    ListeMetaMatiere->MontrerSelection();
    EnregistrerSelection();
    l->update();
}

// Rewrites the choice from the list. Even with several rows selected, just the first is kept; no
// selected row leaves the vector empty.
void TFicheListeMetaMatiere::EnregistrerSelection() {
    selection.clear();
    if (ListeMetaMatiere->NombreLignesSelectionnees() > 0) {
        // Selected rows are counted from 1, and the value obtained is a grid row, hence the
        // subtraction before reading Lignes.
        const int r = ListeMetaMatiere->LigneSelectionnee(1) - ListeMetaMatiere->Liste->FixedRows();
        if (r >= 0 && size_t(r) < Lignes.size()) selection.push_back(Lignes[size_t(r)]);
    }
    AfficherInfos();
    // Comes after the choice is stored, since a screen refreshed here may ask for it through
    // MetaMatiereChoisie.
    Rafraichir();
}

void TFicheListeMetaMatiere::AfficherInfos() {
    LabelMetaMatiere->SetCaption(TraduireCle(ModeFicheBrevet ? "EcnMetaMatiereDisciplines" : "EcnMetaMatiereMatiereDEquivalence"));
    TitreSelectionListeMetaMatiere->SetCaption(std::to_string(ListeMetaMatiere->NombreLignesSelectionnees()));
}

namespace {

// Le titre et la liste passent dans l'hôte ; le titre se cache quand l'historique est ouvert.
TEcranAncre<TFicheListeMetaMatiere> ecranListeMetaMatiere = [] {
    using F = TFicheListeMetaMatiere;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelTitreMetaMatiere, &F::PanelListeMetaMatiere};
    e.HoteFacultatif = true;
    e.VisibiliteQt = e.MasquerAuRetour = e.MontrerAuRetour = true;
    e.SurCreer = [](F& f, QWidget*, int32_t modeFicheBrevet) {
        // The mode is fixed when the form is created; the display step below reads it to choose
        // what fills the list.
        f.ModeFicheBrevet = modeFicheBrevet != 0;
        // Both panels stay hidden until SurAfficher has declared the column and filled the rows.
        f.PanelTitreMetaMatiere->hide();
        f.PanelListeMetaMatiere->hide();
        const uint32_t couleur = CouleurOngletCourant();
        // A tab colour of 0 counts as no colour and falls back to the standard button face.
        f.PanelTitreMetaMatiere->SetColor(couleur ? couleur : vcl::clBtnFace);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        // Must come before the filling: DefinirLignes computes the row count and the selected rows
        // from FixedRows(), which this call sets to 1.
        f.DeclarerColonne();
        if (f.ModeFicheBrevet) RemplirListeDisciplinesBrevet();
        else RemplirListeMetaMatieres();
        f.PanelTitreMetaMatiere->setVisible(!ResultatsEcrans.HistoriqueOuvert());
        f.TitreSelectionListeMetaMatiere->hide();
        f.PanelListeMetaMatiere->show();
        DisposerListeMetaMatieres();
    };
    // The rows are dropped but the choice is not, so DefinirLignes can select it again when the
    // full list is next filled.
    e.SurRendre = [](F& f) { f.Lignes.clear(); };
    return e;
}();

} // namespace

void AfficherListeMetaMatieres(QWidget* hote, bool modeFicheBrevet) { ecranListeMetaMatiere.Afficher(hote, modeFicheBrevet); }
void RetirerListeMetaMatieres() { ecranListeMetaMatiere.Retirer(); }

void RemplirListeMetaMatieres() {
    TFicheListeMetaMatiere* ficheListeMetaMatiere = ecranListeMetaMatiere.FicheCourante();
    if (!ficheListeMetaMatiere) return;
    std::vector<uint32_t> metas;
    // Gathers the number of every record the walk visits; returning false lets it go on to the
    // next one. Sorting is left to DefinirLignes.
    if (TM()) ParcourirNumeros(TM(), [&] {
            metas.push_back(StockageNumeroRecordCourant(TM()));
            return false;
        });
    ficheListeMetaMatiere->DefinirLignes(std::move(metas));
}

// Does nothing unless the list is displayed and in brevet mode, so it can be called freely when
// the selected classes change.
void RemplirListeDisciplinesBrevet() {
    TFicheListeMetaMatiere* ficheListeMetaMatiere = ecranListeMetaMatiere.FicheAffichee();
    if (!ficheListeMetaMatiere || !ficheListeMetaMatiere->ModeFicheBrevet) return;
    // la sélection gardée : les matières d'équivalence des lignes choisies
    std::vector<uint32_t> gardees;
    // The rows still describe the previous filling here, so the selected rows must be read before
    // DefinirLignes replaces Lignes.
    auto* l = ficheListeMetaMatiere->ListeMetaMatiere;
    for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) {
        const int r = l->LigneSelectionnee(i) - l->Liste->FixedRows();
        if (r >= 0 && size_t(r) < ficheListeMetaMatiere->Lignes.size()) gardees.push_back(ficheListeMetaMatiere->Lignes[size_t(r)]);
    }
    const std::vector<uint32_t> classes = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    // The union over the classes, each number once: a class giving 4, 6 and another giving 6, 9
    // produce 4, 6, 9.
    std::vector<uint32_t> metas;
    for (uint32_t c : classes)
        for (uint32_t m : MetaMatieresExamensClasse(c))
            if (std::find(metas.begin(), metas.end(), m) == metas.end()) metas.push_back(m);
    // un professeur connecté ne voit que les disciplines qu'il enseigne dans la première classe,
    // ou toutes quand il en est professeur principal
    if (ProfesseurConnecte > 1) {
        // With no class selected this is 0; the teacher is then not taken as a main teacher and
        // the filter below removes every row.
        const uint32_t premiere = classes.empty() ? 0 : classes.front();
        const bool principal = premiere && ProfesseurEstProfPrincipalDeClasse(ProfesseurConnecte, premiere);
        if (!principal)
            metas.erase(std::remove_if(metas.begin(), metas.end(),
                                       [&](uint32_t m) {
                                           return !premiere || !ProfesseurEnseigneMetaMatiereDansClasse(ProfesseurConnecte, premiere, m);
                                       }),
                        metas.end());
    }
    // Set before DefinirLignes, which reads it to restore the selection. Several kept rows are
    // reduced to the first.
    selection = gardees.empty() ? std::vector<uint32_t>{} : std::vector<uint32_t>{gardees.front()};
    ficheListeMetaMatiere->DefinirLignes(std::move(metas));
}

// Places title and list in the host. For a host of 200 by 300, w is 190; in brevet mode dispo is
// 140, the title is at 160 and the list runs from 180 to 295. Otherwise the list runs from 27 to
// 295.
void DisposerListeMetaMatieres() {
    TFicheListeMetaMatiere* ficheListeMetaMatiere = ecranListeMetaMatiere.FicheAffichee();
    QWidget* hoteCourant = ecranListeMetaMatiere.Hote();
    if (!ficheListeMetaMatiere || !hoteCourant) return;
    // The clamps at 0 here and below keep a host smaller than the margins from giving negative
    // sizes.
    const int w = std::max(0, hoteCourant->width() - 10);
    const int h = hoteCourant->height();
    auto* l = ficheListeMetaMatiere->ListeMetaMatiere;
    l->Liste->EcrireLargeurColonneNommee("ColLibelleMetaMatiere", std::max(0, w - 6));
    if (ficheListeMetaMatiere->ModeFicheBrevet) {
        const int dispo = std::max(0, h / 2 - 10);
        ficheListeMetaMatiere->PanelTitreMetaMatiere->SetBounds(5, dispo + 20, w, 20);
        ficheListeMetaMatiere->TitreListeMetaMatiere->SetBounds(1, 1, std::max(0, w - 2), 18);
        ficheListeMetaMatiere->LabelMetaMatiere->SetBounds(0, 1, std::max(0, w - 2), 16);
        ficheListeMetaMatiere->PanelListeMetaMatiere->SetBounds(5, dispo + 40, w, std::max(0, h - dispo - 45));
    } else {
        ficheListeMetaMatiere->PanelTitreMetaMatiere->SetBounds(5, 5, w, 20);
        ficheListeMetaMatiere->TitreListeMetaMatiere->SetBounds(1, 1, std::max(0, w - 2), 18);
        ficheListeMetaMatiere->LabelMetaMatiere->SetBounds(0, 1, std::max(0, w - 2), 16);
        ficheListeMetaMatiere->PanelListeMetaMatiere->SetBounds(5, 27, w, std::max(0, h - 32));
    }
    // Uses the size just given to the panel, so it has to follow the SetBounds calls of both
    // branches.
    l->SetBounds(1, 1, std::max(0, ficheListeMetaMatiere->PanelListeMetaMatiere->Width() - 2), std::max(0, ficheListeMetaMatiere->PanelListeMetaMatiere->Height() - 2));
}

TFicheListeMetaMatiere* FicheListeMetaMatiere() { return ecranListeMetaMatiere.FicheAffichee(); }
bool ListeMetaMatieresAncree() { return ecranListeMetaMatiere.Affichee(); }
uint32_t MetaMatiereChoisie() { return selection.empty() ? 0 : selection.front(); }

void InitialiserListeMetaMatiere() { selection.clear(); }

// Takes the screen down, then forgets the choice and replaces the whole set of result hooks with
// an empty one.
void FinaliserListeMetaMatiere() {
    ecranListeMetaMatiere.Finaliser();
    selection.clear();
    ResultatsEcrans = {};
}

} // namespace tvl
