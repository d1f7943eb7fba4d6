// The checking sheet of the report-cards tab over the school with known gaps, driven with the mouse
// and the keyboard: the title and the rows of a first check, the level filter emptying the class and
// teacher filters, an interruption shown in red with its resume button and the resumption that hides
// it, the guidance columns of the period, the teacher mode without filters. Pictures in
// build/test-artifacts, taken with the secretary's rights unless said.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/panel/VclQrImprimante.h"
#include "controls/EditionsPourEcrans.h"
#include "marks/verification/EcnImpBulletinsVerificationDesBulletins.h"
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <sstream>
#include "EcoleVerificationBulletin.h"
#include "ConnexionNotes.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "controls/EtatFenetre.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/verification/EcnVerificationBulletin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/windows/CodePages.h"
#include "print/dialogs/Jauge.h"
#include "print/dialogs/PatienterImpression.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

namespace essai {
namespace {

using namespace tvl;

// The school with two levels: 3A in NIVX, 4B (one pupil, nothing entered) in NIVY; the unnamed
// class and level every base has, first in name order.
class EcranVerificationEcole : public EcoleVerificationBulletin {
protected:
    GardeCrochet<TRegistreCoquille> registre_{RegistreCoquille()};
    GardeCrochet<int> onglet_{OngletCourant};
    GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    GardeCrochet<TProcFenetrePatienter> fenetre_{ProcExecuterAvecFenetrePatienter};
    QWidget fenetre;
    QWidget* hote = nullptr;
    // The wait window's gauge at its end, and whether the next check is interrupted at once.
    uint32_t arrivee = 0, progres = 0;
    bool interrompre = false;
    ConnexionNotes connexion_;

    void SetUp() override {
        EcoleVerificationBulletin::SetUp();
        if (HasFatalFailure()) return;
        ClassesCreerParDefaut();
        CreerNiveauxParDefaut();
        ASSERT_TRUE(NiveauxCreer("NIVX", true));
        const uint32_t nivx = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(NiveauxCreer("NIVY", true));
        const uint32_t nivy = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierNiveauClasse(nivx));
        ASSERT_TRUE(CreerClasse("4B"));
        classe4B = NumeroCourant(UniteClasses());
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe4B, 1));
        ASSERT_TRUE(ModifierNiveauClasse(nivy));
        CreerRelationsPeriodeClassePourClasse(classe4B);
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("E4B");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        ASSERT_TRUE(CreerRelationClasseEleve(classe4B, NumeroCourant(UniteEleves()), 45900, 46200));

        // the secretary, whose group checks the report cards
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        OngletCourant = kOngletBulletins;
        FinaliserEcranVerificationBulletin();
        FinaliserOngletBulletins();
        InitialiserOngletBulletins();
        InitialiserEcranVerificationBulletin();
        ProcExecuterAvecFenetrePatienter = [this](const std::string& texte, const std::function<void()>& f, bool, bool) {
            TPatienterImp w(nullptr, texte);
            w.Interrompu = interrompre;
            PatienterImp = &w;
            f();
            arrivee = w.Jauge->Arrive();
            progres = w.Jauge->Progress();
            PatienterImp = nullptr;
        };
        fenetre.resize(1200, 520);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1200, 520);
        fenetre.show();
    }
    void TearDown() override {
        FinaliserOngletBulletins();
        FinaliserEcranVerificationBulletin();
        LibererFichesOuvertes();
        InitialiserOngletBulletins();
        InitialiserEcranVerificationBulletin();
        EcoleVerificationBulletin::TearDown();
    }

    void Ouvrir() {
        ActiverOngletBulletins(hote, kPageBulletinsVerification);
        ASSERT_NE(FicheVerificationBulletin, nullptr);
        ASSERT_TRUE(VerificationBulletinAffichee());
        QApplication::processEvents();
    }
    TFicheVerificationBulletin& F() { return *FicheVerificationBulletin; }
    std::string Titre() { return win::FromQString(F().PanelTitreInf->text()); }
    bool TitreRouge() { return F().PanelTitreInf->palette().color(QPalette::WindowText) == Qt::red; }
    std::vector<std::string> Items(QComboBox* c) {
        std::vector<std::string> v;
        for (int i = 0; i < c->count(); ++i) v.push_back(win::FromQString(c->itemText(i)));
        return v;
    }
    // Chooses an item of a list with the keyboard, as a user does.
    static void Choisir(QComboBox* c, int index) {
        c->setFocus();
        while (c->currentIndex() < index) QTest::keyClick(c, Qt::Key_Down);
        while (c->currentIndex() > index) QTest::keyClick(c, Qt::Key_Up);
        QApplication::processEvents();
    }
    void Photo(const char* nom) {
        QApplication::processEvents();
        hote->grab().save(DossierArtefacts() + "/" + nom);
    }
    int Lignes() { return F().ListeVerification->Liste->RowCount() - F().ListeVerification->Liste->FixedRows(); }

    uint32_t classe4B = 0;
};

