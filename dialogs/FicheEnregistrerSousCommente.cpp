#include "dialogs/FicheEnregistrerSousCommente.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "basefile/RechercheFichiers.h"
#include "controls/LiensCoquille.h"
#include "dialogs/FicheRechercheFichiers.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "recordstore/CrochetsReseau.h"

namespace tvl {

TypeEnrSousCommente GenresEnrSousCommente[kNombreGenresEnrSousCommente];

namespace {

QString Q_FicheEnregistrerSousCommente(const std::string& s) { return win::ToQString(s); }
std::string CleFicheEnregistrerSousCommente(const char* cle, size_t largeur) { return TraduireCle(cle).substr(0, largeur); }

bool EstDossier(const std::string& d) { return !d.empty() && QFileInfo(Q_FicheEnregistrerSousCommente(d)).isDir(); }

// Le champ de 8 caractères du bloc des coordonnées de l'établissement (son dixième texte).
std::string CodeEtablissement() {
    const auto& c = ParametresBaseCourante().Coordonnees;
    const size_t debut = 256 + 256 + 11 + 31 + 31 + 41 + 21 + 21 + 21;
    const size_t n = std::min<size_t>(c[debut], 8);
    return std::string(reinterpret_cast<const char*>(c.data() + debut + 1), n);
}

std::string NomCandisup() { return ((CodeEtablissement() + "_").substr(0, 9) + "CANDISUP.Txt").substr(0, 21); }

constexpr const char* kInterdits = "\\/:*?\"<>|";

} // namespace

std::string LibelleDossierSansSeparateur(const std::string& dossier) {
    std::string d = dossier;
    while (!d.empty() && (d.back() == '/' || d.back() == '\\')) d.pop_back();
    return d;
}

void RemplirGenresEnrSousCommente() {
    for (TypeEnrSousCommente& g : GenresEnrSousCommente) g = {};
    GenresEnrSousCommente[0].ParcourirDabord = true;
    for (int genre : {1, 3}) {
        TypeEnrSousCommente& g = GenresEnrSousCommente[genre];
        const bool notanet = genre == 1;
        g.Titre = CleFicheEnregistrerSousCommente(notanet ? "EcnEnregistrerSousCommenteNotanetExportervers" : "EcnEnregistrerSousCommenteCandisupExportervers", 50);
        g.TitreVisible = true;
        g.TitrePanel = CleFicheEnregistrerSousCommente(notanet ? "EcnEnregistrerSousCommenteNotanetChoix" : "EcnEnregistrerSousCommenteCandisupChoix", 50);
        g.TitreGroupe = CleFicheEnregistrerSousCommente("EcnEnregistrerSousCommenteNotanetLocalisation", 50);
        g.LibelleNom = CleFicheEnregistrerSousCommente("EcnEnregistrerSousCommenteNomDuFichier", 50);
        g.LibelleDossier = CleFicheEnregistrerSousCommente("EcnEnregistrerSousCommenteRepertoire", 50);
        g.NomDefaut = notanet ? "NOTANET.Txt" : NomCandisup();
        g.Masque = "*.Txt";
        g.GarderLecteurA = true;
        g.ParcourirDabord = false;
        g.ListeFichiersVisible = false;
        g.PositionNote = 0;
        g.LibelleAnnuler = CleFicheEnregistrerSousCommente("TvlConstAnnuler", 20);
        g.LibelleEnregistrer = CleFicheEnregistrerSousCommente(notanet ? "EcnEnregistrerSousCommenteNotanetChoisir" : "EcnEnregistrerSousCommenteCandisupChoisir", 20);
    }
}

TFicheEnregistrerSousCommente::TFicheEnregistrerSousCommente(int genre, std::string* chemin, QWidget* parent)
    : QDialog(parent), genre_(std::clamp(genre, 0, kNombreGenresEnrSousCommente - 1)), chemin_(chemin) {
    preparation_ = true;
    setObjectName("FicheEnregistrerSousCommente");
    const TypeEnrSousCommente& g = GenresEnrSousCommente[genre_];
    DemanderNomDossier = [this](const std::string& question) -> std::optional<std::string> {
        bool ok = false;
        const QString n = QInputDialog::getText(this, windowTitle(), Q_FicheEnregistrerSousCommente(question), QLineEdit::Normal, {}, &ok);
        if (!ok) return std::nullopt;
        return win::FromQString(n);
    };
    setWindowTitle(Q_FicheEnregistrerSousCommente(g.Titre));

    PanelTitreEnrSousCommente = vcl::Child<QWidget>(this, "PanelTitreEnrSousCommente");
    PanelTitreEnrSousCommente->setAutoFillBackground(true);
    QPalette blanc = PanelTitreEnrSousCommente->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    PanelTitreEnrSousCommente->setPalette(blanc);
    LabelTitreEnrSousCommente = vcl::Child<QLabel>(PanelTitreEnrSousCommente, "LabelTitreEnrSousCommente").Caption(g.TitrePanel);
    QFont gras = LabelTitreEnrSousCommente->font();
    gras.setBold(true);
    LabelTitreEnrSousCommente->setFont(gras);
    LabelTitreEnrSousCommente->setGeometry(10, 10, 391, 20);

    PanelCommentaireEnrSousCommente = vcl::Child<QWidget>(this, "PanelCommentaireEnrSousCommente");
    LabelCommentaire = vcl::Child<QLabel>(PanelCommentaireEnrSousCommente, "LabelCommentaire").Caption(g.Note);
    LabelCommentaire->setWordWrap(true);
    LabelCommentaire->setAlignment(Qt::AlignCenter);

    PanelEnrSousCommente = vcl::Child<QWidget>(this, "PanelEnrSousCommente");
    GroupBoxFichier = vcl::Child<QGroupBox>(PanelEnrSousCommente, "GroupBoxFichier").Caption(g.TitreGroupe);

    PanelRepertoire = vcl::Child<QWidget>(GroupBoxFichier, "PanelRepertoire");
    PanelRepertoire->hide();
    vcl::Child<QLabel>(PanelRepertoire, "LabelLecteurs")
            .Caption(TraduireCle("EcnEnregistrerSousCommenteLecteur"))
            .Bounds(8, 2, 180, 18);
    DriveComboBoxLecteurs = vcl::Child<QComboBox>(PanelRepertoire, "DriveComboBoxLecteurs").Bounds(8, 20, 180, 24);
    for (const std::string& l : TRechercheFichiers::Lecteurs()) DriveComboBoxLecteurs->addItem(Q_FicheEnregistrerSousCommente(l));
    ButtonCreerRepertoire = vcl::Child<QPushButton>(PanelRepertoire, "ButtonCreerRepertoire")
            .Caption(TraduireCle("EcnEnregistrerSousCommenteCreer"))
            .Bounds(200, 18, 179, 28);
    vcl::Child<QLabel>(PanelRepertoire, "LabelRepertoires")
            .Caption(TraduireCle("EcnEnregistrerSousCommenteLabelRepertoire"))
            .Bounds(8, 50, 180, 18);
    DirectoryListBoxRepertoires = vcl::Child<QListWidget>(PanelRepertoire, "DirectoryListBoxRepertoires");
    LabelFichiersExistants = vcl::Child<QLabel>(PanelRepertoire, "LabelFichiersExistants")
            .Caption(TraduireCle("EcnEnregistrerSousCommenteFichiers"));
    FileListBox1 = vcl::Child<QListWidget>(PanelRepertoire, "FileListBox1");
    LabelFichiersExistants->setVisible(g.ListeFichiersVisible);
    FileListBox1->setVisible(g.ListeFichiersVisible);

    PanelCheminFichier = vcl::Child<QWidget>(GroupBoxFichier, "PanelCheminFichier");
    vcl::Child<QLabel>(PanelCheminFichier, "LabelRepertoire")
            .Caption(g.LibelleDossier)
            .Bounds(8, 2, 300, 18);
    PanelCheminRepertoire = vcl::Child<QFrame>(PanelCheminFichier, "PanelCheminRepertoire");
    static_cast<QFrame*>(PanelCheminRepertoire)->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    EditRepertoire = vcl::Child<QLabel>(PanelCheminRepertoire, "EditRepertoire");
    BoutonParcourir = vcl::Child<QPushButton>(PanelCheminFichier, "BoutonParcourir")
            .Caption(TraduireCle("EcnEnregistrerSousCommenteParcourir"));
    BoutonParcourir->setVisible(g.ParcourirDabord);

    PanelNomFichier = vcl::Child<QWidget>(GroupBoxFichier, "PanelNomFichier");
    vcl::Child<QLabel>(PanelNomFichier, "LabelNomDuFichier")
            .Caption(g.LibelleNom)
            .Bounds(8, 2, 300, 18);
    EditNomFichier = vcl::Child<QLineEdit>(PanelNomFichier, "EditNomFichier").Bounds(8, 20, 379, 24);

    PanelBoutons = vcl::Child<QWidget>(PanelEnrSousCommente, "PanelBoutons");
    BtnFermer = vcl::Child<QPushButton>(PanelBoutons, "BtnFermer").Caption(g.LibelleAnnuler).Bounds(205, 6, 96, 28);
    BtnEnregistrerSous = vcl::Child<QPushButton>(PanelBoutons, "BtnEnregistrerSous")
            .Caption(g.LibelleEnregistrer)
            .Bounds(307, 6, 96, 28);

    connect(BtnFermer, &QPushButton::clicked, this, [this] { reject(); });
    connect(BtnEnregistrerSous, &QPushButton::clicked, this, [this] {
        if (GenresEnrSousCommente[genre_].Action) GenresEnrSousCommente[genre_].Action();
        else if (genre_ == 1 || genre_ == 3) ValiderCheminExportTexte();
        accept();
    });
    connect(BoutonParcourir, &QPushButton::clicked, this, [this] { BoutonParcourirClick(); });
    connect(ButtonCreerRepertoire, &QPushButton::clicked, this, [this] { ButtonCreerRepertoireClick(); });
    connect(DriveComboBoxLecteurs, &QComboBox::activated, this, [this] { DriveComboBoxLecteursChange(); });
    connect(DirectoryListBoxRepertoires, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) {
        const std::string nom = win::FromQString(i->text());
        if (nom == "..") {
            const auto barre = dossier_.rfind('/');
            AllerDansDossier(barre == std::string::npos || barre == 0 ? "/" : dossier_.substr(0, barre));
        } else {
            AllerDansDossier(dossier_ == "/" ? "/" + nom : dossier_ + "/" + nom);
        }
        ChoisirBouton();
    });
    connect(FileListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        EditRepertoire->setText(Q_FicheEnregistrerSousCommente(LibelleDossierSansSeparateur(dossier_)));
        EditNomFichier->setText(i->text());
        ChoisirBouton();
    });

    InitialiserFicheEnregistrerSous();
    DisposerFicheEnregistrerSous();
    if (QScreen* s = QApplication::primaryScreen()) move(s->geometry().center() - rect().center());
    preparation_ = false;
    ChoisirBouton();
}

