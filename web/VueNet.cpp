// The web publication tab: its page control, the pages' rights and screens, its registration with
// the shell, and the composition host of its last page.
#include "web/VueNet.h"

#include <QPainter>
#include <QSignalBlocker>
#include <array>
#include <utility>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/RegistreCoquille.h"
#include "controls/TableVues.h"
#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "web/CompositionSite.h"
#include "web/ListeCategories.h"

namespace tvl {

namespace {

// This table and the two after it run in parallel: the page number is the index in all three, so a
// page added or moved has to change in each.
constexpr const char* kNomsPagesNet[kNombrePagesNet] = {"TabInformationsDiverses", "TabAgenda",
                                                        "TabMenus",                "TabCompositionSite",
                                                        "TabPublication",          "TabFournituresscolaires",
                                                        "TabCompositionSiteProfesseur"};
constexpr const char* kNomsHotesNet[kNombrePagesNet] = {"PanelInformationsDiverses", "PanelAgenda",
                                                        "PanelMenus",                "PanelCompositionSite",
                                                        "PanelPublication",          "PanelFournituresScolaires",
                                                        "PanelCompositionSiteProfesseur"};
constexpr const char* kClesPagesNet[kNombrePagesNet] = {"EcnNetActualites",           "EcnNetAgenda",
                                                        "EcnNetMenus",                "EcnNetPlusUtile",
                                                        "EcnNetPublicationAutreSite", "EcnNetFournituresScolaires",
                                                        "EcnNetCompositionSite"};

// Page p at p + 1; a change of page closes every registered page, whoever opened it.
TTableVues<kNombrePagesNet + 1> pagesNet(PorteeVues::Inscrites);
// Holds the page number plus one, like the keys of pagesNet, so that 0 can mean no page.
int pageNetAffichee = 0;

// The user's web rights for a page, whatever screen it holds.
bool DroitPageNet(int page) {
    const AdministrationPourEcrans& a = AdministrationEcrans;
    // Pages without a case fall to the default and stay hidden, even if a screen were registered
    // for them.
    switch (page) {
    case kPageNetActualites: return a.AutoriseAccesActualites() || a.AutoriseSaisieActualites();
    case kPageNetAgenda: return a.AutoriseSaisieAgenda() || a.AutoriseSaisieAgendaHorsModeEnseignant(0);
    case kPageNetMenus: return a.AutoriseSaisieMenus() || a.AutoriseSaisieMenusHorsModeEnseignant();
    case kPageNetCompositionSiteProfesseur: return a.EstAdministrateur();
    default: return false;
    }
}

class TFicheNet : public vcl::TForm {
public:
    TFicheNet() : TForm(nullptr) {
        setObjectName("FicheNet");
        OngletNet = ConstruireOngletsAPanneaux(this, "OngletNet", kNombrePagesNet, kNomsPagesNet, kNomsHotesNet, kClesPagesNet,
                                               Hotes.data(), [this] { OngletNetChange(); });
        for (TVyxPanel* p : Hotes) p->OnPreResize = [](vcl::TObject*) { AdapterTailleEcran(false); };
        // Selecting the starting page must not open a screen here; the signal is blocked because
        // the form has no host yet.
        const QSignalBlocker silence(OngletNet);
        OngletNet->setCurrentIndex(kPageNetAgenda);
        MontrerPages();
    }
    void MontrerPages() {
        // Hiding the current tab makes Qt move to another one. With the signal blocked, that move
        // does not close and open pages halfway through the loop.
        const QSignalBlocker silence(OngletNet);
        for (int i = 0; i < kNombrePagesNet; ++i) OngletNet->setTabVisible(i, PageNetVisible(i));
    }
    void OngletNetChange();

