/*
 * Switches the transcripts sheet between its pages and docks it in the marks tab. The buttons, the
 * combo and the entry points lead to AfficherPageReleve, which turns the other pages off in the
 * table of pages, records the new page number and turns that page on. The anchor object further
 * down moves the form's panels into the host when the sheet is shown and back when it is left, and
 * keeps the docked flag that the other functions test. The page number is global, so a page can
 * read it while it is being activated.
 */
#include "marks/releves/EcnAffSaisieReleve.h"

#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <algorithm>
#include <array>

#include "controls/EcranAncre.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/TableVues.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "marks/saisie/EcnLstService.h"
#include "objectdb/Traduction.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/windows/CodePages.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

TFicheAffichageSaisieReleve* FicheAffichageSaisieReleve = nullptr;
int PageReleveCourante = kPageReleveAucune;
int PageReleveMemorisee = kPageReleveEleve;

namespace {

// The routines of the registered pages, indexed by page number. Page 0 stands for no page, which
// is why the tests on Active let it through separately.
TTableVues<kNombrePagesReleve> pages;
// Every page's stored argument; always 0 so far.
std::array<int32_t, kNombrePagesReleve> arguments{};
bool choixAncreEcnAffSaisieReleve = false;
// A guarded pointer: it becomes null by itself when the host's window destroys the list area.
QPointer<QWidget> listesReleve;


bool PeutConsulterReleves() { return AdministrationEcrans.AutoriseAccesReleve(); }

} // namespace

TFicheAffichageSaisieReleve::TFicheAffichageSaisieReleve() {
    // Captures nothing, so the button conditions can hold a copy and call it after the constructor
    // has returned. They are answered from the table as it stands at that moment, not as it was at
    // construction.
    const auto inscrite = [](int page) { return pages.Inscrite(page); };
    Construire({"FicheAffichageSaisieReleve", &PanelAffichageReleve, "PanelAffichageReleve", &PanelBoutonsReleve, "PanelBoutonsReleve",
                &PanelClasseGroupeAppreciationReleve, "PanelClasseGroupeAppreciationReleve", &CBClasseGroupeAppreciationReleve,
                "CBClasseGroupeAppreciationReleve",
                {{&BtnAffMaquetteReleve, "BtnAffMaquetteReleve", 1, QStyle::SP_FileDialogContentsView, "EcnAffSaisieReleveMaquette",
                  "EcnAffSaisieReleveMaquette",
                  [=] { return inscrite(kPageReleveMaquettes) && AdministrationEcrans.AutoriseModifMaquetteReleve(); },
                  {kPageReleveMaquettes}},
                 {&BtnAffReleve, "BtnAffReleve", 2, QStyle::SP_FileDialogInfoView, "EcnAffSaisieReleveConsultationDesReleves",
                  "EcnAffSaisieReleveConsultationDesRelevesEtSaisie", [=] { return inscrite(kPageReleveEleve) && PeutConsulterReleves(); },
                  {kPageReleveEleve}},
                 {&BtnAffListeParClasse, "BtnAffListeParClasse", 3, QStyle::SP_FileDialogDetailedView,
                  "EcnAffSaisieReleveVisualisationParMatiere", "EcnAffSaisieReleveSaisieParMatiere",
                  [=] {
                      // One button serves two pages, so one of them being registered is enough to
                      // show it. The user must also be a connected teacher numbered above 1 or
                      // hold the consultation right.
                      return (inscrite(kPageReleveServicesClasses) || inscrite(kPageReleveServicesGroupes)) &&
                             (ProfesseurConnecte > 1 || AdministrationEcrans.AutoriseConsultationReleves());
                  },
                  {kPageReleveServicesClasses, kPageReleveServicesGroupes}},
                 {&BtnAffImpression, "BtnAffImpression", 5, QStyle::SP_FileDialogListView, "EcnAffSaisieReleveImpression",
                  "EcnAffSaisieReleveImpression",
                  [=] { return inscrite(kPageReleveImpression) && AdministrationEcrans.AutoriseImpressionReleve(); },
                  {kPageReleveImpression}}},
                kPageReleveServicesClasses,
                // elsewhere the combo keeps the kind last chosen
                false,
                [] { return PageReleveCourante; },
                [] { return TerminerSaisieEnCours(false); },
                SelectionnerPageReleve,
                nullptr});
}

bool InscrirePageReleve(int page, TVueCoquille routines) {
    if (!pages.Inscrire(page, std::move(routines))) return false;
    // The buttons depend on what is registered, so a page that registers while the sheet is docked
    // has them laid out again.
    if (FicheAffichageSaisieReleve && choixAncreEcnAffSaisieReleve) FicheAffichageSaisieReleve->DisposerBoutons();
    return true;
}

