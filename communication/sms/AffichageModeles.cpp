/*
 * Shows the template pages through one form whose two panels live outside it while active: the
 * page area is docked in the caller's host, and the button panel moves into the page shown.
 * ActiverModeles builds the form and opens the last page, AfficherPageModeles swaps pages through
 * the view table, and DesactiverModeles brings both panels home. The state sits in variables of
 * this file, so there is a single container. InitialiserAffichageModeles has to register the pages
 * before the first activation.
 */
#include "communication/sms/AffichageModeles.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include "communication/letters/FicheLettreType.h"
#include "communication/sms/FicheSMSType.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/TableVues.h"
#include "controls/VclBtns.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

// An envelope for the letters, a phone with its bubble for the text messages.
QImage GlyphePageModeles(int page) {
    QImage img(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is cleared before anything is painted.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(0, 0, 128));
    if (page == kPageModelesLettres) {
        p.setBrush(QColor(255, 255, 224));
        p.drawRect(1, 3, 13, 9);
        p.drawLine(1, 3, 8, 8);
        p.drawLine(14, 3, 8, 8);
    } else {
        p.setBrush(QColor(224, 224, 224));
        p.drawRoundedRect(3, 1, 8, 14, 2, 2);
        p.setBrush(QColor(0, 128, 255));
        p.drawRect(4, 3, 6, 6);
    }
    return img;
}

class TFicheAffichageModeles : public vcl::TForm {
public:
    TFicheAffichageModeles() : TForm(nullptr) {
        setObjectName("FicheAffichageModeles");
        PanelAffichageModeles = vcl::Child<QWidget>(this, "PanelAffichageModeles");
        PanelBoutonsModeles = vcl::Child<QWidget>(this, "PanelBoutonsModeles");
        PanelBoutonsModeles->setFixedSize(52, 22);
        auto* h = new QHBoxLayout(PanelBoutonsModeles);
        h->setContentsMargins(2, 1, 2, 1);
        h->setSpacing(2);
        const auto bouton = [this, h](const char* nom, int page) {
            TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(PanelBoutonsModeles, nom);
            b->Flat = true;
            // The shared group lets one button at most be down, and AllowAllUp lets both be up
            // when no page is shown.
            b->GroupIndex = 1;
            b->SetAllowAllUp(true);
            b->SetGlyph(GlyphePageModeles(page));
            // The page number travels with the button, so one click handler serves both.
            b->setProperty("tag", page);
            b->setFixedSize(21, 20);
            b->OnClick = [b](vcl::TObject*) { BtnAffModelesClick(b); };
            h->addWidget(b);
            return b;
        };
        BtnAffLettresType = bouton("BtnAffLettresType", kPageModelesLettres);
        BtnAffSMSType = bouton("BtnAffSMSType", kPageModelesSMS);
    }

    static void BtnAffModelesClick(TVyxSpeedButton* b);

    QWidget* PanelAffichageModeles = nullptr;
    QWidget* PanelBoutonsModeles = nullptr;
    TVyxSpeedButton* BtnAffLettresType = nullptr;
    TVyxSpeedButton* BtnAffSMSType = nullptr;
};

TTableVues<3> pagesModeles;
int pageModelesCourante = kPageModelesAucune;
int dernierePageModeles = kPageModelesLettres;
bool modelesActifs = false;
// A QPointer turns null by itself if the form is destroyed elsewhere, which the null tests below
// rely on.
QPointer<TFicheAffichageModeles> ficheModeles;

// After DesactiverModeles the form still exists but counts as absent here. Code that must reach it
// even then uses ficheModeles directly.
TFicheAffichageModeles* FicheModeles() { return modelesActifs ? ficheModeles.data() : nullptr; }

// The page buttons go back into their form before a page leaves: a page's form is freed at its next
// showing, and they must not go with it.
void RendreBoutonsModeles() {
    if (ficheModeles) ficheModeles->PanelBoutonsModeles->setParent(ficheModeles.data());
}

