// The report-card data built over the averages' small school (three trimesters, French, maths with
// two sub-services, an optional Latin taught to a group), dumped as text and compared with the
// figures worked out by hand in tests/marks/MoyennesTest.cpp; and the absence zone's texts.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/viescolaire/TvlRetard.h"
#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "GardeCrochet.h"
#include "controls/NotesPourEcrans.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationEleveService.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/UniteTable.h"


using namespace tvl;

namespace {

using BulletinEcole = essai::EcoleDesMoyennes;
using essai::EmN;
using essai::EmTexte;
using essai::kEmAB;
using essai::kEmDI;
using essai::kEmRien;
using essai::kEmT1;
using essai::kEmT2;

// The instance of the test going on, which every read is given.
TDonneesBulletin* gDb = nullptr;

// A fresh instance for the test's life.
struct DbInstance {
    TDonneesBulletin donnees;
    DbInstance() { gDb = &donnees; }
    ~DbInstance() { gDb = nullptr; }
};

// Every row and line of the current instance, one line of text each.
std::string DbDump() {
    TDonneesBulletin& d = *gDb;
    std::string s;
    for (size_t r = 0; r < d.Services.size(); ++r) {
        const ServiceBulletin& row = d.Services[r];
        s += "row " + std::to_string(row.Ordre) + "." + std::to_string(row.SousOrdre) + " h" + std::to_string(row.Hauteur) + "\n";
        for (size_t n = 0; n < row.Lignes.size(); ++n) {
            AllerLigneBulletin(*gDb, int32_t(n), int32_t(r));
            const int32_t i = int32_t(n);
            s += "  " + LireLibelleLigne(*gDb, i) + " | " + LireMoyenneEleveLigne(*gDb, i) + " | " + LireMoyenneClasseLigne(*gDb, i) + " | " +
                 LireMoyenneBasseLigne(*gDb, i) + " | " + LireMoyenneHauteLigne(*gDb, i) + " | " + LireRangLigne(*gDb, i) + " | " +
                 LirePointsLigne(*gDb, i) + " | " + LireCoefficientLigne(*gDb, i) + " | " + LireLigneAppreciation(*gDb, 1, 0) +
                 (row.Lignes[n].NonSelectionnee ? " | not selected" : "") + "\n";
        }
    }
    s += "general " + LireMoyenneGeneraleEleve(*gDb) + " | " + LireMoyenneGeneraleClasse(*gDb) + " | " + EmTexte(d.MoyenneGeneraleBasse) +
         " | " + EmTexte(d.MoyenneGeneraleHaute) + " | rank " + std::to_string(d.RangGeneral) + " | points " + LireTotalPoints(*gDb) + "\n";
    for (size_t k = 0; k < d.AppreciationsGenerales.size(); ++k)
        s += "footer " + std::to_string(d.AppreciationsGenerales[k].Genre) + " " + LireLigneAppreciationGenerale(*gDb, int32_t(k), 0) + "\n";
    return s;
}

class DonneesBulletinEcole : public BulletinEcole {
protected:
    void SetUp() override {
        BulletinEcole::SetUp();
        if (HasFatalFailure()) return;
        BulletinsCreerParDefaut();
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        Bulletin b = BulletinCourant();
        b.MoyenneEleve = b.MoyenneClasse = b.MoyennesExtremes = b.Rang = b.Coefficients = b.PointsObtenus = 1;
        b.NombreRubriquesProfesseurs = 1;
        b.Professeurs[0].Affichee = 1;
        b.Pied[0].Affichee = 1;
        for (int k = 1; k < 7; ++k) b.Pied[k].Affichee = 0;
        ASSERT_TRUE(BulletinModifier(b));
        ASSERT_EQ(RecupererBulletinPeriodeDeClasse(classe, 1), 1u);
        ASSERT_TRUE(CreerAppreciation(A, classe, FR, 1, 1, "Bon trimestre."));
        ASSERT_TRUE(CreerAppreciation(A, classe, LAT, 1, 1, "Latin solide."));
        ASSERT_TRUE(CreerAppreciation(A, classe, 0, 1, 1, "Élève sérieux."));
        ASSERT_TRUE(CreerAppreciation(0, classe, FR, 9, 1, "Classe agréable."));
    }
    DbInstance instance_;
};

// Pupil A in T1, every figure from the averages worked out by hand: French 13.83 among 13.83,
// 11.60, 15.00 (class 13.48, second); maths 13.33 by sub-subject (Ecrit 13.00 coefficient 2, Oral
// 14.00); the optional Latin 15.00 in the group {A 15, B 9} counts (15 - 10) points; general 16.08
// among 16.08, 11.14, 14.00 (class 13.74); points 14 + 13.5 + 5 rounded to the half point.
TEST_F(DonneesBulletinEcole, PupilCardOfTheFirstTrimester) {
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, false));
    EXPECT_EQ(DbDump(),
              "row -1.1 h2\n"
              "  Francais | 13,83 | 13,48 | 11,60 | 15,00 | 2 | 14,0 | 01,00 | Bon trimestre.\n"
              "row -1.1 h4\n"
              "  Maths | 13,33 | 12,33 | 10,67 | 13,33 | 1 | 13,5 | 01,00 | \n"
              "  Ecrit | 13,00 | 12,67 | 12,00 | 13,00 | 1 |  | 02,00 | \n"
              "  Oral | 14,00 | 11,00 | 08,00 | 14,00 | 1 |  | 01,00 | \n"
              "row -1.1 h2\n"
              "  Latin | 15,00 | 12,00 | 09,00 | 15,00 | 1 | 5,0 | 01,00 | Latin solide.\n"
              "general 16,08 | 13,74 | 11.14 | 16.08 | rank 1 | points 32,5\n"
              "footer 1 Élève sérieux.\n");
    EXPECT_EQ(gDb->Motif, "");
    EXPECT_EQ(gDb->Attestations[1].Titre, BulletinCourant().LibelleB2I.Texte());
    EXPECT_EQ(gDb->Colonnes & (kColBulletinClasse | kColBulletinRang | kColBulletinPoints),
              kColBulletinClasse | kColBulletinRang | kColBulletinPoints);
}

