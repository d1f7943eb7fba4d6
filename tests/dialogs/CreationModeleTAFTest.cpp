// The work models' dialog as a teacher uses it, opened directly (the entry screen that opens it is
// not built yet): the title and rows for one genre, the genre chosen with the radio buttons, a model
// created, refused, renamed and deleted with the keyboard and the mouse, the defaults kept, and the
// base checked after it is saved and opened again. Pictures in build/test-artifacts.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/CreationModeleTAF.h"
#include "dialogs/RepondeurSaisie.h"
#include "dialogs/TablesDeTri.h"
#include "objectdb/Traduction.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/emploidutemps/TvlModelesTravailAFaire.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlProfesseur.h"

using namespace tvl;

namespace {

TVyxStringList* ListeModelesTAF() { return FicheCreationModeleTAF->ListeModeleTAF->Liste; }

QPoint CentreModeleTAF(int row) {
    vcl::TRect r;
    ListeModelesTAF()->RectangleCellule(0, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
void CliquerModeleTAF(int row) { QTest::mouseClick(ListeModelesTAF()->Client(), Qt::LeftButton, {}, CentreModeleTAF(row)); }
void DoubleCliquerModeleTAF(int row) { QTest::mouseDClick(ListeModelesTAF()->Client(), Qt::LeftButton, {}, CentreModeleTAF(row)); }

// The labels the rows show, in row order.
std::vector<std::string> LignesModelesTAF() {
    std::vector<std::string> v;
    TFicheCreationModeleTAF* f = FicheCreationModeleTAF;
    for (int rang = 1; rang <= f->NombreLignes; ++rang) {
        const uint32_t ligne = StockageRecordALaPosition(f->Lignes, uint32_t(rang), kIndexTriCroissant);
        LigneTableDeTri l;
        StockageLireRecord(f->Lignes, ligne, &l, sizeof l);
        const uint32_t m = StockageRecordALaPosition(UniteModelesTravailAFaire().Table(), l.Enregistrement, kIndexProfesseurLibelleModeles);
        v.push_back(LireEnregistrement<ModeleTravailAFaire>(m)->Libelle.Texte());
    }
    return v;
}

// The grid row of the model with that label.
int LigneModeleTAF(const std::string& libelle) {
    const std::vector<std::string> v = LignesModelesTAF();
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == libelle) return int(i) + ListeModelesTAF()->FixedRows();
    return 0;
}

// "label:genre:owner" of every model, owner "-" for a common one, in ident order.
std::vector<std::string> ModelesEnBase(uint32_t professeur) {
    std::vector<std::string> v;
    UniteModelesTravailAFaire().Parcourir(1, [&] {
        const ModeleTravailAFaire& m = ModeleTravailAFaireCourant();
        v.push_back(m.Libelle.Texte() + ":" + std::to_string(m.Genre) + ":" + (m.Professeur == 0 ? "-" : m.Professeur == professeur ? "P" : "?"));
        return false;
    });
    return v;
}

class CreationModeleTAF : public ::testing::Test {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<CoquillePourDonnees> gardeDonnees{CoquilleDonnees};
    essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    essai::GardeCrochet<OuverturePourChargement> gardeChargement{OuvertureChargement};
    essai::GardeCrochet<OuverturePourEcriture> gardeEcriture{OuvertureEcriture};
    QTemporaryDir dossier{QDir::tempPath() + "/tavelin-XXXXXX"};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    std::vector<std::string> messages;
    int reponse = vcl::mrOk;
    uint32_t professeur = 0;

    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return reponse;
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ASSERT_EQ(ModelesTravailAFaireCompter(), 5u) << "a new base's five defaults";
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
        professeur = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(CreerModeleTravailAFaire(professeur, "Fiche 3", kGenreModeleAFaire));
        ASSERT_TRUE(CreerModeleTravailAFaire(professeur, "Po\xE8me", kGenreModeleAApprendre));
    }
    void TearDown() override {
        if (BaseChargee()) FermerBase();
    }
    bool Ouvrir(uint8_t genre, std::function<void(TFicheCreationModeleTAF*)> geste) {
        test::Repondeur<TFicheCreationModeleTAF> r([&](TFicheCreationModeleTAF* f) { geste(f); });
        return OuvrirCreationModeleTAF(genre, professeur);
    }
    void EnregistrerEtRouvrir() {
        const std::string chemin = dossier.path().toStdString() + "/Modeles.TVL";
        InstallerCrochetsFichiers();
        CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        ASSERT_TRUE(EnregistrerBaseSous({})) << (messages.empty() ? "" : messages.back());
        FermerBase();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ASSERT_TRUE(OuvrirBase(chemin, false)) << (messages.empty() ? "" : messages.back());
    }
};

// Genre "to do": no genre panel, the genre's label in the title between double quotation marks,
// the common models to do first (grey), then the teacher's; Fermer answers true.
TEST_F(CreationModeleTAF, UnGenreDonneSonTitreEtSesLignes) {
    std::string titre;
    bool panneau = true;
    std::vector<std::string> lignes;
    const bool ferme = Ouvrir(kGenreModeleAFaire, [&](TFicheCreationModeleTAF* f) {
        titre = vcl::QStringToAnsi(f->windowTitle());
        panneau = f->PanelSelectionGenreTAF->isVisible();
        lignes = LignesModelesTAF();
        test::SauverImage(f, "modeles-taf-a-faire-superviseur");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    EXPECT_TRUE(ferme);
    EXPECT_EQ(titre, "Cr\xE9" "ation d'un mod\xE8le de travail \"\xC0 faire\"");
    EXPECT_FALSE(panneau);
    EXPECT_EQ(lignes, (std::vector<std::string>{"Exercices", "R\xE9" "daction", "Fiche 3"}));
}

// The title names the genre as the work to do names it, for each of the two genres.
TEST_F(CreationModeleTAF, LeTitreNommeLeGenreDuTravail) {
    const struct {
        uint8_t Genre;
        const char* Titre;
    } cas[] = {{kGenreModeleAApprendre, "Cr\xE9" "ation d'un mod\xE8le de travail \"\xC0 apprendre\""},
               {kGenreModeleAFaire, "Cr\xE9" "ation d'un mod\xE8le de travail \"\xC0 faire\""}};
    for (const auto& c : cas) {
        std::string titre;
        EXPECT_TRUE(Ouvrir(c.Genre, [&](TFicheCreationModeleTAF* f) {
            titre = vcl::QStringToAnsi(f->windowTitle());
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        }));
        EXPECT_EQ(titre, c.Titre) << int(c.Genre);
    }
}

// Genre left to choose: the panel with "Apprendre" checked and the models to learn; a click on
// "Faire" shows those to do; Escape closes without Fermer.
TEST_F(CreationModeleTAF, LeGenreAuChoixParLesBoutons) {
    std::string titre;
    bool panneau = false, apprendre = false;
    std::vector<std::string> avant, apres;
    const bool ferme = Ouvrir(0, [&](TFicheCreationModeleTAF* f) {
        titre = vcl::QStringToAnsi(f->windowTitle());
        panneau = f->PanelSelectionGenreTAF->isVisible();
        apprendre = f->RBGenreApprendre->isChecked() && !f->RBGenreFaire->isChecked();
        avant = LignesModelesTAF();
        test::SauverImage(f, "modeles-taf-genre-au-choix-superviseur");
        QTest::mouseClick(f->RBGenreFaire, Qt::LeftButton, {}, QPoint(6, f->RBGenreFaire->height() / 2));
        apres = LignesModelesTAF();
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(ferme);
    EXPECT_EQ(titre, TraduireCle("EcnCreationModeleTravailAFaireModeles"));
    EXPECT_TRUE(panneau);
    EXPECT_TRUE(apprendre);
    EXPECT_EQ(avant, (std::vector<std::string>{"Chapitre", "Le\xE7on du jour", "R\xE9vision g\xE9n\xE9rale pour contr\xF4le", "Po\xE8me"}));
    EXPECT_EQ(apres, (std::vector<std::string>{"Exercices", "R\xE9" "daction", "Fiche 3"}));
}

// On the creation row a label a common model has (in other case) is refused with the message, then
// a new one is created for the teacher; a default cannot be renamed (no entry field opens) nor
// deleted; the teacher's model is renamed by a double click, another deleted after Yes. The base
// saved and opened again holds what the dialog left.
TEST_F(CreationModeleTAF, CreerRefuserRenommerSupprimer) {
    test::RepondeurSaisie saisies({"EXERCICES", "Lire la fiche", "Fiche 4"});
    std::vector<std::string> lignes;
    const bool ferme = Ouvrir(kGenreModeleAFaire, [&](TFicheCreationModeleTAF* f) {
        CliquerModeleTAF(1); // creation row: a common label in other case
        CliquerModeleTAF(1); // creation row: a new label
        const int avantDefaut = saisies.Reponses();
        DoubleCliquerModeleTAF(LigneModeleTAF("Exercices"));
        QApplication::processEvents();
        EXPECT_EQ(saisies.Reponses(), avantDefaut) << "no entry field on a default model";
        CliquerModeleTAF(LigneModeleTAF("Exercices"));
        QTest::keyClick(ListeModelesTAF(), Qt::Key_Delete);
        DoubleCliquerModeleTAF(LigneModeleTAF("Fiche 3")); // renamed "Fiche 4"
        ASSERT_EQ(ListeModelesTAF()->NombreLignesSelectionnees(), 1);
        EXPECT_EQ(ListeModelesTAF()->LigneSelectionnee(1) + ListeModelesTAF()->FixedRows() - 1, LigneModeleTAF("Fiche 4"))
            << "the renamed model selected again";
        CliquerModeleTAF(LigneModeleTAF("Lire la fiche"));
        reponse = vcl::mrYes;
        QTest::keyClick(ListeModelesTAF(), Qt::Key_Delete);
        lignes = LignesModelesTAF();
        test::SauverImage(f, "modeles-taf-apres-saisie-superviseur");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    EXPECT_TRUE(ferme);
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages.front(), TraduireCle("EcnAffSaisieCahierTravailAFaireDejaExistantAvecDesc"));
    EXPECT_EQ(messages.back(), TraduireCle("EcnAffSaisieCahierConfirmerSuppression"));
    EXPECT_EQ(lignes, (std::vector<std::string>{"Exercices", "R\xE9" "daction", "Fiche 4"}));
    const std::vector<std::string> attendus{"Le\xE7on du jour:1:-", "R\xE9vision g\xE9n\xE9rale pour contr\xF4le:1:-", "Chapitre:1:-",
                                            "Exercices:2:-", "R\xE9" "daction:2:-", "Fiche 4:2:P", "Po\xE8me:1:P"};
    EXPECT_EQ(ModelesEnBase(professeur), attendus);
    const uint32_t ident = reinterpret_cast<const uint32_t*>(UniteProfesseurs().Tampon())[1];
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), professeur));
    const uint32_t identProfesseur = reinterpret_cast<const uint32_t*>(UniteProfesseurs().Tampon())[1];
    (void)ident;
    EnregistrerEtRouvrir();
    ASSERT_TRUE(UniteProfesseurs().TrouverParIdent(identProfesseur));
    EXPECT_EQ(ModelesEnBase(NumeroCourant(UniteProfesseurs())), attendus) << "after saving and opening again";
}

// A teacher may give their own model a default's label (the common model is another owner's). From
// then on the dialog treats it as a default, by its label: no entry field opens on it and the list
// refuses its deletion outright, with no message and no question.
TEST_F(CreationModeleTAF, UnModeleDuProfesseurAuLibelleParDefautEstGardeCommeUnDefaut) {
    test::RepondeurSaisie saisies({"Exercices", "Autre"});
    std::vector<std::string> lignes;
    EXPECT_TRUE(Ouvrir(kGenreModeleAFaire, [&](TFicheCreationModeleTAF* f) {
        DoubleCliquerModeleTAF(LigneModeleTAF("Fiche 3")); // renamed as the common "Exercices"
        lignes = LignesModelesTAF();
        const int rang = ListeModelesTAF()->FixedRows() + 2; // the teacher's, after the two common ones
        const int avant = saisies.Reponses();
        DoubleCliquerModeleTAF(rang);
        QApplication::processEvents();
        EXPECT_EQ(saisies.Reponses(), avant) << "no entry field on it";
        CliquerModeleTAF(rang);
        reponse = vcl::mrYes;
        QTest::keyClick(ListeModelesTAF(), Qt::Key_Delete);
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    }));
    EXPECT_EQ(lignes, (std::vector<std::string>{"Exercices", "R\xE9" "daction", "Exercices"}));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(ModelesTravailAFaireTrouverParLibelle(professeur, "Exercices")) << "still there";
    EXPECT_EQ(ModelesTravailAFaireCompter(), 7u);
}

// Escape in the entry field of the creation row cancels that entry only: the dialog stays open,
// nothing is created, and Fermer still closes it.
TEST_F(CreationModeleTAF, EchapDansLaSaisieNeFermePasLaFenetre) {
    test::RepondeurSaisie saisies({"Brouillon"}, Qt::Key_Escape);
    bool ouverte = false;
    EXPECT_TRUE(Ouvrir(kGenreModeleAFaire, [&](TFicheCreationModeleTAF* f) {
        CliquerModeleTAF(1);
        QApplication::processEvents();
        ouverte = f->isVisible() && saisies.Reponses() == 1;
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    }));
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(ModelesTravailAFaireCompter(), 7u);
    EXPECT_TRUE(messages.empty());
}

// Every pixel of the rows is the list's own: drawn over a ground of a colour the list never uses,
// none of that colour is left between or inside the rows (the lines between rows are drawn too).
TEST_F(CreationModeleTAF, LesLignesSontPeintesEnEntier) {
    int restes = -1;
    EXPECT_TRUE(Ouvrir(kGenreModeleAFaire, [&](TFicheCreationModeleTAF* f) {
        TVyxStringList* l = ListeModelesTAF();
        vcl::TRect premiere, derniere;
        l->RectangleCellule(0, l->FixedRows(), premiere);
        l->RectangleCellule(0, l->FixedRows() + f->NombreLignes - 1, derniere);
        QImage img(l->Client()->size(), QImage::Format_RGB32);
        img.fill(Qt::magenta);
        l->Client()->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        restes = 0;
        for (int y = premiere.Top; y <= derniere.Bottom; ++y)
            for (int x = premiere.Left; x < derniere.Right; ++x)
                if (img.pixelColor(x, y) == QColor(Qt::magenta)) ++restes;
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    }));
    EXPECT_EQ(restes, 0);
}

// The teacher logged in makes a model of their own through the dialog, and it is theirs once the
// base is saved and opened again.
TEST_F(CreationModeleTAF, UnProfesseurConnecteCreeSonModele) {
    ASSERT_TRUE(connexion.ConnecterProfesseur("DUPONT", essai::kSuperviseur.MotDePasse));
    test::RepondeurSaisie saisies({"Relire le cours"});
    std::vector<std::string> lignes;
    EXPECT_TRUE(Ouvrir(0, [&](TFicheCreationModeleTAF* f) {
        CliquerModeleTAF(1);
        lignes = LignesModelesTAF();
        test::SauverImage(f, "modeles-taf-creation-professeur");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    }));
    EXPECT_EQ(lignes, (std::vector<std::string>{"Chapitre", "Le\xE7on du jour", "R\xE9vision g\xE9n\xE9rale pour contr\xF4le", "Po\xE8me",
                                                "Relire le cours"}));
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), professeur));
    const uint32_t identProfesseur = reinterpret_cast<const uint32_t*>(UniteProfesseurs().Tampon())[1];
    EnregistrerEtRouvrir();
    ASSERT_TRUE(UniteProfesseurs().TrouverParIdent(identProfesseur));
    const uint32_t apres = NumeroCourant(UniteProfesseurs());
    ASSERT_TRUE(ModelesTravailAFaireTrouverParLibelle(apres, "relire le cours"));
    EXPECT_EQ(ModeleTravailAFaireCourant().Genre, kGenreModeleAApprendre);
}

// Opened for no teacher, the dialog lists the common models once, not a second time as the
// models of teacher 0.
TEST_F(CreationModeleTAF, SansProfesseurLesModelesCommunsUneSeuleFois) {
    professeur = 0;
    std::vector<std::string> lignes;
    EXPECT_TRUE(Ouvrir(kGenreModeleAFaire, [&](TFicheCreationModeleTAF* f) {
        lignes = LignesModelesTAF();
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    }));
    EXPECT_EQ(lignes, (std::vector<std::string>{"Exercices", "R\xE9" "daction"}));
}

} // namespace
