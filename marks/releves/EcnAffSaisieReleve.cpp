#include "marks/releves/EcnAffSaisieReleve.h"

#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <array>

#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "marks/saisie/EcnLstService.h"
#include "objectdb/Traduction.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/windows/CodePages.h"
#include "tables/ConnexionEnseignant.h"

namespace tvl {

TFicheAffichageSaisieReleve* FicheAffichageSaisieReleve = nullptr;
int PageReleveCourante = kPageReleveAucune;
int PageReleveMemorisee = kPageReleveEleve;

namespace {

std::array<TVueCoquille, kNombrePagesReleve> pages;
std::array<bool, kNombrePagesReleve> pagesInscrites{};
// The pages whose show ran and whose hide has not.
std::array<bool, kNombrePagesReleve> pagesAffichees{};
// Every page's stored argument; always 0 so far.
std::array<int32_t, kNombrePagesReleve> arguments{};
bool choixAncre = false;
QPointer<QWidget> listesReleve;

QString Texte(const char* cle) { return win::ToQString(TraduireCle(cle)); }

void MasquerPage(int page) {
    const auto p = size_t(page);
    if (!pagesAffichees[p]) return;
    pagesAffichees[p] = false;
    if (pages[p].Desactiver) pages[p].Desactiver();
}

bool PeutConsulterReleves() { return AdministrationEcrans.AutoriseAccesReleve(); }

// The host's size changes: the sheet lays itself out again.
class SuiviHoteReleve : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize && choixAncre) DimensionnerPanelSaisieReleve();
        return QObject::eventFilter(o, e);
    }
};
SuiviHoteReleve* suiviHote = nullptr;

} // namespace

TFicheAffichageSaisieReleve::TFicheAffichageSaisieReleve() {
    setObjectName("FicheAffichageSaisieReleve");
    PanelAffichageReleve = new QWidget(this);
    PanelAffichageReleve->setObjectName("PanelAffichageReleve");
    PanelBoutonsReleve = new QWidget(this);
    PanelBoutonsReleve->setObjectName("PanelBoutonsReleve");
    PanelClasseGroupeAppreciationReleve = new QWidget(this);
    PanelClasseGroupeAppreciationReleve->setObjectName("PanelClasseGroupeAppreciationReleve");
    CBClasseGroupeAppreciationReleve = new QComboBox(PanelClasseGroupeAppreciationReleve);
    CBClasseGroupeAppreciationReleve->setObjectName("CBClasseGroupeAppreciationReleve");
    CBClasseGroupeAppreciationReleve->addItem(Texte("TvlConstClasses"));
    CBClasseGroupeAppreciationReleve->addItem(Texte("TvlConstGroupes"));
    CBClasseGroupeAppreciationReleve->setGeometry(0, 2, 150, 24);
    PanelClasseGroupeAppreciationReleve->resize(152, 28);
    const struct {
        QToolButton** bouton;
        const char* nom;
        int tag;
        QStyle::StandardPixmap image;
    } boutons[] = {
        {&BtnAffMaquetteReleve, "BtnAffMaquetteReleve", 1, QStyle::SP_FileDialogContentsView},
        {&BtnAffReleve, "BtnAffReleve", 2, QStyle::SP_FileDialogInfoView},
        {&BtnAffListeParClasse, "BtnAffListeParClasse", 3, QStyle::SP_FileDialogDetailedView},
        {&BtnAffImpression, "BtnAffImpression", 5, QStyle::SP_FileDialogListView},
    };
    for (const auto& b : boutons) {
        auto* t = new QToolButton(PanelBoutonsReleve);
        t->setObjectName(b.nom);
        t->setProperty("Tag", b.tag);
        t->setCheckable(true);
        t->setAutoRaise(true);
        t->setIcon(style()->standardIcon(b.image));
        t->resize(26, 26);
        QObject::connect(t, &QToolButton::clicked, this, [this, t] { BtnAffichageClick(t); });
        *b.bouton = t;
    }
    QObject::connect(CBClasseGroupeAppreciationReleve, qOverload<int>(&QComboBox::activated), this,
                     [this](int index) { CBClasseGroupeAppreciationReleveChange(index); });
}

