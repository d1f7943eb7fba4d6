// The edit menu's copy of the averages table of the results tab, in the real main window on the
// demonstration base, for an administrator made on the users screen: classes and groups chosen with
// the mouse in the docked lists, the text read back from Qt's clipboard and compared byte for byte
// with texts written out here; no class chosen, a class without pupils, sixty classes compared.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QRadioButton>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "app/FicheMenus.h"
#include "basefile/EnteteBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/PeriodeAffichee.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Graphics.h"
#include "results/core/CalculResultats.h"
#include "results/core/CopieResultatsGroupeClasse.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/EcnAffResultatGroupeClasseMoyenne.h"
#include "results/core/FicheResultats.h"
#include "results/graphs/FicheOptionGraphe.h"
#include "tables/NotesPourDonnees.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TableauResultats.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurCopieResultats{"AC", "COPIE"};

// The averages table while the averages view is docked, built from the docked list's choice at
// each change of it: what the averages screen keeps for the copy to read. Used only while that
// screen is not registered by its own module.
TEtatTableauMoyennes etatCopieDemo;
std::function<void()> suiviClassesCopieDemo, suiviGroupesCopieDemo;

void ConstruireTableCopieDemo() {
    TFicheListeRessources* l = VueRessourceCourante == kVueRessourceGroupes ? FicheListeGroupes() : FicheListeClasses();
    TableauMoyennesConstruire(l ? l->Selection() : std::vector<uint32_t>{}, true);
}

TVueCoquille VueMoyennesCopieDemo() {
    TVueCoquille v;
    v.Activer = [](QWidget*, int32_t) {
        EtatTableauMoyennesCourant = &etatCopieDemo;
        EtatTableauResultatsCourant = &etatCopieDemo.Colonnes;
        for (auto [l, suivi] : {std::pair{FicheListeClasses(), &suiviClassesCopieDemo}, std::pair{FicheListeGroupes(), &suiviGroupesCopieDemo}}) {
            if (!l) continue;
            *suivi = l->SurChangementSelection;
            l->SurChangementSelection = [suivi] {
                if (*suivi) (*suivi)();
                ConstruireTableCopieDemo();
            };
        }
        ConstruireTableCopieDemo();
    };
    v.Desactiver = [] {
        for (auto [l, suivi] : {std::pair{FicheListeClasses(), &suiviClassesCopieDemo}, std::pair{FicheListeGroupes(), &suiviGroupesCopieDemo}})
            if (l) l->SurChangementSelection = std::exchange(*suivi, nullptr);
        TableauMoyennesLiberer();
        EtatTableauMoyennesCourant = nullptr;
        EtatTableauResultatsCourant = nullptr;
    };
    v.Actualiser = [](int32_t) { ConstruireTableCopieDemo(); };
    return v;
}

// The averages view the test puts in an empty number, taken away again (the program's own view
// is used whenever its module registered it), with the view chosen last.
class GardeVueMoyennesCopieDemo {
public:
    GardeVueMoyennesCopieDemo() = default;
    ~GardeVueMoyennesCopieDemo() {
        if (posee_) RemplacerVueResultatGroupeClasse(kVueResultatMoyenne, std::move(ancienne_));
    }
    bool Poser() {
        if (VueResultatGroupeClasseInscrite(kVueResultatMoyenne)) return true;
        ancienne_ = RemplacerVueResultatGroupeClasse(kVueResultatMoyenne, VueMoyennesCopieDemo());
        posee_ = true;
        return VueResultatGroupeClasseInscrite(kVueResultatMoyenne);
    }
    GardeVueMoyennesCopieDemo(const GardeVueMoyennesCopieDemo&) = delete;
    GardeVueMoyennesCopieDemo& operator=(const GardeVueMoyennesCopieDemo&) = delete;

private:
    bool posee_ = false;
    TVueCoquille ancienne_;
    ::essai::GardeCrochet<int> vue_{VueResultatGroupeClasse}, memorisee_{VueClasseMemorisee};
};

