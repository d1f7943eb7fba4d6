/*
 * Runs the brevet page of the results tab: a left part for lists, a row of buttons and a main
 * panel that holds one sub-screen at a time. The buttons and the menu commands go through
 * ChoisirEcranFicheBrevet, which selects the sub-screen, lays the page out and adapts the screen
 * size. The page anchor creates, shows, resizes and withdraws the form. The file-level variables
 * hold the current sub-screen and the one to reopen, so they outlive a withdrawal of the page.
 * InitialiserEcransFicheBrevet has to run before the page is shown, as it resets this state and
 * registers the page and the recap's picture.
 */
#include "results/brevet/EcnAffSaisieFicheBrevet.h"
#include "tables/structure/TvlClasses.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <array>

#include "controls/RegistreCoquille.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatEcransImpression.h"
#include "controls/LiensCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/TableVues.h"
#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "objectdb/Traduction.h"
#include "people/ListeMetaMatiere.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "results/core/FicheResultats.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

namespace {

// Entry 0 shows nothing; the others are the three sub-screens. A switch closes every registered one.
TTableVues<kNombreEcransFicheBrevet> ecransFicheBrevet(PorteeVues::Inscrites);
// Filled in by the page anchor, like the flag below. Callbacks that can run without a form test it
// for null first.
TFicheAffichageSaisieFicheBrevet* ficheSaisieBrevet = nullptr;
bool saisieBrevetAffichee = false;
// Stays at kEcranFicheBrevetAucun while the page is withdrawn. ecranBrevetMemorise then tells
// which sub-screen to reopen.
int ecranBrevetCourant = kEcranFicheBrevetAucun;
int ecranBrevetMemorise = kEcranFicheBrevetFiche;
// Has a meaning only together with ecranBrevetCourant: closing the sub-screens leaves the old
// value here, which does no harm because the test in SelectionnerEcranFicheBrevet compares both.
int32_t argumentEcranBrevet = 0;
constexpr int kHautBoutonsBrevet = 25;
// The left part's width by the main window's width class.
constexpr std::array<int, 3> kLargeursListesBrevet = {170, 200, 230};

bool BoutonBrevetVisible(int ecranSaisieBrevet) {
    // the sheet and the recap are the office's or a final-year class's head teacher's
    if (ecranSaisieBrevet == kEcranFicheBrevetAppreciations) return true;
    return ProfesseurConnecte == 0 || ProfesseurConnecteEstProfPrincipalTroisieme;
}

// The recap's pictogram, a small table, for a program that has no picture of its own for it.
QImage DessinerTableauBrevet() {
    // The frame starts at x = 2, so the bottom left pixel stays white. The form's constructor
    // takes that pixel as the glyph's transparent colour, so drawing over the corner would change
    // what shows through.
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(2, 3, 16, 4, QColor(0, 0, 128));
    p.setPen(QColor(0, 0, 128));
    p.drawRect(2, 3, 15, 14);
    for (int y : {10, 13})
        p.drawLine(2, y, 17, y);
    for (int x : {7, 12})
        p.drawLine(x, 7, x, 17);
    return image;
}

// A sub-screen still to come shows that it is.
TVueCoquille VueBrevetAVenir(int ecranSaisieBrevet) {
    TVueCoquille v;
    // The form is looked up through the global pointer at each call and not captured, since the
    // view is registered before any form exists.
    v.Activer = [ecranSaisieBrevet](QWidget* hote, int32_t) {
        if (!ficheSaisieBrevet || !hote) return;
        ecranBrevetCourant = ecranSaisieBrevet;
        // One label serves every waiting sub-screen, so it moves to the current host. Qt hides a
        // widget whose parent changes, hence the show() at the end.
        ficheSaisieBrevet->LabelPasEncore->setParent(hote);
        ficheSaisieBrevet->LabelPasEncore->setGeometry(10, 10, std::max(0, hote->width() - 20), 40);
        ficheSaisieBrevet->LabelPasEncore->show();
    };
    v.Desactiver = [] {
        if (!ficheSaisieBrevet) return;
        ficheSaisieBrevet->LabelPasEncore->hide();
        // Back under the form, the label no longer depends on the host's life: Qt destroys
        // children with their parent.
        ficheSaisieBrevet->LabelPasEncore->setParent(ficheSaisieBrevet);
    };
    return v;
}

// Sets the buttons from ecranBrevetCourant, whatever a click did to them. With no current
// sub-screen they are all up, which the group accepts because of SetAllowAllUp.
void PoserBoutonsBrevet() {
    if (!ficheSaisieBrevet) return;
    for (int e = 1; e < kNombreEcransFicheBrevet; ++e) ficheSaisieBrevet->Bouton(e)->SetDown(e == ecranBrevetCourant);
}

// Packs the visible buttons from the left without gaps and fits their panel to them. Three buttons
// of 25 stand at 4, 33 and 62 in a panel 91 wide; a teacher who sees the appraisals alone has one
// at 4 in a panel of 33. The panel's own left position is set later by DisposerSaisieFicheBrevet,
// from this width.
void PlacerBoutonsBrevet() {
    if (!ficheSaisieBrevet) return;
    int gauche = 4;
    for (int e = 1; e < kNombreEcransFicheBrevet; ++e) {
        TVyxSpeedButton* b = ficheSaisieBrevet->Bouton(e);
        const bool visible = BoutonBrevetVisible(e);
        b->SetVisible(visible);
        if (!visible) continue;
        b->SetBounds(gauche, 0, kHautBoutonsBrevet, kHautBoutonsBrevet);
        gauche += b->Width() + 4;
    }
    ficheSaisieBrevet->PanelBoutonsFicheBrevet->SetBounds(ficheSaisieBrevet->PanelBoutonsFicheBrevet->Left(), 0, gauche, kHautBoutonsBrevet);
}

// The page's anchor; in the functions above the same name is a parameter, the number of a
// sub-screen.
TEcranAncre<TFicheAffichageSaisieFicheBrevet> ecranSaisieBrevet = [] {
    using F = TFicheAffichageSaisieFicheBrevet;
    TEcranAncre<F> e(&ficheSaisieBrevet, &saisieBrevetAffichee);
    e.Panneaux = {&F::PanelListesFicheBrevet, &F::PanelAffichageSaisieFicheBrevet, &F::PanelBoutonsFicheBrevet};
    e.ParentQt = true;
    e.SuivreTailleHote = true;
    e.SurCreer = [](F&, QWidget*, int32_t) {
        // a teacher comes for his appraisals
        if (ProfesseurConnecte != 0 && ecranBrevetCourant == kEcranFicheBrevetAucun) ecranBrevetMemorise = kEcranFicheBrevetAppreciations;
        // Catches a remembered sub-screen that the connected user may not see. The appraisals are
        // open to all, so they are the fallback.
        if (!BoutonBrevetVisible(ecranBrevetMemorise)) ecranBrevetMemorise = kEcranFicheBrevetAppreciations;
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        for (TVyxPanel* p : {f.PanelListesFicheBrevet, f.PanelAffichageSaisieFicheBrevet, f.PanelBoutonsFicheBrevet}) p->show();
        PlacerBoutonsBrevet();
        // Laid out twice: first so that the sub-screen is activated in a panel that already has
        // its size, then again because the recap, once current, takes the place of the lists.
        DisposerSaisieFicheBrevet();
        SelectionnerEcranFicheBrevet(ecranBrevetCourant != kEcranFicheBrevetAucun ? ecranBrevetCourant : ecranBrevetMemorise, 0);
        DisposerSaisieFicheBrevet();
    };
    e.SurRetirer = [](F& f) {
        for (TVyxPanel* p : {f.PanelListesFicheBrevet, f.PanelAffichageSaisieFicheBrevet, f.PanelBoutonsFicheBrevet}) p->hide();
        // The current number has to be saved before the sub-screens are closed, as closing resets
        // it. SurAfficher reopens from it.
        if (ecranBrevetCourant != kEcranFicheBrevetAucun) ecranBrevetMemorise = ecranBrevetCourant;
        MasquerEcransFicheBrevet();
    };
    e.SurRedimensionner = [](F&, QWidget*) { DisposerSaisieFicheBrevet(); };
    return e;
}();

// The display menu: each sub-screen from any tab, the brevet page opened first when it is not shown.
void InscrireCommandesEcransBrevet() {
    struct Commande {
        const char* Id;
        const char* Libelle;
        int Ecran;
    };
    for (const Commande& m :
         {Commande{"CmdFicheBrevetFiche", "EcnSaisieFicheBrevetMenuFiche", kEcranFicheBrevetFiche},
          Commande{"CmdFicheBrevetAppreciations", "EcnSaisieFicheBrevetMenuAppreciations",
                   kEcranFicheBrevetAppreciations},
          Commande{"CmdFicheBrevetRecap", "EcnSaisieFicheBrevetMenuRecap", kEcranFicheBrevetRecap}}) {
        TCommandeCoquille c;
        c.Id = m.Id;
        c.Libelle = m.Libelle;
        c.Menu = "MenuAffichage";
        // right after the page's own entry
        c.Ordre = 510;
        // Gives each command its own tag, as the three share the same order number.
        c.Tag = 570 + m.Ecran;
        c.Onglets = 1u << kOngletResultats;
        // Copied because the lambdas outlive the loop's temporary list, to which m refers.
        const int ecran = m.Ecran;
        c.Executer = [ecran](int32_t) {
            // PageResultatsCourante counts from 1 and the page constants from 0, hence the + 1.
            if (PageResultatsCourante != kPageResultatsFicheBrevet + 1)
                SelectionnerOnglet(kOngletResultats, kPageResultatsFicheBrevet, true);
            // Tested after the page change, which may not have brought the page up. If it did,
            // SurAfficher has already reopened the remembered sub-screen, and the call below
            // switches from that one when another was asked for.
            if (!saisieBrevetAffichee || !BoutonBrevetVisible(ecran))
                return;
            ChoisirEcranFicheBrevet(ecran);
        };
        c.Active = [ecran] {
            if (!RegistreCoquille().OngletAutorise(kOngletResultats) ||
                !PageResultatsVisible(kPageResultatsFicheBrevet))
                return false;
            if (!BoutonBrevetVisible(ecran) || !ecransFicheBrevet.Inscrite(ecran))
                return false;
            // The entry of the sub-screen already on show is disabled; it is available again once
            // the page is hidden.
            return !(saisieBrevetAffichee && ecranBrevetCourant == ecran);
        };
        RegistreCoquille().AjouterCommande(std::move(c));
    }
}

} // namespace

