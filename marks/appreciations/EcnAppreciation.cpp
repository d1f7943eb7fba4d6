/*
 * Lets a user pick, add, rename and delete ready-made appreciation texts, grouped in families, in
 * a floating assistant or in lists lent to another panel. Choosing a family moves the families
 * table to its record, sets CategorieCourante and rebuilds the list of texts; choosing a text
 * moves the texts table to it, and that cursor is how the choice reaches the caller. Buttons,
 * double click, Escape and loss of focus just set a modal result, which the loop in
 * OuvrirAssistantAppreciation waits for. A closed assistant stays alive but hidden until it is
 * replaced or finalised. CategorieCourante must be set before a window is built.
 */
#include "marks/appreciations/EcnAppreciation.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "basefile/OuvertureBase.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "dialogs/EntreesSelection.h"
#include "marks/RefusDroits.h"
#include "marks/appreciations/EcnParamAppreciation.h"
#include "marks/bulletins/EcnAffAppPiedBulletin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

// Shared by the whole window: it filters the families, titles the texts column and is the category
// given to a new family. It changes when the assistant opens, when a family is selected, and when
// a refresh finds a single category.
uint8_t CategorieCourante = 0;
// At most one assistant is held here. It may point to a hidden window, so a non-null value does
// not mean that the assistant is on screen.
TFicheAppreciation* FicheAppreciation = nullptr;

namespace {

constexpr int kLignesFixes = 2;
constexpr int kHauteurBarreEcnAppreciation = 30;
// DT_NOPREFIX keeps an ampersand typed in a name or a text as it is, instead of turning it into an
// underline.
constexpr uint32_t kFormatGaucheEcnAppreciation = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kFormatCentreEcnAppreciation = vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;

// Remembered when the window opened from an entry screen is destroyed; a top of 0: none.
int hautMemorise = 0, gaucheMemorisee = 0, hauteurMemorisee = 300;

TTableStockage* TF() { return UniteFamillesGeneriques().Table(); }
TTableStockage* TA() { return UniteAppreciationsGeneriques().Table(); }

uint32_t ProfConnecte() { return ProfesseurConnecte; }
bool AdministrateurEcnAppreciation() {
    return AdministrationEcrans.EstAdministrateurEnModification();
}

// Visible to the connected teacher: his own and the common ones; with no teacher the common ones.
bool VisiblePour(uint32_t proprietaire) { return proprietaire == 0 || (ProfConnecte() != 0 && proprietaire == ProfConnecte()); }
// With no teacher connected ProfConnecte() is 0, which equals the owner of a common entry, so
// common entries can then be changed. Teacher 12 can change entries owned by 12, but not a common
// one (owner 0) unless he is administrator in modification mode.
bool PeutChanger(uint32_t proprietaire) { return AdministrateurEcnAppreciation() || proprietaire == ProfConnecte(); }

void RefuserEcnAppreciation(const char* cle) { AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK); }

// Whoever owns them, families and texts change only in modification mode, whatever reached the
// change; the question's flag keeps the assistant open while the refusal shows.
bool BanqueRefusee(bool& demandeEnCours) {
    // The refusal message takes the focus away, and the window's deactivation handler would read
    // that as a click outside and cancel the assistant if this flag were not up.
    demandeEnCours = true;
    const bool refus = RefuserSansDroit(true, "EcnAppreciationGeneriqueBanqueNonModifiable");
    demandeEnCours = false;
    return refus;
}

// Headers are built for categories 0 to 2 only, so the last branch stands for category 2.
std::string EnteteCategorie(uint8_t c) {
    return TraduireCle("EcnParamAppreciationAppreciation") + (c == 0 ? " A" : c == 1 ? " B" : " C");
}

void TitreEcnAppreciation(TVyxCustomList* l, vcl::TRect& r, const std::string& texte) {
    auto& c = l->Canvas();
    c.Brush.Color = l->FixedColor();
    c.Font.SetColor(vcl::clBlack);
    c.Font.SetStyle(vcl::fsBold);
    DessinerTexteCellule(c, r, 2, 1, texte, kFormatCentreEcnAppreciation);
}

void Creation(TVyxCustomList* l, vcl::TRect& r) {
    auto& c = l->Canvas();
    c.Brush.Color = l->CreateColor();
    c.Font.SetColor(vcl::clNavy);
    c.Font.SetStyle(vcl::fsBold);
    DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstNouveau"), kFormatGaucheEcnAppreciation);
}

// Selection wins over the normal colours, while bold is kept in both states because it carries its
// own meaning: the callers ask for it on common entries when a teacher is connected.
void CelluleEcnAppreciation(TVyxCustomList* l, vcl::TRect& r, TListVyxDrawState etat, const std::string& texte, bool gras) {
    auto& c = l->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    c.Font.SetStyle(gras ? vcl::fsBold : 0);
    DessinerTexteCellule(c, r, 2, 0, texte, kFormatGaucheEcnAppreciation);
}

} // namespace

