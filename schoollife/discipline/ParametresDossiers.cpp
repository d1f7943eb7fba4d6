/*
 * Shows and edits the settings of pupil files on three tabs: reasons, punishment natures and
 * sanction natures. A docked panel holds one list for the reasons and a second one shared by both
 * kinds of nature, moved to whichever tab is shown and given new columns there. Each list is
 * backed by a vector of record numbers in row order; cells read their record when drawn, and after
 * an edit or deletion the vector is refilled and the selection restored by number. Changes check
 * the user's rights again at the moment of the action. When the panel is given back, the
 * punishment and sanction entry windows are updated with the new values.
 */
#include "schoollife/discipline/ParametresDossiers.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/OngletsVeto.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/FicheSaisieSanction.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {

// The docking screen below receives the address of this pointer; ChoisirOngletDossier relies on it
// being null while no form exists.
TFicheParametreDossier* FicheParametreDossier = nullptr;

namespace {
namespace ParametresDossiersLocal {

using vcl::TRect;

// DT_NOPREFIX makes an ampersand in a label appear as typed instead of underlining the next
// letter.
constexpr uint32_t kGauche = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kCentre = vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
// Background of built-in natures, in the columns where they cannot be changed.
constexpr uint32_t kGrisParDefaut = 0x00E1E1E1;
// These limits are given to the cell entry and applied again by cutting the text it returns.
constexpr int kLongueurMotif = 40, kLongueurNature = 50;
// page indexes of the tab widget, in design order
constexpr int kIndexMotifs = 0, kIndexPunitions = 1, kIndexSanctions = 2;

// A counter rather than a flag: with two TDossierEnCreation objects alive, the end of one must not
// announce that no file is being created.
int dossiersEnCreation = 0;

QString Q(const std::string& s) { return win::ToQString(s); }

// Only the Yes button counts as agreement; closing the message in another way is a no.
bool Question(const std::string& texte) { return AfficherMessage(true, texte, "", gmConfirmation, mbOui | mbNon) == vcl::mrYes; }
void Information(const std::string& cle) { AfficherMessage(true, TraduireCle(cle), "", gmInformation, mbOK); }

void RefuserDoublon() {
    QApplication::beep();
    AfficherMessage(true, TraduireCle("TvlConstNomDejaDansListe"), "", gmInformation, mbOK);
}

// Number 0 stands for no record and is answered without reading the table.
std::optional<NaturePunition> LireNaturePunition(uint32_t n) { return n ? LireEnregistrement<NaturePunition>(n) : std::nullopt; }
std::optional<NatureSanction> LireNatureSanction(uint32_t n) { return n ? LireEnregistrement<NatureSanction>(n) : std::nullopt; }

// A number with no record counts as not built in, so callers that need an existing row also test
// for 0.
bool NatureParDefaut(bool punitions, uint32_t n) {
    if (punitions) {
        const auto r = LireNaturePunition(n);
        return r && NaturePunitionEstParDefaut(*r);
    }
    const auto r = LireNatureSanction(n);
    return r && NatureSanctionEstParDefaut(*r);
}

std::string LibelleNature(bool punitions, uint32_t n) {
    if (punitions) {
        const auto r = LireNaturePunition(n);
        return r ? r->Nom.Texte() : std::string();
    }
    const auto r = LireNatureSanction(n);
    return r ? r->Libelle.Texte() : std::string();
}

std::string LibelleSMSType(uint32_t n) {
    const auto s = n ? LireEnregistrement<SMSType>(n) : std::nullopt;
    return s ? s->Libelle.Texte() : std::string();
}

// The user's choice in the selection dialog: the element of the one chosen row (0 for "none").
std::optional<uint32_t> ElementChoisi() {
    // An empty result means no row was chosen, which differs from 0, the choice of "none": the
    // caller abandons the change on the first and stores 0 on the second.
    const std::vector<uint32_t> choisis = ElementsChoisis();
    if (choisis.empty()) return std::nullopt;
    return choisis.front();
}

TDessinColonne Titre(const std::string& texte) {
    // The text is captured by copy, because the list keeps this drawing routine and calls it long
    // after Titre has returned.
    return [texte](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        vcl::TCanvas& c = liste->Canvas();
        c.Brush.Color = vcl::clBtnFace;
        c.FillRect(r);
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(vcl::fsBold);
        DessinerTexteCellule(c, r, 2, 0, texte, vcl::DT_CENTER | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX | vcl::DT_VCENTER);
        // The canvas is shared by the cells, so bold is switched off again before the next one is
        // drawn.
        c.Font.SetStyle(0);
    };
}

// The creation row: the pending label in the first column, else the "new" text there.
TDessinColonne Creation(bool premiere, const std::string* enAttente) {
    // Here the pointer is kept, not the text, so each drawing shows the pending label as it then
    // is. The string must therefore outlive the column; the form's destructor removes the columns
    // for that reason.
    return [premiere, enAttente](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        vcl::TCanvas& c = liste->Canvas();
        c.Brush.Color = vcl::clWhite;
        c.FillRect(r);
        if (!premiere) return;
        c.Font.SetColor(vcl::clNavy);
        c.Font.SetStyle(vcl::fsBold);
        const std::string t = enAttente && !enAttente->empty() ? *enAttente : TraduireCle("EcnEtablissementAccueilNouveau");
        DessinerTexteCellule(c, r, 2, 0, t, kGauche);
        c.Font.SetStyle(0);
    };
}

void PreparerCellule(vcl::TCanvas& c, TRect& r, bool choisie, bool grise) {
    // Selection wins over grey: a selected built-in nature is navy with white text like the
    // others.
    c.Brush.Color = choisie ? vcl::clNavy : grise ? vcl::TColor(kGrisParDefaut) : vcl::clWhite;
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    c.Font.SetStyle(0);
    c.FillRect(r);
}

// The list's options and fixed rows: the title row alone without the right, the creation row
// under it with it.
void OptionsListe(TVyxSortedStringList* l, bool modifiable) {
    auto* liste = l->Liste;
    liste->SetVyxOptions(modifiable ? (AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification) : 0);
    // With the right to edit, rows 0 and 1 are fixed (title and creation), so records start at row
    // 2; without it they start at row 1. Handlers convert rows through FixedRows and work in both
    // cases.
    const int fixes = modifiable ? 2 : 1;
    // The row count is raised before the fixed rows are set, so at least one ordinary row remains:
    // with two fixed rows, a list of 2 rows grows to 3.
    if (liste->RowCount() <= fixes) liste->SetRowCount(fixes + 1);
    liste->SetFixedRows(fixes);
    liste->EcrireHauteurLigne(0, 28);
    // The width comes from the declared columns, so this helper has to be called after they have
    // been added.
    l->setFixedWidth(l->CalculerLargeurTotale() + 24);
}

std::string Compte(const char* cle, size_t montres, uint32_t total) {
    // Gives for example "<label> : 12 / 40", 12 rows listed out of 40 records.
    return TraduireCle(cle) + " : " + std::to_string(montres) + " / " + std::to_string(total);
}

} // namespace ParametresDossiersLocal
} // namespace