// Printed for T1 while the screens show T2: the T1 card, its figures, test counts and appraisals,
// and the screens' card is T2's.
TEST_F(DonneesBulletinEcole, PrintedForAnotherPeriodThanTheScreens) {
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, C, classe, true));
    const std::string premier = DbDump();
    AllerLigneBulletin(*gDb, 0, 0);
    const std::string devoirs = LireNombreDevoirsLigne(*gDb, 0);
    Periode(2);
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, ContexteCalculPeriode(ContexteCalculAffiche(), 2, 1), C, classe, true));
    EXPECT_EQ(DbDump(), premier);
    AllerLigneBulletin(*gDb, 0, 0);
    EXPECT_EQ(LireNombreDevoirsLigne(*gDb, 0), devoirs);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 2u);
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, C, classe, true));
    EXPECT_NE(DbDump(), premier);
}

// The card's absence zone counted from the pupil's own absences and lateness of the period: on a grid
// of four places a day, two of them in the morning, Monday 20 October absent all day (2 half-days)
// and Tuesday at the first hour (1), late on Wednesday and Thursday; what falls in T2 is not counted,
// and a lateness is never a half-day.
TEST_F(DonneesBulletinEcole, AbsenceZoneFromThePupilsAbsences) {
    essai::GrilleQuatrePlaces grille;
    const auto place = [](double jour, uint32_t heure) { return ConvertirDateEnPlace(jour) + heure; };
    ASSERT_TRUE(AbsenceCreer(A, 0, place(kEmT1, 0), place(kEmT1, 3), 0));
    ASSERT_TRUE(AbsenceCreer(A, 0, place(kEmT1 + 1, 0), place(kEmT1 + 1, 0), 0));
    ASSERT_TRUE(AbsenceCreer(A, 0, place(kEmT2, 0), place(kEmT2, 3), 0));
    ASSERT_TRUE(RetardCreer(A, place(kEmT1 + 2, 0), 0, 0, "", 5));
    ASSERT_TRUE(RetardCreer(A, place(kEmT1 + 3, 2), 0, 0, "", 10));
    ASSERT_TRUE(RetardCreer(A, place(kEmT2 + 1, 0), 0, 0, "", 5));
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    Bulletin b = BulletinCourant();
    b.AbsencesEntete = b.RetardsEntete = 1;
    ASSERT_TRUE(BulletinModifier(b));

    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, false));
    EXPECT_FLOAT_EQ(gDb->DemiJourneesAbsence, 3.0f);
    EXPECT_EQ(gDb->Retards, 2);
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, B, classe, false));
    EXPECT_FLOAT_EQ(gDb->DemiJourneesAbsence, 0.0f);
    EXPECT_EQ(gDb->Retards, 0);
}

