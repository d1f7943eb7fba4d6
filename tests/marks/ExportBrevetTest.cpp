// The national-exam export: the file of six final-year pupils byte for byte against a hand-written
// one, the history-geography options, the incomplete sheets, and a write that fails leaving the
// previous file whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "basefile/FluxFichierBase.h"
#include "marks/examens/ExportBrevet.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetFile.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/notes/ExamensScolairesStandard.h"
#include "tables/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "foundation/ValeursNotes.h"

using namespace tvl;

namespace {

// First day of the test school year, which runs to kEbDebut + 364, so 365 days with both ends
// counted. Enrolments are given as offsets from it.
constexpr double kEbDebut = 45900;
// A mark keeps its whole part above the low byte and its hundredths, not 256ths, in that byte:
// EbN(12, 25) is 12 * 256 + 25 = 3097, read as 12.25. Nothing carries, so centiemes must stay
// below 100.
constexpr TNote EbN(uint32_t unites, uint32_t centiemes = 0) { return TNote(unites * 256 + centiemes); }
// The value for "no mark": Ajouter stores no entry for it, and the lookup in SetUp returns it when
// it finds no entry.
constexpr TNote kEbRien = kNoteSansValeurEncore;

// A pupil of the fixture: identifier, exam (0 normal, 1 physical sciences), B2I, A2, and his
// averages in FRA, MAT (coefficient 2), LV1, SCI (coefficient 2), OPT (optional), HG.
struct EbEleve {
    // Single-byte text, not UTF-8: the accented capital is the one byte \xC9, and the identifier
    // must come out in the file with that same byte.
    const char* Nom;
    const char* Identifiant;
    // Index into examens. A negative value leaves the pupil without exam.
    int Examen;
    // Zero means no evaluation is recorded. In the expected file 1 gives MS, 2 ME, 3 AB and 4 MN.
    uint8_t B2I, A2;
    // Same order as codes in SetUp, since Ajouter pairs entry i with metas[i].
    TNote Moyennes[6];
};

// A small base where each test adds its own pupils. Marks don't come from tables: the two hooks of
// MoyennesExport read them from the notes map, so a test changes a mark by editing the map and
// building the export again. The guards hold the hooks and header values that SetUp overwrites;
// TearDown doesn't put those back itself.
class ExportBrevet_ : public ::testing::Test {
protected:
    essai::GardeCrochet<MoyennesExportBrevet> moyennes_{MoyennesExport};
    // the thresholds and options live in the header's values
    essai::GardeCrochet<ValeursEntete> entete_{Entete};
    essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    std::vector<std::string> messages;
    std::map<std::pair<uint32_t, uint32_t>, TNote> notes; // (pupil, reference subject)

    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        // Both options start at 0, where neither a missing history-geography mark nor the
        // derogation flag makes a sheet incomplete. Tests of the other settings change them after
        // this.
        FixerOptionExportHistoireGeo(0);
        FixerOptionExportOptionsQuatrieme(0);
        CalendrierBase c = LireCalendrier();
        c.PremierJour = kEbDebut;
        c.DernierJour = kEbDebut + 364;
        EcrireCalendrier(c);
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        // The pupil isn't passed in: he is whichever record the pupil table stands on when the
        // export asks. The key therefore uses the record number that Ajouter returns, and the
        // second argument is ignored.
        const auto note = [this](uint32_t meta, uint32_t) {
            const auto i = notes.find({StockageNumeroRecordCourant(UniteEleves().Table()), meta});
            return i == notes.end() ? kEbRien : i->second;
        };
        MoyennesExport.Moyenne = note;
        MoyennesExport.NoteExamen = note;

