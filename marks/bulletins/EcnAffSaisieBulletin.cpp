/*
 * Keeps the appraisal-entry sheet on one view at a time, out of a table of registered views.
 * InscrireVueBulletin fills the table, and its first success also offers the sheet to the
 * report-cards tab. Docking runs RestaurerVueBulletin and undocking runs MemoriserVueBulletin, so
 * the view left comes back. Buttons and menu items go through ChoisirVueBulletin, which applies
 * the rights, then ActiverVueBulletin, which leaves the old view before it enters the new one.
 * VueBulletinCourante, VueBulletinMemorisee and the docked flag are the state these routines
 * share.
 */
#include "marks/bulletins/EcnAffSaisieBulletin.h"

#include <QComboBox>
#include <algorithm>
#include <QEvent>
#include <QStyle>
#include <array>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/TableVues.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/saisie/EcnLstService.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

TFicheAffichageSaisieBulletin* FicheAffichageSaisieBulletin = nullptr;
int VueBulletinCourante = 0;
int VueBulletinMemorisee = kVueBulletinEleve;

namespace {

// A view left while the chooser still names it as current is activated again when the sheet comes back.
TTableVues<kNombreVuesBulletin> vuesEcnAffSaisieBulletin;
// The chooser is docked in the entry sheet.
bool choixAncreEcnAffSaisieBulletin = false;

bool EstProfPrincipalEcnAffSaisieBulletin() { return ProfesseurConnecte != 0 && ProfesseurConnecteEstProfPrincipal; }
// A teacher who may see only his own services' appraisals: no report card of a pupil for him.
bool SansBulletinEleve() { return ProfesseurConnecte != 0 && !EstProfPrincipalEcnAffSaisieBulletin() && !AdministrationEcrans.AutoriseAccesBulletin(); }
// Not the plain opposite of SansBulletinEleve: with no teacher connected and no access to the
// report cards, both are false.
bool AutoriseAccesPiedBulletin() { return EstProfPrincipalEcnAffSaisieBulletin() || AdministrationEcrans.AutoriseAccesBulletin(); }

// The views' panel, the buttons and the class-or-group chooser go to the host (the chooser hidden
// until a services view asks for it); the host's size changes lay the chooser out again. Leaving, the
// current view is remembered for the next docking.
TEcranAncre<TFicheAffichageSaisieBulletin> ecranChoixVuesBulletin = [] {
    using F = TFicheAffichageSaisieBulletin;
    TEcranAncre<F> e(&FicheAffichageSaisieBulletin, &choixAncreEcnAffSaisieBulletin);
    e.PanneauxQt = {&F::PanelAffichageBulletin, &F::PanelBoutonsBulletin, &F::PanelClasseGroupeBulletinClient};
    e.Masquer = true;
    e.HoteFacultatif = true;
    e.SuivreTailleHote = true;
    e.SurCreer = [](F&, QWidget*, int32_t) {
        // RestaurerVueBulletin falls back on the remembered view when none is current, and that
        // one starts as the pupil's report card, which this teacher may not see; view 2 takes its
        // place.
        if (SansBulletinEleve() && VueBulletinCourante == kVueBulletinAucune) VueBulletinMemorisee = kVueBulletinServicesClasses;
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        // Hidden before the view is restored, because a services view may ask for the chooser
        // while it is activated; hiding it afterwards would undo that.
        f.PanelClasseGroupeBulletinClient->hide();
        RestaurerVueBulletin();
        f.DisposerBoutons();
        f.AfficherEtatBoutons();
        DimensionnerChoixVuesBulletin();
    };
    e.SurRetirer = [](F& f) {
        for (QWidget* p : {f.PanelAffichageBulletin, f.PanelBoutonsBulletin, f.PanelClasseGroupeBulletinClient}) p->hide();
        MemoriserVueBulletin();
    };
    e.SurRedimensionner = [](F&, QWidget*) { DimensionnerChoixVuesBulletin(); };
    return e;
}();

} // namespace