// Administrator: every class of every level, then the level NIVY alone, which empties the class and
// teacher filters; the class list then offers the level's class only.
TEST_F(EcranVerificationEcole, FiltresEtTitre) {
    Ouvrir();
    const std::string titre = TraduireCle("EcnVerificationBulletinTitre");
    // 11 rows of 3A, 3 of 4B (principal, school life and... no service: 2)
    EXPECT_EQ(Titre(), titre + " 13");
    EXPECT_FALSE(TitreRouge());
    EXPECT_FALSE(F().BtnRelancerVerification->isVisible());
    EXPECT_EQ(Lignes(), 13);
    EXPECT_EQ(Items(F().ComboNiveau), (std::vector<std::string>{TraduireCle("EcnVerificationBulletinTousLesniveaux"),
                                                                 TraduireCle("EcnVerificationBulletinNiveau") + " NIVX",
                                                                 TraduireCle("EcnVerificationBulletinNiveau") + " NIVY"}));
    EXPECT_EQ(Items(F().ComboClasse), (std::vector<std::string>{TraduireCle("EcnVerificationBulletinToutesLesClasses"), "3A", "4B"}));
    EXPECT_EQ(Items(F().ComboProf),
              (std::vector<std::string>{TraduireCle("EcnVerificationBulletinTousLesProfs"), "PREMIER P", "SECOND P"}));
    // no guidance column in the first trimester
    for (const char* c : {"ColVerifOrientationDemandeT2", "ColVerifOrientationAvisT2", "ColVerifOrientationDemandeT3",
                          "ColVerifOrientationDecisionT3"})
        EXPECT_FALSE(F().ListeVerification->EstColonneNommeeAffichee(c)) << c;
    Photo("verification-bulletins-secretariat.png");

    // a teacher then a class chosen, then the level: both go back to all
    Choisir(F().ComboProf, 1);
    EXPECT_EQ(FiltresVerification.Professeur, StockagePositionDuRecord(UniteProfesseurs().Table(), p1, 2));
    EXPECT_EQ(Titre(), titre + " 3");
    Choisir(F().ComboNiveau, 2);
    EXPECT_EQ(FiltresVerification.Classe, 0u);
    EXPECT_EQ(FiltresVerification.Professeur, 0u);
    EXPECT_EQ(F().ComboProf->currentIndex(), 0);
    EXPECT_EQ(Items(F().ComboClasse), (std::vector<std::string>{TraduireCle("EcnVerificationBulletinToutesLesClasses"), "4B"}));
    EXPECT_EQ(Titre(), titre + " 2");
    Photo("verification-bulletins-niveau.png");
}

