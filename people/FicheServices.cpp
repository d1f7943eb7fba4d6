#include "people/FicheServices.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/ParametresSession.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/LongSet.h"
#include "people/DonneeProfesseur.h"
#include "people/ListesRessources.h"
#include "people/TextesEcrans.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/notes/ListeServices.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"

namespace tvl {

bool ChoixProfesseursService = false;
bool ServicesDansVue1 = false;

namespace {

constexpr int kOngletServices = 2;
constexpr uint32_t kCouleurOnglet = 0x0099CCFF;
constexpr int kVueClassesFicheServices = 3, kVueGroupesFicheServices = 4;

// La liste des ressources que chaque sorte de l'onglet des services montre à sa gauche, et dont la
// sélection filtre les services.
int VueDuGenre(uint8_t genre) {
    switch (genre) {
    case kListeParMatieres: return kVueRessourceMatieres;
    case kListeParProfesseurs: return kVueRessourceProfesseurs;
    case kListeParClasses: return kVueClassesFicheServices;
    case kListeParGroupes: return kVueGroupesFicheServices;
    default: return kVueRessourceEleves;
    }
}
constexpr char kCleFiche[] = "FicheService";
// Colonnes fixes de la liste : matière, classe et groupe, professeur, facultatif, devoirs, volume.
constexpr int kColonnesFixes = 6;

QPointer<TFicheServices> ongletServices;
TFicheService* ficheService = nullptr;
// L'affichage des services qu'un autre écran héberge.
QPointer<TFicheAffichageService> affichageHeberge;

// Les trois premières colonnes dessinées par les routines de la liste des services.
class TDelegueServices : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.column() >= 3) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        if (option.state & QStyle::State_Selected) p->fillRect(option.rect, option.palette.highlight());
        const int32_t ligne = index.data(Qt::UserRole).toInt();
        p->save();
        p->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color() : option.palette.text().color());
        const QRect r = option.rect.adjusted(3, 0, -3, 0);
        if (index.column() == 0) DessinerMatiereService(*p, r, ligne);
        else if (index.column() == 1) DessinerClasseGroupeService(*p, r, ligne, ListeServices().Genre == kListeParGroupes);
        else DessinerProfesseurService(*p, r, ligne);
        p->restore();
    }
};

// Toutes les ressources d'une table (numéros d'enregistrement), pour les genres sans liste ici.
std::vector<uint32_t> ToutesLesRessources(TUniteTable& u) {
    std::vector<uint32_t> v;
    if (!u.Table()) return v;
    for (bool ok = StockageAllerAuPremier(u.Table(), 1); ok; ok = StockageAllerAuSuivant(u.Table(), 1))
        v.push_back(StockageNumeroRecordCourant(u.Table()));
    std::sort(v.begin(), v.end());
    return v;
}

// Les périodes du genre affiché, dans l'ordre de leur rang.
std::vector<uint32_t> PeriodesDuGenreAffiche() {
    std::vector<std::pair<uint8_t, uint32_t>> p;
    TUniteTable& u = UnitePeriodes();
    const uint8_t genre = AffichagePeriodes.GenreAffiche ? AffichagePeriodes.GenreAffiche : 1;
    if (!u.Table() || genre > 3) return {};
    for (bool ok = StockageAllerAuPremier(u.Table(), 1); ok; ok = StockageAllerAuSuivant(u.Table(), 1))
        if (PeriodeCourante().Genre == genre) p.emplace_back(PeriodeCourante().Rang, StockageNumeroRecordCourant(u.Table()));
    std::sort(p.begin(), p.end());
    std::vector<uint32_t> v;
    for (auto& [rang, numero] : p) v.push_back(numero);
    return v;
}

QString NomPeriode(uint32_t periode) {
    std::string nom;
    RecupererNomPeriode(periode, nom);
    return win::ToQString(nom);
}

} // namespace

// ---------------------------------------------------------------- coefficients

std::vector<uint32_t> PeriodesCoefficientsServices() {
    if (AffichagePeriodes.Selection.Genre == 0 && AffichagePeriodes.Selection.Periode == 0) return PeriodesDuGenreAffiche();
    return {};
}

