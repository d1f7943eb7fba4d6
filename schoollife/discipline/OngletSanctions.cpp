// The discipline tab: a page control whose pages host the punishments page and the pages that join
// it, the tab's registration with the shell, the menu's display commands of the punishments page's
// views and the screens docked outside the attendance page that the period chooser asks about.
#include "schoollife/discipline/OngletSanctions.h"

#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/TableVues.h"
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
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/PagePunitions.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"

namespace tvl {

namespace {

// RGB(255, 102, 102) as a stored colour (blue in the high byte).
constexpr uint32_t kCouleurOngletSanctions = 0x006666FF;

constexpr const char* kNomsPagesOngletSanctions[kNombrePagesSanctions] = {"TabPunitions", "TabSanctions", "TabRecapitulatif",
                                                                           "TabStatistiques"};
constexpr const char* kNomsHotesOngletSanctions[kNombrePagesSanctions] = {"PanelPunition", "PanelSanction", "PanelRecapitulatif",
                                                                           "PanelStatistiques"};
constexpr const char* kLibellesPagesOngletSanctions[kNombrePagesSanctions] = {
    "OngletSanctionsPagePunitions", "OngletSanctionsPageSanctions", "OngletSanctionsPageRecapitulatif",
    "OngletSanctionsPageStatistiques"};

// The pages other than the punishments page, registered by their modules under their page number: a
// change of page closes them all, whoever opened them, and the tab refreshes them all.
TTableVues<kNombrePagesSanctions> pagesInscritesSanctions(PorteeVues::Inscrites);

// A page with a right of its own has no tab for a user without it.
bool PageVisibleOngletSanctions(int page) {
    // the tab opens for the sanctions' right alone: the punishments page then has no tab
    if (page == kPagePunitions) return AdministrationEcrans.AutoriseAccesPunition();
    if (page <= kPagePunitions || page >= kNombrePagesSanctions) return false;
    const TVueCoquille& v = pagesInscritesSanctions.Page(page);
    return pagesInscritesSanctions.Inscrite(page) && (!v.Autorisee || v.Autorisee());
}

class TFicheSanction : public vcl::TForm {
public:
    TFicheSanction() : TForm(nullptr) {
        setObjectName("FicheSanction");
        // a click that only ends the entry typed in place changes no page
        OngletSanction = ConstruireOngletsAPanneaux(this, "OngletSanction", kNombrePagesSanctions, kNomsPagesOngletSanctions,
                                                    kNomsHotesOngletSanctions, kLibellesPagesOngletSanctions, Hotes.data(),
                                                    [this] { OngletSanctionChange(); });
    }

    void OngletSanctionChange();

    TOngletsVeto* OngletSanction = nullptr;
    std::array<TVyxPanel*, kNombrePagesSanctions> Hotes{};
};

void FermerPagesOngletSanctions() {
    RetirerPagePunitions();
    pagesInscritesSanctions.FermerTout();
}

TEcranAncre<TFicheSanction> ecranSanctions = [] {
    using F = TFicheSanction;
    TEcranAncre<F> e;
    e.HoteFacultatif = true;
    e.SurRetirer = [](F& f) {
        FermerPagesOngletSanctions();
        f.OngletSanction->hide();
        f.hide();
        f.setParent(nullptr);
    };
    return e;
}();

void TFicheSanction::OngletSanctionChange() {
    FermerPagesOngletSanctions();
    const int page = OngletSanction->currentIndex();
    if (page < 0 || page >= kNombrePagesSanctions || !PageVisibleOngletSanctions(page)) return;
    PagesOnglets[kOngletSanctions] = page;
    QWidget* hote = Hotes[size_t(page)];
    if (page == kPagePunitions) AfficherPagePunitions(hote);
    else pagesInscritesSanctions.Activer(page, hote, page);
    AdapterTailleEcran(true);
}

// The lists open on the week of today, Monday to Sunday, or on the year's first week when today
// lies outside the year.
void PeriodeListesSemaineCouranteSanctions() {
    const CalendrierBase c = LireCalendrier();
    const double origine = std::trunc(OrigineGrille());
    const double jour = std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant()));
    double lundi = origine;
    if (jour >= std::trunc(c.PremierJour) && jour <= std::trunc(c.DernierJour) && jour >= origine)
        lundi = origine + 7 * std::floor((jour - origine) / 7);
    PeriodeListesDisciplineDe = lundi;
    PeriodeListesDisciplineA = lundi + 6;
}

