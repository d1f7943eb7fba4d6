// The main window as a user meets it: its rules in tables (size classes, backup intervals, recent
// bases, command lines, bounds), then the window itself driven with the mouse and the keyboard
// through its menus and file dialogs, the base checked afterwards, and pictures of it in
// build/test-artifacts.
#include "Artefacts.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStatusBar>
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Boucle.h"
#include "CopieStation.h"
#include "GardeCrochet.h"
#include "GardeSauvegardeAutomatique.h"
#include "UtilisateursEssai.h"
#include "app/CalculsFenetre.h"
#include "app/FenetrePrincipale.h"
#include "controls/VclBtns.h"
#include "dialogs/FicheAssistantConstructionBase.h"
#include "app/FicheMenus.h"
#include "app/FicheGlobale.h"
#include "app/FenetresBase.h"
#include "basefile/VerrouBase.h"
#include "platform/windows/CodePages.h"
#include "basefile/CreationBase.h"
#include "basefile/FichiersAnnexes.h"
#include "basefile/EcritureBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/OuvertureBase.h"
#include "basefile/SauvegardesBase.h"
#include "controls/BoutonsGeneraux.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/EditionsPourEcrans.h"
#include "controls/NotesPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ParametresSession.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "controls/Ecran.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/FicheRechercheFichiers.h"
#include "dialogs/ListeMaitresDeStage.h"
#include "dialogs/ListeMatieres.h"
#include "people/FicheDonnees.h"
#include "people/FicheServices.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Forms.h"
#include "platform/spell/Correcteur.h"
#include "print/device/CanvasDestination.h"
#include "print/dialogs/VclDlgs.h"
#include "print/device/VyxPrinter.h"
#include "recordstore/TachesPlanifiees.h"
#include "recordstore/BaseTavelin.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFile.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "dialogs/Attente.h"

namespace tvl {
namespace {

// ---------------------------------------------------------------- rules

TEST(ReglesFenetre, ClassesDeTaille) {
    struct Cas {
        int taille, largeur;
    } largeurs[] = {{0, 1}, {1, 1}, {579, 1}, {580, 2}, {699, 2}, {700, 3}, {899, 3}, {900, 4}, {1100, 5}, {1299, 5}, {1300, 6}, {4000, 6}};
    for (const Cas& c : largeurs) EXPECT_EQ(ClasseLargeur(c.taille), c.largeur) << c.taille;
    // the height counted leaves out the bars and the band of 32
    struct CasH {
        int hauteur, barres, classe;
    } hauteurs[] = {{100, 0, 1}, {231, 0, 1}, {232, 0, 1}, {417, 0, 2}, {416, 0, 1}, {482, 0, 3}, {542, 0, 4},
                    {702, 0, 5}, {832, 0, 6}, {832, 60, 5}, {1200, 60, 6}};
    for (const CasH& c : hauteurs) EXPECT_EQ(ClasseHauteur(c.hauteur, c.barres), c.classe) << c.hauteur << " " << c.barres;
    // the tables keep their ten classes; a class out of range takes the nearest
    EXPECT_EQ(ValeurParClasse(kHauteurLignes, 1), 16);
    EXPECT_EQ(ValeurParClasse(kHauteurLignes, 6), 20);
    EXPECT_EQ(ValeurParClasse(kPoliceListeNormales, 0), 6);
    EXPECT_EQ(ValeurParClasse(kPoliceListeGrandes, 12), 10);
}

TEST(ReglesFenetre, IntervallesDeSauvegarde) {
    struct Cas {
        int index, ms;
    } cas[] = {{0, 300000}, {1, 600000}, {2, 900000}, {10, 3300000}, {11, 3600000}, {-1, 900000}, {12, 900000}};
    for (const Cas& c : cas) EXPECT_EQ(IntervalleSauvegardeMs(c.index), c.ms) << c.index;
    const auto textes = TextesIntervallesSauvegarde("minutes", "heure");
    ASSERT_EQ(textes.size(), 12u);
    EXPECT_EQ(textes[0], "05 minutes");
    EXPECT_EQ(textes[2], "15 minutes");
    EXPECT_EQ(textes[10], "55 minutes");
    EXPECT_EQ(textes[11], "1 heure");
}

// The shell's school-life switch, which a pupil's file reads to choose its absences screen: no base
// carries a flag of its own, so it is on in modification and in consultation alike.
TEST(ReglesFenetre, LaVieScolaireEstGereeDansLesDeuxModes) {
    // the secretary's login opens in modification, LEC's in consultation
    ::essai::ConnexionEssai connexion;
    for (::essai::CompteEssai compte : {::essai::kSecretaire, ::essai::kConsultation}) {
        ASSERT_TRUE(connexion.Connecter(compte));
        EXPECT_TRUE(CoquilleEcrans.GestionVieScolaire()) << compte.Login << " " << int(ModeAcces);
    }
}

TEST(ReglesFenetre, BasesRecentesSansDoublonLaPlusRecenteEnTete) {
    std::vector<std::string> l;
    AjouterBaseRecente(l, "/a.TVL");
    AjouterBaseRecente(l, "/b.TVL");
    AjouterBaseRecente(l, "/a.TVL");
    AjouterBaseRecente(l, "");
    EXPECT_EQ(l, (std::vector<std::string>{"/a.TVL", "/b.TVL"}));
    for (int i = 0; i < 20; ++i) AjouterBaseRecente(l, "/n" + std::to_string(i) + ".TVL");
    ASSERT_EQ(l.size(), kNombreBasesRecentes);
    EXPECT_EQ(l.front(), "/n19.TVL");
    EXPECT_EQ(l.back(), "/n12.TVL");
}

TEST(ReglesFenetre, LigneDeCommande) {
    struct Cas {
        std::vector<std::string> parametres;
        bool consultation;
        std::string capture;
        std::vector<std::string> base;
    } cas[] = {
        {{}, false, "", {}},
        {{"/home/ecole/College.TVL"}, false, "", {"/home/ecole/College.TVL"}},
        // a path split at its spaces stays in order, to be joined with one space
        {{"/home/ecole/Ma", "Base.TVL"}, false, "", {"/home/ecole/Ma", "Base.TVL"}},
        // a path of one level is no option
        {{"/Base.TVL"}, false, "", {"/Base.TVL"}},
        {{"/CONSULTATION", "/b.TVL"}, true, "", {"/b.TVL"}},
        {{"--capture=/tmp/x.png", "/b.TVL", "/consultation"}, true, "/tmp/x.png", {"/b.TVL"}},
        {{"", "b.TVL"}, false, "", {"b.TVL"}},
    };
    for (const Cas& c : cas) {
        const TLigneDeCommande l = AnalyserLigneDeCommande(c.parametres);
        EXPECT_EQ(l.Consultation, c.consultation);
        EXPECT_EQ(l.Capture, c.capture);
        EXPECT_EQ(l.Base, c.base);
    }
}

TEST(ReglesFenetre, BornesRameneesDansLesEcrans) {
    const std::vector<QRect> ecrans = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    struct Cas {
        QRect bornes, attendu;
    } cas[] = {
        {QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
        {QRect(2000, 50, 800, 600), QRect(2000, 50, 800, 600)},
        // a screen that is gone: back to the middle of the first one
        {QRect(5000, 3000, 800, 600), QRect(560, 240, 800, 600)},
        {QRect(-3000, 100, 800, 600), QRect(560, 100 + 140, 800, 600)},
        // the title band above the screen cannot be taken: pulled back
        {QRect(100, -500, 800, 600), QRect(560, 240, 800, 600)},
        // larger than the screen: cut to it
        {QRect(9000, 0, 4000, 3000), QRect(0, 0, 1920, 1080)},
    };
    for (const Cas& c : cas) EXPECT_EQ(TEcranPrincipal::RamenerDansEcrans(c.bornes, ecrans), c.attendu) << c.bornes.x() << "," << c.bornes.y();
}

// ---------------------------------------------------------------- the window

// The logo's blue, which fills the work area while no base is open.
const QColor kBleuLogo(0x33, 0x66, 0x99);

std::string Artefact(const std::string& nom) {
    essai::DossierArtefacts();
    return essai::DossierArtefacts().toStdString() + "/" + nom;
}

// Runs action on the next dialog of type T once it shows (an event filter: the queue stays free, so
// the idle time still comes).
template <class T> class TGuetteur : public QObject {
public:
    explicit TGuetteur(std::function<void(T*)> action) : action_(std::move(action)) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && action_) {
            if (auto* d = qobject_cast<T*>(o)) {
                auto action = std::move(action_);
                action_ = nullptr;
                qApp->removeEventFilter(this);
                QTimer::singleShot(0, d, [d, action] { action(d); });
                deleteLater();
            }
        }
        return false;
    }
private:
    std::function<void(T*)> action_;
};
template <class T> void QuandDialogue(std::function<void(T*)> action) { new TGuetteur<T>(std::move(action)); }

// The file dialog gets the path as its chosen file, then its accept button is pressed. (Qt's own
// dialog: what is tested is how the program asks it and uses its answer.)
void TaperDansDialogue(const std::string& chemin) {
    QuandDialogue<QFileDialog>([chemin](QFileDialog* d) {
        d->selectFile(QString::fromStdString(chemin));
        // the name field keeps its old text while it has the focus: typed whole, as a user does
        if (auto* nom = d->findChild<QLineEdit*>("fileNameEdit")) nom->setText(QString::fromStdString(chemin));
        auto* boutons = d->findChild<QDialogButtonBox*>();
        ASSERT_NE(boutons, nullptr);
        QAbstractButton* accepter = nullptr;
        for (QAbstractButton* b : boutons->buttons())
            if (boutons->buttonRole(b) == QDialogButtonBox::AcceptRole && b->isVisible()) accepter = b;
        ASSERT_NE(accepter, nullptr);
        accepter->click();
        // a dialog that refused the path would hold the test: it is cancelled, and the test fails
        if (d->isVisible()) {
            ADD_FAILURE() << "the dialog refused " << chemin;
            d->reject();
        }
    });
}

void AnnulerDialogue() {
    QuandDialogue<QFileDialog>([](QFileDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
}

// A file dialog that no test step expects would hold the test: it is cancelled and the test fails.
class TDialogueInattendu : public QObject {
public:
    TDialogueInattendu() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* d = qobject_cast<QFileDialog*>(o))
                QTimer::singleShot(0, d, [d] {
                    if (!d->isVisible()) return;
                    ADD_FAILURE() << "unexpected file dialog: " << d->windowTitle().toStdString();
                    d->reject();
                });
        return false;
    }
};

class Fenetre : public ::testing::Test {
public:
    TDialogueInattendu gardien;
    QTemporaryDir dossier;
    std::vector<std::string> messages;
    std::deque<int> reponses;
    // what a test registers or installs leaves with it
    essai::GardeCrochet<TRegistreCoquille> registre_{RegistreCoquille()};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<decltype(PannesFichierSimulees)> pannes_{PannesFichierSimulees};
    essai::GardeCrochet<std::function<void()>> clic_{ClicEnAttente};
    essai::GardeCrochet<bool> obligatoire_{EnregistrementObligatoire}, dialogueOuvert_{DialogueFichierOuvert};
    TEcranPrincipal* f = nullptr;

