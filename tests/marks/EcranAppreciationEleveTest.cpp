// The pupil appraisal screen on the averages' school, driven with the mouse and the keyboard: view 4
// of the report-card chooser; next and previous through the class's pupils (wrapping), with the
// marks, the graph, the sheet and the photo following the pupil; a click on ">" while an appraisal
// is being typed only ends the entry; an appraisal written on the sheet, read back from the base; a
// semester class with two lists; a class without services leaves the navigation disabled; the
// classes offered to a teacher heading none; the class and pupil followed through the resource
// views' selections; a summary row leading the sheet to its service; the assistant on the annual
// summary; the identity laid out for a low window. Pictures are taken with every right (no teacher
// connected, subject appraisals allowed, photos shown) unless a test says otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <QPointer>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "EcoleMoyennesDisque.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/EtatFenetre.h"
#include <QLineEdit>
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/fiche/EcnAffAppreciationBulletin.h"
#include "marks/fiche/EcnAffFicheEleve.h"
#include "marks/fiche/EcnAffichageBilanAnnuel.h"
#include "marks/fiche/TvlAffBilanAnnuel.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include <QCheckBox>
#include <QPushButton>
#include "marks/fiche/EcnAffGrapheEleve.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include <QImage>
#include <QRadioButton>
#include "controls/NotesPourEcrans.h"
#include "controls/Patience.h"
#include "marks/fiche/IndexAppreciationsEleve.h"
#include "tables/notes/TvlAppreciationGenerique.h"

