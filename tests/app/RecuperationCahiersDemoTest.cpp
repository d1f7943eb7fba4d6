// The debug menu's recovery of the notebooks, on a copy of the demonstration base in the running
// program, the supervisor logged in: the file chosen in the open dialog is another copy of the base,
// and the entries this base lost come back with their content and work, on their course, with their
// documents: a file and a web link made again with the copy's fields, and a document this base kept
// linked again rather than made twice.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "FenetreDemoEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "foundation/EmpreinteMD5.h"
#include "objectdb/Traduction.h"
#include "platform/zip/Zip.h"
#include "tables/CatalogueTables.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/DossierDocumentsJoints.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"

namespace tvl::essai_demo {
namespace {

class RecuperationCahiersDemo : public FenetreSurDemo {};

DocumentJoint Image(uint8_t nature, const std::string& libelle, const std::string& adresse, uint32_t professeur) {
    DocumentJoint r{};
    r.Nature = nature;
    r.Libelle.Affecter(libelle);
    r.Adresse.Affecter(adresse);
    r.Professeur = professeur;
    return r;
}

// The labels of the documents of an entry's work, or of the entry itself (direct links).
std::vector<std::string> Libelles(uint32_t travail, uint32_t cahier) {
    std::vector<std::string> v;
    const auto retenir = [](void* d) {
        static_cast<std::vector<std::string>*>(d)->push_back(DocumentJointCourant().Libelle.Texte());
        return false;
    };
    if (travail) TravailAFaireParcourirDocuments(travail, retenir, &v);
    else CahierDeTexteParcourirDocumentsDirects(cahier, retenir, &v);
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(RecuperationCahiersDemo, LeMenuDeDebogageRameneLesEntreesPerdues) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_GT(CompterCours(), 0u);
    ASSERT_TRUE(StockageAllerAuPremier(UniteCours().Table(), 1));
    const uint32_t cours = CoursNumeroCourant();
    TypeDomaineHebdomadaire semaine{};
    semaine.Ajouter(TMethodesDomaine::PremiereSemaine(CoursCourant().Semaines));
    ASSERT_TRUE(CreerCahierDeTexte("Fractions", cours, semaine));
    const uint32_t cahier = CahierDeTexteNumeroCourant();
    ASSERT_TRUE(ModifierContenuCahierDeTexte(CreerTexteChaine("Additionner deux fractions")));
    ASSERT_TRUE(CreerTravailAFaire("Exercices 1 et 2", kTravailAFaire, cahier, ParametresBases[0].PremierJour + 9));
    const uint32_t travail = StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
    // the documents: a file of the entry, a link of its work, and a file also linked to another
    // entry of the course, which this base keeps
    ASSERT_TRUE(StockageAllerAuPremier(UniteProfesseurs().Table(), 1));
    const uint32_t professeur = NumeroProfesseurCourant();
    const uint32_t identProfesseur = VoisineParTag(".PRO").IdentDe(professeur);
    const std::string source = dossier.filePath("fiche.pdf").toStdString(), contenuFiche(5000, 'f');
    {
        QFile fiche(QString::fromStdString(source));
        ASSERT_TRUE(fiche.open(QIODevice::WriteOnly));
        fiche.write(contenuFiche.data(), qint64(contenuFiche.size()));
    }
    ASSERT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentFichier, "Fiche fractions", source, professeur), 0, cahier, true, 0));
    ASSERT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentLien, "Site", "https://exemple.fr", professeur), travail, cahier, true, 46001));
    TypeDomaineHebdomadaire autreSemaine{};
    autreSemaine.Ajouter(TMethodesDomaine::PremiereSemaine(semaine) + 1);
    ASSERT_TRUE(CreerCahierDeTexte("Suite", cours, autreSemaine));
    const uint32_t autre = CahierDeTexteNumeroCourant();
    ASSERT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentFichier, "Programme", source, professeur), 0, autre, true, 0));
    const uint32_t programme = StockageNumeroRecordCourant(UniteDocumentsJoints().Table());
    ASSERT_TRUE(CreerRelationDocumentJointTAF(programme, 0, cahier));
    const std::string dossierDocuments = RepertoireDocumentsJointsBaseCourante(identProfesseur);
    const std::string stocke = dossierDocuments + NomFichierPourLibelle("Fiche fractions", source);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(stocke)));
    EnregistrerBase(0);
    const std::string copie = dossier.filePath("Copie.TVL").toStdString();
    ASSERT_TRUE(EnregistrerFichierBase(copie, true));
    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), cahier));
    SupprimerCahierDeTexte();
    ASSERT_EQ(CoursCompterCahiersDeTexte(cours), 1u);
    ASSERT_FALSE(QFile::exists(QString::fromStdString(stocke))) << "deleted with the entry";
    const uint32_t documents = DocumentsJointsCompter();

    bool choisi = false;
    test::Repondeur<QFileDialog> choix([&](QFileDialog* d) {
        choisi = true;
        test::ChoisirFichier(d, QString::fromStdString(copie));
    });
    QMenu* debogage = FicheMenus()->Menu(kMenuDebogage);
    ASSERT_NE(debogage, nullptr);
    QMenuBar* barre = FicheMenus()->BarreMenus;
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(debogage->menuAction()).center());
    ASSERT_TRUE(debogage->isVisible());
    QAction* recuperer = FicheMenus()->Action("CmdDebugRecupCDT");
    ASSERT_NE(recuperer, nullptr);
    ASSERT_TRUE(recuperer->isVisible() && recuperer->isEnabled());
    EXPECT_EQ(recuperer->text().toStdString(), "R\xC3\xA9" "cup\xC3\xA9rer les cahiers de textes");
    QTest::mouseClick(debogage, Qt::LeftButton, {}, debogage->actionGeometry(recuperer).center());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(choisi);
    std::vector<uint32_t> revenus = CahiersDeTexteDuCours(cours);
    std::erase(revenus, autre);
    ASSERT_EQ(revenus.size(), 1u);
    const CahierDeTexte r = *LireEnregistrement<CahierDeTexte>(revenus.front());
    EXPECT_EQ(r.Titre.Texte(), "Fractions");
    EXPECT_TRUE(r.Semaines == semaine);
    std::string contenu;
    RecupererTexteChaine(r.Contenu, contenu);
    EXPECT_EQ(contenu, "Additionner deux fractions");
    ASSERT_EQ(CahierDeTexteCompterTravaux(revenus.front()), 1u);
    EXPECT_EQ(LireLibelleTravailAFaire(TravauxDuCahier(revenus.front()).front()), "Exercices 1 et 2");

    EXPECT_EQ(Libelles(0, revenus.front()), (std::vector<std::string>{"Fiche fractions", "Programme"}));
    EXPECT_EQ(Libelles(TravauxDuCahier(revenus.front()).front(), 0), std::vector<std::string>{"Site"});
    EXPECT_EQ(DocumentsJointsCompter(), documents + 2) << "Programme linked again, not made twice";
    ASSERT_TRUE(DocumentsJointsTrouverParLibelle(professeur, "Fiche fractions"));
    EXPECT_EQ(DocumentJointCourant().Adresse.Texte(), source);
    EXPECT_EQ(DocumentJointCourant().Empreinte.Texte(), EmpreinteMD5Octets(contenuFiche));
    EXPECT_FALSE(messages.empty());
}