TFicheAffichageSaisieFicheBrevet::TFicheAffichageSaisieFicheBrevet() : vcl::TForm(nullptr) {
    setObjectName("FicheAffichageSaisieFicheBrevet");
    PanelListesFicheBrevet = vcl::Child<TVyxPanel>(this, "PanelListesFicheBrevet");
    PanelListesFicheBrevet->SetBevelOuter(TBevelCut::bvNone);
    PanelClassesFicheBrevet = vcl::Child<TVyxPanel>(PanelListesFicheBrevet, "PanelClassesFicheBrevet");
    PanelClassesFicheBrevet->SetBevelOuter(TBevelCut::bvNone);
    PanelAffichageSaisieFicheBrevet = vcl::Child<TVyxPanel>(this, "PanelAffichageSaisieFicheBrevet");
    PanelAffichageSaisieFicheBrevet->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutonsFicheBrevet = vcl::Child<TVyxPanel>(this, "PanelBoutonsFicheBrevet");
    PanelBoutonsFicheBrevet->SetBevelOuter(TBevelCut::bvNone);
    // Read once, when the form is built: it chooses between the two hints of each button. The
    // recap has the same hint for both.
    const bool consultation = AdministrationEcrans.AccesConsultation();
    struct Bouton {
        // Address of the form's member that receives the button; it also tells which button is
        // being built when the tag is chosen.
        TVyxSpeedButton** Membre;
        const char* Nom;
        const char* Glyphe;
        const char* Bulle;
        const char* BulleConsultation;
    };
    for (const Bouton& b : {Bouton{&BtnAffFicheBrevet, "BtnAffFicheBrevet", "AFFSAISIEELEVE", "EcnAffSaisieFicheBrevetFicheBrevet",
                                   "EcnAffSaisieFicheBrevetVisuFicheBrevet"},
                            Bouton{&BtnAffListe, "BtnAffListe", "AFFLISTE", "EcnAffSaisieFicheBrevetAppreciationBrevet",
                                   "EcnAffSaisieFicheBrevetVisuAppreciationBrevet"},
                            Bouton{&BtnAffRecap, "BtnAffRecap", "AffichageTableau", "EcnAffSaisieFicheBrevetCompetence",
                                   "EcnAffSaisieFicheBrevetCompetence"}}) {
        TVyxSpeedButton* x = vcl::Child<TVyxSpeedButton>(PanelBoutonsFicheBrevet, b.Nom);
        // The tag is the sub-screen number that BtnAffichageClick hands on, so it must agree with
        // the kEcranFicheBrevet constants and with Bouton().
        x->Tag = b.Membre == &BtnAffFicheBrevet ? 1 : b.Membre == &BtnAffListe ? 2 : 3;
        x->Flat = true;
        x->GroupIndex = 1;
        x->SetAllowAllUp(true);
        const QImage glyphe = vcl::LoadResource(b.Glyphe, vcl::TResourceType::Bitmap);
        if (!glyphe.isNull()) {
            x->SetGlyphTransparentColor(vcl::FromQColor(glyphe.pixelColor(0, glyphe.height() - 1)));
            x->SetGlyph(glyphe);
        } else {
            // Without a picture the button shows its number, so it can still be told from the
            // others.
            x->SetCaption(std::to_string(x->Tag));
        }
        x->SetHint(TraduireCle(consultation ? b.BulleConsultation : b.Bulle));
        x->OnClick = [this, x](vcl::TObject*) { BtnAffichageClick(x); };
        *b.Membre = x;
    }
    LabelPasEncore = new QLabel(vcl::AnsiToQString(TraduireCle("EcnAffSaisieFicheBrevetPasEncore")), this);
    LabelPasEncore->setObjectName("LabelPasEncore");
    LabelPasEncore->hide();
}