bool PageReleveInscrite(int page) { return pages.Inscrite(page); }

void AfficherPageReleve(int page, int32_t argument) {
    if (page < 0 || page >= kNombrePagesReleve) return;
    const auto p = size_t(page);
    // Nothing to do when the page is current, has the same argument and is really active. The last
    // test matters because a page number can be current while its page has been turned off.
    if (page == PageReleveCourante && argument == arguments[p] && (page == 0 || pages.Active(page))) return;
    // Refused before anything is turned off, so a request for an unregistered page leaves the
    // present one on screen.
    if (page != kPageReleveAucune && !pages.Inscrite(page)) return;
    pages.DesactiverSauf(page);
    if (page == kPageReleveAucune) {
        PageReleveCourante = kPageReleveAucune;
        if (FicheAffichageSaisieReleve) FicheAffichageSaisieReleve->AfficherEtatBoutons();
        return;
    }
    // Set before Activer: the appraisal pages call AfficherChoixClasseGroupeReleve while they are
    // being activated, and it reads this number to decide whether the combo shows.
    PageReleveCourante = page;
    TFicheAffichageSaisieReleve* f = FicheAffichageSaisieReleve;
    if (f) f->AfficherEtatBoutons();
    pages.Activer(page, f ? f->PanelAffichageReleve : nullptr, argument);
}

void SelectionnerPageReleve(int page) {
    if (page < 0 || page >= kNombrePagesReleve) return;
    // Returning here also avoids fitting the main window again for a page that is already in
    // place.
    if (page == PageReleveCourante && (page == 0 || pages.Active(page))) return;
    AfficherPageReleve(page, arguments[size_t(page)]);
    AdapterTailleEcran(true);
}

void MasquerPagesReleve() { AfficherPageReleve(kPageReleveAucune, 0); }

namespace {

// The three panels go to the host; the page shown is the current one, else the one remembered at the
// last leave. The marks tab gives each page a list area beside its host, named after it.
TEcranAncre<TFicheAffichageSaisieReleve> ecranSaisieReleve = [] {
    using F = TFicheAffichageSaisieReleve;
    TEcranAncre<F> e(&FicheAffichageSaisieReleve, &choixAncreEcnAffSaisieReleve);
    e.HoteFacultatif = true;
    e.SuivreTailleHote = true;
    e.SurCreer = [](F& f, QWidget* hote, int32_t) {
        QWidget* parent = hote ? hote->parentWidget() : nullptr;
        // The list area is a direct child of the host's parent, named after the host: a host
        // called "X" has "XListe" beside it. Without a host, parent is null and hote is not
        // dereferenced.
        listesReleve = parent ? parent->findChild<QWidget*>(hote->objectName() + "Liste", Qt::FindDirectChildrenOnly) : nullptr;
        // A user who may not consult transcripts would otherwise start on the remembered page 2,
        // whose button is denied to him. He gets the services of classes, page 3, unless a page
        // has already been chosen.
        if (!PeutConsulterReleves() && PageReleveCourante == kPageReleveAucune && PageReleveMemorisee == kPageReleveEleve)
            PageReleveMemorisee = kPageReleveServicesClasses;
        for (QWidget* p : {f.PanelAffichageReleve, f.PanelBoutonsReleve, f.PanelClasseGroupeAppreciationReleve}) {
            p->setParent(hote);
            // Qt hides a widget when its parent changes, so it must be shown again after the move.
            p->show();
        }
        f.PanelClasseGroupeAppreciationReleve->hide();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        const int page = PageReleveCourante != kPageReleveAucune ? PageReleveCourante : PageReleveMemorisee;
        // Cleared so that AfficherPageReleve does not take the page for one already shown. The
        // number was read into page just above.
        PageReleveCourante = kPageReleveAucune;
        // The clamp only keeps the array index in range; AfficherPageReleve itself turns down a
        // page number that is out of range.
        AfficherPageReleve(page, arguments[size_t(std::clamp(page, 0, kNombrePagesReleve - 1))]);
        f.DisposerBoutons();
        f.AfficherEtatBoutons();
        DimensionnerPanelSaisieReleve();
    };
    e.SurRetirer = [](F& f) {
        // Must come before MasquerPagesReleve, which sets the current page to 0 and would lose the
        // page to come back to.
        if (PageReleveCourante != kPageReleveAucune) PageReleveMemorisee = PageReleveCourante;
        MasquerPagesReleve();
        for (QWidget* p : {f.PanelAffichageReleve, f.PanelBoutonsReleve, f.PanelClasseGroupeAppreciationReleve}) {
            p->hide();
            // Given back to the form, since Qt destroys children with their parent and the host
            // may go before the form does.
            p->setParent(&f);
        }
    };
    e.SurRedimensionner = [](F&, QWidget*) { DimensionnerPanelSaisieReleve(); };
    return e;
}();

} // namespace

