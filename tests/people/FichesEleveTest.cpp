// La fiche des élèves à onglets, l'écran des données des élèves et le trombinoscope comme un
// utilisateur s'en sert : les onglets selon les droits et la fiche brevet selon le niveau des élèves
// choisis, le changement d'onglet refusé à la souris et au clavier pendant une saisie en place, les
// boutons des sous-vues, le trombinoscope de huit élèves à 895 points de large, deux classes
// choisies, une photo illisible et l'import d'une photo. La base est relue après chaque geste ; les
// images dans build/test-artifacts.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"
#include "app/ProfesseursEssai.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AffichageEnListe.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/VclBtns.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "people/DonneeClasse.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "people/pupils/photos/EcnTrombinoscope.h"
#include "people/pupils/photos/ImagesPhotos.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/windows/Folders.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/services/TvlService.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/EssaiTables.h"
#include "dialogs/Attente.h"

namespace tvl {
namespace {

QByteArray JpegFiches(int w, int h, int graine = 0) {
    QImage i(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) i.setPixelColor(x, y, QColor((x * 3 + graine * 40) % 256, (y * 2 + graine * 70) % 256, (x ^ y) % 256));
    return EncoderJPEG(i);
}

// Pendant la prochaine saisie en place : le texte tapé, puis le geste à essayer tant qu'elle tourne.
class PendantSaisie {
public:
    PendantSaisie(std::string texte, std::function<void()> geste) : texte_(std::move(texte)), geste_(std::move(geste)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (fait || !champ || !champ->isVisible()) return;
            fait = true;
            champ->selectAll();
            QTest::keyClicks(champ, QString::fromLatin1(texte_.c_str()));
            geste_();
        });
        minuteur_.start(5);
    }
    bool fait = false;

private:
    std::string texte_;
    std::function<void()> geste_;
    QTimer minuteur_;
};

// Le geste fait pendant la saisie, puis la saisie suivante de la chaîne, s'il en vient une, abandonnée.
void Attendre(PendantSaisie& p) {
    TVL_ATTENDRE_QUE(p.fait);
    EXPECT_TRUE(p.fait) << "aucune saisie ouverte";
    TVL_ATTENDRE_QUE((TerminerChampSaisieActif(true), !TesterChampSaisieActif()));
    EXPECT_FALSE(TesterChampSaisieActif()) << "une saisie restée ouverte";
}

class FichesEleve : public ::testing::Test {
public:
    essai::GardeCrochet<CoquillePourEcrans> gardeCoquille{CoquilleEcrans};
    // les droits du programme ; les utilisateurs des essais, chacun seul dans un groupe qui n'a que ses
    // droits (le secrétariat les a tous)
    static constexpr essai::CompteEssai kSansDroits{"SDR", "RIEN"};
    static constexpr essai::CompteEssai kSanctions{"SAN", "SANCT"};
    static constexpr essai::CompteEssai kReleveAbsences{"RAB", "RELEVE"};
    static constexpr essai::CompteEssai kSansIdentite{"SID", "IDENT"};
    static constexpr essai::CompteEssai kBulletinsSansNotes{"BSN", "NONOTE"};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion{{
        {kSansDroits, "Sans droits", ngModification, essai::SeulsDroits({})},
        {kSanctions, "Sanctions", ngModification, essai::SeulsDroits({Droit::SBAutoriserAccesSanction})},
        {kReleveAbsences, "Releve et absences", ngModification, essai::SeulsDroits({Droit::SBAccesReleve, Droit::SBAccesAbsences})},
        {kSansIdentite, "Sans fiche d'identite", ngModification, essai::SansDroits({Droit::SBAccesFicheEleve})},
        // l'accès aux notes décoché, avec ce que la page des droits décoche avec lui
        {kBulletinsSansNotes, "Bulletins sans notes", ngModification,
         essai::SansDroits({Droit::SBAccesNoteResultat, Droit::SBSaisieDeNotes, Droit::SBAccesReleve, Droit::SBImpressionReleve})},
    }};
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    QWidget fenetre;
    QWidget* hote = nullptr;
    TProcAfficherMessage ancien;
    std::vector<std::string> messages;
    uint32_t classe3A = 0, classe6A = 0;
    std::vector<uint32_t> eleves3A; // huit, dans l'ordre des noms
    uint32_t eleve6A = 0;
    uint32_t cours = 0;

