/*
 * Shows the follow-up actions of the pupils chosen in the selection panel, builds the titles and
 * contacts that go with them, and gathers the same choices for printing. The form handles its
 * combos and its list, while ecranParEleve holds the hooks that create, dock, show, refresh and
 * withdraw it. The class, kind or period is applied first, then the pupil panel is rebuilt and the
 * rows are built from the pupils it leaves current. The two flags in etatParEleve keep a panel
 * rebuild or a period change from starting a second refresh inside the first. The free functions
 * at the end are the entry points registered with the view switcher, and they check the current
 * view before acting.
 */
#include "schoollife/followup/ListeSuivisParEleve.h"

#include <QComboBox>
#include <QGroupBox>
#include <array>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnResponsablesEleve.h"
#include "platform/windows/CodePages.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/followup/CellulesSuivis.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "schoollife/followup/ImpSuivisParEleve.h"
#include "schoollife/followup/LignesSuivis.h"
#include "schoollife/followup/ListeSuivisNonRegles.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr uint8_t kAucunParEleve = kGroupeTitreSuivisAucun, kEnvoiParEleve = kGroupeTitreSuivisEnvoi,
                  kReponseParEleve = kGroupeTitreSuivisReponse;
// Both DeclarerColonnesVueSuivis and AppliquerTailleVueSuivis take this table, so a column is
// declared and sized from the same entry. Adding or removing a column means changing the 11 as
// well: too many entries do not compile, while too few leave zeroed columns at the end.
const std::array<ColonneVueSuivis, 11> kColonnesParEleve = {{
        {"ColDate", nullptr, "EcnAffListeSuivisParEleveDate", kEnvoiParEleve, false, {62, 62, 70, 70, 80, 90}},
        {"ColAction", nullptr, "EcnAffListeSuivisParEleveMode", kEnvoiParEleve, true, {60, 60, 45, 45, 55, 65}},
        {"ColLettre", nullptr, "EcnAffListeSuivisParEleveLettre", kEnvoiParEleve, true, {60, 70, 80, 80, 90, 100}},
        {"ColAgent", nullptr, "EcnAffListeSuivisParEleveRespAdm", kEnvoiParEleve, false, {60, 80, 82, 82, 130, 180}},
        {"ColInterlocuteur", "EcnAffListeSuivisParEleveHintRespEleve", "EcnAffListeSuivisParEleveRespEleve", kEnvoiParEleve, false,
         {60, 80, 82, 82, 130, 180}},
        {"ColDateReponse", nullptr, "EcnAffListeSuivisParEleveDate", kReponseParEleve, true, {62, 62, 70, 70, 80, 90}},
        {"ColActionReponse", nullptr, "EcnAffListeSuivisParEleveMode", kReponseParEleve, true, {60, 60, 45, 45, 55, 65}},
        {"ColAgentReponse", "EcnAffListeSuivisParEleveHintRespAdm", "EcnAffListeSuivisParEleveRespAdm", kReponseParEleve, true,
         {60, 80, 82, 82, 130, 180}},
        {"ColInterlocuteurReponse", "EcnAffListeSuivisParEleveHintRespEleve", "EcnAffListeSuivisParEleveRespEleve", kReponseParEleve,
         true, {60, 80, 82, 82, 130, 180}},
        {"ColCommentaire", nullptr, "EcnAffListeSuivisParEleveCommentaire", kAucunParEleve, false, {70, 90, 135, 135, 147, 210}},
        {"ColRA", "EcnAffListeSuivisEnCoursRegle", "EcnAffGrilleAbsRetEleveRA", kAucunParEleve, false, {25, 25, 25, 25, 30, 35}},
}};

struct EtatListeSuivisParEleve {
    // ecranParEleve holds the address of this member, so the state is reset by assignment and the
    // object must stay where it is.
    bool Actif = false;
    // set while the rows are rebuilt: a period change then does nothing
    bool Remplissage = false;
    // set while the view rebuilds the pupil-selection panel itself and refreshes right after
    bool PanneauReconstruit = false;
};
EtatListeSuivisParEleve etatParEleve;
TFicheListeSuivisParEleve* ficheParEleve = nullptr;

// Reads the pupils, period and kind afresh at each call, so a caller must apply its combo or
// period choice first. It takes no argument because it is also handed over as a callback, to the
// wait routine and to DefinirListeSuivisEnFace.
void ConstruireParEleve() {
    EtatSuivis.Vue = kVueSuivisParEleve;
    EtatSuivis.GenreFiltre = GenreVueSuivis();
    ConstruireLignesSuivisEleves(ElevesCourants(), PeriodeVueSuivis());
}

