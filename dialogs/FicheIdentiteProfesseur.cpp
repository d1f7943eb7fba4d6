#include "dialogs/FicheIdentiteProfesseur.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ChoixProfesseurs.h"
#include "dialogs/Civilites.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "people/DonneeProfesseur.h"
#include "people/EditeursProfesseurs.h"
#include "people/ListeProfesseurs.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/photos/ImagesPhotos.h"
#include "people/pupils/photos/SelectionPhoto.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexLibelleFicheIdentiteProfesseur = 2;

QPointer<TFicheAffichageInfosProfesseurIdent> gFiche;
bool gFicheOuverte = false;

// Le conteneur de la page : la liste à gauche, la fiche à droite.
struct TFicheAffichageInfosProfesseur {
    QPointer<QWidget> Page, ZoneListe, PanelInfosProfesseur, PanelIdentiteProfesseur;
};
TFicheAffichageInfosProfesseur gPage;
bool gPageOuverte = false;

TTableStockage* TP() { return UniteProfesseurs().Table(); }
TTableStockage* TI() { return UniteInfosProfesseurs().Table(); }
TSelectionRessource& SelectionFicheIdentiteProfesseur() { return SelectionRessources[kVueRessourceProfesseurs]; }
std::string TexteFicheIdentiteProfesseur(const char* cle) { return TraduireCle(cle); }
QString Q_FicheIdentiteProfesseur(const std::string& t) { return win::ToQString(t); }

bool AllerAuPremier() { return SelectionFicheIdentiteProfesseur().Premier() && StockageAllerAuRecord(TP(), SelectionFicheIdentiteProfesseur().Premier()); }

std::string SansBlancsFicheIdentiteProfesseur(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != ' ') r += c;
    return r;
}

// Chaque professeur de la sélection courant tour à tour, les positions des deux tables remises après.
void PourChaqueSelectionneFicheIdentiteProfesseur(const std::function<void()>& action) {
    TPositionSauvee p(TP());
    TPositionSauvee i(TI());
    for (uint32_t prof : SelectionFicheIdentiteProfesseur().OrdreSelection())
        if (StockageAllerAuRecord(TP(), prof)) action();
}

// Une entrée du tableau des champs : longueur de saisie, largeur stockée, lecture, écriture.
struct ChampProfesseur {
    int Saisie;
    size_t Largeur;
    bool Infos; // champ des informations personnelles
    std::function<std::string()> Lire;
    std::function<void(const std::string&)> Ecrire; // dans l'image à stocker
};

void RefusFicheIdentiteProfesseur() {
    QApplication::beep();
    AfficherMessage(true, TexteFicheIdentiteProfesseur("EcnAffInfosProfesseurIdentProfesseurExisteDeja"), "", 0, mbOK);
}

} // namespace

void RemplirComboAutorisations(QComboBox* combo) {
    if (!combo) return;
    combo->clear();
    TTableStockage* t = UniteAutorisationsProf().Table();
    if (!t) return;
    TPositionSauvee garde(t);
    for (bool ok = StockageAllerAuPremier(t, kIndexLibelleFicheIdentiteProfesseur); ok; ok = StockageAllerAuSuivant(t, kIndexLibelleFicheIdentiteProfesseur))
        combo->addItem(vcl::AnsiToQString(AutorisationProfCourante().Libelle.Texte()));
}

void SelectionnerAutorisationDansCombo(uint32_t profil, QComboBox* combo) {
    if (!combo) return;
    TTableStockage* t = UniteAutorisationsProf().Table();
    if (profil == 0 || !t) {
        combo->setCurrentIndex(-1);
        return;
    }
    TPositionSauvee garde(t);
    combo->setCurrentIndex(int(StockagePositionDuRecord(t, profil, kIndexLibelleFicheIdentiteProfesseur)) - 1);
}

// ---- La fiche ------------------------------------------------------------------------------------

TVyxPanel* TFicheAffichageInfosProfesseurIdent::Champ(QWidget* parent, const char* nom) {
    auto* p = new TVyxPanel(parent);
    p->setObjectName(nom);
    p->SetBevelOuter(TBevelCut::bvLowered);
    p->SetColor(vcl::clWhite);
    p->SetAlignment(vcl::TAlignment::taLeftJustify);
    p->installEventFilter(this);
    return p;
}

QLabel* TFicheAffichageInfosProfesseurIdent::Libelle(QWidget* parent, const char* cle, int x, int y, int w) {
    auto* l = new QLabel(Q_FicheIdentiteProfesseur(TexteFicheIdentiteProfesseur(cle)), parent);
    l->setGeometry(x, y, w, 14);
    return l;
}