    void SetUp() override {
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        Entete.IdentifiantBase = 40377;
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        if (!NiveauxTrouverParNom("3EME")) CreerNiveauxParDefaut();
        classe3A = CreerClasseDeNiveau("3A", "3EME");
        classe6A = CreerClasseDeNiveau("6A", "6EME");
        ASSERT_TRUE(ClasseEstDeNiveauBrevet(classe3A));
        ASSERT_FALSE(ClasseEstDeNiveauBrevet(classe6A));
        const char* noms[] = {"ARNAUD", "BERNARD", "CARON", "DURAND", "EVRARD", "FABRE", "GARNIER", "HENRY"};
        const char* prenoms[] = {"Alice", "Bruno", "Chloé", "Marie", "Emma", "Félix", "Gaël", "Hugo"};
        // créés dans le désordre : le trombinoscope range par nom
        for (int i : {3, 0, 7, 1, 6, 2, 5, 4}) {
            ASSERT_TRUE(CreerEleve(noms[i], test::A(prenoms[i]), classe3A, 38000 + i));
        }
        for (const char* n : noms) {
            ASSERT_TRUE(UniteEleves().Parcourir(UniteEleves().Description().IndexNom, [&] {
                if (EleveCourant().Nom.Texte() != n) return false;
                eleves3A.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
                return true;
            }));
        }
        ASSERT_TRUE(CreerEleve("MARTIN", "Paul", classe6A, 39001));
        eleve6A = StockageNumeroRecordCourant(UniteEleves().Table());
        // un cours dans la base : l'emploi du temps de l'élève s'offre à qui voit sa fiche
        Cours c{};
        c.Classe = classe3A;
        c.Duree = 1;
        c.Quinzaine = 2;
        c.Statut = kCoursNormal;
        ASSERT_TRUE(CoursCreer(c));
        cours = CoursNumeroCourant();
        fenetre.resize(900, 560);
        hote = new QWidget(&fenetre);
        hote->setObjectName("HoteDonnees");
        hote->setGeometry(0, 0, 900, 560);
        fenetre.show();
        SelectionRessources.Genre = kVueRessourceEleves;
        VueRessourceCourante = kVueRessourceEleves;
    }
    void TearDown() override {
        RetirerTrombinoscope();
        RetirerDonneeEleve();
        RetirerFichesEleve();
        LibererFichesOuvertes();
        QDir(QString::fromStdString(win::DataFolder()) + "/PHOTO").removeRecursively();
        connexion.QuitterModeEnseignant();
        FermerBase();
        SelectionRessources.Reinitialiser();
        VueRessourceCourante = 0;
        OngletFichesEleveCourant = 0;
        SousVueDonneeEleveCourante = 0;
        ListesElevesSurAnneeEntiere = true;
        AffichageDonneeClasse = 0;
        InitialiserSousVuesDonneeEleve();
    }

    // Un professeur de la base, d'un profil qui lui donne ces droits, connecté par l'entrée des
    // enseignants.
    void ConnecterProfesseur(const char* profil, const std::vector<int>& droitsProfil) {
        if (!professeur) {
            ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
            professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        }
        ASSERT_TRUE(essai::DonnerProfilProfesseur(professeur, profil, droitsProfil));
        ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(professeur));
    }
    uint32_t professeur = 0;
    static uint32_t CreerClasseDeNiveau(const char* nom, const char* niveau) {
        EXPECT_TRUE(NiveauxTrouverParNom(niveau));
        const uint32_t n = StockageNumeroRecordCourant(UniteNiveaux().Table());
        EXPECT_TRUE(CreerClasse(nom));
        const uint32_t c = StockageNumeroRecordCourant(UniteClasses().Table());
        // un nom qui commence par le niveau le donne déjà à la classe
        if (ClasseCourante().Niveau != n) { EXPECT_TRUE(ModifierNiveauClasse(n)); }
        return c;
    }
    void Choisir(std::vector<uint32_t> eleves) {
        SelectionRessources[kVueRessourceEleves].Definir(eleves);
        RafraichirFichesEleve(0);
        QApplication::processEvents();
    }
    TFicheAffichageInfosEleve* F() { return FicheAffichageInfosEleve(); }
    std::vector<int> OngletsVisibles() {
        std::vector<int> v;
        for (int i = 0; i < kNombrePagesFicheEleve; ++i)
            if (F()->OngletVisible(i)) v.push_back(i);
        return v;
    }
    QPoint CentreOnglet(int page) { return F()->OngletInfosEleve->tabBar()->tabRect(page).center(); }
    std::string NomEnBase(uint32_t e) {
        StockageAllerAuRecord(UniteEleves().Table(), e);
        return EleveCourant().Adresse[0].Texte();
    }
};

// ---------------------------------------------------------------- la fiche à onglets