// Any number other than the sheet's or the appraisals' gives the recap's button, so callers keep
// to 1 and above.
TVyxSpeedButton* TFicheAffichageSaisieFicheBrevet::Bouton(int e) const {
    return e == kEcranFicheBrevetFiche ? BtnAffFicheBrevet : e == kEcranFicheBrevetAppreciations ? BtnAffListe : BtnAffRecap;
}

void TFicheAffichageSaisieFicheBrevet::BtnAffichageClick(TVyxSpeedButton* bouton) {
    // a click during an entry typed in place only ends it
    if (TerminerSaisieEnCours(false)) {
        // The click may have changed which button is down although the sub-screen stays, so the
        // buttons are set back.
        PoserBoutonsBrevet();
        return;
    }
    bouton->SetDown(true);
    ChoisirEcranFicheBrevet(int(bouton->Tag));
}

TFicheAffichageSaisieFicheBrevet* FicheAffichageSaisieFicheBrevet() { return ecranSaisieBrevet.FicheAffichee(); }

// Refuses 0, which stands for no sub-screen, and numbers past the table; the result is false then.
bool InscrireEcranFicheBrevet(int e, TVueCoquille vue) {
    if (e <= kEcranFicheBrevetAucun || e >= kNombreEcransFicheBrevet) return false;
    return ecransFicheBrevet.Inscrire(e, std::move(vue));
}