    std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }
    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (!reponses.empty()) {
                const int r = reponses.front();
                reponses.pop_front();
                return r;
            }
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        CreerFenetrePrincipale();
        f = EcranPrincipal();
        FicheMenus()->BasesRecentes.clear();
        FicheMenus()->RafraichirMenusBasesRecentes();
        f->SetBounds(0, 0, 1024, 700);
        f->show();
        essai_coquille::TournerJusquAOisivete();
    }
    void TearDown() override {
        if (BaseChargee()) {
            reponses = {vcl::mrNo};
            FermerBaseApresConfirmation();
        }
        LibererFenetrePrincipale();
        LibererFichesOuvertes();
    }
    QMenuBar* Barre() const { return FicheMenus()->BarreMenus; }
    // Opens the File menu with the mouse and gives it.
    QMenu* OuvrirMenuFichier() {
        QMenu* m = FicheMenus()->Menu("MenuFichier");
        const QRect r = Barre()->actionGeometry(m->menuAction());
        QTest::mouseClick(Barre(), Qt::LeftButton, {}, r.center());
        EXPECT_TRUE(m->isVisible());
        return m;
    }
    // The File menu opened with the mouse, then the item's accelerator typed.
    void Fichier(char touche) {
        QMenu* m = OuvrirMenuFichier();
        QTest::keyClick(m, touche);
        essai_coquille::TournerJusquAOisivete();
    }
    // The File menu opened with the mouse, then the item clicked.
    void CliquerFichier(const char* id) {
        QMenu* m = OuvrirMenuFichier();
        QAction* a = FicheMenus()->Action(id);
        ASSERT_NE(a, nullptr) << id;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        essai_coquille::TournerJusquAOisivete();
    }
    // A shortcut typed in the window, as the user does with the window in front.
    void Raccourci(Qt::Key touche) {
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f, touche, Qt::ControlModifier);
        essai_coquille::TournerJusquAOisivete();
    }
    bool Visible(const char* id) const { return FicheMenus()->Action(id)->isVisible(); }
    bool Actif(const char* id) const { return FicheMenus()->Action(id)->isEnabled(); }
};

TEST_F(Fenetre, SansBaseLeLogoEtLeMenuDeDebut) {
    EXPECT_TRUE(f->Logo->isVisible());
    EXPECT_FALSE(f->Hote->isVisible());
    EXPECT_FALSE(f->BoutonsGeneraux->Enabled());
    EXPECT_EQ(f->windowTitle(), "Tavelin");
    for (const char* id : {"CmdNouveau", "CmdOuvrir", "CmdQuitter"}) EXPECT_TRUE(Visible(id) && Actif(id)) << id;
    for (const char* id : {"CmdEnregistrer", "CmdEnregistrerSous", "CmdFermer"}) EXPECT_FALSE(Visible(id)) << id;
    // only the start menu shows
    for (QAction* a : Barre()->actions()) EXPECT_EQ(a->isVisible(), a == FicheMenus()->Menu("MenuFichier")->menuAction());
    const QImage sansBase = f->grab().toImage();
    EXPECT_TRUE(sansBase.save(QString::fromStdString(Artefact("fenetre-sans-base.png"))));
    // the logo's blue fills the work area, up to its bottom
    const QRect logo(f->Logo->mapTo(f, QPoint(0, 0)), f->Logo->size());
    EXPECT_EQ(sansBase.pixelColor(logo.center().x(), logo.bottom() - 20), kBleuLogo);
    // the File menu open, drawn over the window where it shows
    QMenu* m = OuvrirMenuFichier();
    QPixmap image = f->grab();
    {
        QPainter p(&image);
        p.drawPixmap(f->mapFromGlobal(m->pos()), m->grab());
    }
    EXPECT_TRUE(image.save(QString::fromStdString(Artefact("fenetre-menu-fichier.png"))));
    QTest::keyClick(m, Qt::Key_Escape);
}

TEST_F(Fenetre, NouvelleEnregistrerFermerOuvrirParLesMenus) {
    // New, named in the save dialog
    TaperDansDialogue(Chemin("College.TVL"));
    Fichier('N');
    ASSERT_TRUE(BaseChargee()) << (messages.empty() ? "" : messages.back());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Chemin("College.TVL"))));
    EXPECT_TRUE(f->Hote->isVisible());
    EXPECT_FALSE(f->Logo->isVisible());
    EXPECT_EQ(f->windowTitle(), "Tavelin - College.TVL");
    for (const char* id : {"CmdEnregistrer", "CmdEnregistrerSous", "CmdFermer"}) EXPECT_TRUE(Visible(id) && Actif(id)) << id;

    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classes = UniteClasses().Compter();
    Fichier('E');
    EXPECT_FALSE(BaseModifiee());
    EXPECT_EQ(CompteurEnregistrements(), 1u);

    // Close: nothing unsaved, no question
    messages.clear();
    Fichier('F');
    EXPECT_FALSE(BaseChargee());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(f->Logo->isVisible());
    EXPECT_EQ(f->windowTitle(), "Tavelin");

    // Open through the dialog; the base is in the recent bases
    TaperDansDialogue(Chemin("College.TVL"));
    Fichier('O');
    ASSERT_TRUE(BaseChargee()) << (messages.empty() ? "" : messages.back());
    EXPECT_EQ(UniteClasses().Compter(), classes);
    EXPECT_TRUE(ClassesPositionnerSurNom("6A"));
    ASSERT_FALSE(FicheMenus()->BasesRecentes.empty());
    EXPECT_EQ(FicheMenus()->BasesRecentes.front(), Chemin("College.TVL"));
}

// The shared base changed under this station in a way its memory no longer matches: after the
// message, the open base is in consultation, which the title shows, until it is closed; the next
// opening is in modification again.
TEST_F(Fenetre, ConsultationForceeJusquALaFermeture) {
    TaperDansDialogue(Chemin("College.TVL"));
    Fichier('N');
    ASSERT_TRUE(BaseChargee()) << (messages.empty() ? "" : messages.back());
    ASSERT_EQ(ModeAcces, kAccesModification);
    messages.clear();
    PasserEnConsultationForcee();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(ModeAcces, kAccesConsultation);
    EXPECT_TRUE(f->windowTitle().startsWith("Tavelin - College.TVL ")) << f->windowTitle().toStdString();

    Fichier('F');
    EXPECT_FALSE(BaseChargee());
    EXPECT_EQ(ModeAcces, kAccesModification);
    TaperDansDialogue(Chemin("College.TVL"));
    Fichier('O');
    ASSERT_TRUE(BaseChargee()) << (messages.empty() ? "" : messages.back());
    EXPECT_EQ(ModeAcces, kAccesModification);
    EXPECT_EQ(f->windowTitle(), "Tavelin - College.TVL");
}

// The columns a user hides stay hidden when he comes back to the base: the screens' settings go
// into his settings file beside the base when he leaves it, and are read when it opens again.
TEST_F(Fenetre, LesColonnesChoisiesRetrouveesALaReouverture) {
    TaperDansDialogue(Chemin("College.TVL"));
    Fichier('N');
    ASSERT_TRUE(BaseChargee()) << (messages.empty() ? "" : messages.back());
    const auto affichee = [] {
        EXPECT_TRUE(ChercherColonneListe(2, "ColProfCiv"));
        return (LigneCouranteColonnes().Drapeaux & kColonneAffichee) != 0;
    };
    ASSERT_TRUE(affichee()) << "shown by default";
    // shown again for the tests after this one, whatever the checks say
    struct Remise {
        ~Remise() { ModifierDrapeauxColonneListe(2, "ColProfCiv", true, kColonneAffichee); }
    } remise;
    ASSERT_TRUE(ModifierDrapeauxColonneListe(2, "ColProfCiv", false, kColonneAffichee));
    ASSERT_FALSE(affichee());
    Fichier('E');
    Fichier('F');
    ASSERT_FALSE(BaseChargee());
    // the program started again: the catalogue as the program builds it
    InitialiserColonnesEcransParDefaut();
    ASSERT_TRUE(affichee());
    TaperDansDialogue(Chemin("College.TVL"));
    Fichier('O');
    ASSERT_TRUE(BaseChargee()) << (messages.empty() ? "" : messages.back());
    EXPECT_FALSE(affichee()) << "the user's choice is read back";
}

