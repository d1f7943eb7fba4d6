// The exemption recap: every exemption of the pupils of the chosen classes or groups that meets the
// school-life date range, its hours counted inside the range.
#include <algorithm>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/exemption/EcransDispense.h"
#include "schoollife/exemption/ImpListeDispense.h"
#include "schoollife/exemption/LignesDispense.h"
#include "schoollife/exemption/SaisieDispense.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "dialogs/EtatVieScolaire.h"

namespace tvl {

using namespace vcl;

namespace {

// RGB(153, 102, 255) as a stored colour (blue in the high byte).
constexpr uint32_t kCouleurTitreRecap = 0x00FF6699;

// This state lives outside the form so that the class or group choice survives the form's
// destruction. ecranRecap holds the address of Affiche, so the object must stay in place for the
// whole run.
struct EtatRecapDispense {
    bool Affiche = false;
    int ChoixGroupeClasse = 0;  // 0 classes, 1 groups; kept until the program ends
};
EtatRecapDispense etatRecap;


} // namespace

// Initialisation stays true until the last line. The combo handlers called on the way therefore
// apply the stored choice without declaring columns or refreshing, and the columns are declared
// once, after the list has been connected.
TFicheListeRecapDispense::TFicheListeRecapDispense(QWidget* owner) : TForm(owner) {
    setObjectName("FicheListeRecapDispense");
    SetBorderStyle(TFormBorderStyle::bsNone);
    Initialisation = true;
    PanelListeEtDispense = PanneauDispense(this, "PanelListeEtDispense", TAlign::alClient);
    PanelBoutonsEtClasses = PanneauDispense(PanelListeEtDispense, "PanelBoutonsEtClasses", TAlign::alTop);
    PanelBoutonsEtClasses->SetHeight(30);
    PanelBoutonsEtClasses->SetColor(TColor(kCouleurTitreRecap));
    PanelBoutonsEtClasses->Font().SetStyle(fsBold);
    PanelBoutonsEtClasses->Font().SetColor(clWhite);
    PanelBoutonsEtClasses->SetAlignment(TAlignment::taLeftJustify);
    PanelBoutons = PanneauDispense(PanelBoutonsEtClasses, "PanelBoutons", TAlign::alRight);
    PanelBoutons->SetWidth(68);
    PanelBoutons->SetColor(TColor(kCouleurTitreRecap));
    PanelDates = PanneauDispense(PanelBoutonsEtClasses, "PanelDates", TAlign::alRight);
    PanelDates->SetWidth(496);
    PanelDates->SetColor(TColor(kCouleurTitreRecap));
    PanelDomaine = PanneauDispense(PanelListeEtDispense, "PanelDomaine", TAlign::alTop);
    PanelDomaine->SetHeight(30);
    CBChoixGroupeClasse = vcl::Child<QComboBox>(PanelDomaine, "CBChoixGroupeClasse");
    CBChoixGroupeClasse->setGeometry(5, 4, 145, 22);
    ComboClasses = vcl::Child<QComboBox>(PanelDomaine, "ComboClasses");
    ComboClasses->setGeometry(155, 4, 145, 22);
    PanelFondListe = PanneauDispense(PanelListeEtDispense, "PanelFondListe", TAlign::alClient);
    PanelFondListe->Font().SetStyle(fsBold);
    PanelFondListe->Font().SetColor(clRed);
    // The list is not aligned to its panel but sized by hand to its content, so it has to be
    // placed again when the panel changes size.
    PanelFondListe->OnPostResize = [this](TObject*) { Disposer(); };
    ListeRecapDispense = vcl::Child<TVyxSortedStringList>(PanelFondListe, "ListeRecapDispense");
    // A single sort level is enough: the rest of the form reads and sets sort column 1 alone.
    ListeRecapDispense->SetNombreTris(1);

    ClassesInitialiserSelectionCourante(ClasseMemoriseeComboBox);
    std::vector<uint32_t> groupes;
    GroupesInitialiserSelectionCourante(groupes, GroupeMemorise);
    // Without any course the list gives way to a message on the panel behind it. Actualiser and
    // Remplir test the same count, so a later refresh does not bring the list back while there is
    // still none.
    if (CompterCours() == 0) {
        ListeRecapDispense->Hide();
        PanelFondListe->SetCaption(TraduireCle("EcnAffListeDispensePasDeCours"));
    }
    // The order of the two entries fixes the meaning of the index stored in ChoixGroupeClasse:
    // classes must come first, groups second.
    CBChoixGroupeClasse->addItem(AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveClasses")));
    CBChoixGroupeClasse->addItem(AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveGroupes")));
    CBChoixGroupeClasse->setCurrentIndex(std::clamp(etatRecap.ChoixGroupeClasse, 0, 1));
    // Called by hand because QComboBox::activated is sent for a user's choice and not for
    // setCurrentIndex; without it the second combo would stay unfilled.
    CBChoixGroupeClasseChange();
    QObject::connect(CBChoixGroupeClasse, &QComboBox::activated, this, [this] { CBChoixGroupeClasseChange(); });
    QObject::connect(ComboClasses, &QComboBox::activated, this, [this] { ComboClassesChange(); });

    auto* l = ListeRecapDispense;
    BrancherListeDispense(l, true, ActualiserRecapDispense);
    DeclarerColonnes();
    Initialisation = false;
}

// The combo's choice is not read here but the selection it was applied to, so
// AppliquerComboClassesOuGroupes has to run first. The order returned matters: an exemption
// reached through two groups keeps the row made for the first.
std::vector<uint32_t> TFicheListeRecapDispense::RessourcesChoisies() const {
    if (etatRecap.ChoixGroupeClasse == 1) return SelectionRessources[kVueRessourceGroupes].OrdreSelection();
    std::vector<uint32_t> classes;
    const LongSet& filtre = FiltreClassesGrilleAbsRet();
    for (uint32_t i = 0; i < filtre.Nombre; ++i) classes.push_back(filtre.Valeurs[i]);
    return classes;
}

void TFicheListeRecapDispense::CBChoixGroupeClasseChange() {
    ListeRecapDispense->ViderSelection();
    // An empty combo answers -1, which counts as classes. The choice is stored before the second
    // combo is filled, since both that filling and ComboClassesChange work from it.
    etatRecap.ChoixGroupeClasse = std::max(0, CBChoixGroupeClasse->currentIndex());
    RemplirComboClassesOuGroupes(etatRecap.ChoixGroupeClasse, ComboClasses);
    ComboClassesChange();
}

void TFicheListeRecapDispense::ComboClassesChange() {
    ListeRecapDispense->ViderSelection();
    // Applied before the refresh below, which gets its classes or groups from the selection this
    // call sets. During construction the method stops after this step.
    AppliquerComboClassesOuGroupes(etatRecap.ChoixGroupeClasse, std::max(0, ComboClasses->currentIndex()));
    if (!Initialisation) {
        DeclarerColonnes();
        ActualiserRecapDispense();
    }
}

void TFicheListeRecapDispense::DeclarerColonnes() {
    auto* l = ListeRecapDispense;
    l->ViderSelection();
    // the class column and several rows at once only while every class (or group) is listed
    const bool toutes = ComboClasses->currentIndex() <= 0;
    DeclarerListeDispense(l, toutes, ActualiserRecapDispense);
    // The class column is hidden rather than left undeclared, so the six columns keep their
    // creation numbers and the sort names stay valid.
    l->AfficherColonneNommee(NomColonneDispense(kColonneDispenseClasse), toutes);
    // Pupil order is a default for a list without a sort column; one already chosen survives a new
    // declaration.
    if (l->LireColonneTri(1).empty()) l->DefinirColonneTri(1, NomColonneDispense(kColonneDispenseEleve));
}

// The order of the steps counts: the rows are built, then sorted by the list's own column, and the
// list learns their number last. The selection goes first because selected lines are display
// positions, which would point at other exemptions after the rebuild.
void TFicheListeRecapDispense::Remplir() {
    auto* l = ListeRecapDispense;
    l->ViderSelection();
    LignesDispenseConstruireRecap(etatRecap.ChoixGroupeClasse == 1, RessourcesChoisies(), VieScolaire.DateDebut, VieScolaire.DateFin);
    // An empty or unknown column name gives 0, which leaves the rows in the subject order they
    // were built in.
    LignesDispenseTrier(ColonneDispenseDeNom(l->LireColonneTri(1)));
    l->DefinirNombreLignes(int(LignesDispenseNombre()), 0, 0);
    if (CompterCours() != 0) l->Show();
    Disposer();
    l->Invalidate();
}

void TFicheListeRecapDispense::Actualiser() {
    if (CompterCours() == 0) return;
    // the chooser follows a range another school-life screen changed
    // (it answers with the range it allows, which comes back here once)
    static bool enSuivi = false;
    const PeriodeDates periode{VieScolaire.DateDebut, VieScolaire.DateFin};
    // Showing the range in the chooser can call its handler, which refreshes the recap and enters
    // this method again. enSuivi makes that inner call skip the chooser and go straight to
    // filling, which ends the loop.
    if (!enSuivi && PanelPeriodeAbsenceAncre && FichePeriodeAbsence && FichePeriodeAbsence->PeriodePickers() != periode) {
        enSuivi = true;
        ActualiserPanelPeriodeAbsence(periode);
        enSuivi = false;
    }
    // Filling reads the school-life range afresh, so it uses the range the chooser may just have
    // changed and not the copy taken above.
    Remplir();
    // Set after Remplir because the number in brackets is the count of the rows just built.
    PanelBoutonsEtClasses->SetCaption("  " + TraduireCle("EcnAffListeRecapDispenseRecapDesDispenses") + "  (" +
                                      std::to_string(LignesDispenseNombre()) + ")");
}

// The list takes the height of its rows plus one, a margin and its header, up to the panel less
// 10. With 10 rows of height 17 and a header of 20 this is 11 times 18 plus 57, or 255, if the
// panel is at least 265 high.
void TFicheListeRecapDispense::Disposer() {
    auto* l = ListeRecapDispense;
    const int lignes = l->Liste->RowCount();
    const int entete = l->Entete() ? l->Entete()->Height() : 0;
    const int hauteur = std::min(PanelFondListe->Height() - 10, (lignes + 1) * (l->Liste->DefaultRowHeight() + 1) + 5 + 32 + entete);
    const int largeur = std::min(l->CalculerLargeurTotale() + 20, PanelFondListe->Width() - 10);
    // A panel narrower or lower than 10 pixels would give a negative size, which is brought to 0.
    l->SetBounds(1, 0, std::max(0, largeur), std::max(0, hauteur));
}

namespace {

TFicheListeRecapDispense* ficheRecap = nullptr;

// The lambda runs once to fill the hooks. They capture nothing and receive the form as an
// argument, so they hold no pointer to a form that may be destroyed and made again.
TEcranAncre<TFicheListeRecapDispense> ecranRecap = [] {
    using F = TFicheListeRecapDispense;
    TEcranAncre<F> e(&ficheRecap, &etatRecap.Affiche);
    e.Panneaux = {&F::PanelListeEtDispense};
    e.SuivreTailleHote = true;
    e.SurCreer = [](F&, QWidget*, int32_t) { DefinirModeCourantDispenses(kModeRecapDispenses); };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        // Set here as well as on creation: SurRendre can put the mode back to 0, and
        // ActualiserRecapDispense does nothing while the mode is not the recap's.
        DefinirModeCourantDispenses(kModeRecapDispenses);
        f.PanelListeEtDispense->SetAlign(TAlign::alClient);
        AfficherPanelPeriodeAbsence(f.PanelDates, PeriodeDates{VieScolaire.DateDebut, VieScolaire.DateFin}, clWhite,
                                    [](TFichePeriodeAbsence*, const PeriodeDates& p) {
                                        // The chosen range is stored as the shared school-life
                                        // range before the refresh, because Remplir takes its
                                        // dates from there and not from the chooser.
                                        DefinirPeriodeVieScolaire(p.Debut, p.Fin);
                                        ActualiserRecapDispense();
                                    });
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.PanelListeEtDispense->Show();
        // The buttons panel is borrowed and moved into this form. Qt hides a widget when its
        // parent changes, hence the explicit show.
        if (QWidget* boutons = PanneauBoutonsDispenses()) {
            boutons->setParent(f.PanelBoutons);
            boutons->move(0, 0);
            boutons->show();
        }
        ActualiserRecapDispense();
    };
    e.SurRetirer = [](F& f) {
        f.PanelListeEtDispense->Hide();
        DeselectionnerVueRessource();
    };
    e.SurDetacher = [](F&) { RetirerPanelPeriodeAbsence(); };
    e.SurRendre = [](F&) {
        // The borrowed buttons leave the form here: a Qt parent deletes its children, so they must
        // be out before the form goes. The shared rows are then dropped, as no list shows them any
        // more.
        RendrePanneauBoutonsDispenses();
        LignesDispenseLiberer();
        // The mode is cleared only if it is still the recap's, so a mode set meanwhile by another
        // screen is left alone.
        if (ModeCourantDispenses() == kModeRecapDispenses) DefinirModeCourantDispenses(0);
    };
    e.SurRedimensionner = [](F& f, QWidget*) {
        LignesDispenseAjusterTaille(f.ListeRecapDispense);
        f.Disposer();
    };
    e.SurActualiser = [](F& f, int32_t) { f.Actualiser(); };
    return e;
}();

} // namespace

TFicheListeRecapDispense* FicheListeRecapDispense() { return ecranRecap.FicheAffichee(); }

void AfficherRecapDispense(QWidget* hote) {
    // Either test is enough to leave: showing the recap a second time does nothing.
    if (ecranRecap.Affichee() || ModeCourantDispenses() == kModeRecapDispenses) return;
    ecranRecap.Afficher(hote);
}
void RetirerRecapDispense() {
    if (ModeCourantDispenses() != kModeRecapDispenses) return;
    ecranRecap.Retirer();
}
void ActualiserRecapDispense() {
    // Refreshes asked for while another mode is current are dropped. Beyond saving work, this
    // protects the row set, which a different list may have filled.
    if (ModeCourantDispenses() != kModeRecapDispenses) return;
    ecranRecap.Actualiser();
}

namespace {

// The edit menu's select-all and delete-the-selection, answered while the recap is docked.
void RecapDispenseToutSelectionner() {
    TFicheListeRecapDispense* f = FicheListeRecapDispense();
    if (!f) return;
    TVyxSortedStringList* l = f->ListeRecapDispense;
    l->ViderSelection();
    // Lines are selected by display position, from 1, matching LigneDispenseALaPosition.
    // SurSelection is then called once for the whole selection, if a handler is set.
    for (uint32_t i = 1; i <= LignesDispenseNombre(); ++i) l->SelectionnerLigne(int(i));
    l->Invalidate();
    if (l->SurSelection) l->SurSelection(l);
}

void RecapDispenseSupprimerSelection() {
    // The rows are rebuilt only when the deletion answers true; otherwise the list and its
    // selection stay as they are.
    if (TFicheListeRecapDispense* f = FicheListeRecapDispense(); f && SupprimerDispensesSelectionnees(f->ListeRecapDispense))
        ActualiserRecapDispense();
}

// Each responder pairs a test of availability with an action. Select-all needs the recap shown
// with at least one row; deletion needs a selected row and the right to enter exemptions.
void InscrireCommandesRecapDispense() {
    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterRepondeur("CmdToutSelectionner", {"RecapDispense", [] { return FicheListeRecapDispense() && LignesDispenseNombre() > 0; },
                                               [](int32_t) { RecapDispenseToutSelectionner(); }});
    r.AjouterRepondeur("CmdSupprimerSelection",
                       {"RecapDispense",
                        [] {
                            const TFicheListeRecapDispense* f = FicheListeRecapDispense();
                            return f && f->ListeRecapDispense->NombreLignesSelectionnees() > 0 && SaisieDispensesAutorisee();
                        },
                        [](int32_t) { RecapDispenseSupprimerSelection(); }});
}

} // namespace

// Gathers what the printing form needs from the screen as it stands. Without a displayed recap it
// returns the default source, with no selection and no name.
SourceImpListeDispense SourceRecapDispense() {
    SourceImpListeDispense s;
    TFicheListeRecapDispense* f = FicheListeRecapDispense();
    if (!f) return s;
    s.Groupes = f->CBChoixGroupeClasse->currentIndex() == 1;
    s.Toutes = f->ComboClasses->currentIndex() <= 0;
    if (!s.Toutes) s.Nom = QStringToAnsi(f->ComboClasses->currentText());
    TVyxSortedStringList* l = f->ListeRecapDispense;
    // The selection is carried as display positions, not exemption records, so it holds for the
    // present order only. Lines outside 1 to the row count, such as the creation row, are left
    // out.
    for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i)
        if (const int r = l->LigneSelectionnee(i); r >= 1 && uint32_t(r) <= LignesDispenseNombre()) s.Selection.push_back(uint32_t(r));
    if (PanelPeriodeAbsenceAncre && FichePeriodeAbsence) FichePeriodeAbsence->RecupererLibellePeriode(s.Periode);
    return s;
}

void InscrireImpressionRecapDispense() {
    RegistreCoquille().AjouterRepondeurImpression("ImpListeDispense", [](bool requeteSeule) {
        if (ModeCourantDispenses() != kModeRecapDispenses || !PageDispensesAffichee() || !FicheListeRecapDispense()) return false;
        // With requeteSeule the caller only asks whether printing is possible, so the answer comes
        // before any form is opened.
        if (requeteSeule) return true;
        return OuvrirFicheImpression<TFicheImpListeDispense>(SourceRecapDispense());
    });
}

void InitialiserRecapDispense() {
    etatRecap = {};
    InscrireCommandesRecapDispense();
    TVueCoquille m;
    m.Couleur = 0x0000FFFF;
    m.Activer = [](QWidget* hote, int32_t) { AfficherRecapDispense(hote); };
    m.Desactiver = RetirerRecapDispense;
    m.Actualiser = [](int32_t) { ActualiserRecapDispense(); };
    // Resizing goes through ecranRecap, whose hook first sets the font and column widths for the
    // window's width class and then places the list, since the list's bounds depend on them.
    m.Redimensionner = [] { ecranRecap.Redimensionner(); };
    InscrireModeDispenses(kModeRecapDispenses, std::move(m));
}

void FinaliserRecapDispense() {
    // The screen is finalised before the state is reset, because it still works with the address
    // of etatRecap.Affiche.
    ecranRecap.Finaliser();
    etatRecap = {};
}

} // namespace tvl