namespace Pdo = ParametresDossiersLocal;

// ---------------------------------------------------------------- the pupil-file dialog's presence

bool DossierEnCreation() { return Pdo::dossiersEnCreation > 0; }
// The count covers exactly the object's lifetime, so leaving the creating code by any return
// lowers it again. The tab bar reads it through DossierEnCreation to refuse a change of tab.
TDossierEnCreation::TDossierEnCreation() { ++Pdo::dossiersEnCreation; }
TDossierEnCreation::~TDossierEnCreation() { --Pdo::dossiersEnCreation; }

// ---------------------------------------------------------------- what both reason lists share

bool SaisirLibelleMotifDossier(IListeCellules& liste, int colonne, int ligne, TypeToucheDeValidation& touche, uint8_t categorie,
                               uint32_t motif) {
    // A reason number of 0 creates a record, another one edits that record. The result is true
    // only when something was written, which is the caller's signal to refill its list.
    ObjetDossier r;
    ObjetDossierVider(r);
    if (motif) {
        const auto lu = LireEnregistrement<ObjetDossier>(motif);
        // A reason that can no longer be read ends the entry before a cell editor is opened.
        if (!lu) return false;
        r = *lu;
    }
    std::string texte = motif ? r.Libelle.Texte() : std::string();
    if (!SaisirDansCelluleListe(liste, TTypeDonnee::tdChaine, colonne, ligne, Pdo::kLongueurMotif, true, true, nullptr, touche, texte))
        return false;
    texte = texte.substr(0, Pdo::kLongueurMotif);
    // An empty label or one left as it was writes nothing and shows no message.
    if (texte.empty() || (motif && texte == r.Libelle.Texte())) return false;
    r.Libelle.Affecter(texte);
    r.Categorie = categorie;
    bool ok;
    if (motif == 0) {
        ok = ObjetDossierCreer(r);
    } else {
        // ObjetDossierModifier receives no record number; SurEnregistrement supplies the record it
        // applies to.
        ok = SurEnregistrement(UniteObjetsDossier(), motif, [&] { return ObjetDossierModifier(r); });
    }
    // A refused write is announced as a name already in the list, and the false result leaves the
    // list as it is.
    if (!ok) Pdo::RefuserDoublon();
    return ok;
}

bool MotifDossierUtilise(uint32_t motif) {
    // The usage test takes no argument and works on the record SurEnregistrement is placed on.
    // Callers ask this before SupprimerMotifDossier, which makes no such check itself.
    return SurEnregistrement(UniteObjetsDossier(), motif, [] { return ObjetDossierEstUtilise(); });
}

bool SupprimerMotifDossier(uint32_t motif) {
    return SurEnregistrement(UniteObjetsDossier(), motif, [] { ObjetDossierSupprimer(); });
}

// ---------------------------------------------------------------- the form

bool TFicheParametreDossier::MotifsModifiables() {
    // One of the two entry rights is enough, since a reason is not tied to one kind; natures below
    // need both settings rights.
    return AdministrationEcrans.AutoriseSaisiePunition() || AdministrationEcrans.AutoriseSaisieSanction();
}

bool TFicheParametreDossier::NaturesModifiables() {
    return AdministrationEcrans.AutoriseParametrerPunitions() && AdministrationEcrans.AutoriseParametrerSanctions();
}