// An interrupted check: red title with the interruption text, the resume button; pressing it with
// the mouse ends the check and hides the button again.
TEST_F(EcranVerificationEcole, InterruptionEtReprise) {
    interrompre = true;
    Ouvrir();
    EXPECT_EQ(arrivee, 2u) << "the gauge runs over the two classes";
    EXPECT_EQ(progres, 1u);
    EXPECT_TRUE(TitreRouge());
    EXPECT_NE(Titre().find(TraduireCle("EcnVerificationBulletinTitreInterruption")), std::string::npos) << Titre();
    ASSERT_TRUE(F().BtnRelancerVerification->isVisible());
    EXPECT_EQ(RepriseClasseVerification, 1u);
    Photo("verification-bulletins-interrompue.png");

    interrompre = false;
    QTest::mouseClick(F().BtnRelancerVerification, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(TitreRouge());
    EXPECT_FALSE(F().BtnRelancerVerification->isVisible());
    EXPECT_EQ(Titre(), TraduireCle("EcnVerificationBulletinTitre") + " 13");
}

// While the sheet is docked, the print command leaves the report cards of the groups and pupils
// views alone (the sheet prints its own list); once it is left, they are printed again.
TEST_F(EcranVerificationEcole, CommandeImprimerSansBulletinsPendantLaVerification) {
    GardeCrochet<int> vue_{VueRessourceCourante};
    const auto bulletins = [] {
        std::vector<bool> v;
        for (int vue : {int(kVueRessourceGroupes), int(kVueRessourceEleves)}) {
            VueRessourceCourante = vue;
            v.push_back(TesterImpressionBulletins(0, true));
        }
        return v;
    };
    EXPECT_EQ(bulletins(), (std::vector<bool>{true, true})) << "no sheet yet";
    Ouvrir();
    EXPECT_EQ(bulletins(), (std::vector<bool>{false, false}));
    RetirerVerificationBulletin();
    EXPECT_FALSE(VerificationBulletinAffichee());
    EXPECT_EQ(bulletins(), (std::vector<bool>{true, true}));
}

// In the second trimester the two T2 guidance columns show and their items are missing on the
// principal's rows; in the third only the T3 columns.
TEST_F(EcranVerificationEcole, ColonnesOrientationSelonLaPeriode) {
    const struct {
        uint32_t periode;
        bool t2, t3;
    } cas[] = {{2, true, false}, {3, false, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.periode);
        Periode(c.periode);
        AffichagePeriodes.PeriodeAffichee = c.periode;
        Ouvrir();
        TVyxSortedStringList* l = F().ListeVerification;
        EXPECT_EQ(l->EstColonneNommeeAffichee("ColVerifOrientationDemandeT2"), c.t2);
        EXPECT_EQ(l->EstColonneNommeeAffichee("ColVerifOrientationAvisT2"), c.t2);
        EXPECT_EQ(l->EstColonneNommeeAffichee("ColVerifOrientationDemandeT3"), c.t3);
        EXPECT_EQ(l->EstColonneNommeeAffichee("ColVerifOrientationDecisionT3"), c.t3);
        Photo(c.t2 ? "verification-bulletins-t2.png" : "verification-bulletins-t3.png");
        DesactiverOngletBulletins();
    }
}

// Sorted by pupil, a typed name finds that pupil's first row, or the next pupil in name order with a
// row (B has everything: C's); a name past the last finds nothing.
TEST_F(EcranVerificationEcole, RechercheParNomTrieParEleve) {
    FiltresVerification.ColonneTri = "ColVerifEleve";
    Ouvrir();
    const auto eleveDeLigne = [](int r) {
        TTableStockage* t = VerificationsBulletin();
        if (r < 1 || !StockageAllerALaPosition(t, kIndexVerificationTri, uint32_t(r))) return std::string();
        return LireEleveVerification();
    };
    const struct {
        const char* tape;
        std::string eleve;
    } cas[] = {{"a", "A"}, {"B", "C"}, {"d", "D"}, {"E4", "E4B"}, {"ZZ", ""}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape);
        const int r = F().ListeVerificationSurParseur(c.tape);
        if (c.eleve.empty()) {
            EXPECT_EQ(r, -1);
            continue;
        }
        ASSERT_GT(r, 0);
        EXPECT_EQ(eleveDeLigne(r).substr(0, c.eleve.size()), c.eleve);
        EXPECT_NE(eleveDeLigne(r - 1).substr(0, c.eleve.size()), c.eleve) << "the pupil's first row";
    }
}