// Nothing here installs an interlocutor: the orders of a base made or opened through the menus go
// through the one of the window's base object, from one base to the next; once the window is gone the
// interlocutor no longer refers to that object.
TEST_F(Fenetre, LesOrdresPassentParLaBaseDeLaFenetre) {
    auto* courant = dynamic_cast<TInterlocuteurBase*>(TGestionnaireTypesInterlocuteur::InterlocuteurCourant());
    ASSERT_NE(courant, nullptr);
    ASSERT_NE(courant->Base, nullptr);
    EXPECT_EQ(courant->Base->Nom, kNomBaseTavelin);
    EXPECT_EQ(courant->Base->Interlocuteur, courant);
    for (const char* nom : {"Premiere.TVL", "Seconde.TVL"}) {
        TaperDansDialogue(Chemin(nom));
        Fichier('N');
        ASSERT_TRUE(BaseChargee()) << nom;
        ASSERT_TRUE(CreerClasse("6B"));
        ASSERT_TRUE(ClassesPositionnerSurNom("6B"));
        EXPECT_TRUE(ModifierRelevePersonnaliseClasse(true)) << nom << " " << (messages.empty() ? "" : messages.back());
        ASSERT_TRUE(ClassesPositionnerSurNom("6B"));
        EXPECT_EQ(ClasseCourante().RelevePersonnalise, 1) << nom;
        EXPECT_EQ(TGestionnaireTypesInterlocuteur::InterlocuteurCourant(), courant);
        reponses = {vcl::mrNo};
        ASSERT_TRUE(FermerBaseApresConfirmation());
        EXPECT_FALSE(BaseChargee());
    }
    LibererFenetrePrincipale();
    EXPECT_EQ(courant->Base, nullptr);
}

TEST_F(Fenetre, NouvelleAnnuleeLaisseUneBaseSansNom) {
    AnnulerDialogue();
    Fichier('N');
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Sans_Nom");
    EXPECT_TRUE(BaseModifiee());
    // saving it asks for a name
    TaperDansDialogue(Chemin("Nommee.TVL"));
    Fichier('E');
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Nommee.TVL");
    EXPECT_FALSE(BaseModifiee());
}

// Cancel: the window and the base stay. (Quit answered No ends the program for good: that step runs
// in a process of its own, Programme.QuitterDemandeSiLaBaseEstModifieeEtFinitSurNon.)
TEST_F(Fenetre, FermerLaFenetreDemandeSiLaBaseEstModifiee) {
    AnnulerDialogue();
    Fichier('N');
    ASSERT_TRUE(BaseModifiee());
    reponses = {vcl::mrCancel};
    messages.clear();
    f->close();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlFichierEnregistrerModifs"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(BaseChargee());
    EXPECT_TRUE(BaseModifiee());
    EXPECT_FALSE(vcl::Application().Terminated());
}

TEST_F(Fenetre, BaseRecenteDisparueOuAbimee) {
    // a base saved, then its main file damaged; another that vanished
    TaperDansDialogue(Chemin("Abimee.TVL"));
    Fichier('N');
    ASSERT_TRUE(BaseChargee());
    Fichier('F');
    QFile fichier(QString::fromStdString(Chemin("Abimee.TVL")));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fichier.write(QByteArray("\x07\x00\x09\x00", 4));
    fichier.close();
    FicheMenus()->MemoriserBaseRecente(Chemin("Disparue.TVL"));
    ASSERT_EQ(FicheMenus()->BasesRecentes.size(), 2u);

    for (const char* numero : {"1", "2"}) {
        messages.clear();
        QMenu* m = OuvrirMenuFichier();
        QTest::keyClick(m, 'r');
        ASSERT_TRUE(FicheMenus()->MenuBasesRecentes->isVisible());
        QTest::keyClick(FicheMenus()->MenuBasesRecentes, numero[0]);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_FALSE(BaseChargee()) << numero;
        ASSERT_EQ(messages.size(), 1u) << numero;
        EXPECT_TRUE(f->Logo->isVisible());
    }
    // the window stays usable: a new base can be made
    AnnulerDialogue();
    Fichier('N');
    EXPECT_TRUE(BaseChargee());
}

TEST_F(Fenetre, EnregistrementRefuseLaBaseResteModifiee) {
    AnnulerDialogue();
    Fichier('N');
    const std::string cible = Chemin("LectureSeule.TVL");
    ASSERT_TRUE(CopierBaseSous(cible, false, false));
    PannesFichierSimulees = [cible](const char* op, const std::string& chemin) {
        return std::string(op) == "acces" && chemin == cible ? EROFS : 0;
    };
    messages.clear();
    TaperDansDialogue(cible);
    Fichier('E');
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("lecture seule"), std::string::npos) << messages.back();
    EXPECT_TRUE(BaseModifiee());
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Sans_Nom");
}

// ---------------------------------------------------------------- views and commands from the registry

std::vector<std::string> journal;

TVueCoquille Espion(const std::string& nom) {
    TVueCoquille v;
    v.Activer = [nom](QWidget* hote, int32_t a) { journal.push_back("activer " + nom + " " + std::to_string(a) + (hote ? "" : " sans hote")); };
    v.Desactiver = [nom] { journal.push_back("desactiver " + nom); };
    v.Actualiser = [nom](int32_t a) { journal.push_back("actualiser " + nom + " " + std::to_string(a)); };
    v.Redimensionner = [nom] { journal.push_back("redimensionner " + nom); };
    return v;
}

TEST_F(Fenetre, VuesDesOngletsEtSousVuesDuRegistre) {
    TRegistreCoquille& r = RegistreCoquille();
    // tab 1 is the data tab, registered by the screens' folder at its start
    ASSERT_TRUE(r.OngletEnregistre(1));
    // the web tab, watched in place of its view
    r.RemplacerVueOnglet(10, 0xFF0000, Espion("internet"));
    // the highest sub-view number, watched in place of the screen that holds it
    const int libre = kNombreVuesRessources - 1;
    r.RemplacerVueRessource(libre, Espion("eleves"));
    f->MettreAJourBoutonsOnglets();
    // a registered tab has its button; without a base every button is disabled
    EXPECT_TRUE(f->BoutonsGeneraux->Bouton(1).Visible());
    EXPECT_TRUE(f->BoutonsGeneraux->Bouton(9).Visible()) << "the statistics tab, from the results' module start";
    EXPECT_FALSE(f->BoutonsGeneraux->Bouton(1).Enabled());

    journal.clear();
    AnnulerDialogue();
    Fichier('N');
    ASSERT_TRUE(BaseChargee());
    // the first registered tab shows, in the work area
    EXPECT_EQ(OngletCourant, 1);
    EXPECT_GE(PageDonneesCourante(), 0);
    EXPECT_TRUE(f->BoutonsGeneraux->Bouton(10).Enabled());

    journal.clear();
    SelectionnerVueRessource(libre, nullptr, 7);
    EXPECT_EQ(journal, (std::vector<std::string>{"activer eleves 7", "actualiser eleves 7"}));
    journal.clear();
    ActualiserVueCourante(true, 3);
    ActualiserVueCourante(false, 4);
    EXPECT_EQ(journal, (std::vector<std::string>{"actualiser eleves 3"}));

    // the tab button clicked with the mouse: the sub-view, then the tab leave before the next comes
    journal.clear();
    f->BoutonsGeneraux->repaint();
    const vcl::TRect zone = f->BoutonsGeneraux->RectBouton(10);
    const QPoint centre((zone.Left + zone.Right) / 2, (zone.Top + zone.Bottom) / 2);
    QTest::mouseMove(f->BoutonsGeneraux, centre);
    QTest::mouseClick(f->BoutonsGeneraux, Qt::LeftButton, {}, centre);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "desactiver eleves");
    EXPECT_EQ(journal[1], "activer internet 0");
    EXPECT_EQ(PageDonneesCourante(), -1) << "the data tab left";
    EXPECT_EQ(OngletCourant, 10);
    EXPECT_EQ(VueRessourceCourante, 0);
    EXPECT_TRUE(f->grab().save(QString::fromStdString(Artefact("fenetre-onglets.png"))));

    // closing the base deactivates what shows and the logo comes back (its changes dropped)
    journal.clear();
    reponses = {vcl::mrNo};
    Fichier('F');
    EXPECT_FALSE(BaseChargee());
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "desactiver internet");
    EXPECT_EQ(OngletCourant, 0);
    EXPECT_TRUE(f->Logo->isVisible());
}

// A period chosen by the user in the period chooser of the screen's header refreshes the tab shown
// and lays it out again.
TEST_F(Fenetre, LeChoixDUnePeriodeActualiseLOngletAffiche) {
    // the watched tab, in place of the web tab's view
    RegistreCoquille().RemplacerVueOnglet(10, 0xFF0000, Espion("internet"));
    AnnulerDialogue();
    Fichier('N');
    ASSERT_TRUE(BaseChargee());
    SelectionnerOnglet(10, 0, false);
    ASSERT_EQ(OngletCourant, 10);
    QWidget* entete = new QWidget(f->Hote);
    entete->setObjectName("EnTete");
    entete->setGeometry(0, 0, 600, 26);
    entete->show();
    AfficherPanelPeriode(entete, 0, true);
    // the chooser taken away whatever the checks say
    struct Retrait {
        ~Retrait() { RetirerPanelPeriode(); }
    } retrait;
    ASSERT_NE(FicheAffichagePeriode, nullptr);
    TListeCalendrier* liste = FicheAffichagePeriode->CBPeriode;
    ASSERT_GE(liste->count(), 2);
    journal.clear();
    liste->setFocus();
    QTest::keyClick(liste, liste->ItemIndex() + 1 < liste->count() ? Qt::Key_Down : Qt::Key_Up);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "actualiser internet 0"), journal.end()) << journal.size();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "redimensionner internet"), journal.end()) << journal.size();
}

TEST_F(Fenetre, AdapterTailleEcranDonneLaHauteurDisponible) {
    const int hauteur = AdapterTailleEcran(true);
    EXPECT_EQ(hauteur, f->Logo->height());
    EXPECT_EQ(DispositionFenetrePrincipale->ClasseLargeur, ClasseLargeur(f->width()));
    f->SetBounds(0, 0, 600, 500);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(DispositionFenetrePrincipale->ClasseLargeur, 2);
    EXPECT_LT(AdapterTailleEcran(false), hauteur);
}

