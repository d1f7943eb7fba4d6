/*
 * Decides which pupil files are marked as extracted, by changing the Extrait mark stored in each
 * file. The mark is set from criteria (dates, category, reasons) chosen in a dialog, from the rows
 * selected in the files view, or for all files at once. These ways share one walk over the table,
 * which asks a rule for the new mark of each file. The dialog works on its own copy of the
 * criteria, and the copy becomes the remembered one once it is applied. After the marks are
 * written the view is refreshed, and the menu commands are registered at start-up.
 */
#include "schoollife/discipline/ExtractionDossiers.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"

namespace tvl {

namespace {

using namespace vcl;

// The reasons' (category, label) order, in which the criteria hold the reasons chosen.
constexpr uint32_t kIndexCategorieObjetsExtractionDossiers = 2;

// The result is a position in the sorted order, not a record number, so it holds only while the
// reasons and their order stay the same. 0 stands for no reason or no table.
uint32_t RangObjetExtractionDossiers(uint32_t objet) {
    TTableStockage* t = UniteObjetsDossier().Table();
    return t && objet ? StockagePositionDuRecord(t, objet, kIndexCategorieObjetsExtractionDossiers) : 0;
}

// The files of the view's selected file rows.
std::set<uint32_t> DossiersSelectionnesExtractionDossiers() {
    std::set<uint32_t> dossiers;
    TFicheAffichageInfosEleveDossier* f = FicheDossiersEleve();
    // With the view closed there is no selection, and the set comes back empty.
    if (!f) return dossiers;
    // Selected rows count from 1. Rows that are not file rows are passed over, and the set keeps a
    // file once.
    for (int i = 1; i <= f->ListeDossierEleve->NombreLignesSelectionnees(); ++i)
        if (const auto l = LigneDossierALaPosition(uint32_t(f->ListeDossierEleve->LigneSelectionnee(i))))
            if (l->EstDossier) dossiers.insert(l->NumeroDossier);
    return dossiers;
}

// To be called after the marks are written. The selection is made of row positions, which could
// point to other files once the list changes, so it is cleared before the refresh.
void ApresSelectionExtractionDossiers() {
    if (TFicheAffichageInfosEleveDossier* f = FicheDossiersEleve()) f->ListeDossierEleve->ViderSelection();
    DossierSelectionne = 0;
    ActualiserListeDossiers();
}

// The rule gets the file's number and record and returns the mark to store, or a negative value to
// leave the file as it is.
template <class Regle>
void PourChaqueDossierExtractionDossiers(Regle regle) {
    TTableStockage* t = UniteDossiers().Table();
    if (!t) return;
    // The walk moves the table's current record, so its position is saved first for the code that
    // was relying on it.
    TPositionSauvee garde(t);
    // The callback captures nothing, as it is passed as a plain function; the rule travels through
    // the untyped pointer instead. It lives on this function's stack, which is enough because it
    // is used during the walk alone.
    DossiersParcourir(
        [](void* p) {
            Regle& r = *static_cast<Regle*>(p);
            const Dossier& d = DossierCourant();
            const int valeur = r(StockageNumeroRecordCourant(UniteDossiers().Table()), d);
            // A file that already has the right mark is not written again.
            if (valeur >= 0 && d.Extrait != valeur) DossierModifierExtrait(uint8_t(valeur));
            return false;
        },
        &regle);
}

// DT_NOPREFIX keeps an ampersand in a reason's label visible instead of turning it into an
// underline.
constexpr uint32_t kFormatExtractionDossiers = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

QIcon IconeCategorieExtractionDossiers(uint8_t categorie) {
    QPixmap p(20, 12);
    const uint32_t c = CouleurCategorieDossier(categorie);
    // The colour holds red in its low byte and blue in the third, so 0x0000FF gives a red icon.
    // Passing the number straight to QColor would swap red and blue.
    p.fill(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
    return QIcon(p);
}

} // namespace

bool DossierSatisfaitCriteresExtraction(const CriteresExtraction& c, double date, uint8_t categorie, uint32_t objet) {
    // a file's time of day does not take it out of the last day
    const double jour = std::floor(date);
    if (jour < std::floor(c.Debut) || jour > std::floor(c.Fin) || categorie != c.Categorie) return false;
    // No reason ticked means that all reasons of the category pass. Otherwise the file's reason is
    // turned into its rank, since the criteria hold ranks.
    return c.MotifsChoisis.empty() || c.MotifsChoisis.count(RangObjetExtractionDossiers(objet)) > 0;
}

// Take an extracted file that does not meet the criteria: adding and removing both leave it
// extracted, while extracting sets it to 0. Adding and removing build on the present marks;
// extracting replaces them all.
void AppliquerExtractionDossiers(const CriteresExtraction& criteres, int mode) {
    PourChaqueDossierExtractionDossiers([&](uint32_t, const Dossier& d) {
        const bool satisfait = DossierSatisfaitCriteresExtraction(criteres, d.Date, d.Categorie, d.Objet);
        switch (mode) {
        case kExtractionAjouter: return satisfait ? 1 : -1;
        case kExtractionEnlever: return satisfait ? 0 : -1;
        case kExtractionExtraire: return satisfait ? 1 : 0;
        // An unknown mode changes no mark.
        default: return -1;
        }
    });
    // The criteria are remembered whatever the mode, and the dialog opens on them next time.
    CriteresExtractionDossiers = criteres;
}

void MarquerTousDossiersExtraits(uint8_t valeur) {
    PourChaqueDossierExtractionDossiers([valeur](uint32_t, const Dossier&) { return int(valeur); });
}

// The remembered criteria no longer describe what is extracted once everything is, so they are
// reset before the view is refreshed.
void ToutExtraireDossiers() {
    MarquerTousDossiersExtraits(1);
    ReinitialiserCriteresExtractionDossiers();
    ActualiserDossiersEleve();
}

void ExtraireSelectionDossiers() {
    // The selection is read before the walk because the last step clears it.
    const std::set<uint32_t> choisis = DossiersSelectionnesExtractionDossiers();
    // The files outside the selection lose their mark, so the selection replaces the former
    // extraction.
    PourChaqueDossierExtractionDossiers([&](uint32_t numero, const Dossier&) { return choisis.count(numero) ? 1 : 0; });
    ApresSelectionExtractionDossiers();
}

void EnleverSelectionDossiers() {
    const std::set<uint32_t> choisis = DossiersSelectionnesExtractionDossiers();
    // Here the other files give -1 and keep the mark they had, so repeated removals add up.
    PourChaqueDossierExtractionDossiers([&](uint32_t numero, const Dossier&) { return choisis.count(numero) ? 0 : -1; });
    ApresSelectionExtractionDossiers();
}

// ---------------------------------------------------------------- the dialog

TFicheExtractionDossier::TFicheExtractionDossier(QWidget* owner) : TForm(owner) {
    // The fields are built first, then filled from the criteria; the reasons are loaded last.
    setObjectName("FicheExtractionDossier");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetCaption(TraduireCle("EcnExtractionDossierTitre"));
    resize(300, 330);
    const auto libelle = [this](const char* nom, const char* texte, int x, int y) {
        vcl::Child<QLabel>(this, nom).Text(AnsiToQString(TraduireCle(texte)))->setGeometry(x, y, 80, 20);
    };
    libelle("LabelDebut", "EcnExtractionDossierEntreLe", 8, 10);
    libelle("LabelFin", "EcnExtractionDossierEtLe", 8, 36);
    libelle("LabelCategorie", "EcnExtractionDossierCategories", 8, 62);
    libelle("LabelMotifs", "EcnExtractionDossierMotifs", 8, 90);
    DTDebut = vcl::Child<TDateTimePicker>(this, "DTDebut");
    DTDebut->setGeometry(90, 8, 120, 22);
    DTFin = vcl::Child<TDateTimePicker>(this, "DTFin");
    DTFin->setGeometry(90, 34, 120, 22);
    ComboCategorie = vcl::Child<QComboBox>(this, "ComboCategorie");
    ComboCategorie->setGeometry(90, 60, 200, 22);
    ListeMotifs = vcl::Child<TVyxSortedStringList>(this, "ListeMotifs");
    ListeMotifs->SetBounds(8, 108, 284, 180);
    ListeMotifs->SetNombreTris(0);
    PanelBoutons = vcl::Child<TVyxPanel>(this, "PanelBoutons");
    PanelBoutons->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutons->SetBounds(0, 294, 300, 36);
    ButtonAnnuler = new TBoutonDialogue(PanelBoutons, true);
    ButtonAnnuler->setObjectName("ButtonAnnuler");
    ButtonAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    ButtonAjouter = new TBoutonDialogue(PanelBoutons, false);
    ButtonAjouter->setObjectName("ButtonAjouter");
    ButtonAjouter->SetCaption(TraduireCle("EcnExtractionDossierAjouter"));
    ButtonEnlever = new TBoutonDialogue(PanelBoutons, false);
    ButtonEnlever->setObjectName("ButtonEnlever");
    ButtonEnlever->SetCaption(TraduireCle("EcnExtractionDossierEnlever"));
    ButtonExtraire = new TBoutonDialogue(PanelBoutons, false);
    ButtonExtraire->setObjectName("ButtonExtraire");
    ButtonExtraire->SetCaption(TraduireCle("EcnExtractionDossierExtraire"));
    // Four buttons of 68 with a step of 72 start at 6, 78, 150 and 222 and end at 290, inside the
    // panel's 300.
    int x = 6;
    for (TButton* b : {ButtonAnnuler, ButtonAjouter, ButtonEnlever, ButtonExtraire}) {
        b->setGeometry(x, 6, 68, 24);
        // A click on a button does not take the focus away from the field being edited.
        b->setFocusPolicy(Qt::NoFocus);
        x += 72;
    }
    // Cancelling has nothing to undo, as the fields change the dialog's copy of the criteria
    // alone.
    ButtonAnnuler->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    ButtonAjouter->OnClick = [this](TObject*) { AppliquerExtractionDossier(kExtractionAjouter); };
    ButtonEnlever->OnClick = [this](TObject*) { AppliquerExtractionDossier(kExtractionEnlever); };
    ButtonExtraire->OnClick = [this](TObject*) { AppliquerExtractionDossier(kExtractionExtraire); };

    // the remembered criteria, the school year when there are none
    CriteresEnCours = CriteresExtractionDossiers;
    const CalendrierBase calendrier = LireCalendrier();
    const double premier = std::floor(calendrier.PremierJour), dernier = std::floor(calendrier.DernierJour);
    // A start of 0 or less means that no period is remembered; both bounds are then replaced
    // together.
    if (CriteresEnCours.Debut <= 0) {
        CriteresEnCours.Debut = premier;
        CriteresEnCours.Fin = dernier;
    }
    for (TDateTimePicker* p : {DTDebut, DTFin}) {
        p->SetMinDate(premier);
        p->SetMaxDate(dernier);
    }
    DTDebut->SetDate(CriteresEnCours.Debut);
    DTFin->SetDate(CriteresEnCours.Fin);
    // Connected after the first dates are set, so that filling the fields does not write back into
    // the criteria.
    QObject::connect(DTDebut, &QDateEdit::dateChanged, this, [this] { CriteresEnCours.Debut = DTDebut->Date(); });
    QObject::connect(DTFin, &QDateEdit::dateChanged, this, [this] { CriteresEnCours.Fin = DTFin->Date(); });

    // The items are added in category order, so the combo's index is the category number itself;
    // sorting them would break the reading of the choice.
    for (uint8_t c = 0; c < 4; ++c) {
        std::string nom;
        TexteCategorieObjetDossier(c, nom);
        ComboCategorie->addItem(IconeCategorieExtractionDossiers(c), AnsiToQString(nom));
    }
    QFont gras = ComboCategorie->font();
    gras.setBold(true);
    ComboCategorie->setFont(gras);
    ComboCategorie->setCurrentIndex(CriteresEnCours.Categorie < 4 ? CriteresEnCours.Categorie : 0);
    // `activated` is sent for a choice by the user, not for the index set by code above, so
    // opening the dialog does not clear the remembered reasons.
    QObject::connect(ComboCategorie, &QComboBox::activated, this, [this](int) { ComboCategorieChange(); });

    auto* l = ListeMotifs;
    l->Liste->SetFixedRows(1);
    l->Liste->SetFixedCols(0);
    l->Liste->SetVyxOptions(AvecModification);
    l->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        const int ligne = c.Y - ListeMotifs->Liste->FixedRows() + 1;
        return ligne >= 1 && size_t(ligne) <= Motifs.size();
    };
    // Moving on needs the same test as reaching the first row, since a row is found by its number
    // and not by stepping through the table.
    l->SurAvancer = l->SurAccederAuPremier;
    // Rows are drawn from the Motifs vector, so there is no table position to save or restore
    // around the drawing.
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    const auto titre = [](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        TCanvas& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        // The tick is static: it is drawn once and reused at each painting.
        static const QImage coche = DessinerImageCoche(QColor(0, 0, 0), 12);
        c.Draw(r.Left + (r.Width() - coche.width()) / 2, r.Top + (r.Height() - coche.height()) / 2, coche);
    };
    l->AjouterColonne(
        "1", 30, titre, nullptr,
        [this](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
            TCanvas& c = liste->Canvas();
            c.Brush.Color = clWhite;
            c.FillRect(r);
            const int ligne = row - liste->FixedRows() + 1;
            if (ligne < 1 || size_t(ligne) > Motifs.size()) return;
            // The tick comes straight from the criteria at each painting, so a repaint is enough
            // to show a change.
            if (CriteresEnCours.MotifsChoisis.count(RangObjetExtractionDossiers(Motifs[size_t(ligne) - 1]))) {
                static const QImage coche = DessinerImageCoche(QColor(0, 0, 0), 12);
                c.Draw(r.Left + (r.Width() - coche.width()) / 2, r.Top + (r.Height() - coche.height()) / 2, coche);
            }
        },
        TEditionColonne(), "");
    l->AjouterColonne(
        "2", 220,
        [](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            TCanvas& c = liste->Canvas();
            c.Brush.Color = liste->FixedColor();
            c.FillRect(r);
            c.Font.SetStyle(fsBold);
            DessinerTexteCentreMultiligne(c, r, TraduireCle("EcnExtractionDossierMotif"), liste->isEnabled());
        },
        nullptr,
        [this](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
            TCanvas& c = liste->Canvas();
            c.Brush.Color = clWhite;
            // The title cell sets the same canvas to bold, so the style is put back to normal
            // before a label is drawn.
            c.Font.SetStyle(0);
            c.Font.SetColor(clBlack);
            c.FillRect(r);
            const int ligne = row - liste->FixedRows() + 1;
            if (ligne < 1 || size_t(ligne) > Motifs.size()) return;
            if (const auto o = LireEnregistrement<ObjetDossier>(Motifs[size_t(ligne) - 1]))
                DessinerTexteCellule(c, r, 3, 0, o->Libelle.Texte(), kFormatExtractionDossiers);
        },
        TEditionColonne(), "");
    l->Liste->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
        auto* liste = ListeMotifs->Liste;
        TInfosDessin infos;
        liste->CalculerInfosDessin(infos);
        const TListCoord c = liste->CalculerCelluleDuPoint(x, y, infos);
        // Only the tick column, 30 wide, reacts, and not the title row. A click below the last
        // reason is stopped by the range test in BasculerMotif.
        if (x >= 1 && x <= 29 && c.Y >= liste->FixedRows()) BasculerMotif(c.Y - liste->FixedRows() + 1);
        ListeMotifs->Invalidate();
    };
    // Comes last because it needs the category settled and the list's columns and handlers in
    // place.
    RemplirMotifs();
}