// Turns a place on the entry screen into a category number. Places 1 to 3 give 0 to 2, or 3 to 5
// when general is set; 4 to 6 give 6 to 8; 7 to 9 give 3 to 5 whatever general says; 10 and 11
// give 9 and 10. Place 5 is thus 6 + 5 - 4 = 7. Other places leave the category as it was.
uint8_t CategorieEmplacement(int32_t emplacement, bool general) {
    if (emplacement >= 1 && emplacement <= 3) return uint8_t((general ? 3 : 0) + emplacement - 1);
    if (emplacement >= 4 && emplacement <= 6) return uint8_t(6 + emplacement - 4);
    if (emplacement >= 7 && emplacement <= 9) return uint8_t(3 + emplacement - 7);
    if (emplacement == 10) return 9;
    if (emplacement == 11) return 10;
    return CategorieCourante;
}

// ---- The window ---------------------------------------------------------------------------------

TFicheAppreciation::TFicheAppreciation(bool multiCategorie, bool sansSaisie, bool integre, QWidget* owner)
    : vcl::TForm(owner), multi_(multiCategorie), sansSaisie_(sansSaisie), integre_(integre) {
    setObjectName("FicheAppreciation");
    SetBorderStyle(vcl::TFormBorderStyle::bsSizeToolWin);
    DemandeEnCours = false;
    auto panneau = [](QWidget* parent, const char* nom) {
        auto* p = new TVyxPanel(parent);
        p->setObjectName(nom);
        return p;
    };
    auto liste = [](QWidget* parent, const char* nom) {
        auto* l = new TVyxStringList(parent);
        l->setObjectName(nom);
        l->SetVyxOptions(AvecCreation | AvecSuppression | AvecModification);
        l->SetFixedRows(kLignesFixes);
        l->SetScrollBars(TScrollStyle::ssVertical);
        l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
        l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
        return l;
    };
    auto bouton = [](QWidget* parent, const char* nom, const char* cle) {
        auto* b = new vcl::TButton(parent);
        b->setObjectName(nom);
        b->SetCaption(TraduireCle(cle));
        return b;
    };
    PanelListes = panneau(this, "PanelListes");
    // The destructor uses this second handle to find out whether the lists still hang under this
    // window or under a panel that borrowed them.
    listes_ = PanelListes;
    PanelFamille = panneau(PanelListes, "PanelFamille");
    ListeFamille = liste(PanelFamille, "ListeFamille");
    PanelAppreciation = panneau(PanelListes, "PanelAppreciation");
    PanelAppreciation->SetCaption(TraduireCle("EcnAppreciationGeneriqueSelectionnez"));
    ListeAppreciation = liste(PanelAppreciation, "ListeAppreciation");
    PanelBas = panneau(this, "PanelBas");
    BtnValider = bouton(PanelBas, "BtnValider", "EcnAppreciationGeneriqueValiderSaisie");
    BtnAnnuler = bouton(PanelBas, "BtnAnnuler", "EcnAppreciationGeneriquePasserEnSaisie");
    BtnFermer = bouton(PanelBas, "BtnFermer", "TvlConstFermer");
    CBAffichageAssistant = vcl::Child<vcl::TCheckBox>(PanelBas, "CBAffichageAssistant")
            .Caption(TraduireCle("EcnAppreciationGeneriquePasUtiliserAssistantSaisie"));

    // The three results are the window's whole answer: mrOk takes the selected text, mrYes leaves
    // the assistant to type freely, mrCancel gives up. None of them closes the window directly;
    // the waiting loop sees the result and hides it.
    BtnValider->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrOk); };
    BtnAnnuler->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrYes); };
    BtnFermer->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    // Hiding this button also turns off the Escape shortcut, since event() tests its visibility.
    BtnAnnuler->setVisible(!sansSaisie_);
    // The box reads the other way round from the setting: ticked means the assistant is switched
    // off. Qt emits clicked for a user's action and not for setChecked, so setting the initial
    // state does not write the setting back.
    QObject::connect(CBAffichageAssistant, &QCheckBox::clicked, this,
                     [](bool coche) { AdministrationEcrans.ActiverAssistantAppreciation(!coche); });
    CBAffichageAssistant->SetChecked(!AdministrationEcrans.AssistantAppreciationActif());
    CBAffichageAssistant->setVisible(AdministrationEcrans.AssistantAppreciationActif());
    PanelBas->setVisible(!integre_);

    ListeFamille->SurSelection = [this](vcl::TObject*) { SelectionFamille(); };
    ListeAppreciation->SurSelection = [this](vcl::TObject*) { SelectionTexte(); };
    // The list passes a row that counts the fixed ones. Category headers carry family 0 and cannot
    // be deleted.
    ListeFamille->SurRequeteSuppression = [this](vcl::TObject*, TListCoord c) {
        const LigneFamille* f = FamilleDeLigne(c.Y - kLignesFixes + 1);
        return f && f->Famille != 0;
    };
    ListeFamille->SurSuppression = [this](vcl::TObject*) { SupprimerFamille(); };
    // A text is created inside a family, so the creation line does nothing while no family, or
    // only a category header, is selected.
    ListeAppreciation->SurRequeteCreation = [this](vcl::TObject*, TListCoord) { return FamilleSelectionnee() != 0; };
    ListeAppreciation->SurRequeteSuppression = [this](vcl::TObject*, TListCoord) {
        return FamilleSelectionnee() != 0 && TexteSelectionne() != 0;
    };
    ListeAppreciation->SurSuppression = [this](vcl::TObject*) { SupprimerTexte(); };
    // a click on a header row folds or unfolds its category
    ListeFamille->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x, int y) {
        if (b != vcl::TMouseButton::mbLeft || !multi_) return;
        const TListCoord c = ListeFamille->CelluleSousSouris(x, y);
        const LigneFamille* f = FamilleDeLigne(c.Y - kLignesFixes + 1);
        if (f && f->Famille == 0) BasculerCategorie(f->Categorie);
    };

    // The single-category title depends on CategorieCourante at this moment, which is why the
    // callers set the category before building the window.
    SetCaption(TraduireCle(multi_                  ? "EcnAppreciationGeneriqueTitreFenetreReleveNote"
                           : CategorieCourante == 10 ? "EcnAppreciationGeneriqueTitreFenetreBilan"
                                                     : "EcnAppreciationGeneriqueTitreFenetre"));
    DeclarerColonnes();
    RafraichirFamilles();
    RafraichirTextes();
}