// Builds the three pages and the widgets, but no columns or rows: PreparerOnglet adds those when a
// tab is opened.
TFicheParametreDossier::TFicheParametreDossier(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheParametreDossier");
    SetCaption(TraduireCle("EcnParametreDossierTitre"));
    resize(746, 448);
    PanelDossier = vcl::Child<QWidget>(this, "PanelDossier").Bounds(0, 0, 746, 448);
    auto* colonne = new QVBoxLayout(PanelDossier);
    colonne->setContentsMargins(0, 0, 0, 0);
    TOngletsVeto* onglets = vcl::Child<TOngletsVeto>(PanelDossier, "PageDossier");
    // the tab stays while a cell entry, the selection dialog or a pupil-file dialog is in progress
    onglets->Barre()->SurChangement = [](int) {
        // Returning false keeps the present tab. A true answer from TerminerChampSaisieActif also
        // refuses the change.
        if (TerminerChampSaisieActif(false)) return false;
        if (FicheSelection && FicheSelection->isVisible()) return false;
        return !DossierEnCreation();
    };
    PageDossier = onglets;
    colonne->addWidget(PageDossier);
    const auto page = [this](const char* nom, const char* cle) {
        auto* p = new QWidget;
        p->setObjectName(nom);
        PageDossier->addTab(p, Pdo::Q(TraduireCle(cle)));
        return p;
    };
    // The pages must be added in the order of the kIndex constants, which are used everywhere as
    // tab positions.
    TabMotif = page("TabMotif", "EcnParametreDossierOngletMotifs");
    TabPunitions = page("TabPunitions", "EcnParametreDossierOngletPunitions");
    TabSanction = page("TabSanction", "EcnParametreDossierOngletSanctions");
    // Tabs without access are hidden, not removed, so the positions of the others do not shift.
    PageDossier->setTabVisible(Pdo::kIndexPunitions, AdministrationEcrans.AutoriseAccesPunition());
    PageDossier->setTabVisible(Pdo::kIndexSanctions, AdministrationEcrans.AutoriseAccesSanction());

    // The helper makes two styles: a yellow heading for the list's counts, and a right-aligned
    // label for the number of selected rows.
    const auto titre = [](QWidget* parent, const char* nom, int x, int largeur, bool jaune) {
        QLabel* l = vcl::Child<QLabel>(parent, nom);
        l->setGeometry(x, 6, largeur, 20);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setAutoFillBackground(true);
        l->setStyleSheet(jaune ? "background: #ffff80; padding-left: 4px;" : "color: palette(highlight);");
        if (!jaune) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    LabelMotifs = titre(TabMotif, "LabelMotifs", 8, 300, true);
    TitreSelectionMotifs = titre(TabMotif, "TitreSelectionMotifs", 310, 60, false);
    LabelPunitions = titre(TabPunitions, "LabelPunitions", 8, 320, true);
    TitreSelectionPunitions = titre(TabPunitions, "TitreSelectionPunitions", 330, 60, false);
    LabelSanctions = titre(TabSanction, "LabelSanctions", 8, 300, true);
    TitreSelectionSanctions = titre(TabSanction, "TitreSelectionSanctions", 310, 60, false);

    ListeComportement = vcl::Child<TVyxSortedStringList>(TabMotif, "ListeComportement");
    ListeComportement->SetBounds(8, 30, 290, 360);
    // This list serves punishments and sanctions alike. It starts on the punishments page and
    // PreparerOnglet moves it to the page being shown.
    ListeCommune = vcl::Child<TVyxSortedStringList>(TabPunitions, "ListeCommune");
    ListeCommune->SetBounds(8, 30, 400, 360);

    PanelFondCommentaire = vcl::Child<QWidget>(TabMotif, "PanelFondCommentaire");
    PanelFondCommentaire->setAutoFillBackground(true);
    PanelFondCommentaire->setStyleSheet("background: white;");
    auto* texte = new QVBoxLayout(PanelFondCommentaire);
    texte->setContentsMargins(8, 8, 8, 8);
    for (QLabel** l : {&L1, &L2, &L3, &L4}) {
        *l = new QLabel(PanelFondCommentaire);
        (*l)->setWordWrap(true);
        (*l)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        texte->addWidget(*l);
    }
    L1->setObjectName("L1"), L2->setObjectName("L2"), L3->setObjectName("L3"), L4->setObjectName("L4");
    texte->addStretch(1);

    for (TVyxSortedStringList* l : {ListeComportement, ListeCommune}) {
        l->SurAccederInfoFantome = [this, l](vcl::TObject*, int, int row) -> std::string {
            const int ligne = row - l->Liste->FixedRows() + 1;
            if (l == ListeComportement) {
                const auto o = LireEnregistrement<ObjetDossier>(MotifDeLigne(ligne));
                return o ? o->Libelle.Texte() : std::string();
            }
            return Pdo::LibelleNature(ListePunitions(), NatureDeLigne(ligne));
        };
        l->SurTerminerEdition = [this](TVyxCustomList*) { Actualiser(); };
    }
    ListeComportement->SurSelection = [this](vcl::TObject*) { CompterMotifs(); };
    // A row may be deleted only if it stands for a record: on the title or creation row the
    // computed line is below 1, MotifDeLigne gives 0 and the request is refused.
    ListeComportement->SurRequeteSuppression = [this](vcl::TObject*, TListCoord c) {
        return MotifsModifiables() && MotifDeLigne(c.Y - ListeComportement->Liste->FixedRows() + 1) != 0;
    };
    ListeComportement->SurSuppression = [this](vcl::TObject*) { SupprimerMotifsChoisis(); };
    ListeCommune->SurSelection = [this](vcl::TObject*) { CompterNatures(); };
    ListeCommune->SurRequeteSuppression = [this](vcl::TObject*, TListCoord c) {
        const uint32_t n = NatureDeLigne(c.Y - ListeCommune->Liste->FixedRows() + 1);
        if (!NaturesModifiables() || n == 0) return false;
        // The two kinds have different rules: a punishment nature is kept if built in, while a
        // sanction nature may go only when its kind is kSanctionPropre. Whether the nature is in
        // use is checked later, in SupprimerNaturesChoisies.
        if (ListePunitions()) return !Pdo::NatureParDefaut(true, n);
        return NatureSanctionDonnerGenre(n) == kSanctionPropre;
    };
    ListeCommune->SurSuppression = [this](vcl::TObject*) { SupprimerNaturesChoisies(); };

    // Tabs changed by the user are prepared here. ChoisirOnglet raises preparation_ while it
    // changes the tab and prepares it itself, which avoids doing the work twice.
    QObject::connect(PageDossier, &QTabWidget::currentChanged, this, [this](int index) {
        if (!preparation_) PreparerOnglet(index);
    });
}

// The lists are child widgets, destroyed by the base class after this form's own members are gone.
// Their callbacks capture this form and a column points at NatureEnCreation, so both are removed
// while the members still exist.
TFicheParametreDossier::~TFicheParametreDossier() {
    for (TVyxSortedStringList* l : {ListeComportement, ListeCommune}) {
        l->SurAccederInfoFantome = nullptr;
        l->SurTerminerEdition = nullptr;
        l->SurSelection = nullptr;
        l->SurRequeteSuppression = nullptr;
        l->SurSuppression = nullptr;
        l->SupprimerColonnes();
    }
}

void TFicheParametreDossier::ChoisirOnglet(int onglet) {
    int index = -1;
    if (onglet == opdMotifs) index = Pdo::kIndexMotifs;
    else if (onglet == opdSanctions) index = Pdo::kIndexSanctions;
    else if (onglet == opdPunitions) index = Pdo::kIndexPunitions;
    // An unknown value or a tab hidden from this user falls back on the tab already open.
    if (index < 0 || !PageDossier->isTabVisible(index)) index = PageDossier->currentIndex();
    preparation_ = true;
    PageDossier->setCurrentIndex(index);
    preparation_ = false;
    // Called explicitly because Qt does not emit currentChanged when the index is already current,
    // and the tab must be refilled in that case too.
    PreparerOnglet(index);
}

void TFicheParametreDossier::PreparerOnglet(int index) {
    // An entry still open belongs to the old columns, so it is ended before they are rebuilt. A
    // punishment name waiting for its kind is dropped with it.
    TerminerChampSaisieActif(false);
    NatureEnCreation.clear();
    QWidget* page = index == Pdo::kIndexPunitions ? TabPunitions : index == Pdo::kIndexSanctions ? TabSanction : TabMotif;
    // Qt hides a widget when its parent changes, hence the show() at the end; the same holds for
    // ListeCommune further down.
    PanelFondCommentaire->setParent(page);
    const auto textes = [this](const char* c1, const char* c2, const char* c3, const char* c4) {
        // A null key empties its label, so no text of the previous tab remains.
        for (auto [l, c] : {std::pair{L1, c1}, {L2, c2}, {L3, c3}, {L4, c4}}) l->setText(c ? Pdo::Q(TraduireCle(c)) : QString());
    };
    if (index == Pdo::kIndexMotifs) {
        textes(nullptr, "EcnParametreDossierL2Motif", "EcnParametreDossierL3Motif", "EcnParametreDossierL4Motif");
        // The value -1 records that the shared list is not in use while the reasons are displayed.
        ongletCommun_ = -1;
        DeclarerMotifs();
        RemplirMotifs();
        // Placed after the columns are declared, since OptionsListe fixes the list's width and
        // this panel stands 12 pixels to its right.
        PanelFondCommentaire->setGeometry(ListeComportement->x() + ListeComportement->width() + 12, ListeComportement->y(), 300, 200);
    } else {
        const bool punitions = index == Pdo::kIndexPunitions;
        if (punitions) textes("EcnParametreDossierL1Punition", "EcnParametreDossierL2Punition", "EcnParametreDossierL3Punition", nullptr);
        else textes("EcnParametreDossierL1Sanction", "EcnParametreDossierL2Sanction", "EcnParametreDossierL3Sanction", nullptr);
        ongletCommun_ = punitions ? opdPunitions : opdSanctions;
        ListeCommune->setParent(page);
        DeclarerNatures(punitions);
        RemplirNatures();
        ListeCommune->show();
        PanelFondCommentaire->setGeometry(ListeCommune->x() + ListeCommune->width() + 12, ListeCommune->y(), 300, 200);
    }
    PanelFondCommentaire->show();
}

void TFicheParametreDossier::Actualiser() {
    if (PageDossier->currentIndex() == Pdo::kIndexMotifs) RemplirMotifs();
    else RemplirNatures();
}

uint32_t TFicheParametreDossier::MotifDeLigne(int ligne) const {
    // Lines count from 1 and the vector from 0. Any line outside the list, such as 0 for the
    // creation row, gives 0, which callers take as no record.
    return ligne >= 1 && size_t(ligne) <= motifs_.size() ? motifs_[size_t(ligne) - 1] : 0;
}
uint32_t TFicheParametreDossier::NatureDeLigne(int ligne) const {
    return ligne >= 1 && size_t(ligne) <= natures_.size() ? natures_[size_t(ligne) - 1] : 0;
}
int TFicheParametreDossier::LigneDuMotif(uint32_t motif) const {
    const auto i = std::find(motifs_.begin(), motifs_.end(), motif);
    // The reverse search answers a line from 1, or 0 when the number is no longer listed, as after
    // a deletion.
    return i == motifs_.end() ? 0 : int(i - motifs_.begin()) + 1;
}
int TFicheParametreDossier::LigneDeLaNature(uint32_t nature) const {
    const auto i = std::find(natures_.begin(), natures_.end(), nature);
    return i == natures_.end() ? 0 : int(i - natures_.begin()) + 1;
}

// ---------------------------------------------------------------- reasons

void TFicheParametreDossier::DeclarerMotifs() {
    TVyxSortedStringList* l = ListeComportement;
    // Columns are rebuilt at each opening of the tab, so the selection and the old columns go
    // first.
    l->ViderSelection();
    l->SupprimerColonnes();
    const bool modifiable = MotifsModifiables();
    const auto cellule = [this](bool libelle) -> TDessinColonne {
        // The record is read at each drawing, so a cell shows the stored value without a copy to
        // keep up to date. A row without a record is left as an empty background.
        return [this, libelle](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            vcl::TCanvas& c = liste->Canvas();
            Pdo::PreparerCellule(c, r, etat & gdSelected, false);
            const auto o = LireEnregistrement<ObjetDossier>(MotifDeLigne(row - liste->FixedRows() + 1));
            if (!o) return;
            if (libelle) DessinerTexteCellule(c, r, 2, 0, o->Libelle.Texte(), Pdo::kGauche);
            else DessinerTexteCellule(c, r, 2, 0, o->OuvreDossier ? "O" : "N", Pdo::kCentre);
        };
    };
    l->AjouterColonne(
        "0", 191, Pdo::Titre(TraduireCle("EcnParametreDossierLibelle")), Pdo::Creation(true, nullptr), cellule(true),
        [this](TVyxCustomList* liste, int c, int row, TypeToucheDeValidation& touche, bool& continuer) {
            // False ends the entry at this cell instead of passing on to the next column.
            continuer = false;
            if (!MotifsModifiables()) return;
            const bool creation = liste->EtatSaisie & esCreation;
            const uint32_t motif = creation ? 0 : MotifDeLigne(row - liste->FixedRows() + 1);
            // Category 0 is the one RemplirMotifs lists, so a reason created here appears in the
            // refilled list. A cancelled, unchanged or refused entry skips the refill.
            if ((creation || motif) && SaisirLibelleMotifDossier(*liste, c, row, touche, 0, motif)) RemplirMotifs();
        },
        "");
    l->AjouterColonne(
        "1", 70, Pdo::Titre(TraduireCle("EcnParametreDossierDossierDeSuivi")), Pdo::Creation(false, nullptr), cellule(false),
        [this](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
            continuer = false;
            // The creation row has no record yet, so there is nothing to switch until its label
            // has been entered.
            if (!MotifsModifiables() || (liste->EtatSaisie & esCreation)) return;
            const uint32_t motif = MotifDeLigne(row - liste->FixedRows() + 1);
            if (motif) BasculerDossierAutomatique(motif);
        },
        "");
    l->DefinirOrdreSaisie(l->LireNumeroColonne("0"), 1);
    // Comes after the columns because it computes the list's width from them.
    Pdo::OptionsListe(l, modifiable);
    l->show();
}

void TFicheParametreDossier::RemplirMotifs() {
    // The selection is kept as record numbers, not rows, because the refill may move or drop rows.
    // It must be read before motifs_ is replaced, and the routine receives rows counted from 1.
    const std::vector<uint32_t> choisis = ElementsSelectionnes(*ListeComportement, motifs_.size(), [this](size_t r) { return motifs_[r - 1]; });
    // the behaviour reasons, in the (category, label) order
    motifs_ = NumerosDuParcours(UniteObjetsDossier(), [](RappelObjetDossier rappel, void* donnees) {
        return ObjetsDossierParcourirCategorie(rappel, 0, donnees);
    });
    ListeComportement->DefinirNombreLignes(int(motifs_.size()), 2, 0);
    ListeComportement->ViderSelection();
    for (uint32_t m : choisis)
        if (const int r = LigneDuMotif(m); r > 0) ListeComportement->SelectionnerLigne(r);
    // Counted after the selection is restored, since one of the labels displays the number of
    // selected rows.
    CompterMotifs();
    ListeComportement->Invalidate();
}

void TFicheParametreDossier::CompterMotifs() {
    LabelMotifs->setText(Pdo::Q(Pdo::Compte("EcnParametreDossierListeDesMotifs", motifs_.size(), ObjetsDossierCompter(0))));
    TitreSelectionMotifs->setText(QString::number(ListeComportement->NombreLignesSelectionnees()));
}

// Switching on asks once, before the first punishment of the reason, then files each punishment of
// the reason that no file holds yet; switching off asks nothing and leaves the files.
void TFicheParametreDossier::BasculerDossierAutomatique(uint32_t motif) {
    const auto o = LireEnregistrement<ObjetDossier>(motif);
    if (!o) return;
    if (!o->OuvreDossier) {
        // The punishments concerned are gathered before the question is asked, so none is filed
        // before the user agrees; with no punishment there is no question.
        std::vector<uint32_t> punitions;
        for (uint32_t p : NumerosDuParcours(UnitePunitions(), PunitionsParcourir))
            if (const auto lue = LireEnregistrement<Punition>(p); lue && lue->ObjetDossier == motif) punitions.push_back(p);
        if (!punitions.empty()) {
            // A refusal leaves everything as it was, the reason's switch included.
            if (!Pdo::Question(TraduireCle("EcnParametreDossierConfirmationDossiersAutomatiques"))) return;
            // Of three punishments with this reason, one already held by a file, two receive a new
            // file. The test for an existing element prevents a second file when the reason is
            // switched off and on again.
            for (uint32_t p : punitions)
                if (ElementsDossierCompterDe(kElementPunition, p) == 0) SurEnregistrement(UnitePunitions(), p, [] { DossierCreerPourPunition(); });
        }
    }
    ObjetDossier r = *o;
    // The whole record is written back with this one field reversed, so its label and category are
    // kept.
    r.OuvreDossier = o->OuvreDossier ? 0 : 1;
    SurEnregistrement(UniteObjetsDossier(), motif, [&] { return ObjetDossierModifier(r); });
    RemplirMotifs();
}

void TFicheParametreDossier::SupprimerMotifsChoisis() {
    if (!MotifsModifiables()) return;
    // The selection is split before anything is deleted: with five reasons chosen and two in use,
    // one message covers the two and one question covers the three others.
    std::vector<uint32_t> libres;
    bool refus = false;
    for (uint32_t m : ElementsSelectionnes(*ListeComportement, motifs_.size(), [this](size_t r) { return motifs_[r - 1]; })) {
        if (MotifDossierUtilise(m)) refus = true;
        else libres.push_back(m);
    }
    if (refus) Pdo::Information("EcnParametreDossierObjetDossierUtilise");
    if (!libres.empty() && Pdo::Question(TraduireCle("EcnParametreDossierConfirmationSuppression"))) {
        for (uint32_t m : libres) SupprimerMotifDossier(m);
        ListeComportement->ViderSelection();
    }
    // Done even after a refusal or a no, which brings the list and its counts back to what is
    // stored.
    RemplirMotifs();
}

// ---------------------------------------------------------------- natures

void TFicheParametreDossier::DeclarerNatures(bool punitions) {
    TVyxSortedStringList* l = ListeCommune;
    l->ViderSelection();
    l->SupprimerColonnes();
    const bool modifiable = NaturesModifiables();
    enum class Col { Libelle, Genre, SMS };
    const auto cellule = [this, punitions](Col col) -> TDessinColonne {
        return [this, punitions, col](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            vcl::TCanvas& c = liste->Canvas();
            const uint32_t n = NatureDeLigne(row - liste->FixedRows() + 1);
            // The message column is not greyed for built-in natures because it stays editable for
            // them: its handler, unlike those for label and kind, does not test NatureParDefaut.
            Pdo::PreparerCellule(c, r, etat & gdSelected, col != Col::SMS && Pdo::NatureParDefaut(punitions, n));
            if (n == 0) return;
            std::string t;
            if (col == Col::Libelle) {
                t = Pdo::LibelleNature(punitions, n);
            } else if (col == Col::Genre) {
                PunitionDonnerLibelleGenre(NaturePunitionGenreDe(n), false, t);
            } else if (punitions) {
                // This inner r is the nature record and hides the cell's rectangle only within
                // this statement; the drawing call below uses the rectangle again.
                if (const auto r = Pdo::LireNaturePunition(n)) t = Pdo::LibelleSMSType(r->SMSType);
            } else if (const auto r = Pdo::LireNatureSanction(n)) {
                t = Pdo::LibelleSMSType(r->SMSType);
            }
            DessinerTexteCellule(c, r, 2, 0, t, Pdo::kGauche);
        };
    };
    // Handles three cases: renaming a nature, creating a sanction nature at once, and holding a
    // new punishment name until its kind is chosen.
    const auto libelle = [this, punitions](TVyxCustomList* liste, int c, int row, TypeToucheDeValidation& touche, bool& continuer) {
        continuer = false;
        if (!NaturesModifiables()) return;
        const bool creation = liste->EtatSaisie & esCreation;
        const uint32_t n = creation ? 0 : NatureDeLigne(row - liste->FixedRows() + 1);
        if (!creation && (n == 0 || Pdo::NatureParDefaut(punitions, n))) return;
        // On the creation row the entry starts from a name still pending, if there is one. It is
        // cleared before the editor opens, so cancelling does not leave it behind.
        std::string texte = creation ? NatureEnCreation : Pdo::LibelleNature(punitions, n);
        NatureEnCreation.clear();
        if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, c, row, Pdo::kLongueurNature, true, true, nullptr, touche, texte)) return;
        texte = texte.substr(0, Pdo::kLongueurNature);
        if (texte.empty() || (!creation && texte == Pdo::LibelleNature(punitions, n))) return;
        if (creation && punitions) {
            // the kind comes next: the nature is created once it is chosen
            if (NaturesPunitionTrouverParNom(texte)) return Pdo::RefuserDoublon();
            NatureEnCreation = texte;
            // The only path that lets the entry go on: it leads to the kind column, second in the
            // entry order, whose handler creates the nature. The duplicate test just above spares
            // the user from choosing a kind for a name already taken.
            continuer = true;
            return;
        }
        bool ok;
        if (creation) {
            // Creation reaches this point for sanctions only, as punishments returned above. The
            // kind given is the one SurRequeteSuppression accepts for deletion.
            ok = NatureSanctionCreer(texte, kSanctionPropre);
        } else if (punitions) {
            NaturePunition r = *Pdo::LireNaturePunition(n);
            r.Nom.Affecter(texte);
            ok = SurEnregistrement(UniteNaturesPunition(), n, [&] { return NaturePunitionModifier(r); });
        } else {
            NatureSanction r = *Pdo::LireNatureSanction(n);
            r.Libelle.Affecter(texte);
            ok = SurEnregistrement(UniteNaturesSanction(), n, [&] { return NatureSanctionModifier(r); });
        }
        if (!ok) return Pdo::RefuserDoublon();
        RemplirNatures();
    };
    const auto sms = [this, punitions](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
        continuer = false;
        // A nature being created has no record to hold a message type. Built-in natures are
        // accepted here.
        if (!NaturesModifiables() || (liste->EtatSaisie & esCreation)) return;
        const uint32_t n = NatureDeLigne(row - liste->FixedRows() + 1);
        if (n == 0 || !SelectionnerSMSType(liste->Controle())) return;
        const auto choisi = Pdo::ElementChoisi();
        if (!choisi) return;
        if (punitions)
            SurEnregistrement(UniteNaturesPunition(), n, [&] { return NaturePunitionModifierSMSType(*choisi); });
        else
            SurEnregistrement(UniteNaturesSanction(), n, [&] { return NatureSanctionModifierSMSType(*choisi); });
        RemplirNatures();
    };
    // The creation cell receives the address of NatureEnCreation, so a name waiting for its kind
    // remains visible there while the kind is being chosen.
    l->AjouterColonne("0", punitions ? 155 : 200, Pdo::Titre(TraduireCle("EcnParametreDossierLibelle")), Pdo::Creation(true, &NatureEnCreation),
                      cellule(Col::Libelle), libelle, "");
    if (punitions) {
        l->AjouterColonne(
            "1", 55, Pdo::Titre(TraduireCle("EcnParametreDossierGenre")), Pdo::Creation(false, nullptr), cellule(Col::Genre),
            [this](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
                continuer = false;
                if (!NaturesModifiables()) return;
                const bool creation = liste->EtatSaisie & esCreation;
                const uint32_t n = creation ? 0 : NatureDeLigne(row - liste->FixedRows() + 1);
                // Copied and cleared before the dialog opens, so every way out of this handler
                // leaves no pending name for a later creation.
                const std::string enAttente = NatureEnCreation;
                NatureEnCreation.clear();
                // A creation needs a name from the label column, and an existing row must hold a
                // nature that is not built in.
                if (creation ? enAttente.empty() : (n == 0 || Pdo::NatureParDefaut(true, n))) return;
                const bool choisi = SelectionnerGenrePunition(liste->Controle());
                const std::vector<int> lignes = LignesChoisies();
                // Rows 1 to 5 of the dialog become kinds 0 to 4, so row 3 stores 2. Giving up
                // still refills the list, which redraws the creation row without the abandoned
                // name.
                if (!choisi || lignes.empty() || lignes[0] < 1 || lignes[0] > 5) return RemplirNatures();
                const uint8_t genre = uint8_t(lignes[0] - 1);
                if (creation) {
                    if (!NaturePunitionCreer(enAttente, genre)) Pdo::RefuserDoublon();
                } else {
                    SurEnregistrement(UniteNaturesPunition(), n, [&] { return NaturePunitionModifierGenre(genre); });
                }
                RemplirNatures();
            },
            "");
    }
    // no letter-template column before it: there are no letter templates to choose from yet
    l->AjouterColonne(punitions ? "3" : "2", punitions ? 77 : 70, Pdo::Titre(TraduireCle("EcnParametreDossierSMSType")), Pdo::Creation(false, nullptr),
                      cellule(Col::SMS), sms, "");
    // The label comes first and the kind second for punishments; the label handler depends on this
    // order when it lets the entry continue.
    l->DefinirOrdreSaisie(l->LireNumeroColonne("0"), 1);
    if (punitions) l->DefinirOrdreSaisie(l->LireNumeroColonne("1"), 2);
    Pdo::OptionsListe(l, modifiable);
}

