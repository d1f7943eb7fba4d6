/*
 * Builds and runs the modal catalogue of ready-made appraisals, sorted into tabs and sub-tabs that
 * each stand for a category from 0 to 10. One embedded pair of lists, held by FicheAppreciation,
 * serves all the categories: a tab change works out the category, stores it in CategorieCourante
 * and moves the lists into that category's panel. The deletion buttons act on the lists' selection
 * and are refreshed after each move. The spell-check run drives the same tabs and lists from code,
 * then puts the user's place back. The screen object outlives its closing and is rebuilt at the
 * next opening, so an open flag is kept beside the global pointer.
 */
#include "marks/appreciations/EcnParamAppreciation.h"

#include <QApplication>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTextEdit>
#include <algorithm>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "marks/appreciations/EcnAppreciation.h"
#include "marks/bulletins/EcnAffAppPiedBulletin.h"
#include "marks/impressions/EcnImpEditionDesAppreciations.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

TFicheParamAppreciation* FicheParamAppreciation = nullptr;

namespace {

// True only while ShowModal runs. The pointer alone can't tell this, because the screen object
// stays allocated after it is closed.
bool ouverteEcnParamAppreciation = false;
constexpr int kHauteurBarreEcnParamAppreciation = 34;

// Tab, sub-tab of each category (sub-tab -1: a tab without sub-tabs).
struct PlaceCategorie {
    int onglet, sousOnglet;
};
// Indexed by category. It must stay the inverse of CategorieAffichee: category 4 is at {2, 1}, and
// tab 2 with sub-tab 1 gives back 3 + 1 = 4. Categories 6 to 8 sit on tab 1, before 3 to 5 on tab
// 2, so tab order is not category order.
constexpr PlaceCategorie kPlaces[11] = {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1}, {1, 2}, {3, -1}, {4, -1}};
// The order of the spell-check run.
constexpr uint8_t kOrdreCorrection[11] = {0, 1, 2, 6, 7, 8, 3, 4, 5, 9, 10};

// Sub-tab title: the translated word followed by A, B or C for i = 0, 1, 2.
std::string Lettre(const char* cle, int i) { return TraduireCle(cle) + (i == 0 ? " A" : i == 1 ? " B" : " C"); }

} // namespace

