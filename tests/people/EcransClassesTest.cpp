// Les écrans des classes, des groupes et des services comme un utilisateur s'en sert : la ligne de
// création au clavier, les plages à la souris, la suppression et sa question, la sélection gardée
// d'un remplissage à l'autre, le mode consultation, la grille de clôture, la fiche service ancrée
// et détachée, les dialogues du coefficient et de la date ; la base vérifiée après, et les images
// des écrans dans build/test-artifacts.
#include "GardeCrochet.h"
#include "Artefacts.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QDate>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/EditionsPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VieScolairePourEcrans.h"
#include "foundation/DateHeure.h"
#include "tables/EssaiTables.h"
#include "tables/Referentiels.h"
#include "people/AffichageEleve.h"
#include "people/AffichageEquipe.h"
#include "people/ConnexionPersonnes.h"
#include "people/DialoguesServices.h"
#include "people/DonneeClasse.h"
#include "people/pupils/photos/EcnTrombinoscope.h"
#include "people/DonneeMatiere.h"
#include "people/FicheServices.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "objectdb/Traduction.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CrochetsTables.h"
#include "tables/notes/ListeServices.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"

namespace tvl {
namespace {

std::string Artefact(const std::string& nom) {
    essai::DossierArtefacts();
    return essai::DossierArtefacts().toStdString() + "/" + nom;
}

// Le prochain dialogue modal de type T reçoit l'action dès qu'il se montre.
template <class T> void QuandDialogue(std::function<void(T*)> action) {
    auto* minuteur = new QTimer;
    minuteur->setInterval(0);
    QObject::connect(minuteur, &QTimer::timeout, [minuteur, action] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) {
                minuteur->stop();
                minuteur->deleteLater();
                action(d);
                return;
            }
    });
    minuteur->start();
}

QPushButton* Bouton(QDialog* d, QDialogButtonBox::StandardButton b) { return d->findChild<QDialogButtonBox*>()->button(b); }

// Les messages sont en 1252, les textes attendus en UTF-8.
std::string Utf8(const std::string& texte1252) { return win::ToQString(texte1252).toStdString(); }

// La classe de ce nom exactement (le positionnement par nom s'arrête sur la plus proche).
bool ClasseNommee(const std::string& nom) { return ClassesPositionnerSurNom(nom) && ClasseCourante().Nom.Texte() == nom; }

std::vector<std::string> Textes(QListWidget* l) {
    std::vector<std::string> v;
    for (int i = 0; i < l->count(); ++i) v.push_back(l->item(i)->text().toStdString());
    return v;
}

class Ecrans : public ::testing::Test {
public:
    // les crochets remis à ce que les modules ont posé, quoi que l'essai y ait mis
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<EditionsPourEcrans> gardeEditions{EditionsEcrans};
    essai::GardeCrochet<VieScolairePourEcrans> gardeVieScolaire{VieScolaireEcrans};
    essai::GardeCrochet<NotesPourEcrans> gardeNotes{NotesEcrans};
    // une base fermée en consultation laisse le réseau inactif pour la session, comme au démarrage
    // d'une consultation : l'essai suivant retrouve le réseau d'avant
    essai::GardeCrochet<bool> gardeInactif{ReseauInactif};
    // le superviseur, qui crée la base avec ce qu'elle a par défaut ; l'utilisateur en consultation
    // là où un essai regarde ce qu'elle refuse
    essai::ConnexionPersonnes connexion;
    std::vector<std::string> messages;
    std::deque<int> reponses;
    TProcAfficherMessage ancien;
    QWidget fenetre;
    QWidget* hote = nullptr;
    // À côté de la liste des ressources, l'hôte des écrans de données, comme l'onglet des données les
    // place ; caché tant qu'un essai ne s'en sert pas.
    QWidget* hoteDonnees = nullptr;

    void SetUp() override {
        // ces écrans montrent l'année entière : pas de période laissée choisie par un autre test
        AffichagePeriodes.Selection = {};
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (!reponses.empty()) {
                const int r = reponses.front();
                reponses.pop_front();
                return r;
            }
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        auto* l = new QHBoxLayout(&fenetre);
        l->setContentsMargins(0, 0, 0, 0);
        hote = new QWidget(&fenetre);
        new QVBoxLayout(hote);
        hote->layout()->setContentsMargins(0, 0, 0, 0);
        l->addWidget(hote);
        hoteDonnees = new QWidget(&fenetre);
        hoteDonnees->setObjectName("HoteDonnees");
        new QVBoxLayout(hoteDonnees);
        hoteDonnees->layout()->setContentsMargins(0, 0, 0, 0);
        hoteDonnees->hide();
        l->addWidget(hoteDonnees, 3);
        fenetre.resize(260, 360);
        // la part de la fenêtre principale : une sous-vue de ressources à la fois, dans l'hôte donné
        CoquilleEcrans.SelectionnerVueRessource = [this](int vue, QWidget* h, int32_t) { MontrerDans(vue, h); };
        CoquilleEcrans.DeselectionnerVueRessource = [this] { Montrer(0); };
        RegistreCoquille().InitialiserVues();
    }
    void TearDown() override {
        Montrer(0);
        RegistreCoquille().FermerVues();
        // la liste des élèves vit autant que le programme et garde le tri qu'on y a choisi : l'essai
        // suivant commence, comme une nouvelle session, trié par nom
        if (TFicheAffichageEleve* e = FicheAffichageEleve()) {
            e->Contexte.ColonneTri.clear();
            e->Contexte.Decroissant = false;
        }
        FermerBase();
        ReinitialiserFenetreEcrans();
    }
    // La sous-vue de ressources dans l'hôte, comme la fenêtre la montre.
    void Montrer(int vue) { MontrerDans(vue, hote); }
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
    void Taper(QLineEdit* saisie, const QString& texte) {
        QTest::mouseClick(saisie, Qt::LeftButton);
        QTest::keyClicks(saisie, texte);
        QTest::keyClick(saisie, Qt::Key_Return);
    }
    QPoint Centre(QListWidget* l, int ligne) { return l->visualItemRect(l->item(ligne)).center(); }
};

TEST_F(Ecrans, LesDeuxSousVuesSontInscrites) {
    EXPECT_TRUE(RegistreCoquille().VueRessourceEnregistree(3));
    EXPECT_TRUE(RegistreCoquille().VueRessourceEnregistree(4));
    EXPECT_TRUE(RegistreCoquille().OngletEnregistre(2));
}

