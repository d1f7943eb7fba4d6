// The sanctions page: its table of sub-screens, its bar of buttons lent to the sub-screen shown, its
// layout, its page in the discipline tab and the menu's display commands of its sub-screens.
#include "schoollife/discipline/PageSanctions.h"

#include <array>
#include <span>
#include <string>
#include <utility>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/TableVues.h"
#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "schoollife/discipline/AffSaisieSanction.h"
#include "schoollife/discipline/PageDiscipline.h"
#include "schoollife/discipline/FicheListeSanctions.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

namespace {

constexpr int kNombreSlotsPageSanctions = 5; // slot 0, which shows nothing, then sub-screens 1 to 4

int CourantPageSanctions();
bool BoutonMontrePageSanctions(int n);

const FormePageDiscipline<kNombreSlotsPageSanctions> kFormePageSanctions = {
    "FicheAffichageSanctions",
    "PanelAffichageSanctions",
    "PanelBoutonsSanctions",
    {{
        {nullptr, nullptr, nullptr},
        {"BtnAfficherSaisieSanctions", "AFFSAISIEELEVE", "EcnAffSanctionsHintSaisieSanctions"},
        {"BtnAfficherListeSanctions", "AFFLISTE", "EcnAffSanctionsHintListeSanctions"},
        {"BtnAfficherRecapitulatifSanctions", "AFFELEVES", "EcnAffSanctionsHintRecapitulatifSanctions"},
        {"BtnAfficherStatistiquesSanctions", nullptr, "EcnAffSanctionsHintStatistiquesSanctions"},
    }},
    BoutonMontrePageSanctions,
    CourantPageSanctions,
    ChoisirSousEcranSanctions,
};

class TFicheAffichageSanctions : public TFichePageDiscipline<kNombreSlotsPageSanctions> {
public:
    TFicheAffichageSanctions() : TFichePageDiscipline(kFormePageSanctions) {}
};

// The sub-screen shown is not kept here: the sub-screens say it (LiensPagePunitions.h).
struct EtatPageSanctions : EcranPageDiscipline<TFicheAffichageSanctions> {
    // every registered sub-screen is hidden on a switch, whoever showed it
    TTableVues<kNombreSlotsPageSanctions> SousEcrans{PorteeVues::Inscrites};
    int Dernier = 1;
};
EtatPageSanctions& PageSanctions() {
    static EtatPageSanctions etat;
    return etat;
}

bool InscritPageSanctions(int n) { return PageSanctions().SousEcrans.Inscrite(n); }

// The recap and statistics buttons are never shown; a connected teacher has no sanction list.
bool BoutonMontrePageSanctions(int n) {
    if (!InscritPageSanctions(n)) return false;
    return n == kSousEcranSaisieSanctions || (n == kSousEcranListeSanctions && !ModeEnseignant());
}

bool CreePageSanctions() { return PageSanctions().Creee(); }

int CourantPageSanctions() { return SousEcranSanctionsCourant(); }

void PoserBoutonsPageSanctions(int enfonce) {
    if (TFicheAffichageSanctions* f = PageSanctions().Fiche) f->PoserBoutons(enfonce);
}

void MontrerBoutonsPageSanctions() {
    if (TFicheAffichageSanctions* f = PageSanctions().Fiche) f->MontrerBoutons();
}

// Every other sub-screen hidden (each hide does nothing unless its sub-screen is shown), then n shown.
void AfficherSousEcranPageSanctions(int n, int32_t argument) {
    EtatPageSanctions& p = PageSanctions();
    p.SousEcrans.DesactiverSauf(n);
    if (n == kSousEcranSanctionsAucun || !CreePageSanctions()) return;
    PoserBoutonsPageSanctions(n);
    p.SousEcrans.Activer(n, p.Fiche->PanelVues, argument);
}

void MasquerSousEcransPageSanctions() { PageSanctions().SousEcrans.FermerTout(); }

// The sub-screen shown again, else the last one; one whose button this user lacks gives the first.
int SousEcranInitialPageSanctions() {
    const int courant = CourantPageSanctions();
    int n = courant != kSousEcranSanctionsAucun ? courant : PageSanctions().Dernier;
    if (!BoutonMontrePageSanctions(n)) n = kSousEcranSaisieSanctions;
    return InscritPageSanctions(n) ? n : kSousEcranSanctionsAucun;
}

void ConstruireEcranPageSanctions() {
    PageSanctions().Construire([] { AfficherSousEcranPageSanctions(SousEcranInitialPageSanctions(), 0); },
                               [] {
                                   if (const int courant = CourantPageSanctions(); courant != kSousEcranSanctionsAucun)
                                       PageSanctions().Dernier = courant;
                                   MasquerSousEcransPageSanctions();
                               },
                               DisposerPageSanctions);
}

// The menu's display commands of the two sub-screens.
void InscrireCommandesPageSanctions() {
    struct Commande {
        const char* Id;
        int SousEcran;
        int32_t Ordre;
    };
    for (const Commande& m : {Commande{"CmdSanctionsSaisie", kSousEcranSaisieSanctions, 711},
                              Commande{"CmdSanctionsListe", kSousEcranListeSanctions, 712}}) {
        TCommandeCoquille c;
        c.Id = m.Id;
        c.Libelle = std::string("PageSanctions") + m.Id;
        c.Menu = "MenuAffichage";
        c.Ordre = m.Ordre;
        c.Tag = m.SousEcran;
        c.Onglets = 1u << kOngletSanctions;
        c.Executer = [](int32_t n) {
            ChoisirSousEcranSanctions(n);
            // the page opens on it: in the tab shown, or with the tab
            if (PageSanctionsCourante() < 0) SelectionnerOnglet(kOngletSanctions, kPageSanctions, true);
            else if (PageSanctionsCourante() != kPageSanctions) ChoisirPageSanctions(kPageSanctions);
        };
        // greyed while its sub-screen has no button and while it is the one shown
        const int n = m.SousEcran;
        c.Active = [n] {
            return AdministrationEcrans.AutoriseAccesSanction() && BoutonMontrePageSanctions(n) &&
                   !(CreePageSanctions() && CourantPageSanctions() == n);
        };
        RegistreCoquille().AjouterCommande(std::move(c));
    }
}

} // namespace