class CopieResultatsDemo : public FenetreSurDemo {
protected:
    GardeVueMoyennesCopieDemo vueMoyennes_;

    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurCopieResultats, "Administrateur de la copie"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurCopieResultats, [] { return ConnecterEtChoisirModeAcces({}); }))
            << "the user typed on the users screen logs in";
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }
    // The administrator on the classes page's averages table, the trimesters shown and the period
    // chosen as the period chooser chooses it.
    void OuvrirMoyennesDesClasses(uint8_t mode, uint32_t periode) {
        ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
        AffichagePeriodes.GenreAffiche = 1;
        ChoisirPeriodeCommeLeChoix(mode, periode);
        ASSERT_TRUE(CliquerOnglet(kOngletResultats));
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsClasses));
        ASSERT_TRUE(vueMoyennes_.Poser());
        TFicheAffichageResultatGroupeClasse* c = FicheAffichageResultatGroupeClasse;
        ASSERT_NE(c, nullptr);
        QTest::mouseClick(c->BtnAffResultatMoyenne, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    void TearDown() override {
        if (EtatTableauMoyennesCourant == &etatCopieDemo) {
            TableauMoyennesLiberer();
            EtatTableauMoyennesCourant = nullptr;
            EtatTableauResultatsCourant = nullptr;
        }
        FenetreSurDemo::TearDown();
    }
    // "Copier le tableau de notes" chosen in the edit menu with the mouse; False when it is not offered.
    static bool CopierParLeMenu() {
        QMenu* m = FicheMenus()->Menu("MenuEdition");
        QAction* a = FicheMenus()->Action("CmdCopierPressePapier");
        if (!m || !a) return false;
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
        if (!m->isVisible()) return false;
        EXPECT_EQ(a->text(), QString("Copier le tableau de notes"));
        const bool offerte = a->isVisible() && a->isEnabled();
        if (offerte) QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        else QTest::keyClick(m, Qt::Key_Escape);
        essai_coquille::TournerJusquAOisivete();
        return offerte;
    }
    static void CliquerPage(int page) {
        QTabWidget* o = OngletsResultats();
        ASSERT_NE(o, nullptr);
        QTabBar* barre = o->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
    // Only the items given selected in the list, by clicks (the first plain, the others with Ctrl).
    static void Choisir(TFicheListeRessources* l, const std::vector<int>& lignes) {
        for (size_t i = 0; i < lignes.size(); ++i) {
            QListWidgetItem* it = l->Liste->item(lignes[i]);
            ASSERT_NE(it, nullptr) << lignes[i];
            l->Liste->scrollToItem(it);
            QTest::mouseClick(l->Liste->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                              l->Liste->visualItemRect(it).center());
        }
        essai_coquille::TournerJusquAOisivete();
    }
    // The table's options dialog opened with its button, `choisir` run on it, closed with "Fermer".
    static void ChoisirDansLesOptions(TFicheAffichageResultatGroupeClasseMoyenne* vue, const std::function<void(TFicheOptionGraphe*)>& choisir) {
        int vus = 0;
        test::Repondeur<TFicheOptionGraphe> r([&](TFicheOptionGraphe* d) {
            ++vus;
            essai_coquille::TournerJusquAOisivete();
            choisir(d);
            QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
        });
        ASSERT_TRUE(vue->BtnParam->isVisible() && vue->BtnParam->isEnabled());
        QTest::mouseClick(vue->BtnParam, Qt::LeftButton, {}, QPoint(vue->BtnParam->width() / 2, vue->BtnParam->height() / 2));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(vus, 1);
    }
    // The row of a class or group by its name in the docked list.
    static int Ligne(TFicheListeRessources* l, const QString& nom) {
        for (int i = 0; i < l->Liste->count(); ++i)
            if (l->Liste->item(i)->text().startsWith(nom)) return i;
        return -1;
    }
};

// Tabs and CR LF written visibly in the texts below; the demonstration base's names and averages
// in its code page.
std::string LignesCopieDemo(std::initializer_list<const char*> lignes) {
    std::string t;
    for (const char* l : lignes) {
        for (const char* c = l; *c; ++c) t += *c == '|' ? '\t' : *c;
        t += "\r\n";
    }
    return t;
}

TEST_F(CopieResultatsDemo, TableauDesMoyennesAuPressePapier) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    // the first trimester, whatever period an earlier test of the program left shown
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCommeLeChoix(2, kPeriodeT1);
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    // the tab opens on its first page, the teachers': the classes page clicked
    QTabWidget* onglets = OngletsResultats();
    ASSERT_NE(onglets, nullptr);
    QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(kPageResultatsClasses).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(PageResultatsCourante, kPageResultatsClasses + 1);
    QClipboard* pp = QApplication::clipboard();
    const QString avant = "texte d'avant";
    pp->setText(avant);
    if (!VueResultatGroupeClasseInscrite(kVueResultatMoyenne)) {
        // no averages view docked: the command is not offered and the clipboard keeps its text
        EXPECT_FALSE(CopierParLeMenu());
        EXPECT_EQ(pp->text(), avant);
        ASSERT_TRUE(vueMoyennes_.Poser());
    }
    TFicheAffichageResultatGroupeClasse* c = FicheAffichageResultatGroupeClasse;
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->BtnAffResultatMoyenne->isVisible());
    QTest::mouseClick(c->BtnAffResultatMoyenne, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(VueResultatGroupeClasse, kVueResultatMoyenne);

    // no class chosen: no table, nothing copied
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    classes->Liste->clearSelection();
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(CopierParLeMenu());
    EXPECT_EQ(pp->text(), avant);
    test::SauverImage(f, "copie-resultats-aucune-classe-administrateur");

    // 5A in the first trimester: its name, the period, the services, their coefficients, a line per
    // pupil (French weighs 15 in the general average of that trimester), the class's line
    ASSERT_NO_FATAL_FAILURE(Choisir(classes, {Ligne(classes, "5A")}));
    ASSERT_TRUE(CopierParLeMenu());
    EXPECT_EQ(vcl::QStringToAnsi(pp->text()),
              LignesCopieDemo({"5A", "1er trimestre",
                               "|Moy. g\xE9n.|Anglais LV1 - ROBERT J.|Fran\xE7" "ais - MARTIN C.|Histoire-G\xE9ographie - DUBOIS H."
                               "|Math\xE9matiques - BERNARD P.|Sciences vie et Terre - PETIT S.",
                               "||1|1|1|1|1",
                               "CHEVALIER Arthur|06,51|07,08|06,42|07,83|06,36|06,13",
                               "FRAN\xC7OIS Louise|08,04|06,30|08,33|07,17|06,86|07,40",
                               "GU\xC9RIN Jade|15,37|17,75|15,00|16,25|16,86|16,10",
                               "LAMBERT Tom|18,17|19,25|18,20|18,17|18,00|16,80",
                               "LEGRAND Jules|18,83|19,10|19,00|19,42|17,36|16,90",
                               "MARTINEZ Agathe|16,00|17,00|16,00|17,17|14,86|15,00",
                               "MASSON Aaron|06,32|05,83|06,17|06,42|08,07|07,30",
                               "MEYER Ambre|14,34|15,90|13,92|15,00|14,93|17,80",
                               "MICHEL Antoine|10,25|08,30|10,58|08,92|10,21|08,70",
                               "MOULIN Ana\xEFs|09,74|10,40|09,67|09,75|09,21|10,60",
                               "NOEL Baptiste|13,68|14,20|13,92|12,08|12,14|12,63",
                               "PERRET Apolline|16,23|14,70|16,42|16,25|14,93|16,10",
                               "PIERRE Basile|13,29|14,00|13,40|12,92|12,43|12,10",
                               "POIRIER Capucine|10,63|10,50|10,83|10,08|08,86|10,10",
                               "RENARD Cl\xE9ment|06,14|07,67|05,92|06,40|06,21|07,63",
                               "REY Charlotte|12,13|12,83|11,92|12,25|12,00|14,50",
                               "RIVIERE Corentin|11,18|12,10|11,50|09,10|09,36|09,40",
                               "ROCHE Elsa|16,18|16,40|16,17|16,58|15,00|16,90",
                               "ROGER Eliott|07,03|05,50|07,42|05,58|05,14|06,00",
                               "ROUX Iris|12,65|12,58|12,42|14,58|12,93|13,90",
                               "ROY Gaspard|17,39|18,08|17,17|17,08|18,64|19,10",
                               "SIMON Jeanne|12,56|12,00|12,50|12,33|13,57|13,30",
                               "THOMAS Lenny|06,11|07,90|05,83|06,67|06,29|07,70",
                               "VASSEUR Julia|16,27|16,10|16,25|15,42|16,14|17,70",
                               "WEBER L\xE9o|13,75|14,08|13,83|13,58|14,29|11,88",
                               "",
                               "Moyenne de la classe|12,35|12,62|12,35|12,28|12,03|12,47"}));
    test::SauverImage(f, "copie-resultats-classe-5A-administrateur");

    // the median line ticked in the table's options dialog: the copy takes it under the class's line
    // (the thirteenth of the 25 pupils' averages in each column above); unticked, it goes again
    TFicheAffichageResultatGroupeClasseMoyenne* vue = FicheAffichageResultatGroupeClasseMoyenne;
    const std::string classe5A = vcl::QStringToAnsi(pp->text());
    if (vue) {
        const auto basculerMediane = [vue](const char* image) {
            ASSERT_NO_FATAL_FAILURE(ChoisirDansLesOptions(vue, [image](TFicheOptionGraphe* d) {
                ASSERT_TRUE(d->CheckBoxNoteMediane->isVisible());
                QTest::mouseClick(d->CheckBoxNoteMediane, Qt::LeftButton, {}, QPoint(8, d->CheckBoxNoteMediane->height() / 2));
                test::SauverImage(d, image);
            }));
        };
        ASSERT_NO_FATAL_FAILURE(basculerMediane("copie-resultats-option-mediane-administrateur"));
        ASSERT_TRUE(vue->PanelNoteMediane->isVisible()) << "the median line shown on the screen";
        test::SauverImage(f, "copie-resultats-classe-5A-mediane-administrateur");
        ASSERT_TRUE(CopierParLeMenu());
        EXPECT_EQ(vcl::QStringToAnsi(pp->text()), classe5A + LignesCopieDemo({"Note m\xE9" "diane|12,65|12,83|12,50|12,33|12,43|12,63"}));
        ASSERT_NO_FATAL_FAILURE(basculerMediane("copie-resultats-option-sans-mediane-administrateur"));
        ASSERT_TRUE(CopierParLeMenu());
        EXPECT_EQ(vcl::QStringToAnsi(pp->text()), classe5A);
    }

    // a class made in the list's creation line, without pupils nor services: no pupil line
    const int avantCreation = classes->Liste->count();
    QTest::mouseClick(classes->SaisieCreation, Qt::LeftButton);
    QTest::keyClicks(classes->SaisieCreation, "3Z");
    QTest::keyClick(classes->SaisieCreation, Qt::Key_Return);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(classes->Liste->count(), avantCreation + 1);
    ASSERT_NO_FATAL_FAILURE(Choisir(classes, {Ligne(classes, "3Z")}));
    ASSERT_TRUE(CopierParLeMenu());
    EXPECT_EQ(vcl::QStringToAnsi(pp->text()),
              LignesCopieDemo({"3Z", "1er trimestre", "|Moy. g\xE9n.", "|", "", "Moyenne de la classe|"}));

    // sixty classes compared, made in the creation line and all chosen with Ctrl+A: a row each, one
    // column per reference subject (by its label, as the subjects' correspondence named them), no name
    // nor coefficient line, no general average of the classes
    std::vector<std::string> creees;
    for (int i = classes->Liste->count(); i < 60; ++i) {
        creees.push_back("Z" + std::to_string(i));
        QTest::keyClicks(classes->SaisieCreation, QString::fromStdString(creees.back()));
        QTest::keyClick(classes->SaisieCreation, Qt::Key_Return);
    }
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(classes->Liste->count(), 60);
    classes->Liste->setFocus();
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    QTest::keyClick(classes->Liste, Qt::Key_A, Qt::ControlModifier);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(classes->Selection().size(), 60u);
    ASSERT_TRUE(CopierParLeMenu());
    // the new classes in the list's order of names, each without averages
    std::sort(creees.begin(), creees.end());
    std::string vides;
    for (const std::string& z : creees) vides += z + "\t\t\t\t\t\t\r\n";
    EXPECT_EQ(vcl::QStringToAnsi(pp->text()),
              LignesCopieDemo({"1er trimestre",
                               "|Moy. g\xE9n.|FRANCAIS|Histoire-G\xE9ographie|LV1|MATHEMATIQUES|Sciences vie et Terre",
                               "3A|11,79|11,72|11,74|11,79|11,66|12,02",
                               "3B|12,24|12,36|12,41|12,31|12,07|12,04",
                               "3Z||||||",
                               "4A|12,01|11,90|12,19|12,02|12,02|11,92",
                               "5A|12,35|12,35|12,28|12,62|12,03|12,47",
                               "5B|11,98|12,21|11,68|11,99|12,01|12,02",
                               "6A|13,21|13,26|13,15|13,03|13,33|13,25",
                               "6B|12,65|12,61|12,72|12,54|12,57|12,82"}) +
                  vides + LignesCopieDemo({"", "Moyenne des classes||12,34|12,31|12,33|12,24|12,36"}));
    test::SauverImage(f, "copie-resultats-soixante-classes-administrateur");

    // the groups page: the Latin group's pupils with their class, the group's line
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsGroupes));
    ASSERT_EQ(VueResultatGroupeClasse, kVueResultatMoyenne);
    TFicheListeRessources* groupes = FicheListeGroupes();
    ASSERT_NE(groupes, nullptr);
    ASSERT_NO_FATAL_FAILURE(Choisir(groupes, {Ligne(groupes, "Latin 5e")}));
    ASSERT_TRUE(CopierParLeMenu());
    EXPECT_EQ(vcl::QStringToAnsi(pp->text()),
              LignesCopieDemo({"Latin 5e", "1er trimestre", "|Classe", "|", "CHEVALIER Arthur|5A", "CL\xC9MENT Adam|5B",
                               "FRAN\xC7OIS Louise|5A", "GAUTHIER Zo\xE9|5B", "GU\xC9RIN Jade|5A", "LAMBERT Tom|5A", "LEGRAND Jules|5A",
                               "MOREAU Camille|5B", "PERRIN Rapha\xEBl|5B", "ROBIN Lina|5B", "", "Moyenne du groupe|"}));
    test::SauverImage(f, "copie-resultats-groupe-administrateur");
}