    TOngletsVeto* OngletNet = nullptr;
    std::array<TVyxPanel*, kNombrePagesNet> Hotes{};
};

// On removal the registered pages are closed first, while their host panels are still in place.
// The form is then detached from its parent, because Qt deletes the children of a widget along
// with it and the form would otherwise go with its host.
TEcranAncre<TFicheNet> ecranNet = [] {
    using F = TFicheNet;
    TEcranAncre<F> e;
    e.HoteFacultatif = true;
    e.SurRetirer = [](F& f) {
        pagesNet.FermerTout();
        pageNetAffichee = 0;
        f.OngletNet->hide();
        f.hide();
        f.setParent(nullptr);
    };
    return e;
}();

// Closes the open page, then opens the one the current tab designates. It also serves when the
// index has not changed, which is how an activation docks its page again. An invalid or hidden
// page leaves none displayed.
void TFicheNet::OngletNetChange() {
    pagesNet.FermerTout();
    const int page = OngletNet->currentIndex();
    if (page < 0 || page >= kNombrePagesNet || !PageNetVisible(page)) {
        pageNetAffichee = 0;
        return;
    }
    pageNetAffichee = page + 1;
    // Records the page as the last one used in this tab, so it is written only once the page is
    // known to be visible.
    PagesOnglets[kOngletInternet] = page;
    // the pages kept for their place have nothing to show
    if (!pagesNet.Inscrite(page + 1)) return;
    pagesNet.Activer(page + 1, Hotes[size_t(page)], page);
    // Follows the docking, so the size is adapted with the new page in place.
    AdapterTailleEcran(true);
}

// Puts the form in its host and opens the requested page, or the next visible one. The rights are
// read again on each activation, so the visible tabs follow a change of user or of registered
// pages.
void ActiverVueNet(QWidget* hote, int32_t demandee) {
    ecranNet.Afficher(hote, demandee);
    TFicheNet* f = ecranNet.FicheAffichee();
    if (!f) return;
    f->MontrerPages();
    // from the page asked, on to the next visible one, going round after the last; the tab is
    // closed to a user who may see none, so none found shows nothing rather than searching on
    const int page = PageVisibleCyclique(demandee, kNombrePagesNet, PageNetVisible);
    // Hidden while the form changes host and the tab is selected, so the intermediate states are
    // not seen.
    f->OngletNet->hide();
    PoserDansHote(f, hote);
    if (page >= 0) {
        // The signal is blocked because Qt emits it only when the index really changes. The page
        // is opened by the direct call at the end, which therefore runs exactly once in both
        // cases.
        const QSignalBlocker silence(f->OngletNet);
        f->OngletNet->setCurrentIndex(page);
    }
    // shown before the page's screen docks, so that it lays out in the size it will have
    f->OngletNet->show();
    f->show();
    if (page >= 0) f->OngletNetChange();
}

// Refresh requests go to the news page alone, and only while the form is displayed.
void ActualiserVueNet(int32_t argument) {
    if (ecranNet.Affichee()) pagesNet.Actualiser(kPageNetActualites + 1, argument);
}

// ---- The composition host --------------------------------------------------------------------

int espaceRetenu = kEspaceCompositionEtablissement;
// The space now docked, 0 for none. It is cleared whenever the screen is removed, whereas
// espaceRetenu survives and decides what the next display opens.
int espaceAffiche = 0;
constexpr int kCoteBoutonEspace = 24;
constexpr int kHauteurBarreEspace = 30;

// Each display starts from a clean state: both compositions are hidden, then the retained space is
// chosen as if for the first time. Removal hides both again without touching the retained choice.
TEcranAncre<TFicheAffichageCompositionEspaceInternet> ecranComposition = [] {
    using F = TFicheAffichageCompositionEspaceInternet;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelAffichageCompositionEspaceInternet};
    e.Masquer = true;
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.BtnAffParent->SetDown(espaceRetenu == kEspaceCompositionEtablissement);
        f.BtnAffProfesseur->SetDown(espaceRetenu == kEspaceCompositionProfesseurs);
        f.BtnAffParent->SetVisible(true);
        f.BtnAffProfesseur->SetVisible(true);
        f.PlacerBoutons();
        MasquerCompositionSitePublication();
        MasquerCompositionSiteProfesseurPublication();
        // Without this reset the choice below would find its space already displayed and return
        // before docking anything.
        espaceAffiche = 0;
        ChoisirEspaceComposition(espaceRetenu);
    };
    e.SurRetirer = [](F&) {
        MasquerCompositionSitePublication();
        MasquerCompositionSiteProfesseurPublication();
        espaceAffiche = 0;
    };
    return e;
}();

