/*
 * Runs the school life tab: one form whose page control shows a single page at a time, each page
 * in its own host panel. Entering the tab saves the period and the class and group selections, and
 * leaving it puts them back. A change of page closes the open pages before the new one is
 * activated, either through the absence and exemption modules or through a table of registered
 * views. Rights and access mode decide which pages are visible and which weeks may be consulted.
 * InitialiserOngletVieScolaire connects all this to the shell, so it must run before the tab can
 * be used.
 */
#include "schoollife/absence/OngletAbsences.h"

#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "basefile/DonneesProfesseurConnecte.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/TableVues.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclPanel.h"
#include "controls/VieScolairePourEcrans.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "schoollife/absence/PagesAbsence.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "dialogs/EtatVieScolaire.h"

namespace tvl {

namespace {

// The position in this table is the page number, and kNomsHotes runs parallel to it. Moving an
// entry in one means moving it in the other and keeping both in step with the kPage constants.
constexpr const char* kNomsPages[kNombrePagesVieScolaire] = {
    "TabGrilleAbsence", "TabSuivi", "TabPublipostage", "TabRecapitulatifs",
    "TabStatistiquesAbsences", "TabStatistiquesRetards", "TabDispense"};
constexpr const char* kNomsHotes[kNombrePagesVieScolaire] = {
    "PanelSaisieAbsence", "PanelSuiviAbsence", "PanelPublipostageAbsence", "PanelRecapAbsenceRetard",
    "PanelStatAbsence", "PanelStatRetard", "PanelDispense"};
// The follow-up tab takes its long caption on a main window at least this wide when made, and
// beyond the second once it is laid out.
constexpr int kLargeurSuiviLongCreation = 700;
constexpr int kLargeurSuiviLongDisposition = 849;

// The screens of the pages other than the absence and exemption pages, registered by their modules,
// page p as view p + 1: a change of page closes them all, whoever opened them.
TTableVues<kNombrePagesVieScolaire + 1> pagesInscritesVieScolaire(PorteeVues::Inscrites);
constexpr int VueDePageVieScolaire(int page) { return page + 1; }

// Hotes is filled through its data pointer while the page control is built. Its initializer has
// already run by then, so the panels stored by the constructor body are kept.
class TFicheAbsences : public vcl::TForm {
public:
    TFicheAbsences() : TForm(nullptr) {
        setObjectName("FicheAbsences");
        // The page control fills the form and each host its page: the form is laid in the tab's host.
        OngletAbsences = ConstruireOngletsAPanneaux(this, "OngletAbsences", kNombrePagesVieScolaire, kNomsPages, kNomsHotes, nullptr,
                                                    Hotes.data(), [this] { OngletAbsencesChange(); });
    }

    void OngletAbsencesChange();