TFicheAffichageSaisieBulletin::TFicheAffichageSaisieBulletin() {
    const auto inscrite = [](int vue) { return vuesEcnAffSaisieBulletin.Inscrite(vue); };
    // a button shows when the rights allow its view and the view exists
    Construire({"FicheAffichageSaisieBulletin", &PanelAffichageBulletin, "PanelAffichageBulletin", &PanelBoutonsBulletin,
                "PanelBoutonsBulletin", &PanelClasseGroupeBulletinClient, "PanelClasseGroupeBulletinClient", &CBClasseGroupeBulletinClient,
                "CBClasseGroupeBulletinClient",
                {{&BtnAffBulletin, "BtnAffBulletin", kVueBulletinEleve, QStyle::SP_FileDialogContentsView, "EcnbulletinVisucommentaire",
                  "EcnbulletinSaisiecommentaire",
                  [=] {
                      return inscrite(kVueBulletinEleve) &&
                             (AdministrationEcrans.AutoriseAccesBulletin() || EstProfPrincipalEcnAffSaisieBulletin());
                  },
                  {kVueBulletinEleve}},
                 {&BtnAffListeParClasse, "BtnAffListeParClasse", kVueBulletinServicesClasses, QStyle::SP_FileDialogDetailedView,
                  "EcnBulletinVisuAppDiscipline", "EcnBulletinAppDiscipline",
                  [=] { return inscrite(kVueBulletinServicesClasses) || inscrite(kVueBulletinServicesGroupes); },
                  {kVueBulletinServicesClasses, kVueBulletinServicesGroupes}},
                 {&BtnAffEleve, "BtnAffEleve", kVueBulletinAppreciationsEleve, QStyle::SP_FileDialogInfoView, "EcnBulletinVisuAppEleve",
                  "EcnBulletinAppEleve", [=] { return inscrite(kVueBulletinAppreciationsEleve); }, {kVueBulletinAppreciationsEleve}},
                 {&BtnAffPiedBulletin, "BtnAffPiedBulletin", kVueBulletinPied, QStyle::SP_FileDialogListView,
                  "EcnBulletinVisuAppPiedBulletin", "EcnBulletinVisuAppPiedBulletin",
                  [=] { return inscrite(kVueBulletinPied) && AutoriseAccesPiedBulletin(); }, {kVueBulletinPied}}},
                kVueBulletinServicesClasses,
                true,
                [] { return VueBulletinCourante; },
                [] { return TerminerChampSaisieActif(false); },
                ChoisirVueBulletin,
                [] {
                    // the services view is always refreshed, even when it was shown already
                    const int m = VueBulletinCourante;
                    // ChoisirVueBulletin does nothing for a view that is already active, so this
                    // direct call is what refreshes it.
                    if (m == kVueBulletinServicesClasses || m == kVueBulletinServicesGroupes) vuesEcnAffSaisieBulletin.Actualiser(m, 0);
                }});
}

bool InscrireVueBulletin(int mode, TVueCoquille vue) {
    if (!vuesEcnAffSaisieBulletin.Inscrire(mode, std::move(vue))) return false;
    if (!EcranBulletinsInscrit(kPageBulletinsSaisie)) {
        TVueCoquille page = ecranChoixVuesBulletin.Vue();
        // The sheet's own refresh replaces the docking object's, so that a refresh of the tab
        // reaches the view shown.
        page.Actualiser = ActualiserVueBulletin;
        InscrireEcranBulletins(kPageBulletinsSaisie, std::move(page));
    }
    // A view registered while the sheet is docked gets its button now; otherwise SurAfficher lays
    // the buttons out at the next docking.
    if (FicheAffichageSaisieBulletin && choixAncreEcnAffSaisieBulletin) FicheAffichageSaisieBulletin->DisposerBoutons();
    return true;
}

bool VueBulletinInscrite(int mode) { return vuesEcnAffSaisieBulletin.Inscrite(mode); }