int32_t ChercherCoefficientPeriodeService(int32_t ligne, uint32_t periode) {
    const TListeServices& l = ListeServices();
    if (ligne < 0 || ligne >= int32_t(l.Lignes.size())) return -1;
    TPositionSauvee position(UniteRelationsPeriodeService().Table());
    if (!ChercherRelationPeriodeService(periode, l.Lignes[size_t(ligne)].Service)) return -1;
    const int16_t c = RelationPeriodeServiceCourante().CoefficientService;
    return c < 0 ? -1 : c;
}

std::string TexteCoefficient(int32_t coefficient) {
    if (coefficient < 0) return {};
    char t[16];
    std::snprintf(t, sizeof t, "%d,%02d", coefficient / 256, (coefficient % 256) * 100 / 256);
    return t;
}

// ---------------------------------------------------------------- la liste des services

TFicheAffichageService::TFicheAffichageService(QWidget* parent) : QWidget(parent) {
    setObjectName("FicheAffichageService");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Grille = vcl::Child<QTableWidget>(this, "GrilleServices");
    Grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grille->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grille->verticalHeader()->hide();
    // la dernière colonne prend la place qui reste, jamais moins que son titre (voir Remplir)
    Grille->horizontalHeader()->setStretchLastSection(false);
    Grille->setItemDelegate(new TDelegueServices(Grille));
    Grille->installEventFilter(this);
    l->addWidget(Grille);
}

void TFicheAffichageService::Construire(uint8_t genre, const std::vector<uint32_t>& ressources) {
    const std::vector<uint32_t> garde = ServicesSelectionnes();
    ConstruireListeServices(genre, ressources, false, 0);
    TrierListeServices(ColonneTri1, ColonneTri2);
    // une colonne de coefficient par période quand la sélection partagée est l'année entière
    PeriodesCoefficients = PeriodesCoefficientsServices();
    Remplir();
    Grille->clearSelection();
    for (int r = 0; r < Grille->rowCount(); ++r) {
        const int32_t ligne = Grille->item(r, 0)->data(Qt::UserRole).toInt();
        if (std::find(garde.begin(), garde.end(), ListeServices().Lignes[size_t(ligne)].Service) != garde.end()) Grille->selectRow(r);
    }
}

void TFicheAffichageService::Remplir() {
    const TListeServices& liste = ListeServices();
    QStringList titres = {win::ToQString(TitreColonneMatiereService()),     win::ToQString(TitreColonneClasseGroupeService()),
                          win::ToQString(TitreColonneProfesseurService()),  win::ToQString(TitreColonneFacultatifService()),
                          win::ToQString(TitreColonneDevoirsService()),     win::ToQString(TitreColonneVolumeHoraireService())};
    for (uint32_t p : PeriodesCoefficients) titres << Texte("PplServicesCoefficient") + " " + NomPeriode(p);
    Grille->clear();
    Grille->setColumnCount(titres.size());
    Grille->setHorizontalHeaderLabels(titres);
    std::vector<int32_t> lignes;
    for (size_t i = 0; i < liste.Lignes.size(); ++i)
        if (liste.Lignes[i].Gardee) lignes.push_back(int32_t(i));
    Grille->setRowCount(int(lignes.size()));
    for (int r = 0; r < int(lignes.size()); ++r) {
        const int32_t ligne = lignes[size_t(r)];
        std::string texte;
        auto poser = [&](int colonne, const std::string& t) {
            auto* item = new QTableWidgetItem(win::ToQString(t));
            item->setData(Qt::UserRole, ligne);
            Grille->setItem(r, colonne, item);
        };
        LireMatiereLigneService(ligne, texte);
        poser(0, texte);
        ListeServicesDonnerClasseGroupe(liste.Genre == kListeParGroupes, ligne, texte);
        poser(1, texte);
        LireProfesseurLigneService(ligne, texte);
        poser(2, texte);
        poser(3, liste.Lignes[size_t(ligne)].Facultatif ? "X" : "");
        LireDevoirsLigneService(ligne, texte);
        poser(4, texte);
        LireVolumeHoraireService(ligne, texte);
        poser(5, texte);
        for (size_t c = 0; c < PeriodesCoefficients.size(); ++c)
            poser(kColonnesFixes + int(c), TexteCoefficient(ChercherCoefficientPeriodeService(ligne, PeriodesCoefficients[c])));
    }
    Grille->resizeColumnsToContents();
    for (int c = 0; c < 3; ++c) Grille->setColumnWidth(c, std::max(Grille->columnWidth(c), 140));
    largeurDerniere_ = Grille->columnCount() > 0 ? Grille->columnWidth(Grille->columnCount() - 1) : 0;
    RemplirLargeur();
}

