#include "people/pupils/EcnAffInfosEleveIdent.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "people/pupils/AncrageFiche.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "people/ListeProfesseurs.h"
#include "people/ListesRessources.h"
#include "people/pupils/ColonnesEleve.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/photos/ImagesPhotos.h"
#include "people/pupils/picklists/ListesChoixIdentite.h"
#include "people/pupils/picklists/RegimeHebdomadaire.h"
#include "people/pupils/photos/SelectionPhoto.h"
#include "platform/vcl/Builder.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/Commandes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlPays.h"
#include "tables/UniteTable.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

namespace {

std::string EnMajusculesEcnAffInfosEleveIdent(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

TEcranAncre<TFicheAffichageInfosEleveIdent> ecranInfosEleveIdent = EcranPanneauFiche(&TFicheAffichageInfosEleveIdent::PanelInfosEleveIdent);

TTableStockage* TE_EcnAffInfosEleveIdent() { return UniteEleves().Table(); }
TSelectionRessource& SelectionEcnAffInfosEleveIdent() { return SelectionRessources[kVueRessourceEleves]; }
std::string TexteEcnAffInfosEleveIdent(const char* cle) { return TraduireCle(cle); }
QString Q_EcnAffInfosEleveIdent(const std::string& t) { return win::ToQString(t); }
void MessageEcnAffInfosEleveIdent(const std::string& texte) { AfficherMessage(true, texte, "", 0, mbOK); }

// Le curseur des élèves sur le premier élève sélectionné.
bool AllerAuPremierEcnAffInfosEleveIdent() { return SelectionEcnAffInfosEleveIdent().Premier() && StockageAllerAuRecord(TE_EcnAffInfosEleveIdent(), SelectionEcnAffInfosEleveIdent().Premier()); }


// Les lignes d'un combo de pays ou de lieux : le numéro d'enregistrement de chaque élément (0 pour
// l'élément vide de tête).
std::vector<uint32_t> RemplirComboEcnAffInfosEleveIdent(QComboBox* combo, TUniteTable& u, const std::function<std::string()>& texte) {
    std::vector<uint32_t> numeros{0};
    combo->clear();
    combo->addItem(QString());
    if (!u.Table()) return numeros;
    TPositionSauvee garde(u.Table());
    u.Parcourir(u.Description().IndexNom, [&] {
        combo->addItem(Q_EcnAffInfosEleveIdent(texte()));
        numeros.push_back(StockageNumeroRecordCourant(u.Table()));
        return false;
    });
    return numeros;
}

void SelectionnerDansComboEcnAffInfosEleveIdent(QComboBox* combo, uint32_t numero) {
    const QVariant v = combo->property("numeros");
    const auto numeros = v.value<QList<uint>>();
    const int i = numeros.indexOf(numero);
    combo->setCurrentIndex(i < 0 ? 0 : i);
}

void RangerNumeros(QComboBox* combo, const std::vector<uint32_t>& numeros) {
    QList<uint> l;
    for (uint32_t n : numeros) l.append(n);
    combo->setProperty("numeros", QVariant::fromValue(l));
}

uint32_t NumeroDansComboEcnAffInfosEleveIdent(QComboBox* combo) {
    const auto numeros = combo->property("numeros").value<QList<uint>>();
    const int i = combo->currentIndex();
    return i >= 0 && i < numeros.size() ? numeros[i] : 0;
}

// Une valeur partagée par tous les élèves sélectionnés.
template <class F> bool ValeurCommune(F lire, uint32_t& valeur) {
    bool premier = true;
    TPositionSauvee garde(TE_EcnAffInfosEleveIdent());
    for (uint32_t e : SelectionEcnAffInfosEleveIdent().OrdreSelection()) {
        if (!StockageAllerAuRecord(TE_EcnAffInfosEleveIdent(), e)) continue;
        const uint32_t v = lire(EleveCourant());
        if (premier) valeur = v, premier = false;
        else if (v != valeur) return false;
    }
    return !premier;
}

std::string TelephoneAfficheEcnAffInfosEleveIdent(const std::string& brut) {
    std::string t = brut.substr(0, 12);
    t.resize(12, ' ');
    return t;
}

} // namespace

TFicheAffichageInfosEleveIdent* FicheAffichageInfosEleveIdent() { return ecranInfosEleveIdent.FicheAffichee(); }
bool InfosEleveIdentAncree() { return ecranInfosEleveIdent.Affichee(); }

void SignalerEleveExisteDeja() {
    QApplication::beep();
    MessageEcnAffInfosEleveIdent(TexteEcnAffInfosEleveIdent("EcnAffInfosEleveIdentEleveExisteDeja"));
}

void ActualiserListeRessourcesCourante() {
    switch (GenreSelectionCourante()) {
    case kVueRessourceProfesseurs: ReconstruireListeProfesseurs(); break;
    case kVueRessourceClasses: RemplirListeClasses(); break;
    case kVueRessourceGroupes: RemplirListeGroupes(); break;
    case kVueRessourceEleves: RemplirListeEleves(); break;
    default: break;
    }
}

namespace {
// Un changement de tous les élèves sélectionnés ; ensuite, seuls les élèves changés restent choisis.
void SurSelection(const std::function<void(LongSet&)>& changer) {
    LongSet eleves{};
    LongSetInitialiser(eleves);
    for (uint32_t e : SelectionEcnAffInfosEleveIdent().OrdreSelection()) LongSetAjouter(e, eleves);
    changer(eleves);
    std::vector<uint32_t> changes;
    for (uint32_t i = 1; i <= eleves.Nombre; ++i) changes.push_back(eleves[i]);
    // la liste des élèves ne garde sélectionnées que leurs lignes : sa reconstruction, qui suit le
    // changement, repart de ses lignes
    RestaurerSelectionEleves(eleves);
    LongSetLiberer(eleves);
    SelectionEcnAffInfosEleveIdent().Definir(changes);
}
} // namespace

void ModifierDateEntreeEleves(double date) {
    if (SelectionEcnAffInfosEleveIdent().Nombre() == 0) return;
    SurSelection([&](LongSet& e) { ModifierDateChampElevesDuTableau(ChampEleve::DateEntree, e, date); });
}

void ModifierDateSortieEleves(bool repercuter, double date) {
    if (SelectionEcnAffInfosEleveIdent().Nombre() == 0) return;
    SurSelection([&](LongSet& e) { ModifierDateSortieElevesDuTableau(e, repercuter, date); });
}

void ModifierChampEleves(int champ, uint32_t valeur) {
    if (SelectionEcnAffInfosEleveIdent().Nombre() == 0) return;
    SurSelection([&](LongSet& e) { ModifierChampElevesDuTableau(static_cast<ChampEleve>(champ), e, valeur); });
}

uint8_t EtatRepasSelection(int repas, int jour) {
    uint8_t etat = 0;
    const uint8_t bit = repas == 1 ? 1 : 2;
    for (uint32_t e : SelectionEcnAffInfosEleveIdent().OrdreSelection()) {
        const auto eleve = LireEnregistrement<Eleve>(e);
        if (!eleve) continue;
        const uint8_t pris = (eleve->Repas[jour] & bit) ? 2 : 1;
        etat = etat == 0 ? pris : etat == pris ? etat : 3;
    }
    return etat;
}

bool BasculerRepasEleveSurGrille(int repas, int jour, uint8_t etatCase) {
    if (SelectionEcnAffInfosEleveIdent().Nombre() == 0 || jour < 0 || jour > 6 || (repas != 1 && repas != 2)) return false;
    const uint8_t bit = repas == 1 ? 1 : 2;
    const bool prendre = etatCase == 1;
    TCommandeEnCours commande(CM_MODIFIER_REGIME_QUOTIDIEN_ELEVES_DU_TABLEAU);
    std::vector<uint32_t> changes;
    {
        TPositionSauvee garde(TE_EcnAffInfosEleveIdent());
        // chaque élève garde l'autre repas de sa journée : seul le bit du repas cliqué change
        for (uint32_t e : SelectionEcnAffInfosEleveIdent().OrdreSelection()) {
            if (!StockageAllerAuRecord(TE_EcnAffInfosEleveIdent(), e)) continue;
            const uint8_t avant = EleveCourant().Repas[jour];
            const uint8_t apres = prendre ? uint8_t(avant | bit) : uint8_t(avant & ~bit);
            if (apres != avant && ModifierRegimeQuotidienEleve(apres, jour)) changes.push_back(e);
        }
    }
    std::sort(changes.begin(), changes.end());
    SelectionEcnAffInfosEleveIdent().Definir(changes);
    return true;
}

// ---- La fiche ------------------------------------------------------------------------------------

TVyxPanel* TFicheAffichageInfosEleveIdent::Champ(QWidget* parent, const char* nom) {
    auto* p = new TVyxPanel(parent);
    p->setObjectName(nom);
    p->SetBevelOuter(TBevelCut::bvLowered);
    p->SetColor(vcl::clWhite);
    p->SetAlignment(vcl::TAlignment::taLeftJustify);
    p->installEventFilter(this);
    return p;
}

QLabel* TFicheAffichageInfosEleveIdent::Libelle(QWidget* parent, const std::string& texte, int x, int y, int w) {
    auto* l = new QLabel(Q_EcnAffInfosEleveIdent(texte), parent);
    l->setGeometry(x, y, w, 14);
    return l;
}

TFicheAffichageInfosEleveIdent::TFicheAffichageInfosEleveIdent(QWidget* owner) : vcl::TForm(owner) {
    using vcl::Child;
    const auto T = TexteEcnAffInfosEleveIdent;
    setObjectName("FicheAffichageInfosEleveIdent");
    MiseAJour = true;
    PanelInfosEleveIdent = Child<TVyxPanel>(this, "PanelInfosEleveIdent").With([](TVyxPanel* p) { p->SetBevelOuter(TBevelCut::bvNone); });
    PanelTitreEleveIdent = Child<TVyxPanel>(PanelInfosEleveIdent, "PanelTitreEleveIdent").With([](TVyxPanel* p) {
        p->Font().SetStyle(vcl::fsBold);
        p->SetAlignment(vcl::TAlignment::taLeftJustify);
    });
    Defilement = Child<QScrollArea>(PanelInfosEleveIdent).With([](QScrollArea* d) { d->setFrameShape(QFrame::NoFrame); });
    PanelEleveIdent = Child<QWidget>(nullptr, "PanelEleveIdent");
    Defilement->setWidget(PanelEleveIdent);
    VyxPanelIdentite = Child<TVyxPanel>(PanelEleveIdent, "VyxPanelIdentite");
    QWidget* id = VyxPanelIdentite;

    QLabel* l = Libelle(id, T("TvlConstNom"), 8, 4, 150);
    VyxPanelNom = Champ(id, "VyxPanelNom");
    Legendes.push_back({l, VyxPanelNom});
    l = Libelle(id, T("EcnAffInfosEleveIdentPrenoms"), 178, 4, 150);
    VyxPanelPrenoms = Champ(id, "VyxPanelPrenoms");
    Legendes.push_back({l, VyxPanelPrenoms});
    VyxPanelPrenom2 = Champ(id, "VyxPanelPrenom2");
    VyxPanelPrenom3 = Champ(id, "VyxPanelPrenom3");
    l = Libelle(id, T("EcnAffInfosEleveIdentDateNaiss"), 8, 42, 150);
    VyxPanelDateNaissance = Champ(id, "VyxPanelDateNaissance");
    Legendes.push_back({l, VyxPanelDateNaissance});
    l = Libelle(id, T("EcnAffInfosEleveIdentLieuNaiss"), 130, 42, 150);
    CBLieuNaissance = Child<QComboBox>(id, "CBLieuNaissance");
    Legendes.push_back({l, CBLieuNaissance});
    BtnLieuNaissance = Child<QPushButton>(id, "BtnLieuNaissance").Text("...").Hint(T("EcnAffInfosEleveIdentEdLieuNaissance"));
    l = Libelle(id, T("EcnAffInfosEleveIdentNationalite"), 320, 42, 150);
    CBNationalite = Child<QComboBox>(id, "CBNationalite");
    Legendes.push_back({l, CBNationalite});
    BtnNationalite = Child<QPushButton>(id, "BtnNationalite").Text("...").Hint(T("EcnAffInfosEleveIdentEdNationalite"));
    l = Libelle(id, T("EcnAffInfosEleveIdentSexe"), 8, 80, 100);
    RBMasculin = Child<QRadioButton>(id, "RBMasculin").Caption(T("EcnAffInfosEleveIdentMasculin"));
    RBFeminin = Child<QRadioButton>(id, "RBFeminin").Caption(T("EcnAffInfosEleveIdentFeminin"));
    RBFeminin->setAutoExclusive(false);
    RBMasculin->setAutoExclusive(false);
    Legendes.push_back({l, RBMasculin});
    CBEleveMajeur = Child<QCheckBox>(id, "CBEleveMajeur").Caption(T("EcnAffInfosEleveIdentEleveMajeur")).With([](QCheckBox* c) { c->setEnabled(false); });
    l = Libelle(id, T("EcnAffInfosEleveIdentNumNational"), 320, 80, 150);
    VyxPanelNumeroNational = Champ(id, "VyxPanelNumeroNational");
    Legendes.push_back({l, VyxPanelNumeroNational});
    l = Libelle(id, "Identifiant", 8, 118, 100);
    VyxPanelIdentifiant = Champ(id, "VyxPanelIdentifiant");
    Legendes.push_back({l, VyxPanelIdentifiant});
    l = Libelle(id, "Mot de passe", 178, 118, 100);
    VyxPanelMotDePasse = Champ(id, "VyxPanelMotDePasse");
    Legendes.push_back({l, VyxPanelMotDePasse});

    VyxPanelAdresse = Child<TVyxPanel>(id, "VyxPanelAdresse").With([](TVyxPanel* p) { p->SetBevelOuter(TBevelCut::bvNone); });
    QWidget* ad = VyxPanelAdresse;
    Libelle(ad, "Adresse", 8, 0, 100);
    VyxPanelAdresse1 = Champ(ad, "VyxPanelAdresse1");
    VyxPanelAdresse2 = Champ(ad, "VyxPanelAdresse2");
    VyxPanelAdresse3 = Champ(ad, "VyxPanelAdresse3");
    VyxPanelAdresse4 = Champ(ad, "VyxPanelAdresse4");
    Libelle(ad, "Code Postal", 300, 0, 90);
    VyxPanelCP1 = Champ(ad, "VyxPanelCP1");
    Libelle(ad, "Ville", 400, 0, 90);
    VyxPanelVille1 = Champ(ad, "VyxPanelVille1");
    Libelle(ad, "Pays", 300, 38, 90);
    CBPays1 = Child<QComboBox>(ad, "CBPays1");
    BtnNationalite1 = Child<QPushButton>(ad, "BtnNationalite1").Text("...").Hint(T("EcnAffInfosEleveIdentEdNationalite"));
    Libelle(ad, "T\xE9l. Port.", 300, 76, 90);
    MaskPortable1 = Child<QLineEdit>(ad, "MaskPortable1").With([this](QLineEdit* e) {
        e->setInputMask("00 00 00 00 00 00");
        e->setMaxLength(17);
        e->installEventFilter(this);
    });
    Libelle(ad, "E-mail", 300, 114, 90);
    VyxPanelEmail1 = Champ(ad, "VyxPanelEmail1");

    VyxPanelPhoto = Child<TVyxPanel>(id, "VyxPanelPhoto").With([](TVyxPanel* p) { p->SetBevelOuter(TBevelCut::bvLowered); });
    ImagePhoto = Child<QLabel>(VyxPanelPhoto, "ImagePhoto").With([](QLabel* i) { i->setAlignment(Qt::AlignCenter); }).Bounds(1, 1, 78, 100);
    ImagePhoto->installEventFilter(this);
    VyxPanelPhoto->setVisible(AdministrationEcrans.AutoriseAccesPhotoEleve());
    ButtonSelectionPhoto = Child<QPushButton>(id, "ButtonSelectionPhoto").Text("...").Hint(T("EcnAffInfosEleveIdentRecadragePhoto"));

    ConstruireScolarite();
    PanelSortieEtablissement = Child<TVyxPanel>(PanelInfosEleveIdent, "PanelSortieEtablissement").With([](TVyxPanel* p) {
        p->Font().SetColor(vcl::clRed);
        p->Font().SetStyle(vcl::fsBold);
        p->SetAlignment(vcl::TAlignment::taLeftJustify);
        p->setVisible(false);
    });

    ChoisirFichierPhoto = [this] {
        const QString f = QFileDialog::getOpenFileName(
            this, QString(), QString(),
            "Tous (*.jpg *.jpeg *.gif *.bmp);;Fichier image JPEG (*.jpg *.jpeg);;GIF Image (*.gif);;Bitmaps (*.bmp)");
        return f.toStdString();
    };

    RemplirCombos();
    MiseAJour = false;

    QObject::connect(RBMasculin, &QRadioButton::clicked, [this] { RBSexeClick(false); });
    QObject::connect(RBFeminin, &QRadioButton::clicked, [this] { RBSexeClick(true); });
    for (QComboBox* c : {CBLieuNaissance, CBNationalite, CBPays1})
        QObject::connect(c, qOverload<int>(&QComboBox::activated), [this, c](int) { ComboChange(c); });
    QObject::connect(ButtonSelectionPhoto, &QPushButton::clicked, [this] { ButtonSelectionPhotoClick(); });
    ConnecterScolarite();
    QObject::connect(BtnLieuNaissance, &QPushButton::clicked, [this] { BtnLieuNaissanceClick(); });
    QObject::connect(BtnNationalite, &QPushButton::clicked, [this] { BtnNationaliteClick(); });
    QObject::connect(BtnNationalite1, &QPushButton::clicked, [this] { BtnNationalite1Click(); });
    QObject::connect(MaskPortable1, &QLineEdit::editingFinished, [this] { MaskPortable1Exit(); });
    PanelInfosEleveIdent->OnPreResize = [this](vcl::TObject*) { Disposer(); };
    Disposer();
}

TFicheAffichageInfosEleveIdent::~TFicheAffichageInfosEleveIdent() {
    if (ecranInfosEleveIdent.FicheCourante() == this) LibererTableRegimeHebdomadaire();
}

void TFicheAffichageInfosEleveIdent::Disposer() {
    // la barre de défilement verticale prise sur la largeur : pas de barre horizontale sans besoin
    const int W = std::max(PanelInfosEleveIdent->Width() - Defilement->style()->pixelMetric(QStyle::PM_ScrollBarExtent), 540);
    // en dessous de 640 points (la fenêtre de 1024), les prénoms suivants et la colonne de droite de
    // l'adresse se resserrent pour que la photo, la ville et l'e-mail restent entiers
    const int serre = std::clamp(640 - W, 0, 100);
    PanelTitreEleveIdent->SetBounds(0, 0, PanelInfosEleveIdent->Width(), 22);
    const int haut = !PanelSortieEtablissement->isHidden() ? 42 : 22;
    PanelSortieEtablissement->SetBounds(0, 22, PanelInfosEleveIdent->Width(), 20);
    Defilement->setGeometry(0, haut, PanelInfosEleveIdent->Width(), std::max(0, PanelInfosEleveIdent->Height() - haut));
    AjusterHauteurs(std::max(0, PanelInfosEleveIdent->Height() - haut));
    const int h = HauteurChamp, lh = HauteurLibelle;
    const int etroit = ClasseLargeurFiche() < 4;
    const int largeur = W - 8 - (etroit ? 8 : 16);
    // des lignes faites d'une légende au-dessus de ses champs
    int y = 4 + lh;
    const int wNom = 160 - 3 * serre / 10, wPrenom = 110 - 2 * serre / 5;
    const int wLieu = 170 - 7 * serre / 10, wNat = 150 - 13 * serre / 20;
    VyxPanelNom->SetBounds(8, y, wNom, h);
    VyxPanelPrenoms->SetBounds(8 + wNom + 16, y, wPrenom, h);
    VyxPanelPrenom2->SetBounds(VyxPanelPrenoms->Left() + wPrenom + 4, y, wPrenom, h);
    VyxPanelPrenom3->SetBounds(VyxPanelPrenom2->Left() + wPrenom + 4, y, wPrenom, h);
    const int xPhoto = VyxPanelPrenom3->Left() + wPrenom + 10;
    VyxPanelPhoto->SetBounds(xPhoto, 4, 80, 102);
    ButtonSelectionPhoto->setGeometry(xPhoto + 80 + (ClasseLargeurFiche() == 3 ? 2 : 5), 4, 24, 24);
    y += h + 4 + lh;
    VyxPanelDateNaissance->SetBounds(8, y, 110, h);
    CBLieuNaissance->setGeometry(8 + 110 + 16, y, wLieu, h);
    BtnLieuNaissance->setGeometry(CBLieuNaissance->x() + wLieu + 2, y - 1, 24, h);
    const int xNat = BtnLieuNaissance->x() + 24 + 10;
    CBNationalite->setGeometry(xNat, y, wNat, h);
    BtnNationalite->setGeometry(xNat + wNat + 2, y - 1, 24, h);
    y += h + 4 + lh;
    RBMasculin->setGeometry(8, y, 90, h);
    RBFeminin->setGeometry(100, y, 90, h);
    CBEleveMajeur->setGeometry(190 + 12, y, CBEleveMajeur->sizeHint().width(), h);
    VyxPanelNumeroNational->SetBounds(xNat, y, wNat + 2 + 24, h);
    y += h + 4;
    const bool identifiant = !VyxPanelIdentifiant->isHidden();
    if (identifiant) {
        y += lh;
        VyxPanelIdentifiant->SetBounds(8, y, 160, h);
        VyxPanelMotDePasse->SetBounds(8 + 160 + 16, y, 160, h);
        y += h + 4;
    }
    for (const auto& [legende, champ] : Legendes) {
        // une légende n'est montrée qu'avec son champ (identifiant hors administrateur, lieu et
        // nationalité en mode enseignant)
        legende->setVisible(!champ->isHidden());
        legende->setGeometry(champ->x(), champ->y() - lh - (champ == RBMasculin ? 0 : 1), std::max(champ->width(), 100), lh);
    }
    VyxPanelAdresse->SetBounds(-5, y, 600 - serre, 152);
    const int hAdresse = 21;
    const int wLigne = 280 - serre / 2, xDroite = 300 - serre / 2, wDroite = 290 - (serre + 1) / 2;
    VyxPanelAdresse1->SetBounds(8, 14, wLigne, hAdresse);
    VyxPanelAdresse2->SetBounds(8, 38, wLigne, hAdresse);
    VyxPanelAdresse3->SetBounds(8, 62, wLigne, hAdresse);
    VyxPanelAdresse4->SetBounds(8, 86, wLigne, hAdresse);
    VyxPanelCP1->SetBounds(xDroite, 14, 90, hAdresse);
    VyxPanelVille1->SetBounds(xDroite + 100, 14, wDroite - 100, hAdresse);
    CBPays1->setGeometry(xDroite, 52, 164, hAdresse);
    BtnNationalite1->setGeometry(xDroite + 164 + 2, 51, 24, hAdresse);
    MaskPortable1->setGeometry(xDroite, 90, 150, hAdresse);
    VyxPanelEmail1->SetBounds(xDroite, 128, wDroite, hAdresse);
    const int hIdentite = std::max((7 + identifiant) * lh + (7 + identifiant) * h + 16, y + 152 + 4);
    VyxPanelIdentite->SetBounds(8, 0, largeur, hIdentite);
    const int bas = DisposerScolarite(hIdentite + 2, W - 8);
    PanelEleveIdent->resize(W - 4, bas);
}

void TFicheAffichageInfosEleveIdent::RemplirCombos() {
    RemplirComboLieux(CBLieuNaissance);
    RemplirComboFormations(CBFormationAC);
    RangerNumeros(CBNationalite, RemplirComboEcnAffInfosEleveIdent(CBNationalite, UnitePays(), [] { return PaysCourant().Nationalite.Texte(); }));
    RangerNumeros(CBPays1, RemplirComboEcnAffInfosEleveIdent(CBPays1, UnitePays(), [] { return PaysCourant().Nom.Texte(); }));
    RemplirCombosScolarite();
}

void TFicheAffichageInfosEleveIdent::Vider() {
    for (TVyxPanel* p : {VyxPanelNom, VyxPanelPrenoms, VyxPanelPrenom2, VyxPanelPrenom3, VyxPanelDateNaissance,
                         VyxPanelNumeroNational, VyxPanelIdentifiant, VyxPanelMotDePasse, VyxPanelAdresse1,
                         VyxPanelAdresse2, VyxPanelAdresse3, VyxPanelAdresse4, VyxPanelCP1, VyxPanelVille1, VyxPanelEmail1,
                         VyxPanelDateDEntree, VyxPanelDateDeSortie})
        p->SetCaption("");
    PanelSortieEtablissement->setVisible(false);
    for (QComboBox* c : {CBLieuNaissance, CBNationalite, CBPays1}) c->setCurrentIndex(-1);
    CBEleveMajeur->setChecked(false);
    for (QComboBox* c : {CBB2I, CBASSR, CBFormationAC, CBDernierEtablissement, CBQualite, CBStatutEleve, CBFormationAP,
                         CBClasseAP, CBEtablissementAP})
        c->setCurrentIndex(-1);
    for (QCheckBox* c : {CBEleveRedoublant, CBTitulaireAFPS}) {
        c->setTristate(false);
        c->setChecked(false);
    }
    RegimeHebdomadaireAffiche = false;
    MaskPortable1->clear();
    ImagePhoto->clear();
    VyxPanelPhoto->SetCaption("");
}

void TFicheAffichageInfosEleveIdent::Rafraichir() {
    TPositionSauvee garde(TE_EcnAffInfosEleveIdent());
    const uint32_t n = SelectionEcnAffInfosEleveIdent().Nombre();
    std::string titre;
    vcl::TColor couleur = vcl::clRed;
    bool corps = true, seul = false;
    if (GenreSelectionCourante() != kVueRessourceEleves && GenreSelectionCourante() != 0 &&
        SelectionRessources.Courante().Nombre() == 0) {
        titre = TexteEcnAffInfosEleveIdent("EcnAffInfosEleveIdentSelectionnez") + " " +
                TexteEcnAffInfosEleveIdent(GenreSelectionCourante() == kVueRessourceGroupes ? "EcnAffInfosEleveIdentUnGroupe"
                                                                       : "EcnAffInfosEleveIdentUneClasse");
    } else if (n == 1 && AllerAuPremierEcnAffInfosEleveIdent()) {
        if (EleveCourant().Historique) {
            titre = TexteEcnAffInfosEleveIdent("EcnAffInfosEleveIdentAucuneInfoDisponible");
            couleur = vcl::clBlue;
            corps = false;
        } else {
            std::string nom;
            FormaterNomEleveCourant(3, nom);
            titre = TexteEcnAffInfosEleveIdent("EcnAffInfosEleveIdentIdentiteDe") + " " + nom;
            couleur = vcl::clBlack;
            seul = true;
        }
    } else {
        titre = n > 0 ? std::to_string(n) + " " + TexteEcnAffInfosEleveIdent("EcnAffInfosEleveIdentElevesS\xE9lectionn\xE9s")
                      : TexteEcnAffInfosEleveIdent("EcnAffInfosEleveIdentSelectionnezEleve");
    }
    const bool modifier = AutoriseModifFicheEleve() && n > 0;
    const bool unSeul = modifier && seul;
    PanelTitreEleveIdent->SetCaption("  " + titre);
    PanelTitreEleveIdent->Font().SetColor(couleur);
    VyxPanelScolarite->SetCaption("  " + TexteEcnAffInfosEleveIdent("EcnAffInfosEleveIdentScolarite"));
    PanelEleveIdent->setVisible(corps);
    Defilement->setVisible(corps);
    for (QWidget* w : {static_cast<QWidget*>(RBMasculin), static_cast<QWidget*>(RBFeminin)}) w->setEnabled(modifier);
    for (QWidget* w : std::initializer_list<QWidget*>{VyxPanelNom, VyxPanelPrenoms, VyxPanelPrenom2, VyxPanelPrenom3,
                                                      VyxPanelDateNaissance, VyxPanelNumeroNational, VyxPanelAdresse1,
                                                      VyxPanelAdresse2, VyxPanelAdresse3, VyxPanelAdresse4, VyxPanelCP1,
                                                      VyxPanelVille1, CBPays1, VyxPanelEmail1, MaskPortable1, ImagePhoto})
        w->setEnabled(unSeul);
    CBLieuNaissance->setEnabled(modifier);
    CBNationalite->setEnabled(modifier);
    for (QWidget* b : std::initializer_list<QWidget*>{BtnLieuNaissance, BtnNationalite, BtnNationalite1, BtnDernierEtablissement,
                                                      BtnFormationAC, BtnQualite, BtnStatutEleve, BtnFormationAP, BtnClasseAP,
                                                      BtnEtablissementAP})
        b->setVisible(modifier);
    BtnNationalite1->setEnabled(unSeul);
    VyxPanelDateDEntree->setEnabled(modifier);
    VyxPanelDateDeSortie->setEnabled(modifier);
    for (QWidget* w : std::initializer_list<QWidget*>{
             CBB2I, CBASSR, CBFormationAC, CBEleveRedoublant, CBTitulaireAFPS, CBDernierEtablissement, BtnDernierEtablissement,
             BtnFormationAC, CBQualite, BtnQualite, CBStatutEleve, BtnStatutEleve, CBFormationAP, BtnFormationAP, CBClasseAP,
             BtnClasseAP, CBEtablissementAP, BtnEtablissementAP, ListeRegimeHebdomadaire})
        w->setEnabled(modifier);
    const bool prof = ModeEnseignant();
    CBLieuNaissance->setVisible(!prof);
    CBNationalite->setVisible(!prof);
    BtnLieuNaissance->setVisible(modifier && !prof);
    BtnNationalite->setVisible(modifier && !prof);
    // la qualité et le statut ne sont pas montrés à un enseignant, ni leurs boutons
    for (QWidget* w : std::initializer_list<QWidget*>{LabelQualite, CBQualite, LabelStatutEleve, CBStatutEleve}) w->setVisible(!prof);
    BtnQualite->setVisible(modifier && !prof);
    BtnStatutEleve->setVisible(modifier && !prof);
    const bool admin = EstAdministrateurEnModification();
    VyxPanelIdentifiant->setVisible(admin);
    VyxPanelMotDePasse->setVisible(admin);
    VyxPanelIdentifiant->setEnabled(admin && unSeul);
    VyxPanelMotDePasse->setEnabled(admin && unSeul);
    ButtonSelectionPhoto->setVisible(AutoriseModifPhotoEleve() && n > 0);
    // la main sur la photo dit qu'un double clic en importe une
    ImagePhoto->setCursor(AutoriseModifPhotoEleve() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    PhotoAffichee = false;

    MiseAJour = true;
    Vider();
    RemplirCombos();
    if (seul) AfficherEleveIdent();
    else {
        AfficherValeursCommunesEleves();
        ButtonSelectionPhoto->setVisible(false);
    }
    AfficherAnneePrecedenteCommune();
    ActualiserListeClasses();
    ActualiserListeOptions();
    ActualiserListeOptionsAnneePrecedente();
    RemplirRepas();
    MiseAJour = false;
    Disposer();
}

void TFicheAffichageInfosEleveIdent::AfficherEleveIdent() {
    if (!AllerAuPremierEcnAffInfosEleveIdent()) return;
    const Eleve& e = EleveCourant();
    VyxPanelNom->SetCaption(e.Nom.Texte());
    VyxPanelPrenoms->SetCaption(e.Prenom.Texte());
    VyxPanelPrenom2->SetCaption(e.Prenom2.Texte());
    VyxPanelPrenom3->SetCaption(e.Prenom3.Texte());
    if (e.DateNaissance > 0) VyxPanelDateNaissance->SetCaption(DateEnTexteCourt(e.DateNaissance));
    SelectionnerDansComboEcnAffInfosEleveIdent(CBLieuNaissance, e.LieuNaissance);
    SelectionnerDansComboEcnAffInfosEleveIdent(CBNationalite, e.Nationalite);
    VyxPanelNumeroNational->SetCaption(e.NumeroNational.Texte());
    RBFeminin->setChecked(e.Sexe == 1);
    RBMasculin->setChecked(e.Sexe == 0);
    CBEleveMajeur->setChecked(EleveEstMajeur(e.DateNaissance, Maintenant()));
    CBEleveRedoublant->setChecked(e.AnneeCourante.Redoublant != 0);
    CBB2I->setCurrentIndex(std::min<int>(e.NiveauB2I, 3));
    CBASSR->setCurrentIndex(std::min<int>(e.NiveauASSR, 3));
    SelectionnerFormationDansCombo(e.AnneeCourante.Mef, CBFormationAC);
    AfficherScolariteEleve();
    if (e.DateEntree > 0) VyxPanelDateDEntree->SetCaption(DateEnTexteCourt(e.DateEntree));
    if (e.DateSortie > 0) {
        VyxPanelDateDeSortie->SetCaption(DateEnTexteCourt(e.DateSortie));
        const bool partie = std::floor(Maintenant()) >= std::floor(e.DateSortie);
        PanelSortieEtablissement->SetCaption(
            "  " + TexteEcnAffInfosEleveIdent(partie ? "EcnAffInfosEleveIdentEleveAQuitteEtablissement" : "EcnAffInfosEleveIdentEleveQuitteraEtablissement") +
            " " + DateEnTexteCourt(e.DateSortie));
        PanelSortieEtablissement->setVisible(true);
    }
    VyxPanelAdresse1->SetCaption(e.Adresse[0].Texte());
    VyxPanelAdresse2->SetCaption(e.Adresse[1].Texte());
    VyxPanelAdresse3->SetCaption(e.Adresse[2].Texte());
    VyxPanelAdresse4->SetCaption(e.Adresse[3].Texte());
    VyxPanelCP1->SetCaption(e.CodePostal.Texte());
    VyxPanelVille1->SetCaption(e.Ville.Texte());
    VyxPanelEmail1->SetCaption(e.Email.Texte());
    MaskPortable1->setText(Q_EcnAffInfosEleveIdent(TelephoneAfficheEcnAffInfosEleveIdent(e.Portable.Texte())));
    SelectionnerDansComboEcnAffInfosEleveIdent(CBPays1, e.Pays);
    std::string login;
    LireLoginEleveCourant(login);
    VyxPanelIdentifiant->SetCaption(login);
    std::string mdp = "*****";
    if (!EleveMotDePasseMasque() && !ModeEnseignant() && (EstAdministrateurEnModification() || AutoriseModifFicheEleve()))
        LireMotDePasseEleveCourant(mdp);
    VyxPanelMotDePasse->SetCaption(mdp);
    if (!AdministrationEcrans.AutoriseAffichagePhotoEleve()) return;
    const QImage image = PhotoEleveChargerJPEG(StockageNumeroRecordCourant(TE_EcnAffInfosEleveIdent()));
    if (!image.isNull()) {
        QPixmap p = QPixmap::fromImage(image);
        if (p.width() > 78 || p.height() > 100) p = p.scaled(78, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        ImagePhoto->setPixmap(p);
        ImagePhoto->show();
        ButtonSelectionPhoto->setToolTip(Q_EcnAffInfosEleveIdent(TexteEcnAffInfosEleveIdent("EcnAffInfosEleveIdentHintRetoucherLaPhoto")));
        ButtonSelectionPhoto->setVisible(AutoriseModifPhotoEleve());
        PhotoAffichee = true;
    } else {
        // une photo absente ou illisible : le cadre dit "(Vide)"
        ImagePhoto->clear();
        ImagePhoto->setText(Q_EcnAffInfosEleveIdent(TexteEcnAffInfosEleveIdent("EcnAffInfosEleveIdentVide")));
        VyxPanelPhoto->SetCaption(TexteEcnAffInfosEleveIdent("EcnAffInfosEleveIdentVide"));
        ButtonSelectionPhoto->setVisible(false);
    }
}

void TFicheAffichageInfosEleveIdent::AfficherValeursCommunesEleves() {
    if (SelectionEcnAffInfosEleveIdent().Nombre() < 2) return;
    uint32_t v = 0;
    const bool sexe = ValeurCommune([](const Eleve& e) { return uint32_t(e.Sexe); }, v);
    RBFeminin->setChecked(sexe && v == 1);
    RBMasculin->setChecked(sexe && v == 0);
    if (ValeurCommune([](const Eleve& e) { return e.Nationalite; }, v)) SelectionnerDansComboEcnAffInfosEleveIdent(CBNationalite, v);
    if (ValeurCommune([](const Eleve& e) { return e.LieuNaissance; }, v)) SelectionnerDansComboEcnAffInfosEleveIdent(CBLieuNaissance, v);
    if (ValeurCommune([](const Eleve& e) { return uint32_t(e.AnneeCourante.Redoublant != 0); }, v))
        CBEleveRedoublant->setChecked(v != 0);
    else {
        CBEleveRedoublant->setTristate(true);
        CBEleveRedoublant->setCheckState(Qt::PartiallyChecked);
    }
    if (ValeurCommune([](const Eleve& e) { return uint32_t(e.NiveauB2I); }, v)) CBB2I->setCurrentIndex(std::min<int>(v, 3));
    if (ValeurCommune([](const Eleve& e) { return uint32_t(e.NiveauASSR); }, v)) CBASSR->setCurrentIndex(std::min<int>(v, 3));
    if (ValeurCommune([](const Eleve& e) { return e.AnneeCourante.Mef; }, v)) SelectionnerFormationDansCombo(v, CBFormationAC);
    AfficherScolariteCommune();
    // les dates sont des jours entiers : leur partie entière suffit à les comparer
    if (ValeurCommune([](const Eleve& e) { return uint32_t(std::max(0.0, e.DateEntree)); }, v) && v > 0)
        VyxPanelDateDEntree->SetCaption(DateEnTexteCourt(v));
    if (ValeurCommune([](const Eleve& e) { return uint32_t(std::max(0.0, e.DateSortie)); }, v) && v > 0)
        VyxPanelDateDeSortie->SetCaption(DateEnTexteCourt(v));
}

void TFicheAffichageInfosEleveIdent::RemplirRepas() {
    InitialiserListeRegimeHebdomadaire();
    ActualiserListeRegimeHebdomadaire();
}

// ---- Saisies -----------------------------------------------------------------------------------------

bool TFicheAffichageInfosEleveIdent::eventFilter(QObject* o, QEvent* e) {
    if (MiseAJour) return false;
    if (o == ImagePhoto && e->type() == QEvent::MouseButtonDblClick) {
        ImagePhotoDblClick();
        return true;
    }
    if (o == MaskPortable1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
            MaskPortable1Exit();
            VyxPanelIdentite->setFocus();
            return true;
        }
    }
    if ((o == ListeClasses || o == ListeGroupes) && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete && static_cast<QWidget*>(o)->property("modifiable").toBool()) {
        if (o == ListeClasses) ListeClassesSurSuppression();
        else ListeGroupesSurSuppression();
        return true;
    }
    // Entrée édite la cellule courante d'une liste de la scolarité, comme un double clic
    if ((o == ListeClasses || o == ListeGroupes || o == ListeOptions || o == ListeOptionsAnneePrecedente) &&
        e->type() == QEvent::KeyPress &&
        (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return || static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter)) {
        auto* l = static_cast<QTableWidget*>(o);
        const int ligne = l->currentRow(), colonne = l->currentColumn();
        if (o == ListeClasses) ModifierDateLigneClasse(ligne, colonne);
        else if (o == ListeGroupes) ModifierDateLigneGroupe(ligne, colonne);
        else if (o == ListeOptions) ModifierOption(ligne);
        else ModifierOptionAnneePrecedente(ligne);
        return true;
    }
    auto* panel = dynamic_cast<TVyxPanel*>(o);
    if (!panel || !panel->isEnabled()) return false;
    const bool doubleClic = e->type() == QEvent::MouseButtonDblClick;
    const bool relache = e->type() == QEvent::MouseButtonRelease;
    if (doubleClic && (panel == VyxPanelNom || panel == VyxPanelPrenoms || panel == VyxPanelPrenom2 ||
                       panel == VyxPanelPrenom3 || panel == VyxPanelNumeroNational)) {
        SaisirChamp(panel);
        return true;
    }
    if (doubleClic && panel == VyxPanelDateDEntree) {
        VyxPanelDateDEntreeDblClick();
        return true;
    }
    if (doubleClic && panel == VyxPanelDateDeSortie) {
        VyxPanelDateDeSortieDblClick();
        return true;
    }
    if (doubleClic && panel == VyxPanelDateNaissance) {
        SaisirDateNaissance();
        return true;
    }
    if (relache && (panel == VyxPanelAdresse1 || panel == VyxPanelAdresse2 || panel == VyxPanelAdresse3 ||
                    panel == VyxPanelAdresse4 || panel == VyxPanelCP1 || panel == VyxPanelVille1 || panel == VyxPanelEmail1)) {
        // un clic qui ne fait que clore une saisie en cours n'ouvre rien
        if (TerminerChampSaisieActif(false)) return true;
        SaisirChamp(panel);
        return true;
    }
    if (relache && panel == VyxPanelIdentifiant) {
        if (!TerminerChampSaisieActif(false)) SaisirIdentifiant();
        return true;
    }
    if (relache && panel == VyxPanelMotDePasse) {
        if (!TerminerChampSaisieActif(false)) SaisirMotDePasse();
        return true;
    }
    return false;
}

void TFicheAffichageInfosEleveIdent::SaisirChamp(TVyxPanel* panel) {
    if (!AllerAuPremierEcnAffInfosEleveIdent()) return;
    const uint32_t eleve = StockageNumeroRecordCourant(TE_EcnAffInfosEleveIdent());
    Eleve image = EleveCourant();
    int longueur = 32;
    std::string texte;
    enum class Genre { Nom, Adresse, NumeroNational } genre = Genre::Adresse;
    std::function<void(const std::string&)> ecrire;
    if (panel == VyxPanelNom) longueur = 25, genre = Genre::Nom, texte = image.Nom.Texte(), ecrire = [&](const std::string& t) { image.Nom.Affecter(t); };
    else if (panel == VyxPanelPrenoms) longueur = 25, genre = Genre::Nom, texte = image.Prenom.Texte(), ecrire = [&](const std::string& t) { image.Prenom.Affecter(t); };
    else if (panel == VyxPanelPrenom2) longueur = 25, genre = Genre::Nom, texte = image.Prenom2.Texte(), ecrire = [&](const std::string& t) { image.Prenom2.Affecter(t); };
    else if (panel == VyxPanelPrenom3) longueur = 25, genre = Genre::Nom, texte = image.Prenom3.Texte(), ecrire = [&](const std::string& t) { image.Prenom3.Affecter(t); };
    else if (panel == VyxPanelNumeroNational) longueur = 13, genre = Genre::NumeroNational, texte = image.NumeroNational.Texte(), ecrire = [&](const std::string& t) { image.NumeroNational.Affecter(t); };
    else if (panel == VyxPanelCP1) longueur = 10, texte = image.CodePostal.Texte(), ecrire = [&](const std::string& t) { image.CodePostal.Affecter(t); };
    else if (panel == VyxPanelVille1) texte = image.Ville.Texte(), ecrire = [&](const std::string& t) { image.Ville.Affecter(t); };
    else if (panel == VyxPanelEmail1) {
        longueur = 60;
        texte = image.Email.Texte();
        ecrire = [&](const std::string& t) {
            // le destinataire des e-mails suit la première adresse saisie ou effacée
            const bool avant = image.Email.Longueur > 0;
            image.Email.Affecter(t);
            if (!avant && !t.empty()) image.EmailAutorise = 1;
            if (avant && t.empty()) image.EmailAutorise = 0;
        };
    } else {
        const int i = panel == VyxPanelAdresse1 ? 0 : panel == VyxPanelAdresse2 ? 1 : panel == VyxPanelAdresse3 ? 2 : 3;
        texte = image.Adresse[i].Texte();
        ecrire = [&, i](const std::string& t) { image.Adresse[i].Affecter(t); };
    }
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, panel->Width(), panel->Height());
    if (!SaisirDansRectangle(panel, TTypeDonnee::tdChaine, r, longueur, true, false, false, TesterToucheNavigation, touche, texte))
        return;
    texte = texte.substr(0, size_t(longueur));
    bool ok = false;
    bool numeroPris = false;
    {
        // une autre station a pu changer l'élève depuis que la fiche l'a lu : ses changements entrent
        // à l'ouverture de la mise à jour, et le champ tapé s'écrit sur l'élève tel qu'il est alors
        TCrochetTable crochet;
        if (!StockageAllerAuRecord(TE_EcnAffInfosEleveIdent(), eleve)) return;
        if (genre == Genre::NumeroNational && !texte.empty()) {
            TPositionSauvee garde(TE_EcnAffInfosEleveIdent());
            numeroPris = ElevesTrouverParNumeroNational(texte) && StockageNumeroRecordCourant(TE_EcnAffInfosEleveIdent()) != eleve &&
                         EleveCourant().NumeroNational.Texte() == texte;
        }
        if (!numeroPris) {
            image = EleveCourant();
            ecrire(texte);
            ok = ModifierEleve(image, genre != Genre::NumeroNational);
        }
    }
    if (numeroPris) {
        MessageEcnAffInfosEleveIdent(TexteEcnAffInfosEleveIdent("EcnAffInfosEleveIdentEleveNumeroNationalExisteDeja"));
        return;
    }
    if (genre == Genre::Adresse) {
        if (ok) panel->SetCaption(texte);
        else SignalerEleveExisteDeja();
        FichierBaseDonnees.MarquerBaseModifiee();
    } else if (ok) {
        ActualiserListeRessourcesCourante();
    } else if (genre == Genre::Nom) {
        SignalerEleveExisteDeja();
    }
    if (genre == Genre::Adresse && (touche == tvRetour || touche == tvTabulationAvant)) {
        TVyxPanel* suivants[] = {VyxPanelAdresse1, VyxPanelAdresse2, VyxPanelAdresse3, VyxPanelAdresse4,
                                 VyxPanelCP1, VyxPanelVille1, VyxPanelEmail1};
        for (size_t i = 0; i + 1 < std::size(suivants); ++i)
            if (suivants[i] == panel) {
                TVyxPanel* suivant = suivants[i + 1];
                QMetaObject::invokeMethod(suivant, [this, suivant] { SaisirChamp(suivant); }, Qt::QueuedConnection);
                break;
            }
    }
    if (ecranInfosEleveIdent.FicheCourante() && InfosEleveIdentAncree() && genre != Genre::Adresse) Rafraichir();
}

void TFicheAffichageInfosEleveIdent::SaisirDateNaissance() {
    if (!AllerAuPremierEcnAffInfosEleveIdent()) return;
    Eleve image = EleveCourant();
    const double stockee = image.DateNaissance, aujourdhui = std::floor(Maintenant());
    double date = stockee > 0 ? stockee : aujourdhui;
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, VyxPanelDateNaissance->Width(), VyxPanelDateNaissance->Height());
    if (!SaisirDateDansRectangle(VyxPanelDateNaissance, r, false, 0, 0, false, TesterToucheNavigation, touche, date)) return;
    // le champ s'ouvre sur aujourd'hui quand la naissance n'est pas connue : validé tel quel, elle le reste
    if (stockee <= 0 && date == aujourdhui) return;
    if (date > aujourdhui) {
        MessageEcnAffInfosEleveIdent(DateEnTexteCourt(date) + " " + TexteEcnAffInfosEleveIdent("EcnEleveNEstPasDateValide"));
        return;
    }
    bool ok = false;
    {
        // les changements des autres stations entrent d'abord, et restent
        TCrochetTable crochet;
        if (!AllerAuPremierEcnAffInfosEleveIdent()) return;
        image = EleveCourant();
        image.DateNaissance = date;
        ok = ModifierEleve(image, true);
    }
    if (ok) ActualiserListeRessourcesCourante();
    else SignalerEleveExisteDeja();
    Rafraichir();
}