// Les droits et les réglages donnent les onglets montrés et celui qui s'ouvre.
TEST_F(FichesEleve, OngletsSelonLesDroits) {
    struct Cas {
        const char* nom;
        essai::CompteEssai compte;
        bool entreprises;
        std::vector<int> visibles;
        int premier;
    };
    const std::vector<Cas> cas = {
        {"tous les droits", essai::kSecretaire, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, kFicheIdentite},
        {"seulement les sanctions", kSanctions, true, {kFicheSanctions}, kFicheSanctions},
        {"sans l'activité des entreprises", essai::kSecretaire, false, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}, kFicheIdentite},
        {"relevé et absences seulement", kReleveAbsences, true, {kFicheReleve, kFicheAbsences}, kFicheReleve},
        // la page du bulletin montre les moyennes : sans l'accès aux notes, ni elle ni le relevé
        {"les bulletins sans les notes", kBulletinsSansNotes, true, {0, 1, 2, 3, 6, 7, 8, 9, 10, 11}, kFicheIdentite},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(connexion.Connecter(c.compte));
        AdministrationEcrans.ActiviteEntreprises = [e = c.entreprises] { return e; };
        OngletFichesEleveCourant = 0;
        SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleves3A[3]});
        DisposerFichesEleve(hote);
        ASSERT_NE(F(), nullptr);
        EXPECT_TRUE(AccesFichesElevesPossible());
        EXPECT_EQ(OngletsVisibles(), c.visibles);
        EXPECT_EQ(F()->OngletInfosEleve->currentIndex(), c.premier);
        EXPECT_EQ(OngletFichesEleveCourant, c.premier);
        RetirerFichesEleve();
        EXPECT_FALSE(FichesEleveAncrees());
    }
    // sans cours dans la base, pas d'emploi du temps, même avec tous les droits
    ASSERT_TRUE(CoursSupprimerNumero(cours));
    ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
    DisposerFichesEleve(hote);
    ASSERT_NE(F(), nullptr);
    EXPECT_FALSE(F()->OngletVisible(kFicheEmploiDuTemps)) << "no course: no timetable";
    EXPECT_TRUE(F()->OngletVisible(kFicheIdentite));
    RetirerFichesEleve();
    ASSERT_TRUE(connexion.Connecter(kSansDroits));
    EXPECT_FALSE(AccesFichesElevesPossible()) << "no right at all: the chooser hides the pupil-files button";
    ConnecterProfesseur("Sans droits", {});
    EXPECT_TRUE(AccesFichesElevesPossible()) << "a connected teacher always has the report card";
}

// La fiche brevet n'existe que pour un élève d'une classe de 3EME ; quand elle disparaît sous
// l'utilisateur, la fiche revient à l'identité, ou au relevé sans le droit de la fiche d'identité.
TEST_F(FichesEleve, FicheBrevetPourLesElevesDeTroisieme) {
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleve6A});
    DisposerFichesEleve(hote);
    ASSERT_NE(F(), nullptr);
    EXPECT_FALSE(F()->OngletVisible(kFicheBrevet)) << "a 6EME pupil";
    Choisir({eleves3A[0]});
    ASSERT_TRUE(F()->OngletVisible(kFicheBrevet)) << "a 3EME pupil";
    Choisir({eleve6A, eleves3A[1]});
    EXPECT_TRUE(F()->OngletVisible(kFicheBrevet)) << "one of the pupils is of the level";
    // l'onglet brevet choisi à la souris, puis un élève de 6EME : retour à l'identité
    QTest::mouseClick(F()->OngletInfosEleve->tabBar(), Qt::LeftButton, {}, CentreOnglet(kFicheBrevet));
    ASSERT_EQ(F()->OngletInfosEleve->currentIndex(), kFicheBrevet);
    EXPECT_NE(F()->Panels[kFicheBrevet]->findChild<TVyxPanel*>("PanelAttente7"), nullptr) << "a placeholder until registered";
    test::SauverImage(&fenetre, "fiches-eleve-brevet (secretariat)");
    Choisir({eleve6A});
    EXPECT_FALSE(F()->OngletVisible(kFicheBrevet));
    EXPECT_EQ(F()->OngletInfosEleve->currentIndex(), kFicheIdentite);
    EXPECT_EQ(OngletFichesEleveCourant, kFicheIdentite);
    EXPECT_NE(FicheAffichageInfosEleveIdent(), nullptr) << "the identity sheet is docked again";
    EXPECT_EQ(F()->Panels[kFicheBrevet]->findChild<TVyxPanel*>("PanelAttente7"), nullptr);
    // sans le droit de la fiche d'identité, le repli va au relevé
    RetirerFichesEleve();
    ASSERT_TRUE(connexion.Connecter(kSansIdentite));
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleves3A[0]});
    OngletFichesEleveCourant = kFicheBrevet;
    DisposerFichesEleve(hote);
    EXPECT_EQ(F()->OngletInfosEleve->currentIndex(), kFicheBrevet) << "the last tab shown is reopened";
    Choisir({eleve6A});
    EXPECT_EQ(F()->OngletInfosEleve->currentIndex(), kFicheReleve);
    // la vue des classes : les classes choisies décident quand aucun élève n'est choisi
    RetirerFichesEleve();
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceEleves].Vider();
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe6A});
    EXPECT_FALSE(OngletBrevetPourSelection());
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe6A, classe3A});
    EXPECT_TRUE(OngletBrevetPourSelection());
}

