/*
 * Runs the modal settings window: a tab bar above a stack of pages, each with an empty host widget
 * that a registered module fills. Opening builds a new window, fills the host of the requested
 * tab, runs the modal loop, then calls the closers and refreshes the current view. Changing tab
 * runs the closers as well before the new tab's opener. The closed window stays in memory until
 * the next opening or the finalisation. InitialiserParametresGeneraux empties the registrations,
 * so it has to run before the modules register their tabs.
 */
#include "admin/settings/ParametresGeneraux.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "admin/AccesDroits.h"
#include "admin/parameters/Parametres.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclSaisie.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "schoollife/discipline/ParametresDossiers.h"
#include "basefile/OuvertureBase.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/EtatBase.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

namespace tvl {

using namespace droits;

std::array<TOngletParametresFiche, kNombreOngletsParametres> OngletsParametres;
TFicheParamGeneraux* FicheParamGeneraux = nullptr;
int OngletParametresCourant = 0;

namespace {
// Declared early because registration needs it, while its body depends on the menu table and on
// OngletPermis further down.
void OffrirEntreeParametres(int onglet);
} // namespace

// Registering an empty entry withdraws a tab: with no opener, OngletPermis answers false, so the
// tab is hidden at the next creation of the window and its menu responder refuses too.
bool EnregistrerOngletParametres(int onglet, TOngletParametresFiche fiche) {
    if (onglet < 0 || onglet >= kNombreOngletsParametres) return false;
    OngletsParametres[onglet] = std::move(fiche);
    if (OngletsParametres[onglet].Ouvrir) OffrirEntreeParametres(onglet);
    return true;
}

namespace {

// The number is used as an index without a check, so callers must pass 0 to 8. A tab with no
// opener leaves its host empty and gives 0.
int32_t OuvrirOnglet(int onglet, QWidget* hote, int32_t sousPage) {
    const TOngletParametresFiche& o = OngletsParametres[onglet];
    return o.Ouvrir ? o.Ouvrir(hote, sousPage) : 0;
}

// La sous-page d'un onglet choisi d'un clic.
int32_t SousPageParDefaut(int onglet) {
    // Only the absences tab depends on the user: an administrator starts on sub-page 0, anyone
    // else on 1.
    switch (onglet) {
    case opGeneraux:
    case opPreferences: return 1;
    case opAbsences: return EstAdministrateur() ? 0 : 1;
    default: return 0;
    }
}

// Un onglet est montré à l'utilisateur selon ses droits, relus à chaque création de la fenêtre.
bool OngletPermis(int onglet) {
    // un onglet dont aucun module ne fait la page n'est pas offert : il serait vide
    if (!OngletsParametres[onglet].Ouvrir) return false;
    // The establishment, Internet and absences tabs do not consult this flag; they rest on their
    // own rights alone.
    const bool saisieAbsences = EstUtilisateurSaisieAbsences();
    switch (onglet) {
    case opEtablissement: return EstAdministrateur();
    // Both conditions are needed: an administrator whose access mode is not modification does not
    // get this tab.
    case opInternet: return ModeAcces == kAccesModification && EstAdministrateur();
    case opAnneeScolaire:
    case opPreferences: return !saisieAbsences;
    case opGeneraux: return !saisieAbsences && EstHorsModeEnseignant();
    case opAbsences: return AutoriseSaisieAbsencesEnModification();
    // Either right, punishments or sanctions, is enough to show the tab.
    case opSanctions: return (AutoriseAccesPunition() || AutoriseAccesSanction()) && !saisieAbsences;
    case opOrientations: return AutoriseAccesOrientation() && !saisieAbsences;
    case opFamilles: return EstHorsModeEnseignant() && !saisieAbsences;
    default: return false;
    }
}

std::string LibelleOnglet(int onglet) {
    switch (onglet) {
    case opEtablissement: return TraduireCle("EcnParamOngletEtablissement");
    case opGeneraux: return TraduireCle("EcnParamOngletGeneraux");
    case opPreferences: return TraduireCle("EcnParamOngletPreferences");
    case opAbsences: return TraduireCle("EcnParamOngletAbsences");
    case opSanctions: return TraduireCle("EcnParamOngletSanctions");
    case opOrientations: return TraduireCle("EcnParamOngletOrientations");
    case opInternet: return TraduireCle("EcnParamOngletInternet");
    case opAnneeScolaire: return TraduireCle("EcnParamOngletAnneeScolaire");
    // The upper-casing goes through QString so that accented letters change too, which a
    // byte-by-byte conversion would not ensure.
    default: return win::FromQString(win::ToQString(TraduireCle("EcnParametreFamilles")).toUpper());
    }
}

} // namespace

// Gives -1 outside the bar, which covers the -1 that QTabBar reports for a click beside the tabs.
// Place 1, for example, gives tab 7, the school year.
int TFicheParamGeneraux::OngletDeLaPlace(int place) {
    return place >= 0 && place < kNombreOngletsParametres ? kOrdreOngletsParametres[place] : -1;
}

// The inverse search: tab 7 gives place 1, and an unknown number gives -1.
int TFicheParamGeneraux::PlaceDeLOnglet(int onglet) {
    for (int p = 0; p < kNombreOngletsParametres; ++p)
        if (kOrdreOngletsParametres[p] == onglet) return p;
    return -1;
}

TFicheParamGeneraux::TFicheParamGeneraux(QWidget* owner) : vcl::TForm(owner) {
    SetName("FicheParamGeneraux");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poMainFormCenter;
    SetCaption(TraduireCle("EcnParamGenerauxTitre"));
    resize(754, 509);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(4, 4, 4, 4);
    colonne->setSpacing(2);
    Onglets = vcl::Child<TBarreOngletsVeto>(this, "Onglets");
    // des onglets dessinés en boutons
    Onglets->setDrawBase(false);
    Onglets->setExpanding(false);
    Onglets->setUsesScrollButtons(false);
    Onglets->setStyleSheet("QTabBar::tab { border: 1px outset #a0a0a0; border-radius: 2px; padding: 4px 5px; margin: 1px; }"
                           "QTabBar::tab:selected { border-style: inset; background: #dcdcdc; }");
    Pile = vcl::Child<QStackedWidget>(this, "Pages");
    // Bar and stack are filled in display order, while Pages and Hotes are indexed by tab number;
    // mixing the two would open a module in another tab's host.
    for (int place = 0; place < kNombreOngletsParametres; ++place) {
        const int onglet = OngletDeLaPlace(place);
        auto* page = new QWidget(Pile);
        auto* hote = new QWidget(page);
        hote->setObjectName(QString("Hote%1").arg(onglet));
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(hote);
        hote->setMinimumSize(746, 448);
        Pages[onglet] = page;
        Hotes[onglet] = hote;
        Pile->addWidget(page);
        Onglets->addTab(win::ToQString(LibelleOnglet(onglet)));
        // A forbidden tab is hidden rather than left out, so that a place in the bar always
        // matches the same index of kOrdreOngletsParametres.
        Onglets->setTabVisible(place, OngletPermis(onglet));
    }
    colonne->addWidget(Onglets);
    colonne->addWidget(Pile, 1);

    auto* barre = new QWidget(this);
    barre->setFixedHeight(38);
    BtnFermer = vcl::Child<TVyxSpeedButton>(barre, "BtnFermer").Caption(TraduireCle("TvlConstFermer"));
    BtnFermer->Cancel = true;
    BtnFermer->ModalResult = vcl::mrCancel;
    BtnFermer->setFixedSize(92, 26);
    auto* ligne = new QHBoxLayout(barre);
    ligne->setContentsMargins(0, 6, 8, 6);
    ligne->addStretch(1);
    ligne->addWidget(BtnFermer);
    colonne->addWidget(barre);

    // Kept for FermerFicheParamGeneraux, which compares it with the first date in force once the
    // window is closed.
    PremiereDateCreation = PremiereDate();

    // These handlers are connected only after the tabs are added: QTabBar emits currentChanged
    // when it receives its first tab, and OngletChange would then open a page in the middle of
    // construction.
    Onglets->SurChangement = [this](int place) { return ChangementPermis(place); };
    QObject::connect(Onglets, &QTabBar::currentChanged, this, [this](int place) { OngletChange(place); });
    // la page d'un onglet caché est montrée sous l'onglet courant de la barre : un clic sur celui-ci
    // doit encore l'ouvrir
    QObject::connect(Onglets, &QTabBar::tabBarClicked, this, [this](int place) {
        const int onglet = OngletDeLaPlace(place);
        // Three clicks are ignored: one beside the tabs, one on another tab, which currentChanged
        // deals with, and one on the current tab when its page is already in front.
        if (onglet < 0 || place != Onglets->currentIndex() || Pile->currentWidget() == Pages[onglet]) return;
        if (ChangementPermis(place)) OngletChange(place);
    });
    // The content was opened before the window is shown; here only the page and the tab are
    // brought forward.
    OnShow = [this](vcl::TObject*) { MontrerOnglet(OngletParametresCourant); };
    // une saisie à corriger garde la fenêtre ouverte, sauf quand le programme s'arrête
    OnCloseQuery = [](vcl::TObject*, bool& peutFermer) {
        if (!vcl::Application().Terminated()) peutFermer = OngletsParametresPeuventFermer();
    };
}

bool TFicheParamGeneraux::OngletVisible(int onglet) const {
    const int place = PlaceDeLOnglet(onglet);
    return place >= 0 && Onglets->isTabVisible(place);
}

// Opens and closes nothing: it only brings a page to the front, and a number without a place is
// ignored.
void TFicheParamGeneraux::MontrerOnglet(int onglet) {
    const int place = PlaceDeLOnglet(onglet);
    if (place < 0) return;
    // une page sans onglet visible se montre aussi : la pile suit le numéro, pas la barre
    Pile->setCurrentWidget(Pages[onglet]);
    // Without this blocker, setCurrentIndex would emit currentChanged, and OngletChange would
    // close the content just opened and reopen it on the default sub-page.
    const QSignalBlocker silence(Onglets);
    if (Onglets->isTabVisible(place)) Onglets->setCurrentIndex(place);
}

bool TFicheParamGeneraux::ChangementPermis(int /*place*/) {
    // le clic ne fait que valider la saisie en cours
    if (TerminerChampSaisieActif(false)) return false;
    if (FicheSelection && FicheSelection->isVisible()) return false;
    // un dossier d'élève en cours de création garde l'onglet
    if (DossierEnCreation()) return false;
    // Asked last, because a PeutFermer may show the user a field to correct.
    return OngletsParametresPeuventFermer();
}

void TFicheParamGeneraux::OngletChange(int place) {
    const int onglet = OngletDeLaPlace(place);
    if (onglet < 0) return;
    // All the closers run, not just that of the tab being left, so nothing has to record which one
    // is open; a closer accepts being called without content.
    FermerOngletsParametres();
    OngletParametresCourant = onglet;
    Pile->setCurrentWidget(Pages[onglet]);
    OuvrirOnglet(onglet, Hotes[onglet], SousPageParDefaut(onglet));
}

void FermerOngletsParametres() {
    for (int onglet : kOrdreFermeursParametres)
        if (OngletsParametres[onglet].Fermer) OngletsParametres[onglet].Fermer();
}

// Stops at the first refusal, so the tabs after it in the closing order are not asked.
bool OngletsParametresPeuventFermer() {
    for (int onglet : kOrdreFermeursParametres)
        if (OngletsParametres[onglet].PeutFermer && !OngletsParametres[onglet].PeutFermer()) return false;
    return true;
}

void SelectionnerOngletParametres(int onglet) {
    // Only the low seven bits count: 0x86 selects tab 6, while -1 becomes 127 and is then ignored
    // as out of range.
    onglet &= 0x7F;
    if (FicheParamGeneraux && onglet < kNombreOngletsParametres) FicheParamGeneraux->MontrerOnglet(onglet);
}

namespace {

// La fenêtre cachée : les classes suivent la première date quand elle a changé, puis les onglets
// sont repris, puis la vue courante est refaite avec les nouveaux réglages.
void FermerFicheParamGeneraux(TFicheParamGeneraux* f) {
    // la saisie des dates en cours se termine avant que la première date soit comparée
    TerminerSaisieAnneeScolaire();
    const double avant = f->PremiereDateCreation;
    const double apres = PremiereDate();
    // The classes are moved only if a base is loaded and the first date really differs from the
    // one noted at creation.
    if (BaseChargee() && avant != apres) ElevesSuivreAnneeScolaire(avant, apres);
    FermerOngletsParametres();
    ActualiserVueCourante(false, 1);
}

} // namespace

int32_t OuvrirParametresGeneraux(int onglet, int32_t sousPage) {
    onglet &= 0xFF;
    // The previous window is deleted only when DesinscrireFicheOuverte answers true.
    if (FicheParamGeneraux && DesinscrireFicheOuverte(FicheParamGeneraux)) {
        delete FicheParamGeneraux;
        FicheParamGeneraux = nullptr;
    }
    // Written before the window is shown, because OnShow reads it to choose the page.
    OngletParametresCourant = onglet;
    if (onglet < kNombreOngletsParametres) SousPagesParametres[onglet] = sousPage;
    auto* f = new TFicheParamGeneraux();
    FicheParamGeneraux = f;
    int32_t rendu = 0;
    if (onglet < kNombreOngletsParametres) {
        // The opener receives only the low byte of the sub-page, while SousPagesParametres keeps
        // the whole value: for 0x102 it stores 0x102 and the opener gets 2.
        const int32_t r = OuvrirOnglet(onglet, f->Hotes[onglet], sousPage & 0xFF);
        if (onglet == opGeneraux) rendu = r;
    }
    f->ShowModal();
    FermerFicheParamGeneraux(f);
    // The window is not destroyed here: it is inscribed together with the address of its global
    // pointer, and the next opening or the finalisation takes it back.
    InscrireFicheOuverte(f, &FicheParamGeneraux);
    return rendu;
}

namespace {

// Une entrée du menu des paramètres par onglet, offerte à qui voit l'onglet ; elle l'ouvre sur la
// sous-page d'un clic sur l'onglet.
struct TEntreeParametres {
    const char* Id;
    const char* Libelle;
    int Onglet;
};
// The order of the rows gives the menu ranks, 10 to 18, and matches the left-to-right order of the
// tabs. A new tab needs a row here to get a menu entry.
constexpr TEntreeParametres kEntreesParametres[] = {
    {"CmdParametresEtablissement", "FenCmdParametresEtablissement", opEtablissement},
    {"CmdParametresAnneeScolaire", "FenCmdParametresAnneeScolaire", opAnneeScolaire},
    {"CmdParametresGeneraux", "FenCmdParametresGeneraux", opGeneraux},
    {"CmdParametresPreferences", "FenCmdParametresPreferences", opPreferences},
    {"CmdParametresAbsences", "FenCmdParametresAbsences", opAbsences},
    {"CmdParametresSanctions", "FenCmdParametresSanctions", opSanctions},
    {"CmdParametresOrientations", "FenCmdParametresOrientations", opOrientations},
    {"CmdParametresInternet", "FenCmdParametresInternet", opInternet},
    {"CmdParametresFamilles", "FenCmdParametresFamilles", opFamilles},
};
constexpr char kProprietaireEntrees[] = "ParametresGeneraux";

// L'entrée d'un onglet n'apparaît qu'une fois sa page inscrite : sans page, elle ouvrirait un onglet
// vide.
void OffrirEntreeParametres(int onglet) {
    // The lambdas capture the number by value because they outlive this call. The right is
    // evaluated whenever the responder is asked, not frozen at registration.
    for (const TEntreeParametres& e : kEntreesParametres)
        if (e.Onglet == onglet)
            RegistreCoquille().AjouterRepondeur(e.Id, {kProprietaireEntrees, [onglet] { return OngletPermis(onglet); },
                                                       [onglet](int32_t) { OuvrirParametresGeneraux(onglet, SousPageParDefaut(onglet)); }});
}

} // namespace

void InitialiserParametresGeneraux() {
    // Every slot is emptied, so a tab registered before this call would be lost.
    OngletsParametres = {};
    SousPagesParametres = {};
    OngletParametresCourant = 0;
    AdministrationEcrans.ParametresGenerauxOfferts = [] { return true; };
    AdministrationEcrans.OuvrirParametresGeneraux = [](int onglet, int sousPage) { return OuvrirParametresGeneraux(onglet, sousPage); };
    int ordre = 10;
    // sans gestionnaire : chaque entrée attend le répondeur que l'inscription de sa page lui donne
    for (const TEntreeParametres& e : kEntreesParametres)
        RegistreCoquille().AjouterCommande({e.Id, e.Libelle, kMenuParametres, ordre++, 0, -1, 0, {}, [] { return BaseChargee(); }});
}

void FinaliserParametresGeneraux() {
    if (FicheParamGeneraux && DesinscrireFicheOuverte(FicheParamGeneraux)) delete FicheParamGeneraux;
    // Cleared in both cases, so no later call can reach the former window through this pointer.
    FicheParamGeneraux = nullptr;
}

} // namespace tvl