TFicheAffichageInfosProfesseurIdent::TFicheAffichageInfosProfesseurIdent(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageInfosProfesseurIdent");
    Chargement = true;
    PanelInfosProfesseurIdent = vcl::Child<TVyxPanel>(this, "PanelInfosProfesseurIdent");
    PanelInfosProfesseurIdent->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreProfesseurIdent = vcl::Child<TVyxPanel>(PanelInfosProfesseurIdent, "PanelTitreProfesseurIdent");
    PanelTitreProfesseurIdent->Font().SetStyle(vcl::fsBold);
    PanelTitreProfesseurIdent->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelProfesseurIdent = vcl::Child<QWidget>(PanelInfosProfesseurIdent, "PanelProfesseurIdent");

    LabelIdentite = Libelle(PanelProfesseurIdent, "EcnAffInfosProfesseurIdentIdentite", 5, 0, 300);
    VyxPanelIdentite = vcl::Child<TVyxPanel>(PanelProfesseurIdent, "VyxPanelIdentite");
    QWidget* id = VyxPanelIdentite;
    Libelle(id, "EcnAffInfosProfesseurIdentCivilite", 8, 4, 90);
    ComboBoxCivilite = vcl::Child<QComboBox>(id, "ComboBoxCivilite").Bounds(8, 18, 90, 22);
    Libelle(id, "EcnAffInfosProfesseurIdentNom", 104, 4, 150);
    VyxPanelNom = Champ(id, "VyxPanelNom");
    VyxPanelNom->SetBounds(104, 18, 190, 21);
    Libelle(id, "EcnAffInfosProfesseurIdentPrenoms", 300, 4, 150);
    VyxPanelPrenoms = Champ(id, "VyxPanelPrenoms");
    VyxPanelPrenoms->SetBounds(300, 18, 150, 21);
    Libelle(id, "EcnAffInfosProfesseurIdentAdresse", 8, 44, 150);
    VyxPanelAdresse1 = Champ(id, "VyxPanelAdresse1");
    VyxPanelAdresse1->SetBounds(8, 58, 220, 21);
    VyxPanelAdresse2 = Champ(id, "VyxPanelAdresse2");
    VyxPanelAdresse2->SetBounds(230, 58, 220, 21);
    VyxPanelAdresse3 = Champ(id, "VyxPanelAdresse3");
    VyxPanelAdresse3->SetBounds(8, 81, 220, 21);
    VyxPanelAdresse4 = Champ(id, "VyxPanelAdresse4");
    VyxPanelAdresse4->SetBounds(230, 81, 220, 21);
    Libelle(id, "EcnAffInfosProfesseurIdentCodePostal", 8, 106, 100);
    VyxPanelCodePostal = Champ(id, "VyxPanelCodePostal");
    VyxPanelCodePostal->SetBounds(8, 120, 90, 21);
    Libelle(id, "EcnAffInfosProfesseurIdentVille", 104, 106, 150);
    VyxPanelVille = Champ(id, "VyxPanelVille");
    VyxPanelVille->SetBounds(104, 120, 346, 21);
    Libelle(id, "EcnAffInfosProfesseurIdentTelFixe", 8, 146, 120);
    VyxPanelTelFixe = Champ(id, "VyxPanelTelFixe");
    VyxPanelTelFixe->SetBounds(8, 160, 140, 21);
    Libelle(id, "EcnAffInfosProfesseurIdentTelPortable", 154, 146, 120);
    VyxPanelTelPortable = Champ(id, "VyxPanelTelPortable");
    VyxPanelTelPortable->SetBounds(154, 160, 140, 21);
    CheckBoxSMS = vcl::Child<QCheckBox>(id, "CheckBoxSMS").Text("SMS");
    CheckBoxSMS->setToolTip(QStringLiteral("Destinataire des SMS"));
    CheckBoxSMS->setGeometry(300, 160, 60, 21);
    Libelle(id, "EcnAffInfosProfesseurIdentNumen", 366, 146, 90);
    VyxPanelNumen = Champ(id, "VyxPanelNumen");
    VyxPanelNumen->SetBounds(366, 160, 120, 21);
    Libelle(id, "EcnAffInfosProfesseurIdentEmail", 8, 186, 120);
    VyxPanelEmail = Champ(id, "VyxPanelEmail");
    VyxPanelEmail->SetBounds(8, 200, 442, 21);
    CheckBoxEmail = vcl::Child<QCheckBox>(id, "CheckBoxEmail")
            .Caption(TexteFicheIdentiteProfesseur("EcnAffInfosProfesseurIdentEmailAdministration"))
            .Bounds(8, 225, 400, 20);
    CBMailParentsDEleve = vcl::Child<QCheckBox>(id, "CBMailParentsDEleve")
            .Caption(TexteFicheIdentiteProfesseur("EcnAffInfosProfesseurIdentCBMailParentsDEleve"))
            .Bounds(8, 245, 400, 20);

    VyxPanelPhoto = vcl::Child<TVyxPanel>(id, "VyxPanelPhoto");
    VyxPanelPhoto->SetBevelOuter(TBevelCut::bvLowered);
    VyxPanelPhoto->SetCaption("PHOTO");
    ImagePhoto = vcl::Child<QLabel>(VyxPanelPhoto, "ImagePhoto");
    ImagePhoto->setAlignment(Qt::AlignCenter);
    ImagePhoto->setGeometry(1, 1, 78, 100);
    VyxPanelPhoto->setVisible(AdministrationEcrans.AutoriseAccesPhotoEleve());
    ButtonSelectionPhoto = vcl::Child<QPushButton>(id, "ButtonSelectionPhoto").Text("...");
    ButtonSelectionPhoto->setToolTip(Q_FicheIdentiteProfesseur(TexteFicheIdentiteProfesseur("EcnAffInfosProfesseurIdentRecadragePhoto")));
    ButtonSelectionPhoto->setVisible(false);

    LabelAnneeEnCours = Libelle(PanelProfesseurIdent, "EcnAffInfosProfesseurIdentAnneeEnCours", 5, 0, 300);
    VyxPanelAnneeEnCours = vcl::Child<TVyxPanel>(PanelProfesseurIdent, "VyxPanelAnneeEnCours");
    QWidget* an = VyxPanelAnneeEnCours;
    LabelPrincipalDe = Libelle(an, "EcnAffInfosProfesseurIdentPrincipalDe", 8, 4, 200);
    VyxPanelPrincipalDe = vcl::Child<TVyxPanel>(an, "VyxPanelPrincipalDe");
    VyxPanelPrincipalDe->SetBevelOuter(TBevelCut::bvLowered);
    VyxPanelPrincipalDe->SetColor(vcl::TColor(0xE1E1E1));
    VyxPanelPrincipalDe->SetAlignment(vcl::TAlignment::taLeftJustify);
    VyxPanelPrincipalDe->SetBounds(8, 18, 220, 21);
    LabelAutorisation = Libelle(an, "EcnAffInfosProfesseurIdentAutorisation", 8, 88, 200);
    ComboBoxAutorisation = vcl::Child<QComboBox>(an, "ComboBoxAutorisation").Bounds(8, 102, 220, 22);
    LabelIdentifiant = Libelle(an, "EcnAffInfosProfesseurIdentIdentifiant", 8, 46, 200);
    VyxPanelIdentifiant = Champ(an, "VyxPanelIdentifiant");
    VyxPanelIdentifiant->SetBounds(8, 60, 220, 21);
    LabelMotDePasse = Libelle(an, "EcnAffInfosProfesseurIdentMotDePasse", 234, 46, 200);
    VyxPanelMotDePasse = Champ(an, "VyxPanelMotDePasse");
    VyxPanelMotDePasse->SetBounds(234, 60, 150, 21);
    CBAutoriseConsultationCDT = vcl::Child<QCheckBox>(an, "CBAutoriseConsultationCDT")
            .Caption(TexteFicheIdentiteProfesseur("EcnAffInfosProfesseurIdentCBAutoriseConsultationCDT"))
            .Bounds(8, 127, 440, 20);
    CBAutoriseConsultationCDT->setVisible(AdministrationEcrans.EstAdministrateur());

    QObject::connect(ComboBoxCivilite, qOverload<int>(&QComboBox::activated), [this](int) { ComboBoxCiviliteChange(); });
    QObject::connect(ComboBoxAutorisation, qOverload<int>(&QComboBox::activated),
                     [this](int) { ComboBoxAutorisationChange(); });
    QObject::connect(CheckBoxSMS, &QCheckBox::clicked, [this] { CheckBoxSMSClick(); });
    QObject::connect(CheckBoxEmail, &QCheckBox::clicked, [this] { CheckBoxEmailClick(); });
    QObject::connect(CBMailParentsDEleve, &QCheckBox::clicked, [this] { CBMailParentsDEleveClick(); });
    QObject::connect(CBAutoriseConsultationCDT, &QCheckBox::clicked, [this] { CBAutoriseConsultationCDTClick(); });
    QObject::connect(ButtonSelectionPhoto, &QPushButton::clicked, [this] { ButtonSelectionPhotoClick(); });
    ImagePhoto->installEventFilter(this);
    ImagePhoto->setMouseTracking(true);
    ChoisirFichierPhoto = [this] {
        const QString f = QFileDialog::getOpenFileName(
            this, QString(), QString(),
            "Tous (*.jpg *.jpeg *.gif *.bmp);;Fichier image JPEG (*.jpg *.jpeg);;GIF Image (*.gif);;Bitmaps (*.bmp)");
        return f.toStdString();
    };
    PanelInfosProfesseurIdent->OnPreResize = [this](vcl::TObject*) { Disposer(); };
    Chargement = false;
    Disposer();
}

