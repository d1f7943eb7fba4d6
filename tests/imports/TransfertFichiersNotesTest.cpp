// The teachers' files before and after their trip: the e-mail box's caption for the teachers
// selected and those of them with an address, the dialog for a teacher without one; the analysis of a file read in the spare slot (its
// owner and counts, a cut file unreadable, the open base untouched) and how its dialog shows it;
// an archive unpacked into a folder of its own that only its owner reads and that goes afterwards.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "basefile/AnalyseFichierProfesseur.h"
#include "basefile/ArchivesBase.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/VclDialogue.h"
#include "foundation/LongSet.h"
#include "imports/professeurs/FicheValidationFichierNotes.h"
#include "imports/professeurs/TransfertFichiersNotes.h"
#include "objectdb/Traduction.h"
#include "people/FichiersNotesProfesseurs.h"
#include "recordstore/Stockage.h"
#include "tables/EtatBase.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace fs = std::filesystem;

namespace tvl {
namespace {

std::string LireTransfertNotes(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

TEST(TransfertFichiersNotes, LaCaseDEnvoiSelonLesProfesseursAvecEmail) {
    struct Cas {
        uint32_t n, s;
        bool personnelle;
        const char* texte;
    };
    const Cas cas[] = {
        {0, 1, false, "Envoyer par e-mail"},
        {1, 1, false, "Envoyer par e-mail la copie au professeur sélectionné"},
        {1, 3, false, "Envoyer par e-mail la copie au professeur sélectionné disposant d'un e-mail"},
        {2, 2, false, "Envoyer par e-mail la copie aux professeurs sélectionnés"},
        {2, 3, false, "Envoyer par e-mail la copie aux 2 professeurs sélectionnés disposant d'un e-mail"},
        {1, 1, true, "Envoyer par e-mail la copie sur votre boîte aux lettres"},
    };
    for (const Cas& c : cas) EXPECT_EQ(TexteCaseEmailTransfert(c.n, c.s, c.personnelle), test::A(c.texte)) << c.n << " " << c.s;
}

TEST(TransfertFichiersNotes, LaFicheDAnalyseMontreCeQuElleSait) {
    TypeAffichageValidation v;
    v.Proprietaire = "MARTIN Anne";
    v.Devoirs = 3;
    v.Notes = 40;
    {
        TFicheValidation f(v);
        f.show();
        EXPECT_TRUE(f.BtnValider->isEnabled());
        EXPECT_TRUE(f.ListeValidation->isVisible());
        ASSERT_EQ(f.ListeValidation->rowCount(), 8);
        EXPECT_EQ(f.ListeValidation->item(0, 1)->text(), "MARTIN Anne");
        EXPECT_EQ(f.ListeValidation->item(1, 1)->text(), QString::fromUtf8("non précisée")) << "no time on disk";
        EXPECT_EQ(f.ListeValidation->item(2, 1)->text(), "3");
        EXPECT_EQ(f.ListeValidation->item(6, 1)->text(), "40");
    }
    v.Corrompu = true;
    TFicheValidation f(v);
    f.show();
    EXPECT_FALSE(f.BtnValider->isEnabled());
    EXPECT_TRUE(f.BtnAnnuler->isEnabled());
    EXPECT_FALSE(f.ListeValidation->isVisible());
    EXPECT_EQ(f.LabelMessage1->text(), QString::fromUtf8("Votre fichier de notes est corrompu !"));
}

class AnalyseFichierNotes : public ::testing::Test {
public:
    QTemporaryDir dossier;
    TProcAfficherMessage ancien;
    uint32_t a = 0;
    std::string fichier;
    std::string D() const { return dossier.path().toStdString(); }

    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        ReinitialiserProfesseurConnecte();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
        a = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(CreerProfesseur("Bernard", "Luc"));
        ParametresBaseCourante().NomImprime.Affecter("College Rabelais");
        ImportsEcrans.ChoisirDossier = [this](const std::string&, const LongSet&, bool, bool&, std::string&) { return D(); };
        LongSet e;
        LongSetInitialiser(e);
        LongSetAjouter(a, e);
        GenererFichiersProfesseurs(e, false);
        LongSetLiberer(e);
        for (const auto& f : fs::directory_iterator(D()))
            if (f.path().extension() == ".dvr") fichier = f.path().string();
        ASSERT_FALSE(fichier.empty());
    }
    void TearDown() override {
        ImportsEcrans = ImportsPourEcrans{};
        FinaliserFichiersNotesProfesseurs();
        FermerBase();
        ReinitialiserProfesseurConnecte();
        ProcAfficherMessage = ancien;
    }
};

// The file read in the spare slot names its owner; the open base keeps its slot, its teachers and its
// header values; a cut copy is unreadable, and so is a file that is not a base.
TEST_F(AnalyseFichierNotes, LuDansLEmplacementDeRechangeSansToucherLaBase) {
    const uint32_t professeurs = UniteProfesseurs().Compter();
    const uint16_t identifiant = Entete.IdentifiantBase;
    const bool modifiee = BaseModifiee();
    const TypeAffichageValidation v = AnalyserFichierProfesseur(fichier, a);
    EXPECT_FALSE(v.Corrompu);
    EXPECT_EQ(v.Proprietaire, "Martin Anne");
    EXPECT_NE(v.DerniereModification, 0.0);
    EXPECT_EQ(v.Devoirs, 0u);
    EXPECT_EQ(v.Notes, 0u);
    EXPECT_EQ(NumeroBaseCourante, 0);
    EXPECT_EQ(UniteProfesseurs().Compter(), professeurs);
    EXPECT_EQ(Entete.IdentifiantBase, identifiant);
    EXPECT_EQ(ProfesseurConnecte, 0u);
    EXPECT_EQ(BaseModifiee(), modifiee);

    const std::string entier = LireTransfertNotes(fichier);
    struct Cas {
        const char* nom;
        std::string octets;
    };
    const Cas cas[] = {
        {"coupe 3.dvr", entier.substr(0, entier.size() - 300)},
        {"moitie 4.dvr", entier.substr(0, entier.size() / 2)},
        {"texte 5.dvr", std::string("ceci n'est pas une base")},
    };
    for (const Cas& c : cas) {
        const std::string chemin = D() + "/" + c.nom;
        std::ofstream(chemin, std::ios::binary) << c.octets;
        EXPECT_TRUE(AnalyserFichierProfesseur(chemin, a).Corrompu) << c.nom;
        EXPECT_EQ(LireTransfertNotes(chemin), c.octets) << c.nom;
        EXPECT_EQ(NumeroBaseCourante, 0);
        EXPECT_EQ(UniteProfesseurs().Compter(), professeurs);
    }
}

// The archive of a file, unpacked: the same bytes, in a folder of its own that only its owner may
// read, gone with the object; a name that is not an archive passes unchanged; a damaged archive is
// skipped.
TEST_F(AnalyseFichierNotes, ArchiveDeplieeDansUnDossierPriveSupprimeEnsuite) {
    std::string archive;
    ASSERT_TRUE(CompacterFichier(archive, fichier));
    ASSERT_TRUE(fs::exists(archive));
    std::string prive;
    {
        TDossierArchivesNotes d;
        std::string nom = archive;
        ASSERT_TRUE(ExtraireArchiveFichierNotes(nom, d));
        prive = d.Dossier();
        ASSERT_FALSE(prive.empty());
        EXPECT_EQ(fs::path(nom).parent_path(), fs::path(prive));
        EXPECT_EQ(fs::path(nom).filename(), fs::path(fichier).filename());
        EXPECT_EQ(LireTransfertNotes(nom), LireTransfertNotes(fichier));
        struct stat s {};
        ASSERT_EQ(::stat(prive.c_str(), &s), 0);
        EXPECT_EQ(s.st_mode & 0777, 0700u);
        std::string autre = fichier;
        EXPECT_TRUE(ExtraireArchiveFichierNotes(autre, d));
        EXPECT_EQ(autre, fichier);
        const std::string abime = D() + "/abime.zip";
        std::ofstream(abime, std::ios::binary) << "PK pas une archive";
        std::string n = abime;
        EXPECT_FALSE(ExtraireArchiveFichierNotes(n, d));
    }
    EXPECT_FALSE(fs::exists(prive)) << "removed with what it held";
    EXPECT_TRUE(fs::exists(archive)) << "the archive chosen stays";
}

// The dialog for one teacher without an address: its header, the next number proposed after his
// file's, the box unchecked that a click cannot check and that says why; renumbering opens the number.
TEST_F(AnalyseFichierNotes, LeDialogueDUnProfesseurSansEmail) {
    std::vector<std::string> vus;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        vus.push_back(texte);
        return int(vcl::mrOk);
    };
    LongSet e;
    LongSetInitialiser(e);
    LongSetAjouter(a, e);
    TDialogueTransfertFichiersNotes d(D(), e, false);
    LongSetLiberer(e);
    d.show();
    EXPECT_EQ(d.AvecEmail, 0u);
    EXPECT_EQ(d.LabelEntete->text(), QString::fromUtf8("Choisissez le répertoire de génération pour le professeur sélectionné"));
    EXPECT_EQ(d.EditDossier->text().toStdString(), D());
    EXPECT_EQ(d.EditNumero->value(), 2) << "his file was number 1";
    EXPECT_FALSE(d.EditNumero->isEnabled());
    EXPECT_EQ(d.CBEmail->text(), QString::fromUtf8("Envoyer par e-mail"));
    QTest::mouseClick(d.CBEmail, Qt::LeftButton, {}, QPoint(6, d.CBEmail->height() / 2));
    EXPECT_FALSE(d.CBEmail->isChecked());
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0], test::A("Le professeur sélectionné ne possède pas d'adresse e-mail."));
    QTest::mouseClick(d.RBRenumerotation, Qt::LeftButton, {}, QPoint(6, d.RBRenumerotation->height() / 2));
    EXPECT_TRUE(d.EditNumero->isEnabled());
}

} // namespace
} // namespace tvl
