// The preferences and families tabs of the settings dialog, reached from the settings menu by the
// supervisor logged in with the profiles file: the backup delay driving the menu form's timer, the
// page threshold's refusals, the company option, families and headings created, renamed, refused and
// deleted by mouse and keyboard, the family of the lists' column following; the base saved and
// opened again.
#include "Artefacts.h"
#include "GardeSauvegardeAutomatique.h"
#include "ParametresFenetreEssai.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "admin/parameters/Parametres.h"
#include "admin/settings/Familles.h"
#include "admin/settings/ParametresGeneraux.h"
#include "admin/settings/Preferences.h"
#include "basefile/EnteteBase.h"
#include "basefile/FichiersAnnexes.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/NotesPourEcrans.h"
#include "controls/ParametresSession.h"
#include "controls/VclDialogue.h"
#include "dialogs/ChoixFamille.h"
#include "objectdb/Traduction.h"
#include "print/engine/VclQrReport.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetFile.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

class PreferencesFamillesFenetre : public essai_coquille::ParametresFenetreEssai {
public:
    ::essai::GardeCrochet<std::array<int32_t, 6>> affichees_{FamillesAffichees};
    QTemporaryDir dossier;

    using ParametresFenetreEssai::EnregistrerFermerRouvrir;
    void EnregistrerFermerRouvrir() { EnregistrerFermerRouvrir(dossier.filePath("Preferences.TVL").toStdString()); }
    // on the box's indicator, which a wide box's centre misses
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    static void Onglet(QTabWidget* t, QWidget* page) {
        QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(t->indexOf(page)).center());
    }
};

TEST(Preferences, LeSeuilDePagesRefuseZeroEtCeQuiNEstPasUnEntier) {
    const std::string nul = "La saisie d'une valeur nulle est impossible.";
    const std::string autre = "La saisie d'une valeur autre qu'entière est impossible.";
    const std::pair<const char*, std::string> cas[] = {
        {"0", nul}, {"0000", nul}, {"abc", autre}, {"12a", autre}, {"", autre}, {"-5", autre}, {" 7", autre}, {"1", ""}, {"9999", ""}};
    for (const auto& [texte, refus] : cas) EXPECT_EQ(RefusSeuilPages(texte), refus) << texte;
    EXPECT_EQ(DelaiSauvegardeMs(0), 300000);
    EXPECT_EQ(DelaiSauvegardeMs(11), 3600000) << "the last entry is one hour";
}