// Un clic sur un onglet pendant une saisie en place termine la saisie (validée) et ne change pas
// d'onglet ; Ctrl+Tab de même ; sans saisie, les deux changent d'onglet et l'écran suit.
TEST_F(FichesEleve, ChangementDOngletRefusePendantUneSaisie) {
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleves3A[3]});
    DisposerFichesEleve(hote);
    ASSERT_NE(F(), nullptr);
    TFicheAffichageInfosEleveIdent* identite = FicheAffichageInfosEleveIdent();
    ASSERT_NE(identite, nullptr);
    EXPECT_EQ(identite->PanelInfosEleveIdent->parentWidget(), F()->Panels[kFicheIdentite]);
    test::SauverImage(&fenetre, "fiches-eleve-identite (secretariat)");

    struct Geste {
        const char* nom;
        std::string adresse;
        std::function<void()> essayer;
    };
    const std::vector<Geste> gestes = {
        {"souris sur l'onglet Bulletin", "3 place Carnot",
         [this] { QTest::mouseClick(F()->OngletInfosEleve->tabBar(), Qt::LeftButton, {}, CentreOnglet(kFicheBulletin)); }},
        {"Ctrl+Tab", "12 rue Vauban", [this] { QTest::keyClick(F()->OngletInfosEleve, Qt::Key_Tab, Qt::ControlModifier); }},
        {"flèche droite sur la barre", "5 quai Sud", [this] { QTest::keyClick(F()->OngletInfosEleve->tabBar(), Qt::Key_Right); }},
    };
    for (const Geste& g : gestes) {
        SCOPED_TRACE(g.nom);
        int pendant = -1;
        PendantSaisie p(g.adresse, [&] {
            g.essayer();
            pendant = F()->OngletInfosEleve->currentIndex();
        });
        QTest::mouseClick(FicheAffichageInfosEleveIdent()->VyxPanelAdresse1, Qt::LeftButton);
        Attendre(p);
        ASSERT_TRUE(p.fait);
        EXPECT_EQ(pendant, kFicheIdentite);
        EXPECT_EQ(F()->OngletInfosEleve->currentIndex(), kFicheIdentite);
        EXPECT_EQ(FicheAffichageInfosEleveIdent(), identite) << "the identity sheet stays docked";
        EXPECT_EQ(NomEnBase(eleves3A[3]), g.adresse) << "the entry was ended and validated";
    }
    // sans saisie : la souris, puis le clavier
    QTest::mouseClick(F()->OngletInfosEleve->tabBar(), Qt::LeftButton, {}, CentreOnglet(kFicheReleve));
    EXPECT_EQ(F()->OngletInfosEleve->currentIndex(), kFicheReleve);
    EXPECT_EQ(OngletFichesEleveCourant, kFicheReleve);
    EXPECT_EQ(FicheAffichageInfosEleveIdent(), nullptr) << "the identity sheet was undocked";
    auto* attente = F()->Panels[kFicheReleve]->findChild<TVyxPanel*>(QStringLiteral("PanelAttente%1").arg(int(kFicheReleve)));
    ASSERT_NE(attente, nullptr) << "an unregistered tab gets a placeholder";
    test::SauverImage(&fenetre, "fiches-eleve-releve-attente (secretariat)");
    QTest::keyClick(F()->OngletInfosEleve, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(F()->OngletInfosEleve->currentIndex(), kFicheBulletin);
    EXPECT_EQ(F()->Panels[kFicheReleve]->findChild<TVyxPanel*>(QStringLiteral("PanelAttente%1").arg(int(kFicheReleve))), nullptr);
}

// Un écran inscrit pour un onglet y est ancré, retiré, rafraîchi et redimensionné ; un second
// inscrit pour le même onglet est refusé.
TEST_F(FichesEleve, EcranInscritPourUnOnglet) {
    std::vector<std::string> appels;
    QPointer<QLabel> ecran;
    TVueCoquille e;
    e.Activer = [&](QWidget* h, int32_t) {
        appels.push_back("ancrer " + h->objectName().toStdString());
        ecran = new QLabel("Entreprise", h);
    };
    e.Desactiver = [&] {
        appels.push_back("retirer");
        delete ecran.data();
    };
    e.Actualiser = [&](int32_t a) { appels.push_back("rafraichir " + std::to_string(a)); };
    e.Redimensionner = [&] { appels.push_back("redimensionner"); };
    // seule l'identité reste inscrite, quels que soient les écrans que d'autres modules ont posés
    DesinscrireEcransFicheEleve();
    InscrireFichesEleve();
    ASSERT_TRUE(InscrireEcranFicheEleve(kFicheEntreprise, e));
    EXPECT_FALSE(InscrireEcranFicheEleve(kFicheEntreprise, e));
    EXPECT_FALSE(InscrireEcranFicheEleve(kNombreEcransFicheEleve, e));
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleves3A[0]});
    DisposerFichesEleve(hote);
    QTest::mouseClick(F()->OngletInfosEleve->tabBar(), Qt::LeftButton, {}, CentreOnglet(kFicheEntreprise));
    EXPECT_EQ(EcransAncres.PageFicheEleve, int(kFicheEntreprise)) << "the docked panel reads the page shown";
    RafraichirFichesEleve(7);
    RedimensionnerFichesEleve();
    QTest::mouseClick(F()->OngletInfosEleve->tabBar(), Qt::LeftButton, {}, CentreOnglet(kFicheIdentite));
    DesinscrireEcransFicheEleve();
    InscrireFichesEleve();
    // chaque changement d'onglet retire d'abord tous les écrans
    EXPECT_EQ(appels, (std::vector<std::string>{"retirer", "retirer", "ancrer PanelEntrepriseEleve", "rafraichir 0",
                                                "redimensionner", "retirer"}));
}

