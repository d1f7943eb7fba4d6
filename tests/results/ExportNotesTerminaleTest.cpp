// The final-year marks export over a small school whose averages are worked out by hand: the file
// byte for byte against a hand-written one, the services of one subject merged into one line, the
// incomplete pupils and the forced export, the extracted pupils, and a file that cannot be created
// or written leaving the previous one whole.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/FluxFichierBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetFile.h"
#include "results/brevet/ExportNotesTerminale.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/CrochetsTables.h"
#include "tables/NumerosTables.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

using namespace tvl;

namespace {

constexpr TNote EtN(uint32_t unites, uint32_t centiemes = 0) { return TNote(unites * 256 + centiemes); }
constexpr TNote kEtAB = kNoteAbsent, kEtRien = kNoteSansValeurEncore;
constexpr double kEtT1 = 45950, kEtT2 = 46030, kEtFin = 46200;

// Class TS1 (level TERMINALE, trimesters) and class 1S (another level, never exported):
//   A 7777777777A, B 7777777777B (absent in T1), C without national identifier, D following also an
//   unlisted subject, F in TS1 until 45920 then in 1S, E in 1S;
//   PHI "PHILO" for the class; AGL "AGL1" in three groups G1, G2, G3, each holding A alone;
//   XYZ "XYZ" (not listed) followed by D through group GX.
class ExportNotesTerminale_ : public ::testing::Test {
protected:
    essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    essai::GardeCrochet<AdministrationPourEcrans> administration_{AdministrationEcrans};
    essai::GardeCrochet<OptionsExportTerminale> options_{OptionsExportNotesTerminale};
    GardeContexteCalcul contexte_;
    std::vector<std::string> messages;
    QTemporaryDir dossier;

    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        InitialiserParametresServicesParDefaut();
        CalendrierBase cal;
        cal.PremierJour = 45900;
        cal.DernierJour = kEtFin;
        cal.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
        EcrireCalendrier(cal);
        PeriodesCreerParDefaut();
        ControlesDonnees.AfficherMessageDeGenre = [this](const std::string& t, const std::string&, uint8_t) { messages.push_back(t); };
        AdministrationEcrans.NumeroEtablissement = [] { return std::string("0751234A"); };
        OptionsExportNotesTerminale = OptionsExportTerminale{};

        ClassesCreerParDefaut();
        ASSERT_TRUE(NiveauxCreer("TERMINALE", true));
        const uint32_t terminale = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(NiveauxCreer("1ERE", true));
        const uint32_t premiere = NumeroCourant(UniteNiveaux());
        ts1 = NouvelleClasse("TS1", terminale);
        c1s = NouvelleClasse("1S", premiere);

        A = NouvelEleve("ALPHA", "Anne", "7777777777A");
        B = NouvelEleve("BETA", "Bruno", "7777777777B");
        C = NouvelEleve("GAMMA", "Chloe", "");
        D = NouvelEleve("DELTA", "Denis", "7777777777D");
        E = NouvelEleve("EPSILON", "Emma", "7777777777E");
        F = NouvelEleve("PHI", "Fanny", "7777777777F");
        for (uint32_t e : {A, B, C, D}) ASSERT_TRUE(CreerRelationClasseEleve(ts1, e, 45900, kEtFin));
        ASSERT_TRUE(CreerRelationClasseEleve(ts1, F, 45900, 45920));
        ASSERT_TRUE(CreerRelationClasseEleve(c1s, F, 45921, kEtFin));
        ASSERT_TRUE(CreerRelationClasseEleve(c1s, E, 45900, kEtFin));

        ASSERT_TRUE(CreerProfesseur("PREMIER", "P"));
        const uint32_t p1 = NumeroCourant(UniteProfesseurs());
        const uint32_t philo = NouvelleMatiere("Philosophie", "PHILO", "Philosophie generale");
        const uint32_t anglais = NouvelleMatiere("Anglais", "AGL1", "Anglais LV1");
        const uint32_t xyz = NouvelleMatiere("Atelier", "XYZ", "Atelier libre");

