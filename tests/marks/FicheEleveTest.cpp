// The pupil sheet on the averages' school, with a report-card template of three appraisal blocks:
// an appraisal typed in a period's cell is created, cut to the length the blocks allow, replaced,
// deleted when emptied; a closed period refuses entry with its message; a semester class shows two
// lists; without the right nothing is written; the absences tab lists the periods; the guardians tab
// stays empty with several pupils selected, and shows the guardians' labels with one; the evolution
// sign is chosen from the second period on; the annual appraisal is written beside the periods on the
// results view; the appraisal assistant stands over the cell it fills. The base is written and read
// back. Pictures are taken with every right (subject and annual appraisals allowed, no teacher
// connected).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "EcoleMoyennesDisque.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include <QLineEdit>
#include <QPushButton>
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "marks/fiche/EcnAffFicheEleve.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include <QMenu>
#include <QImage>
#include "controls/NotesPourEcrans.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlSituation.h"

namespace essai {
namespace {

class FicheEleve : public EcoleDesMoyennes {
protected:
    GardeCrochet<PersonnesPourDonnees> personnes_{PersonnesDonnees};
    GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    ConnexionNotes connexion_;
    std::vector<std::string> messages;
    std::vector<uint32_t> selection;
    QWidget hote;
    uint32_t modele = 0;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        // the secretary, whose group enters every appraisal
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        // the assistant, which the user's rights allow, is off unless a test switches it on
        AdministrationEcrans.ActiverAssistantAppreciation(false);
        PersonnesDonnees.SelectionEleves = [this] { return selection; };
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(mbOK);
        };
        ASSERT_TRUE(BulletinsCreer("TROIS BLOCS"));
        modele = NumeroCourant(UniteBulletins());
        Bulletin b = BulletinCourant();
        b.NombreRubriquesProfesseurs = 3;
        for (int k = 0; k < 3; ++k) b.Professeurs[k].Affichee = 1;
        ASSERT_TRUE(BulletinModifier(b));
        for (uint32_t p : {1u, 2u, 3u})
            if (RelationsPeriodeClasseTrouver(classe, p)) ModifierBulletinRelationPeriodeClasse(modele);
        HoteFiche = {};
        HoteFiche.Service = FR;
        hote.resize(900, 360);
        hote.show();
        AfficherFicheEleve(&hote);
        ActualiserFicheEleve(A, classe);
    }
    void TearDown() override {
        MasquerFicheEleve();
        LibererFichesOuvertes();
        HoteFiche = {};
        EcoleDesMoyennes::TearDown();
    }
    static TFicheAffFicheEleve& F() { return *FicheAffFicheEleve(); }
    static uint32_t PeriodeEcran(int t) { return F().PeriodeListe(t); }
    // Opens the cell of block k of list t: a click, then a double click.
    static void Ouvrir(int t, int bloc) {
        TVyxStringList* l = F().ListesAppreciation[size_t(t - 1)];
        const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne(std::to_string(bloc) + (t == 1 ? "" : "_" + std::to_string(t - 1)))) - 1;
        vcl::TRect r;
        l->RectangleCellule(col, l->FixedRows(), r);
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
        if (TesterSaisieEnCours()) TerminerSaisieEnCours(true);
    }
    // Types the text in the cell of block k of list t, then Enter.
    static void Ecrire(int t, int bloc, const QString& texte) {
        QTimer::singleShot(0, [texte] {
            if (!ChampSaisieTexteRiche) return;
            QWidget* c = ChampSaisieTexteRiche.data();
            // The caret starts at the beginning (End would leave the cell): the text there is erased
            // key by key.
            const qsizetype avant = static_cast<QTextEdit*>(c)->toPlainText().size();
            for (qsizetype i = 0; i < avant; ++i) QTest::keyClick(c, Qt::Key_Delete);
            QTest::keyClicks(c, texte);
            QTest::keyClick(c, Qt::Key_Return);
        });
        Ouvrir(t, bloc);
    }
    std::string Lire(int genre, uint32_t periode, uint32_t eleve = 0) {
        std::string t;
        SurEnregistrement(UniteServices(), FR, [&] {
            if (AppreciationTrouverServiceCourant(genre, eleve ? eleve : A, classe, periode)) {
                const Appreciation& a = AppreciationCourante();
                if (a.Genre == genre && a.Periode == periode && a.Eleve == (eleve ? eleve : A) && a.Service == FR)
                    t = a.Texte.Texte();
            }
        });
        return t;
    }
};