// Creates the pages and one panel per category, then the bottom bar, then sets the rights and
// connects the handlers. The lists are not placed here: showEvent does it each time the screen is
// shown.
TFicheParamAppreciation::TFicheParamAppreciation(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheParamAppreciation");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poMainFormCenter;
    SetCaption(TraduireCle("EcnParamAppreciationTitreFenetre"));
    SetBounds(0, 0, 820, 400);
    std::fill(std::begin(Panels), std::end(Panels), nullptr);

    OngletGeneraux = vcl::Child<TOngletsVeto>(this, "OngletGeneraux");
    // Created without a parent; the tab widget takes ownership when addTab receives the page.
    auto page = [](const char* nom) {
        auto* w = new QWidget;
        w->setObjectName(nom);
        return w;
    };
    // Files the panel in Panels under its category number, which is how Integrer finds where to
    // put the lists.
    auto panneau = [this](QWidget* parent, uint8_t categorie) {
        auto* p = new TVyxPanel(parent);
        p->setObjectName(QString("PanelCategorie%1").arg(categorie));
        Panels[categorie] = p;
        return p;
    };
    // Builds a tab widget with three pages and returns it, handing the pages back through a, b and
    // c. The panels take consecutive categories from premiere: 6 gives panels 6, 7 and 8.
    auto sousOnglets = [&](QWidget* parent, const char* nom, QWidget*& a, QWidget*& b, QWidget*& c, const char* na,
                           const char* nb, const char* nc, const char* cle, uint8_t premiere) {
        auto* o = new TOngletsVeto(parent);
        o->setObjectName(nom);
        a = page(na), b = page(nb), c = page(nc);
        QWidget* pages[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            panneau(pages[i], uint8_t(premiere + i));
            o->addTab(pages[i], vcl::AnsiToQString(Lettre(cle, i)));
        }
        return o;
    };
    PageAppProf = page("PageAppProf");
    PageCommentaire = page("PageCommentaire");
    PageAppGenerale = page("PageAppGenerale");
    PageVieScolaire = page("PageVieScolaire");
    PageBilan = page("PageBilan");
    OngletsAppProf = sousOnglets(PageAppProf, "OngletsAppProf", TabComportement, TabProgression, TabConseil, "TabComportement",
                                 "TabProgression", "TabConseil", "EcnParamAppreciationAppreciation", 0);
    OngletsCommentaire = sousOnglets(PageCommentaire, "OngletsCommentaire", TabDemande, TabAvis, TabDecision, "TabDemande",
                                     "TabAvis", "TabDecision", "EcnParamAppreciationCommentaire", 6);
    OngletsAppGenerale = sousOnglets(PageAppGenerale, "OngletsAppGenerale", TabAssiduite, TabAutonomie, TabGlobale,
                                     "TabAssiduite", "TabAutonomie", "TabGlobale", "EcnParamAppreciationAppreciation", 3);
    // These two pages have no sub-tabs, so their panel sits directly in the page; kPlaces marks
    // them with -1.
    panneau(PageVieScolaire, 9);
    panneau(PageBilan, 10);
    // The order of these five calls fixes the tab indexes 0 to 4 that kPlaces, CategorieAffichee,
    // OngletChange and the setTabVisible calls rely on. Moving one means changing them all.
    OngletGeneraux->addTab(PageAppProf, vcl::AnsiToQString(TraduireCle("EcnParamAppreciationTitreProfesseur")));
    OngletGeneraux->addTab(PageCommentaire, vcl::AnsiToQString(TraduireCle("EcnParamAppreciationTitreCommentaire")));
    OngletGeneraux->addTab(PageAppGenerale, vcl::AnsiToQString(TraduireCle("EcnParamAppreciationTitreGenerale")));
    OngletGeneraux->addTab(PageVieScolaire, vcl::AnsiToQString(TraduireCle("EcnParamAppreciationTitreVieScolaire")));
    OngletGeneraux->addTab(PageBilan, vcl::AnsiToQString(TraduireCle("EcnParamAppreciationTitreBilan")));

    PanelBas = vcl::Child<TVyxPanel>(this, "PanelBas");
    auto bouton = [this](const char* nom, const std::string& texte) {
        auto* b = new vcl::TButton(PanelBas);
        b->setObjectName(nom);
        b->SetCaption(texte);
        return b;
    };
    ButtonSuppressionCat = bouton("ButtonSuppressionCat", TraduireCle("EcnParamAppreciationCaptionBtnSuppressionCat"));
    ButtonSuppressionSel = bouton("ButtonSuppressionSel", TraduireCle("EcnParamAppreciationCaptionBtnSuppressionAppr"));
    CBAffichageAssistant = vcl::Child<vcl::TCheckBox>(PanelBas, "CBAffichageAssistant")
            .Caption(TraduireCle("EcnParamAppreciationNePasUtiliser"));
    BtnImprimer = bouton("BtnImprimer", TraduireCle("TvlConstImprimer"));
    BtnFermer = bouton("BtnFermer", TraduireCle("TvlConstFermer"));
    PanelCorrecteur = vcl::Child<TVyxPanel>(PanelBas, "PanelCorrecteur");
    SpeedButtonCorrecteur = vcl::Child<vcl::TButton>(PanelCorrecteur, "SpeedButtonCorrecteur")
            .Caption(TraduireCle("EcnParamAppreciationCorrecteur"));
    // A child of the form and not of a panel, so that PasseCorrection can raise it over the lists,
    // under the text being checked. It stays hidden outside a check.
    AddictRichEditCorrecteur = vcl::Child<QTextEdit>(this, "AddictRichEditCorrecteur");
    AddictRichEditCorrecteur->hide();
    AttacherCorrecteur(AddictRichEditCorrecteur);

    // creation
    const bool sansProf = ProfesseurConnecte == 0;
    // With no teacher connected, the five main tabs are shown. A form teacher loses tab 3 only;
    // any other teacher keeps tab 0 alone.
    const bool principal = sansProf || ProfesseurConnecteEstProfPrincipal;
    OngletGeneraux->setTabVisible(1, principal);
    OngletGeneraux->setTabVisible(2, principal);
    OngletGeneraux->setTabVisible(3, sansProf);
    OngletGeneraux->setTabVisible(4, principal);
    const bool commentaires = UniteFamillesGeneriques().Table() != nullptr && ProfesseurConnecte != 1;
    for (int i = 0; i < 3; ++i) OngletsCommentaire->setTabVisible(i, commentaires);
    // The box is worded as a refusal, so it holds the opposite of the setting; the click handler
    // below inverts it again when storing.
    CBAffichageAssistant->SetChecked(!AdministrationEcrans.AssistantAppreciationActif());
    PanelCorrecteur->setVisible(AdministrationEcrans.AutoriseCorrecteurOrthographique());
    ButtonSuppressionCat->SetEnabled(false);
    ButtonSuppressionSel->SetEnabled(false);

    // a change of tab is refused while a cell is entered: the entry ends, validated, first
    for (TOngletsVeto* o : {OngletGeneraux, OngletsAppProf, OngletsCommentaire, OngletsAppGenerale}) {
        o->Barre()->SurChangement = [](int) { return !TerminerSaisieEnCours(false); };
        // Connected only after the tabs are added: adding the first page to a QTabWidget already
        // emits currentChanged, and OngletChange needs the buttons and panels to exist.
        if (o == OngletGeneraux)
            QObject::connect(o, &QTabWidget::currentChanged, this, [this] { OngletChange(); });
        else
            QObject::connect(o, &QTabWidget::currentChanged, this, [this] { SousOngletChange(); });
    }
    // clicked is emitted for a user's action and not by setChecked, so refreshing the box from
    // code does not write the setting.
    QObject::connect(CBAffichageAssistant, &QCheckBox::clicked, this,
                     [](bool coche) { AdministrationEcrans.ActiverAssistantAppreciation(!coche); });
    // The global is read at click time rather than captured, since the lists' window can be
    // deleted and created again during the life of this screen.
    ButtonSuppressionCat->OnClick = [](vcl::TObject*) {
        if (FicheAppreciation) FicheAppreciation->SupprimerFamille();
    };
    ButtonSuppressionSel->OnClick = [](vcl::TObject*) {
        if (FicheAppreciation) FicheAppreciation->SupprimerTexte();
    };
    BtnFermer->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    // Escape closes as "Fermer" does, once no in-place entry has taken it
    OnKeyDown = [this](vcl::TObject*, uint16_t& touche, vcl::TShiftState etat) {
        // During an in-place entry, or with a modifier held, the key is left untouched.
        if (touche != vcl::VK_ESCAPE || etat != vcl::TShiftState{} || TesterSaisieEnCours()) return;
        touche = 0;
        SetModalResult(vcl::mrCancel);
    };
    BtnImprimer->OnClick = [](vcl::TObject*) { OuvrirImpEditionDesAppreciations(); };
    SpeedButtonCorrecteur->OnClick = [this](vcl::TObject*) { SpeedButtonCorrecteurClick(); };
}