TEST_F(Fenetre, CommandesCommeDonneesEtatAuRepos) {
    TRegistreCoquille& r = RegistreCoquille();
    // held by the command itself: the window's idle refresh may still ask it after the test's body
    auto regle = std::make_shared<bool>(false);
    bool& permis = *regle;
    r.AjouterCommande({"CmdEssaiRegle", "Essai regle", "MenuFichier", 50, 0, -1, 1, [](int32_t) {}, [regle] { return *regle; }});
    r.AjouterCommande({"CmdEssaiSansGestionnaire", "Essai vide", "MenuFichier", 51, 0, -1, 1, {}, {}});
    r.AjouterCommande({"CmdEssaiLance", "Essai &lance", "MenuFichier", 52, 0, -1, 1, [](int32_t) { throw std::runtime_error("panne d'essai"); }, {}});
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheMenus()->Action("CmdEssaiRegle"), nullptr);
    EXPECT_TRUE(Visible("CmdEssaiRegle"));
    EXPECT_FALSE(Actif("CmdEssaiRegle"));
    EXPECT_FALSE(Visible("CmdEssaiSansGestionnaire"));
    // the rule changes: the next idle time shows it
    permis = true;
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(Actif("CmdEssaiRegle"));

    // a command that throws gives a message; the menus are refreshed again afterwards
    auto* handler = &vcl::Application().OnException;
    ASSERT_TRUE(*handler);
    messages.clear();
    Fichier('l');
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("panne d'essai"), std::string::npos);
    permis = false;
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(Actif("CmdEssaiRegle"));

    // a click kept during an entry is replayed once
    int rejoues = 0;
    ClicEnAttente = [&] { ++rejoues; };
    essai_coquille::TournerJusquAOisivete();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(rejoues, 1);
    EXPECT_FALSE(ClicEnAttente);
}

TEST_F(Fenetre, MinuteurDeSauvegarde) {
    essai_coquille::GardeSauvegardeAutomatique garde;
    EXPECT_EQ(FicheMenus()->TimerSauvegarde->interval(), 900000);
    EXPECT_TRUE(FicheMenus()->TimerSauvegarde->isActive());
    FicheMenus()->ComboIntervalle->setCurrentIndex(11);
    EXPECT_EQ(FicheMenus()->TimerSauvegarde->interval(), 3600000);
    EXPECT_EQ(FicheMenus()->ComboIntervalle->itemText(11), "1 heure");

    // the copy beside the base, never over it
    TaperDansDialogue(Chemin("Minute.TVL"));
    Fichier('N');
    ASSERT_TRUE(BaseChargee());
    const QByteArray avant = [&] {
        QFile b(QString::fromStdString(Chemin("Minute.TVL")));
        b.open(QIODevice::ReadOnly);
        return b.readAll();
    }();
    const QString copie = QString::fromStdString(Chemin("Minute.TVL.tmp"));
    // nothing to save: no copy
    FicheMenus()->SauvegarderBase();
    EXPECT_FALSE(QFile::exists(copie));
    // something to save, changed since the last copy, but a file dialog is open: this tick is skipped
    EnregistrementObligatoire = true;
    FichierSauvegarde.SetModifie(true);
    DialogueFichierOuvert = true;
    FicheMenus()->SauvegarderBase();
    EXPECT_FALSE(QFile::exists(copie));
    DialogueFichierOuvert = false;
    // switched off: nothing either
    FicheMenus()->SauvegardeAutomatique = false;
    FicheMenus()->SauvegarderBase();
    EXPECT_FALSE(QFile::exists(copie));
    FicheMenus()->SauvegardeAutomatique = true;
    FicheMenus()->SauvegarderBase();
    EXPECT_TRUE(QFile::exists(copie));
    QFile b(QString::fromStdString(Chemin("Minute.TVL")));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), avant);
    // the copy is no save: the changes are still to be saved
    EXPECT_TRUE(EnregistrementObligatoire);
}

// An older base's ".cfg" sets the copy timer for the session, its interval shown by the choice; a base
// without one puts the defaults back (on, every 15 minutes). The user's own choice is not rewritten.
TEST_F(Fenetre, MinuteurSelonLaConfigurationDUneBaseAncienne) {
    const auto cfg = [](uint8_t active, uint8_t index) {
        std::vector<uint8_t> o(2 + 64);
        const uint16_t mots[] = {9, 0, 1, 6, 0};
        for (size_t i = 0; i < 5; ++i) o[2 + 2 * i] = uint8_t(mots[i]);
        o.insert(o.end(), {active, 0, index, 0});
        o.insert(o.end(), 300, 0);
        return o;
    };
    const int choixUtilisateur = TRegistre("SauvegardeAutomatique").LireEntier("Intervalle", -1);
    LireFluxConfiguration(cfg(0, 5));
    EXPECT_FALSE(FicheMenus()->SauvegardeAutomatique);
    EXPECT_EQ(FicheMenus()->ComboIntervalle->currentIndex(), 5);
    EXPECT_EQ(FicheMenus()->TimerSauvegarde->interval(), 30 * 60 * 1000);
    EXPECT_EQ(TRegistre("SauvegardeAutomatique").LireEntier("Intervalle", -1), choixUtilisateur);
    InitialiserConfiguration();
    EXPECT_TRUE(FicheMenus()->SauvegardeAutomatique);
    EXPECT_EQ(FicheMenus()->ComboIntervalle->currentIndex(), 2);
    EXPECT_EQ(FicheMenus()->TimerSauvegarde->interval(), 15 * 60 * 1000);
}

// The two copies asked from the File menu: the temporary one, which leaves the changes to be saved,
// and the ".sav" one beside the base; each says in the status area what it did, or why it did not.
TEST_F(Fenetre, CopiesDeSauvegardeParLeMenu) {
    const auto etat = [this] { return win::FromQString(f->BarreEtat->currentMessage()); };
    // a base without a file has no copy beside it: said so, nothing written
    AnnulerDialogue();
    Fichier('N');
    ASSERT_TRUE(BaseChargee());
    messages.clear();
    CliquerFichier("CmdEcrireCopieSauvegarde");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("FenCopieSansFichier"));
    reponses = {vcl::mrNo};
    ASSERT_TRUE(FermerBaseApresConfirmation());

    TaperDansDialogue(Chemin("Copie.TVL"));
    Fichier('N');
    ASSERT_TRUE(BaseChargee());
    ASSERT_TRUE(CreerClasse("3D"));
    messages.clear();
    // every change is already in the base's files: no copy to write, and the user is told
    CliquerFichier("CmdEnregistrementAutomatique");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Chemin("Copie.TVL.tmp"))));
    EXPECT_EQ(etat(), TraduireCle("FenEtatRienACopier"));
    // something to save, changed since the last copy
    EnregistrementObligatoire = true;
    FichierSauvegarde.SetModifie(true);
    CliquerFichier("CmdEnregistrementAutomatique");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Chemin("Copie.TVL.tmp"))));
    EXPECT_EQ(etat(), TraduireCle("FenEtatCopieTemporaireEcrite") + " " + Chemin("Copie.TVL.tmp"));
    EXPECT_TRUE(EnregistrementObligatoire);
    CliquerFichier("CmdEcrireCopieSauvegarde");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Chemin("Copie.sav"))));
    EXPECT_EQ(etat(), TraduireCle("FenEtatCopieSauvegardeEcrite") + " " + Chemin("Copie.sav"));
    EXPECT_TRUE(messages.empty()) << messages.front();
    // a copy that cannot take its place (a folder holds its name): a message, and the status says so
    ASSERT_TRUE(QFile::remove(QString::fromStdString(Chemin("Copie.sav"))));
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(Chemin("Copie.sav"))));
    CliquerFichier("CmdEcrireCopieSauvegarde");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(TraduireCle("TvlOldFichierSauvegardeLecteurImpossible")), std::string::npos) << messages[0];
    EXPECT_EQ(etat(), TraduireCle("FenEtatCopieSauvegardeNonEcrite"));
}

// "New base" with a base open asks the new file first: given up, or refused, the open base stays as
// it was, without a question and without an unnamed base in its place. A folder that is not there
// is made for the new base.
TEST_F(Fenetre, NouvelleBaseDemandeLeFichierAvantDeFermerLaBaseOuverte) {
    TaperDansDialogue(Chemin("College.TVL"));
    Fichier('N');
    ASSERT_TRUE(BaseChargee());
    ASSERT_TRUE(CreerClasse("6A"));
    const auto intacte = [this](const char* etape) {
        SCOPED_TRACE(etape);
        ASSERT_TRUE(BaseChargee());
        EXPECT_EQ(EntreeCourante()->NomFichier(), "College.TVL");
        EXPECT_TRUE(ClassesPositionnerSurNom("6A"));
        EXPECT_EQ(f->windowTitle(), "Tavelin - College.TVL");
        EXPECT_TRUE(f->Hote->isVisible());
    };

    // the dialog of the new base's file, pictured, then cancelled with Escape
    std::string titre;
    QuandDialogue<QFileDialog>([&titre](QFileDialog* d) {
        titre = d->windowTitle().toStdString();
        EXPECT_TRUE(d->grab().save(QString::fromStdString(Artefact("dialogue-nouvelle-base.png"))));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    messages.clear();
    Fichier('N');
    EXPECT_EQ(titre, TraduireCle("TvlFichierEnregistrerNouveauSous"));
    EXPECT_TRUE(messages.empty()) << messages.front();
    intacte("cancelled");

    // the open base's own file: refused as in use, the base keeps its lock
    TaperDansDialogue(Chemin("College.TVL"));
    Fichier('N');
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(TraduireCle("TvlFichierEnCoursDUtilisation")), std::string::npos) << messages[0];
    intacte("refused");
    EXPECT_TRUE(VerrouBase.Tenu());

    // an existing base not to be replaced: answered No, nothing changed
    ASSERT_TRUE(QFile::copy(QString::fromStdString(Chemin("College.TVL")), QString::fromStdString(Chemin("Autre.TVL"))));
    messages.clear();
    reponses = {vcl::mrNo};
    TaperDansDialogue(Chemin("Autre.TVL"));
    Fichier('N');
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlFichierfichierExisteDeja"));
    intacte("not replaced");

    // a file in two folders that are not there (chosen before they went, or typed where the dialog
    // takes it): the folders made, the base created in them, the old one closed
    messages.clear();
    const std::string cible = Chemin("Nouveau dossier/Ann\u00e9e suivante/Lycee.TVL");
    {
        essai::GardeCrochet<CoquillePourDonnees> dialogues(CoquilleDonnees);
        CoquilleDonnees.ChoisirFichierEnregistrement = [cible](const std::string&, const std::string&, const std::string&) {
            // the program's form of the path, as the dialog gives it
            return std::optional<std::string>(win::FromQString(QString::fromStdString(cible)));
        };
        Fichier('N');
    }
    ASSERT_TRUE(BaseChargee());
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(cible)));
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Lycee.TVL");
    EXPECT_FALSE(ClassesPositionnerSurNom("6A"));
    ASSERT_TRUE(CreerClasse("2nde1"));
    Raccourci(Qt::Key_S);
    Fichier('F');
    ASSERT_FALSE(BaseChargee());
    // both bases there when opened again
    TaperDansDialogue(cible);
    Fichier('O');
    ASSERT_TRUE(BaseChargee()) << (messages.empty() ? "" : messages.back());
    EXPECT_TRUE(ClassesPositionnerSurNom("2nde1"));
    TaperDansDialogue(Chemin("College.TVL"));
    Fichier('O');
    ASSERT_TRUE(BaseChargee()) << (messages.empty() ? "" : messages.back());
    EXPECT_TRUE(ClassesPositionnerSurNom("6A"));
}