void TFicheAffichageSaisieReleve::AfficherEtatBoutons() {
    const int p = PageReleveCourante;
    BtnAffMaquetteReleve->setChecked(p == kPageReleveMaquettes);
    BtnAffReleve->setChecked(p == kPageReleveEleve);
    BtnAffListeParClasse->setChecked(p == kPageReleveServicesClasses || p == kPageReleveServicesGroupes);
    BtnAffImpression->setChecked(p == kPageReleveImpression);
    // elsewhere the combo keeps the kind last chosen
    if (p != kPageReleveServicesClasses && p != kPageReleveServicesGroupes) return;
    const QSignalBlocker b(CBClasseGroupeAppreciationReleve);
    CBClasseGroupeAppreciationReleve->setCurrentIndex(p == kPageReleveServicesGroupes ? 1 : 0);
}

void TFicheAffichageSaisieReleve::DisposerBoutons() {
    const bool consultation = AdministrationEcrans.AccesConsultation();
    BtnAffMaquetteReleve->setToolTip(Texte("EcnAffSaisieReleveMaquette"));
    BtnAffReleve->setToolTip(Texte(consultation ? "EcnAffSaisieReleveConsultationDesReleves"
                                                : "EcnAffSaisieReleveConsultationDesRelevesEtSaisie"));
    BtnAffListeParClasse->setToolTip(Texte(consultation ? "EcnAffSaisieReleveVisualisationParMatiere"
                                                        : "EcnAffSaisieReleveSaisieParMatiere"));
    BtnAffImpression->setToolTip(Texte("EcnAffSaisieReleveImpression"));
    const bool visibles[] = {
        pagesInscrites[kPageReleveMaquettes] && AdministrationEcrans.AutoriseModifMaquetteReleve(),
        pagesInscrites[kPageReleveEleve] && PeutConsulterReleves(),
        (pagesInscrites[kPageReleveServicesClasses] || pagesInscrites[kPageReleveServicesGroupes]) &&
            (ProfesseurConnecte > 1 || AdministrationEcrans.AutoriseConsultationReleves()),
        pagesInscrites[kPageReleveImpression] && AdministrationEcrans.AutoriseImpressionReleve(),
    };
    QToolButton* boutons[] = {BtnAffMaquetteReleve, BtnAffReleve, BtnAffListeParClasse, BtnAffImpression};
    int x = 4;
    for (size_t i = 0; i < 4; ++i) {
        boutons[i]->setVisible(visibles[i]);
        if (!visibles[i]) continue;
        boutons[i]->move(x, 1);
        x += boutons[i]->width() + 4;
    }
    PanelBoutonsReleve->resize(x, 28);
}

void TFicheAffichageSaisieReleve::BtnAffichageClick(QToolButton* bouton) {
    if (TerminerSaisieEnCours(false)) {
        // the click only ended the entry in progress
        AfficherEtatBoutons();
        return;
    }
    const int tag = bouton->property("Tag").toInt();
    bouton->setChecked(true);
    if (tag == kPageReleveServicesClasses)
        SelectionnerPageReleve(kPageReleveServicesClasses + CBClasseGroupeAppreciationReleve->currentIndex());
    else
        SelectionnerPageReleve(tag);
    AfficherEtatBoutons();
}

void TFicheAffichageSaisieReleve::CBClasseGroupeAppreciationReleveChange(int index) {
    if (index >= 0 && index <= 1) SelectionnerPageReleve(kPageReleveServicesClasses + index);
}

bool InscrirePageReleve(int page, TVueCoquille routines) {
    if (page <= kPageReleveAucune || page >= kNombrePagesReleve || pagesInscrites[size_t(page)]) return false;
    pages[size_t(page)] = std::move(routines);
    pagesInscrites[size_t(page)] = true;
    if (FicheAffichageSaisieReleve && choixAncre) FicheAffichageSaisieReleve->DisposerBoutons();
    return true;
}

bool PageReleveInscrite(int page) { return page > 0 && page < kNombrePagesReleve && pagesInscrites[size_t(page)]; }

