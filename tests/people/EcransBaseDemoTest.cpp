// Les écrans des classes, des groupes et des services sur une copie de la base de démonstration, menés à
// la souris et au clavier, chacun enregistré en image dans build/test-artifacts (demo-*.png) pour être
// regardé : les listes des classes et des groupes, l'onglet des services avec sa feuille ancrée puis
// détachée, les affichages 1 et 3 de l'écran des données de classe, la fenêtre des coefficients et la
// liste des classes en consultation.
#include "Artefacts.h"
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <string>

#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "people/AffichageEleve.h"
#include "people/ConnexionPersonnes.h"
#include "people/AffichageEquipe.h"
#include "people/DialoguesServices.h"
#include "people/DonneeClasse.h"
#include "people/FicheServices.h"
#include "people/ListesRessources.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/structure/TvlGroupe.h"

#ifdef TVL_BASE_DEMO

namespace tvl {
namespace {

std::string ArtefactEcransBase(const std::string& nom) {
    essai::DossierArtefacts();
    return essai::DossierArtefacts().toStdString() + "/" + nom;
}

// L'image enregistrée pour qu'une personne la regarde ; faux aussi quand elle ne montre rien : toute la
// taille du composant, et plus que la seule couleur unie d'une fenêtre vide.
bool Capturer(QWidget* w, const std::string& nom) {
    QApplication::processEvents();
    const QImage image = w->grab().toImage();
    if (image.isNull() || image.size() != w->size() * image.devicePixelRatio()) return false;
    const QColor fond = image.pixelColor(0, 0);
    if (test::BoiteEncre(image, image.rect(), fond).isEmpty()) return false;
    return image.save(QString::fromStdString(ArtefactEcransBase(nom)));
}

class BaseDemo : public ::testing::Test {
public:
    // les crochets remis à ce que les modules ont posé, quoi que l'essai y ait mis
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<CoquillePourEcrans> gardeCoquille{CoquilleEcrans};
    // le superviseur ouvre la base ; l'utilisateur de consultation la regarde en dernier
    essai::ConnexionPersonnes connexion;
    QTemporaryDir dossier;
    TProcAfficherMessage ancien;
    std::vector<std::string> messages;
    QWidget fenetre;
    QWidget* gauche = nullptr;
    QWidget* droite = nullptr;

    void SetUp() override {
        const QFileInfo demo(TVL_BASE_DEMO);
        // la construction fait la base avant ce programme : absente, quelque chose a cassé, et l'essai le
        // dit
        ASSERT_TRUE(demo.exists()) << "no demonstration base at " << TVL_BASE_DEMO;
        int copies = 0;
        for (const QFileInfo& f : demo.dir().entryInfoList({demo.completeBaseName() + ".*"}, QDir::Files))
            copies += QFile::copy(f.absoluteFilePath(), dossier.filePath(f.fileName()));
        ASSERT_GT(copies, 0);
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ASSERT_TRUE(OuvrirBase(dossier.filePath(demo.fileName()).toStdString(), false));
        ASSERT_TRUE(BaseChargee());
        RegistreCoquille().InitialiserVues();
        auto* l = new QHBoxLayout(&fenetre);
        l->setContentsMargins(0, 0, 0, 0);
        for (QWidget** h : {&gauche, &droite}) {
            *h = new QWidget(&fenetre);
            new QVBoxLayout(*h);
            (*h)->layout()->setContentsMargins(0, 0, 0, 0);
        }
        gauche->setFixedWidth(220);
        l->addWidget(gauche);
        l->addWidget(droite, 1);
        droite->hide();
        CoquilleEcrans.SelectionnerVueRessource = [this](int vue, QWidget* h, int32_t) { MontrerDans(vue, h); };
        CoquilleEcrans.DeselectionnerVueRessource = [this] { MontrerDans(0, nullptr); };
        CreerFicheService();
    }
    void TearDown() override {
        if (BaseChargee()) {
            if (FicheServices()) RegistreCoquille().VueOnglet(2).Desactiver();
            FermerDonneeClasse();
            MontrerDans(0, nullptr);
            LibererFicheService();
            RegistreCoquille().FermerVues();
            FermerBase();
        }
        ReinitialiserFenetreEcrans();
    }
    void MontrerDans(int vue, QWidget* dans) {
        if (VueRessourceCourante != 0) {
            const TVueCoquille& v = RegistreCoquille().VueRessource(VueRessourceCourante);
            VueRessourceCourante = 0;
            if (v.Desactiver) v.Desactiver();
        }
        if (vue == 0) return;
        VueRessourceCourante = vue;
        const TVueCoquille& v = RegistreCoquille().VueRessource(vue);
        v.Activer(dans, 0);
        v.Actualiser(0);
        fenetre.show();
        QApplication::processEvents();
    }
    QPoint Centre(QListWidget* l, int ligne) { return l->visualItemRect(l->item(ligne)).center(); }
    // Une plage choisie comme le fait un utilisateur : un clic sur la première ligne, un clic avec Maj
    // sur la dernière.
    void Plage(QListWidget* l, int premiere, int derniere) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, Centre(l, premiere));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ShiftModifier, Centre(l, derniere));
    }
};

