// The pupil update at the end of an import of the older administrative database, on the
// demonstration base with the rights of an administrator made on the users screen, in modification
// mode: the new pupils on the left, the base's pupils the files no longer hold on the right, marks
// set with the mouse (never on a pupil with school data), nothing changed before the close button;
// then the extraction holds exactly the new pupils and the marked pupils are gone, also once the
// base is saved and opened again.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "PagesEnvoisEssai.h"
#include "admin/AccesDroits.h"
#include "imports/common/FicheMAJElevesPostImportGEP.h"
#include "imports/common/ImpImportNouveauxEleves.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

constexpr ::essai::CompteEssai kAdministrateurMajGep{"AG", "ADMIN"};

struct EleveMajGepEssai {
    uint32_t Eleve = 0, Ident = 0;
    std::string Nom, Prenom;
};

// The first class of the base that has a name.
uint32_t ClasseMajGep() {
    uint32_t classe = 0;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        if (ClasseCourante().Nom.Longueur) classe = StockageNumeroRecordCourant(UniteClasses().Table());
        return classe != 0;
    });
    return classe;
}

// The current pupils of the base (not historical), those with school data and the others; every
// pupil of the demonstration base has data, so the pupils without any are made here, as pupils the
// office entered and the older database has since dropped.
void ElevesDemoMajGep(std::vector<EleveMajGepEssai>& avecDonnees, std::vector<EleveMajGepEssai>& sansDonnees) {
    const uint32_t classe = ClasseMajGep();
    ASSERT_NE(classe, 0u);
    for (const char* nom : {"VERNE", "BAZIN", "MORAND"}) ASSERT_TRUE(CreerEleve(nom, "Lou", classe, 39500)) << nom;
    std::vector<uint32_t> numeros;
    ParcourirNumeros(UniteEleves().Table(), [&] {
        if (!EleveEstHistorique()) numeros.push_back(NumeroEleveCourant());
        return false;
    });
    for (uint32_t n : numeros) {
        SurEleve(n, [&] {
            EleveMajGepEssai e{n, EleveCourant().Ident, EleveCourant().Nom.Texte(), EleveCourant().Prenom.Texte()};
            (EleveADesDonneesParHandle(n) ? avecDonnees : sansDonnees).push_back(e);
        });
    }
}

// The pupil of that Ident is a current pupil of the base (neither deleted nor archived).
bool EstEleveCourantMajGep(uint32_t ident) {
    bool present = false;
    SurEleveParIdent(ident, [&] { present = !EleveEstHistorique(); });
    return present;
}

// The pupils extracted, as "name first name", sorted.
std::vector<std::string> ExtraitsMajGep() {
    std::vector<std::string> v;
    ParcourirNumeros(UniteEleves().Table(), [&] {
        if (EleveCourant().Extrait) v.push_back(EleveCourant().Nom.Texte() + " " + EleveCourant().Prenom.Texte());
        return false;
    });
    std::sort(v.begin(), v.end());
    return v;
}

class MAJElevesPostImportGEPDemo : public essai_demo::FenetreSurDemo {
protected:
    TFicheMAJElevesPostImportGEP* fiche = nullptr;
    LongSet horsGEP{};

    void SetUp() override { LongSetInitialiser(horsGEP); }
    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurMajGep, "Administrateur"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurMajGep, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1200, 800));
        ASSERT_TRUE(droits::EstModeModification());
    }
    void Montrer(std::vector<NouvelEleveGEP> nouveaux) {
        fiche = new TFicheMAJElevesPostImportGEP(std::move(nouveaux), horsGEP);
        fiche->show();
        essai_coquille::TournerJusquAOisivete();
    }
    void CliquerMarque(int ligne) {
        QTableWidget* l = fiche->ListeAnciensEleves;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne, 1)).center());
        essai_coquille::TournerJusquAOisivete();
    }
    int LigneDe(uint32_t eleve) const {
        for (size_t i = 0; i < fiche->Anciens().size(); ++i)
            if (fiche->Anciens()[i].Eleve == eleve) return int(i);
        return -1;
    }
    void TearDown() override {
        delete fiche;
        LongSetLiberer(horsGEP);
        FenetreSurDemo::TearDown();
    }
};