        PHI = NouveauService(philo, ts1, 0, p1);
        for (const char* nom : {"G1", "G2", "G3"}) {
            ASSERT_TRUE(GroupesCreer(nom));
            const uint32_t g = NumeroCourant(UniteGroupes());
            ASSERT_TRUE(GroupeAjouterEleve(A, g, 45900, kEtFin));
            AGL.push_back(NouveauService(anglais, ts1, g, p1));
        }
        ASSERT_TRUE(GroupesCreer("GX"));
        ASSERT_TRUE(GroupeAjouterEleve(D, NumeroCourant(UniteGroupes()), 45900, kEtFin));
        XYZ = NouveauService(xyz, ts1, NumeroCourant(UniteGroupes()), p1);
        PHI1S = NouveauService(philo, c1s, 0, p1);

        // PHI: T1 A 8.50, B absent, C 10, D 12 (class 10.17); T2 A 15, B 12, C 9, D 14 (class 12.50).
        Noter(Test(PHI, 1, kEtT1), {{A, EtN(8, 50)}, {B, kEtAB}, {C, EtN(10)}, {D, EtN(12)}});
        Noter(Test(PHI, 2, kEtT2), {{A, EtN(15)}, {B, EtN(12)}, {C, EtN(9)}, {D, EtN(14)}});
        // AGL in T1: 10 in G1, absent in G2 (with an appraisal), 16 in G3; nothing in T2.
        Noter(Test(AGL[0], 1, kEtT1), {{A, EtN(10)}});
        Noter(Test(AGL[1], 1, kEtT1), {{A, kEtAB}});
        Noter(Test(AGL[2], 1, kEtT1), {{A, EtN(16)}});
        Noter(Test(XYZ, 1, kEtT1), {{D, EtN(13)}});
        Noter(Test(PHI1S, 1, kEtT1), {{E, EtN(14)}, {F, EtN(7)}});

        ASSERT_TRUE(CreerAppreciation(A, ts1, PHI, 1, 1, "Bon travail,\r\nserieux"));
        ASSERT_TRUE(CreerAppreciation(A, ts1, PHI, 2, 1, "Oral | ecrit"));
        ASSERT_TRUE(CreerAppreciation(A, ts1, AGL[0], 1, 1, "premier"));
        ASSERT_TRUE(CreerAppreciation(A, ts1, AGL[1], 1, 1, "second"));
        ASSERT_TRUE(CreerAppreciation(A, ts1, AGL[2], 1, 1, "troisieme"));

        ExportTerminaleCreerCodes();
        for (const char* code : {"PHILO", "AGL1"}) {
            ExportTerminaleCodeCourant().Code.Affecter(code);
            ASSERT_TRUE(StockageAjouterRecord(ExportTerminaleTableCodes()));
        }
        chemin = dossier.path().toStdString() + "/notes.txt";
    }
    void TearDown() override {
        ExportTerminaleLibererLignes();
        ExportTerminaleLibererCodes();
        essai::RendreBase();
    }