void AfficherPageReleve(int page, int32_t argument) {
    if (page < 0 || page >= kNombrePagesReleve) return;
    const auto p = size_t(page);
    if (page == PageReleveCourante && argument == arguments[p] && (page == 0 || pagesAffichees[p])) return;
    if (page != kPageReleveAucune && !pagesInscrites[p]) return;
    for (int autre = 1; autre < kNombrePagesReleve; ++autre)
        if (autre != page) MasquerPage(autre);
    if (page == kPageReleveAucune) {
        PageReleveCourante = kPageReleveAucune;
        if (FicheAffichageSaisieReleve) FicheAffichageSaisieReleve->AfficherEtatBoutons();
        return;
    }
    PageReleveCourante = page;
    TFicheAffichageSaisieReleve* f = FicheAffichageSaisieReleve;
    if (f) f->AfficherEtatBoutons();
    pagesAffichees[p] = true;
    if (pages[p].Activer) pages[p].Activer(f ? f->PanelAffichageReleve : nullptr, argument);
}

void SelectionnerPageReleve(int page) {
    if (page < 0 || page >= kNombrePagesReleve) return;
    if (page == PageReleveCourante && (page == 0 || pagesAffichees[size_t(page)])) return;
    AfficherPageReleve(page, arguments[size_t(page)]);
    AdapterTailleEcran(true);
}

void MasquerPagesReleve() { AfficherPageReleve(kPageReleveAucune, 0); }

void AfficherPanelSaisieReleve(QWidget* hote) {
    if (choixAncre) return;
    if (FicheAffichageSaisieReleve) {
        DesinscrireFicheOuverte(FicheAffichageSaisieReleve);
        delete FicheAffichageSaisieReleve;
        FicheAffichageSaisieReleve = nullptr;
    }
    choixAncre = true;
    // the marks tab gives each page a list area beside its host, named after it
    QWidget* parent = hote ? hote->parentWidget() : nullptr;
    listesReleve = parent ? parent->findChild<QWidget*>(hote->objectName() + "Liste", Qt::FindDirectChildrenOnly) : nullptr;
    auto* f = new TFicheAffichageSaisieReleve;
    FicheAffichageSaisieReleve = f;
    if (!PeutConsulterReleves() && PageReleveCourante == kPageReleveAucune && PageReleveMemorisee == kPageReleveEleve)
        PageReleveMemorisee = kPageReleveServicesClasses;
    for (QWidget* p : {f->PanelAffichageReleve, f->PanelBoutonsReleve, f->PanelClasseGroupeAppreciationReleve}) {
        p->setParent(hote);
        p->show();
    }
    f->PanelClasseGroupeAppreciationReleve->hide();
    if (hote) {
        if (!suiviHote) suiviHote = new SuiviHoteReleve;
        hote->installEventFilter(suiviHote);
    }
    const int page = PageReleveCourante != kPageReleveAucune ? PageReleveCourante : PageReleveMemorisee;
    PageReleveCourante = kPageReleveAucune;
    AfficherPageReleve(page, arguments[size_t(std::clamp(page, 0, kNombrePagesReleve - 1))]);
    f->DisposerBoutons();
    f->AfficherEtatBoutons();
    DimensionnerPanelSaisieReleve();
}

void RetirerPanelSaisieReleve() {
    TFicheAffichageSaisieReleve* f = FicheAffichageSaisieReleve;
    if (!choixAncre || !f) return;
    QWidget* hote = f->PanelAffichageReleve->parentWidget();
    if (hote && suiviHote) hote->removeEventFilter(suiviHote);
    if (PageReleveCourante != kPageReleveAucune) PageReleveMemorisee = PageReleveCourante;
    MasquerPagesReleve();
    for (QWidget* p : {f->PanelAffichageReleve, f->PanelBoutonsReleve, f->PanelClasseGroupeAppreciationReleve}) {
        p->hide();
        p->setParent(f);
    }
    choixAncre = false;
    InscrireFicheOuverte(f, &FicheAffichageSaisieReleve);
}