TEST(FicheEleveLongueurs, SelonLesBlocs) {
    const int attendues[] = {255, 255, 210, 180};
    for (int n = 0; n <= 3; ++n) EXPECT_EQ(LongueurMaxAppreciationBlocs(n), attendues[n]) << n;
}

// Written, cut, replaced and deleted through the cell of T2's first block; the base read back
// holds what the last edit left.
TEST_F(FicheEleve, AppreciationEcriteDansLaFiche) {
    ASSERT_EQ(F().NombrePeriodes, 3);
    for (int t = 1; t <= 3; ++t) EXPECT_TRUE(F().ListesAppreciation[size_t(t - 1)]->isVisible()) << t;
    EXPECT_EQ(F().ListesAppreciation[0]->FixedRows(), 1);
    EXPECT_EQ(F().ListesAppreciation[1]->FixedRows(), 0) << "the same template everywhere: one title row";

    Ecrire(2, 1, "Bon trimestre");
    EXPECT_EQ(Lire(1, 2), "Bon trimestre");
    QApplication::processEvents();
    hote.grab().save(DossierArtefacts() + "/fiche-eleve-appreciation.png");

    Ecrire(2, 1, QString(300, 'x'));
    EXPECT_EQ(Lire(1, 2), std::string(180, 'x')) << "three blocks: 180 characters";
    Ecrire(1, 3, "Assez bien");
    EXPECT_EQ(Lire(3, 1), "Assez bien");
    Ecrire(2, 1, "");
    EXPECT_EQ(Lire(1, 2), "") << "an emptied appraisal is deleted";
    EXPECT_TRUE(messages.empty());

    RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    EXPECT_EQ(Lire(3, 1), "Assez bien");
    EXPECT_EQ(Lire(1, 2), "");
}

// A period closed for appraisals refuses the entry with its message; without the right, or in the
// all-services mode, the cells are not entered at all.
TEST_F(FicheEleve, PeriodeClotureeEtDroits) {
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
    ASSERT_TRUE(ModifierClotureApprRelationPeriodeClasse(true));
    ActualiserFicheEleve(A, classe);
    Ecrire(1, 1, "Refusee");
    EXPECT_EQ(Lire(1, 1), "");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnAffAppreciationBulletinSaisieImpossiblePeriodeCloturee"));
    Ecrire(2, 1, "Ouverte");
    EXPECT_EQ(Lire(1, 2), "Ouverte") << "the next period stays open";

    ASSERT_TRUE(connexion_.ConnecterSans({Droit::SBSaisieAppProf}));
    EXPECT_FALSE(FicheElevePeutSaisirAppreciations());
    Ecrire(3, 1, "Sans droit");
    EXPECT_EQ(Lire(1, 3), "");
    ASSERT_TRUE(connexion_.Connecter(kSecretaire));
    ASSERT_TRUE(FicheElevePeutSaisirAppreciations());
    HoteFiche.ModeTousServices = true;
    EXPECT_FALSE(FicheElevePeutSaisirAppreciations());
    HoteFiche.ModeTousServices = false;
    HoteFiche.Service = MAE;
    EXPECT_FALSE(FicheElevePeutSaisirAppreciations()) << "a sub-service without entry by sub-service";
    HoteFiche.Service = 0;
    EXPECT_FALSE(FicheElevePeutSaisirAppreciations());
}

// A semester class: two lists. The absences list has a row per period; the guardians stay empty with
// two pupils selected.
TEST_F(FicheEleve, SemestresAbsencesResponsables) {
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, 2));
    CreerRelationsPeriodeClassePourClasse(classe);
    ActualiserFicheEleve(A, classe);
    EXPECT_EQ(F().NombrePeriodes, 2);
    EXPECT_TRUE(F().ListesAppreciation[1]->isVisible());
    EXPECT_FALSE(F().ListesAppreciation[2]->isVisible());
    EXPECT_EQ(F().ListeAbsencesPeriodes->RowCount(), 2 + 2);
    selection = {A, B};
    ActualiserFicheEleve(A, classe);
    for (const auto& r : F().ValeursResponsables)
        for (QWidget* v : r) EXPECT_TRUE(static_cast<QLabel*>(v)->text().isEmpty());
}