    TOngletsVeto* OngletAbsences = nullptr;
    std::array<TVyxPanel*, kNombrePagesVieScolaire> Hotes{};
};

// Written when the screen is created and read when it is withdrawn. There is a single instance,
// which suits a single tab screen.
struct EtatOngletAbsences {
    // What was in force before the tab was entered, given back when it is left.
    SelectionPeriode PeriodeAvant;
    std::vector<uint32_t> ClassesAvant, GroupesAvant;
};
EtatOngletAbsences etatOngletAbsences;

// Closes every page without asking which one is open. It serves both the change of page and the
// withdrawal of the tab.
void FermerPagesVieScolaire() {
    RetirerPageAbsences();
    pagesInscritesVieScolaire.FermerTout();
    RetirerPageDispenses();
    DeselectionnerVueRessource();
}

// Gives 0 for a null widget, which then leads to the short caption.
int LargeurFenetre(const QWidget* w) { return w && w->window() ? w->window()->width() : 0; }

void LibellerPages(TFicheAbsences& f, bool suiviLong) {
    // Consultation mode is tested first, so it wins over the teacher caption when both apply.
    const char* saisie = ModeAcces == kAccesConsultation ? "EcnAbsenceEleveVisuAbsEtRet"
                         : ModeEnseignant()              ? "EcnAbsenceEleveFeuilleDAppel"
                                                         : "EcnAbsenceEleveSaisieAbsEtRet";
    QTabWidget* o = f.OngletAbsences;
    // The translated bytes are read as Latin-1, one byte per character; UTF-8 text passed here
    // would show wrong accents.
    auto libeller = [o](int page, const std::string& texte) { o->setTabText(page, QString::fromLatin1(texte.c_str())); };
    libeller(kPageSaisieAbsences, TraduireCle(saisie));
    libeller(kPageSuivi, TraduireCle(suiviLong ? "EcnAbsenceEleveSuiviLong" : "EcnAbsenceEleveSuivi"));
    libeller(kPagePublipostage, TraduireCle("EcnAbsenceElevePublipostage"));
    libeller(kPageRecapitulatifs, TraduireCle("EcnAbsenceEleveRecapitulatifs"));
    libeller(kPageStatistiquesAbsences, TraduireCle("EcnAbsenceEleveStatsAbsences"));
    libeller(kPageStatistiquesRetards, TraduireCle("EcnAbsenceEleveStatsRetards"));
    libeller(kPageDispenses, TraduireCle("EcnAbsenceEleveDispenses"));
}

// Ties the form's life to its host. What SurCreer saves, SurRetirer gives back, and the connected
// teacher's data selected with true on creation is released with false in SurRendre.
TEcranAncre<TFicheAbsences> ecranAbsences = [] {
    using F = TFicheAbsences;
    TEcranAncre<F> e;
    e.HoteFacultatif = true;
    e.SurCreer = [](F& f, QWidget* hote, int32_t) {
        SelectionnerDonneesProfesseurConnecte(true);
        // The period is kept before the dates are initialised, so that what is given back is the
        // state found on entry.
        etatOngletAbsences.PeriodeAvant = AffichagePeriodes.Selection;
        // Users limited to entering absences keep the dates already in VieScolaire.
        if (!AdministrationEcrans.EstUtilisateurSaisieAbsences()) InitialiserDatesVieScolaire(VieScolaire);
        LibellerPages(f, LargeurFenetre(hote) >= kLargeurSuiviLongCreation);
        etatOngletAbsences.ClassesAvant = SelectionRessources[kVueRessourceClasses].OrdreSelection();
        etatOngletAbsences.GroupesAvant = SelectionRessources[kVueRessourceGroupes].OrdreSelection();
    };
    e.SurRetirer = [](F& f) {
        // Pages are closed before the saved selections and period are put back: whatever closing
        // does to them is then overwritten by the saved values.
        FermerPagesVieScolaire();
        f.OngletAbsences->hide();
        f.hide();
        // A Qt parent deletes its children, so the form is detached to outlive the host it was
        // laid in.
        f.setParent(nullptr);
        SelectionRessources[kVueRessourceClasses].Definir(etatOngletAbsences.ClassesAvant);
        SelectionRessources[kVueRessourceGroupes].Definir(etatOngletAbsences.GroupesAvant);
        AffichagePeriodes.Selection = etatOngletAbsences.PeriodeAvant;
    };
    e.SurRendre = [](F&) { SelectionnerDonneesProfesseurConnecte(false); };
    return e;
}();

// Closes first, then opens, so that two pages are not live together. The page number is remembered
// in PagesOnglets for the tab; an index outside the known pages opens nothing.
void TFicheAbsences::OngletAbsencesChange() {
    FermerPagesVieScolaire();
    const int page = OngletAbsences->currentIndex();
    PagesOnglets[kOngletVieScolaire] = page;
    if (page < 0 || page >= kNombrePagesVieScolaire) return;
    QWidget* hote = Hotes[size_t(page)];
    if (page == kPageSaisieAbsences) AfficherPageAbsences(hote);
    else if (page == kPageDispenses) AfficherPageDispenses(hote);
    else pagesInscritesVieScolaire.Activer(VueDePageVieScolaire(page), hote, page);
    AdapterTailleEcran(true);
}

// Shows the tab on the page asked for, or on another visible one if the user may not see it. The
// page control stays hidden while the form is placed and the page is opened, and appears once its
// content is there.
void AfficherVueAbsences(QWidget* hote, int32_t index) {
    ecranAbsences.Afficher(hote, index);
    TFicheAbsences* f = ecranAbsences.FicheAffichee();
    if (!f) return;
    for (int i = 0; i < kNombrePagesVieScolaire; ++i) f->OngletAbsences->setTabVisible(i, PageVieScolaireVisible(i));
    // No page at all: the menus keep such a user out of the tab; the first page stays, empty.
    const int trouvee = PageVisibleDepuis(index, PageVieScolaireVisible);
    const int page = trouvee >= 0 ? trouvee : 0;
    f->OngletAbsences->hide();
    PoserDansHote(f, hote);
    {
        // Qt signals a page change only when the index really differs. The signal is blocked here
        // and the handler called by hand below, so the page opens once even if the index was
        // already right.
        const QSignalBlocker silence(f->OngletAbsences);
        f->OngletAbsences->setCurrentIndex(page);
    }
    f->OngletAbsencesChange();
    f->OngletAbsences->show();
    f->show();
}

void RetirerVueAbsences() { ecranAbsences.Retirer(); }

// Does nothing while the tab is not shown. Only the absence page receives a and b; the registered
// pages get the rebuild flag as 1 or 0.
void ActualiserVueAbsences(bool reconstruire, int32_t a, int32_t b) {
    if (!ecranAbsences.Affichee()) return;
    ActualiserPageAbsences(reconstruire, a, b);
    // the mailing page is not refreshed with the others
    pagesInscritesVieScolaire.ActualiserToutes(reconstruire ? 1 : 0,
                                               {VueDePageVieScolaire(kPageSuivi), VueDePageVieScolaire(kPageRecapitulatifs),
                                                VueDePageVieScolaire(kPageStatistiquesAbsences),
                                                VueDePageVieScolaire(kPageStatistiquesRetards)});
    ActualiserPageDispenses(reconstruire);
}

void RedimensionnerVueAbsences() {
    TFicheAbsences* f = ecranAbsences.FicheAffichee();
    if (!f) return;
    // Strictly greater here, but greater or equal to a smaller limit on creation: an 800 wide
    // window starts with the long caption and takes the short one at its first resize, while 850
    // keeps the long one.
    LibellerPages(*f, LargeurFenetre(f) > kLargeurSuiviLongDisposition);
    RedimensionnerPageAbsences();
    pagesInscritesVieScolaire.RedimensionnerToutes();
    RedimensionnerPageDispenses();
}

// Adds one display menu command for each absence grid. The mode travels in the command's Tag, and
// Executer takes it as its argument.
void InscrireCommandes() {
    struct Commande {
        const char* Id;
        int Mode;
        int32_t Ordre;
    };
    for (const Commande& m : {Commande{"CmdAbsencesGrilleEleves", kModeGrilleAbsences, 601},
                              Commande{"CmdAbsencesGrilleProfesseurs", kModeGrilleAbsenceProf, 605}}) {
        TCommandeCoquille c;
        c.Id = m.Id;
        // The caption is a key made from the command's name, for example
        // "OngletAbsencesCmdAbsencesGrilleEleves".
        c.Libelle = std::string("OngletAbsences") + m.Id;
        c.Menu = "MenuAffichage";
        c.Ordre = m.Ordre;
        c.Tag = m.Mode;
        c.Onglets = 1u << kOngletVieScolaire;
        c.Executer = [](int32_t mode) {
            // The absence page must be in front before its mode is chosen. When the tab is closed
            // the current page is -1, so this test opens it too.
            if (PageVieScolaireCourante() != kPageSaisieAbsences) SelectionnerOnglet(kOngletVieScolaire, kPageSaisieAbsences, true);
            SelectionnerModeAbsences(mode);
        };
        // greyed while no screen registered the mode (it would show nothing) and while its screen is
        // the one shown
        const int mode = m.Mode;
        // The mode is captured by value because m refers to an element of a temporary list that is
        // gone when the loop ends. The teachers' grid needs its own access right in addition.
        c.Active = [mode] {
            return ModeAbsencesInscrit(mode) && !(PageAbsencesAffichee() && ModeCourantAbsences() == mode) &&
                   (mode != kModeGrilleAbsenceProf || AdministrationEcrans.AutoriseAccesAbsencesProfesseurs());
        };
        RegistreCoquille().AjouterCommande(std::move(c));
    }
}

} // namespace

// Sets the dates in VieScolaire alone; the displayed period is left to the caller.
void DefinirPeriodeVieScolaireSemaines(int32_t premiere, int32_t derniere) {
    SemainesDonnerDates(premiere, derniere, VieScolaire.DateDebut, VieScolaire.DateFin);
}

// The displayed period takes the exact set of weeks, but the dates can only hold one span: weeks 3
// and 7 give the dates from week 3 to week 7, the gap included.
void DefinirPeriodeVieScolaireDomaine(const TypeDomaineHebdomadaire& semaines) {
    SelectionnerSemaines(AffichagePeriodes, semaines);
    DefinirPeriodeVieScolaireSemaines(TMethodesDomaine::PremiereSemaine(semaines), TMethodesDomaine::DerniereSemaine(semaines));
}

// Writes the same two dates to both states, so that the tab and the period display agree.
void DefinirPeriodeVieScolaire(double de, double a) {
    VieScolaire.DateDebut = de;
    VieScolaire.DateFin = a;
    AffichagePeriodes.Selection.DateDebut = de;
    AffichagePeriodes.Selection.DateFin = a;
}

// indice counts from 0 while weeks count from 1: 0 gives the text of week 1.
std::string TexteSemaineAbsences(int32_t indice) {
    std::string texte;
    SemaineEnTexte(indice + 1, texte);
    return texte;
}

// Gives the weeks around today, or all 52 when toutes is set. The set is empty when today lies
// outside the school year, and callers take that as nothing to consult.
TypeDomaineHebdomadaire SemainesConsultables(bool toutes, int32_t apres, int32_t avant) {
    TypeDomaineHebdomadaire d{};
    if (toutes) {
        for (int32_t s = 1; s <= 52; ++s) d.Ajouter(s);
        return d;
    }
    const CalendrierBase c = LireCalendrier();
    // The time of day is dropped, so the last day of the year still counts in the afternoon.
    const double jour = std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant());
    if (jour < c.PremierJour || jour > c.DernierJour) return d;
    // Seventeen days after the origin, 17 / 7 rounds down to 2 and w is 3; with avant 1 and apres
    // 2 the loop adds weeks 2 to 5. Negative margins count as 0, and the ends are held within 1
    // and 52.
    const int32_t w = int32_t(std::floor((jour - OrigineGrille()) / 7.0)) + 1;
    for (int32_t s = std::max(1, w - std::max(0, avant)); s <= std::min(52, w + std::max(0, apres)); ++s) d.Ajouter(s);
    return d;
}