TFicheParamAppreciation::~TFicheParamAppreciation() {
    // the embedded lists live in this screen's panels
    if (FicheAppreciation && FicheAppreciation->Integre()) {
        // Unregistered before being deleted, so that the register of open windows does not keep a
        // dead one. A window that is not embedded does not belong to this screen and is left
        // alone.
        DesinscrireFicheOuverte(FicheAppreciation);
        delete FicheAppreciation;
    }
    if (FicheParamAppreciation == this) FicheParamAppreciation = nullptr;
}

// Turns the current tabs into a category: tab 1 with sub-tab 2 gives 6 + 2 = 8. The max covers the
// -1 that a tab widget returns when it has no current page.
uint8_t TFicheParamAppreciation::CategorieAffichee() const {
    switch (OngletGeneraux->currentIndex()) {
    case 0: return uint8_t(std::max(0, OngletsAppProf->currentIndex()));
    case 1: return uint8_t(6 + std::max(0, OngletsCommentaire->currentIndex()));
    case 2: return uint8_t(3 + std::max(0, OngletsAppGenerale->currentIndex()));
    case 3: return 9;
    default: return 10;
    }
}

// Single point through which the lists change panel. The category is stored first because the
// lists are filled for CategorieCourante, and the buttons come last because they depend on the
// selection left by that filling. A number above 10 is ignored.
void TFicheParamAppreciation::Integrer(uint8_t categorie) {
    if (categorie > 10 || !Panels[categorie]) return;
    CategorieCourante = categorie;
    IntegrerAssistantAppreciation(Panels[categorie], false);
    ActualiserBoutonsParamAppreciation();
}

void TFicheParamAppreciation::OngletChange() {
    // The deletion button speaks of comments on tab 1 and of appraisals elsewhere.
    // AfficherCategorie repeats this choice because it blocks the signal that leads here.
    ButtonSuppressionSel->SetCaption(TraduireCle(OngletGeneraux->currentIndex() == 1 ? "EcnParamAppreciationCaptionBtnSuppressionComm"
                                                                                     : "EcnParamAppreciationCaptionBtnSuppressionAppr"));
    Integrer(CategorieAffichee());
}

