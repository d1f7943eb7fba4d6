// The pupil sheet on the averages' school, with a report-card template of three appraisal blocks:
// an appraisal typed in a period's cell is created, cut to the length the blocks allow, replaced,
// deleted when emptied; a closed period refuses entry with its message; a semester class shows two
// lists; without the right nothing is written; the absences tab lists the periods; the guardians tab
// stays empty with several pupils selected. The base is written and read back. Pictures are taken
// with every right (subject appraisals allowed, no teacher connected).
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
#include "tables/TvlAppreciation.h"
#include "tables/TvlBulletin.h"
#include "tables/TvlClasses.h"
#include "tables/TvlRelationPeriodeClasse.h"

namespace essai {
namespace {

class FicheEleve : public EcoleDesMoyennes {
protected:
    GardeCrochet<AdministrationPourEcrans> administration_{AdministrationEcrans};
    GardeCrochet<PersonnesPourDonnees> personnes_{PersonnesDonnees};
    GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    std::vector<std::string> messages;
    std::vector<uint32_t> selection;
    bool droit = true;
    QWidget hote;
    uint32_t modele = 0;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        AdministrationEcrans.AutoriseSaisieAppreciationService = [this] { return droit; };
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

    droit = false;
    EXPECT_FALSE(FicheElevePeutSaisirAppreciations());
    Ecrire(3, 1, "Sans droit");
    EXPECT_EQ(Lire(1, 3), "");
    droit = true;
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

} // namespace
} // namespace essai
