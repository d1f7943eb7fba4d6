// The sequences, absence sequences and group-class links: their disk bytes, their defaults and
// their rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/viescolaire/TvlSequences.h"
#include "tables/viescolaire/TvlSequencesNonComprises.h"

using namespace tvl;

namespace {

using essai::Hex;

// Gives a time as a fraction of a day, the unit in which the hour functions below return their
// results: 18h00 is 1080 / 1440 = 0.75. The factor 60.0 makes the whole expression floating point,
// so the division does not truncate to 0.
double HSequences(int h, int m) { return (h * 60.0 + m) / 1440.0; }

// Each test starts with both sequence tables defined afresh and the hour labels created, so it
// depends on no record left by another test.
class Sequences : public ::testing::Test {
protected:
    // The calendar and the hour grid kept by the tables themselves, not in a base header.
    essai::GardeCrochet<FichierBasePourTables> entete_{FichierBaseTables};
    // The file header is blanked before the base is prepared, and the labels and the calendar are
    // initialised before anything is created. CreerLibellesHeures comes last, once the tables are
    // defined.
    void SetUp() override {
        FichierBaseTables = {};
        essai::PreparerBase();
        InitialiserLibellesHeures();
        InitialiserCalendrierPeriodes();
        SequencesDefinirTable();
        SequencesAbsenceDefinirTable();
        CreerLibellesHeures();
    }
    // The hour labels and the calendar are set back to their initial state before the base is
    // given up, so the next test does not inherit this grid.
    void TearDown() override {
        InitialiserLibellesHeures();
        InitialiserCalendrierPeriodes();
        essai::RendreBase();
    }
    // Writes the whole absence table as one text, "code:start-end/kind" for each record, so that a
    // single comparison checks order, labels and kinds together.
    static std::string Absences() {
        std::string s;
        UniteSequencesAbsence().Parcourir(3, [&] {
            const SequenceAbsence& r = SequenceAbsenceCourante();
            s += (s.empty() ? "" : " ") + r.Code.Texte() + ":" + r.LibelleDebut.Texte() + "-" + r.LibelleFin.Texte() +
                 "/" + std::to_string(r.Genre);
            // Returning false lets the walk go on to the next record; true would end it after the
            // first.
            return false;
        });
        return s;
    }
};

TEST_F(Sequences, OctetsDesSequences) {
    // One record of 16 bytes: the Ident 5, the code "M1" behind its length byte in a four-byte
    // field, the first place 3 and the number of places 2.
    const auto octets = Hex("05000000 02 4d31 00 03000000 02000000");
    // The version must be set before the load, because the loader decides from it whether records
    // are read, stepped over or absent.
    VersionFichierLu = {9, 0, 1, 6};
    FluxBaseMemoire flux(octets);
    SequencesCharger(flux, 1);
    ASSERT_TRUE(SequencesTrouverParIdent(5));
    EXPECT_EQ(SequenceCourante().Code.Texte(), "M1");
    EXPECT_EQ(PremierePlaceSequence("M1"), 3);
    // The last place is derived from the first and the number: 3 + 2 - 1 = 4.
    EXPECT_EQ(DernierePlaceSequence("M1"), 4);
    FluxBaseMemoire ecrit;
    SequencesEnregistrer(ecrit, nullptr);
    // Writing back must give the very bytes that were read, so no field is lost or moved on the
    // way.
    EXPECT_EQ(ecrit.Octets(), octets);
    // Bases before 3.0.0.0 hold none; before 6.0.0.7 they are dropped.
    for (VersionFichier v : {VersionFichier{2, 0, 0, 0}, VersionFichier{6, 0, 0, 6}}) {
        // Defining the table again empties it; otherwise the sequence loaded above would still be
        // counted.
        SequencesDefinirTable();
        VersionFichierLu = v;
        FluxBaseMemoire ancien(octets);
        SequencesCharger(ancien, 1);
        EXPECT_EQ(SequencesCompter(), 0u) << TexteVersion(v);
        EXPECT_EQ(ancien.Position(), v.Majeure == 2 ? 0u : 16u);
    }
}

TEST_F(Sequences, DefiniesParLeursLibelles) {
    // The sequences left without places go to the import's store of sequences not understood.
    CreerSequencesNonComprises();
    // Places last half an hour and start at 8h00, so 8h00 to 9h00 fills places 0 and 1. Both ways
    // of writing a time are accepted.
    DefinirSequenceDeLibelles("P1", "8h00", "09:00", "premi\xE8re");
    EXPECT_EQ(PremierePlaceSequence("P1"), 0);
    EXPECT_EQ(DernierePlaceSequence("P1"), 1);
    // Equal start and end times cover no place. The sequence is still created, with 0 places, and
    // a row goes to the store.
    DefinirSequenceDeLibelles("P2", "10h00", "10h00", "m\xEAme place");
    EXPECT_TRUE(SequencesTrouverParCode("P2"));
    EXPECT_EQ(SequenceCourante().NombrePlaces, 0);
    EXPECT_EQ(PremierePlaceSequence("P2"), -1);
    DefinirSequenceDeLibelles("P2", "23h00", "23h30", "encore");
    // 7h30 lies before the first place of the grid, so the sequence gets no range although its end
    // comes after its start.
    DefinirSequenceDeLibelles("P3", "7h30", "23h30", "trop t\xF4t");
    std::vector<std::string> lignes;
    for (const SequenceNonComprise& l : LireSequencesNonComprises())
        lignes.push_back(l.Ligne.Code.Texte() + " " + l.Ligne.DebutGEP.Texte() + " " + l.Ligne.FinGEP.Texte() + " " +
                         l.Ligne.Libelle.Texte() + "|" + l.Ligne.Debut.Texte());
    // one row a code: the second P2 is refused; times kept as the sequences table normalised them
    EXPECT_EQ(lignes, (std::vector<std::string>{"P2 10h00 10h00 m\xEAme place|", "P3 07h30 23h30 trop t\xF4t|"}));
    // Refused on the code alone: the places asked for differ from those P1 already has.
    EXPECT_FALSE(CreerSequence("P1", 4, 1)) << "codes are unique";
    // the cleaning keeps the sequences the store holds and deletes the others
    NettoyerSequences();
    // P2 and P3 remain because each has a row in the store; P1, which did get its places, is
    // deleted.
    EXPECT_EQ(SequencesCompter(), 2u);
    EXPECT_FALSE(SequencesTrouverParCode("P1"));
    EXPECT_TRUE(SequencesTrouverParCode("P2"));
    // The store is created by the test itself and not by SetUp, so the test also frees it.
    LibererSequencesNonComprises();
}

TEST_F(Sequences, UneFinAvantLeDebutNeDonneAucunePlace) {
    // times the wrong way round would make a negative number of places: the sequence waits for its
    // range in the store instead
    CreerSequencesNonComprises();
    // 10h00 is place 4 and 9h00 is place 2, so a plain difference would give 2 - 4 = -2 places.
    DefinirSequenceDeLibelles("P4", "10h00", "9h00", "sens contraire");
    ASSERT_TRUE(SequencesTrouverParCode("P4"));
    EXPECT_EQ(SequenceCourante().NombrePlaces, 0);
    // The record's own field stays at 0 for a sequence without places; it is PremierePlaceSequence
    // that answers -1 in that case, as seen for P2 above.
    EXPECT_EQ(SequenceCourante().PremierePlace, 0);
    const std::vector<SequenceNonComprise> lignes = LireSequencesNonComprises();
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].Ligne.Code.Texte(), "P4");
    EXPECT_EQ(lignes[0].Ligne.DebutGEP.Texte() + " " + lignes[0].Ligne.FinGEP.Texte(), "10h00 09h00");
    LibererSequencesNonComprises();
}