bool EcranFicheBrevetInscrit(int e) { return ecransFicheBrevet.Inscrite(e); }

void AfficherSaisieFicheBrevet(QWidget* hote) { ecranSaisieBrevet.Afficher(hote); }
void MasquerSaisieFicheBrevet() { ecranSaisieBrevet.Retirer(); }

// The argument concerns the pupil panel alone: the current sub-screen is refreshed with 0 whatever
// comes in. Does nothing while the page is hidden.
void ActualiserSaisieFicheBrevet(int32_t argument) {
    if (!saisieBrevetAffichee) return;
    if (ecranBrevetCourant != kEcranFicheBrevetAucun) ecransFicheBrevet.Actualiser(ecranBrevetCourant, 0);
    if (PanelElevesSelectionAffiche) ActualiserPanelElevesSelection(argument != 0);
}

// Places the panels for the host's present size and the current sub-screen, so it has to run again
// after either changes. Without a shown form or a host it does nothing.
void DisposerSaisieFicheBrevet() {
    TFicheAffichageSaisieFicheBrevet* f = ecranSaisieBrevet.FicheAffichee();
    QWidget* hote = ecranSaisieBrevet.Hote();
    if (!f || !hote) return;
    const int w = hote->width(), h = hote->height();
    // The width class is held to 1 to 3 so that the index stays within the table: class 2 gives
    // 200, and 1 is used when there is no main window layout.
    const int classe = DispositionFenetrePrincipale ? std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 3) : 1;
    const int gauche = kLargeursListesBrevet[size_t(classe - 1)];
    f->PanelListesFicheBrevet->SetBounds(0, 0, gauche, std::max(0, h - 20));
    f->PanelClassesFicheBrevet->SetBounds(0, 0, gauche, std::max(0, (h - 20) / 2));
    if (ecranBrevetCourant == kEcranFicheBrevetRecap) {
        f->PanelListesFicheBrevet->hide();
        const int marge = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->Marge : 5;
        // With a margin of 5 and a host 1000 wide, the recap gets 980 from x = 5.
        f->PanelAffichageSaisieFicheBrevet->SetBounds(marge, 5, std::max(0, w - 4 * marge), std::max(0, h - 5));
    } else {
        f->PanelListesFicheBrevet->show();
        // For a host 1000 wide and a left part of 200, the panel starts at 210 and is 790 wide.
        // Its top at 30 clears the buttons, 25 high.
        f->PanelAffichageSaisieFicheBrevet->SetBounds(gauche + 10, 30, std::max(0, w - gauche - 10), std::max(0, h - 30));
        DisposerListeClasses();
        DisposerListeMetaMatieres();
    }
    // After the panel's bounds are set, so that the sub-screen adapts to the new size.
    ecransFicheBrevet.Redimensionner(ecranBrevetCourant);
    f->PanelBoutonsFicheBrevet->SetBounds(std::max(0, w - f->PanelBoutonsFicheBrevet->Width() - 5), 0,
                                          f->PanelBoutonsFicheBrevet->Width(), kHautBoutonsBrevet);
    // The recap's panel starts at 5 and runs under the buttons, which would be covered if they
    // were not raised.
    f->PanelBoutonsFicheBrevet->raise();
}

