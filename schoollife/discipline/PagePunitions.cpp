// The punishments page: its table of views, its three toggle buttons lent to the view shown, its
// layout, and the display blocks of the discipline lists kept in the user's settings file.
#include "schoollife/discipline/PagePunitions.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/TableVues.h"
#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "objectdb/Traduction.h"
#include "platform/rtl/Stream.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "schoollife/discipline/AffSaisiePunition.h"
#include "schoollife/discipline/PageDiscipline.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

namespace {

// Sizes the button descriptors and the table of views alike, so a view number indexes both.
constexpr int kNombreEntreesPagePunitions = 4; // entry 0, the empty view, then views 1 to 3
constexpr char kBlocListesDisciplinePagePunitions[] = "BlocsListesDiscipline";

// Declared ahead because the descriptor below stores their addresses, while their bodies need the
// page state defined after it.
int CourantePagePunitions();
bool BoutonPermisPagePunitions(int vue);

// The form keeps a reference to this descriptor, not a copy, so it must outlive the form. The rank
// of an entry is its view number, also given to the button when it is created. The last hint is
// cut after \xE9 because the following c is a hexadecimal digit and would be read as part of the
// escape.
const FormePageDiscipline<kNombreEntreesPagePunitions> kFormePagePunitions = {
    "FicheAffichagePunitions",
    "PanelAffichagePunitions",
    "PanelBoutonsPunitions",
    {{
        {nullptr, nullptr, nullptr},
        {"BtnAfficherSaisiePunitions", "AFFSAISIEELEVE", "EcnAffPunitionsHintSaisiePunitions"},
        {"BtnAfficherListePunitions", "AFFLISTE", "EcnAffPunitionsHintListePunitions"},
        {"BtnAfficherListePunitionsProg", "AffichagePunitionsProgrammees", "EcnAffPunitionsHintR\xE9" "capitulatifPunitions"},
    }},
    BoutonPermisPagePunitions,
    CourantePagePunitions,
    ChoisirVuePunitions,
};

class TFicheAffichagePunitions : public TFichePageDiscipline<kNombreEntreesPagePunitions> {
public:
    TFicheAffichagePunitions() : TFichePageDiscipline(kFormePagePunitions) {}
};

struct EtatPagePunitions : EcranPageDiscipline<TFicheAffichagePunitions> {
    // every registered view is closed on a switch, whoever opened it
    TTableVues<kNombreEntreesPagePunitions> Vues{PorteeVues::Inscrites};
    // The view now open, 0 when there is none, which includes the whole time the page is not
    // shown.
    int Courante = 0;
    // The view to open at the next showing; saved when the page is withdrawn, since Courante is
    // then put back to 0.
    int Memorisee = 1;
    uint32_t Couleur = 0; // the discipline tab's, given by the tab
};
EtatPagePunitions& PagePunitions() {
    // Built at the first call, so a module registering its view finds the state ready whatever the
    // order of the module starts.
    static EtatPagePunitions etat;
    return etat;
}

int CourantePagePunitions() { return PagePunitions().Courante; }

bool InscritePagePunitions(int vue) { return PagePunitions().Vues.Inscrite(vue); }

// A connected teacher who may not enter punishments only consults the punishments of his pupils.
bool EnseignantSansSaisiePagePunitions() { return ModeEnseignant() && !AdministrationEcrans.AutoriseSaisiePunition(); }

bool BoutonPermisPagePunitions(int vue) {
    return InscritePagePunitions(vue) && (vue == kVueSaisiePunitions || !EnseignantSansSaisiePagePunitions());
}

int VueInitialePagePunitions() {
    const EtatPagePunitions& p = PagePunitions();
    // The view already open wins over the remembered one. If 2 is remembered but the user has no
    // right to it, the entry view is taken; if that one is not registered either, the result is 0
    // and the page opens empty.
    int vue = p.Courante != 0 ? p.Courante : p.Memorisee;
    // Such a teacher has no button to leave another view: he always lands on the first one.
    if (!BoutonPermisPagePunitions(vue)) vue = kVueSaisiePunitions;
    if (!InscritePagePunitions(vue)) vue = kVuePunitionsAucune;
    return vue;
}

bool CreePagePunitions() { return PagePunitions().Creee(); }

void PoserBoutonsPagePunitions() {
    EtatPagePunitions& p = PagePunitions();
    // Tests the form alone, so the buttons also follow when the page is not docked but its form
    // exists.
    if (p.Fiche) p.Fiche->PoserBoutons(p.Courante);
}

void SelectionnerPagePunitions(int vue, int32_t argument) {
    EtatPagePunitions& p = PagePunitions();
    // An unknown or unregistered view is refused before anything is closed, so the view in place
    // stays open.
    if (vue < 0 || vue >= kNombreEntreesPagePunitions || (vue != 0 && !InscritePagePunitions(vue))) return;
    p.Vues.DesactiverSauf(vue);
    // Stays 0 when the page is not created: the other views are closed but none is opened.
    p.Courante = 0;
    if (vue != 0 && CreePagePunitions()) {
        // Set before the activation, so code run by the view while it opens already reads its own
        // number as the current one.
        p.Courante = vue;
        p.Vues.Activer(vue, p.Fiche->PanelVues, argument);
    }
    PoserBoutonsPagePunitions();
}

// The picture of the scheduled detentions' button: a clock over a day sheet, on fuchsia.
QImage DessinerGlyphePunitionsProgrammees() {
    QImage img(18, 18, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 255));
    QPainter p(&img);
    p.fillRect(1, 3, 12, 13, Qt::white);
    p.setPen(QColor(90, 90, 90));
    // With a one-pixel pen Qt draws one pixel more than the given size: 11 by 12 outlines exactly
    // the 12 by 13 sheet filled above.
    p.drawRect(1, 3, 11, 12);
    p.fillRect(1, 3, 12, 3, QColor(200, 40, 40));
    p.setBrush(QColor(255, 255, 210));
    p.drawEllipse(7, 8, 9, 9);
    p.drawLine(11, 12, 11, 10);
    p.drawLine(11, 12, 13, 12);
    return img;
}

