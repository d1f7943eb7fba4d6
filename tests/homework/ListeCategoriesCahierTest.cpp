// The notebook's category list as the entry screen opens it, worked with the mouse and the keys by
// a logged-in user: the defaults on a grey ground, kept and undeletable; a category created (and so
// chosen), refused when its label exists, renamed while an entry holds it but not deleted, another
// deleted after Yes; the column giving way to the scroll bar; the base checked once saved and
// opened again. Pictures in build/test-artifacts.
#include <gtest/gtest.h>

#include "../tables/EssaiCours.h"
#include "UtilisateursEssai.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStyle>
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
#include "dialogs/ListeSelection.h"
#include "dialogs/RepondeurSaisie.h"
#include "homework/ListeCategoriesCahier.h"
#include "objectdb/Traduction.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"

using namespace tvl;

namespace {

TVyxStringList* ListeCategories() { return FicheListeSelection->ListeSelection->Liste; }

QPoint CentreCategorie(int row) {
    vcl::TRect r;
    ListeCategories()->RectangleCellule(0, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
void CliquerCategorie(int row) { QTest::mouseClick(ListeCategories()->Client(), Qt::LeftButton, {}, CentreCategorie(row)); }
void DoubleCliquerCategorie(int row) { QTest::mouseDClick(ListeCategories()->Client(), Qt::LeftButton, {}, CentreCategorie(row)); }

// Labels in the list's order (the labels' index).
std::vector<std::string> CategoriesEnOrdre() {
    std::vector<std::string> v;
    UniteCategoriesCahierDeTexte().Parcourir(2, [&] {
        v.push_back(LireLibelleCategorieCahierDeTexte());
        return false;
    });
    return v;
}

// The grid row of the category with that label; 0 when it is not listed.
int LigneCategorie(const std::string& libelle) {
    const std::vector<std::string> v = CategoriesEnOrdre();
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == libelle) return int(i) + ListeCategories()->FixedRows();
    return 0;
}

// The colour of the cell's ground, beside its text.
QRgb FondCategorie(int row) {
    const QImage image = ListeCategories()->Client()->grab().toImage();
    vcl::TRect r;
    ListeCategories()->RectangleCellule(0, row, r);
    return image.pixel(r.Right - 4, (r.Top + r.Bottom) / 2);
}

class ListeCategoriesCahier : public ::testing::Test {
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

    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return reponse;
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ASSERT_EQ(CategoriesEnOrdre().size(), 6u) << "a new base's six defaults";
    }
    void TearDown() override {
        if (BaseChargee()) FermerBase();
    }
    bool Ouvrir(std::function<void(TFicheListeSelection*)> geste) {
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) { geste(f); });
        return ChoisirCategorieCahier();
    }
    void EnregistrerEtRouvrir() {
        const std::string chemin = dossier.path().toStdString() + "/Categories.TVL";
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

// The six defaults in label order on a grey ground under the list's caption; a double click opens
// no entry field on them and Delete refuses them with its message; Escape chooses nothing.
TEST_F(ListeCategoriesCahier, LesDefautsSontGrisEtGardes) {
    test::RepondeurSaisie saisies({"Autre nom"});
    std::string titre;
    int lignes = 0;
    std::vector<QRgb> fonds;
    bool valider = true;
    int saisiesOuvertes = -1;
    const bool choisi = Ouvrir([&](TFicheListeSelection* f) {
        titre = vcl::QStringToAnsi(f->windowTitle());
        lignes = f->NombreLignes;
        test::SauverImage(f, "categories-cahier-defauts-superviseur");
        for (int row = 2; row < 2 + lignes; ++row) fonds.push_back(FondCategorie(row));
        valider = f->BtnValider->isEnabled();
        DoubleCliquerCategorie(LigneCategorie("Devoir"));
        QApplication::processEvents();
        saisiesOuvertes = saisies.Reponses();
        CliquerCategorie(LigneCategorie("TP"));
        QTest::keyClick(ListeCategories(), Qt::Key_Delete);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(choisi);
    EXPECT_EQ(titre, TraduireCle("TvlAffSaisieCahierListeCategorieTitre"));
    EXPECT_EQ(lignes, 6);
    EXPECT_FALSE(valider) << "nothing chosen at the opening";
    ASSERT_EQ(fonds.size(), 6u);
    for (QRgb c : fonds) EXPECT_EQ(c, qRgb(225, 225, 225));
    EXPECT_EQ(saisiesOuvertes, 0) << "no entry field on a default";
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("TvlAffSaisieCahierSuppCategorieImp")}));
    EXPECT_EQ(CategoriesEnOrdre(), (std::vector<std::string>{"Correction", "Cours", "Devoir", "Interro", "TD", "TP"}));
}