void TFicheAffichageService::RemplirLargeur() {
    const int derniere = Grille->columnCount() - 1;
    if (derniere < 0) return;
    int occupee = 0;
    for (int c = 0; c < derniere; ++c) occupee += Grille->columnWidth(c);
    Grille->setColumnWidth(derniere, std::max(largeurDerniere_, Grille->viewport()->width() - occupee));
}

std::vector<uint32_t> TFicheAffichageService::ServicesSelectionnes() const {
    std::vector<int32_t> lignes;
    for (const QModelIndex& i : Grille->selectionModel()->selectedRows())
        lignes.push_back(Grille->item(i.row(), 0)->data(Qt::UserRole).toInt());
    return CalculerEtatSelectionServices(lignes).Services;
}

int TFicheAffichageService::LigneCourante() const {
    const int r = Grille->currentRow();
    if (r < 0 || !Grille->item(r, 0)) return -1;
    return Grille->item(r, 0)->data(Qt::UserRole).toInt();
}

bool TFicheAffichageService::SupprimerSelection() {
    if (ModeAcces == kAccesConsultation) return false;
    const std::vector<uint32_t> services = ServicesSelectionnes();
    if (services.empty()) return false;
    if (AfficherMessage(true, TraduireCle("TvlServiceConfirmerSuppressionSelection"), "", gmConfirmation, mbOui | mbNon) != vcl::mrYes)
        return false;
    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    for (uint32_t s : services) LongSetAjouter(s, ensemble);
    ServicesSupprimer(ensemble);
    const bool supprime = ensemble.Nombre < services.size();
    LongSetLiberer(ensemble);
    ReconstruireListeServicesEcran();
    Remplir();
    return supprime;
}