void BlocsListesParDefautPagePunitions() {
    BlocsListePunition = kBlocsListePunitionParDefaut;
    BlocsListeSanction = kBlocsListeSanctionParDefaut;
}

void InscrireBlocParametresPagePunitions() {
    TBlocParametres bloc;
    bloc.Cle = kBlocListesDisciplinePagePunitions;
    bloc.Version = 1;
    bloc.Lire = [](rtl::Stream& flux, uint16_t) {
        uint8_t octets[2] = {};
        // A block too short puts both lists back to their defaults, so one read value is never
        // mixed with one left over.
        if (flux.Read(octets, 2) != 2) {
            BlocsListesParDefautPagePunitions();
            return false;
        }
        // The order of the two bytes is the stored format: punishments, then sanctions, as Ecrire
        // lays them out. Changing it would swap the settings in files already saved.
        BlocsListePunition = octets[0];
        BlocsListeSanction = octets[1];
        return true;
    };
    bloc.Ecrire = [](rtl::Stream& flux) {
        const uint8_t octets[2] = {BlocsListePunition, BlocsListeSanction};
        flux.Write(octets, 2);
    };
    bloc.ParDefaut = BlocsListesParDefautPagePunitions;
    RegistreCoquille().AjouterBlocParametres(std::move(bloc));
}

void ConstruireEcranPagePunitions() {
    PagePunitions().Construire(
        [] { SelectionnerPagePunitions(VueInitialePagePunitions(), 0); },
        [] {
            EtatPagePunitions& e = PagePunitions();
            // Must precede the selection of the empty view, which resets Courante. Leaving on view
            // 2 gives Memorisee 2 and Courante 0, and the next showing opens 2 again. With nothing
            // open, the earlier memory is kept.
            if (e.Courante != 0) e.Memorisee = e.Courante;
            SelectionnerPagePunitions(kVuePunitionsAucune, 0);
        },
        DisposerPagePunitions);
}

} // namespace

void InitialiserVuesPunitions() {
    PagePunitions().Courante = kVuePunitionsAucune;
}

void AfficherPagePunitions(QWidget* hote) { PagePunitions().Ecran.Afficher(hote, 0); }

void RetirerPagePunitions() { PagePunitions().Ecran.Retirer(); }

void SelectionnerVuePunitions(int vue, int32_t argument) { SelectionnerPagePunitions(vue, argument); }

// This is what a click on a bar button reaches through the descriptor. The empty view is accepted
// without a permission test, since it has no button and only closes the others.
void ChoisirVuePunitions(int vue) {
    EtatPagePunitions& p = PagePunitions();
    if (vue != kVuePunitionsAucune && !BoutonPermisPagePunitions(vue)) return;
    // A page not shown opens on it next time.
    if (!CreePagePunitions()) {
        if (vue != kVuePunitionsAucune) p.Memorisee = vue;
        return;
    }
    // Choosing the view already open does not close and reopen it, so its state is kept.
    if (vue != p.Courante) {
        SelectionnerPagePunitions(vue, 0);
        AdapterTailleEcran(true);
    }
    // Done even without a change of view, because the click has already altered the pressed state
    // of its button.
    PoserBoutonsPagePunitions();
}

void ActualiserPagePunitions(int32_t argument) {
    // Nothing is refreshed while the page is not created; the views are opened afresh at the next
    // showing.
    if (CreePagePunitions()) PagePunitions().Vues.ActualiserToutes(argument);
}