// Closes the other sub-screens, then activates e in the main panel. The same sub-screen with
// another argument is activated again without being closed.
void SelectionnerEcranFicheBrevet(int e, int32_t argument) {
    if (e < 0 || e >= kNombreEcransFicheBrevet) return;
    // The choice of none always goes through, so that the views are closed and the buttons lifted
    // even when nothing is current.
    if (e == ecranBrevetCourant && argument == argumentEcranBrevet && e != kEcranFicheBrevetAucun) return;
    // Closing comes before activating: two waiting sub-screens share one label, and closing the
    // old one last would hide the label just shown.
    for (int autre = 1; autre < kNombreEcransFicheBrevet; ++autre)
        if (autre != e) ecransFicheBrevet.Desactiver(autre);
    if (e != ecranBrevetCourant && ecranBrevetCourant != kEcranFicheBrevetAucun) ecranBrevetMemorise = ecranBrevetCourant;
    ecranBrevetCourant = kEcranFicheBrevetAucun;
    if (e == kEcranFicheBrevetAucun) {
        PoserBoutonsBrevet();
        return;
    }
    TFicheAffichageSaisieFicheBrevet* f = ecranSaisieBrevet.FicheAffichee();
    // With no form shown the choice is dropped: nothing is current, and the remembered sub-screen
    // is the previous one, not e.
    if (!f) return;
    // Set before Activer, so that code run by the activation already finds e as the current
    // sub-screen.
    ecranBrevetCourant = e;
    argumentEcranBrevet = argument;
    ecranBrevetMemorise = e;
    PoserBoutonsBrevet();
    ecransFicheBrevet.Activer(e, f->PanelAffichageSaisieFicheBrevet, argument);
}