TypeDomaineHebdomadaire SemainesConsultablesProfesseur() {
    return SemainesConsultables(AutorisationProfConsulterToutesAbsences(ProfesseurConnecte) != 0,
                                AutorisationProfSemainesApres(ProfesseurConnecte),
                                AutorisationProfSemainesAvant(ProfesseurConnecte));
}

TypeDomaineHebdomadaire SemainesConsultablesConsultation() {
    const AdministrationPourEcrans& a = AdministrationEcrans;
    return SemainesConsultables(a.AutoriseAccesToutesAbsences(), a.NombreSemainesApresAccesAbsences(),
                                a.NombreSemainesAvantAccesAbsences());
}

// Starts from the full year and only narrows it. A teacher in consultation mode gets the weeks
// allowed by both rules, which may be none.
TypeDomaineHebdomadaire SemainesConsultablesUtilisateur() {
    TypeDomaineHebdomadaire semaines{};
    for (int32_t s = 1; s <= 52; ++s) semaines.Ajouter(s);
    if (AdministrationEcrans.AccesConsultation()) semaines &= SemainesConsultablesConsultation();
    if (ProfesseurConnecte != 0) semaines &= SemainesConsultablesProfesseur();
    return semaines;
}

int PageVisibleDepuis(int demandee, const std::function<bool(int page)>& visible) {
    return PageVisibleCyclique(demandee, kNombrePagesVieScolaire, visible);
}