void ActiverVueBulletin(int mode, int32_t argument) {
    if (mode < 0 || mode >= kNombreVuesBulletin) return;
    // A non-zero argument goes through even for the view already shown, so a caller can activate
    // it again with that argument; with zero the repeat does nothing.
    if (mode == VueBulletinCourante && argument == 0 && vuesEcnAffSaisieBulletin.Active(mode)) return;
    // a view not built yet: nothing to switch to
    if (mode != kVueBulletinAucune && !vuesEcnAffSaisieBulletin.Inscrite(mode)) return;
    // A mode out of range or not registered has returned above, with the view shown left as it
    // was. Mode 0 gets here and leaves whatever view is active.
    vuesEcnAffSaisieBulletin.DesactiverSauf(mode);
    // Mode 0 does not clear VueBulletinCourante here; that is left to the view deactivated. If the
    // value stays, RestaurerVueBulletin uses it to reopen the same view.
    if (mode == kVueBulletinAucune) return;
    // Set after the other views are left, because a view clears this variable when it leaves, and
    // before Activer, so that the new view can already call AfficherChoixClasseGroupe, which reads
    // it.
    VueBulletinCourante = mode;
    TFicheAffichageSaisieBulletin* f = FicheAffichageSaisieBulletin;
    if (f) f->AfficherEtatBoutons();
    vuesEcnAffSaisieBulletin.Activer(mode, f ? f->PanelAffichageBulletin : nullptr, argument);
}

void RestaurerVueBulletin() {
    // If view 4 was shown when the sheet was left, 4 was remembered. Whether VueBulletinCourante
    // then went back to 0 or stayed at 4, view 4 is the one activated.
    ActiverVueBulletin(VueBulletinCourante != kVueBulletinAucune ? VueBulletinCourante : VueBulletinMemorisee, 0);
    // ActiverVueBulletin can return before its own button update, for a view already active or not
    // registered, hence this second call.
    if (FicheAffichageSaisieBulletin) FicheAffichageSaisieBulletin->AfficherEtatBoutons();
}

void MemoriserVueBulletin() {
    // Copied before the view is deactivated, since leaving it may reset VueBulletinCourante to 0.
    VueBulletinMemorisee = VueBulletinCourante;
    ActiverVueBulletin(kVueBulletinAucune, 0);
}

void ChoisirVueBulletin(int mode) {
    // The menu and the buttons both arrive here, so a teacher without the report-card right who
    // asks for view 1 gets view 2.
    if (mode == kVueBulletinEleve && SansBulletinEleve()) mode = kVueBulletinServicesClasses;
    if (mode != VueBulletinCourante || !vuesEcnAffSaisieBulletin.Active(mode)) {
        ActiverVueBulletin(mode, 0);
        AdapterTailleEcran(true);
    }
}

void DeselectionnerVuesBulletin() { ActiverVueBulletin(kVueBulletinAucune, 0); }

void ActiverChoixVuesBulletin(QWidget* hote) { ecranChoixVuesBulletin.Afficher(hote); }

void DesactiverChoixVuesBulletin() { ecranChoixVuesBulletin.Retirer(); }

void ActualiserVueBulletin(int32_t argument) {
    if (!choixAncreEcnAffSaisieBulletin) return;
    // Views 1 to 3 are refreshed through the pupils panel or the services list, if displayed, and
    // the argument is not used; views 4 and 5 receive it through their own routine. The tab's
    // refresh passes 1 for this sheet.
    switch (VueBulletinCourante) {
        case kVueBulletinEleve:
            if (PanelElevesSelectionAffiche) ActualiserPanelElevesSelection(true);
            break;
        case kVueBulletinServicesClasses:
        case kVueBulletinServicesGroupes:
            if (ListeServicesSelectionAncree()) ActualiserListeServicesSelection(true);
            break;
        case kVueBulletinAppreciationsEleve:
        case kVueBulletinPied: vuesEcnAffSaisieBulletin.Actualiser(VueBulletinCourante, argument); break;
        default: break;
    }
}