TEST_F(Sequences, OctetsDesSequencesAbsence) {
    // The 40 bytes hold the Ident 9, the code, the start and end as eight-byte reals (1/3 and
    // 0.375 of a day), the two labels with their length bytes, and four closing bytes.
    const auto octets = Hex(
        "09000000 02 4d31 00 5555555555 55d53f 000000000000d83f 05 30383a3030 05 30393a3030 00 000000");
    ASSERT_EQ(octets.size(), 40u);
    // A second record with the same Ident (and another code) takes a new one from the counter.
    auto deux = octets;
    deux.insert(deux.end(), octets.begin(), octets.end());
    // The second record starts at byte 40; its Ident takes four bytes and the code's length byte
    // one, so 'M' is at 45 and the digit at 46. Changing it to '2' leaves the Ident as the only
    // clash.
    deux[40 + 6] = '2';
    // With the counter at 20, the next Ident given out is 21, the number looked up below.
    UniteSequencesAbsence().Compteur() = 20;
    FluxBaseMemoire flux(deux);
    SequencesAbsenceCharger(flux, 2);
    ASSERT_EQ(SequencesAbsenceCompter(), 2u);
    ASSERT_TRUE(SequencesAbsenceTrouverParIdent(9));
    EXPECT_EQ(SequenceAbsenceCourante().Code.Texte(), "M1");
    ASSERT_TRUE(SequencesAbsenceTrouverParIdent(21));
    EXPECT_EQ(SequenceAbsenceCourante().Code.Texte(), "M2");
    EXPECT_DOUBLE_EQ(HeureSequenceAbsence("M1", true), 1.0 / 3);
    EXPECT_DOUBLE_EQ(HeureSequenceAbsence("M1", false), 0.375);
    FluxBaseMemoire ecrit;
    SequencesAbsenceEnregistrer(ecrit, nullptr);
    // Only the first 40 bytes can match the source: the second record is written with its new
    // Ident 21.
    EXPECT_EQ(std::vector<uint8_t>(ecrit.Octets().begin(), ecrit.Octets().begin() + 40), octets);
    // Before 1.0.10.0 nothing is read: the defaults stand.
    SequencesAbsenceDefinirTable();
    VersionFichierLu = {1, 0, 9, 0};
    FluxBaseMemoire ancien(octets);
    SequencesAbsenceCharger(ancien, 1);
    // The table was just defined and the test creates nothing itself, so the ten records come from
    // the load.
    EXPECT_EQ(SequencesAbsenceCompter(), 10u);
}