void TFicheParamAppreciation::SousOngletChange() {
    // Before the screen is visible there is nothing to fill: showEvent will place the lists.
    if (!isVisible()) return;
    Integrer(CategorieAffichee());
}

// Goes to a category from code. For 7, kPlaces gives tab 1 and sub-tab 1. The signals are blocked
// while both indexes move, otherwise the lists would be moved for a half-made selection; Integrer
// is then called once. The pages still switch, since only the tab widget's own signals are held
// back.
void TFicheParamAppreciation::AfficherCategorie(uint8_t categorie) {
    if (categorie > 10) return;
    const PlaceCategorie p = kPlaces[categorie];
    // In main tab order, so that p.onglet can index it; tabs 3 and 4 never reach it because their
    // sousOnglet is -1.
    TOngletsVeto* sous[3] = {OngletsAppProf, OngletsCommentaire, OngletsAppGenerale};
    {
        const QSignalBlocker b0(OngletGeneraux);
        OngletGeneraux->setCurrentIndex(p.onglet);
        if (p.sousOnglet >= 0) {
            const QSignalBlocker b1(sous[p.onglet]);
            sous[p.onglet]->setCurrentIndex(p.sousOnglet);
        }
    }
    ButtonSuppressionSel->SetCaption(TraduireCle(p.onglet == 1 ? "EcnParamAppreciationCaptionBtnSuppressionComm"
                                                               : "EcnParamAppreciationCaptionBtnSuppressionAppr"));
    Integrer(categorie);
}

void TFicheParamAppreciation::showEvent(QShowEvent* e) {
    vcl::TForm::showEvent(e);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored; the user's tab must then be kept.
    if (e->spontaneous()) return;
    {
        const QSignalBlocker b(OngletGeneraux);
        OngletGeneraux->setCurrentIndex(0);
        // AfficherCategorie(0) only resets the sub-tabs of the first tab, so the three sets are
        // put back to their first page here.
        for (TOngletsVeto* o : {OngletsAppProf, OngletsCommentaire, OngletsAppGenerale}) {
            const QSignalBlocker bo(o);
            o->setCurrentIndex(0);
        }
    }
    AfficherCategorie(0);
}

void TFicheParamAppreciation::resizeEvent(QResizeEvent* e) {
    vcl::TForm::resizeEvent(e);
    // The panels must have their new size before the embedded lists are fitted to them.
    Disposer();
    if (FicheAppreciation && FicheAppreciation->Integre()) {
        AjusterAssistantIntegre();
        FicheAppreciation->RafraichirFamilles();
    }
}

// Places everything by hand. At 820 x 400 with tab bars 24 high: pw = 816, ph = 400 - 34 - 24 - 4
// = 338 and sh = 338 - 24 - 4 = 310. A panel under sub-tabs then gets 804 x 302, and those of
// categories 9 and 10 get 808 x 330. The max calls keep sizes from going negative in a very small
// window.
void TFicheParamAppreciation::Disposer() {
    const int w = width(), h = height();
    OngletGeneraux->setGeometry(0, 0, w, std::max(0, h - kHauteurBarreEcnParamAppreciation));
    // the pages' sizes, from the tab bars' heights (the tab widgets place their pages later)
    const int pw = std::max(0, w - 4), ph = std::max(0, h - kHauteurBarreEcnParamAppreciation - OngletGeneraux->tabBar()->sizeHint().height() - 4);
    int sh = ph;
    for (TOngletsVeto* o : {OngletsAppProf, OngletsCommentaire, OngletsAppGenerale}) {
        o->setGeometry(0, 0, pw, ph);
        sh = std::max(0, ph - o->tabBar()->sizeHint().height() - 4);
    }
    for (uint8_t c = 0; c < 11; ++c)
        if (Panels[c]) {
            const bool sous = c <= 8;
            Panels[c]->SetBounds(4, 4, std::max(0, pw - (sous ? 4 : 0) - 8), std::max(0, (sous ? sh : ph) - 8));
        }
    PanelBas->SetBounds(0, std::max(0, h - kHauteurBarreEcnParamAppreciation), w, kHauteurBarreEcnParamAppreciation);
    int x = 5;
    for (vcl::TButton* b : {ButtonSuppressionCat, ButtonSuppressionSel}) {
        b->setGeometry(x, 5, 200, 24);
        x += 205;
    }
    CBAffichageAssistant->setGeometry(x, 8, 190, 18);
    x += 195;
    PanelCorrecteur->SetBounds(x, 3, 40, 28);
    SpeedButtonCorrecteur->setGeometry(2, 2, 36, 24);
    BtnImprimer->setGeometry(w - 190, 5, 90, 24);
    BtnFermer->setGeometry(w - 95, 5, 90, 24);
}