        ASSERT_TRUE(NiveauxCreer("3EME", true));
        // NumeroCourant gives the number of the record just created, so each call must directly
        // follow its creation, before anything else moves in that table.
        const uint32_t troisieme = NumeroCourant(UniteNiveaux());
        const char* codes[] = {"FRA", "MAT", "LV1", "SCI", "OPT", "HG"};
        for (const char* code : codes) {
            ASSERT_TRUE(MetaMatieresCreer(code, code, 1));
            metas.push_back(NumeroCourant(UniteMetaMatieres()));
        }
        const auto& standard = ExamensScolairesStandard();
        // Entry 0 becomes examens[0], the normal exam, and entry 6 becomes examens[1]. The two
        // assertions below check that only the second is physical sciences, which EbEleve::Examen
        // relies on.
        for (size_t e : {size_t(0), size_t(6)}) {
            ASSERT_TRUE(CreerExamenScolaire(standard[e].Nom, standard[e].Serie, standard[e].NomLong, standard[e].LibelleOption));
            examens.push_back(NumeroCourant(UniteExamensScolaires()));
        }
        ASSERT_TRUE(ExamenScolaireEstSciencesPhysiques(examens[1]));
        ASSERT_FALSE(ExamenScolaireEstSciencesPhysiques(examens[0]));
        // One subject of an exam. Meta is an index into metas, and Sp says that the physical
        // sciences exam has the subject too.
        struct Rel {
            int Meta;
            const char* Code;
            TNote Coefficient;
            bool HorsTotal, Facultative, Sp;
        };
        const Rel rels[] = {
            {0, "101", EbN(1), false, false, true}, {1, "102", EbN(2), false, false, true},
            {2, "103", EbN(1), false, false, false}, {3, "104", EbN(2), false, false, false},
            {4, "110", EbN(1), false, true, false}, {5, "121", EbN(1), false, false, false},
        };
        // One counter runs through both exams and on into the skills below, so no two relations
        // share an order: 1 to 8 for the subjects, 9 to 12 for the skills.
        uint32_t ordre = 0;
        for (const Rel& r : rels)
            for (int e = 0; e < 2; ++e)
                if (e == 0 || r.Sp) {
                    ASSERT_TRUE(CreerRelationExamenMetaMatiere(metas[size_t(r.Meta)], examens[size_t(e)], ++ordre, r.Code,
                                                               r.Coefficient, r.HorsTotal, r.Facultative));
                }
        // The two skills, out of the total, under reference subjects of their own.
        for (const char* code : {"114", "115"}) {
            // Both exams get both skills, so a physical sciences pupil has a 115 relation too, yet
            // his sheet must come out without that line. These reference subjects stay out of
            // metas, which must keep matching the six averages.
            ASSERT_TRUE(MetaMatieresCreer(std::string("C") + code, code, 1));
            for (uint32_t examen : examens)
                ASSERT_TRUE(CreerRelationExamenMetaMatiere(NumeroCourant(UniteMetaMatieres()), examen, ++ordre, code, EbN(1),
                                                           true, false));
        }
        ClassesCreerParDefaut();
        for (const char* nom : {"3A", "3B"}) {
            ASSERT_TRUE(CreerClasse(nom));
            // Acts on the current class, the one just created; the assertion after it checks that
            // the level reached that class.
            ModifierNiveauClasse(troisieme);
            ASSERT_EQ(ClasseCourante().Niveau, troisieme);
            classes.push_back(NumeroCourant(UniteClasses()));
        }
    }
    // The two result tables are freed while the base still stands, then the base is given back.
    void TearDown() override {
        LignesExportBrevetLiberer();
        FichesIncompletesLiberer();
        FixerOptionExportHistoireGeo(1);
        essai::RendreBase();
    }

    // Creates a pupil with his exam, enrolment, evaluations and marks, and returns his record
    // number. With classe at 0 no enrolment is made, which lets the caller write several with
    // dates of his own.
    uint32_t Ajouter(const EbEleve& p, uint32_t classe) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(p.Nom);
        e.NumeroNational.Affecter(p.Identifiant);
        e.ExamenScolaire = p.Examen < 0 ? 0 : examens[size_t(p.Examen)];
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        const uint32_t n = NumeroCourant(UniteEleves());
        if (classe) { EXPECT_TRUE(CreerRelationClasseEleve(classe, n, kEbDebut, kEbDebut + 364)); }
        // The evaluation calls below write to the current pupil, so he is made current again after
        // the enrolment.
        EXPECT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), n));
        if (p.B2I) { EXPECT_TRUE(AffecterEvaluationB2IEleveCourant(p.B2I)); }
        if (p.A2) { EXPECT_TRUE(AffecterEvaluationA2EleveCourant(p.A2)); }
        for (size_t i = 0; i < 6; ++i)
            if (p.Moyennes[i] != kEbRien) notes[{n, metas[i]}] = p.Moyennes[i];
        return n;
    }

    // Builds the sheets afresh, writes them and returns the file's bytes. Zero is an accepted
    // result, since a run with no complete sheet still succeeds with an empty file; -1 is the
    // failure.
    std::string Exporter(const std::string& chemin) {
        ConstruireExportBrevet();
        EXPECT_GE(ExporterBrevetVersFichier(chemin), 0);
        return Lire(chemin);
    }
    // Binary mode keeps each \r\n as it stands for the byte comparison. A file that can't be
    // opened also gives an empty string.
    static std::string Lire(const std::string& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        std::ostringstream o;
        o << f.rdbuf();
        return o.str();
    }

    std::vector<uint32_t> metas, examens, classes;
};