// A small building: the establishment's spaces.
QImage DessinerGlypheEspaceEtablissement() {
    // The drawing leaves the bottom left pixel white on purpose: DonnerGlyphe reads that pixel as
    // the transparent colour.
    QImage i(20, 20, QImage::Format_ARGB32);
    i.fill(Qt::white);
    QPainter p(&i);
    const QColor brique(160, 40, 30), toit(90, 90, 90);
    p.fillRect(3, 8, 14, 10, brique);
    p.setPen(toit);
    p.setBrush(toit);
    p.drawPolygon(QPolygon({QPoint(2, 8), QPoint(10, 2), QPoint(17, 8)}));
    for (int x : {5, 9, 13}) p.fillRect(x, 10, 2, 3, Qt::white);
    p.fillRect(9, 14, 3, 4, QColor(60, 40, 20));
    return i;
}

// A teacher before a board: the teachers' space.
QImage DessinerGlypheEspaceProfesseurs() {
    // The same rule applies here: the figure starts one pixel in and stops above the last row, so
    // the bottom left corner keeps the background colour.
    QImage i(20, 20, QImage::Format_ARGB32);
    i.fill(Qt::white);
    QPainter p(&i);
    p.fillRect(7, 2, 12, 8, QColor(20, 90, 50));
    p.setPen(Qt::white);
    p.drawLine(9, 5, 15, 5);
    p.drawLine(9, 7, 13, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 140));
    p.drawEllipse(2, 7, 5, 5);
    p.drawRect(1, 12, 7, 7);
    return i;
}

// Gives a button the picture registered under a name, with the colour of its bottom left pixel as
// the transparent one. When no picture is found the button simply stays without one.
void DonnerGlyphe(TVyxSpeedButton* b, const char* ressource) {
    const QImage glyphe = vcl::LoadResource(ressource, vcl::TResourceType::Bitmap);
    if (glyphe.isNull()) return;
    b->SetGlyphTransparentColor(vcl::FromQColor(glyphe.pixelColor(0, glyphe.height() - 1)));
    b->SetGlyph(glyphe);
}

} // namespace

// Builds the panels from the outside in, then both buttons in one loop. The bar with the buttons
// is docked at the top and the principal panel takes the rest, where the chosen composition is
// docked.
TFicheAffichageCompositionEspaceInternet::TFicheAffichageCompositionEspaceInternet() : vcl::TForm(nullptr) {
    setObjectName("FicheAffichageCompositionEspaceInternet");
    PanelAffichageCompositionEspaceInternet = PanneauPlat(this, "PanelAffichageCompositionEspaceInternet", vcl::TAlign::alClient);
    PanelAffichageCompositionEspaceInternet->OnPostResize = [this](vcl::TObject*) { PlacerBoutons(); };
    PanelBoutonsCompositionEspaceInternet =
        PanneauPlat(PanelAffichageCompositionEspaceInternet, "PanelBoutonsCompositionEspaceInternet", vcl::TAlign::alTop);
    PanelBoutonsCompositionEspaceInternet->SetBounds(0, 0, 400, kHauteurBarreEspace);
    PanelBoutonsCompositionEspaceInternet->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelBoutonsCompositionEspaceInternet->Font().SetStyle(vcl::fsBold);
    PanelGrisBouton = PanneauPlat(PanelBoutonsCompositionEspaceInternet, "PanelGrisBouton", vcl::TAlign::alRight);
    // Room for two buttons of 24 with 4 pixels each, plus 8 for the edges: 2 * 28 + 8 = 64.
    PanelGrisBouton->SetBounds(0, 0, 2 * (kCoteBoutonEspace + 4) + 8, kHauteurBarreEspace);
    PanelAffichageCompositionEspaceInternetPrincipal =
        PanneauPlat(PanelAffichageCompositionEspaceInternet, "PanelAffichageCompositionEspaceInternetPrincipal", vcl::TAlign::alClient);
    struct Bouton {
        // Points to the form's own member, so the loop can store each button it creates there.
        TVyxSpeedButton** Membre;
        const char* Nom;
        int Espace;
        const char* Glyphe;
        const char* Bulle;
    };
    for (const Bouton& b : {Bouton{&BtnAffParent, "BtnAffParent", kEspaceCompositionEtablissement, "AffichagePersonnelEtab",
                                   "EcnNetCompositionEspacesEtablissement"},
                            Bouton{&BtnAffProfesseur, "BtnAffProfesseur", kEspaceCompositionProfesseurs, "AffichageEspaceProfesseursNet",
                                   "EcnNetCompositionEspaceProfesseurs"}}) {
        TVyxSpeedButton* x = vcl::Child<TVyxSpeedButton>(PanelGrisBouton, b.Nom);
        // The tag carries the space the button stands for; the click handler reads it back.
        x->Tag = b.Espace;
        x->Flat = true;
        // Sharing a non-zero group makes the two buttons exclusive: pressing one releases the
        // other.
        x->GroupIndex = 1;
        x->SetBounds(0, (kHauteurBarreEspace - kCoteBoutonEspace) / 2, kCoteBoutonEspace, kCoteBoutonEspace);
        DonnerGlyphe(x, b.Glyphe);
        x->SetHint(TraduireCle(b.Bulle));
        x->OnClick = [this, x](vcl::TObject*) { BtnAffichageClick(x); };
        *b.Membre = x;
    }
}