bool TFicheAffichageService::eventFilter(QObject* o, QEvent* e) {
    if (o == Grille && e->type() == QEvent::Resize) QMetaObject::invokeMethod(this, [this] { RemplirLargeur(); }, Qt::QueuedConnection);
    if (o == Grille && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        SupprimerSelection();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------- la fiche service

TFicheService::TFicheService() {
    setObjectName("FicheService");
    setWindowTitle(Texte("PplFicheServiceTitre"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    auto* haut = new QHBoxLayout;
    Titre = new QLabel(Texte("PplFicheServiceTitre"), this);
    QFont f = Titre->font();
    f.setBold(true);
    Titre->setFont(f);
    haut->addWidget(Titre, 1);
    BoutonParametres = vcl::Child<QPushButton>(this, "BoutonParametres").Text(Texte("PplFicheServiceParametres"));
    BoutonParametres->setCheckable(true);
    haut->addWidget(BoutonParametres);
    BoutonDetacher = vcl::Child<QPushButton>(this, "BoutonDetacher").Text(Texte("PplFicheServiceDetacher"));
    haut->addWidget(BoutonDetacher);
    l->addLayout(haut);

    auto* formulaire = new QFormLayout;
    auto valeur = [this](const char* nom) {
        auto* v = new QLabel(this);
        v->setObjectName(nom);
        return v;
    };
    ValeurMatiere = valeur("ValeurMatiere");
    ValeurClasseGroupe = valeur("ValeurClasseGroupe");
    ValeurProfesseur = valeur("ValeurProfesseur");
    ValeurVolume = valeur("ValeurVolume");
    ValeurFacultatif = valeur("ValeurFacultatif");
    formulaire->addRow(Texte("PplFicheServiceMatiere"), ValeurMatiere);
    formulaire->addRow(Texte("PplFicheServiceClasseGroupe"), ValeurClasseGroupe);
    formulaire->addRow(Texte("PplFicheServiceProfesseur"), ValeurProfesseur);
    formulaire->addRow(Texte("PplFicheServiceVolume"), ValeurVolume);
    formulaire->addRow(Texte("PplFicheServiceFacultatif"), ValeurFacultatif);
    formulaire_ = formulaire;
    haut_ = haut;
    corps_ = new QGridLayout;
    corps_->setContentsMargins(0, 0, 0, 0);
    corps_->addLayout(formulaire, 0, 0, Qt::AlignTop);
    l->addLayout(corps_);

    PanelParametres = vcl::Child<QWidget>(this, "PanelParametres");
    auto* lp = new QVBoxLayout(PanelParametres);
    lp->setContentsMargins(0, 0, 0, 0);
    CaseSousServices = vcl::Child<QCheckBox>(PanelParametres, "CaseSousServices")
            .Text(Texte("PplFicheServiceAfficherSousServices"));
    CaseAppreciations = vcl::Child<QCheckBox>(PanelParametres, "CaseAppreciations")
            .Text(Texte("PplFicheServiceSaisirAppreciations"));
    lp->addWidget(CaseSousServices);
    lp->addWidget(CaseAppreciations);
    corps_->addWidget(PanelParametres, 1, 0, Qt::AlignTop);
    l->addStretch(1);

    TRegistre r(kCleFiche);
    detachee_ = r.LireBooleen("ModeFicheDetache", false);
    parametresVisibles_ = r.LireBooleen("ParametresServiceVisibles", true);
    PanelParametres->setVisible(parametresVisibles_);
    BoutonParametres->setChecked(parametresVisibles_);
    BoutonDetacher->setText(Texte(detachee_ ? "PplFicheServiceAncrer" : "PplFicheServiceDetacher"));

    QObject::connect(BoutonParametres, &QPushButton::toggled, this, [this](bool v) { FixerParametresVisibles(v); });
    QObject::connect(BoutonDetacher, &QPushButton::clicked, this, [this] { FixerDetachee(!detachee_); });
    auto changerOption = [this](uint32_t decalage, bool valeur) {
        if (rafraichissement_ || service_ == 0 || ModeAcces == kAccesConsultation) return;
        TPositionSauvee position(UniteServices().Table());
        if (!StockageAllerAuRecord(UniteServices().Table(), service_)) return;
        Service s = ServiceCourant();
        reinterpret_cast<uint8_t*>(&s)[decalage] = valeur ? 1 : 0;
        s.Personnalise = 1;
        if (ServiceModifier(s)) NotesEcrans.RecalculerAffichageNotes();
    };
    QObject::connect(CaseSousServices, &QCheckBox::toggled, this,
                     [changerOption](bool v) { changerOption(offsetof(Service, AfficherSousServices), v); });
    QObject::connect(CaseAppreciations, &QCheckBox::toggled, this,
                     [changerOption](bool v) { changerOption(offsetof(Service, SaisieAppreciationSousServices), v); });
    Rafraichir(0);
}

bool TFicheService::CoteACote(int largeur) const {
    const QMargins m = layout()->contentsMargins();
    const int espace = std::max(0, corps_->horizontalSpacing()) + 20;
    return largeur - m.left() - m.right() >= formulaire_->sizeHint().width() + espace + PanelParametres->sizeHint().width();
}

void TFicheService::Ranger(bool coteACote) {
    if (coteACote == coteACote_) return;
    coteACote_ = coteACote;
    corps_->removeWidget(PanelParametres);
    if (coteACote) corps_->addWidget(PanelParametres, 0, 1, Qt::AlignTop);
    else corps_->addWidget(PanelParametres, 1, 0, Qt::AlignTop);
    corps_->setColumnStretch(1, coteACote ? 1 : 0);
}

int TFicheService::heightForWidth(int largeur) const {
    const QMargins m = layout()->contentsMargins();
    const int espace = std::max(0, layout()->spacing());
    const int champs = formulaire_->sizeHint().height();
    const int parametres = PanelParametres->isHidden() ? 0 : PanelParametres->sizeHint().height();
    const int corps = CoteACote(largeur) ? std::max(champs, parametres)
                                         : champs + (parametres > 0 ? std::max(0, corps_->verticalSpacing()) + parametres : 0);
    return m.top() + haut_->sizeHint().height() + espace + corps + m.bottom();
}

void TFicheService::resizeEvent(QResizeEvent* e) {
    Ranger(CoteACote(e->size().width()));
    QWidget::resizeEvent(e);
}

void TFicheService::Enregistrer() const {
    TRegistre r(kCleFiche);
    r.EcrireBooleen("ModeFicheDetache", detachee_);
    r.EcrireBooleen("ParametresServiceVisibles", parametresVisibles_);
    r.Enregistrer();
}

void TFicheService::FixerParametresVisibles(bool visibles) {
    parametresVisibles_ = visibles;
    PanelParametres->setVisible(visibles);
    if (BoutonParametres->isChecked() != visibles) BoutonParametres->setChecked(visibles);
    Enregistrer();
}

void TFicheService::FixerDetachee(bool detachee) {
    detachee_ = detachee;
    BoutonDetacher->setText(Texte(detachee ? "PplFicheServiceAncrer" : "PplFicheServiceDetacher"));
    Enregistrer();
    Placer();
}

void TFicheService::Ancrer(QWidget* hote) {
    hote_ = hote;
    Placer();
}

void TFicheService::Desancrer() {
    hote_ = nullptr;
    ChoixProfesseursService = false;
    hide();
    if (parentWidget()) setParent(nullptr);
}

void TFicheService::Placer() {
    // le panneau ancré dans un écran hôte : le choix des professeurs coche ceux du service
    ChoixProfesseursService = !detachee_ && hote_;
    if (detachee_ || !hote_) {
        if (parentWidget()) {
            setParent(nullptr);
        }
        setWindowFlags(Qt::Tool);
        // détachée, elle se montre pendant que l'onglet des services est ouvert
        if (detachee_ && hote_) {
            resize(320, 260);
            show();
        } else {
            hide();
        }
        return;
    }
    setParent(hote_);
    setWindowFlags(Qt::Widget);
    if (hote_->layout()) hote_->layout()->addWidget(this);
    show();
}

void TFicheService::closeEvent(QCloseEvent* e) {
    // fermer la fenêtre détachée la ramène dans son hôte
    if (detachee_) {
        e->ignore();
        FixerDetachee(false);
        return;
    }
    QWidget::closeEvent(e);
}

void TFicheService::Rafraichir(uint32_t service) {
    rafraichissement_ = true;
    service_ = 0;
    const QString vide;
    ValeurMatiere->setText(vide);
    ValeurClasseGroupe->setText(vide);
    ValeurProfesseur->setText(vide);
    ValeurVolume->setText(vide);
    ValeurFacultatif->setText(vide);
    Titre->setText(Texte("PplFicheServiceAucun"));
    const TListeServices& l = ListeServices();
    int32_t ligne = -1;
    for (size_t i = 0; i < l.Lignes.size(); ++i)
        if (l.Lignes[i].Service == service && service != 0) ligne = int32_t(i);
    const bool present = ligne >= 0 && UniteServices().Table() && StockageAllerAuRecord(UniteServices().Table(), service);
    if (present) {
        service_ = service;
        std::string texte;
        LireMatiereLigneService(ligne, texte);
        ValeurMatiere->setText(win::ToQString(texte));
        Titre->setText(Texte("PplFicheServiceTitre") + " : " + win::ToQString(texte));
        ListeServicesDonnerClasseGroupe(false, ligne, texte);
        ValeurClasseGroupe->setText(win::ToQString(texte));
        LireProfesseurLigneService(ligne, texte);
        ValeurProfesseur->setText(win::ToQString(texte));
        LireVolumeHoraireService(ligne, texte);
        ValeurVolume->setText(win::ToQString(texte));
        ValeurFacultatif->setText(l.Lignes[size_t(ligne)].Facultatif ? "X" : "");
        StockageAllerAuRecord(UniteServices().Table(), service);
        CaseSousServices->setChecked(ServiceCourant().AfficherSousServices != 0);
        CaseAppreciations->setChecked(ServiceCourant().SaisieAppreciationSousServices != 0);
    }
    const bool modifiable = present && ModeAcces != kAccesConsultation;
    CaseSousServices->setEnabled(modifiable);
    CaseAppreciations->setEnabled(modifiable);
    rafraichissement_ = false;
}

TFicheService* FicheService() { return ficheService; }

void CreerFicheService() {
    if (!ficheService) ficheService = new TFicheService;
}

void LibererFicheService() {
    delete ficheService;
    ficheService = nullptr;
}

// ---------------------------------------------------------------- l'onglet

TFicheServices::TFicheServices() {
    ongletServices = this;
    setObjectName("FicheServices");
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    auto* gauche = vcl::Child<QWidget>(this, "PanelGauche").Get();
    gauche->setFixedWidth(210);
    auto* lg = new QVBoxLayout(gauche);
    lg->setContentsMargins(0, 0, 0, 0);
    ComboGenre = vcl::Child<QComboBox>(gauche, "ComboGenre");
    for (const char* cle : {"PplServicesParMatieres", "PplServicesParProfesseurs", "PplServicesParClasses", "PplServicesParGroupes",
                            "PplServicesParEleves"})
        ComboGenre->addItem(Texte(cle));
    lg->addWidget(ComboGenre);
    HoteListe = vcl::Child<QWidget>(gauche, "HoteListe");
    auto* lh = new QVBoxLayout(HoteListe);
    lh->setContentsMargins(0, 0, 0, 0);
    lg->addWidget(HoteListe, 1);
    l->addWidget(gauche);

    auto* droite = new QSplitter(Qt::Vertical, this);
    droite->setObjectName("PanelDroit");
    AffichageService = new TFicheAffichageService(droite);
    HoteFicheService = vcl::Child<QWidget>(droite, "PanelService");
    auto* lf = new QVBoxLayout(HoteFicheService);
    lf->setContentsMargins(0, 0, 0, 0);
    droite->addWidget(AffichageService);
    droite->addWidget(HoteFicheService);
    droite->setStretchFactor(0, 3);
    droite->setStretchFactor(1, 1);
    l->addWidget(droite, 1);

    QObject::connect(ComboGenre, &QComboBox::currentIndexChanged, this, [this](int i) { ChoisirGenre(i); });
    QObject::connect(AffichageService->Grille, &QTableWidget::currentCellChanged, this, [this] { SuivreLigneCourante(); });
    ComboGenre->setCurrentIndex(kListeParClasses - 1);
    ChoisirGenre(ComboGenre->currentIndex());
}

TFicheServices::~TFicheServices() {
    if (conteneurClasse_) NotesEcrans.DesactiverSousVuesServiceClasse();
    // les listes survivent à l'onglet : elles ne doivent plus l'appeler
    for (TFicheListeRessources* f : {FicheListeClasses(), FicheListeGroupes()})
        if (f) f->SurChangementSelection = nullptr;
    // les fiches hébergées repartent avant l'hôte
    if (VueRessourceCourante != 0 && VueRessourceCourante == VueDuGenre(Genre())) DeselectionnerVueRessource();
    if (ficheService) ficheService->Desancrer();
}

uint8_t TFicheServices::Genre() const { return uint8_t(ComboGenre->currentIndex() + 1); }

void TFicheServices::ChoisirGenre(int) {
    const uint8_t g = Genre();
    // le conteneur des services de la classe suit le genre par classe
    if (g == kListeParClasses && !conteneurClasse_) {
        conteneurClasse_ = true;
        NotesEcrans.AfficherSousVuesServiceClasse(HoteFicheService);
    } else if (g != kListeParClasses && conteneurClasse_) {
        conteneurClasse_ = false;
        NotesEcrans.DesactiverSousVuesServiceClasse();
    }
    // la liste de la sorte à gauche : sa sélection filtre les services (un changement de sélection
    // rafraîchit l'onglet)
    const int vue = VueDuGenre(g);
    if (RegistreCoquille().VueRessourceEnregistree(vue)) {
        SelectionnerVueRessource(vue, HoteListe, 0);
        if (TFicheListeRessources* f = g == kListeParClasses ? FicheListeClasses() : g == kListeParGroupes ? FicheListeGroupes() : nullptr)
            f->SurChangementSelection = [this] { Actualiser(); };
    } else {
        DeselectionnerVueRessource();
    }
    Actualiser();
}

void TFicheServices::Actualiser() {
    std::vector<uint32_t> ressources;
    const int vue = VueDuGenre(Genre());
    switch (Genre()) {
    case kListeParClasses: ressources = ClassesSelectionnees(); break;
    case kListeParGroupes: ressources = GroupesSelectionnes(); break;
    default:
        if (VueRessourceCourante == vue) {
            const LongSet& choisis = SelectionRessources[vue].Ensemble();
            for (uint32_t i = 1; i <= choisis.Nombre; ++i) ressources.push_back(choisis[i]);
        } else {
            // pas de liste où choisir (un programme sans cette liste) : tous
            ressources = ToutesLesRessources(Genre() == kListeParMatieres      ? UniteMatieres()
                                             : Genre() == kListeParProfesseurs ? UniteProfesseurs()
                                                                               : UniteEleves());
        }
        break;
    }
    AffichageService->Construire(Genre(), ressources);
    SuivreLigneCourante();
}

void TFicheServices::SuivreLigneCourante() {
    if (!ficheService) return;
    const int ligne = AffichageService->LigneCourante();
    ficheService->Rafraichir(ligne >= 0 ? ListeServices().Lignes[size_t(ligne)].Service : 0);
}

TFicheServices* FicheServices() { return ongletServices; }

// ---------------------------------------------------------------- l'affichage hébergé

void DisposerAffichageServices(QWidget* hote, int32_t argument) {
    if (!affichageHeberge) affichageHeberge = new TFicheAffichageService;
    affichageHeberge->setParent(hote);
    if (hote && hote->layout()) hote->layout()->addWidget(affichageHeberge);
    affichageHeberge->show();
    RafraichirAffichageServices(argument);
}

void RetirerAffichageServices() {
    delete affichageHeberge.data();
    affichageHeberge = nullptr;
}

void RafraichirAffichageServices(int32_t argument) {
    if (!affichageHeberge) return;
    // l'argument est l'élève montré par l'écran hôte
    std::vector<uint32_t> eleves;
    if (argument > 0) eleves.push_back(uint32_t(argument));
    affichageHeberge->Construire(kListeParEleves, eleves);
}

void RedimensionnerAffichageServices() {
    if (affichageHeberge && affichageHeberge->parentWidget() && !affichageHeberge->parentWidget()->layout())
        affichageHeberge->setGeometry(affichageHeberge->parentWidget()->rect());
}

void ActualiserAffichageServices() {
    if (affichageHeberge && affichageHeberge->isVisible()) affichageHeberge->Construire(ListeServices().Genre, ListeServices().Ressources);
}

// ---------------------------------------------------------------- les services des classes

namespace {
QPointer<TFicheAffichageService> servicesClasse;
QPointer<TFicheAffichageService> servicesProfesseur;
uint32_t professeurMontre = 0;

TFicheAffichageService* Ancrer(QPointer<TFicheAffichageService>& f, QWidget* hote) {
    if (!f) f = new TFicheAffichageService;
    f->setParent(hote);
    if (hote && hote->layout()) hote->layout()->addWidget(f);
    f->show();
    return f;
}

void Redimensionner(TFicheAffichageService* f) {
    if (f && f->parentWidget() && !f->parentWidget()->layout()) f->setGeometry(f->parentWidget()->rect());
}
} // namespace

void OuvrirListeServicesClasse(QWidget* hote, int32_t) {
    Ancrer(servicesClasse, hote);
    RafraichirListeServicesClasse();
}

void FermerListeServicesClasse() {
    delete servicesClasse.data();
    servicesClasse = nullptr;
}

void RafraichirListeServicesClasse() {
    if (servicesClasse) servicesClasse->Construire(kListeParClasses, ClassesSelectionnees());
}

void RedimensionnerListeServicesClasse() { Redimensionner(servicesClasse); }

TFicheAffichageService* ListeServicesClasse() { return servicesClasse; }

void OuvrirServicesProfesseur(QWidget* hote, int32_t professeur) {
    Ancrer(servicesProfesseur, hote);
    RafraichirServicesProfesseur(professeur);
}

void FermerServicesProfesseur() {
    delete servicesProfesseur.data();
    servicesProfesseur = nullptr;
    professeurMontre = 0;
}

void RafraichirServicesProfesseur(int32_t professeur) {
    if (!servicesProfesseur) return;
    if (professeur > 0) professeurMontre = uint32_t(professeur);
    std::vector<uint32_t> professeurs;
    if (professeurMontre != 0) professeurs.push_back(professeurMontre);
    servicesProfesseur->Construire(kListeParProfesseurs, professeurs);
}

void DisposerServicesProfesseur() { Redimensionner(servicesProfesseur); }

TFicheAffichageService* ServicesDuProfesseur() { return servicesProfesseur; }

void TriServicesMontres(uint8_t genre, std::string& colonne1, std::string& colonne2) {
    TFicheAffichageService* affichage = nullptr;
    if (FicheServices() && FicheServices()->isVisible()) affichage = FicheServices()->AffichageService;
    else if (genre == kListeParClasses) affichage = ListeServicesClasse();
    else if (genre == kListeParProfesseurs) affichage = ServicesDuProfesseur();
    colonne1 = affichage ? affichage->ColonneTri1 : "";
    colonne2 = affichage ? affichage->ColonneTri2 : "";
}

// ---------------------------------------------------------------- l'état de l'onglet pour les autres écrans

std::vector<uint32_t> ServicesSelectionnes() {
    return ongletServices ? ongletServices->AffichageService->ServicesSelectionnes() : std::vector<uint32_t>{};
}

int32_t LigneCouranteServices() { return ongletServices ? ongletServices->AffichageService->LigneCourante() : -1; }

bool PanelServiceAncre() { return ficheService && ficheService->Ancree(); }

// ---------------------------------------------------------------- inscription

void InscrireFicheServices() {
    TRegistreCoquille& r = RegistreCoquille();
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t) {
        if (!hote) return;
        auto* f = new TFicheServices;
        f->setParent(hote);
        if (!hote->layout()) {
            auto* l = new QVBoxLayout(hote);
            l->setContentsMargins(0, 0, 0, 0);
        }
        hote->layout()->addWidget(f);
        f->show();
        // la fiche est créée au démarrage ; une fenêtre montée sans ce démarrage la crée ici
        CreerFicheService();
        ficheService->Ancrer(f->HoteFicheService);
        f->SuivreLigneCourante();
    };
    v.Desactiver = [] {
        if (ongletServices) {
            ongletServices->hide();
            delete ongletServices.data();
        }
    };
    v.Actualiser = [](int32_t) {
        if (ongletServices) ongletServices->Actualiser();
    };
    v.Autorisee = [] { return AdministrationEcrans.AutoriseAccesService(); };
    r.AjouterVueOnglet(kOngletServices, kCouleurOnglet, v);
    r.AjouterCreationDemarrage(CreerFicheService);
    // la page « S » de l'écran des données des professeurs : les services du professeur choisi dans
    // la liste (sans elle, la page restait vide)
    TVueCoquille page;
    page.Activer = [](QWidget* h, int32_t) {
        OuvrirServicesProfesseur(h, int32_t(SelectionRessources[kVueRessourceProfesseurs].Premier()));
    };
    page.Desactiver = FermerServicesProfesseur;
    page.Actualiser = [](int32_t) {
        RafraichirServicesProfesseur(int32_t(SelectionRessources[kVueRessourceProfesseurs].Premier()));
    };
    page.Redimensionner = DisposerServicesProfesseur;
    InscrirePageDonneeProfesseur(kPageServicesProfesseurs, std::move(page));
}

void FinaliserFicheServices() {
    RetirerAffichageServices();
    FermerListeServicesClasse();
    FermerServicesProfesseur();
    ChoixProfesseursService = false;
    ServicesDansVue1 = false;
    delete ongletServices.data();
    LibererFicheService();
    NotesEcrans = {};
}

} // namespace tvl