// Pupil B: the optional Latin at 9.00 shows between parentheses with its class, lowest and
// highest cells empty and no points.
TEST_F(DonneesBulletinEcole, OptionalServiceAtMostTen) {
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, B, classe, false));
    const std::string dump = DbDump();
    EXPECT_NE(dump.find("  Latin | (09,00) |  |  |  | 2 | 0,0 | 01,00 | \n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("general 11,14 | 13,74 | 11.14 | 16.08 | rank 3 |"), std::string::npos) << dump;
}

// The class card: the class's averages in the pupil column, no rank, no points, the class-card
// appraisal (kind 9) and its own single council row; the blank card keeps the template's.
TEST_F(DonneesBulletinEcole, ClassCardAndBlankCard) {
    ASSERT_TRUE(PreparerBulletinClasse(*gDb, ContexteCalculAffiche(), classe, false, false));
    EXPECT_EQ(gDb->RubriquesAppreciation[0].Titre, TraduireCle("TvlAffBulletinAppreciationsGeneralesClasse"));
    EXPECT_EQ(gDb->GenresAppreciationGenerale[0].Titre, TraduireCle("TvlAffBulletinAvisGeneralClasse"));
    const std::string classeAttendue =
        "row -1.1 h2\n"
        "  Francais | 13,48 | 13,48 | 11,60 | 15,00 |  |  | 01,00 | Classe agréable.\n"
        "row -1.1 h4\n"
        "  Maths | 12,33 | 12,33 | 10,67 | 13,33 |  |  | 01,00 | \n"
        "  Ecrit | 12,67 | 12,67 | 12,00 | 13,00 |  |  | 01,00 | \n"
        "  Oral | 11,00 | 11,00 | 08,00 | 14,00 |  |  | 01,00 | \n"
        "row -1.1 h2\n"
        "  Latin | 12,00 | 12,00 | 09,00 | 15,00 |  |  | 01,00 | \n"
        "general  |  | 11.14 | 16.08 | rank 0 | points \n"
        "footer 1 \n";
    EXPECT_EQ(DbDump(), classeAttendue);
    ASSERT_TRUE(PreparerBulletinClasse(*gDb, ContexteCalculAffiche(), classe, true, true));
    EXPECT_EQ(gDb->GenresAppreciationGenerale[0].Titre, BulletinCourant().Pied[0].Libelle.Texte());
    EXPECT_EQ(DbDump(), classeAttendue);
}

// P2, not head teacher and without the right to see other teachers' appraisals, sees the French
// appraisal of P1 as one "*" per character, his own in clear.
TEST_F(DonneesBulletinEcole, MaskedTeacher) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(p2));
    ASSERT_TRUE(connexion.ConnecterProfesseur(p2));
    const bool ok = PreparerBulletinEleve(*gDb, A, classe, false);
    const uint8_t masquer = ok ? gDb->MasquerAutres : 0;
    const std::string dump = ok ? DbDump() : "";
    ASSERT_TRUE(ok);
    EXPECT_EQ(masquer, 1);
    EXPECT_NE(dump.find("| 01,00 | **************\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("| Latin solide.\n"), std::string::npos) << dump;
}

// Built for printing with the default choices, a service without appraisal is marked as left out
// (the screen shows it all the same); the cursors of the tables the build walks are put back.
TEST_F(DonneesBulletinEcole, PrintingSelectionAndCursorsKept) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), C));
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MAO));
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, true));
    EXPECT_EQ(NumeroCourant(UniteClasses()), classe);
    EXPECT_EQ(NumeroCourant(UniteEleves()), C);
    EXPECT_EQ(NumeroCourant(UniteServices()), MAO);
    const TDonneesBulletin& d = *gDb;
    ASSERT_EQ(d.Services.size(), 3u);
    EXPECT_EQ(d.Services[0].Lignes[0].NonSelectionnee, 0) << "French has an appraisal";
    EXPECT_EQ(d.Services[1].Lignes[0].NonSelectionnee, 1) << "maths has none";
    EXPECT_EQ(d.Services[1].Lignes.size(), 1u) << "its sub-services are not printed either";
    EXPECT_EQ(d.Services[2].Lignes[0].NonSelectionnee, 0);
    gDb->Selection.SansAppreciation = true;
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, true));
    EXPECT_EQ(d.Services[1].Lignes[0].NonSelectionnee, 0);
    EXPECT_EQ(d.Services[1].Lignes.size(), 1u) << "the sub-services have a choice of their own";
    gDb->Selection.SousServicesSansAppreciation = true;
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, true));
    EXPECT_EQ(d.Services[1].Lignes.size(), 3u);
}

// With three appraisal columns a stored appraisal of 250 characters is cut to 180; the screen's
// wrapper, when set, gives the lines and the line's height.
TEST_F(DonneesBulletinEcole, AppraisalCutAndWrapped) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    Bulletin b = BulletinCourant();
    b.NombreRubriquesProfesseurs = 3;
    for (auto& r : b.Professeurs) r.Affichee = 1;
    ASSERT_TRUE(BulletinModifier(b));
    ASSERT_TRUE(CreerAppreciation(A, classe, MA, 2, 1, std::string(250, 'x')));
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, false));
    EXPECT_EQ(LongueurMaxAppreciation(*gDb), 180);
    AllerLigneBulletin(*gDb, 0, 1);
    EXPECT_EQ(LireLigneAppreciation(*gDb, 2, 0), std::string(180, 'x'));
    gDb->Envelopper = [](const std::string& texte, int) {
        std::vector<std::string> lignes;
        for (size_t i = 0; i < texte.size(); i += 60) lignes.push_back(texte.substr(i, 60));
        return lignes;
    };
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, false));
    AllerLigneBulletin(*gDb, 0, 1);
    EXPECT_EQ(LireLigneAppreciation(*gDb, 2, 2), std::string(60, 'x'));
    EXPECT_EQ(LireLigneAppreciation(*gDb, 2, 3), "");
    EXPECT_EQ(gDb->Services[1].Lignes[0].Hauteur, 3);
    EXPECT_EQ(gDb->Services[1].Hauteur, 4) << "the label's four lines: the subject and its teacher, two sub-services";
}

// French and maths in one order with a grouping average: one grouping line, the coefficient-weighted
// mean of their main lines ((13.83 + 13.33) / 2 = 13.58), and the numbering gives orders 1, 2 and
// sub-orders 1, 2 within the first.
TEST_F(DonneesBulletinEcole, GroupingLineAndNumbering) {
    for (uint32_t service : {FR, MA, LAT}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), service));
        Service s = ServiceCourant();
        s.Ordre = service == LAT ? 7 : 3;
        s.SousOrdre = service == MA ? 2 : 1;
        s.EstRegroupe = service == LAT ? 0 : 1;
        s.AfficherMoyenneRegroupement = s.EstRegroupe;
        ASSERT_TRUE(ModifierService(s));
    }
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, false));
    const TDonneesBulletin& d = *gDb;
    ASSERT_EQ(d.Services.size(), 3u);
    EXPECT_EQ(d.Services[0].Ordre, 1);
    EXPECT_EQ(d.Services[0].SousOrdre, 1);
    EXPECT_EQ(d.Services[1].Ordre, 1);
    EXPECT_EQ(d.Services[1].SousOrdre, 2);
    EXPECT_EQ(d.Services[2].Ordre, 2);
    EXPECT_EQ(d.Services[2].SousOrdre, 1);
    int lignes = 0;
    for (const ServiceBulletin& s : d.Services) lignes += s.AvecLigneRegroupement ? 1 : 0;
    EXPECT_EQ(lignes, 1);
    EXPECT_TRUE(AllerLigneRegroupementService(*gDb, 0));
    EXPECT_EQ(d.Services[0].LignesRegroupement, 1);
    EXPECT_EQ(d.Services[0].Hauteur, 3);
    EXPECT_EQ(EmTexte(d.Services[0].LigneRegroupement.MoyenneEleve), "13.58");
    EXPECT_EQ(d.Services[0].LigneRegroupement.Coefficient, 512);
}