void TFicheAffichageInfosEleveIdent::ChangerScolarite(int champ, uint32_t valeur) {
    if (MiseAJour || SelectionEcnAffInfosEleveIdent().Nombre() == 0 || TesterChampSaisieActif()) return;
    ModifierChampEleves(champ, valeur);
    ActualiserListeRessourcesCourante();
    Rafraichir();
}

void TFicheAffichageInfosEleveIdent::SaisirIdentifiant() {
    if (!AllerAuPremierEcnAffInfosEleveIdent()) return;
    std::string texte;
    LireLoginEleveCourant(texte);
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, VyxPanelIdentifiant->Width(), VyxPanelIdentifiant->Height());
    if (!SaisirDansRectangle(VyxPanelIdentifiant, TTypeDonnee::tdChaine, r, 37, true, false, false, TesterToucheNavigation,
                             touche, texte))
        return;
    texte = EnMajusculesEcnAffInfosEleveIdent(RognerTexteEleve(texte));
    if (texte.size() <= 4) {
        MessageEcnAffInfosEleveIdent(TexteEcnAffInfosEleveIdent("TvlProfesseurLoginTropPetit"));
        return;
    }
    if (!AllerAuPremierEcnAffInfosEleveIdent()) return;
    if (ModifierLoginEleve(TLogin::Codage.Coder(texte, "").substr(0, 36))) ActualiserListeRessourcesCourante();
    else SignalerEleveExisteDeja();
    Rafraichir();
}