const EbEleve kEbSix[] = {
    // complete; the optional subject at 9.50 gives nothing and shows 00.00; MAT 12.25 x 2
    {"ARNAUD", "1111111111A", 0, 1, 2, {EbN(12), EbN(12, 25), EbN(15), EbN(10), EbN(9, 50), kEbRien}},
    // no B2I evaluation: incomplete, nothing written
    {"BLANC", "2222222222B", 0, 0, 1, {EbN(12), EbN(12), EbN(12), EbN(12), EbN(12), kEbRien}},
    // physical sciences: no "115" line, no A2 needed
    {"COLIN", "3333333333C", 1, 4, 0, {EbN(10), EbN(10), kEbRien, kEbRien, kEbRien, kEbRien}},
    // the optional subject at 14.00 adds 4 points
    {"DUBOIS", "4444444444D", 0, 2, 1, {EbN(8), EbN(9, 50), EbN(11), EbN(5), EbN(14), kEbRien}},
    // a total above 100 points; an identifier with an accented letter, written as its one byte
    {"\xC9MILE", "5555555555\xC9", 0, 3, 3, {EbN(20), EbN(19, 75), EbN(18), EbN(17), EbN(19), kEbRien}},
    // changed class during the year: built once; 99.50 points keep two integer digits
    {"FAURE", "6666666666F", 0, 1, 1, {EbN(19, 50), EbN(20), EbN(20), EbN(10), EbN(10), kEbRien}},
};

TEST_F(ExportBrevet_, FichierDeSixElevesOctetPourOctet) {
    // Stops before the last entry: FAURE is added apart because he needs two enrolments.
    for (size_t i = 0; i + 1 < std::size(kEbSix); ++i) Ajouter(kEbSix[i], classes[0]);
    const uint32_t faure = Ajouter(kEbSix[5], 0);
    // The two periods touch without overlapping, days 0 to 100 then 101 to 364. He belongs to both
    // classes, and his lines must still appear once.
    ASSERT_TRUE(CreerRelationClasseEleve(classes[0], faure, kEbDebut, kEbDebut + 100));
    ASSERT_TRUE(CreerRelationClasseEleve(classes[1], faure, kEbDebut + 101, kEbDebut + 364));

    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/NOTANET.Txt";
    // Each line is identifier, code and value, each closed by a bar. Marks are padded to two
    // integer digits, TOT ends each pupil, BLANC is absent, and no 121 line appears as the
    // history-geography option is 0.
    const std::string attendu =
        "1111111111A|101|12.00|\r\n1111111111A|102|24.50|\r\n1111111111A|103|15.00|\r\n1111111111A|104|20.00|\r\n"
        "1111111111A|110|00.00|\r\n1111111111A|114|MS|\r\n1111111111A|115|ME|\r\n1111111111A|TOT|71.50|\r\n"
        "3333333333C|101|10.00|\r\n3333333333C|102|20.00|\r\n3333333333C|114|MN|\r\n3333333333C|TOT|30.00|\r\n"
        "4444444444D|101|08.00|\r\n4444444444D|102|19.00|\r\n4444444444D|103|11.00|\r\n4444444444D|104|10.00|\r\n"
        "4444444444D|110|04.00|\r\n4444444444D|114|ME|\r\n4444444444D|115|MS|\r\n4444444444D|TOT|52.00|\r\n"
        "5555555555\xC9|101|20.00|\r\n5555555555\xC9|102|39.50|\r\n5555555555\xC9|103|18.00|\r\n5555555555\xC9|104|34.00|\r\n"
        "5555555555\xC9|110|09.00|\r\n5555555555\xC9|114|AB|\r\n5555555555\xC9|115|AB|\r\n5555555555\xC9|TOT|120.50|\r\n"
        "6666666666F|101|19.50|\r\n6666666666F|102|40.00|\r\n6666666666F|103|20.00|\r\n6666666666F|104|20.00|\r\n"
        "6666666666F|110|00.00|\r\n6666666666F|114|MS|\r\n6666666666F|115|MS|\r\n6666666666F|TOT|99.50|\r\n";
    EXPECT_EQ(Exporter(chemin), attendu);
    EXPECT_EQ(NombreFichesBrevetCompletes(), 5u);
    EXPECT_EQ(NombreFichesBrevetExclues(), 0u);
    EXPECT_EQ(NombreFichesBrevetIncompletes(), 1u);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find(" 5 "), std::string::npos) << messages.back();
    // The temporary file beside the target must be gone once the export has succeeded.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(chemin + ".tmp")));

    // The incomplete sheet: a head row and one row per relation, the missing skill marked.
    ASSERT_TRUE(StockageAllerAuPremier(TableFichesIncompletes(), 1));
    // A copy, so the checks below still read the head row whatever row becomes current.
    const FicheIncompleteBrevet tete = FicheIncompleteCourante();
    EXPECT_EQ(tete.Identifiant.Texte(), "2222222222B");
    EXPECT_EQ(tete.Manquante, 1);
    EXPECT_EQ(tete.Classe, classes[0]);
    EXPECT_EQ(FichesIncompletesCompterAffichees(), 1u);
    BasculerDetailFicheIncomplete();
    EXPECT_EQ(FichesIncompletesCompterAffichees(), 8u) << "the head row, five subjects and the two skills (no HG row)";
    uint32_t manquantes = 0;
    FichesIncompletesParcourir(
        [](void* p) {
            // The head row carries Manquante as well, so LigneMatiere is tested to count the
            // detail rows alone.
            const FicheIncompleteBrevet& f = FicheIncompleteCourante();
            *static_cast<uint32_t*>(p) += f.LigneMatiere && f.Manquante;
            return false;
        },
        &manquantes);
    EXPECT_EQ(manquantes, 1u) << "the B2I row";

    // The exported sheet's subject rows shown and hidden from its total row.
    ASSERT_TRUE(ChercherFicheExportee("4444444444D"));
    // The search stops on the pupil's total row, the row from which the next call unfolds the
    // details.
    EXPECT_EQ(LigneExportBrevetCourante().Code.Texte(), "TOT");
    const uint32_t avant = LignesExportBrevetCompterAffichees();
    BasculerDetailFicheExportee();
    // DUBOIS has seven lines besides TOT: 101 to 104, 110, 114 and 115. TOT was already displayed.
    EXPECT_EQ(LignesExportBrevetCompterAffichees(), avant + 7);
    EXPECT_FALSE(ChercherFicheExportee("9999999999Z"));
}

