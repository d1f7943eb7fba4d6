/*
 * Edits the informative text of each named level, with a box that publishes it, and the label of a
 * button stored in the options tree. Remplir rebuilds the whole text zone from the base, one
 * section per level, and records in NiveauxDesSections which level each section stands for. The
 * zone's callbacks receive only a section number, go through that table to find the level and
 * write to the base at once. Changes made elsewhere come in through the followed tables and lead
 * to Remplir again, put off while an entry is in progress.
 */
#include "web/InternetTextesInformatifs.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/PagesOptionsInternet.h"

namespace tvl {

TFicheInternetTextesInformatifs* FicheInternetTextesInformatifs = nullptr;

namespace {

constexpr uint32_t kOngletSaisieOrientationTextesInformatifs = 15;
constexpr int kHauteurTexteNiveauTextesInformatifs = 30;

// The text zone of the page, freed with the page's release.
QPointer<TAffichageTexte> ZoneTextesInformatifsPage;

bool EnModificationTextesInformatifs() { return AdministrationEcrans.AccesModification(); }

uint32_t OngletTextesInformatifs() { return OngletCatalogue(kOngletSaisieOrientationTextesInformatifs); }

// The guarded pointer turns null by itself if the zone was already destroyed with its parent, so
// this can be called repeatedly.
void LibererZoneTextesInformatifs() {
    delete ZoneTextesInformatifsPage.data();
    ZoneTextesInformatifsPage = nullptr;
}

TEcranAncre<TFicheInternetTextesInformatifs>& PageTextesInformatifs();

// Built at the first call. Showing the page fills it and withdrawing it frees the zone, so no zone
// is kept for a page out of sight.
TEcranAncre<TFicheInternetTextesInformatifs>& PageTextesInformatifs() {
    static TEcranAncre<TFicheInternetTextesInformatifs> ecran = [] {
        TEcranAncre<TFicheInternetTextesInformatifs> e(&FicheInternetTextesInformatifs);
        e.Panneaux = {&TFicheInternetTextesInformatifs::PanelPrincipal};
        e.SurAfficher = [](TFicheInternetTextesInformatifs& f, QWidget*, int32_t) { f.Remplir(); };
        e.SurRetirer = [](TFicheInternetTextesInformatifs&) { LibererZoneTextesInformatifs(); };
        // another station's label or level change, once taken in, shows; never under an entry in
        // progress, whose field lies in the zone
        e.TablesSuivies = {".PSI", ".NIV"};
        e.SurActualiser = [](TFicheInternetTextesInformatifs& f, int32_t) {
            if (!TesterSaisieEnCours() && !TesterChampSaisieActif()) {
                f.Remplir();
                return;
            }
            // Tries again in 100 ms. The timer is dropped if the page is destroyed, and the test
            // inside also gives up if another page has taken its place.
            QPointer<TFicheInternetTextesInformatifs> page(&f);
            QTimer::singleShot(100, &f, [page] {
                if (page && page == FicheInternetTextesInformatifs) PageTextesInformatifs().Actualiser(0);
            });
        };
        return e;
    }();
    return ecran;
}

// Sections are numbered from 1 and the table from 0: section 3 reads entry 2. Gives 0, taken as no
// level, when there is no page or the section is out of range.
uint32_t NiveauDeSectionTextesInformatifs(uint32_t section) {
    const TFicheInternetTextesInformatifs* f = FicheInternetTextesInformatifs;
    if (!f || section == 0 || section > f->NiveauxDesSections.size()) return 0;
    return f->NiveauxDesSections[section - 1];
}

// Called once the box has changed, so its state is the one the user wants. It is written to the
// level, and put back if the right is missing or the write fails.
void TitreChangeTextesInformatifs(uint32_t section, uint32_t) {
    TAffichageTexte* zone = ZoneTextesInformatifsPage.data();
    const uint32_t niveau = NiveauDeSectionTextesInformatifs(section);
    if (!zone || !niveau) return;
    auto c = zone->CasesTitre.find(section);
    if (c == zone->CasesTitre.end()) return;
    if (!EnModificationTextesInformatifs() || !NiveauModifierAvecTexteInformatif(niveau, c->second->Checked())) {
        // refused: the box shows the base's flag again
        bool publie = false;
        // A level no longer in the list leaves the flag false, and the box is cleared.
        for (const TexteInformatifNiveau& n : TextesInformatifsNiveauxNommes())
            if (n.Numero == niveau) publie = n.Publie;
        zone->DefinirEtatTitre(section, publie);
    }
}

void TexteChangeTextesInformatifs(uint32_t section, uint32_t ligne) {
    TAffichageTexte* zone = ZoneTextesInformatifsPage.data();
    const uint32_t niveau = NiveauDeSectionTextesInformatifs(section);
    if (!zone || !niveau || !EnModificationTextesInformatifs()) return;
    std::string texte = zone->TexteElement(section, ligne);
    // The limit counts bytes of the stored string, and what goes beyond it is cut.
    if (texte.size() > kLongueurTexteInformatifNiveau) texte.resize(kLongueurTexteInformatifNiveau);
    // A level with no text is not left published: the box and the stored flag are cleared before
    // the empty text is written.
    if (texte.empty()) {
        zone->DefinirEtatTitre(section, false);
        NiveauModifierAvecTexteInformatif(niveau, false);
    }
    NiveauModifierTexteInformatif(niveau, texte);
}

} // namespace

TAffichageTexte* ZoneTextesInformatifs() { return ZoneTextesInformatifsPage.data(); }

// Builds the frame only. The text zone depends on the levels in the base and is created by Remplir
// when the page is shown.
TFicheInternetTextesInformatifs::TFicheInternetTextesInformatifs(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheInternetTextesInformatifs");
    SetBounds(0, 0, 560, 260);
    Font().SetName("Arial");
    Font().SetHeight(-11);

    PanelPrincipal = vcl::Child<TVyxPanel>(this, "PanelPrincipal");
    PanelPrincipal->SetBevelOuter(TBevelCut::bvNone);
    PanelPrincipal->SetAlign(vcl::TAlign::alClient);

    PanelBouton = vcl::Child<TVyxPanel>(PanelPrincipal, "PanelBouton");
    PanelBouton->SetBevelOuter(TBevelCut::bvNone);
    PanelBouton->SetHeight(44);
    PanelBouton->SetAlign(vcl::TAlign::alTop);
    LabelLibelle = vcl::Child<vcl::TLabel>(PanelBouton, "LabelLibelle").Bounds(10, 6, 220, 32);
    LabelLibelle->SetAutoSize(false);
    LabelLibelle->SetWordWrap(true);
    LabelLibelle->SetCaption(TraduireCle("EcnInternetTextesInformatifsLibelleBouton"));
    VyxPanelLibelle = vcl::Child<TVyxPanel>(PanelBouton, "VyxPanelLibelle").Bounds(240, 10, 260, 22);
    VyxPanelLibelle->SetBevelOuter(TBevelCut::bvLowered);
    VyxPanelLibelle->SetColor(vcl::clWhite);
    VyxPanelLibelle->SetAlignment(vcl::TAlignment::taLeftJustify);
    VyxPanelLibelle->SansRaccourci = true;
    VyxPanelLibelle->CoupeALaFin = true;
    VyxPanelLibelle->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int, int) {
        if (b == vcl::TMouseButton::mbLeft) VyxPanelLibelleMouseUp();
    };