TFicheAppreciation::~TFicheAppreciation() {
    // Only a floating assistant used outside the catalogue leaves its place for the next one. The
    // top is raised to at least 1 because 0 means that nothing is remembered: a window at the very
    // top of the screen is stored as 1.
    if (!integre_ && !EditionAppreciationsOuverte()) {
        hautMemorise = std::max(1, y());
        gaucheMemorisee = x();
        hauteurMemorisee = height();
    } else {
        // Only the top is cleared, which is enough to have the next window centred. The remembered
        // height stays and is still used.
        hautMemorise = 0;
    }
    if (!integre_ && FicheAppPiedBulletin) FicheAppPiedBulletin->ActualiserCheckBoxAssistant();
    // the lists lent to the catalogue's panel go with the window
    if (listes_ && listes_->parentWidget() != this) delete listes_.data();
    // The test keeps a window that has already been replaced from clearing the pointer to its
    // successor.
    if (FicheAppreciation == this) FicheAppreciation = nullptr;
}

// Each column gets callbacks for its title, its creation line, its data cells and its entry. Cells
// are drawn from Familles and Textes, which hold record numbers; names and texts are read from the
// tables at each paint, so those two vectors must match the row counts given to the lists.
void TFicheAppreciation::DeclarerColonnes() {
    ListeFamille->AjouterColonne(
        "1", 150, [](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) { TitreEcnAppreciation(l, r, TraduireCle("EcnAppreciationGeneriqueCategories")); },
        [](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) { Creation(l, r); },
        [this](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            const LigneFamille* f = FamilleDeLigne(row - kLignesFixes + 1);
            if (!f) return CelluleEcnAppreciation(l, r, etat, "", false);
            if (f->Famille == 0) {
                auto& c = l->Canvas();
                c.Brush.Color = vcl::clYellow;
                c.Font.SetColor(vcl::clBlack);
                c.Font.SetStyle(vcl::fsBold);
                DessinerTexteCellule(c, r, 14, 0, EnteteCategorie(f->Categorie), kFormatGaucheEcnAppreciation);
                return;
            }
            // Painting can happen at any time, so the cursor moved here to read the name is put
            // back on leaving the cell. Otherwise a repaint would change the current family under
            // the code that relies on it.
            TPositionSauvee garde(TF());
            std::string nom;
            bool commune = false;
            if (StockageAllerAuRecord(TF(), f->Famille)) {
                nom = FamilleGeneriqueCourante().Nom.Texte();
                commune = FamilleGeneriqueCourante().Proprietaire == 0;
            }
            CelluleEcnAppreciation(l, r, etat, nom, ProfConnecte() != 0 && commune);
        },
        [this](TVyxCustomList*, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            SaisirFamille(col, row, touche, continuer);
        },
        "");
    ListeAppreciation->AjouterColonne(
        "1", 400,
        [](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) { TitreEcnAppreciation(l, r, LibelleCategorieGenerique(CategorieCourante)); },
        [](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) { Creation(l, r); },
        [this](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            // A row past the end of Textes is drawn blank rather than read.
            const int i = row - kLignesFixes;
            if (i < 0 || size_t(i) >= Textes.size()) return CelluleEcnAppreciation(l, r, etat, "", false);
            std::string texte;
            if (const auto a = LireEnregistrement<AppreciationGenerique>(Textes[size_t(i)].Texte)) texte = a->Texte.Texte();
            CelluleEcnAppreciation(l, r, etat, texte, ProfConnecte() != 0 && Textes[size_t(i)].Proprietaire == 0);
        },
        [this](TVyxCustomList*, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            SaisirTexte(col, row, touche, continuer);
        },
        "");
}

// Gives indexes into Familles, not copies. Headers are kept whatever their state, or a folded
// category could not be unfolded. With A (two families, folded) and B (one family), Familles is
// header A, a1, a2, header B, b1 and the result is 0, 3, 4.
std::vector<size_t> TFicheAppreciation::LignesVisibles() const {
    std::vector<size_t> v;
    for (size_t i = 0; i < Familles.size(); ++i)
        if (Familles[i].Visible || Familles[i].Famille == 0) v.push_back(i);
    return v;
}

const TFicheAppreciation::LigneFamille* TFicheAppreciation::FamilleDeLigne(int ligne) const {
    const std::vector<size_t> v = LignesVisibles();
    if (ligne < 1 || size_t(ligne) > v.size()) return nullptr;
    return &Familles[v[size_t(ligne - 1)]];
}