void TFicheAffichageInfosEleveIdent::SaisirMotDePasse() {
    if (!AllerAuPremierEcnAffInfosEleveIdent()) return;
    const bool masque = EleveMotDePasseMasque();
    std::string texte = "*****";
    if (!masque) LireMotDePasseEleveCourant(texte);
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, VyxPanelMotDePasse->Width(), VyxPanelMotDePasse->Height());
    if (!SaisirDansRectangle(VyxPanelMotDePasse, TTypeDonnee::tdChaine, r, 12, true, false, false, TesterToucheNavigation,
                             touche, texte))
        return;
    if (!AllerAuPremierEcnAffInfosEleveIdent()) return;
    if (!(masque && texte == "*****")) {
        // compté après le rognage : "  ab  " est trop court
        const std::string rogne = RognerTexteEleve(texte);
        if (rogne.size() < 6) {
            MessageEcnAffInfosEleveIdent(TexteEcnAffInfosEleveIdent("EcnProfesseurMotDePasseTropCours"));
            return;
        }
        if (!ModifierMotDePasseEleve(TMotDePasse::Codage.Coder(EnMajusculesEcnAffInfosEleveIdent(rogne), ""), ModeEnseignant())) QApplication::beep();
    }
    if (AllerAuPremierEcnAffInfosEleveIdent()) {
        if (ModifierEleve(EleveCourant(), false)) ActualiserListeRessourcesCourante();
        else SignalerEleveExisteDeja();
    }
    Rafraichir();
}