void DimensionnerChoixVuesBulletin() {
    TFicheAffichageSaisieBulletin* f = FicheAffichageSaisieBulletin;
    if (!choixAncreEcnAffSaisieBulletin || !f) return;
    const int m = VueBulletinCourante;
    vuesEcnAffSaisieBulletin.Redimensionner(m);
    QWidget* hote = f->PanelAffichageBulletin->parentWidget();
    const int l = hote ? hote->width() : 0, h = hote ? hote->height() : 0;
    f->PanelBoutonsBulletin->move(l - f->PanelBoutonsBulletin->width() - 2, 0);
    f->PanelClasseGroupeBulletinClient->move(50, 0);
    if (m == kVueBulletinAppreciationsEleve) {
        // This view takes the whole host and so passes under the buttons at the top right; the
        // raise at the end keeps them reachable.
        f->PanelAffichageBulletin->setGeometry(0, 0, l, h);
    } else {
        // the right part of the sheet: the page width of the window's size class
        int largeur = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->LargeurPageDonnees : 0;
        // With a host 1200 wide and a page width of 900, the view starts at x 300; with a page
        // width of 0 or 1300 it takes all 1200. The top 30 pixels stay free for the buttons and
        // the chooser.
        if (largeur <= 0 || largeur > l) largeur = l;
        f->PanelAffichageBulletin->setGeometry(l - largeur, 30, largeur, std::max(0, h - 30));
    }
    if (PanelElevesSelectionAffiche) DimensionnerPanelElevesSelection();
    if (ListeServicesSelectionAncree()) RedimensionnerListeServicesSelection();
    f->PanelBoutonsBulletin->raise();
}

void AfficherChoixClasseGroupe() {
    TFicheAffichageSaisieBulletin* f = FicheAffichageSaisieBulletin;
    if (!f) return;
    const bool services = VueBulletinCourante == kVueBulletinServicesClasses || VueBulletinCourante == kVueBulletinServicesGroupes;
    f->PanelClasseGroupeBulletinClient->setVisible(services);
    if (services) f->PanelClasseGroupeBulletinClient->raise();
}

void MasquerChoixClasseGroupe() {
    if (FicheAffichageSaisieBulletin) FicheAffichageSaisieBulletin->PanelClasseGroupeBulletinClient->hide();
}

void InitialiserChoixVuesBulletin() {
    VueBulletinCourante = kVueBulletinAucune;
    VueBulletinMemorisee = kVueBulletinEleve;
    choixAncreEcnAffSaisieBulletin = false;
    // the display menu's items of the report-cards tab, tags 431 to 435 for the views 1 to 5
    const char* ids[] = {"MenuSaisieAppreciationParEleve", "MenuSaisieAppreciationParServiceClasse",
                         "MenuSaisieAppreciationParServiceGroupe", "MenuSaisieAppreciationAvecRecapitulatif",
                         "MenuSaisieAppreciationPiedBulletin"};
    // Mode 3 takes ids[2] and tag 433, which Executer turns back into 3. A view added to the enum
    // needs its identifier in ids, in mode order, or ids[mode - 1] reads past the end.
    for (int mode = kVueBulletinEleve; mode < kNombreVuesBulletin; ++mode) {
        TCommandeCoquille c;
        c.Id = ids[mode - 1];
        c.Libelle = std::string("Ecn") + ids[mode - 1];
        c.Menu = "MenuAffichage";
        c.Ordre = 430 + mode;
        c.Tag = 430 + mode;
        c.Onglets = 1u << kOngletBulletins;
        c.Executer = [](int32_t tag) { ChoisirVueBulletin(tag - 430); };
        c.Active = [mode] {
            if (!choixAncreEcnAffSaisieBulletin || !vuesEcnAffSaisieBulletin.Inscrite(mode)) return false;
            if (mode == kVueBulletinPied) return AutoriseAccesPiedBulletin();
            return mode != kVueBulletinEleve || !SansBulletinEleve();
        };
        RegistreCoquille().AjouterCommande(std::move(c));
    }
}

void FinaliserChoixVuesBulletin() {
    // Done while the table still has its views: if this undocks the sheet, MemoriserVueBulletin
    // needs the table to deactivate the view, and it writes VueBulletinMemorisee, which is reset
    // below.
    ecranChoixVuesBulletin.Finaliser();
    vuesEcnAffSaisieBulletin.Vider();
    VueBulletinCourante = kVueBulletinAucune;
    VueBulletinMemorisee = kVueBulletinEleve;
}

} // namespace tvl