// Ligne de création des classes : ce qui est tapé, puis Entrée ; un refus laisse la base telle
// quelle et dit pourquoi en français.
TEST_F(Ecrans, CreationDesClassesAuClavier) {
    Montrer(3);
    TFicheListeRessources* f = FicheListeClasses();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->SaisieCreation->isVisible());
    EXPECT_EQ(f->SaisieCreation->maxLength(), 30);
    struct Cas {
        QString tape;
        bool creee;
        const char* message; // début du message attendu, nul sans message
    } cas[] = {
        {"6A", true, nullptr},
        {"  5B ", true, nullptr},
        {"", false, "Le nom de la classe ne peut pas"},
        {"   ", false, "Le nom de la classe ne peut pas"},
        {"6A", false, "Une classe de ce nom existe"},
        {"6a", false, "Une classe de ce nom existe"},
        {"Terminale S specialite mathematiques et physique", true, nullptr},
    };
    for (const Cas& c : cas) {
        messages.clear();
        const uint32_t avant = UniteClasses().Compter();
        f->SaisieCreation->clear();
        Taper(f->SaisieCreation, c.tape);
        EXPECT_EQ(UniteClasses().Compter(), avant + (c.creee ? 1 : 0)) << c.tape.toStdString();
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u) << c.tape.toStdString();
            EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << messages[0];
            EXPECT_FALSE(f->SaisieCreation->text().isEmpty() && !c.tape.trimmed().isEmpty()) << "the refused name stays to be mended";
        } else {
            EXPECT_TRUE(messages.empty()) << c.tape.toStdString() << ": " << (messages.empty() ? "" : messages[0]);
            EXPECT_TRUE(f->SaisieCreation->text().isEmpty());
        }
    }
    EXPECT_TRUE(ClassesPositionnerSurNom("5B")) << "the spaces around the name are dropped";
    // le champ ne prend pas plus qu'un nom de classe : le nom long a été coupé à 30 caractères
    EXPECT_TRUE(ClassesPositionnerSurNom("Terminale S specialite mathema"));
    EXPECT_EQ(Textes(f->Liste), (std::vector<std::string>{"5B", "6A", "Terminale S specialite mathema"}));
    // la classe qui vient d'être créée est celle sélectionnée
    ASSERT_EQ(f->Selection().size(), 1u);
    EXPECT_EQ(f->Liste->currentItem()->text().toStdString(), "Terminale S specialite mathema");
    EXPECT_TRUE(fenetre.grab().save(QString::fromStdString(Artefact("liste-classes.png"))));
}

TEST_F(Ecrans, CreationDesGroupesAuClavier) {
    Montrer(4);
    TFicheListeRessources* f = FicheListeGroupes();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SaisieCreation->maxLength(), 16);
    struct Cas {
        QString tape;
        bool cree;
        bool message;
    } cas[] = {{"Latin", true, false}, {"", false, true}, {"Latin", false, true}, {"Allemand LV2 renforce", true, false}};
    for (const Cas& c : cas) {
        messages.clear();
        const uint32_t avant = GroupesCompter();
        f->SaisieCreation->clear();
        Taper(f->SaisieCreation, c.tape);
        EXPECT_EQ(GroupesCompter(), avant + (c.cree ? 1 : 0)) << c.tape.toStdString();
        EXPECT_EQ(messages.size(), c.message ? 1u : 0u) << c.tape.toStdString();
    }
    EXPECT_TRUE(GroupesTrouverParNom("Allemand LV2 ren"));
    EXPECT_EQ(Textes(f->Liste), (std::vector<std::string>{"Allemand LV2 ren", "Latin"}));
    EXPECT_EQ(f->Titre->text().toStdString(), "Groupes");
    EXPECT_TRUE(fenetre.grab().save(QString::fromStdString(Artefact("liste-groupes.png"))));
}

// Une plage prise au clic puis au clic avec Maj, supprimée par la touche Suppr : la question
// d'abord (Non ne change rien), puis Oui.
TEST_F(Ecrans, PlageALaSourisPuisSuppressionConfirmee) {
    for (const char* n : {"3A", "4A", "5A", "6A", "6B"}) ASSERT_TRUE(CreerClasse(n));
    Montrer(3);
    TFicheListeRessources* f = FicheListeClasses();
    ASSERT_EQ(f->Liste->count(), 5);
    QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, Centre(f->Liste, 1));
    QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, Qt::ShiftModifier, Centre(f->Liste, 3));
    ASSERT_EQ(f->Selection().size(), 3u);
    EXPECT_TRUE(fenetre.grab().save(QString::fromStdString(Artefact("liste-classes-plage.png"))));

    reponses = {vcl::mrCancel};
    messages.clear();
    QTest::keyClick(f->Liste, Qt::Key_Delete);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("supprimer les classes"), std::string::npos) << messages[0];
    EXPECT_EQ(UniteClasses().Compter(), 6u) << "five and the default class";

    reponses = {vcl::mrYes};
    QTest::keyClick(f->Liste, Qt::Key_Delete);
    EXPECT_EQ(Textes(f->Liste), (std::vector<std::string>{"3A", "6B"}));
    EXPECT_FALSE(ClasseNommee("5A"));
    EXPECT_TRUE(ClassesPositionnerSurNom("6B"));

    // le trombinoscope ouvert dans l'écran des données de classe : la suppression est refusée avec
    // un message, sans question
    hoteDonnees->show();
    OuvrirDonneeClasse(hoteDonnees, 1);
    TFicheAffichageDonneeClasse* d = FicheDonneeClasse();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->Boutons[4]->isVisibleTo(d));
    QTest::mouseClick(d->Boutons[4], Qt::LeftButton);
    ASSERT_TRUE(TrombinoscopeAncre());
    QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, Centre(f->Liste, 0));
    messages.clear();
    QTest::keyClick(f->Liste, Qt::Key_Delete);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("trombinoscope"), std::string::npos);
    EXPECT_TRUE(ClassesPositionnerSurNom("3A"));
    QTest::mouseClick(d->Boutons[1], Qt::LeftButton);
    EXPECT_FALSE(TrombinoscopeAncre());
}

TEST_F(Ecrans, SuppressionDeGroupesConfirmee) {
    for (const char* n : {"Grec", "Latin", "Chorale"}) ASSERT_TRUE(GroupesCreer(n));
    Montrer(4);
    TFicheListeRessources* f = FicheListeGroupes();
    QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, Centre(f->Liste, 0));
    QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, Qt::ControlModifier, Centre(f->Liste, 2));
    reponses = {vcl::mrNo};
    QTest::keyClick(f->Liste, Qt::Key_Delete);
    EXPECT_EQ(GroupesCompter(), 3u);
    reponses = {vcl::mrYes};
    QTest::keyClick(f->Liste, Qt::Key_Delete);
    EXPECT_EQ(Textes(f->Liste), (std::vector<std::string>{"Grec"}));
    EXPECT_FALSE(GroupesTrouverParNom("Latin"));
    EXPECT_FALSE(GroupesTrouverParNom("Chorale"));
}