TEST_F(PreferencesFamillesFenetre, LesPreferencesEcriventAussitotEtLeSeuilRefuseRestaureLAncien) {
    essai_coquille::GardeSauvegardeAutomatique garde;
    ChoisirDansLeMenu("CmdParametresPreferences", [&](TFicheParamGeneraux*) {
        TFichePreference* f = FichePreference;
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->OngletPreference->currentWidget(), f->TabResultats) << "the menu opens Affichages";
        Onglet(f->OngletPreference, f->TabGeneral);
        ASSERT_EQ(f->OngletPreference->currentWidget(), f->TabGeneral);

        // the last delay by the keyboard: the menu form's timer every hour, its own list on the same entry
        f->ComboDelaiSauvegarde->setFocus();
        QTest::keyClick(f->ComboDelaiSauvegarde, Qt::Key_End);
        EXPECT_EQ(f->ComboDelaiSauvegarde->currentIndex(), 11);
        EXPECT_EQ(FicheMenus()->TimerSauvegarde->interval(), 3600000);
        EXPECT_EQ(FicheMenus()->ComboIntervalle->currentIndex(), 11);
        EXPECT_TRUE(FicheMenus()->TimerSauvegarde->isActive());
        Cliquer(f->SauvegardeAutomatic);
        EXPECT_FALSE(FicheMenus()->TimerSauvegarde->isActive());
        EXPECT_FALSE(FicheMenus()->SauvegardeAutomatique);
        EXPECT_FALSE(f->ComboDelaiSauvegarde->isEnabled());

        // the page threshold: 0 and letters refused, the former number back
        EXPECT_FALSE(f->EditImpSeuilAlarmeNbPagesEleve->isEnabled());
        Cliquer(f->CheckBoxImpAvecAlarmeSurNbPages);
        ASSERT_TRUE(f->EditImpSeuilAlarmeNbPagesEleve->isEnabled());
        EXPECT_EQ(f->EditImpSeuilAlarmeNbPagesEleve->text(), "100");
        QLineEdit* seuil = f->EditImpSeuilAlarmeNbPagesEleve;
        Cliquer(seuil);
        QTest::keyClick(seuil, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(seuil, Qt::Key_0);
        EXPECT_EQ(seuil->text(), "100");
        QTest::keyClick(seuil, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(seuil, "x");
        EXPECT_EQ(seuil->text(), "100");
        EXPECT_EQ(messages, (std::vector<std::string>{"La saisie d'une valeur nulle est impossible.",
                                                      "La saisie d'une valeur autre qu'entière est impossible."}));
        EXPECT_EQ(Entete.Supplementaires[5], 100);
        QTest::keyClick(seuil, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(seuil, "250");
        EXPECT_EQ(seuil->text(), "250");
        EXPECT_EQ(messages.size(), 2u);
        EXPECT_TRUE(ConfirmerGrandeImpression(251));
        EXPECT_FALSE(ConfirmerGrandeImpression(250));

        f->EditEMail->setFocus();
        QTest::keyClicks(f->EditEMail, "notes@college.fr");
        QTest::keyClick(f->EditEMail, Qt::Key_Return);
        EXPECT_EQ(EmailEtablissement(), "notes@college.fr");
        FicheParamGeneraux->grab().save(essai::DossierArtefacts() + "/preferences-generalites.png", "PNG");

        // "do not show the general average" ticked: the base's setting, and every report-card
        // template told once
        Onglet(f->OngletPreference, f->TabResultats);
        ASSERT_TRUE(AfficherMoyenneGenerale());
        std::vector<bool> maquettes;
        ::essai::GardeCrochet<std::function<void(bool)>> maquettes_{NotesEcrans.AfficherMoyenneGeneraleBulletins};
        NotesEcrans.AfficherMoyenneGeneraleBulletins = [&](bool afficher) { maquettes.push_back(afficher); };
        Cliquer(f->CheckBoxAfficherMoyenneGenerale);
        EXPECT_FALSE(AfficherMoyenneGenerale());
        EXPECT_EQ(maquettes, std::vector<bool>{false});

        // the company file off: the pupils' company columns go with it
        ASSERT_TRUE(f->CBActivationGestionEntreprise->isChecked());
        Cliquer(f->CBActivationGestionEntreprise);
        EXPECT_FALSE(ActiviteEntreprise());
        EXPECT_FALSE(AdministrationEcrans.ActiviteEntreprises());
        FicheParamGeneraux->grab().save(essai::DossierArtefacts() + "/preferences-affichages.png", "PNG");
    });
    EnregistrerFermerRouvrir();
    EXPECT_EQ(Entete.Supplementaires[4], 1);
    EXPECT_EQ(Entete.Supplementaires[5], 250);
    EXPECT_FALSE(ActiviteEntreprise());
    EXPECT_FALSE(AfficherMoyenneGenerale());
    EXPECT_EQ(EmailEtablissement(), "notes@college.fr");
}

// The visible groups leave no gap: hidden groups take no height.
TEST_F(PreferencesFamillesFenetre, EnConsultationLaSauvegardeEstCacheeSansTrou) {
    // the supervisor started in consultation, then in modification
    ASSERT_TRUE(Demarrer(connexion_, ::essai::kSuperviseur, {"/consultation"}));
    ASSERT_EQ(ModeAcces, kAccesConsultation);
    TFichePreference f;
    EXPECT_TRUE(f.GroupeSauvegarde->isHidden());
    // the administrator's groups are for modification only
    for (QWidget* w : {f.GroupeBasesProfesseur, f.GroupeEleves, f.GroupeImpression}) EXPECT_TRUE(w->isHidden());
    ASSERT_TRUE(Demarrer(connexion_, ::essai::kSuperviseur, {}));
    ASSERT_EQ(ModeAcces, kAccesModification);
    TFichePreference g;
    EXPECT_FALSE(g.GroupeSauvegarde->isHidden());
    for (QWidget* w : {g.GroupeBasesProfesseur, g.GroupeEleves, g.GroupeImpression}) EXPECT_FALSE(w->isHidden());
    EXPECT_LT(f.TabGeneral->sizeHint().height(), g.TabGeneral->sizeHint().height());
}

// The new base is not saved yet: it has no folder, and closing it in modification leaves the folder
// the program runs in as it was (the user's settings have nowhere beside it to go).
TEST_F(PreferencesFamillesFenetre, UneBaseJamaisEnregistreeNEcritRienDansLeDossierCourant) {
    ASSERT_TRUE(Demarrer(connexion_, ::essai::kSuperviseur, {}));
    ASSERT_EQ(ModeAcces, kAccesModification);
    ASSERT_TRUE(BaseChargee());
    ASSERT_TRUE(CheminBase.empty());
    QTemporaryDir courant;
    struct RemettreDossierCourant {
        QString chemin;
        ~RemettreDossierCourant() { QDir::setCurrent(chemin); }
    } remettre{QDir::currentPath()};
    ASSERT_TRUE(QDir::setCurrent(courant.path()));
    // a file there under the name the supervisor's settings would take
    {
        QFile autre(".SPR");
        ASSERT_TRUE(autre.open(QIODevice::WriteOnly));
        autre.write("autre");
    }
    FermerBase();
    EXPECT_FALSE(BaseChargee());
    EXPECT_EQ(QDir(courant.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{".SPR"});
    QFile autre(courant.filePath(".SPR"));
    ASSERT_TRUE(autre.open(QIODevice::ReadOnly));
    EXPECT_EQ(autre.readAll(), QByteArray("autre"));
}

std::vector<std::string> Noms(const std::vector<uint32_t>& v, std::string (*nom)(uint32_t)) {
    std::vector<std::string> r;
    for (uint32_t x : v) r.push_back(nom(x));
    return r;
}

TEST_F(PreferencesFamillesFenetre, DesFamillesEtDesRubriquesCreeesRenommeesRefuseesEtSupprimees) {
    ASSERT_TRUE(CreerProfesseur("BERNARD", "Anne"));
    const uint32_t bernard = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ChoisirDansLeMenu("CmdParametresFamilles", [&](TFicheParamGeneraux*) {
        TFicheParametreFamille* f = FicheParametreFamille;
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->Genre, kFamilleProfesseurs);
        QListWidget* familles = f->ListeFamille;
        QListWidget* rubriques = f->ListeSousFamille;
        EXPECT_FALSE(rubriques->isEnabled()) << "no family selected";
        auto ligne = [](QListWidget* l, int i) { return l->visualItemRect(l->item(i)).center(); };
        // a name typed in the creation row, validated with Return
        auto creer = [&](const char* nom) {
            QTest::mouseClick(familles->viewport(), Qt::LeftButton, {}, ligne(familles, 0));
            QTest::keyClick(familles, Qt::Key_Return);
            ASSERT_NE(f->Editeur(), nullptr);
            QTest::keyClicks(f->Editeur(), nom);
            QTest::keyClick(f->Editeur(), Qt::Key_Return);
        };
        creer("Sports");
        EXPECT_EQ(Noms(f->Familles, FamilleLireNom), std::vector<std::string>{"Sports"});
        EXPECT_EQ(FamillesAffichees[kFamilleProfesseurs], 1) << "a new family is the column's";
        creer("Arts");
        EXPECT_EQ(Noms(f->Familles, FamilleLireNom), (std::vector<std::string>{"Arts", "Sports"}));
        EXPECT_EQ(FamillesAffichees[kFamilleProfesseurs], 1);
        // blank and duplicate names refused, the cell left in entry
        messages.clear();
        creer("   ");
        ASSERT_NE(f->Editeur(), nullptr);
        QTest::keyClick(f->Editeur(), Qt::Key_Escape);
        creer("Sports");
        ASSERT_NE(f->Editeur(), nullptr);
        QTest::keyClick(f->Editeur(), Qt::Key_Escape);
        EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnParametreFamilleNomVide"), TraduireCle("TvlConstNomDejaDansListe")}));
        EXPECT_EQ(f->Familles.size(), 2u);

        // "Arts" renamed "Zumba" with F2: it sorts after "Sports" and stays the column's
        QTest::mouseClick(familles->viewport(), Qt::LeftButton, {}, ligne(familles, 1));
        QTest::keyClick(familles, Qt::Key_F2);
        ASSERT_NE(f->Editeur(), nullptr);
        QTest::keyClick(f->Editeur(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f->Editeur(), "Zumba");
        QTest::keyClick(f->Editeur(), Qt::Key_Return);
        EXPECT_EQ(Noms(f->Familles, FamilleLireNom), (std::vector<std::string>{"Sports", "Zumba"}));
        EXPECT_EQ(FamillesAffichees[kFamilleProfesseurs], 2);

        // headings of "Sports": the creation row stays open for the next one
        QTest::mouseClick(familles->viewport(), Qt::LeftButton, {}, ligne(familles, 1));
        ASSERT_EQ(FamilleLireNom(f->FamilleChoisie), "Sports");
        ASSERT_TRUE(rubriques->isEnabled());
        QTest::mouseClick(rubriques->viewport(), Qt::LeftButton, {}, ligne(rubriques, 0));
        QTest::keyClick(rubriques, Qt::Key_Return);
        ASSERT_NE(f->Editeur(), nullptr);
        QTest::keyClicks(f->Editeur(), "Judo");
        QTest::keyClick(f->Editeur(), Qt::Key_Return);
        ASSERT_NE(f->Editeur(), nullptr);
        QTest::keyClicks(f->Editeur(), "Tennis");
        QTest::keyClick(f->Editeur(), Qt::Key_Return);
        QTest::keyClick(f->Editeur(), Qt::Key_Escape);
        EXPECT_EQ(Noms(f->Rubriques, SousFamilleLireNom), (std::vector<std::string>{"Judo", "Tennis"}));
        // "Judo" renamed "Karate" (Return opens the entry); then "Tennis" refused as its new name
        QTest::mouseClick(rubriques->viewport(), Qt::LeftButton, {}, ligne(rubriques, 1));
        QTest::keyClick(rubriques, Qt::Key_Return);
        ASSERT_NE(f->Editeur(), nullptr);
        QTest::keyClick(f->Editeur(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f->Editeur(), "Karate");
        QTest::keyClick(f->Editeur(), Qt::Key_Return);
        EXPECT_EQ(Noms(f->Rubriques, SousFamilleLireNom), (std::vector<std::string>{"Karate", "Tennis"}));
        messages.clear();
        QTest::mouseClick(rubriques->viewport(), Qt::LeftButton, {}, ligne(rubriques, 1));
        QTest::keyClick(rubriques, Qt::Key_Return);
        QTest::keyClick(f->Editeur(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f->Editeur(), "Tennis");
        QTest::keyClick(f->Editeur(), Qt::Key_Return);
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlConstNomDejaDansListe")});
        QTest::keyClick(f->Editeur(), Qt::Key_Escape);
        EXPECT_EQ(Noms(f->Rubriques, SousFamilleLireNom), (std::vector<std::string>{"Karate", "Tennis"}));

        // a teacher filed under "Tennis": neither the heading nor the family can go
        ASSERT_TRUE(RelationFamilleCreer(f->Rubriques[1], bernard));
        messages.clear();
        QTest::mouseClick(rubriques->viewport(), Qt::LeftButton, {}, ligne(rubriques, 2));
        QTest::keyClick(rubriques, Qt::Key_Delete);
        QTest::mouseClick(familles->viewport(), Qt::LeftButton, {}, ligne(familles, 1));
        QTest::keyClick(familles, Qt::Key_Delete);
        EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnParametreRubriqueUtilisee"), TraduireCle("EcnParametreFamilleUtilisee")}));
        EXPECT_EQ(f->Familles.size(), 2u);
        FicheParamGeneraux->grab().save(essai::DossierArtefacts() + "/parametres-familles.png", "PNG");

        // "Zumba", the column's family, deleted after Yes: no family chosen
        messages.clear();
        reponses = {vcl::mrYes};
        QTest::mouseClick(familles->viewport(), Qt::LeftButton, {}, ligne(familles, 2));
        QTest::keyClick(familles, Qt::Key_Delete);
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnParametreFamilleConfirmerSuppressionFamille")});
        EXPECT_EQ(Noms(f->Familles, FamilleLireNom), std::vector<std::string>{"Sports"});
        EXPECT_EQ(FamillesAffichees[kFamilleProfesseurs], 0);
    });
    EnregistrerFermerRouvrir();
    std::vector<uint32_t> v;
    FamillesParcourir(
        kFamilleProfesseurs,
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteFamilles().Table()));
            return false;
        },
        &v);
    ASSERT_EQ(Noms(v, FamilleLireNom), std::vector<std::string>{"Sports"});
    std::vector<uint32_t> r;
    FamilleParcourirSousFamilles(
        v[0],
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteSousFamilles().Table()));
            return false;
        },
        &r);
    EXPECT_EQ(Noms(r, SousFamilleLireNom), (std::vector<std::string>{"Karate", "Tennis"}));
}