// The spell check walks the written appraisals: the dialog opens only on the one with a mistake, the
// word replaced there is stored; the correct one is left alone. While an entry is open the command
// only ends it.
TEST_F(FicheEleve, CorrecteurSurLesAppreciations) {
    spell::TCorrecteurOrthographique correcteur;
    ASSERT_TRUE(correcteur.Charger("fr"));
    spell::TCorrecteurOrthographique* avant = CorrecteurPartage();
    DefinirCorrecteurPartage(&correcteur);
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, 1, 1, "Bon travaile"));
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, 1, 2, "Tr\xE8s bien"));
    ActualiserFicheEleve(A, classe);
    int dialogues = 0;
    std::function<void()> repondre = [&] {
        auto* d = dynamic_cast<TDialogueCorrection*>(QApplication::activeModalWidget());
        if (!d) {
            QTimer::singleShot(0, repondre);
            return;
        }
        ++dialogues;
        d->Remplacement->setText("travail");
        QTest::mouseClick(d->BoutonRemplacer, Qt::LeftButton);
    };
    QTimer::singleShot(0, repondre);
    EXPECT_EQ(LancerLeCorrecteurFiche(), 1);
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(Lire(1, 1), "Bon travail");
    EXPECT_EQ(Lire(1, 2), "Tr\xE8s bien");

    bool pendant = false;
    std::function<void()> commande = [&] {
        if (!ChampSaisieTexteRiche) {
            QTimer::singleShot(0, commande);
            return;
        }
        pendant = true;
        QTest::keyClicks(ChampSaisieTexteRiche.data(), "en cours");
        EXPECT_EQ(LancerLeCorrecteurFiche(), 0);
    };
    QTimer::singleShot(0, commande);
    Ouvrir(3, 1);
    EXPECT_TRUE(pendant);
    EXPECT_FALSE(TesterSaisieEnCours());
    EXPECT_EQ(Lire(1, 3), "en cours") << "the command only ended the entry, validated";
    DefinirCorrecteurPartage(avant);
}


// The evolution sign of T2 is chosen from the cell's pick list with the keyboard, replaced, then
// emptied (deleted); T1 has no sign to choose; on T3, closed, the list never opens and the message
// says why. The base read back keeps the sign left.
TEST_F(FicheEleve, SigneDEvolutionChoisiDansLaCellule) {
    Bulletin b{};
    SurEnregistrement(UniteBulletins(), modele, [&] { b = BulletinCourant(); });
    b.Evolution = 1;
    b.ReferenceEvolution = 0;
    ASSERT_TRUE(SurEnregistrement(UniteBulletins(), modele, [&] { ASSERT_TRUE(BulletinModifier(b)); }));
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 3));
    ASSERT_TRUE(ModifierClotureApprRelationPeriodeClasse(true));
    ActualiserFicheEleve(A, classe);
    auto signe = [this](uint32_t periode) {
        std::string t;
        SurEnregistrement(UniteServices(), FR, [&] {
            if (AppreciationTrouverServiceCourant(kGenreEvolution, A, classe, periode)) {
                const Appreciation& a = AppreciationCourante();
                if (a.Genre == kGenreEvolution && a.Periode == periode && a.Eleve == A && a.Service == FR) AppreciationTexteCourant(false, t);
            }
        });
        return t;
    };
    // The pick list holds "+", "=", "-" and none: Down n times then Enter.
    auto choisir = [](int t, int descentes) {
        bool ouverte = false;
        QTimer::singleShot(0, [&ouverte, descentes] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            ouverte = true;
            for (int i = 0; i < descentes; ++i) QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        TVyxStringList* l = F().ListesAppreciation[size_t(t - 1)];
        const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne("0" + (t == 1 ? std::string() : "_" + std::to_string(t - 1)))) - 1;
        vcl::TRect r;
        l->RectangleCellule(col, l->FixedRows(), r);
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
        if (QWidget* reste = QApplication::activePopupWidget()) reste->close();
        return ouverte;
    };
    struct Cas {
        int liste, descentes;
        bool ouverte;
        const char* attendu;
        const char* legende;
    };
    const Cas cas[] = {
        {2, 1, true, "+", "T2: the first sign"},
        {2, 3, true, "-", "T2: replaced"},
        {1, 1, false, "", "T1 has no sign to choose"},
        {2, 4, true, "", "T2: none deletes it"},
        {2, 2, true, "=", "T2: chosen again"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(choisir(c.liste, c.descentes), c.ouverte) << c.legende;
        EXPECT_EQ(signe(PeriodeEcran(c.liste)), c.attendu) << c.legende;
    }
    EXPECT_TRUE(messages.empty());
    QApplication::processEvents();
    hote.grab().save(DossierArtefacts() + "/fiche-eleve-evolution.png");
    EXPECT_FALSE(choisir(3, 1)) << "T3 is closed";
    EXPECT_EQ(signe(3), "");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnAffAppreciationBulletinSaisieImpossiblePeriodeCloturee"));

    RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    EXPECT_EQ(signe(2), "=");
}