// Runs the debug menu's recovery with that file chosen in the open dialog.
void RecupererDepuis(const std::string& chemin) {
    bool choisi = false;
    test::Repondeur<QFileDialog> choix([&](QFileDialog* d) {
        choisi = true;
        test::ChoisirFichier(d, QString::fromStdString(chemin));
    });
    QMenu* debogage = FicheMenus()->Menu(kMenuDebogage);
    ASSERT_NE(debogage, nullptr);
    QMenuBar* barre = FicheMenus()->BarreMenus;
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(debogage->menuAction()).center());
    ASSERT_TRUE(debogage->isVisible());
    QAction* recuperer = FicheMenus()->Action("CmdDebugRecupCDT");
    ASSERT_NE(recuperer, nullptr);
    QTest::mouseClick(debogage, Qt::LeftButton, {}, debogage->actionGeometry(recuperer).center());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(choisi);
}

void EcrireFichier(const std::string& chemin, const std::string& contenu) {
    QDir().mkpath(QFileInfo(QString::fromStdString(chemin)).absolutePath());
    QFile f(QString::fromStdString(chemin));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu.data(), qint64(contenu.size()));
}

std::string LireFichier(const std::string& chemin) {
    QFile f(QString::fromStdString(chemin));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<absent>");
}

// A copy of the base in per-table files, chosen in the menu: the file of an entry's document comes
// back into this base's document folder, from the copy's "DocJoint.zip" when it has one (the older
// archives' "DocJoint/<base number>/<teacher>/" or a zipped document folder "<base>.DocJoint/<teacher>/"),
// else from the copy's own document folder beside it; the stored copy is this base's own file.
TEST_F(RecuperationCahiersDemo, UneCopieEnFichiersParTableRameneLesFichiersDesDocuments) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(StockageAllerAuPremier(UniteCours().Table(), 1));
    const uint32_t cours = CoursNumeroCourant();
    TypeDomaineHebdomadaire semaine{};
    semaine.Ajouter(TMethodesDomaine::PremiereSemaine(CoursCourant().Semaines));
    ASSERT_TRUE(CreerCahierDeTexte("Fractions", cours, semaine));
    const uint32_t cahier = CahierDeTexteNumeroCourant();
    ASSERT_TRUE(StockageAllerAuPremier(UniteProfesseurs().Table(), 1));
    const uint32_t professeur = NumeroProfesseurCourant();
    const std::string t = std::to_string(VoisineParTag(".PRO").IdentDe(professeur));
    const std::string source = dossier.filePath("fiche.pdf").toStdString();
    ASSERT_NO_FATAL_FAILURE(EcrireFichier(source, "la source"));
    ASSERT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentFichier, "Fiche fractions", source, professeur), 0, cahier, true, 0));
    const std::string nom = NomFichierPourLibelle("Fiche fractions", source);
    const std::string stocke = RepertoireDocumentsJointsBaseCourante(std::stoul(t)) + nom;
    ASSERT_EQ(LireFichier(stocke), "la source");
    EnregistrerBase(0);

    // the copy: the base's own files in a folder of their own
    const QFileInfo base(QString::fromStdString(CheminBase));
    const QString dossierCopie = dossier.filePath("copie");
    ASSERT_TRUE(QDir().mkpath(dossierCopie));
    for (const QFileInfo& fi : base.dir().entryInfoList({base.completeBaseName() + ".*"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(fi.absoluteFilePath(), dossierCopie + "/" + fi.fileName())) << fi.fileName().toStdString();
    // the base's main file: CheminBase ends with whichever table file was written last
    const std::string copie = (dossierCopie + "/" + QFileInfo(TVL_BASE_DEMO).fileName()).toStdString();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(copie))) << copie;
    const std::string dossierDocumentsCopie = DossierDocumentsJointsDeBase(copie);
    const std::string archive = (dossierCopie + "/DocJoint.zip").toStdString();
    const std::string brouillon = dossier.filePath("brouillon.bin").toStdString();

    const struct {
        const char* Cas;
        std::string Racine; // of the file in DocJoint.zip; empty: no archive, the copy's own folder
        std::string Contenu;
    } cas[] = {
        {"older archive", "DocJoint/4321/", "de l'archive"},
        {"zipped document folder", base.completeBaseName().toStdString() + ".DocJoint/", "du dossier zipp\xE9"},
        {"the copy's own folder", "", "du dossier de la copie"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        QFile::remove(QString::fromStdString(archive));
        QDir(QString::fromStdString(dossierDocumentsCopie)).removeRecursively();
        if (!c.Racine.empty()) {
            ASSERT_NO_FATAL_FAILURE(EcrireFichier(brouillon, c.Contenu));
            zip::EcrireArchive(archive, {{brouillon, c.Racine + t + "/" + nom}});
        } else {
            ASSERT_NO_FATAL_FAILURE(EcrireFichier(dossierDocumentsCopie + t + "/" + nom, c.Contenu));
        }
        std::vector<uint32_t> entrees = CahiersDeTexteDuCours(cours);
        ASSERT_EQ(entrees.size(), 1u);
        ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), entrees.front()));
        SupprimerCahierDeTexte();
        ASSERT_EQ(LireFichier(stocke), "<absent>") << "deleted with the entry";
        messages.clear();
        ASSERT_NO_FATAL_FAILURE(RecupererDepuis(copie));
        entrees = CahiersDeTexteDuCours(cours);
        ASSERT_EQ(entrees.size(), 1u);
        EXPECT_EQ(Libelles(0, entrees.front()), std::vector<std::string>{"Fiche fractions"});
        EXPECT_EQ(LireFichier(stocke), c.Contenu);
        EXPECT_NE(std::find(messages.begin(), messages.end(), TraduireCle("TvlDocumentJointSuccesTransfert")), messages.end());
    }
}

} // namespace
} // namespace tvl::essai_demo