// An unknown page number is hidden. AfficherVueAbsences uses this test both to hide tabs and to
// find the page to open, so the two cannot disagree.
bool PageVieScolaireVisible(int page) {
    const AdministrationPourEcrans& a = AdministrationEcrans;
    const bool prof = ModeEnseignant();
    const bool saisieSeule = a.EstUtilisateurSaisieAbsences();
    switch (page) {
    case kPageSaisieAbsences: return !prof || AutorisationProfSaisirAbsences(ProfesseurConnecte) != 0;
    case kPageSuivi: return !prof && !saisieSeule;
    case kPagePublipostage:
        // The mailing must be offered at all, and the user must then hold at least one of the two
        // rights, mailing or text messages.
        return CommunicationEcrans.PublipostageAbsencesOffert() && (a.AutorisePublipostage() || a.AutoriseEnvoiSMSAbsences());
    case kPageRecapitulatifs:
        if (saisieSeule) return false;
        // Outside consultation mode a non-teacher sees the recaps at once. In consultation mode,
        // and for teachers, at least one week must be open to them.
        if (!prof) return ModeAcces != kAccesConsultation || !SemainesConsultablesConsultation().EstVide();
        return !SemainesConsultablesProfesseur().EstVide();
    case kPageStatistiquesAbsences:
    case kPageStatistiquesRetards: return a.AutoriseStatistiquesAbsences() && !saisieSeule;
    case kPageDispenses: return !prof && !saisieSeule;
    default: return false;
    }
}