// 0 covers both no selection and a selected category header, so callers need a single test for "no
// family to work on".
uint32_t TFicheAppreciation::FamilleSelectionnee() const {
    if (ListeFamille->NombreLignesSelectionnees() == 0) return 0;
    const LigneFamille* f = FamilleDeLigne(ListeFamille->LigneSelectionnee(1));
    return f ? f->Famille : 0;
}

uint32_t TFicheAppreciation::TexteSelectionne() const {
    if (ListeAppreciation->NombreLignesSelectionnees() == 0) return 0;
    const int i = ListeAppreciation->LigneSelectionnee(1) - 1;
    return i >= 0 && size_t(i) < Textes.size() ? Textes[size_t(i)].Texte : 0;
}

// Rebuilds Familles from the table, then the list, then the texts through SelectionFamille. It
// drops the selection and can change CategorieCourante, so callers must not count on either
// afterwards.
void TFicheAppreciation::RafraichirFamilles() {
    std::vector<LigneFamille> lignes;
    if (TF()) {
        TPositionSauvee garde(TF());
        const uint32_t n = StockageNombreRecords(TF());
        for (uint32_t p = 1; p <= n; ++p) {
            // Positions run from 1 to the record count, and one that cannot be reached is skipped
            // rather than ending the scan.
            if (!StockageAllerALaPosition(TF(), 0, p)) continue;
            const FamilleGenerique& f = FamilleGeneriqueCourante();
            // The multi-category window shows categories 0 to 2 together; the other modes show
            // exactly the current category.
            const bool dansMode = multi_ ? f.Categorie <= 2 : f.Categorie == CategorieCourante;
            if (f.Supprime != 0 || !dansMode || !VisiblePour(f.Proprietaire)) continue;
            LigneFamille l;
            l.Famille = StockageNumeroRecordCourant(TF());
            // The scan does not follow the names, so each family's rank in the name index is kept
            // for the sort below.
            l.Position = StockagePositionDuRecord(TF(), l.Famille, kIndexNomFamilleGenerique);
            l.Possedee = f.Proprietaire != 0;
            l.Categorie = f.Categorie;
            l.Visible = true;
            // The first family met in a category brings its header along, so a category without
            // visible families gets none.
            if (multi_ && std::none_of(lignes.begin(), lignes.end(), [&](const LigneFamille& x) {
                    return x.Famille == 0 && x.Categorie == l.Categorie;
                })) {
                LigneFamille entete;
                entete.Categorie = l.Categorie;
                lignes.push_back(entete);
            }
            lignes.push_back(l);
        }
    }
    if (multi_) {
        // one category alone: no header, and it becomes the current one
        const auto entetes = std::count_if(lignes.begin(), lignes.end(), [](const LigneFamille& x) { return x.Famille == 0; });
        // Once its only header is removed, the list looks like that of a single-category window.
        if (entetes == 1) {
            const auto e = std::find_if(lignes.begin(), lignes.end(), [](const LigneFamille& x) { return x.Famille == 0; });
            CategorieCourante = e->Categorie;
            lignes.erase(e);
        }
        // folded categories stay folded
        for (LigneFamille& l : lignes)
            for (const LigneFamille& a : Familles)
                if (a.Famille == l.Famille && l.Famille != 0) l.Visible = a.Visible;
    }
    // Category comes before name rank: a family of category 0 ranked 9 is listed ahead of one of
    // category 1 ranked 2.
    std::stable_sort(lignes.begin(), lignes.end(), [](const LigneFamille& a, const LigneFamille& b) {
        if (a.Categorie != b.Categorie) return a.Categorie < b.Categorie;
        return a.Position < b.Position;
    });
    Familles = std::move(lignes);
    const int nombre = int(LignesVisibles().size());
    ListeFamille->ViderSelection();
    ListeFamille->DefinirNombreLignes(nombre, 0, 0);
    if (nombre > 0 && TF() && StockageNumeroRecordCourant(TF()) != 0) ListeFamille->SelectionnerLigne(1);
    ListeFamille->Invalidate();
    SelectionFamille();
}

// Changes only the Visible marks and the row count; the table is not read again. The selection is
// dropped because line numbers shift, which hides the texts until a family is chosen.
void TFicheAppreciation::BasculerCategorie(uint8_t categorie) {
    const int haut = ListeFamille->LirePremiereLigneVisible();
    for (LigneFamille& l : Familles)
        if (l.Famille != 0 && l.Categorie == categorie) l.Visible = !l.Visible;
    ListeFamille->ViderSelection();
    ListeFamille->DefinirNombreLignes(int(LignesVisibles().size()), 0, 0);
    // Folding may leave fewer rows than the old scroll position. With 12 as first visible row and
    // 6 rows left, the list goes to min(12, 5) = 5; it never goes above the first data row.
    ListeFamille->EcrirePremiereLigneVisible(std::min(haut, std::max(kLignesFixes, ListeFamille->RowCount() - 1)));
    ListeFamille->Invalidate();
    SelectionFamille();
}

void TFicheAppreciation::SelectionFamille() {
    const uint32_t famille = FamilleSelectionnee();
    // No saved position here, on purpose: the table must stay on the selected family, and its
    // category becomes the current one before the texts column is redrawn with its title.
    if (famille != 0 && StockageAllerAuRecord(TF(), famille)) {
        CategorieCourante = FamilleGeneriqueCourante().Categorie;
        ListeAppreciation->show();
        RafraichirTextes();
    } else {
        // Without a family there is nothing to pick, so the list goes, its lines are emptied and
        // validation is off. CategorieCourante keeps its last value.
        ListeAppreciation->hide();
        Textes.clear();
        BtnValider->SetEnabled(false);
    }
    ActualiserBoutonsParamAppreciation();
}