// The hours of each service and their total when the template shows them; the teacher of each
// line behind his civility padded to 21 characters; the class's level and, for a period with a
// rank, its council date and report cards' date as whole days; a line the printout leaves out greyed.
TEST_F(DonneesBulletinEcole, HoursTeacherLinesAndClassData) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    Bulletin b = BulletinCourant();
    b.HeuresHebdomadaires = 1;
    ASSERT_TRUE(BulletinModifier(b));
    for (const auto& [service, places] : {std::pair{FR, 8u}, std::pair{LAT, 3u}}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), service));
        Service s = ServiceCourant();
        s.VolumeHoraire = places;
        ASSERT_TRUE(ModifierService(s));
    }
    ASSERT_TRUE(CreerCivilite("Mme"));
    const uint32_t mme = NumeroCourant(UniteCivilites());
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), p1));
    ASSERT_TRUE(ModifierCiviliteProfesseur(mme));
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierDateConseilClasse(1, false, 46001.75));
    const uint32_t niveau = ClasseCourante().Niveau;
    const int32_t dateBulletins = int32_t(ClasseCourante().DatesBulletins[0]);

    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, true));
    const TDonneesBulletin& d = *gDb;
    std::string huit, trois;
    FormaterDureeDePlaces(8, huit);
    FormaterDureeDePlaces(3, trois);
    ASSERT_EQ(d.Services.size(), 3u);
    AllerLigneBulletin(*gDb, 0, 0);
    EXPECT_EQ(LireHeuresLigne(*gDb, 0), huit);
    EXPECT_EQ(LireEnseignantLigne(*gDb, 0), "Mme" + std::string(18, ' ') + "PREMIER");
    EXPECT_EQ(CouleurLigneBulletin(*gDb, 0), 0u);
    AllerLigneBulletin(*gDb, 0, 1);
    EXPECT_EQ(LireHeuresLigne(*gDb, 0), "") << "maths has no hours";
    EXPECT_EQ(CouleurLigneBulletin(*gDb, 0), kCouleurLigneNonSelectionnee) << "maths has no appraisal: not printed";
    AllerLigneBulletin(*gDb, 0, 2);
    EXPECT_EQ(LireHeuresLigne(*gDb, 0), trois);
    EXPECT_EQ(LireEnseignantLigne(*gDb, 0), std::string(21, ' ') + "SECOND");
    EXPECT_EQ(LireEnseignantLigne(*gDb, 5), "") << "no such line";
    EXPECT_EQ(d.Heures, 11);
    EXPECT_EQ(d.DonneesClasse, (std::array<int32_t, 3>{int32_t(niveau), 46001, dateBulletins}));

    // Without the template's option there are no hours.
    b.HeuresHebdomadaires = 0;
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    ASSERT_TRUE(BulletinModifier(b));
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, false));
    EXPECT_EQ(d.Heures, 0);
    AllerLigneBulletin(*gDb, 0, 0);
    EXPECT_EQ(LireHeuresLigne(*gDb, 0), "");
}