void PoserBoutonsModeles(int page) {
    TFicheAffichageModeles* f = FicheModeles();
    if (!f) return;
    QWidget* hote = nullptr;
    // The hosts belong to the pages, so this must run after the page is shown. Without a host the
    // buttons stay in their form.
    if (page == kPageModelesLettres) hote = PanelBoutonsLettresTypes();
    else if (page == kPageModelesSMS && FicheSMSTypeAffichee()) hote = FicheSMSTypeAffichee()->PanelBoutons;
    if (!hote) return;
    PoserDansHote(f->PanelBoutonsModeles, hote);
    f->PanelBoutonsModeles->show();
}

void BoutonsSelonPage() {
    TFicheAffichageModeles* f = FicheModeles();
    if (!f) return;
    // A click has already changed the button's own state, so both are set again from the page
    // really shown.
    f->BtnAffLettresType->SetDown(pageModelesCourante == kPageModelesLettres);
    f->BtnAffSMSType->SetDown(pageModelesCourante == kPageModelesSMS);
    f->BtnAffSMSType->setVisible(SMSOfferts());
}

void ActualiserPageModeles() {
    // The page shown wins over the remembered one. After leaving on the SMS page, 2 is remembered
    // and opens again, or 1 when SMSOfferts is now false.
    int page = pageModelesCourante != kPageModelesAucune ? pageModelesCourante : dernierePageModeles;
    // a page remembered from a user who could use the text messages
    if (page == kPageModelesSMS && !SMSOfferts()) page = kPageModelesLettres;
    AfficherPageModeles(page, 0);
    BoutonsSelonPage();
}

void TFicheAffichageModeles::BtnAffModelesClick(TVyxSpeedButton* b) {
    // a click while a cell is edited only ends the edit
    if (TerminerSaisieEnCours(false)) {
        BoutonsSelonPage();
        return;
    }
    SelectionnerPageModeles(b->property("tag").toInt());
}

} // namespace

bool SMSOfferts() { return AdministrationEcrans.AutoriseFonctionsSMS() && AdministrationEcrans.ActiviteSMS(); }

void InitialiserPagesModeles() {
    // Reset along with the table, so that it does not name a page that is no longer registered.
    pageModelesCourante = kPageModelesAucune;
    pagesModeles.Vider();
    // Each view is given its show, hide and refresh functions. For the letters, the refresh
    // applies the spelling check setting before it rebuilds the list.
    pagesModeles.Inscrire(kPageModelesLettres, VueEcran([](QWidget* hote) { AfficherPageLettresTypes(hote); }, [] { MasquerPageLettresTypes(); },
                                                        [](int32_t) { AppliquerVerificationOrthographeLettresTypes(); RafraichirListeLettresTypes(); }));
    pagesModeles.Inscrire(kPageModelesSMS, VueEcran([](QWidget* hote) { AfficherPageSMSType(hote, 0); }, [] { MasquerPageSMSType(); },
                                                    [](int32_t) { RemplirListeSMSType(); }));
}

void AfficherPageModeles(int page, int32_t argument) {
    // The same page with another argument is shown again. The empty page is let through even when
    // it is current, since it has no argument to compare.
    if (page == pageModelesCourante && page != kPageModelesAucune && argument == pagesModeles.Page(page).Argument) return;
    // the SMS page is not there for a user or a base without text messages: what is shown stays
    if (page == kPageModelesSMS && !SMSOfferts()) return;
    RendreBoutonsModeles();
    QWidget* hote = ficheModeles ? ficheModeles->PanelAffichageModeles : nullptr;
    // Basculer updates pageModelesCourante; nothing else here gives it a page. That is why the
    // buttons are placed afterwards from that variable and not from the page asked for.
    pagesModeles.Basculer(pageModelesCourante, page, argument, hote);
    PoserBoutonsModeles(pageModelesCourante);
}