// Le remplissage après un changement garde la sélection ; la sélection depuis les élèves ne fait
// rien tant que la vue est la vue courante ; garder la première ligne.
TEST_F(Ecrans, SelectionGardeeEtRoutinesDeSelection) {
    for (const char* n : {"6A", "6B", "6C"}) ASSERT_TRUE(CreerClasse(n));
    Montrer(3);
    TFicheListeRessources* f = FicheListeClasses();
    QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, Centre(f->Liste, 1));
    QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, Qt::ControlModifier, Centre(f->Liste, 2));
    const std::vector<uint32_t> avant = f->Selection();
    ASSERT_EQ(avant.size(), 2u);
    // la sélection de la vue des classes dans la fenêtre principale suit la liste
    EXPECT_EQ(SelectionRessources[kVueRessourceClasses].OrdreSelection(), avant);
    EXPECT_EQ(SelectionRessources[kVueRessourceClasses].Liste, f->Liste);
    // une autre classe créée ailleurs se range avant elles : les lignes bougent, la sélection reste
    ASSERT_TRUE(CreerClasse("5A"));
    RemplirListeClassesCourante();
    EXPECT_EQ(f->Selection(), avant);
    EXPECT_EQ(f->Liste->item(2)->isSelected() && f->Liste->item(3)->isSelected(), true);
    EXPECT_EQ(ClassesSelectionnees(), avant);

    SelectionnerClassesDesElevesSelectionnes({f->Lignes[0]});
    EXPECT_EQ(f->Selection(), avant) << "the classes view is current";
    Montrer(4);
    SelectionnerClassesDesElevesSelectionnes({f->Lignes[0]});
    EXPECT_EQ(f->Selection(), (std::vector<uint32_t>{f->Lignes[0]}));

    f->Selectionner(avant);
    GarderPremiereClasseSelectionnee();
    EXPECT_EQ(f->Selection(), (std::vector<uint32_t>{avant[0]}));
    EXPECT_EQ(SelectionRessources[kVueRessourceClasses].OrdreSelection(), (std::vector<uint32_t>{avant[0]}));
}

// Pendant que les récapitulatifs montrent leur vue des absences (6) ou des retards (10), la liste des
// classes montre le chiffre de chaque classe en colonne 2 et met le plus haut en premier ; la sélection
// suit ses classes.
TEST_F(Ecrans, Colonne2DesRecapitulatifs) {
    const std::map<std::string, std::pair<uint32_t, uint32_t>> chiffres = {
        {"3A", {1250, 4}}, {"4A", {0, 9}}, {"5A", {3300, 0}}, {"6A", {1250, 4}}};
    for (const auto& [nom, c] : chiffres) ASSERT_TRUE(CreerClasse(nom));
    int vue = 0;
    uint32_t curseur = 0;
    VieScolaireEcrans.VueCourante = [&] { return vue; };
    VieScolaireEcrans.TauxMoyenClasseStatMotif = [&] { return chiffres.at(ClasseCourante().Nom.Texte()).first; };
    VieScolaireEcrans.NombreRetardsClasseStatMotif = [&] { return chiffres.at(ClasseCourante().Nom.Texte()).second; };
    Montrer(3);
    TFicheListeRessources* f = FicheListeClasses();
    QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, Centre(f->Liste, 1));
    const std::vector<uint32_t> choisie = f->Selection();
    ASSERT_EQ(choisie.size(), 1u);
    const auto colonne2 = [&] {
        std::vector<std::string> v;
        for (int i = 0; i < f->Liste->count(); ++i) v.push_back(f->Liste->item(i)->data(kRoleColonne2).toString().toStdString());
        return v;
    };
    struct Cas {
        int vue;
        std::vector<std::string> noms, valeurs;
    } cas[] = {
        {6, {"5A", "3A", "6A", "4A"}, {"33,00%", "12,50%", "12,50%", "0,00%"}},
        {10, {"4A", "3A", "6A", "5A"}, {"9", "4", "4", "0"}},
        {7, {"3A", "4A", "5A", "6A"}, {"", "", "", ""}},
    };
    for (const Cas& k : cas) {
        vue = k.vue;
        curseur = NumeroCourant(UniteClasses());
        RemplirListeClasses();
        EXPECT_EQ(NumeroCourant(UniteClasses()), curseur) << "the classes cursor is given back";
        EXPECT_EQ(Textes(f->Liste), k.noms) << k.vue;
        EXPECT_EQ(colonne2(), k.valeurs) << k.vue;
        EXPECT_EQ(f->Selection(), choisie) << "the selection follows its class";
        if (k.vue == 6) { EXPECT_TRUE(fenetre.grab().save(QString::fromStdString(Artefact("liste-classes-colonne2.png")))); }
    }
}

TEST_F(Ecrans, ConsultationSansCreationNiSuppression) {
    ASSERT_TRUE(CreerClasse("6A"));
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    Montrer(3);
    TFicheListeRessources* f = FicheListeClasses();
    EXPECT_FALSE(f->SaisieCreation->isVisible());
    QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, Centre(f->Liste, 0));
    messages.clear();
    QTest::keyClick(f->Liste, Qt::Key_Delete);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(ClassesPositionnerSurNom("6A"));
    f->SaisieCreation->setText("6B");
    EXPECT_FALSE(f->CreerDepuisSaisie());
    EXPECT_FALSE(ClasseNommee("6B"));
    EXPECT_TRUE(fenetre.grab().save(QString::fromStdString(Artefact("liste-classes-consultation.png"))));
}

TEST(ReglesListes, DispositionDeLaZoneDesClasses) {
    struct Cas {
        int w, b, h;
        DispositionListe attendu;
    } cas[] = {
        {300, 100, 500, {290, 190, 400}},
        {111, 100, 500, {101, 1, 400}},
        {110, 100, 500, {100, 0, 400}}, // w = b + 10 : pas de liste
        {50, 100, 80, {40, 0, 0}},
        {5, 0, 30, {0, 0, 30}},
    };
    for (const Cas& c : cas) {
        const DispositionListe d = CalculerDispositionListe(c.w, c.b, c.h);
        EXPECT_EQ(d.LargeurZone, c.attendu.LargeurZone) << c.w << " " << c.b;
        EXPECT_EQ(d.LargeurListe, c.attendu.LargeurListe) << c.w << " " << c.b;
        EXPECT_EQ(d.HauteurListe, c.attendu.HauteurListe) << c.w << " " << c.b;
    }
}