// A teacher connected in teacher mode, head teacher of 3A: no filter lists, the rows of 3A only.
// Picture taken with that teacher's rights.
TEST_F(EcranVerificationEcole, ProfesseurPrincipalSansFiltres) {
    ASSERT_TRUE(ConnexionNotes::DonnerProfil(p2));
    ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
    ASSERT_TRUE(ProfesseurConnecteEstProfPrincipal);
    Ouvrir();
    for (QComboBox* c : {F().ComboNiveau, F().ComboClasse, F().ComboProf}) EXPECT_TRUE(c->isHidden());
    TTableStockage* t = VerificationsBulletin();
    ASSERT_NE(t, nullptr);
    ASSERT_GT(VerificationsNombre(), 0u);
    const uint32_t a3 = StockagePositionDuRecord(UniteClasses().Table(), classe, 2);
    for (bool ok = StockageAllerAuPremier(t, kIndexVerificationTri); ok; ok = StockageAllerAuSuivant(t, kIndexVerificationTri))
        EXPECT_EQ(VerificationCourante().Classe, a3);
    Photo("verification-bulletins-professeur-principal.png");
}

// The printout through the print command, with the secretary's rights, read back as text.
class ImpressionVerificationEcole : public EcranVerificationEcole {
protected:
    tvl::test::ImprimantesEssai imprimantes_;
    tvl::test::MessagesScriptes messages_;
    void SetUp() override {
        EcranVerificationEcole::SetUp();
        if (HasFatalFailure()) return;
        FinaliserImpVerificationBulletins();
        InitialiserImpVerificationBulletins();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        FinaliserImpVerificationBulletins();
        EcranVerificationEcole::TearDown();
    }
    static std::string Pdf() { return tvl::test::ImprimantesEssai::Fichier("Bureau"); }
    // Runs the print command; the form, once shown, is handed to the action (which clicks).
    void Commande(const std::function<void(TFicheImpVerificationBull&)>& action) {
        QTimer::singleShot(0, [action] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheImpVerificationBull*>(w); f && f->isVisible()) {
                    action(*f);
                    return;
                }
        });
        EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
    }
    static std::string Texte() { return tvl::test::Poppler("pdftotext", {"-layout", QString::fromStdString(Pdf()), "-"}); }
    // A translated text as pdftotext writes it (UTF-8).
    static std::string Utf8(const char* cle) { return win::ToQString(TraduireCle(cle)).toStdString(); }
    static int Mots(const std::string& texte, const std::string& mot) {
        std::istringstream flux(texte);
        int n = 0;
        for (std::string m; flux >> m;) n += m == mot;
        return n;
    }
};

// The whole list in black and white: the titles, the head teacher's key after his name, the
// principal's line without subject or marks, an "X" per missing item (15), the missing marks; no
// guidance column in the first trimester.
TEST_F(ImpressionVerificationEcole, ToutEnNoirEtBlanc) {
    Ouvrir();
    EXPECT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));
    bool ouvert = false, toutCoche = false;
    Commande([&](TFicheImpVerificationBull& f) {
        ouvert = true;
        toutCoche = f.QRVCLImprimante1->EstCocheeRessourceTout();
        if (!f.QRVCLImprimante1->CheckNoirEtBlanc->isChecked()) f.QRVCLImprimante1->CheckNoirEtBlanc->click();
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    });
    ASSERT_TRUE(ouvert);
    EXPECT_TRUE(toutCoche) << "no row selected: the panel starts on all";
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    const std::string texte = Texte();
    // the head teacher's key after his name, cut with "." to the column
    for (const std::string& attendu : {Utf8("EcnImpBulletinsVerificationDesBulletinsTitrePage"), std::string("SECOND (prof."),
                                      std::string("Direction"),
                                      std::string("Vie scolaire"), std::string("E4B"), std::string("2/4"), std::string("1/3"),
                                      Utf8("EcnVerificationBulletinConseilDeClasse")})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    EXPECT_EQ(texte.find("Orientatio"), std::string::npos) << texte;
    EXPECT_EQ(Mots(texte, "X"), 15) << texte;
    EXPECT_EQ(Mots(texte, "Francais"), 3) << texte;
}