// While the flag is up, the current-pupil listener registered in InitialiserListeSuivisParEleve
// does nothing. Without it, the rebuild could trigger a refresh of its own before the one that
// follows.
void ReconstruirePanneauElevesParEleve() {
    etatParEleve.PanneauReconstruit = true;
    ActualiserPanelElevesSelection(true);
    etatParEleve.PanneauReconstruit = false;
}

bool PanneauListeDesEleves() { return TableLignesEleves && StockageNombreRecords(TableLignesEleves) > 0; }

} // namespace

// Appends to texte rather than replacing it. With avecNomEleve it adds the current pupil's name
// and nothing else, whatever the kind.
void TexteTitreSuivisParEleve(bool avecNomEleve, std::string& texte) {
    const uint8_t genre = GenreVueSuivis();
    if (avecNomEleve) {
        std::string nom;
        FormaterNomEleveCourant(3, nom);
        texte += nom;
        return;
    }
    // The kind indexes the four-entry tables below, so anything above 3 leaves texte as it was.
    if (genre > 3) return;
    if (PanneauListeDesEleves()) {
        static constexpr const char* kSuivis[4] = {"EcnAffListeSuivisParEleveSuiviAbsEtRet", "EcnAffListeSuivisParEleveSuiviDesAbsences",
                                                   "EcnAffListeSuivisParEleveSuiviDesRetards", "EcnAffListeSuivisParEleveSuiviDesAbsenceRepas"};
        texte += " " + TraduireCle(kSuivis[genre]);
        // A single pupil is named; any other count takes the general wording. With kind 1 and one
        // pupil, the text is a space, the translated entry 1 of kSuivis, a space and the name. The
        // general wording is joined without an added space, so any separator has to come from the
        // translation.
        if (ElevesCourants().size() == 1) texte += " " + NomEleveVueSuivis(ElevesCourants().front(), 3);
        else texte += TraduireCle("EcnAffListeSuivisParElevesEleveSSelectionnes");
    } else {
        static constexpr const char* kPour[4] = {"EcnAffListeSuivisParEleveDAbsenceEtRetardPour", "EcnAffListeSuivisParEleveDabsencePour",
                                                 "EcnAffListeSuivisParEleveDeRetardPour", "EcnAffListeSuivisParEleveDAbsenceRepasPour"};
        texte += " " + TraduireCle("EcnAffListeSuivisParEleveAucunEleve") + " " + TraduireCle(kPour[genre]);
    }
}

// ---------------------------------------------------------------- the form

TFicheListeSuivisParEleve::TFicheListeSuivisParEleve(QWidget* owner)
    : TFicheVueSuivis("FicheListeSuivisParEleve", "ListeSuivisParEleve", true, owner) {
    // the rows keep the build order: no sort cursor
    Liste->SetNombreTris(0);
}

// The class selection is initialised before its combo is filled and applied; tab 1 skips all the
// class steps. Qt emits activated on a user's choice, not when code changes the index, so filling
// the combos does not run the change handlers.
void TFicheListeSuivisParEleve::FormCreate() {
    if (OngletCourant != 1) ClassesInitialiserSelectionCourante(ClasseMemoriseeComboBox);
    etatParEleve.Remplissage = false;
    CreerLignesSuivis();
    RemplirComboGenreVueSuivis(*this);
    if (OngletCourant != 1) {
        RemplirComboClassesVueSuivis(*this);
        AppliquerComboClassesVueSuivis(*this);
    }
    QObject::connect(CBClasses, &QComboBox::activated, this, [this] { CBClassesChange(); });
    QObject::connect(ComboChoixAbsRet, &QComboBox::activated, this, [this] { ComboChoixAbsRetChange(); });
    BrancherParcoursVueSuivis(Liste, false);
    Liste->SurSelection = [this](TObject*) { SurSelection(); };
    PanelAffichageSuivi->OnPostResize = [this](TObject*) { Dimensionner(); };
    GBResponsables->show();
}

// Runs on showing the view and again on a change of kind, so it has to be repeatable: it drops the
// selection and declares the columns anew.
void TFicheListeSuivisParEleve::InitialiserListe() {
    Liste->move(0, Liste->y());
    Liste->ViderSelection();
    DeclarerColonnesVueSuivis(Liste, kColonnesParEleve, true);
    DefinirEditionVueSuivis(Liste, EditionPermiseVueSuivis());
}

void TFicheListeSuivisParEleve::ActualiserTitres() {
    std::string texte;
    TexteTitreSuivisParEleve(false, texte);
    PanelTitreListe->SetCaption(texte);
    static constexpr const char* kTitres[4] = {"EcnAffListeSuivisParEleveTitreTous", "EcnAffListeSuivisParEleveTitreAbs",
                                               "EcnAffListeSuivisParEleveTitreRet", "EcnAffListeSuivisParEleveTitreAR"};
    // For a kind above 3 the main title keeps its previous caption, whereas the list title set
    // above becomes empty.
    if (const uint8_t genre = GenreVueSuivis(); genre <= 3) PanelTitre->SetCaption(TraduireCle(kTitres[genre]));
}