    uint32_t NouvelleClasse(const char* nom, uint32_t niveau) {
        EXPECT_TRUE(CreerClasse(nom));
        const uint32_t c = NumeroCourant(UniteClasses());
        // a new class may already take the level last created
        ModifierNiveauClasse(niveau);
        EXPECT_EQ(ClasseCourante().Niveau, niveau);
        ModifierGenreNotationClasseParHandle(c, 1);
        EXPECT_EQ(LireGenreNotationClasse(c), 1);
        CreerRelationsPeriodeClassePourClasse(c);
        return c;
    }
    static uint32_t NouvelEleve(const char* nom, const char* prenom, const char* identifiant) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter(prenom);
        e.NumeroNational.Affecter(identifiant);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return NumeroCourant(UniteEleves());
    }
    static uint32_t NouvelleMatiere(const char* libelle, const char* code, const char* libelleLong) {
        EXPECT_TRUE(MetaMatieresCreer(libelle, libelleLong, 1));
        EXPECT_TRUE(CreerMatiere(libelle, code, NumeroCourant(UniteMetaMatieres()), 0, false));
        const uint32_t m = NumeroCourant(UniteMatieres());
        Matiere image = MatiereCourante();
        image.LibelleLong.Affecter(libelleLong);
        EXPECT_TRUE(UniteMatieres().Modifier(&image, CM_MODIFIER_MATIERE));
        return m;
    }
    static uint32_t NouveauService(uint32_t matiere, uint32_t c, uint32_t g, uint32_t prof) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = c;
        s.Groupe = g;
        s.Professeur = prof;
        EXPECT_TRUE(ServicesCreer(s, nullptr, true));
        return NumeroCourant(UniteServices());
    }
    static uint32_t Test(uint32_t service, uint32_t periode, double date) {
        EXPECT_TRUE(CreerDevoir(service, kNoteUn, false, date, false, false, "", kNoteVingt, false, {{service, periode, 0}}));
        return NumeroCourant(UniteTableDevoirs());
    }
    static void Noter(uint32_t devoir, const std::vector<std::pair<uint32_t, TNote>>& notes) {
        for (const auto& [eleve, note] : notes) EXPECT_TRUE(NoteDEleveCreer(note, eleve, devoir, true));
    }
    std::string Lire() const {
        std::ifstream f(chemin, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    void Ecrire(const std::string& contenu) const {
        std::ofstream f(chemin, std::ios::binary);
        f << contenu;
    }

    uint32_t ts1 = 0, c1s = 0, A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, PHI = 0, XYZ = 0, PHI1S = 0;
    std::vector<uint32_t> AGL;
    std::string chemin;
};

// A's philosophy: 08.50 and 15.00, his appraisals on one line (breaks removed, "|" made a blank);
// his English: the three group services on one line, 13.00 the mean of 10 and 16 (the absent
// service adds no weight), their appraisals the later service's first; B absent in T1: an empty
// field; C without identifier and D with an unlisted subject are not written; F left the class, E
// is in a class of another level. No CR LF after the last line.
TEST_F(ExportNotesTerminale_, FichierOctetParOctet) {
    ExportTerminaleCalculer();
    EXPECT_TRUE(ExportTerminaleCodesNonListes());
    ASSERT_TRUE(ExportTerminaleEcrireFichier(chemin));
    const std::string attendu =
        "7777777777A|0751234A|TS1|PHILO|08.50|Bon travail,serieux Oral   ecrit|10.17|15.00||12.50\r\n"
        "7777777777A|0751234A|TS1|AGL1|13.00|troisieme second premier|13.00|||\r\n"
        "7777777777B|0751234A|TS1|PHILO|||10.17|12.00||12.50";
    EXPECT_EQ(Lire(), attendu);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), TraduireCle("TvlNotesTerminaleExportAReussi"));
    // The unmarked base had its final-year class marked, with its pupils, and no other.
    EXPECT_EQ(LireEnregistrement<Classe>(ts1)->ExportTerminale, 1);
    EXPECT_EQ(LireEnregistrement<Classe>(c1s)->ExportTerminale, 0);
    EXPECT_EQ(LireEnregistrement<Eleve>(A)->ExportTerminale, 1);
    EXPECT_EQ(LireEnregistrement<Eleve>(E)->ExportTerminale, 0);
}

// Counts, errors and the forced export: D's only fault is his unlisted subject, C has no
// identifier; forced, D's philosophy is written but never his unlisted subject.
TEST_F(ExportNotesTerminale_, ElevesIncompletsEtExportForce) {
    ExportTerminaleCalculer();
    EXPECT_EQ(ExportTerminaleCompterExportables(), 2u);
    EXPECT_EQ(ExportTerminaleCompterIncompletes(), 2u);
    EXPECT_EQ(ExportTerminaleCompterElevesIncomplets(), 2u);
    TTableStockage* t = ExportTerminaleTableLignes();
    const uint32_t positionD = StockagePositionDuRecord(UniteEleves().Table(), D, 2);
    bool vuD = false;
    for (bool ok = StockageAllerAuPremier(t, 4); ok && ExportTerminaleLigneCourante().EnTete; ok = StockageAllerAuSuivant(t, 4)) {
        const LigneExportTerminale& l = ExportTerminaleLigneCourante();
        if (l.Eleve != positionD) continue;
        vuD = true;
        EXPECT_EQ(l.Erreurs, kErreurCodeMatiereInconnu);
        EXPECT_EQ(l.NomEleve.Texte(), "DELTA Denis");
        const MatieresEnTeteExportTerminale& m = ExportTerminaleMatieresEnTete(StockageNumeroRecordCourant(t));
        EXPECT_EQ(m.Matieres.size(), 2u);
        EXPECT_EQ(m.NonListees.size(), 1u);
    }
    EXPECT_TRUE(vuD);

    OptionsExportNotesTerminale.ExportForce = true;
    EXPECT_EQ(ExportTerminaleCompterExportables(), 3u);
    EXPECT_EQ(ExportTerminaleCompterElevesAExporter(false), 3u);
    ASSERT_TRUE(ExportTerminaleEcrireFichier(chemin));
    const std::string fichier = Lire();
    EXPECT_NE(fichier.find("7777777777D|0751234A|TS1|PHILO|12.00||10.17|14.00||12.50"), std::string::npos) << fichier;
    EXPECT_EQ(fichier.find("XYZ"), std::string::npos) << fichier;
    // C, without identifier, would give a line starting with its separator.
    EXPECT_NE(fichier.substr(0, 1), "|");
    EXPECT_EQ(fichier.find("\n|"), std::string::npos) << fichier;

    // A pupil whose export flag the screen cleared is counted only when all are asked, and not written.
    ASSERT_TRUE(StockageAllerAuPremier(t, 4));
    ExportTerminaleLigneCourante().Exporter = 0;
    ASSERT_TRUE(StockageModifierRecord(t));
    ExportTerminalePropagerErreurs();
    EXPECT_EQ(ExportTerminaleCompterElevesAExporter(false), 2u);
    EXPECT_EQ(ExportTerminaleCompterElevesAExporter(true), 3u);
}