namespace essai {
namespace {

class EcranAppreciationEleve : public EcoleDesMoyennes {
protected:
    ConnexionNotes connexion_;
    GardeCrochet<PersonnesPourDonnees> personnes_{PersonnesDonnees};
    GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    GardeCrochet<std::function<bool()>> resultats_{ResultatsEcrans.EcranResultatsCourant};
    std::array<EmplacementPhoto, kNombreEmplacementsPhoto> emplacements_ = EmplacementsPhoto;
    std::vector<std::string> messages;
    QWidget hote;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        // The screen writes the class and pupil it shows into the resource views' selections.
        SelectionRessources.Reinitialiser();
        // the secretary, who enters the services' appraisals and sees the photos; the appraisals'
        // assistant switched off, as its box leaves it: a cell takes the text typed
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        AdministrationEcrans.ActiverAssistantAppreciation(false);
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(mbOK);
        };
        ASSERT_TRUE(BulletinsCreer("DEUX BLOCS"));
        const uint32_t modele = NumeroCourant(UniteBulletins());
        Bulletin b = BulletinCourant();
        b.NombreRubriquesProfesseurs = 2;
        b.Professeurs[0].Affichee = b.Professeurs[1].Affichee = 1;
        ASSERT_TRUE(BulletinModifier(b));
        for (uint32_t p : {1u, 2u, 3u})
            if (RelationsPeriodeClasseTrouver(classe, p)) ModifierBulletinRelationPeriodeClasse(modele);
        EmplacementsPhoto = {};
        if (!VueBulletinInscrite(kVueBulletinAppreciationsEleve)) InitialiserEcranAppreciationBulletin();
        hote.resize(1200, 700);
        hote.show();
    }
    void TearDown() override {
        MasquerAppreciationBulletin();
        LibererFichesOuvertes();
        EmplacementsPhoto = emplacements_;
        SelectionRessources.Reinitialiser();
        EcoleDesMoyennes::TearDown();
    }
    static TFicheAppreciationBulletin& E() { return *FicheAppreciationBulletin(); }
    static void Choisir(QComboBox* c, const QString& texte) {
        const int i = c->findText(texte, Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << texte.toStdString();
        c->setCurrentIndex(i);
        QApplication::processEvents();
    }
    static void Photographier(const char* nom) {
        QApplication::processEvents();
        E().PanelAppreciationBulletin->grab().save(DossierArtefacts() + "/" + nom);
    }
    // The cell of the sheet's block 1 for list t, opened by a click then a double click.
    static void OuvrirBloc(int t) {
        TVyxStringList* l = FicheAffFicheEleve()->ListesAppreciation[size_t(t - 1)];
        const std::string nom = "1" + (t == 1 ? std::string() : "_" + std::to_string(t - 1));
        const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne(nom)) - 1;
        vcl::TRect r;
        l->RectangleCellule(col, l->FixedRows(), r);
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    std::string Lire(uint32_t eleve, int genre, uint32_t periode) {
        std::string t;
        SurEnregistrement(UniteServices(), FR, [&] {
            if (AppreciationTrouverServiceCourant(genre, eleve, classe, periode)) {
                const Appreciation& a = AppreciationCourante();
                if (a.Genre == genre && a.Periode == periode && a.Eleve == eleve && a.Service == FR) t = a.Texte.Texte();
            }
        });
        return t;
    }
};

// Registered as view 4; showing it makes it the chooser's current view, hiding it clears that.
TEST_F(EcranAppreciationEleve, VueQuatreDuChoixDesBulletins) {
    EXPECT_TRUE(VueBulletinInscrite(kVueBulletinAppreciationsEleve));
    AfficherAppreciationBulletin(&hote);
    EXPECT_EQ(VueBulletinCourante, kVueBulletinAppreciationsEleve);
    EXPECT_EQ(E().PanelAppreciationBulletin->parentWidget(), &hote);
    EXPECT_EQ(E().ComboService->findText(vcl::AnsiToQString(TraduireCle("EcnAffAppreciationBulletinTous"))), -1)
        << "never the all-services entry outside the results screen";
    MasquerAppreciationBulletin();
    EXPECT_EQ(VueBulletinCourante, kVueBulletinAucune);
    EXPECT_EQ(FicheAppreciationBulletin(), nullptr);
    EXPECT_FALSE(FenetrePhotoExiste());
}

// French in 3A: the pupils A, B, C, D in name order. ">" walks them and wraps to A, "<" from A goes
// to D; at each step the trimester 2 test, the graph's legend, the sheet and the photo are the
// pupil's.
TEST_F(EcranAppreciationEleve, SuivantEtPrecedentDansLaClasse) {
    EmplacementsPhoto[0] = {true, 40, 40};
    // C is a girl, written as the pupil's sheet writes it
    ASSERT_TRUE(SurEnregistrement(UniteEleves(), C, [] { ASSERT_TRUE(ModifierChampEleve(ChampEleve::Sexe, 1u)); }));
    AfficherAppreciationBulletin(&hote);
    Choisir(E().ComboClasse, "3A");
    Choisir(E().ComboService, "Francais");
    ASSERT_EQ(ElevesAffiches, (std::vector<uint32_t>{A, B, C, D}));
    ASSERT_EQ(E().ComboEleve->currentIndex(), 0);
    EXPECT_EQ(NombrePeriodesAffichees, 3);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(E().ListesNotes[size_t(k)]->isVisible()) << k;
    ASSERT_EQ(E().Periodes[0].Devoirs.size(), 4u);
    EXPECT_EQ(E().Periodes[0].Devoirs[1].Bareme, EmN(40)) << "F2 is out of 40";
    EXPECT_EQ(CompterNotesEleve(1), 4);
    EXPECT_EQ(NombreMaxDevoirs(), 4);
    Photographier("ecran-appreciation-eleve-A-secretaire.png");

    struct Etape {
        QToolButton* bouton;
        uint32_t eleve;
        TNote noteT2;
        const char* legende;
    };
    const std::vector<Etape> etapes = {
        {E().BtnSuivant, B, EmN(14), "B"}, {E().BtnSuivant, C, EmN(14), "C"}, {E().BtnSuivant, D, EmN(16), "D"},
        {E().BtnSuivant, A, EmN(10), "A"}, {E().BtnPrecedent, D, EmN(16), "D"}, {E().BtnPrecedent, C, EmN(14), "C"},
    };
    for (const Etape& e : etapes) {
        QTest::mouseClick(e.bouton, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(EleveCourantAppreciation(), e.eleve) << e.legende;
        ASSERT_EQ(E().Periodes[1].Devoirs.size(), 1u) << e.legende;
        EXPECT_EQ(E().Periodes[1].Devoirs[0].Eleve, e.noteT2) << e.legende;
        ASSERT_NE(FicheAffGrapheEleve(), nullptr);
        EXPECT_EQ(FicheAffGrapheEleve()->LabelNomEleve->text().toStdString(), e.legende);
        EXPECT_EQ(FicheAffFicheEleve()->Eleve, e.eleve) << e.legende;
        EXPECT_EQ(E().PanelNom->text().toStdString(), e.legende);
        EXPECT_EQ(E().BtnSexeF->isChecked(), e.eleve == C) << e.legende;
        EXPECT_EQ(E().BtnSexeM->isChecked(), e.eleve != C) << e.legende;
        ASSERT_NE(tvl::FenetrePhoto(), nullptr);
        EXPECT_TRUE(tvl::FenetrePhoto()->isVisible());
        EXPECT_TRUE(E().BtnPhoto->isChecked());
    }
    EXPECT_EQ(E().Periodes[0].Devoirs.size(), 4u) << "D, not in the class in T1, still sees the class's T1 tests";
    Photographier("ecran-appreciation-eleve-C-secretaire.png");
}

// While an appraisal is typed on the sheet, a click on ">" only ends the entry (validated); the
// next click moves on. The base read back holds the appraisal.
TEST_F(EcranAppreciationEleve, ClicPendantUneSaisieEtRelecture) {
    AfficherAppreciationBulletin(&hote);
    Choisir(E().ComboService, "Francais");
    ASSERT_EQ(EleveCourantAppreciation(), A);
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(ChampSaisieTexteRiche);
        QTest::keyClicks(ChampSaisieTexteRiche.data(), "Travail serieux");
        QTest::mouseClick(FicheAppreciationBulletin()->BtnSuivant, Qt::LeftButton);
    });
    OuvrirBloc(2);
    QApplication::processEvents();
    EXPECT_FALSE(TesterSaisieEnCours());
    EXPECT_EQ(EleveCourantAppreciation(), A) << "the click only ended the entry";
    EXPECT_EQ(Lire(A, 1, 2), "Travail serieux");
    Photographier("ecran-appreciation-eleve-saisie-secretaire.png");
    QTest::mouseClick(E().BtnSuivant, Qt::LeftButton);
    EXPECT_EQ(EleveCourantAppreciation(), B);
    EXPECT_TRUE(messages.empty());