void TFicheAppreciation::RafraichirTextes() {
    Textes.clear();
    const uint32_t famille = FamilleSelectionnee();
    if (famille != 0 && TA()) {
        TPositionSauvee garde(TA());
        // Jumps to the first text of this family and owner, then follows the text index until a
        // record no longer matches. Stopping at the first mismatch relies on that index keeping
        // the texts of one family and owner next to each other.
        auto ajouter = [&](uint32_t proprietaire) {
            if (!AppreciationsGeneriquesAllerAuPremier(famille, proprietaire)) return;
            do {
                const AppreciationGenerique& a = AppreciationGeneriqueCourante();
                if (a.Supprime != 0 || a.Famille != famille || a.Proprietaire != proprietaire) break;
                Textes.push_back({StockageNumeroRecordCourant(TA()), uint32_t(Textes.size() + 1), proprietaire});
            } while (StockageAllerAuSuivant(TA(), kIndexTexteAppreciationGenerique));
        };
        ajouter(ProfConnecte());
        // The teacher's own texts come first, then the common ones. With no teacher the first call
        // already asked for owner 0, and a second one would list every common text twice.
        if (ProfConnecte() != 0) ajouter(0);
    }
    ListeAppreciation->ViderSelection();
    ListeAppreciation->DefinirNombreLignes(int(Textes.size()), 0, 0);
    ListeAppreciation->Invalidate();
    BtnValider->SetEnabled(false);
    ActualiserBoutonsParamAppreciation();
}

void TFicheAppreciation::SelectionTexte() {
    const uint32_t texte = TexteSelectionne();
    // Leaves the texts table on the chosen record. The opening function returns only two flags, so
    // this cursor tells which text was taken.
    if (texte != 0) StockageAllerAuRecord(TA(), texte);
    BtnValider->SetEnabled(texte != 0);
    ActualiserBoutonsParamAppreciation();
}

void TFicheAppreciation::ChoisirFamille(int ligne) {
    ListeFamille->ViderSelection();
    ListeFamille->SelectionnerLigne(ligne);
    ListeFamille->Invalidate();
    SelectionFamille();
}

void TFicheAppreciation::ChoisirTexte(int ligne) {
    ListeAppreciation->ViderSelection();
    ListeAppreciation->SelectionnerLigne(ligne);
    ListeAppreciation->Invalidate();
    SelectionTexte();
}

// Suspended around a cell entry, so the window cannot be validated or closed by its buttons
// halfway through. On release, validation stays off until a text is selected again, since the
// refresh that follows drops the selection.
void TFicheAppreciation::SuspendreBoutons(bool suspendre) {
    for (vcl::TButton* b : {BtnValider, BtnAnnuler, BtnFermer}) b->SetEnabled(!suspendre);
    if (!suspendre) BtnValider->SetEnabled(false);
    SuspendreBoutonsParamAppreciation(suspendre);
}

// Serves both the creation line and the renaming of an existing family; the list's entry state
// tells which. Each early return leaves continuer false, which ends the entry.
void TFicheAppreciation::SaisirFamille(int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if (BanqueRefusee(DemandeEnCours)) return;
    const bool creation = ListeFamille->EtatSaisie & esCreation;
    std::string nom;
    uint32_t famille = 0;
    if (!creation) {
        const LigneFamille* f = FamilleDeLigne(row - kLignesFixes + 1);
        if (!f || f->Famille == 0 || !StockageAllerAuRecord(TF(), f->Famille)) return;
        famille = f->Famille;
        // Reads the owner from the current record, so it depends on the move made just above.
        if (!PeutChanger(FamilleGeneriqueCourante().Proprietaire)) {
            DemandeEnCours = true;
            RefuserEcnAppreciation("EcnAppreciationGeneriqueFamilleNonModifiable");
            DemandeEnCours = false;
            return;
        }
        nom = FamilleGeneriqueCourante().Nom.Texte();
    }
    SuspendreBoutons(true);
    const bool valide =
        SaisirDansCelluleListe(*ListeFamille, TTypeDonnee::tdChaine, col, row, 50, !creation, false, nullptr, touche, nom);
    SuspendreBoutons(false);
    if (valide && !nom.empty()) {
        if (creation) {
            uint8_t categorie = CategorieCourante;
            bool choisie = true;
            if (multi_) {
                DemandeEnCours = true;
                choisie = SelectionnerCategorieAppreciation(ListeFamille);
                DemandeEnCours = false;
                const std::vector<int> lignes = LignesChoisies();
                choisie = choisie && !lignes.empty() && lignes[0] >= 1 && lignes[0] <= 3;
                if (choisie) categorie = uint8_t(lignes[0] - 1);
            }
            if (choisie) {
                // The connected teacher becomes the owner. With none connected the owner is 0, and
                // the family is common to all.
                if (CreerFamilleGenerique(categorie, nom, ProfConnecte())) {
                    FichierBaseDonnees.MarquerBaseModifiee();
                    if (!multi_) CategorieCourante = categorie;
                } else {
                    QApplication::beep();
                    DemandeEnCours = true;
                    RefuserEcnAppreciation("EcnAppreciationGeneriqueCategorieExisteDeja");
                    DemandeEnCours = false;
                }
            }
        } else if (StockageAllerAuRecord(TF(), famille)) {
            if (ModifierNomFamilleGenerique(nom)) {
                FichierBaseDonnees.MarquerBaseModifiee();
            } else {
                QApplication::beep();
                DemandeEnCours = true;
                RefuserEcnAppreciation("EcnAppreciationGeneriqueCategorieExisteDeja");
                DemandeEnCours = false;
            }
        }
    }
    // Another creation line follows only after a validated entry that was neither abandoned nor
    // left. The multi-category window stops after one, as each family there needs its category
    // asked.
    continuer = creation && !multi_ && valide && !(FinSaisie & (fsAbandonnee | fsSortie));
    RafraichirFamilles();
    RafraichirTextes();
}