// The extracted pupils, each in his class on the last day: F, marked with TS1 where he began the
// year, is computed in 1S (07.00 beside E's 14.00).
TEST_F(ExportNotesTerminale_, ElevesExtraits) {
    // every new pupil is extracted: A, C, D and E are taken out
    for (uint32_t e : {A, B, C, D, E, F}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
        Eleve image = EleveCourant();
        image.Extrait = e == B || e == F ? 1 : 0;
        ASSERT_TRUE(UniteEleves().Modifier(&image, CM_MODIFIER_ELEVE));
    }
    OptionsExportNotesTerminale.Portee = 1;
    ExportTerminaleCalculer();
    ASSERT_TRUE(ExportTerminaleEcrireFichier(chemin));
    EXPECT_EQ(Lire(), "7777777777B|0751234A|TS1|PHILO|||10.17|12.00||12.50\r\n"
                      "7777777777F|0751234A|1S|PHILO|07.00||10.50|||");
    EXPECT_EQ(ExportTerminaleCompterExportables(), 2u);
    // The subject's label on the rows: its name, " - ", its long label.
    TTableStockage* t = ExportTerminaleTableLignes();
    uint32_t details = 0;
    for (bool ok = StockageAllerAuPremier(t, 1); ok; ok = StockageAllerAuSuivant(t, 1))
        if (!ExportTerminaleLigneCourante().EnTete) {
            ++details;
            EXPECT_EQ(ExportTerminaleLigneCourante().LibelleMatiere.Texte(), "Philosophie - Philosophie generale");
        }
    EXPECT_EQ(details, 2u);
}

// Whatever step fails, the previous file stays whole: a read-only target, a folder where nothing
// can be created, a write that fails.
TEST_F(ExportNotesTerminale_, EchecsGardentLAncienFichier) {
    ExportTerminaleCalculer();
    const std::string ancien = "ANCIEN|FICHIER";
    struct Cas {
        const char* nom;
        std::function<void()> preparer, defaire;
        const char* message;
    };
    const std::vector<Cas> cas = {
        {"cible en lecture seule", [&] { ::chmod(chemin.c_str(), 0444); }, [&] { ::chmod(chemin.c_str(), 0644); },
         "TvlIDNBErreurCreation"},
        {"dossier en lecture seule",
         [] { PannesFichierSimulees = [](const char* op, const std::string&) { return std::string(op) == "creer" ? EROFS : 0; }; },
         [] { PannesFichierSimulees = nullptr; }, "TvlIDNBErreurCreation"},
        {"ecriture", [] { FluxFichierBase::EchecEcritureApres = 10; }, [] { FluxFichierBase::EchecEcritureApres = -1; },
         "TvlIDNBErreurEcriture"},
        {"renommage",
         [] { PannesFichierSimulees = [](const char* op, const std::string&) { return std::string(op) == "renommer" ? EIO : 0; }; },
         [] { PannesFichierSimulees = nullptr; }, "TvlIDNBErreurEcriture"},
    };
    essai::GardeCrochet<std::function<int(const char*, const std::string&)>> pannes(PannesFichierSimulees);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Ecrire(ancien);
        messages.clear();
        c.preparer();
        EXPECT_FALSE(ExportTerminaleEcrireFichier(chemin));
        c.defaire();
        EXPECT_EQ(Lire(), ancien);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(chemin + ".tmp")));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.back(), TraduireCle(c.message));
    }
    EXPECT_TRUE(ExportTerminaleEcrireFichier(chemin));
    EXPECT_NE(Lire(), ancien);
}

} // namespace