// L'élément d'une classe est sa position dans l'index des noms moins 2 : la classe vide par défaut
// est la première et ne figure pas dans la liste.
TEST_F(Ecrans, ListeDeroulanteDesClasses) {
    for (const char* n : {"6B", "3A", "5C"}) ASSERT_TRUE(CreerClasse(n));
    QComboBox combo;
    ClassesRemplirComboParNom(&combo);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0).toStdString(), "3A");
    struct Cas {
        const char* nom;
        int element;
    } cas[] = {{"3A", 0}, {"5C", 1}, {"6B", 2}};
    for (const Cas& c : cas) {
        ASSERT_TRUE(ClassesPositionnerSurNom(c.nom));
        ClassesSelectionnerDansCombo(StockageNumeroRecordCourant(UniteClasses().Table()), &combo);
        EXPECT_EQ(combo.currentIndex(), c.element) << c.nom;
        EXPECT_EQ(combo.currentText().toStdString(), c.nom);
    }
    ClassesSelectionnerDansCombo(0, &combo);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_TRUE(combo.currentText().isEmpty());
}

// La liste à cocher : au point (100, 100), la sélection cochée ; Annuler ne change rien,
// OK remplace la sélection par les cochées.
TEST_F(Ecrans, ListeACocherDesClasses) {
    for (const char* n : {"6A", "6B", "6C"}) ASSERT_TRUE(CreerClasse(n));
    Montrer(3);
    TFicheListeRessources* f = FicheListeClasses();
    f->Selectionner({f->Lignes[0]});
    QPoint position;
    std::vector<bool> cochees;
    QuandDialogue<QDialog>([&](QDialog* d) {
        position = d->pos();
        auto* l = d->findChild<QListWidget*>("ListeACocher");
        for (int i = 0; i < l->count(); ++i) cochees.push_back(l->item(i)->checkState() == Qt::Checked);
        // la troisième cochée, puis Annuler
        const QRect r = l->visualItemRect(l->item(2));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 8, r.center().y()));
        QTest::mouseClick(Bouton(d, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_FALSE(ChoisirClassesSelectionCourante());
    EXPECT_EQ(position, QPoint(100, 100));
    EXPECT_EQ(cochees, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(f->Selection(), (std::vector<uint32_t>{f->Lignes[0]}));

    QuandDialogue<QDialog>([&](QDialog* d) {
        auto* l = d->findChild<QListWidget*>("ListeACocher");
        l->item(0)->setCheckState(Qt::Unchecked);
        l->item(2)->setCheckState(Qt::Checked);
        l->item(1)->setCheckState(Qt::Checked);
        QTest::mouseClick(Bouton(d, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_TRUE(ChoisirClassesSelection());
    EXPECT_EQ(f->Selection(), (std::vector<uint32_t>{f->Lignes[1], f->Lignes[2]}));
}

// ---------------------------------------------------------------- services

class Services : public Ecrans {
public:
    uint32_t classe6A = 0, classe5B = 0, martin = 0, durand = 0;
    void SetUp() override {
        Ecrans::SetUp();
        ASSERT_TRUE(CreerClasse("6A"));
        classe6A = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerClasse("5B"));
        classe5B = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
        martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(CreerProfesseur("DURAND", "Anne"));
        durand = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        struct S {
            const char* libelle;
            const char* code;
            uint32_t prof, classe;
        };
        for (const S& s : std::initializer_list<S>{{"Math\xE9matiques", "MATHS", martin, classe6A},
                                                   {"Fran\xE7" "ais", "FRANC", durand, classe6A},
                                                   {"Histoire", "HG", durand, classe5B}}) {
            if (!MatieresChercherParLibelleEtCode(s.libelle, s.code)) { ASSERT_TRUE(CreerMatiere(s.libelle, s.code, 0, 0x00A0A0, false)); }
            ASSERT_TRUE(MatieresChercherParLibelleEtCode(s.libelle, s.code));
            Service r;
            ServicesInitialiserEnregistrement(r);
            r.Matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
            r.Professeur = s.prof;
            r.Classe = s.classe;
            ASSERT_TRUE(ServicesCreer(r, nullptr, true)) << s.code << (messages.empty() ? "" : messages.back());
        }
        CreerFicheService();
        fenetre.resize(900, 560);
    }
    void TearDown() override {
        const TVueCoquille& v = RegistreCoquille().VueOnglet(2);
        if (FicheServices()) v.Desactiver();
        LibererFicheService();
        Ecrans::TearDown();
    }
    TFicheServices* Onglet() {
        RegistreCoquille().VueOnglet(2).Activer(hote, 0);
        fenetre.show();
        QApplication::processEvents();
        return FicheServices();
    }
    std::vector<std::string> Colonne(QTableWidget* g, int c) {
        std::vector<std::string> v;
        for (int r = 0; r < g->rowCount(); ++r) v.push_back(g->item(r, c)->text().toStdString());
        return v;
    }
};

// Les routines des tables sur les professeurs lisent la liste de ressources montrée : la liste des
// classes donne des classes, celle des groupes des groupes ; chacune n'extrait que les professeurs
// de ce qu'on y a cliqué.
TEST_F(Services, LesTablesLisentLaListeDesClassesOuDesGroupes) {
    ASSERT_TRUE(CreerProfesseur("BLANC", "Luc"));
    const uint32_t blanc = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(GroupesCreer("Latin"));
    const uint32_t latin = StockageNumeroRecordCourant(UniteGroupes().Table());
    ASSERT_TRUE(MatieresChercherParLibelleEtCode("Histoire", "HG"));
    Service r;
    ServicesInitialiserEnregistrement(r);
    r.Matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
    r.Professeur = blanc;
    r.Groupe = latin;
    ASSERT_TRUE(ServicesCreer(r, nullptr, true));
    const auto cliquerPuisExtraire = [&](int vue, TFicheListeRessources* (*fiche)(), const std::string& nom) {
        Montrer(vue);
        SelectionRessources.Genre = vue; // comme la fenêtre principale note la sous-vue qu'elle montre
        TFicheListeRessources* f = fiche();
        const std::vector<std::string> lignes = Textes(f->Liste);
        const auto it = std::find(lignes.begin(), lignes.end(), nom);
        ASSERT_NE(it, lignes.end()) << nom;
        QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, Centre(f->Liste, int(it - lignes.begin())));
        QApplication::processEvents();
        LongSet choisis{};
        LongSetInitialiser(choisis);
        for (uint32_t n : SelectionRessources[vue].OrdreSelection()) LongSetAjouter(n, choisis);
        ExtraireProfesseursDesClassesOuGroupes(choisis);
        LongSetLiberer(choisis);
    };
    const auto extraits = [&] {
        std::string t;
        for (uint32_t p : {martin, durand, blanc}) t += ProfesseurEstExtrait(p) ? '1' : '0';
        return t;
    };
    cliquerPuisExtraire(kVueRessourceClasses, FicheListeClasses, "5B");
    EXPECT_EQ(extraits(), "010") << "the teacher of 5B";
    cliquerPuisExtraire(kVueRessourceGroupes, FicheListeGroupes, "Latin");
    EXPECT_EQ(extraits(), "001") << "the teacher of the group";
    SelectionRessources.Genre = 0;
}

// L'onglet choisit ses classes dans la liste qu'il héberge : les services des classes
// sélectionnées, avec les colonnes et leurs titres ; la fiche service suit la ligne courante.
TEST_F(Services, OngletParClassesEtFicheAncree) {
    // le conteneur des services de classe d'un sous-système à venir suit la sorte par classe
    std::vector<std::string> conteneur;
    essai::GardeCrochet<NotesPourEcrans> garde(NotesEcrans);
    NotesEcrans.AfficherSousVuesServiceClasse = [&](QWidget*) { conteneur.push_back("ouvert"); };
    NotesEcrans.DesactiverSousVuesServiceClasse = [&] { conteneur.push_back("ferme"); };
    TFicheServices* o = Onglet();
    EXPECT_EQ(conteneur, (std::vector<std::string>{"ouvert"}));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Genre(), kListeParClasses);
    TFicheListeRessources* f = FicheListeClasses();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->parentWidget(), o->HoteListe);
    QTableWidget* g = o->AffichageService->Grille;
    EXPECT_EQ(g->rowCount(), 0) << "no class selected";
    // 6A choisie à la souris
    const int ligne6A = Textes(f->Liste) == std::vector<std::string>{"5B", "6A"} ? 1 : -1;
    ASSERT_EQ(ligne6A, 1);
    QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, Centre(f->Liste, ligne6A));
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(Colonne(g, 1), (std::vector<std::string>{"6A", "6A"}));
    EXPECT_EQ(g->horizontalHeaderItem(0)->text().toStdString(), "Matière / sous-matière");
    EXPECT_EQ(g->horizontalHeaderItem(1)->text().toStdString(), "Classe et groupe");
    EXPECT_EQ(g->horizontalHeaderItem(2)->text().toStdString(), "Professeur");
    // la fiche ancrée sous la liste suit la ligne courante
    TFicheService* fs = FicheService();
    ASSERT_NE(fs, nullptr);
    EXPECT_FALSE(fs->Detachee());
    EXPECT_EQ(fs->parentWidget(), o->HoteFicheService);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(1, 0)).center());
    EXPECT_NE(fs->ServiceMontre(), 0u);
    EXPECT_EQ(fs->ValeurClasseGroupe->text().toStdString(), "6A");
    EXPECT_EQ(fs->ValeurProfesseur->text(), g->item(1, 2)->text());
    EXPECT_TRUE(fenetre.grab().save(QString::fromStdString(Artefact("onglet-services.png"))));

    // par groupes, la liste hébergée est celle des groupes
    o->ComboGenre->setCurrentIndex(kListeParGroupes - 1);
    EXPECT_EQ(VueRessourceCourante, 4);
    EXPECT_EQ(FicheListeGroupes()->parentWidget(), o->HoteListe);
    EXPECT_EQ(g->horizontalHeaderItem(1)->text().toStdString(), "Groupe");
    EXPECT_EQ(conteneur, (std::vector<std::string>{"ouvert", "ferme"}));
    // ce que l'onglet dit aux autres écrans
    EXPECT_TRUE(ChoixProfesseursService) << "the sheet is docked in the tab";
    EXPECT_TRUE(PanelServiceAncre());
}