void TFicheAppreciation::SaisirTexte(int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    const bool creation = ListeAppreciation->EtatSaisie & esCreation;
    const uint32_t famille = FamilleSelectionnee();
    // Only a creation is checked for the modification right at this point. An existing text may
    // just be about to be picked, which needs no such right.
    if (famille == 0 || (creation && BanqueRefusee(DemandeEnCours))) return;
    std::string texte;
    uint32_t record = 0;
    if (!creation) {
        const int i = row - kLignesFixes;
        if (i < 0 || size_t(i) >= Textes.size()) return;
        record = Textes[size_t(i)].Texte;
        // The same gesture edits in the catalogue and picks elsewhere. An embedded assistant
        // outside the catalogue does neither, as nobody waits for its modal result.
        if (!EditionAppreciationsOuverte()) {
            // outside the catalogue a double click takes the text
            if (!integre_ && StockageAllerAuRecord(TA(), record)) SetModalResult(vcl::mrOk);
            return;
        }
        if (BanqueRefusee(DemandeEnCours)) return;
        if (!StockageAllerAuRecord(TA(), record)) return;
        if (!PeutChanger(AppreciationGeneriqueCourante().Proprietaire)) {
            DemandeEnCours = true;
            RefuserEcnAppreciation("EcnAppreciationGeneriqueNonModifiable");
            DemandeEnCours = false;
            return;
        }
        texte = AppreciationGeneriqueCourante().Texte.Texte();
    }
    SuspendreBoutons(true);
    const bool valide = SaisirTexteRicheDansCelluleListe(*ListeAppreciation, col, row, 255, false, true, false, nullptr, touche, texte);
    SuspendreBoutons(false);
    if (valide && !texte.empty()) {
        if (creation) {
            if (CreerAppreciationGenerique(famille, texte, ProfConnecte())) {
                FichierBaseDonnees.MarquerBaseModifiee();
            } else {
                QApplication::beep();
                DemandeEnCours = true;
                RefuserEcnAppreciation("EcnAppreciationGeneriqueDejaDansListe");
                DemandeEnCours = false;
            }
        } else if (StockageAllerAuRecord(TA(), record)) {
            if (ModifierLibelleAppreciationGenerique(texte.substr(0, 255))) {
                FichierBaseDonnees.MarquerBaseModifiee();
            } else {
                QApplication::beep();
                DemandeEnCours = true;
                RefuserEcnAppreciation("EcnAppreciationGeneriqueDejaDansListe");
                DemandeEnCours = false;
            }
        }
    }
    // Creation goes on in the multi-category window too, unlike for families: the selected family
    // already settles where the text goes.
    continuer = creation && valide && !(FinSaisie & (fsAbandonnee | fsSortie));
    RafraichirTextes();
}

void TFicheAppreciation::SupprimerFamille() {
    const uint32_t famille = FamilleSelectionnee();
    if (famille == 0 || !StockageAllerAuRecord(TF(), famille) || BanqueRefusee(DemandeEnCours)) return;
    // Stays up from the ownership test to the end of the confirmation, so neither message closes
    // the assistant. Each way out must lower it.
    DemandeEnCours = true;
    if (!PeutChanger(FamilleGeneriqueCourante().Proprietaire)) {
        RefuserEcnAppreciation("EcnAppreciationGeneriqueFamilleNonSupprimable");
        DemandeEnCours = false;
        return;
    }
    // The number of texts decides the question: a family with 12 texts gets a warning that names
    // the 12, an empty one a plain confirmation.
    const uint32_t textes = AppreciationsGeneriquesCompterFamille(famille);
    int reponse;
    if (textes > 0) {
        QApplication::beep();
        const std::string question = TraduireCle("EcnParamAppreciationCategorieAppr") + "\n" +
                                     TraduireCle("EcnParamAppreciationSuppressionEntraine") + " " + std::to_string(textes) + " " +
                                     TraduireCle("EcnParamAppreciationApprComposent") + "\n" +
                                     TraduireCle("EcnParamAppreciationConfirmezSuppression");
        reponse = AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon);
    } else {
        reponse = AfficherMessage(true, TraduireCle("EcnAppreciationGeneriqueSuppressionCategorie"), "", gmConfirmation, mbOui | mbNon);
    }
    DemandeEnCours = false;
    // The deletion takes no argument and works on the current record, so the cursor is set again
    // after the question, during which it may have moved.
    if (reponse != vcl::mrYes || !StockageAllerAuRecord(TF(), famille)) return;
    SupprimerFamilleGenerique();
    FichierBaseDonnees.MarquerBaseModifiee();
    RafraichirFamilles();
    RafraichirTextes();
}