void TFicheAffichageInfosProfesseurIdent::Disposer() {
    const int classe = std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 10, 1, 10);
    const bool etroite = classe <= 3;
    const int w = PanelInfosProfesseurIdent->width();
    PanelTitreProfesseurIdent->SetBounds(0, 1, w, 20);
    PanelProfesseurIdent->setGeometry(5, 24, std::max(0, w - 10), std::max(0, PanelInfosProfesseurIdent->height() - 24));
    const int l = std::max(0, PanelProfesseurIdent->width() - 10);
    LabelIdentite->setGeometry(5, 0, l, 14);
    const int hId = 252 + (CBMailParentsDEleve->isVisibleTo(VyxPanelIdentite) ? 18 : 0);
    VyxPanelIdentite->SetBounds(5, 16, l, hId);
    // les prénoms et les lignes 2 et 4 de l'adresse se resserrent ; la photo suit les prénoms
    VyxPanelPrenoms->SetBounds(300, 18, etroite ? 150 : 190, 21);
    VyxPanelAdresse2->SetBounds(230, 58, etroite ? 189 : 220, 21);
    VyxPanelAdresse4->SetBounds(230, 81, etroite ? 189 : 220, 21);
    VyxPanelPhoto->SetBounds(VyxPanelPrenoms->Left() + VyxPanelPrenoms->Width() + 5, 18, 80, 102);
    ButtonSelectionPhoto->setGeometry(VyxPanelPhoto->Left() + 82, 98, 22, 22);

    // L'année en cours : les classes principales, l'identifiant et le mot de passe, le profil, la
    // case du cahier de textes à côté du profil ou sous lui. Étroite, le profil monte à côté des classes
    // principales dans la colonne du mot de passe, la case sous lui, et l'identifiant et le mot de
    // passe descendent de 7 pixels, sous la case quand elle se voit.
    const bool cdt = CBAutoriseConsultationCDT->isVisibleTo(VyxPanelAnneeEnCours);
    const int colonne = VyxPanelMotDePasse->Left();
    int yLogin = 46;
    if (etroite) {
        LabelAutorisation->setGeometry(colonne, 4, 200, 14);
        ComboBoxAutorisation->setGeometry(colonne, 18, VyxPanelMotDePasse->Width(), 22);
        yLogin += 7 + (cdt ? 20 : 0);
    } else {
        LabelAutorisation->setGeometry(8, 88, 200, 14);
        ComboBoxAutorisation->setGeometry(8, 102, 220, 22);
    }
    // large, la case se met à droite du profil quand la ligne a la place : le cadre ne grandit pas
    // et la fiche tient dans la fenêtre de 700 pixels de haut
    const bool cdtACote = !etroite && l - colonne - 8 >= CBAutoriseConsultationCDT->sizeHint().width();
    if (cdtACote) {
        CBAutoriseConsultationCDT->setGeometry(colonne, ComboBoxAutorisation->y() + 1, l - colonne - 8, 20);
    } else {
        const int xCdt = etroite ? 8 : ComboBoxAutorisation->x();
        CBAutoriseConsultationCDT->setGeometry(xCdt, ComboBoxAutorisation->y() + ComboBoxAutorisation->height() + 3,
                                               std::max(0, l - xCdt - 8), 20);
    }
    LabelIdentifiant->setGeometry(8, yLogin, 200, 14);
    VyxPanelIdentifiant->SetBounds(8, yLogin + 14, 220, 21);
    LabelMotDePasse->setGeometry(colonne, yLogin, 200, 14);
    VyxPanelMotDePasse->SetBounds(colonne, yLogin + 14, 150, 21);
    LabelAnneeEnCours->setGeometry(5, 16 + hId + 5, l, 14);
    VyxPanelAnneeEnCours->SetBounds(5, 16 + hId + 5 + 14 + 3, l, etroite ? 110 + (cdt ? 20 : 0) : (cdt && !cdtACote ? 150 : 130));
}