    MasquerAppreciationBulletin();
    RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    EXPECT_EQ(Lire(A, 1, 2), "Travail serieux");
}

// A semester class shows two lists; a class without services offers no service and no pupil, and
// its navigation and photo buttons are disabled.
TEST_F(EcranAppreciationEleve, SemestresEtClasseSansService) {
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, 2));
    CreerRelationsPeriodeClassePourClasse(classe);
    ASSERT_TRUE(CreerClasse("4B"));
    AfficherAppreciationBulletin(&hote);
    Choisir(E().ComboClasse, "3A");
    Choisir(E().ComboService, "Maths");
    EXPECT_EQ(NombrePeriodesAffichees, 2);
    EXPECT_TRUE(E().ListesNotes[1]->isVisible());
    EXPECT_FALSE(E().ListesNotes[2]->isVisible());
    EXPECT_TRUE(E().BtnSuivant->isEnabled());

    Choisir(E().ComboClasse, "4B");
    EXPECT_EQ(E().ComboService->count(), 0);
    EXPECT_EQ(E().ComboEleve->count(), 0);
    EXPECT_FALSE(E().BtnSuivant->isEnabled());
    EXPECT_FALSE(E().BtnPrecedent->isEnabled());
    EXPECT_FALSE(E().BtnPhoto->isEnabled());
    QTest::mouseClick(E().BtnSuivant, Qt::LeftButton);
    EXPECT_EQ(EleveCourantAppreciation(), 0u);
    Photographier("ecran-appreciation-classe-sans-service-secretaire.png");
}