void TFicheParametreDossier::RemplirNatures() {
    const bool punitions = ListePunitions();
    // Must precede the clearing of natures_, which is needed to turn the selected rows into record
    // numbers.
    const std::vector<uint32_t> choisis = ElementsSelectionnes(*ListeCommune, natures_.size(), [this](size_t r) { return natures_[r - 1]; });
    natures_.clear();
    TUniteTable& u = punitions ? UniteNaturesPunition() : UniteNaturesSanction();
    // Without a table the list is shown empty.
    if (u.Table()) natures_ = punitions ? NumerosDuParcours(u, NaturesPunitionParcourir) : NaturesSanctionNumeros();
    // Each label is read once and kept beside its number, so the sort does not reread records at
    // each comparison. Case is ignored, and natures with equal labels stay in the order in which
    // they were read.
    std::vector<std::pair<std::string, uint32_t>> tri;
    for (uint32_t n : natures_) tri.emplace_back(Pdo::LibelleNature(punitions, n), n);
    std::stable_sort(tri.begin(), tri.end(), [](const auto& a, const auto& b) { return win::CompareIgnoreCase1252(a.first, b.first) < 0; });
    natures_.clear();
    for (const auto& [libelle, n] : tri) natures_.push_back(n);
    ListeCommune->DefinirNombreLignes(int(natures_.size()), 2, 0);
    ListeCommune->ViderSelection();
    for (uint32_t n : choisis)
        if (const int r = LigneDeLaNature(n); r > 0) ListeCommune->SelectionnerLigne(r);
    CompterNatures();
    ListeCommune->Invalidate();
}