// The selection panel is resized here only while this view is active.
void TFicheListeSuivisParEleve::Dimensionner() {
    if (PanelElevesSelectionAffiche && etatParEleve.Actif) DimensionnerPanelElevesSelection();
    AppliquerTailleVueSuivis(Liste, kColonnesParEleve);
    PlacerListeVueSuivis(*this);
}

void TFicheListeSuivisParEleve::SurSelection() {
    const std::vector<LigneSuivi> lignes = LignesSelectionneesSuivis(Liste);
    if (lignes.empty()) return;
    // With several rows selected, the first one decides. A row whose NumeroSuivi is 0 has no
    // follow-up record to go to, so the table stays on its current record.
    if (TTableStockage* t = UniteSuivis().Table(); t && lignes.front().NumeroSuivi) StockageAllerAuRecord(t, lignes.front().NumeroSuivi);
}

void TFicheListeSuivisParEleve::CBClassesChange() {
    AppliquerComboClassesVueSuivis(*this);
    ReconstruirePanneauElevesParEleve();
    ActualiserSuivisParEleve();
}

// Does its own rebuild instead of calling ActualiserSuivisParEleve. The kind is applied before
// ConstruireParEleve because that function reads it back through GenreVueSuivis. Remplissage stays
// up to the end, so a period change arriving meanwhile is stored without starting another build.
void TFicheListeSuivisParEleve::ComboChoixAbsRetChange() {
    Liste->ViderSelection();
    GBResponsables->setTitle(AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveResponsablesDeLEleve")));
    AppliquerComboGenreVueSuivis(*this);
    etatParEleve.Remplissage = true;
    ConstruireParEleve();
    InitialiserListe();
    DefinirLignesListeSuivis(Liste, "", "");
    ReconstruirePanneauElevesParEleve();
    Dimensionner();
    ActualiserTitres();
    etatParEleve.Remplissage = false;
}

// ---------------------------------------------------------------- the view's routines

namespace {

void ModificationPeriodeParEleve(TFichePeriodeAbsence*, const PeriodeDates& p) {
    // The period is stored even during a fill; only the rebuild and refresh are skipped then.
    DefinirPeriodeVieScolaire(p.Debut, p.Fin);
    if (etatParEleve.Remplissage) return;
    ReconstruirePanneauElevesParEleve();
    ActualiserSuivisParEleve();
    if (TFicheListeSuivisParEleve* f = FicheListeSuivisParEleve()) f->ActualiserTitres();
}

// Built once by a lambda called on the spot. It keeps pointers to ficheParEleve and
// etatParEleve.Actif, both defined earlier in this file.
TEcranAncre<TFicheListeSuivisParEleve> ecranParEleve = [] {
    using F = TFicheListeSuivisParEleve;
    TEcranAncre<F> e(&ficheParEleve, &etatParEleve.Actif);
    e.Panneaux = {&F::PanelListeSuivi};
    e.Masquer = true;
    e.SuivreTailleHote = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        // The view is made current first because ActualiserSuivisParEleve returns at once for any
        // other view.
        DefinirVueSuiviCourante(kVueSuiviParEleve);
        f.FormCreate();
    };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelListeSuivi->SetAlign(TAlign::alClient);
        PoserBoutonsVueSuivis(f);
        // the panel lists the pupils with facts of the kind shown over the period
        EcransAncres.SuivisEleve = true;
        // SuivisEleve is raised before the panel is shown and rebuilt, and lowered in SurRetirer
        // once the panel is withdrawn.
        AfficherPanelElevesSelection(f.PanelListeEleve);
        ReconstruirePanneauElevesParEleve();
        AttacherInfosResponsablesEleve(f.PanelFondResponsables, f.PanelFondContacts);
        // Registers this form's list together with the function that rebuilds its rows; SurRetirer
        // must undo it, as the list belongs to the form.
        DefinirListeSuivisEnFace(f.Liste, ConstruireParEleve, {}, false);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        // Columns are declared before the refresh puts rows in the list.
        f.InitialiserListe();
        ActualiserSuivisParEleve();
        if (QWidget* boutons = BoutonsChoixVueSuivi()) boutons->show();
        AfficherPeriodeVueSuivis(f, ModificationPeriodeParEleve);
        // The refresh clears the selection, so SurSelection is run only if a row is selected again
        // by this point.
        if (f.Liste->NombreLignesSelectionnees() > 0) f.SurSelection();
        f.Dimensionner();
    };
    e.SurRetirer = [](F& f) {
        RendreBoutonsChoixVueSuivi();
        OublierListeSuivisEnFace(f.Liste);
        RetirerPanelElevesSelection();
        EcransAncres.SuivisEleve = false;
    };
    e.SurRendre = [](F&) { RendreVueSuivis(kVueSuiviParEleve); };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Dimensionner(); };
    e.SurActualiser = [](F& f, int32_t) {
        // Moves the pupil table to the pupil on the panel's first line; an empty panel leaves it
        // alone. The guard is there because this reading moves the panel table's own position.
        if (TTableStockage* te = UniteEleves().Table(); te && TableLignesEleves) {
            TPositionSauvee garde(TableLignesEleves);
            if (StockageAllerAuPremier(TableLignesEleves, 0)) StockageAllerAuRecord(te, LigneEl().NumeroEleve);
        }
        const size_t choisis = ElevesCourants().size();
        // The guardians' title has one wording for no pupil, another for exactly one, and is blank
        // for several.
        f.GBResponsables->setTitle(choisis == 0   ? AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveResponsablesDeLEleve"))
                                   : choisis == 1 ? AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveResponsables"))
                                                  : QString());
        f.Liste->ViderSelection();
        f.ActualiserTitres();
        etatParEleve.Remplissage = true;
        // The flag is raised before the wait starts, so that a period change during the build
        // cannot start a nested one.
        PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), ConstruireParEleve);
        DefinirLignesListeSuivis(f.Liste, "", "");
        f.Dimensionner();
        // Contacts are tied to one pupil: with none or several selected, 0 is passed instead of a
        // pupil number.
        AfficherContactsVueSuivis(f, choisis == 1 ? ElevesCourants().front() : 0);
        etatParEleve.Remplissage = false;
    };
    return e;
}();

} // namespace