// The printout's choice of the lines without marks: music has one test in T1, A marked 12, B
// absent, C exempt; C has no mark in the oral. Appraisals are not asked for. Each case gives
// whether music is printed for the pupil, and whether C's oral line is kept.
TEST_F(DonneesBulletinEcole, PrintingSelectionOfLinesWithoutMarks) {
    ASSERT_TRUE(CreerMatiere("Musique", "MUS", metaFR, 0, false));
    const uint32_t musique = NouveauService(NumeroCourant(UniteMatieres()), classe, 0, p1);
    Noter(Test(musique, 1, kEmT1), {EmN(12), kEmAB, kEmDI, kEmRien});
    enum { Absent, NonNote, Dispense };
    struct Cas {
        const char* Nom;
        uint32_t Eleve;
        std::function<void(SelectionServicesBulletin&)> Choix;
        bool Musique;
    };
    const Cas cas[] = {
        {"a mark", A, [](SelectionServicesBulletin&) {}, true},
        {"absent, nothing chosen", B, [](SelectionServicesBulletin&) {}, false},
        {"absent chosen", B, [](SelectionServicesBulletin& o) { o.Annotations[Absent] = true; }, true},
        {"exempt chosen, not absent", B, [](SelectionServicesBulletin& o) { o.Annotations[Dispense] = true; }, false},
        {"exempt chosen", C, [](SelectionServicesBulletin& o) { o.Annotations[Dispense] = true; }, true},
        {"the sub-services' choice only", C, [](SelectionServicesBulletin& o) { o.AnnotationsSousServices[Dispense] = true; }, false},
        {"lines without any mark", C, [](SelectionServicesBulletin& o) { o.SansNote = true; }, false},
        {"no test in the line: music has one", C, [](SelectionServicesBulletin& o) { o.SansDevoir = true; }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        gDb->Selection = {};
        gDb->Selection.SansAppreciation = true;
        c.Choix(gDb->Selection);
        ASSERT_TRUE(PreparerBulletinEleve(*gDb, c.Eleve, classe, true));
        const TDonneesBulletin& d = *gDb;
        bool trouve = false;
        for (const ServiceBulletin& row : d.Services)
            if (row.Service == musique) {
                trouve = true;
                EXPECT_EQ(row.Lignes[0].NonSelectionnee, c.Musique ? 0 : 1);
            }
        EXPECT_TRUE(trouve);
    }

    // C's oral has a test but no mark of his: kept only with the sub-services' choice of lines
    // without any mark.
    const auto lignesMaths = [&] {
        EXPECT_TRUE(PreparerBulletinEleve(*gDb, C, classe, true));
        for (const ServiceBulletin& row : gDb->Services)
            if (row.Service == MA) return row.Lignes.size();
        return size_t(0);
    };
    gDb->Selection = {};
    gDb->Selection.SansAppreciation = gDb->Selection.SousServicesSansAppreciation = true;
    EXPECT_EQ(lignesMaths(), 2u) << "the written part only";
    gDb->Selection.SousServicesSansNote = true;
    EXPECT_EQ(lignesMaths(), 3u);
}

// On a pupil's card the tests column reads his tests with a mark or an annotation over the
// service's tests of the period; a printout that prints no annotation leaves an annotation
// average empty, and its points with it.
TEST_F(DonneesBulletinEcole, TestCountsAndAnnotationsNotPrinted) {
    ASSERT_TRUE(CreerMatiere("Musique", "MUS", metaFR, 0, false));
    const uint32_t musique = NouveauService(NumeroCourant(UniteMatieres()), classe, 0, p1);
    Noter(Test(musique, 1, kEmT1), {EmN(12), kEmAB, kEmDI, kEmRien});
    const auto ligneMusique = [&](uint32_t eleve, bool impression) {
        EXPECT_TRUE(PreparerBulletinEleve(*gDb, eleve, classe, impression));
        const auto& services = gDb->Services;
        for (size_t r = 0; r < services.size(); ++r)
            if (services[r].Service == musique) AllerLigneBulletin(*gDb, 0, int32_t(r));
    };
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, C, classe, false));
    AllerLigneBulletin(*gDb, 0, 0);
    EXPECT_EQ(LireNombreDevoirsLigne(*gDb, 0), "2/4") << "C: French 15 and absent, nothing in the two others";
    ligneMusique(B, false);
    const std::string absent = LireMoyenneEleveLigne(*gDb, 0);
    EXPECT_NE(absent, "") << "the screen shows the annotation";
    gDb->Selection.SansAnnotations = true;
    ligneMusique(B, false);
    EXPECT_EQ(LireMoyenneEleveLigne(*gDb, 0), absent) << "the screen always does";
    ligneMusique(B, true);
    EXPECT_EQ(LireMoyenneEleveLigne(*gDb, 0), "");
    EXPECT_EQ(LirePointsLigne(*gDb, 0), "");
    ligneMusique(A, true);
    EXPECT_EQ(LireMoyenneEleveLigne(*gDb, 0), "12,00") << "a mark is printed";
    gDb->Selection.SansAnnotations = false;
    ligneMusique(B, true);
    EXPECT_EQ(LireMoyenneEleveLigne(*gDb, 0), absent);
}

// Guidance in T2, where the template shows the family's requests (kind 1) and the council's
// opinion (kind 3): four rows of requests and one of opinion, each with the pupil's entry of its
// rank when he has one; the labels and the comment come from guidance, and are empty without it.
// T1 shows none of them, and neither does a class card.
TEST_F(DonneesBulletinEcole, GuidanceRows) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    Bulletin b = BulletinCourant();
    b.Orientations[1] = b.Orientations[3] = 1;
    ASSERT_TRUE(BulletinModifier(b));
    ASSERT_TRUE(CreerOrientationEleve(A, 1, 2, 2));
    OrientationEleve e = OrientationEleveCourante();
    e.Orientation = 7;
    e.Specialite = 5;
    e.Commentaire = 9;
    e.Avis = 1;
    ASSERT_TRUE(ModifierOrientationEleve(e));
    const uint32_t entree = NumeroCourant(UniteOrientationsEleve());
    std::string favorable, fav;
    TexteAvisOrientation(1, favorable);
    TexteAvisOrientationCourt(1, fav);

    Periode(2);
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, false));
    const TDonneesBulletin& d = *gDb;
    EXPECT_EQ(CompterOrientations(*gDb), 2);
    EXPECT_EQ(d.RubriquesOrientation[1].Titre, LibelleZoneOrientation(1));
    ASSERT_EQ(d.Orientations.size(), 5u);
    EXPECT_EQ(d.Orientations[1].Genre, 1);
    EXPECT_EQ(d.Orientations[1].Rang, 2);
    EXPECT_EQ(d.Orientations[1].Record, entree);
    EXPECT_EQ(d.Orientations[0].Record, 0u);
    EXPECT_EQ(d.Orientations[4].Genre, 3);
    EXPECT_EQ(LireLibelleOrientation(*gDb, 1), "") << "no guidance to name it";
    EXPECT_EQ(LireAvisOrientation(*gDb, 1, true), favorable);
    EXPECT_EQ(LireAvisOrientation(*gDb, 1, false), fav);
    EXPECT_EQ(LireAvisOrientation(*gDb, 0, true), "");

    essai::GardeCrochet<OrientationPourDonnees> garde(OrientationDonnees);
    OrientationDonnees.LibelleOrientation = [](uint32_t o) { return "orientation " + std::to_string(o); };
    OrientationDonnees.LibelleSpecialite = [](uint32_t s) { return "spécialité " + std::to_string(s); };
    OrientationDonnees.TexteCommentaire = [](uint32_t c) { return c == 9 ? std::string("Projet solide, à confirmer.") : ""; };
    gDb->Envelopper = [](const std::string& texte, int colonne) {
        const size_t coupe = texte.find(", ");
        return coupe == std::string::npos || colonne != kColonneOrientation ? std::vector<std::string>{texte}
                                          : std::vector<std::string>{texte.substr(0, coupe + 1), texte.substr(coupe + 2)};
    };
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, false));
    EXPECT_EQ(LireLibelleOrientation(*gDb, 1), "orientation 7");
    EXPECT_EQ(LireLibelleSpecialite(*gDb, 1), "spécialité 5");
    EXPECT_EQ(LireTexteOrientation(*gDb, 1), "Projet solide, à confirmer.");
    EXPECT_EQ(LireLigneOrientation(*gDb, 1, 0), "Projet solide, à confirmer.");
    EXPECT_EQ(LireLigneOrientation(*gDb, 1, 1), "Projet solide,");
    EXPECT_EQ(LireLigneOrientation(*gDb, 1, 2), "à confirmer.");
    EXPECT_EQ(LireLigneOrientation(*gDb, 1, 3), "");
    EXPECT_EQ(d.Orientations[1].Hauteur, 2);
    EXPECT_EQ(d.Orientations[0].Hauteur, 1);
    EXPECT_EQ(LireLibelleOrientation(*gDb, 0), "");
    EXPECT_EQ(LireLigneOrientation(*gDb, 9, 0), "");

    ASSERT_TRUE(PreparerBulletinClasse(*gDb, ContexteCalculAffiche(), classe, false, true));
    EXPECT_EQ(CompterOrientations(*gDb), 0);
    EXPECT_TRUE(d.Orientations.empty());
    Periode(1);
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, false));
    EXPECT_EQ(CompterOrientations(*gDb), 0);
    EXPECT_TRUE(d.Orientations.empty());
}