void TFicheAppreciation::SupprimerTexte() {
    const uint32_t texte = TexteSelectionne();
    if (FamilleSelectionnee() == 0 || texte == 0 || !StockageAllerAuRecord(TA(), texte) || BanqueRefusee(DemandeEnCours)) return;
    DemandeEnCours = true;
    if (!PeutChanger(AppreciationGeneriqueCourante().Proprietaire)) {
        RefuserEcnAppreciation("EcnAppreciationGeneriqueAppreciationNonSupprimable");
        DemandeEnCours = false;
        return;
    }
    const int reponse =
        AfficherMessage(true, TraduireCle("EcnAppreciationGeneriqueSuppressionAppreciation"), "", gmConfirmation, mbOui | mbNon);
    DemandeEnCours = false;
    // As for a family, the text is made current again after the question, because the deletion
    // applies to the current record.
    if (reponse != vcl::mrYes || !StockageAllerAuRecord(TA(), texte)) return;
    SupprimerAppreciationGenerique();
    FichierBaseDonnees.MarquerBaseModifiee();
    RafraichirTextes();
}

// Places the lists side by side, one fifth for the families, then a gap of 5. For a width of 700
// the families take 140 and the texts start at 145 with 555. Embedded, it works from the size of
// PanelListes, which must be set beforehand; otherwise from the window less the button bar.
void TFicheAppreciation::Disposer() {
    const int w = integre_ ? PanelListes->width() : width();
    const int h = integre_ ? PanelListes->height() : std::max(0, height() - kHauteurBarreEcnAppreciation);
    if (!integre_) PanelListes->SetBounds(0, 0, w, h);
    const int lf = w / 5;
    PanelFamille->SetBounds(0, 0, lf, h);
    PanelAppreciation->SetBounds(lf + 5, 0, std::max(0, w - lf - 5), h);
    ListeFamille->SetBounds(0, 0, lf, h);
    ListeAppreciation->SetBounds(0, 0, std::max(0, w - lf - 5), h);
    int colF = w / 5 - 2, colT = w - w / 5 - (integre_ ? 8 : 7);
    auto hauteurLignes = [](TVyxStringList* l) {
        int s = 0;
        for (int r = 0; r < l->RowCount(); ++r) s += l->LireHauteurLigne(r);
        return s;
    };
    // When the rows are taller than the list, 20 is left for the vertical scroll bar.
    if (hauteurLignes(ListeFamille) > h) colF -= 20;
    if (hauteurLignes(ListeAppreciation) > h) colT -= 20;
    // within the lists' frames
    colF = std::min(colF, std::min(lf - 4, ListeFamille->LargeurClient() - 2));
    colT = std::min(colT, std::min(w - lf - 5 - 4, ListeAppreciation->LargeurClient() - 2));
    ListeFamille->EcrireLargeurColonneNommee("1", std::max(20, colF));
    ListeAppreciation->EcrireLargeurColonneNommee("1", std::max(20, colT));
    if (integre_) return;
    PanelBas->SetBounds(0, h, w, kHauteurBarreEcnAppreciation);
    int x = 5;
    for (QWidget* b : {static_cast<QWidget*>(BtnValider), static_cast<QWidget*>(BtnAnnuler), static_cast<QWidget*>(BtnFermer)}) {
        // isHidden and not isVisible: this runs before the window is first shown, when Qt reports
        // each child as not visible. Buttons stand at 5, 130 and 255 and the check box at 380;
        // without the typing button it moves to 255.
        if (b->isHidden()) continue;
        b->setGeometry(x, 5 - 2, 120, 22);
        x += 125;
    }
    CBAffichageAssistant->setGeometry(x, 7 - 2, std::max(0, w - x - 5), 18);
}

void TFicheAppreciation::resizeEvent(QResizeEvent* e) {
    vcl::TForm::resizeEvent(e);
    // Embedded, the lists no longer follow this window's size; AjusterAssistantIntegre lays them
    // out from the host panel.
    if (!integre_) Disposer();
}

bool TFicheAppreciation::event(QEvent* e) {
    // Escape is the switch to typing, when it is offered
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && !integre_ &&
        BtnAnnuler->isVisible() && !TesterSaisieEnCours()) {
        // An Escape typed during a cell entry does not come here, so it can cancel the entry
        // without leaving the assistant.
        SetModalResult(vcl::mrYes);
        return true;
    }
    // Cancel is set only when no result is there yet, so losing the focus after a choice does not
    // undo it. A hidden window is ignored.
    if (e->type() == QEvent::WindowDeactivate && !integre_ && isVisible()) {
        // a click outside closes it without a choice, unless a question of its own is up
        if (DemandeEnCours || QApplication::activeModalWidget() || TesterSaisieEnCours())
            DemandeEnCours = false;
        else if (ModalResult() == vcl::mrNone)
            SetModalResult(vcl::mrCancel);
    }
    return vcl::TForm::event(e);
}

// ---- Entry points -------------------------------------------------------------------------------