// Les libellés longs aux classes de largeur 5 et 6 ; la page des absences ancre l'écran de la vie
// scolaire, ou l'écran simple quand la base n'a pas la vie scolaire.
TEST_F(FichesEleve, LibellesLongsEtEcranDesAbsences) {
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleves3A[0]});
    DisposerFichesEleve(hote);
    QTabWidget* o = F()->OngletInfosEleve;
    for (int classe : {1, 4, 5, 6}) {
        SCOPED_TRACE(classe);
        LibellerOngletsFichesEleve(F(), classe);
        const bool longs = classe > 4;
        EXPECT_EQ(o->tabText(kFicheAbsences), longs ? "Absences et retards" : "Absences");
        EXPECT_EQ(o->tabText(kFicheResponsables), longs ? "Responsables légaux" : "Responsables");
        EXPECT_EQ(o->tabText(kFicheEmploiDuTemps), longs ? "Emploi du temps" : "EDT");
        EXPECT_EQ(o->tabText(kFicheBulletin), "Bulletin");
    }
    EXPECT_EQ(LargeurFichesEleve(1), 400);
    EXPECT_EQ(LargeurFichesEleve(6), 900);
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, CentreOnglet(kFicheAbsences));
    EXPECT_NE(F()->Panels[kFicheAbsences]->findChild<TVyxPanel*>("PanelAttente12"), nullptr) << "school life on";
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, CentreOnglet(kFicheIdentite));
    essai::GardeCrochet<std::function<bool()>> vieScolaire(CoquilleEcrans.GestionVieScolaire);
    CoquilleEcrans.GestionVieScolaire = [] { return false; };
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, CentreOnglet(kFicheAbsences));
    EXPECT_EQ(F()->Panels[kFicheAbsences]->findChild<TVyxPanel*>("PanelAttente12"), nullptr);
    EXPECT_NE(F()->Panels[kFicheAbsences]->findChild<TVyxPanel*>("PanelAttente10"), nullptr) << "the plain absences";
}

// ---------------------------------------------------------------- l'écran des données des élèves

