/*
 * Turns a tab number into a visible page, a title and, for some tabs, hosted option pages, in two
 * docked windows. In the establishment's window one table row gives the page, its panel, the title
 * and what is hosted, and Pages and Panels use that row's index; the teachers' window has two
 * pages and a table of titles. The free functions at the end go through two anchors, which know
 * each window's pointer, flag and docked panel. A selection first releases what is hosted, then
 * looks the tab up, shows the page and hosts anew; the anchors run the same release when a window
 * is removed.
 */
#include "web/FichePublicationInternet.h"

#include <iterator>
#include <string>

#include "controls/EcranAncre.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "web/PagesOptionsInternet.h"

namespace tvl {

// The anchors below take the addresses of these four variables, and nothing else here writes them.
// Their initialisers are constants, so they are null and false before the anchors are constructed.
TFichePublicationInternet* FichePublicationInternet = nullptr;
TFichePublicationProfesseurInternet* FichePublicationProfesseurInternet = nullptr;
bool PublicationInternetAffichee = false;
bool PublicationProfesseurInternetAffichee = false;

namespace {

constexpr int kHauteurTitreFichePublication = 22;
constexpr int kHauteurEspaceurFichePublication = 4;

// What the page of a tab hosts.
enum class HebergeFichePublication : uint8_t { Rien, Styles, Bulletins, Orientations, EmploiDuTemps, Cahier, Remplacements,
                                               Absences, Gadgets };

// One row drives a whole selection: Onglet is what is looked up, Page and Panel are the component
// names given at construction, Titre is the translation key of the title bar.
struct LignePageFichePublication {
    int Onglet;
    const char* Page;
    const char* Panel;
    const char* Titre;
    // The panel's text when nothing is hosted: a translation key, or null for an empty text.
    const char* Texte;
    // Chooses the branch of the switch in OngletSelectionne; Rien leaves just the panel's text.
    HebergeFichePublication Heberge;
};

// Also the text of the teachers' empty page.
constexpr const char* kAucuneOptionFichePublication = "EcnPublicationInternetAucuneOption";

using HFP = HebergeFichePublication;
// The index of a row is not its tab number: tab 5 is at index 3, tab 15 at index 12. Tabs 1, 4, 7
// and 23 to 33 have no row. The size comes from the header: a row too many does not compile, but a
// row too few is filled with zeros, giving a second tab 0 with null names, so the constant and the
// table must change together.
constexpr LignePageFichePublication kPagesFichePublication[kNombrePagesPublicationInternet] = {
    {0, "PageGeneral", "PanelGeneral", "EcnPublicationInternetParametresGeneraux", "EcnPublicationInternetAccueil", HFP::Rien},
    {2, "PageInformations", "PanelInformations", "EcnPublicationInternetVieEtablissement", kAucuneOptionFichePublication, HFP::Rien},
    {3, "PageNotes", "PanelNotes", "EcnPublicationInternetNotes", kAucuneOptionFichePublication, HFP::Rien},
    {5, "PageVieScolaire", "PanelVieScolaire", "EcnPublicationInternetVieScolaire", kAucuneOptionFichePublication, HFP::Rien},
    {6, "PageAccesPersonnel", "PanelAccesPersonnel", "EcnPublicationInternetAccesPersonnel", kAucuneOptionFichePublication, HFP::Rien},
    {8, "PageActualites", "PanelActualites", "EcnPublicationInternetActualites", nullptr, HFP::Styles},
    {9, "PageAgenda", "PanelAgenda", "EcnPublicationInternetAgenda", kAucuneOptionFichePublication, HFP::Rien},
    {10, "PageMenus", "PanelMenus", "EcnPublicationInternetMenus", kAucuneOptionFichePublication, HFP::Rien},
    {11, "PageVacances", "PanelVacances", "EcnPublicationInternetVacances", kAucuneOptionFichePublication, HFP::Rien},
    {12, "PageReleveDeNotes", "PanelReleveDeNotes", "EcnPublicationInternetReleveDeNotes", kAucuneOptionFichePublication, HFP::Rien},
    {13, "PageBulletins", "PanelBulletins", "EcnPublicationInternetBulletins", nullptr, HFP::Bulletins},
    {14, "PageOrientations", "PanelOrientationsPublication", "EcnPublicationInternetOrientations", kAucuneOptionFichePublication,
     HFP::Rien},
    {15, "PageSaisieOrientations", "PanelSaisieOrientations", "EcnPublicationInternetSaisieOrientations", nullptr, HFP::Orientations},
    {16, "PageEmploiDutemps", "PanelEmploiDuTemps", "EcnPublicationInternetEmploiDuTemps", nullptr, HFP::EmploiDuTemps},
    {17, "PageCahierDeTexte", "PanelCahierDeTextes", "EcnPublicationInternetCahierDeTexte", nullptr, HFP::Cahier},
    {18, "PageRemplacements", "PanelRemplacements", "EcnPublicationInternetRemplacements", nullptr, HFP::Remplacements},
    {19, "PageAbsenceEtRetard", "PanelAbsenceEtRetard", "EcnPublicationInternetAbsences", nullptr, HFP::Absences},
    {20, "PageSuiviAdministratif", "PanelSuiviAdministratif", "EcnPublicationInternetSuivi", kAucuneOptionFichePublication, HFP::Rien},
    {21, "PageCompte", "PanelCompte", "EcnPublicationInternetVotreCompte", kAucuneOptionFichePublication, HFP::Rien},
    {22, "PageCompteEleve", "PanelCompteEleve", "EcnPublicationInternetCompteEleve", kAucuneOptionFichePublication, HFP::Rien},
    // the brevet page's text is set when its tab is selected
    {34, "PageFicheBrevet", "PanelFicheBrevet", "EcnPublicationInternetFicheBrevet", nullptr, HFP::Rien},
    {35, "PageCompteGadget", "PanelCompteGadget", "EcnPublicationInternetGadget", nullptr, HFP::Gadgets},
};

// Gives the index shared by the table, Pages and Panels, or -1 for a tab without a row. Test for
// -1 before converting to size_t, where it would become a huge index; the calls with 15 skip the
// test and so need that row to stay in the table.
int RangPageFichePublication(int onglet) {
    for (size_t i = 0; i < std::size(kPagesFichePublication); ++i)
        if (kPagesFichePublication[i].Onglet == onglet) return int(i);
    return -1;
}

// The teachers' tabs: tab and title key; 0 and 33 show the general page, the others the empty one.
struct LigneTitreProfesseurFichePublication {
    int Onglet;
    const char* Titre;
};
// The size follows the rows, so a tab is added here with one row. A tab left out, such as 28,
// keeps the page and title already shown.
constexpr LigneTitreProfesseurFichePublication kTitresProfesseurFichePublication[] = {
    {0, "EcnPublicationProfesseur_Onglet_General_Racine"},
    {2, "EcnPublicationProfesseur_Onglet_General_VieEtablissement"},
    {3, "EcnPublicationProfesseur_Onglet_General_Notes"},
    {4, "EcnPublicationProfesseur_Onglet_General_Bulletins"},
    {5, "EcnPublicationProfesseur_Onglet_General_VieScolaire"},
    {6, "EcnPublicationProfesseur_Onglet_General_Compte"},
    {9, "EcnPublicationProfesseur_Onglet_Agenda"},
    {10, "EcnPublicationProfesseur_Onglet_Menus"},
    {11, "EcnPublicationProfesseur_Onglet_Vacances"},
    {12, "EcnPublicationProfesseur_Onglet_Releve"},
    {13, "EcnPublicationProfesseur_Onglet_Bulletin"},
    {16, "EcnPublicationProfesseur_Onglet_EmploiDuTemps"},
    {21, "EcnPublicationProfesseur_Onglet_Compte"},
    {23, "EcnPublicationProfesseur_Onglet_Saisie_Notes_Classe"},
    {24, "EcnPublicationProfesseur_Onglet_Saisie_Notes_Groupe"},
    {25, "EcnPublicationProfesseur_Onglet_Saisie_AppreciationsBulletin_Classe"},
    {26, "EcnPublicationProfesseur_Onglet_Saisie_AppreciationsBulletin_Groupe"},
    {27, "EcnPublicationProfesseur_Onglet_Saisie_AppreciationsGenerales"},
    {29, "EcnPublicationProfesseur_Onglet_Saisie_Absences"},
    {30, "EcnPublicationProfesseur_Onglet_Saisie_AppreciationsReleve_Classe"},
    {31, "EcnPublicationProfesseur_Onglet_Saisie_AppreciationsReleve_Groupe"},
    {32, "EcnPublicationProfesseur_Onglet_General_Options_Generales"},
    {33, "EcnPublicationProfesseur_Onglet_Telecharger_Tavelin_Client"},
};

// Decides two things in the teachers' window: that the general page is shown and that the download
// page is hosted on it.
constexpr int kOngletTelechargerClientFichePublication = 33;

// Null means an unknown tab, on which the caller stops before touching page or title.
const char* TitreProfesseurFichePublication(int onglet) {
    for (const LigneTitreProfesseurFichePublication& t : kTitresProfesseurFichePublication)
        if (t.Onglet == onglet) return t.Titre;
    return nullptr;
}

// The fixed part of both windows: the content panel, the title bar over the page buttons, the
// spacer under it and the page stack.
template <class Fiche>
void ConstruireCadreFichePublication(Fiche& f, const char* nom) {
    // The two window classes have no common base declaring these panels; the template works
    // because both use the same member names, which must stay alike.
    f.setObjectName(nom);
    f.SetBounds(0, 0, 460, 400);
    f.PanelPrincipal = PanneauPlat(&f, "PanelPrincipal", vcl::TAlign::alClient);
    f.PanelCacheOnglets = PanneauPlat(f.PanelPrincipal, "PanelCacheOnglets", vcl::TAlign::alTop);
    f.PanelCacheOnglets->SetHeight(kHauteurTitreFichePublication);
    f.PanelCacheOnglets->SetAlignment(vcl::TAlignment::taLeftJustify);
    f.PanelCacheOnglets->SetColor(vcl::clNavy);
    f.PanelCacheOnglets->Font().SetName("Arial");
    // As in the VCL, a negative height is the character height in pixels, without the internal
    // leading.
    f.PanelCacheOnglets->Font().SetHeight(-13);
    f.PanelCacheOnglets->Font().SetStyle(vcl::fsBold);
    f.PanelCacheOnglets->Font().SetColor(vcl::clWhite);
    f.PanelEspaceur = PanneauPlat(f.PanelPrincipal, "PanelEspaceur", vcl::TAlign::alTop);
    // Panels aligned to the top stack by their Top, so starting at 22 puts the spacer under the
    // title bar and not above it.
    f.PanelEspaceur->SetTop(kHauteurTitreFichePublication);
    f.PanelEspaceur->SetHeight(kHauteurEspaceurFichePublication);
    // Takes what the two bars leave: with a content panel 400 high, 400 - 22 - 4 = 374.
    f.PageControl = PanneauPlat(f.PanelPrincipal, "PageControl", vcl::TAlign::alClient);
}

// A page of the stack and its panel with the red bold text.
TVyxPanel* PageFichePublication(TVyxPanel* pageControl, const char* page, const char* panel, TVyxPanel** sortie) {
    // Two nested panels: the returned page is what gets shown or hidden, the inner one, handed
    // back through `sortie`, carries the text or the hosted content. Pages all fill the same area,
    // so each starts hidden until ActiverPageFichePublication shows it.
    TVyxPanel* p = PanneauPlat(pageControl, page, vcl::TAlign::alClient);
    p->SetVisible(false);
    TVyxPanel* texte = PanneauPlat(p, panel, vcl::TAlign::alClient);
    texte->Font().SetName("Arial");
    texte->Font().SetHeight(-13);
    texte->Font().SetStyle(vcl::fsBold);
    texte->Font().SetColor(vcl::clRed);
    // a narrow window keeps the start of the text
    texte->CoupeALaFin = true;
    *sortie = texte;
    return p;
}

// Keeps one page of the stack visible at most: `active` is the window's own member, updated here,
// and the old page is hidden before the new one appears. It is null on the first call, when there
// is nothing to hide; `page` must not be null.
void ActiverPageFichePublication(TVyxPanel*& active, TVyxPanel* page) {
    if (active == page) return;
    if (active) active->SetVisible(false);
    active = page;
    page->SetVisible(true);
}

// The option pages that any tab of the establishment's window may host, in the order they go.
void LibererPagesFichePublication() {
    // All nine are released without asking which one is hosted, so each call must accept that its
    // page is not displayed. An option page added to the switch of OngletSelectionne needs its
    // release here too, or it would stay when the tab changes.
    LibererInternetStyleCaractere();
    LibererInternetBulletins();
    LibererInternetSaisieOrientations();
    LibererInternetTextesInformatifs();
    LibererInternetAbsencesEtRetards();
    LibererInternetCahierDeTextes();
    LibererInternetRemplacements();
    LibererInternetEmploiDuTemps();
    LibererInternetGadgets();
}

TEcranAncre<TFichePublicationInternet> ecranFichePublication = [] {
    TEcranAncre<TFichePublicationInternet> e(&FichePublicationInternet, &PublicationInternetAffichee);
    e.Panneaux = {&TFichePublicationInternet::PanelPrincipal};
    e.Masquer = true;
    e.MasquerAuRetour = true;
    e.MontrerAuRetour = true;
    // The option pages sit on this window's panels, so they are released whenever the anchor
    // removes it, not just on a change of tab.
    e.SurRetirer = [](TFichePublicationInternet&) { LibererPagesFichePublication(); };
    return e;
}();

TEcranAncre<TFichePublicationProfesseurInternet> ecranFichePublicationProfesseur = [] {
    TEcranAncre<TFichePublicationProfesseurInternet> e(&FichePublicationProfesseurInternet, &PublicationProfesseurInternetAffichee);
    e.Panneaux = {&TFichePublicationProfesseurInternet::PanelPrincipal};
    e.Masquer = true;
    e.MasquerAuRetour = true;
    e.MontrerAuRetour = true;
    // The download page is the one option page that the teachers' window hosts.
    e.SurRetirer = [](TFichePublicationProfesseurInternet&) { LibererInternetTelechargerTavelinClient(); };
    return e;
}();

} // namespace

TFichePublicationInternet::TFichePublicationInternet() : vcl::TForm(nullptr) {
    ConstruireCadreFichePublication(*this, "FichePublicationInternet");
    // Both arrays are filled at the same index, and before OngletSelectionne(0), which reads them.
    for (size_t i = 0; i < std::size(kPagesFichePublication); ++i)
        Pages[i] = PageFichePublication(PageControl, kPagesFichePublication[i].Page, kPagesFichePublication[i].Panel, &Panels[i]);
    // the guidance entry page: its list above, the informative texts below
    const int orientations = RangPageFichePublication(15);
    TVyxPanel* page = Pages[size_t(orientations)];
    // Replaces the alClient set at creation, which would leave no free height for the second
    // panel.
    Panels[size_t(orientations)]->SetAlign(vcl::TAlign::alTop);
    PanelTextesInformatifs = PanneauPlat(page, "PanelTextesInformatifs", vcl::TAlign::alBottom);
    // The heights of the two panels are fixed pixel values, so they are worked out again each time
    // the page is resized.
    page->OnResize = [this](vcl::TObject*) { PageSaisieOrientationsResize(); };

    // Gives the window a page and a title from the start; active_ is null until this call.
    OngletSelectionne(0);
    for (size_t i = 0; i < std::size(kPagesFichePublication); ++i)
        Panels[i]->SetCaption(kPagesFichePublication[i].Texte ? TraduireCle(kPagesFichePublication[i].Texte) : std::string());
    PanelTextesInformatifs->SetCaption("");
    PageSaisieOrientationsResize();
}

// Shares the page between the two panels, 40 percent below and 60 above. Multiplying before
// dividing matters, as 40 / 100 alone is 0 in integers. Both results round down: a height of 333
// gives 133 and 199, leaving one pixel free.
void TFichePublicationInternet::PageSaisieOrientationsResize() {
    const int hauteur = Pages[size_t(RangPageFichePublication(15))]->Height();
    PanelTextesInformatifs->SetHeight(hauteur * 40 / 100);
    Panels[size_t(RangPageFichePublication(15))]->SetHeight(hauteur * 60 / 100);
}

// The release comes before the lookup, so an unknown tab still removes the hosted pages while the
// page and title stay. From tab 13, selecting tab 7 leaves the bulletins page visible with an
// empty panel.
void TFichePublicationInternet::OngletSelectionne(int onglet) {
    LibererPagesFichePublication();
    const int rang = RangPageFichePublication(onglet);
    if (rang < 0) return;
    const LignePageFichePublication& p = kPagesFichePublication[size_t(rang)];
    TVyxPanel* panel = Panels[size_t(rang)];
    ActiverPageFichePublication(active_, Pages[size_t(rang)]);
    // The caption is left-justified; the space keeps it off the edge of the bar.
    PanelCacheOnglets->SetCaption(" " + TraduireCle(p.Titre));
    // Without a default branch, compilers can warn when a new enumerator has no case.
    switch (p.Heberge) {
    case HFP::Rien: break;
    case HFP::Styles: AfficherInternetStyleCaractere(panel); break;
    case HFP::Bulletins: AfficherInternetBulletins(panel); break;
    case HFP::Orientations:
        // Sets both heights before the two option pages are placed in the panels.
        PageSaisieOrientationsResize();
        AfficherInternetSaisieOrientations(panel);
        AfficherInternetTextesInformatifs(PanelTextesInformatifs);
        break;
    case HFP::EmploiDuTemps: AfficherInternetEmploiDuTemps(panel); break;
    case HFP::Cahier: AfficherInternetCahierDeTextes(panel); break;
    case HFP::Remplacements: AfficherInternetRemplacements(panel); break;
    case HFP::Absences: AfficherInternetAbsencesEtRetards(panel); break;
    case HFP::Gadgets: AfficherInternetGadgets(panel); break;
    }
    // Row 34 has a null text and hosts nothing, so its panel stays empty until this first
    // selection; the caption then remains.
    if (onglet == 34) panel->SetCaption(TraduireCle("EcnPublicationInternetFicheBrevet_Message"));
}

// Both pages must exist before OngletSelectionne(0), which picks one of them.
TFichePublicationProfesseurInternet::TFichePublicationProfesseurInternet() : vcl::TForm(nullptr) {
    ConstruireCadreFichePublication(*this, "FichePublicationProfesseurInternet");
    PageGeneral = PageFichePublication(PageControl, "PageGeneral", "PanelGeneral", &PanelGeneral);
    PageVide = PageFichePublication(PageControl, "PageVide", "PanelVide", &PanelVide);
    OngletSelectionne(0);
    PanelGeneral->SetCaption(TraduireCle("EcnPublicationInternetAccueil"));
    PanelVide->SetCaption(TraduireCle(kAucuneOptionFichePublication));
}

// Like its counterpart, releases first and then stops on an unknown tab. Going from 0 to 33 keeps
// the same page and changes the title; going on to 3 releases the download page and shows the
// empty page.
void TFichePublicationProfesseurInternet::OngletSelectionne(int onglet) {
    LibererInternetTelechargerTavelinClient();
    const char* titre = TitreProfesseurFichePublication(onglet);
    if (!titre) return;
    const bool general = onglet == 0 || onglet == kOngletTelechargerClientFichePublication;
    ActiverPageFichePublication(active_, general ? PageGeneral : PageVide);
    PanelCacheOnglets->SetCaption(" " + TraduireCle(titre));
    // Hosted on the page itself, the parent of PanelGeneral, whereas the establishment's window
    // hosts on the inner panels.
    if (onglet == kOngletTelechargerClientFichePublication) AfficherInternetTelechargerTavelinClient(PageGeneral);
}

void AfficherPublicationInternet(QWidget* panneau) { ecranFichePublication.Afficher(panneau); }
void MasquerPublicationInternet() { ecranFichePublication.Retirer(); }
void OngletSelectionnePublicationInternet(int onglet) {
    // With no window returned by the anchor, the tab number is dropped and not kept for a later
    // display.
    if (TFichePublicationInternet* f = ecranFichePublication.FicheAffichee()) f->OngletSelectionne(onglet);
}

void AfficherPublicationProfesseurInternet(QWidget* panneau) { ecranFichePublicationProfesseur.Afficher(panneau); }
void MasquerPublicationProfesseurInternet() { ecranFichePublicationProfesseur.Retirer(); }
void OngletSelectionnePublicationProfesseurInternet(int onglet) {
    if (TFichePublicationProfesseurInternet* f = ecranFichePublicationProfesseur.FicheAffichee()) f->OngletSelectionne(onglet);
}

void FinaliserFichesPublicationInternet() {
    ecranFichePublication.Finaliser();
    ecranFichePublicationProfesseur.Finaliser();
}

} // namespace tvl