// In colour the missing items are the sheet's picture, not a letter; the first page is saved as a
// picture to look at.
TEST_F(ImpressionVerificationEcole, CouleurAvecLImage) {
    Ouvrir();
    Commande([&](TFicheImpVerificationBull& f) {
        if (f.QRVCLImprimante1->CheckNoirEtBlanc->isChecked()) f.QRVCLImprimante1->CheckNoirEtBlanc->click();
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
    });
    const std::string texte = Texte();
    EXPECT_NE(texte.find("2/4"), std::string::npos) << texte;
    EXPECT_EQ(Mots(texte, "X"), 0) << texte;
    const QString png = DossierArtefacts() + "/verification-bulletins-impression";
    tvl::test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()), png});
    EXPECT_TRUE(QFile::exists(png + ".png"));
}

// Two rows selected with the mouse print two lines with "Sélection"; in the second trimester the
// phase's guidance columns are there.
TEST_F(ImpressionVerificationEcole, SelectionEtOrientations) {
    Periode(2);
    AffichagePeriodes.PeriodeAffichee = 2;
    Ouvrir();
    TVyxStringList* l = F().ListeVerification->Liste;
    vcl::TRect r1, r2;
    l->RectangleCellule(2, 2, r1);
    l->RectangleCellule(2, 3, r2);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint(r1.Left + 5, r1.Top + 5));
    QTest::mouseClick(l->Client(), Qt::LeftButton, Qt::ControlModifier, QPoint(r2.Left + 5, r2.Top + 5));
    ASSERT_EQ(F().LignesSelectionnees, (std::vector<uint32_t>{1, 2}));
    uint32_t lignes = 0;
    Commande([&](TFicheImpVerificationBull& f) {
        QTest::mouseClick(f.QRVCLImprimante1->RadioSelection, Qt::LeftButton);
        if (!f.QRVCLImprimante1->CheckNoirEtBlanc->isChecked()) f.QRVCLImprimante1->CheckNoirEtBlanc->click();
        QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        lignes = f.LignesConstruites;
    });
    EXPECT_EQ(lignes, 2u);
    const std::string texte = Texte();
    // the group title cut to its two columns
    EXPECT_NE(texte.find("Orientatio"), std::string::npos) << texte;
    // A's principal line (council A, family request, council opinion) and school-life line
    EXPECT_EQ(Mots(texte, "X"), 4) << texte;
    EXPECT_EQ(Mots(texte, "Direction"), 1) << texte;
}

// A check with no row: nothing to print, said instead of the form.
TEST_F(ImpressionVerificationEcole, ListeVideRienAImprimer) {
    Ouvrir();
    // SECOND's Latin: A and B have everything
    Choisir(F().ComboProf, 2);
    ASSERT_EQ(VerificationsNombre(), 0u);
    bool ouvert = false;
    Commande([&](TFicheImpVerificationBull& f) {
        ouvert = true;
        f.Close();
    });
    QApplication::processEvents();
    EXPECT_FALSE(ouvert);
    EXPECT_EQ(messages_.Textes, (std::vector<std::string>{TraduireCle("TvlRepImpressionAucuneDonneeAImprimer")}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
}

} // namespace
} // namespace essai
