// Two stations of a shared base, both real processes, launch the absence mail merge at the same
// time over overlapping selections of pupils: each family gets one letter, from one station or the
// other, every letter its own number, and each absence one letter follow-up.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/OuvertureBase.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "controls/AdministrationPourEcrans.h"
#include "print/ImpressionEssai.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/EssaiTables.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {
namespace {
namespace publipostagestations {

// The preparation, the expected totals and the highest letter number all rest on this count. The
// selections in the test are written as literal ranges (1 to 20, 1 to 10, 21 to 30) that together
// cover it, so a change here must be carried into them too.
constexpr int kEleves = 30;

// Pads to two digits, so 3 gives ELEVE03 and 30 gives ELEVE30. The name must stay free of spaces:
// the station commands separate names by spaces, and LireLettres reads a name as one word.
std::string NomEleve(int i) { return "ELEVE" + std::string(i < 10 ? "0" : "") + std::to_string(i); }

// Reads the table's current record, so it must be called right after a creation, before anything
// moves to another record.
uint32_t DernierCree(TUniteTable& unite) { return StockageNumeroRecordCourant(unite.Table()); }

// The pupils ELEVE01 to ELEVE30, each of a family whose one guardian receives letters, each with one
// absence ticked for the numbered template.
void PreparerBase() {
    ASSERT_TRUE(InitialiserDossiersCourrier());
    ActionsDeSuiviCreerParDefaut();
    TTvlCourrier c;
    c.Entete.LibelleLettreType = "Numerote";
    c.Entete.Categorie = 1;
    // \'ab and \'bb are the RTF escapes of the guillemets around a merge field. The merged text
    // reads like "Lettre 7 de ELEVE07", the four words LireLettres looks for.
    c.DefinirRtf("{\\rtf1\\ansi Lettre \\'abNumeroCourrier\\'bb de \\'abNom\\'bb}");
    std::string fichier = ".COU";
    ASSERT_TRUE(c.Sauver(fichier, 255)) << c.DerniereErreur();
    ASSERT_TRUE(CreerLettreType("Numerote", 1, 0, 0, fichier, 0, true, false));
    const uint32_t modele = DernierCree(UniteLettresTypes());
    for (int i = 1; i <= kEleves; ++i) {
        Responsables f{};
        UniteResponsables().InitialiserEnregistrement(&f);
        f.R[0].Nom.Affecter("FAMILLE" + std::to_string(i));
        f.R[0].DestinataireCourrier = 1;
        ASSERT_TRUE(CreerResponsables(f));
        const uint32_t famille = DernierCree(UniteResponsables());
        LongSet second;
        LongSetInitialiser(second);
        // The second guardian is removed as a recipient. Otherwise a family could get two letters,
        // and the count of one per pupil would no longer hold.
        LongSetAjouter(CoderReferenceResponsable(famille, 2), second);
        ModifierDestinataireCourrierResponsablesDuTableau(second, false);
        LongSetLiberer(second);
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(NomEleve(i));
        e.Prenom.Affecter("Sam");
        e.Responsables = famille;
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        ASSERT_TRUE(AbsenceCreer(DernierCree(UniteEleves()), 0, 40, 41, 0));
        // Neither this call nor the next names an absence: both act on the one just created, so
        // they must follow AbsenceCreer directly.
        ASSERT_TRUE(AbsenceModifierLettreType(modele));
        ASSERT_TRUE(AbsenceModifierSelection(true));
    }
}

// Each name brings its own leading space, so the result is appended straight after the PDF's path:
// Selection(1, 2) gives " ELEVE01 ELEVE02".
std::string Selection(int premier, int dernier) {
    std::string t;
    for (int i = premier; i <= dernier; ++i) t += " " + NomEleve(i);
    return t;
}

// "Lettre <n> de <pupil>" of one station's PDF: the pupil of each number.
void LireLettres(const std::string& pdf, std::multimap<std::string, int>& parEleve, std::vector<int>& numeros) {
    std::istringstream texte(test::Poppler("pdftotext", {QString::fromStdString(pdf), "-"}));
    for (std::string mot; texte >> mot;) {
        if (mot != "Lettre") continue;
        int n = 0;
        std::string de, eleve;
        if (!(texte >> n >> de >> eleve) || de != "de") continue;
        parEleve.emplace(eleve, n);
        numeros.push_back(n);
    }
}

TEST(PublipostageStations, ChaqueFamilleUneLettreNumerosUniques) {
    // Declared first, so destroyed last, after the stations and the openings of the base that use
    // its files.
    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/Partagee.TVL";
    // the office on both stations
    ::essai::ConnexionEssai connexion;
    test::ProcessusStation a(TVL_STATION_PARAMETRES);
    ASSERT_NO_FATAL_FAILURE(test::CreerBaseParSuperviseur(a, ::essai::OrdreConnexionStation(::essai::kSuperviseur), chemin));

    ::essai::GardeCrochet<FichierBasePourDonnees> fichier(FichierBaseDonnees);
    ::essai::GardeCrochet<AdministrationPourEcrans> ecrans(AdministrationEcrans);
    InstallerCrochetsFichiers();
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    {
        // The block ends this process's own opening of the base before the two stations open it.
        test::PosteBasePartagee poste;
        poste.Ouvrir(chemin);
        PreparerBase();
        // A failed ASSERT in PreparerBase only leaves that function, so the test has to stop
        // itself here.
        if (HasFatalFailure()) return;
    }

    test::ProcessusStation b(TVL_STATION_PARAMETRES);
    for (test::ProcessusStation* s : {&a, &b}) ASSERT_EQ(s->Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
    // A opens the base as the program does; B joins it as a second station
    ASSERT_EQ(a.Demander("ouvrir " + chemin + " POSTEA"), "ok");
    ASSERT_EQ(b.Demander("station " + chemin + " POSTEB"), "ok");
    const std::string pdfA = dossier.filePath("a.pdf").toStdString(), pdfB = dossier.filePath("b.pdf").toStdString();
    // ELEVE01 to ELEVE10 are in both selections, where both runs begin
    a.Envoyer("publipostage " + pdfA + Selection(1, 20));
    // Both commands are sent before either answer is read, so that the runs can overlap. Waiting
    // for A's answer first would run them one after the other.
    b.Envoyer("publipostage " + pdfB + Selection(1, 10) + Selection(21, 30));
    const std::string faitsA = a.Lire(180000), faitsB = b.Lire(180000);
    std::printf("A: %s, B: %s (letters printed, archived)\n", faitsA.c_str(), faitsB.c_str());
    int imprimeesA = 0, archiveesA = 0, imprimeesB = 0, archiveesB = 0;
    std::istringstream(faitsA) >> imprimeesA >> archiveesA;
    std::istringstream(faitsB) >> imprimeesB >> archiveesB;
    // Which station writes to ELEVE01 to ELEVE10 is left open, and only the sum is fixed: 20 and
    // 10 pass, as do 14 and 16. If both wrote to all ten, the sum would be 40.
    EXPECT_EQ(imprimeesA + imprimeesB, kEleves) << faitsA << " / " << faitsB;
    EXPECT_EQ(archiveesA + archiveesB, kEleves) << faitsA << " / " << faitsB;
    EXPECT_GE(imprimeesA, 10) << "ELEVE11 to ELEVE20 are A's alone";
    EXPECT_GE(imprimeesB, 10) << "ELEVE21 to ELEVE30 are B's alone";

    std::multimap<std::string, int> parEleve;
    std::vector<int> numeros;
    for (const std::string* pdf : {&pdfA, &pdfB})
        if (QFile::exists(QString::fromStdString(*pdf))) LireLettres(*pdf, parEleve, numeros);
    for (int i = 1; i <= kEleves; ++i) EXPECT_EQ(parEleve.count(NomEleve(i)), 1u) << NomEleve(i);
    const std::set<int> uniques(numeros.begin(), numeros.end());
    EXPECT_EQ(uniques.size(), numeros.size()) << "a number given twice";
    EXPECT_EQ(numeros.size(), size_t(kEleves));
    // Stops before begin() and rbegin() are dereferenced on an empty set.
    ASSERT_FALSE(uniques.empty());
    EXPECT_EQ(*uniques.begin(), 1);
    // With 30 distinct numbers, a lowest of 1 and a highest of 30 leave no room for a gap.
    EXPECT_EQ(*uniques.rbegin(), kEleves) << "the counter raised once per letter, no number skipped";
    EXPECT_EQ(a.Demander("fermer"), "ok");
    for (test::ProcessusStation* s : {&a, &b}) s->Envoyer("fin");

    // read again from the base's files: each absence once written about, its tick gone
    test::PosteBasePartagee poste;
    poste.Ouvrir(chemin);
    // Counts the letter follow-ups by the absence number they refer to.
    std::map<uint32_t, int> suivis;
    ParcourirNumeros(UniteSuivis().Table(), [&] {
        if (SuiviCourant().Genre == 0 && SuiviCourant().ActionEnvoi == ActionDeSuiviCourrier()) ++suivis[SuiviCourant().Reference];
        return false;
    });
    int absences = 0;
    ParcourirNumeros(UniteAbsences().Table(), [&] {
        const uint32_t n = StockageNumeroRecordCourant(UniteAbsences().Table());
        EXPECT_EQ(AbsenceCourante().Selection, 0) << "absence " << n;
        // An absence without a follow-up reads as 0 and one written about twice as 2, so both
        // fail.
        EXPECT_EQ(suivis[n], 1) << "absence " << n;
        ++absences;
        return false;
    });
    // Without this count, a walk over an empty table would pass with nothing checked.
    EXPECT_EQ(absences, kEleves);
}

} // namespace publipostagestations
} // namespace
} // namespace tvl