void TFicheEnregistrerSousCommente::ChoisirBouton() {
    if (!preparation_) BtnEnregistrerSous->setFocus();
}

void TFicheEnregistrerSousCommente::InitialiserFicheEnregistrerSous() {
    const TypeEnrSousCommente& g = GenresEnrSousCommente[genre_];
    std::string dossier = g.DossierDefaut.empty() ? win::DataFolder() + "/Bases de donn\xE9" "es" : g.DossierDefaut;
    dossier = LibelleDossierSansSeparateur(dossier);
    std::string nom = g.NomDefaut;
    if (genre_ != 1 && genre_ != 3)
        if (const TFichier* e = EntreeCourante()) nom = e->NomFichier();
    // un dossier qui n'existe pas : le dossier personnel de l'utilisateur
    if (!EstDossier(dossier)) dossier = LibelleDossierSansSeparateur(win::FromQString(QDir::homePath()));
    AllerDansDossier(dossier.empty() ? "/" : dossier);
    EditNomFichier->setText(Q_FicheEnregistrerSousCommente(nom));
    if (chemin_) *chemin_ = win::FromQString(EditRepertoire->text()) + "/" + nom;
}

void TFicheEnregistrerSousCommente::AllerDansDossier(const std::string& dossier) {
    dossier_ = dossier.empty() ? "/" : dossier;
    EditRepertoire->setText(Q_FicheEnregistrerSousCommente(LibelleDossierSansSeparateur(dossier_)));
    // la liste des lecteurs suit le dossier : le plus long point de montage qui le contient
    int meilleur = 0;
    for (int i = 0; i < DriveComboBoxLecteurs->count(); ++i) {
        const std::string racine = win::FromQString(DriveComboBoxLecteurs->itemText(i));
        const std::string r = racine == "/" ? racine : racine + "/";
        if ((dossier_ + "/").rfind(r, 0) == 0 && racine.size() >= win::FromQString(DriveComboBoxLecteurs->itemText(meilleur)).size()) meilleur = i;
    }
    DriveComboBoxLecteurs->setCurrentIndex(meilleur);
    RemplirListes();
}