// Checks the texts of the displayed category by selecting each family, then each of its texts, in
// the visible lists. Returns false only when the user cancels, which stops the whole run; a
// missing or unloaded checker counts as a finished pass.
bool TFicheParamAppreciation::PasseCorrection() {
    TFicheAppreciation* a = FicheAppreciation;
    spell::TCorrecteurOrthographique* correcteur = CorrecteurPartage();
    if (!a || !correcteur || !correcteur->Charge()) return true;
    const int familles = a->NombreLignesFamilles();
    for (int ligne = 1; ligne <= familles; ++ligne) {
        // Selecting the family is what loads its texts into a->Textes, so the count must be read
        // afterwards.
        a->ChoisirFamille(ligne);
        const size_t textes = a->Textes.size();
        for (size_t t = 0; t < textes; ++t) {
            a->ChoisirTexte(int(t) + 1);
            const uint32_t record = a->Textes[t].Texte;
            // Puts the table's cursor on the text, because AppreciationGeneriqueCourante reads the
            // current record. A record that can't be reached is skipped.
            if (!StockageAllerAuRecord(UniteAppreciationsGeneriques().Table(), record)) continue;
            const std::string avant = AppreciationGeneriqueCourante().Texte.Texte();
            AddictRichEditCorrecteur->setPlainText(vcl::AnsiToQString(avant.substr(0, 255)));
            const bool faute = !correcteur->Fautes(AddictRichEditCorrecteur->toPlainText()).empty();
            // the last text of a pass meets the checker too, which ends the pass in it
            const bool dernierTexte = ligne == familles && t + 1 == textes;
            if (!faute && !dernierTexte) continue;
            vcl::TRect r;
            a->ListeAppreciation->RectangleCellule(0, int(t) + 2, r);
            // The cell's rectangle is relative to the list, while the edit is a child of the form,
            // hence the conversion.
            const QPoint haut = a->ListeAppreciation->Client()->mapTo(this, QPoint(r.Left + 10, r.Bottom));
            const int largeur = Panels[CategorieAffichee()]->width();
            // Four fifths of the panel less 12, and at least 50: a panel 804 wide gives 804 - 160
            // - 12 = 632.
            AddictRichEditCorrecteur->setGeometry(haut.x(), haut.y(), std::max(50, largeur - largeur / 5 - 12), 50);
            AddictRichEditCorrecteur->show();
            AddictRichEditCorrecteur->raise();
            bool annule = false;
            if (faute) {
                TDialogueCorrection d(AddictRichEditCorrecteur, *correcteur, this);
                if (d.Suivante()) d.exec();
                annule = d.result() != QDialog::Accepted;
            } else {
                CorrigerZoneTexte(AddictRichEditCorrecteur);
            }
            const std::string apres = vcl::QStringToAnsi(AddictRichEditCorrecteur->toPlainText());
            AddictRichEditCorrecteur->hide();
            // The cursor is put back on the record before writing, since the dialog's event loop
            // may have moved it. The database is marked as modified only if the text changed and
            // the write succeeded.
            if (apres != avant && StockageAllerAuRecord(UniteAppreciationsGeneriques().Table(), record) &&
                ModifierLibelleAppreciationGenerique(apres.substr(0, 255)))
                FichierBaseDonnees.MarquerBaseModifiee();
            // Tested after the write, so corrections made before the user cancelled are kept.
            if (annule) return false;
        }
    }
    return true;
}