// Les listes survivent à l'onglet qui les hébergeait : une sélection faite après sa fermeture n'atteint
// personne.
TEST_F(Services, LesListesSurviventALOnglet) {
    Onglet();
    QTest::mouseClick(FicheListeClasses()->Liste->viewport(), Qt::LeftButton, {}, Centre(FicheListeClasses()->Liste, 0));
    ASSERT_EQ(ServicesSelectionnes().size(), 0u);
    RegistreCoquille().VueOnglet(2).Desactiver();
    ASSERT_EQ(FicheServices(), nullptr);
    EXPECT_EQ(LigneCouranteServices(), -1);
    Montrer(3);
    TFicheListeRessources* f = FicheListeClasses();
    QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, Centre(f->Liste, 1));
    EXPECT_EQ(f->Selection(), (std::vector<uint32_t>{classe6A}));
    EXPECT_FALSE(ChoixProfesseursService);
}

// Les services d'un professeur, comme les montre l'écran des données du professeur.
TEST_F(Services, ServicesDUnProfesseur) {
    OuvrirServicesProfesseur(hote, int32_t(durand));
    fenetre.show();
    ASSERT_NE(ServicesDuProfesseur(), nullptr);
    QTableWidget* g = ServicesDuProfesseur()->Grille;
    EXPECT_EQ(g->rowCount(), 2);
    EXPECT_EQ(Colonne(g, 2), (std::vector<std::string>{"DURAND A.", "DURAND A."}));
    // rafraîchi sans professeur : celui qui est montré reste
    RafraichirServicesProfesseur(0);
    EXPECT_EQ(g->rowCount(), 2);
    RafraichirServicesProfesseur(int32_t(martin));
    EXPECT_EQ(g->rowCount(), 1);
    FermerServicesProfesseur();
    EXPECT_EQ(ServicesDuProfesseur(), nullptr);
}

TEST_F(Services, SuppressionDUneSelectionDeServices) {
    TFicheServices* o = Onglet();
    FicheListeClasses()->Selectionner({classe6A, classe5B});
    o->Actualiser();
    QTableWidget* g = o->AffichageService->Grille;
    ASSERT_EQ(g->rowCount(), 3);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(0, 0)).center());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, g->visualItemRect(g->item(1, 0)).center());
    reponses = {vcl::mrNo};
    messages.clear();
    QTest::keyClick(g, Qt::Key_Delete);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(Utf8(messages[0]), "Voulez-vous supprimer les services sélectionnés ?");
    EXPECT_EQ(ServicesCompter(), 3u);
    reponses = {vcl::mrYes};
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(ServicesCompter(), 1u);
    EXPECT_EQ(g->rowCount(), 1);
}