TEST_F(BaseDemo, ListesOngletFicheDonneesDialogueEtConsultation) {
    // les listes des classes et des groupes, telles que les vues des ressources les montrent
    fenetre.resize(220, 360);
    MontrerDans(3, gauche);
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_EQ(classes->Liste->count(), 7);
    EXPECT_EQ(classes->Liste->item(0)->text().toStdString(), "3A");
    EXPECT_TRUE(Capturer(&fenetre, "demo-liste-classes.png"));
    MontrerDans(4, gauche);
    ASSERT_EQ(FicheListeGroupes()->Liste->count(), 3);
    EXPECT_TRUE(Capturer(&fenetre, "demo-liste-groupes.png"));
    MontrerDans(0, nullptr);

    // l'onglet des services par classe : toutes les classes choisies, un service cliqué, la feuille
    // ancrée dessous
    gauche->hide();
    droite->show();
    fenetre.resize(1000, 600);
    RegistreCoquille().VueOnglet(2).Activer(droite, 0);
    TFicheServices* onglet = FicheServices();
    ASSERT_NE(onglet, nullptr);
    Plage(classes->Liste, 0, 6);
    QTableWidget* g = onglet->AffichageService->Grille;
    ASSERT_GT(g->rowCount(), 6);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(2, 0)).center());
    TFicheService* fiche = FicheService();
    EXPECT_NE(fiche->ServiceMontre(), 0u);
    EXPECT_TRUE(ChoixProfesseursService);
    EXPECT_TRUE(Capturer(&fenetre, "demo-onglet-services.png"));
    // détachée à la souris : une fenêtre à elle, l'onglet sans elle
    QTest::mouseClick(fiche->BoutonDetacher, Qt::LeftButton);
    EXPECT_TRUE(fiche->isWindow());
    EXPECT_FALSE(ChoixProfesseursService);
    EXPECT_TRUE(Capturer(fiche, "demo-fiche-service-detachee.png"));
    EXPECT_TRUE(Capturer(&fenetre, "demo-onglet-services-fiche-detachee.png"));
    QTest::mouseClick(fiche->BoutonDetacher, Qt::LeftButton);
    EXPECT_EQ(fiche->parentWidget(), onglet->HoteFicheService);
    RegistreCoquille().VueOnglet(2).Desactiver();

    // l'écran des données de classe à côté de la liste des classes : l'affichage 1 avec trois élèves de
    // plus en 6A, puis le 3
    ASSERT_TRUE(ClassesPositionnerSurNom("6A"));
    const uint32_t sixiemeA = StockageNumeroRecordCourant(UniteClasses().Table());
    for (const char* nom : {"LEROY", "GARNIER", "FAURE"}) ASSERT_TRUE(CreerEleve(nom, "Camille", sixiemeA, EncoderDate(2013, 3, 9)));
    gauche->show();
    MontrerDans(3, gauche);
    fenetre.resize(1100, 460);
    OuvrirDonneeClasse(droite, 1);
    TFicheAffichageDonneeClasse* donnees = FicheDonneeClasse();
    // 6A est la sixième dans l'ordre des noms : 3A 3B 4A 5A 5B 6A 6B
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, Centre(classes->Liste, 5));
    ASSERT_NE(FicheAffichageEleve(), nullptr);
    EXPECT_EQ(FicheAffichageEleve()->Liste->rowCount(), 25 + 3) << "the twenty-five pupils of 6A the base holds, and the three made here";
    EXPECT_GT(donnees->Equipe->Liste->rowCount(), 0);
    EXPECT_TRUE(Capturer(&fenetre, "demo-donnee-classe-1.png"));
    Plage(classes->Liste, 3, 6);
    QTest::mouseClick(donnees->Boutons[3], Qt::LeftButton);
    EXPECT_EQ(donnees->Cloture->Grille->rowCount(), 12) << "four trimestrial classes";
    EXPECT_TRUE(Capturer(&fenetre, "demo-donnee-classe-3.png"));
    FermerDonneeClasse();
    droite->hide();

    // la fenêtre des coefficients, telle qu'elle s'ouvre
    bool vu = false;
    auto* minuteur = new QTimer(&fenetre);
    minuteur->setInterval(0);
    QElapsedTimer depuis;
    depuis.start();
    QObject::connect(minuteur, &QTimer::timeout, [&] {
        // une autre boîte que celle attendue fait échouer l'essai au lieu de le bloquer
        if (QWidget* m = QApplication::activeModalWidget(); m && depuis.elapsed() > 5000) {
            minuteur->stop();
            ADD_FAILURE() << "no coefficient dialog, but " << m->metaObject()->className();
            m->close();
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->objectName() == "DialogueCoefficient") {
                minuteur->stop();
                vu = Capturer(d, "demo-dialogue-coefficient.png");
                QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
                return;
            }
    });
    minuteur->start();
    uint16_t coefficient = 384;
    EXPECT_FALSE(SaisirCoefficient(coefficient));
    EXPECT_TRUE(vu);
    EXPECT_EQ(coefficient, 384);

    // la liste des classes en consultation : pas de ligne de création
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    fenetre.resize(220, 360);
    MontrerDans(3, gauche);
    EXPECT_FALSE(classes->SaisieCreation->isVisible());
    EXPECT_TRUE(Capturer(&fenetre, "demo-liste-classes-consultation.png"));
}

} // namespace
} // namespace tvl

#endif
