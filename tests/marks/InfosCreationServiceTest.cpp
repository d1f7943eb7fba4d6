// The services a merge created: listed by teacher name (a teacher's services in the order they were
// added), the group and class text, the tests counted, and the printout holding the dialog's lines,
// read back from its PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "controls/VclListeTriee.h"
#include "marks/EcnInfosCreationService.h"
#include "objectdb/Traduction.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/services/TvlService.h"
#include "foundation/ValeursNotes.h"

using namespace tvl;

namespace {

// Each test starts from a fresh base with two teachers, one class, one group and two subjects,
// whose record numbers the fixture keeps for building services. A service is created with its
// tests, then added to the table of created services, which is read back line by line as text. The
// same table then feeds the dialog and its printout, so one expected order serves for both. Much
// of this works on the current record, so positioning comes before the calls that take no
// argument.
class ServicesCrees_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        PeriodesCreerParDefaut();
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
        martin = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(CreerProfesseur("BERNARD", "Anne"));
        bernard = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(CreerClasse("3A"));
        classe = NumeroCourant(UniteClasses());
        ASSERT_TRUE(GroupesCreer("LATIN1"));
        groupe = NumeroCourant(UniteGroupes());
        // The hex escape ends at the "m", which is no hex digit; a letter from a to f there would
        // be taken into it.
        ASSERT_TRUE(CreerMatiere("Math\xE9matiques", "MAT", 0, 0xFFFF, false));
        maths = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerMatiere("Latin", "LAT", 0, 0xFFFF, false));
        latin = NumeroCourant(UniteMatieres());
        ServicesCreesDefinirTable();
    }
    void TearDown() override {
        // Released before the base is given back, the reverse of the order in SetUp.
        ServicesCreesLibererTable();
        essai::RendreBase();
    }
    // A zero class or group leaves that side of the service empty. The checks are EXPECT because
    // ASSERT needs a function returning void.
    uint32_t ScService(uint32_t matiere, uint32_t c, uint32_t g, uint32_t prof, int devoirs) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = c;
        s.Groupe = g;
        s.Professeur = prof;
        EXPECT_TRUE(ServicesCreer(s, nullptr, true));
        const uint32_t n = NumeroCourant(UniteServices());
        for (int i = 0; i < devoirs; ++i) {
            EXPECT_TRUE(CreerDevoirSimple(n, kNoteUn, false, 45950 + i, false, false, "", kNoteVingt, false));
            EXPECT_TRUE(CreerRelationDevoirService(NumeroCourant(UniteTableDevoirs()), n, 1, 0));
        }
        // ServicesCreesAjouter takes no argument, so the new service is made current again after
        // its tests and relations are created.
        EXPECT_TRUE(StockageAllerAuRecord(UniteServices().Table(), n));
        EXPECT_TRUE(ServicesCreesAjouter());
        return n;
    }
    std::vector<std::string> Lignes() {
        std::vector<std::string> lignes;
        // Lines count from 1, and the first refused move ends the list; the labels then read the
        // line just reached.
        for (uint32_t i = 1; ServicesCreesAllerALigne(i); ++i)
            lignes.push_back(ServicesCreesLibelleProfesseur() + "|" + ServicesCreesLibelleClasse() + "|" +
                             ServicesCreesLibelleMatiere() + "|" + ServicesCreesNombreDevoirs());
        return lignes;
    }
    uint32_t martin = 0, bernard = 0, classe = 0, groupe = 0, maths = 0, latin = 0;
};

TEST_F(ServicesCrees_, ParProfesseurDansLOrdreDAjout) {
    ScService(maths, classe, 0, martin, 2);
    ScService(latin, 0, groupe, bernard, 0);
    ScService(latin, classe, groupe, martin, 1);
    // BERNARD comes first though added second. MARTIN's Maths stays before Latin, which a sort by
    // subject would reverse.
    const std::vector<std::string> attendu = {
        "BERNARD|LATIN1|Latin|0",
        "MARTIN|3A|Math\xE9matiques|2",
        "MARTIN|LATIN1 < 3A|Latin|1",
    };
    EXPECT_EQ(Lignes(), attendu);
    EXPECT_EQ(ServicesCreesNombre(), 3u);

    // The printout lists the same lines, in the same order.
    TFicheInfosCreationServices fiche;
    // Three services give four rows, one more than the services.
    EXPECT_EQ(fiche.ListeInfosCreation->Liste->RowCount(), 4);
    QTemporaryDir dossier;
    const std::string pdf = dossier.path().toStdString() + "/services.pdf";
    ASSERT_TRUE(fiche.QRInfosCreationService.ExportPdf(pdf));
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    // The accented letter is a single byte in the expected words, hence the conversion to Latin-1.
    const std::string texte = QString::fromUtf8(p.readAllStandardOutput()).toLatin1().toStdString();
    size_t position = texte.find(TraduireCle("EcnInfosCreationServiceCreesLorsFusion"));
    EXPECT_NE(position, std::string::npos) << texte;
    for (const char* mot : {"BERNARD", "LATIN1", "MARTIN", "Math\xE9matiques", "MARTIN", "LATIN1 < 3A"}) {
        const size_t suivant = texte.find(mot, position);
        ASSERT_NE(suivant, std::string::npos) << mot << "\n" << texte;
        // Searching resumes past the last match, so the second MARTIN must be another occurrence,
        // further down.
        position = suivant + 1;
    }
    fiche.show();
    // Saving an image does not create its folder.
    QDir().mkpath(essai::DossierArtefacts());
    fiche.grab().save(essai::DossierArtefacts() + "/InfosCreationServices.png");
}

} // namespace