void AfficherPanelSaisieReleve(QWidget* hote) { ecranSaisieReleve.Afficher(hote); }
void RetirerPanelSaisieReleve() { ecranSaisieReleve.Retirer(); }

void ActualiserPanelSaisieReleve(int32_t argument) {
    if (!choixAncreEcnAffSaisieReleve) return;
    const int p = PageReleveCourante;
    switch (p) {
        case kPageReleveMaquettes:
        case kPageReleveImpression:
            pages.Actualiser(p, argument);
            break;
        case kPageReleveEleve:
            // the classes chosen may have changed: the pupils are listed again
            if (PanelElevesSelectionAffiche) ActualiserPanelElevesSelection(true);
            pages.Actualiser(p, argument);
            break;
        case kPageReleveServicesClasses:
        // For both appraisal pages the service chooser is refreshed, and the argument is not used.
        case kPageReleveServicesGroupes:
            if (ListeServicesSelectionAncree()) ActualiserListeServicesSelection(true);
            break;
        default: break;
    }
}

void DimensionnerPanelSaisieReleve() {
    TFicheAffichageSaisieReleve* f = FicheAffichageSaisieReleve;
    if (!choixAncreEcnAffSaisieReleve || !f) return;
    const int p = PageReleveCourante;
    pages.Redimensionner(p);
    QWidget* hote = f->PanelAffichageReleve->parentWidget();
    const int l = hote ? hote->width() : 0, h = hote ? hote->height() : 0;
    f->PanelBoutonsReleve->move(l - f->PanelBoutonsReleve->width() - 2, 0);
    f->PanelClasseGroupeAppreciationReleve->move(50, 0);
    // These two pages take the whole host. The others get a column against the right edge, below a
    // strip of 30 pixels. With a host of 1000 by 700 and a page width of 800, the panel is at x
    // 200, y 30 and measures 800 by 670; a width of 0 or above 1000 becomes 1000.
    if (p == kPageReleveMaquettes || p == kPageReleveEleve) {
        f->PanelAffichageReleve->setGeometry(0, 0, l, h);
    } else {
        int largeur = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->LargeurPageDonnees : 0;
        if (largeur <= 0 || largeur > l) largeur = l;
        f->PanelAffichageReleve->setGeometry(l - largeur, 30, largeur, std::max(0, h - 30));
    }
    if (PanelElevesSelectionAffiche) DimensionnerPanelElevesSelection();
    if (ListeServicesSelectionAncree()) RedimensionnerListeServicesSelection();
    // On the pages that fill the host the display panel covers the buttons' place, so the buttons
    // are raised last.
    f->PanelBoutonsReleve->raise();
}

QWidget* PanelListesReleve() { return choixAncreEcnAffSaisieReleve ? listesReleve.data() : nullptr; }

void AfficherChoixClasseGroupeReleve() {
    TFicheAffichageSaisieReleve* f = FicheAffichageSaisieReleve;
    if (!f) return;
    const bool services = PageReleveCourante == kPageReleveServicesClasses || PageReleveCourante == kPageReleveServicesGroupes;
    f->PanelClasseGroupeAppreciationReleve->setVisible(services);
    if (services) f->PanelClasseGroupeAppreciationReleve->raise();
}

void MasquerChoixClasseGroupeReleve() {
    if (FicheAffichageSaisieReleve) FicheAffichageSaisieReleve->PanelClasseGroupeAppreciationReleve->hide();
}

void InitialiserPagesReleve() {
    PageReleveCourante = kPageReleveAucune;
    PageReleveMemorisee = kPageReleveEleve;
    InscrireEcranNotes(1, VueEcran([](QWidget* hote) { AfficherPanelSaisieReleve(hote); }, RetirerPanelSaisieReleve,
                                   [](int32_t a) { ActualiserPanelSaisieReleve(a); }, DimensionnerPanelSaisieReleve));
}

void FinaliserPagesReleve() {
    // The anchor comes first because its leave routine works through the table of pages. The two
    // page numbers are reset afterwards because that routine also writes them.
    ecranSaisieReleve.Finaliser();
    pages.Vider();
    arguments = {};
    PageReleveCourante = kPageReleveAucune;
    PageReleveMemorisee = kPageReleveEleve;
}

} // namespace tvl