// Does nothing if the view is already active or already current, so a repeated call does not dock
// it twice.
void AfficherSuivisParEleve(QWidget* hote) {
    if (etatParEleve.Actif || VueSuiviCourante() == kVueSuiviParEleve) return;
    ecranParEleve.Afficher(hote);
}

void RetirerSuivisParEleve() {
    if (!etatParEleve.Actif || VueSuiviCourante() != kVueSuiviParEleve) return;
    ecranParEleve.Retirer();
}

void ActualiserSuivisParEleve() {
    if (VueSuiviCourante() != kVueSuiviParEleve) return;
    ecranParEleve.Actualiser();
}

void DimensionnerSuivisParEleve() { ecranParEleve.Redimensionner(); }

TFicheListeSuivisParEleve* FicheListeSuivisParEleve() { return ecranParEleve.FicheAffichee(); }

// Fills just the pupils, selected and listed; period, kind and classes keep their defaults.
SourceImpSuivisParEleve SourceLotSuivisParEleve() {
    SourceImpSuivisParEleve s;
    s.Selection = ElevesCourants();
    s.Extraction = ElevesAffichesPanelEleves();
    return s;
}

SourceImpSuivisParEleve SourceEcranSuivisParEleve() {
    SourceImpSuivisParEleve s = SourceLotSuivisParEleve();
    s.Periode = PeriodeVueSuivis();
    s.Genre = GenreVueSuivis();
    // Needs s.Periode, set two lines above.
    s.Classes = ClassesImpSuivisParEleve(s.Periode);
    if (TFicheListeSuivisParEleve* f = FicheListeSuivisParEleve()) {
        s.TexteGenre = QStringToAnsi(f->ComboChoixAbsRet->currentText());
        // Classe keeps its default when the combo is on its first entry (index 0) or has no choice
        // (index -1).
        if (f->CBClasses->currentIndex() > 0) s.Classe = QStringToAnsi(f->CBClasses->currentText());
    }
    return s;
}

// With requeteSeule it only answers whether printing is possible, without opening the print form.
// That takes a docked form and this view being current.
bool LancerImpSuivisParEleve(bool requeteSeule) {
    if (!FicheListeSuivisParEleve() || VueSuiviCourante() != kVueSuiviParEleve) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpSuivisParEleve>(SourceEcranSuivisParEleve());
}

void InitialiserListeSuivisParEleve() {
    etatParEleve = {};
    InscrireVueSuivi(kVueSuiviParEleve, VueEcran(AfficherSuivisParEleve, RetirerSuivisParEleve, [](int32_t) { ActualiserSuivisParEleve(); }, DimensionnerSuivisParEleve));
    // A change of current pupil refreshes the view, except when the view's own panel rebuild
    // caused it, since the code that asked for the rebuild refreshes afterwards.
    InscrireSuiviEleveCourant(SuiviEleve::SuivisEleve, [] {
        if (!etatParEleve.PanneauReconstruit) ActualiserSuivisParEleve();
    });
}

void FinaliserListeSuivisParEleve() {
    // The screen is finalised before the state is reset, because it works through the address of
    // Actif and would otherwise find the flag already cleared.
    ecranParEleve.Finaliser();
    etatParEleve = {};
}

} // namespace tvl