void TFicheAffichageInfosEleveIdent::RBSexeClick(bool feminin) {
    if (MiseAJour || TerminerChampSaisieActif(false)) return;
    bool dernier = false;
    {
        // les changements des autres stations entrent d'abord, et restent
        TCrochetTable crochet;
        TPositionSauvee garde(TE_EcnAffInfosEleveIdent());
        for (uint32_t e : SelectionEcnAffInfosEleveIdent().OrdreSelection()) {
            if (!StockageAllerAuRecord(TE_EcnAffInfosEleveIdent(), e)) continue;
            Eleve image = EleveCourant();
            image.Sexe = feminin ? 1 : 0;
            dernier = ModifierEleve(image, false);
        }
    }
    if (dernier) ActualiserListeRessourcesCourante();
    Rafraichir();
}

void TFicheAffichageInfosEleveIdent::MaskPortable1Exit() {
    if (MiseAJour || !AllerAuPremierEcnAffInfosEleveIdent()) return;
    std::string tape;
    for (char c : MaskPortable1->text().toStdString())
        if (c != ' ') tape += c;
    tape = tape.substr(0, 20);
    const bool avant = EleveCourant().Portable.Longueur > 0;
    ModifierChampEleve(ChampEleve::TelPortable, tape);
    // le destinataire des SMS suit le premier numéro saisi ou effacé
    if (!tape.empty() && !avant) ModifierChampEleve(ChampEleve::SMSAutorise, 1u);
    if (tape.empty() && avant) ModifierChampEleve(ChampEleve::SMSAutorise, 0u);
    MiseAJour = true;
    if (AllerAuPremierEcnAffInfosEleveIdent()) MaskPortable1->setText(Q_EcnAffInfosEleveIdent(TelephoneAfficheEcnAffInfosEleveIdent(EleveCourant().Portable.Texte())));
    MiseAJour = false;
}