TEST_F(Sequences, AbsencesParDefautEtDurees) {
    SequencesAbsenceCreerParDefaut();
    EXPECT_EQ(Absences(), "M1:08:00-09:00/0 M2:09:00-10:00/0 M3:10:00-11:00/0 M4:11:00-12:00/0 M5:12:00-13:00/0 "
                          "S0:13:00-14:00/2 S1:14:00-15:00/2 S2:15:00-16:00/2 S3:16:00-17:00/2 S4:17:00-18:00/2");
    EXPECT_FALSE(CreerSequenceAbsence("M1", "07h00", "08h00", 0)) << "codes are unique";
    // The code X is free, so the refusal comes from "7h", which has no minutes.
    EXPECT_FALSE(CreerSequenceAbsence("X", "7h", "8h00", 1)) << "a label that is not a time";
    // Five morning sequences of one hour each give 5/24 of a day.
    EXPECT_DOUBLE_EQ(DureeMatinee(), 5.0 / 24);
    EXPECT_DOUBLE_EQ(DebutMatinee(), HSequences(8, 0));
    EXPECT_DOUBLE_EQ(FinMatinee(), HSequences(13, 0));
    EXPECT_DOUBLE_EQ(DebutApresMidi(), HSequences(13, 0));
    EXPECT_DOUBLE_EQ(FinApresMidi(), HSequences(18, 0));
    // 14h00 is both the end of S0 and the start of S1, and both are of kind 2.
    EXPECT_EQ(GenreSequenceAbsenceAHeure(true, HSequences(14, 0)), 2);
    EXPECT_EQ(GenreSequenceAbsenceAHeure(false, HSequences(10, 30)), 0) << "the record at or after it";
    EXPECT_EQ(HeureDebutSequenceParDefaut(1), "08:00:00");
    EXPECT_EQ(HeureFinSequenceParDefaut(10), "18:00:00");
    // Sequences are numbered from 1 to 10 here; a number past the last gives midnight instead of
    // failing.
    EXPECT_EQ(HeureDebutSequenceParDefaut(11), "00:00:00");
    std::string t;
    LibelleVersHeure("8h30", t);
    EXPECT_EQ(t, "08:30:00");

    // Overlapping mornings are counted once.
    SequencesAbsenceDefinirTable();
    // The three mornings run from 8h00 to 11h00 without a gap, so they last 3 hours, where adding
    // their lengths would give 2 + 2 + 1 = 5.
    ASSERT_TRUE(CreerSequenceAbsence("A", "08h00", "10h00", 0));
    ASSERT_TRUE(CreerSequenceAbsence("B", "09h00", "11h00", 0));
    ASSERT_TRUE(CreerSequenceAbsence("C", "09h30", "10h30", 0));
    EXPECT_DOUBLE_EQ(DureeMatinee(), 3.0 / 24);
    // No afternoon sequence exists in this table, and the start of the afternoon is then 0.
    EXPECT_EQ(DebutApresMidi(), 0.0);
    // Neither "I" nor "Z" has a record here, so these kinds follow from the code alone.
    EXPECT_EQ(GenreSequenceAbsence("I"), 3);
    EXPECT_EQ(GenreSequenceAbsence("Z"), 1);
}