// Détachée, la fiche est une fenêtre à part ; le mode et la visibilité des paramètres sont relus
// par une fiche neuve, comme après un redémarrage.
TEST_F(Services, FicheDetacheeEtSesReglages) {
    TFicheServices* o = Onglet();
    FicheListeClasses()->Selectionner({classe6A});
    o->Actualiser();
    o->AffichageService->Grille->setCurrentCell(0, 0);
    TFicheService* fs = FicheService();
    QTest::mouseClick(fs->BoutonDetacher, Qt::LeftButton);
    EXPECT_TRUE(fs->Detachee());
    EXPECT_FALSE(ChoixProfesseursService) << "no longer docked in a host";
    EXPECT_TRUE(fs->isWindow());
    EXPECT_TRUE(fs->isVisible());
    EXPECT_EQ(fs->BoutonDetacher->text().toStdString(), "Ancrer");
    QTest::mouseClick(fs->BoutonParametres, Qt::LeftButton);
    EXPECT_FALSE(fs->PanelParametres->isVisible());
    EXPECT_TRUE(fs->grab().save(QString::fromStdString(Artefact("fiche-service-detachee.png"))));
    EXPECT_TRUE(fenetre.grab().save(QString::fromStdString(Artefact("onglet-services-fiche-detachee.png"))));

    RegistreCoquille().VueOnglet(2).Desactiver();
    LibererFicheService();
    CreerFicheService();
    EXPECT_TRUE(FicheService()->Detachee());
    EXPECT_FALSE(FicheService()->ParametresVisibles());
    // fermer la fenêtre la ré-ancre
    o = Onglet();
    fs = FicheService();
    EXPECT_TRUE(fs->isWindow());
    fs->close();
    EXPECT_FALSE(fs->Detachee());
    EXPECT_EQ(fs->parentWidget(), o->HoteFicheService);
    QTest::mouseClick(fs->BoutonParametres, Qt::LeftButton);
    EXPECT_TRUE(fs->ParametresVisibles());
}

// Les réglages de la fiche changent le service ; en consultation ils sont grisés.
TEST_F(Services, ParametresDeLaFiche) {
    TFicheServices* o = Onglet();
    FicheListeClasses()->Selectionner({classe5B});
    o->Actualiser();
    o->AffichageService->Grille->setCurrentCell(0, 0);
    TFicheService* fs = FicheService();
    const uint32_t service = fs->ServiceMontre();
    ASSERT_NE(service, 0u);
    int recalculs = 0;
    ::essai::GardeCrochet<decltype(NotesEcrans.RecalculerAffichageNotes)> gardeRecalcul{NotesEcrans.RecalculerAffichageNotes};
    NotesEcrans.RecalculerAffichageNotes = [&] { ++recalculs; };
    const bool avant = fs->CaseSousServices->isChecked();
    QTest::keyClick(fs->CaseSousServices, Qt::Key_Space);
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), service));
    EXPECT_EQ(ServiceCourant().AfficherSousServices != 0, !avant);
    EXPECT_EQ(ServiceCourant().Personnalise, 1);
    EXPECT_EQ(recalculs, 1);
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    fs->Rafraichir(service);
    EXPECT_FALSE(fs->CaseSousServices->isEnabled());
}

// ---------------------------------------------------------------- l'écran des données d'une classe

// La liste des classes à gauche, comme la montre l'onglet des données, l'écran des données de classe à
// côté.
TEST_F(Services, DonneeClasseAffichagesEtGrilleDeCloture) {
    // les dates de clôture tapées plus bas tombent dans cette année
    CalendrierBase annee = LireCalendrier();
    annee.PremierJour = EncoderDate(2025, 9, 1);
    annee.DernierJour = EncoderDate(2026, 7, 4);
    EcrireCalendrier(annee);
    fenetre.resize(980, 420);
    Montrer(3);
    hoteDonnees->show();
    TFicheListeRessources* f = FicheListeClasses();
    OuvrirDonneeClasse(hoteDonnees, 1);
    TFicheAffichageDonneeClasse* d = FicheDonneeClasse();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(AffichageDonneeClasse, 1);
    EXPECT_EQ(f->parentWidget(), hote) << "the classes list stays where the resource view put it";
    // les affichages des sous-systèmes à venir ne montrent aucun bouton tant qu'ils ne sont pas inscrits
    EXPECT_FALSE(d->Boutons[5]->isVisibleTo(d));
    EXPECT_TRUE(d->Boutons[3]->isVisibleTo(d));
    // les deux classes choisies à la souris : l'écran suit la liste
    QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, Centre(f->Liste, 0));
    QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, Qt::ShiftModifier, Centre(f->Liste, 1));
    ASSERT_EQ(f->Selection().size(), 2u);
    EXPECT_EQ(d->Equipe->Classe(), classe5B);
    EXPECT_TRUE(fenetre.grab().save(QString::fromStdString(Artefact("donnee-classe-1.png"))));

    QTest::mouseClick(d->Boutons[3], Qt::LeftButton);
    EXPECT_EQ(AffichageDonneeClasse, 3);
    QTableWidget* g = d->Cloture->Grille;
    // 5B et 6A, dans l'ordre de la liste, sont trimestrielles par défaut : trois périodes chacune
    ASSERT_EQ(g->rowCount(), 6);
    EXPECT_EQ(g->item(0, 0)->text().toStdString(), "5B");
    EXPECT_EQ(g->item(3, 0)->text().toStdString(), "6A");
    // les notes de la deuxième période de 5B clôturées à la souris
    const QRect r = g->visualItemRect(g->item(1, 2));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
    EXPECT_EQ(g->item(1, 2)->checkState(), Qt::Checked);
    ASSERT_TRUE(StockageAllerAuRecord(UniteRelationsPeriodeClasse().Table(), d->Cloture->Liens[1]));
    EXPECT_EQ(RelationPeriodeClasseCourante().ClotureNote, 1);
    EXPECT_EQ(RelationPeriodeClasseCourante().Classe, classe5B);
    // une date tapée dans la cellule de clôture de la vie scolaire : clic, F2, la frappe, Entrée
    const QString date = "16/03/2026";
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(0, 4)).center());
    QTest::keyClick(g, Qt::Key_F2);
    QApplication::processEvents();
    QLineEdit* editeur = g->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editeur, nullptr) << "F2 opens the cell's editor";
    QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editeur, date);
    QTest::keyClick(editeur, Qt::Key_Return);
    // la saisie de l'éditeur est validée depuis la file des événements
    QApplication::processEvents();
    ASSERT_TRUE(StockageAllerAuRecord(UniteRelationsPeriodeClasse().Table(), d->Cloture->Liens[0]));
    EXPECT_EQ(RelationPeriodeClasseCourante().DateClotureVS, EncoderDate(2026, 3, 16));
    EXPECT_EQ(g->item(0, 4)->text(), date);
    // un texte qui n'est pas une date, ou une date hors de l'année (ce qui est dit), ne change rien et la
    // cellule remontre la date enregistrée
    for (const char* texte : {"31/02/2026", "16/03/2027"}) {
        SCOPED_TRACE(texte);
        messages.clear();
        QTest::keyClick(g, Qt::Key_F2);
        QApplication::processEvents();
        editeur = g->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editeur, nullptr);
        QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editeur, texte);
        QTest::keyClick(editeur, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(StockageAllerAuRecord(UniteRelationsPeriodeClasse().Table(), d->Cloture->Liens[0]));
        EXPECT_EQ(RelationPeriodeClasseCourante().DateClotureVS, EncoderDate(2026, 3, 16));
        EXPECT_EQ(g->item(0, 4)->text(), date);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlRelationPeriodeClasseDateClotureHorsAnnee"));
    EXPECT_TRUE(fenetre.grab().save(QString::fromStdString(Artefact("donnee-classe-3.png"))));

    // en lecture seule en consultation
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    d->Rafraichir(0);
    EXPECT_FALSE(g->item(1, 2)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(g->item(0, 4)->flags() & Qt::ItemIsEditable);
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));

    // l'affichage 7 : les services des classes sélectionnées
    QTest::mouseClick(d->Boutons[7], Qt::LeftButton);
    EXPECT_EQ(AffichageDonneeClasse, 7);
    ASSERT_NE(ListeServicesClasse(), nullptr);
    EXPECT_EQ(ListeServicesClasse()->Grille->rowCount(), 3);
    QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, Centre(f->Liste, 0));
    EXPECT_EQ(ListeServicesClasse()->Grille->rowCount(), 1) << "5B alone: its history service";
    EXPECT_TRUE(fenetre.grab().save(QString::fromStdString(Artefact("donnee-classe-7.png"))));
    FermerDonneeClasse();
    EXPECT_EQ(AffichageDonneeClasse, 0);
    EXPECT_EQ(ListeServicesClasse(), nullptr);
    // rouvert sans numéro : l'affichage laissé en dernier
    OuvrirDonneeClasse(hoteDonnees, 0);
    EXPECT_EQ(AffichageDonneeClasse, 7);
    FermerDonneeClasse();
}