TEST_F(ExportBrevet_, OptionsHistoireGeographie) {
    struct Cas {
        uint8_t Option;
        TNote Hg;
        bool Complete;
        const char* Ligne; // the HG line, or "" when none
    };
    // Option 0 leaves the subject out even with a mark, 1 demands a mark, and 2 writes the mark if
    // there is one and accepts its absence.
    const Cas cas[] = {
        {0, kEbRien, true, ""}, {0, EbN(13), true, ""},
        {1, kEbRien, false, ""}, {1, EbN(13), true, "1111111111A|121|13.00|\r\n"},
        {2, kEbRien, true, ""}, {2, EbN(13), true, "1111111111A|121|13.00|\r\n"},
    };
    EbEleve p = kEbSix[0];
    const uint32_t n = Ajouter(p, classes[0]);
    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/NOTANET.Txt";
    for (const Cas& c : cas) {
        FixerOptionExportHistoireGeo(c.Option);
        // The same pupil serves every case, so the 13 left by the case before must be removed;
        // erasing an absent key does nothing.
        if (c.Hg == kEbRien)
            notes.erase({n, metas[5]});
        else
            notes[{n, metas[5]}] = c.Hg;
        const std::string fichier = Exporter(chemin);
        EXPECT_EQ(NombreFichesBrevetCompletes(), c.Complete ? 1u : 0u) << int(c.Option);
        EXPECT_EQ(fichier.find("|121|") != std::string::npos, *c.Ligne != 0) << int(c.Option) << fichier;
        if (*c.Ligne) { EXPECT_NE(fichier.find(c.Ligne), std::string::npos); }
        // The path is reused, so an incomplete sheet must also leave none of the previous case's
        // lines in the file.
        EXPECT_EQ(fichier.empty(), !c.Complete);
    }
}

// With the optional subjects judged by the derogation flag, a pupil without it is incomplete even
// with a mark in his optional subject; with it, he is judged on his marks.
TEST_F(ExportBrevet_, OptionsDeQuatriemeEtDerogation) {
    struct Cas {
        uint8_t Option, Derogation;
        bool Complete;
    };
    // The optional mark is the same in all three cases, so the flag alone decides between the last
    // two.
    const Cas cas[] = {{0, 0, true}, {1, 0, false}, {1, 1, true}};
    const uint32_t n = Ajouter(kEbSix[0], classes[0]);
    for (const Cas& c : cas) {
        FixerOptionExportOptionsQuatrieme(c.Option);
        // The pupil is made current again for each case, as the flag is changed in the current
        // record and then stored by StockageModifierRecord.
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), n));
        EleveCourant().DrapeauExamen = c.Derogation;
        ASSERT_TRUE(StockageModifierRecord(UniteEleves().Table()));
        ConstruireExportBrevet();
        EXPECT_EQ(NombreFichesBrevetCompletes(), c.Complete ? 1u : 0u) << int(c.Option) << int(c.Derogation);
        EXPECT_EQ(NombreFichesBrevetIncompletes(), c.Complete ? 0u : 1u) << int(c.Option) << int(c.Derogation);
    }
}