void TFicheAffichageInfosEleveIdent::ComboChange(QComboBox* combo) {
    if (MiseAJour || SelectionEcnAffInfosEleveIdent().Nombre() == 0) return;
    const uint32_t numero = NumeroDansComboEcnAffInfosEleveIdent(combo);
    LongSet eleves{};
    LongSetInitialiser(eleves);
    for (uint32_t e : SelectionEcnAffInfosEleveIdent().OrdreSelection()) LongSetAjouter(e, eleves);
    const ChampEleve champ = combo == CBLieuNaissance ? ChampEleve::LieuNaissance
                             : combo == CBNationalite ? ChampEleve::Nationalite
                                                      : ChampEleve::Pays;
    ModifierChampElevesDuTableau(champ, eleves, numero);
    LongSetLiberer(eleves);
    if (combo == CBPays1) FichierBaseDonnees.MarquerBaseModifiee();
    else ActualiserListeRessourcesCourante();
    Rafraichir();
}

void TFicheAffichageInfosEleveIdent::BtnLieuNaissanceClick() {
    if (TerminerChampSaisieActif(false) || SelectionEcnAffInfosEleveIdent().Nombre() == 0) return;
    if (!ChoisirLieu() || !UniteLieux().Table()) return;
    ModifierChampEleves(int(ChampEleve::LieuNaissance), StockageNumeroRecordCourant(UniteLieux().Table()));
    ActualiserListeRessourcesCourante();
    Rafraichir();
}