void MasquerPagesModeles() { AfficherPageModeles(kPageModelesAucune, 0); }

void ActiverModeles(QWidget* hote) {
    if (modelesActifs) return;
    // A form left from an earlier activation leaves the list of open forms before it is deleted,
    // so the list keeps no dead pointer.
    if (ficheModeles) {
        DesinscrireFicheOuverte(ficheModeles.data());
        delete ficheModeles.data();
    }
    // Must be set before ActualiserPageModeles: until then FicheModeles returns null, and the
    // buttons would be neither placed nor pressed.
    modelesActifs = true;
    ficheModeles = new TFicheAffichageModeles();
    TFicheAffichageModeles* f = ficheModeles.data();
    f->PanelAffichageModeles->hide();
    PoserDansHote(f->PanelAffichageModeles, hote);
    ActualiserPageModeles();
    f->PanelAffichageModeles->show();
    f->BtnAffLettresType->setToolTip(win::ToQString(TraduireCle("EcnAffModelesLettreType")));
    f->BtnAffSMSType->setToolTip(win::ToQString(TraduireCle("EcnAffModelesSMSType")));
    f->PanelBoutonsModeles->show();
}

void DesactiverModeles() {
    if (!modelesActifs) return;
    TFicheAffichageModeles* f = ficheModeles.data();
    if (f) f->PanelAffichageModeles->hide();
    // Remembered before MasquerPagesModeles, which sets the current page to none.
    dernierePageModeles = pageModelesCourante != kPageModelesAucune ? pageModelesCourante : dernierePageModeles;
    MasquerPagesModeles();
    if (f) {
        // Both panels return to the form before the host goes; left in it, they would be destroyed
        // with it as its children. The form is then listed as open and waits for the next
        // activation or the final clean-up.
        RendreBoutonsModeles();
        f->PanelAffichageModeles->setParent(f);
        f->PanelAffichageModeles->show();
        InscrireFicheOuverte(static_cast<QWidget*>(f), nullptr);
    }
    modelesActifs = false;
}

void ActualiserModeles() {
    if (modelesActifs) pagesModeles.Actualiser(pageModelesCourante, 0);
}

void RedimensionnerModeles() {
    // the page fills its host: the host's layout gives it the content area
    if (modelesActifs) pagesModeles.Redimensionner(pageModelesCourante);
}

void SelectionnerPageModeles(int page) {
    if (page != pageModelesCourante) {
        // Passing the page's own recorded argument brings it back as it was last asked for.
        AfficherPageModeles(page, pagesModeles.Page(page).Argument);
        AdapterTailleEcran(true);
    }
    // Runs even when the page did not change: clicking the pressed button would let it up, and a
    // refused SMS page would leave the wrong one down.
    BoutonsSelonPage();
}

int PageModelesCourante() { return pageModelesCourante; }
int DernierePageModeles() { return dernierePageModeles; }
bool ModelesActifs() { return modelesActifs; }

TVyxSpeedButton* BoutonPageModeles(int page) {
    TFicheAffichageModeles* f = FicheModeles();
    if (!f) return nullptr;
    return page == kPageModelesLettres ? f->BtnAffLettresType : page == kPageModelesSMS ? f->BtnAffSMSType : nullptr;
}

void InitialiserAffichageModeles() {
    InitialiserPagesModeles();
    dernierePageModeles = kPageModelesLettres;
    modelesActifs = false;
}

void FinaliserAffichageModeles() {
    // Comes first because it lists the form as open and writes dernierePageModeles; the lines
    // below then undo both.
    DesactiverModeles();
    if (ficheModeles) {
        DesinscrireFicheOuverte(ficheModeles.data());
        delete ficheModeles.data();
    }
    ficheModeles = nullptr;
    pagesModeles.Vider();
    pageModelesCourante = kPageModelesAucune;
    dernierePageModeles = kPageModelesLettres;
}

} // namespace tvl
