#include "admin/settings/Etablissement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <cmath>

#include "admin/AccesDroits.h"
#include "admin/parameters/Parametres.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/EnteteBase.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "print/device/CanvasDestination.h"
#include "print/device/EnTeteEtablissement.h"
#include "recordstore/ConsultationReseau.h"
#include "tables/UniteTable.h"

namespace tvl {

TFicheParametreEtablissement* FicheParametreEtablissement = nullptr;

namespace {

using E = TEnTeteEtablissement;

// La page montrée à la prochaine ouverture : 0 l'identité, 1 l'en-tête.
int PageMemorisee = 0;

QString Q_Etablissement(const std::string& s) { return vcl::AnsiToQString(s); }

std::string Ligne1Adresse() { return AdresseEtablissement().substr(0, kLongueurLigneAdresse); }
std::string Ligne2Adresse() {
    const std::string a = AdresseEtablissement();
    return a.size() > kLongueurLigneAdresse ? a.substr(kLongueurLigneAdresse) : std::string();
}
std::string CompleterLigne1(const std::string& l) {
    std::string s = l.substr(0, kLongueurLigneAdresse);
    s.resize(kLongueurLigneAdresse, ' ');
    return s;
}
std::string SansBlancsFinaux(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

bool EnchainementDemande(TypeToucheDeValidation t) { return t == tvRetour || t == tvTabulationAvant; }

} // namespace

int LongueurSaisieIdentite(int champ) {
    switch (champ) {
    case ciNomInfos: return 255;
    case ciAdresse1: return int(kLongueurLigneAdresse);
    case ciAdresse2: return 255 - int(kLongueurLigneAdresse);
    case ciCodePostal: return 10;
    case ciVille:
    case ciAcademie: return 30;
    case ciDepartement: return 40;
    default: return 20;
    }
}

std::string TexteChampIdentite(int champ) {
    switch (champ) {
    case ciNomInfos: return NomInfosEtablissement();
    case ciAdresse1: return Ligne1Adresse();
    case ciAdresse2: return Ligne2Adresse();
    case ciCodePostal: return CPEtablissement();
    case ciVille: return VilleEtablissement();
    case ciAcademie: return AcademieEtablissement();
    case ciDepartement: return DepartementEtablissement();
    case ciTelSecretariat: return TelSecretariat();
    case ciTelScolarite: return TelScolarite();
    case ciFax: return FaxEtablissement();
    default: return {};
    }
}

bool EnregistrerChampIdentite(int champ, const std::string& texte) {
    using namespace parametres;
    switch (champ) {
    case ciNomInfos: return ModifierNomInfosEtablissement(texte);
    case ciAdresse1:
    case ciAdresse2: {
        // l'autre ligne est celle de la base une fois les changements des autres postes entrés
        TCrochetTable crochet;
        const std::string adresse = champ == ciAdresse1 ? CompleterLigne1(texte) + Ligne2Adresse()
                                                        : CompleterLigne1(Ligne1Adresse()) + texte;
        return ModifierAdresseEtablissement(adresse);
    }
    case ciCodePostal: return ModifierCPEtablissement(texte);
    case ciVille: return ModifierVilleEtablissement(texte);
    case ciAcademie: return ModifierAcademieEtablissement(texte);
    case ciDepartement: return ModifierDepartementEtablissement(texte);
    case ciTelSecretariat: return ModifierTelSecretariat(texte);
    case ciTelScolarite: return ModifierTelScolarite(texte);
    case ciFax: return ModifierFaxEtablissement(texte);
    default: return false;
    }
}

void InitialiserEnTeteEtablissement() {
    E e;
    e.FixerAfficherLogo(true);
    e.FixerAfficherTexte(true);
    e.FixerGarderProportions(true);
    e.FixerTexteADroite(true);
    e.FixerAfficherCadre(true);
    e.FixerLigne(0, TraduireCle("EcnParametreEtablissmentTexte1"));
    e.FixerLigne(1, TraduireCle("EcnParametreEtablissmentTexte2"));
    e.FixerLigne(2, TraduireCle("EcnParametreEtablissmentTexte3"));
    e.FixerLigne(4, TraduireCle("EcnParametreEtablissmentTexte5"));
    const int16_t tailles[] = {7, 7, 6, 6, 6};
    const int16_t styles[] = {2, 2, 0, 1, 0};
    for (int i = 0; i < E::kNombreLignes; ++i) {
        e.FixerIndicateurLigne(i, 1);
        e.FixerTaille(i, int16_t(tailles[i] + (GrandesPolices ? 2 : 0)));
        e.FixerStyle(i, styles[i]);
    }
    e.FixerLargeurLogo(133);
    e.FixerHauteurLogo(E::kHauteurCadre);
    ParametresBaseCourante().ParametresEtablissement = e.Octets;
}

// ---- La fiche -------------------------------------------------------------------------------------

TVyxPanel* TFicheParametreEtablissement::Champ(QWidget* parent, const char* nom, int x, int y, int w) {
    auto* p = new TVyxPanel(parent);
    p->setObjectName(nom);
    p->SetBevelOuter(TBevelCut::bvLowered);
    p->SetColor(vcl::clWhite);
    p->SetAlignment(vcl::TAlignment::taLeftJustify);
    p->SetBounds(x, y, w, 21);
    p->SansRaccourci = true;
    p->installEventFilter(this);
    return p;
}

namespace {

QLabel* Libelle_Etablissement(QWidget* parent, const std::string& texte, int x, int y, int w) {
    auto* l = new QLabel(Q_Etablissement(texte), parent);
    l->setGeometry(x, y, w, 18);
    return l;
}

} // namespace

TFicheParametreEtablissement::TFicheParametreEtablissement(QWidget* owner) : vcl::TForm(owner) {
    using vcl::Child;
    setObjectName("FicheParametreEtablissement");
    chargement_ = true;
    resize(746, 448);
    PanelParametresEtablissement = Child<TVyxPanel>(this, "PanelParametresEtablissement")
                                       .With([](TVyxPanel* p) { p->SetBevelOuter(TBevelCut::bvNone); }).Bounds(0, 0, 746, 448);
    OngletParametreEtablissement = Child<TBarreOngletsVeto>(PanelParametresEtablissement, "OngletParametreEtablissement").Bounds(4, 2, 738, 26);
    OngletParametreEtablissement->addTab(Q_Etablissement(TraduireCle("EcnParametreEtablissementIdentite")));
    OngletParametreEtablissement->addTab(Q_Etablissement(TraduireCle("EcnParametreEtablissementEnTete")));
    PagesEtablissement = Child<QStackedWidget>(PanelParametresEtablissement, "PagesEtablissement").Bounds(4, 28, 738, 416);
    TabFicheBrevet = Child<QWidget>(nullptr, "TabFicheBrevet");
    TabEnTete = Child<QWidget>(nullptr, "TabEnTete");
    PagesEtablissement->addWidget(TabFicheBrevet);
    PagesEtablissement->addWidget(TabEnTete);

    // --- l'identité
    PanelIdentite = Child<QWidget>(TabFicheBrevet, "PanelIdentite").Bounds(0, 0, 738, 416);
    struct Ligne {
        std::string libelle;
        const char* nom;
        int champ;  // 0 : un des trois panneaux
        int largeur;
    };
    const Ligne lignes[] = {
        {TraduireCle("EcnParametreEtablissementIdentiteCourte"), "PanelNomEtablissement", 0, 500},
        {TraduireCle("EcnParametreEtablissementIdentiteLongue"), "EditNomEtab", ciNomInfos, 500},
        {TraduireCle("EcnParametreEtablissementNumero"), "PanelNumeroEtablissement", 0, 100},
        {TraduireCle("EcnParametreEtablissementAdresse"), "EditAdresse1", ciAdresse1, 320},
        {"", "EditAdresse2", ciAdresse2, 500},
        {TraduireCle("EcnParametreEtablissementCodePostal"), "EditCodePostal", ciCodePostal, 100},
        {TraduireCle("EcnParametreEtablissementVille"), "EditVille", ciVille, 260},
        {TraduireCle("EcnParametreEtablissementAcademie"), "EditAcademie", ciAcademie, 260},
        {TraduireCle("EcnParametreEtablissementDepartement"), "EditDepartement", ciDepartement, 320},
        {TraduireCle("EcnParametreEtablissementTelSecretariat"), "EditTelSecretariat", ciTelSecretariat, 170},
        {TraduireCle("EcnParametreEtablissementTelScolarite"), "EditTelScolarite", ciTelScolarite, 170},
        {TraduireCle("EcnParametreEtablissementFax"), "EditFax", ciFax, 170},
        {TraduireCle("EcnParametreEtablissementSiteInternet"), "PanelSiteInternet", 0, 500},
    };
    int y = 14;
    for (const Ligne& l : lignes) {
        if (!l.libelle.empty()) Libelle_Etablissement(PanelIdentite, l.libelle, 16, y + 2, 190);
        TVyxPanel* p = Champ(PanelIdentite, l.nom, 210, y, l.largeur);
        if (l.champ) {
            p->setProperty("Tag", l.champ);
            ChampsIdentite[size_t(l.champ)] = p;
        }
        y += 29;
    }
    PanelNomEtablissement = PanelIdentite->findChild<TVyxPanel*>("PanelNomEtablissement");
    PanelNumeroEtablissement = PanelIdentite->findChild<TVyxPanel*>("PanelNumeroEtablissement");
    PanelSiteInternet = PanelIdentite->findChild<TVyxPanel*>("PanelSiteInternet");
    CheckServiceSMS = Child<QCheckBox>(PanelIdentite, "CheckServiceSMS").Caption(TraduireCle("EcnParametreEtablissementServiceSMS"))
                          .Bounds(PanelNumeroEtablissement->x() + PanelNumeroEtablissement->width() + 16, PanelNumeroEtablissement->y(), 300, 20);

    // --- l'en-tête
    GroupBox2 = Child<QWidget>(TabEnTete, "GroupBox2").Bounds(0, 0, 738, 416);
    auto* titre = Libelle_Etablissement(GroupBox2, TraduireCle("EcnParametreEtablissementTitre"), 10, 4, 400);
    titre->setStyleSheet("font-weight: bold");
    CheckAfficherLogo = Child<QCheckBox>(GroupBox2, "CheckAfficherLogo").Caption(TraduireCle("EcnParametreAfficherLogo")).Bounds(10, 28, 180, 20);
    ButtonModifier = Child<QPushButton>(GroupBox2, "ButtonModifier").Caption(TraduireCle("EcnParametreEtablissementModifierLogo")).Bounds(196, 26, 100, 24);
    ButtonSupprimer = Child<QPushButton>(GroupBox2, "ButtonSupprimer").Caption(TraduireCle("EcnParametreEtablissementSupprimerLogo")).Bounds(302, 26, 100, 24);
    Libelle_Etablissement(GroupBox2, TraduireCle("EcnParametreRedimensionnerImage"), 10, 56, 300);
    CheckGarderProportions = Child<QCheckBox>(GroupBox2, "CheckGarderProportions").Caption(TraduireCle("EcnParametreGarderProportions")).Bounds(10, 78, 300, 20);
    Libelle_Etablissement(GroupBox2, TraduireCle("EcnParametreTailleHorizontale"), 10, 104, 140);
    ScrollW = vcl::Named(new QScrollBar(Qt::Horizontal, GroupBox2), "ScrollW").Bounds(150, 104, 250, 17);
    Libelle_Etablissement(GroupBox2, TraduireCle("EcnParametreTailleVerticale"), 10, 128, 140);
    ScrollH = vcl::Named(new QScrollBar(Qt::Horizontal, GroupBox2), "ScrollH").Bounds(150, 128, 250, 17);

    Cadre = Child<QFrame>(GroupBox2, "Cadre").Bounds(440, 26, 256, 88);
    CadreCanvas = Child<TImageApercu>(Cadre, "CadreCanvas").Bounds(2, 2, E::kLargeurCadre, E::kHauteurCadre);
    CadreCanvas->setCursor(Qt::PointingHandCursor);
    CadreCanvas->installEventFilter(this);

    CheckAfficherTexte = Child<QCheckBox>(GroupBox2, "CheckAfficherTexte").Caption(TraduireCle("EcnParametreAfficherTexte")).Bounds(10, 156, 180, 20);
    RadioTexteADroite = Child<QRadioButton>(GroupBox2, "RadioTexteADroite").Caption(TraduireCle("EcnParametreAfficherTexteDroite")).Bounds(196, 156, 180, 20);
    RadioTexteDessous = Child<QRadioButton>(GroupBox2, "RadioTexteDessous").Caption(TraduireCle("EcnParametreAfficherTexteDessous")).Bounds(380, 156, 180, 20);
    CheckAfficherCadre = Child<QCheckBox>(GroupBox2, "CheckAfficherCadre").Caption(TraduireCle("EcnParametreAfficherCadre")).Bounds(566, 156, 170, 20);

    Libelle_Etablissement(GroupBox2, TraduireCle("EcnParametreTexte"), 86, 184, 200);
    Libelle_Etablissement(GroupBox2, TraduireCle("EcnParametrePolice"), 424, 184, 160);
    Libelle_Etablissement(GroupBox2, TraduireCle("EcnParametreTaille"), 590, 184, 60);
    Police1 = Child<QComboBox>(GroupBox2, "Police1");
    Police2 = Child<QComboBox>(GroupBox2, "Police2");
    const QStringList polices = QFontDatabase::families();
    for (QComboBox* c : {Police1, Police2}) c->addItems(polices);
    for (int i = 0; i < E::kNombreLignes; ++i) {
        const int yl = 204 + 28 * i;
        const std::string n = std::to_string(i + 1);
        Libelle_Etablissement(GroupBox2, TraduireCle("EcnParametreLigne") + " " + n + " :", 10, yl + 2, 74);
        Lignes[size_t(i)] = Child<QLineEdit>(GroupBox2, "Ligne" + n).With([](QLineEdit* e) { e->setMaxLength(E::kCapaciteLigne); }).Bounds(86, yl, 332, 22);
        if (i == 0) Police1->setGeometry(424, yl, 160, 22);
        else if (i == 1) Police2->setGeometry(424, yl, 160, 22);
        else Polices[size_t(i)] = Child<QLabel>(GroupBox2, "Font" + n).Bounds(424, yl + 2, 160, 18);
        Tailles[size_t(i)] = Child<QComboBox>(GroupBox2, "Taille" + n).With([](QComboBox* c) {
            for (int t = 6; t <= 14; ++t) c->addItem(QString::number(t));
        }).Bounds(590, yl, 50, 22);
        Styles[size_t(i)] = Child<QComboBox>(GroupBox2, "Style" + n).With([](QComboBox* c) {
            for (const std::string& style : {TraduireCle("EcnParametreNormal"), TraduireCle("EcnParametreItalique"),
                                             TraduireCle("EcnParametreGras"), TraduireCle("EcnParametreGrasItalique")})
                c->addItem(Q_Etablissement(style));
        }).Bounds(646, yl, 88, 22);
    }
    vcl::Children<QToolButton>(GroupBox2, {"Fer_Gauche", "Fer_Centrer", "Fer_Droit"}, vcl::Row(86, 348, 30, 24, 32), [this](vcl::TChild<QToolButton>& b, int i) {
        QToolButton** cibles[] = {&Fer_Gauche, &Fer_Centrer, &Fer_Droit};
        const char* textes[] = {"|<", "><", ">|"};
        *cibles[i] = b.Text(textes[i]).With([](QToolButton* t) { t->setCheckable(true); });
    });

    // Les droits : sans eux, l'identité reste lisible.
    const bool permis = droits::EstAdministrateurEnModification();
    for (QWidget* w : PanelIdentite->findChildren<TVyxPanel*>()) w->setEnabled(permis);
    CheckServiceSMS->setEnabled(permis);
    if (!permis) PanelIdentite->setCursor(Qt::ForbiddenCursor);
    GroupBox2->setEnabled(permis);
    if (!permis) GroupBox2->setCursor(Qt::ForbiddenCursor);

    // Les événements.
    auto texte = [this] { AffichageTexte(); };
    for (QCheckBox* c : {CheckAfficherLogo, CheckAfficherTexte, CheckAfficherCadre})
        QObject::connect(c, &QCheckBox::toggled, this, texte);
    QObject::connect(RadioTexteADroite, &QRadioButton::toggled, this, texte);
    QObject::connect(CheckGarderProportions, &QCheckBox::toggled, this, [this] { DeterminerLesMaximas(); });
    QObject::connect(CheckServiceSMS, &QCheckBox::toggled, this, [this](bool on) {
        if (chargement_) return;
        parametres::ModifierActiviteSMS(on);
        // refusé (consultation) : la case revient à ce que la base garde
        MontrerIdentite();
    });
    for (int i = 0; i < E::kNombreLignes; ++i) {
        QObject::connect(Lignes[size_t(i)], &QLineEdit::textEdited, this, texte);
        QObject::connect(Tailles[size_t(i)], &QComboBox::currentIndexChanged, this, texte);
        QObject::connect(Styles[size_t(i)], &QComboBox::currentIndexChanged, this, texte);
    }
    QObject::connect(Police1, &QComboBox::currentIndexChanged, this, texte);
    QObject::connect(Police2, &QComboBox::currentIndexChanged, this, texte);
    QObject::connect(ScrollW, &QScrollBar::valueChanged, this, [this] { ScrollWChange(); });
    QObject::connect(ScrollH, &QScrollBar::valueChanged, this, [this] { ScrollHChange(); });
    QObject::connect(Fer_Gauche, &QToolButton::clicked, this, [this] { Aligner(0); });
    QObject::connect(Fer_Centrer, &QToolButton::clicked, this, [this] { Aligner(1); });
    QObject::connect(Fer_Droit, &QToolButton::clicked, this, [this] { Aligner(2); });
    QObject::connect(ButtonModifier, &QPushButton::clicked, this, [this] { ButtonModifierClick(); });
    QObject::connect(ButtonSupprimer, &QPushButton::clicked, this, [this] { ButtonSupprimerClick(); });
    OngletParametreEtablissement->SurChangement = [](int) {
        if (TerminerChampSaisieActif(false)) return false;
        return !(FicheSelection && FicheSelection->isVisible());
    };
    QObject::connect(OngletParametreEtablissement, &QTabBar::currentChanged, this, [this](int page) {
        PageMemorisee = page;
        PagesEtablissement->setCurrentIndex(page);
    });
    OpenPictureDialog1 = [this](const std::string& initial) {
        return vcl::QStringToAnsi(QFileDialog::getOpenFileName(this, QString(), Q_Etablissement(initial), "Bitmaps (*.bmp)"));
    };
    OnShow = [this](vcl::TObject*) { SelectionnerPage(PageMemorisee); };

    // L'aperçu est la cible de la destination du dessin tant que la fiche existe.
    TVyxCanvasDestination& d = DestinationDessin();
    d.SetSurImprimante(false);
    d.DefinirBoiteDefilement(nullptr);
    d.DefinirImage(CadreCanvas);

    MontrerEnTete();
    MontrerIdentite();
    chargement_ = false;
}

TFicheParametreEtablissement::~TFicheParametreEtablissement() {
    if (DestinationDessin().Image() == CadreCanvas) DestinationDessin().DefinirImage(nullptr);
}

void TFicheParametreEtablissement::SelectionnerPage(int page) {
    page = page == 1 ? 1 : 0;
    const QSignalBlocker silence(OngletParametreEtablissement);
    OngletParametreEtablissement->setCurrentIndex(page);
    PagesEtablissement->setCurrentIndex(page);
}

int TFicheParametreEtablissement::PageCourante() const { return PagesEtablissement->currentIndex(); }

void TFicheParametreEtablissement::MontrerIdentite() {
    PanelNomEtablissement->SetCaption(NomEtablissement());
    PanelNumeroEtablissement->SetCaption(NumeroEtablissement());
    PanelSiteInternet->SetCaption(AdresseHttpEtablissement());
    {
        const QSignalBlocker silence(CheckServiceSMS);
        CheckServiceSMS->setChecked(ActiviteSMS());
    }
    for (int c = ciNomInfos; c <= ciFax; ++c) ChampsIdentite[size_t(c)]->SetCaption(TexteChampIdentite(c));
}

bool TFicheParametreEtablissement::eventFilter(QObject* o, QEvent* e) {
    if (o == CadreCanvas) {
        if (e->type() == QEvent::MouseButtonDblClick && GroupBox2->isEnabled()) {
            ButtonModifierClick();
            return true;
        }
        return vcl::TForm::eventFilter(o, e);
    }
    if (e->type() != QEvent::MouseButtonRelease) return vcl::TForm::eventFilter(o, e);
    auto* panneau = dynamic_cast<TVyxPanel*>(o);
    auto* me = static_cast<QMouseEvent*>(e);
    if (!panneau || me->button() != Qt::LeftButton || !panneau->isEnabled()) return vcl::TForm::eventFilter(o, e);
    // un clic qui ne fait que clore une saisie en cours n'ouvre rien
    if (TerminerChampSaisieActif(false)) return true;
    SaisirPanneau(panneau);
    return true;
}

void TFicheParametreEtablissement::SaisirPanneau(TVyxPanel* panneau) {
    const int champ = panneau->property("Tag").toInt();
    if (champ >= ciNomInfos && champ <= ciFax) {
        SaisirChampIdentite(champ);
        return;
    }
    int longueur = 255;
    std::string t;
    std::function<bool(const std::string&)> ecrire;
    if (panneau == PanelNomEtablissement) {
        t = NomEtablissement();
        ecrire = parametres::ModifierNomEtablissement;
    } else if (panneau == PanelNumeroEtablissement) {
        longueur = 8;
        t = NumeroEtablissement();
        ecrire = parametres::ModifierNumeroEtablissement;
    } else if (panneau == PanelSiteInternet) {
        longueur = 200;
        t = AdresseHttpEtablissement();
        ecrire = parametres::ModifierAdresseHttpEtablissement;
    } else {
        return;
    }
    TypeToucheDeValidation touche = tvAucune;
    if (!SaisirDansRectangle(panneau, TTypeDonnee::tdChaine, vcl::Rect(0, 0, panneau->Width(), panneau->Height()), longueur,
                             true, false, false, TesterToucheEntreeOuTabulation, touche, t))
        return;
    ecrire(t);
    MontrerIdentite();
}

void TFicheParametreEtablissement::SaisirChampIdentite(int champ) {
    if (champ < ciNomInfos || champ > ciFax) return;
    TVyxPanel* p = ChampsIdentite[size_t(champ)];
    if (!p->isEnabled()) return;
    std::string t = TexteChampIdentite(champ);
    if (champ == ciAdresse1) t = SansBlancsFinaux(t);
    TypeToucheDeValidation touche = tvAucune;
    if (!SaisirDansRectangle(p, TTypeDonnee::tdChaine, vcl::Rect(0, 0, p->Width(), p->Height()), LongueurSaisieIdentite(champ),
                             true, false, false, TesterToucheEntreeOuTabulation, touche, t))
        return;
    const bool enregistre = EnregistrerChampIdentite(champ, t);
    if (enregistre) MontrerIdentite();
    // refusé en consultation : le champ garde la valeur de la base et la saisie ne passe pas au suivant
    if (!enregistre && ReseauEnConsultation()) {
        MontrerIdentite();
        return;
    }
    if (!EnchainementDemande(touche) || champ == ciFax) return;
    QPointer<TFicheParametreEtablissement> moi(this);
    const int suivant = champ + 1;
    QMetaObject::invokeMethod(
        this,
        [moi, suivant] {
            if (moi) moi->SaisirChampIdentite(suivant);
        },
        Qt::QueuedConnection);
}

// ---- L'en-tête ------------------------------------------------------------------------------------

namespace {

// La police de ce nom parmi celles de la liste (sans égard à la casse), ou sa jumelle installée,
// sinon la première.
void ChoisirPolice(QComboBox* c, const std::string& nom) {
    int i = c->findText(Q_Etablissement(nom), Qt::MatchFixedString);
    if (i < 0 && !nom.empty()) i = c->findText(vcl::MapFontName(nom), Qt::MatchFixedString);
    c->setCurrentIndex(i >= 0 ? i : (c->count() > 0 ? 0 : -1));
}

} // namespace

void TFicheParametreEtablissement::CalculerRapports() {
    const int w = std::max(1, Image1.Width()), h = std::max(1, Image1.Height());
    rapportLH_ = double(w) / h;
    rapportHL_ = double(h) / w;
}

void TFicheParametreEtablissement::FixerBornes() {
    const bool garde = garde_;
    garde_ = true;
    if (CheckGarderProportions->isChecked()) {
        if (std::trunc(84 * rapportLH_) < 253) {
            ScrollH->setRange(int(std::trunc(28 * rapportHL_)), E::kHauteurCadre);
            ScrollW->setRange(28, int(std::trunc(84 * rapportLH_)));
        } else {
            ScrollW->setRange(int(std::trunc(28 * rapportLH_)), E::kLargeurCadre);
            ScrollH->setRange(28, int(std::trunc(252 * rapportHL_)));
        }
    } else {
        ScrollW->setRange(28, E::kLargeurCadre);
        ScrollH->setRange(28, E::kHauteurCadre);
    }
    garde_ = garde;
}

void TFicheParametreEtablissement::MontrerEnTete() {
    const bool avant = chargement_;
    chargement_ = true;
    const E e = EnTeteBaseCourante();
    CheckAfficherLogo->setChecked(e.AfficherLogo());
    CheckAfficherTexte->setChecked(e.AfficherTexte());
    CheckGarderProportions->setChecked(e.GarderProportions());
    RadioTexteADroite->setChecked(e.TexteADroite());
    RadioTexteDessous->setChecked(!e.TexteADroite());
    CheckAfficherCadre->setChecked(e.AfficherCadre());
    Cadre->setFrameStyle(e.AfficherCadre() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    if (e.NomPolice1().empty()) {
        ChoisirPolice(Police1, "Arial");
        ChoisirPolice(Police2, "Arial");
    } else {
        ChoisirPolice(Police1, e.NomPolice1());
        ChoisirPolice(Police2, e.NomPolice2());
    }
    for (int i = 0; i < E::kNombreLignes; ++i) {
        Styles[size_t(i)]->setCurrentIndex(std::clamp<int>(e.Style(i), 0, 3));
        Tailles[size_t(i)]->setCurrentIndex(Tailles[size_t(i)]->findText(QString::number(e.Taille(i))));
        Lignes[size_t(i)]->setText(Q_Etablissement(e.Ligne(i)));
        if (Polices[size_t(i)]) Polices[size_t(i)]->setText(" " + Police2->currentText());
    }
    const QImage stocke = ImageDuFlux(Entete.Logo);
    Image1.SetImage(Entete.Logo.empty() || stocke.isNull() ? vcl::LoadResource("LOGO", vcl::TResourceType::Bitmap) : stocke);
    CalculerRapports();
    FixerBornes();
    if (Entete.Logo.empty()) {
        ScrollH->setValue(ScrollH->maximum());
        ScrollHChange();
    } else {
        garde_ = true;
        ScrollH->setValue(e.HauteurLogo());
        ScrollW->setValue(e.LargeurLogo());
        garde_ = false;
    }
    if (largeurChargee_ >= 0) {
        E stocke = EnTeteBaseCourante();
        if (stocke.LargeurLogo() != largeurChargee_ || stocke.HauteurLogo() != hauteurChargee_) {
            if (droits::EstAdministrateurEnModification()) {
                stocke.FixerLargeurLogo(largeurChargee_);
                stocke.FixerHauteurLogo(hauteurChargee_);
                ModifierParametresEtablissement(stocke.Octets);
            } else {
                // qui ne peut rien changer voit les dimensions que l'impression prendra
                garde_ = true;
                ScrollH->setValue(stocke.HauteurLogo());
                ScrollW->setValue(stocke.LargeurLogo());
                garde_ = false;
            }
        }
        largeurChargee_ = hauteurChargee_ = -1;
    }
    Fer_Gauche->setChecked(e.Alignement() == 0);
    Fer_Centrer->setChecked(e.Alignement() == 1);
    Fer_Droit->setChecked(e.Alignement() == 2);
    chargement_ = avant;
    RedessinerApercu();
}

void TFicheParametreEtablissement::RedessinerApercu() {
    DessinerEnTeteEtablissement(DestinationDessin(), vcl::Rect(0, 0, E::kLargeurCadre, E::kHauteurCadre), false, &Image1);
    CadreCanvas->update();
}

void TFicheParametreEtablissement::AffichageTexte() {
    if (chargement_) return;
    E e = EnTeteBaseCourante();
    e.FixerAfficherLogo(CheckAfficherLogo->isChecked());
    e.FixerTexteADroite(RadioTexteADroite->isChecked());
    e.FixerAfficherCadre(CheckAfficherCadre->isChecked());
    e.FixerAfficherTexte(CheckAfficherTexte->isChecked());
    for (int i = 0; i < E::kNombreLignes; ++i) {
        bool ok = false;
        const int taille = Tailles[size_t(i)]->currentText().toInt(&ok);
        if (ok) e.FixerTaille(i, int16_t(taille));
        e.FixerLigne(i, vcl::QStringToAnsi(Lignes[size_t(i)]->text()));
        if (Styles[size_t(i)]->currentIndex() >= 0) e.FixerStyle(i, int16_t(Styles[size_t(i)]->currentIndex()));
    }
    e.FixerNomPolice1(vcl::QStringToAnsi(Police1->currentText()));
    e.FixerNomPolice2(vcl::QStringToAnsi(Police2->currentText()));
    if (!ModifierParametresEtablissement(e.Octets)) {
        // refusé : les contrôles reprennent l'en-tête de la base
        MontrerEnTete();
        return;
    }
    for (QLabel* l : Polices)
        if (l) l->setText(" " + Police2->currentText());
    RedessinerApercu();
    Cadre->setFrameStyle(e.AfficherCadre() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

void TFicheParametreEtablissement::DeterminerLesMaximas() {
    FixerBornes();
    if (chargement_) return;
    E e = EnTeteBaseCourante();
    e.FixerGarderProportions(CheckGarderProportions->isChecked());
    ModifierParametresEtablissement(e.Octets);
    if (CheckGarderProportions->isChecked()) ScrollWChange();
}

void TFicheParametreEtablissement::ScrollWChange() {
    if (garde_) return;
    garde_ = true;
    E e = EnTeteBaseCourante();
    const int largeur = ScrollW->value();
    const int hauteur = CheckGarderProportions->isChecked() ? int(std::trunc(largeur * rapportHL_)) : ScrollH->value();
    e.FixerLargeurLogo(largeur);
    e.FixerHauteurLogo(hauteur);
    ScrollH->setValue(hauteur);
    if (!chargement_) ModifierParametresEtablissement(e.Octets);
    else {
        largeurChargee_ = largeur;
        hauteurChargee_ = hauteur;
    }
    garde_ = false;
    RedessinerApercu();
}

void TFicheParametreEtablissement::ScrollHChange() {
    if (garde_) return;
    garde_ = true;
    E e = EnTeteBaseCourante();
    const int hauteur = ScrollH->value();
    const int largeur = CheckGarderProportions->isChecked() ? int(std::trunc(hauteur * rapportLH_)) : ScrollW->value();
    e.FixerLargeurLogo(largeur);
    e.FixerHauteurLogo(hauteur);
    ScrollW->setValue(largeur);
    if (!chargement_) ModifierParametresEtablissement(e.Octets);
    else {
        largeurChargee_ = largeur;
        hauteurChargee_ = hauteur;
    }
    garde_ = false;
    RedessinerApercu();
}

void TFicheParametreEtablissement::Aligner(uint8_t alignement) {
    E e = EnTeteBaseCourante();
    if (e.Alignement() != alignement) {
        e.FixerAlignement(alignement);
        ModifierParametresEtablissement(e.Octets);
    }
    Fer_Gauche->setChecked(alignement == 0);
    Fer_Centrer->setChecked(alignement == 1);
    Fer_Droit->setChecked(alignement == 2);
    RedessinerApercu();
}

void TFicheParametreEtablissement::ButtonModifierClick() {
    const std::string chemin = OpenPictureDialog1 ? OpenPictureDialog1(EnTeteBaseCourante().CheminLogo()) : std::string();
    if (chemin.empty()) return;
    QFile f(Q_Etablissement(chemin));
    QByteArray octets;
    if (f.open(QIODevice::ReadOnly)) octets = f.readAll();
    const std::vector<uint8_t> flux(octets.begin(), octets.end());
    const QImage image = ImageDuFlux(flux);
    if (image.isNull()) {
        AfficherMessage(true, TraduireCle("EcnParametreEtablissementLogoIllisible"), "", gmAlerte, mbOK);
        return;
    }
    // refusé, le logo d'avant reste, dans l'aperçu comme dans la base
    if (flux.size() > kTailleLogoSansQuestion &&
        AfficherMessage(true, TraduireCle("EcnParametreEtablissementConfirmationTailleLogo"), "", gmConfirmation, mbOui | mbNon) != vcl::mrYes)
        return;
    if (!ModifierLogoEtablissement(flux)) return;
    Image1.SetImage(image);
    CalculerRapports();
    FixerBornes();
    E e = EnTeteBaseCourante();
    e.FixerCheminLogo(chemin.substr(0, E::kCapaciteChemin));
    ModifierParametresEtablissement(e.Octets);
    ScrollH->setValue(ScrollH->maximum());
    ScrollHChange();
    AffichageTexte();
}

void TFicheParametreEtablissement::ButtonSupprimerClick() {
    if (!ModifierLogoEtablissement({})) return;
    MontrerEnTete();
    // le chemin vidé et les dimensions du logo intégré, écrits ensemble dans le crochet
    E e = EnTeteBaseCourante();
    e.FixerCheminLogo("");
    ModifierParametresEtablissement(e.Octets);
}

// ---- L'ouvreur et le fermeur ----------------------------------------------------------------------

namespace {

// Le panneau se pose dans l'hôte sur la page retenue ; il revient à la fiche à sa taille de conception.
TEcranAncre<TFicheParametreEtablissement> ecranEtablissement = [] {
    using F = TFicheParametreEtablissement;
    TEcranAncre<F> e(&FicheParametreEtablissement);
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        f.SelectionnerPage(PageMemorisee);
        PoserDansHote(f.PanelParametresEtablissement, hote);
        f.PanelParametresEtablissement->show();
    };
    e.SurRendre = [](F& f) {
        if (f.PanelParametresEtablissement->parentWidget() != &f) {
            f.PanelParametresEtablissement->setParent(&f);
            f.PanelParametresEtablissement->SetBounds(0, 0, 746, 448);
        }
    };
    return e;
}();

} // namespace

int32_t OuvrirOngletEtablissement(QWidget* hote, int32_t page) {
    PageMemorisee = page == 1 ? 1 : 0;
    ecranEtablissement.Retirer();
    ecranEtablissement.Afficher(hote);
    return 0;
}

void FermerOngletEtablissement() {
    TVyxCanvasDestination& d = DestinationDessin();
    d.SetSurImprimante(false);
    d.DefinirImage(nullptr);
    d.DefinirBoiteDefilement(nullptr);
    ecranEtablissement.Retirer();
}

void InitialiserOngletEtablissement() { EnregistrerOngletParametres(opEtablissement, {OuvrirOngletEtablissement, FermerOngletEtablissement}); }

void FinaliserOngletEtablissement() {
    ecranEtablissement.Abandonner();
    PageMemorisee = 0;
}

} // namespace tvl