TEST_F(FichesEleve, BoutonsDesSousVues) {
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleves3A[3]});
    InitialiserSousVuesDonneeEleve();
    DisposerDonneeEleve(hote);
    TFicheAffichageDonneeEleve* d = FicheAffichageDonneeEleve();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(SousVueDonneeEleveCourante, kSousVueListe) << "a first docking opens the list";
    EXPECT_TRUE(VueEnListeOuverte());
    EXPECT_TRUE(d->BtnAfficherListeClasses->Down());
    EXPECT_FALSE(d->BtnAfficherStatistique->Visible()) << "the statistics open only from the menu";
    EXPECT_TRUE(d->BtnAfficherServiceEleve->Visible());
    // trois boutons : 28 × 3 + 3, à 5 points du bord droit
    EXPECT_EQ(d->PanelBoutonsDonneeEleve->Width(), 87);
    EXPECT_EQ(d->PanelBoutonsDonneeEleve->Left() + d->PanelBoutonsDonneeEleve->Width(), 900 - 5);
    // les fiches à la souris
    QTest::mouseClick(d->BtnAfficherInfosEleves, Qt::LeftButton);
    EXPECT_EQ(SousVueDonneeEleveCourante, kSousVueFiches);
    EXPECT_FALSE(VueEnListeOuverte());
    ASSERT_TRUE(FichesEleveAncrees());
    EXPECT_EQ(F()->PanelInfosEleve->parentWidget(), d->PanelDonneeEleve);
    EXPECT_TRUE(d->BtnAfficherInfosEleves->Down());
    EXPECT_FALSE(d->BtnAfficherListeClasses->Down());
    test::SauverImage(&fenetre, "donnees-eleve-fiches (secretariat)");
    test::SauverImage(d->PanelBoutonsDonneeEleve, "donnees-eleve-barre (secretariat)");
    // pendant une saisie, un clic sur la liste termine la saisie et ne change rien
    PendantSaisie p("7 rue Haute", [&] { QTest::mouseClick(d->BtnAfficherListeClasses, Qt::LeftButton); });
    QTest::mouseClick(FicheAffichageInfosEleveIdent()->VyxPanelAdresse1, Qt::LeftButton);
    Attendre(p);
    ASSERT_TRUE(p.fait);
    EXPECT_EQ(SousVueDonneeEleveCourante, kSousVueFiches);
    EXPECT_TRUE(d->BtnAfficherInfosEleves->Down());
    EXPECT_FALSE(d->BtnAfficherListeClasses->Down());
    EXPECT_TRUE(FichesEleveAncrees());
    EXPECT_EQ(NomEnBase(eleves3A[3]), "7 rue Haute");
    // les services des élèves
    QTest::mouseClick(d->BtnAfficherServiceEleve, Qt::LeftButton);
    EXPECT_EQ(SousVueDonneeEleveCourante, kSousVueServices);
    EXPECT_FALSE(FichesEleveAncrees());
    // retirée puis rouverte : la même sous-vue
    RetirerDonneeEleve();
    EXPECT_FALSE(DonneeEleveAncree());
    DisposerDonneeEleve(hote);
    EXPECT_EQ(SousVueDonneeEleveCourante, kSousVueServices);
    RetirerDonneeEleve();
    // le réglage des services à 1 cache leur bouton ; la barre perd 28 points
    AdministrationEcrans.ParametreServices = [] { return 1; };
    SousVueDonneeEleveCourante = kSousVueFiches;
    DisposerDonneeEleve(hote);
    d = FicheAffichageDonneeEleve();
    EXPECT_FALSE(d->BtnAfficherServiceEleve->Visible());
    EXPECT_EQ(d->PanelBoutonsDonneeEleve->Width(), 59);
    EXPECT_EQ(d->PanelBoutonsDonneeEleve->Left() + d->PanelBoutonsDonneeEleve->Width(), 900 - 5);
    EXPECT_EQ(d->BtnAfficherInfosEleves->Left(), 28);
    EXPECT_TRUE(FichesEleveAncrees());
    RetirerDonneeEleve();
    // sans droit de fiche, pas de bouton des fiches
    ASSERT_TRUE(connexion.Connecter(kSansDroits));
    DisposerDonneeEleve(hote);
    d = FicheAffichageDonneeEleve();
    EXPECT_FALSE(d->BtnAfficherInfosEleves->Visible());
    EXPECT_FALSE(d->BtnAfficherServiceEleve->Visible());
    RetirerDonneeEleve();
    EXPECT_FALSE(d->PanelBoutonsDonneeEleve->isVisibleTo(d)) << "no pupil-file right: the bar stays hidden in the form";
}

// Un professeur que son profil prive des fiches reçoit, en sous-vue 2, la page d'informations des
// élèves à la place de la fiche à onglets.
TEST_F(FichesEleve, ProfesseurSansFichesDesEleves) {
    ConnecterProfesseur("Sans les fiches", {});
    InitialiserSousVuesDonneeEleve();
    SousVueDonneeEleveCourante = kSousVueFiches;
    DisposerDonneeEleve(hote);
    EXPECT_FALSE(FichesEleveAncrees());
    EXPECT_NE(FicheAffichageDonneeEleve()->PanelDonneeEleve->findChild<TVyxPanel*>("PanelAttenteDonneeEleve"), nullptr);
    RetirerDonneeEleve();
    ConnecterProfesseur("Avec les fiches", {5});
    InitialiserSousVuesDonneeEleve();
    SousVueDonneeEleveCourante = kSousVueFiches;
    DisposerDonneeEleve(hote);
    EXPECT_TRUE(FichesEleveAncrees());
}

// ---------------------------------------------------------------- le trombinoscope

class Trombinoscope : public FichesEleve {
public:
    void SetUp() override {
        FichesEleve::SetUp();
        SelectionRessources.Genre = kVueRessourceClasses;
        VueRessourceCourante = kVueRessourceClasses;
        AffichageDonneeClasse = 4;
    }
    TFicheTrombinoscope* T() { return FicheTrombinoscope(); }
};