// The all-services entry, offered on the results screen to a head teacher (and with no teacher
// connected), shows the annual summary in place of the marks lists: the graph hidden, the tools
// button shown. An annual appraisal typed in the French row is stored; emptied, it is deleted and
// the row shrinks to three lines. The options dialog clears the highest and lowest averages with the
// class's; a row's graph icon opens the graph window. The base read back holds what was left.
TEST_F(EcranAppreciationEleve, ResumeAnnuelTousServices) {
    GardeCrochet<uint8_t> options_{OptionsBilanAnnuel};
    ASSERT_TRUE(NiveauxCreer("TROISIEME", true));
    const uint32_t niveau = NumeroCourant(UniteNiveaux());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    ASSERT_TRUE(ModifierProfPrincipalClasse(p1));
    OptionsBilanAnnuel = kBilanAnnuelMoyenneAnnuelle | kBilanAnnuelMoyenneClasse | kBilanAnnuelPlusHaute | kBilanAnnuelRang;
    ResultatsEcrans.EcranResultatsCourant = [] { return true; };
    const QString tous = vcl::AnsiToQString(TraduireCle("EcnAffAppreciationBulletinTous"));

    // A teacher who is not the class's head teacher is not offered it.
    ASSERT_TRUE(ConnexionNotes::DonnerProfil(p2));
    ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
    AfficherAppreciationBulletin(&hote);
    EXPECT_EQ(E().ComboService->findText(tous), -1);
    MasquerAppreciationBulletin();
    ASSERT_TRUE(connexion_.Connecter(kSecretaire));
    AdministrationEcrans.ActiverAssistantAppreciation(false);

    AfficherAppreciationBulletin(&hote);
    ASSERT_EQ(E().ComboService->itemText(0), tous);
    E().ComboService->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_TRUE(ModeTousServices);
    ASSERT_NE(FicheAffichageBilanAnnuel(), nullptr);
    EXPECT_FALSE(E().PanelGraphe->isVisible());
    EXPECT_TRUE(E().BtnOutils->isVisible());
    EXPECT_EQ(FicheAffGrapheEleve(), nullptr);
    TVyxStringList* l = FicheAffichageBilanAnnuel()->ListeBilanAnnuel;
    ASSERT_EQ(EleveCourantAppreciation(), A);
    int ligneFR = 0;
    for (uint32_t i = 1; i <= BilanAnnuelNombreLignes(); ++i)
        if (BilanAnnuelAllerLigne(i) && BilanAnnuelLigneCourante()->Service == FR) ligneFR = int(i);
    ASSERT_GT(ligneFR, 0);
    const int colonne = l->LirePositionAfficheeColonne(l->LireNumeroColonne(std::to_string(ContexteBilanAnnuel.Titres.size()))) - 1;

    auto ecrire = [&](const QString& texte) {
        vcl::TRect r;
        l->RectangleCellule(colonne, ligneFR, r);
        // The entry opens on the press of a selected row, or on a double click: the keys are typed
        // as soon as its field is there.
        bool tape = false;
        std::function<void()> taper = [&tape, &taper, texte] {
            if (!ChampSaisieTexteRiche) {
                QTimer::singleShot(0, taper);
                return;
            }
            tape = true;
            QWidget* c = ChampSaisieTexteRiche.data();
            const qsizetype avant = static_cast<QTextEdit*>(c)->toPlainText().size();
            for (qsizetype i = 0; i < avant; ++i) QTest::keyClick(c, Qt::Key_Delete);
            QTest::keyClicks(c, texte);
            // Enter carries the entry on to the next row's cell: that other field is abandoned.
            auto abandonner = std::make_shared<std::function<void()>>();
            *abandonner = [abandonner, premier = QPointer<QWidget>(c)] {
                if (ChampSaisieTexteRiche && ChampSaisieTexteRiche.data() != premier.data()) TerminerSaisieEnCours(true);
                else if (premier) QTimer::singleShot(0, *abandonner);
            };
            QTimer::singleShot(0, *abandonner);
            QTest::keyClick(c, Qt::Key_Return);
        };
        QTimer::singleShot(0, taper);
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
        if (!tape) QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
        for (int i = 0; i < 20 && !tape; ++i) QApplication::processEvents();
        ASSERT_TRUE(tape);
        if (TesterSaisieEnCours()) TerminerSaisieEnCours(true);
    };
    auto annuelle = [&] {
        std::string t;
        const AppreciationAnnuelle& a = AppreciationAnnuelleCourante();
        if (AppreciationAnnuelleChercher(A, niveau, metaFR, FR) && a.Eleve == A && a.MetaMatiere == metaFR && a.Service == FR)
            t = a.Texte.Texte();
        return t;
    };
    ecrire("Une annee reguliere et serieuse en francais, avec de vrais progres a l'oral comme a l'ecrit.");
    EXPECT_EQ(annuelle(), "Une annee reguliere et serieuse en francais, avec de vrais progres a l'oral comme a l'ecrit.");
    Photographier("ecran-appreciation-bilan-annuel-secretaire.png");
    ecrire("");
    EXPECT_EQ(annuelle(), "") << "an emptied annual appraisal is deleted";
    ASSERT_TRUE(BilanAnnuelAllerLigne(uint32_t(ligneFR)));
    EXPECT_EQ(BilanAnnuelLigneCourante()->NombreLignes, 3);
    EXPECT_EQ(l->LireHauteurLigne(ligneFR), 3 * 16);
    ecrire("Bonne annee.");

    // The options: unchecking the class's average unchecks and disables the highest and lowest.
    QTimer::singleShot(0, [] {
        TFicheOptionBilanAnnuel* o = FicheOptionBilanAnnuel();
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->CheckBoxMoyenneHaute->isChecked());
        QTest::mouseClick(o->CheckBoxMoyenneClasse, Qt::LeftButton, {}, QPoint(5, o->CheckBoxMoyenneClasse->height() / 2));
        EXPECT_FALSE(o->CheckBoxMoyenneHaute->isChecked());
        EXPECT_FALSE(o->CheckBoxMoyenneHaute->isEnabled());
        EXPECT_FALSE(o->CheckBoxMoyenneBasse->isEnabled());
        QTest::mouseClick(o->BtnFermer, Qt::LeftButton);
    });
    QTest::mouseClick(E().BtnOutils, Qt::LeftButton);
    EXPECT_EQ(OptionsBilanAnnuel, kBilanAnnuelMoyenneAnnuelle | kBilanAnnuelRang);
    ASSERT_NE(FicheAffichageBilanAnnuel(), nullptr);

    // The graph icon of the French row opens the pupil's graph for French as a window.
    QString titre;
    QTimer::singleShot(0, [&titre] {
        if (TFicheAffGrapheEleve* g = FicheAffGrapheEleve()) {
            titre = g->windowTitle();
            g->close();
        }
    });
    vcl::TRect r;
    l->RectangleCellule(0, ligneFR, r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint(r.Right - 15, r.Top + 15));
    EXPECT_TRUE(titre.endsWith("Francais")) << titre.toStdString();

    // The sheet folds to give the summary the room, and unfolds from its tabs.
    TFicheAffFicheEleve* fiche = FicheAffFicheEleve();
    ASSERT_TRUE(fiche->PanelBtnDeploiement->isVisible());
    const int hauteurDeployee = E().PanelListeNotes->height();
    QTest::mouseClick(fiche->BtnDeploiement, Qt::LeftButton);
    EXPECT_FALSE(FicheEleveDeployee);
    EXPECT_GT(E().PanelListeNotes->height(), hauteurDeployee);
    QTabBar* onglets = fiche->OngletFicheEleve->tabBar();
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(0).center());
    EXPECT_TRUE(FicheEleveDeployee);
    EXPECT_EQ(E().PanelListeNotes->height(), hauteurDeployee);

    MasquerAppreciationBulletin();
    RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    EXPECT_EQ(annuelle(), "Bonne annee.");
}