// Runs the check over the categories in tab order, then returns to the starting place. The sub-tab
// indexes are saved separately because AfficherCategorie moves them on each tab it visits.
void TFicheParamAppreciation::SpeedButtonCorrecteurClick() {
    // The correction dialog runs its own event loop, so a second call could arrive during a run.
    if (enCorrection_) return;
    const uint8_t retenue = CategorieAffichee();
    const int sousRetenus[3] = {OngletsAppProf->currentIndex(), OngletsCommentaire->currentIndex(),
                                OngletsAppGenerale->currentIndex()};
    enCorrection_ = true;
    SpeedButtonCorrecteur->SetEnabled(false);
    for (int i = 0; i < 11; ++i) {
        const uint8_t categorie = kOrdreCorrection[i];
        // A category whose main tab is hidden from this user is neither shown nor corrected.
        if (!OngletGeneraux->isTabVisible(kPlaces[categorie].onglet)) continue;
        AfficherCategorie(categorie);
        if (!PasseCorrection()) break;
    }
    SpeedButtonCorrecteur->SetEnabled(true);
    enCorrection_ = false;
    {
        // Restored silently, because each signal would move the lists; the AfficherCategorie call
        // that follows places them once, on the category saved at the start.
        const QSignalBlocker b1(OngletsAppProf), b2(OngletsCommentaire), b3(OngletsAppGenerale);
        OngletsAppProf->setCurrentIndex(sousRetenus[0]);
        OngletsCommentaire->setCurrentIndex(sousRetenus[1]);
        OngletsAppGenerale->setCurrentIndex(sousRetenus[2]);
    }
    AfficherCategorie(retenue);
}

// Rebuilds the screen at each opening, so that the tabs match the teacher connected now. The call
// returns once the screen is closed.
void OuvrirEditionAppreciations() {
    if (FicheParamAppreciation) {
        DesinscrireFicheOuverte(FicheParamAppreciation);
        delete FicheParamAppreciation;
    }
    FicheParamAppreciation = new TFicheParamAppreciation;
    ouverteEcnParamAppreciation = true;
    FicheParamAppreciation->ShowModal();
    ouverteEcnParamAppreciation = false;
    // The assistant setting may have been changed here, and that screen shows it too.
    if (FicheAppPiedBulletin) FicheAppPiedBulletin->ActualiserCheckBoxAssistant();
    // Tested again because the screen may have been destroyed during the modal loop, as
    // FinaliserEditionAppreciations does.
    if (FicheParamAppreciation) {
        // the lists go with the screen: an entry screen opens its own window
        if (FicheAppreciation && FicheAppreciation->Integre()) {
            DesinscrireFicheOuverte(FicheAppreciation);
            delete FicheAppreciation;
        }
        InscrireFicheOuverte(FicheParamAppreciation, &FicheParamAppreciation);
    }
}

bool EditionAppreciationsOuverte() { return ouverteEcnParamAppreciation; }

// Enables each deletion button only when the embedded lists have a matching selection. A
// category's header row counts as no family, so it leaves the family button disabled. Does nothing
// while the screen is not open.
void ActualiserBoutonsParamAppreciation() {
    TFicheParamAppreciation* f = FicheParamAppreciation;
    if (!f || !ouverteEcnParamAppreciation) return;
    const TFicheAppreciation* a = FicheAppreciation;
    f->ButtonSuppressionCat->SetEnabled(a && a->Integre() && a->FamilleSelectionnee() != 0);
    f->ButtonSuppressionSel->SetEnabled(a && a->Integre() && a->TexteSelectionne() != 0);
}

// Acts on printing and closing only; the deletion buttons follow the selection instead.
void SuspendreBoutonsParamAppreciation(bool suspendre) {
    TFicheParamAppreciation* f = FicheParamAppreciation;
    if (!f || !ouverteEcnParamAppreciation) return;
    f->BtnImprimer->SetEnabled(!suspendre);
    f->BtnFermer->SetEnabled(!suspendre);
}

void InitialiserEditionAppreciations() {
    ouverteEcnParamAppreciation = false;
    TCommandeCoquille c;
    c.Id = "CmdAppreciations";
    c.Libelle = "FenCmdAppreciations";
    c.Menu = "MenuEdition";
    c.Ordre = 50;
    c.Executer = [](int32_t) { OuvrirEditionAppreciations(); };
    // A function rather than a fixed value, so the presence of the families' table is judged each
    // time the command's state is asked for.
    c.Active = [] { return UniteFamillesGeneriques().Table() != nullptr; };
    RegistreCoquille().AjouterCommande(c);
}

// Deleting the screen also deletes the lists if they are still embedded in it, through its
// destructor.
void FinaliserEditionAppreciations() {
    if (FicheParamAppreciation) {
        DesinscrireFicheOuverte(FicheParamAppreciation);
        delete FicheParamAppreciation;
        FicheParamAppreciation = nullptr;
    }
    ouverteEcnParamAppreciation = false;
}

} // namespace tvl