// Affichage 1 : les élèves des classes sélectionnées, triés par un clic sur le titre d'une colonne, ceux
// qui sont partis avant la fin de l'année grisés ; l'équipe pédagogique de la première classe, son
// professeur principal en tête. Les élèves d'un groupe montrent leur classe.
TEST_F(Services, ListeDesElevesEtEquipe) {
    CalendrierBase annee = LireCalendrier();
    annee.PremierJour = EncoderDate(2025, 9, 1);
    annee.DernierJour = EncoderDate(2026, 7, 4);
    EcrireCalendrier(annee);
    double debut = 0, fin = 0;
    AnneeScolaire(debut, fin);
    ASSERT_EQ(debut, EncoderDate(2025, 9, 1));
    struct E {
        const char* nom;
        const char* prenom;
        uint32_t classe;
        int annee;
    } eleves[] = {{"MARTIN", "Zoe", classe6A, 2013}, {"BERNARD", "Louis", classe6A, 2014}, {"DUBOIS", "Anna", classe6A, 2012},
                  {"PETIT", "Hugo", classe5B, 2012}};
    std::vector<uint32_t> numeros;
    for (const E& e : eleves) {
        ASSERT_TRUE(CreerEleve(e.nom, e.prenom, e.classe, EncoderDate(e.annee, 5, 1)));
        numeros.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
    }
    // DUBOIS quitte la 6A en milieu d'année
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), numeros[2]));
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe6A));
    ASSERT_TRUE(RelationsClasseEleveTrouverDerniere());
    ASSERT_TRUE(ModifierDateFinRelationClasseEleve(debut + 100));
    // DURAND professeur principal de la 6A
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe6A));
    ASSERT_TRUE(ModifierProfPrincipalClasse(durand));

    fenetre.resize(980, 420);
    Montrer(3);
    hoteDonnees->show();
    FicheListeClasses()->Selectionner({classe6A});
    OuvrirDonneeClasse(hoteDonnees, 1);
    TFicheAffichageEleve* e = FicheAffichageEleve();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->Ancree());
    QTableWidget* l = e->Liste;
    EXPECT_TRUE(l->isVisible());
    EXPECT_GT(l->width(), 300) << "the pupils list beside the team, not squeezed out";
    auto noms = [&] { return Colonne(l, 0); };
    EXPECT_EQ(noms(), (std::vector<std::string>{"BERNARD", "DUBOIS", "MARTIN"}));
    EXPECT_TRUE(l->isColumnHidden(3)) << "no class column in a class's list";
    EXPECT_EQ(l->item(1, 0)->foreground().color(), QColor(Qt::gray)) << "DUBOIS left before the end";
    EXPECT_NE(l->item(0, 0)->foreground().color(), QColor(Qt::gray));
    // les colonnes d'entrée et de sortie : seulement une vraie, le jour où DUBOIS part ; qui reste
    // l'année n'en a pas, comme sa fiche n'en montre pas
    int32_t a, m, j;
    DecoderDate(debut + 100, a, m, j);
    const std::string sortie = QDate(a, m, j).toString("dd/MM/yyyy").toStdString();
    EXPECT_EQ(Colonne(l, 5), (std::vector<std::string>{"", sortie, ""}));
    EXPECT_EQ(Colonne(l, 4), (std::vector<std::string>{"", "", ""}));
    // un trimestre montré : son dernier jour n'est pas une sortie, son premier jour pas une entrée
    AffichagePeriodes.Selection.DateDebut = debut + 30;
    AffichagePeriodes.Selection.DateFin = debut + 90;
    ActualiserAffichageEleve();
    EXPECT_EQ(noms(), (std::vector<std::string>{"BERNARD", "DUBOIS", "MARTIN"}));
    EXPECT_EQ(Colonne(l, 5), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Colonne(l, 4), (std::vector<std::string>{"", "", ""}));
    AffichagePeriodes.Selection = {};
    ActualiserAffichageEleve();
    // la table de travail suit les lignes
    ASSERT_EQ(e->Lignes.size(), 3u);
    EXPECT_EQ(e->Lignes[0].Eleve, numeros[1]);
    // trié par date de naissance d'un clic sur son titre, puis dans l'autre sens d'un second clic
    QHeaderView* titres = l->horizontalHeader();
    const QPoint colonneNaissance(titres->sectionViewportPosition(2) + 5, titres->height() / 2);
    QTest::mouseClick(titres->viewport(), Qt::LeftButton, {}, colonneNaissance);
    EXPECT_EQ(e->Contexte.ColonneTri, "ColDateNaissanceEleve");
    EXPECT_EQ(noms(), (std::vector<std::string>{"DUBOIS", "MARTIN", "BERNARD"}));
    QTest::mouseClick(titres->viewport(), Qt::LeftButton, {}, colonneNaissance);
    EXPECT_EQ(noms(), (std::vector<std::string>{"BERNARD", "MARTIN", "DUBOIS"}));
    // l'équipe : DURAND en tête comme professeur principal, avec sa matière ; MARTIN avec les
    // mathématiques
    TFicheAffichageEquipe* q = FicheDonneeClasse()->Equipe;
    ASSERT_EQ(q->Liste->rowCount(), 2);
    EXPECT_EQ(q->Liste->item(0, 0)->text().toStdString(), "DURAND Anne (professeur principal)");
    EXPECT_EQ(q->Liste->item(0, 1)->text().toStdString(), "Français");
    EXPECT_EQ(q->Liste->item(1, 0)->text().toStdString(), "MARTIN Paul");
    EXPECT_TRUE(fenetre.grab().save(QString::fromStdString(Artefact("donnee-classe-1-eleves.png"))));

    // une autre classe choisie dans la liste : les deux suivent
    QTest::mouseClick(FicheListeClasses()->Liste->viewport(), Qt::LeftButton, {}, Centre(FicheListeClasses()->Liste, 0));
    EXPECT_EQ(noms(), (std::vector<std::string>{"PETIT"}));
    EXPECT_EQ(q->Classe(), classe5B);
    FermerDonneeClasse();
    EXPECT_FALSE(e->Ancree());

    // la liste d'un groupe : ses élèves avec leur classe ; ancrer deux fois ne fait rien
    ASSERT_TRUE(GroupesCreer("Latin"));
    const uint32_t latin = StockageNumeroRecordCourant(UniteGroupes().Table());
    ASSERT_TRUE(GroupeAjouterEleve(numeros[0], latin, debut, fin));
    ASSERT_TRUE(GroupeAjouterEleve(numeros[3], latin, debut, fin));
    Montrer(4);
    FicheListeGroupes()->Selectionner({latin});
    AttacherAffichageEleve(hoteDonnees, 4);
    AttacherAffichageEleve(hoteDonnees, 3);
    EXPECT_EQ(e->Contexte.Genre, 4);
    EXPECT_FALSE(l->isColumnHidden(3));
    EXPECT_EQ(noms(), (std::vector<std::string>{"MARTIN", "PETIT"}));
    EXPECT_EQ(Colonne(l, 3), (std::vector<std::string>{"6A", "5B"}));
    DetacherAffichageEleve();
    DetacherAffichageEleve();
    EXPECT_FALSE(e->Ancree());
}