// The three services in one grouping of the report card: the grouping band runs across their rows,
// and, scrolled so that the first of them is above the list, from the first row shown; in the
// alphabetical order no band is drawn.
TEST_F(EcranAppreciationEleve, RegroupementSurPlusieursLignes) {
    GardeCrochet<uint8_t> options_{OptionsBilanAnnuel};
    OptionsBilanAnnuel = 0;
    ResultatsEcrans.EcranResultatsCourant = [] { return true; };
    // Low enough for the summary to show two of its rows at a time.
    hote.resize(1200, 400);
    AfficherAppreciationBulletin(&hote);
    E().ComboService->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_TRUE(ModeTousServices);
    ASSERT_EQ(BilanAnnuelNombreLignes(), 3u);
    int32_t ordre = 1;
    for (LigneBilanAnnuel& l : ContexteBilanAnnuel.Table) {
        l.Ordre1 = 1;
        l.Ordre2 = ordre++;
        l.PositionRegroupement = 1;
    }
    BilanAnnuelNumeroterRegroupements();
    TFicheAffichageBilanAnnuel* f = FicheAffichageBilanAnnuel();
    f->DisposerLignes();
    TVyxStringList* l = f->ListeBilanAnnuel;
    auto bandeNoire = [l](int row) {
        QApplication::processEvents();
        const QImage image = l->Client()->grab().toImage();
        vcl::TRect r;
        l->RectangleCellule(0, row, r);
        const QPoint p(r.Right / 12, std::min(r.Bottom - 4, image.height() - 1));
        EXPECT_TRUE(image.rect().contains(p));
        const QColor c = image.pixelColor(p);
        return c.red() < 40 && c.green() < 40 && c.blue() < 40;
    };
    for (int row = 1; row <= 3; ++row) {
        vcl::TRect r, premier, dernier;
        l->RectangleCellule(0, row, r);
        l->RectangleCellule(0, 1, premier);
        l->RectangleCellule(0, 3, dernier);
        int haut = 0, bas = 0;
        EtendueRegroupement(l, row, r, 1, 3, haut, bas);
        EXPECT_EQ(haut, premier.Top) << row;
        EXPECT_EQ(bas, dernier.Bottom) << row;
        if (r.Bottom <= l->Client()->height()) {
            EXPECT_TRUE(bandeNoire(row)) << row;
        }
    }
    l->EcrirePremiereLigneVisible(2);
    QApplication::processEvents();
    ASSERT_EQ(l->TopRow(), 2);
    vcl::TRect deux, trois;
    l->RectangleCellule(0, 2, deux);
    l->RectangleCellule(0, 3, trois);
    int haut = 0, bas = 0;
    EtendueRegroupement(l, 3, trois, 1, 3, haut, bas);
    EXPECT_EQ(haut, deux.Top) << "the label starts at the first row shown";
    EXPECT_EQ(bas, trois.Bottom);
    EXPECT_TRUE(bandeNoire(2));
    Photographier("bilan-annuel-regroupement-defile-secretaire.png");

    OptionsBilanAnnuel = kBilanAnnuelOrdreAlphabetique;
    l->EcrirePremiereLigneVisible(1);
    l->Invalidate();
    EXPECT_FALSE(bandeNoire(1)) << "no band in the alphabetical order";
}