// On the results view, for a main service, the annual appraisal has its own list under the periods:
// typed there it is stored for the pupil, the class's level and the subject's meta-subject, cut to
// 150; emptied, it is deleted. Without the right its cell is grey and takes no entry; for a
// sub-service, or off the results view, the list is not shown.
TEST_F(FicheEleve, AppreciationAnnuelleSousLesPeriodes) {
    ASSERT_TRUE(NiveauxCreer("TROISIEME", true));
    const uint32_t niveau = NumeroCourant(UniteNiveaux());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    EXPECT_FALSE(F().ListeAppreciationAnnuelle->isVisible()) << "off the results view";
    HoteFiche.ResultatsOuverts = true;
    ActualiserFicheEleve(A, classe);
    ASSERT_TRUE(F().ListeAppreciationAnnuelle->isVisible());
    TVyxStringList* l = F().ListeAppreciationAnnuelle;
    auto lire = [&] {
        std::string t;
        const AppreciationAnnuelle& a = AppreciationAnnuelleCourante();
        if (AppreciationAnnuelleChercher(A, niveau, metaFR, FR) && a.Eleve == A && a.MetaMatiere == metaFR && a.Service == FR)
            t = a.Texte.Texte();
        return t;
    };
    auto ecrire = [&](const QString& texte) {
        bool ouvert = false;
        QTimer::singleShot(0, [texte, &ouvert] {
            if (!ChampSaisieTexteRiche) return;
            ouvert = true;
            QWidget* c = ChampSaisieTexteRiche.data();
            const qsizetype avant = static_cast<QTextEdit*>(c)->toPlainText().size();
            for (qsizetype i = 0; i < avant; ++i) QTest::keyClick(c, Qt::Key_Delete);
            QTest::keyClicks(c, texte);
            QTest::keyClick(c, Qt::Key_Return);
        });
        vcl::TRect r;
        l->RectangleCellule(0, 0, r);
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
        if (TesterSaisieEnCours()) TerminerSaisieEnCours(true);
        return ouvert;
    };
    EXPECT_TRUE(ecrire("Une bonne annee."));
    EXPECT_EQ(lire(), "Une bonne annee.");
    QApplication::processEvents();
    hote.grab().save(DossierArtefacts() + "/fiche-eleve-annuelle.png");
    EXPECT_TRUE(ecrire(QString(200, 'y')));
    EXPECT_EQ(lire(), std::string(150, 'y'));
    EXPECT_TRUE(ecrire(""));
    EXPECT_EQ(lire(), "") << "emptied, it is deleted";
    EXPECT_TRUE(ecrire("Annee reguliere."));

    ASSERT_TRUE(connexion_.ConnecterSans({Droit::SBSaisieAppAnnuelle}));
    ActualiserFicheEleve(A, classe);
    EXPECT_FALSE(ecrire("Refusee")) << "without the right the cell takes no entry";
    EXPECT_EQ(lire(), "Annee reguliere.");
    QApplication::processEvents();
    const QImage image = l->Client()->grab().toImage();
    EXPECT_EQ(image.pixelColor(190, image.height() / 2), QColor(226, 226, 226)) << "grey without the right";

    HoteFiche.Service = MAE;
    ActualiserFicheEleve(A, classe);
    EXPECT_FALSE(F().ListeAppreciationAnnuelle->isVisible()) << "a sub-service has no annual appraisal here";
    RelectureEcole relecture;
    ASSERT_TRUE(relecture.EcrireEtRelire());
    EXPECT_EQ(lire(), "Annee reguliere.");
}