// The archive of the open base, chosen through its two dialogs: the status area says where it was
// written.
TEST_F(Fenetre, LArchiveDitCeQuElleAFait) {
    TaperDansDialogue(Chemin("Archivee.TVL"));
    Fichier('N');
    ASSERT_TRUE(BaseChargee());
    ASSERT_TRUE(CreerClasse("1ES"));
    const auto archiver = [this](const std::string& archive) {
        QuandDialogue<QFileDialog>([this, archive](QFileDialog* d) {
            TaperDansDialogue(archive);
            d->selectFile(QString::fromStdString(Chemin("Archivee.TVL")));
            QTest::keyClick(d, Qt::Key_Return);
        });
        CliquerFichier("CmdArchiverBase");
    };
    messages.clear();
    archiver(Chemin("Archivee.zip"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Chemin("Archivee.zip"))));
    EXPECT_EQ(win::FromQString(f->BarreEtat->currentMessage()), TraduireCle("FenEtatArchiveEcrite") + " " + Chemin("Archivee.zip"));
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// Ctrl+Q on a named base whose changes went to its files since its last save says they are kept
// and asks whether to leave: No keeps the program and the base, Yes leaves without a save, the
// changes found in the files. Without a change since the last save, no question.
TEST_F(Fenetre, QuitterApresDesModificationsDitQuEllesSontGardees) {
    // the window's end is watched instead of ending the test program
    bool fermee = false;
    const auto finProgramme = f->OnClose;
    f->OnClose = [&fermee](vcl::TObject*, vcl::TCloseAction& a) {
        fermee = true;
        a = vcl::TCloseAction::caNone;
    };
    struct Remise {
        TEcranPrincipal* f;
        std::function<void(vcl::TObject*, vcl::TCloseAction&)> fin;
        ~Remise() { f->OnClose = fin; }
    } remise{f, finProgramme};
    const auto ouvrir = [this] {
        TaperDansDialogue(Chemin("Quitter.TVL"));
        Fichier('O');
        ASSERT_TRUE(BaseChargee()) << (messages.empty() ? "" : messages.back());
    };

    TaperDansDialogue(Chemin("Quitter.TVL"));
    Fichier('N');
    ASSERT_TRUE(BaseChargee());
    messages.clear();
    Raccourci(Qt::Key_Q);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(fermee);
    EXPECT_FALSE(BaseChargee());

    ouvrir();
    const uint32_t enregistrements = CompteurEnregistrements();
    const QString date = f->LabelDernierEnregistrement->text();
    ASSERT_TRUE(CreerClasse("4C"));
    fermee = false;
    messages.clear();
    reponses = {vcl::mrNo};
    Raccourci(Qt::Key_Q);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlFichierQuitterModificationsEcrites"));
    EXPECT_FALSE(fermee);
    EXPECT_TRUE(f->isVisible());
    ASSERT_TRUE(BaseChargee());
    EXPECT_TRUE(ClassesPositionnerSurNom("4C"));
    EXPECT_FALSE(vcl::Application().Terminated());

    messages.clear();
    reponses = {vcl::mrYes};
    Raccourci(Qt::Key_Q);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(fermee);
    EXPECT_FALSE(BaseChargee());
    ouvrir();
    EXPECT_TRUE(ClassesPositionnerSurNom("4C"));
    EXPECT_EQ(CompteurEnregistrements(), enregistrements);
    EXPECT_EQ(f->LabelDernierEnregistrement->text(), date);
}

// A save says so, and the status area and the base's information window give its date, kept with
// the base: the same after it is opened again. The automatic save shows its state and interval.
TEST_F(Fenetre, LeDernierEnregistrementEtLEnregistrementAutomatiqueSontAffiches) {
    TaperDansDialogue(Chemin("Statut.TVL"));
    Fichier('N');
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(f->LabelDernierEnregistrement->text(), win::ToQString(TraduireCle("FenEtatDernierEnregistrement") + " " + TraduireCle("FenEtatJamaisEnregistree")));
    ASSERT_TRUE(CreerClasse("5B"));
    const QString debut = QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm");
    Raccourci(Qt::Key_S);
    const QString fin = QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm");
    EXPECT_TRUE(f->BarreEtat->currentMessage().startsWith(win::ToQString(TraduireCle("FenEtatBaseEnregistree") + " ")))
        << f->BarreEtat->currentMessage().toStdString();
    const QString libelle = win::ToQString(TraduireCle("FenEtatDernierEnregistrement") + " ");
    const QString apres = f->LabelDernierEnregistrement->text();
    EXPECT_TRUE(apres == libelle + debut || apres == libelle + fin) << apres.toStdString();
    EXPECT_TRUE(f->LabelDernierEnregistrement->isVisible());
    const auto dateFenetreInformation = [] {
        TFicheInformationBase fiche(nullptr);
        return fiche.LabelValeurDate->text();
    };
    EXPECT_FALSE(dateFenetreInformation().isEmpty());
    EXPECT_TRUE(f->grab().save(QString::fromStdString(Artefact("fenetre-etat-apres-enregistrement.png"))));
    const QRect zone(f->BarreEtat->mapTo(f, QPoint(0, 0)), f->BarreEtat->size());
    EXPECT_TRUE(f->grab(zone).save(QString::fromStdString(Artefact("zone-etat-apres-enregistrement.png"))));

    Fichier('F');
    EXPECT_FALSE(f->LabelDernierEnregistrement->isVisible());
    EXPECT_FALSE(f->BarreEtat->isVisible());
    TaperDansDialogue(Chemin("Statut.TVL"));
    Fichier('O');
    ASSERT_TRUE(BaseChargee()) << (messages.empty() ? "" : messages.back());
    EXPECT_EQ(f->LabelDernierEnregistrement->text(), apres);
    EXPECT_FALSE(dateFenetreInformation().isEmpty());
    // the temporary copy is no save: the date stays
    EnregistrementObligatoire = true;
    CliquerFichier("CmdEnregistrementAutomatique");
    EXPECT_EQ(f->LabelDernierEnregistrement->text(), apres);

    // the automatic save: its interval shown, or said off; the command that writes the copy now
    // carries no tick, which clicking it would not move
    QAction* automatique = FicheMenus()->Action("CmdEnregistrementAutomatique");
    const int index = FicheMenus()->ComboIntervalle->currentIndex();
    struct Cas {
        bool active;
        int index;
        std::string etat;
    } cas[] = {{true, 2, TraduireCle("FenEtatToutesLes") + " 15 minutes"},
               {true, 11, TraduireCle("FenEtatToutesLesHeures")},
               {false, 2, TraduireCle("FenEtatDesactive")}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.etat);
        FicheMenus()->AppliquerSauvegardeAutomatique(c.active, c.index);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_FALSE(automatique->isCheckable());
        const QString etat = win::ToQString(TraduireCle("FenEtatEnregistrementAutomatique") + " " + c.etat);
        EXPECT_EQ(automatique->toolTip(), etat);
        EXPECT_EQ(f->LabelEnregistrementAutomatique->text(), etat);
    }
    FicheMenus()->AppliquerSauvegardeAutomatique(true, index);
}