// Places the buttons from the right edge. In a panel of 64 with buttons of 24, the teachers'
// button goes to 64 - 28 - 4 = 32 and the establishment's to 64 - 56 - 4 = 4, leaving 4 pixels
// between them.
void TFicheAffichageCompositionEspaceInternet::PlacerBoutons() {
    const int largeur = PanelGrisBouton->Width(), w = BtnAffProfesseur->Width();
    BtnAffProfesseur->SetBounds(largeur - (w + 4) - 4, BtnAffProfesseur->Top(), w, BtnAffProfesseur->Height());
    BtnAffParent->SetBounds(largeur - 2 * (w + 4) - 4, BtnAffParent->Top(), BtnAffParent->Width(), BtnAffParent->Height());
}

void TFicheAffichageCompositionEspaceInternet::BtnAffichageClick(TVyxSpeedButton* bouton) {
    // a second click leaves the button down and the composition as it is
    bouton->SetDown(true);
    ChoisirEspaceComposition(int(bouton->Tag));
}

TFicheAffichageCompositionEspaceInternet* FicheAffichageCompositionEspaceInternet() { return ecranComposition.FicheAffichee(); }

void AfficherCompositionEspaceInternet(QWidget* panneau) { ecranComposition.Afficher(panneau); }
void MasquerCompositionEspaceInternet() { ecranComposition.Retirer(); }

// Switches the composition displayed. An unknown space is ignored. A valid one is retained even
// when the screen is not displayed, so the next display opens on it; choosing the space already
// docked changes nothing more.
void ChoisirEspaceComposition(int espace) {
    if (espace != kEspaceCompositionEtablissement && espace != kEspaceCompositionProfesseurs) return;
    espaceRetenu = espace;
    TFicheAffichageCompositionEspaceInternet* f = ecranComposition.FicheAffichee();
    if (!f || espaceAffiche == espace) return;
    // Both compositions use the same principal panel, so whichever is there has to leave before
    // the other is docked.
    MasquerCompositionSitePublication();
    MasquerCompositionSiteProfesseurPublication();
    espaceAffiche = espace;
    const bool etablissement = espace == kEspaceCompositionEtablissement;
    // The buttons are set here as well as by a click, because the space can also be chosen from
    // code.
    f->BtnAffParent->SetDown(etablissement);
    f->BtnAffProfesseur->SetDown(!etablissement);
    f->PanelBoutonsCompositionEspaceInternet->SetCaption(
        TraduireCle(etablissement ? "EcnNetCompositionEspacesEtablissement" : "EcnNetCompositionEspaceProfesseurs"));
    if (etablissement) AfficherCompositionSitePublication(f->PanelAffichageCompositionEspaceInternetPrincipal);
    else AfficherCompositionSiteProfesseurPublication(f->PanelAffichageCompositionEspaceInternetPrincipal);
}