// A printed card follows each certificate's title with ": " and the pupil's level in it; the
// screen shows the template's titles alone.
TEST_F(DonneesBulletinEcole, CertificatesNameTheLevelWhenPrinted) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
    Eleve titulaire = EleveCourant();
    titulaire.Secourisme = 1;
    ASSERT_TRUE(UniteEleves().Modifier(&titulaire, CM_MODIFIER_ELEVE));
    std::string assr, b2i;
    TexteNiveauASSR(0, assr);
    TexteNiveauB2I(0, b2i);
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    const Bulletin b = BulletinCourant();
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, true));
    const auto& a = gDb->Attestations;
    EXPECT_EQ(a[0].Titre, b.LibelleASSR.Texte() + ": " + assr);
    EXPECT_EQ(a[1].Titre, b.LibelleB2I.Texte() + ": " + b2i);
    EXPECT_EQ(a[2].Titre, b.LibelleAFPS.Texte() + ": " + TraduireCle("TvlEleveAFPSOui"));
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, B, classe, true));
    EXPECT_EQ(a[2].Titre, b.LibelleAFPS.Texte() + ": " + TraduireCle("TvlEleveAFPSNon")) << "B's, not A's";
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, false));
    EXPECT_EQ(a[2].Titre, b.LibelleAFPS.Texte());
}

// An entry that stored a general appraisal gives its row the lines again: the stored text through
// the screen's wrapper, its record and its height; a kind with no appraisal gives one empty line.
TEST_F(DonneesBulletinEcole, GeneralAppraisalLinesAgainAfterAnEntry) {
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, false));
    ASSERT_TRUE(CreerAppreciation(A, classe, 0, 2, 1, "Des progrès. Continuez."));
    const uint32_t stockee = NumeroCourant(UniteAppreciations());
    gDb->Envelopper = [](const std::string& texte, int colonne) {
        EXPECT_EQ(colonne, 0);
        const size_t coupe = texte.find(". ");
        return std::vector<std::string>{texte.substr(0, coupe + 1), texte.substr(coupe + 2)};
    };
    ASSERT_TRUE(StockageAllerAuRecord(UniteAppreciations().Table(), 1));
    uint32_t record = 99;
    int32_t hauteur = 0;
    EXPECT_EQ(ChargerLignesAppreciationGenerale(*gDb, record, hauteur, 2), (std::vector<std::string>{"Des progrès.", "Continuez."}));
    EXPECT_EQ(record, stockee);
    EXPECT_EQ(hauteur, 2);
    EXPECT_EQ(NumeroCourant(UniteAppreciations()), 1u) << "the appraisals' cursor put back";
    EXPECT_EQ(ChargerLignesAppreciationGenerale(*gDb, record, hauteur, 3), std::vector<std::string>{""});
    EXPECT_EQ(record, 0u);
    EXPECT_EQ(hauteur, 1);
}