// The print command asks the current screen for a printout, else the report cards' panel, with a
// printer or without; it is enabled only when one of them answers.
TEST_F(Fenetre, LaCommandeImprimerDemandeALEcranPuisAuxBulletins) {
    essai::GardeCrochet<EditionsPourEcrans> editions(EditionsEcrans);
    essai::GardeCrochet<NotesPourEcrans> notes(NotesEcrans);
    essai::GardeCrochet<OperationsImprimantesSysteme> imprimantes(SystemeImprimante);
    // held by the hooks themselves: the window's idle refresh may still ask them after the test's body
    auto etat = std::make_shared<std::pair<bool, bool>>(false, false);
    bool& ecran = etat->first;
    bool& bulletins = etat->second;
    auto appelsPartages = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& appels = *appelsPartages;
    EditionsEcrans.LancerImpressionEcranCourant = [etat, appelsPartages](bool requete) {
        if (!requete) appelsPartages->push_back("ecran");
        return etat->first;
    };
    NotesEcrans.TesterImpressionBulletins = [etat, appelsPartages](bool requete) {
        if (!requete) appelsPartages->push_back("bulletins");
        return etat->second;
    };
    AnnulerDialogue();
    Fichier('N');
    ASSERT_TRUE(BaseChargee());
    EXPECT_TRUE(Visible("PrintBtn"));
    EXPECT_FALSE(Actif("PrintBtn"));
    struct Cas {
        bool ecran, bulletins;
        std::vector<std::string> imprimantes;
        std::vector<std::string> appels;
        size_t messages;
    } cas[] = {
        {true, false, {}, {"ecran"}, 0},
        {false, true, {"Bureau"}, {"ecran", "bulletins"}, 0},
        // no printer: the report cards' panel opens all the same, for the preview and the PDF
        {false, true, {}, {"ecran", "bulletins"}, 0},
    };
    for (const Cas& c : cas) {
        ecran = c.ecran;
        bulletins = c.bulletins;
        SystemeImprimante.Lister = [imprimantes = c.imprimantes] { return imprimantes; };
        appels.clear();
        messages.clear();
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(Actif("PrintBtn"));
        // the tool bar's button, clicked
        QWidget* bouton = FicheMenus()->BarreOutils->widgetForAction(FicheMenus()->Action("PrintBtn"));
        ASSERT_NE(bouton, nullptr);
        QTest::mouseClick(bouton, Qt::LeftButton);
        EXPECT_EQ(appels, c.appels);
        EXPECT_EQ(messages.size(), c.messages);
    }
}

// The shared resources: the drawing destination of the self-drawn pages, the pictures, the backup
// task waiting for a base, and the open dialog that comes back to the folder of its last use.
TEST_F(Fenetre, LaFicheGlobalePreteSesRessources) {
    TFicheGlobale* g = FicheGlobale();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(&DestinationDessin(), &g->Destination());
    EXPECT_FALSE(g->Destination().AvecZoom());
    EXPECT_EQ(g->Destination().Zoom(), 90u);
    for (const std::string& nom : TFicheGlobale::NomsImages()) EXPECT_FALSE(g->Image(nom).isNull()) << nom;
    EXPECT_EQ(g->Image("Coche").width(), 15);
    ASSERT_EQ(g->ListeCoches().size(), 2u);
    EXPECT_NE(g->ListeCoches()[0].toImage(), g->ListeCoches()[1].toImage()) << "green and grey";
    EXPECT_TRUE(g->Image("Inconnue").isNull());
    ASSERT_EQ(g->ImagesEvolution().size(), 4u);
    TParametreZipSaveDialog* zip = g->ParametreZipSaveDialog1();
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(zip, g->ParametreZipSaveDialog1());
    EXPECT_EQ(zip->NombreDeParametre(), 4u);
    EXPECT_TRUE(zip->PanelHautVisible && zip->PanelMilieuVisible);
    EXPECT_NE(g->ImagesEvolution()[0].toImage(), g->ImagesEvolution()[1].toImage()) << "+ and -";
    ASSERT_NE(g->TacheSauvegarde(), nullptr);
    EXPECT_FALSE(g->TacheSauvegarde()->Actif());
    EXPECT_FALSE(g->TacheSauvegarde()->PeutSauvegarder());

    TaperDansDialogue(Chemin("Rangee.TVL"));
    Fichier('N');
    ASSERT_TRUE(BaseChargee());
    EXPECT_TRUE(g->TacheSauvegarde()->PeutSauvegarder());
    Fichier('F');
    // opened from its folder, then a second opening starts there
    TaperDansDialogue(Chemin("Rangee.TVL"));
    Fichier('O');
    ASSERT_TRUE(BaseChargee());
    Fichier('F');
    QString dossierMontre;
    QuandDialogue<QFileDialog>([&](QFileDialog* d) {
        dossierMontre = d->directory().absolutePath();
        d->reject();
    });
    Fichier('O');
    EXPECT_EQ(dossierMontre, dossier.path());
    // the restore of the file search borrows the dialogs and puts back what they held
    const TReglagesDialogues avant = g->Dialogues;
    const std::function<void()> remettre = CoquilleEcrans.MemoriserDialogues();
    g->Dialogues.Ouverture.Dossier = "/ailleurs";
    g->Dialogues.Enregistrement = {"Restaurer", "/ailleurs", "Autre.TVL", 1};
    ASSERT_TRUE(remettre);
    remettre();
    EXPECT_EQ(g->Dialogues, avant);
    EXPECT_EQ(g->Dialogues.Ouverture.Dossier, dossier.path().toStdString());
}

// A base opened from the file search: the logo leaves as soon as the base is loaded, before the
// dialog and the command end.
TEST_F(Fenetre, LaRechercheDeFichiersOuvreLaBaseEtCacheLeLogo) {
    ASSERT_TRUE(RegistreCoquille().Commande("CmdRechercherBase"));
    TaperDansDialogue(Chemin("Cherchee.TVL"));
    Fichier('N');
    ASSERT_TRUE(BaseChargee());
    Fichier('F');
    ASSERT_TRUE(f->Logo->isVisible());
    bool logoCache = false, hoteMontre = false;
    {
        test::Repondeur<TRechercheFichiers> rep([&](TRechercheFichiers* r) {
            r->Lecteur->addItem(dossier.path());
            r->Lecteur->setCurrentIndex(r->Lecteur->count() - 1);
            QTest::mouseClick(r->Rechercher, Qt::LeftButton);
            const QList<QTreeWidgetItem*> lignes = r->ListeRecherche->findItems("Cherchee.TVL", Qt::MatchExactly, 0);
            ASSERT_EQ(lignes.size(), 1);
            QTest::mouseClick(r->ListeRecherche->viewport(), Qt::LeftButton, {}, r->ListeRecherche->visualItemRect(lignes.front()).center());
            QTest::mouseClick(r->OuvrirFichier, Qt::LeftButton);
            logoCache = !f->Logo->isVisible();
            hoteMontre = f->Hote->isVisible();
            if (r->isVisible()) {
                ADD_FAILURE() << "the search stayed open";
                r->done(QDialog::Rejected);
            }
        });
        FicheMenus()->ExecuterCommande("CmdRechercherBase", 0);
    }
    EXPECT_TRUE(logoCache);
    EXPECT_TRUE(hoteMontre);
    EXPECT_TRUE(BaseChargee());
    LibererFichesOuvertes();
}