TFicheExtractionDossier::~TFicheExtractionDossier() = default;

// Motifs gives the record number for each line of the list, so the vector and the line count have
// to change together.
void TFicheExtractionDossier::RemplirMotifs() {
    Motifs.clear();
    TTableStockage* t = UniteObjetsDossier().Table();
    if (t) {
        TPositionSauvee garde(t);
        // Reasons are counted and reached by their place within the category, from 1. One that
        // cannot be reached is left out, which is why the list is sized on the vector and not on
        // this count.
        const uint32_t n = ObjetsDossierCompter(CriteresEnCours.Categorie);
        for (uint32_t i = 1; i <= n; ++i)
            if (ObjetsDossierAllerAuNieme(i, CriteresEnCours.Categorie)) Motifs.push_back(StockageNumeroRecordCourant(t));
    }
    ListeMotifs->DefinirNombreLignes(int(Motifs.size()), 2, 0);
    ListeMotifs->Invalidate();
}

void TFicheExtractionDossier::ComboCategorieChange() {
    // The combo's index is -1 when nothing is chosen; without the bound the cast would turn it
    // into 255.
    CriteresEnCours.Categorie = uint8_t(std::max(0, ComboCategorie->currentIndex()));
    // The ticked ranks belong to reasons of the former category. Kept, they would match none of
    // the new one's files and the extraction would come out empty.
    CriteresEnCours.MotifsChoisis.clear();
    RemplirMotifs();
}