    GroupBox = vcl::Child<QGroupBox>(PanelPrincipal, "GroupBox").Text(
        vcl::AnsiToQString(" " + TraduireCle("EcnInternetTextesInformatifsTitre") + " "));
    PanelTextesInformatifs = vcl::Child<TVyxPanel>(GroupBox, "PanelTextesInformatifs");
    PanelTextesInformatifs->SetBevelOuter(TBevelCut::bvNone);
    // A first layout by hand, since the resize handler is installed only afterwards.
    Disposer();
    PanelPrincipal->OnResize = [this](vcl::TObject*) { Disposer(); };
}

TFicheInternetTextesInformatifs::~TFicheInternetTextesInformatifs() {
    if (FicheInternetTextesInformatifs == this) FicheInternetTextesInformatifs = nullptr;
}

// For a page of 560 by 260 under the 44-pixel strip, the group is 544 by 210 and the panel inside
// it 532 by 186. The floors keep sizes positive when the page is very small.
void TFicheInternetTextesInformatifs::Disposer() {
    const int haut = PanelBouton->Height();
    const int l = std::max(20, PanelPrincipal->Width() - 16), h = std::max(30, PanelPrincipal->Height() - haut - 6);
    GroupBox->setGeometry(8, haut, l, h);
    PanelTextesInformatifs->SetBounds(6, 18, std::max(10, l - 12), std::max(10, h - 24));
    VyxPanelLibelle->SetWidth(std::max(60, PanelBouton->Width() - VyxPanelLibelle->Left() - 10));
}