TEST_F(Sequences, RecreeesDepuisLaGrille) {
    SequencesAbsenceCreerParDefaut();
    RecreerSequencesAbsenceDepuisGrille();
    // The defaults are replaced, not added to: 8h00 to 18h00 in half hours gives 20 sequences,
    // where keeping the old ones would give 30.
    EXPECT_EQ(SequencesAbsenceCompter(), 20u);
    ASSERT_TRUE(SequencesAbsenceTrouverParCode("10"));
    // Codes count from 1, so code 10 starts nine half hours after 8h00, at 12h30. Code 11 starts
    // at 13h00 and is the first of the afternoon.
    EXPECT_EQ(SequenceAbsenceCourante().LibelleDebut.Texte(), "12:30");
    EXPECT_EQ(SequenceAbsenceCourante().Genre, 0);
    ASSERT_TRUE(SequencesAbsenceTrouverParCode("11"));
    EXPECT_EQ(SequenceAbsenceCourante().Genre, 2);
}

TEST_F(Sequences, DemiJourneesOuvertes) {
    CalendrierBase c;
    c.PremierJour = EncoderDate(2024, 9, 2);
    c.DernierJour = c.PremierJour + 300;
    // The flags go in pairs, morning then afternoon, from Monday on. Wednesday holds entries 4 and
    // 5, here 1 and 0, which is why only its morning is open.
    c.DemiJournees = {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0};
    EcrireCalendrier(c);
    JoursFeriesDefinirTable();
    ASSERT_TRUE(CreerJourFerie(EncoderDate(2024, 10, 21), EncoderDate(2024, 11, 3)));
    EXPECT_EQ(DemiJourneeOuverteDate(true, EncoderDate(2024, 9, 4)), 0) << "Wednesday afternoon";
    EXPECT_EQ(DemiJourneeOuverteDate(false, EncoderDate(2024, 9, 4)), 1);
    // This is a Tuesday morning, open by its flag, so it is the holiday that closes it.
    EXPECT_EQ(DemiJourneeOuverteDate(false, EncoderDate(2024, 10, 22)), 0) << "a holiday";
    EXPECT_EQ(DemiJourneeOuverteDate(false, EncoderDate(2024, 9, 1)), 0) << "before the year";
    // The year ends 300 days after its first day, so day 365 falls outside it whatever its
    // weekday.
    EXPECT_EQ(DemiJourneeOuverteDate(false, c.PremierJour + 365), 0);
    UniteJoursFeries().LibererTable();
}

class GroupesClasses : public ::testing::Test {
protected:
    // The tables are defined and the neighbour hooks set before any group or class is created,
    // because links are checked against both tables.
    void SetUp() override {
        essai::PreparerBase();
        InitialiserCalendrierPeriodes();
        UniteGroupes().DefinirTable();
        UniteClasses().DefinirTable();
        ClassesCreerParDefaut();
        UniteRelationsGroupeEleve().DefinirTable();
        RelationsGroupeClasseDefinirTable();
        // The members as the groups and classes units install them (another test may have put
        // an absent table in their place).
        TableGroupesInternet = VoisineDeUnite(UniteGroupes);
        TableClassesInternet = TableVoisineClasses();
        for (const char* g : {"g1", "g2", "g3"}) GroupesCreer(g);
        for (const char* c : {"c1", "c2"}) ASSERT_TRUE(CreerClasse(c));
    }
    void TearDown() override {
        InitialiserCalendrierPeriodes();
        essai::RendreBase();
    }
    // Returns the record number of the group with this name, or 0 when there is none. The walk
    // stops at the first match, since the callback then returns true.
    static uint32_t Groupe(const char* nom) {
        uint32_t n = 0;
        ParcourirNumeros(UniteGroupes().Table(), [&] {
            if (GroupeCourant().Nom.Texte() == nom) n = StockageNumeroRecordCourant(UniteGroupes().Table());
            return n != 0;
        });
        return n;
    }
    static uint32_t Classe(const char* nom) {
        TPositionSauvee p(UniteClasses().Table());
        return ClassesPositionnerSurNom(nom) ? StockageNumeroRecordCourant(UniteClasses().Table()) : 0;
    }
    static std::string Liens() {
        std::string s;
        UniteRelationsGroupeClasse().Parcourir(2, [&] {
            const RelationGroupeClasse& r = RelationGroupeClasseCourante();
            // A holds the group and B the class, both as record numbers.
            s += (s.empty() ? "" : " ") + std::to_string(r.A) + "/" + std::to_string(r.B);
            return false;
        });
        return s;
    }
};