TEST_F(Trombinoscope, HuitElevesA895Points) {
    // des photos pour trois élèves, une photo illisible pour un quatrième
    for (int i : {0, 2, 5}) {
        TFluxMemoire flux;
        const QByteArray j = JpegFiches(160, 200, i);
        flux.Ecrire(j.constData(), size_t(j.size()));
        ASSERT_TRUE(EcrirePhotoEleve(eleves3A[size_t(i)], flux));
    }
    {
        std::string chemin;
        CheminPhotoEleve(eleves3A[1], chemin);
        QFile f(QString::fromStdString(chemin) + ".jpg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(JpegFiches(40, 40).left(300)); // tronqué
    }
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe3A});
    DisposerTrombinoscope(hote);
    ASSERT_NE(T(), nullptr);
    EXPECT_TRUE(TrombinoscopeAncre());
    ASSERT_EQ(T()->ScrollBoxTrombinoscope->width(), 895);
    ASSERT_EQ(T()->NombreCellules, 8);
    // sept par rangée : la huitième commence la suivante
    EXPECT_EQ(T()->Cellules[6].Cadre->pos(), QPoint(700, 10));
    EXPECT_EQ(T()->Cellules[7].Cadre->pos(), QPoint(10, 180));
    EXPECT_EQ(T()->Cellules[7].Nom->pos(), QPoint(10, 285));
    EXPECT_EQ(T()->Cellules[0].Cadre->size(), QSize(78, 100));
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(T()->Cellules[i].Personne, eleves3A[i]) << "alphabetical order, cell " << i;
    EXPECT_EQ(T()->Cellules[3].Nom->text(), QString("DURAND\nMarie"));
    EXPECT_EQ(T()->PanelTitreEleve->Caption(), test::A("Élèves de la classe 3A"));
    EXPECT_FALSE(T()->Cellules[0].Image->pixmap().isNull());
    EXPECT_LE(T()->Cellules[0].Image->pixmap().width(), 78);
    EXPECT_TRUE(T()->Cellules[0].Image->isVisible()) << T()->Cellules[0].Image->geometry().width() << "x" << T()->Cellules[0].Image->geometry().height() << " pix " << T()->Cellules[0].Image->pixmap().width() << "x" << T()->Cellules[0].Image->pixmap().height();
    EXPECT_TRUE(T()->Cellules[1].Image->pixmap().isNull()) << "an unreadable photo leaves the cell empty";
    EXPECT_EQ(T()->Cellules[1].Cadre->Caption(), "(Vide)");
    EXPECT_EQ(T()->Cellules[3].Cadre->Caption(), "(Vide)");
    EXPECT_TRUE(T()->CBOptionsAffichage->isVisible());
    EXPECT_FALSE(T()->CBOptionsAffichage->isChecked()) << "the whole year at start-up";
    test::SauverImage(&fenetre, "trombinoscope-huit-eleves (secretariat)");
    // deux classes : le titre en rouge, la grille vide ; une seule de nouveau : la grille revient
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe3A, classe6A});
    RafraichirTrombinoscope();
    EXPECT_EQ(T()->NombreCellules, 0);
    EXPECT_EQ(T()->PanelTitreEleve->Font().Color(), vcl::clRed);
    test::SauverImage(&fenetre, "trombinoscope-deux-classes (secretariat)");
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe6A});
    RafraichirTrombinoscope();
    EXPECT_EQ(T()->NombreCellules, 1);
    EXPECT_NE(T()->PanelTitreEleve->Font().Color(), vcl::clRed);
    // retiré : la classe peut de nouveau être supprimée, les cellules sont parties
    RetirerTrombinoscope();
    EXPECT_FALSE(TrombinoscopeAncre());
    EXPECT_TRUE(hote->findChildren<QScrollArea*>().isEmpty());
    EXPECT_EQ(hote->findChild<QCheckBox*>("CBOptionsAffichage"), nullptr) << "the option box leaves with the board";
}

// La case d'option : cochée, seuls les élèves présents dans la période choisie ; un élève parti
// avant elle disparaît, et revient quand on la décoche.
TEST_F(Trombinoscope, ElevesPresentsDansLaPeriode) {
    double debut = 0, fin = 0;
    AnneeScolaire(debut, fin);
    LongSet parti{};
    LongSetInitialiser(parti);
    LongSetAjouter(eleves3A[0], parti);
    ModifierDateSortieElevesDuTableau(parti, true, debut + 30);
    LongSetLiberer(parti);
    AffichagePeriodes.Selection.DateDebut = debut + 100;
    AffichagePeriodes.Selection.DateFin = debut + 200;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe3A});
    DisposerTrombinoscope(hote);
    EXPECT_EQ(T()->NombreCellules, 8) << "the whole year";
    QTest::mouseClick(T()->CBOptionsAffichage, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_FALSE(ListesElevesSurAnneeEntiere);
    ASSERT_EQ(T()->NombreCellules, 7);
    EXPECT_EQ(T()->Cellules[0].Personne, eleves3A[1]);
    QTest::mouseClick(T()->CBOptionsAffichage, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(ListesElevesSurAnneeEntiere);
    EXPECT_EQ(T()->NombreCellules, 8);
    AffichagePeriodes.Selection = {};
}

// L'équipe pédagogique : chaque professeur une fois, même avec deux services dans la classe, dans
// l'ordre des numéros ; la case d'option se cache et ne revient qu'au prochain ancrage.
TEST_F(Trombinoscope, EquipePedagogique) {
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
    const uint32_t martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(CreerProfesseur("DURAND", "Anne"));
    const uint32_t durand = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    struct S {
        const char* libelle;
        const char* code;
        uint32_t prof;
    };
    for (const S& s : std::initializer_list<S>{{"Math\xE9matiques", "MATHS", durand}, {"Physique", "PHYS", durand},
                                               {"Histoire", "HG", martin}}) {
        if (!MatieresChercherParLibelleEtCode(s.libelle, s.code)) { ASSERT_TRUE(CreerMatiere(s.libelle, s.code, 0, 0x00A0A0, false)); }
        ASSERT_TRUE(MatieresChercherParLibelleEtCode(s.libelle, s.code));
        Service r;
        ServicesInitialiserEnregistrement(r);
        r.Matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
        r.Professeur = s.prof;
        r.Classe = classe3A;
        ASSERT_TRUE(ServicesCreer(r, nullptr, true)) << s.code;
    }
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe3A});
    AffichageDonneeClasse = 9;
    DisposerTrombinoscope(hote);
    ASSERT_EQ(T()->NombreCellules, 2);
    EXPECT_EQ(T()->Genre, GenreTrombinoscope::ProfesseursClasse);
    EXPECT_EQ(T()->Cellules[0].Personne, std::min(martin, durand));
    EXPECT_EQ(T()->Cellules[1].Personne, std::max(martin, durand));
    EXPECT_NE(T()->Cellules[0].Nom->text().indexOf(martin < durand ? "MARTIN" : "DURAND"), -1);
    EXPECT_FALSE(T()->CBOptionsAffichage->isVisible());
    test::SauverImage(&fenetre, "trombinoscope-equipe (secretariat)");
    AffichageDonneeClasse = 4;
    RafraichirTrombinoscope();
    EXPECT_EQ(T()->NombreCellules, 8);
    EXPECT_FALSE(T()->CBOptionsAffichage->isVisible()) << "showing the pupils again keeps the option box hidden";
    RetirerTrombinoscope();
    DisposerTrombinoscope(hote);
    EXPECT_TRUE(T()->CBOptionsAffichage->isVisible()) << "docking anew shows it";
}