void TFicheExtractionDossier::BasculerMotif(int ligne) {
    if (ligne < 1 || size_t(ligne) > Motifs.size()) return;
    const uint32_t rang = RangObjetExtractionDossiers(Motifs[size_t(ligne) - 1]);
    // `erase` returns how many entries went: 0 means that the reason was not ticked, so it is
    // added. One call thus covers both directions.
    if (!CriteresEnCours.MotifsChoisis.erase(rang)) CriteresEnCours.MotifsChoisis.insert(rang);
}

void TFicheExtractionDossier::AppliquerExtractionDossier(int mode) {
    // The fields are read again here, so what is applied is what the dialog shows, whether or not
    // a change signal came through.
    CriteresEnCours.Categorie = uint8_t(std::max(0, ComboCategorie->currentIndex()));
    CriteresEnCours.Debut = DTDebut->Date();
    CriteresEnCours.Fin = DTFin->Date();
    AppliquerExtractionDossiers(CriteresEnCours, mode);
    // The marks must be written before the view is refreshed, and the dialog closes after that.
    ActualiserDossiersEleve();
    SetModalResult(mrOk);
}

void OuvrirExtractionDossiers() {
    TFicheExtractionDossier f;
    f.SetModalResult(mrNone);
    f.PlaceOnShow();
    f.ShowModal();
    // Lets pending events, such as the repainting of what the dialog covered, run before the
    // command returns.
    QApplication::processEvents();
}