void DisposerPagePunitions() {
    EtatPagePunitions& p = PagePunitions();
    if (!CreePagePunitions()) return;
    // The views live in the panel sized here, so the panel comes first and the current view is
    // then laid out in its new size.
    p.PlacerPanneaux();
    p.Vues.Redimensionner(p.Courante);
    DimensionnerPanelElevesSelection();
}

void DesactiverPagePunitions() { SelectionnerPagePunitions(kVuePunitionsAucune, 0); }

int VuePunitionsCourante() { return PagePunitions().Courante; }

bool PagePunitionsCreee() { return CreePagePunitions(); }

// A second registration takes the first one's place.
void InscrireVuePunitions(int vue, TVueCoquille routines) { PagePunitions().Vues.Echanger(vue, std::move(routines)); }

// Hands back the routines it displaces, so the caller can register them again afterwards.
TVueCoquille RemplacerVuePunitions(int vue, TVueCoquille routines) { return PagePunitions().Vues.Echanger(vue, std::move(routines)); }

bool VuePunitionsInscrite(int vue) { return InscritePagePunitions(vue); }

int VuePunitionsMemorisee() { return PagePunitions().Memorisee; }

void DefinirVuePunitionsMemorisee(int vue) {
    // Only the range is checked. Registration and rights are tested when the page opens, so a
    // remembered view the user may not see falls back there.
    if (vue >= 1 && vue < kNombreEntreesPagePunitions) PagePunitions().Memorisee = vue;
}

QWidget* BoutonVuePunitions(int vue) { return PagePunitions().Bouton(vue); }

QWidget* PanneauAffichagePunitions() { return PagePunitions().PanneauVues(); }

uint32_t CouleurVuePunitions(int vue) {
    // The views share the tab's colour; a number outside 1 to 3 gets the ordinary button face.
    if (vue < 1 || vue >= kNombreEntreesPagePunitions) return uint32_t(vcl::clBtnFace);
    return PagePunitions().Couleur;
}

void DefinirCouleurVuesPunitions(uint32_t couleur) { PagePunitions().Couleur = couleur; }

bool VuePunitionsOfferte(int vue) { return BoutonPermisPagePunitions(vue); }

void InitialiserPagePunitions() {
    // The name must match the picture named in the third button's descriptor.
    vcl::RegisterResource("AffichagePunitionsProgrammees", vcl::TResourceType::Bitmap, DessinerGlyphePunitionsProgrammees);
    EtatPagePunitions& p = PagePunitions();
    // views 1 and 2 are this folder's screens; view 3 joins from its own module start
    TVueCoquille saisie;
    // The screens take no argument, so the lambdas drop the one the table of views passes to
    // Activer and Actualiser.
    saisie.Activer = [](QWidget* hote, int32_t) { ActiverAffSaisiePunition(hote); };
    saisie.Desactiver = DesactiverAffSaisiePunition;
    saisie.Actualiser = [](int32_t) { ActualiserAffSaisiePunition(); };
    saisie.Redimensionner = RedimensionnerAffSaisiePunition;
    p.Vues.Inscrire(kVueSaisiePunitions, std::move(saisie));
    TVueCoquille liste;
    liste.Activer = [](QWidget* hote, int32_t) { AfficherListePunitions(hote); };
    liste.Desactiver = MasquerListePunitions;
    liste.Actualiser = [](int32_t) { ActualiserListePunitions(); };
    liste.Redimensionner = DisposerListePunitions;
    p.Vues.Inscrire(kVueListePunitions, std::move(liste));
    ConstruireEcranPagePunitions();
    // The view shown reaches the button bar through these three routines: is it ready, lend it to
    // a title, take it back. They look the page up at each call, so they can be set before the
    // form exists.
    DefinirPretBoutonsPagePunitions({[] { return PagePunitions().BoutonsPret(); }, [](QWidget* titre) { PagePunitions().Emprunter(titre); },
                                     [] { PagePunitions().Rendre(); }});

    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterInitialisationVues(InitialiserVuesPunitions);
    r.AjouterFermetureVues(DesactiverPagePunitions);
    InscrireBlocParametresPagePunitions();
    // the punishments of the pupils chosen in the docked pupil panel follow its selection
    InscrireSuiviEleveCourant(SuiviEleve::PagePunitions, [] { ActualiserPagePunitions(0); });
}

void FinaliserPagePunitions() {
    EtatPagePunitions& p = PagePunitions();
    // The screen ends while its views are still registered; only then are the bar's routines
    // withdrawn and the table emptied. The two view numbers return to their starting values, so a
    // new initialisation does not inherit the last view.
    p.Ecran.Finaliser();
    DefinirPretBoutonsPagePunitions({});
    p.Vues.Vider();
    p.Courante = kVuePunitionsAucune;
    p.Memorisee = kVueSaisiePunitions;
}

} // namespace tvl