TEST_F(MAJElevesPostImportGEPDemo, LesElevesMarquesNePartentQuAuBoutonFermer) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    std::vector<EleveMajGepEssai> avecDonnees, sansDonnees;
    ASSERT_NO_FATAL_FAILURE(ElevesDemoMajGep(avecDonnees, sansDonnees));
    ASSERT_GE(avecDonnees.size(), 1u);
    ASSERT_EQ(sansDonnees.size(), 3u);
    // what the import leaves: two pupils it created, a staging row that matches nobody, and the
    // base's pupils it did not meet (one with data, up to three without), plus an Ident of no pupil
    const uint32_t uneClasse = ClasseMajGep();
    ASSERT_TRUE(CreerEleve("ZOLA", "Nina", uneClasse, 40000));
    ASSERT_TRUE(CreerEleve("ABADIE", "Jules", uneClasse, 40100));
    std::vector<NouvelEleveGEP> nouveaux = {{"ZOLA", "Nina", 40000}, {"ABADIE", "Jules", 40100}, {"ABADIE", "Jules", 40101}};
    std::vector<EleveMajGepEssai> horsFichiers = {avecDonnees[0]};
    for (size_t i = 0; i < sansDonnees.size() && i < 3; ++i) horsFichiers.push_back(sansDonnees[i]);
    for (const EleveMajGepEssai& e : horsFichiers) LongSetAjouter(e.Ident, horsGEP);
    LongSetAjouter(0x7FFFFF00, horsGEP);
    const std::vector<std::string> extraitsAvant = ExtraitsMajGep();
    ASSERT_NO_FATAL_FAILURE(Montrer(nouveaux));

    // left: the new pupils in name order; right: the pupils that still exist, in name order
    ASSERT_EQ(fiche->ListeNouveauxEleves->rowCount(), 3);
    EXPECT_EQ(fiche->ListeNouveauxEleves->item(0, 0)->text(), QString("ABADIE Jules"));
    EXPECT_EQ(fiche->ListeNouveauxEleves->item(2, 0)->text(), QString("ZOLA Nina"));
    ASSERT_EQ(fiche->ListeAnciensEleves->rowCount(), int(horsFichiers.size()));
    for (size_t i = 1; i < fiche->Anciens().size(); ++i)
        EXPECT_LE(StockagePositionDuRecord(UniteEleves().Table(), fiche->Anciens()[i - 1].Eleve, 2),
                  StockagePositionDuRecord(UniteEleves().Table(), fiche->Anciens()[i].Eleve, 2));
    EXPECT_EQ(fiche->TitreAnciens->Caption(),
              TraduireCle("EcnMAJElevesPostImportGEPElevesGEP") + " " + std::to_string(horsFichiers.size()));
    EXPECT_EQ(fiche->TitreNouveaux->Caption(), TraduireCle("EcnMAJElevesPostImportGEPNouveauxEleves") + " 3");
    EXPECT_TRUE(fiche->CBExtraire->isEnabled());
    EXPECT_TRUE(fiche->PanelElevesEnRouge->isVisible());
    const int ligneDonnees = LigneDe(avecDonnees[0].Eleve);
    ASSERT_GE(ligneDonnees, 0);
    EXPECT_EQ(fiche->ListeAnciensEleves->item(ligneDonnees, 0)->foreground().color(), QColor(Qt::red));

    // a pupil with data cannot be marked; another one can, and again unmarked
    ASSERT_NO_FATAL_FAILURE(CliquerMarque(ligneDonnees));
    EXPECT_FALSE(fiche->EstASupprimer(size_t(ligneDonnees)));
    const int ligneSans = LigneDe(sansDonnees[0].Eleve);
    ASSERT_NO_FATAL_FAILURE(CliquerMarque(ligneSans));
    EXPECT_TRUE(fiche->EstASupprimer(size_t(ligneSans)));
    // the toggle: some marked, all unmarked; none marked, all without data marked
    QTest::mouseClick(fiche->BtnSupprimer, Qt::LeftButton);
    EXPECT_TRUE(fiche->ElevesASupprimer().empty());
    QTest::mouseClick(fiche->BtnSupprimer, Qt::LeftButton);
    EXPECT_EQ(fiche->ElevesASupprimer().size(), horsFichiers.size() - 1);
    EXPECT_FALSE(fiche->EstASupprimer(size_t(ligneDonnees)));
    EXPECT_EQ(fiche->BtnSupprimer->toolTip(), vcl::AnsiToQString(TraduireCle("EcnMAJElevesPostImportGEPHintANePasSupprimer")));
    // the first of them unmarked again with the mouse
    const int gardeLigne = LigneDe(sansDonnees[0].Eleve);
    ASSERT_NO_FATAL_FAILURE(CliquerMarque(gardeLigne));
    test::SauverImage(fiche, "maj-eleves-post-import-gep-demo-administrateur");

    // printing hands the printout both lists with the marks, and changes nothing
    std::optional<ListesNouveauxEleves> imprimees;
    QTimer::singleShot(0, [&] {
        if (!FicheImpImportNouveauxEleves) return;
        imprimees = FicheImpImportNouveauxEleves->Listes();
        FicheImpImportNouveauxEleves->close();
    });
    QTest::mouseClick(fiche->BtnImprimer, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(imprimees.has_value());
    ASSERT_EQ(imprimees->Nouveaux.size(), 3u);
    EXPECT_EQ(imprimees->Nouveaux[0].Nom, "ABADIE");
    ASSERT_EQ(imprimees->Absents.size(), horsFichiers.size());
    EXPECT_FALSE(imprimees->Absents[size_t(gardeLigne)].ASupprimer);
    EXPECT_FALSE(imprimees->Absents[size_t(ligneDonnees)].ASupprimer);
    for (const EleveMajGepEssai& e : horsFichiers) EXPECT_TRUE(EstEleveCourantMajGep(e.Ident)) << e.Nom << " still there before closing";
    EXPECT_EQ(ExtraitsMajGep(), extraitsAvant);

    // the close button: the extraction is exactly the two new pupils, the marked pupils go
    QTest::mouseClick(fiche->CBExtraire, Qt::LeftButton);
    ASSERT_TRUE(fiche->CBExtraire->isChecked());
    messages.clear();
    QTest::mouseClick(fiche->BtnValider, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(fiche->ModalResult(), vcl::mrOk);
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(ExtraitsMajGep(), (std::vector<std::string>{"ABADIE Jules", "ZOLA Nina"}));
    EXPECT_TRUE(EstEleveCourantMajGep(avecDonnees[0].Ident));
    EXPECT_TRUE(EstEleveCourantMajGep(sansDonnees[0].Ident));
    uint32_t pos = 0;
    EXPECT_TRUE(LongSetChercher(avecDonnees[0].Ident, horsGEP, pos)) << "an unmarked pupil stays in the set";
    EXPECT_TRUE(LongSetChercher(sansDonnees[0].Ident, horsGEP, pos));
    // horsFichiers[1] is sansDonnees[0], unmarked; the two after it were marked
    for (size_t i = 2; i < horsFichiers.size(); ++i) {
        EXPECT_FALSE(EstEleveCourantMajGep(horsFichiers[i].Ident)) << horsFichiers[i].Nom;
        EXPECT_FALSE(LongSetChercher(horsFichiers[i].Ident, horsGEP, pos));
    }

    delete fiche;
    fiche = nullptr;
    ASSERT_NO_FATAL_FAILURE(essai_demo::EnregistrerEtRouvrir(*this));
    EXPECT_TRUE(EstEleveCourantMajGep(avecDonnees[0].Ident));
    EXPECT_TRUE(EstEleveCourantMajGep(sansDonnees[0].Ident));
    for (size_t i = 2; i < horsFichiers.size(); ++i) EXPECT_FALSE(EstEleveCourantMajGep(horsFichiers[i].Ident)) << horsFichiers[i].Nom;
}

TEST_F(MAJElevesPostImportGEPDemo, LaCaseDeFermetureNExtraitNiNeSupprime) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    std::vector<EleveMajGepEssai> avecDonnees, sansDonnees;
    ASSERT_NO_FATAL_FAILURE(ElevesDemoMajGep(avecDonnees, sansDonnees));
    ASSERT_GE(sansDonnees.size(), 2u);
    // no new pupil and no pupil with data: no extraction box, no red message
    LongSetAjouter(sansDonnees[0].Ident, horsGEP);
    LongSetAjouter(sansDonnees[1].Ident, horsGEP);
    const std::vector<std::string> extraitsAvant = ExtraitsMajGep();
    ASSERT_NO_FATAL_FAILURE(Montrer({}));
    EXPECT_FALSE(fiche->CBExtraire->isEnabled());
    EXPECT_FALSE(fiche->PanelElevesEnRouge->isVisible());
    ASSERT_EQ(fiche->ListeAnciensEleves->rowCount(), 2);
    for (int r = 0; r < 2; ++r) EXPECT_NE(fiche->ListeAnciensEleves->item(r, 0)->foreground().color(), QColor(Qt::red));
    QTest::mouseClick(fiche->BtnSupprimer, Qt::LeftButton);
    EXPECT_EQ(fiche->ElevesASupprimer().size(), 2u);
    fiche->close();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_NE(fiche->ModalResult(), vcl::mrOk);
    EXPECT_TRUE(EstEleveCourantMajGep(sansDonnees[0].Ident));
    EXPECT_TRUE(EstEleveCourantMajGep(sansDonnees[1].Ident));
    EXPECT_EQ(horsGEP.Nombre, 2u);
    EXPECT_EQ(ExtraitsMajGep(), extraitsAvant);
}

TEST_F(MAJElevesPostImportGEPDemo, UnEleveAvecDonneesNEstJamaisSupprime) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    std::vector<EleveMajGepEssai> avecDonnees, sansDonnees;
    ASSERT_NO_FATAL_FAILURE(ElevesDemoMajGep(avecDonnees, sansDonnees));
    ASSERT_GE(avecDonnees.size(), 1u);
    ASSERT_GE(sansDonnees.size(), 1u);
    // even when handed over for deletion, a pupil with data is kept, leaves the set, and comes back
    LongSetAjouter(avecDonnees[0].Ident, horsGEP);
    LongSetAjouter(sansDonnees[0].Ident, horsGEP);
    const std::vector<uint32_t> gardes = SupprimerElevesHorsGEP({avecDonnees[0].Eleve, sansDonnees[0].Eleve}, horsGEP);
    EXPECT_EQ(gardes, std::vector<uint32_t>{avecDonnees[0].Eleve});
    EXPECT_TRUE(EstEleveCourantMajGep(avecDonnees[0].Ident));
    EXPECT_FALSE(EstEleveCourantMajGep(sansDonnees[0].Ident));
    EXPECT_EQ(horsGEP.Nombre, 0u);
}

} // namespace
} // namespace tvl