void InitialiserSousEcransSanctions() { DefinirSousEcranSanctionsCourant(kSousEcranSanctionsAucun); }

void AfficherPageSanctions(QWidget* hote) { PageSanctions().Ecran.Afficher(hote, 0); }

void RetirerPageSanctions() { PageSanctions().Ecran.Retirer(); }

void ChoisirSousEcranSanctions(int sousEcran) {
    EtatPageSanctions& p = PageSanctions();
    if (sousEcran < 0 || sousEcran >= kNombreSlotsPageSanctions) return;
    // the recap and statistics show nothing, and a hidden button's sub-screen is not opened
    if (sousEcran != kSousEcranSanctionsAucun && !BoutonMontrePageSanctions(sousEcran)) return;
    // a page not shown opens on it next time
    if (!CreePageSanctions()) {
        if (sousEcran != kSousEcranSanctionsAucun) p.Dernier = sousEcran;
        return;
    }
    if (sousEcran != CourantPageSanctions()) {
        AfficherSousEcranPageSanctions(sousEcran, 0);
        AdapterTailleEcran(true);
    }
    PoserBoutonsPageSanctions(CourantPageSanctions() != kSousEcranSanctionsAucun ? CourantPageSanctions() : sousEcran);
}

void ActualiserPageSanctions() {
    if (CreePageSanctions()) PageSanctions().SousEcrans.ActualiserToutes(0, {kSousEcranSaisieSanctions, kSousEcranListeSanctions});
}

void DisposerPageSanctions() {
    EtatPageSanctions& p = PageSanctions();
    if (!CreePageSanctions()) return;
    const int courant = CourantPageSanctions();
    p.SousEcrans.Redimensionner(courant);
    MontrerBoutonsPageSanctions();
    p.PlacerPanneaux();
    // the sub-screen again, over the room the page has now
    p.SousEcrans.Redimensionner(courant);
}

bool PageSanctionsCreee() { return CreePageSanctions(); }

int SousEcranSanctionsMemorise() { return PageSanctions().Dernier; }

void DefinirSousEcranSanctionsMemorise(int sousEcran) {
    if (sousEcran >= 1 && sousEcran < kNombreSlotsPageSanctions) PageSanctions().Dernier = sousEcran;
}

TVueCoquille RemplacerSousEcranSanctions(int sousEcran, TVueCoquille routines) {
    return PageSanctions().SousEcrans.Echanger(sousEcran, std::move(routines));
}

QWidget* BoutonSousEcranSanctions(int sousEcran) { return PageSanctions().Bouton(sousEcran); }

QWidget* PanneauAffichageSanctions() { return PageSanctions().PanneauVues(); }

void InitialiserPageSanctions() {
    EtatPageSanctions& p = PageSanctions();
    TVueCoquille saisie;
    saisie.Activer = [](QWidget* hote, int32_t) { ActiverAffSaisieSanction(hote); };
    saisie.Desactiver = DesactiverAffSaisieSanction;
    saisie.Actualiser = [](int32_t) { ActualiserAffSaisieSanction(); };
    saisie.Redimensionner = RedimensionnerAffSaisieSanction;
    p.SousEcrans.Inscrire(kSousEcranSaisieSanctions, std::move(saisie));
    TVueCoquille liste;
    liste.Activer = [](QWidget* hote, int32_t) { AfficherListeSanctions(hote); };
    liste.Desactiver = MasquerListeSanctions;
    liste.Actualiser = [](int32_t) { ActualiserListeSanctions(); };
    liste.Redimensionner = DisposerListeSanctions;
    p.SousEcrans.Inscrire(kSousEcranListeSanctions, std::move(liste));
    ConstruireEcranPageSanctions();
    DefinirPretBoutonsPageSanctions({[] { return PageSanctions().BoutonsPret(); }, [](QWidget* titre) { PageSanctions().Emprunter(titre); },
                                     [] { PageSanctions().Rendre(); }});

    TVueCoquille page;
    page.Activer = [](QWidget* hote, int32_t) { AfficherPageSanctions(hote); };
    page.Desactiver = RetirerPageSanctions;
    page.Actualiser = [](int32_t) { ActualiserPageSanctions(); };
    page.Redimensionner = DisposerPageSanctions;
    page.Autorisee = [] { return AdministrationEcrans.AutoriseAccesSanction(); };
    InscrirePageSanctions(kPageSanctions, std::move(page));
    InscrireCommandesPageSanctions();

    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterInitialisationVues(InitialiserSousEcransSanctions);
    r.AjouterFermetureVues(MasquerSousEcransPageSanctions);
    // the sanctions of the pupils chosen in the docked pupil panel follow its selection
    InscrireSuiviEleveCourant(SuiviEleve::SaisieSanction, [] { ActualiserPageSanctions(); });
}

void FinaliserPageSanctions() {
    EtatPageSanctions& p = PageSanctions();
    p.Ecran.Finaliser();
    DefinirPretBoutonsPageSanctions({});
    InscrirePageSanctions(kPageSanctions, {});
    p.SousEcrans.Vider();
    p.Dernier = kSousEcranSaisieSanctions;
    DefinirSousEcranSanctionsCourant(kSousEcranSanctionsAucun);
}

} // namespace tvl