// The year chosen as the period chooser chooses it (mode 1, whatever period stays selected): the copy
// of one class gives the general average of the periods beside the year's, titled "Trimestres" and
// "Services" on the coefficients' line, as the screen's two general columns are.
TEST_F(CopieResultatsDemo, AnneeDUneClasseAvecSesDeuxMoyennesGenerales) {
    ASSERT_NO_FATAL_FAILURE(OuvrirMoyennesDesClasses(1, kPeriodeAnnee));
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_NO_FATAL_FAILURE(Choisir(classes, {Ligne(classes, "5A")}));
    ASSERT_TRUE(CopierParLeMenu());
    test::SauverImage(f, "copie-resultats-classe-5A-annee-administrateur");
    const QStringList lignes = QApplication::clipboard()->text().split("\r\n");
    ASSERT_GT(lignes.size(), 5);
    EXPECT_EQ(lignes[0], "5A");
    EXPECT_TRUE(lignes[2].startsWith(QString::fromLatin1("\tMoy. g\xE9n.\t\t"))) << lignes[2].toStdString();
    EXPECT_TRUE(lignes[3].startsWith("\tTrimestres\tServices\t")) << lignes[3].toStdString();
    // the first pupil's line: the periods' general average, then the year's, from the table's row
    const std::vector<LigneMoyennesLue> lues = LignesTableauMoyennes(kIndexMoyennesAffichage);
    ASSERT_FALSE(lues.empty());
    const QStringList premier = lignes[4].split('\t');
    ASSERT_GT(premier.size(), 3);
    EXPECT_EQ(vcl::QStringToAnsi(premier[0]), lues[0].Ligne.Libelle.Texte());
    EXPECT_EQ(premier[1].toStdString(), NoteEnTexte(lues[0].Ligne.MoyenneDesPeriodes, true, false));
    EXPECT_EQ(premier[2].toStdString(), NoteEnTexte(lues[0].Ligne.Moyenne, true, false));
    EXPECT_EQ(lignes[3].count('\t'), lignes[2].count('\t')) << "every line has the same columns";
    ChoisirPeriodeCommeLeChoix(2, kPeriodeT1);
}