// What the user may enter on the card comes from administration: its pupil's right (or the class
// card's right) for the subject rows and the general appraisals, the council's (row 1) under its
// own right too, an administrator's outside teacher mode; the school-life appraisal in
// modification mode without a connected teacher. Without administration, nothing; with the
// program's rights, what the user logged in may.
TEST_F(DonneesBulletinEcole, EntryRightsFromAdministration) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    Bulletin b = BulletinCourant();
    b.Pied[6].Affichee = 1;
    ASSERT_TRUE(BulletinModifier(b));
    const TDonneesBulletin& d = *gDb;
    // Subject rows, general rows 1 and 7.
    const auto droits = [&] {
        std::string t;
        for (const ServiceBulletin& s : d.Services) t += std::to_string(s.Modifiable);
        t += " ";
        for (const AppreciationGeneraleBulletin& a : d.AppreciationsGenerales) t += std::to_string(a.Modifiable);
        return t;
    };
    {
        // a program without the administration: its ports at their defaults
        essai::GardeCrochet<AdministrationPourDonnees> garde(AdministrationDonnees);
        AdministrationDonnees = {};
        ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, false));
        EXPECT_EQ(droits(), "000 00");
    }

    // p2 heads the class, a third teacher does not; both in the profile that writes the general
    // appraisals
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    Classe k = ClasseCourante();
    k.ProfPrincipal = p2;
    ASSERT_TRUE(ModifierClasse(k, false));
    ASSERT_TRUE(CreerProfesseur("TROISIEME", "P"));
    const uint32_t p3 = NumeroCourant(UniteProfesseurs());
    for (uint32_t p : {p2, p3}) ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(p));
    enum Qui { Superviseur, Secretaire, SansAppreciations, Lecture, Principal, Professeur };
    const auto connecter = [&](Qui qui) {
        switch (qui) {
        case Superviseur: return connexion.Connecter(essai::kSuperviseur);
        case Secretaire: return connexion.Connecter(essai::kSecretaire);
        case SansAppreciations: return connexion.ConnecterSans({Droit::SBSaisieAppBull});
        case Lecture: return connexion.Connecter(essai::kConsultation);
        case Principal: return connexion.ConnecterProfesseur(p2);
        case Professeur: return connexion.ConnecterProfesseur(p3);
        }
        return false;
    };
    struct Cas {
        Qui Utilisateur;
        uint32_t Eleve;  // 0: the class card
        const char* Attendu;
    };
    const Cas cas[] = {
        {Superviseur, A, "111 11"},
        {Superviseur, 0, "111 11"},
        // the secretary is no administrator: not the council's
        {Secretaire, A, "111 01"},
        {Secretaire, 0, "111 01"},
        // the group without the report cards' appraisals keeps the school life's
        {SansAppreciations, B, "000 01"},
        // a teacher never writes the school life's
        {Principal, A, "111 10"},
        {Principal, 0, "111 10"},
        {Professeur, A, "000 00"},
        {Lecture, A, "000 00"},
        {Lecture, 0, "000 00"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Utilisateur) + " on " + std::to_string(c.Eleve));
        ASSERT_TRUE(connecter(c.Utilisateur));
        const bool ok = c.Eleve ? PreparerBulletinEleve(*gDb, c.Eleve, classe, false)
                                : PreparerBulletinClasse(*gDb, ContexteCalculAffiche(), classe, false, false);
        ASSERT_TRUE(ok);
        EXPECT_EQ(droits(), c.Attendu);
    }
}

// The photo is read for a printed card whose template prints it, and only then.
TEST_F(DonneesBulletinEcole, PhotoOnlyWhenPrinted) {
    essai::GardeCrochet<PersonnesPourDonnees> garde(PersonnesDonnees);
    int lectures = 0;
    const std::vector<uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xD9};
    PersonnesDonnees.PhotoEleveJPEG = [&](uint32_t eleve) {
        ++lectures;
        return eleve == A ? jpeg : std::vector<uint8_t>();
    };
    const TDonneesBulletin& d = *gDb;
    for (const uint8_t photo : {uint8_t(0), uint8_t(1)}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        Bulletin b = BulletinCourant();
        b.Photo = photo;
        ASSERT_TRUE(BulletinModifier(b));
        for (const bool impression : {false, true}) {
            SCOPED_TRACE(std::to_string(photo) + (impression ? " printed" : " on screen"));
            lectures = 0;
            ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, impression));
            const bool attendue = photo && impression;
            EXPECT_EQ(d.Photo, attendue ? jpeg : std::vector<uint8_t>());
            EXPECT_EQ(lectures, attendue ? 1 : 0);
        }
    }
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, B, classe, true));
    EXPECT_TRUE(d.Photo.empty()) << "B has none; A's is not kept";
}

// A pupil with no service in the class for the period gives no card either (E never joined it).
TEST_F(DonneesBulletinEcole, NoServiceNoCard) {
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("E");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    EXPECT_FALSE(PreparerBulletinEleve(*gDb, NumeroCourant(UniteEleves()), classe, false));
    EXPECT_EQ(gDb->Motif, TraduireCle("TvlAffBulletinSansService"));
}