// With the pupil alone in the selection the guardians' tab shows the first guardian's civility,
// name, first names, situation and category by their labels, the family figures, and a disabled
// second panel when there is no second guardian; a low window hides the civility and first names.
TEST_F(FicheEleve, ResponsablesParLeursLibelles) {
    ASSERT_TRUE(CreerCivilite("Madame"));
    const uint32_t civilite = NumeroCourant(UniteCivilites());
    ASSERT_TRUE(CreerSituation("MAR", "Mariee"));
    const uint32_t situation = NumeroCourant(UniteSituations());
    ASSERT_TRUE(CreerEnumeration("Employee", 0));
    const uint32_t categorie = NumeroCourant(UniteEnumerations());
    Responsables famille{};
    ResponsablesInitialiserEnregistrement(famille);
    famille.R[0].Nom.Affecter("MARTIN");
    famille.R[0].Prenoms.Affecter("Claire");
    famille.R[0].Civilite = civilite;
    famille.R[0].Situation = situation;
    famille.R[0].CategorieSociale = categorie;
    famille.NbEnfantsACharge = 3;
    ASSERT_TRUE(CreerResponsables(famille));
    const uint32_t numero = NumeroCourant(UniteResponsables());
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
    Eleve e = EleveCourant();
    e.Responsables = numero;
    ASSERT_TRUE(UniteEleves().Modifier(&e, CM_MODIFIER_ELEVE));
    // A tall window first (without the main window the layout values are those of the smallest).
    TDispositionFenetrePrincipale haute, basse;
    haute.ClasseLargeur = haute.ClasseHauteur = 5;
    basse.ClasseLargeur = basse.ClasseHauteur = 3;
    GardeCrochet<TDispositionFenetrePrincipale*> disposition_{DispositionFenetrePrincipale};
    // The tab shown is remembered for the next sheets: put back when the test ends.
    GardeCrochet<int> onglet_{OngletFicheEleveMemorise};
    DispositionFenetrePrincipale = &haute;
    selection = {A};
    F().OngletFicheEleve->setCurrentIndex(3);
    ActualiserFicheEleve(A, classe);
    const std::pair<const char*, const char*> attendus[] = {
        {"VyxPanelCivilite1", "Madame"}, {"VyxPanelNomResp1", "MARTIN"},  {"VyxPanelPrenoms1", "Claire"},
        {"VyxPanelSituation1", "Mariee"}, {"VyxPanelCategorie1", "Employee"}, {"VyxPanelNbACharge", "3"},
    };
    for (const auto& [nom, texte] : attendus) {
        auto* v = F().findChild<QLabel*>(nom);
        ASSERT_NE(v, nullptr) << nom;
        EXPECT_EQ(v->text().toStdString(), texte) << nom;
        EXPECT_TRUE(v->isVisible()) << nom;
    }
    EXPECT_FALSE(F().PanelsResponsables[1]->isEnabled()) << "no second guardian";
    QApplication::processEvents();
    hote.grab().save(DossierArtefacts() + "/fiche-eleve-responsables.png");

    DispositionFenetrePrincipale = &basse;
    ActualiserFicheEleve(A, classe);
    EXPECT_FALSE(F().findChild<QLabel*>("VyxPanelCivilite1")->isVisible());
    EXPECT_FALSE(F().findChild<QLabel*>("VyxPanelPrenoms1")->isVisible());
    EXPECT_TRUE(F().findChild<QLabel*>("VyxPanelNomResp1")->isVisible());
    EXPECT_TRUE(F().findChild<QLabel*>("VyxPanelPrenoms2")->isVisibleTo(&F())) << "only the first guardian's";
}