TEST_F(Services, DonneeMatiereListeEtTousLesServices) {
    OuvrirDonneeMatiere(hote, 0);
    fenetre.show();
    TFicheAffichageDonneeMatiere* d = FicheDonneeMatiere();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(AffichageDonneeMatiere, 1);
    EXPECT_TRUE(d->ListeMatieres->isVisible());
    EXPECT_EQ(d->ListeMatieres->count(), 3);
    QTest::mouseClick(d->BtnAfficherTousLesServices, Qt::LeftButton);
    EXPECT_EQ(AffichageDonneeMatiere, 2);
    EXPECT_FALSE(d->ListeMatieres->isVisible());
    EXPECT_EQ(d->TousLesServices->Grille->rowCount(), 3);
    FermerDonneeMatiere();
    EXPECT_EQ(AffichageDonneeMatiere, 0);
}

// ---------------------------------------------------------------- dialogues

TEST(ReglesDialogues, LectureDesCoefficients) {
    struct Cas {
        const char* texte;
        bool lu;
        uint16_t valeur;
    } cas[] = {{"1", true, 256},   {"1,5", true, 384},    {"0,25", true, 64},  {"2.00", true, 512}, {"0", true, 0},
               {"99,99", true, 25597}, {"100", false, 0}, {"-1", false, 0},    {"", false, 0},      {"1,2,3", false, 0},
               {"abc", false, 0},  {",", false, 0}};
    for (const Cas& c : cas) {
        uint16_t v = 7;
        EXPECT_EQ(LireCoefficient(c.texte, v), c.lu) << c.texte;
        if (c.lu) { EXPECT_EQ(v, c.valeur) << c.texte; }
    }
    EXPECT_EQ(EcrireCoefficient(256), "1,00");
    EXPECT_EQ(EcrireCoefficient(384), "1,50");
}

TEST_F(Ecrans, DialogueDuCoefficient) {
    uint16_t coefficient = 256;
    std::vector<std::string> vus;
    QuandDialogue<QDialog>([&](QDialog* d) {
        auto* saisie = d->findChild<QLineEdit*>("SaisieCoefficient");
        vus.push_back(saisie->text().toStdString());
        // hors des bornes : un message, le dialogue reste
        saisie->selectAll();
        QTest::keyClicks(saisie, "120");
        QTest::keyClick(saisie, Qt::Key_Return);
        vus.push_back(d->isVisible() ? "ouvert" : "ferme");
        d->grab().save(QString::fromStdString(Artefact("dialogue-coefficient.png")));
        saisie->selectAll();
        QTest::keyClicks(saisie, "2,5");
        QTest::keyClick(saisie, Qt::Key_Return);
    });
    EXPECT_TRUE(SaisirCoefficient(coefficient));
    EXPECT_EQ(coefficient, 640);
    EXPECT_EQ(vus, (std::vector<std::string>{"1,00", "ouvert"}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(Utf8(messages[0]), "Le coefficient doit être compris entre 0,00 et 99,99.");
    // Annuler le laisse
    QuandDialogue<QDialog>([&](QDialog* d) {
        d->findChild<QLineEdit*>("SaisieCoefficient")->setText("3");
        QTest::mouseClick(Bouton(d, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_FALSE(SaisirCoefficient(coefficient));
    EXPECT_EQ(coefficient, 640);
}

TEST_F(Ecrans, DialogueDeLaDateDEntree) {
    const double debut = EncoderDate(2025, 9, 1), fin = EncoderDate(2026, 7, 4);
    struct Cas {
        double date;
        const char* refus;
    } cas[] = {{debut, ""}, {fin, ""}, {debut - 1, "PplDateEntreeAvantDebut"}, {fin + 1, "PplDateEntreeApresFin"}};
    for (const Cas& c : cas) EXPECT_EQ(RefusDateEntree(c.date, debut, fin), c.refus);

    double date = EncoderDate(2025, 10, 6);
    QuandDialogue<QDialog>([&](QDialog* d) {
        auto* saisie = d->findChild<QDateEdit*>("SaisieDateEntree");
        saisie->setDate(QDate(2026, 8, 1));
        QTest::mouseClick(Bouton(d, QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        saisie->setDate(QDate(2025, 11, 3));
        QTest::mouseClick(Bouton(d, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_TRUE(ChoisirDateEntreeEleves(date, true, debut, fin));
    EXPECT_EQ(date, EncoderDate(2025, 11, 3));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(Utf8(messages[0]), "La date d'entrée ne peut pas dépasser la fin de l'année scolaire.");
}

} // namespace
} // namespace tvl