void OuvrirAssistantAppreciation(bool& passerEnSaisie, bool& accepte, int32_t emplacement, bool general, uint8_t appel) {
    // Both answers start as refusals, which is what the caller gets if the window disappears while
    // it is open.
    passerEnSaisie = false;
    accepte = false;
    CategorieCourante = CategorieEmplacement(emplacement, general);
    // The previous window, often just hidden, is withdrawn from the register before it is deleted.
    // Its destructor records its place, so the new one can open where the old one stood.
    if (FicheAppreciation) {
        DesinscrireFicheOuverte(FicheAppreciation);
        delete FicheAppreciation;
    }
    auto* f = new TFicheAppreciation((appel & kAssistantReleve) != 0, (appel & kAssistantAffectation) != 0, false);
    FicheAppreciation = f;
    // the remembered place, else three quarters of the main window's width, centred
    QWidget* principale = vcl::Application().MainForm;
    // A main window 1600 wide gives 1200. Without one the width is 700, and the size never goes
    // under 400 by 200.
    const int largeur = principale ? principale->width() * 3 / 4 : 700;
    f->resize(std::max(400, largeur), std::max(200, hauteurMemorisee));
    if (hautMemorise > 0) {
        f->move(gaucheMemorisee, hautMemorise);
    } else if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        f->move(g.center() - QPoint(f->width() / 2, f->height() / 2));
    }
    f->Disposer();
    f->SetModalResult(vcl::mrNone);
    f->show();
    f->activateWindow();
    // Waits here while events keep running, so the caller resumes only once there is a result. The
    // pointer is compared on each turn because an event may destroy or replace the window; its
    // destructor clears FicheAppreciation, and f must not be read after that.
    while (FicheAppreciation == f && f->ModalResult() == vcl::mrNone) {
        if (vcl::Application().Terminated()) {
            f->SetModalResult(vcl::mrCancel);
            break;
        }
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // The window is gone, so its result cannot be read and both answers stay false.
    if (FicheAppreciation != f) return;
    const vcl::TModalResult r = f->ModalResult();
    f->hide();
    // Switching to typing counts as accepted as well; passerEnSaisie tells it apart from a text
    // that was taken.
    accepte = r == vcl::mrOk || r == vcl::mrYes;
    passerEnSaisie = r == vcl::mrYes;
    // The window is not destroyed at this point. FicheAppreciation still points to it, hidden,
    // which is why the other functions test visibility or delete it first.
    InscrireFicheOuverte(f, &FicheAppreciation);
}

void IntegrerAssistantAppreciation(QWidget* panel, bool avecBarre) {
    if (FicheAppreciation) {
        DesinscrireFicheOuverte(FicheAppreciation);
        delete FicheAppreciation;
    }
    // This window is never shown itself: it stays as the owner of the data and callbacks, while
    // its lists live in the host panel. The families shown are those of CategorieCourante as it
    // stands at the call.
    auto* f = new TFicheAppreciation(false, false, true);
    FicheAppreciation = f;
    f->PanelListes->setParent(panel);
    f->PanelListes->SetBounds(0, 0, panel->width(), panel->height());
    // Qt hides a widget when its parent changes, so the lists have to be shown again explicitly.
    f->PanelListes->show();
    f->PanelBas->setVisible(avecBarre);
    AjusterAssistantIntegre();
    f->RafraichirFamilles();
}

void AjusterAssistantIntegre() {
    TFicheAppreciation* f = FicheAppreciation;
    if (!f || !f->Integre()) return;
    QWidget* panel = f->PanelListes->parentWidget();
    if (!panel) return;
    // The size comes first because Disposer reads it back. The height stops at 280: a panel 500
    // high gets 280, one 200 high gets 200.
    f->PanelListes->SetBounds(0, 0, panel->width(), std::min(280, panel->height()));
    f->Disposer();
}

// Does nothing when there is no assistant. A hidden one is refreshed too, which also drops its
// selection and may change the category.
void RafraichirFamillesAssistant() {
    if (FicheAppreciation) FicheAppreciation->RafraichirFamilles();
}
void RafraichirTextesAssistant() {
    if (FicheAppreciation) FicheAppreciation->RafraichirTextes();
}

void FermerAssistantAppreciation() {
    // Only posts a cancel; the waiting loop then hides and registers the window. An embedded
    // assistant has no such loop and is left alone.
    if (FicheAppreciation && FicheAppreciation->isVisible() && !FicheAppreciation->Integre())
        FicheAppreciation->SetModalResult(vcl::mrCancel);
}

void InitialiserAssistantAppreciation() {
    CategorieCourante = 0;
    // The first assistant after this is centred, as no place is remembered.
    hautMemorise = 0;
    // The entry screens open the assistant through this hook, so it must be installed before they
    // ask for it.
    NotesEcrans.OuvrirAssistantAppreciation = [](bool& passer, bool& accepte, int32_t emplacement, bool general, uint8_t appel) {
        OuvrirAssistantAppreciation(passer, accepte, emplacement, general, appel);
    };
}

void FinaliserAssistantAppreciation() {
    if (FicheAppreciation) {
        DesinscrireFicheOuverte(FicheAppreciation);
        delete FicheAppreciation;
        FicheAppreciation = nullptr;
    }
    // Puts back the hook's default, taken from a freshly built NotesPourEcrans, so the screens no
    // longer reach this code once the assistant is finalised.
    NotesEcrans.OuvrirAssistantAppreciation = NotesPourEcrans().OuvrirAssistantAppreciation;
}

} // namespace tvl