// Plus de deux cents élèves : une cellule chacun.
TEST_F(Trombinoscope, PlusDeDeuxCentsEleves) {
    for (int i = 0; i < 205; ++i) ASSERT_TRUE(CreerEleve("ZED" + std::to_string(1000 + i), "Test", classe6A, 39000 + i));
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe6A});
    DisposerTrombinoscope(hote);
    ASSERT_EQ(T()->NombreCellules, 206);
    EXPECT_EQ(T()->Cellules[205].Cadre->pos(), QPoint(10 + 115 * (205 % 7), 10 + 170 * (205 / 7)));
    EXPECT_GE(T()->GrilleTrombinoscope->height(), 170 * 30);
}

// Un double clic importe une photo : un JPEG de plus de 300000 octets est réduit avant d'être rangé ;
// une extension inconnue ou un dialogue annulé ne change rien.
TEST_F(Trombinoscope, ImportParDoubleClic) {
    QTemporaryDir dossier;
    const QString gros = dossier.filePath("gros.jpg"), png = dossier.filePath("photo.png"), gif = dossier.filePath("photo.gif");
    {
        QImage i(1800, 1400, QImage::Format_RGB888);
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x) i.setPixelColor(x, y, QColor((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256));
        QFile f(gros);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray j = EncoderJPEG(i);
        ASSERT_GT(j.size(), 300000);
        f.write(j);
        i.scaled(120, 150).save(png, "PNG");
        i.scaled(120, 150).save(gif, "GIF");
    }
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe3A});
    DisposerTrombinoscope(hote);
    ASSERT_EQ(T()->NombreCellules, 8);
    std::string choisi;
    T()->OpenPictureDialogPhoto = [&] { return choisi; };
    auto photo = [&](size_t i) {
        TFluxMemoire flux;
        LirePhotoEleve(eleves3A[i], flux);
        return flux.Taille();
    };
    // annulé, puis un PNG : rien
    choisi.clear();
    QTest::mouseDClick(T()->Cellules[4].Image, Qt::LeftButton);
    choisi = png.toStdString();
    QTest::mouseDClick(T()->Cellules[4].Image, Qt::LeftButton);
    EXPECT_EQ(photo(4), 0u);
    EXPECT_TRUE(T()->Cellules[4].Image->pixmap().isNull());
    // le gros JPEG
    choisi = gros.toStdString();
    QTest::mouseDClick(T()->Cellules[4].Image, Qt::LeftButton);
    EXPECT_GT(photo(4), 0u);
    EXPECT_LE(photo(4), 300000u);
    EXPECT_FALSE(T()->Cellules[4].Image->pixmap().isNull()) << "the cell shows the stored image";
    // un GIF devient un JPEG
    if (QImageWriter::supportedImageFormats().contains("gif")) {
        choisi = gif.toStdString();
        QTest::mouseDClick(T()->Cellules[5].Image, Qt::LeftButton);
        TFluxMemoire flux;
        LirePhotoEleve(eleves3A[5], flux);
        EXPECT_TRUE(EstDonneeJPEG(flux.EnOctets()));
    }
    RafraichirTrombinoscope();
    EXPECT_FALSE(T()->Cellules[4].Image->pixmap().isNull()) << "read back from the store";
    test::SauverImage(&fenetre, "trombinoscope-import (secretariat)");
}

} // namespace
} // namespace tvl