void TFicheAffichageInfosEleveIdent::BtnNationaliteClick() {
    if (TerminerChampSaisieActif(false) || SelectionEcnAffInfosEleveIdent().Nombre() == 0) return;
    uint32_t pays = 0;
    if (!DialoguesEcrans.ChoisirPays(nullptr, pays)) return;
    ModifierChampEleves(int(ChampEleve::Nationalite), pays);
    ActualiserListeRessourcesCourante();
    Rafraichir();
}

void TFicheAffichageInfosEleveIdent::BtnNationalite1Click() {
    if (TerminerChampSaisieActif(false) || !AllerAuPremierEcnAffInfosEleveIdent()) return;
    uint32_t pays = 0;
    // le pays de l'adresse de l'élève seul ; le combo est rempli de nouveau même abandonné
    if (DialoguesEcrans.ChoisirPays(nullptr, pays) && AllerAuPremierEcnAffInfosEleveIdent()) ModifierChampEleve(ChampEleve::Pays, pays);
    MiseAJour = true;
    RangerNumeros(CBPays1, RemplirComboEcnAffInfosEleveIdent(CBPays1, UnitePays(), [] { return PaysCourant().Nom.Texte(); }));
    if (AllerAuPremierEcnAffInfosEleveIdent()) SelectionnerDansComboEcnAffInfosEleveIdent(CBPays1, EleveCourant().Pays);
    MiseAJour = false;
    ActualiserListeRessourcesCourante();
}