// The spell check of the annual summary visits the annual appraisals: the dialog opens on the one
// with a mistake only, and the corrected text is stored and drawn again.
TEST_F(EcranAppreciationEleve, CorrecteurDuBilanAnnuel) {
    spell::TCorrecteurOrthographique correcteur;
    ASSERT_TRUE(correcteur.Charger("fr"));
    spell::TCorrecteurOrthographique* avant = CorrecteurPartage();
    DefinirCorrecteurPartage(&correcteur);
    ASSERT_TRUE(NiveauxCreer("TROISIEME", true));
    const uint32_t niveau = NumeroCourant(UniteNiveaux());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(A, metaFR, niveau, FR, "Travaile constant."));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(A, metaLAT, niveau, LAT, "Bon travail."));
    ResultatsEcrans.EcranResultatsCourant = [] { return true; };
    AfficherAppreciationBulletin(&hote);
    E().ComboService->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_TRUE(ModeTousServices);
    int dialogues = 0;
    std::function<void()> repondre = [&] {
        auto* d = dynamic_cast<TDialogueCorrection*>(QApplication::activeModalWidget());
        if (!d) {
            QTimer::singleShot(0, repondre);
            return;
        }
        ++dialogues;
        d->Remplacement->setText("Travail");
        QTest::mouseClick(d->BoutonRemplacer, Qt::LeftButton);
    };
    QTimer::singleShot(0, repondre);
    EXPECT_EQ(LancerLeCorrecteurBilan(), 1);
    EXPECT_EQ(dialogues, 1);
    std::string fr, lat;
    const AppreciationAnnuelle& a = AppreciationAnnuelleCourante();
    if (AppreciationAnnuelleChercher(A, niveau, metaFR, FR) && a.Service == FR) fr = a.Texte.Texte();
    if (AppreciationAnnuelleChercher(A, niveau, metaLAT, LAT) && a.Service == LAT) lat = a.Texte.Texte();
    EXPECT_EQ(fr, "Travail constant.");
    EXPECT_EQ(lat, "Bon travail.");
    DefinirCorrecteurPartage(avant);
}