int PageVieScolaireCourante() {
    TFicheAbsences* f = ecranAbsences.FicheAffichee();
    return f ? f->OngletAbsences->currentIndex() : -1;
}

QWidget* OngletsVieScolaire() {
    TFicheAbsences* f = ecranAbsences.FicheAffichee();
    return f ? f->OngletAbsences : nullptr;
}

void InscrirePageVieScolaire(int page, TVueCoquille vue) {
    // The first and last pages are refused because their own modules open them; a view given for
    // either is dropped without a word.
    if (page > kPageSaisieAbsences && page < kPageDispenses) pagesInscritesVieScolaire.Inscrire(VueDePageVieScolaire(page), std::move(vue));
}

// Prepares the absence pages, registers the tab's view and commands, then fills the hooks through
// which other screens reach this tab.
void InitialiserOngletVieScolaire() {
    InitialiserPagesAbsence();
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t page) { AfficherVueAbsences(hote, page); };
    v.Desactiver = [] { RetirerVueAbsences(); };
    v.Actualiser = [](int32_t a) { ActualiserVueAbsences(a != 0, 0, 0); };
    v.Redimensionner = [] { RedimensionnerVueAbsences(); };
    v.Autorisee = [] { return AdministrationEcrans.AutoriseAccesAbsencesEleve(); };
    RegistreCoquille().AjouterVueOnglet(kOngletVieScolaire, kCouleurOngletVieScolaire, std::move(v));
    RegistreCoquille().AjouterFermetureVues(ReinitialiserPagesAbsence);
    InscrireCommandes();

    VieScolairePourEcrans& e = VieScolaireEcrans;
    e.SemainesAbsencesAutoriseesEnseignant = SemainesConsultablesProfesseur;
    e.ReinitialiserFiltresAbsences = [] { InitialiserFiltresVieScolaire(VieScolaire); };
    e.DefinirPlageOngletVieScolaire = [](double de, double a) {
        // A period set from elsewhere is taken only while the tab is shown.
        if (ecranAbsences.Affichee()) DefinirPeriodeVieScolaire(de, a);
    };
    e.ActualiserAbsencesApresCalendrier = [] { ActualiserPageAbsences(true, 0, 0); };
}

// The form goes first: withdrawing it closes its pages through pagesInscritesVieScolaire, which
// must still hold its views at that moment.
void FinaliserOngletVieScolaire() {
    ecranAbsences.Finaliser();
    pagesInscritesVieScolaire.Vider();
    FinaliserPagesAbsence();
}

// Two names, "A" and "B", out of 5 give the text "(2/5 : A...)" and the hint "A-B". With no name
// chosen the text is "(0/5 : ...)" and the hint is empty. A total of 0 counts as everything
// chosen.
LibelleCritere LibelleEnsembleChoisi(const std::vector<std::string>& noms, uint32_t total, const std::string& tous) {
    LibelleCritere l;
    if (noms.size() >= total) {
        l.Texte = "(" + tous + ")";
        l.Astuce = l.Texte;
        return l;
    }
    l.Texte = "(" + std::to_string(noms.size()) + "/" + std::to_string(total) + " : " + (noms.empty() ? std::string() : noms.front()) + "..." + ")";
    for (const std::string& n : noms) l.Astuce += (l.Astuce.empty() ? "" : "-") + n;
    return l;
}

} // namespace tvl