// The start screen lists the recent bases too: a click opens one.
TEST_F(Fenetre, LesBasesRecentesDeLAccueil) {
    EXPECT_FALSE(f->Logo->BasesRecentes->isVisible());
    TaperDansDialogue(Chemin("Accueil.TVL"));
    Fichier('N');
    ASSERT_TRUE(CreerClasse("4C"));
    Fichier('E');
    Fichier('F');
    ASSERT_TRUE(f->Logo->isVisible());
    essai_coquille::TournerJusquAOisivete();
    auto* bouton = f->Logo->findChild<QPushButton*>("LogoBaseRecente1");
    ASSERT_NE(bouton, nullptr);
    EXPECT_TRUE(bouton->isVisible());
    EXPECT_EQ(bouton->text().toStdString(), Chemin("Accueil.TVL"));
    EXPECT_TRUE(f->grab().save(QString::fromStdString(Artefact("accueil-bases-recentes.png"))));
    QTest::mouseClick(bouton, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(BaseChargee()) << (messages.empty() ? "" : messages.back());
    EXPECT_TRUE(ClassesPositionnerSurNom("4C"));
    EXPECT_EQ(f->windowTitle(), "Tavelin - Accueil.TVL");
}

// A second program: the base named on its command line opened, the window captured, the end.
TEST_F(Fenetre, CaptureDepuisLaLigneDeCommande) {
    TaperDansDialogue(Chemin("Ma Base.TVL"));
    Fichier('N');
    ASSERT_TRUE(CreerClasse("5B"));
    Fichier('E');
    Fichier('F');
    const QString png = QString::fromStdString(Artefact("capture-ligne-de-commande.png"));
    QFile::remove(png);
    QProcess p;
    p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    // the path split at its space, as some launchers give it
    p.start(TVL_TAVELIN, {"--capture=" + png, QString::fromStdString(Chemin("Ma")), "Base.TVL"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(png));
    QImage image(png);
    ASSERT_GT(image.width(), 300);
    // the base shows, not the logo
    EXPECT_NE(image.pixelColor(image.width() / 2, image.height() - 20), kBleuLogo);

    // a base of a later version on the command line: the program says so and its window stays
    QFile ulterieure(QString::fromStdString(Chemin("Future.TVL")));
    ASSERT_TRUE(ulterieure.open(QIODevice::WriteOnly));
    QByteArray entete(128, '\0');
    entete[0] = 9, entete[4] = 2;
    ulterieure.write(entete);
    ulterieure.close();
    QFile::remove(png);
    p.start(TVL_TAVELIN, {"--capture=" + png, ulterieure.fileName()});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(png));
    EXPECT_NE(p.readAllStandardError().indexOf("version"), -1);
    // no base: the logo
    const QImage sansBase(png);
    ASSERT_FALSE(sansBase.isNull());
    EXPECT_EQ(sansBase.pixelColor(sansBase.width() / 2, sansBase.height() - 20), kBleuLogo);
}

// The program itself in a second process, with settings of its own: "--capture" once idle after
// the start-up, without a base and on a copy of the demonstration base.
struct Capture {
    int code = -1;
    std::string erreurs;
    QImage image;
};
Capture Capturer(const std::string& nom, const QStringList& base) {
    QTemporaryDir reglages, donnees;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVELIN_CONFIG_DIR", reglages.path());
    env.insert("TAVELIN_DATA_DIR", donnees.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", donnees.path());
    const QString png = QString::fromStdString(Artefact(nom));
    QFile::remove(png);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(TVL_TAVELIN, QStringList{"--capture=" + png} + base);
    Capture c;
    if (!p.waitForFinished(60000)) return c;
    c.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // what the platform itself says is no message of the program
    for (const QByteArray& ligne : p.readAllStandardError().split('\n'))
        if (!ligne.isEmpty() && !ligne.contains("propagateSizeHints")) c.erreurs += ligne.toStdString() + "\n";
    c.image = QImage(png);
    return c;
}

TEST(CaptureProgramme, SansBaseLeLogo) {
    const Capture c = Capturer("capture-sans-base.png", {});
    EXPECT_EQ(c.code, 0) << c.erreurs;
    ASSERT_FALSE(c.image.isNull());
    EXPECT_GE(c.image.width(), 400);
    // the logo fills the work area
    EXPECT_EQ(c.image.pixelColor(c.image.width() / 2, c.image.height() - 20), kBleuLogo);
}

TEST(CaptureProgramme, BaseDeDemonstration) {
    // a copy: the program may write beside the base it opens
    QTemporaryDir dossier;
    const QFileInfo demo(TVL_BASE_DEMO);
    ASSERT_TRUE(demo.exists());
    int copies = 0;
    for (const QFileInfo& f : demo.dir().entryInfoList({demo.completeBaseName() + ".*"}, QDir::Files))
        copies += QFile::copy(f.absoluteFilePath(), dossier.filePath(f.fileName()));
    ASSERT_GT(copies, 1);
    const Capture c = Capturer("capture-base-demo.png", {dossier.filePath(demo.fileName())});
    EXPECT_EQ(c.code, 0) << c.erreurs;
    // nothing to report: the base opened as it was written
    EXPECT_EQ(c.erreurs, "");
    ASSERT_FALSE(c.image.isNull());
    EXPECT_NE(c.image.pixelColor(c.image.width() / 2, c.image.height() - 20), kBleuLogo);
}

// The user's story: a base made through File > New, a class typed in the creation row of the
// classes list that the Services tab hosts, the base saved and closed; the base opened again holds
// the class, and a second program started on the base says it loaded it and lists it.
TEST_F(Fenetre, HistoireUneClasseCreeeEnregistreeRetrouveeDansUnSecondProgramme) {
    QTemporaryDir reglagesSecond;
    ASSERT_TRUE(RegistreCoquille().OngletEnregistre(2));
    f->MettreAJourBoutonsOnglets();
    TaperDansDialogue(Chemin("Histoire.TVL"));
    Fichier('N');
    ASSERT_TRUE(BaseChargee()) << (messages.empty() ? "" : messages.back());

    // the Services tab chosen with the mouse
    f->BoutonsGeneraux->repaint();
    const vcl::TRect zone = f->BoutonsGeneraux->RectBouton(2);
    const QPoint centre((zone.Left + zone.Right) / 2, (zone.Top + zone.Bottom) / 2);
    QTest::mouseMove(f->BoutonsGeneraux, centre);
    QTest::mouseClick(f->BoutonsGeneraux, Qt::LeftButton, {}, centre);
    ASSERT_EQ(OngletCourant, 2);
    TFicheListeRessources* liste = FicheListeClasses();
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(liste->isVisible());
    QTest::mouseClick(liste->SaisieCreation, Qt::LeftButton);
    QTest::keyClicks(liste->SaisieCreation, "6A");
    QTest::keyClick(liste->SaisieCreation, Qt::Key_Return);
    EXPECT_TRUE(ClassesPositionnerSurNom("6A"));
    ASSERT_EQ(liste->Liste->count(), 1);
    EXPECT_EQ(liste->Liste->item(0)->text(), "6A");
    EXPECT_TRUE(liste->Liste->item(0)->isSelected());
    EXPECT_TRUE(f->grab().save(QString::fromStdString(Artefact("histoire-classe-creee.png"))));
    Fichier('E');
    EXPECT_FALSE(BaseModifiee());
    Fichier('F');
    EXPECT_FALSE(BaseChargee());

    // the base opened again holds the class
    messages.clear();
    ASSERT_TRUE(OuvrirBase(Chemin("Histoire.TVL"), false)) << (messages.empty() ? "" : messages.back());
    EXPECT_TRUE(ClassesPositionnerSurNom("6A") && ClasseCourante().Nom.Texte() == "6A");
    ASSERT_TRUE(FermerBaseApresConfirmation());

    // a second program on the base says what it loaded: the class in the base and in its classes
    // list; its window opens on the first tab, the data tab
    essai_coquille::Copie second(reglagesSecond.path(), {QString::fromStdString(Chemin("Histoire.TVL"))});
    ASSERT_TRUE(second.Attendre("pret")) << second.Sortie() << second.Erreurs();
    second.Dire("classes");
    ASSERT_TRUE(second.Attendre("classes")) << second.Sortie() << second.Erreurs();
    EXPECT_NE(second.Sortie().find("classes base=1 onglet=1 table=6A liste=6A\n"), std::string::npos) << second.Sortie();
    second.Dire("fin");
    EXPECT_EQ(second.Fin(), 0) << second.Erreurs();
}

// ---------------------------------------------------------------- selections, docked flags, pages

TEST_F(Fenetre, LaFenetreTientLesSelectionsLesVuesAncreesEtLaDernierePageDeChaqueOnglet) {
    TRegistreCoquille& r = RegistreCoquille();
    // two tabs watched, each in place of its view: the statistics tab and the web tab
    r.RemplacerVueOnglet(9, 0x00336699, Espion("statistiques"));
    r.RemplacerVueOnglet(10, 0x00996633, Espion("internet"));
    AnnulerDialogue();
    Fichier('N');
    ASSERT_TRUE(BaseChargee());

    // the sub-view shown is the current kind and is docked; the next one takes its place (the
    // internship masters list, registered by its screen)
    ASSERT_TRUE(r.VueRessourceEnregistree(kVueRessourceMaitresStage));
    ASSERT_TRUE(CreerMaitreDeStage("DUPONT", "Marc"));
    ASSERT_TRUE(CreerMaitreDeStage("LEGER", "Anne"));
    MaitresDeStageToutExtraire();
    SelectionnerVueRessource(kVueRessourceMaitresStage, f->Hote, 0);
    EXPECT_EQ(GenreSelectionCourante(), kVueRessourceMaitresStage);
    EXPECT_TRUE(SelectionRessources[kVueRessourceMaitresStage].Ancree);
    // a refresh of the list keeps its selection across
    ASSERT_TRUE(r.Executer("CmdToutSelectionner"));
    ASSERT_EQ(SelectionRessources[kVueRessourceMaitresStage].Nombre(), 2u);
    ActualiserVueCourante(true, 2);
    EXPECT_EQ(SelectionRessources[kVueRessourceMaitresStage].Nombre(), 2u);
    ASSERT_NE(FicheListeMaitresDeStage(), nullptr);
    EXPECT_EQ(FicheListeMaitresDeStage()->ListeMaitreDeStage->NombreLignesSelectionnees(), 2);
    SelectionRessources[kVueRessourceMaitresStage].Definir(std::vector<uint32_t>{4, 9});
    SelectionRessources[kVueRessourceMaitresStage].Courant = 9;
    SelectionnerVueRessource(kVueRessourcePersonnels, f->Hote, 0);
    EXPECT_FALSE(SelectionRessources[kVueRessourceMaitresStage].Ancree);
    EXPECT_TRUE(SelectionRessources[kVueRessourcePersonnels].Ancree);
    EXPECT_EQ(GenreSelectionCourante(), kVueRessourcePersonnels);
    // the selection of a view left stays for the screens that read it
    EXPECT_EQ(SelectionRessources[kVueRessourceMaitresStage].Nombre(), 2u);
    DeselectionnerVueRessource();
    EXPECT_EQ(GenreSelectionCourante(), 0);
    EXPECT_FALSE(SelectionRessources[kVueRessourcePersonnels].Ancree);

    // each tab keeps its last page: its button brings it back
    SelectionnerOnglet(9, 3);
    EXPECT_EQ(CouleurOngletCourant(), 0x00336699u);
    SelectionnerOnglet(10, 1);
    EXPECT_EQ(PagesOnglets[9], 3);
    journal.clear();
    f->BoutonsGeneraux->repaint();
    const vcl::TRect zone = f->BoutonsGeneraux->RectBouton(9);
    const QPoint centre((zone.Left + zone.Right) / 2, (zone.Top + zone.Bottom) / 2);
    QTest::mouseMove(f->BoutonsGeneraux, centre);
    QTest::mouseClick(f->BoutonsGeneraux, Qt::LeftButton, {}, centre);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "desactiver internet");
    EXPECT_EQ(journal[1], "activer statistiques 3");
    EXPECT_EQ(OngletCourant, 9);

    // the values of the layout follow the window
    AdapterTailleEcran(true);
    const TDispositionFenetrePrincipale& d = *DispositionFenetrePrincipale;
    EXPECT_EQ(d.TailleHote.Largeur, f->Hote->width());
    EXPECT_EQ(d.TailleHote.Hauteur, f->Hote->height());
    EXPECT_EQ(d.ZonePrincipale.Hauteur, f->Hote->height() - 10);
    EXPECT_EQ(d.LargeurPageDonnees, LargeurPanneauDonnees(d.ClasseLargeur));
    EXPECT_EQ(d.LargeurRestanteListe, std::max(0, f->Hote->width() - d.LargeurPageDonnees));
    EXPECT_EQ(d.ZoneAffichagePrincipale, QRect(f->Hote->mapTo(f, QPoint(0, 0)), f->Hote->size()));
    EXPECT_EQ(d.LargeurClientMemorisee, f->width());
    EXPECT_EQ(ClasseLargeurEcran(d), d.ClasseLargeur - 1);
    EXPECT_GT(d.HauteurFicheMenus, 0);
    EXPECT_GT(d.LargeurAscenseur, 0);
    EXPECT_EQ(GrandesPolices, f->font().pointSize() == 12);

    // a base closed leaves nothing selected, docked or remembered
    SelectionnerVueRessource(kVueRessourceMaitresStage, f->Hote, 0);
    EcransAncres.FicheEleve = true;
    EcransActifs.Donnees = true;
    EcranHebergeCourant = f->Hote;
    reponses = {vcl::mrNo};
    Fichier('F');
    ASSERT_FALSE(BaseChargee());
    EXPECT_EQ(GenreSelectionCourante(), 0);
    EXPECT_EQ(SelectionRessources[kVueRessourceMaitresStage].Nombre(), 0u);
    EXPECT_FALSE(SelectionRessources[kVueRessourceMaitresStage].Ancree);
    EXPECT_EQ(SelectionRessources[kVueRessourceMaitresStage].Courant, 0u);
    EXPECT_FALSE(EcransAncres.FicheEleve);
    EXPECT_FALSE(EcransActifs.Donnees);
    EXPECT_EQ(EcranHebergeCourant, nullptr);
    EXPECT_EQ(PagesOnglets[9], 0);
    EXPECT_EQ(CouleurOngletCourant(), 0u);
}

TEST_F(Fenetre, LeBoutonDeLAccueilLanceLAssistant) {
    // the assistant's folder registered its command: the button runs it, and a cancelled assistant
    // asks no name and builds nothing
    ASSERT_TRUE(RegistreCoquille().Visible("AssistantDeConstructionDeBase"));
    bool vu = false;
    test::Repondeur<TFicheAssistantConstructionBase> assistant([&](TFicheAssistantConstructionBase* a) {
        vu = true;
        QTest::mouseClick(a->BtnAnnuler, Qt::LeftButton);
    });
    QTest::mouseClick(f->Logo->ButtonCreerBase, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(vu);
    EXPECT_FALSE(BaseChargee());
}

// ---------------------------------------------------------------- the spell checker

TEST_F(Fenetre, LeCorrecteurSouligneEtCorrigeLaZoneQuiALeFocus) {
    spell::TCorrecteurOrthographique* c = CorrecteurPartage();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c, &FicheGlobale()->Correcteur());
    ASSERT_TRUE(c->Charge()) << "hunspell-fr";
    AnnulerDialogue();
    Fichier('N');
    ASSERT_TRUE(BaseChargee());
    // without a text being typed the command has nothing to check
    EXPECT_TRUE(Visible("BtnCorrecteur"));
    EXPECT_FALSE(Actif("BtnCorrecteur"));

    auto* zone = new QTextEdit(f->Hote);
    zone->setGeometry(10, 10, 400, 120);
    zone->show();
    AttacherCorrecteur(zone);
    f->activateWindow();
    TVL_ATTENDRE_QUE(f->isActiveWindow());
    ASSERT_TRUE(f->isActiveWindow());
    ASSERT_TRUE(f->isActiveWindow());
    QTest::mouseClick(zone->viewport(), Qt::LeftButton);
    zone->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), zone);
    QTest::keyClicks(zone, "Il travaile bien et ecrit");
    // underlined as typed
    std::vector<std::pair<int, int>> soulignes;
    for (const QTextLayout::FormatRange& r : zone->document()->firstBlock().layout()->formats())
        if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) soulignes.emplace_back(r.start, r.length);
    EXPECT_EQ(soulignes, (std::vector<std::pair<int, int>>{{3, 8}, {20, 5}}));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(Actif("BtnCorrecteur"));
    EXPECT_TRUE(f->grab().save(QString::fromStdString(Artefact("correcteur-soulignement.png"))));
    // the red wave drawn under the mistake, none under the word beside it that is right
    {
        const QImage image = zone->viewport()->grab().toImage();
        const auto rougesSous = [&](int debut, int fin) {
            QTextCursor c(zone->document());
            c.setPosition(debut);
            const QRect a = zone->cursorRect(c);
            c.setPosition(fin);
            const QRect b = zone->cursorRect(c);
            int rouges = 0;
            for (int y = a.top(); y <= a.bottom() + 4 && y < image.height(); ++y)
                for (int x = a.left() + 1; x < b.left(); ++x) {
                    const QColor p = image.pixelColor(x, y);
                    rouges += p.red() - std::max(p.green(), p.blue()) > 100;
                }
            return rouges;
        };
        EXPECT_GT(rougesSous(3, 11), 0) << "travaile";
        EXPECT_EQ(rougesSous(12, 16), 0) << "bien";
    }

    // F7: the dialog goes from one mistake to the next
    std::vector<std::string> vus;
    QuandDialogue<QDialog>([&](QDialog* dlg) {
        auto* d = dynamic_cast<TDialogueCorrection*>(dlg);
        ASSERT_NE(d, nullptr) << dlg->objectName().toStdString();
        vus.push_back(d->MotInconnu->text().toStdString());
        EXPECT_TRUE(d->ListeSuggestions->count() > 0);
        EXPECT_FALSE(d->ListeSuggestions->findItems("travaille", Qt::MatchExactly).isEmpty());
        // the suggestion chosen with the mouse, then Replace
        QListWidgetItem* item = d->ListeSuggestions->findItems("travaille", Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(d->ListeSuggestions->viewport(), Qt::LeftButton, {}, d->ListeSuggestions->visualItemRect(item).center());
        EXPECT_EQ(d->Remplacement->text(), "travaille");
        EXPECT_TRUE(d->grab().save(QString::fromStdString(Artefact("correcteur-dialogue.png"))));
        QTest::mouseClick(d->BoutonRemplacer, Qt::LeftButton);
        vus.push_back(d->MotInconnu->text().toStdString());
        // the second one typed by hand
        d->Remplacement->clear();
        QTest::keyClicks(d->Remplacement, "lit");
        QTest::keyClick(d->Remplacement, Qt::Key_Return);
    });
    messages.clear();
    QTest::keyClick(zone, Qt::Key_F7);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(vus, (std::vector<std::string>{"travaile", "ecrit"}));
    EXPECT_EQ(zone->toPlainText(), "Il travaille bien et lit");
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("est termin"), std::string::npos) << messages.back();

    // nothing left: said, no dialog
    f->activateWindow();
    TVL_ATTENDRE_QUE(f->isActiveWindow());
    ASSERT_TRUE(f->isActiveWindow());
    ASSERT_TRUE(f->isActiveWindow());
    zone->setFocus();
    essai_coquille::TournerJusquAOisivete();
    messages.clear();
    QTest::keyClick(zone, Qt::Key_F7);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Aucune faute"), std::string::npos) << messages[0];
    delete zone;
}