void TFicheAffichageInfosEleveIdent::ImagePhotoDblClick() {
    if (!AutoriseModifPhotoEleve()) return;
    const std::string fichier = ChoisirFichierPhoto ? ChoisirFichierPhoto() : std::string();
    const uint32_t eleve = SelectionEcnAffInfosEleveIdent().Premier();
    if (!fichier.empty() && eleve != 0) {
        const QByteArray jpeg = PhotoJPEGDuFichier(fichier);
        if (!jpeg.isEmpty()) {
            TFluxMemoire flux;
            flux.Ecrire(jpeg.constData(), size_t(jpeg.size()));
            EcrirePhotoEleve(eleve, flux);
        }
    }
    Rafraichir();
}

void TFicheAffichageInfosEleveIdent::ButtonSelectionPhotoClick() {
    if (!AllerAuPremierEcnAffInfosEleveIdent()) return;
    if (OuvrirRetouchePhotoEleve()) RafraichirInfosEleveIdent();
}

void InscrireCommandesPhotoEleve() {
    TCommandeCoquille importer;
    importer.Id = "CmdAttribuerPhotoEleve";
    importer.Libelle = "EcnAffInfosEleveIdentCmdAttribuerPhoto";
    importer.Menu = kMenuEleves;
    importer.Executer = [](int32_t) {
        if (auto* f = FicheAffichageInfosEleveIdent()) f->ImagePhotoDblClick();
    };
    importer.Active = [] { return FicheAffichageInfosEleveIdent() && AutoriseModifPhotoEleve() && SelectionEcnAffInfosEleveIdent().Nombre() > 0; };
    RegistreCoquille().AjouterCommande(importer);
    TCommandeCoquille retoucher;
    retoucher.Id = "CmdModifierPhotoEleve";
    retoucher.Libelle = "EcnAffInfosEleveIdentCmdModifierPhoto";
    retoucher.Menu = kMenuEleves;
    retoucher.Executer = [](int32_t) {
        if (auto* f = FicheAffichageInfosEleveIdent()) f->ButtonSelectionPhotoClick();
    };
    retoucher.Active = [] {
        const auto* f = FicheAffichageInfosEleveIdent();
        return f && f->PhotoAffichee && AutoriseModifPhotoEleve();
    };
    RegistreCoquille().AjouterCommande(retoucher);
}

// ---- Ancrage -------------------------------------------------------------------------------------------

void DisposerInfosEleveIdent(QWidget* hote) { ecranInfosEleveIdent.Afficher(hote); }

void RetirerInfosEleveIdent() { ecranInfosEleveIdent.Retirer(); }

void ReconstruireInfosEleveIdent() { RafraichirInfosEleveIdent(); }

void RafraichirInfosEleveIdent() {
    if (TFicheAffichageInfosEleveIdent* f = ecranInfosEleveIdent.FicheAffichee()) f->Rafraichir();
}

} // namespace tvl