void AfficherVueSanctions(QWidget* hote, int32_t index) {
    if (!ecranSanctions.Affichee()) PeriodeListesSemaineCouranteSanctions();
    ecranSanctions.Afficher(hote, index);
    TFicheSanction* f = ecranSanctions.FicheAffichee();
    if (!f) return;
    for (int i = 0; i < kNombrePagesSanctions; ++i) f->OngletSanction->setTabVisible(i, PageVisibleOngletSanctions(i));
    int page = PageVisibleOngletSanctions(index) ? index : kPagePunitions;
    for (int i = 0; !PageVisibleOngletSanctions(page) && i < kNombrePagesSanctions; ++i) page = i;
    f->OngletSanction->hide();
    PoserDansHote(f, hote);
    {
        const QSignalBlocker silence(f->OngletSanction);
        f->OngletSanction->setCurrentIndex(page);
    }
    f->OngletSanctionChange();
    f->OngletSanction->show();
    f->show();
}

void ActualiserVueSanctions(int32_t argument) {
    if (!ecranSanctions.Affichee()) return;
    ActualiserPagePunitions(argument);
    pagesInscritesSanctions.ActualiserToutes(argument);
}

void RedimensionnerVueSanctions() {
    const int page = PageSanctionsCourante();
    if (page == kPagePunitions) DisposerPagePunitions();
    else if (page > kPagePunitions) pagesInscritesSanctions.Redimensionner(page);
}

// The menu's display commands of the punishments page's views.
void InscrireCommandesOngletSanctions() {
    struct Commande {
        const char* Id;
        int Vue;
        int32_t Ordre;
    };
    for (const Commande& m : {Commande{"CmdPunitionsSaisie", kVueSaisiePunitions, 701},
                              Commande{"CmdPunitionsListe", kVueListePunitions, 702},
                              Commande{"CmdPunitionsProgrammees", kVuePunitionsProgrammees, 703}}) {
        TCommandeCoquille c;
        c.Id = m.Id;
        c.Libelle = std::string("PagePunitions") + m.Id;
        c.Menu = "MenuAffichage";
        c.Ordre = m.Ordre;
        c.Tag = m.Vue;
        c.Onglets = 1u << kOngletSanctions;
        c.Executer = [](int32_t vue) {
            ChoisirVuePunitions(vue);
            if (PageSanctionsCourante() != kPagePunitions) SelectionnerOnglet(kOngletSanctions, kPagePunitions, true);
        };
        // greyed while its view has no button and while it is the view shown
        const int vue = m.Vue;
        c.Active = [vue] {
            return PageVisibleOngletSanctions(kPagePunitions) && VuePunitionsOfferte(vue) && !(PagePunitionsCreee() && VuePunitionsCourante() == vue);
        };
        RegistreCoquille().AjouterCommande(std::move(c));
    }
}

} // namespace

void InscrirePageSanctions(int page, TVueCoquille vue) {
    // a page without its opening routine leaves the tab
    if (page > kPagePunitions) pagesInscritesSanctions.Remplacer(page, std::move(vue));
}

TVueCoquille RemplacerPageSanctions(int page, TVueCoquille vue) {
    if (page <= kPagePunitions) return {};
    return pagesInscritesSanctions.Remplacer(page, std::move(vue));
}

int PageSanctionsCourante() {
    TFicheSanction* f = ecranSanctions.FicheAffichee();
    return f ? f->OngletSanction->currentIndex() : -1;
}

void ChoisirPageSanctions(int page) {
    if (!PageVisibleOngletSanctions(page)) return;
    TFicheSanction* f = ecranSanctions.FicheAffichee();
    if (!f) {
        PagesOnglets[kOngletSanctions] = page;
        return;
    }
    f->OngletSanction->setCurrentIndex(page);
}

void InitialiserOngletSanctions() {
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t page) { AfficherVueSanctions(hote, page); };
    v.Desactiver = [] { ecranSanctions.Retirer(); };
    v.Actualiser = ActualiserVueSanctions;
    v.Redimensionner = RedimensionnerVueSanctions;
    v.Autorisee = [] { return AdministrationEcrans.AutoriseAccesPunition() || AdministrationEcrans.AutoriseAccesSanction(); };
    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterVueOnglet(kOngletSanctions, kCouleurOngletSanctions, std::move(v));
    DefinirCouleurVuesPunitions(kCouleurOngletSanctions);
    InscrireCommandesOngletSanctions();
    // the lists that keep their own periods register themselves (the punishment list from its start)
    VieScolaireEcrans.EcranHorsAbsencesAncre = EcranHorsAbsencesAncre;
}

void FinaliserOngletSanctions() {
    ecranSanctions.Finaliser();
    pagesInscritesSanctions.Vider();
    OublierEcransHorsAbsences();
    VieScolaireEcrans.EcranHorsAbsencesAncre = [] { return false; };
}

} // namespace tvl
