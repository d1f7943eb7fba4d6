/*
 * Builds the main window, which shows either a start page or the views of the loaded base, and
 * routes what those views ask of it. SynchroniserEtatBase compares the loaded state with
 * baseAffichee_ and switches through MontrerBase or MontrerLogo. Views are reached through the
 * functions held in RegistreCoquille: one current tab and at most one docked resource view,
 * tracked by OngletCourant and VueRessourceCourante. In the other direction, CoquilleEcrans
 * receives functions that lead back to the window, and AdapterTailleEcran publishes the sizes in
 * disposition. RestaurerBornes and EnregistrerBornes carry the window's place from one run to the
 * next.
 */
#include "app/FenetrePrincipale.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QDateTime>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/CalculsFenetre.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/BoutonsGeneraux.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ParametresSession.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElevesPanel.h"
#include "dialogs/PanelEleves.h"
#include "foundation/ChaineUnicode.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "tables/structure/SelectionPeriodes.h"

namespace tvl {

namespace {

constexpr char kNomProduitFenetrePrincipale[] = "Tavelin";
constexpr char kCleFenetre[] = "FenetrePrincipale";
constexpr int kHauteurBoutonsOnglets = 30;

// Set by the constructor and cleared by the destructor, so EcranPrincipal() gives null when no
// window exists.
TEcranPrincipal* ecranPrincipal = nullptr;
// Static storage outlives the window, which matters because DispositionFenetrePrincipale holds
// this address; the destructor then moves that pointer to a static default.
TDispositionFenetrePrincipale disposition;

QString TexteFenetrePrincipale(const std::string& cle) {
    std::string t;
    TraduireCle(cle, CP_ANSI, t);
    // A key whose translation comes back empty is shown as it stands, so the label is not left
    // blank.
    return win::ToQString(t.empty() ? cle : t);
}


} // namespace

TEcranPrincipal* EcranPrincipal() { return ecranPrincipal; }

// ---------------------------------------------------------------- the logo

TFicheLogo::TFicheLogo(QWidget* parent) : QWidget(parent) {
    setObjectName("FicheLogo");
    // A child widget does not paint its palette's Window colour by itself; without this the blue
    // set below would not show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x33, 0x66, 0x99));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    auto* l = new QVBoxLayout(this);
    // The spare height is shared 2 to 3 with the stretch at the end, so the content sits a little
    // above the middle: of 500 spare pixels, 200 go above and 300 below.
    l->addStretch(2);
    auto* nom = new QLabel(QString::fromLatin1(kNomProduitFenetrePrincipale), this);
    QFont f = nom->font();
    f.setPointSize(40);
    f.setBold(true);
    nom->setFont(f);
    nom->setAlignment(Qt::AlignCenter);
    l->addWidget(nom);
    auto* sousTitre = new QLabel(TexteFenetrePrincipale("FenLogoSousTitre"), this);
    sousTitre->setAlignment(Qt::AlignCenter);
    l->addWidget(sousTitre);
    l->addSpacing(24);
    ButtonCreerBase = vcl::Child<QPushButton>(this, "ButtonCreerBase").Text(TexteFenetrePrincipale("FenLogoCreerBase"));
    l->addWidget(ButtonCreerBase, 0, Qt::AlignCenter);
    l->addSpacing(16);
    BasesRecentes = vcl::Child<QWidget>(this, "LogoBasesRecentes");
    auto* lr = new QVBoxLayout(BasesRecentes);
    lr->setSpacing(2);
    l->addWidget(BasesRecentes, 0, Qt::AlignCenter);
    l->addStretch(3);
}

void TFicheLogo::AfficherBasesRecentes(const std::vector<std::string>& chemins, const std::function<void(const std::string&)>& ouvrir) {
    auto* lr = static_cast<QVBoxLayout*>(BasesRecentes->layout());
    // takeAt hands over the layout item, and deleting that item leaves its widget alive, so both
    // are disposed of. The widget goes through deleteLater because this rebuild may run inside the
    // click of one of these buttons, which must survive until its handler has returned.
    while (QLayoutItem* i = lr->takeAt(0)) {
        if (QWidget* w = i->widget()) w->deleteLater();
        delete i;
    }
    BasesRecentes->setVisible(!chemins.empty());
    if (chemins.empty()) return;
    auto* titre = new QLabel(TexteFenetrePrincipale("FenLogoBasesRecentes"), BasesRecentes);
    titre->setAlignment(Qt::AlignCenter);
    lr->addWidget(titre);
    int n = 0;
    for (const std::string& chemin : chemins) {
        auto* b = new QPushButton(win::ToQString(chemin), BasesRecentes);
        b->setObjectName(QString("LogoBaseRecente%1").arg(++n));
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet("QPushButton { color: white; text-decoration: underline; border: none; }");
        // the button goes when the list is rebuilt by the opening it starts: the path is copied
        QObject::connect(b, &QPushButton::clicked, b, [ouvrir, chemin] { ouvrir(chemin); });
        lr->addWidget(b);
    }
}

// ---------------------------------------------------------------- the main window

TEcranPrincipal::TEcranPrincipal() {
    ecranPrincipal = this;
    DispositionFenetrePrincipale = &disposition;
    // The object is static, so a second window in the same process would otherwise start with the
    // figures of the first.
    disposition = {};
    setObjectName("EcranPrincipal");
    SetCaption(kNomProduitFenetrePrincipale);
    Disposition = new QVBoxLayout(this);
    Disposition->setContentsMargins(0, 0, 0, 0);
    Disposition->setSpacing(0);

    // the tab buttons paint their own width: they sit in a band of fixed height
    auto* bande = new QWidget(this);
    bande->setFixedHeight(kHauteurBoutonsOnglets);
    BoutonsGeneraux = vcl::Child<TBoutonsGeneraux>(bande, "BoutonsGeneraux").Bounds(0, 0, 200, kHauteurBoutonsOnglets);
    BoutonsGeneraux->Position().SetRemplissageHaut(2);
    BoutonsGeneraux->Position().SetRemplissageBas(2);
    BoutonsGeneraux->Position().SetBoutonsTop(5);
    BoutonsGeneraux->Position().SetBoutonsEcart(4);
    // a tab's button goes back to the page last shown in that tab
    BoutonsGeneraux->OnSourisClick = [this](vcl::TObject*) {
        const int onglet = BoutonsGeneraux->Tag;
        // Passing false makes a click on the tab already showing that page do nothing:
        // SelectionnerOnglet returns before it touches the view.
        if (onglet > 0 && onglet < kNombreOnglets) SelectionnerOnglet(onglet, PagesOnglets[static_cast<size_t>(onglet)], false);
    };
    Disposition->addWidget(bande);

    Hote = vcl::Child<QWidget>(this, "Hote");
    Disposition->addWidget(Hote, 1);
    Logo = new TFicheLogo(this);
    Disposition->addWidget(Logo, 1);
    // Hote and Logo have the same stretch in one layout. Hiding one gives the other the whole
    // height left, so MontrerBase and MontrerLogo swap them together.
    Hote->hide();
    BarreEtat = vcl::Child<QStatusBar>(this, "BarreEtat");
    BarreEtat->setSizeGripEnabled(false);
    LabelDernierEnregistrement = vcl::Child<QLabel>(BarreEtat, "LabelDernierEnregistrement");
    LabelEnregistrementAutomatique = vcl::Child<QLabel>(BarreEtat, "LabelEnregistrementAutomatique");
    for (QLabel* l : {LabelDernierEnregistrement, LabelEnregistrementAutomatique}) l->setContentsMargins(8, 0, 8, 0);
    BarreEtat->addPermanentWidget(LabelDernierEnregistrement);
    BarreEtat->addPermanentWidget(LabelEnregistrementAutomatique);
    Disposition->addWidget(BarreEtat);

    // These functions capture this, so they must not be called once the window is destroyed.
    CoquilleEcrans.AdapterTailleEcran = [this](bool f) { return AdapterTailleEcran(f); };
    CoquilleEcrans.SelectionnerOnglet = [this](int o, int32_t a, bool f) { SelectionnerOnglet(o, a, f); };
    CoquilleEcrans.SelectionnerVueRessource = [this](int v, QWidget* h, int32_t a) { SelectionnerVueRessource(v, h, a); };
    CoquilleEcrans.DeselectionnerVueRessource = [this] { DeselectionnerVueRessource(); };
    CoquilleEcrans.ActualiserVueCourante = [this](bool r, int32_t a) { ActualiserVueCourante(r, a); };
    CoquilleEcrans.RedimensionnerVueCourante = [this] { RedimensionnerVueCourante(); };
    CoquilleEcrans.HauteurEcranPrincipal = [this] { return screen() ? screen()->geometry().height() : 0; };

    // the screens take their list fonts from the large column when the reference font is 12 points
    GrandesPolices = font().pointSize() == 12;
    PagesOnglets = {};
    SelectionRessources.Reinitialiser();

    MettreAJourBoutonsOnglets();
    MettreAJourTitre();
}

TEcranPrincipal::~TEcranPrincipal() {
    // MontrerLogo deactivates the views itself, so this serves a window destroyed with its base
    // still on show. The docked view closes before its tab, as on a change of tab, and both close
    // while EcranPrincipal() still gives this window.
    if (baseAffichee_) {
        DeselectionnerVueRessource();
        const TVueCoquille& v = RegistreCoquille().VueOnglet(OngletCourant);
        if (v.Desactiver) v.Desactiver();
    }
    ReinitialiserFenetreEcrans();
    // If a newer window has taken the pointer over, it is left in place.
    if (ecranPrincipal == this) ecranPrincipal = nullptr;
    static TDispositionFenetrePrincipale parDefaut;
    if (DispositionFenetrePrincipale == &disposition) DispositionFenetrePrincipale = &parDefaut;
}

// The refusals come first, so a request turned down leaves the current tab, its docked view and
// the entry being typed untouched. After them, the old tab's Desactiver runs before the new one's
// Activer, and the members change between the two, so the new view is already the current one when
// it starts.
void TEcranPrincipal::SelectionnerOnglet(int onglet, int32_t argument, bool forcer) {
    if (onglet < 0 || onglet >= kNombreOnglets) return;
    if (onglet == OngletCourant && argument == argumentOnglet_ && !forcer) return;
    const TRegistreCoquille& r = RegistreCoquille();
    // a tab the user's rights close is not shown, whoever asks for it
    if (onglet != 0 && r.OngletEnregistre(onglet) && !r.OngletAutorise(onglet)) return;
    TerminerSaisieEnCours(false);  // the entry typed in place is validated first
    DeselectionnerVueRessource();
    if (OngletCourant != 0) {
        const TVueCoquille& ancienne = r.VueOnglet(OngletCourant);
        if (ancienne.Desactiver) ancienne.Desactiver();
    }
    OngletCourant = onglet;
    argumentOnglet_ = argument;
    // Kept for each tab: one opened with argument 12 gets 12 again when its button is clicked
    // later, whatever was shown in between.
    PagesOnglets[static_cast<size_t>(onglet)] = argument;
    BoutonsGeneraux->SetBoutonActif(onglet);
    const TVueCoquille& vue = r.VueOnglet(onglet);
    if (vue.Activer) vue.Activer(Hote, argument);
    // Forced, because the view just activated has to be laid out even when the size classes have
    // not changed.
    AdapterTailleEcran(true);
}

// A vue of 0 passes the range test and leaves no view docked. Asking for the view already docked
// is no shortcut: it is deactivated, activated and refreshed again.
void TEcranPrincipal::SelectionnerVueRessource(int vue, QWidget* hote, int32_t argument) {
    if (vue < 0 || vue >= kNombreVuesRessources) return;
    const TRegistreCoquille& r = RegistreCoquille();
    if (VueRessourceCourante != 0) {
        const TVueCoquille& ancienne = r.VueRessource(VueRessourceCourante);
        if (ancienne.Desactiver) ancienne.Desactiver();
    }
    if (VueRessourceCourante != 0) SelectionRessources[VueRessourceCourante].Ancree = false;
    VueRessourceCourante = vue;
    SelectionRessources.Genre = vue;
    if (vue != 0) SelectionRessources[vue].Ancree = true;
    const TVueCoquille& v = r.VueRessource(vue);
    // A null hote stands for the window's own work area. Activer comes before Actualiser, so a
    // view is put in its host before it is asked to show its data.
    if (v.Activer) v.Activer(hote ? hote : Hote, argument);
    if (v.Actualiser) v.Actualiser(argument);
}

void TEcranPrincipal::DeselectionnerVueRessource() {
    if (VueRessourceCourante == 0) return;
    const TVueCoquille& v = RegistreCoquille().VueRessource(VueRessourceCourante);
    // The state is cleared before Desactiver runs, so a view that calls back here while closing
    // meets the test at the top and is not deactivated twice. The reference v is taken earlier,
    // because the index that finds it is about to become 0.
    SelectionRessources[VueRessourceCourante].Ancree = false;
    VueRessourceCourante = 0;
    SelectionRessources.Genre = 0;
    if (v.Desactiver) v.Desactiver();
}

void TEcranPrincipal::ActualiserVueCourante(bool vueRessource, int32_t argument) {
    TerminerSaisieEnCours(false);  // the entry typed in place is validated first
    const TRegistreCoquille& r = RegistreCoquille();
    // When no resource view is docked, the request falls through to the tab's view.
    if (vueRessource && VueRessourceCourante != 0) {
        // the list is refilled: its selection is kept across
        const TVueCoquille& v = r.VueRessource(VueRessourceCourante);
        LongSet selection;
        // The set is initialised, filled, read back and freed within this branch; a return added
        // in between would skip LongSetLiberer. A view without one of the functions simply misses
        // that step.
        LongSetInitialiser(selection);
        if (v.MemoriserSelection) v.MemoriserSelection(selection);
        if (v.Actualiser) v.Actualiser(argument);
        if (v.RestaurerSelection) v.RestaurerSelection(selection);
        LongSetLiberer(selection);
        return;
    }
    const TVueCoquille& v = r.VueOnglet(OngletCourant);
    if (v.Actualiser) v.Actualiser(argument);
}

void TEcranPrincipal::RedimensionnerVueCourante() {
    TerminerSaisieEnCours(false);  // the entry typed in place is validated first
    const TVueCoquille& v = RegistreCoquille().VueOnglet(OngletCourant);
    if (v.Redimensionner) v.Redimensionner();
}

// Returns the height of the work area after refreshing the shared layout. For a window 1000 wide
// and 700 high with a 24 pixel menu bar and a 40 pixel tool bar, the client height is 676. The
// width reaches 1, 580, 700 and 900, so class 4; the height counted is 676 - 40 - 32 = 604, also
// class 4.
int TEcranPrincipal::AdapterTailleEcran(bool forcer) {
    const int largeur = width();
    QWidget* zone = Hote->isVisible() ? static_cast<QWidget*>(Hote) : Logo;
    // the client area lies under the menu bar; the tool bar rows are left out of it, the tab band is
    // the 32 that the height class leaves out itself
    const QWidget* menus = Disposition->menuBar();
    const int client = height() - (menus && menus->isVisible() ? menus->height() : 0);
    // Found by object name at each call, so the bar may be created after the window; absent or
    // hidden, it counts for 0. The search stays among direct children, so a widget of the same
    // name inside a view is not taken for it.
    const QWidget* outils = findChild<QWidget*>("BarreOutils", Qt::FindDirectChildrenOnly);
    const int cl = ClasseLargeur(largeur);
    const int ch = ClasseHauteur(client, outils && outils->isVisible() ? outils->height() : 0);
    const bool change = cl != classeLargeur_ || ch != classeHauteur_;
    classeLargeur_ = cl;
    classeHauteur_ = ch;
    disposition.ClasseLargeur = cl;
    disposition.ClasseHauteur = ch;
    disposition.ZoneTravail = {zone->width(), zone->height()};
    disposition.ZonePrincipale = {zone->width(), std::max(0, zone->height() - 10)};
    disposition.HauteurDisponible = disposition.ZoneTravail.Hauteur;
    disposition.TailleHote = {zone->width(), zone->height()};
    disposition.TailleZoneClient = {largeur, std::max(0, client - kHauteurBandeau)};
    disposition.TailleContenuEcran = {zone->width(), zone->height()};
    disposition.ZoneAffichagePrincipale = QRect(zone->mapTo(this, QPoint(0, 0)), zone->size());
    disposition.LargeurPageDonnees = LargeurPanneauDonnees(cl);
    // A data page wider than the zone leaves a list width of 0, not a negative one.
    disposition.LargeurRestanteListe = std::max(0, zone->width() - disposition.LargeurPageDonnees);
    disposition.LargeurAscenseur = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    disposition.GaucheMemorisee = x();
    disposition.HautMemorise = y();
    disposition.LargeurClientMemorisee = largeur;
    disposition.HauteurFicheMenus = (menus && menus->isVisible() ? menus->height() : 0) + (outils && outils->isVisible() ? outils->height() : 0);
    // Comes after the fields are written, so a view that reads the layout while resizing finds the
    // new figures. A change within the same classes, such as a width going from 910 to 1050,
    // updates the figures without calling the view.
    if ((change || forcer) && baseAffichee_) RedimensionnerVueCourante();
    return disposition.HauteurDisponible;
}

void TEcranPrincipal::resizeEvent(QResizeEvent* e) {
    vcl::TForm::resizeEvent(e);
    AdapterTailleEcran(false);
}

void TEcranPrincipal::MettreAJourBoutonsOnglets() {
    const TRegistreCoquille& r = RegistreCoquille();
    int visibles = 0;
    // Tab 0 means that no tab is chosen and has no button here, so the count starts at 1.
    for (int i = 1; i <= TBoutonsGeneraux::kNombreBoutons; ++i) {
        TBouton& b = BoutonsGeneraux->Bouton(i);
        b.RefTag = i;
        b.SetTexte(win::FromQString(TexteFenetrePrincipale("FenOnglet" + std::to_string(i))));
        b.SetCouleur(r.CouleurOnglet(i));
        // a tab that no screen registered, or that the user's rights close, keeps its button hidden
        b.SetVisible(r.OngletAutorise(i));
        // Follows baseAffichee_, so that flag must be changed before this method is called, as
        // MontrerBase and MontrerLogo do.
        b.SetEnabled(baseAffichee_);
        if (b.Visible()) ++visibles;
    }
    BoutonsGeneraux->SetEnabled(baseAffichee_);
    BoutonsGeneraux->setVisible(visibles > 0);
}

void TEcranPrincipal::MettreAJourTitre() {
    QString titre = QString::fromLatin1(kNomProduitFenetrePrincipale);
    // Without a loaded entry the title stays the product name alone. A base displayed as X gives
    // "Tavelin - X", with the consultation text added in that access mode.
    if (const TFichier* e = EntreeCourante(); e && e->Charge()) {
        titre += " - " + win::ToQString(NomAffichageBase(e->NomFichier()));
        if (ModeAcces == kAccesConsultation) titre += " " + TexteFenetrePrincipale("FenTitreConsultation");
    }
    if (windowTitle() != titre) setWindowTitle(titre);
}

void TEcranPrincipal::SynchroniserEtatBase() {
    const bool chargee = BaseChargee();
    // Only a passage between loaded and not loaded swaps the screens. With the state unchanged, a
    // call refreshes just the title and the status bar, and the current tab stays as it is.
    if (chargee != baseAffichee_) {
        if (chargee) MontrerBase();
        else MontrerLogo();
    }
    MettreAJourTitre();
    MettreAJourDernierEnregistrement();
}

void TEcranPrincipal::AfficherEtat(const QString& texte) {
    // No time limit is given, so the text stays until another replaces it or it is cleared. The
    // bar is then shown explicitly, as it may be hidden while no base is loaded.
    BarreEtat->showMessage(texte);
    BarreEtat->setVisible(true);
}

void TEcranPrincipal::AfficherEnregistrementAutomatique(const QString& texte) {
    if (LabelEnregistrementAutomatique->text() != texte) LabelEnregistrementAutomatique->setText(texte);
}

void TEcranPrincipal::MettreAJourDernierEnregistrement() {
    // Stays empty without a loaded base, which hides the label further down. A date of 0 or less
    // gives the FenEtatJamaisEnregistree text in place of a date.
    QString texte;
    if (BaseChargee()) {
        // days since 30/12/1899, local time, as every date of a base
        const double jours = ParametresBaseCourante().DateEcritureFichier;
        const QDateTime date = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(qint64(jours * 86400000.0 + 0.5));
        texte = TexteFenetrePrincipale("FenEtatDernierEnregistrement") + " " +
                (jours > 0 ? date.toString("dd/MM/yyyy HH:mm") : TexteFenetrePrincipale("FenEtatJamaisEnregistree"));
    }
    if (LabelDernierEnregistrement->text() != texte) LabelDernierEnregistrement->setText(texte);
    LabelDernierEnregistrement->setVisible(!texte.isEmpty());
    // without a base the logo goes down to the bottom, unless a command has something to say
    BarreEtat->setVisible(BaseChargee() || !BarreEtat->currentMessage().isEmpty());
}

void TEcranPrincipal::MontrerBase() {
    // Set before the rest: the tab buttons take their enabled state from it, and
    // AdapterTailleEcran passes a resize on to the view only when it is true.
    baseAffichee_ = true;
    Logo->hide();
    Hote->show();
    // the views are rebuilt on the period shown until now, now in the scheme of this base
    InitialiserAffichagePeriodes({AffichagePeriodes.PeriodeAffichee});
    RegistreCoquille().InitialiserVues();
    MettreAJourBoutonsOnglets();
    // the first tab a screen registered and the user may see, or none
    int premier = 0;
    for (int i = 1; i < kNombreOnglets && !premier; ++i)
        if (RegistreCoquille().OngletAutorise(i)) premier = i;
    // Forced, because with no tab allowed premier is 0, which may equal the current tab and
    // argument; the call would then return before doing its work.
    SelectionnerOnglet(premier, 0, true);
}

// Undoes MontrerBase from the inside out: the entry is ended while its view still exists, then the
// docked view and the tab are deactivated, and only then does the registry close the views. The
// selections are emptied after that, once no view is active.
void TEcranPrincipal::MontrerLogo() {
    TerminerSaisieEnCours(false);  // the entry typed in place is validated first
    DeselectionnerVueRessource();
    if (OngletCourant != 0) {
        const TVueCoquille& v = RegistreCoquille().VueOnglet(OngletCourant);
        if (v.Desactiver) v.Desactiver();
        OngletCourant = 0;
    }
    RegistreCoquille().FermerVues();
    // nothing of the closed base stays selected or docked
    SelectionRessources.Reinitialiser();
    // the pupils current or compared are numbers of the closed base: in the next one they are others
    ElevesCourants().clear();
    ElevesCompares().clear();
    EcransAncres = {};
    EcransActifs = {};
    EcranHebergeCourant = nullptr;
    PagesOnglets = {};
    baseAffichee_ = false;
    // MettreAJourDernierEnregistrement keeps the bar visible while a message remains, so an old
    // one would hold it open under the logo.
    BarreEtat->clearMessage();
    BoutonsGeneraux->SetBoutonActif(0);
    Hote->hide();
    Logo->show();
    MettreAJourBoutonsOnglets();
}

// ---------------------------------------------------------------- bounds

QRect TEcranPrincipal::RamenerDansEcrans(const QRect& bornes, const std::vector<QRect>& ecrans) {
    if (ecrans.empty()) return bornes;
    // a window whose title band shows on a screen can be moved by the user: it stays
    for (const QRect& e : ecrans) {
        // At least 100 by 10 pixels of this band must lie on one screen. On a 1920 x 1080 screen
        // at 0, 0, a window 1024 x 700 with its left edge at 1850 shows 70 columns, so it is moved
        // to (1920 - 1024) / 2 = 448 and (1080 - 700) / 2 = 190.
        const QRect bandeau(bornes.left(), bornes.top(), bornes.width(), 30);
        if (e.intersected(bandeau).width() >= 100 && e.intersected(bandeau).height() >= 10) return bornes;
    }
    const QRect& e = ecrans.front();
    // The size is cut to the screen first, which keeps the margins of the centring from being
    // negative.
    const int w = std::min(bornes.width(), e.width()), h = std::min(bornes.height(), e.height());
    return QRect(e.left() + (e.width() - w) / 2, e.top() + (e.height() - h) / 2, w, h);
}

void TEcranPrincipal::RestaurerBornes() {
    TRegistre r(kCleFenetre);
    QRect b(r.LireEntier("Gauche", 40), r.LireEntier("Haut", 40), r.LireEntier("Largeur", 1024), r.LireEntier("Hauteur", 700));
    // The minimum of 400 x 300 is applied before the screens are consulted, so a smaller screen
    // can still reduce it.
    b.setWidth(std::max(b.width(), 400));
    b.setHeight(std::max(b.height(), 300));
    std::vector<QRect> ecrans;
    for (QScreen* s : QGuiApplication::screens()) ecrans.push_back(s->availableGeometry());
    b = RamenerDansEcrans(b, ecrans);
    SetBounds(b.left(), b.top(), b.width(), b.height());
    // The normal bounds are set first, so that leaving the maximised state brings the window back
    // to them.
    if (r.LireBooleen("Maximisee", false)) setWindowState(windowState() | Qt::WindowMaximized);
}

void TEcranPrincipal::EnregistrerBornes() {
    TRegistre r(kCleFenetre);
    // While maximised, geometry() is the enlarged size; normalGeometry() keeps the bounds to
    // return to. The names written below must stay those that RestaurerBornes reads.
    const QRect b = isMaximized() ? normalGeometry() : geometry();
    r.EcrireEntier("Gauche", b.left());
    r.EcrireEntier("Haut", b.top());
    r.EcrireEntier("Largeur", b.width());
    r.EcrireEntier("Hauteur", b.height());
    r.EcrireBooleen("Maximisee", isMaximized());
    r.Enregistrer();
}

} // namespace tvl