void TFicheEnregistrerSousCommente::RemplirListes() {
    DirectoryListBoxRepertoires->clear();
    FileListBox1->clear();
    const QDir d(Q_FicheEnregistrerSousCommente(dossier_));
    if (dossier_ != "/") DirectoryListBoxRepertoires->addItem("..");
    for (const QString& n : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) DirectoryListBoxRepertoires->addItem(n);
    const std::string masque = GenresEnrSousCommente[genre_].Masque.empty() ? "*" : GenresEnrSousCommente[genre_].Masque;
    for (const QString& n : d.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (CorrespondMasque(win::FromQString(n), masque)) FileListBox1->addItem(n);
}

void TFicheEnregistrerSousCommente::DisposerFicheEnregistrerSous() {
    const TypeEnrSousCommente& g = GenresEnrSousCommente[genre_];
    const bool parcourir = !BoutonParcourir->isHidden();
    PanelRepertoire->setVisible(!parcourir);
    PanelCheminRepertoire->setGeometry(8, 20, parcourir ? 293 : 379, 24);
    EditRepertoire->setGeometry(4, 2, PanelCheminRepertoire->width() - 8, 20);
    BoutonParcourir->setGeometry(305, 18, 82, 28);
    const bool fichiers = g.ListeFichiersVisible;
    DirectoryListBoxRepertoires->setGeometry(8, 68, fichiers ? 180 : 379, 112);
    LabelFichiersExistants->setGeometry(200, 50, 180, 18);
    FileListBox1->setGeometry(200, 68, 187, 112);
    PanelRepertoire->setFixedWidth(395);
    int y = 20;
    if (!parcourir) {
        PanelRepertoire->setGeometry(4, y, 395, 186);
        y += 186;
    }
    PanelCheminFichier->setGeometry(4, y, 395, 50);
    y += 50;
    PanelNomFichier->setGeometry(4, y, 395, 50);
    y += 54;
    GroupBoxFichier->setGeometry(4, 4, 403, y);
    PanelBoutons->setGeometry(0, y + 8, 411, 40);
    PanelEnrSousCommente->resize(411, y + 48);

    int haut = 0;
    PanelTitreEnrSousCommente->setVisible(g.TitreVisible);
    if (g.TitreVisible) {
        PanelTitreEnrSousCommente->setGeometry(0, 0, 411, 40);
        haut = 40;
    }
    const bool note = g.PositionNote == 1 || g.PositionNote == 2;
    PanelCommentaireEnrSousCommente->setVisible(note);
    const int hauteurNote = note ? LabelCommentaire->heightForWidth(405) + 12 : 0;
    LabelCommentaire->setGeometry(3, 6, 405, std::max(0, hauteurNote - 12));
    if (g.PositionNote == 1) {
        PanelCommentaireEnrSousCommente->setGeometry(0, haut, 411, hauteurNote);
        haut += hauteurNote;
        PanelEnrSousCommente->move(0, haut);
        haut += PanelEnrSousCommente->height();
    } else {
        PanelEnrSousCommente->move(0, haut);
        haut += PanelEnrSousCommente->height();
        if (g.PositionNote == 2) {
            PanelCommentaireEnrSousCommente->setGeometry(0, haut, 411, hauteurNote);
            haut += hauteurNote;
        }
    }
    setFixedSize(411, haut);
}

void TFicheEnregistrerSousCommente::BoutonParcourirClick() {
    if (!PanelRepertoire->isHidden()) {
        BoutonParcourir->show();
    } else {
        BoutonParcourir->hide();
        if (!GenresEnrSousCommente[genre_].GarderLecteurA && DriveComboBoxLecteurs->count() > 0 &&
            DriveComboBoxLecteurs->itemText(0).contains("a:", Qt::CaseInsensitive))
            DriveComboBoxLecteurs->removeItem(0);
    }
    DisposerFicheEnregistrerSous();
    ChoisirBouton();
}

void TFicheEnregistrerSousCommente::ButtonCreerRepertoireClick() {
    for (;;) {
        const std::optional<std::string> nom = DemanderNomDossier(TraduireCle("EcnEnregistrerSousCommenteNouveauDossier"));
        if (!nom || nom->empty()) break;
        if (nom->find_first_of(kInterdits) != std::string::npos) continue;
        const std::string nouveau = dossier_ == "/" ? "/" + *nom : dossier_ + "/" + *nom;
        if (!QDir().mkdir(Q_FicheEnregistrerSousCommente(nouveau))) {
            ControlesDonnees.AfficherMessage(TraduireCle("EncEnregistrerSousCommenteErreurCreation"), {});
            break;
        }
        AllerDansDossier(nouveau);
        break;
    }
    ChoisirBouton();
}

void TFicheEnregistrerSousCommente::DriveComboBoxLecteursChange() {
    const std::string racine = win::FromQString(DriveComboBoxLecteurs->currentText());
    if (!QDir(Q_FicheEnregistrerSousCommente(racine)).isReadable()) {
        ControlesDonnees.AfficherMessage(TraduireCle("EcnEnregistrerSousCommenteLecteurNonValide"), {});
        AllerDansDossier(dossier_);
    } else {
        AllerDansDossier(racine);
    }
    ChoisirBouton();
}

void TFicheEnregistrerSousCommente::ValiderCheminExportTexte() {
    std::string nom = win::FromQString(EditNomFichier->text());
    if (nom.find('.') == std::string::npos) {
        nom += ".Txt";
        EditNomFichier->setText(Q_FicheEnregistrerSousCommente(nom));
    }
    if (chemin_) *chemin_ = win::FromQString(EditRepertoire->text()) + "/" + nom;
}

TFicheEnregistrerSousCommente* FicheEnregistrerSousCommente = nullptr;

void OuvrirEnregistrerSousCommente(uint8_t genre, std::string& chemin, QWidget* parent) {
    if (FicheEnregistrerSousCommente && DesinscrireFicheOuverte(FicheEnregistrerSousCommente)) delete FicheEnregistrerSousCommente;
    FicheEnregistrerSousCommente = new TFicheEnregistrerSousCommente(genre, &chemin, parent);
    QPointer<TFicheEnregistrerSousCommente> fiche(FicheEnregistrerSousCommente);
    fiche->exec();
    if (!fiche) {
        FicheEnregistrerSousCommente = nullptr;
        return;
    }
    // la variable de l'appelant ne survit pas à l'appel : la fiche gardée pour le registre l'oublie
    fiche->OublierChemin();
    InscrireFicheOuverte(fiche.data(), &FicheEnregistrerSousCommente);
}

void InitialiserFicheEnregistrerSousCommente() { RemplirGenresEnrSousCommente(); }

void FinaliserFicheEnregistrerSousCommente() {
    for (TypeEnrSousCommente& g : GenresEnrSousCommente) g = {};
}

} // namespace tvl