TEST(Correcteur, MotsDuDictionnaireDeLUtilisateurEtIgnores) {
    QTemporaryDir dossier;
    const std::string mots = dossier.path().toStdString() + "/mots.dic";
    spell::TCorrecteurOrthographique c;
    ASSERT_TRUE(c.Charger("fr"));
    struct Cas {
        const char* mot;
        bool juste;
    } cas[] = {{"élève", true}, {"eleve", false}, {"l'élève", true}, {"l\u2019élève", true}, {"peut-être", true},
               {"bonjoure", false}, {"2024", true}, {"", true}, {"Collège", true}};
    for (const Cas& k : cas) EXPECT_EQ(c.Verifier(QString::fromUtf8(k.mot)), k.juste) << k.mot;
    EXPECT_TRUE(c.Suggestions("bonjoure").contains("bonjour"));
    const std::vector<spell::TFaute> fautes = c.Fautes(QString::fromUtf8("Un élève travaile, l’autre bavarde ; Tavelinou."));
    ASSERT_EQ(fautes.size(), 2u);
    EXPECT_EQ(fautes[0], (spell::TFaute{9, 8}));
    EXPECT_EQ(fautes[1].Longueur, 9);

    // the user's words are kept in the file, the ignored ones for the session only
    EXPECT_FALSE(c.ChargerMotsUtilisateur(mots)); // none yet
    c.AjouterMot("Tavelinou");
    c.IgnorerMot("Zorglub");
    EXPECT_TRUE(c.Verifier("Tavelinou"));
    EXPECT_TRUE(c.Verifier("Zorglub"));
    spell::TCorrecteurOrthographique autre;
    autre.ChargerAuBesoin("fr");
    EXPECT_TRUE(autre.ChargerMotsUtilisateur(mots));
    EXPECT_TRUE(autre.Verifier("Tavelinou"));
    EXPECT_FALSE(autre.Verifier("Zorglub"));
    EXPECT_TRUE(autre.Charge());

    // no dictionary for the language: every word passes, nothing is suggested
    spell::TCorrecteurOrthographique sans;
    EXPECT_FALSE(sans.Charger("xx", dossier.path().toStdString()));
    EXPECT_FALSE(sans.Charge());
    EXPECT_TRUE(sans.Verifier("bonjoure"));
    EXPECT_TRUE(sans.Suggestions("bonjoure").isEmpty());
    EXPECT_TRUE(sans.Fautes("bonjoure").empty());
}

// The subjects list chooses a reference subject's colour in the shared colour dialog, opened on the
// colour it has; cancelled, the colour stays.
TEST_F(Fenetre, LaBoiteDesCouleursDesMatieres) {
    ASSERT_TRUE(CoquilleEcrans.ChoixCouleurOffert());
    uint32_t couleur = 0x00563412; // $00BBGGRR
    QColor montree;
    {
        test::Repondeur<QColorDialog> r([&](QColorDialog* d) {
            montree = d->currentColor();
            d->setCurrentColor(QColor(255, 0, 0));
            d->setProperty("tvlRepondu", false);
            d->accept();
        });
        ASSERT_TRUE(CoquilleEcrans.ChoisirCouleur(couleur));
    }
    EXPECT_EQ(montree, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(couleur, 0x000000FFu);
    {
        test::Repondeur<QColorDialog> r([&](QColorDialog* d) {
            d->setCurrentColor(QColor(0, 255, 0));
            d->setProperty("tvlRepondu", false);
            d->reject();
        });
        EXPECT_FALSE(CoquilleEcrans.ChoisirCouleur(couleur));
    }
    EXPECT_EQ(couleur, 0x000000FFu);
}

} // namespace
} // namespace tvl