TEST_F(GroupesClasses, OctetsEtChargement) {
    const uint32_t g1 = Groupe("g1"), g2 = Groupe("g2"), c1 = Classe("c1"), c2 = Classe("c2");
    // The class comes first in this call, the reverse of the order in the record. Swapping the two
    // would still compile, as both are plain numbers.
    ASSERT_TRUE(CreerRelationGroupeClasse(c1, g1));
    ASSERT_TRUE(CreerRelationGroupeClasse(c2, g1));
    EXPECT_FALSE(CreerRelationGroupeClasse(c2, g1)) << "one link a pair";
    EXPECT_FALSE(CreerRelationGroupeClasse(c2, 77)) << "no such group";
    ASSERT_TRUE(CreerRelationGroupeClasse(c2, g2));
    FluxBaseMemoire ecrit;
    RelationsGroupeClasseEnregistrer(ecrit, nullptr);
    // Three links of 12 bytes each: the two refused calls added nothing.
    ASSERT_EQ(ecrit.Octets().size(), 36u);
    std::vector<uint8_t> premier(ecrit.Octets().begin(), ecrit.Octets().begin() + 12);
    std::vector<uint8_t> attendu(12, 0);
    EcrireU32(1, attendu.data());
    EcrireU32(IdentPourDisque(VoisineDeUnite(UniteGroupes), g1), attendu.data() + 4);
    EcrireU32(ClasseIdentDHandle(c1), attendu.data() + 8);
    EXPECT_EQ(premier, attendu) << "group and class by Ident";

    // Reading back with g2 gone: its link is dropped.
    auto octets = ecrit.Octets();
    // The third link starts at byte 24 and its group Ident four bytes further on. No group has the
    // Ident 9999.
    EcrireU32(9999, octets.data() + 24 + 4);
    RelationsGroupeClasseDefinirTable();
    FluxBaseMemoire flux(octets);
    RelationsGroupeClasseCharger(flux, 3);
    EXPECT_EQ(RelationsGroupeClasseCompter(), 2u);
    // After loading, the links hold record numbers again: the Idents on disk were turned back into
    // the numbers of g1, c1 and c2.
    EXPECT_EQ(Liens(), std::to_string(g1) + "/" + std::to_string(c1) + " " + std::to_string(g1) + "/" + std::to_string(c2));

    // The walks position the other table.
    ASSERT_TRUE(StockageAllerAuRecord(UniteGroupes().Table(), g1));
    std::vector<std::string> vues;
    // The lambda captures nothing and receives its list through the untyped pointer. It can read
    // the current class because the walk has placed the class table on it.
    auto rappel = [](void* p) {
        std::string nom;
        LireNomClasseCourante(nom);
        static_cast<std::vector<std::string>*>(p)->push_back(nom);
        return false;
    };
    PourChaqueClasseDuGroupe(rappel, &vues);
    EXPECT_EQ(vues, (std::vector<std::string>{"c1", "c2"}));
    SupprimerRelationGroupeClasseDe(c1, g1);
    EXPECT_EQ(RelationsGroupeClasseCompter(), 1u);
}

TEST_F(GroupesClasses, GroupesAvecElevesSansClasses) {
    CalendrierBase c;
    c.PremierJour = EncoderDate(2024, 9, 2);
    c.DernierJour = c.PremierJour + 300;
    EcrireCalendrier(c);
    const uint32_t g1 = Groupe("g1"), g2 = Groupe("g2"), c1 = Classe("c1");
    ASSERT_TRUE(CreerRelationGroupeClasse(c1, g1));
    ASSERT_TRUE(CreerRelationGroupeClasse(c1, g2));
    RelationGroupeEleve r{};
    r.Groupe = g2;
    r.Eleve = 4;
    r.DateDebut = c.PremierJour + 10;
    r.DateFin = c.PremierJour + 20;
    // StockageAjouterRecord takes the new record from the table's buffer, so it is copied there
    // first; the structure must be exactly the unit's memory record.
    std::memcpy(UniteRelationsGroupeEleve().Tampon(), &r, sizeof r);
    ASSERT_TRUE(StockageAjouterRecord(UniteRelationsGroupeEleve().Table()));
    SupprimerRelationsGroupesAvecEleves();
    // g2 has a pupil, so its link is removed; g1 has none and keeps its own.
    EXPECT_EQ(Liens(), std::to_string(g1) + "/" + std::to_string(c1));
}

} // namespace