int EspaceCompositionRetenu() { return espaceRetenu; }
// Reports 0 while the screen is not displayed, whatever value the variable holds.
int EspaceCompositionAffiche() { return ecranComposition.Affichee() ? espaceAffiche : 0; }

// ---- The tab ---------------------------------------------------------------------------------

bool InscrirePageNet(int page, TVueCoquille vue) {
    // Only these three pages accept a screen from elsewhere. The composition page is registered by
    // this tab itself, and the others are refused.
    if (page != kPageNetActualites && page != kPageNetAgenda && page != kPageNetMenus) return false;
    pagesNet.Echanger(page + 1, std::move(vue));
    return true;
}

// Returns a copy of the registered view, or an empty one when the page is refused or has no
// screen. A caller can thus keep the current view before putting its own in place.
TVueCoquille VuePageNet(int page) {
    if (page != kPageNetActualites && page != kPageNetAgenda && page != kPageNetMenus) return {};
    return pagesNet.Inscrite(page + 1) ? pagesNet.Page(page + 1) : TVueCoquille{};
}

// A page shows when its number is valid, the user holds the right, a screen is registered and that
// screen agrees. The registration is tested before the view is read. A view without an Autorisee
// function adds no condition.
bool PageNetVisible(int page) {
    if (page < 0 || page >= kNombrePagesNet || !DroitPageNet(page) || !pagesNet.Inscrite(page + 1)) return false;
    const TVueCoquille& v = pagesNet.Page(page + 1);
    return !v.Autorisee || v.Autorisee();
}

int PageNetAffichee() { return ecranNet.Affichee() ? pageNetAffichee : 0; }

QTabWidget* OngletsNet() {
    TFicheNet* f = ecranNet.FicheAffichee();
    return f ? f->OngletNet : nullptr;
}

// Null when the form is not displayed or the page number is out of range.
QWidget* HotePageNet(int page) {
    TFicheNet* f = ecranNet.FicheAffichee();
    return f && page >= 0 && page < kNombrePagesNet ? f->Hotes[size_t(page)] : nullptr;
}

void InitialiserVueNet() {
    pageNetAffichee = 0;
    espaceRetenu = kEspaceCompositionEtablissement;
    espaceAffiche = 0;
    // The names must match those given to the two buttons, which look their pictures up when the
    // composition form is built.
    vcl::RegisterResource("AffichagePersonnelEtab", vcl::TResourceType::Bitmap, DessinerGlypheEspaceEtablissement);
    vcl::RegisterResource("AffichageEspaceProfesseursNet", vcl::TResourceType::Bitmap, DessinerGlypheEspaceProfesseurs);
    // the agenda and menus screens start first and have registered their pages: kept (the
    // finalisation empties the table)
    // until the news screen registers, its page shows the categories list alone
    pagesNet.Inscrire(kPageNetActualites + 1, VueEcran(AfficherListeCategories, MasquerListeCategories));
    pagesNet.Inscrire(kPageNetCompositionSiteProfesseur + 1,
                      VueEcran(AfficherCompositionEspaceInternet, MasquerCompositionEspaceInternet));
    TVueCoquille v;
    v.Activer = ActiverVueNet;
    v.Desactiver = [] { ecranNet.Retirer(); };
    v.Actualiser = ActualiserVueNet;
    // The tab is open to a user as soon as one page is visible. The test runs afresh at each call,
    // so pages registered later count too.
    v.Autorisee = [] {
        for (int page = 0; page < kNombrePagesNet; ++page)
            if (PageNetVisible(page)) return true;
        return false;
    };
    // The view is moved into the registry, so it has to be complete by now.
    RegistreCoquille().AjouterVueOnglet(kOngletInternet, kCouleurOngletInternet, std::move(v));
}

// The screens are finalised before the table is emptied, because removing the tab's form closes
// its pages through that table.
void FinaliserVueNet() {
    ecranNet.Finaliser();
    ecranComposition.Finaliser();
    pagesNet.Vider();
    pageNetAffichee = 0;
    espaceAffiche = 0;
}

} // namespace tvl