// A name being typed is taken, not dropped, when the user clicks another kind's tab (the click only
// ends the entry) or closes the dialog; an empty creation row just closes.
TEST_F(PreferencesFamillesFenetre, UnNomEnCoursDeSaisieEstPrisAuChangementDOngletEtALaFermeture) {
    std::vector<std::string> apresClic;
    ChoisirDansLeMenu("CmdParametresFamilles", [&](TFicheParamGeneraux*) {
        TFicheParametreFamille* f = FicheParametreFamille;
        ASSERT_NE(f, nullptr);
        QListWidget* familles = f->ListeFamille;
        QTabBar* barre = f->Onglets->tabBar();
        auto ouvrirCreation = [&] {
            QTest::mouseClick(familles->viewport(), Qt::LeftButton, {}, familles->visualItemRect(familles->item(0)).center());
            QTest::keyClick(familles, Qt::Key_Return);
        };
        ouvrirCreation();
        ASSERT_NE(f->Editeur(), nullptr);
        QTest::keyClicks(f->Editeur(), "Musique");
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(1).center());
        EXPECT_EQ(f->Editeur(), nullptr);
        EXPECT_EQ(f->Onglets->currentIndex(), 0) << "the click only ended the entry";
        apresClic = Noms(f->Familles, FamilleLireNom);
        // an empty creation row closes without a message; the next click changes the tab
        messages.clear();
        ouvrirCreation();
        ASSERT_NE(f->Editeur(), nullptr);
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(1).center());
        EXPECT_EQ(f->Editeur(), nullptr);
        EXPECT_TRUE(messages.empty());
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(1).center());
        ASSERT_EQ(f->Onglets->currentIndex(), 1);
        EXPECT_EQ(f->Genre, kFamilleClasses);
        // typed in the classes' creation row, then the dialog closed
        ouvrirCreation();
        ASSERT_NE(f->Editeur(), nullptr);
        QTest::keyClicks(f->Editeur(), "Chorale");
    });
    EXPECT_EQ(apresClic, std::vector<std::string>{"Musique"});
    EnregistrerFermerRouvrir();
    for (const auto& [genre, nom] : {std::pair{kFamilleProfesseurs, "Musique"}, std::pair{kFamilleClasses, "Chorale"}}) {
        std::vector<uint32_t> v;
        FamillesParcourir(
            genre,
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteFamilles().Table()));
                return false;
            },
            &v);
        EXPECT_EQ(Noms(v, FamilleLireNom), std::vector<std::string>{nom}) << int(genre);
    }
}

} // namespace
} // namespace tvl