void ChoisirEcranFicheBrevet(int e) {
    if (e != ecranBrevetCourant) {
        // The argument kept with the sub-screen's entry in the table is used again. The layout
        // follows the selection because it depends on which sub-screen is current.
        SelectionnerEcranFicheBrevet(e, ecransFicheBrevet.Page(e).Argument);
        DisposerSaisieFicheBrevet();
        AdapterTailleEcran(true);
    }
    PoserBoutonsBrevet();
}

void MasquerEcransFicheBrevet() { SelectionnerEcranFicheBrevet(kEcranFicheBrevetAucun, 0); }

int EcranFicheBrevetCourant() { return ecranBrevetCourant; }
int EcranFicheBrevetMemorise() { return ecranBrevetMemorise; }
bool SaisieFicheBrevetAffichee() { return saisieBrevetAffichee; }

// Null while the page is not shown, as for HoteClassesFicheBrevet; callers must test it.
QWidget* HoteListesFicheBrevet() {
    TFicheAffichageSaisieFicheBrevet* f = ecranSaisieBrevet.FicheAffichee();
    return f ? f->PanelListesFicheBrevet : nullptr;
}

QWidget* HoteClassesFicheBrevet() {
    TFicheAffichageSaisieFicheBrevet* f = ecranSaisieBrevet.FicheAffichee();
    return f ? f->PanelClassesFicheBrevet : nullptr;
}

void InitialiserEcransFicheBrevet() {
    // A picture the program already has wins; the drawn one is registered only when loading finds
    // none. This precedes the form, whose constructor loads the glyph.
    if (vcl::LoadResource("AffichageTableau", vcl::TResourceType::Bitmap).isNull())
        vcl::RegisterResource("AffichageTableau", vcl::TResourceType::Bitmap, DessinerTableauBrevet);
    ecranBrevetCourant = kEcranFicheBrevetAucun;
    ecranBrevetMemorise = kEcranFicheBrevetFiche;
    argumentEcranBrevet = 0;
    // the sheet and the recap say they are still to come until they register
    ecransFicheBrevet.DefinirAttente(VueBrevetAVenir);
    InscrirePageResultats(kPageResultatsFicheBrevet,
                          VueEcran(AfficherSaisieFicheBrevet, MasquerSaisieFicheBrevet, ActualiserSaisieFicheBrevet, DisposerSaisieFicheBrevet));
    ResultatsEcrans.ActualiserSaisieFicheBrevet = [] { ActualiserSaisieFicheBrevet(0); };
    // the base gone, the next one opens the page afresh, as the tab pages are
    RegistreCoquille().AjouterFermetureVues([] {
        // First the withdrawal, then the resets: withdrawing remembers the current sub-screen,
        // which would otherwise be reopened.
        MasquerSaisieFicheBrevet();
        ecranBrevetCourant = kEcranFicheBrevetAucun;
        ecranBrevetMemorise = kEcranFicheBrevetFiche;
        argumentEcranBrevet = 0;
    });
    InscrireCommandesEcransBrevet();
    // Reports 0 while the page is hidden, whatever the variable holds.
    InscrireLecteurEtatEcrans("resultsbrevet", [](EtatEcransImpression& e) { e.EcranFicheBrevet = saisieBrevetAffichee ? ecranBrevetCourant : 0; });
}

void FinaliserEcransFicheBrevet() {
    DesinscrireLecteurEtatEcrans("resultsbrevet");
    // The table of views is emptied after the page is finalised, since SurRetirer closes the
    // sub-screens through that table.
    ecranSaisieBrevet.Finaliser();
    ecransFicheBrevet.Vider();
    ecranBrevetCourant = kEcranFicheBrevetAucun;
}

} // namespace tvl