// The classes offered: with no teacher, or with the head teacher of 3A, the classes view's list
// (named, not archived, in name order); a teacher who heads no class gets the extracted classes.
// The screen is filled behind the wait window, under its own text.
TEST_F(EcranAppreciationEleve, ClassesProposeesEtFenetreDAttente) {
    GardeCrochet<TProcAttente> attente_{ProcPatienterPendantProcedure};
    std::vector<std::string> attentes;
    int classesAvant = -1, classesApres = -1;
    ProcPatienterPendantProcedure = [&](const std::string& message, const std::function<void()>& procedure) {
        attentes.push_back(message);
        classesAvant = FicheAppreciationBulletin() ? E().ComboClasse->count() : -1;
        procedure();
        classesApres = FicheAppreciationBulletin() ? E().ComboClasse->count() : -1;
    };
    // p2 heads 3A, a third teacher heads no class
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierProfPrincipalClasse(p2));
    ASSERT_TRUE(CreerProfesseur("TROISIEME", "P"));
    const uint32_t p3 = NumeroCourant(UniteProfesseurs());
    for (uint32_t p : {p2, p3}) ASSERT_TRUE(ConnexionNotes::DonnerProfil(p));
    ASSERT_TRUE(CreerClasse("5C"));
    ASSERT_TRUE(ModifierExtraiteClasseParHandle(NumeroCourant(UniteClasses()), false));
    ASSERT_TRUE(CreerClasse("4B"));
    auto noms = [] {
        std::vector<std::string> v;
        for (int i = 0; i < E().ComboClasse->count(); ++i) v.push_back(E().ComboClasse->itemText(i).toStdString());
        return v;
    };
    struct Cas {
        uint32_t* professeur;
        std::vector<std::string> classes;
        const char* legende;
    };
    uint32_t aucun = 0, troisieme = p3;
    const Cas cas[] = {
        {&aucun, {"3A", "4B", "5C"}, "no teacher: the classes view's list"},
        {&p2, {"3A", "4B", "5C"}, "the head teacher of 3A: the classes view's list"},
        {&troisieme, {"3A", "4B"}, "a teacher heading no class: the extracted classes"},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(*c.professeur ? connexion_.ConnecterProfesseur(*c.professeur) : connexion_.Connecter(kSecretaire)) << c.legende;
        attentes.clear();
        AfficherAppreciationBulletin(&hote);
        EXPECT_EQ(noms(), c.classes) << c.legende;
        ASSERT_EQ(attentes.size(), 1u) << c.legende;
        EXPECT_EQ(attentes[0], TraduireCle("EcnAffAppreciationBulletinCalculEnCours"));
        EXPECT_EQ(classesAvant, 0) << c.legende;
        EXPECT_EQ(classesApres, int(c.classes.size())) << "filled inside the wait: " << c.legende;
        MasquerAppreciationBulletin();
    }
}

// The class and pupil selected in the resource views are those shown first; the class and pupil
// chosen here become those selections, so the other screens follow.
TEST_F(EcranAppreciationEleve, SelectionsDesVuesRessources) {
    ASSERT_TRUE(CreerClasse("4B"));
    const uint32_t quatre = NumeroCourant(UniteClasses());
    SelectionRessources[kVueRessourceClasses].Remplacer(quatre);
    AfficherAppreciationBulletin(&hote);
    EXPECT_EQ(E().ComboClasse->currentText().toStdString(), "4B");
    EXPECT_EQ(ClasseCouranteAppreciation, quatre);
    MasquerAppreciationBulletin();

    SelectionRessources[kVueRessourceClasses].Remplacer(classe);
    SelectionRessources[kVueRessourceEleves].Remplacer(C);
    AfficherAppreciationBulletin(&hote);
    Choisir(E().ComboService, "Francais");
    EXPECT_EQ(EleveCourantAppreciation(), C) << "the pupil selected in the resource views";
    QTest::mouseClick(E().BtnSuivant, Qt::LeftButton);
    EXPECT_EQ(EleveCourantAppreciation(), D);
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].OrdreSelection(), std::vector<uint32_t>{D});
    Choisir(E().ComboClasse, "4B");
    EXPECT_EQ(SelectionRessources[kVueRessourceClasses].OrdreSelection(), std::vector<uint32_t>{quatre});
}

