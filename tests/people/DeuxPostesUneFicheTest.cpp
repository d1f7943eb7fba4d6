// Deux vraies stations d'une base partagée changent la même fiche : l'autre station, un processus à
// part, change le portable (ou l'e-mail) d'un élève ou de son responsable ; cette station, pas
// encore synchronisée, change l'autre champ sur la fiche d'identité, à la souris et au clavier. Les
// deux changements se relisent sur les deux stations, puis après que chacune a fermé et rouvert la
// base.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "people/EssaiResponsables.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "people/pupils/guardians/EcnAffInfosEleveResp.h"
#include "recordstore/Commandes.h"
#include "recordstore/Stockage.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "dialogs/Attente.h"

namespace tvl {
namespace {

// Le champ que change l'autre station ; l'écran de cette station change l'autre.
enum class ChampChange { Portable, Email };

// One run of each test. Nom ends up in the generated test names and in the image names, so it has
// to stay unique and made of letters, digits or underscores, the characters GoogleTest accepts
// there.
struct Cas {
    const char* Nom;
    ChampChange Autre;
};

// le nom du cas dans les noms des essais, plutôt que les octets de la structure
void PrintTo(const Cas& c, std::ostream* os) { *os << c.Nom; }

const Cas kCas[] = {{"AutrePortableEcranEmail", ChampChange::Portable}, {"AutreEmailEcranPortable", ChampChange::Email}};

// All the values differ, so a reread field tells which write it holds: 0600000000 means that no
// change arrived, 0611111111 is the other station's number and 0622222222 the one typed on this
// station's screen.
constexpr const char* kPortableAvant = "0600000000";
constexpr const char* kEmailAvant = "avant@exemple.fr";
constexpr const char* kPortableAutre = "0611111111";
constexpr const char* kEmailAutre = "autre@exemple.fr";
constexpr const char* kPortableEcran = "0622222222";
constexpr const char* kEmailEcran = "ecran@exemple.fr";

// Empty fields in the middle are kept but an empty last one is lost, because getline finds nothing
// more to read: "a||b" gives three fields, "a|b|" gives two and an empty answer gives none. The
// size checks of the callers depend on this.
std::vector<std::string> Decouper(const std::string& ligne) {
    std::vector<std::string> champs;
    std::istringstream in(ligne);
    for (std::string c; std::getline(in, c, '|');) champs.push_back(c);
    return champs;
}

// Lets a number shown in groups, such as "06 11 11 11 11", compare equal to the unbroken digits of
// the constants. Only the plain space is dropped; another separator would stay and make the
// comparison fail.
std::string SansBlancs(const QString& q) {
    std::string t;
    for (char c : q.toStdString())
        if (c != ' ') t += c;
    return t;
}

class DeuxPostesUneFiche : public ::testing::TestWithParam<Cas> {
protected:
    void SetUp() override {
        ASSERT_EQ(autre.Demander("ouvrir " + base + " B"), "ok");
        // A fatal assertion inside a called function only leaves that function; this wrapper makes
        // it stop SetUp too, so the rest never runs on a base that did not open.
        ASSERT_NO_FATAL_FAILURE(poste.Ouvrir(base));
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        // No message box may wait for a user during the run. The hook keeps the text and answers
        // OK when that button is offered, Yes otherwise; the tests then require the list to be
        // empty after the entry.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        SelectionRessources.Genre = kVueRessourceEleves;
        fenetre.resize(900, 600);
        fenetre.show();

        Eleve r;
        ElevesInitialiserEnregistrement(r);
        r.Nom.Affecter("DURAND");
        r.Prenom.Affecter("Marie");
        ASSERT_TRUE(UniteEleves().Creer(&r, CM_CREER_ELEVE));
        eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        // No record number is passed, so these two changes rely on the pupil just created still
        // being the current record.
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::TelPortable, std::string(kPortableAvant)));
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::Email, std::string(kEmailAvant)));
        fiche = essai::LierResponsables(eleve, "DURAND", "Anne", "");
        ASSERT_NE(fiche, 0u);
        ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), fiche));
        // The record is changed through a full copy: only the first guardian's two fields are
        // replaced, and the other blocks go back as they were read.
        Responsables image = ResponsablesCourant();
        image.R[0].TelPortable.Affecter(kPortableAvant);
        image.R[0].Email.Affecter(kEmailAvant);
        ASSERT_TRUE(ModifierResponsables(image));
        SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleve});
        // l'autre station voit l'élève et son responsable, puis change son champ ; celle-ci ne se
        // synchronise pas avant la saisie
        ASSERT_EQ(autre.Demander("synchro"), "ok");
    }
    // Also runs after a test that has already withdrawn its panel, and for the panel that the test
    // did not open, so both withdrawals must accept having nothing to remove. The panels go before
    // the base is closed.
    void TearDown() override {
        RetirerInfosEleveIdent();
        RetirerInfosEleveResp();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        poste.Fermer();
        EXPECT_EQ(autre.Demander("fermer"), "ok");
    }

    // Un clic sur le champ d'un portable, le numéro retapé, Entrée.
    static void TaperPortable(QLineEdit* champ, const char* numero) {
        // The click may leave the cursor anywhere in the field, so the old number is selected and
        // deleted, then Home brings typing back to the first position. Return ends the entry.
        QTest::mouseClick(champ, Qt::LeftButton);
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClick(champ, Qt::Key_Home);
        QTest::keyClicks(champ, numero);
        QTest::keyClick(champ, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Un clic sur un champ saisi en place, le texte tapé, Entrée ; Échap aux saisies qui suivent.
    static void TaperEnPlace(QWidget* panneau, const char* texte) {
        // The scripted answer must be in place before the click that opens the entry. The wait
        // ends once an answer was given and the entry field is gone or hidden; the same condition
        // is then asserted, so an entry left open becomes a fatal failure for the caller.
        essai::Saisies s({{texte, Qt::Key_Return}});
        QTest::mouseClick(panneau, Qt::LeftButton);
        TVL_ATTENDRE_QUE(s.reponses >= 1 && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
        ASSERT_TRUE(s.reponses >= 1 && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
        QApplication::processEvents();
    }

    std::string Attendu(ChampChange champ) const {
        if (champ == ChampChange::Portable) return GetParam().Autre == ChampChange::Portable ? kPortableAutre : kPortableEcran;
        return GetParam().Autre == ChampChange::Email ? kEmailAutre : kEmailEcran;
    }

    // Must be declared before base, whose initialiser reads its path. Members are destroyed in
    // reverse order, so the directory is removed only after the station objects are gone.
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    test::ProcessusStation autre{TVL_STATION_TABLES};
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    test::PosteBasePartagee poste;
    // le secrétariat, sur ce poste
    ::essai::ConnexionEssai connexion;
    std::vector<std::string> messages;
    QWidget fenetre;
    uint32_t eleve = 0;
    uint32_t fiche = 0;
};

TEST_P(DeuxPostesUneFiche, FicheIdentiteEleve) {
    const bool autrePortable = GetParam().Autre == ChampChange::Portable;
    // This comes after the synchronisation in SetUp, so this station still holds the old value
    // when its screen opens. In the first case the command sent is "portable_eleve DURAND
    // 0611111111".
    ASSERT_EQ(autre.Demander(std::string(autrePortable ? "portable_eleve DURAND " : "email_eleve DURAND ") +
                             (autrePortable ? kPortableAutre : kEmailAutre)),
              "ok");

    DisposerInfosEleveIdent(&fenetre);
    TFicheAffichageInfosEleveIdent* f = FicheAffichageInfosEleveIdent();
    ASSERT_NE(f, nullptr);
    RafraichirInfosEleveIdent();
    QApplication::processEvents();
    // l'écran montre encore ce que cette station tenait
    ASSERT_EQ(SansBlancs(f->MaskPortable1->text()), kPortableAvant);
    ASSERT_EQ(f->VyxPanelEmail1->Caption(), kEmailAvant);
    if (autrePortable) ASSERT_NO_FATAL_FAILURE(TaperEnPlace(f->VyxPanelEmail1, kEmailEcran));
    else ASSERT_NO_FATAL_FAILURE(TaperPortable(f->MaskPortable1, kPortableEcran));
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();

    // The search goes by name, so it also works after the base is reopened, and the name found is
    // compared in case the search stops on another pupil. A failed ASSERT leaves only the lambda;
    // the test goes on.
    auto relireIci = [&](const char* quand) {
        ASSERT_TRUE(ElevesTrouverParNomSeul("DURAND") && EleveCourant().Nom.Texte() == "DURAND") << quand;
        EXPECT_EQ(EleveCourant().Portable.Texte(), Attendu(ChampChange::Portable)) << quand;
        EXPECT_EQ(EleveCourant().Email.Texte(), Attendu(ChampChange::Email)) << quand;
    };
    auto relireLaBas = [&](const char* quand) {
        // "adresse 1|2|3|4|code postal|ville|e-mail|drapeau|portable|drapeau"
        const std::vector<std::string> vu = Decouper(autre.Demander("coordonnees DURAND"));
        // The exact count protects the indexes below: four address lines are 0 to 3, postal code
        // 4, town 5, e-mail 6, mobile 8.
        ASSERT_EQ(vu.size(), 10u) << quand;
        EXPECT_EQ(vu[8], Attendu(ChampChange::Portable)) << quand;
        EXPECT_EQ(vu[6], Attendu(ChampChange::Email)) << quand;
    };
    // The test has not asked this station to synchronise, so both changes must already be here
    // once the entry is made.
    relireIci("sur cette station");
    // The search by name moved the current record; the pupil is made current again by number
    // before the panel is refreshed.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    RafraichirInfosEleveIdent();
    EXPECT_EQ(SansBlancs(f->MaskPortable1->text()), Attendu(ChampChange::Portable));
    EXPECT_EQ(f->VyxPanelEmail1->Caption(), Attendu(ChampChange::Email));
    test::SauverImage(&fenetre, std::string("deux-postes-eleve-") + GetParam().Nom);
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    relireLaBas("sur l'autre station");

    RetirerInfosEleveIdent();
    LibererFichesOuvertes();
    // fermée ici, rouverte là-bas puis ici : chacune relit les fichiers de la base
    poste.Fermer();
    ASSERT_EQ(autre.Demander("recharger"), "ok");
    relireLaBas("rouverte là-bas");
    ASSERT_NO_FATAL_FAILURE(poste.Ouvrir(base));
    relireIci("rouverte ici");
}

TEST_P(DeuxPostesUneFiche, FicheResponsable) {
    const bool autrePortable = GetParam().Autre == ChampChange::Portable;
    // Guardian 1 in the command is R[0] on the screen and in the record.
    ASSERT_EQ(autre.Demander(std::string(autrePortable ? "portable_resp DURAND 1 " : "email_resp DURAND 1 ") +
                             (autrePortable ? kPortableAutre : kEmailAutre)),
              "ok");

    DisposerInfosEleveResp(&fenetre);
    TFicheAffichageInfosEleveResp* f = FicheAffichageInfosEleveResp();
    ASSERT_NE(f, nullptr);
    RafraichirInfosEleveResp();
    QApplication::processEvents();
    ASSERT_EQ(SansBlancs(f->R[0].MaskPortable->text()), kPortableAvant);
    ASSERT_EQ(f->R[0].VyxPanelEmail->Caption(), kEmailAvant);
    if (autrePortable) ASSERT_NO_FATAL_FAILURE(TaperEnPlace(f->R[0].VyxPanelEmail, kEmailEcran));
    else ASSERT_NO_FATAL_FAILURE(TaperPortable(f->R[0].MaskPortable, kPortableEcran));
    EXPECT_TRUE(messages.empty()) << messages.front();

    auto relireIci = [&](const char* quand) {
        // The guardians are reached through the number held by the pupil, where 0 means that none
        // is linked.
        ASSERT_TRUE(ElevesTrouverParNomSeul("DURAND") && EleveCourant().Responsables != 0) << quand;
        ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), EleveCourant().Responsables)) << quand;
        const BlocResponsable& r = ResponsablesCourant().R[0];
        EXPECT_EQ(r.Nom.Texte(), "DURAND") << quand;
        EXPECT_EQ(r.TelPortable.Texte(), Attendu(ChampChange::Portable)) << quand;
        EXPECT_EQ(r.Email.Texte(), Attendu(ChampChange::Email)) << quand;
    };
    auto relireLaBas = [&](const char* quand) {
        // "nom|portable|sms|e-mail|accord administration|accord professeurs|identifiant"
        const std::vector<std::string> vu = Decouper(autre.Demander("responsable DURAND 1"));
        // Only indexes up to 3 are read, and an empty identifier at the end would shorten the list
        // from seven fields to six, hence a minimum and not an exact count.
        ASSERT_GE(vu.size(), 4u) << quand;
        EXPECT_EQ(vu[1], Attendu(ChampChange::Portable)) << quand;
        EXPECT_EQ(vu[3], Attendu(ChampChange::Email)) << quand;
    };
    relireIci("sur cette station");
    // Unlike the pupil test, nothing refreshes the panel here: after the entry it must already
    // show both changes by itself.
    EXPECT_EQ(SansBlancs(f->R[0].MaskPortable->text()), Attendu(ChampChange::Portable));
    EXPECT_EQ(f->R[0].VyxPanelEmail->Caption(), Attendu(ChampChange::Email));
    test::SauverImage(&fenetre, std::string("deux-postes-responsable-") + GetParam().Nom);
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    relireLaBas("sur l'autre station");

    RetirerInfosEleveResp();
    LibererFichesOuvertes();
    // fermée ici, rouverte là-bas puis ici : chacune relit les fichiers de la base
    poste.Fermer();
    ASSERT_EQ(autre.Demander("recharger"), "ok");
    relireLaBas("rouverte là-bas");
    ASSERT_NO_FATAL_FAILURE(poste.Ouvrir(base));
    relireIci("rouverte ici");
}

// Two tests over two cases give four runs, with names such as
// Cas/DeuxPostesUneFiche.FicheResponsable/AutreEmailEcranPortable.
INSTANTIATE_TEST_SUITE_P(Cas, DeuxPostesUneFiche, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.Nom); });

} // namespace
} // namespace tvl