void TFicheParametreDossier::CompterNatures() {
    const bool punitions = ListePunitions();
    // The first figure is the number of rows listed, the second the number the table reports; the
    // texts go to the labels of the tab that holds the shared list.
    const std::string t = punitions ? Pdo::Compte("EcnParametreDossierListeDesPunitions", natures_.size(), NaturesPunitionNombre())
                                    : Pdo::Compte("EcnParametreDossierListeDesSanctions", natures_.size(), NaturesSanctionNombre());
    (punitions ? LabelPunitions : LabelSanctions)->setText(Pdo::Q(t));
    (punitions ? TitreSelectionPunitions : TitreSelectionSanctions)->setText(QString::number(ListeCommune->NombreLignesSelectionnees()));
}

// A nature in use or built in (for sanctions: of a fixed kind) stays, with its message; the others
// go after one confirmation.
void TFicheParametreDossier::SupprimerNaturesChoisies() {
    if (!NaturesModifiables()) return;
    const bool punitions = ListePunitions();
    TUniteTable& u = punitions ? UniteNaturesPunition() : UniteNaturesSanction();
    if (!u.Table()) return;
    std::vector<uint32_t> libres;
    bool refus = false;
    for (uint32_t n : ElementsSelectionnes(*ListeCommune, natures_.size(), [this](size_t r) { return natures_[r - 1]; })) {
        bool protegee = false;
        // The protection tests work on the current record, so they run inside SurEnregistrement.
        // If it fails, the number is passed over: it is neither reported as refused nor deleted.
        if (!SurEnregistrement(u, n, [&] {
                protegee = punitions ? NaturePunitionEstUtilisee() || NaturePunitionEstParDefaut(NaturePunitionCourante())
                                     : NatureSanctionEstProtegee();
            }))
            continue;
        if (protegee) refus = true;
        else libres.push_back(n);
    }
    // The refusal is announced before the question, so the confirmation concerns the remaining
    // natures only.
    if (refus) Pdo::Information(punitions ? "EcnParametreDossierNaturePunitionUtilisee" : "EcnParametreDossierNatureSanctionUtilisee");
    if (!libres.empty() && Pdo::Question(TraduireCle("EcnParametreDossierConfirmationSuppression"))) {
        for (uint32_t n : libres)
            SurEnregistrement(u, n, [punitions] {
                if (punitions) NaturePunitionSupprimer();
                else NatureSanctionSupprimer();
            });
        ListeCommune->ViderSelection();
    }
    RemplirNatures();
}