void ActualiserPanelSaisieReleve(int32_t argument) {
    if (!choixAncre) return;
    const int p = PageReleveCourante;
    switch (p) {
        case kPageReleveMaquettes:
        case kPageReleveImpression:
            if (pagesAffichees[size_t(p)] && pages[size_t(p)].Actualiser) pages[size_t(p)].Actualiser(argument);
            break;
        case kPageReleveEleve:
            // the classes chosen may have changed: the pupils are listed again
            if (PanelElevesSelectionAffiche) ActualiserPanelElevesSelection(true);
            if (pagesAffichees[size_t(p)] && pages[size_t(p)].Actualiser) pages[size_t(p)].Actualiser(argument);
            break;
        case kPageReleveServicesClasses:
        case kPageReleveServicesGroupes:
            if (ListeServicesSelectionAncree()) ActualiserListeServicesSelection(true);
            break;
        default: break;
    }
}

void DimensionnerPanelSaisieReleve() {
    TFicheAffichageSaisieReleve* f = FicheAffichageSaisieReleve;
    if (!choixAncre || !f) return;
    const int p = PageReleveCourante;
    if (p > 0 && pagesAffichees[size_t(p)] && pages[size_t(p)].Redimensionner) pages[size_t(p)].Redimensionner();
    QWidget* hote = f->PanelAffichageReleve->parentWidget();
    const int l = hote ? hote->width() : 0, h = hote ? hote->height() : 0;
    f->PanelBoutonsReleve->move(l - f->PanelBoutonsReleve->width() - 2, 0);
    f->PanelClasseGroupeAppreciationReleve->move(50, 0);
    if (p == kPageReleveMaquettes || p == kPageReleveEleve) {
        f->PanelAffichageReleve->setGeometry(0, 0, l, h);
    } else {
        int largeur = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->LargeurPageDonnees : 0;
        if (largeur <= 0 || largeur > l) largeur = l;
        f->PanelAffichageReleve->setGeometry(l - largeur, 30, largeur, std::max(0, h - 30));
    }
    if (PanelElevesSelectionAffiche) DimensionnerPanelElevesSelection();
    if (ListeServicesSelectionAncree()) RedimensionnerListeServicesSelection();
    f->PanelBoutonsReleve->raise();
}

QWidget* PanelListesReleve() { return choixAncre ? listesReleve.data() : nullptr; }

void AfficherChoixClasseGroupeReleve() {
    TFicheAffichageSaisieReleve* f = FicheAffichageSaisieReleve;
    if (!f) return;
    const bool services = PageReleveCourante == kPageReleveServicesClasses || PageReleveCourante == kPageReleveServicesGroupes;
    f->PanelClasseGroupeAppreciationReleve->setVisible(services);
    if (services) f->PanelClasseGroupeAppreciationReleve->raise();
}

void MasquerChoixClasseGroupeReleve() {
    if (FicheAffichageSaisieReleve) FicheAffichageSaisieReleve->PanelClasseGroupeAppreciationReleve->hide();
}

void InitialiserPagesReleve() {
    PageReleveCourante = kPageReleveAucune;
    PageReleveMemorisee = kPageReleveEleve;
    choixAncre = false;
    InscrireEcranNotes(1, TPageDonnees{0, 0, [](QWidget* hote, int32_t) { AfficherPanelSaisieReleve(hote); },
                                       RetirerPanelSaisieReleve,
                                       [](int32_t a, int32_t, int32_t) { ActualiserPanelSaisieReleve(a); },
                                       DimensionnerPanelSaisieReleve});
}

void FinaliserPagesReleve() {
    if (choixAncre) RetirerPanelSaisieReleve();
    if (FicheAffichageSaisieReleve) {
        DesinscrireFicheOuverte(FicheAffichageSaisieReleve);
        delete FicheAffichageSaisieReleve;
        FicheAffichageSaisieReleve = nullptr;
    }
    delete suiviHote;
    suiviHote = nullptr;
    pages = {};
    pagesInscrites = {};
    pagesAffichees = {};
    arguments = {};
    PageReleveCourante = kPageReleveAucune;
    PageReleveMemorisee = kPageReleveEleve;
}

} // namespace tvl