// The report card's layout applied to 5A (the results options dialog's choice, ticked with the
// mouse): French and history-geography grouped under a super-subject whose services' grouping flag
// is set give three title rows, a heading column before them, and the copy titles it with the
// super-subject's name; the heading's values are the means of its two services (hand-checked
// against the rows of the copy without the layout, above).
TEST_F(CopieResultatsDemo, ParametrageDuBulletinAppliqueEtCopie) {
    ASSERT_NO_FATAL_FAILURE(OuvrirMoyennesDesClasses(2, kPeriodeT1));
    TFicheAffichageResultatGroupeClasseMoyenne* vue = FicheAffichageResultatGroupeClasseMoyenne;
    if (!vue) GTEST_SKIP() << "the averages view of the program is not registered";

    // the report card's order of 5A: French then history-geography under "Lettres", the grouping
    // flag on French
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_TRUE(CreerSurMatiere("Lettres"));
    const uint32_t lettres = NumeroCourant(UniteSurMatieres());
    uint32_t classe5A = 0;
    for (uint32_t n = 1; n <= StockageNombreRecords(UniteClasses().Table()); ++n)
        SurEnregistrement(UniteClasses(), n, [&] {
            if (ClasseCourante().Nom.Texte() == "5A") classe5A = n;
        });
    ASSERT_NE(classe5A, 0u);
    int groupes = 0;
    for (uint32_t n = 1; n <= StockageNombreRecords(UniteServices().Table()); ++n) {
        if (!StockageAllerAuRecord(UniteServices().Table(), n)) continue;
        Service s = ServiceCourant();
        if (s.Classe != classe5A || !s.Principal) continue;
        const std::string libelle = LibelleService();
        const bool francais = libelle.rfind("Fran", 0) == 0, histoire = libelle.rfind("Histoire", 0) == 0;
        if (!francais && !histoire) continue;
        s.Ordre = 1;
        s.SousOrdre = francais ? 1 : 2;
        s.Regroupement = lettres;
        s.EstRegroupe = francais ? 1 : 0;
        ASSERT_TRUE(ModifierService(s));
        ++groupes;
    }
    ASSERT_EQ(groupes, 2);
    ASSERT_NO_FATAL_FAILURE(Choisir(classes, {Ligne(classes, "5A")}));

    const auto choisirRegroupement = [vue](bool bulletin, const char* image) {
        ASSERT_NO_FATAL_FAILURE(ChoisirDansLesOptions(vue, [bulletin, image](TFicheOptionGraphe* d) {
            QRadioButton* b = bulletin ? d->RBAvecRegroupement : d->RBSansRegroupement;
            ASSERT_TRUE(b->isVisible()) << "one class displayed: the grouping choice is offered";
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
            EXPECT_EQ(d->RBAvecRegroupement->isChecked(), bulletin);
            EXPECT_EQ(d->GroupBoxSelection->isVisible(), !bulletin) << "the subjects' choice hidden while the report card applies";
            test::SauverImage(d, image);
        }));
    };
    ASSERT_NO_FATAL_FAILURE(choisirRegroupement(true, "bulletin-option-appliquee-administrateur"));
    ASSERT_NE(EtatTableauMoyennesCourant, nullptr);
    EXPECT_TRUE(EtatTableauMoyennesCourant->Colonnes.RegroupementBulletin);
    EXPECT_TRUE(EtatTableauMoyennesCourant->Colonnes.AvecEnTetes);
    EXPECT_EQ(vue->ListeEleves->Liste->FixedRows(), 3) << "a row for the headings' labels";
    test::SauverImage(f, "bulletin-classe-5A-en-tetes-administrateur");
    ASSERT_TRUE(CopierParLeMenu());
    const std::string copie = vcl::QStringToAnsi(QApplication::clipboard()->text());
    // the services without a place on the report card first, then the heading and its two services;
    // the heading weighs French 15 to history-geography 1, as their general coefficients do
    EXPECT_EQ(copie, LignesCopieDemo({"5A", "1er trimestre",
                                      "|Moy. g\xE9n.|Anglais LV1 - ROBERT J.|Math\xE9matiques - BERNARD P.|Sciences vie et Terre - PETIT S."
                                      "|Lettres|Fran\xE7" "ais - MARTIN C.|Histoire-G\xE9ographie - DUBOIS H.",
                                      "||1|1|1||1|1",
                                      "CHEVALIER Arthur|06,51|07,08|06,36|06,13|06,51|06,42|07,83",
                                      "FRAN\xC7OIS Louise|08,04|06,30|06,86|07,40|08,26|08,33|07,17",
                                      "GU\xC9RIN Jade|15,37|17,75|16,86|16,10|15,08|15,00|16,25",
                                      "LAMBERT Tom|18,17|19,25|18,00|16,80|18,20|18,20|18,17",
                                      "LEGRAND Jules|18,83|19,10|17,36|16,90|19,03|19,00|19,42",
                                      "MARTINEZ Agathe|16,00|17,00|14,86|15,00|16,07|16,00|17,17",
                                      "MASSON Aaron|06,32|05,83|08,07|07,30|06,19|06,17|06,42",
                                      "MEYER Ambre|14,34|15,90|14,93|17,80|13,99|13,92|15,00",
                                      "MICHEL Antoine|10,25|08,30|10,21|08,70|10,48|10,58|08,92",
                                      "MOULIN Ana\xEFs|09,74|10,40|09,21|10,60|09,68|09,67|09,75",
                                      "NOEL Baptiste|13,68|14,20|12,14|12,63|13,81|13,92|12,08",
                                      "PERRET Apolline|16,23|14,70|14,93|16,10|16,41|16,42|16,25",
                                      "PIERRE Basile|13,29|14,00|12,43|12,10|13,37|13,40|12,92",
                                      "POIRIER Capucine|10,63|10,50|08,86|10,10|10,78|10,83|10,08",
                                      "RENARD Cl\xE9ment|06,14|07,67|06,21|07,63|05,95|05,92|06,40",
                                      "REY Charlotte|12,13|12,83|12,00|14,50|11,94|11,92|12,25",
                                      "RIVIERE Corentin|11,18|12,10|09,36|09,40|11,35|11,50|09,10",
                                      "ROCHE Elsa|16,18|16,40|15,00|16,90|16,20|16,17|16,58",
                                      "ROGER Eliott|07,03|05,50|05,14|06,00|07,31|07,42|05,58",
                                      "ROUX Iris|12,65|12,58|12,93|13,90|12,56|12,42|14,58",
                                      "ROY Gaspard|17,39|18,08|18,64|19,10|17,16|17,17|17,08",
                                      "SIMON Jeanne|12,56|12,00|13,57|13,30|12,49|12,50|12,33",
                                      "THOMAS Lenny|06,11|07,90|06,29|07,70|05,88|05,83|06,67",
                                      "VASSEUR Julia|16,27|16,10|16,14|17,70|16,20|16,25|15,42",
                                      "WEBER L\xE9o|13,75|14,08|14,29|11,88|13,81|13,83|13,58",
                                      "",
                                      "Moyenne de la classe|12,35|12,62|12,03|12,47|12,35|12,35|12,28"}));

    // a service of 5A without any test: the report cards print it while their printout's option
    // for the services without tests is on, and so the table has its column; the option off (its
    // journalled setter, as the report cards' printout writes it), the column goes
    ASSERT_TRUE(CreerMatiere("Theatre", "THEA", 0, 0, false));
    Service theatre;
    ServicesInitialiserEnregistrement(theatre);
    theatre.Matiere = NumeroCourant(UniteMatieres());
    theatre.Classe = classe5A;
    ASSERT_TRUE(ServicesCreer(theatre, nullptr, true));
    const uint32_t serviceTheatre = NumeroCourant(UniteServices());
    const auto aColonne = [serviceTheatre] {
        GardeEtatTableauResultats g(&EtatTableauMoyennesCourant->Colonnes);
        for (const TLigneTableauResultats& col : ColonnesTableauResultats(kIndexColonnesBulletin))
            if (!col.EnTete && col.Service == serviceTheatre) return true;
        return false;
    };
    const std::array<uint8_t, 19> avant = Entete.ImpressionBulletins;
    std::array<uint8_t, 19> options = avant;
    for (const bool imprime : {true, false}) {
        SCOPED_TRACE(imprime ? "services sans devoir imprimes" : "services sans devoir coupes");
        options[12] = imprime ? 1 : 0;
        ASSERT_TRUE(AdministrationEcrans.ModifierOptionsImpressionBulletins(options));
        ActualiserResultatGroupeClasseMoyenne();
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(NotesDonnees.BulletinImprimeSansDevoir(false), imprime);
        EXPECT_EQ(aColonne(), imprime);
    }
    test::SauverImage(f, "bulletin-classe-5A-service-sans-devoir-coupe-administrateur");
    ASSERT_TRUE(AdministrationEcrans.ModifierOptionsImpressionBulletins(avant));

    // back to the reference subjects: two title rows again, the service without tests shown
    ASSERT_NO_FATAL_FAILURE(choisirRegroupement(false, "bulletin-option-retiree-administrateur"));
    EXPECT_TRUE(aColonne());
    EXPECT_FALSE(EtatTableauMoyennesCourant->Colonnes.RegroupementBulletin);
    EXPECT_EQ(vue->ListeEleves->Liste->FixedRows(), 2);
}

} // namespace
} // namespace tvl::essai_demo