// With the assistant on, a block cell first opens the assistant, the cell drawn yellow beneath it: a
// ready-made appraisal taken there is stored; asked to type instead, the entry opens on the cell.
TEST_F(FicheEleve, AssistantSurLaCellule) {
    AdministrationEcrans.ActiverAssistantAppreciation(true);
    GardeCrochet<NotesPourEcrans> notes_{NotesEcrans};
    ASSERT_TRUE(CreerAppreciationGenerique(1, "Travail serieux et regulier.", 0));
    const uint32_t generique = NumeroCourant(UniteAppreciationsGeneriques());
    bool taper = false;
    int emplacement = 0;
    QColor sousAssistant;
    NotesEcrans.OuvrirAssistantAppreciation = [&](bool& passer, bool& accepte, int32_t e, bool, uint8_t) {
        emplacement = e;
        TVyxStringList* l = F().ListesAppreciation[1];
        QApplication::processEvents();
        const QImage image = l->Client()->grab().toImage();
        vcl::TRect r;
        const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne("2_1")) - 1;
        l->RectangleCellule(col, l->FixedRows(), r);
        sousAssistant = image.pixelColor(r.Right - 4, r.Bottom - 4);
        StockageAllerAuRecord(UniteAppreciationsGeneriques().Table(), generique);
        passer = taper;
        accepte = true;
    };
    Ouvrir(2, 2);
    EXPECT_EQ(emplacement, 2) << "the assistant of block 2";
    EXPECT_EQ(sousAssistant, QColor(Qt::yellow));
    EXPECT_EQ(Lire(2, 2), "Travail serieux et regulier.");
    EXPECT_EQ(F().ColonneAssistant, -1) << "the cell is white again";

    // Asked to type: the entry opens on the cell once the assistant is gone.
    taper = true;
    bool tape = false;
    std::function<void()> saisir = [&] {
        if (!ChampSaisieTexteRiche) {
            QTimer::singleShot(0, saisir);
            return;
        }
        tape = true;
        QTest::keyClicks(ChampSaisieTexteRiche.data(), "Tape a la main");
        QTest::keyClick(ChampSaisieTexteRiche.data(), Qt::Key_Return);
    };
    QTimer::singleShot(0, saisir);
    Ouvrir(2, 3);
    EXPECT_TRUE(tape);
    EXPECT_EQ(Lire(3, 2), "Tape a la main");
}


// On the results view the spell check ends its walk on the annual appraisal: the dialog opens on it
// when it holds a mistake, and the corrected text is stored.
TEST_F(FicheEleve, CorrecteurJusquALAnnuelle) {
    spell::TCorrecteurOrthographique correcteur;
    ASSERT_TRUE(correcteur.Charger("fr"));
    spell::TCorrecteurOrthographique* avant = CorrecteurPartage();
    DefinirCorrecteurPartage(&correcteur);
    ASSERT_TRUE(NiveauxCreer("TROISIEME", true));
    const uint32_t niveau = NumeroCourant(UniteNiveaux());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(A, metaFR, niveau, FR, "Bonne anee."));
    HoteFiche.ResultatsOuverts = true;
    ActualiserFicheEleve(A, classe);
    ASSERT_TRUE(F().AnnuelleAffichee);
    int dialogues = 0;
    std::function<void()> repondre = [&] {
        auto* d = dynamic_cast<TDialogueCorrection*>(QApplication::activeModalWidget());
        if (!d) {
            QTimer::singleShot(0, repondre);
            return;
        }
        ++dialogues;
        d->Remplacement->setText("ann\xC3\xA9" "e");
        QTest::mouseClick(d->BoutonRemplacer, Qt::LeftButton);
    };
    QTimer::singleShot(0, repondre);
    EXPECT_EQ(LancerLeCorrecteurFiche(), 1);
    EXPECT_EQ(dialogues, 1);
    std::string t;
    const AppreciationAnnuelle& a = AppreciationAnnuelleCourante();
    if (AppreciationAnnuelleChercher(A, niveau, metaFR, FR) && a.Eleve == A && a.Service == FR) t = a.Texte.Texte();
    EXPECT_EQ(t, "Bonne ann\xE9" "e.");
    DefinirCorrecteurPartage(avant);
}

} // namespace
} // namespace essai