// ---------------------------------------------------------------- docking in the settings dialog

namespace {
namespace ParametresDossiersLocal {

// Only PanelDossier moves into the host; the form itself stays outside as its owner between
// dockings.
TEcranAncre<TFicheParametreDossier> ecran = [] {
    using F = TFicheParametreDossier;
    TEcranAncre<F> e(&FicheParametreDossier);
    e.SurPoser = [](F& f, QWidget* hote, int32_t onglet) {
        PoserDansHote(f.PanelDossier, hote);
        f.PanelDossier->show();
        // Selecting the tab also fills it, so the lists are read afresh at each docking.
        f.ChoisirOnglet(onglet);
    };
    e.SurRetirer = [](F& f) {
        // An entry in progress is ended before its panel is hidden.
        TerminerChampSaisieActif(false);
        f.PanelDossier->hide();
    };
    e.SurRendre = [](F& f) {
        // The panel returns to the form, since as a child of the host Qt would delete it together
        // with the host.
        f.PanelDossier->setParent(&f);
        // the entry windows offer the reasons and natures as they now are
        if (FicheSaisiePunition()) AppliquerModeFicheSaisiePunition(true);
        if (TFicheSaisieSanction* s = FicheSaisieSanction()) s->MontrerValeurs();
    };
    return e;
}();

} // namespace ParametresDossiersLocal
} // namespace

int32_t AfficherParametresDossier(QWidget* hote, int32_t onglet) {
    // Taken away first, so a call made while the panel is docked places it anew with the requested
    // host and tab.
    Pdo::ecran.Retirer();
    Pdo::ecran.Afficher(hote, onglet);
    return 0;
}

void MasquerParametresDossier() { Pdo::ecran.Retirer(); }

void ChoisirOngletDossier(int onglet) {
    if (FicheParametreDossier) FicheParametreDossier->ChoisirOnglet(onglet);
}

void FinaliserParametresDossiers() { Pdo::ecran.Abandonner(); }

} // namespace tvl