// A label that exists (in another case) is refused on the creation row; the category an entry holds
// is renamed by a double click but refused on Delete; an unused one goes after Yes and takes OK
// with it; a new one is chosen at once and OK gives it. Saved and opened again, the base holds the
// renamed category on the entry and the new one.
TEST_F(ListeCategoriesCahier, CreerRenommerEtSupprimer) {
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t cours = essai::CoursDeClasse(NumeroCourant(UniteClasses()), {});
    ASSERT_TRUE(CreerCategorieCahierDeTexte("Sortie"));
    const uint32_t sortie = NumeroCourant(UniteCategoriesCahierDeTexte());
    ASSERT_TRUE(CreerCategorieCahierDeTexte("Vieux"));
    ASSERT_TRUE(CreerCahierDeTexte("Visite du mus\xE9" "e", cours, essai::Semaines({3})));
    ASSERT_TRUE(ModifierNatureCahierDeTexte(sortie));
    const uint32_t identEntree = VoisineParTag(".CDC").IdentDe(CahierDeTexteNumeroCourant());

    test::RepondeurSaisie saisies({"COURS", "Visite", "Brouillon"});
    std::vector<std::string> lignes;
    bool valideApresSuppression = true, valideApresCreation = false;
    const bool choisi = Ouvrir([&](TFicheListeSelection* f) {
        CliquerCategorie(1); // creation row: a default's label in capitals
        DoubleCliquerCategorie(LigneCategorie("Sortie"));
        QApplication::processEvents();
        CliquerCategorie(LigneCategorie("Visite"));
        QTest::keyClick(ListeCategories(), Qt::Key_Delete); // held by the entry
        reponse = vcl::mrYes;
        CliquerCategorie(LigneCategorie("Vieux"));
        QTest::keyClick(ListeCategories(), Qt::Key_Delete);
        valideApresSuppression = f->BtnValider->isEnabled();
        CliquerCategorie(1); // creation row: a new label
        valideApresCreation = f->BtnValider->isEnabled();
        lignes = CategoriesEnOrdre();
        test::SauverImage(f, "categories-cahier-apres-saisie-superviseur");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    EXPECT_TRUE(choisi);
    EXPECT_EQ(LireLibelleCategorieCahierDeTexte(), "Brouillon") << "the table on the chosen category";
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("TvlConstNomDejaDansListe"), TraduireCle("TvlAffSaisieCahierSuppCategorieImp"),
                                                  TraduireCle("EcnAffSaisieCahierConfirmerSuppression")}));
    EXPECT_FALSE(valideApresSuppression);
    EXPECT_TRUE(valideApresCreation) << "a new category is chosen";
    const std::vector<std::string> attendues{"Brouillon", "Correction", "Cours", "Devoir", "Interro", "TD", "TP", "Visite"};
    EXPECT_EQ(lignes, attendues);

    EnregistrerEtRouvrir();
    EXPECT_EQ(CategoriesEnOrdre(), attendues) << "after saving and opening again";
    ASSERT_TRUE(UniteCahiersDeTexte().TrouverParIdent(identEntree));
    EXPECT_EQ(LireLibelleCategorieCahierDeTexte(CahierDeTexteCourant().Categorie), "Visite");
}

// A category given its own label again, or its label in other capitals, is renamed without the
// message of a label in the list.
TEST_F(ListeCategoriesCahier, RenommerEnSonPropreLibelle) {
    ASSERT_TRUE(CreerCategorieCahierDeTexte("Sortie"));
    test::RepondeurSaisie saisies({"Sortie", "SORTIE"});
    const bool choisi = Ouvrir([&](TFicheListeSelection* f) {
        DoubleCliquerCategorie(LigneCategorie("Sortie"));
        QApplication::processEvents();
        DoubleCliquerCategorie(LigneCategorie("Sortie"));
        QApplication::processEvents();
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(choisi);
    EXPECT_EQ(saisies.Reponses(), 2);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(CategoriesEnOrdre(), (std::vector<std::string>{"Correction", "Cours", "Devoir", "Interro", "SORTIE", "TD", "TP"}));
}

// With the list full to its height, the category that overflows it narrows the column by the scroll
// bar's width; deleting it gives the width back.
TEST_F(ListeCategoriesCahier, LaColonneLaissePlaceALaBarre) {
    test::RepondeurSaisie saisies({"Zoologie"});
    int avant = 0, pendant = 0, apres = 0;
    const bool choisi = Ouvrir([&](TFicheListeSelection* f) {
        avant = f->ListeSelection->LireLargeurColonneNommee("1");
        CliquerCategorie(1);
        pendant = f->ListeSelection->LireLargeurColonneNommee("1");
        test::SauverImage(f, "categories-cahier-sept-lignes-superviseur");
        reponse = vcl::mrYes;
        CliquerCategorie(LigneCategorie("Zoologie"));
        QTest::keyClick(ListeCategories(), Qt::Key_Delete);
        apres = f->ListeSelection->LireLargeurColonneNommee("1");
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(choisi);
    const int barre = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(avant, 280);
    EXPECT_EQ(pendant, 280 - barre);
    EXPECT_EQ(apres, 280);
    EXPECT_EQ(CategoriesEnOrdre().size(), 6u);
}

// A connected teacher creates a category with the keyboard and takes it with OK: it is the
// school's, listed for every user once the base is opened again.
TEST_F(ListeCategoriesCahier, UnProfesseurCreeEtChoisit) {
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(NumeroCourant(UniteProfesseurs())));
    test::RepondeurSaisie saisies({"Sortie scolaire"});
    bool valider = false;
    const bool choisi = Ouvrir([&](TFicheListeSelection* f) {
        CliquerCategorie(1);
        valider = f->BtnValider->isEnabled();
        test::SauverImage(f, "categories-cahier-creation-professeur");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    EXPECT_TRUE(valider);
    EXPECT_TRUE(choisi);
    EXPECT_EQ(LireLibelleCategorieCahierDeTexte(), "Sortie scolaire");
    connexion.QuitterModeEnseignant();
    EnregistrerEtRouvrir();
    EXPECT_EQ(CategoriesEnOrdre(), (std::vector<std::string>{"Correction", "Cours", "Devoir", "Interro", "Sortie scolaire", "TD", "TP"}));
}

} // namespace