// A pupil without identifier, or without exam, is never written; the identifier given and the
// sheet recomputed, he is exported.
TEST_F(ExportBrevet_, SansIdentifiantPuisCorrige) {
    EbEleve sansId = kEbSix[0];
    sansId.Identifiant = "";
    const uint32_t n = Ajouter(sansId, classes[0]);
    EbEleve sansExamen = kEbSix[3];
    // Gives exam 0 in Ajouter, so this pupil stays incomplete to the end and the final export must
    // count one pupil.
    sansExamen.Examen = -1;
    Ajouter(sansExamen, classes[0]);
    ConstruireExportBrevet();
    EXPECT_EQ(NombreFichesBrevetCompletes(), 0u);
    EXPECT_EQ(NombreFichesBrevetIncompletes(), 2u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), n));
    EleveCourant().NumeroNational.Affecter("7777777777G");
    ASSERT_TRUE(StockageModifierRecord(UniteEleves().Table()));
    ASSERT_TRUE(StockageAllerAuPremier(TableFichesIncompletes(), 1));
    // The sheet refers to its pupil by position in order 2, not by record number, so n is
    // converted before comparing. This also proves that the first sheet is the one to correct.
    ASSERT_EQ(FicheIncompleteCourante().Eleve, StockagePositionDuRecord(UniteEleves().Table(), n, 2));
    // The sheet holds its own copy of the identifier, so it is given the new one as well as the
    // pupil record, before the recomputation.
    FicheIncompleteCourante().Identifiant.Affecter("7777777777G");
    StockageModifierRecord(TableFichesIncompletes());
    RecalculerFicheApresIdentifiant();
    EXPECT_EQ(NombreFichesBrevetCompletes(), 1u);
    EXPECT_EQ(FichesCorrigees().Nombre, 1u);
    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/NOTANET.Txt";
    ASSERT_EQ(ExporterBrevetVersFichier(chemin), 1);
    // The first 22 characters are the first line without its line ending: 11 for the identifier, 3
    // for the code, 5 for the mark and 3 bars.
    EXPECT_EQ(Lire(chemin).substr(0, 22), "7777777777G|101|12.00|");
}

// Last year's file stays whole when the new one cannot be written, whatever step fails.
TEST_F(ExportBrevet_, EcritureEchoueeGardeLAncienFichier) {
    Ajouter(kEbSix[0], classes[0]);
    ConstruireExportBrevet();
    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/NOTANET.Txt";
    const std::string ancien = "ANCIEN|TOT|100.00|\r\n";
    {
        // The inner block closes the stream, so the old content is on disk before the export runs.
        std::ofstream f(chemin, std::ios::binary);
        f << ancien;
    }
    {
        FluxFichierBase::EchecEcritureApres = 10;
        const int32_t resultat = ExporterBrevetVersFichier(chemin);
        // Disarmed before the result is checked, because the setting is static and would also
        // break the later exports of this test.
        FluxFichierBase::EchecEcritureApres = -1;
        EXPECT_EQ(resultat, -1);
    }
    EXPECT_EQ(Lire(chemin), ancien);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), TraduireCle("TvlIDNBErreurEcriture"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(chemin + ".tmp")));
    {
        essai::GardeCrochet<std::function<int(const char*, const std::string&)>> pannes(PannesFichierSimulees);
        // Only the rename fails, so this reaches the last step, with the new content already
        // written under the temporary name. The guard's block ends before the exports that follow.
        PannesFichierSimulees = [](const char* operation, const std::string&) { return std::string(operation) == "renommer" ? 5 : 0; };
        EXPECT_EQ(ExporterBrevetVersFichier(chemin), -1);
    }
    EXPECT_EQ(Lire(chemin), ancien);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(chemin + ".tmp")));
    // Here the folder doesn't exist, so the file can't even be created, and the message differs
    // from that of a failed write.
    EXPECT_EQ(ExporterBrevetVersFichier(dossier.path().toStdString() + "/absent/NOTANET.Txt"), -1);
    EXPECT_EQ(messages.back(), TraduireCle("TvlIDNBErreurCreation"));
    // Written at last: the new file in place.
    EXPECT_EQ(ExporterBrevetVersFichier(chemin), 1);
    EXPECT_NE(Lire(chemin), ancien);
}

} // namespace