// In the all-services mode a click on a summary row makes its service the one chosen: the sheet shows
// that service's appraisals (read only here), and the row stays selected when the rows are set again.
// With the assistant on, the annual appraisal cell opens the annual appraisals' assistant (slot 11)
// and the ready-made text taken there is stored.
TEST_F(EcranAppreciationEleve, LigneDuBilanVersSonServiceEtAssistant) {
    GardeCrochet<NotesPourEcrans> notes_{NotesEcrans};
    ASSERT_TRUE(NiveauxCreer("TROISIEME", true));
    const uint32_t niveau = NumeroCourant(UniteNiveaux());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    ASSERT_TRUE(CreerAppreciation(A, classe, LAT, 1, 1, "Latin appliqu\xE9"));
    ResultatsEcrans.EcranResultatsCourant = [] { return true; };
    AfficherAppreciationBulletin(&hote);
    E().ComboService->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_TRUE(ModeTousServices);
    EXPECT_EQ(ServiceSelectionneAppreciation(), 0u);
    TVyxStringList* l = FicheAffichageBilanAnnuel()->ListeBilanAnnuel;
    int ligneLAT = 0, ligneFR = 0;
    for (uint32_t i = 1; i <= BilanAnnuelNombreLignes(); ++i) {
        if (BilanAnnuelAllerLigne(i) && BilanAnnuelLigneCourante()->Service == LAT) ligneLAT = int(i);
        if (BilanAnnuelAllerLigne(i) && BilanAnnuelLigneCourante()->Service == FR) ligneFR = int(i);
    }
    ASSERT_GT(ligneLAT, 0);
    vcl::TRect r;
    l->RectangleCellule(1, ligneLAT, r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QApplication::processEvents();
    EXPECT_EQ(ServiceSelectionneAppreciation(), LAT);
    EXPECT_EQ(HoteFiche.Service, LAT);
    EXPECT_NE(TrouverElementIndexAppreciations(1, 1), nullptr) << "the sheet reads the Latin appraisals";
    EXPECT_FALSE(FicheElevePeutSaisirAppreciations()) << "nothing written on the sheet in this mode";
    FicheAffichageBilanAnnuel()->DisposerLignes();
    EXPECT_TRUE(l->EstLigneSelectionnee(ligneLAT));
    Photographier("ecran-appreciation-bilan-ligne-latin-secretaire.png");

    // The assistant, switched on: a ready-made text for the French row's annual appraisal.
    AdministrationEcrans.ActiverAssistantAppreciation(true);
    ASSERT_TRUE(CreerAppreciationGenerique(1, "Une annee de progres.", 0));
    const uint32_t generique = NumeroCourant(UniteAppreciationsGeneriques());
    int emplacement = 0;
    NotesEcrans.OuvrirAssistantAppreciation = [&](bool& passer, bool& accepte, int32_t e, bool, uint8_t) {
        emplacement = e;
        StockageAllerAuRecord(UniteAppreciationsGeneriques().Table(), generique);
        passer = false;
        accepte = true;
    };
    const int colonne = l->LirePositionAfficheeColonne(l->LireNumeroColonne(std::to_string(ContexteBilanAnnuel.Titres.size()))) - 1;
    l->RectangleCellule(colonne, ligneFR, r);
    const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
    if (!emplacement) QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
    QApplication::processEvents();
    if (TesterSaisieEnCours()) TerminerSaisieEnCours(true);
    EXPECT_EQ(emplacement, 11);
    std::string texte;
    const AppreciationAnnuelle& a = AppreciationAnnuelleCourante();
    if (AppreciationAnnuelleChercher(A, niveau, metaFR, FR) && a.Eleve == A && a.Service == FR) texte = a.Texte.Texte();
    EXPECT_EQ(texte, "Une annee de progres.");
}

// The identity at two size classes of the main window: a tall and wide one stacks name, first name,
// then the pairs; a low and narrow one writes "Élève" over the first name and name in one panel,
// hides the first name's row and makes the year's rows 15 high. Pictures of both.
TEST_F(EcranAppreciationEleve, IdentiteSelonLaTailleDeLaFenetre) {
    TDispositionFenetrePrincipale grande, petite;
    grande.ClasseLargeur = grande.ClasseHauteur = 5;
    petite.ClasseLargeur = petite.ClasseHauteur = 3;
    GardeCrochet<TDispositionFenetrePrincipale*> disposition_{DispositionFenetrePrincipale};
    struct Cas {
        TDispositionFenetrePrincipale* disposition;
        int largeur, hauteur;
        const char* cleNom;
        bool prenom;
        int ligne;
        const char* image;
    };
    const Cas cas[] = {
        {&grande, 1400, 800, "TvlConstNom", true, 18, "ecran-appreciation-grande-fenetre-secretaire.png"},
        {&petite, 900, 520, "EcnAffAppreciationBulletinEleveSansPoint", false, 15, "ecran-appreciation-petite-fenetre-secretaire.png"},
    };
    for (const Cas& c : cas) {
        DispositionFenetrePrincipale = c.disposition;
        hote.resize(c.largeur, c.hauteur);
        AfficherAppreciationBulletin(&hote);
        Choisir(E().ComboClasse, "3A");
        Choisir(E().ComboService, "Francais");
        QApplication::processEvents();
        EXPECT_EQ(E().LabelNom->text(), vcl::AnsiToQString(TraduireCle(c.cleNom))) << c.image;
        EXPECT_EQ(E().PanelPrenom->isVisible(), c.prenom) << c.image;
        EXPECT_EQ(E().LabelPrenom->isVisible(), c.prenom) << c.image;
        EXPECT_EQ(E().ListeInfos->LireHauteurLigne(1), c.ligne) << c.image;
        EXPECT_TRUE(E().CheckBoxRedoublant->isVisible()) << c.image;
        EXPECT_LE(E().CheckBoxRedoublant->geometry().bottom(), E().PanelInfosEleve->height()) << "inside its panel: " << c.image;
        Photographier(c.image);
        MasquerAppreciationBulletin();
    }
}

} // namespace
} // namespace essai