// Rebuilds the page from the base. The old zone and the section table go together, because the
// sections of one mean nothing with the other.
void TFicheInternetTextesInformatifs::Remplir() {
    VyxPanelLibelle->SetCaption(LireChaineOption(OngletTextesInformatifs(), "LibelleBouton", 0));
    VyxPanelLibelle->setCursor(EnModificationTextesInformatifs() ? Qt::IBeamCursor : Qt::ArrowCursor);
    // a refresh may come from a handler of the old zone: it goes once the event has returned
    if (TAffichageTexte* ancienne = ZoneTextesInformatifsPage.data()) {
        ancienne->hide();
        ancienne->deleteLater();
    }
    // Cleared at once although the old zone is still waiting for its deletion, so the callbacks
    // and the loop below no longer reach it.
    ZoneTextesInformatifsPage = nullptr;
    NiveauxDesSections.clear();
    const bool modification = EnModificationTextesInformatifs();
    PoliceZoneTexte titre{"arial", 9};
    uint32_t n = 0;
    for (const TexteInformatifNiveau& niveau : TextesInformatifsNiveauxNommes()) {
        // Created with the first level only; with no named level there is no zone and the method
        // stops after the loop.
        if (n == 0) ZoneTextesInformatifsPage = new TAffichageTexte(this, "", PanelTextesInformatifs);
        TAffichageTexte* zone = ZoneTextesInformatifsPage.data();
        zone->AjouterTitreACocher(0, n + 1, niveau.Publie, TitreChangeTextesInformatifs,
                                  TraduireCle("EcnInternetTextesInformatifsNiveau") + " " + niveau.Nom, modification, &titre);
        zone->AjouterLigneModifiable(0, n + 1, nullptr, kHauteurTexteNiveauTextesInformatifs, modification,
                                     TexteChangeTextesInformatifs, niveau.Texte);
        // Pushed in the order of the sections: section n + 1 finds its level at index n.
        NiveauxDesSections.push_back(niveau.Numero);
        ++n;
    }
    if (!ZoneTextesInformatifsPage) return;
    TAffichageTexte* zone = ZoneTextesInformatifsPage.data();
    zone->Construire(false, "");
    // A box ticked from the keyboard writes as a mouse click does: the zone's own handler waits for
    // a mouse release, so Space would show a level published that the base does not publish.
    for (const auto& [section, c] : zone->CasesTitre) {
        // The clicked signal covers the mouse as well as the keyboard, so the mouse handler is
        // removed to keep one click from being handled twice.
        c->OnMouseUp = nullptr;
        // The zone is the receiver, so the connection ends with it.
        QObject::connect(c, &QAbstractButton::clicked, zone, [zone, section = section] { zone->CliquerTitre(section); });
    }
}

// Opens an entry field over the label, then stores the text if it changed. A cancelled entry or an
// unchanged text writes nothing.
void TFicheInternetTextesInformatifs::VyxPanelLibelleMouseUp() {
    if (!EnModificationTextesInformatifs()) return;
    std::string texte = VyxPanelLibelle->Caption();
    const std::string avant = texte;
    TypeToucheDeValidation touche = tvAucune;
    if (!SaisirDansRectangle(VyxPanelLibelle, TTypeDonnee::tdChaine, vcl::Rect(0, 0, VyxPanelLibelle->Width(), VyxPanelLibelle->Height()),
                             kLongueurLibelleBoutonTextesInformatifs, true, false, false, TesterToucheEntree, touche, texte))
        return;
    if (texte.size() > size_t(kLongueurLibelleBoutonTextesInformatifs)) texte.resize(size_t(kLongueurLibelleBoutonTextesInformatifs));
    // The page may have been replaced or withdrawn during the entry; its panel must then not be
    // touched.
    if (texte == avant || FicheInternetTextesInformatifs != this) return;
    TAffichageTexte* zone = ZoneTextesInformatifsPage.data();
    // The zone is marked busy for the length of the write and released whether or not it succeeds.
    if (zone) zone->DefinirOccupe(true);
    // The caption follows only a successful write, so the label keeps showing the stored text
    // after a failure.
    if (EcrireChaineOption(texte, OngletTextesInformatifs(), "LibelleBouton", 0)) VyxPanelLibelle->SetCaption(texte);
    if (zone) zone->DefinirOccupe(false);
}

void AfficherInternetTextesInformatifs(QWidget* panneau) {
    auto& ecran = PageTextesInformatifs();
    // Withdrawing first also frees the old zone, through SurRetirer.
    if (ecran.Affichee()) ecran.Retirer();
    ecran.Afficher(panneau);
}

void LibererInternetTextesInformatifs() {
    PageTextesInformatifs().Retirer();
    // Has no effect if the withdrawal has already freed the zone.
    LibererZoneTextesInformatifs();
}

void FinaliserInternetTextesInformatifs() {
    // The zone goes before the page that holds its parent panel.
    LibererZoneTextesInformatifs();
    PageTextesInformatifs().Finaliser();
}

} // namespace tvl