// The display flags follow the template's bytes, the pupil-only ones cleared on the class card;
// flag 13 carries the period's rank when the template asks for it.
TEST_F(DonneesBulletinEcole, DisplayFlags) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    Bulletin b = BulletinCourant();
    b.FonctionImprimee = 1;       // flag 1, pupil only
    b.EffectifClasse = 1;         // flag 2, both cards
    b.AbsencesEntete = 1;         // flag 5, with the teacher factor
    b.DateConseil = 1;            // flag 13: the period's rank
    b.MoyenneGenerale = 1;        // flag 22
    b.MoyenneAnnuelle = 1;        // flag 25, pupil only
    ASSERT_TRUE(BulletinModifier(b));
    ASSERT_TRUE(PreparerBulletinEleve(*gDb, A, classe, false));
    const auto& f = gDb->Affichages;
    EXPECT_EQ(f[0], 1);
    EXPECT_EQ(f[1], 1);
    EXPECT_EQ(f[4], 1);
    EXPECT_EQ(f[12], 1);
    EXPECT_EQ(f[21], 1);
    EXPECT_EQ(f[24], 1);
    EXPECT_EQ(f[25], 1) << "the rank, shown by the fixture's template";
    ASSERT_TRUE(PreparerBulletinClasse(*gDb, ContexteCalculAffiche(), classe, false, false));
    EXPECT_EQ(f[0], 0);
    EXPECT_EQ(f[1], 1);
    EXPECT_EQ(f[4], 1);
    EXPECT_EQ(f[21], 1);
    EXPECT_EQ(f[24], 0);
    EXPECT_EQ(f[25], 0);
}

// A class without a template for the period gives no card and says why.
TEST_F(DonneesBulletinEcole, NoTemplateNoCard) {
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
    ASSERT_TRUE(ModifierBulletinRelationPeriodeClasse(0));
    EXPECT_FALSE(PreparerBulletinEleve(*gDb, A, classe, true));
    EXPECT_EQ(gDb->Motif, TraduireCle("TvlAffBulletinSansMaquette"));
    EXPECT_TRUE(gDb->Services.empty());
}

// The absence zone's texts, in 1252 as every program string: half-days to the nearest (an exact
// half to the even neighbour, a count below one half still 1), the unjustified detail, and the
// counts with and without label.
TEST(DonneesBulletinTextes, AbsencesAndLateness) {
    DbInstance instance;
    TDonneesBulletin& d = instance.donnees;
    d.Affichages[23] = 1; // the unjustified detail is shown
    const std::string un = TraduireCle("TvlAffBulletinlDemiJournee"), plusieurs = TraduireCle("TvlAffBulletinlDemiJournees");
    // the words themselves, not their keys
    EXPECT_EQ(un.rfind("demi", 0), 0u) << un;
    EXPECT_EQ(plusieurs.rfind("demi", 0), 0u) << plusieurs;
    struct Cas {
        float DemiJournees, Injustifiees;
        std::string Sans, Detail;
    };
    const Cas cas[] = {
        {0.0f, 0.0f, "0", ""},
        {0.4f, 0.0f, "1  " + un, " justifi\xE9" "e"},
        {0.4f, 0.4f, "1  " + un, " injustifi\xE9" "e"},
        {1.4f, 0.0f, "1  " + un, " justifi\xE9" "e"},
        {2.5f, 0.0f, "2  " + plusieurs, " justifi\xE9" "es"},
        {2.5f, 2.5f, "2  " + plusieurs, " injustifi\xE9" "es"},
        {3.0f, 3.0f, "3  " + plusieurs, " injustifi\xE9" "es"},
        {3.0f, 1.0f, "3  " + plusieurs, " dont 1 est injustifi\xE9" "e"},
        {3.0f, 0.4f, "3  " + plusieurs, " dont 1 est injustifi\xE9" "e"},
        {3.0f, 2.0f, "3  " + plusieurs, " dont 2 sont injustifi\xE9" "es"},
        {3.5f, 0.0f, "4  " + plusieurs, " justifi\xE9" "es"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.DemiJournees) + " / " + std::to_string(c.Injustifiees));
        d.DemiJourneesAbsence = c.DemiJournees;
        d.DemiJourneesInjustifiees = c.Injustifiees;
        EXPECT_EQ(TexteAbsencesBulletin(*gDb, false), c.Sans);
        EXPECT_EQ(TexteAbsencesBulletin(*gDb, true),
                  c.DemiJournees == 0 ? TraduireCle("TvlAffBulletinAucuneAbsence") : TraduireCle("TvlAffBulletinAbsence") + c.Sans);
        EXPECT_EQ(TexteAbsencesInjustifiees(*gDb), c.Detail);
    }
    d.DemiJourneesAbsence = 3;
    d.DemiJourneesInjustifiees = 1;
    d.Affichages[23] = 0;
    EXPECT_EQ(TexteAbsencesInjustifiees(*gDb), "");

    d.Retards = 0;
    EXPECT_EQ(TexteRetardsBulletin(*gDb, false), "0");
    EXPECT_EQ(TexteRetardsBulletin(*gDb, true), TraduireCle("TvlAffBulletinAucunRetard"));
    d.Retards = 3;
    EXPECT_EQ(TexteRetardsBulletin(*gDb, false), "3");
    EXPECT_EQ(TexteRetardsBulletin(*gDb, true), TraduireCle("TvlAffBulletinNombreRetards") + "3");
    EXPECT_EQ(TextePunitionsBulletin(*gDb, true), TraduireCle("TvlAffBulletinAucunePunition"));
    EXPECT_EQ(TexteSanctionsBulletin(*gDb, false), "0");
    EXPECT_EQ(LireRangEleve(1), "1er");
    EXPECT_EQ(LireRangEleve(2), "2\xE8me") << "1252, as every program string";
}

// The appraisal's length by the number of appraisal columns.
TEST(DonneesBulletinTextes, AppraisalLength) {
    DbInstance instance;
    const int32_t attendus[] = {255, 255, 210, 180};
    for (int32_t n = 0; n <= 3; ++n) {
        instance.donnees.ColonnesAppreciation = n;
        EXPECT_EQ(LongueurMaxAppreciation(*gDb), attendus[n]);
    }
}

} // namespace