void InitialiserExtractionDossiers() {
    struct Commande {
        const char* Id;
        int32_t Ordre;
        void (*Executer)();
    };
    // The table gives each command its place in the submenu, from 1 to 4, and the function it
    // runs.
    for (const Commande& m : {Commande{"CmdToutExtraireDossiers", 1, ToutExtraireDossiers},
                              Commande{"CmdDefinirExtractionDossiers", 2, OuvrirExtractionDossiers},
                              Commande{"CmdExtraireSelectionDossiers", 3, ExtraireSelectionDossiers},
                              Commande{"CmdEnleverSelectionDossiers", 4, EnleverSelectionDossiers}}) {
        TCommandeCoquille c;
        c.Id = m.Id;
        c.Libelle = m.Id;
        c.Menu = "MenuEdition/MenuExtractionDossiers";
        c.Ordre = 25;
        // The four commands share the same Ordre, so the tag is what carries their own rank.
        c.Tag = m.Ordre;
        // The pointer is copied out because `m` refers to an entry of a temporary list, gone long
        // before the command is run.
        const auto executer = m.Executer;
        c.Executer = [executer](int32_t) { executer(); };
        // Evaluated each time the shell asks, so the commands follow the files view as it is shown
        // or hidden.
        c.Active = [] { return DossiersEleveAffiche(); };
        RegistreCoquille().AjouterCommande(std::move(c));
    }
}

// Drops the remembered criteria so that they do not outlive the module's use; the marks stored in
// the files are not touched.
void FinaliserExtractionDossiers() { ReinitialiserCriteresExtractionDossiers(); }

} // namespace tvl