void TFicheAffichageInfosProfesseurIdent::Vider() {
    Chargement = true;
    for (TVyxPanel* p : {VyxPanelNom, VyxPanelPrenoms, VyxPanelAdresse1, VyxPanelAdresse2, VyxPanelAdresse3,
                         VyxPanelAdresse4, VyxPanelCodePostal, VyxPanelVille, VyxPanelTelFixe, VyxPanelTelPortable,
                         VyxPanelEmail, VyxPanelNumen, VyxPanelPrincipalDe, VyxPanelIdentifiant, VyxPanelMotDePasse})
        p->SetCaption("");
    for (QCheckBox* c : {CheckBoxEmail, CBMailParentsDEleve, CheckBoxSMS, CBAutoriseConsultationCDT}) c->setChecked(false);
    RemplirComboCivilites(ComboBoxCivilite);
    ComboBoxCivilite->setCurrentIndex(-1);
    RemplirComboAutorisations(ComboBoxAutorisation);
    ComboBoxAutorisation->setCurrentIndex(-1);
    Chargement = false;
}

void TFicheAffichageInfosProfesseurIdent::AfficherPhoto() {
    ImagePhoto->clear();
    AvecPhoto = false;
    if (!AdministrationEcrans.AutoriseAffichagePhotoEleve()) return;
    TFluxMemoire flux;
    LirePhotoProfesseur(StockageNumeroRecordCourant(TP()), flux);
    QImage image;
    if (flux.Taille() > 0) image = DecoderImage(flux.EnOctets(), nullptr);
    if (!image.isNull()) {
        QPixmap p = QPixmap::fromImage(image);
        if (p.width() > 78 || p.height() > 100) p = p.scaled(78, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        ImagePhoto->setPixmap(p);
        VyxPanelPhoto->SetCaption("");
        ButtonSelectionPhoto->setToolTip(Q_FicheIdentiteProfesseur(TexteFicheIdentiteProfesseur("EcnAffInfosEleveIdentHintRetoucherLaPhoto")));
        ButtonSelectionPhoto->setVisible(AutoriseModifPhotoEleve());
        AvecPhoto = true;
    } else {
        VyxPanelPhoto->SetCaption(TexteFicheIdentiteProfesseur("EcnAffInfosEleveIdentVide"));
        ButtonSelectionPhoto->setVisible(false);
    }
}

void TFicheAffichageInfosProfesseurIdent::Remplir() {
    Chargement = true;
    const Professeur& p = ProfesseurCourant();
    SelectionnerCiviliteDansCombo(p.Civilite, ComboBoxCivilite);
    SelectionnerAutorisationDansCombo(p.Autorisation, ComboBoxAutorisation);
    VyxPanelNom->SetCaption(p.Nom.Texte());
    VyxPanelPrenoms->SetCaption(p.Prenom.Texte());
    VyxPanelPrincipalDe->SetCaption(TexteClassesPrincipalesProfesseur(StockageNumeroRecordCourant(TP())));
    VyxPanelIdentifiant->SetCaption(LireLoginProfesseurCourant());
    VyxPanelMotDePasse->SetCaption(MotDePasseInternetAffiche());
    {
        TPositionSauvee garde(TI());
        if (TI() && ProfesseurAllerAuxInfos()) {
            const InfosProfesseur& i = InfosProfesseurCourante();
            VyxPanelAdresse1->SetCaption(i.Adresse1.Texte());
            VyxPanelAdresse2->SetCaption(i.Adresse2.Texte());
            VyxPanelAdresse3->SetCaption(i.Adresse3.Texte());
            VyxPanelAdresse4->SetCaption(i.Adresse4.Texte());
            VyxPanelTelFixe->SetCaption(i.TelFixe.Texte());
            VyxPanelTelPortable->SetCaption(i.TelPortable.Texte());
            VyxPanelVille->SetCaption(i.Ville.Texte());
            VyxPanelCodePostal->SetCaption(i.CodePostal.Texte());
            VyxPanelEmail->SetCaption(i.Emails[0].Adresse.Texte());
            VyxPanelNumen->SetCaption(i.Numen.Texte());
            CheckBoxSMS->setChecked(i.AccepteSMS != 0);
            CheckBoxEmail->setChecked(i.Emails[0].Drapeaux & 1);
            CBMailParentsDEleve->setChecked(i.Emails[0].Drapeaux & 2);
            CBAutoriseConsultationCDT->setChecked(i.AutorisationCDT != 0);
        }
    }
    AfficherPhoto();
    Chargement = false;
}

void TFicheAffichageInfosProfesseurIdent::Actualiser() {
    if (!TP()) return;
    TPositionSauvee garde(TP());
    const int n = int(SelectionFicheIdentiteProfesseur().Nombre());
    bool actif = false;
    auto titre = [&] {
        if (n == 1 && AllerAuPremier()) {
            actif = true;
            PanelTitreProfesseurIdent->SetCaption(TexteFicheIdentiteProfesseur("EcnAffInfosProfesseurIdentIdentiteDe") + " " +
                                                  FormaterNomPrenomProfesseurCourant(true, true));
            PanelTitreProfesseurIdent->Font().SetColor(vcl::clBlack);
            return;
        }
        ImagePhoto->clear();
        actif = n > 1;
        PanelTitreProfesseurIdent->SetCaption(n > 1 ? std::to_string(n) + " " + TexteFicheIdentiteProfesseur("EcnAffInfosProfesseurIdentProfesseursSelectionnes")
                                                    : TexteFicheIdentiteProfesseur("EcnAffInfosProfesseurIdentSelectionnezProfesseur"));
        PanelTitreProfesseurIdent->Font().SetColor(vcl::clRed);
    };
    titre();
    Vider();
    if (n == 1 && AllerAuPremier()) {
        Remplir();
        titre();
    } else {
        // le recadrage ne s'offre que sur la photo d'un seul professeur
        VyxPanelPhoto->SetCaption("");
        ButtonSelectionPhoto->setVisible(false);
        AvecPhoto = false;
    }
    const bool modif = AdministrationEcrans.AutoriseModifFicheProfesseur();
    const bool editable = modif && n < 2 && actif;
    PanelProfesseurIdent->setVisible(true);
    PanelProfesseurIdent->setEnabled(actif);
    for (QWidget* w : {static_cast<QWidget*>(ComboBoxCivilite), static_cast<QWidget*>(ComboBoxAutorisation),
                       static_cast<QWidget*>(VyxPanelNom), static_cast<QWidget*>(VyxPanelPrenoms),
                       static_cast<QWidget*>(VyxPanelAdresse1), static_cast<QWidget*>(VyxPanelAdresse2),
                       static_cast<QWidget*>(VyxPanelAdresse3), static_cast<QWidget*>(VyxPanelAdresse4),
                       static_cast<QWidget*>(VyxPanelTelFixe), static_cast<QWidget*>(VyxPanelTelPortable),
                       static_cast<QWidget*>(VyxPanelCodePostal), static_cast<QWidget*>(VyxPanelVille),
                       static_cast<QWidget*>(VyxPanelNumen), static_cast<QWidget*>(VyxPanelEmail),
                       static_cast<QWidget*>(VyxPanelPrincipalDe), static_cast<QWidget*>(VyxPanelIdentifiant),
                       static_cast<QWidget*>(VyxPanelMotDePasse)})
        w->setEnabled(editable);
    for (QLabel* l : PanelProfesseurIdent->findChildren<QLabel*>())
        if (l != ImagePhoto) l->setEnabled(editable);
    ImagePhoto->setEnabled(editable && actif);

    // chaque professeur sélectionné doit avoir une adresse pour qu'on coche ses e-mails
    bool tousEmail = n > 0;
    PourChaqueSelectionneFicheIdentiteProfesseur([&] {
        if (LireEmailProfesseurCourant(1).empty()) tousEmail = false;
    });
    CheckBoxEmail->setEnabled(modif && tousEmail);
    CBMailParentsDEleve->setEnabled(modif && tousEmail);
    CBAutoriseConsultationCDT->setEnabled(modif && actif);
    const bool sms = modif && (n > 1 || !VyxPanelTelPortable->Caption().empty());
    CheckBoxSMS->setEnabled(sms);
    // la case décochée ici ne fait que montrer l'état : rien n'est stocké par un rafraîchissement
    if (!sms) {
        Chargement = true;
        CheckBoxSMS->setChecked(false);
        Chargement = false;
    }
    const bool voirLogin = editable || AdministrationEcrans.EstAdministrateur();
    LabelIdentifiant->setVisible(voirLogin);
    VyxPanelIdentifiant->setVisible(voirLogin);
    LabelMotDePasse->setVisible(voirLogin && !ModeEnseignant());
    VyxPanelMotDePasse->setVisible(voirLogin && !ModeEnseignant());
    Disposer();
}

bool TFicheAffichageInfosProfesseurIdent::eventFilter(QObject* o, QEvent* e) {
    if (o == ImagePhoto) {
        if (e->type() == QEvent::MouseMove)
            ImagePhoto->setCursor(AutoriseModifPhotoEleve() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (e->type() == QEvent::MouseButtonDblClick && ImagePhoto->isEnabled()) {
            ImagePhotoDblClick();
            return true;
        }
        return vcl::TForm::eventFilter(o, e);
    }
    if (e->type() != QEvent::MouseButtonRelease) return vcl::TForm::eventFilter(o, e);
    auto* panel = dynamic_cast<TVyxPanel*>(o);
    auto* me = static_cast<QMouseEvent*>(e);
    if (!panel || me->button() != Qt::LeftButton || !panel->isEnabled()) return vcl::TForm::eventFilter(o, e);
    // un clic qui ne fait que clore une saisie en cours n'ouvre rien
    if (TerminerSaisieEnCoursPourClic()) return true;
    Saisir(panel, int(me->position().x()));
    return true;
}

TVyxPanel* TFicheAffichageInfosProfesseurIdent::Suivant(TVyxPanel* p, int x) const {
    if (p == VyxPanelNom) return VyxPanelPrenoms;
    if (p == VyxPanelPrenoms) return VyxPanelAdresse1;
    if (p == VyxPanelAdresse1) return VyxPanelAdresse2;
    if (p == VyxPanelAdresse2) return VyxPanelAdresse3;
    if (p == VyxPanelAdresse3) return VyxPanelAdresse4;
    if (p == VyxPanelAdresse4) return VyxPanelCodePostal;
    if (p == VyxPanelCodePostal) return VyxPanelVille;
    if (p == VyxPanelVille) return CheckBoxEmail->isChecked() ? VyxPanelEmail : VyxPanelTelFixe;
    if (p == VyxPanelEmail) return VyxPanelTelFixe;
    if (p == VyxPanelTelFixe) return VyxPanelTelPortable;
    if (p == VyxPanelTelPortable && x > 0) return VyxPanelNumen;
    return nullptr;
}

void TFicheAffichageInfosProfesseurIdent::Saisir(TVyxPanel* panel, int x) {
    if (!AllerAuPremier()) return;
    const uint32_t prof = StockageNumeroRecordCourant(TP());
    Professeur image = ProfesseurCourant();
    InfosProfesseur infos{};
    const bool avecInfos = TI() && ProfesseurAllerAuxInfos();
    if (avecInfos) infos = InfosProfesseurCourante();

    auto texte = [](const auto& s) { return s.Texte(); };
    std::vector<std::pair<TVyxPanel*, ChampProfesseur>> champs = {
        {VyxPanelNom, {31, 30, false, [&] { return texte(image.Nom); }, [&](const std::string& t) { image.Nom.Affecter(t); }}},
        {VyxPanelPrenoms, {17, 16, false, [&] { return texte(image.Prenom); }, [&](const std::string& t) { image.Prenom.Affecter(t); }}},
        {VyxPanelAdresse1, {33, 32, true, [&] { return texte(infos.Adresse1); }, [&](const std::string& t) { infos.Adresse1.Affecter(t); }}},
        {VyxPanelAdresse2, {33, 32, true, [&] { return texte(infos.Adresse2); }, [&](const std::string& t) { infos.Adresse2.Affecter(t); }}},
        {VyxPanelAdresse3, {33, 32, true, [&] { return texte(infos.Adresse3); }, [&](const std::string& t) { infos.Adresse3.Affecter(t); }}},
        {VyxPanelAdresse4, {33, 32, true, [&] { return texte(infos.Adresse4); }, [&](const std::string& t) { infos.Adresse4.Affecter(t); }}},
        {VyxPanelCodePostal, {11, 10, true, [&] { return texte(infos.CodePostal); }, [&](const std::string& t) { infos.CodePostal.Affecter(t); }}},
        {VyxPanelVille, {31, 30, true, [&] { return texte(infos.Ville); }, [&](const std::string& t) { infos.Ville.Affecter(t); }}},
        {VyxPanelEmail, {51, 50, true, [&] { return texte(infos.Emails[0].Adresse); }, nullptr}},
        {VyxPanelTelFixe, {21, 20, true, [&] { return texte(infos.TelFixe); }, [&](const std::string& t) { infos.TelFixe.Affecter(SansBlancsFicheIdentiteProfesseur(t)); }}},
        {VyxPanelTelPortable, {21, 20, true, [&] { return texte(infos.TelPortable); }, [&](const std::string& t) { infos.TelPortable.Affecter(SansBlancsFicheIdentiteProfesseur(t)); }}},
        {VyxPanelNumen, {17, 16, true, [&] { return texte(infos.Numen); }, [&](const std::string& t) { infos.Numen.Affecter(t); }}},
    };
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, panel->Width(), panel->Height());

    if (panel == VyxPanelIdentifiant || panel == VyxPanelMotDePasse) {
        const bool login = panel == VyxPanelIdentifiant;
        std::string t = login ? LireLoginProfesseurCourant() : MotDePasseInternetAEditer();
        if (!SaisirDansRectangle(panel, TTypeDonnee::tdChaine, r, login ? 37 : 17, true, false, false,
                                 TesterToucheNavigation, touche, t))
            return;
        if (!StockageAllerAuRecord(TP(), prof)) return;
        std::string refus;
        const bool ok = login ? ValiderLoginProfesseur(t, refus) : ValiderMotDePasseInternetProfesseur(t, refus);
        if (!ok) {
            if (refus.empty()) QApplication::beep();
            else AfficherMessage(true, TexteFicheIdentiteProfesseur(refus.c_str()), "", 0, mbOK);
        } else {
            ReconstruireListeProfesseurs();
        }
        Actualiser();
        return;
    }

    auto it = std::find_if(champs.begin(), champs.end(), [&](const auto& c) { return c.first == panel; });
    if (it == champs.end()) return;
    const ChampProfesseur& c = it->second;
    if (c.Infos && !avecInfos) return;
    std::string t = c.Lire();
    if (!SaisirDansRectangle(panel, TTypeDonnee::tdChaine, r, c.Saisie, true, false, false, TesterToucheNavigation, touche, t))
        return;
    if (!StockageAllerAuRecord(TP(), prof)) return;
    t = t.substr(0, c.Largeur);
    bool continuer = touche == tvRetour || touche == tvTabulationAvant;
    if (panel == VyxPanelNom && t.find_first_not_of(' ') == std::string::npos) {
        // un nom vide n'est pas stocké et arrête l'enchaînement
        continuer = false;
    } else {
        bool ok = false;
        {
            // une autre station a pu changer le professeur depuis que la fiche l'a lu : ses
            // changements entrent à l'ouverture de la mise à jour, et le champ tapé s'écrit sur les
            // fiches telles qu'elles sont alors
            TCrochetTable crochet;
            if (!StockageAllerAuRecord(TP(), prof)) return;
            image = ProfesseurCourant();
            if (!c.Infos) {
                c.Ecrire(t);
                ok = ModifierProfesseur(image, true);
            } else if (ProfesseurAllerAuxInfos()) {
                infos = InfosProfesseurCourante();
                if (panel == VyxPanelEmail) ok = ModifierEmailInfosProfesseur(t, 1);
                else {
                    c.Ecrire(t);
                    ok = ModifierInfosProfesseur(infos);
                }
            }
        }
        if (ok) ReconstruireListeProfesseurs();
        else RefusFicheIdentiteProfesseur();
    }
    Actualiser();
    TVyxPanel* suivant = continuer ? Suivant(panel, x) : nullptr;
    if (suivant) {
        QPointer<TFicheAffichageInfosProfesseurIdent> moi(this);
        QMetaObject::invokeMethod(
            suivant,
            [moi, suivant, x] {
                if (moi && suivant->isEnabled()) moi->Saisir(suivant, x);
            },
            Qt::QueuedConnection);
    }
}

void TFicheAffichageInfosProfesseurIdent::ComboBoxCiviliteChange() {
    if (Chargement || !AllerAuPremier()) return;
    const int i = ComboBoxCivilite->currentIndex();
    const uint32_t civilite = i <= 0 ? 0 : StockageRecordALaPosition(UniteCivilites().Table(), uint32_t(i + 1), kIndexLibelleFicheIdentiteProfesseur);
    bool ok = false;
    {
        // les changements des autres stations entrent d'abord, et restent
        TCrochetTable crochet;
        if (!AllerAuPremier()) return;
        Professeur image = ProfesseurCourant();
        image.Civilite = civilite;
        ok = ModifierProfesseur(image, false);
    }
    if (ok) ReconstruireListeProfesseurs();
    Actualiser();
}

void TFicheAffichageInfosProfesseurIdent::ComboBoxAutorisationChange() {
    if (Chargement || !AllerAuPremier()) return;
    const int i = ComboBoxAutorisation->currentIndex();
    const uint32_t profil = i < 0 ? 0 : StockageRecordALaPosition(UniteAutorisationsProf().Table(), uint32_t(i + 1), kIndexLibelleFicheIdentiteProfesseur);
    bool ok = false;
    {
        // les changements des autres stations entrent d'abord, et restent
        TCrochetTable crochet;
        if (!AllerAuPremier()) return;
        Professeur image = ProfesseurCourant();
        image.Autorisation = profil;
        ok = ModifierProfesseur(image, false);
    }
    if (ok) ReconstruireListeProfesseurs();
    Actualiser();
}

void TFicheAffichageInfosProfesseurIdent::CheckBoxSMSClick() {
    if (Chargement) return;
    const bool coche = CheckBoxSMS->isChecked();
    PourChaqueSelectionneFicheIdentiteProfesseur([&] { ModifierAccepteSMSProfesseur(coche); });
    ReconstruireListeProfesseurs();
}

void TFicheAffichageInfosProfesseurIdent::CheckBoxEmailClick() {
    if (Chargement) return;
    const bool coche = CheckBoxEmail->isChecked();
    PourChaqueSelectionneFicheIdentiteProfesseur([&] { ModifierExpediteurAutoriseProfesseur(0, 1, coche); });
    ReconstruireListeProfesseurs();
}

void TFicheAffichageInfosProfesseurIdent::CBMailParentsDEleveClick() {
    if (Chargement) return;
    const bool coche = CBMailParentsDEleve->isChecked();
    PourChaqueSelectionneFicheIdentiteProfesseur([&] { ModifierExpediteurAutoriseProfesseur(1, 1, coche); });
}

void TFicheAffichageInfosProfesseurIdent::CBAutoriseConsultationCDTClick() {
    if (Chargement) return;
    const bool coche = CBAutoriseConsultationCDT->isChecked();
    PourChaqueSelectionneFicheIdentiteProfesseur([&] { ModifierAutorisationCDTProfesseur(coche); });
}

void TFicheAffichageInfosProfesseurIdent::ImagePhotoDblClick() {
    if (!AutoriseModifPhotoEleve()) return;
    const std::string fichier = ChoisirFichierPhoto ? ChoisirFichierPhoto() : std::string();
    const uint32_t prof = SelectionFicheIdentiteProfesseur().Premier();
    if (!fichier.empty() && prof != 0) {
        const QByteArray jpeg = PhotoJPEGDuFichier(fichier);
        if (!jpeg.isEmpty()) {
            TFluxMemoire flux;
            flux.Ecrire(jpeg.constData(), size_t(jpeg.size()));
            EcrirePhotoProfesseur(prof, flux);
        }
    }
    Actualiser();
}

void TFicheAffichageInfosProfesseurIdent::ButtonSelectionPhotoClick() {
    if (!AllerAuPremier()) return;
    OuvrirRetouchePhotoProfesseur();
    ButtonSelectionPhoto->setDown(false);
    if (gFiche == this) Actualiser();
}

// ---- Ouverture et fermeture ----------------------------------------------------------------------

TFicheAffichageInfosProfesseurIdent* FicheIdentiteProfesseur() { return gFicheOuverte ? gFiche.data() : nullptr; }
QWidget* ZoneListeFichesProfesseurs() { return gPageOuverte ? gPage.ZoneListe.data() : nullptr; }

void OuvrirFicheIdentiteProfesseur(QWidget* panel) {
    if (gFicheOuverte) return;
    delete gFiche.data();
    gFicheOuverte = true;
    gFiche = new TFicheAffichageInfosProfesseurIdent;
    PoserDansHote(gFiche->PanelInfosProfesseurIdent, panel);
    gFiche->Actualiser();
    gFiche->PanelInfosProfesseurIdent->show();
}

void FermerFicheIdentiteProfesseur() {
    if (!gFicheOuverte) return;
    if (gFiche) gFiche->PanelInfosProfesseurIdent->setParent(gFiche);
    gFicheOuverte = false;
}

void ActualiserFicheIdentiteProfesseur() {
    if (gFicheOuverte && gFiche) gFiche->Actualiser();
}

void OuvrirPageFichesProfesseurs(QWidget* hote) {
    if (gPageOuverte) return;
    delete gPage.Page.data();
    gPageOuverte = true;
    auto* page = vcl::Child<QWidget>(nullptr, "FicheAffichageInfosProfesseur").Get();
    gPage.Page = page;
    gPage.ZoneListe = new QWidget(page);
    gPage.PanelInfosProfesseur = vcl::Child<QWidget>(page, "PanelInfosProfesseur");
    gPage.PanelIdentiteProfesseur = vcl::Child<QWidget>(gPage.PanelInfosProfesseur, "PanelIdentiteProfesseur");
    PoserDansHote(gPage.PanelIdentiteProfesseur, gPage.PanelInfosProfesseur);
    PoserDansHote(page, hote);
    page->show();
    DisposerPageFichesProfesseurs();
    SelectionnerVueRessource(kVueRessourceProfesseurs, gPage.ZoneListe, 0);
    OuvrirFicheIdentiteProfesseur(gPage.PanelIdentiteProfesseur);
}

void FermerPageFichesProfesseurs() {
    if (!gPageOuverte) return;
    FermerFicheIdentiteProfesseur();
    DeselectionnerVueRessource();
    if (gPage.Page) gPage.Page->hide();
    gPageOuverte = false;
}

void DisposerPageFichesProfesseurs() {
    if (!gPageOuverte || !gPage.Page) return;
    static const int kLargeurs[] = {400, 500, 600, 700, 800, 900, 1000, 1100, 1100, 1100};
    const int classe = std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 10, 1, 10);
    const int w = gPage.Page->width(), h = gPage.Page->height();
    const int liste = std::max(0, w - kLargeurs[classe - 1] - 10 - 5);
    gPage.ZoneListe->setGeometry(0, 0, liste, h);
    gPage.PanelInfosProfesseur->setGeometry(liste + 5, 30, std::max(0, w - liste - 5), std::max(0, h - 20 - 30));
    DisposerListeProfesseurs();
    if (gFicheOuverte && gFiche) {
        QApplication::sendPostedEvents(gPage.PanelIdentiteProfesseur, QEvent::LayoutRequest);
        gFiche->Disposer();
    }
}

void InitialiserFicheIdentiteProfesseur() {
    TVueCoquille page;
    page.Activer = [](QWidget* h, int32_t) { OuvrirPageFichesProfesseurs(h); };
    page.Desactiver = FermerPageFichesProfesseurs;
    page.Actualiser = [](int32_t) { ActualiserFicheIdentiteProfesseur(); };
    page.Redimensionner = DisposerPageFichesProfesseurs;
    InscrirePageDonneeProfesseur(kPageFichesProfesseurs, std::move(page));
    InstallerChoixProfesseurs();
}

void FinaliserFicheIdentiteProfesseur() {
    RetirerChoixProfesseurs();
    FermerPageFichesProfesseurs();
    delete gFiche.data();
    delete gPage.Page.data();
    gPage = {};
}

} // namespace tvl
